// The wars (tab 2) tab of the expedition window. So far the least the window uses: creation and the refresh
// operations it calls, each counted (the refresh also logged); its feature builds the list.
#pragma once

#include "Engine/Layer.h"
#include "Engine/Log.h"

class ExpBattling : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(ExpBattling)
    virtual void refresh() {
        ++m_refreshes;
        engine::log("%s::refresh", "ExpBattling");
    }
    virtual void reloadTableView() { ++m_reloads; }
    virtual void initData() { ++m_dataReads; }
    int getRefreshCount() const { return m_refreshes; }
    int getReloadCount() const { return m_reloads; }
    int getDataReadCount() const { return m_dataReads; }

private:
    int m_refreshes = 0;
    int m_reloads = 0;
    int m_dataReads = 0;
};
