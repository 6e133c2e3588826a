/*
 * Binds a town hall record to a key, builds the screen around it once, and from then on redraws it
 * from the live city model. setBuildStruct is the entry: it fetches the city, builds the nodes if
 * there are none, and refreshes them; Update repeats only the refresh. The table reads its rows
 * straight from the city, while m_shownTimers remembers which timers it was built for, so that a
 * refresh can tell whether it is stale. Cancelling passes from a row through askCancel to the
 * modal alert and back into alertOkMethod, carrying a key and not a record.
 */
#include "GameFramework/GameLayer/GameMainLayer/MilitaryCenterLayer/MilitaryCenterLayer.h"

#include <iterator>
#include <string>
#include <vector>

#include "Engine/Menu.h"
#include "Engine/Sprite.h"
#include "Engine/TableView.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/VIP_Bonus.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"
#include "GameFramework/GameClass/Modules/City/CityBuildViewConnect.h"
#include "GameFramework/GameClass/Modules/City/CityBuildingNetModule.h"
#include "GameFramework/GameLayer/GameMainLayer/MilitaryCenterLayer/MilitaryTableCell.h"
#include "GameFramework/GameLayer/GameMainLayer/NoviceGuide/NoviceGuide.h"
#include "GameFramework/GameLayer/GameMainLayer/ShopLayer/UseItemLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/UpgradeDestructLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

namespace {

constexpr int kQueueSlots = 5014;
const int kQueueItems[] = {22101, 22106};
constexpr float kTableWidth = 440;
// Must agree with the 440 × 30 content size that MilitaryTableCell::init sets. At 30 a row, the
// first table of 120 shows exactly four rows.
constexpr float kCellHeight = 30;

} // namespace

// The order matters: initView builds the table from m_city, which initData sets, and setView
// writes to the queue button that initView creates. On an open screen m_panel is already there, so
// only the key, the city pointer, the panel's record and the shown values change.
void MilitaryCenterLayer::setBuildStruct(BuildStruct* record) {
    m_building = BuildSiteKey::ofShownCity(record);
    initData();
    if (!m_panel) initView();
    m_panel->setBuildStruct(record);
    setView();
}

void MilitaryCenterLayer::initData() {
    m_city = GeneralDataManage::GetIntance()->GetPlayerSceneDataPointer();
}

void MilitaryCenterLayer::initView() {
    refreshUnderTag<MilitaryCenterLayer>(kTagMilitaryCenterLayer);
    initFrame();
    addTitle(kBuildId, 12);
    addNoticeFrame(455, 155, engine::Point(0.5f, 0.5f), engine::Point(245, 95), 1.055f);
    m_panel = addHeaderPanel(kBuildId);

    engine::Sprite* line = engine::Sprite::createWithSpriteFrameName("exp_line.png");
    line->setPosition(engine::Point(240, 138));
    line->setScaleX(20);
    addChild(line, 2);
    // Column heads, placed in screen coordinates, while the row labels are placed inside a table
    // that starts at x 20. The kind label at x 87 in a row therefore lands at 20 + 87 = 107, the x
    // of its head. Moving a column means changing both this list and MilitaryTableCell::init.
    const struct {
        const char* key;
        float width, x;
        engine::Point anchor;
    } heads[] = {{"项目", 50, 31, {0, 1}},
                 {"状态", 50, 107, {0, 1}},
                 {"当前等级", 55, 155, {0, 1}},
                 {"目标等级", 50, 245, {0.5f, 1}},
                 {"剩余时间", 70, 280, {0, 1}}};
    for (const auto& head : heads)
        addLabel(localized(head.key), engine::Size(head.width, 20), engine::TextAlignment::Left, 12, head.anchor,
                 engine::Point(head.x, 157), 2);

    CCMenuItemButton* close = CCMenuItemButton::itemFromFrame("close.png", "close2.png", nullptr, this,
                                                              engine::menuSelector(&MilitaryCenterLayer::removeView));
    close->setPosition(engine::Point(466, 264));
    // The 3 only fills the title at creation; setBuildStruct calls setView right after initView,
    // which writes the real number.
    m_queueTitle = CCLabelTTFAutoResize::create(CheckedFormat(localized("排程数:%d"), {3}), engine::Size(80, 0),
                                                engine::TextAlignment::Center, kFont, 12);
    m_queueTitle->setColor(kTextColour);
    m_queueButton = CCMenuItemButton::itemFromFrameAndTitlePoint(
        "button.png", "button2.png", "button_gray.png", m_queueTitle, this,
        engine::menuSelector(&MilitaryCenterLayer::queueButtonCallBack), kTextColour);
    m_queueButton->setPosition(engine::Point(408, 149));
    engine::Menu* menu = engine::Menu::create(close, m_queueButton, nullptr);
    menu->setPosition(engine::Point(0, 0));
    addChild(menu, 4);

    makeTable(kFirstTableHeight, kTouchPriority);
}

// Removes the old table before making its successor, and takes the timer keys anew each time, so
// m_shownTimers describes the table now on screen. Skipping that step would make setView see a
// difference at every refresh and rebuild the table each time.
void MilitaryCenterLayer::makeTable(float height, int priority) {
    if (m_table) removeChild(m_table, true);
    m_shownTimers = TimeStructKey::AllOf(m_city);
    m_table = engine::TableView::create(this, engine::Size(GetViewFitLength(kTableWidth), height));
    m_table->setDelegate(this);
    m_table->setAnchorPoint(engine::Point(0, 0));
    m_table->setPosition(engine::Point(20, 14));
    m_table->setTouchPriority(priority);
    addChild(m_table, 2);
}

void MilitaryCenterLayer::setView() {
    // A timer that ends and another that starts in the same second leave the count as it was: compare the keys.
    if (TimeStructKey::AllOf(m_city) != m_shownTimers) makeTable(kTableHeight, kTablePriority);
    // The city's own slots and the VIP's are added: a property of 2 with a bonus of 1 gives
    // "排程数:3". Starting at 0 keeps the sum defined if the lookup writes nothing.
    int vipSlots = 0;
    GeneralDataManage::GetIntance()->GetVipBonusData(VIP_Bonus_BuildQueue, vipSlots);
    const int slots = IntegerPart(m_city->GetPlayerProperty(kQueueSlots)) + vipSlots;
    m_queueButton->setTitleString(CheckedFormat(localized("排程数:%d"), {slots}).c_str());
}

void MilitaryCenterLayer::Update() {
    // Without a panel setBuildStruct has not run yet, and m_city, which setView uses unchecked,
    // may still be null.
    if (!m_panel) return;
    // Once the screen is closing, neither the table nor the panel may be refreshed for a building
    // that is gone.
    if (closeIfGone(m_building, "MilitaryCenterLayer")) return;
    setView();
    m_panel->Update();
}

engine::Size MilitaryCenterLayer::cellSizeForTable(engine::TableView* /*table*/) {
    return engine::Size(GetViewFitLength(kTableWidth), kCellHeight);
}

unsigned int MilitaryCenterLayer::numberOfCellsInTableView(engine::TableView* /*table*/) {
    return m_city ? static_cast<unsigned int>(m_city->GetCurTimeCount()) : 0;
}

engine::TableViewCell* MilitaryCenterLayer::tableCellAtIndex(engine::TableView* table, unsigned int idx) {
    // The cast gives null both for an empty queue and for a cell of another type; either way a new
    // row is made. A reused row gets its owner and timer set again, since it may still carry those
    // of its last use.
    auto* cell = dynamic_cast<MilitaryTableCell*>(table->dequeueCell());
    if (!cell) cell = MilitaryTableCell::create(this);
    if (!cell) return nullptr;
    cell->setOwner(this);
    cell->setContentByStruct(m_city ? m_city->GetBuildTime(static_cast<int>(idx)) : nullptr);
    return cell;
}

void MilitaryCenterLayer::queueButtonCallBack(engine::Object* /*sender*/) {
    playWAV(kClickSound);
    GeneralLayerManager* screens = GeneralLayerManager::getInstance();
    auto* items = dynamic_cast<UseItemLayer*>(screens->GetUILayerByTag(kItemPopupTag));
    if (!items) {
        // A different kind of screen already holds the tag: leave it alone and open nothing. With
        // a UseItemLayer there, the code skips creation and only fills it again.
        if (screens->GetUILayerByTag(kItemPopupTag)) return;
        items = UseItemLayer::create();
        if (!items) return;
        items->setMenuTouchPri(kItemPopupPriority, true, true);
        screens->AddLayerAbove(this, items, kItemPopupZ, kItemPopupTag);
    }
    items->setInfoByItem(std::vector<int>(std::begin(kQueueItems), std::end(kQueueItems)));
}

void MilitaryCenterLayer::closeButtonCallBack() {
    NoviceGuide::canStartStep(kCloseGuideStep);
    BuildingScreenLayer::closeButtonCallBack();
}

void MilitaryCenterLayer::askCancel(const TimeStructKey& key) {
    // Kept on the screen because the alert's callback brings no key with it. Declining has no
    // callback, so the key then stays until the next question overwrites it.
    m_cancelKey = key;
    CustomAlertLayer* alert = CustomAlertLayer::GetsharedInstance();
    alert->MessageTitleType(localized("确定要取消吗?"), AlertTypeConfirmCancel);
    alert->setDelegateOKMethCancelMeth(this, engine::callfuncOSelector(&MilitaryCenterLayer::alertOkMethod), nullptr);
}

void MilitaryCenterLayer::alertOkMethod(engine::Object* /*sender*/) {
    // Look the timer up before the key is cleared on the next line. It may have ended while the
    // question was open, in which case nothing is sent.
    TimeStruct* timer = m_cancelKey.Find(m_city);
    m_cancelKey = TimeStructKey();
    if (!timer) return;
    CityBuildingNetModule* net = CityBuildingNetModule::GetsharedInstance();
    switch (timer->kind) {
    // Only a construction names its target, by the site in thirdId; the research and wall defence
    // requests take no argument. Any other kind sends nothing.
    case TimeType_Build:
        net->CancelUpgrade(m_city->GetCityBuildInfo(CityBuildViewConnect::GetsharedInstance()->GetCurSceneCityIndex(),
                                                    timer->thirdId));
        break;
    case TimeType_Research:
        net->CancelStudy();
        break;
    case TimeType_WallDefence:
        net->CancelBuildWallDefence();
        break;
    default:
        break;
    }
}
