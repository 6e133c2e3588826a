/*
 * Shows the eight pieces the lord wears next to a grid of stored ones, with the lord's attributes
 * and what they would gain or lose. The selection is held in m_mode, true for a worn slot and
 * false for a grid piece, together with m_slotIndex and m_selectedGridSlot. Both press handlers
 * first fill m_current and m_differences and then call setBTNEquip, which sets the button and
 * writes the numbers. The button only sends a request; the slots are drawn anew when one of the
 * answer methods is called.
 */
#include "GameFramework/GameLayer/GameMainLayer/LordLayer/CCLordEqui.h"

#include <string>

#include "Engine/Scale9Sprite.h"
#include "Engine/Sprite.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Friend/CCPlayerChatDataManager.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/LordDataNetModule.h"
#include "GameFramework/GameClass/Modules/Storage/CEquipInfo.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameClass/Modules/Storage/StorageNetModule.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BKScrollLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BKSingleGoods.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BlacksmithTabParts.h"
#include "GameFramework/GameLayer/GameMainLayer/ShopLayer/UseItemLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupItemView.h"

using engine::Point;
using engine::Size;

namespace {

constexpr const char* kFont = "Times New Roman";
constexpr const char* kClickSound = "Sound_Android/click.ogg";
const engine::Color3B kCaption(204, 205, 153);
const engine::Color3B kGain(0, 255, 0);
const engine::Color3B kLoss(255, 0, 0);
// First of four consecutive ids, 5304 to 5307, in the order of kCaptions. The same ids are used
// for the lord's totals and for the values of a piece.
constexpr int kAttack = 5304;
constexpr int kChatShare = 111;
constexpr int kSharePriority = -158;
const char* const kCaptions[CCLordEqui::kAttributes] = {"攻击:", "防御:", "智力:", "体力:"};

// Position of a slot widget in the tab's coordinates, and the scale it is drawn at.
struct SlotPlace {
    float x;
    float y;
    float scale;
};
// The index is the slot number, and pressScrollLayer also uses a piece's kind as that index.
// Reordering the places would put worn pieces on the wrong part of the figure.
const SlotPlace kPlaces[CCLordEqui::kSlots] = {{77, 175, 0.55f},   {77, 139, 0.55f}, {122, 135, 0.55f},
                                               {55.5f, 34, 0.55f}, {31, 82, 0.57f},  {122, 97, 0.55f},
                                               {76, 105, 0.55f},   {87, 66, 0.55f}};

const char* localized(const char* key) {
    return CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, "");
}

void alert(const char* key) {
    CustomAlertLayer::GetsharedInstance()->MessageTitleType(localized(key), AlertTypeConfirm);
}

} // namespace

// The mode and the slot are set before the widgets are built, because initEquipments ends in
// setBTNEquip, which reads both. The tab therefore opens on slot 0 as a worn slot.
bool CCLordEqui::init() {
    if (!UILayer::init()) return false;
    m_lord = GeneralDataManage::GetIntance()->GetLordDataManagePointer();
    m_mode = true;
    m_slotIndex = 0;
    initView();
    initEquipments();
    return true;
}

void CCLordEqui::initView() {
    // Centred on its position, the window's centre, so that it lies over the window as the attributes tab does.
    setContentSize(Size(480, 320));
    setAnchorPoint(Point(0.5f, 0.5f));
    ignoreAnchorPointForPosition(false);
    engine::Scale9Sprite* left =
        engine::Scale9Sprite::createWithSpriteFrameName("Image_General/stretchImage/BSKFrame.png");
    left->setContentSize(Size(145, 198));
    left->setAnchorPoint(Point(0, 0));
    left->setPosition(Point(6, 6));
    addChild(left);
    engine::Scale9Sprite* right =
        engine::Scale9Sprite::createWithSpriteFrameName("Image_General/stretchImage/BSKFrame.png");
    right->setContentSize(Size(297, 198));
    right->setAnchorPoint(Point(0, 0));
    right->setPosition(Point(155, 6));
    addChild(right);
    engine::Sprite* figure = engine::Sprite::createWithSpriteFrameName("emperorEquipBG.png");
    // The negative scale mirrors the figure horizontally.
    figure->setScaleX(-1);
    figure->setPosition(Point(78, 105));
    addChild(figure, 1);

    // Four lines at y 80, 66, 52 and 38, each with the caption, the current value and the
    // difference side by side.
    for (int i = 0; i < kAttributes; ++i) {
        const float y = 80.0f - 14.0f * static_cast<float>(i);
        blacksmith_tab::addLabel(this, Point(330, y), 30, 10)->setString(localized(kCaptions[i]));
        m_valueLabels[i] = blacksmith_tab::addLabel(this, Point(362, y), 40, 10);
        m_valueLabels[i]->setColor(kCaption);
        m_differenceLabels[i] = blacksmith_tab::addLabel(this, Point(404, y), 40, 10);
    }
    m_nameLabel = CCLabelTTFAutoResize::create("", Size(105, 30), engine::TextAlignment::Center, kFont, 10);
    m_nameLabel->setColor(engine::Color3B(179, 77, 251));
    m_nameLabel->setPosition(Point(226, 88));
    addChild(m_nameLabel, 2);
    m_needLabel = CCLabelTTFAutoResize::create("", Size(105, 16), engine::TextAlignment::Center, kFont, 10);
    m_needLabel->setPosition(Point(226, 58));
    addChild(m_needLabel, 2);

    // The first title fits the starting mode, a worn slot that can be taken off. setBTNEquip
    // changes it with the mode.
    m_actionButton = CCMenuItemButton::itemFromFrameAndTitle(
        "exp_sbutton.png", "exp_sbutton2.png", "exp_sbutton_gray.png", localized("卸下"), 10, this,
        engine::menuSelector(&CCLordEqui::equiBtnCallBack), kCaption, kFont);
    m_actionButton->setPosition(Point(197, 25));
    CCMenuManage* menu = CCMenuManage::menuWithItems(m_actionButton, nullptr);
    menu->setPosition(Point(0, 0));
    menu->setMenuTouchPri(kButtonPriority, true);
    addChild(menu, 3);
}

// Creates the slot widgets and the grid, then selects slot 0. The order matters: the selection
// needs the finished widgets, and the closing calls need the labels and button from initView.
void CCLordEqui::initEquipments() {
    for (int slot = 0; slot < kSlots; ++slot) {
        BKSingleGoods* widget = BKSingleGoods::create();
        const CEquipInfo* worn = wornPiece(slot);
        // Id 0 stands for a slot in which nothing is worn.
        widget->setGoodID(worn ? worn->GetEquipID() : 0, BKSingleGoods::GOOD_EQUIP_BUTTON);
        widget->setMenuTouchPri(kSlotPriority, true, true);
        // pressBTNEquip finds the slot number through this tag.
        widget->setTag(slot);
        widget->setDelegate(this, engine::menuSelector(&CCLordEqui::pressBTNEquip));
        widget->setScale(kPlaces[slot].scale);
        widget->setPosition(Point(kPlaces[slot].x, kPlaces[slot].y));
        addChild(widget, 2);
        m_slots[slot] = widget;
    }
    m_grid = BKScrollLayer::create();
    m_grid->setConentSize(228, 110);
    m_grid->setGoodType(BKSingleGoods::GOOD_EQUIP);
    m_grid->setNumAPageAndLineCount(8, 2);
    m_grid->setGoodSizeScale(0.9f);
    m_grid->setPagesIndicatorOffsetY(116);
    m_grid->setDelegate(this, engine::menuSelector(&CCLordEqui::pressScrollLayer));
    m_grid->setPosition(Point(198, 106));
    addChild(m_grid, 2);
    m_grid->addScrollLayer();
    m_grid->reloadScrollLayerNoPress();

    m_selectedSlot = m_slots[0];
    m_selectedSlot->showLighten();
    m_itemTip = PopupItemView::create();
    addChild(m_itemTip, 10);
    // The numbers are filled before setBTNEquip, which writes them to the labels. The differences
    // start at zero even if slot 0 wears something; its loss is shown once the slot is pressed.
    loadProperty();
    zeroDif();
    setBTNEquip();
}

// Folds all cases without a piece into null: no lord data, a slot outside 0 to 7, no entry, or an
// entry with id 0. Callers therefore need a single test.
CEquipInfo* CCLordEqui::wornPiece(int slot) const {
    if (!m_lord || slot < 0 || slot >= kSlots) return nullptr;
    CEquipInfo* piece = m_lord->GetEquipInfo(slot);
    return piece && piece->GetEquipID() != 0 ? piece : nullptr;
}

// The slot is used as an index without a check, so callers have to pass 0 to 7.
void CCLordEqui::showSlot(int slot) {
    const CEquipInfo* worn = wornPiece(slot);
    m_slots[slot]->setGoodID(worn ? worn->GetEquipID() : 0);
}

// The same rule as wornPiece for the grid's selection. There is no selection before the first
// press in the grid, nor after showPiecesAgain.
CEquipInfo* CCLordEqui::gridPiece() const {
    if (!m_selectedGridSlot) return nullptr;
    CEquipInfo* piece = m_selectedGridSlot->getEquipInfo();
    return piece && piece->GetEquipID() != 0 ? piece : nullptr;
}

// Selects a worn slot and shows what taking its piece off would cost. A sender that is not a slot
// widget gives -1 and leaves the mode and the selected slot as they were.
void CCLordEqui::pressBTNEquip(engine::Object* sender) {
    auto* widget = dynamic_cast<BKSingleGoods*>(sender);
    // The old highlight has to go before m_selectedSlot is changed, or the former widget would
    // stay lit.
    if (m_selectedSlot) m_selectedSlot->hiddenLighten();
    const int slot = widget ? widget->getTag() : -1;
    if (slot >= 0 && slot < kSlots) {
        m_selectedSlot = m_slots[slot];
        m_slotIndex = slot;
        m_mode = true;
        loadProperty();
        showSlot(slot);
    }
    // Comes before setBTNEquip, since that call writes the differences to the labels.
    loadSlotDifferences();
    setBTNEquip();
    CEquipInfo* worn = wornPiece(m_slotIndex);
    if (worn && m_itemTip) {
        m_itemTip->setItemID(worn->GetEquipID(), worn);
        // The tip and the slot are both children of this tab, so the slot's position can be used
        // without conversion.
        m_itemTip->setLocation(m_selectedSlot->getPosition());
    }
    if (m_selectedSlot) m_selectedSlot->showLighten();
}

// Taking a piece off loses what it gives, hence the minus: a piece with 25 attack shows -25. An
// empty slot changes nothing.
void CCLordEqui::loadSlotDifferences() {
    const CEquipInfo* worn = wornPiece(m_slotIndex);
    if (!worn) {
        zeroDif();
        return;
    }
    for (int i = 0; i < kAttributes; ++i)
        m_differences[i] = -worn->GetEquipProperty(kAttack + i, true);
}

// Selects a grid piece and compares it with what is worn in the slot it belongs to. The sender is
// not used, which lets WornEquipmentChanged call this to refresh the comparison.
void CCLordEqui::pressScrollLayer(engine::Object*) {
    m_mode = false;
    m_selectedGridSlot = m_grid ? m_grid->getCurrentGoods() : nullptr;
    CEquipInfo* piece = gridPiece();
    int quality = 0;
    int kind = -1;
    // The kind taken from the equipment id doubles as the slot number. It is -1 when there is no
    // piece or the id cannot be split, and m_slotIndex then keeps its former value.
    if (!piece || !SplitEquitmentID(piece->GetEquipID(), quality, kind)) kind = -1;
    if (m_selectedSlot) m_selectedSlot->hiddenLighten();
    if (kind >= 0 && kind < kSlots) {
        m_slotIndex = kind;
        m_selectedSlot = m_slots[kind];
        m_selectedSlot->showLighten();
    }
    loadProperty();
    const CEquipInfo* worn = wornPiece(m_slotIndex);
    // The difference is what the new piece gives minus what the worn one gives: 40 against 25
    // shows +15, and against an empty slot +40. It is taken in doubles because subtracting two
    // ints can overflow.
    for (int i = 0; i < kAttributes; ++i) {
        const int gained = piece ? piece->GetEquipProperty(kAttack + i, true) : 0;
        const int lost = worn ? worn->GetEquipProperty(kAttack + i, true) : 0;
        m_differences[i] = WholeNumberIn<int>(static_cast<double>(gained) - static_cast<double>(lost));
    }
    setBTNEquip();
}

// Sets title, enabled state and piece name for the current mode, then writes the numbers. Callers
// have to bring m_current and m_differences up to date first.
void CCLordEqui::setBTNEquip() {
    if (m_mode) {
        m_actionButton->setTitleString(localized("卸下"));
        const CEquipInfo* worn = wornPiece(m_slotIndex);
        m_actionButton->setEnabled(worn != nullptr);
        if (worn) SetEquipNameByID(worn->GetEquipID(), worn);
    } else {
        m_actionButton->setTitleString(localized("装备"));
        if (CEquipInfo* piece = gridPiece()) {
            int rank = 0;
            // Only a state of 0 allows the piece to be put on. The rank is filled by the call but
            // not needed here.
            m_actionButton->setEnabled(GeneralDataManage::GetIntance()->JudegeEquipState(piece->GetEquipID(), rank) ==
                                       0);
            SetEquipNameByID(piece->GetEquipID(), piece);
        }
    }
    updateLabProperty();
}

// Id 0 or a null piece empties both labels, so no name is left over from another piece.
void CCLordEqui::SetEquipNameByID(int id, const CEquipInfo* equipment) {
    if (id == 0 || !equipment) {
        m_nameLabel->setString("");
        m_needLabel->setString("");
        return;
    }
    blacksmith_tab::showNameAndNeed(*equipment, m_nameLabel, m_needLabel, kCaption);
}

void CCLordEqui::updateLabProperty() {
    for (int i = 0; i < kAttributes; ++i) {
        m_valueLabels[i]->setString(std::to_string(m_current[i]));
        // A gain gets its plus sign here, while std::to_string already supplies the minus of a
        // loss.
        const int difference = m_differences[i];
        m_differenceLabels[i]->setString(difference > 0 ? "+" + std::to_string(difference)
                                                        : std::to_string(difference));
        m_differenceLabels[i]->setColor(difference > 0 ? kGain : kLoss);
    }
}

// Reads the lord's totals anew, with 0 for each if there is no lord data.
void CCLordEqui::loadProperty() {
    for (int i = 0; i < kAttributes; ++i)
        m_current[i] = m_lord ? IntegerPart(m_lord->GetPlayerProperty(kAttack + i)) : 0;
}

void CCLordEqui::zeroDif() {
    for (int& difference : m_differences)
        difference = 0;
}

void CCLordEqui::equiBtnCallBack(engine::Object*) {
    playWAV(kClickSound);
    // A disabled button sends nothing, also when its handler is reached another way.
    if (!m_actionButton->isEnabled()) return;
    LordDataNetModule* module = LordDataNetModule::GetsharedInstance();
    if (m_mode) {
        // The piece is looked up again at the moment of the click, so nothing is sent for a slot
        // that has become empty since the button was enabled.
        if (wornPiece(m_slotIndex)) module->CTS_RemoveEquip(m_slotIndex);
    } else if (CEquipInfo* piece = gridPiece()) {
        // The slot sent is the one pressScrollLayer derived from the piece's kind.
        module->CTS_AddEquip(m_slotIndex, piece);
    }
}

// Notes whether the answer was for a removal and redraws in the same way for both kinds.
void CCLordEqui::DealEquipSuc(bool removed) {
    m_answers.push_back(removed);
    showPiecesAgain();
}

void CCLordEqui::StoredEquipmentRemoved() {
    showPiecesAgain();
}

// Unlike showPiecesAgain this keeps the player's selection: the slots are redrawn, and then the
// numbers of the current mode are worked out again.
void CCLordEqui::WornEquipmentChanged() {
    for (int slot = 0; slot < kSlots; ++slot)
        showSlot(slot);
    if (m_mode) {
        loadProperty();
        loadSlotDifferences();
        setBTNEquip();
    } else {
        // The grid's piece against what the slot wears now.
        pressScrollLayer();
    }
}

// Returns to the worn view after the pieces have changed. m_slotIndex is kept, so the slot just
// dealt with stays selected and shows its new content.
void CCLordEqui::showPiecesAgain() {
    m_mode = true;
    // Every slot: the answer names its own slot, which need not be the selected one.
    for (int slot = 0; slot < kSlots; ++slot)
        showSlot(slot);
    // A press at this point would run pressScrollLayer and set m_mode back to false, so the grid
    // is reloaded without one.
    m_grid->reloadScrollLayerNoPress();
    m_actionButton->setEnabled(false);
    // The selection was made in the grid as it was before the reload. Dropping it keeps gridPiece
    // from reading a widget that may now hold another piece or be gone.
    m_selectedGridSlot = nullptr;
    if (m_selectedSlot) m_selectedSlot->hiddenLighten();
    m_selectedSlot = m_slots[m_slotIndex];
    m_selectedSlot->showLighten();
    loadProperty();
    // The differences are zero after an answer, as no change is being compared any more.
    // setBTNEquip then decides anew whether the button is enabled.
    zeroDif();
    setBTNEquip();
}

// Shares the piece selected in the grid; a worn piece cannot be shared from here. Each condition
// that fails ends the method before anything is sent.
void CCLordEqui::shareEquip() {
    CEquipInfo* piece = gridPiece();
    if (!piece) {
        alert("请选择一件装备与大家分享");
        return;
    }
    int quality = 0;
    int kind = 0;
    // Both values start at 0, so an id that yields no quality fails the range test below. Only
    // qualities 7, 8 and 9 pass.
    SplitEquitmentID(piece->GetEquipID(), quality, kind);
    if (quality < 7 || quality > 9) {
        alert("只能分享精良装备及史诗装备");
        return;
    }
    GeneralDataManage* hub = GeneralDataManage::GetIntance();
    const CStorageDataManage* storage = hub->GetPlayStorageDataPointer();
    // Sharing costs one kShareItem. If the player has none, the item is offered and the method
    // ends, so sharing has to be started again afterwards.
    if (!storage || storage->GetGoodCount(kShareItem) < 1) {
        UseItemLayer::offerItems(this, {kShareItem}, true, kSharePriority);
        return;
    }
    StorageNetModule::GetsharedInstance()->CTS_UseProperty(kShareItem);
    // Builds player id, name and piece, separated by bars. Piece 305 at level 5 of player 1001
    // without gems, if those have id 0, becomes "1001|name|305,5,4,0,0,0,0": the fixed 4 is
    // followed by the ids of gem positions 0 to 3. A reader of the message depends on this order.
    std::string text = std::to_string(hub->GetPlayID()) + "|" +
                       (m_lord ? m_lord->GetPlayerStringProperty(5314) : std::string()) + "|" +
                       std::to_string(piece->GetEquipID()) + "," + std::to_string(piece->GetLv()) + ",4";
    for (int position = 0; position < 4; ++position)
        text += "," + std::to_string(piece->GetGemID(position));
    if (CCPlayerChatDataManager* chat = hub->GetPlayChatDataManage()) chat->SendSystemMessage(text, kChatShare);
    alert("分享成功");
}
