// The declared-wars tab of the expedition target chooser (tab 3). So far the least the chooser uses: creation,
// its reload and its touch switch; the player-target feature builds the list.
#pragma once

#include "Engine/Layer.h"

class TargetDeclared : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(TargetDeclared)
    virtual void reloadTableView() { ++m_reloads; }
    int getReloadCount() const { return m_reloads; }

private:
    int m_reloads = 0;
};
