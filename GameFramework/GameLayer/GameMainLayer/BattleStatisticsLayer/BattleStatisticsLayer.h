// The battle report window (screen tag 18): the player's own side in the left column, the opponent in the right.
// It is created off-screen to the left and slides in; it swallows every touch at -129 while its menus and its
// report scroll view take -130, so nothing below reacts. It owns the records handed to it (own, target, allies)
// and deletes them when destroyed or refilled. The own head opens the army detail popup (tag 35, z 99) with the
// player's attack and defence totals; other heads only click. Rendering thread only.
#pragma once

#include <vector>

#include "Engine/Layer.h"
#include "GameFramework/GameClass/GamePlayer/PlayerInfoQueueInitDelegate.h"
#include "GameFramework/GameClass/Modules/Alliance/AllianceManagerProtocol.h"

namespace engine {
class ScrollView;
}
class CBattleResult;
class CCMenuItemButton;

class BattleStatisticsLayer : public engine::Layer,
                              public PlayerInfoQueueInitDelegate,
                              public AllianceManagerProtocol {
public:
    static constexpr int kTouchPriority = -129;
    static constexpr int kMenuTouchPriority = -130;
    static constexpr int kColumns = 2;

    ~BattleStatisticsLayer() override;
    ENGINE_CREATE_FUNC(BattleStatisticsLayer)
    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return true; }
    void registerWithTouchDispatcher() override;
    void PlayerInfoQueueInitComplete(std::vector<int> ids) override;
    void PlayerInfoQueueInitError(std::vector<int> ids) override;
    void aDataRetrieved(AllianceMessageMap& map) override;
    void aOperationDone(AllianceMessageMap& map) override;

    void initData();
    void initView();
    void addScrollView(int column);
    void btnHeadPress(engine::Object* sender);
    void disappear(engine::Object* sender = nullptr);
    void removeview();
    void DeleleBattleResultInfo();

    // Switches the report scroll view's touches (the army detail popup turns them off while it is open).
    void setReportScrollTouchEnabled(bool enabled);
    engine::ScrollView* getReportScrollView() const { return m_scroll; }
    CCMenuItemButton* getHeadButton(int column) const {
        return column >= 0 && column < kColumns ? m_head[column] : nullptr;
    }
    CCMenuItemButton* getCloseButton() const { return m_close; }
    int getColumnPlayerId(int column) const { return column >= 0 && column < kColumns ? m_columnId[column] : 0; }
    void setColumnPlayerId(int column, int id) {
        if (column >= 0 && column < kColumns) m_columnId[column] = id;
    }
    int getPageIndex() const { return m_pageIndex; }
    CBattleResult* getOwnRecord() const { return m_own; }
    CBattleResult* getTargetRecord() const { return m_target; }
    const std::vector<CBattleResult*>& getAllyRecords() const { return m_allies; }
    // Shows a report: the own side, the opponent and the allies' garrisons; the window takes the records.
    void BattleInfoSelfTargetInfoDispatchList(CBattleResult* own, CBattleResult* target,
                                              const std::vector<CBattleResult*>& allies);
    // Hands the window a set of records, deleting the set it held.
    void takeRecords(CBattleResult* own, CBattleResult* target, const std::vector<CBattleResult*>& allies);

protected:
    engine::Node* m_content = nullptr;
    engine::Layer* m_columnLayer[kColumns] = {};
    CBattleResult* m_own = nullptr;
    CBattleResult* m_target = nullptr;
    std::vector<CBattleResult*> m_allies;
    CBattleResult* m_redrawRecord = nullptr;
    int m_redrawColumn = 0;
    int m_pageIndex = -1;
    int m_columnId[kColumns] = {0, 0};

private:
    engine::ScrollView* m_scroll = nullptr;
    CCMenuItemButton* m_head[kColumns] = {};
    CCMenuItemButton* m_close = nullptr;
};
