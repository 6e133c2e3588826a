// The upgrade confirmation (screen tag 48, z-order 89): the building's name with its current and next level, the
// buildings the next level asks for, its metal, stone and wood costs, the configured and the real build time, and
// OK (offered only when every requirement is met and the level limit is not reached) and Cancel. OK sends the
// upgrade request of the city protocol (which applies the build-queue test), offers novice step 17 and closes
// after a 0.2 s shrink; Cancel closes at once.
//
// The popup shows a snapshot and keeps no record of the model: it keeps the key of the building it was given (the
// city, the site, the building id and the level shown) and looks the record up again before sending, because a
// reply (a demolition, a cancelled construction, a move) can delete or replace it while the popup is open. When
// the site no longer holds that building at that level, OK sends nothing and the popup closes.
//
// It claims and swallows every touch at -128 (its buttons, registered after it, come first). Rendering thread
// only.
#pragma once

#include "Engine/Layer.h"

class CCLabelTTFAutoResize;
class CCMenuItemButton;
struct BuildStruct;

class UpgradeConfirmLayer : public engine::Layer {
public:
    static constexpr int kTouchPriority = -128;

    ENGINE_CREATE_FUNC(UpgradeConfirmLayer)
    ~UpgradeConfirmLayer() override;
    bool init() override;

    // Takes the record's key, fills the popup from it (setView) and plays the opening animation; null is ignored.
    // The owner screen is not used.
    void setBuildStruct(BuildStruct* record, engine::Node* owner);
    // Fills every element from the kept building's record and the configuration.
    void setView();
    // Member callbacks run on the target with the popup after a sent request (no screen sets them).
    void setDelegate(engine::Object* target, engine::SEL_CallFuncO first, engine::SEL_CallFuncO second);

    void BtnOKAction(engine::Object* sender);
    void BtnCancelAction(engine::Object* sender);
    // Scale 0.1, then to 1.1 in 0.2 s, then to 1.0 in 0.1 s.
    void showAlertView();
    // Scale to 0.1 in 0.2 s, then closeButtonCallBack.
    void dismissAlertView();
    // Off the scene with clean-up.
    void closeButtonCallBack();

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch*, engine::Event*) override {}
    void ccTouchEnded(engine::Touch*, engine::Event*) override {}
    void ccTouchCancelled(engine::Touch*, engine::Event*) override {}

    // What tests read.
    bool hasBuilding() const { return m_hasBuilding; }
    int getBuildIndex() const { return m_buildIndex; }
    CCLabelTTFAutoResize* getLevelLabel() const { return m_levelLabel; }
    CCLabelTTFAutoResize* getRequirementLabel() const { return m_requirementLabel; }
    // 0 metal, 1 stone, 2 wood.
    CCLabelTTFAutoResize* getCostLabel(int index) const;
    CCLabelTTFAutoResize* getBaseTimeLabel() const { return m_baseTimeLabel; }
    CCLabelTTFAutoResize* getRealTimeLabel() const { return m_realTimeLabel; }
    CCMenuItemButton* getOKButton() const { return m_okButton; }
    CCMenuItemButton* getCancelButton() const { return m_cancelButton; }

private:
    // The record of the kept key, or null when the site no longer holds that building at that level.
    BuildStruct* currentRecord() const;

    bool m_hasBuilding = false;
    int m_cityIndex = 0;
    int m_buildIndex = 0;
    int m_buildId = 0;
    int m_level = 0;
    engine::Object* m_target = nullptr;
    engine::SEL_CallFuncO m_first = nullptr;
    engine::SEL_CallFuncO m_second = nullptr;
    CCLabelTTFAutoResize* m_levelLabel = nullptr;
    CCLabelTTFAutoResize* m_requirementLabel = nullptr;
    CCLabelTTFAutoResize* m_costLabels[3] = {};
    CCLabelTTFAutoResize* m_baseTimeLabel = nullptr;
    CCLabelTTFAutoResize* m_realTimeLabel = nullptr;
    CCMenuItemButton* m_okButton = nullptr;
    CCMenuItemButton* m_cancelButton = nullptr;
};
