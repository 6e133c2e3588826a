/*
 * Checks the city map singleton's coordinate conversion, zoom limits, fixed draw positions and
 * building picture lookup. Each test starts without an earlier instance and with a freshly written
 * picture list, then reaches the object through operate(). Scale and loaded data live in that
 * shared instance, so order matters inside a test: starting values are read before any setter, and
 * files are replaced before the first lookup.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "GameFramework/GameMapLayer/CityMap/CCityMapOperate.h"
#include "Tests/Support/CityMapAssets.h"
#include "Tests/Support/GameAssets.h"
#include "Tests/Support/LogCapture.h"

using engine::Point;
using testing_support::GameAssets;
using testing_support::LogCapture;

namespace {

class CCityMapOperateTest : public ::testing::Test {
protected:
    GameAssets assets;
    LogCapture log;

    void SetUp() override {
        CCityMapOperate::DestoryIntance();
        assets.write("LocalPlist/CityBuildImage.plist", testing_support::cityBuildImages());
    }
    // Runs before the fixture's members are destroyed, so the instance goes while assets and log
    // still exist.
    void TearDown() override { CCityMapOperate::DestoryIntance(); }
    static CCityMapOperate* operate() { return CCityMapOperate::GetIntance(); }
};

TEST_F(CCityMapOperateTest, TilePlacesAndMapPixelsConvertBothWays) {
    Point remainder;
    EXPECT_EQ(operate()->MapToScreen(Point(0, 0), Point(0, 0)), Point(1380, 1350));
    // The ranges start below zero, so negative columns and rows must survive the round trip too. A
    // place's own pixel lies exactly on the grid, hence the zero remainder.
    for (int column = -5; column <= 40; column += 3) {
        for (int row = -3; row <= 50; row += 4) {
            const Point place(static_cast<float>(column), static_cast<float>(row));
            const Point pixels = operate()->MapToScreen(place, Point(0, 0));
            EXPECT_EQ(operate()->ScreenToMap(pixels, remainder), place) << column << ", " << row;
            EXPECT_EQ(remainder, Point(0, 0));
        }
    }
    // Half a tile below the place's top corner, fractions dropped: the same place, 15 past both divisions.
    EXPECT_EQ(operate()->ScreenToMap(Point(1380.9f, 1365.5f), remainder), Point(0, 0));
    EXPECT_EQ(remainder, Point(15, 15));
    // The offset moves the pixels: x by offset.x - offset.y, y by their half sum.
    EXPECT_EQ(operate()->MapToScreen(Point(0, 0), Point(10, 4)), Point(1386, 1357));
}

TEST_F(CCityMapOperateTest, OneZoomStepStaysWithinTheScaleLimitsAndNeverJumpsMoreThanATenth) {
    const struct {
        float scale, factor, expected;
    } cases[] = {
        {0.4f, 1.1f, 0.44f}, // the first load
        {0.95f, 1.2f, 1.0f}, // held at 1
        {0.4f, 1.5f, 0.4f},  // 0.6 would be a jump of 0.2
        {0.45f, 0.5f, 0.4f}, // held at 0.4, 0.05 away
        {0.8f, 0.9f, 0.72f}, // 0.08 away
        {0.8f, 0.8f, 0.8f},  // 0.64 would be 0.16 away
        {0.6f, 1.1f, 0.66f},
    };
    // The limit applies before the jump test: 0.95 × 1.2 = 1.14 is first held at 1, only 0.05
    // away, and so is accepted. A refused step leaves the scale as it was. SetScale gives each
    // case its own start, since all share one instance.
    for (const auto& c : cases) {
        operate()->SetScale(c.scale);
        operate()->touchesZoomInOut(c.factor);
        EXPECT_FLOAT_EQ(operate()->GetScale(), c.expected) << c.scale << " × " << c.factor;
    }
}

TEST_F(CCityMapOperateTest, TheScaleStartsAtItsLowerLimitAndIsHeldWithinIt) {
    EXPECT_FLOAT_EQ(operate()->GetScale(), 0.4f);
    // NaN fails every ordered comparison, so simple below and above tests would let it through; it
    // must end at the lower limit.
    const struct {
        float given, kept;
    } cases[] = {{2, 1}, {0.7f, 0.7f}, {0.1f, 0.4f}, {-3, 0.4f}, {std::numeric_limits<float>::quiet_NaN(), 0.4f}};
    for (const auto& c : cases) {
        operate()->SetScale(c.given);
        EXPECT_FLOAT_EQ(operate()->GetScale(), c.kept) << c.given;
    }
}

TEST_F(CCityMapOperateTest, DrawPlacesComeFromTheFixedTableAndOtherIndexesGiveTheOrigin) {
    EXPECT_EQ(operate()->GetBuildImageDrawPoistion(1), Point(10, 10));
    EXPECT_EQ(operate()->GetBuildImageDrawPoistion(22), Point(24, 44));
    EXPECT_EQ(operate()->GetBuildImageDrawPoistion(29), Point(2, 22));
    // Checked before index 30 is tried, so the single message counted afterwards belongs to that
    // call.
    EXPECT_FALSE(log.contains("Can not get the build draw position!"));
    EXPECT_EQ(operate()->GetBuildImageDrawPoistion(30), Point(0, 0));
    EXPECT_EQ(log.count("Can not get the build draw position!"), 1);
}

TEST_F(CCityMapOperateTest, BuildingPicturesAreFoundByIdAndBandWithinTheBandsGiven) {
    const struct {
        int id, band;
        std::string name;
        int x;
    } cases[] = {
        {1001, 0, "BaseBlockLayer", 1},
        {1001, 2, "SeniorBlockLayer", 1},
        {1005, 1, "MiddleBlockLayer", 5},
        {1005, 2, "", -7},
        {1002, 0, "", -7},
        {1001, 3, "", -7},
        {1001, -1, "", -7},
    };
    for (const auto& c : cases) {
        // No expected coordinate of a found picture is -7, so a surviving -7 shows that a failed
        // lookup left both outputs untouched.
        int x = -7, y = -7;
        EXPECT_EQ(operate()->GetCityBuildImage(c.id, c.band, x, y), c.name) << c.id << " band " << c.band;
        EXPECT_EQ(x, c.x) << c.id << " band " << c.band;
        EXPECT_EQ(y, c.name.empty() ? -7 : 0);
    }
}

TEST_F(CCityMapOperateTest, WithoutTheBuildingPictureFileEveryLookUpIsEmpty) {
    // Overwrites the list from SetUp before this test first calls operate(), so no valid pictures
    // can already be loaded.
    assets.writeFile("LocalPlist/CityBuildImage.plist", "not a property list");
    int x = 3, y = 4;
    EXPECT_EQ(operate()->GetCityBuildImage(1001, 0, x, y), "");
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, 4);
    EXPECT_TRUE(log.contains("CCityMapOperate: no building pictures in"));
}

} // namespace
