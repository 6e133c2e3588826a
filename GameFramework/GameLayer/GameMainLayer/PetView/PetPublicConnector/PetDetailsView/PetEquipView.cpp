/*
 * Builds the war-soul tab and keeps it in step with one beast: the ring of slots, the grid of
 * matching souls, the attribute rows and the suit list. updateWithData is the entry for a refresh;
 * it locates the beast first and then fills the four parts in turn. Choices in the ring and in the
 * grid are held as two separate selections, from which updateEquipBtn picks the action on offer
 * and computeAttribute previews its effect. m_viewState tells a refresh whether it follows paging
 * or an equip action, which decides the slot chosen again and whether popups may open.
 */
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetDetailsView/PetEquipView.h"

#include <algorithm>
#include <string>

#include "Engine/Log.h"
#include "Engine/ScrollView.h"
#include "Engine/Selector.h"
#include "Engine/Sprite.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/Modules/Pet/CPetData.h"
#include "GameFramework/GameClass/Modules/Pet/CPetManager.h"
#include "GameFramework/GameClass/Modules/Pet/CPetStorageManage.h"
#include "GameFramework/GameClass/Modules/Pet/LocalPetDataManage.h"
#include "GameFramework/GameClass/Modules/Pet/PetNetModule.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetDetailsView/PetDetailsView.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetDetailsView/PetPopupItemView.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetSingleShowView/PetSingleShowView.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetViewParts.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/DecoratedBox.h"

namespace {
constexpr const char* kFont = "Times New Roman";
constexpr const char* kBoxFile = "Image_General/stretchImage/shurukuang.png";
const engine::Color3B kWhite(255, 255, 255);
const engine::Color3B kGreen(0, 255, 0);
const engine::Color3B kRed(255, 0, 0);
const engine::Color3B kGrey(166, 166, 166);
const engine::Color3B kTextColour(204, 205, 153);
// Counts suits, not labels: each suit takes two text lines in the list.
constexpr int kMaxSuitLines = 6;

const char* localized(const char* key) {
    return CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, "");
}

// A missing name becomes an empty string, so the result can go straight into a %s.
const char* nameOf(int id) {
    const char* name = LocalDataManage::GetIntance()->GetPetName(id);
    return name ? name : "";
}

const LocalPetDataManage* petConfig() {
    return LocalDataManage::GetIntance()->GetLocalPetDataManage();
}


// When the frame cannot be made, only the decoration is missing; the content above it is added
// separately.
void box(engine::Node* parent, float width, float height, const engine::Point& at) {
    if (DecoratedBox* frame = DecoratedBox::newDecoratedBoxWithFile(kBoxFile, width, height)) {
        frame->setPosition(at);
        parent->addChild(frame, 0);
    }
}
} // namespace

PetEquipView::~PetEquipView() = default;

bool PetEquipView::init() {
    if (!engine::Layer::init()) return false;
    SetUpPetDetailsTab(this);
    initView();
    return true;
}

// Creates the fixed parts once; the texts given here are placeholders until updateWithData fills
// them for a beast.
void PetEquipView::initView() {
    PetNetModule::GetsharedInstance()->CTS_RequestPetEquipAndElementData();

    box(this, 248, 103, engine::Point(210, 114));
    m_grid = PetScrollView::createWithRect(engine::Rect(222, 116, 224, 100));
    m_grid->setAnchorPoint(engine::Point(0, 0));
    m_grid->setPosition(engine::Point(222, 116));
    m_grid->setOnePageFrame(2, 4);
    m_grid->setDelegate(this);
    addChild(m_grid, 3);

    box(this, 123, 101, engine::Point(210, 13));
    AddPetLabel(this, localized("战兽属性"), engine::Size(80, 20), engine::TextAlignment::Center, 11,
          engine::Point(0.5f, 0.5f), engine::Point(271.5f, 100), kWhite, 1);
    m_equip = CCMenuItemButton::itemFromFrameAndTitle("button.png", "button2.png", "button_gray.png", localized("装备"),
                                                      11, this, engine::menuSelector(&PetEquipView::pressBtnEquip),
                                                      kTextColour, kFont);
    m_equip->setScale(0.8f);
    m_equip->setPosition(engine::Point(271.5f, 25));
    const float rows[kRows] = {80, 64, 48};
    for (int i = 0; i < kRows; ++i) {
        // The name ends at x 313 and the change label begins there, so a preview such as +20
        // stands directly behind the value it alters.
        m_names[i] = AddPetLabel(this, "属性", engine::Size(100, 20), engine::TextAlignment::Right, 11, engine::Point(1, 0.5f),
                           engine::Point(313, rows[i]), kWhite, 1);
        m_changes[i] = AddPetLabel(this, "xxx", engine::Size(20, 20), engine::TextAlignment::Left, 11,
                             engine::Point(0, 0.5f), engine::Point(313, rows[i]), kWhite, 1);
    }

    box(this, 123, 101, engine::Point(335, 13));
    AddPetLabel(this, localized("套装属性"), engine::Size(80, 20), engine::TextAlignment::Center, 11,
          engine::Point(0.5f, 0.5f), engine::Point(396.5f, 100), kWhite, 1);
    // The suit lines get a layer of their own, so updateRightRView can remove all its children
    // without touching the heading or the box.
    m_suits = engine::Layer::create();
    m_suits->setContentSize(engine::Size(123, 85));
    m_suits->setPosition(engine::Point(335, 13));
    addChild(m_suits, 5);

    engine::Sprite* ring = engine::Sprite::createWithSpriteFrameName("petEquipBG.png");
    ring->setPosition(engine::Point(114, 114));
    addChild(ring, 1);
    m_panel = PetSingleShowView::createWithRect(engine::Rect(114, 114, 120, 80));
    m_panel->setStyle(kPanelStyle);
    m_panel->setShareRect(engine::Rect(220, 200, 50, 20), this, 0);
    m_panel->setTalentRect(engine::Rect(50, 200, 30, 30));
    addChild(m_panel, 5);
    initEquipSingleView();

    m_previous = CCMenuItemButton::itemFromFrame("page_up_1.png", "page_up_2.png", nullptr, this,
                                                 engine::menuSelector(&PetEquipView::pressBtnPetPage));
    m_previous->setScale(0.8f);
    m_previous->setPosition(engine::Point(85, 25));
    m_next = CCMenuItemButton::itemFromFrame("page_up_1.png", "page_up_2.png", nullptr, this,
                                             engine::menuSelector(&PetEquipView::pressBtnPetPage));
    m_next->setScale(0.8f);
    // The next arrow uses the same picture as the previous one, turned by half a circle.
    m_next->setRotation(180);
    m_next->setPosition(engine::Point(143, 25));
    m_place = AddPetLabel(this, "33/33", engine::Size(30, 20), engine::TextAlignment::Center, 11, engine::Point(0.5f, 0.5f),
                    engine::Point(114, 20), kWhite, 1);
    CCMenuManage* menu = CCMenuManage::menuWithItems(m_equip, m_previous, m_next, nullptr);
    menu->setPosition(engine::Point(0, 0));
    addChild(menu, 4);
}

// The slots run clockwise from the top: 0 at (114, 182.5), 1 at (180, 146), 2 at (180, 85), 3 at
// (114, 52), 4 at (50, 85) and 5 at (50, 146). i / 3 must stay an integer division, as it picks
// the right or the left side.
void PetEquipView::initEquipSingleView() {
    for (int i = 0; i < kSlots; ++i) {
        PetEquipSingleView* slot = PetEquipSingleView::create();
        // The tag comes back as the slot number in selectedEquipData and is later sent with the
        // equip request, so it must equal the index in m_slots.
        slot->setTag(i);
        slot->setAnchorPoint(engine::Point(0.5f, 0.5f));
        slot->setDelegate(this);
        slot->setVisible(true);
        if (i % 3 == 0)
            slot->setPosition(engine::Point(114, 52 + 43.5f * (3 - i)));
        else
            slot->setPosition(engine::Point(180.0f - 130.0f * (i / 3), 85.0f + 61.0f * (i % 2)));
        addChild(slot, 2);
        m_slots[i] = slot;
    }
}

// Looked up by key on each use instead of keeping a pointer, so a beast that has gone shows up as
// null, which the callers check for.
CPetData* PetEquipView::pet() const {
    CPetManager* manager = GeneralDataManage::GetIntance()->GetPetManage();
    return manager ? manager->GetPet(m_key) : nullptr;
}

// Compares the level the soul asks for with the beast's own, equal being enough. Without
// configuration the needed level is 1; without a beast the answer is false.
bool PetEquipView::levelAllows(const ObjectID& soul) const {
    const CPetData* beast = pet();
    const LocalPetDataManage* config = petConfig();
    const int needed = config ? config->GetPetNeedLevelToAddEquip(soul.GetPid()) : 1;
    return beast && needed <= beast->propertyOf(5501);
}

// The passed key is taken only while this tab holds none (Oid 0). Later refreshes keep the tab's
// own key, so they do not undo the paging done here.
void PetEquipView::updateWithData(ObjectID key) {
    if (m_key.GetOid() == 0) m_key = key;
    // Has to come first: locating may replace m_key by another beast, and it sets the index that
    // updateLeftView prints. On false there is no beast to show and the parts are left alone.
    if (!updatePageType(PetPage_Locate)) return;
    updateLeftView();
    updateRightView();
    updateRightLView();
    updateRightRView();
    // Set back only after the parts are filled, because updateLeftView and updateRightView still
    // read the state that led to this refresh.
    m_viewState = PetEquipViewState_Normal;
}

// mode goes in as a request and is overwritten by PageOrClose with the place reached, which sets
// the arrows: first hides the previous arrow, last hides the next one, only hides both, and middle
// shows both.
bool PetEquipView::updatePageType(int mode) {
    if (!PetDetailsView::PageOrClose(m_key, mode)) return false;
    const bool previous = mode != PetPage_First && mode != PetPage_Only;
    const bool next = mode != PetPage_Last && mode != PetPage_Only;
    m_previous->setVisible(previous);
    m_previous->setEnabled(previous);
    m_next->setVisible(next);
    m_next->setEnabled(next);
    return true;
}

void PetEquipView::pressBtnPetPage(engine::Object* item) {
    playWAV("Sound_Android/click.ogg");
    // Set before the refresh, so that the slot chosen automatically for the new beast does not
    // open its popup.
    m_viewState = PetEquipViewState_AfterPaging;
    if (!updatePageType(item == m_previous ? PetPage_Previous : PetPage_Next)) return;
    // m_key already names the new beast; updateWithData locates it once more and redraws
    // everything for it.
    updateWithData(m_key);
}

// Slots from first up to first + usable are open, the rest are judged by level. With the gold slot
// closed and usable at 2, slots 1 and 2 are open and slots 3 to 5 are checked; with the gold slot
// open, counting starts at slot 0.
void PetEquipView::updateLeftView() {
    CPetData* beast = pet();
    if (!beast) return;
    m_panel->setPetDate(beast);
    int gold = 0;
    const int usable = beast->GetPetEquipPosNum(gold);
    if (gold == 0) {
        m_slots[0]->setLockWithMessage(localized("金币解锁"), true);
        m_slots[0]->setPetData(m_key);
        // The loop below starts at slot 1 in this case, so no clearView reaches slot 0 and a soul
        // animation from the beast shown before has to be removed here.
        m_slots[0]->StopAnimation();
    }
    const int first = gold == 0 ? 1 : 0;
    const int level = beast->propertyOf(5501);
    for (int i = first; i < kSlots; ++i) {
        PetEquipSingleView* slot = m_slots[i];
        slot->clearView();
        ObjectID soul;
        if (i < first + usable) {
            if (beast->IsHavePetEquip(i, soul)) slot->initData(soul);
            continue;
        }
        // Gives level 30 for slot 3, 50 for slot 4 and 70 for slot 5. A slot beyond the open ones
        // whose level is already reached stays cleared, without a lock.
        const int required = 20 * i - 30;
        if (level < required)
            slot->setLockWithMessage(CheckedFormat(localized("%d级解锁"), {required}), false);
    }
    // After an equip action the same slot stays chosen; otherwise the choice falls on the first
    // slot that is not the closed gold slot. selectedSingle calls back into selectedEquipData,
    // which also renews the button and the preview.
    const int selected = m_viewState == PetEquipViewState_AfterAction ? m_slotSelection.slot : first;
    m_slots[std::clamp(selected, 0, kSlots - 1)]->selectedSingle();
    CPetManager* manager = GeneralDataManage::GetIntance()->GetPetManage();
    // The index counts from 0 and the label from 1: index 4 among 33 beasts reads 5/33.
    m_place->setString(CheckedFormat("%d/%d", {PetDetailsView::GetPetIndex() + 1,
                                               manager ? manager->GetAllPetListSize() : 0}));
}

void PetEquipView::updateRightView() {
    // The grid is about to be refilled, so the earlier backpack choice no longer counts.
    // updateLeftView has run before this, but it passes fromSlot as true and therefore cannot
    // offer a replacement with the old choice.
    m_backpackSelection.flag = false;
    CPetData* beast = pet();
    CPetManager* manager = GeneralDataManage::GetIntance()->GetPetManage();
    CPetStorageManage* store = manager ? manager->GetPetStorageManage() : nullptr;
    PetScrollViewInfo info;
    info.kind = PetIconKind_Soul;
    // Without a beast or a store the list stays empty, and the grid is still set, so no souls of
    // an earlier beast remain in it.
    if (beast && store)
        PetScrollView::mapToVectorWithEquip(store->GetPetEquipListByAttribute(beast->GetPetPropertyList()),
                                            info.equipList);
    m_grid->setPetQueue(info, m_viewState == PetEquipViewState_AfterAction ? kGridFlagsKeepIndex : kGridFlags);
}

void PetEquipView::updateRightLView() {
    CPetData* beast = pet();
    if (!beast) return;
    std::vector<int> attributes = beast->GetPetPropertyList();
    // computeAttribute sorts the same list in the same way; the two orders must agree, or a change
    // would stand beside the wrong attribute.
    std::sort(attributes.begin(), attributes.end());
    for (int i = 0; i < kRows && i < static_cast<int>(attributes.size()); ++i) {
        const std::string text =
            CheckedFormat("%s:%d", {nameOf(attributes[i]), beast->GetPetAllPropertyValue(0, attributes[i])});
        m_names[i]->setString(text);
        engine::log("属性：%s", text.c_str());
    }
}

// Rebuilds the list from nothing on each refresh, two text lines of 16 for each suit: the name
// with worn and needed souls, then the bonus, green when the suit is active and grey when not.
void PetEquipView::updateRightRView() {
    m_suits->removeAllChildrenWithCleanup(true);
    CPetData* beast = pet();
    if (!beast) return;
    const auto& tally = beast->GetPetEquipSuitList();
    const float height = 32.0f * static_cast<float>(tally.size());
    engine::Layer* content = engine::Layer::create();
    content->setContentSize(engine::Size(123, height));
    engine::ScrollView* scroll = engine::ScrollView::create(engine::Size(123, 78), content);
    scroll->setDirection(engine::ScrollDirection::Vertical);
    scroll->setPosition(engine::Point(0, 3));
    scroll->setTouchPriority(-128);
    // Puts the top of the content at the top of the 78 high window: three suits are 96 high and
    // give an offset of -18, one suit is 32 high and gives 46.
    scroll->setContentOffset(engine::Point(0, 78 - height));
    m_suits->addChild(scroll, 1);
    const LocalPetDataManage* config = petConfig();
    int i = 0;
    for (const auto& [kind, suit] : tally) {
        if (i >= kMaxSuitLines) break;
        if (!suit) continue;
        int suitId = 0;
        const int needed = config ? config->GetNeedEquipCount(kind, suitId) : 0;
        int value = 0;
        const int attribute = config ? config->GetSuitAttributeID(kind, value) : 0;
        const engine::Color3B& colour = suit->active ? kGreen : kGrey;
        const float top = height - 32.0f * static_cast<float>(i);
        AddPetLabel(content, CheckedFormat("%s(%d/%d)", {nameOf(suit->suitId), suit->count, needed}).c_str(),
              engine::Size(113, 16), engine::TextAlignment::Center, 11, engine::Point(0.5f, 1), engine::Point(61, top),
              colour, 0);
        AddPetLabel(content, CheckedFormat("%s+%d", {nameOf(attribute), value}).c_str(), engine::Size(113, 16),
              engine::TextAlignment::Center, 11, engine::Point(0.5f, 1), engine::Point(61, top - 16), colour, 0);
        // Counted only for suits that were drawn, so a null entry leaves no gap between the lines.
        ++i;
    }
}

void PetEquipView::selectedEquipData(ObjectID& soul, int slot, bool hasSoul) {
    if (m_selectedSlot) m_selectedSlot->HiddleLight();
    // The slot number is kept even when no soul sits there, as putting a soul on needs it; the
    // flag alone tells whether there is a soul to take off.
    m_slotSelection = {hasSoul, soul, slot};
    m_selectedSlot = getSlot(slot);
    updateEquipBtn(true);
    // In the paging and action states the choice is made by a refresh or awaits one, so no popup
    // opens. The popup goes to the parent, hence the check for one.
    if (hasSoul && m_viewState == PetEquipViewState_Normal && m_selectedSlot && getParent()) {
        PetPopupItemView* popup = PetPopupItemView::create();
        popup->setItemID(soul);
        popup->setAnchorPoint(engine::Point(0, 0));
        popup->setLocation(m_selectedSlot->getPosition());
        popup->showAlertView();
        getParent()->addChild(popup, 5);
    }
}

// Records the grid choice beside the slot choice instead of replacing it, so that both together
// can become a replacement.
void PetEquipView::selectedSingleData(PetIconSingleInfo& cell, int index) {
    m_backpackSelection.flag = true;
    m_backpackSelection.soul = cell.objectId;
    updateEquipBtn(false);
    if (m_viewState != PetEquipViewState_Normal) return;
    PetPopupItemView* popup = PetPopupItemView::create();
    popup->setPetData(m_key);
    popup->setItemID(cell.objectId);
    // Cells are numbered down each column of two: index 5 is column 2, row 1, and puts the popup
    // at (440, 200).
    popup->setLocation(engine::Point(400.0f + 20.0f * static_cast<float>(index / 2),
                                     240.0f - 40.0f * static_cast<float>(index % 2)));
    popup->showAlertView();
    addChild(popup, 6);
}

// The last choice decides when both selections hold a soul: coming from the grid it offers a
// replacement, coming from the slot it offers taking off. With an empty slot, a grid choice offers
// putting on. The button stays hidden when the beast's level is too low for the new soul.
void PetEquipView::updateEquipBtn(bool fromSlot) {
    const bool s = m_slotSelection.flag;
    const bool b = m_backpackSelection.flag;
    m_equip->setVisible(false);
    m_equip->setEnabled(false);
    auto offer = [&](const char* title, int tag, bool shown) {
        m_equip->setTitleString(localized(title));
        m_equip->setTag(tag);
        m_equip->setVisible(shown);
        m_equip->setEnabled(shown);
    };
    if (s && b && !fromSlot)
        offer("更换", PetEquipAction_Replace, levelAllows(m_backpackSelection.soul));
    else if (s)
        offer("卸下", PetEquipAction_TakeOff, true);
    else if (b)
        offer("装备", PetEquipAction_PutOn, levelAllows(m_backpackSelection.soul));
    // The tag is set even when the button stays hidden, so a soul above the beast's level still
    // gets its preview. With neither selection the tag is left from before, but computeAttribute
    // then returns after clearing the labels.
    computeAttribute(m_equip->getTag());
}

// Previews what the action would change, counting the suit bonus that one soul more or less would
// win or lose.
void PetEquipView::computeAttribute(int action) {
    for (CCLabelTTFAutoResize* change : m_changes) change->setString("");
    const bool s = m_slotSelection.flag;
    const bool b = m_backpackSelection.flag;
    CPetData* beast = pet();
    const LocalPetDataManage* config = petConfig();
    if ((!s && !b) || !beast || !config) return;
    const auto& tally = beast->GetPetEquipSuitList();
    auto entryOf = [&](int kind) -> const PetEquipSuit* {
        auto found = tally.find(kind);
        return found == tally.end() ? nullptr : found->second;
    };
    int oldAttribute = 0, oldValue = 0, newAttribute = 0, newValue = 0;
    const int oldKind = m_slotSelection.soul.GetOid();
    const int newKind = m_backpackSelection.soul.GetOid();
    int suitId = 0;
    if (s) {
        oldValue = config->GetPetEquipAddValue(oldKind, m_slotSelection.soul.GetPid(), oldAttribute);
        const PetEquipSuit* entry = entryOf(oldKind);
        // The bonus is lost only when the count just meets the need: with 3 needed and 3 worn,
        // taking one off breaks the suit; with 4 worn, 3 remain and it holds.
        if (entry && entry->active && entry->count == config->GetNeedEquipCount(oldKind, suitId)) {
            int suitValue = 0;
            oldAttribute = config->GetSuitAttributeID(oldKind, suitValue);
            oldValue += suitValue;
        }
    }
    if (b) {
        newValue = config->GetPetEquipAddValue(newKind, m_backpackSelection.soul.GetPid(), newAttribute);
        // A kind not worn yet counts 0 souls: a suit of one soul is then complete with it, as on the beast.
        const PetEquipSuit* entry = entryOf(newKind);
        const int worn = entry ? entry->count : 0;
        // Replacing a soul by one of the same kind does not raise the count, so the need is set
        // one higher. With 3 needed and 2 worn, 2 + 1 is not 4 and no bonus is added; with 3 worn
        // it is, which offsets the bonus counted as lost above.
        const int needed = config->GetNeedEquipCount(newKind, suitId) + (s && oldKind == newKind ? 1 : 0);
        if (worn + 1 == needed) {
            int suitValue = 0;
            newAttribute = config->GetSuitAttributeID(newKind, suitValue);
            newValue += suitValue;
        }
    }
    std::vector<int> attributes = beast->GetPetPropertyList();
    std::sort(attributes.begin(), attributes.end());
    auto rowOf = [&](int attribute) {
        auto found = std::find(attributes.begin(), attributes.end(), attribute);
        const int row = found == attributes.end() ? 0 : static_cast<int>(found - attributes.begin());
        // Falls back to row 0 for an attribute that is not in the list or lies past the rows,
        // which keeps the index inside m_changes.
        return row < kRows ? row : 0;
    };
    auto show = [&](int row, bool gain, int amount) {
        m_changes[row]->setString(CheckedFormat(localized(gain ? "+%d" : "-%d"), {amount}));
        m_changes[row]->setColor(gain ? kGreen : kRed);
    };
    const int oldRow = rowOf(oldAttribute);
    const int newRow = rowOf(newAttribute);
    if (action == PetEquipAction_TakeOff && s) {
        show(oldRow, false, oldValue);
    } else if (action == PetEquipAction_PutOn && b) {
        show(newRow, true, newValue);
    } else if (action == PetEquipAction_Replace && s && b) {
        // On one row only the difference is shown: 30 replaced by 50 reads +20 in green, 50 by 30
        // reads -20 in red, and equal values leave the row empty. On two rows the loss and the
        // gain stand apart.
        if (oldRow == newRow) {
            if (newValue > oldValue) show(newRow, true, newValue - oldValue);
            if (newValue < oldValue) show(newRow, false, oldValue - newValue);
        } else {
            show(oldRow, false, oldValue);
            show(newRow, true, newValue);
        }
    }
}

void PetEquipView::pressBtnEquip(engine::Object* item) {
    playWAV("Sound_Android/click.ogg");
    // Keeps the slot and the grid position through the next updateWithData, which sets the state
    // back to normal; until then choices open no popup.
    m_viewState = PetEquipViewState_AfterAction;
    auto* button = dynamic_cast<engine::Node*>(item);
    const int tag = button ? button->getTag() : -1;
    // Nothing changes on screen here; the request is only sent. The first argument is 1 for taking
    // off and 0 for putting on, and a replacement is one request with the new soul, without taking
    // the old one off first.
    if (tag == PetEquipAction_TakeOff)
        PetNetModule::GetsharedInstance()->CTS_EquipPutOn(1, m_key, m_slotSelection.slot, m_slotSelection.soul);
    else if (tag == PetEquipAction_PutOn || tag == PetEquipAction_Replace)
        PetNetModule::GetsharedInstance()->CTS_EquipPutOn(0, m_key, m_slotSelection.slot, m_backpackSelection.soul);
}
