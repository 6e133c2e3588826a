// The plant information popup of the farm scene, opened where the player tapped a soil in view mode: the crop's
// name and level, the time left until it is ripe or that it is ripe, whether it was stolen from, and on the own
// farm what an early harvest would give now or what is left of the standard yield. It is rewritten once a
// second (the farm screen's step) with the time the soil has counted down.
#pragma once

#include <string>

#include "Engine/Geometry.h"
#include "GameFramework/GameLayer/GameMainLayer/FarmLayer/FarmPopupLayer.h"

class CCLabelTTFAutoResize;
class CFarmDataManage;
class DecoratedBox;
struct FarmStruct;

class PlantInfoView : public FarmPopupLayer {
public:
    ENGINE_CREATE_FUNC(PlantInfoView)
    bool init() override;

    // Fills the popup for a soil at a touch point (window coordinates, origin at the top left) and lets it
    // appear; a crop without a name leaves it unseen.
    void setText(const FarmStruct* soil, const engine::Point& point);
    void updateText();
    // The once-a-second refresh, called by the farm screen; the engine's update(dt) stays beside it.
    using FarmPopupLayer::update;
    void update();
    void onTimer();

    // The early share in percent of a soil with growth time T and `remaining` seconds left; 100 when T is 0.
    static int EarlyShare(int growthTime, int remaining);

    CCLabelTTFAutoResize* getLine1() const { return m_line1; }
    CCLabelTTFAutoResize* getLine2() const { return m_line2; }
    DecoratedBox* getBackground() const { return m_background; }
    int getYield() const { return m_yield; }
    int getEarlyYield() const { return m_early; }
    int getEarlyShare() const { return m_share; }

protected:
    void forgetOnFarm(CCFarm& farm) override;

private:
    const FarmStruct* soil() const;
    void computeEarly();

    DecoratedBox* m_background = nullptr;
    CCLabelTTFAutoResize* m_line1 = nullptr;
    CCLabelTTFAutoResize* m_line2 = nullptr;
    std::string m_text1;
    std::string m_text2;
    // The soil is found again by its id in the farm data at each read, so a record replaced meanwhile is
    // never read through a stale pointer.
    int m_soilId = 0;
    int m_cropKey = 0;
    CFarmDataManage* m_farmData = nullptr;
    int m_growthTime = 0;
    int m_yield = 0;
    int m_stolen = 0;
    float m_shareLeft = 1;
    std::string m_cropName;
    int m_level = 0;
    int m_remaining = 0;
    int m_share = 0;
    int m_early = 0;
    bool m_friendFarm = false;
};
