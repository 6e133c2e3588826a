/*
 * Lets the player pick a main beast, check other beasts as material and sacrifice them for
 * experience, paid in gold or silver. The picked key arrives in selectPetDataDid; each check or
 * uncheck changes m_materials and runs initData, which either forecasts the result or, with no
 * material, shows the beast's present values. pressBtnSacrific tests m_cost from the last
 * forecast, freezes the shown numbers and sends the request. SacrificBack then clears the
 * materials and calls initData again, and m_rolling makes the numbers count up to their new
 * values.
 */
#include "GameFramework/GameLayer/GameMainLayer/PetView/WarSacrificeView.h"

#include <algorithm>

#include "Engine/Animate.h"
#include "Engine/Animation.h"
#include "Engine/NotificationCenter.h"
#include "Engine/Selector.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrameCache.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/Modules/Pet/CPetData.h"
#include "GameFramework/GameClass/Modules/Pet/CPetManager.h"
#include "GameFramework/GameClass/Modules/Pet/PetNetModule.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/MainViewScreens.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetBuildingParts.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetDetailsView/PetDetailsView.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetSingleShowView/PetSingleShowView.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetViewParts.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

namespace {
using main_view::localized;

constexpr const char* kClick = "Sound_Android/click.ogg";
constexpr const char* kLevelText = "等级:";
constexpr const char* kExpText = "经验:";
constexpr int kGold = 6;
constexpr int kSilver = 0;
constexpr float kFontSize = 11;
// Middle x of the left and the right panel; nearly all positions in initView are offsets from
// these two.
constexpr float kLeftX = 115;
constexpr float kRightX = 355;
const engine::Color3B kCaption(204, 205, 153);
const engine::Color3B kRed(255, 0, 0);
const engine::Color3B kGreen(0, 255, 0);

engine::Sprite* addSprite(engine::Node* parent, const char* frame, const engine::Point& at, int z = 1) {
    engine::Sprite* made = engine::Sprite::createWithSpriteFrameName(frame);
    made->setPosition(at);
    parent->addChild(made, z);
    return made;
}

// Anchored at the left edge, so x is where the text begins. placeAfter relies on this.
CCLabelTTFAutoResize* addLabel(engine::Node* parent, const std::string& text, float x, float y, float width = 80) {
    return AddPetLabel(parent, text, engine::Size(width, 14), engine::TextAlignment::Left, kFontSize,
                       engine::Point(0, 0.5f), engine::Point(x, y), kCaption, 1);
}

// The value label 5 points right of the end of the caption's text.
void placeAfter(CCLabelTTFAutoResize* value, const CCLabelTTFAutoResize* caption) {
    // A caption at x 25 with text 60 wide ends at 85, which puts the value at 90. The width comes
    // from the current text, so a caption has to be set before its value is placed.
    const float end = caption->getPosition().x +
                      static_cast<float>(GetLabelLength(caption->getString(), static_cast<int>(kFontSize)));
    value->setPosition(engine::Point(end + 5, caption->getPosition().y));
}

CCMenuItemButton* button(const char* normal, const char* pressed, const char* off, const char* title,
                         engine::Object* target, engine::SEL_Menu selector, const engine::Point& at) {
    CCMenuItemButton* made = CCMenuItemButton::itemFromFrameAndTitle(
        normal, pressed, off, localized(title), 12, target, selector, kCaption, CCMenuItemButton::kDefaultFont);
    made->setPosition(at);
    return made;
}
} // namespace

WarSacrificeView::WarSacrificeView() {
    engine::NotificationCenter::shared()->addObserver(this, engine::callfuncOSelector(&WarSacrificeView::SacrificBack),
                                                      "SACRIFICE_PET_BACK", nullptr);
}

// Ends whatever could still call this object: timers, the running animation, the notification and
// the pick list that was opened with this view as its receiver. m_animation is null if init
// stopped before initView.
WarSacrificeView::~WarSacrificeView() {
    unscheduleAllSelectors();
    if (m_animation) m_animation->stopAllActions();
    engine::NotificationCenter::shared()->removeAllObservers(this);
    ForgetPetPickList(this);
}

bool WarSacrificeView::init() {
    if (!engine::Layer::init()) return false;
    initView();
    // The view starts without a main beast, so only the placeholder shows on the left.
    HideLeftView(true);
    return true;
}

void WarSacrificeView::initView() {
    SetUpPetDetailsTab(this);
    engine::Sprite* leftFrame = addSprite(this, "petShurukuang.png", engine::Point(kLeftX, 128), 0);
    ScalePetPartTo(leftFrame, 203, 203);
    m_placeholder = addSprite(this, "warAppoint.png", engine::Point(kLeftX, 128));
    ScalePetPartToWidth(m_placeholder, 190);

    m_show = PetSingleShowView::createWithRect(engine::Rect(kLeftX, 170, 198, 114));
    m_show->setStyle(kShowStyle);
    m_show->setTalentRect(engine::Rect(kLeftX + 80, 215, 20, 20));
    addChild(m_show, 1);
    engine::Sprite* line = addSprite(this, "chat_line.png", engine::Point(kLeftX, 110));
    ScalePetPartTo(line, 180, 2);

    m_goldToggle = CCMenuItemButton::itemFromFrame("pet_rmp.png", "pet_rmp.png", nullptr, this,
                                                   engine::menuSelector(&WarSacrificeView::pressBtnSelectGold));
    m_goldToggle->setPosition(engine::Point(kLeftX - 50, 96));
    m_silverToggle = CCMenuItemButton::itemFromFrame("pet_rmp.png", "pet_rmp.png", nullptr, this,
                                                     engine::menuSelector(&WarSacrificeView::pressBtnSelectGame));
    m_silverToggle->setPosition(engine::Point(kLeftX + 30, 96));
    // Both toggles get a coin icon 12 points past their right edge and a check mark over their
    // middle. These are children of the toggle, so the positions are in its own coordinates and
    // hiding the toggle hides them too.
    for (CCMenuItemButton* toggle : {m_goldToggle, m_silverToggle}) {
        const engine::Size size = toggle->getContentSize();
        const engine::Point middle(size.width / 2, size.height / 2);
        addSprite(toggle, toggle == m_goldToggle ? "goldMoney.png" : "gameMoney.png",
                  engine::Point(size.width + 12, size.height / 2));
        engine::Sprite* check = addSprite(toggle, "pet_rmp2.png", middle, 2);
        check->setScale(1.2f);
        (toggle == m_goldToggle ? m_goldCheck : m_silverCheck) = check;
    }

    m_levelCaption = addLabel(this, localized(kLevelText), kLeftX - 90, 78);
    m_levelValue = addLabel(this, "", kLeftX - 50, 78);
    m_expCaption = addLabel(this, localized(kExpText), kLeftX - 90, 62);
    m_expValue = addLabel(this, "", kLeftX - 50, 62);
    CCLabelTTFAutoResize* costCaption = addLabel(this, localized("献祭消耗:"), kLeftX - 90, 46, 60);
    // Both currency icons sit at the same spot; showMode shows at most one of them.
    m_goldIcon = addSprite(this, "goldMoney.png", engine::Point(kLeftX - 20, 46));
    m_silverIcon = addSprite(this, "gameMoney.png", engine::Point(kLeftX - 20, 46));
    m_amount = addLabel(this, "0", kLeftX - 10, 46);

    engine::Sprite* rightFrame = addSprite(this, "shurukuang.png", engine::Point(kRightX, 128), 0);
    ScalePetPartTo(rightFrame, 234, 203);
    m_grid = PetScrollView::createWithRect(engine::Rect(kRightX, 135, 220, 180));
    m_grid->setOnePageFrame(3, 3);
    m_grid->setLabPageOriginY(-2);
    m_grid->setDelegate(this);
    m_grid->setCheckMax(kMaterialMax);
    addChild(m_grid, 1);

    m_sacrifice = button("button.png", "button2.png", "button_gray.png", "献祭", this,
                         engine::menuSelector(&WarSacrificeView::pressBtnSacrific), engine::Point(kRightX + 60, 14));
    // Disabled until a material is checked; the button for checking all is disabled until a main
    // beast is set.
    m_sacrifice->setEnabled(false);
    m_mainButton = button("button.png", "button2.png", "button_gray.png", "主战兽", this,
                          engine::menuSelector(&WarSacrificeView::pressBtnSelectWar), engine::Point(kLeftX, 14));
    m_all = button("chat_button.png", "chat_button2.png", "chat_button_gray.png", "全选", this,
                   engine::menuSelector(&WarSacrificeView::selectedAll), engine::Point(kRightX - 60, 14));
    m_all->setEnabled(false);
    CCMenuManage* menu =
        CCMenuManage::menuWithItems(m_sacrifice, m_mainButton, m_all, m_goldToggle, m_silverToggle, nullptr);
    menu->setPosition(engine::Point(0, 0));
    addChild(menu, 2);

    m_animation = addSprite(this, "exp_trans.png", engine::Point(kLeftX, 150), 3);
    m_animation->setScaleX(1.5f);
    m_animation->setVisible(false);

    // The parts that appear and vanish with the main beast. The two currency icons are left out
    // because their visibility also depends on the mode, which showMode handles.
    m_details = {m_show,       line,         m_goldToggle, m_silverToggle, m_levelCaption,
                 m_levelValue, m_expCaption, m_expValue,   costCaption,    m_amount};
}

// Returns to the state without a main beast: placeholder on the left, empty grid on the right,
// both action buttons off.
void WarSacrificeView::updateData() {
    HideLeftView(true);
    m_grid->setPetQueue(PetScrollViewInfo(), kMaterialStyle);
    m_all->setEnabled(false);
    m_sacrifice->setEnabled(false);
}

void WarSacrificeView::showMode() {
    const bool gold = m_mode == kGoldMode;
    // The amount label serves as the sign of whether the left details are shown, so no separate
    // flag is kept.
    const bool shown = m_amount->isVisible();
    m_goldCheck->setVisible(gold);
    m_silverCheck->setVisible(!gold);
    m_goldIcon->setVisible(shown && gold);
    m_silverIcon->setVisible(shown && !gold);
}

void WarSacrificeView::HideLeftView(bool hide) {
    m_placeholder->setVisible(hide);
    for (engine::Node* part : m_details)
        part->setVisible(!hide);
    // Has to come after the loop, since showMode reads the visibility of m_amount that the loop
    // has just set.
    showMode();
}

// The beast is looked up by key on each call, so no pointer is kept while the manager's data
// changes. Callers take null as level 0 and experience 0.
const CPetData* WarSacrificeView::mainPet() const {
    const CPetManager* manager = PetBuildingManager();
    return manager ? manager->GetPet(m_main) : nullptr;
}

// Offers every owned beast, not just idle ones. The choice comes back through selectPetDataDid; if
// no list could be opened, nothing changes.
void WarSacrificeView::pressBtnSelectWar(engine::Object*) {
    playWAV(kClick);
    std::vector<CPetData*> offered;
    if (CPetManager* manager = PetBuildingManager()) offered = manager->GetPetList(PetListType_All);
    CPetManager::SortPetList(offered, PetSortType_Desc);
    if (PetSelectListView* list = OpenPetPickList(this, this, true)) list->initDate(offered);
}

// Fills the grid with idle beasts other than the main one, which must not be its own material. The
// erase removes pointers from the local list only; the beasts themselves are not freed.
void WarSacrificeView::offerMaterials() {
    PetScrollViewInfo info;
    info.kind = PetIconKind_Beast;
    if (CPetManager* manager = PetBuildingManager()) info.petList = manager->GetPetList(PetListType_Idle);
    info.petList.erase(std::remove_if(info.petList.begin(), info.petList.end(),
                                      [this](const CPetData* pet) { return pet->getPetID() == m_main; }),
                       info.petList.end());
    CPetManager::SortPetList(info.petList, PetSortType_Up);
    m_grid->setPetQueue(info, kMaterialStyle);
    m_grid->setCheckMax(kMaterialMax);
}

void WarSacrificeView::selectPetDataDid(std::vector<ObjectID> keys) {
    // An empty choice keeps the present main beast and its materials. Of several keys only the
    // first is used.
    if (keys.empty()) return;
    // Cleared before initWithObjectID, because initData would otherwise forecast the old materials
    // for the new beast.
    m_materials.clear();
    initWithObjectID(keys.front());
    // If the details screen is open, it is switched to the new main beast as well.
    if (auto* details =
            dynamic_cast<PetDetailsView*>(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagPetDetailsView)))
        details->refreshViewWithData(m_main);
}

// m_main is set first because offerMaterials leaves that key out and initData reads its level and
// experience. The method does not clear m_materials; the caller does that.
void WarSacrificeView::initWithObjectID(ObjectID key) {
    m_main = key;
    CPetManager* manager = PetBuildingManager();
    m_show->setPetDate(manager ? manager->GetPet(m_main) : nullptr);
    offerMaterials();
    HideLeftView(false);
    initData();
    m_all->setEnabled(true);
}

void WarSacrificeView::checkSingleData(PetIconSingleInfo& info, int) {
    // Added before initData runs, so the forecast and the returned cap flag already include this
    // beast.
    m_materials.push_back(info.objectId);
    m_sacrifice->setEnabled(true);
    const CPetManager* manager = PetBuildingManager();
    const CPetData* material = manager ? manager->GetPet(info.objectId) : nullptr;
    // A material that still wears equipment triggers the message that its souls go back to the
    // bag.
    const bool wearsSouls = material && !material->GetPetEquipList().empty();
    const bool capped = initData();
    const std::string toast = CheckToast(wearsSouls, capped);
    if (!toast.empty()) SetPopMessageView(toast, this, kToastSeconds);
}

// With both conditions true the level cap message comes first and the soul message on a second
// line; with neither, the empty string tells the caller to show nothing.
std::string WarSacrificeView::CheckToast(bool wearsSouls, bool capped) {
    const char* souls = localized("献祭后已装备战魂将回到战魂背包");
    const char* cap = localized("战兽等级无法超过君主等级");
    if (wearsSouls && capped) return CheckedFormat("%s\n%s", {cap, souls});
    if (wearsSouls) return souls;
    if (capped) return cap;
    return "";
}

void WarSacrificeView::uncheckSingleData(PetIconSingleInfo& info, int) {
    // A key that is not in the list is ignored. The button stays enabled as long as one material
    // is left.
    auto found = std::find(m_materials.begin(), m_materials.end(), info.objectId);
    if (found != m_materials.end()) m_materials.erase(found);
    m_sacrifice->setEnabled(!m_materials.empty());
    initData();
}

// Only asks the grid to check up to kMaterialMax beasts. m_materials is not touched here; it grows
// only in checkSingleData.
void WarSacrificeView::selectedAll(engine::Object*) {
    playWAV(kClick);
    m_grid->checkPetByNum(kMaterialMax);
}

void WarSacrificeView::pressBtnSelectGold(engine::Object*) {
    playWAV(kClick);
    // The mode is an input of the forecast, so initData has to run again to update cost, gain and
    // icons.
    m_mode = kGoldMode;
    initData();
}

void WarSacrificeView::pressBtnSelectGame(engine::Object*) {
    playWAV(kClick);
    m_mode = kSilverMode;
    initData();
}

// Has two states, chosen by m_materials. With materials it shows a forecast and returns whether
// the level cap was hit; without any it shows the beast's own values and returns false. Property
// 5501 is read as the level and 5502 as the experience.
bool WarSacrificeView::initData() {
    m_expValue->setColor(kCaption);
    const CPetData* main = mainPet();
    const int level = main ? main->propertyOf(5501) : 0;
    const int exp = main ? main->propertyOf(5502) : 0;
    if (!m_materials.empty()) {
        // The manager writes its results into these variables. They start at "no change", so
        // without a manager the forecast shows no new level, no gain and a cost of 0.
        int newLevel = level;
        int gain = 0;
        int cost = 0;
        bool capped = false;
        if (const CPetManager* manager = PetBuildingManager())
            manager->CalculateSacrificePetData(m_main, m_materials, m_mode, newLevel, gain, cost, capped);
        m_expValue->setColor(capped ? kRed : kGreen);
        // Kept for pressBtnSacrific, which compares it with the player's money.
        m_cost = cost;
        showMode();
        // Going from level 12 to 14 shows "→14"; if the level stays at 12 the label is empty, and
        // a gain of 0 likewise shows nothing.
        m_levelValue->setString(newLevel > level ? CheckedFormat("→%d", {newLevel}) : "");
        placeAfter(m_levelValue, m_levelCaption);
        m_expValue->setString(gain > 0 ? CheckedFormat("+%d", {gain}) : "");
        placeAfter(m_expValue, m_expCaption);
        m_amount->setString(CheckedFormat("%d", {cost}));
        return capped;
    }
    showMode();
    // Set by pressBtnSacrific, so this branch runs on the first call without materials after a
    // sacrifice was sent. Clearing the flag makes later calls write the captions directly.
    if (m_rolling) {
        // After a level-up the new experience can be lower than the shown one. With 900 shown and
        // 120 now, the count restarts from 0; otherwise it would jump straight to 120.
        if (exp < m_shownExp) m_shownExp = 0;
        schedule(engine::scheduleSelector(&WarSacrificeView::updateExpValue));
        schedule(engine::scheduleSelector(&WarSacrificeView::updateLevelValue));
        m_rolling = 0;
    } else {
        m_levelCaption->setString(CheckedFormat("%s %d", {localized(kLevelText), level}));
        m_expCaption->setString(CheckedFormat("%s %d", {localized(kExpText), exp}));
    }
    m_amount->setString("0");
    m_levelValue->setString("");
    m_expValue->setString("");
    return false;
}

void WarSacrificeView::pressBtnSacrific(engine::Object*) {
    playWAV(kClick);
    // The money is tested against the cost of the last forecast, and an equal amount is enough. A
    // shortage sends nothing and leaves the checked materials as they are.
    if (m_mode == kGoldMode && PetMoney(kGold) < m_cost) {
        PetShortageAlert("金币不足,请充值!", "充值", this, engine::callfuncOSelector(&WarSacrificeView::MoreMoney));
        return;
    }
    if (m_mode != kGoldMode && PetMoney(kSilver) < m_cost) {
        PetShortageAlert("银币不足,请兑换!", "兑换", this, engine::callfuncOSelector(&WarSacrificeView::MoreMoney));
        return;
    }
    // Must run before the request: it stores the level and experience from before the sacrifice,
    // and the count-up starts from these.
    stopValueUpdate();
    m_rolling = 1;
    PetNetModule::GetsharedInstance()->CTS_SacrificePet(
        m_main, m_materials, m_mode == kGoldMode ? PetSacrificeCate_Gold : PetSacrificeCate_Silver);
}

void WarSacrificeView::MoreMoney(engine::Object*) {
    playWAV(kClick);
    OpenPetRecharge(this);
}

// Ends a count that is still running and jumps to the beast's real values, so a second sacrifice
// does not start from a half-counted number.
void WarSacrificeView::stopValueUpdate() {
    unschedule(engine::scheduleSelector(&WarSacrificeView::updateExpValue));
    unschedule(engine::scheduleSelector(&WarSacrificeView::updateLevelValue));
    const CPetData* main = mainPet();
    m_shownLevel = main ? main->propertyOf(5501) : 0;
    m_shownExp = main ? main->propertyOf(5502) : 0;
    m_levelCaption->setString(CheckedFormat("%s%d", {localized(kLevelText), m_shownLevel}));
    m_expCaption->setString(CheckedFormat("%s%d", {localized(kExpText), m_shownExp}));
}

// Moves a fifteenth of the remaining distance, but at least the given minimum: from 100 to 1000
// the step is 900 / 15 = 60, and once less than 150 remains it is 10. The subtraction is done in
// long long so it cannot overflow int. A target below the shown value also gives the minimum.
int WarSacrificeView::RollUpStep(int target, int shown, int least) {
    const long long step = (static_cast<long long>(target) - shown) / 15;
    return step < least ? least : static_cast<int>(step);
}

void WarSacrificeView::updateExpValue(float) {
    const CPetData* main = mainPet();
    const int target = main ? main->propertyOf(5502) : 0;
    const long long next = static_cast<long long>(m_shownExp) + RollUpStep(target, m_shownExp, 10);
    // Clamps the last step and ends the timer: 995 plus 10 passes a target of 1000, so 1000 is
    // shown. Without a main beast the target is 0 and the first call ends the count.
    if (next >= target) {
        m_shownExp = target;
        unschedule(engine::scheduleSelector(&WarSacrificeView::updateExpValue));
    } else {
        m_shownExp = static_cast<int>(next);
    }
    m_expCaption->setString(CheckedFormat("%s%d", {localized(kExpText), m_shownExp}));
}

void WarSacrificeView::updateLevelValue(float) {
    const CPetData* main = mainPet();
    const int target = main ? main->propertyOf(5501) : 0;
    // The minimum of 1 keeps small differences moving: from 12 to 14 the fifteenth is 0, so the
    // calls show 13 and then 14, where the timer stops.
    const long long next = static_cast<long long>(m_shownLevel) + RollUpStep(target, m_shownLevel, 1);
    if (next >= target) {
        m_shownLevel = target;
        unschedule(engine::scheduleSelector(&WarSacrificeView::updateLevelValue));
    } else {
        m_shownLevel = static_cast<int>(next);
    }
    m_levelCaption->setString(CheckedFormat("%s%d", {localized(kLevelText), m_shownLevel}));
}

void WarSacrificeView::SoundAnimationPlay(float) {
    playWAV("Sound_Android/SacrificeSuc.ogg");
}

void WarSacrificeView::runPetSacrificeAnimation() {
    // Stops a run still in progress, so sacrifices in quick succession restart the animation and
    // do not overlap.
    m_animation->stopAllActions();
    m_animation->setVisible(true);
    std::vector<engine::SpriteFrame*> frames = PetFrames("PetSacrificeAnimation%d.png", kMostFrames);
    // The sprite's initial picture is added as the last frame, so the animation ends on it;
    // nothing hides the sprite afterwards.
    if (engine::SpriteFrame* last = engine::SpriteFrameCache::shared()->spriteFrameByName("exp_trans.png"))
        frames.push_back(last);
    // Without frames there is nothing to run, and the sprite simply stays on its present picture.
    if (frames.empty()) return;
    m_animation->runAction(engine::Animate::create(engine::Animation::create(frames, kFrameSeconds)));
}

void WarSacrificeView::SacrificBack(engine::Object*) {
    // The sound follows one second after the animation starts. The destructor's
    // unscheduleAllSelectors cancels it if the view goes away first.
    scheduleOnce(engine::scheduleSelector(&WarSacrificeView::SoundAnimationPlay), 1.0f);
    runPetSacrificeAnimation();
    // Has to happen before initData, which starts the count-up only when no material is left. The
    // button is disabled along with it, so the sacrificed beasts are not sent again.
    m_materials.clear();
    m_sacrifice->setEnabled(false);
    initData();
    CPetManager* manager = PetBuildingManager();
    // The main beast is fetched anew to show its changed data, and the material list is rebuilt
    // from the beasts that are idle now.
    m_show->setPetDate(manager ? manager->GetPet(m_main) : nullptr);
    offerMaterials();
}
