// The town hall's construction queue screen (building 1001, screen tag 28, z 2): the header panel, the queue
// button "排程数:%d" (queue slots: city property 5014 plus the VIP's extra slots), which offers the queue items 22101
// and 22106 in the item popup (tag 67, z 99, touch -138), and a table with one MilitaryTableCell per running timer
// of the city model (row i the i-th oldest; bottom-up). The table is 440 ÷ f wide and 120 high at touch -128 when
// the screen is built; whenever the set of running timers has changed (not only their number) a refresh replaces
// it by one 123 high at -129. setBuildStruct binds the town hall (its key; on a new or an open screen) and builds
// the screen once; Update (layer manager, tag 28, once a game second) refreshes the table, the queue title and the
// header panel, or closes the screen at once (logged) when the bound town hall has gone from its site.
//
// The cancel question of a row ("确定要取消吗?") is the screen's, bound to the row's timer key, which outlives a
// rebuild of the table: OK looks the timer up and sends 4104/9 (with the building of the timer's site in the shown
// city), 18 or 24 by its kind; a timer that has gone sends nothing. The question calls the screen back through the
// modal alert. Rendering thread only.
#pragma once

#include <vector>

#include "Engine/TableViewDataSource.h"
#include "Engine/TableViewDelegate.h"
#include "GameFramework/GameClass/Modules/City/BuildSiteKey.h"
#include "GameFramework/GameClass/Modules/City/TimeStructKey.h"
#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/BuildingScreenLayer.h"

namespace engine {
class TableView;
}
class CCLabelTTFAutoResize;
class CCMenuItemButton;
class CCPlayerSceneData;
class UpgradeDestructLayer;
struct BuildStruct;

class MilitaryCenterLayer : public BuildingScreenLayer,
                            public engine::TableViewDataSource,
                            public engine::TableViewDelegate {
public:
    static constexpr int kBuildId = 1001;
    static constexpr int kItemPopupTag = 67;
    static constexpr int kItemPopupZ = 99;
    static constexpr int kItemPopupPriority = -138;
    static constexpr int kCloseGuideStep = 20;
    static constexpr float kFirstTableHeight = 120;
    static constexpr float kTableHeight = 123;
    static constexpr int kTablePriority = -129;

    ENGINE_CREATE_FUNC(MilitaryCenterLayer)

    void setBuildStruct(BuildStruct* record);
    // The bound town hall's record as the city holds it now, or null.
    BuildStruct* getBuildStruct() const { return m_building.find(); }
    void Update();

    void queueButtonCallBack(engine::Object* sender);
    // The end of the slide out: the guide may start step 20, then the screen closes.
    void closeButtonCallBack() override;
    // Asks "确定要取消吗?" for the row's timer; OK runs alertOkMethod with that key.
    void askCancel(const TimeStructKey& key);
    void alertOkMethod(engine::Object* sender);

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

    engine::TableView* getTable() const { return m_table; }
    CCMenuItemButton* getQueueButton() const { return m_queueButton; }
    UpgradeDestructLayer* getUpgradeLayer() const { return m_panel; }
    const TimeStructKey& getCancelKey() const { return m_cancelKey; }

private:
    void initData();
    void initView();
    void setView();
    // Replaces the table by a new one of the height at the touch priority.
    void makeTable(float height, int priority);

    BuildSiteKey m_building;
    CCPlayerSceneData* m_city = nullptr;
    UpgradeDestructLayer* m_panel = nullptr;
    CCMenuItemButton* m_queueButton = nullptr;
    CCLabelTTFAutoResize* m_queueTitle = nullptr;
    engine::TableView* m_table = nullptr;
    // The timers the table was built for, oldest first.
    std::vector<TimeStructKey> m_shownTimers;
    TimeStructKey m_cancelKey;
};
