// The allied army popup (screen tag 58, z 2): the levels and counts of an army's five arms classes, class order
// 5102 to 5106. It copies the figures into its labels and keeps no reference to the record. While it is open the
// wall garrison screen's allied list takes no touches; its close and confirm buttons give them back and close it.
// It swallows every touch at -128. Rendering thread only.
#pragma once

#include "Engine/Layer.h"

class CCLabelTTFAutoResize;
struct PlayerArmyInfo;

class SingleAlliesInfoView : public engine::Layer {
public:
    static constexpr int kTag = 58; // kTagSingleAlliesInfoView
    static constexpr int kClasses = 5;

    ENGINE_CREATE_FUNC(SingleAlliesInfoView)
    ~SingleAlliesInfoView() override = default;
    bool init() override;

    // The popup under tag 58, or a new one that is not added to the scene.
    static SingleAlliesInfoView* GetsharedInstance();
    static void DestroyInstance() {}

    void initView();
    // Shows the army's levels and counts; null changes nothing.
    void SetArmyInfo(const PlayerArmyInfo* army);
    void pressBTNClose(engine::Object* sender = nullptr);
    void removeView() {}
    void appear() {}
    void disappear() {}

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return true; }

    CCLabelTTFAutoResize* getLevelLabel(int i) const { return i >= 0 && i < kClasses ? m_levels[i] : nullptr; }
    CCLabelTTFAutoResize* getCountLabel(int i) const { return i >= 0 && i < kClasses ? m_counts[i] : nullptr; }

private:
    // Switches the garrison screen's allied list's touches, when the screen and the list exist.
    static void setAlliedListTouchable(bool touchable);

    CCLabelTTFAutoResize* m_levels[kClasses] = {};
    CCLabelTTFAutoResize* m_counts[kClasses] = {};
};
