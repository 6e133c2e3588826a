// The institute screen (screen tag 3). At its least here: it counts the refreshes the city protocol asks for after
// a research answer (StartInstitueUI); the technic lists and research buttons come with the institute's screens.
#pragma once

#include "GameFramework/GameLayer/GeneralLayer/CCPRTLayer.h"

class InstitueLayer : public CCPRTLayer {
public:
    ENGINE_CREATE_FUNC(InstitueLayer)

    void StartInstitueUI() { ++m_starts; }
    int getStartCount() const { return m_starts; }

private:
    int m_starts = 0;
};
