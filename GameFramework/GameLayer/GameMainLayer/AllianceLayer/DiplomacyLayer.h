// The diplomacy screen of a player without an alliance (screen tag 12, z-order 2). At its least here: whether
// the player has an application pending (the alliance cache's applied-to alliance, once cached; the alert
// "已经有联盟申请!" first when he has) and the reload of that application through the cache, counted. Its
// feature builds its content.
#pragma once

#include "Engine/Layer.h"

class DiplomacyLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(DiplomacyLayer)

    bool HaveRequisition();
    void GetAllianceAppeal();
    int getAppealReloads() const { return m_appealReloads; }

private:
    int m_appealReloads = 0;
};
