/*
 * Lets the lord set how many troops of five classes man the wall, and lists the allied armies in
 * the city. openCityWallGarrison reads the counts, builds the nodes on its first call and shows
 * the own-troops tab. Changes stay in m_working until commitButtonPressed compares them with the
 * military data and sends all five counts. The allied tab registers the screen as the net module's
 * view delegate and requests the armies; RefreshView then gets missing player profiles fetched
 * before the table is rebuilt. onExit withdraws both delegates.
 */
#include "GameFramework/GameLayer/GameMainLayer/CityWallLayer/CityWallGarrisonLayer.h"

#include <string>

#include "Engine/LabelBMFont.h"
#include "Engine/Menu.h"
#include "Engine/ScrollView.h"
#include "Engine/Sprite.h"
#include "Engine/TableView.h"
#include "GameFramework/GameClass/DataManage/ALevelDataStr.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Alliance/CAllianceInfoDataManage.h"
#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfoQueueDataManage.h"
#include "GameFramework/GameClass/Modules/Military/BarbackNetModule.h"
#include "GameFramework/GameClass/Modules/Military/BattleInfo.h"
#include "GameFramework/GameClass/Modules/Military/CBattleDataManage.h"
#include "GameFramework/GameClass/Modules/Military/CCMilitaryAffairsManager.h"
#include "GameFramework/GameClass/Modules/Pet/CPetManager.h"
#include "GameFramework/GameLayer/GameMainLayer/CityWallLayer/SingleAlliesCell.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCSlider.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/DecoratedBox.h"
#include "GameFramework/GameLayer/GeneralLayer/TabButtons.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

namespace {

constexpr int kCapacityProperty = 5210;
constexpr int kGuardPosition = 1;
constexpr float kListWidth = 420;
// Five rows of 33 fill the 165 exactly; further armies are reached by scrolling.
constexpr float kListHeight = 165;
constexpr float kRowHeight = 33;
constexpr float kTroopsWidth = 438;
constexpr int kScrollPriority = -129;
const engine::Color3B kAmountColour(230, 230, 180);
const engine::Color3B kWhite(255, 255, 255);
const char* const kClassCaptions[CityWallGarrisonLayer::kClasses] = {"拥有步兵", "拥有弓兵", "拥有骑兵", "拥有车兵",
                                                                     "拥有器兵"};

CCMilitaryAffairsManager* troops() {
    return GeneralDataManage::GetIntance()->GetMilitaryDataPointer();
}

// The wall's count as the military data holds it at this moment, not as the screen edited it.
// isGarrisonChanged relies on that difference. Without military data the count is 0.
int stored(int i) {
    CCMilitaryAffairsManager* military = troops();
    return military ? military->GetArmsCountByClass(CityWallGarrisonLayer::kFirstClass + i, ArmsType_Wall) : 0;
}

// Rows run downwards 50 apart: from a base of 225, row 0 sits at 225 and row 4 at 225 - 200 = 25,
// which fits the container's height of 250.
float row(int i, float y) {
    return y - 50 * static_cast<float>(i);
}

} // namespace

CityWallGarrisonLayer::~CityWallGarrisonLayer() = default;

// Finds the class by comparing pointers and gives -1 for a stranger. The sender is tested first
// because an entry can be null, such as a slider that could not be created, and a null sender
// would otherwise match it.
template <class T> int CityWallGarrisonLayer::classOf(engine::Object* sender, T* const (&nodes)[kClasses]) {
    for (int i = 0; i < kClasses; ++i)
        if (sender && nodes[i] == sender) return i;
    return -1;
}

// The order matters: setView shows what initData has read, and both it and the tab switch need the
// nodes of initView. Calling this again on a built screen reads the counts anew, which drops
// changes that were not committed. The first tab is chosen through the silent variant, so opening
// plays no click.
void CityWallGarrisonLayer::openCityWallGarrison() {
    initData();
    if (!m_built) initView();
    setView();
    tabButtonPressedFirstTime(m_tabs[0]);
}

// Both modules are shared and can outlive the screen, so a delegate left behind would point at a
// closed layer. Each is cleared only if it is still this screen, because another screen may have
// registered since. Resetting the flags makes a second exit do nothing.
void CityWallGarrisonLayer::onExit() {
    if (m_viewDelegateSet) {
        BarbackNetModule* module = BarbackNetModule::GetsharedInstance();
        if (module->GetViewDelegate() == this) module->ClearDelegate();
        m_viewDelegateSet = false;
    }
    if (m_queueDelegateSet) {
        PlayerInfoQueueDataManage* queue =
            PlayerInfoQueueDataManage::GetsharedInstance(PlayerInfoQueueDataManageType_Immediate);
        if (queue && queue->getDelegate() == this) queue->setDelegate(nullptr);
        m_queueDelegateSet = false;
    }
    BuildingScreenLayer::onExit();
}

// The capacity is the city's property plus what the pets add for the guard position, so 500 and 50
// give 550. A missing manager counts as 0. The counts are copies: editing m_working later leaves
// the military data alone.
void CityWallGarrisonLayer::initData() {
    CCPlayerSceneData* city = GeneralDataManage::GetIntance()->GetPlayerSceneDataPointer();
    CPetManager* pets = GeneralDataManage::GetIntance()->GetPetManage();
    m_capacity = (city ? IntegerPart(city->GetPlayerProperty(kCapacityProperty)) : 0) +
                 (pets ? pets->GetPetAddArmy(kGuardPosition) : 0);
    m_garrisoned = 0;
    CCMilitaryAffairsManager* military = troops();
    for (int i = 0; i < kClasses; ++i) {
        m_home[i] = military ? military->GetArmsCountByClass(kFirstClass + i, ArmsType_Home) : 0;
        m_working[i] = stored(i);
        m_garrisoned += m_working[i];
    }
}

void CityWallGarrisonLayer::initView() {
    // Marks the nodes as existing, so that later openings reuse them. SetListData and
    // reloadTableView also test it and ignore answers for a screen that was never built.
    m_built = true;
    initFrame();
    const engine::Point centre(0.5f, 0.5f);
    const engine::Point topLeft(0, 1);
    engine::Sprite* panel = engine::Sprite::createWithSpriteFrameName("backbottom.png");
    panel->setPosition(engine::Point(241, 115));
    panel->setScaleX(1.01f);
    panel->setScaleY(1.36f);
    addChild(panel);
    engine::Sprite* line = engine::Sprite::createWithSpriteFrameName("exp_line.png");
    line->setPosition(engine::Point(240, 185));
    line->setScaleX(20);
    addChild(line, 1);
    addLabel(localized("城墙守备"), engine::Size(80, 20), engine::TextAlignment::Center, 12, centre,
             engine::Point(235, 266), 1);
    m_capacityCaption = addLabel(std::string(localized("驻军上限")) + ":", engine::Size(97, 20),
                                 engine::TextAlignment::Left, 12, topLeft, engine::Point(80, 207), 2);
    m_totals = engine::LabelBMFont::create("", "Font/times_new_roman.fnt");
    m_totals->setColor(kTextColour);
    m_totals->setAnchorPoint(engine::Point(1, 1));
    m_totals->setPosition(engine::Point(260, 207));
    addChild(m_totals, 2);

    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(engine::Point(0, 0));
    CCMenuItemButton* close = CCMenuItemButton::itemFromFrame("close.png", "close2.png", nullptr, this,
                                                              engine::menuSelector(&BuildingScreenLayer::removeView));
    close->setPosition(engine::Point(466, 264));
    menu->addChild(close);
    const char* const tabTitles[2] = {"驻军", "盟军"};
    for (int tag = 0; tag < 2; ++tag) {
        m_tabs[tag] = CCMenuItemButton::itemFromFrameAndTitle(
            "shop_inside_2.png", "shop_inside_1.png", "shop_inside_1.png", localized(tabTitles[tag]), 12, this,
            engine::menuSelector(&CityWallGarrisonLayer::tabButtonPressed), engine::Color3B(122, 94, 48), kFont);
        m_tabs[tag]->setLabelColor(engine::Color3B(122, 94, 48), engine::Color3B(197, 197, 146));
        // The tag is the tab's index, which tabButtonPressedFirstTime passes to
        // switchToTabByIndex.
        m_tabs[tag]->setTag(tag);
        m_tabs[tag]->setPosition(engine::Point(71 + 80 * static_cast<float>(tag), 230));
        menu->addChild(m_tabs[tag]);
    }
    m_confirm = titledButton(localized("确定"), 12, engine::menuSelector(&CityWallGarrisonLayer::commitButtonPressed));
    m_confirm->setPosition(engine::Point(421, 201));
    menu->addChild(m_confirm);
    addChild(menu, 4);

    // The own troops: five rows in a vertical scroll view.
    engine::Layer* container = engine::Layer::create();
    container->setContentSize(engine::Size(GetViewFitLength(kTroopsWidth), 250));
    // The plus and minus buttons get a menu of their own inside the container, so they scroll
    // together with their rows.
    engine::Menu* buttons = engine::Menu::create();
    buttons->setPosition(engine::Point(0, 0));
    for (int i = 0; i < kClasses; ++i) {
        engine::Sprite* picture =
            engine::Sprite::createWithSpriteFrameName(CheckedFormat("Battle_army_%d.png", {i}).c_str());
        picture->setPosition(engine::Point(17, row(i, 225)));
        picture->setScale(0.5f);
        container->addChild(picture);
        if (DecoratedBox* track =
                DecoratedBox::decoratedBoxWithFile("Image_General/stretchImage/exp_slider_back.png", 227, 30)) {
            track->setPosition(engine::Point(187, row(i, 230)));
            container->addChild(track);
        }
        m_minus[i] = CCMenuItemButton::itemFromFrame("exp_d1.png", "exp_d2.png", nullptr, this,
                                                     engine::menuSelector(&CityWallGarrisonLayer::minusButtonCallBack));
        m_minus[i]->setTag(i);
        m_minus[i]->setPosition(engine::Point(45, row(i, 226)));
        buttons->addChild(m_minus[i]);
        m_plus[i] = CCMenuItemButton::itemFromFrame("exp_p1.png", "exp_p2.png", nullptr, this,
                                                    engine::menuSelector(&CityWallGarrisonLayer::plusButtonCallBack));
        m_plus[i]->setTag(i);
        m_plus[i]->setPosition(engine::Point(304, row(i, 226)));
        buttons->addChild(m_plus[i]);
        m_sliders[i] = CCSlider::sliderFromFrame("exp_sword.png", "exp_slider_cont.png", 60, this,
                                                 engine::menuSelector(&CityWallGarrisonLayer::sliderTouchedCallBack),
                                                 engine::Size(180, 18));
        // A slider may fail to be created. Its entry then stays null, and the code that walks or
        // picks sliders has to test for that.
        if (m_sliders[i]) {
            m_sliders[i]->setTag(i);
            m_sliders[i]->setPosition(engine::Point(173, row(i, 225)));
            m_sliders[i]->setScaleY(1.8f);
            if (engine::Node* thumb = m_sliders[i]->getButton()) thumb->setScaleY(0.6f);
            container->addChild(m_sliders[i], 2);
        }
        m_classLabels[i] =
            CCLabelTTFAutoResize::create("", engine::Size(112, 23), engine::TextAlignment::Left, kFont, 12);
        m_classLabels[i]->setColor(kTextColour);
        m_classLabels[i]->setAnchorPoint(topLeft);
        m_classLabels[i]->setPosition(engine::Point(325, row(i, 234)));
        container->addChild(m_classLabels[i]);
    }
    container->addChild(buttons, 4);
    m_troopsView = engine::ScrollView::create(engine::Size(GetViewFitLength(kTroopsWidth), 160), container);
    m_troopsView->setDirection(engine::ScrollDirection::Vertical);
    m_troopsView->setTouchPriority(kScrollPriority);
    m_troopsView->setPosition(engine::Point(23, 20));
    // The content is 250 high in a view of 160, so 160 - 250 = -90 brings its top into view and
    // the first class shows first. An offset of 0 would start at the bottom row.
    m_troopsView->setContentOffset(engine::Point(0, -90));
    addChild(m_troopsView, 1);

    const char* const headings[4] = {"盟军", "状态", "剩余时间", "君主操作"};
    const float xs[4] = {50, 130, 200, 340};
    const float widths[4] = {60, 60, 100, 60};
    for (int i = 0; i < 4; ++i) {
        m_headings[i] = addLabel(localized(headings[i]), engine::Size(widths[i], 28), engine::TextAlignment::Center, 14,
                                 topLeft, engine::Point(xs[i], 210), 3);
        m_headings[i]->setColor(kWhite);
        // The headings belong to the allied tab and share the area with the own troops, so they
        // stay hidden until switchToTabByIndex shows them.
        m_headings[i]->setVisible(false);
    }
    m_alliedCount =
        addLabel("", engine::Size(150, 20), engine::TextAlignment::Right, 12, topLeft, engine::Point(335, 240), 3);
    m_alliedCount->setVisible(false);
}

// The label shows the home count, while the slider runs up to that count and stands at the wall's
// count. The maximum is set first, so that the value is applied to the new range.
void CityWallGarrisonLayer::setView() {
    for (int i = 0; i < kClasses; ++i) {
        m_classLabels[i]->setString(CheckedFormat("%s:%d", {localized(kClassCaptions[i]), m_home[i]}));
        if (!m_sliders[i]) continue;
        m_sliders[i]->setMaximum(m_home[i]);
        m_sliders[i]->setValue(m_working[i]);
    }
    // This total is the sum taken in initData and includes a class without a slider; after an edit
    // the total comes from sliderTotal.
    showTotals(m_garrisoned);
}

void CityWallGarrisonLayer::showTotals(int total) {
    m_totals->setString(CheckedFormat("%d/%d", {total, m_capacity}));
}

// The cast drops the fraction after each addition, so only whole troops count: 10.6 and 20.6 give
// 10, then 30.6 cut to 30.
int CityWallGarrisonLayer::sliderTotal() const {
    int total = 0;
    for (CCSlider* slider : m_sliders)
        if (slider) total = static_cast<int>(total + slider->getValue());
    return total;
}

void CityWallGarrisonLayer::minusButtonCallBack(engine::Object* sender) {
    playWAV(kClickSound);
    const int i = classOf(sender, m_minus);
    if (i < 0 || !m_sliders[i]) return;
    // A smaller count needs no check against the capacity, so holdToRoom is skipped. The colour is
    // set here for that reason, since the totals may still be red from a full wall.
    m_sliders[i]->setValue(m_sliders[i]->getValue() - kStep);
    m_totals->setColor(kAmountColour);
    // The count is read back from the slider rather than computed, so it matches what the slider
    // accepted.
    m_working[i] = IntegerPart(m_sliders[i]->getValue());
    showTotals(sliderTotal());
}

void CityWallGarrisonLayer::plusButtonCallBack(engine::Object* sender) {
    playWAV(kClickSound);
    const int i = classOf(sender, m_plus);
    if (i < 0 || !m_sliders[i]) return;
    // The step is applied without looking at the capacity; holdToRoom then trims this class if the
    // wall would be overfilled.
    m_sliders[i]->setValue(m_sliders[i]->getValue() + kStep);
    holdToRoom(i);
}

void CityWallGarrisonLayer::sliderTouchedCallBack(engine::Object* sender) {
    const int i = classOf(sender, m_sliders);
    if (i >= 0) holdToRoom(i);
}

// Limits the changed class to what the other four leave free and never touches those. With a
// capacity of 500 and 400 troops in the other classes the room is 100, so a slider pulled to 180
// goes back to 100 and the total reads 500/500 in red. The entry for i must not be null; both
// callers make sure of it.
void CityWallGarrisonLayer::holdToRoom(int i) {
    CCSlider* slider = m_sliders[i];
    double room = m_capacity;
    for (int j = 0; j < kClasses; ++j)
        if (j != i && m_sliders[j]) room = static_cast<int>(room - m_sliders[j]->getValue());
    if (slider->getValue() > room) slider->setValue(room);
    const int total = sliderTotal();
    // Red marks a wall that is exactly full; otherwise the normal text colour returns.
    m_totals->setColor(total == m_capacity ? kRed : kTextColour);
    m_working[i] = IntegerPart(slider->getValue());
    showTotals(total);
}

// Compares with the military data as it is now, not with the counts read on opening. Moving a
// slider away and back is therefore no change, while new data from elsewhere can make an untouched
// screen count as changed.
bool CityWallGarrisonLayer::isGarrisonChanged() const {
    for (int i = 0; i < kClasses; ++i)
        if (m_working[i] != stored(i)) return true;
    return false;
}

void CityWallGarrisonLayer::commitButtonPressed(engine::Object* /*sender*/) {
    playWAV(kClickSound);
    if (!isGarrisonChanged()) {
        CustomAlertLayer::GetsharedInstance()->MessageTitleType(localized("城防驻军未改变"), AlertTypeConfirm);
        return;
    }
    // Sends the full count wanted for each class, in class order, not the differences. Neither the
    // military data nor the screen is altered here.
    BarbackNetModule::GetsharedInstance()->Garrison(std::vector<int>(m_working, m_working + kClasses));
}

void CityWallGarrisonLayer::tabButtonPressed(engine::Object* sender) {
    playWAV(kClickSound);
    tabButtonPressedFirstTime(sender);
}

// Shared by the opening and by real presses. A sender that is null or not one of these buttons is
// ignored, because the index comes from the button's tag.
void CityWallGarrisonLayer::tabButtonPressedFirstTime(engine::Object* sender) {
    auto* pressed = dynamic_cast<CCMenuItemButton*>(sender);
    if (!pressed) return;
    selectTab(m_tabs, pressed);
    switchToTabByIndex(pressed->getTag());
}

void CityWallGarrisonLayer::switchToTabByIndex(int index) {
    // Other indexes are refused before anything changes, so m_tab holds only 0 or 1 after a
    // switch, and reloadTableView can use it to decide on visibility.
    if (index != 0 && index != 1) return;
    m_tab = index;
    const bool own = index == 0;
    m_capacityCaption->setVisible(own);
    m_totals->setVisible(own);
    m_confirm->setVisible(own);
    m_troopsView->setVisible(own);
    for (CCLabelTTFAutoResize* heading : m_headings)
        heading->setVisible(!own);
    m_alliedCount->setVisible(!own);
    // The table does not exist until the first armies have been loaded, unlike the other nodes,
    // which initView creates.
    if (m_alliedList) m_alliedList->setVisible(!own);
    if (own) return;
    BarbackNetModule* module = BarbackNetModule::GetsharedInstance();
    // The delegate is registered before the request, so that the answer finds it. Each switch to
    // the allied tab asks again, and a list already loaded stays visible meanwhile.
    module->SetViewDelegate(this);
    m_viewDelegateSet = true;
    module->CTS_RequestAllyDispatchInfo();
}

void CityWallGarrisonLayer::RefreshView() {
    GetAlliesList();
}

void CityWallGarrisonLayer::GetAlliesList() {
    SetListData();
}

// Updates the count line at once but rebuilds the table only when the profiles of all attacking
// players are known. Otherwise it requests the missing ones and leaves the rebuild to
// PlayerInfoQueueInitComplete.
void CityWallGarrisonLayer::SetListData() {
    if (!m_built) return;
    CBattleDataManage* battles = GeneralDataManage::GetIntance()->GetBattleDataManagePointer();
    m_alliedArmyCount = battles ? battles->GetAllyBattleCount() : 0;
    m_alliedCount->setString(
        CheckedFormat("%s%d/%d", {localized("盟军军数上限:"), m_alliedArmyCount, GetAlliesLimit()}));
    CGamePlayerInfoManage* profiles = GeneralDataManage::GetIntance()->GetPlayerInfoDataPointer();
    std::vector<int> missing;
    // Without battle data the count is 0, so the loop does not run and the null pointer is not
    // used. A player with two armies and no profile is added twice.
    for (int i = 0; i < m_alliedArmyCount; ++i) {
        const int id = battles->GetAllyBattleInfo(i)->GetAttackPlayID();
        if (!profiles || !profiles->GetPlayInfo(id)) missing.push_back(id);
    }
    if (missing.empty()) {
        reloadTableView();
        return;
    }
    PlayerInfoQueueDataManage* queue =
        PlayerInfoQueueDataManage::GetsharedInstance(PlayerInfoQueueDataManageType_Immediate);
    // The queue is shared as well, so the flag records that onExit has to withdraw this delegate.
    queue->setDelegate(this);
    m_queueDelegateSet = true;
    queue->Request(missing);
}

// The ids are not needed, because the whole table is rebuilt whichever profiles arrived.
void CityWallGarrisonLayer::PlayerInfoQueueInitComplete(std::vector<int> /*ids*/) {
    reloadTableView();
}

// A failed request leaves the table as it is; the next switch to the allied tab starts a new
// attempt.
void CityWallGarrisonLayer::PlayerInfoQueueInitError(std::vector<int> /*ids*/) {}

// Replaces the table with a new one instead of refreshing it, so every setting has to be applied
// again each time, the touch priority and the delegate included.
void CityWallGarrisonLayer::reloadTableView() {
    if (!m_built) return;
    if (m_alliedList) removeChild(m_alliedList, true);
    m_alliedList = engine::TableView::create(this, engine::Size(GetViewFitLength(kListWidth), kListHeight));
    m_alliedList->setDelegate(this);
    m_alliedList->setAnchorPoint(engine::Point(0, 1));
    m_alliedList->setPosition(engine::Point(30, 15));
    m_alliedList->setTouchPriority(kScrollPriority);
    // An answer can arrive after the lord has gone back to the own troops; the new table must then
    // stay hidden until the allied tab is chosen again.
    m_alliedList->setVisible(m_tab == 1);
    // An allied army popup open over the screen keeps the new list from touches as it kept the old one.
    if (GeneralLayerManager::getInstance()->GetUILayerByTag(kTagSingleAlliesInfoView))
        m_alliedList->setTouchEnabled(false);
    addChild(m_alliedList, 3);
    m_alliedList->reloadData();
}

engine::Size CityWallGarrisonLayer::cellSizeForTable(engine::TableView* /*table*/) {
    return engine::Size(GetViewFitLength(kListWidth), kRowHeight);
}

unsigned int CityWallGarrisonLayer::numberOfCellsInTableView(engine::TableView* /*table*/) {
    // A negative count is turned into 0 before the cast, since -1 as an unsigned number would ask
    // for billions of rows.
    return m_alliedArmyCount > 0 ? static_cast<unsigned int>(m_alliedArmyCount) : 0;
}

engine::TableViewCell* CityWallGarrisonLayer::tableCellAtIndex(engine::TableView* table, unsigned int idx) {
    CBattleDataManage* battles = GeneralDataManage::GetIntance()->GetBattleDataManagePointer();
    // Armies are read live, while the row count dates from the last SetListData, so a row can find
    // its army gone. Its cell is then given null as content.
    BattleInfo* army = battles ? battles->GetAllyBattleInfo(static_cast<int>(idx)) : nullptr;
    // A row the list no longer has gets a fresh cell rather than a recycled one showing another army.
    auto* cell = army ? dynamic_cast<SingleAlliesCell*>(table->dequeueCell()) : nullptr;
    if (!cell) cell = SingleAlliesCell::create();
    cell->setContentByStruct(army);
    return cell;
}

// The limit comes from the alliance's level. A non-zero result from GetAInfo or a level of 0 gives
// 0, so the line then ends in "/0".
int CityWallGarrisonLayer::GetAlliesLimit() const {
    AllianceInfo info;
    if (CAllianceInfoDataManage::GetIntance()->GetAInfo(info) != 0) return 0;
    if (info.mLevel == 0) return 0;
    ALevelDataStr level;
    LocalDataManage::GetIntance()->getALevelDataOne(info.mLevel, level);
    return level.Dispatch;
}
