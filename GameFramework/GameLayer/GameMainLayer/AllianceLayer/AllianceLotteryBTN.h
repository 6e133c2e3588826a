// One button of the alliance lottery board: a glow under a face that the player presses, and the prize it
// reveals (the goods' frame picture, its picture and its count, hidden until revealed). A reveal tells the
// button's delegate 0.3 s later, so the board fills one button after another. Moneys (5005, 5006, 5027) show
// their frame picture only. Rendering thread only.
#pragma once

#include "Engine/Layer.h"
#include "Engine/Selector.h"

class AllianceLotteryLayer;
class CCLabelTTFAutoResize;
namespace engine {
class Sprite;
} // namespace engine

class AllianceLotteryBTN : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(AllianceLotteryBTN)
    bool init() override;

    void SetParent(AllianceLotteryLayer* layer) { m_parent = layer; }
    void setDelegate(engine::Object* target, engine::SEL_CallFuncO selector) {
        m_target = target;
        m_selector = selector;
    }
    void SetBTNTag(int index);
    void SetLotteryID(int goodsId, int count);
    void ShowLottery();
    void HiddenLottery();
    void ShowGoods();
    void PressBTN(engine::Object* sender);
    void setGlowVisible(bool visible);

    int getGoodsID() const { return m_goodsId; }
    int getCount() const { return m_count; }
    bool isRevealed() const;
    bool isGlowing() const;
    engine::Sprite* getBackground() const { return m_background; }
    engine::Sprite* getPicture() const { return m_picture; }
    CCLabelTTFAutoResize* getCountLabel() const { return m_countLabel; }

private:
    engine::Sprite* m_glow = nullptr;
    engine::Node* m_face = nullptr;
    engine::Sprite* m_background = nullptr;
    engine::Sprite* m_picture = nullptr;
    CCLabelTTFAutoResize* m_countLabel = nullptr;
    int m_goodsId = 0;
    int m_count = 0;
    AllianceLotteryLayer* m_parent = nullptr;
    engine::Object* m_target = nullptr;
    engine::SEL_CallFuncO m_selector = nullptr;
};
