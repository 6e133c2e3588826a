// The goods-obtained popup (screen tag 57): one row of what the player has just received (a chest, a gift pack,
// a liveness gift, a prize), each entry with its picture, its count and an item tip, in ascending id order in a
// 240-wide horizontal scroll view. Money ids 0, 1 and 6 stand for 5005, 5027 and 5006; 5303 is the lord's
// experience; pets and war souls have their own pictures and remind a lord below level 34 that those features
// open then. It only shows: the goods were granted by the answer that opened it. Touches elsewhere are
// swallowed at -130. Rendering thread only.
#pragma once

#include <array>
#include <map>

#include "Engine/Layer.h"

namespace engine {
class ScrollView;
}
class CCLabelTTFAutoResize;

enum OC_Type : int { OC_Congratulations = 0, OC_Reward = 1 };

class OpenChestLayer : public engine::Layer {
public:
    static constexpr int kTouchPriority = -130;
    static constexpr int kRowPriority = -131;
    static constexpr int kBeastLevel = 34;

    ENGINE_CREATE_FUNC(OpenChestLayer)
    bool init() override;

    void setOpenType(OC_Type type);
    // Builds a new row above the earlier one.
    void SetInfoByGift(const std::map<int, int>& goods);
    // A chest record: silver, vouchers, lord experience and one goods id.
    void setInfoByItems(const std::array<int, 4>& record);
    void setLivenessGiftID(int giftId);
    void updateNoticeLab();
    void pressBTNClose(engine::Object* sender = nullptr);

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return true; }
    void ccTouchMoved(engine::Touch*, engine::Event*) override {}
    void ccTouchEnded(engine::Touch*, engine::Event*) override {}
    void ccTouchCancelled(engine::Touch*, engine::Event*) override {}

    engine::ScrollView* getGoodsRow() const { return m_row; }
    OC_Type getOpenType() const { return m_type; }
    // The goods of the last row built, as given (money ids not yet mapped to their pictures).
    const std::map<int, int>& getGoods() const { return m_goods; }
    CCLabelTTFAutoResize* getTitleLabel() const { return m_title; }
    CCLabelTTFAutoResize* getObtainedLabel() const { return m_obtained; }
    CCLabelTTFAutoResize* getNoticeLabel() const { return m_notice; }

private:
    void initView();

    engine::ScrollView* m_row = nullptr;
    OC_Type m_type = OC_Congratulations;
    CCLabelTTFAutoResize* m_title = nullptr;
    CCLabelTTFAutoResize* m_obtained = nullptr;
    CCLabelTTFAutoResize* m_notice = nullptr;
    std::map<int, int> m_goods;
};
