// The dwellings' screen (building 1003, screen tag 4, z 2): the header panel, the population against its cap
// ("%d / %d"), working and idle people as two bars of a 360-unit span standing for the cap (bar pictures 30
// wide, so each bar's x-scale is its length ÷ 30; both empty for a cap of 0), the growth per hour and whether the
// population grows. The numbers are the city properties 5007 population, 5009 working, 5201 cap and 5250 growth,
// cut to whole numbers; the population is held within 0 … cap and the working people within 0 … population.
// It sends nothing. Once a game second (layer manager, tag 4) it refreshes the panel and redraws when one of the
// four numbers changed. It keeps its building by site and looks the record up each second; once it is gone
// (demolished) the screen closes. Rendering thread only.
#pragma once

#include <string>

#include "GameFramework/GameClass/Modules/City/BuildSiteKey.h"
#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/BuildingScreenLayer.h"

namespace engine {
class Sprite;
}
class CCLabelTTFAutoResize;
class UpgradeDestructLayer;
struct BuildStruct;

class DwellingsLayer : public BuildingScreenLayer {
public:
    static constexpr int kBuildId = 1003;

    ENGINE_CREATE_FUNC(DwellingsLayer)
    bool init() override;

    // Binds the record (also on an open screen), hands it to the header panel and redraws.
    void setBuildStruct(BuildStruct* record);
    // Reads the four properties and derives the shown values.
    void initData();
    // Draws the held values.
    void setView();
    // The bar length of a part: part × 360 ÷ cap (0 for a cap of 0).
    float lengthOfPopulation(int part, int cap) const;
    void Update();

    // The bound building's record while it stands, else null.
    BuildStruct* getBuildStruct() const { return m_site.find(); }
    UpgradeDestructLayer* getUpgradeLayer() const { return m_pUpgradeLayer; }

private:
    void initView();
    // Derives population, working, idle and the growth state from the raw numbers.
    void derive(int population, int working);

    UpgradeDestructLayer* m_pUpgradeLayer = nullptr;
    BuildSiteKey m_site;
    CCLabelTTFAutoResize* m_pPopulationTitleLabel = nullptr;
    CCLabelTTFAutoResize* m_pWorkingLabel = nullptr;
    CCLabelTTFAutoResize* m_pIdleLabel = nullptr;
    CCLabelTTFAutoResize* m_pStateLabel = nullptr;
    CCLabelTTFAutoResize* m_pDescribeLabel = nullptr;
    CCLabelTTFAutoResize* m_pPopulationLabel = nullptr;
    CCLabelTTFAutoResize* m_pGrowLabel = nullptr;
    engine::Sprite* m_pStateSprite = nullptr;
    engine::Sprite* m_pWorkingBar = nullptr;
    engine::Sprite* m_pIdleBar = nullptr;
    int m_nMaxPopulation = 0;
    int m_nGrowPerHour = 0;
    int m_nWorkingPopulation = 0;
    int m_nIdlePopulation = 0;
    int m_nGrowState = 0;
    int m_nPopulation = 0;
    std::string m_populationText, m_growText, m_workingText, m_idleText, m_stableText, m_growingText;
};
