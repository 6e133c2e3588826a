// The market screen (screen tag 10, z-order 2). At its least here: it keeps the building record it is handed; its
// panels and buttons come with the building's screens.
#pragma once

#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/CityBuildRecordLayer.h"

class MarketLayer : public CityBuildRecordLayer {
public:
    ENGINE_CREATE_FUNC(MarketLayer)

    // A trade run was started.
    virtual void runBusinessSuccess() {}
};
