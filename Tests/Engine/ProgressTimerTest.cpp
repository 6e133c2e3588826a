/*
 * Checks how a bar-type progress timer turns midpoint, change rate and percentage into the
 * rectangle it shows, how a ProgressTo action moves the percentage as frames pass, and how a
 * bitmap-font label measures its text. The bar cases run as a table through one parameterised
 * test, while the action test advances time by hand in frames of chosen length.
 */
#include <gtest/gtest.h>

#include "Engine/LabelBMFont.h"
#include "Engine/NodeDump.h"
#include "Engine/ProgressTimer.h"
#include "Engine/ProgressTo.h"
#include "Engine/Scene.h"
#include "Engine/Sprite.h"
#include "Tests/Support/EngineDriver.h"
#include "Tests/Support/ImageFixtures.h"
#include "Tests/Support/ResourceDirs.h"

using namespace engine;
using testing_support::EngineDriver;
using testing_support::ResourceDirs;

namespace {

struct BarCase {
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    // Fraction of each axis at which the shown span is anchored, 0 for the low edge and 1 for the
    // high one.
    Point midpoint;
    // 1 lets the percentage scale that axis, 0 keeps it at full size.
    Point rate;
    float percent;
    Rect shown; // of a 100 × 10 bar
};

class ProgressBarTest : public ::testing::TestWithParam<BarCase> {
protected:
    ResourceDirs dirs;
    EngineDriver driver;
};

TEST_P(ProgressBarTest, ShowsTheSpanAroundItsMidpoint) {
    // 200 × 20 pixels are 100 × 10 points at content scale 2, the size that the expected
    // rectangles assume.
    dirs.addResource("Image_General/Image/g_progress.png", testing_support::pngHeader(200, 20));
    ProgressTimer* bar = ProgressTimer::create(Sprite::create("Image_General/Image/g_progress.png"));
    ASSERT_NE(bar, nullptr);
    bar->setType(ProgressTimerType::Bar);
    bar->setMidpoint(GetParam().midpoint);
    bar->setBarChangeRate(GetParam().rate);
    bar->setPercentage(GetParam().percent);
    EXPECT_EQ(bar->getContentSize(), Size(100, 10));
    EXPECT_EQ(bar->getBarRect(), GetParam().shown);
}

// Along a changing axis the start is midpoint × (size − shown): 25% from the right shows 25 points
// from 1 × (100 − 25) = 75. The last two rows rest on clamping: 150% shows as 100%, and a midpoint
// of -3 counts as 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProgressBarTest,
    ::testing::Values(BarCase{"LeftEdgeEmpty", {0, 0.5f}, {1, 0}, 0, {0, 0, 0, 10}},
                      BarCase{"LeftEdgeHalf", {0, 0.5f}, {1, 0}, 50, {0, 0, 50, 10}},
                      BarCase{"LeftEdgeFull", {0, 0.5f}, {1, 0}, 100, {0, 0, 100, 10}},
                      BarCase{"CornerQuarter", {0, 0}, {1, 0}, 25, {0, 0, 25, 10}},
                      BarCase{"FromTheCentre", {0.5f, 0.5f}, {1, 0}, 50, {25, 0, 50, 10}},
                      BarCase{"FromTheRight", {1, 0.5f}, {1, 0}, 25, {75, 0, 25, 10}},
                      BarCase{"Upwards", {0.5f, 0}, {0, 1}, 40, {0, 0, 100, 4}},
                      BarCase{"BothWays", {0, 0}, {1, 1}, 50, {0, 0, 50, 5}},
                      BarCase{"OverFull", {0, 0.5f}, {1, 0}, 150, {0, 0, 100, 10}},
                      BarCase{"OutOfRangeMidpoint", {-3, 7}, {1, 0}, 50, {0, 0, 50, 10}}),
    [](const ::testing::TestParamInfo<BarCase>& info) { return std::string(info.param.name); });

TEST(ProgressTimerTest, ProgressToMovesThePercentageOnTheClock) {
    EngineDriver driver;
    Scene* scene = driver.runScene();
    ProgressTimer* bar = ProgressTimer::create(Sprite::create());
    bar->setType(ProgressTimerType::Bar);
    scene->addChild(bar);
    bar->runAction(ProgressTo::create(0.6f, 99));
    driver.frame(0.3);
    // Half of the 0.6 seconds gives half of the way from 0 to 99.
    EXPECT_FLOAT_EQ(bar->getPercentage(), 49.5f);
    driver.frame(0.3);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 99);
    bar->setPercentage(-5);
    EXPECT_EQ(bar->getPercentage(), 0);
    EXPECT_NE(NodeDump::line(bar).find("percent=0"), std::string::npos);

    Node* plain = Node::create(); // not a timer: nothing happens
    scene->addChild(plain);
    plain->runAction(ProgressTo::create(0.1f, 50));
    driver.frame(0.2);
    EXPECT_EQ(ProgressTimer::create(nullptr), nullptr);
    bar->setColor(Color3B(1, 2, 3));
    EXPECT_EQ(bar->getSprite()->getColor(), Color3B(1, 2, 3));
}

TEST(LabelBMFontTest, MeasuresWithTheEngineMetricAtItsFixedSize) {
    EngineDriver driver;
    LabelBMFont* label = LabelBMFont::create("1234", "Font/times_new_roman.fnt");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getFntFile(), "Font/times_new_roman.fnt");
    EXPECT_EQ(label->getContentSize().width, 24); // four half-size ASCII advances at 12 points
    EXPECT_FLOAT_EQ(label->getContentSize().height, 14.4f);
    label->setString("12345678");
    EXPECT_EQ(label->getContentSize().width, 48);
    // Each digit advances 6 points, so 30 points hold five of the eight digits and the text must
    // wrap; the width reported is then the one set.
    label->setWidth(30);
    EXPECT_EQ(label->getContentSize().width, 30);
    EXPECT_GT(label->getLines().size(), 1u);
    EXPECT_EQ(label->getAnchorPoint(), Point(0.5f, 0.5f));
    EXPECT_NE(NodeDump::line(label).find("LabelBMFont"), std::string::npos);
}

} // namespace
