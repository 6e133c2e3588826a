// One card of the card-flip screen: a face-down card button that, while its touch flag is on, asks its screen for
// a flip, and a face (goods frame, icon and "%s +%d" name) shown once the card has turned over in 0.5 s. A card
// once turned is disabled (it shows "cards2.png") for the life of the screen. Rendering thread only.
#pragma once

#include "Engine/Layer.h"

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine

class CardsRewardsView;
class CCMenuItemButton;

class CardsRewardsBTN : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(CardsRewardsBTN)
    bool init() override;

    virtual bool getCardsEnableTouch() const { return m_enableTouch; }
    virtual void setCardsEnableTouch(bool on) { m_enableTouch = on; }

    void initView();
    // Fills the face with the prize of a flip and turns the card.
    void initData(int type, int count, int goodsId);
    void pressBTN(engine::Object* sender);
    void SetParent(CardsRewardsView* parent) { m_parentView = parent; }
    void SetBTNTag(int tag);
    int GetBTNTag() const;
    void ShowAnaimation();
    void SetCardUnable();
    void ReturnParent();

    CCMenuItemButton* getCardButton() const { return m_cardButton; }
    engine::Layer* getFace() const { return m_face; }
    engine::LabelTTF* getNameLabel() const { return m_nameLabel; }
    engine::Sprite* getGoodsIcon() const { return m_goodsIcon; }
    engine::Sprite* getGoodsFrame() const { return m_goodsFrame; }

private:
    bool m_enableTouch = false;
    engine::Sprite* m_goodsIcon = nullptr;
    CCMenuItemButton* m_cardButton = nullptr;
    engine::Sprite* m_goodsFrame = nullptr;
    engine::LabelTTF* m_nameLabel = nullptr;
    CardsRewardsView* m_parentView = nullptr;
    engine::Layer* m_face = nullptr;
};
