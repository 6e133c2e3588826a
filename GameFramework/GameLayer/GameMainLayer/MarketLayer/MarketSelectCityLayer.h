// The trade city choice (screen tag 11, z-order 5, over the market window): the cities of the fellow members of
// the player's alliance (head, officers, members; the player himself and players whose profile cannot be had are
// left out), ticked up to the alliance level's TradeCityNum, with the number of cities, the total distance, the
// trade time and the income of the choice. Missing profiles are fetched at once through profile queue 1 (busy
// indicator until they arrive). Saving hands the ticked ids, in ascending order, with the income and the time to
// the open market window and closes; the close button leaves without handing anything over. Every opening starts
// with nothing ticked. Touches: a swallowing handler at -129. Rendering thread only.
#pragma once

#include <map>
#include <vector>

#include "Engine/TableView.h"
#include "GameFramework/GameClass/GamePlayer/PlayerInfoQueueInitDelegate.h"
#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/BuildingScreenLayer.h"

class CCLabelTTFAutoResize;
class CCMenuItemButton;

class MarketSelectCityLayer : public BuildingScreenLayer,
                              public engine::TableViewDataSource,
                              public engine::TableViewDelegate,
                              public PlayerInfoQueueInitDelegate {
public:
    static constexpr int kTouchPriority = -129;

    ENGINE_CREATE_FUNC(MarketSelectCityLayer)
    ~MarketSelectCityLayer() override;
    bool init() override;
    void onExit() override;
    void registerWithTouchDispatcher() override;

    void initData();
    void loadBusinessList();
    void loadBusinessListComplete();
    void initView();
    void setView();

    void PlayerInfoQueueInitComplete(std::vector<int> ids) override;

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

    void saveButtonCallBack(engine::Object* sender);

    engine::TableView* getTableView() const { return m_table; }
    CCLabelTTFAutoResize* getCityCountLabel() const { return m_countLabel; }
    CCLabelTTFAutoResize* getDistanceLabel() const { return m_distanceLabel; }
    CCLabelTTFAutoResize* getTradeTimeLabel() const { return m_timeLabel; }
    CCLabelTTFAutoResize* getIncomeLabel() const { return m_incomeLabel; }
    CCMenuItemButton* getSaveButton() const { return m_save; }
    const std::vector<int>& getCandidates() const { return m_candidates; }
    int getMaxCities() const { return m_maxCities; }

private:
    CCLabelTTFAutoResize* m_countLabel = nullptr;
    CCLabelTTFAutoResize* m_distanceLabel = nullptr;
    CCLabelTTFAutoResize* m_timeLabel = nullptr;
    CCLabelTTFAutoResize* m_incomeLabel = nullptr;
    CCMenuItemButton* m_save = nullptr;
    engine::TableView* m_table = nullptr;
    int m_distance = 0;
    int m_tradeTime = 0;
    int m_income = 0;
    int m_chosenCount = 0;
    int m_maxCities = 0;
    std::vector<int> m_members;
    std::vector<int> m_candidates;
    std::map<int, bool> m_choice;
};
