// Screen points of the city map's build places, through the map's view position and scale.
#include <gtest/gtest.h>

#include "GameFramework/GameMapLayer/CityMap/CCityMapOperate.h"
#include "GameFramework/GameMapLayer/CityMap/CityMapLayer.h"
#include "Tests/Support/EngineDriver.h"
#include "Tests/Support/LogCapture.h"

namespace {

using engine::Point;

TEST(CityMapPoints, BuildPlacesGoThroughTheViewToTheScreen) {
    testing_support::EngineDriver driver;
    testing_support::LogCapture log;
    CityMapLayer* map = CityMapLayer::create();
    // Index 5 stands at (28, 13): map pixels (1830, 1965), node point (1830, 900 − 1965).
    EXPECT_EQ(CCityMapOperate::GetIntance()->MapToScreen(Point(28, 13), Point(0, 0)), Point(1830, 1965));
    map->setPosition(-1500, 1200);
    EXPECT_EQ(map->ConvertBuildIndexToUI(5), Point(330, 135));
    map->setScale(0.5f); // about the layer's centre (240, 160)
    EXPECT_EQ(map->ConvertBuildIndexToUI(5),
              Point(-1500 + 240 + (1830 - 240) * 0.5f, 1200 + 160 + (-1065 - 160) * 0.5f));
    EXPECT_EQ(map->ConvertBuildIndexToUI(29), map->ConvertXYToUI(Point(2, 22)));
    log.clear();
    EXPECT_EQ(CCityMapOperate::GetIntance()->GetBuildImageDrawPoistion(30), Point(0, 0));
    EXPECT_TRUE(log.contains("Can not get the build draw position!"));
}

TEST(CityMapPoints, TheScreenPointFollowsTheWindowsPixels) {
    testing_support::EngineDriver driver(1136, 640); // 568 × 320 points, 1136 × 640 pixels
    CityMapLayer* map = CityMapLayer::create();
    map->setPosition(-1500, 1200);
    const Point at = map->ConvertBuildIndexToUI(5);
    EXPECT_FLOAT_EQ(at.x, 330 / (1136.0f / 960));
    EXPECT_FLOAT_EQ(at.y, 135);
}

} // namespace
