/*
 * Fills one popup with either a beast record or a beast kind, using a single set of labels that is
 * built once and then shown, hidden and moved. Both entry points, initData and initDataWithPet,
 * settle who owns the record and then go through fill, which picks the panel style, switches the
 * label groups and writes the texts. initDataWithPet adds a layout pass afterwards. The summon
 * button hands its press to the summon view, which runs the next summon and comes back through
 * initData.
 */
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetSummonSingleShow.h"

#include <string>

#include "Engine/Director.h"
#include "Engine/Log.h"
#include "Engine/Selector.h"
#include "Engine/Sprite.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/Modules/Pet/CPetData.h"
#include "GameFramework/GameClass/Modules/Pet/CPetManager.h"
#include "GameFramework/GameClass/Modules/Pet/LocalPetDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetBuildingParts.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetSingleShowView/PetSingleShowView.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetViewParts.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetSummonView.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "Platform/Android/MarketAPI.h"

namespace {
// Style words for the panel, one hex digit per PetShowStyle flag: 0x10011 is Stars (0x1), Base
// (0x10) and Talent (0x10000), while 0x110 is Base (0x10) and NameAlone (0x100).
constexpr int kRecordStyle = 0x10011;
constexpr int kKindStyle = 0x110;
constexpr int kSoldiers = 5512;
constexpr int kMarketWithoutShare = 509;
const engine::Color3B kBlack(0, 0, 0);
const engine::Color3B kGreen(0, 255, 0);
const engine::Color3B kTextColour(204, 205, 153);
const engine::Point kTopLeft(0, 1);
const engine::Point kPanelAt(240, 230);
const engine::Size kPanelSize(220, 105);
constexpr float kAttributeY = 125;
constexpr float kAttributeStep = 13.75f;
constexpr float kTroopsY = 97.5f;
constexpr float kTalentRecordY = 83.75f;
constexpr float kTalentKindY = 80;
constexpr const char* kShareTemplate = "#塔维克# 我在《塔维克》中召唤了一只超强战兽%s,你有比它更强的吗?";

const char* localized(const char* key) {
    return CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, "");
}

// initView places the summon button by this answer and HiddleBtn shows the share button by it, so
// both must go on asking the same question.
bool shareOffered() {
    return MarketAPI::GetSharedInstance()->getMarketType() != kMarketWithoutShare;
}

// Sets both flags together, so that a button nobody can see cannot be pressed either.
void setShown(CCMenuItemButton* button, bool shown) {
    button->setVisible(shown);
    button->setEnabled(shown);
}

CPetManager* pets() {
    return GeneralDataManage::GetIntance()->GetPetManage();
}
} // namespace

PetSummonSingleShow::~PetSummonSingleShow() {
    releasePet();
}

// Clears the pointer and both flags along with the record, so a later call, such as the one in the
// destructor, does not delete it twice.
void PetSummonSingleShow::releasePet() {
    if (m_ownsPet) delete m_pet;
    m_pet = nullptr;
    m_ownsPet = false;
    m_handed = false;
}

bool PetSummonSingleShow::init() {
    if (!engine::Layer::init()) return false;
    initView();
    return true;
}

// The order matters: placeLabels needs the attribute, troops and talent labels, and HideZzjView at
// the end needs all labels, the panel and both buttons.
void PetSummonSingleShow::initView() {
    SetUpPetWindow(this);

    engine::Sprite* background = engine::Sprite::createWithSpriteFrameName("g_popupv.png");
    background->setAnchorPoint(engine::Point(0.5f, 1));
    background->setPosition(engine::Point(240, 270));
    ScalePetPartTo(background, 340, 245);
    addChild(background, 0);
    PetBuildingLabel(this, localized("战兽信息"), engine::Size(90, 20), 14, engine::TextAlignment::Center, kTopLeft,
                     engine::Point(188, 259), kTextColour);

    m_panel = PetSingleShowView::createWithRect(engine::Rect(kPanelAt.x, kPanelAt.y, kPanelSize.width,
                                                             kPanelSize.height));
    m_panel->setAnchorPoint(engine::Point(0.5f, 1));
    m_panel->setPosition(kPanelAt);
    addChild(m_panel, 1);

    // Headings and values start in their columns (x 95 and 145) at y 0. placeLabels then sets the
    // rows that move, while the description and ways rows are placed once below.
    const auto heading = [this](const char* key) {
        return PetBuildingLabel(this, localized(key), engine::Size(45, 20), 11, engine::TextAlignment::Right, kTopLeft,
                                engine::Point(95, 0), kBlack);
    };
    const auto value = [this](const engine::Size& size, const engine::Color3B& colour) {
        return PetBuildingLabel(this, "", size, 11, engine::TextAlignment::Left, kTopLeft, engine::Point(145, 0),
                                colour);
    };
    m_attributeHeading = heading("属性:");
    for (CCLabelTTFAutoResize*& line : m_attributes) line = value(engine::Size(115, kAttributeStep), kBlack);
    m_troopsHeading = heading("统兵:");
    m_troops = value(engine::Size(240, 20), kBlack);
    m_talentHeading = heading("天赋:");
    m_talents = value(engine::Size(240, 20), kGreen);
    m_descriptionHeading = heading("介绍:");
    m_descriptionHeading->setPosition(engine::Point(95, 110));
    m_description = value(engine::Size(240, 40), kBlack);
    m_description->setPosition(engine::Point(145, 125));
    m_waysHeading = heading("获得:");
    m_waysHeading->setPosition(engine::Point(95, 65));
    m_ways = value(engine::Size(240, 20), kBlack);
    m_ways->setPosition(engine::Point(145, 65));
    placeLabels(0);

    CCMenuItemButton* close = CCMenuItemButton::itemFromFrame(
        "close.png", "close2.png", nullptr, this, engine::menuSelector(&PetSummonSingleShow::closeButtonPressed));
    close->setAnchorPoint(kTopLeft);
    close->setPosition(engine::Point(380, 255));
    const auto button = [this](const char* title, engine::SEL_Menu selector) {
        CCMenuItemButton* made = CCMenuItemButton::itemFromFrameAndTitle(
            "button.png", "button2.png", "button_gray.png", localized(title), 11, this, selector, kTextColour,
            CCMenuItemButton::kDefaultFont);
        made->setScale(0.9f);
        made->setAnchorPoint(kTopLeft);
        return made;
    };
    m_summonButton = button("继续召唤", engine::menuSelector(&PetSummonSingleShow::pressBtnSummoning));
    // The left edge is at 130 when the share button stands beside it at 285, and at 205, nearer
    // the middle, when the summon button is alone.
    m_summonButton->setPosition(shareOffered() ? engine::Point(130, 70) : engine::Point(205, 70));
    m_shareButton = button("分享", engine::menuSelector(&PetSummonSingleShow::pressBtnShare));
    m_shareButton->setPosition(engine::Point(285, 70));
    CCMenuManage* menu = CCMenuManage::menuWithItems(close, m_summonButton, m_shareButton, nullptr);
    menu->setPosition(engine::Point(0, 0));
    addChild(menu, 2);
    HideZzjView(false);
}

// Works from fixed heights less the drop, so repeated calls do not add up. A drop of 20 puts the
// first attribute row at 105, the troops at 77.5 and a record's talents at 63.75. The talent row
// depends on m_mode, which must be set before the call.
void PetSummonSingleShow::placeLabels(float drop) {
    m_attributeHeading->setPosition(engine::Point(95, kAttributeY - drop));
    m_attributes[0]->setPosition(engine::Point(145, kAttributeY - drop));
    m_attributes[1]->setPosition(engine::Point(145, kAttributeY - kAttributeStep - drop));
    // The third attribute stands beside the first: the first column runs from 145 to 260, so 265
    // leaves a gap of 5.
    m_attributes[2]->setPosition(engine::Point(265, kAttributeY - drop));
    m_troopsHeading->setPosition(engine::Point(95, kTroopsY - drop));
    m_troops->setPosition(engine::Point(145, kTroopsY - drop));
    const float talentY = (m_mode == 2 ? kTalentKindY : kTalentRecordY) - drop;
    m_talentHeading->setPosition(engine::Point(95, talentY));
    m_talents->setPosition(engine::Point(145, talentY));
}

CCLabelTTFAutoResize* PetSummonSingleShow::getAttributeLine(int k) const {
    return k >= 0 && k < static_cast<int>(m_attributes.size()) ? m_attributes[static_cast<std::size_t>(k)] : nullptr;
}

// Asks the manager again at each call, so the answer follows a replaced record and turns null once
// the manager drops the beast. Callers should not keep the pointer.
const CPetData* PetSummonSingleShow::GetPetData() const {
    if (m_mode == 2) return nullptr;
    if (m_handed) return m_pet;
    const CPetManager* manager = pets();
    return manager ? manager->GetPet(m_key) : nullptr;
}

// Releasing first leaves m_handed false, so fill takes the record from the manager, in mode 3 too.
void PetSummonSingleShow::initData(const ObjectID& key, int mode) {
    releasePet();
    fill(key, mode);
}

void PetSummonSingleShow::initDataWithPet(CPetData* pet, int style) {
    // A record the player's pet manager holds is the manager's: an answer may replace it while the popup is open,
    // so only its key is kept and it is looked up there. Any other record is the popup's.
    const CPetManager* manager = pets();
    // Compares pointers, not keys: a separate record that has the key of one of the manager's
    // still becomes the popup's to delete.
    const bool managers = pet && manager && manager->GetPet(pet->getPetID()) == pet;
    // Handing in the record the popup already owns must not free it, since it is read again below.
    if (managers || pet != m_pet) releasePet();
    if (pet && !managers) {
        m_pet = pet;
        m_ownsPet = true;
    }
    m_handed = m_pet != nullptr;
    // Without a record the key becomes (0, 0), and modes 1 and 3 then look that key up in the
    // manager.
    fill(pet ? pet->getPetID() : ObjectID(0, 0), style);
    // This must follow fill, whose HideZzjView call puts the rows back with a drop of 0. From lord
    // level 34 the panel is 125 high instead of 105 and the rows below it move down by 20. The
    // panel is laid out last because it works from its new size.
    const bool tall = PetLordLevel() >= kLordLevelForTallPanel;
    m_panel->setContentSize(engine::Size(280, tall ? 125 : 105));
    placeLabels(tall ? kTallPanelDrop : 0);
    m_panel->reloadViewFarme();
}

// m_mode is stored before HideZzjView because placeLabels reads it there. Modes 1 and 3 show a
// record; any other value is treated as a kind, numbered by the Oid part of the key.
void PetSummonSingleShow::fill(const ObjectID& key, int mode) {
    m_key = key;
    m_mode = mode;
    if (mode == 1 || mode == 3) {
        m_panel->setStyle(kRecordStyle);
        HideZzjView(false);
        CPetData* pet = m_handed ? m_pet : nullptr;
        if (!pet) {
            CPetManager* manager = pets();
            pet = manager ? manager->GetPet(key) : nullptr;
        }
        fillRecord(pet);
    } else {
        HideZzjView(true);
        m_panel->setStyle(kKindStyle);
        fillKind(key.GetOid());
    }
}

void PetSummonSingleShow::fillRecord(CPetData* pet) {
    m_panel->setPetDate(pet);
    FillPetAttributeLines(pet, m_attributes);
    // The labels are reused from beast to beast, so a missing record has to blank them, or the
    // texts of the previous one would stay.
    if (!pet) {
        engine::log("PetSummonSingleShow: no beast (%d, %d) to show", m_key.GetOid(), m_key.GetPid());
        if (CCLabelTTFAutoResize* name = m_panel->getNameLabel()) name->setString("");
        m_troops->setString("");
        m_talents->setString("");
        return;
    }
    m_troops->setString(CheckedFormat("%d", {pet->propertyOf(kSoldiers)}));
    m_talents->setString(PetTalentsText(pet, "%s+%d%%   "));
    m_panel->setTalentRect(engine::Rect(140, 220, 30, 30));
}

// Takes its texts from the local configuration instead of a record. An unknown kind, a missing
// configuration or a null text ends as an empty label.
void PetSummonSingleShow::fillKind(int kind) {
    m_panel->setPetDateWithOID(kind);
    LocalDataManage* texts = LocalDataManage::GetIntance();
    std::string talents;
    Local_PetInfo info;
    if (const LocalPetDataManage* config = texts->GetLocalPetDataManage(); config && config->GetPet(kind, info)) {
        for (const auto& [id, value] : info.talents) {
            const char* name = texts->GetPetName(id);
            // The configured value is a fraction shown as a whole percentage: 0.05 is printed as
            // +5%.
            talents += CheckedFormat("%s +%.0f%%", {name ? name : "", static_cast<double>(value) * 100});
        }
    }
    m_talents->setString(talents);
    const char* description = texts->GetPetDescribe(kind);
    m_description->setString(description ? description : "");
    const LocalPetDataManage* config = texts->GetLocalPetDataManage();
    m_ways->setString(config ? config->GetPetGetPathVec(kind) : std::string());
}

// Swaps the rows of a record for those of a kind; the talent row serves both. It also resets the
// layout to no drop and the panel to its place, so a drop has to be applied after this call. The
// attribute lines are hidden here for a kind but not shown again for a record.
void PetSummonSingleShow::HideZzjView(bool kindShown) {
    m_attributeHeading->setVisible(!kindShown);
    if (kindShown)
        for (CCLabelTTFAutoResize* line : m_attributes) line->setVisible(false);
    m_troopsHeading->setVisible(!kindShown);
    m_troops->setVisible(!kindShown);
    m_descriptionHeading->setVisible(kindShown);
    m_description->setVisible(kindShown);
    m_waysHeading->setVisible(kindShown);
    m_ways->setVisible(kindShown);
    placeLabels(0);
    m_panel->setPosition(kPanelAt);
    HiddleBtn(kindShown);
}

void PetSummonSingleShow::HiddleBtn(bool hidden) {
    m_buttonsHidden = hidden;
    setShown(m_summonButton, !hidden);
    // The share button needs both conditions, so on a market without sharing it stays hidden after
    // a summon as well.
    setShown(m_shareButton, !hidden && shareOffered());
}

void PetSummonSingleShow::pressBtnSummoning(engine::Object*) {
    // A null sender carries no level tag, so the summon view repeats the level chosen last. The
    // view takes itself out of the popup in its destructor, which is why the pointer is tested.
    if (m_summonView) m_summonView->pressBtnSummoning(nullptr);
}

void PetSummonSingleShow::pressBtnShare(engine::Object*) {
    playWAV("Sound_Android/click.ogg");
    SharePetOnFacebook(kShareTemplate, m_key.GetOid());
}

void PetSummonSingleShow::closeButtonPressed(engine::Object*) {
    GeneralLayerManager::getInstance()->closeLayer(this, true);
}

void PetSummonSingleShow::registerWithTouchDispatcher() {
    // Swallowing is on and ccTouchBegan accepts each touch, so what lies below the popup with a
    // later priority gets none.
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}
