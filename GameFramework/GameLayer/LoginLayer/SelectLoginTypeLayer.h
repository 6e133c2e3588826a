// The login-method list (screen tag 43): a popup that lists the login methods of the store channel
// (MarketAPI::getMarketShowLoginType: "0", "1", … → {"ID", "name"}) as a vertical table of SingleTypeCell
// rows, filled from the top. A row's own button makes the choice; the list reacts to nothing but its close
// button, and it claims and swallows every touch at -128 so nothing under it reacts (its table takes touches
// at -129, first). Whoever shows it runs init, adds it to the current scene under tag 43 above the login
// screen and calls ShowTypeInfo; it starts above the window. A channel without a login-method dictionary
// gives an empty table. Rendering thread only.
#pragma once

#include "GameFramework/GameLayer/LoginLayer/LoginListPopup.h"

namespace engine {
class Dictionary;
class TableView;
} // namespace engine

class SelectLoginTypeLayer : public LoginListPopup {
public:
    ENGINE_CREATE_FUNC(SelectLoginTypeLayer)
    bool init() override;
    void initView();
    void initData() {}
    void WriteToPlist() {}

    // Slides the list in (appear); the close button slides it out (disappear).
    void ShowTypeInfo() { appear(); }

    // --- table ---
    unsigned int numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned int idx) override;

    engine::TableView* getTable() const { return m_table; }

private:
    // The channel's login methods as last fetched for the row count (not owned).
    engine::Dictionary* m_loginTypes = nullptr;
    engine::TableView* m_table = nullptr;
};
