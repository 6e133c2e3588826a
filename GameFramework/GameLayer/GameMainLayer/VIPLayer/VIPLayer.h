// The VIP screen (screen tag 25, z-order 2, 480 × 320, modal at -128): the own player's VIP level badge, the
// membership state and its remaining time, the growth points and their daily growth (10 while VIP, 0 without
// points, -8 otherwise), a growth bar to 1640 points with the six level icons along it, the button that buys VIP
// cards (not VIP) or claims the current gift pack (VIP), and a scrolled table of the eleven privilege rows of the
// VIP level list, whose third row shows the gift packs 25110-25115 of the six levels.
//
// The remaining time reads "d天 h小时" above one day and "hh:mm:ss" otherwise; it counts down once a game second
// (Update, called by the screen manager for tag 25) in the last day. A VIP state answer refreshes the screen
// (useVIPCardSuccess), a gift answer reports its outcome (getVIPBag). Rendering thread only.
#pragma once

#include <string>

#include "Engine/Layer.h"

namespace engine {
class Array;
class ScrollView;
class Sprite;
} // namespace engine
class CCLabelTTFAutoResize;
class CCMenuItemButton;
class CVIPManager;
class PopupItemButton;

class VIPLayer : public engine::Layer {
public:
    static constexpr int kRows = 11;
    static constexpr int kLevels = 6;
    static constexpr int kGiftRow = 2;
    static constexpr int kFirstGiftGoods = 25110;
    static constexpr int kBarMaximum = 1640;
    static constexpr long kOneDay = 86400;
    static const float kLevelIconX[kLevels];

    ENGINE_CREATE_FUNC(VIPLayer)
    ~VIPLayer() override;
    bool init() override;
    void onEnter() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return true; }

    void initData();
    void initView();
    void removeView(engine::Object* sender = nullptr);
    void closeButtonCallBack();
    void vipButtonPressed(engine::Object* button);
    // After a VIP state answer.
    void useVIPCardSuccess();
    // The outcome of a gift claim.
    void getVIPBag(bool success, unsigned char errorCode);
    // Once a game second.
    void Update();

    static std::string ConvertSecondToTime(long seconds);
    // The bar's horizontal scale: min(points, 1640) / maximum of its 364-pixel length (the image is 30 wide).
    static void setProgressValue(engine::Sprite* sprite, int points, int maximum);

    engine::Sprite* getBadge() const { return m_badge; }
    CCLabelTTFAutoResize* getLevelCaption() const { return m_levelCaption; }
    CCLabelTTFAutoResize* getNeverLabel() const { return m_neverLabel; }
    CCLabelTTFAutoResize* getExpiredLabel() const { return m_expiredLabel; }
    CCLabelTTFAutoResize* getRestLabel() const { return m_restLabel; }
    CCLabelTTFAutoResize* getLastDayLabel() const { return m_lastDayLabel; }
    CCLabelTTFAutoResize* getPointsLabel() const { return m_pointsLabel; }
    CCLabelTTFAutoResize* getSpeedLabel() const { return m_speedLabel; }
    engine::Sprite* getBar() const { return m_bar; }
    engine::Sprite* getLevelIcon(int level) const { return m_levelIcons[level - 1]; }
    CCMenuItemButton* getActivateButton() const { return m_activateButton; }
    CCMenuItemButton* getClaimButton() const { return m_claimButton; }
    engine::ScrollView* getTable() const { return m_table; }
    // The texts of a privilege row: its name, then its six values ("" where the list has none).
    std::string getRowText(int row) const;
    PopupItemButton* getGiftTip(int level) const { return m_giftTips[level - 1]; }
    engine::Sprite* getColumnHead(int level) const { return m_columnHeads[level - 1]; }

private:
    unsigned int own() const;
    int dailyGrowth() const;
    // The remaining-time label of the form the rest needs, made when missing; the other one hidden.
    void showRest(long rest);
    CCLabelTTFAutoResize* restLabel(CCLabelTTFAutoResize*& slot);
    void setBarFrame(int growth);
    void buildTable();

    CVIPManager* m_vip = nullptr;
    engine::Array* m_rows = nullptr; // retained
    engine::Sprite* m_badge = nullptr;
    CCLabelTTFAutoResize* m_levelCaption = nullptr;
    CCLabelTTFAutoResize* m_neverLabel = nullptr;
    CCLabelTTFAutoResize* m_expiredLabel = nullptr;
    CCLabelTTFAutoResize* m_restLabel = nullptr;
    CCLabelTTFAutoResize* m_lastDayLabel = nullptr;
    CCLabelTTFAutoResize* m_pointsLabel = nullptr;
    CCLabelTTFAutoResize* m_speedLabel = nullptr;
    engine::Sprite* m_bar = nullptr;
    engine::Sprite* m_levelIcons[kLevels] = {};
    CCMenuItemButton* m_activateButton = nullptr;
    CCMenuItemButton* m_claimButton = nullptr;
    engine::ScrollView* m_table = nullptr;
    engine::Layer* m_tableContent = nullptr;
    std::string m_rowTexts[kRows];
    PopupItemButton* m_giftTips[kLevels] = {};
    engine::Sprite* m_columnHeads[kLevels] = {};
};
