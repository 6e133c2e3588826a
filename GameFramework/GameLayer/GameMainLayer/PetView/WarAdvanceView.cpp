/*
 * Runs the tab in which a main pet absorbs a second one of its kind to advance. Picks come in two
 * rounds through one shared pick list, and m_mode tells selectPetDataDid which round an answer
 * belongs to. The main pick fills the left side and unlocks the middle slot; the second pick
 * calculates a preview for the right side and unlocks the request button. The server's answer
 * arrives as a notification, which shows the stored pet, plays a one-shot animation and then
 * starts a looping one. The steps depend on that order, because the second list, the preview and
 * the request all use m_main, so the buttons are enabled one stage at a time.
 */
#include "GameFramework/GameLayer/GameMainLayer/PetView/WarAdvanceView.h"

#include <algorithm>
#include <map>

#include "Engine/ActionInstant.h"
#include "Engine/ActionInterval.h"
#include "Engine/Animate.h"
#include "Engine/Animation.h"
#include "Engine/Log.h"
#include "Engine/NotificationCenter.h"
#include "Engine/Selector.h"
#include "Engine/Sprite.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineImages.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Pet/CPetData.h"
#include "GameFramework/GameClass/Modules/Pet/CPetManager.h"
#include "GameFramework/GameClass/Modules/Pet/PetNetModule.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/MainViewScreens.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetBuildingParts.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetSingleShowView/PetSingleShowView.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetViewParts.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/DecoratedBox.h"

namespace {
using main_view::localized;

constexpr const char* kClick = "Sound_Android/click.ogg";
constexpr int kSilver = 0;
constexpr int kMainMode = 1;
constexpr int kViceMode = 2;
const engine::Color3B kCaption(204, 205, 153);
const engine::Color3B kGreen(0, 255, 0);
// Centre x of the two halves, indexed by side: 0 is before the advance, 1 after it. The bottom
// buttons and both animation sprites reuse these values, so moving a side moves them along.
const float kSideX[] = {105, 375};

// The parent keeps the sprite alive after addChild; callers hold a plain pointer that is valid
// only while the sprite stays attached.
engine::Sprite* addSprite(engine::Node* parent, const std::string& frame, const engine::Point& at, int z = 1) {
    engine::Sprite* made = engine::Sprite::createWithSpriteFrameName(frame);
    made->setPosition(at);
    parent->addChild(made, z);
    return made;
}

// The anchor is the middle of the left edge, so x is where the text starts and y is the centre of
// the line.
CCLabelTTFAutoResize* addLabel(engine::Node* parent, const std::string& text, float x, float y,
                               const engine::Color3B& colour, float width = 80) {
    return AddPetLabel(parent, text, engine::Size(width, 14), engine::TextAlignment::Left, 11, engine::Point(0, 0.5f),
                       engine::Point(x, y), colour, 1);
}
} // namespace

// Registered here and removed in the destructor, so an answer reaches the tab for as long as it
// exists.
WarAdvanceView::WarAdvanceView() {
    engine::NotificationCenter::shared()->addObserver(
        this, engine::callfuncOSelector(&WarAdvanceView::AdvanceSuccessBack), "ADVANCE_PET_BACK", nullptr);
}

// The animations and the pick list both hold a pointer to this tab as their callback target, so
// they are cut off before it goes. The two sprites are created in initView, hence the null checks.
WarAdvanceView::~WarAdvanceView() {
    if (m_inheritor) m_inheritor->stopAllActions();
    if (m_renewal) m_renewal->stopAllActions();
    engine::NotificationCenter::shared()->removeAllObservers(this);
    ForgetPetPickList(this);
}

// initView must come first, because updateData uses the labels and buttons without checking them
// for null.
bool WarAdvanceView::init() {
    if (!engine::Layer::init()) return false;
    initView();
    updateData();
    return true;
}

// Builds one half, with side 0 as before and 1 as after. The member pointers for the half are
// filled here, and the rest of the class reaches the nodes through them.
void WarAdvanceView::buildSide(int side) {
    const float x = kSideX[side];
    const engine::Color3B& values = side ? kGreen : kCaption;
    std::vector<engine::Node*>& details = side ? m_afterDetails : m_beforeDetails;
    addSprite(this, "petShurukuang.png", engine::Point(x, 140), 0);
    engine::Sprite* placeholder = addSprite(this, side ? "warAdvance1.png" : "warAdvance.png", engine::Point(x, 150));
    placeholder->setScale(1.5f);
    CCLabelTTFAutoResize* caption =
        AddPetLabel(this, localized(side ? "进阶后" : "进阶前"), engine::Size(80, 16), engine::TextAlignment::Center,
                    12, engine::Point(0.5f, 0.5f), engine::Point(x, 228), kCaption, 1);
    PetSingleShowView* show = PetSingleShowView::createWithRect(engine::Rect(x, 175, 165, 100));
    show->setStyle(side ? kPreviewStyle : kShownStyle);
    show->setTalentRect(engine::Rect(x + 70, 215, 20, 20));
    addChild(show, 1);
    engine::Sprite* line = addSprite(this, "chat_line.png", engine::Point(x, 122));
    line->setScaleX(0.6f);
    // Captions start 75 left of the centre and values 62 further right: for side 0 that is x 30
    // and 92, for side 1 it is 300 and 362.
    const float left = x - 75;
    CCLabelTTFAutoResize* pointsCaption = addLabel(this, localized("剩余点数:"), left, 110, kCaption, 60);
    CCLabelTTFAutoResize* points = addLabel(this, "", left + 62, 110, values, 60);
    CCLabelTTFAutoResize* soldiersCaption = addLabel(this, localized("统兵:"), left, 94, kCaption, 60);
    CCLabelTTFAutoResize* soldiers = addLabel(this, "", left + 62, 94, values, 60);
    CCLabelTTFAutoResize* talentCaption = addLabel(this, localized("天赋效果:"), left, 78, kCaption, 60);
    std::array<CCLabelTTFAutoResize*, 2>& talents = side ? m_afterTalents : m_beforeTalents;
    // The lines step down by 16, so the two talents sit at y 78 and 62.
    for (std::size_t k = 0; k < talents.size(); ++k)
        talents[k] = addLabel(this, "", left + 62, 78 - 16 * static_cast<float>(k), values, 90);
    // These nodes are shown and hidden as one group. The talent lines stay out of it because they
    // also depend on having text, and the placeholder because it shows exactly when the group does
    // not.
    details = {show, line, pointsCaption, points, soldiersCaption, soldiers, talentCaption};
    if (side) {
        m_afterShow = show;
        m_afterPlaceholder = placeholder;
        m_afterPoints = points;
        m_afterSoldiers = soldiers;
        m_afterCaption = caption;
    } else {
        m_beforeShow = show;
        m_beforePlaceholder = placeholder;
        m_beforePoints = points;
        m_beforeSoldiers = soldiers;
    }
}

void WarAdvanceView::initView() {
    SetUpPetDetailsTab(this);
    buildSide(0);
    buildSide(1);

    addSprite(this, "activity_arr.png", engine::Point(240, 175));
    // The slot is a menu item that carries its own sprites as children, so the picked pet's icon,
    // frame and number move and scale with it.
    m_viceSlot = CCMenuItemButton::itemFromFrame("goods_bg.png", "goods_bg.png", "goods_bg.png", this,
                                                 engine::menuSelector(&WarAdvanceView::pressbtnMiddleWar));
    m_viceSlot->setScale(1.1f);
    m_viceSlot->setPosition(engine::Point(240, 135));
    const engine::Size slot = m_viceSlot->getContentSize();
    const engine::Point middle(slot.width / 2, slot.height / 2);
    m_plus = addSprite(m_viceSlot, "Petplus.png", middle);
    // Depth 2 puts the quality frame over the icon at 1, and the number at 3 lies over both.
    // initMidData has to keep these depths when it replaces the sprites.
    m_quality = addSprite(m_viceSlot, "eq_color_6.png", middle, 2);
    m_icon = addSprite(m_viceSlot, "goods_bg.png", middle);
    m_icon->setScale(0.8f);
    m_number = AddPetLabel(m_viceSlot, "", engine::Size(40, 14), engine::TextAlignment::Right, 11, engine::Point(1, 0),
                           engine::Point(slot.width - 2, 2), engine::Color3B(255, 255, 255), 3);
    AddPetLabel(this, localized("副战兽"), engine::Size(60, 14), engine::TextAlignment::Center, 11,
                engine::Point(0.5f, 0.5f), engine::Point(240, 105), kCaption, 1);
    AddPetLabel(this, localized("消耗"), engine::Size(30, 14), engine::TextAlignment::Right, 11, engine::Point(1, 0.5f),
                engine::Point(225, 85), kCaption, 1);
    addSprite(this, "gameMoney.png", engine::Point(235, 85));
    m_costLabel = AddPetLabel(this, "0", engine::Size(60, 14), engine::TextAlignment::Left, 11, engine::Point(0, 0.5f),
                              engine::Point(245, 85), kCaption, 1);

    m_mainButton = CCMenuItemButton::itemFromFrameAndTitle(
        "button.png", "button2.png", "button_gray.png", localized("主战兽"), 12, this,
        engine::menuSelector(&WarAdvanceView::pressBtnMainWar), kCaption, CCMenuItemButton::kDefaultFont);
    m_mainButton->setPosition(engine::Point(kSideX[0], 30));
    m_advanceButton = CCMenuItemButton::itemFromFrameAndTitle(
        "button.png", "button2.png", "button_gray.png", localized("献祭"), 12, this,
        engine::menuSelector(&WarAdvanceView::pressBtnViceWar), kCaption, CCMenuItemButton::kDefaultFont);
    m_advanceButton->setPosition(engine::Point(kSideX[1], 30));
    CCMenuManage* menu = CCMenuManage::menuWithItems(m_mainButton, m_viceSlot, m_advanceButton, nullptr);
    // With the menu at the origin, the positions of its items are coordinates of the tab.
    menu->setPosition(engine::Point(0, 0));
    addChild(menu, 2, kMenuTag);

    // Both animation sprites lie at depth 3, above the pet shows and the menu, and stay hidden
    // until an advance succeeds.
    m_inheritor = addSprite(this, "goods_bg.png", engine::Point(kSideX[1], 170), 3);
    m_inheritor->setScale(2.3f);
    m_inheritor->setVisible(false);
    m_renewal = addSprite(this, "goods_bg.png", engine::Point(kSideX[1], 170), 3);
    m_renewal->setScaleX(2.3f);
    m_renewal->setScaleY(2.4f);
    m_renewal->setVisible(false);

    // Depth 4 places this box over everything else on the tab. Creation may give null, so
    // isNullPet checks the pointer too.
    m_empty = DecoratedBox::newDecoratedBoxWithFile("Image_General/stretchImage/shurukuang.png", 446, 201);
    if (m_empty) {
        m_empty->setPosition(engine::Point(17, 30));
        addChild(m_empty, 4);
        addSprite(m_empty, "WarLogo.png", engine::Point(223, 120));
        AddPetLabel(m_empty,
                    CheckedFormat("%s: %s,%s.", {localized("获取途径"), localized("遗迹"), localized("天空城")}),
                    engine::Size(400, 20), engine::TextAlignment::Center, 14, engine::Point(0.5f, 0.5f),
                    engine::Point(223, 40), engine::Color3B(255, 255, 0), 1);
    }
}

// Any side other than 0 means after; a line outside 0 to 1 gives null.
CCLabelTTFAutoResize* WarAdvanceView::getTalentLine(int side, int line) const {
    if (line < 0 || line > 1) return nullptr;
    return (side ? m_afterTalents : m_beforeTalents)[static_cast<std::size_t>(line)];
}

void WarAdvanceView::isNullPet(bool empty) {
    if (m_empty) m_empty->setVisible(empty);
}

// Returns the view to the state before any pick: placeholders on both sides, a plus in the slot
// and both later buttons disabled. The picks stored in m_main and m_vice are not cleared.
void WarAdvanceView::updateData() {
    isNullPet(false);
    HideMainLabel(false);
    HideViceLabel(false);
    HideMinLabel(false);
    m_costLabel->setString("0");
    m_advanceButton->setEnabled(false);
    m_viceSlot->setEnabled(false);
}

void WarAdvanceView::showDetails(const std::vector<engine::Node*>& parts, bool shown) {
    for (engine::Node* part : parts)
        part->setVisible(shown);
}

// Despite the name, true shows the details and false hides them; the same holds for the two
// methods below. The text of the talent lines must be set before this call, since an empty line
// stays hidden. It also switches the middle slot, which is usable only while a main pet is
// displayed.
void WarAdvanceView::HideMainLabel(bool shown) {
    showDetails(m_beforeDetails, shown);
    for (CCLabelTTFAutoResize* line : m_beforeTalents)
        line->setVisible(shown && !line->getString().empty());
    m_beforePlaceholder->setVisible(!shown);
    m_viceSlot->setEnabled(shown);
}

// The plus sign is the opposite of the other three: it invites a pick while the slot is empty.
void WarAdvanceView::HideMinLabel(bool shown) {
    m_quality->setVisible(shown);
    m_icon->setVisible(shown);
    m_number->setVisible(shown);
    m_plus->setVisible(!shown);
}

void WarAdvanceView::HideViceLabel(bool shown) {
    showDetails(m_afterDetails, shown);
    for (CCLabelTTFAutoResize* line : m_afterTalents)
        line->setVisible(shown && !line->getString().empty());
    // The looping effect reappears only if it is still running, so showing a fresh preview does
    // not reveal an idle sprite.
    m_renewal->setVisible(shown && m_renewal->numberOfRunningActions() > 0);
    m_afterPlaceholder->setVisible(!shown);
}

void WarAdvanceView::pressBtnMainWar(engine::Object*) {
    playWAV(kClick);
    // Set before the list opens, because selectPetDataDid reads it when the pick comes back.
    m_mode = kMainMode;
    PetSelectListView* list = OpenPetPickList(this, this, false);
    if (!list) return;
    // Without a manager the list still opens, with nothing to choose from.
    std::vector<CPetData*> offered;
    if (CPetManager* manager = PetBuildingManager()) offered = manager->GetPetList(PetListType_LowStar);
    CPetManager::SortPetList(offered, PetSortType_Desc);
    list->setSingleStyle(kMainStyle);
    list->initDate(offered);
}

void WarAdvanceView::pressbtnMiddleWar(engine::Object*) {
    m_mode = kViceMode;
    PetSelectListView* list = OpenPetPickList(this, this, false);
    if (!list) return;
    CPetManager* manager = PetBuildingManager();
    std::vector<CPetData*> offered;
    // The candidates depend on the main pet, which is why this slot stays disabled until one has
    // been picked.
    if (manager) offered = manager->GetSameOidPetList(m_main);
    CPetManager::SortPetList(offered, PetSortType_Desc);
    list->setSingleStyle(kViceStyle);
    list->initDate(offered);
    const CPetData* main = manager ? manager->GetPet(m_main) : nullptr;
    // Needs both a candidate and a main pet that the manager still finds, as the value is read
    // from the main pet.
    if (!offered.empty() && main) list->ShowEvolutionWithPetStar(main->propertyOf(5503));
}

// Leaves the sprite untouched when no loop is running.
void WarAdvanceView::stopRenewal() {
    if (m_renewal->numberOfRunningActions() > 0) {
        m_renewal->stopAllActions();
        m_renewal->setVisible(false);
    }
}

// Called with the keys chosen in the list. An empty choice changes nothing, so an earlier pick
// stays on display.
void WarAdvanceView::selectPetDataDid(std::vector<ObjectID> keys) {
    if (keys.empty()) return;
    m_lastPicked = keys.front();
    if (m_mode == kMainMode) {
        m_costLabel->setString("0");
        stopRenewal();
        m_main = keys.front();
        CPetManager* manager = PetBuildingManager();
        m_beforeShow->setPetDate(manager ? manager->GetPet(m_main) : nullptr);
        SetPopMessageView(localized("请选择同星级的相同战兽作为副战兽"), this, 4);
        m_viceSlot->setEnabled(true);
        // A new main pet makes the earlier second pick and its preview obsolete, so the request
        // stays locked until another second pet is picked.
        m_advanceButton->setEnabled(false);
        // Must run before HideMainLabel(true), which decides from the new text which talent lines
        // to show.
        initMainData();
        HideMainLabel(true);
        HideViceLabel(false);
        HideMinLabel(false);
    } else if (m_mode == kViceMode) {
        // The whole vector is kept because the request takes it as it is.
        m_vice = keys;
        m_advanceButton->setEnabled(true);
        initMidData();
        // Fills the talent texts that HideViceLabel(true) tests, so it has to come first.
        initViceData();
        HideMinLabel(true);
        HideViceLabel(true);
    }
}

void WarAdvanceView::initMainData() {
    CPetManager* manager = PetBuildingManager();
    const CPetData* main = manager ? manager->GetPet(m_main) : nullptr;
    // Talents are cleared before the null check, so a pet that cannot be found leaves none of the
    // previous one's talents behind.
    m_talents.clear();
    for (CCLabelTTFAutoResize* line : m_beforeTalents)
        line->setString("");
    if (!main) return;
    m_talents = main->GetTalnetPropertyList();
    m_beforePoints->setString(CheckedFormat("%d", {main->propertyOf(5505)}));
    m_beforeSoldiers->setString(CheckedFormat("%d", {main->propertyOf(5512)}));
    // Limited by both lists: with three talents the first two are shown, with one the second line
    // stays empty and hidden.
    for (std::size_t k = 0; k < m_talents.size() && k < m_beforeTalents.size(); ++k)
        m_beforeTalents[k]->setString(
            PetTalentPercentText(m_talents[k], static_cast<double>(main->GetTalnetPropertyValue(m_talents[k]))));
}

void WarAdvanceView::initMidData() {
    // Starts at 6, the same frame that initView puts in the empty slot.
    int quality = 6;
    SplitPetID(m_lastPicked.GetOid(), quality);
    // Copied before the removal, since the sprite may be destroyed once its parent lets go. The
    // icon reuses it because both sit in the middle of the slot.
    const engine::Point at = m_quality->getPosition();
    m_quality->removeFromParentAndCleanup(true);
    m_quality = addSprite(m_viceSlot, CheckedFormat("eq_color_%d.png", {quality}), at, 2);
    m_icon->removeFromParentAndCleanup(true);
    m_icon = addSprite(m_viceSlot, GetPetIcon(m_lastPicked.GetOid()), at);
    m_icon->setScale(0.8f);
    CPetManager* manager = PetBuildingManager();
    const CPetData* main = manager ? manager->GetPet(m_main) : nullptr;
    // A main pet that cannot be found is converted as 0.
    m_number->setString(CheckedFormat("%d", {ConvertToOneStar(main ? main->propertyOf(5503) : 0)}));
}

// Previews the advance without sending anything. The results start at zero, so with no manager or
// no second pick the right side shows zeros and a cost of 0.
void WarAdvanceView::initViceData() {
    CPetManager* manager = PetBuildingManager();
    int star = 0;
    int points = 0;
    int cost = 0;
    int soldiers = 0;
    std::map<int, int> talents;
    if (manager && !m_vice.empty())
        manager->CalculateAdvancePetData(m_main, m_vice.front(), star, points, cost, talents, soldiers);
    m_afterShow->setStyle(kPreviewStyle);
    // The preview shows the main pet itself, in the preview style, with the calculated figures
    // beside it.
    m_afterShow->setPetDate(manager ? manager->GetPet(m_main) : nullptr);
    m_afterPoints->setString(CheckedFormat(" %d", {points}));
    m_afterSoldiers->setString(CheckedFormat(" %d", {soldiers}));
    m_costLabel->setString(CheckedFormat(" %d", {cost}));
    for (CCLabelTTFAutoResize* line : m_afterTalents)
        line->setString("");
    std::size_t k = 0;
    // The map runs in ascending id order, so with ids 7, 3 and 9 the lines show 3 and 7 and the
    // third is dropped. A percent of 15 is written as the name followed by +15%.
    for (const auto& [id, percent] : talents) {
        if (k >= m_afterTalents.size()) break;
        const char* name = LocalDataManage::GetIntance()->GetPetName(id);
        m_afterTalents[k++]->setString(CheckedFormat("%s +%d%%", {name ? name : "", percent}));
    }
    // Kept as a number for the money check in pressBtnViceWar; the label is only for display.
    m_cost = cost;
}

void WarAdvanceView::pressBtnViceWar(engine::Object*) {
    // Having exactly the cost is enough: with a cost of 500, 500 silver goes through and 499 opens
    // the alert, whose button leads to MoreMoney.
    if (PetMoney(kSilver) < m_cost) {
        PetShortageAlert("银币不足,请兑换!", "兑换", this, engine::callfuncOSelector(&WarAdvanceView::MoreMoney));
        return;
    }
    // The view does not change here; AdvanceSuccessBack updates it when the answer arrives.
    PetNetModule::GetsharedInstance()->CTS_AdvancePet(m_main, m_vice);
}

void WarAdvanceView::MoreMoney(engine::Object*) {
    playWAV(kClick);
    OpenPetRecharge(this);
}

void WarAdvanceView::AdvanceSuccessBack(engine::Object* object) {
    playWAV("Sound_Android/AdvanceSuc.ogg");
    auto* pet = dynamic_cast<CPetData*>(object);
    CPetManager* manager = PetBuildingManager();
    // The pet is looked up again by id, so the show gets the manager's own record. An object of
    // another type, or none, leaves held null.
    CPetData* held = pet && manager ? manager->GetPet(pet->getPetID()) : nullptr;
    m_afterShow->setStyle(kShownStyle);
    m_afterShow->setPetDate(held);
    initAdvanceAnimation();
    HideMainLabel(false);
    HideMinLabel(false);
    HideViceLabel(false);
    m_advanceButton->setEnabled(false);
    m_viceSlot->setEnabled(false);
    // Has to follow HideViceLabel(false), which has just turned the placeholder on. The right side
    // then stays clear for the animation.
    m_afterPlaceholder->setVisible(false);
}

// ShowAnimationAfter is passed along as the callback that continues once the frames have played.
void WarAdvanceView::initAdvanceAnimation() {
    RunPetFramesOnce(m_inheritor, "Inheritor_%d.png", kInheritorFrames, kFrameSeconds, this,
                     engine::callfuncSelector(&WarAdvanceView::ShowAnimationAfter));
}

// Reveals the right side again. Its figures are still the texts written by initViceData, now
// standing next to the advanced pet.
void WarAdvanceView::ShowAnimationAfter() {
    m_inheritor->setVisible(false);
    HideViceLabel(true);
    m_afterCaption->setVisible(true);
    m_costLabel->setString("0");
    // Comes after HideViceLabel(true), which would hide the effect as long as no loop is running.
    initNewPetAnimation();
}

void WarAdvanceView::initNewPetAnimation() {
    // Ends an earlier loop first, so that two advances in a row do not leave two loops running on
    // the same sprite.
    m_renewal->stopAllActions();
    m_renewal->setVisible(true);
    engine::Animation* frames = PetFrameAnimation("refresh_%d.png", kRefreshFrames, kFrameSeconds);
    if (!frames) {
        engine::log("WarAdvanceView: no frame of refresh");
        return;
    }
    // Runs until the next main pick calls stopRenewal or the tab is destroyed.
    m_renewal->runAction(engine::RepeatForever::create(engine::Animate::create(frames)));
}
