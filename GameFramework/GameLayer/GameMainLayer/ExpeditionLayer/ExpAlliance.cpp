/*
 * Lists the alliance members who ask for support and makes sure their profiles are cached before
 * the rows are drawn. takeList copies the requests and either refreshes at once or registers this
 * layer with the profile queue, whose completion call then refreshes. The table is created by the
 * first refresh and reloaded by later ones, reading its rows from m_requests. withdraw ends the
 * registration on completion, on leaving the scene and on destruction.
 */
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/ExpAlliance.h"

#include "Engine/Log.h"
#include "Engine/TableView.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/Modules/Alliance/AllianceInfo.h"
#include "GameFramework/GameClass/Modules/Alliance/CAllianceInfoDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfoQueueDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/ExpAllianceTableCell.h"
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/ExpeditionLists.h"

using namespace expedition_lists;

// The queue would otherwise keep a pointer to a destroyed layer.
ExpAlliance::~ExpAlliance() {
    withdraw();
}

bool ExpAlliance::init() {
    if (!engine::Layer::init()) return false;
    initView();
    takeList();
    return true;
}

void ExpAlliance::initView() {
    setTouchEnabled(true);
    const Header headers[] = {
        {"君主", 75, 95}, {"请求时间", 193, 60}, {"支援军数", 295, 60}, {"路程时间", 368, 65}, {"操作", 430, 120}};
    addHeaders(this, headers, sizeof headers / sizeof headers[0], engine::Point(231, 183));
}

// Counts only repeated reads, since init calls takeList directly.
void ExpAlliance::initData() {
    ++m_dataReads;
    takeList();
}

void ExpAlliance::takeList() {
    // Cleared first, so a player without an alliance gets an empty list.
    m_requests.clear();
    CAllianceInfoDataManage* alliance = CAllianceInfoDataManage::GetIntance();
    AllianceInfo info;
    alliance->GetAInfo(info);
    if (alliance->HaveAlliance()) {
        std::vector<ATroopDispatch> all;
        alliance->GetAllianceTroopDispatch(all);
        const unsigned int own = static_cast<unsigned int>(GeneralDataManage::GetIntance()->GetPlayID());
        for (const ATroopDispatch& request : all)
            if (request.mPID != own) m_requests.push_back(request);
    }
    std::vector<int> missing;
    for (const ATroopDispatch& request : m_requests) {
        const int id = static_cast<int>(request.mPID);
        // Only uncached members are asked for; if 2 of 5 are missing, the queue gets 2 ids.
        if (!cachedProfile(id)) missing.push_back(id);
    }
    if (missing.empty()) {
        refresh();
        return;
    }
    PlayerInfoQueueDataManage* queue =
        PlayerInfoQueueDataManage::GetsharedInstance(PlayerInfoQueueDataManageType_Immediate);
    // Registered before the request, so that even an immediate answer finds its receiver.
    queue->setDelegate(this);
    queue->Request(missing);
}

void ExpAlliance::PlayerInfoQueueInitComplete(std::vector<int> /*ids*/) {
    // Withdrawn first, so later completions of the shared queue no longer reach this tab.
    withdraw();
    refresh();
}

void ExpAlliance::refresh() {
    ++m_refreshes;
    engine::log("%s::refresh", "ExpAlliance");
    if (m_table) {
        m_table->reloadData();
        return;
    }
    m_table = addTable(this, this, this, engine::Size(tableWidth(), 166), engine::Point(22, 13));
    // Touch may have been switched before the table existed, so the new table takes over the
    // layer's state.
    m_table->setTouchEnabled(isTouchEnabled());
    // Skips a second load when adding the table has already filled it.
    if (!m_table->isLoaded()) m_table->reloadData();
}

void ExpAlliance::setTouchEnabled(bool enabled) {
    engine::Layer::setTouchEnabled(enabled);
    // There is no table yet when initView calls this.
    if (m_table) m_table->setTouchEnabled(enabled);
}

void ExpAlliance::onExit() {
    withdraw();
    engine::Layer::onExit();
}

void ExpAlliance::withdraw() {
    PlayerInfoQueueDataManage* queue =
        PlayerInfoQueueDataManage::ExistingInstance(PlayerInfoQueueDataManageType_Immediate);
    // The queue is shared, so the delegate is cleared only while it is still this layer; another
    // receiver stays registered.
    if (queue && queue->getDelegate() == this) queue->setDelegate(nullptr);
}

engine::Size ExpAlliance::cellSizeForTable(engine::TableView* /*table*/) {
    return engine::Size(tableWidth(), kRowHeight);
}

unsigned int ExpAlliance::numberOfCellsInTableView(engine::TableView* /*table*/) {
    return static_cast<unsigned int>(m_requests.size());
}

engine::TableViewCell* ExpAlliance::tableCellAtIndex(engine::TableView* table, unsigned int idx) {
    auto* cell = dynamic_cast<ExpAllianceTableCell*>(table->dequeueCell());
    if (!cell) {
        cell = new ExpAllianceTableCell("cell-identifier");
        // Hands the new cell to the autorelease pool; the table has to retain it to keep it.
        cell->autorelease();
    }
    // The list can already be shorter than the rows the table last loaded, because takeList
    // replaces it before the profiles arrive. An index beyond it leaves the cell's content alone.
    if (idx < m_requests.size()) cell->setContentByStruct(m_requests[idx]);
    return cell;
}
