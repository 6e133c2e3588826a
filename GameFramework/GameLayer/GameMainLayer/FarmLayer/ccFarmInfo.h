// The farm news: a modal window over the farm scene (screen tag 41) listing the events of the farm shown,
// newest at the top, with the amounts involved; the owner can delete them all, and a line of another player
// opens the player menu on the own farm. The list is loaded whole by one request when the window opens.
#pragma once

#include "Engine/Geometry.h"
#include "Engine/Layer.h"
#include "Engine/TableViewCell.h"
#include "Engine/TableViewDataSource.h"
#include "Engine/TableViewDelegate.h"

namespace engine {
class Sprite;
class TableView;
} // namespace engine
class CCFarm;
class CCLabelTTFAutoResize;
class CCMenuItemButton;
class CFarmEventManage;
struct FarmEventStruct;

// One line of the farm news, 428 × 34: the time on the left and the event's text in its kind's colour.
class ccFarmInfoCell : public engine::TableViewCell {
public:
    ENGINE_CREATE_FUNC(ccFarmInfoCell)
    void initCellWith(const FarmEventStruct* event, const CFarmEventManage* events);
    int getPlayerId() const { return m_playerId; }
    CCLabelTTFAutoResize* getTimeLabel() const { return m_time; }
    CCLabelTTFAutoResize* getTextLabel() const { return m_text; }

    // The event's text by its kind (empty for a kind other than 0 to 3) and its colour.
    static std::string EventText(const FarmEventStruct& event, const CFarmEventManage& events);
    static engine::Color3B EventColour(int kind);

private:
    int m_playerId = 0;
    CCLabelTTFAutoResize* m_time = nullptr;
    CCLabelTTFAutoResize* m_text = nullptr;
};

class ccFarmInfo : public engine::Layer, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static constexpr int kTouchPriority = -128;
    static constexpr int kListPriority = -129;
    static constexpr int kArrowsFrom = 7;

    ENGINE_CREATE_FUNC(ccFarmInfo)
    bool init() override;
    void onEnter() override;

    void setFarm(CCFarm* farm) { m_farm = farm; }
    virtual void turnPage(int page, int unused, int total);
    void loadDataFrist();
    void loadDataSuccess();
    void loadDataFailed();
    void STC_ClearFarmEvent();
    void closeCallBack(engine::Object* sender);
    void cleanAllCallBack(engine::Object* sender);
    void removeview();
    void stopWaiting();

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    engine::TableView* getTable() const { return m_table; }
    CCMenuItemButton* getDeleteAllButton() const { return m_deleteAll; }
    engine::Sprite* getUpArrow() const { return m_up; }
    engine::Sprite* getDownArrow() const { return m_down; }
    int getCurrentPage() const { return m_page; }

private:
    CCMenuItemButton* m_deleteAll = nullptr;
    CCFarm* m_farm = nullptr;
    engine::TableView* m_table = nullptr;
    CFarmEventManage* m_events = nullptr;
    engine::Point m_lastTouch;
    engine::Sprite* m_up = nullptr;
    engine::Sprite* m_down = nullptr;
    int m_page = -1;
};
