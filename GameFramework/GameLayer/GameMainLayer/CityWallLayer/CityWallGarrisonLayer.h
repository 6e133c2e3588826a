// The wall garrison screen (screen tag 27, z-order 2). At its least here: it counts the openings the building menu
// asks for (openCityWallGarrison); the troop lists and sliders come with the wall's screens.
#pragma once

#include "GameFramework/GameLayer/GeneralLayer/CCPRTLayer.h"

class CityWallGarrisonLayer : public CCPRTLayer {
public:
    ENGINE_CREATE_FUNC(CityWallGarrisonLayer)

    void openCityWallGarrison() { ++m_openings; }
    int getOpenCount() const { return m_openings; }

private:
    int m_openings = 0;
};
