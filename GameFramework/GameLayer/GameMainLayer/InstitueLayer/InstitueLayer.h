// The institute screen (screen tag 3). At its least here: it keeps the institute's building record it is handed
// and counts what the city asks of it: the refreshes after a research answer (StartInstitueUI), the building of
// its research buttons (initSkill) and the presses of its first tab (pressFristBTN); the technic lists and research
// buttons come with the institute's screens.
#pragma once

#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/CityBuildRecordLayer.h"

class InstitueLayer : public CityBuildRecordLayer {
public:
    ENGINE_CREATE_FUNC(InstitueLayer)

    void StartInstitueUI() { ++m_starts; }
    int getStartCount() const { return m_starts; }
    void initSkill() { ++m_skillBuilds; }
    int getSkillBuildCount() const { return m_skillBuilds; }
    void pressFristBTN() { ++m_firstTabPresses; }
    int getFirstTabPressCount() const { return m_firstTabPresses; }

private:
    int m_starts = 0;
    int m_skillBuilds = 0;
    int m_firstTabPresses = 0;
};
