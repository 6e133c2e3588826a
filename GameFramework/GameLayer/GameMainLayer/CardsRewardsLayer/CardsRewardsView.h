// The card-flip screen (screen tag 75, z-order 10), opened by the duel module's offer push: five face-down cards
// that fan out on entry, the flips left, the price of the next flip ("免费" at 0 or below) and the goods still in
// the pool. Pressing a card checks the flips and the gold and asks the server for a flip; the answer (Refresh)
// turns the pressed card over. The screen copies the offer when it is built and on each refresh only. It swallows
// every touch at -128 while its own menus still take theirs. Rendering thread only.
#pragma once

#include <map>
#include <string>

#include "Engine/Layer.h"

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine

class CardsRewardDataManage;
class CardsRewardsBTN;
class CCLabelTTFAutoResize;
class CCMenuItemButton;

class CardsRewardsView : public engine::Layer {
public:
    static constexpr int kCardCount = 5;

    ENGINE_CREATE_FUNC(CardsRewardsView)
    ~CardsRewardsView() override;
    bool init() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    void initData();
    void initView();
    void setCardsBtnEnableTouch(bool on);
    void RefreshBottomGoods();
    // After a successful flip: the copies again and the pressed card turned.
    virtual void Refresh();
    void appear();
    void ShowCards();
    void ShowCards2();
    void StartAnmation();
    void StopAnmation();
    void SetPressGoodsId(int tag) { m_pressed = tag; }
    void SetCardsRewardBtn();
    void pressBTNClose(engine::Object* sender);
    void RemoveView();
    void SetMessageView(const std::string& text);
    void MoreMoney(engine::Object* sender);

    int getRefreshCount() const { return m_refreshes; }
    CardsRewardsBTN* getCard(int tag) const { return tag >= 0 && tag < kCardCount ? m_cards[tag] : nullptr; }
    engine::Sprite* getGlow(int tag) const { return tag >= 0 && tag < kCardCount ? m_glows[tag] : nullptr; }
    engine::LabelTTF* getFlipsLabel() const { return m_flipsLabel; }
    engine::LabelTTF* getPriceLabel() const { return m_priceLabel; }
    engine::Sprite* getGoldIcon() const { return m_goldIcon; }
    CCLabelTTFAutoResize* getFreeLabel() const { return m_freeLabel; }
    engine::Layer* getPoolRow() const { return m_poolRow; }
    CCMenuItemButton* getCloseButton() const { return m_closeButton; }
    int getPressed() const { return m_pressed; }

private:
    void showCost();

    engine::LabelTTF* m_flipsLabel = nullptr;
    CCLabelTTFAutoResize* m_costCaption = nullptr;
    CCLabelTTFAutoResize* m_freeLabel = nullptr;
    engine::Sprite* m_goldIcon = nullptr;
    engine::LabelTTF* m_priceLabel = nullptr;
    engine::Sprite* m_glows[kCardCount] = {};
    CardsRewardsBTN* m_cards[kCardCount] = {};
    int m_flipsLeft = 0;
    int m_price = 0;
    std::map<int, int> m_pool;
    int m_pressed = -1;
    CCMenuItemButton* m_closeButton = nullptr;
    CardsRewardDataManage* m_data = nullptr;
    engine::Layer* m_poolRow = nullptr;
    int m_refreshes = 0;
};
