/*
 * Runs the novice guide in a simulated window and checks what it shows, what it saves and which
 * touches it lets through. A test puts the margin layer and the guide in the scene, then starts
 * steps in order with canStartStep(), which moves the shared wizardStep on, marks the step done
 * and lays out the cover, pointer and tip box from the script's entry. wizardStep and the saved
 * progress outlive a guide layer, so a new layer can carry the script on. The progress is held by
 * the guide, by its check and in the saved file, and the three must agree. Script points count y
 * from the top of the 480 × 320 screen and engine points from the bottom, hence the many "320 - y"
 * below.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "Engine/Array.h"
#include "Engine/AudioEngine.h"
#include "Engine/Director.h"
#include "Engine/Menu.h"
#include "Engine/Scene.h"
#include "Engine/ScrollView.h"
#include "Engine/Sprite.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/GamePlayer/CGamePlayer.h"
#include "GameFramework/GameClass/GamePlayer/ModuleManager.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfoQueueDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/ccGameMainLeftView.h"
#include "GameFramework/GameLayer/GameMainLayer/NoviceGuide/CoverSubLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/NoviceGuide/NoviceGuide.h"
#include "GameFramework/GameLayer/GameMainLayer/NoviceGuide/NoviceSide.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameMapLayer/CityMap/CityMapLayer.h"
#include "Tests/GameFramework/GameLayer/GameMainLayer/NoviceGuide/GuideFixture.h"
#include "Tests/GameFramework/GameLayer/GeneralLayer/ScreenFixture.h"
#include "Tests/Support/EngineDriver.h"
#include "Tests/Support/JvmFixture.h"
#include "Tests/Support/ShellRecorder.h"

using namespace guide_test;
using engine::Point;
using engine::Rect;
using engine::Size;
using screen_test::TouchProbe;

namespace {

// Reads the expected caption through the game's own string table, so the checks hold whatever text
// the table gives for the key.
const char* localized(const char* key) {
    return CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, "");
}

// The strip's rectangle: its top-left corner (anchor (0, 1)) and its size.
Rect stripRect(CoverSubLayer* strip) {
    // The y is the strip's upper edge, unlike the origin of an engine Rect: Rect(0, 320, 480, 50)
    // stands for the band from y 270 up to 320.
    return Rect(strip->getPositionX(), strip->getPositionY(), strip->getContentSize().width,
                strip->getContentSize().height);
}

class GuideLayer : public GuideData {
protected:
    // The frame is given in pixels and the layout works in points at half that: 1136 gives a
    // window 568 wide, the default 960 one of 480 × 320.
    explicit GuideLayer(float frameWidth = 960) : driver(frameWidth, 640) {
        // wizardStep belongs to no guide instance and keeps its value when one is destroyed, so it
        // is set back here and again in the destructor.
        wizardStep = -1;
        for (const char* frame : {"button.png", "button2.png"})
            screen_test::addFrame(frame, 60, 25);
        screen_test::addFrame("login_loginBack.png", 140, 60);
        screen_test::addFrame("Red_Bar.png", 100, 10);
        screen_test::addFrame("group_girl.png", 80, 120);
        // The pointer's size enters the expected positions: half of 20 beside the hole, half of 30
        // above or below it.
        screen_test::addFrame("arrow0.png", 20, 30);
        screen_test::addFrame("arrow1.png", 20, 30);
        scene = driver.runScene();
        // Must come before showGuide(), which adds its layers to the manager's current scene.
        GeneralLayerManager::getInstance()->SetCurScene(scene);
    }
    ~GuideLayer() override {
        // The layers go first, then one frame lets the pool release them while the layer manager
        // still exists. The driver is a member, so it is still alive while this body runs.
        NoviceGuide::DestroyInstance();
        NoviceSide::DestroyInstance();
        driver.frame();
        GeneralLayerManager::destroyInstance();
        PlayerInfoQueueDataManage::DestroyInstance(PlayerInfoQueueDataManageType_Immediate);
        wizardStep = -1;
    }
    // A guide in the scene as the city shows it, with its margin layer.
    NoviceGuide* showGuide() {
        // The margin layer lies at order 99, below the guide at 106. The returned guide is the
        // singleton itself: once a tap or DestroyInstance() closes it, the pointer must not be
        // used, and the tests look at NoviceGuide::instance instead.
        GeneralLayerManager::getInstance()->AddLayerToCurScene(NoviceSide::SharedInstance(), 99, -1);
        GeneralLayerManager::getInstance()->AddLayerToCurScene(NoviceGuide::GetInstance(), 106, -1);
        return NoviceGuide::instance;
    }
    // Starts the steps up to n in order (the earlier ones as the screens would offer them).
    void startUpTo(int n) {
        // Begins after the current step, so a call for a step already reached does nothing, and
        // startUpTo(3) at step 1 starts 2 and 3. A failed ASSERT leaves this helper only; the test
        // that called it goes on.
        for (int i = wizardStep + 1; i <= n; ++i)
            ASSERT_TRUE(NoviceGuide::canStartStep(i)) << i;
    }
    // Taps are given in world points, so the middle of the node's own area is converted through
    // its parents.
    static Point centre(engine::Node* node) {
        const Size& size = node->getContentSize();
        return node->convertToWorldSpace(Point(size.width / 2, size.height / 2));
    }

    testing_support::EngineDriver driver;
    engine::Scene* scene = nullptr;
};

TEST_F(GuideLayer, AFreshPlayerSeesTheCoverTipAndNextButtonAtStepZero) {
    NoviceGuide* guide = showGuide();
    EXPECT_EQ(guide->getTag(), 101);
    EXPECT_EQ(guide->getZOrder(), 106);
    EXPECT_TRUE(NoviceGuide::inScene());
    // Not a mere query: the call starts the step, which moves wizardStep from -1 to 0 and fills in
    // the tip, title and buttons checked below.
    EXPECT_TRUE(NoviceGuide::canStartStep(0));
    EXPECT_EQ(wizardStep, 0);
    EXPECT_TRUE(guide->isCoverShown());
    EXPECT_TRUE(guide->getNextButton()->isVisible());
    EXPECT_TRUE(guide->getSkipButton()->isVisible());
    EXPECT_TRUE(guide->getTipBox()->isVisible());
    EXPECT_TRUE(guide->getPointer()->isVisible());
    EXPECT_EQ(guide->getTipLabel()->getString(), "tip 0");
    EXPECT_EQ(guide->getTitleLabel()->getString(), "title 0");
    EXPECT_EQ(static_cast<engine::LabelTTF*>(guide->getNextButton()->getTitle())->getString(), localized("下一步"));
    EXPECT_EQ(guide->getChildByTag(99)->getZOrder(), 1);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(guide->getStrip(i)->getTag(), 5 + i);
        EXPECT_EQ(guide->getStrip(i)->getOpacity(), 99);
    }
    // The step counts as done as soon as it starts, not when the player finishes it; the guide's
    // copy and the saved file are both looked at.
    EXPECT_EQ(guide->getProgress().value(0), 1) << "started steps are done in both copies";
    EXPECT_EQ(savedValue(0), "1");

    // A real tap at the button's centre, so it also shows that the cover does not block the
    // guide's own button. Step 1 waits for a control of the game and therefore has no next button.
    driver.tap(centre(guide->getNextButton()));
    EXPECT_EQ(wizardStep, 1);
    EXPECT_FALSE(guide->getNextButton()->isVisible());
    EXPECT_TRUE(NoviceGuide::inScene());
}

// A step is accepted when it is wizardStep + 1. At step 1 the offers 2, 21 and 31 start only 2; at
// step 20 the same three start only 21. A refused offer leaves wizardStep as it was.
TEST_F(GuideLayer, OnlyTheNextStepOfAnOfferStarts) {
    showGuide();
    startUpTo(1);
    EXPECT_TRUE(NoviceGuide::canStartStep(2));
    EXPECT_FALSE(NoviceGuide::canStartStep(21));
    EXPECT_FALSE(NoviceGuide::canStartStep(31));
    EXPECT_EQ(wizardStep, 2);
    startUpTo(20);
    EXPECT_FALSE(NoviceGuide::canStartStep(2));
    EXPECT_TRUE(NoviceGuide::canStartStep(21));
    EXPECT_FALSE(NoviceGuide::canStartStep(31));
    EXPECT_EQ(wizardStep, 21);
    EXPECT_FALSE(NoviceGuide::canStartStep(21)) << "a step starts once";
}

TEST_F(GuideLayer, AStepAlreadyDoneCountsAsStartedButShowsNothing) {
    NoviceGuide* guide = showGuide();
    startUpTo(2);
    // Marks step 3 done before its turn. The offer then returns false but still moves wizardStep
    // to 3; without that move step 4 would not be the next one and the script would stop here. So
    // a false result does not prove that nothing changed.
    guide->writeToFile(3, 1);
    const Point pointerBefore = guide->getPointer()->getPosition();
    EXPECT_FALSE(NoviceGuide::canStartStep(3));
    EXPECT_EQ(wizardStep, 3);
    EXPECT_EQ(guide->getPointer()->getPosition(), pointerBefore);
    EXPECT_EQ(guide->getTipLabel()->getString(), "tip 2") << "the previous step's tip stays";
    EXPECT_EQ(savedValue(3), "1");
    EXPECT_TRUE(NoviceGuide::canStartStep(4));
    EXPECT_EQ(guide->getTipLabel()->getString(), "tip 4");
}

TEST_F(GuideLayer, NoOfferIsTakenWithoutALayerOrWhileTheGuideIsInactive) {
    // No guide has been made yet, so the offer is refused and wizardStep stays at -1.
    EXPECT_FALSE(NoviceGuide::canStartStep(0));
    EXPECT_EQ(wizardStep, -1);
    writeSaved(progress("1"));
    // The check holds its own copy of the progress, so it is dropped after the write and the next
    // shared instance meets a record with all steps done.
    NoviceGuideCheck::destroyInstance();
    EXPECT_FALSE(NoviceGuideCheck::getSharedInstance()->CheckCoverView());
    showGuide();
    EXPECT_FALSE(NoviceGuide::canStartStep(0));
    EXPECT_EQ(wizardStep, -1);
}

TEST_F(GuideLayer, TheCoverSurroundsTheHoleOfTheScript) {
    // The script is written before showGuide() in the tests that change it; keep that order in new
    // ones.
    writeScript([](int i, Entry& e) {
        if (i == 1) e.frameRect = "100,50,80,40";
        if (i == 2) e.frameRect = "400,10,80,30"; // reaching the right edge
        if (i == 3) e.frameRect = "420,10,80,30"; // past it
    });
    NoviceGuide* guide = showGuide();
    startUpTo(1);
    // The hole "100,50,80,40" spans x 100 to 180 and, counted from the bottom, y 230 to 270. Strip
    // 0 is the 50 points above it and strip 1 the 230 below, both at full width; strips 2 and 3
    // fill its left and right at the hole's height, the right one 480 - 180 = 300 wide.
    EXPECT_EQ(stripRect(guide->getStrip(0)), Rect(0, 320, 480, 50));
    EXPECT_EQ(stripRect(guide->getStrip(1)), Rect(0, 230, 480, 230));
    EXPECT_EQ(stripRect(guide->getStrip(2)), Rect(0, 270, 100, 40));
    EXPECT_EQ(stripRect(guide->getStrip(3)), Rect(180, 270, 300, 40));
    startUpTo(2);
    EXPECT_EQ(guide->getStrip(3)->getContentSize().width, 0);
    // 420 + 80 = 500 lies 20 past the edge, so the right strip's width would come out as -20; it
    // is held at 0.
    startUpTo(3);
    EXPECT_EQ(guide->getStrip(3)->getContentSize().width, 0) << "never below 0";
}

TEST_F(GuideLayer, ATouchInTheHoleReachesTheControlBelowAndAStripReachesNothing) {
    NoviceGuide* guide = showGuide();
    TouchProbe* control = TouchProbe::create(-128, true);
    scene->addChild(control, 2);
    startUpTo(1); // the hole (100, 50, 80, 40): GL points 100–180 across, 230–270 up
    driver.tap(Point(140, 250));
    EXPECT_EQ(control->began, 1);
    driver.tap(Point(200, 300)); // top strip
    driver.tap(Point(140, 100)); // bottom strip
    driver.tap(Point(20, 250));  // left strip
    driver.tap(Point(300, 250)); // right strip
    EXPECT_EQ(control->began, 1);
    EXPECT_TRUE(engine::Director::shared()->getTouchDispatcher()->isRegistered(guide));
    // Both start with values other than the expected ones, so a lookup that left them unset would
    // fail. The guide listens without swallowing, which lets the tap in the hole through; stopping
    // the four taps outside it is the work of the strips.
    int priority = 0;
    bool swallows = true;
    ASSERT_TRUE(engine::Director::shared()->getTouchDispatcher()->findTargeted(guide, &priority, &swallows));
    EXPECT_EQ(priority, -1025);
    EXPECT_FALSE(swallows);
}

// The expected points come from the hole's middle (140, 70) in script points. Side 1 stands above
// at 50 - 15 = 35, side 2 below at 90 + 15 = 105, side 3 left at 100 - 10 = 90 and side 4 right at
// 180 + 10 = 190. The half sizes are those of the unturned 20 × 30 frame, also where the pointer
// is rotated by 90 or 270.
TEST_F(GuideLayer, ThePointerStandsBesideTheHole) {
    struct Case {
        const char* side;
        const char* angle;
        Point at;
        float rotation;
    };
    // Hole (100, 50, 80, 40); pointer 20 × 30.
    const Case cases[] = {
        {"1", "0", Point(140, 320 - 35), 0},
        {"2", "0", Point(140, 320 - 105), 180},
        {"3", "0", Point(90, 320 - 70), 270},
        {"4", "0", Point(190, 320 - 70), 90},
    };
    int step = 0;
    writeScript([&](int i, Entry& e) {
        if (i >= 1 && i <= 4) e.side = cases[i - 1].side;
        if (i == 5) {
            e.side = "0";
            e.angle = "33.5";
        }
    });
    NoviceGuide* guide = showGuide();
    startUpTo(0);
    for (const Case& c : cases) {
        startUpTo(++step);
        EXPECT_EQ(guide->getPointer()->getPosition(), c.at) << c.side;
        EXPECT_FLOAT_EQ(guide->getPointer()->getRotation(), c.rotation) << c.side;
    }
    // Side 0 takes no place from the hole: the pointer left at (190, 250) by step 4 goes to (190,
    // 70), and its rotation is the script's angle.
    const Point before = guide->getPointer()->getPosition();
    startUpTo(5);
    EXPECT_EQ(guide->getPointer()->getPosition(), Point(before.x, 320 - before.y))
        << "its position read as a script point";
    EXPECT_FLOAT_EQ(guide->getPointer()->getRotation(), 33.5f);
}

// The first number of tipsPos picks the mode and the last two are the offsets; the 9 shows in no
// expected position. Mode 0 starts from the box centred on the screen, (480 - 278) / 2 = 101 and
// (320 - 113) / 2 = 103.5. Modes 1 to 4 put it left of, right of, above and below the hole, so
// mode 1 begins at 100 - 278 and mode 3 at 50 - 113. Mode 8 starts at the hole's own corner.
TEST_F(GuideLayer, TheTipBoxPlacementModes) {
    struct Case {
        const char* tipsPos;
        Point topLeft;
    };
    // Hole (100, 50, 80, 40), box 278 × 113, offsets (7, 3).
    const Case cases[] = {
        {"0,9,7,3", Point(7 + 101 + 7, 320 - (103.5f + 3 + 3))},
        {"1,9,7,3", Point(100 - 278 + 7, 320 - (50 + 3))},
        {"2,9,7,3", Point(180 + 7, 320 - (50 + 3))},
        {"3,9,7,3", Point(100 + 7, 320 - (50 - 113 + 3))},
        {"4,9,7,3", Point(100 + 7, 320 - (90 + 3))},
        {"8,9,7,3", Point(100 + 7, 320 - (50 + 3))},
    };
    writeScript([&](int i, Entry& e) {
        if (i >= 1 && i <= 6) e.tipsPos = cases[i - 1].tipsPos;
        if (i == 2) e.mirror = "1";
    });
    NoviceGuide* guide = showGuide();
    startUpTo(0);
    int step = 0;
    for (const Case& c : cases) {
        startUpTo(++step);
        EXPECT_EQ(guide->getTipBox()->getPosition(), c.topLeft) << c.tipsPos;
        EXPECT_EQ(guide->getTitleLabel()->getString(), "title " + std::to_string(step));
        // Only step 2 is mirrored, so step 3 also proves that the girl and the text go back to
        // their usual places and that no flip is carried over.
        EXPECT_EQ(guide->getGirl()->isFlipX(), step == 2) << c.tipsPos;
        EXPECT_EQ(guide->getGirl()->getPosition(), step == 2 ? Point(190, 155) : Point(-40, 165));
        EXPECT_EQ(guide->getTipScrollView()->getPosition(), step == 2 ? Point(60, 25) : Point(80, 25));
        EXPECT_EQ(guide->getTipScrollView()->getContentOffset(), Point(0, -140)) << "the text's top in view";
    }
}

TEST_F(GuideLayer, StepFortyOneEndsTheGuideAtItsNextButton) {
    // Without a JVM the test ends here with the reason, before any shell call is expected.
    ASSERT_NE(testing_support::JvmFixture::vm(), nullptr) << testing_support::JvmFixture::creationError();
    // Drops lines recorded earlier; otherwise the check for an empty record before the tap could
    // fail on another test's calls.
    testing_support::ShellRecorder::clear();
    NoviceGuide* guide = showGuide();
    // Set to true by hand so that the false after the tap can only come from the guide closing.
    CGamePlayer::GetInstance()->isHideChatWindow = true;
    startUpTo(41);
    EXPECT_TRUE(guide->getNextButton()->isVisible());
    EXPECT_EQ(static_cast<engine::LabelTTF*>(guide->getNextButton()->getTitle())->getString(), localized("结束"));
    // Showing the last tip reports nothing; the tutorial call is made once, by the tap.
    EXPECT_TRUE(testing_support::ShellRecorder::lines().empty());

    // The tap closes the guide, so from here on the checks read the static pointers and the scene,
    // not the guide variable.
    driver.tap(centre(guide->getNextButton()));
    EXPECT_EQ(wizardStep, 42);
    EXPECT_EQ(savedValue(42), "1");
    EXPECT_EQ(testing_support::ShellRecorder::lines(), (std::vector<std::string>{"AfTracking_Tutorial()"}));
    EXPECT_FALSE(CGamePlayer::GetInstance()->isHideChatWindow);
    EXPECT_EQ(NoviceGuide::instance, nullptr);
    EXPECT_EQ(NoviceSide::mInstance, nullptr);
    EXPECT_EQ(scene->getChildrenCount(), 0u) << "the guide and the margin layer are closed";
}

TEST_F(GuideLayer, SkipMarksEveryStepDoneAndClosesEverything) {
    NoviceGuide* guide = showGuide();
    CGamePlayer::GetInstance()->isHideChatWindow = true;
    startUpTo(5);
    // Skipping differs from finishing: all steps are saved as done at once, and wizardStep goes
    // back to -1 instead of standing at 42.
    driver.tap(centre(guide->getSkipButton()));
    EXPECT_TRUE(allSaved("1"));
    EXPECT_EQ(wizardStep, -1);
    EXPECT_EQ(NoviceGuide::instance, nullptr);
    EXPECT_FALSE(NoviceSide::inScene());
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_FALSE(CGamePlayer::GetInstance()->isHideChatWindow);
    // The check outlives the guide and keeps its own copy. If skipping wrote only the file and the
    // guide's copy, CheckCoverView() could still ask for the guide in this session.
    EXPECT_TRUE(NoviceGuideCheck::getSharedInstance()->getProgress().isDone(42)) << "both copies";
    EXPECT_FALSE(NoviceGuideCheck::getSharedInstance()->CheckCoverView());
}

TEST_F(GuideLayer, TheFarmContinuesTheCityScriptInANewLayer) {
    showGuide();
    startUpTo(7);
    // Destroying the layer leaves wizardStep at 7, and that alone makes step 8 the next one for
    // the new layer.
    NoviceGuide::DestroyInstance(); // the city goes
    NoviceSide::DestroyInstance();
    driver.frame();
    EXPECT_EQ(wizardStep, 7);
    // This layer is not added to the scene, so no frame may be driven before the checks are done:
    // the pool would take the layer away.
    NoviceGuide* farmGuide = NoviceGuide::GetInstance();
    EXPECT_FALSE(farmGuide->isCoverShown());
    EXPECT_TRUE(NoviceGuide::canStartStep(8));
    EXPECT_TRUE(farmGuide->isCoverShown()) << "the farm's layer builds its own cover";
    EXPECT_FALSE(farmGuide->getNextButton()->isVisible());
    EXPECT_EQ(farmGuide->getTipLabel()->getString(), "tip 8");
}

// The city shown anew (after a return to the login screen, or another scene than the farm) with a step carried:
// its new layer shows the step again when its hole is on the city screen, else the city step that leads into the
// screen the player stopped in; a layer that starts its own step takes up nothing.
TEST_F(GuideLayer, ANewCityLayerTakesTheGuideUpAtTheCityStepThePlayerStoppedAt) {
    // Most rows stay or go back to the city step that opened the screen: 3 returns to 1, 6 to 4
    // and 10 to 7. A player stopped at 12 goes forward instead, to the city's entry step 13.
    const struct {
        const char* what;
        int stopped; // the last step started in the old city, -1 for none
        int shown;
    } rows[] = {
        {"nothing carried", -1, 0},
        {"at the first step", 0, 0},
        {"after the next button", 1, 1},
        {"in the construction screen", 3, 1},
        {"after the build", 4, 4},
        {"in the quest screen", 6, 4},
        {"at the farm button", 7, 7},
        {"in the farm", 10, 7},
        {"back from the farm", 12, 13},
        {"at the city's second entry step", 13, 13},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // The fixture is built once for the whole test, so each row clears the step, the check and
        // the saved progress itself, the check before the write so that it cannot keep the last
        // row's copy.
        wizardStep = -1;
        NoviceGuideCheck::destroyInstance();
        writeSaved(progress("0"));
        if (row.stopped >= 0) {
            showGuide();
            startUpTo(row.stopped);
            NoviceGuide::DestroyInstance(); // the old city goes
            NoviceSide::DestroyInstance();
            driver.frame();
        }
        // The game's own entry is called here in place of showGuide(), because the choice of the
        // step to show again is what is tested.
        ccGameMainLeftView::ShowNoveceGuide();
        NoviceGuide* guide = NoviceGuide::instance;
        ASSERT_NE(guide, nullptr);
        EXPECT_EQ(wizardStep, row.shown);
        EXPECT_TRUE(guide->isCoverShown());
        // The EXPECT above does not stop the row, so the tip, buttons and strips are read only
        // when a cover was really built.
        if (guide->isCoverShown()) {
            EXPECT_EQ(guide->getTipLabel()->getString(), "tip " + std::to_string(row.shown));
            EXPECT_EQ(guide->getNextButton()->isVisible(), row.shown == 0);
            EXPECT_EQ(guide->getStrip(0)->getOpacity(), 99);
            EXPECT_TRUE(guide->getSkipButton()->isVisible());
            if (row.shown == 0) {
                driver.tap(centre(guide->getNextButton()));
                EXPECT_EQ(wizardStep, 1);
            } else {
                // Needs the progress to be rewound along with wizardStep. After stopping at 6 and
                // returning to 4, step 5 had already been done; left that way, its offer would
                // return false and show nothing.
                EXPECT_TRUE(NoviceGuide::canStartStep(row.shown + 1)) << "the steps after it start again";
            }
        }
        NoviceGuide::DestroyInstance();
        NoviceSide::DestroyInstance();
        driver.frame();
    }
}

// Whoever writes the progress (the rewind of a new city, the guide's reset for a new lord, the check's start rule),
// the guide and its check read the same value of every step afterwards, and so does the file on the device, also
// once the next step has started and written the record again.
TEST_F(GuideLayer, EveryWriteOfTheProgressReachesTheGuideTheCheckAndTheFile) {
    const struct {
        const char* what;
        // An ASSERT in one of these lambdas leaves the lambda only, so the loop checks for a guide
        // again after calling it.
        std::function<void()> write;         // leaves the guide at wizardStep, the next step still to start
        int next;                            // the step started afterwards
        std::map<int, const char*> expected; // on every side after it
    } rows[] = {
        {"the rewind of a new city to the step the player stopped at",
         [this] {
             showGuide();
             startUpTo(6);
             NoviceGuide::DestroyInstance(); // the old city goes
             NoviceSide::DestroyInstance();
             driver.frame();
             // The return to step 4 undoes 5 and 6. Step 5 is then started anew, which is why the
             // row expects 5 as "1" but 6 as "0".
             ccGameMainLeftView::ShowNoveceGuide(); // back at step 4, its hole on the city screen
             ASSERT_EQ(wizardStep, 4);
         },
         5,
         {{3, "1"}, {4, "1"}, {5, "1"}, {6, "0"}, {7, "0"}}},
        {"the guide's reset for a new lord",
         [this] {
             NoviceGuide* guide = showGuide();
             startUpTo(3);
             // Level 1 counts as a new lord, so initWithSuperView() clears the progress.
             // wizardStep stays at 3, hence 4 is the step to start and the only one expected as
             // done.
             lord(1, 0);
             guide->initWithSuperView();
         },
         4,
         {{0, "0"}, {3, "0"}, {4, "1"}, {5, "0"}}},
        {"the check's start rule for a fresh player",
         [this] {
             showGuide();
             startUpTo(3);
             freshPlayer();
             // The check clears the record while a guide is open at step 3; that guide's copy has
             // to follow, or its write for step 4 would bring the old values back.
             ASSERT_TRUE(NoviceGuideCheck::getSharedInstance()->CheckCoverView());
         },
         4,
         {{0, "0"}, {3, "0"}, {4, "1"}, {5, "0"}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        wizardStep = -1;
        NoviceGuide::DestroyInstance();
        NoviceSide::DestroyInstance();
        driver.frame();
        NoviceGuideCheck::destroyInstance();
        GeneralDataManage::DestoryIntance(); // no lord or profile of an earlier row
        AccountSession::LoggedIn("", 0, kPlayer);
        writeSaved(progress("0"));
        row.write();
        ASSERT_NE(NoviceGuide::instance, nullptr);
        ASSERT_TRUE(NoviceGuide::canStartStep(row.next));
        // Read after the next step has started, since that write is what would spread a stale
        // copy.
        const WizardSaveFile& guideCopy = NoviceGuide::instance->getProgress();
        const WizardSaveFile& checkCopy = NoviceGuideCheck::getSharedInstance()->getProgress();
        for (const auto& [step, value] : row.expected)
            EXPECT_EQ(savedValue(step), value) << "step " << step << " on the device";
        // The expected map names a few steps; this loop compares the three sides for the whole
        // script, so a difference at an unnamed step is caught too.
        for (int step = 0; step < kSteps; ++step) {
            EXPECT_EQ(guideCopy.value(step), checkCopy.value(step)) << "step " << step;
            EXPECT_EQ(std::to_string(checkCopy.value(step)), savedValue(step)) << "step " << step;
        }
    }
}

TEST_F(GuideLayer, ALayerNeverAddedGoesWithThePoolAndIsForgotten) {
    NoviceGuide::GetInstance();
    NoviceSide::SharedInstance();
    // One frame is enough for a layer that no scene holds. The static pointers must be cleared
    // with it, otherwise the offer below would go to a destroyed guide instead of being refused.
    driver.frame();
    EXPECT_EQ(NoviceGuide::instance, nullptr);
    EXPECT_EQ(NoviceSide::mInstance, nullptr);
    EXPECT_FALSE(NoviceGuide::canStartStep(0));
}

TEST_F(GuideLayer, ANewLordStartsTheScriptAgain) {
    NoviceGuide* guide = showGuide();
    startUpTo(3);
    // A lord(2, 0) keeps the progress, while the lord(1, 0) that follows starts it again.
    lord(2, 0);
    guide->initWithSuperView();
    EXPECT_TRUE(guide->checkIsDone(3)) << "not a new lord";
    lord(1, 0);
    ASSERT_TRUE(guide->InitPlayerInfo(kPlayer));
    PlayerInfoQueueDataManage* queue = PlayerInfoQueueDataManage::GetsharedInstance(PlayerInfoQueueDataManageType_Immediate);
    EXPECT_EQ(queue->getDelegate(), guide);
    EXPECT_EQ(queue->GetBatch(), std::vector<int>{kPlayer});
    // Stands in for the arrival of the player's data: the guide has put itself on the queue as
    // delegate and the test reports completion by hand. The cleared progress is checked after this
    // call.
    queue->PlayerInfoDataInitComplete();
    EXPECT_FALSE(guide->checkIsDone(3));
    EXPECT_EQ(savedValue(0), "0");

    guide->returnPrevious(2);
    EXPECT_EQ(wizardStep, 2);
    // The queue lives on after the guide, so closing must clear the delegate; a later completion
    // would otherwise call a destroyed layer.
    NoviceGuide::DestroyInstance();
    driver.frame();
    EXPECT_EQ(queue->getDelegate(), nullptr) << "a closed guide is no delegate any more";
}

TEST_F(GuideLayer, ShortAndLongScriptValuesStayInTheirArrays) {
    writeScript([](int i, Entry& e) {
        if (i == 1) e.frameRect = "100,50";
        // The first four numbers count: x 10, y 20, 30 × 40. The left strip is then 10 wide with
        // its top at 320 - 20 = 300.
        if (i == 2) e.frameRect = "10,20,30,40,50,60,70";
        if (i == 3) e.tipsPos = "2";
        // Builds thirty names: arrow0, arrow1, then x0 and x1 in turn, for which the fixture's
        // constructor adds no frames.
        if (i == 42) {
            e.animation.clear();
            for (int k = 0; k < 30; ++k)
                e.animation += (k ? "," : "") + std::string(k < 2 ? "arrow" : "x") + std::to_string(k % 2);
        }
    });
    NoviceGuide* guide = showGuide();
    startUpTo(1);
    EXPECT_TRUE(log.contains("\"frameRect\" holds 2 of its 4 numbers"));
    EXPECT_EQ(stripRect(guide->getStrip(3)), Rect(100, 270, 380, 0)) << "width and height read as 0";
    startUpTo(2);
    EXPECT_EQ(stripRect(guide->getStrip(2)), Rect(0, 300, 10, 40)) << "the extra numbers are dropped";
    startUpTo(3);
    EXPECT_TRUE(log.contains("\"TipsPos\" holds 1 of its 4 numbers"));
    EXPECT_EQ(guide->getPointer()->numberOfRunningActions(), 1u) << "the pointer animates its first two frames";
}

TEST_F(GuideLayer, StepTypeSixPutsTheHoleOverABuildingMenuButton) {
    // The modules must exist before the map is created, as the map binds itself to one of them; at
    // the end the map is likewise removed before they are destroyed.
    ModuleManager::GetInstance()->initModule();
    CityMapLayer* map = CityMapLayer::create(); // binds itself to the city module
    scene->addChild(map, 0, 0);
    map->setPosition(-1500, 1200); // build slot 5 on the screen at (330, 135)
    writeScript([](int i, Entry& e) {
        // For this step type the four values are not a plain rectangle: the button's number, the
        // building slot, then the hole's width and height.
        if (i == 1) {
            e.stepType = "6";
            e.frameRect = "2,5,60,30"; // the right-hand button around slot 5
        }
    });
    NoviceGuide* guide = showGuide();
    startUpTo(1);
    EXPECT_EQ(guide->getStepType(), 6);
    // The button: x 330 held at 300, + 100 + 45; y 135 + 60 + 30, as a script point (445, 95); the hole's
    // corner half its size before that.
    EXPECT_EQ(stripRect(guide->getStrip(0)), Rect(0, 320, 480, 80));
    // Around the point (445, 95) a 60 × 30 hole has its corner at (415, 80) and ends at (475,
    // 110), leaving 320 - 110 = 210 below, 415 on the left and 5 on the right.
    EXPECT_EQ(stripRect(guide->getStrip(1)), Rect(0, 210, 480, 210));
    EXPECT_EQ(stripRect(guide->getStrip(2)), Rect(0, 240, 415, 30));
    EXPECT_EQ(stripRect(guide->getStrip(3)), Rect(475, 240, 5, 30));
    scene->removeChild(map, true);
    ModuleManager::DestoryIntance();
}

TEST_F(GuideLayer, WithoutACityMapAStepTypeSixHoleStandsAtTheBareOffsets) {
    writeScript([](int i, Entry& e) {
        if (i == 1) {
            e.stepType = "6";
            e.frameRect = "1,5,60,30";
        }
    });
    NoviceGuide* guide = showGuide();
    startUpTo(1);
    // The missing map is logged and the step still starts. The 60 × 30 hole around (100, 260) has
    // its corner at (70, 245), so the left strip is 70 wide with its top at 75.
    EXPECT_TRUE(log.contains("novice guide: no city map for the building slot 5"));
    // (0, 0) on the screen: x 0 + 100, y 60 → script point (100, 260).
    EXPECT_EQ(stripRect(guide->getStrip(2)), Rect(0, 320 - 245, 70, 30));
}

// A window 568 points wide, in which the 480-wide screen is centred and a margin of (568 - 480) /
// 2 = 44 is left on both sides.
class GuideLayerWide : public GuideLayer {
protected:
    GuideLayerWide() : GuideLayer(1136) {}
};

TEST_F(GuideLayerWide, TheCoverAndTheMarginsFollowTheWindowMargins) {
    ASSERT_FLOAT_EQ(engine::Director::shared()->getWinSize().width, 568);
    NoviceGuide* guide = showGuide();
    startUpTo(1);
    // The same hole as on the narrow window, moved right by 44: the right strip starts at 44 + 180
    // = 224 and ends at 524, where the margin begins.
    EXPECT_EQ(stripRect(guide->getStrip(0)), Rect(44, 320, 480, 50));
    EXPECT_EQ(stripRect(guide->getStrip(1)), Rect(44, 230, 480, 230));
    EXPECT_EQ(stripRect(guide->getStrip(2)), Rect(44, 270, 100, 40));
    EXPECT_EQ(stripRect(guide->getStrip(3)), Rect(224, 270, 300, 40));

    NoviceSide* side = NoviceSide::mInstance;
    EXPECT_EQ(side->getZOrder(), 99);
    // Left, right, top and bottom. Here the y is the lower edge, unlike the cover's strips: the
    // left margin at y 0 is 320 high. The screen fills the window's height, so the last two have
    // height 0.
    const Rect margins[4] = {Rect(0, 0, 44, 320), Rect(524, 0, 44, 320), Rect(0, 320, 568, 0), Rect(0, 0, 568, 0)};
    for (int i = 0; i < 4; ++i) {
        CoverSubLayer* strip = side->getStrip(i);
        EXPECT_EQ(strip->getTag(), i);
        EXPECT_EQ(Rect(strip->getPositionX(), strip->getPositionY(), strip->getContentSize().width,
                       strip->getContentSize().height),
                  margins[i])
            << i;
    }
    TouchProbe* below = TouchProbe::create(-128, true);
    scene->addChild(below, 2);
    // The taps at x 20 and 550 fall in the margins, 0 to 44 and 524 to 568, which the cover's
    // strips do not reach; the margin layer has to stop them.
    driver.tap(Point(20, 160));
    driver.tap(Point(550, 160));
    EXPECT_EQ(below->began, 0) << "the margins take every touch";
}

} // namespace
