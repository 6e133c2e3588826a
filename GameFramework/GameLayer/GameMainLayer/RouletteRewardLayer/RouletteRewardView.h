// The wheel-of-fortune screen (screen tag 22, z-order 2): the ring of sixteen prize slots around a larger centre
// slot with the keys needed, the free keys and the two countdowns on the left; the detail panel of the touched or
// won prize, the key-of-fate count and the renew, spin, buy-key and close buttons on the right. It is the wheel
// model's delegate while it exists and asks for the list on opening (and on a touch while none is held). A spin
// runs a light one slot clockwise every 0.1 s, two turns and the way to the won position; a one-second tick
// counts the wheel's reset and the next free key down and asks for a new list when they run out. The renewal
// question renews the prizes it was asked about: at OK nothing is sent while a spin runs, while a new list is
// awaited or once another list has been shown. Touches at -128, swallowed. Rendering thread only.
#pragma once

#include <string>

#include "Engine/Layer.h"
#include "GameFramework/GameClass/Modules/Quest/RouletteRewardDelegate.h"

namespace engine {
class Array;
class MenuItem;
} // namespace engine

class CCLabelTTFAutoResize;
class CEquipInfo;
class RewardView;

class RouletteRewardView : public engine::Layer, public RouletteRewardDelegate {
public:
    static constexpr int kKeyOfFate = 24124;
    static constexpr int kRingSize = 16;

    ENGINE_CREATE_FUNC(RouletteRewardView)
    ~RouletteRewardView() override;
    bool init() override;
    void onEnter() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    // Delegate operations.
    void setBoRefresh(bool refresh) override { BoRefresh = refresh; }
    bool getBoRefresh() const { return BoRefresh; }
    void showRewardList() override;
    void showReward() override;
    void updataFreeTimes() override;
    void showMessage(int code) override;

    void pressBTNStartReward(engine::Object* sender);
    void pressBTNRefresh(engine::Object* sender);
    void pressBTNBuyKey(engine::Object* sender);
    void disappear(engine::Object* sender);
    void RefreshReward(engine::Object* sender);
    void GotoBackPack(engine::Object* sender);
    // The end of the closing slide.
    void pressBTNCloseBtn();

    void hideRightDown();
    void updateRightViewWithGoodsId(int goodsId, int count);
    std::string getRewardNameWithGoodsId(int goodsId, int count) const;
    void setEquipProperty(CEquipInfo* info);
    void showEquipProperty();
    void hideEquipProperty();

    void initLeftViewData();
    void initRightViewData();
    void myAnimation();
    void setAllRewardViewLight();
    void setAllRewardViewLightFade();
    void updataTime(float delta);
    void showMessageTitle();
    void showTitleKeyNoEnough();

    RewardView* m_touchView = nullptr;

    // For tests and the slots.
    RewardView* getRingSlot(int position) const;
    RewardView* getCenterView() const { return m_centerView; }
    RewardView* getDetailView() const { return m_detailView; }
    RewardView* getSelectView() const { return m_selectView; }
    bool isRunning() const { return m_isRunning; }
    int getRunTimes() const { return m_runTimes; }
    int getRunIndex() const { return m_runIndex; }
    int getCooldown() const { return m_cooldownTime; }
    int getRefresh() const { return m_refreshTime; }
    CCLabelTTFAutoResize* getKeysNeededLabel() const { return m_keysNeededLabel; }
    CCLabelTTFAutoResize* getFreeCountLabel() const { return m_freeCountLabel; }
    CCLabelTTFAutoResize* getFreeTimeLabel() const { return m_freeTimeLabel; }
    CCLabelTTFAutoResize* getResetTimeLabel() const { return m_resetTimeLabel; }
    CCLabelTTFAutoResize* getNameLabel() const { return m_nameLabel; }
    CCLabelTTFAutoResize* getDescriptionLabel() const { return m_descriptionLabel; }
    CCLabelTTFAutoResize* getEquipDescriptionLabel() const { return m_equipDescriptionLabel; }
    CCLabelTTFAutoResize* getWonCaption() const { return m_wonCaption; }
    CCLabelTTFAutoResize* getWonName() const { return m_wonName; }
    CCLabelTTFAutoResize* getKeyCountLabel() const { return m_keyCountLabel; }
    // 0 attack, 1 defence, 2 stamina, 3 intelligence.
    CCLabelTTFAutoResize* getValueLabel(int i) const { return m_values[i]; }
    CCLabelTTFAutoResize* getCaptionLabel(int i) const { return m_captions[i]; }
    engine::MenuItem* getRefreshButton() const { return m_refreshItem; }
    engine::MenuItem* getStartButton() const { return m_startItem; }
    engine::MenuItem* getBuyKeyButton() const { return m_buyKeyItem; }
    engine::MenuItem* getCloseButton() const { return m_closeItem; }

private:
    void initView();
    void initLeftView();
    void initRightView();
    void initLabels();
    void keyCountText();
    void showPrizeDetails(int goodsId, bool touched);
    void alert(const std::string& text, int type, engine::SEL_CallFuncO ok, const char* yes = nullptr,
               const char* no = nullptr);

    RewardView* m_selectView = nullptr;
    RewardView* m_curView = nullptr;
    RewardView* m_preView = nullptr;
    bool m_isRunning = false;
    bool BoRefresh = false;
    engine::MenuItem* m_buyKeyItem = nullptr;
    RewardView* m_centerView = nullptr;
    RewardView* m_detailView = nullptr;
    engine::Array* m_rewardViews = nullptr;
    bool m_isScheduled = false;
    std::string m_keyCountFormat;
    bool m_lightAll = false;
    // Lists shown so far, and the count when the renewal question was asked.
    int m_listsShown = 0;
    int m_askedList = -1;
    int m_runTimes = 0;
    int m_runIndex = 0;
    int m_rewardCount = kRingSize;
    CCLabelTTFAutoResize* m_keysNeededLabel = nullptr;
    CCLabelTTFAutoResize* m_freeCountLabel = nullptr;
    CCLabelTTFAutoResize* m_freeTimeLabel = nullptr;
    CCLabelTTFAutoResize* m_resetTimeLabel = nullptr;
    CCLabelTTFAutoResize* m_nameLabel = nullptr;
    CCLabelTTFAutoResize* m_descriptionLabel = nullptr;
    CCLabelTTFAutoResize* m_equipDescriptionLabel = nullptr;
    CCLabelTTFAutoResize* m_captions[4] = {};
    CCLabelTTFAutoResize* m_values[4] = {};
    CCLabelTTFAutoResize* m_wonCaption = nullptr;
    CCLabelTTFAutoResize* m_wonName = nullptr;
    CCLabelTTFAutoResize* m_keyCountLabel = nullptr;
    engine::MenuItem* m_refreshItem = nullptr;
    engine::MenuItem* m_startItem = nullptr;
    engine::MenuItem* m_closeItem = nullptr;
    int m_cooldownTime = 0;
    int m_refreshTime = 0;
};
