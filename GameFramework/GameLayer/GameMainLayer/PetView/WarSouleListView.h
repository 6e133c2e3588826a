// The pick list of the material war soul (screen tag 85, z-order 2): the war souls of the store that may feed
// an enhancement — the same quality as the war soul being enhanced, but never its own key (same kind and
// level) — in store order in a 2 × 3 grid, the first preselected. OK hands "kind,level" ("0,0" with nothing
// offered) to the owner's callback and closes; close keeps the owner's material. A modal popup at -128.
// Rendering thread only.
#pragma once

#include <vector>

#include "Engine/Layer.h"
#include "Engine/Selector.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetScrollView/PetScrollView.h"

class CCLabelTTFAutoResize;
class CCMenuItemButton;

class WarSouleListView : public engine::Layer, public PetScrollViewDelegate {
public:
    static constexpr int kTouchPriority = -128;
    static constexpr int kGridStyle = 8448;

    ENGINE_CREATE_FUNC(WarSouleListView)
    bool init() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return true; }

    void initView();
    void setDelegate(engine::Object* target, engine::SEL_CallFuncO selector);
    void initData(ObjectID key);
    void selectedSingleData(PetIconSingleInfo& cell, int index) override;
    void pressBtnClickOk(engine::Object* sender = nullptr);
    void closeBtnPressed(engine::Object* sender);

    // The store entries that may feed the war soul of this key, in store order.
    static std::vector<PetEquipInfo> offeredFor(const ObjectID& key);

    PetScrollView* getGrid() const { return m_grid; }
    const PetIconSingleInfo& getSelected() const { return m_selected; }
    CCMenuItemButton* getOkButton() const { return m_ok; }
    CCMenuItemButton* getCloseButton() const { return m_close; }

private:
    PetIconSingleInfo m_selected;
    PetScrollView* m_grid = nullptr;
    CCLabelTTFAutoResize* m_title = nullptr;
    CCMenuItemButton* m_ok = nullptr;
    CCMenuItemButton* m_close = nullptr;
    engine::Object* m_target = nullptr;
    engine::SEL_CallFuncO m_selector = nullptr;
};
