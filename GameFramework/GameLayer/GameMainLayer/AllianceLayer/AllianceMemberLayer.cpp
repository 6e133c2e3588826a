/*
 * Flattens the alliance record into three parallel lists (ids, current and accumulated
 * contribution), president first, and serves the table from them. GetAInfo is both start and
 * retry: while the cache answers 1 the layer registers as its delegate and waits, and the callback
 * runs GetAInfo again. Otherwise InitDate fills the lists, asks for missing profiles and makes the
 * table, in that order, because the table's data source methods read the lists.
 */
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceMemberLayer.h"

#include <algorithm>

#include "Engine/Menu.h"
#include "Engine/Sprite.h"
#include "Engine/TableView.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/Modules/Alliance/CAllianceInfoDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceScreens.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"

using namespace alliance_screens;

namespace {

constexpr float kRowHeight = 35;
// The table stands at y 22, so its top edge is 22 + 173 = 195, where initView puts the line under
// the headings; change these together. About 4.9 rows are visible.
constexpr float kTableHeight = 173;

} // namespace

bool AllianceMemberLayer::init() {
    if (!engine::Layer::init()) return false;
    m_table = nullptr;
    initView();
    return true;
}

void AllianceMemberLayer::initView() {
    m_cache = CAllianceInfoDataManage::GetIntance();
    if (engine::Sprite* line = engine::Sprite::createWithSpriteFrameName("exp_line.png")) {
        line->setAnchorPoint(engine::Point(0, 1));
        line->setScaleX(19);
        line->setPosition(engine::Point(0, 195));
        addChild(line, 1);
    }
    const struct {
        const char* key;
        float x, width;
    } heads[] = {{"名称", 32, 50}, {"等级", 87, 40}, {"坐标", 130, 50}, {"职位", 192, 40}, {"贡献值", 250, 70}};
    for (const auto& head : heads)
        addLabel(this, localized(head.key), engine::Size(head.width, 20), 12, engine::Point(0, 1),
                 engine::Point(head.x, 213), 1);
    CCMenuItemButton* refresh = CCMenuItemButton::itemFromFrameAndTitle(
        "button.png", "button2.png", "button_gray.png", localized("刷新"), 12, this,
        engine::menuSelector(&AllianceMemberLayer::PressBTNRefeshFriendList), kTextColour, kFont);
    refresh->setPosition(engine::Point(412, 205));
    engine::Menu* menu = engine::Menu::create(refresh, nullptr);
    menu->setPosition(engine::Point(0, 0));
    addChild(menu, 0);
    // Comes last: a record already in the cache builds the table at once, through m_cache.
    GetAInfo();
}

void AllianceMemberLayer::onExit() {
    leaveCacheSlots(this);
    leaveProfileQueue(this);
    engine::Layer::onExit();
}

void AllianceMemberLayer::setTouchEnabled(bool enabled) {
    engine::Layer::setTouchEnabled(enabled);
    if (m_table) m_table->setTouchEnabled(enabled);
}

// The president is tested first, so an id that also stood among the elders counts as president. An
// id found in neither place is reported as an ordinary member.
Alliance_Job_Type AllianceMemberLayer::GetAllianceJob(unsigned int playerId) const {
    if (playerId == m_info.mHeadPID) return Alliance_Job_President;
    const auto& elders = m_info.mManagerIDs;
    if (std::find(elders.begin(), elders.end(), playerId) != elders.end()) return Alliance_Job_Manager;
    return Alliance_Job_Member;
}

void AllianceMemberLayer::GetAInfo() {
    if (m_cache->GetAInfo(m_info) == 1) {
        m_cache->setDelegate(this);
        startBusy();
        return;
    }
    InitDate();
}

void AllianceMemberLayer::InitDate() {
    // assign drops the previous fill, so a refresh does not double the rows.
    m_ids.assign(1, static_cast<int>(m_info.mHeadPID));
    m_cntr.assign(1, m_info.mHeadCntr);
    m_cntrAcc.assign(1, m_info.mHeadCntrAcc);
    // Each id list with its two contribution lists; a list that came short reads 0.
    auto append = [this](const std::vector<unsigned int>& ids, const std::vector<int>& cntr,
                         const std::vector<int>& acc) {
        // The three lists grow together, so one index serves them all in tableCellAtIndex. With
        // ids {7, 9} and contributions {50}, 7 gets 50 and 9 gets 0.
        for (std::size_t i = 0; i < ids.size(); ++i) {
            m_ids.push_back(static_cast<int>(ids[i]));
            m_cntr.push_back(i < cntr.size() ? cntr[i] : 0);
            m_cntrAcc.push_back(i < acc.size() ? acc[i] : 0);
        }
    };
    append(m_info.mManagerIDs, m_info.mManagerCntr, m_info.mManagerCntrAcc);
    append(m_info.mMemberIDs, m_info.mMemberCntr, m_info.mMemberCntrAcc);
    InitPlayerInfo();
    makeTable();
}

void AllianceMemberLayer::InitPlayerInfo() {
    askMissingProfiles(this, std::vector<unsigned int>(m_ids.begin(), m_ids.end()));
}

void AllianceMemberLayer::makeTable() {
    if (m_table) removeChild(m_table, true);
    m_table = engine::TableView::create(this, engine::Size(tableWidth(460), kTableHeight));
    m_table->setDelegate(this);
    m_table->setAnchorPoint(engine::Point(0, 0));
    m_table->setPosition(engine::Point(0, 22));
    m_table->setTouchPriority(kTablePriority);
    addChild(m_table, 1);
}

engine::Size AllianceMemberLayer::cellSizeForTable(engine::TableView*) {
    return engine::Size(tableWidth(460), kRowHeight);
}

unsigned int AllianceMemberLayer::numberOfCellsInTableView(engine::TableView*) {
    return static_cast<unsigned int>(m_ids.size());
}

engine::TableViewCell* AllianceMemberLayer::tableCellAtIndex(engine::TableView* table, unsigned int idx) {
    auto* cell = dynamic_cast<AllianceMemberTableCell*>(table->dequeueCell());
    if (!cell) cell = AllianceMemberTableCell::create();
    const std::size_t n = m_ids.size();
    // The arithmetic below is unsigned: an index past the list would wrap to a huge k.
    if (idx >= n) return cell;
    // Table index 0 is the bottom row, so the list is read backwards: with 4 members, index 3
    // gives k = 0, the president, and index 0 gives k = 3, the last id.
    const std::size_t k = n - 1 - idx;
    cell->setContentByStruct(static_cast<int>(n - idx));
    m_viewerJob = GetAllianceJob(static_cast<unsigned int>(GeneralDataManage::GetIntance()->GetPlayID()));
    cell->SetEPAllianceJob(m_viewerJob);
    cell->SetAllianceJob(GetAllianceJob(static_cast<unsigned int>(m_ids[k])));
    cell->SetCntr(m_cntr[k]);
    cell->SetCntrAcc(m_cntrAcc[k]);
    // Must follow the setters, since it writes the labels and switches the button from the values
    // they stored.
    cell->setContentWithAlliMember(m_ids[k]);
    return cell;
}

void AllianceMemberLayer::PressBTNRefeshFriendList(engine::Object*) {
    playClick();
    m_cache->UpdateMemberList();
    m_cache->setDelegate(this);
    startBusy();
}

void AllianceMemberLayer::STC_GetAInfo() {
    // Slot and indicator are released before the retry, because GetAInfo may have to wait again
    // and take both; released afterwards, that new wait would lose its observer.
    m_cache->setDelegate(nullptr);
    stopBusy();
    GetAInfo();
}

void AllianceMemberLayer::aDataRetrieved(AllianceMessageMap& map) {
    if (valueOf(map, AllianceDataTypeKey) == 1) STC_GetAInfo();
}

void AllianceMemberLayer::aOperationDone(AllianceMessageMap& map) {
    if (valueOf(map, AllianceOperationTypeKey) == 1) STC_GetAInfo();
}

// The ids are not needed: new cells look their profiles up again as they are filled.
void AllianceMemberLayer::PlayerInfoQueueInitComplete(std::vector<int>) {
    makeTable();
}
