// The market's window (building 1006, screen tag 10, z-order 2): the header panel, the table of the trade run's
// cities (the run under way, else the chosen list), a summary (number of cities against the alliance level's
// maximum, trade time, action-point cost, income) and two buttons: "设置" opens the city choice (tag 11, z 5) for a
// player in an alliance, "开始跑商" starts a run with the chosen cities (one action point; without one it offers the
// items 20102 and 20103) and, titled "取消" while a run is under way, asks to cancel it. The trade net module is
// registered while the window is open. The alliance members' profiles are fetched once, through profile queue 1,
// after setBuildStruct; an alliance record not at hand is asked for (busy indicator until it arrives). Once a
// game second (layer manager, tag 10) the panel refreshes, the run's time counts down, a run that ended brings
// the start state back, and a market level change shows the new income. The window keeps its building by site
// and looks the record up each second; once it is gone (demolished) the window closes. The cancel question acts
// only while a run is still under way. Closing clears the two delegates. Rendering thread only.
#pragma once

#include <array>
#include <vector>

#include "Engine/TableView.h"
#include "GameFramework/GameClass/GamePlayer/PlayerInfoQueueInitDelegate.h"
#include "GameFramework/GameClass/Modules/City/BuildSiteKey.h"
#include "GameFramework/GameClass/Modules/Alliance/AllianceManagerProtocol.h"
#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/BuildingScreenLayer.h"

class CCLabelTTFAutoResize;
class CCMenuItemButton;
class UpgradeDestructLayer;
struct BuildStruct;
struct AllianceInfo;

class MarketLayer : public BuildingScreenLayer,
                    public engine::TableViewDataSource,
                    public engine::TableViewDelegate,
                    public PlayerInfoQueueInitDelegate,
                    public AllianceManagerProtocol {
public:
    static constexpr int kBuildId = 1006;
    static constexpr int kTablePriority = -129;
    static constexpr int kCityChoiceTag = 11;

    ENGINE_CREATE_FUNC(MarketLayer)

    // The maximum number of cities of an alliance record (GetAInfo's state and record): its level's TradeCityNum,
    // 0 while the record is not at hand or for level 0.
    static int tradeCityLimit(int state, const AllianceInfo& info);
    // The head, the officers and the other members, in that order.
    static std::vector<int> allianceMembers(const AllianceInfo& info);
    // What the market's and the city choice's tables share: the separator "exp_line.png" at the point, stretched,
    // the column heads "序号", "城市", "坐标", "路程" at the heights and places, and the summary box
    // "shurukuang.png" of 432 × 50 with its lower left corner at (24, boxY), all at z.
    static void addTableFrame(engine::Node* window, const engine::Point& line, float lineScale,
                              const std::array<float, 4>& headX, float headY, float boxY, int z);
    ~MarketLayer() override;
    bool init() override;
    void onExit() override;

    void setBuildStruct(BuildStruct* record);
    // The bound building's record while it stands, else null.
    BuildStruct* getBuildStruct() const { return m_site.find(); }
    void initData();
    void initView();
    void setView();
    void reloadTableView();
    void Update();
    void updateRemainTime();
    void getAllianceMemberInfo();
    void InitPlayerInfo();
    void STC_GetAInfo();
    // A trade run was started.
    virtual void runBusinessSuccess();
    void loadPlayerInfoSuccess();
    // The city choice's save: the ids, their income and trade time.
    void setChosenCities(const std::vector<int>& ids, int income, int tradeTime);

    void PlayerInfoQueueInitComplete(std::vector<int> ids) override;
    void PlayerInfoQueueInitError(std::vector<int> ids) override;
    void aDataRetrieved(AllianceMessageMap& map) override;
    void aOperationDone(AllianceMessageMap& map) override;

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(engine::TableView* table) override;

    void settingButtonCallBack(engine::Object* sender);
    void runButtonCallBack(engine::Object* sender);
    void cancelRunning(engine::Object* sender);
    void showUseGoods(engine::Object* sender);
    void closeButtonCallBack() override;

    engine::TableView* getTableView() const { return m_table; }
    UpgradeDestructLayer* getHeaderPanel() const { return m_panel; }
    CCLabelTTFAutoResize* getCityCountLabel() const { return m_countLabel; }
    CCLabelTTFAutoResize* getTradeTimeLabel() const { return m_timeLabel; }
    CCLabelTTFAutoResize* getCostLabel() const { return m_costLabel; }
    CCLabelTTFAutoResize* getIncomeLabel() const { return m_incomeLabel; }
    CCLabelTTFAutoResize* getNoticeLabel() const { return m_notice; }
    CCMenuItemButton* getSettingButton() const { return m_setting; }
    CCMenuItemButton* getRunButton() const { return m_run; }
    const std::vector<int>& getChosenCities() const { return m_chosen; }
    const std::vector<int>& getMemberIds() const { return m_members; }
    int getMaxCities() const { return m_maxCities; }

private:
    // The profile queue and the alliance cache forget this window where it is their delegate.
    void leaveDelegates();
    // The ids the table lists: the run's under way, else the chosen ones.
    const std::vector<int>& listedIds() const;

    engine::TableView* m_table = nullptr;
    UpgradeDestructLayer* m_panel = nullptr;
    CCLabelTTFAutoResize* m_countLabel = nullptr;
    CCLabelTTFAutoResize* m_timeLabel = nullptr;
    CCLabelTTFAutoResize* m_costLabel = nullptr;
    CCLabelTTFAutoResize* m_incomeLabel = nullptr;
    CCLabelTTFAutoResize* m_notice = nullptr;
    CCMenuItemButton* m_setting = nullptr;
    CCMenuItemButton* m_run = nullptr;
    int m_tradeTime = 0;
    int m_income = 0;
    int m_cityCount = 0;
    int m_allianceState = 0;
    BuildSiteKey m_site;
    int m_level = 0;
    bool m_loadProfiles = false;
    // A run is under way (as last read from the trade model).
    bool m_running = false;
    std::vector<int> m_chosen;
    std::vector<int> m_members;
    int m_maxCities = 0;
    int m_cost = 1;
    bool m_wasRunning = false;
};
