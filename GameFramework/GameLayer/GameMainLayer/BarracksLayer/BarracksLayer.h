// The barracks screen (screen tag 2, z-order 2). At its least here: it keeps the building record it is handed and
// counts the promotion answers it is told of; its panels and buttons come with the building's screens.
#pragma once

#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/CityBuildRecordLayer.h"

class BarracksLayer : public CityBuildRecordLayer {
public:
    ENGINE_CREATE_FUNC(BarracksLayer)

    void STC_PromoteArmsSuccess() { ++m_promotions; }
    int getPromotionCount() const { return m_promotions; }

private:
    int m_promotions = 0;
};
