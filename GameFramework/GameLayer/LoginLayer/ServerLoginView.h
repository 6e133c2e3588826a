// The server list popup of the login scene (screen tag 42, z 2): the servers of the kept server list
// (GameRecordModule) three to a row, each a button titled with its name and state in the state's colour
// (SingleServerCell). The row count is read afresh each time the table lays itself out: (count + 2) / 3. The
// popup is built above the window and slides in with GetServerInfo; the close button slides it out and closes
// it; a server choice closes it at once. It claims and swallows every touch at -128, so nothing under it
// reacts; its table takes touches at -129 and its rows' menus at -128. Rendering thread only.
#pragma once

#include "GameFramework/GameLayer/LoginLayer/LoginListPopup.h"

namespace engine {
class TableView;
}

class ServerLoginView : public LoginListPopup {
public:
    ENGINE_CREATE_FUNC(ServerLoginView)
    bool init() override;
    void initView();

    // Slides the popup in (appear); the close button slides it out (disappear).
    void GetServerInfo() { appear(); }

    // --- table ---
    engine::Size cellSizeForTable(engine::TableView* table) override;
    unsigned int numberOfCellsInTableView(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned int row) override;

    engine::TableView* getTable() const { return m_table; }
    int getServerCount() const { return m_serverCount; }

private:
    int m_serverCount = 0;
    engine::TableView* m_table = nullptr;
};
