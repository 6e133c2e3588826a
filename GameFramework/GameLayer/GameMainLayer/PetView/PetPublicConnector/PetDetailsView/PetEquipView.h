// The war-soul tab of the beast details screen: the beast ringed by its six war-soul slots, the suitable souls of
// the backpack, the attribute change a put-on or take-off would make and the suits the worn souls form; it sends
// the put-on, replace and take-off requests and pages through the beasts in the details screen's order. It never
// changes a beast itself: the details screen refreshes it on the protocol's notifications.
#pragma once

#include "Engine/Layer.h"
#include "GameFramework/GameClass/DataManage/ObjectID.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetDetailsView/PetEquipSingleView.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetScrollView/PetScrollView.h"

class CCLabelTTFAutoResize;
class CCMenuItemButton;
class CPetData;
class PetSingleShowView;

// View states: 0 new, 1 after the equip button or a jump to the hall, 2 after paging, 3 normal.
enum PetEquipViewState : int {
    PetEquipViewState_New = 0,
    PetEquipViewState_AfterAction = 1,
    PetEquipViewState_AfterPaging = 2,
    PetEquipViewState_Normal = 3,
};

// Equip button actions (its tag).
enum PetEquipAction : int { PetEquipAction_PutOn = 0, PetEquipAction_TakeOff = 1, PetEquipAction_Replace = 2 };

// One selection: whether it holds a soul, the soul, the slot (slot selections only).
struct PetEquipSingleInfo {
    bool flag = false;
    ObjectID soul;
    int slot = 0;
};

class PetEquipView : public engine::Layer, public PetScrollViewDelegate, public PetEquipSingleViewDelegate {
public:
    static constexpr int kSlots = 6;
    static constexpr int kRows = 3;
    static constexpr int kGridFlags = 0x2102;
    static constexpr int kGridFlagsKeepIndex = 0x2302;
    // Stars, base and talent icon.
    static constexpr int kPanelStyle = 0x10011;

    ENGINE_CREATE_FUNC(PetEquipView)
    ~PetEquipView() override;
    bool init() override;

    // Takes the key only while the tab has no beast; locates its beast and redraws, or closes the details screen
    // when no beast is left.
    void updateWithData(ObjectID key);
    bool updatePageType(int mode);
    void setViewStateWithJumpView() { m_viewState = PetEquipViewState_AfterAction; }
    void selectedEquipData(ObjectID& soul, int slot, bool hasSoul) override;
    void selectedSingleData(PetIconSingleInfo& cell, int index) override;
    void pressBtnEquip(engine::Object* item);
    void pressBtnPetPage(engine::Object* item);

    int getViewState() const { return m_viewState; }
    const ObjectID& getPetKey() const { return m_key; }
    PetEquipSingleView* getSlot(int i) const { return i >= 0 && i < kSlots ? m_slots[i] : nullptr; }
    PetEquipSingleView* getSelectedSlot() const { return m_selectedSlot; }
    CCMenuItemButton* getEquipButton() const { return m_equip; }
    CCMenuItemButton* getPreviousButton() const { return m_previous; }
    CCMenuItemButton* getNextButton() const { return m_next; }
    CCLabelTTFAutoResize* getPlaceLabel() const { return m_place; }
    CCLabelTTFAutoResize* getNameLabel(int row) const { return m_names[row]; }
    CCLabelTTFAutoResize* getChangeLabel(int row) const { return m_changes[row]; }
    PetScrollView* getGrid() const { return m_grid; }
    PetSingleShowView* getBeastPanel() const { return m_panel; }
    engine::Layer* getSuitsBox() const { return m_suits; }
    const PetEquipSingleInfo& getSlotSelection() const { return m_slotSelection; }
    const PetEquipSingleInfo& getBackpackSelection() const { return m_backpackSelection; }

private:
    void initView();
    void initEquipSingleView();
    void updateLeftView();
    void updateRightView();
    void updateRightLView();
    void updateRightRView();
    void updateEquipBtn(bool fromSlot);
    void computeAttribute(int action);
    CPetData* pet() const;
    bool levelAllows(const ObjectID& soul) const;

    int m_viewState = PetEquipViewState_New;
    PetSingleShowView* m_panel = nullptr;
    ObjectID m_key;
    PetScrollView* m_grid = nullptr;
    CCLabelTTFAutoResize* m_names[kRows] = {};
    CCLabelTTFAutoResize* m_changes[kRows] = {};
    CCMenuItemButton* m_equip = nullptr;
    CCMenuItemButton* m_previous = nullptr;
    CCMenuItemButton* m_next = nullptr;
    CCLabelTTFAutoResize* m_place = nullptr;
    PetEquipSingleView* m_selectedSlot = nullptr;
    PetEquipSingleView* m_slots[kSlots] = {};
    PetEquipSingleInfo m_slotSelection;
    PetEquipSingleInfo m_backpackSelection;
    engine::Layer* m_suits = nullptr;
};
