// The arena (player-kill) window (screen tag 23, z-order 2, every touch claimed at -128): the player's own duel
// standing (title, hit points, honour, record, tickets needed and owned, the cool-down), the opponents' table with
// a challenge button each, and the events box in which an accepted duel is played back line by line before the
// result popup (tag 24) opens. Built, it registers the duel net module (openArena) and fills itself from the kept
// list when it is at most 300 counted seconds old, otherwise it asks for the list and the cool-down; closing
// unregisters the module. While it waits for profiles it is the delegate of profile queue 1 and leaves that
// place when destroyed. Rendering thread only.
#pragma once

#include <string>
#include <vector>

#include "Engine/ScrollView.h"
#include "Engine/TableView.h"
#include "Engine/TableViewDataSource.h"
#include "Engine/TableViewDelegate.h"
#include "GameFramework/GameClass/GamePlayer/PlayerInfoQueueInitDelegate.h"
#include "GameFramework/GameClass/Modules/Military/PlayerKillInfo.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCPRTLayer.h"

struct PKBattleRecord;
class CCMenuItemButton;
class PlayerKillTableCell;

class PlayerKillLayer : public CCPRTLayer,
                        public engine::TableViewDataSource,
                        public engine::TableViewDelegate,
                        public PlayerInfoQueueInitDelegate {
public:
    static constexpr int kRefreshSeconds = 300;
    static constexpr std::size_t kEventLines = 20;
    static constexpr std::size_t kLineBytes = 500;

    ENGINE_CREATE_FUNC(PlayerKillLayer)
    ~PlayerKillLayer() override;

    bool init() override;
    void onEnter() override;
    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return true; }
    void ccTouchMoved(engine::Touch*, engine::Event*) override {}
    void ccTouchEnded(engine::Touch*, engine::Event*) override {}
    void ccTouchCancelled(engine::Touch*, engine::Event*) override {}
    void registerWithTouchDispatcher() override;

    void initData() { m_eventsText.clear(); }
    void initView();
    void openArena();
    void setView();
    void loadPKList();
    void setUserPKInfo();
    void setTicketCount();
    void Update();
    std::string getHead(int grade) const;

    // The playback of the last duel.
    void clearBattleResult() { m_eventsText.clear(); }
    void startPK();
    void updateBattleResult();
    void showFinalResult();
    void refreshBlood(const PKBattleRecord* shown);

    void removeView(engine::Object* sender);
    void closeButtonCallBack();
    void exchangeButtonCallBack(engine::Object* sender);
    void refreshButtonCallBack(engine::Object* sender);
    // Opens the ticket exchange popup unless it is open, above the window of opener.
    static void openTicketExchange(const engine::Node* opener);
    void selectKillCell(PlayerKillTableCell*) {}

    void PlayerInfoQueueInitComplete(std::vector<int> ids) override;

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(engine::TableView* table) override;

    // The redraws of the tickets owned since the window was built (the storage answer asks for them).
    int getTicketRedrawCount() const { return m_ticketRedraws; }
    // Own standing: 0 title, 1 hit points, 2 honour, 3 record, 4 tickets needed, 5 tickets owned, 6 cool-down.
    CCLabelTTFAutoResize* getStandingLabel(int index) const;
    engine::TableView* getTable() const { return m_table; }
    CCMenuItemButton* getRefreshButton() const { return m_refreshButton; }
    engine::ScrollView* getEventsView() const { return m_eventsView; }
    engine::LabelTTF* getEventsLabel() const { return m_eventsLabel; }
    const std::string& getEventsText() const { return m_eventsText; }
    int getPlayerBlood() const { return m_playerBlood; }
    int getEnemyBlood() const { return m_enemyBlood; }

private:
    enum Standing : int { Title, Blood, Honour, Record, Needed, Owned, CoolDown, kStandingLabels };

    engine::TableView* makeTable();
    void showEvents();

    CCLabelTTFAutoResize* m_standing[kStandingLabels] = {};
    engine::TableView* m_table = nullptr;
    CCMenuItemButton* m_refreshButton = nullptr;
    std::string m_captions[kStandingLabels];
    int m_playIndex = 0;
    int m_playerBlood = 0;
    int m_enemyBlood = 0;
    std::string m_eventsText;
    // Copies of the opponents: a list answer frees the duel data's entries.
    std::vector<PlayerKillInfo> m_opponents;
    engine::LabelTTF* m_eventsLabel = nullptr;
    engine::Layer* m_eventsLayer = nullptr;
    engine::ScrollView* m_eventsView = nullptr;
    bool m_refreshed = false;
    std::vector<std::string> m_eventLines;
    std::string m_strBloodDesc;
    int m_ticketRedraws = 0;
    bool m_built = false;
};
