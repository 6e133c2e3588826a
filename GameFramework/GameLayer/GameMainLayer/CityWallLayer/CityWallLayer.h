// The city wall screen (screen tag 7). At its least here: it keeps the wall's building record it is handed and
// counts the reloads the city protocol asks for after a wall-defence demolition (initData, then setView); the
// defence lists and the garrison come with the wall's screens.
#pragma once

#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/CityBuildRecordLayer.h"

class CityWallLayer : public CityBuildRecordLayer {
public:
    ENGINE_CREATE_FUNC(CityWallLayer)

    void initData() { ++m_dataLoads; }
    void setView() { ++m_viewLoads; }
    int getDataLoadCount() const { return m_dataLoads; }
    int getViewLoadCount() const { return m_viewLoads; }

private:
    int m_dataLoads = 0;
    int m_viewLoads = 0;
};
