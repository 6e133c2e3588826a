// The member tab of the alliance window: a table of every member of the player's alliance, top to bottom the
// president, the elders and the ordinary members in the record's order, one AllianceMemberTableCell of 35
// points each, under the column headings and a refresh button. The record is the alliance cache's; while a
// part of it is fetched the tab waits (pending observer, busy indicator) and rebuilds on data type 1. Names,
// levels and cells come from the profile cache; missing profiles are asked of profile queue 1 and the table is
// made again when they arrive. Leaving the scene it clears the cache's pending slot and the queue's delegate
// where they still point at it. Rendering thread only.
#pragma once

#include <vector>

#include "Engine/Layer.h"
#include "Engine/TableViewDataSource.h"
#include "Engine/TableViewDelegate.h"
#include "GameFramework/GameClass/GamePlayer/PlayerInfoQueueInitDelegate.h"
#include "GameFramework/GameClass/Modules/Alliance/AllianceInfo.h"
#include "GameFramework/GameClass/Modules/Alliance/AllianceManagerProtocol.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceMemberTableCell.h"

class CAllianceInfoDataManage;
namespace engine {
class TableView;
} // namespace engine

class AllianceMemberLayer : public engine::Layer,
                            public engine::TableViewDataSource,
                            public engine::TableViewDelegate,
                            public AllianceManagerProtocol,
                            public PlayerInfoQueueInitDelegate {
public:
    static constexpr int kTablePriority = -128;

    ENGINE_CREATE_FUNC(AllianceMemberLayer)
    bool init() override;
    void onExit() override;
    void setTouchEnabled(bool enabled) override;

    void ReloadView() { GetAInfo(); }
    int ManagerNuns() const { return static_cast<int>(m_info.mManagerIDs.size()); }
    Alliance_Job_Type GetAllianceJob(unsigned int playerId) const;
    void setAllianceId(unsigned int) {}
    void PressBTNRefeshFriendList(engine::Object* sender);

    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}
    engine::Size cellSizeForTable(engine::TableView* table) override;
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(engine::TableView* table) override;

    void aDataRetrieved(AllianceMessageMap& map) override;
    void aOperationDone(AllianceMessageMap& map) override;
    void PlayerInfoQueueInitComplete(std::vector<int> ids) override;

    engine::TableView* getTableView() const { return m_table; }
    const std::vector<int>& getMemberIds() const { return m_ids; }
    Alliance_Job_Type getViewerJob() const { return m_viewerJob; }

private:
    void initView();
    void GetAInfo();
    void InitDate();
    void InitPlayerInfo();
    void makeTable();
    void STC_GetAInfo();

    CAllianceInfoDataManage* m_cache = nullptr;
    AllianceInfo m_info;
    std::vector<int> m_ids, m_cntr, m_cntrAcc;
    Alliance_Job_Type m_viewerJob = Alliance_Job_Member;
    engine::TableView* m_table = nullptr;
};
