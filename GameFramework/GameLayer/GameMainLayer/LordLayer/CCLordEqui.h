// The lord screen's equipment tab, built the first time the tab is chosen and kept for the life of the screen.
// On the left the lord figure with the eight slots (slot kind 10, menus at -230); on the right a paged grid of the
// stored equipment (grid kind 1, 8 a page in 2 lines), the four attributes with the change the selected action
// would bring, the name and requirement of the piece concerned, and one button: "卸下" takes the selected slot's
// piece off (4115/1), "装备" puts the grid's piece on (4115/3). Touching a slot selects it (mode true); pressing a
// grid piece selects it and lights the slot it fits (mode false); every successful answer returns to the slot.
// The slots keep slot numbers only: what the lord wears is looked up where it is shown or acted on, since the
// smithy's answers replace and free worn pieces while the tab is open. The grid holds the storage's pieces and is
// rebuilt after every answer that removes some (the equip answers, and a sale or decomposition, which the open
// lord screen relays); a smithy answer that changed a worn piece, also relayed, redraws the slots, the attributes
// and the differences and keeps the choice. The item tip is the tab's own child. shareEquip posts the grid's
// piece into chat for one share item (24101), or offers the item. Rendering thread only.
#pragma once

#include <vector>

#include "GameFramework/GameLayer/GeneralLayer/UILayer.h"

class BKScrollLayer;
class BKSingleGoods;
class CCLabelTTFAutoResize;
class CCMenuItemButton;
class CEquipInfo;
class CLordDataManage;
class PopupItemView;

class CCLordEqui : public UILayer {
public:
    static constexpr int kSlots = 8;
    static constexpr int kAttributes = 4;
    static constexpr int kSlotPriority = -230;
    static constexpr int kButtonPriority = -149;
    static constexpr int kShareItem = 24101;

    ENGINE_CREATE_FUNC(CCLordEqui)
    bool init() override;

    void initEquipments();
    void pressBTNEquip(engine::Object* sender);
    void pressScrollLayer(engine::Object* sender = nullptr);
    void equiBtnCallBack(engine::Object* sender);
    void DealEquipSuc(bool removed);
    // Stored pieces were sold or decomposed: the grid is rebuilt and the tab returns to its slot, as after an
    // equip answer (none is recorded).
    void StoredEquipmentRemoved();
    // A worn piece was changed elsewhere (strengthened, or a gem set or taken out in the smithy): the slots, the
    // attributes and the differences of the current choice are shown again; the choice and the grid stay.
    void WornEquipmentChanged();
    void loadProperty();
    void zeroDif();
    void setBTNEquip();
    void SetEquipNameByID(int id, const CEquipInfo* equipment);
    void updateLabProperty();
    void shareEquip();

    // --- what the tab shows ---
    BKSingleGoods* getSlot(int slot) const { return slot >= 0 && slot < kSlots ? m_slots[slot] : nullptr; }
    BKScrollLayer* getGrid() const { return m_grid; }
    BKSingleGoods* getSelectedSlot() const { return m_selectedSlot; }
    BKSingleGoods* getSelectedGridSlot() const { return m_selectedGridSlot; }
    CCLabelTTFAutoResize* getValueLabel(int i) const { return valid(i) ? m_valueLabels[i] : nullptr; }
    CCLabelTTFAutoResize* getDifferenceLabel(int i) const { return valid(i) ? m_differenceLabels[i] : nullptr; }
    CCLabelTTFAutoResize* getNameLabel() const { return m_nameLabel; }
    CCLabelTTFAutoResize* getNeedLabel() const { return m_needLabel; }
    CCMenuItemButton* getActionButton() const { return m_actionButton; }
    bool getMode() const { return m_mode; }
    int getSlotIndex() const { return m_slotIndex; }
    // The equip answers told, in order.
    const std::vector<bool>& getAnswers() const { return m_answers; }

private:
    static bool valid(int i) { return i >= 0 && i < kAttributes; }
    void initView();
    void selectSlot(BKSingleGoods* slot);
    // The piece the lord wears in the slot now, null for an empty slot or one outside 0 to 7.
    CEquipInfo* wornPiece(int slot) const;
    // The differences taking off the selected slot's piece would bring (zero for an empty slot).
    void loadSlotDifferences();
    // Draws the slot's widget with what the lord wears there now.
    void showSlot(int slot);
    // Every slot redrawn, the grid rebuilt without a press and its selection forgotten, the selected slot lit, the
    // attributes read again and the differences zeroed.
    void showPiecesAgain();
    // The piece of the grid's pressed slot, null without one.
    CEquipInfo* gridPiece() const;

    BKSingleGoods* m_slots[kSlots] = {};
    BKScrollLayer* m_grid = nullptr;
    BKSingleGoods* m_selectedSlot = nullptr;
    BKSingleGoods* m_selectedGridSlot = nullptr;
    CCLabelTTFAutoResize* m_valueLabels[kAttributes] = {};
    CCLabelTTFAutoResize* m_differenceLabels[kAttributes] = {};
    CCLabelTTFAutoResize* m_nameLabel = nullptr;
    CCLabelTTFAutoResize* m_needLabel = nullptr;
    CCMenuItemButton* m_actionButton = nullptr;
    CLordDataManage* m_lord = nullptr;
    int m_current[kAttributes] = {};
    int m_differences[kAttributes] = {};
    bool m_mode = true;
    int m_slotIndex = 0;
    PopupItemView* m_itemTip = nullptr;
    std::vector<bool> m_answers;
};
