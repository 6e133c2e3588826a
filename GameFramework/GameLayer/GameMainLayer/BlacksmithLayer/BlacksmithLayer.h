// The blacksmith screen (screen tag 6). At its least here: it keeps the blacksmith's building record it is handed
// and counts the redraws of its sale page that the city protocol asks for when the smithy offer changes
// (STC_RefeshEquipBack); the pages come with the blacksmith.
#pragma once

#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/CityBuildRecordLayer.h"

class BlacksmithLayer : public CityBuildRecordLayer {
public:
    ENGINE_CREATE_FUNC(BlacksmithLayer)

    void STC_RefeshEquipBack() { ++m_refreshes; }
    int getRefreshCount() const { return m_refreshes; }

private:
    int m_refreshes = 0;
};
