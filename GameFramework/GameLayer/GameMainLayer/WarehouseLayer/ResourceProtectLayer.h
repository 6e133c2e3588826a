// The resource protection screen (screen tag 88). At its least here: it counts the reloads the city protocol asks
// for after a protection answer (initData); the stocks, sliders and buttons come with the warehouse's screens.
#pragma once

#include "GameFramework/GameLayer/GeneralLayer/CCPRTLayer.h"

class ResourceProtectLayer : public CCPRTLayer {
public:
    ENGINE_CREATE_FUNC(ResourceProtectLayer)

    void initData() { ++m_loads; }
    int getLoadCount() const { return m_loads; }

private:
    int m_loads = 0;
};
