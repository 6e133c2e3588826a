// The tower climb screen (screen tag 62, z 2, 480 × 320): the current floor and the record on a floor bar, the
// enemy mix of the current floor ("ChallengeMonDes.plist"), the troops deployed next to the troops at home, the
// cool-down of the running floor battle, the auto switch, and one floor report at a time (troops that fought and
// were lost, up to twelve rewards). From it the player deploys troops (tag 61), begins the next floor, switches
// auto-challenge, pages through the reports and gives the climb up. Works on the tower instance only.
//
// A singleton: GetsharedInstance builds it from the tower instance and holds one reference, so it survives being
// closed and is shown again by the next climbing enter answer; DestroyInstance deletes it while it is out of the
// scene. The refreshes the challenge answers ask of it are also kept in order (calls()), for whoever needs to
// know what was refreshed. Modal: a swallowing touch delegate at -128 claims every touch. Rendering thread only.
#pragma once

#include <string>
#include <vector>

#include "Engine/Layer.h"

class CCLabelTTFAutoResize;
class CCMenuItemButton;
class PopupItemView;
class PopupMessageView;
namespace engine {
class Sprite;
}

class ChallengeActionLayer : public engine::Layer {
public:
    static constexpr int kClasses = 5;
    static constexpr int kSlots = 12;
    static constexpr int kTouchPriority = -128;

    ENGINE_CREATE_FUNC(ChallengeActionLayer)
    ~ChallengeActionLayer() override;
    bool init() override;
    void onEnter() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return true; }
    void ccTouchMoved(engine::Touch*, engine::Event*) override {}
    void ccTouchEnded(engine::Touch*, engine::Event*) override {}
    void ccTouchCancelled(engine::Touch*, engine::Event*) override {}

    // The singleton, made on first use; it holds one reference of its own.
    static ChallengeActionLayer* GetsharedInstance();
    // The singleton, or null when none is made.
    static ChallengeActionLayer* GetInstance();
    static void DestroyInstance();

    void initData();
    void initView();
    // The climb was entered with an item: the next begin spends one entry item (26012).
    void SetEnterProp(bool byItem) { m_enteredByItem = byItem; }
    bool GetEnterProp() const { return m_enteredByItem; }

    // The deployed and home troop figures follow the tower's stored deployment and the troops at home.
    virtual void resetDeployData();
    // The floor bar, the enemy mix and the cool-down follow the tower instance.
    virtual void resetSliderData();
    // The auto switch follows the tower's auto flag.
    virtual void resetAutoBtnState();
    // Shows the report at that position of the tower's results.
    virtual void resetBattleData(int index);
    // The top floor was won: the alert "恭喜您，挑战最高层成功!", the screen closes and the tower's deployment empties.
    void openCongraView();
    void schallengeFloorDisplayUpdate(int current, int record);
    engine::Node* promptBoxLayer(int kind, const std::string& text);
    void refreshTime(float dt = 1);

    void removeView(engine::Object* sender = nullptr);
    void deployArmyButtonCallBack(engine::Object* sender = nullptr);
    void giveUpButtonCallBack(engine::Object* sender = nullptr);
    void challengeButtonCallBack(engine::Object* sender = nullptr);
    void isAutoChallengeButtonCallBack(engine::Object* sender = nullptr);
    void battleReportButtonCallBack(engine::Object* sender);
    void showAlertViewCallBack(engine::Object* sender);
    void sureGiveupAction(engine::Object* sender = nullptr);
    void cannelGiveupAction(engine::Object* sender = nullptr);
    void closeButtonCallBack(engine::Object* sender = nullptr);

    const std::vector<std::string>& calls() const { return m_calls; }
    void clearCalls() { m_calls.clear(); }

    // What the screen shows, for its owners and tests.
    CCMenuItemButton* getDeployButton() const { return m_deploy; }
    CCMenuItemButton* getChallengeButton() const { return m_challenge; }
    CCMenuItemButton* getGiveUpButton() const { return m_giveUp; }
    CCMenuItemButton* getAutoButton() const { return m_auto; }
    CCMenuItemButton* getPageUpButton() const { return m_pageUp; }
    CCMenuItemButton* getPageDownButton() const { return m_pageDown; }
    CCMenuItemButton* getSlotButton(int k) const { return k >= 0 && k < kSlots ? m_slotButton[k] : nullptr; }
    engine::Sprite* getSlotIcon(int k) const { return k >= 0 && k < kSlots ? m_slotIcon[k] : nullptr; }
    engine::Sprite* getSlotQuality(int k) const { return k >= 0 && k < kSlots ? m_slotQuality[k] : nullptr; }
    int getSlotId(int k) const { return k >= 0 && k < kSlots ? m_slotId[k] : 0; }
    CCLabelTTFAutoResize* getCoolDownLabel() const { return m_coolLabel; }
    CCLabelTTFAutoResize* getMixLabel(int line) const { return line >= 0 && line <= kClasses ? m_mixLabel[line] : nullptr; }
    CCLabelTTFAutoResize* getDeployedLabel(int i) const { return i >= 0 && i < kClasses ? m_deployedLabel[i] : nullptr; }
    CCLabelTTFAutoResize* getOwnedLabel(int i) const { return i >= 0 && i < kClasses ? m_ownedLabel[i] : nullptr; }
    CCLabelTTFAutoResize* getFightLabel(int i) const { return i >= 0 && i < kClasses ? m_fightLabel[i] : nullptr; }
    CCLabelTTFAutoResize* getLostLabel(int i) const { return i >= 0 && i < kClasses ? m_lostLabel[i] : nullptr; }
    CCLabelTTFAutoResize* getFloorLabel() const { return m_floorLabel; }
    engine::Sprite* getResultPicture() const { return m_resultPicture; }
    engine::Sprite* getCurrentBar() const { return m_currentBar; }
    engine::Sprite* getRecordBar() const { return m_recordBar; }
    engine::Node* getCurrentBox() const { return m_currentBox; }
    engine::Node* getRecordBox() const { return m_recordBox; }
    PopupMessageView* getAutoHint() const { return m_autoHint; }
    PopupMessageView* getMessageBubble() const { return m_bubble; }
    PopupItemView* getItemTooltip() const { return m_itemTip; }
    int getReportIndex() const { return m_index; }

private:
    void setBattleButtonsEnabled(bool enabled);
    void showMix();
    void stretch(engine::Sprite* bar, float width);
    void closeByExit() { closeButtonCallBack(nullptr); }

    bool m_enteredByItem = false;
    int m_coolDown = 0;
    CCLabelTTFAutoResize* m_ownedLabel[kClasses] = {};
    CCLabelTTFAutoResize* m_deployedLabel[kClasses] = {};
    int m_current = 1;
    int m_record = 1;
    engine::Sprite* m_currentBar = nullptr;
    engine::Sprite* m_recordBar = nullptr;
    engine::Node* m_currentBox = nullptr;
    engine::Node* m_recordBox = nullptr;
    CCLabelTTFAutoResize* m_coolLabel = nullptr;
    CCLabelTTFAutoResize* m_mixLabel[kClasses + 1] = {};
    std::string m_mix[kClasses];
    std::string m_mixCaption[kClasses + 1];
    CCMenuItemButton* m_deploy = nullptr;
    CCMenuItemButton* m_giveUp = nullptr;
    CCMenuItemButton* m_challenge = nullptr;
    CCMenuItemButton* m_auto = nullptr;
    CCMenuItemButton* m_pageUp = nullptr;
    CCMenuItemButton* m_pageDown = nullptr;
    PopupMessageView* m_autoHint = nullptr;
    CCLabelTTFAutoResize* m_fightLabel[kClasses] = {};
    CCLabelTTFAutoResize* m_lostLabel[kClasses] = {};
    CCLabelTTFAutoResize* m_floorLabel = nullptr;
    engine::Sprite* m_resultPicture = nullptr;
    engine::Layer* m_container = nullptr;
    engine::Sprite* m_slotFrame[kSlots] = {};
    engine::Sprite* m_slotIcon[kSlots] = {};
    engine::Sprite* m_slotQuality[kSlots] = {};
    CCLabelTTFAutoResize* m_slotCount[kSlots] = {};
    PopupItemView* m_itemTip = nullptr;
    PopupMessageView* m_bubble = nullptr;
    CCMenuItemButton* m_slotButton[kSlots] = {};
    int m_slotId[kSlots] = {};
    int m_index = 0;
    std::vector<std::string> m_calls;
};
