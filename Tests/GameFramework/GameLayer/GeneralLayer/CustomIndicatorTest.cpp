/*
 * Exercises the busy indicator through its singleton: starting and stopping it, its texts, the
 * timeout, scene changes, and how it is built from tips and store channel. Each test drives the
 * layer with simulated frames and then reads the layer, the running scene and the recorded shell
 * calls. The indicator, the configuration store, the alert and the shell log are shared by the
 * whole process, so the fixtures tear them down after each test. A test that needs other data must
 * put that data in place first and only then let the singleton be built, because pictures,
 * decorations and tips depend on what is found at that time.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <algorithm>
#include <string>
#include <vector>

#include "Engine/Array.h"
#include "Engine/Director.h"
#include "Engine/Scene.h"
#include "Engine/Sprite.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/IndicatorManager.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/LanguageManage.h"
#include "GameFramework/GamePlatform/MarketConfigData.h"
#include "Platform/Android/MarketAPI.h"
#include "Tests/GameFramework/GameLayer/GeneralLayer/ScreenFixture.h"
#include "Tests/Support/GameAssets.h"
#include "Tests/Support/JvmFixture.h"
#include "Tests/Support/ShellRecorder.h"

using namespace screen_test;
using engine::Point;
using testing_support::ShellRecorder;

namespace {

// The indicator over the running scene; the shell records what the socket is asked to do.
class CustomIndicatorTest : public ScreenFixture {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on without
        // a Java VM.
        ASSERT_NE(testing_support::JvmFixture::vm(), nullptr) << testing_support::JvmFixture::creationError();
        // The counts in the tests are absolute, so the log has to start empty.
        ShellRecorder::clear();
    }
    void TearDown() override {
        // The next test must build its own indicator; a surviving one would bring along its
        // running state, elapsed time and tips.
        CustomIndicator::destoryInstance();
        LocalDataManage::DestoryIntance();
        // This accessor can return null when no alert has been made, hence the check; only some of
        // the tests raise one.
        if (CustomAlertLayer* alert = CustomAlertLayer::sharedInstance()) alert->DestroyInstance();
        ShellRecorder::clear();
    }
    // Asks for the singleton at each use instead of keeping a pointer, so it stays valid after
    // tips() has destroyed the instance.
    static CustomIndicator* busy() { return CustomIndicator::sharedInstance(); }
    static IndicatorManager* layer() { return busy()->getIndicator(); }
    // Searches the running scene and not the manager's recorded one. Null means that the indicator
    // is not attached there, even though layer() still returns the object.
    engine::Node* shown() const { return engine::Director::shared()->getRunningScene()->getChildByTag(24124); }
    // Counts the requests to close the socket since the log was last cleared.
    static std::size_t disconnects() { return ShellRecorder::callsOf("DisconnectSocket").size(); }
};

// Checks the state before the first start: all parts exist already, and a start only has to place
// and reveal them.
TEST_F(CustomIndicatorTest, IsBuiltHiddenWithItsPictures) {
    IndicatorManager* i = layer();
    EXPECT_EQ(i->getTag(), 24124);
    EXPECT_FALSE(i->isVisible());
    EXPECT_FALSE(i->isTouchEnabled());
    EXPECT_EQ(i->getContentSize(), engine::Size(480, 320));
    // (240, 160) is the middle of the 480 × 320 layer; the position refers to the anchor point
    // because that is not ignored.
    EXPECT_EQ(i->getPosition(), Point(240, 160));
    EXPECT_FALSE(i->isIgnoreAnchorPointForPosition());
    for (int n = 0; n < 3; ++n) {
        EXPECT_EQ(i->getSpinner(n)->getResourceName(), "loading" + std::to_string(n) + ".png");
        // The spinners wait at y 210, the place used together with a text. A start without text
        // moves them to the centre at y 160.
        EXPECT_EQ(i->getSpinner(n)->getPosition(), Point(240, 210));
    }
    EXPECT_EQ(i->getBackground()->getResourceName(), "Background/background.png");
    EXPECT_FALSE(i->getBackground()->isVisible());
    EXPECT_FLOAT_EQ(i->getBackground()->getScaleX(), 1);
    EXPECT_EQ(i->getBackground()->getChildrenCount(), 0u); // store channel 509
    // "--" is the placeholder that stays until a start supplies a text.
    EXPECT_EQ(i->getTextLabel()->getString(), "--");
    EXPECT_EQ(i->getTextLabel()->getPosition(), Point(240, 100));
    EXPECT_EQ(i->getTextLabel()->getDimensions(), engine::Size(300, 30));
    EXPECT_NE(i->getTextLabel()->getOutline(), nullptr);
    EXPECT_EQ(i->getTipLabel()->getPosition(), Point(240, 45));
    EXPECT_EQ(i->getTipLabel()->getDimensions(), engine::Size(400, 0));
    EXPECT_NE(i->getTipLabel()->getOutline(), nullptr);
    EXPECT_FALSE(i->getTextLabel()->isVisible());
    EXPECT_FALSE(i->getTipLabel()->isVisible());
}

// Starts are not counted: a second start adds no second child and needs no second stop, and a stop
// while idle does no harm.
TEST_F(CustomIndicatorTest, StartedTwiceAndStoppedOnceLeavesNothing) {
    busy()->StartRunningWithoutText();
    ASSERT_EQ(shown(), layer());
    EXPECT_EQ(layer()->getZOrder(), 107);
    EXPECT_TRUE(layer()->isVisible());
    EXPECT_EQ(layer()->getSpinner(0)->getPosition(), Point(240, 160));
    expectTargeted(layer(), -256, true);
    busy()->StartRunningWithoutText();
    // The indicator is the scene's single child, so a count of 1 shows that it was not added
    // again.
    EXPECT_EQ(engine::Director::shared()->getRunningScene()->getChildrenCount(), 1u);
    busy()->StopRunning();
    EXPECT_EQ(shown(), nullptr);
    // Leaving the scene has to end the touch registration as well, or an unseen layer would still
    // be a target for touches.
    EXPECT_FALSE(dispatcher()->isRegistered(layer()));
    busy()->StopRunning();
    EXPECT_EQ(shown(), nullptr);
}

// Two frames of 0.5 s turn spinner 0 by 20 and spinner 2 by 60 degrees, while spinner 1 stands
// still.
TEST_F(CustomIndicatorTest, TwoSpinnersTurn) {
    busy()->StartRunningWithoutText();
    driver.runFor(1, 0.5);
    EXPECT_FLOAT_EQ(layer()->getSpinner(0)->getRotation(), 20);
    EXPECT_FLOAT_EQ(layer()->getSpinner(1)->getRotation(), 0);
    EXPECT_FLOAT_EQ(layer()->getSpinner(2)->getRotation(), 60);
}

// The limit is exceeded, not reached: 60 + 60 = 120 s leaves the indicator up, and the next half
// second, at 120.5 s, takes it down. The timeout then disconnects the socket and raises an alert
// that can only be confirmed.
TEST_F(CustomIndicatorTest, TimesOutJustAfter120SecondsFromTheFirstStart) {
    busy()->StartRunningWithoutText();
    driver.runFor(60, 0.5);
    busy()->StartRunningWithoutText(); // changes nothing, not even the count
    driver.runFor(60, 0.5);
    ASSERT_EQ(shown(), layer()); // exactly 120 s
    EXPECT_EQ(disconnects(), 0u);
    driver.frame(0.5);
    EXPECT_EQ(shown(), nullptr);
    EXPECT_FALSE(layer()->isRunningIndicator());
    CustomAlertLayer* alert = CustomAlertLayer::sharedInstance();
    ASSERT_NE(alert, nullptr);
    // Tag 55 is where the alert hangs in the scene.
    EXPECT_EQ(scene->getChildByTag(55), alert);
    EXPECT_EQ(alert->getMessageLabel()->getString(), "连接超时");
    EXPECT_FALSE(alert->getCancelButton()->isVisible());
    EXPECT_EQ(disconnects(), 1u);
    // Another 200 s is well past a second limit, so a count still running after the timeout would
    // show up as a second disconnect.
    driver.runFor(200, 0.5);
    EXPECT_EQ(disconnects(), 1u);
    // A late answer finds the indicator idle.
    busy()->StopRunning();
    EXPECT_EQ(shown(), nullptr);
}

// 100 s before and 100 s after the stop make 200 s in total, but no single run passes 120 s, so
// nothing times out.
TEST_F(CustomIndicatorTest, AStopClearsTheCount) {
    busy()->StartRunningWithoutText();
    driver.runFor(100, 0.5);
    busy()->StopRunning();
    busy()->StartRunningWithoutText();
    driver.runFor(100, 0.5);
    EXPECT_EQ(shown(), layer());
    EXPECT_EQ(disconnects(), 0u);
}

// The indicator has to hold back taps meant for the screen below, yet let the alert's button
// through; otherwise a message raised while waiting could not be dismissed.
TEST_F(CustomIndicatorTest, WhileRunningScreensAreDeadButTheAlertWorks) {
    TapCounter screen;
    addScreenButton(screen, Point(100, 100));
    busy()->StartRunningWithoutText();
    driver.tap(Point(100, 100));
    EXPECT_EQ(screen.taps, 0);

    CustomAlertLayer::GetsharedInstance()->MessageTitleType("x", 1);
    driver.runFor(0.2, 0.1);
    driver.tap(centreOf(CustomAlertLayer::GetsharedInstance()->getConfirmButton()));
    driver.runFor(0.3, 0.1);
    // The alert is gone although the indicator is still running, so the tap on the confirm button
    // did arrive.
    EXPECT_EQ(scene->getChildByTag(55), nullptr);
    busy()->StopRunning();
    // The same tap on the same spot counts now, which rules out a badly placed button as the
    // reason for the earlier zero.
    driver.tap(Point(100, 100));
    EXPECT_EQ(screen.taps, 1);
}

// SetLabelText works only between start and stop. Before the start "ignored" leaves "--", and
// after the stop "late" leaves "50%", the last text of the run.
TEST_F(CustomIndicatorTest, TextsShowOnlyWhileRunning) {
    busy()->SetLabelText("ignored");
    EXPECT_EQ(layer()->getTextLabel()->getString(), "--");
    // The second argument decides whether the tip is shown; false leaves it hidden.
    busy()->StartRunningWithText("Connecting", false);
    EXPECT_EQ(layer()->getTextLabel()->getString(), "Connecting");
    EXPECT_TRUE(layer()->getTextLabel()->isVisible());
    EXPECT_FALSE(layer()->getTipLabel()->isVisible());
    EXPECT_FALSE(layer()->getBackground()->isVisible());
    EXPECT_EQ(layer()->getSpinner(2)->getPosition(), Point(240, 210));
    busy()->SetLabelText("50%");
    EXPECT_EQ(layer()->getTextLabel()->getString(), "50%");
    busy()->StartRunningWithText("again", true); // running: nothing changes
    EXPECT_EQ(layer()->getTextLabel()->getString(), "50%");
    EXPECT_FALSE(layer()->getTipLabel()->isVisible());
    busy()->StopRunning();
    EXPECT_FALSE(layer()->getTextLabel()->isVisible());
    busy()->SetLabelText("late");
    EXPECT_EQ(layer()->getTextLabel()->getString(), "50%");
}

// Unlike StartRunningWithText, this start replaces the text when the indicator is already running,
// so a caller can report stages by starting again.
TEST_F(CustomIndicatorTest, TheBackgroundVariantsShowThePictureAndTheTip) {
    busy()->StartRunningWithTextAndBackGround("Loading");
    EXPECT_TRUE(layer()->getBackground()->isVisible());
    EXPECT_TRUE(layer()->getTipLabel()->isVisible());
    EXPECT_EQ(layer()->getTextLabel()->getString(), "Loading");
    // A later stage of the loading changes the text of the running indicator.
    busy()->StartRunningWithTextAndBackGround("Stage 2");
    EXPECT_EQ(layer()->getTextLabel()->getString(), "Stage 2");
    busy()->StopRunning();
    // Without a text the spinners go back to the centre, while picture and tip are still shown.
    busy()->StartRunningWithoutTextAndBackGround();
    EXPECT_TRUE(layer()->getBackground()->isVisible());
    EXPECT_TRUE(layer()->getTipLabel()->isVisible());
    EXPECT_FALSE(layer()->getTextLabel()->isVisible());
    EXPECT_EQ(layer()->getSpinner(0)->getPosition(), Point(240, 160));
}

// Time carries over between scenes: 100 s in the old scene and 20.5 s after the new start pass the
// limit of 120 s. Had the second start reset the count, there would be no disconnect here.
TEST_F(CustomIndicatorTest, ARunningIndicatorGoesOnInTheNextScene) {
    busy()->StartRunningWithoutText();
    driver.runFor(100, 0.5);
    // Recorded, then shown, as the game switches scenes.
    engine::Scene* next = engine::Scene::create();
    manager()->SetCurScene(next);
    engine::Director::shared()->replaceScene(next);
    driver.frame(0.5);
    // The old scene has let the layer go, but the indicator still counts as running. The next
    // start must therefore attach it to the new scene instead of returning early.
    EXPECT_EQ(layer()->getParent(), nullptr);
    busy()->StartRunningWithoutText();
    EXPECT_EQ(next->getChildByTag(24124), layer());
    driver.runFor(1, 0.5);
    EXPECT_NE(layer()->getSpinner(0)->getRotation(), 0);
    driver.runFor(19.5, 0.5);
    EXPECT_EQ(disconnects(), 1u);
    EXPECT_EQ(next->getChildByTag(24124), nullptr);
}

// The tips of the day: the per-language "DayTips.plist", an array whose first element is the array of texts.
class CustomIndicatorTipsTest : public CustomIndicatorTest {
protected:
    // Writes the tips file and makes the configuration store and the indicator read it afresh.
    void tips(const std::string& arrayBody) {
        // The path depends on the current language, so it is asked for and not written out.
        const std::string relative = LanguageManage::SharedIntance()->localLanguageChangePlistPath("DayTips.plist");
        dirs.addResource(relative, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><array>" +
                                       arrayBody + "</array></plist>\n");
        // Both are destroyed after the file is written. The store would otherwise answer from what
        // it had read before, and the indicator would keep its old tips.
        LocalDataManage::DestoryIntance();
        CustomIndicator::destoryInstance();
    }
};

TEST_F(CustomIndicatorTipsTest, EachStartShowsOneOfTheTips) {
    // The second inner array is a decoy: its text must not turn up, since only the first element
    // holds tips.
    tips("<array><string>Tip A</string><string>Tip B</string><string>Tip C</string></array>"
         "<array><string>not a tip</string></array>");
    const std::vector<std::string> all = {"Tip A", "Tip B", "Tip C"};
    // The choice may differ from start to start, so the test asks only that each of ten starts
    // shows one of the three.
    for (int i = 0; i < 10; ++i) {
        busy()->StartRunningWithText("x", true);
        const std::string shown = layer()->getTipLabel()->getString();
        EXPECT_NE(std::find(all.begin(), all.end(), shown), all.end()) << shown;
        EXPECT_TRUE(layer()->getTipLabel()->isVisible());
        busy()->StopRunning();
    }
}

TEST_F(CustomIndicatorTipsTest, WithoutTipsTheTipIsEmpty) {
    // The outer array is empty, then its first element is an empty array, then that element is not
    // an array at all. Each gives an empty tip and not a failure.
    const char* bodies[] = {"", "<array/>", "<string>not an array</string>"};
    for (const char* body : bodies) {
        tips(body);
        busy()->StartRunningWithoutTextAndBackGround();
        EXPECT_EQ(layer()->getTipLabel()->getString(), "") << body;
        busy()->StopRunning();
    }
}

// Stands apart from ScreenFixture because it needs a 1136 × 640 window, which gives a layer of 568
// × 320 points.
class CustomIndicatorWideTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(testing_support::JvmFixture::vm(), nullptr) << testing_support::JvmFixture::creationError();
    }
    void TearDown() override {
        CustomIndicator::destoryInstance();
        LocalDataManage::DestoryIntance();
        // The market type set by the test would otherwise stay in the singletons, and a later test
        // expecting an undecorated background would find two extra pictures.
        MarketAPI::DestroyInstance();
        MarketConfigData::DestroyInstance();
        ShellRecorder::clear();
    }
    testing_support::GameAssets assets;
    testing_support::EngineDriver driver{1136, 640};
};

TEST_F(CustomIndicatorWideTest, TheBackgroundSpansTheWindowAndSomeChannelsDecorateIt) {
    const std::filesystem::path picture = assets.root() + "Background/background.png";
    std::filesystem::create_directories(picture.parent_path());
    // At two pixels to the point, 960 × 640 pixels are 480 × 320 points. That width is the divisor
    // in the expected scale, 568 / 480.
    std::ofstream(picture, std::ios::binary) << png(960, 640);
    assetbuilder::PlistValue markets = testing_support::GameAssets::marketConfig();
    markets.set("503", testing_support::GameAssets::texts({{"ServerListAddr", "127.0.0.1"}}));
    assets.write("LocalPlist_General/MarketConfig.plist", markets);
    // The answer must be in place before initMarket, and the market type must be known before the
    // first sharedInstance call builds the decorations.
    ShellRecorder::answer("getMarketType", "503");
    MarketAPI::GetSharedInstance()->initMarket();
    ASSERT_EQ(MarketAPI::GetSharedInstance()->getMarketType(), 503);
    driver.runScene();
    IndicatorManager* i = CustomIndicator::sharedInstance()->getIndicator();
    EXPECT_EQ(i->getContentSize(), engine::Size(568, 320));
    EXPECT_FLOAT_EQ(i->getBackground()->getScaleX(), 568.f / 480);
    // Half of 568 is 284, so the widened picture stays centred in the window.
    EXPECT_EQ(i->getBackground()->getPosition(), Point(284, 160));
    ASSERT_EQ(i->getBackground()->getChildrenCount(), 2u);
    auto* knight = static_cast<engine::Sprite*>(i->getBackground()->getChildren()->objectAtIndex(0));
    auto* dragon = static_cast<engine::Sprite*>(i->getBackground()->getChildren()->objectAtIndex(1));
    EXPECT_EQ(knight->getResourceName(), "knight1.png");
    EXPECT_EQ(knight->getPosition(), Point(215, 180));
    EXPECT_EQ(dragon->getResourceName(), "dragon1.png");
    EXPECT_EQ(dragon->getPosition(), Point(0, 121));
    // With the anchor on its left edge and x 0, the dragon starts exactly at the background's left
    // border.
    EXPECT_EQ(dragon->getAnchorPoint(), Point(0, 0.5f));
}

} // namespace
