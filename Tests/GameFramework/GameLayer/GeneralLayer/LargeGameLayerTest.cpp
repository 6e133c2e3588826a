/*
 * Opens the sample screen inside its background layer in a running scene, then checks the node
 * tree it builds, its hold on touches and what its handlers do. The fixture registers the pictures
 * before open() creates the screen, and open() adds the background layer rather than the screen
 * itself. The tree is compared as one text, so a moved, reordered or hidden node shows up as a
 * difference. The sound flag and the audio engine are shared by the whole program, so the fixture
 * sets up both for a test and turns the flag off afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/AudioEngine.h"
#include "Engine/NodeDump.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameLayer/GeneralLayer/BackgroundLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/LargeGameLayer.h"
#include "Tests/GameFramework/GameLayer/GeneralLayer/ScreenFixture.h"
#include "Tests/Support/LogCapture.h"

using namespace screen_test;
using engine::Point;

namespace {

constexpr const char* kTrack = "Image_General/stretchImage/g_notice.png";

// The track picture is 192 × 96 points: decorated-box cells and slider thirds of 64 × 32.
class LargeGameLayerTest : public ScreenFixture {
protected:
    LargeGameLayerTest() {
        addFrame("exp_sword_s.png", 20, 20);
        // The picture counts two pixels to a point: 384 × 192 pixels give 192 × 96 points, and a
        // third of each side is the 64 × 32 in the expected tree.
        dirs.addResource(kTrack, png(384, 192));
        isOpenSound = true;
        // The close test compares the complete call list with a single record, so calls left by an
        // earlier test would make it fail.
        engine::AudioEngine::shared()->clearCalls();
    }
    ~LargeGameLayerTest() override { isOpenSound = false; }
    // The screen inside its background layer, added to the scene.
    LargeGameLayer* open() {
        LargeGameLayer* screen = LargeGameLayer::create();
        manager()->AddLayerToCurScene(screen->getBackgroundLayer(), 2, 7);
        return screen;
    }
};

TEST_F(LargeGameLayerTest, TheSampleScreenShowsTheWidgetsSideBySide) {
    LargeGameLayer* screen = open();
    const std::string file = std::string("file=\"") + kTrack + "\"";
    std::string box;
    // Rows run in the outer loop because the dump lists the cells row by row from y 0 upwards; row
    // 2, column 1 gives the position (64,64).
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            box += "      Sprite tag=-1 z=0 pos=(" + std::to_string(64 * column) + "," + std::to_string(32 * row) +
                   ") size=(64,32) visible=1 " + file + " anchor=(0.5,0.5)\n";
    // Two spaces of indentation stand for one level of the tree, and the screen's children come in
    // rising z: 0, then 3, then 4. The four track pictures of the slider are expected hidden while
    // its thumb is visible at x 0.
    const std::string expected =
        "BackgroundLayer tag=7 z=2 pos=(0,0) size=(480,320) visible=1 anchor=(0,0)\n"
        "  LargeGameLayer tag=-1 z=0 pos=(240,160) size=(480,320) visible=1 anchor=(0.5,0.5)\n"
        "    CBackImageLayer tag=-1 z=0 pos=(0,0) size=(480,320) visible=1 anchor=(0,0)\n"
        "      Sprite tag=-1 z=0 pos=(240,160) size=(480,320) visible=1 frame=\"background.png\" anchor=(0.5,0.5)\n"
        "    Menu tag=-1 z=0 pos=(0,0) size=(480,320) visible=1 anchor=(0.5,0.5) ignoresAnchor\n"
        "      CCMenuItemButton tag=-1 z=0 pos=(466,261) size=(30,30) visible=1 anchor=(0.5,0.5)\n"
        "        Sprite tag=-1 z=0 pos=(0,0) size=(30,30) visible=1 frame=\"close.png\" anchor=(0,0)\n"
        "        Sprite tag=-1 z=0 pos=(0,0) size=(30,30) visible=0 frame=\"close2.png\" anchor=(0,0)\n"
        "    DecoratedBox tag=-1 z=0 pos=(100,200) size=(192,96) visible=1 " +
        file + " anchor=(0.5,0.5)\n" + box +
        "    CCSlider tag=-1 z=3 pos=(200,200) size=(200,100) visible=1 anchor=(0.5,0.5)\n"
        "      Sprite tag=-1 z=0 pos=(0,50) size=(192,96) visible=0 " +
        file +
        " anchor=(0,0.5)\n"
        "      Sprite tag=-1 z=0 pos=(0,50) size=(64,96) visible=0 " +
        file +
        " anchor=(0,0.5)\n"
        "      Sprite tag=-1 z=0 pos=(64,50) size=(64,96) visible=0 " +
        file +
        " anchor=(0,0.5)\n"
        "      Sprite tag=-1 z=0 pos=(64,50) size=(64,96) visible=0 " +
        file +
        " anchor=(0,0.5)\n"
        "      Sprite tag=-1 z=1 pos=(0,50) size=(20,20) visible=1 frame=\"exp_sword_s.png\" anchor=(0.5,0.5)\n"
        "    CCPageIndicator tag=-1 z=3 pos=(240,160) size=(120,30) visible=1 anchor=(0.5,0.5) ignoresAnchor\n"
        "      TextFieldTTF tag=-1 z=0 pos=(30,15) size=(60,30) visible=1 text=\"1\" anchor=(0.5,0.5)\n"
        "      CCLabelTTFAutoResize tag=-1 z=0 pos=(90,15) size=(60,30) visible=1 text=\"/3\" anchor=(0.5,0.5)\n"
        "      Menu tag=-1 z=0 pos=(0,0) size=(120,30) visible=1 anchor=(0.5,0.5) ignoresAnchor\n"
        "        MenuItemLabel tag=-1 z=0 pos=(8,15) size=(16,19.2) visible=1 anchor=(0.5,0.5)\n"
        "          CCLabelTTFAutoResize tag=-1 z=0 pos=(0,0) size=(16,19.2) visible=1 text=\"▼\" anchor=(0,0)\n"
        "        MenuItemLabel tag=-1 z=0 pos=(110.4,15) size=(16,19.2) visible=1 anchor=(0.5,0.5)\n"
        "          CCLabelTTFAutoResize tag=-1 z=0 pos=(0,0) size=(16,19.2) visible=1 text=\"▲\" anchor=(0,0)\n"
        "    Sprite tag=-1 z=4 pos=(200,200) size=(20,20) visible=1 frame=\"exp_sword_s.png\" anchor=(0.5,0.5)\n";
    EXPECT_EQ(engine::NodeDump::dump(screen->getBackgroundLayer(), engine::NodeDump::Anchor), expected);
    expectTargeted(screen, -128, true);
}

TEST_F(LargeGameLayerTest, ItBlocksEverythingBeneathIt) {
    // The probe has the screen's own priority of -128 and the page indicator's handler at -129
    // comes before both, so even a tap in an empty corner never arrives here.
    TouchProbe* below = TouchProbe::create(-128, false);
    scene->addChild(below);
    open();
    driver.tap(Point(20, 20));
    EXPECT_EQ(below->began, 0);
}

// The page indicator takes every touch at -129, so the handlers are called as the buttons would call them.
TEST_F(LargeGameLayerTest, TheSliderLogsAndTheCloseButtonClicksAndCloses) {
    LargeGameLayer* screen = open();
    // Closing takes the screen out of its parent, which could free it; the extra reference keeps
    // it alive for the checks below and is given back at the end.
    screen->retain();
    // Fetched before the close, because the screen no longer returns its background layer
    // afterwards.
    BackgroundLayer* background = screen->getBackgroundLayer();
    testing_support::LogCapture log;
    screen->sliderTouched(nullptr);
    EXPECT_TRUE(log.hasLine("slider"));

    screen->closeButtonCallBack(nullptr);
    EXPECT_EQ(engine::AudioEngine::shared()->calls(),
              (std::vector<engine::AudioEngine::Record>{
                  {engine::AudioEngine::Call::PlayEffect, "Sound_Android/click.ogg", false}}));
    // Closing removes the screen from the background layer, but the background layer itself stays
    // in the scene.
    EXPECT_EQ(screen->getParent(), nullptr);
    EXPECT_EQ(background->getParent(), scene);
    EXPECT_EQ(screen->getBackgroundLayer(), nullptr); // let go at clean-up
    screen->release();
}

} // namespace
