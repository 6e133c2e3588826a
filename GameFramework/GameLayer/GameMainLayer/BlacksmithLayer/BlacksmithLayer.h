// The blacksmith screen (screen tag 6). At its least here: it counts the redraws of its sale page that the city
// protocol asks for when the smithy offer changes (STC_RefeshEquipBack); the pages come with the blacksmith.
#pragma once

#include "GameFramework/GameLayer/GeneralLayer/CCPRTLayer.h"

class BlacksmithLayer : public CCPRTLayer {
public:
    ENGINE_CREATE_FUNC(BlacksmithLayer)

    void STC_RefeshEquipBack() { ++m_refreshes; }
    int getRefreshCount() const { return m_refreshes; }

private:
    int m_refreshes = 0;
};
