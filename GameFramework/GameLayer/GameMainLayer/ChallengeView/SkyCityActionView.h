// The sky city climb screen (screen tag 90, 480 × 320): the current floor and the record, the troops deployed
// next to the troops at home, the floor map (a floor press opens the floor popup, tag 91), the cool-down of the
// running floor battle, the auto switch, and the deploy, challenge and give-up buttons (the give-up question sends
// nothing once a won top floor has ended the climb meanwhile). Works on the sky city instance of the challenge data
// only.
//
// A singleton: GetsharedInstance makes it and holds one reference, so it survives being closed; GetInstance
// gives it or null; DestroyInstance deletes it while it is out of the scene. The refreshes the challenge answers
// and the deployment screen ask of it are also kept in order (calls()). Modal: a swallowing touch delegate at
// -128 claims every touch. Rendering thread only.
#pragma once

#include <string>
#include <vector>

#include "Engine/Layer.h"

class CCLabelTTFAutoResize;
class CCMenuItemButton;
class PopupMessageView;
class SkyCityScrollView;
namespace engine {
class LabelBMFont;
}

class SkyCityActionView : public engine::Layer {
public:
    static constexpr int kClasses = 5;
    static constexpr int kTouchPriority = -128;

    static SkyCityActionView* GetsharedInstance();
    static SkyCityActionView* GetInstance();
    static void DestroyInstance();

    bool init() override;
    void onEnter() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return true; }
    void ccTouchMoved(engine::Touch*, engine::Event*) override {}
    void ccTouchEnded(engine::Touch*, engine::Event*) override {}
    void ccTouchCancelled(engine::Touch*, engine::Event*) override {}

    void initView();
    void initData();

    // Floor texts, then the cool-down from the sky city's last time.
    void ResetReminTime();
    // The switch follows the stored auto flag.
    void resetAutoBtnState();
    // The troop rows and the challenge button follow the sky city's deployment.
    void ResetTroopsData();
    // The floor map is rebuilt on the page it shows.
    void ResetScrollView();
    // Fills and shows the floor popup, unless one is shown.
    void OpenChechPointView(int floor);
    // The climb was entered with an item: the next challenge spends one entry item (26014).
    void SetEnterProp(bool byItem) { m_enteredByItem = byItem; }
    bool GetEnterProp() const { return m_enteredByItem; }

    void pressbtnSetArmyData(engine::Object* sender = nullptr);
    void pressbtnAbort(engine::Object* sender = nullptr);
    void sureGiveupAction(engine::Object* sender = nullptr);
    void cannelGiveupAction(engine::Object* sender = nullptr);
    void pressbtnChallange(engine::Object* sender = nullptr);
    void isAutoChallengeButtonCallBack(engine::Object* sender = nullptr);
    void removeView(engine::Object* sender = nullptr);
    void closeButtonCallBack(engine::Object* sender = nullptr);
    void refreshTime(float dt = 1);
    void PointPressedCallBack(engine::Object* floorText);

    const std::vector<std::string>& calls() const { return m_calls; }
    void clearCalls() { m_calls.clear(); }

    CCMenuItemButton* getAutoButton() const { return m_auto; }
    CCMenuItemButton* getChallengeButton() const { return m_challenge; }
    CCMenuItemButton* getGiveUpButton() const { return m_giveUp; }
    CCMenuItemButton* getDeployButton() const { return m_deploy; }
    CCLabelTTFAutoResize* getTroopLabel(int i) const { return i >= 0 && i < kClasses ? m_troops[i] : nullptr; }
    CCLabelTTFAutoResize* getFloorLabel() const { return m_floorLabel; }
    CCLabelTTFAutoResize* getRecordLabel() const { return m_recordLabel; }
    engine::LabelBMFont* getCountdownLabel() const { return m_countdown; }
    PopupMessageView* getSwitchBubble() const { return m_bubble; }
    SkyCityScrollView* getFloorMap() const { return m_map; }

private:
    template <class Layer> friend Layer* sharedLayer(Layer*& slot);
    SkyCityActionView() = default;
    ~SkyCityActionView() override;
    void setBattleButtonsEnabled(bool enabled);
    void showFloorTexts();
    void drawSwitch(float onScale, float offScale);
    void showPopup(int floor);
    void closeByExit() { closeButtonCallBack(nullptr); }

    CCMenuItemButton* m_auto = nullptr;
    CCLabelTTFAutoResize* m_troops[kClasses] = {};
    PopupMessageView* m_bubble = nullptr;
    SkyCityScrollView* m_map = nullptr;
    CCMenuItemButton* m_challenge = nullptr;
    CCMenuItemButton* m_giveUp = nullptr;
    CCMenuItemButton* m_deploy = nullptr;
    bool m_enteredByItem = false;
    engine::LabelBMFont* m_countdown = nullptr;
    int m_remaining = 0;
    CCLabelTTFAutoResize* m_floorLabel = nullptr;
    CCLabelTTFAutoResize* m_recordLabel = nullptr;
    bool m_scheduled = false;
    std::vector<std::string> m_calls;
};
