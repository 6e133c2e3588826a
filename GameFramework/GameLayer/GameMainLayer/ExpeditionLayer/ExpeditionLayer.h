// The expedition screen (screen tag 8, z-order 2).
// So far the screen itself, which its opener creates and adds, and the hooks the military module calls on it when
// it is open: RefreshView after the march and relation answers, expeditionSuccess after a campaign set out. Its
// feature builds its content and fills the hooks in.
#pragma once

#include "Engine/Layer.h"
#include "Framework/NetworkFramework/SocketConn/ViewShowRefreshDelegate.h"

class ExpeditionLayer : public engine::Layer, public ViewShowRefreshDelegate {
public:
    ENGINE_CREATE_FUNC(ExpeditionLayer)

    void RefreshView() override {}
    virtual void expeditionSuccess() {}
};
