// The alliance support requests (tab 3) tab of the expedition window: the members' requests of the alliance
// cache, the player's own left out, one ExpAllianceTableCell each, under the headers "君主", "请求时间",
// "支援军数", "路程时间" and "操作". initData (at creation and every later choice of the tab) takes the list and,
// when members' profiles are missing, asks for them as profile-queue instance 1's delegate before refresh
// builds or reloads the table (435 × 166 at (22, 13)). It withdraws from the queue when it is destroyed or
// leaves the scene. Every refresh is counted and logged. Rendering thread only.
#pragma once

#include <vector>

#include "Engine/Layer.h"
#include "Engine/TableViewDataSource.h"
#include "Engine/TableViewDelegate.h"
#include "GameFramework/GameClass/GamePlayer/PlayerInfoQueueInitDelegate.h"
#include "GameFramework/GameClass/Modules/Alliance/ATroopDispatch.h"

namespace engine {
class TableView;
}

class ExpAlliance : public engine::Layer,
                    public engine::TableViewDataSource,
                    public engine::TableViewDelegate,
                    public PlayerInfoQueueInitDelegate {
public:
    ~ExpAlliance() override;
    ENGINE_CREATE_FUNC(ExpAlliance)
    bool init() override;
    void setTouchEnabled(bool enabled) override;
    void PlayerInfoQueueInitComplete(std::vector<int> ids) override;
    void onExit() override;
    virtual void refresh();
    virtual void initData();

    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(engine::TableView* table) override;

    engine::TableView* getTable() const { return m_table; }
    const std::vector<ATroopDispatch>& getRequests() const { return m_requests; }
    int getRefreshCount() const { return m_refreshes; }
    // The times initData took the list again after the creation.
    int getDataReadCount() const { return m_dataReads; }

private:
    void initView();
    void takeList();
    void withdraw();

    engine::TableView* m_table = nullptr;
    std::vector<ATroopDispatch> m_requests;
    int m_refreshes = 0;
    int m_dataReads = 0;
};
