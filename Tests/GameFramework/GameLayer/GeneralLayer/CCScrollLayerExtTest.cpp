/*
 * Checks a scrolling view that moves a content layer under the finger, throws it on after a fast
 * swipe, eases it back into range and draws two scroll bars. Drags run on the driver's clock,
 * since the duration of a touch decides between a swipe and a plain drag. A recording delegate
 * keeps the order of the view's notices, which the tests compare with the content's position.
 * Clipping is read from the journal of GL state changes that a frame leaves behind.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Engine/GLState.h"
#include "Engine/LayerColor.h"
#include "Engine/Scene.h"
#include "GameFramework/GameLayer/GeneralLayer/CCScrollLayerExt.h"
#include "GameFramework/GameLayer/GeneralLayer/CCScrollLayerExtDelegate.h"
#include "Tests/GameFramework/GameLayer/GeneralLayer/ScreenFixture.h"
#include "Tests/Support/EngineDriver.h"

using namespace screen_test;
using engine::Point;
using engine::Size;

namespace {

// Starts and ends are kept in order as text; the scrolled notice comes with each move, so it is
// only counted and does not fill up the list.
struct ExtRecorder : CCScrollLayerExtDelegate {
    void scrollLayerExtAnimationStarted(CCScrollLayerExt*) override { events.push_back("started"); }
    void scrollLayerExtScrollingEnded(CCScrollLayerExt*) override { events.push_back("ended"); }
    void scrollLayerExtScrolled(CCScrollLayerExt*) override { ++scrolled; }
    void scrollLayerExtSettled(CCScrollLayerExt*) override { events.push_back("settled"); }
    std::vector<std::string> events;
    int scrolled = 0;
};

// A 300 × 300 view at (50, 0); the touch scale is 1.5, so the content moves two thirds of the finger's travel.
class CCScrollLayerExtTest : public ScreenFixture {
protected:
    CCScrollLayerExt* makeView(const Size& content) {
        CCScrollLayerExt* view = CCScrollLayerExt::create(engine::Rect(50, 0, 300, 300));
        view->setContentLayerSize(content);
        view->setScrollDelegate(&recorder);
        scene->addChild(view);
        return view;
    }
    // The finger goes up by `travel` in three moves over `seconds`, then lifts.
    void drag(float fromY, float travel, double seconds, float x = 200) {
        // Time passes before each move and none between the last move and the lift, so the touch
        // lasts `seconds` and the lift adds no travel.
        driver.touchDown(Point(x, fromY));
        for (int i = 1; i <= 3; ++i) {
            driver.runFor(seconds / 3);
            driver.touchMove(Point(x, fromY + travel * i / 3));
        }
        driver.touchUp(Point(x, fromY + travel));
    }
    // The content's anchor is (0.5, 1), so x is its middle and y its top edge, in the view's
    // coordinates. For content of height h in the 300 point view, y ranges from 300 (top shown) to
    // h (bottom shown).
    static Point content(CCScrollLayerExt* view) { return view->getContentLayer()->getPosition(); }

    ExtRecorder recorder;
};

TEST_F(CCScrollLayerExtTest, ConstructionPlacesTheContentTopAtTheViewTopAndMakesTwoHiddenBars) {
    CCScrollLayerExt* view = CCScrollLayerExt::create(engine::Rect(50, 0, 300, 300));
    scene->addChild(view);
    engine::Layer* layer = view->getContentLayer();
    EXPECT_EQ(layer->getContentSize(), Size(300, 300));
    EXPECT_EQ(layer->getAnchorPoint(), Point(0.5f, 1));
    EXPECT_FALSE(layer->isIgnoreAnchorPointForPosition());
    EXPECT_EQ(layer->getPosition(), Point(150, 300));
    EXPECT_EQ(view->getPosition(), Point(50, 0));
    EXPECT_FLOAT_EQ(view->getTouchScale(), 1.5f);

    engine::LayerColor* vertical = view->getVerticalScrollIndicator();
    EXPECT_EQ(vertical->getContentSize(), Size(4, 300));
    // The bar is 4 thick, so its centre lies 2 points inside the right edge: 300 - 2 = 298. The
    // horizontal bar sits 2 above the bottom in the same way.
    EXPECT_EQ(vertical->getPosition(), Point(298, 150));
    EXPECT_EQ(vertical->getColor(), engine::Color3B(50, 50, 50));
    EXPECT_EQ(vertical->getOpacity(), 180);
    EXPECT_FALSE(vertical->isTouchEnabled());
    engine::LayerColor* horizontal = view->getHorizontalScrollIndicator();
    EXPECT_EQ(horizontal->getContentSize(), Size(300, 4));
    EXPECT_EQ(horizontal->getPosition(), Point(150, 2));
    driver.frame();
    EXPECT_FALSE(vertical->isVisible());
    EXPECT_FALSE(horizontal->isVisible());
    expectTargeted(view, -128, false);
}

TEST_F(CCScrollLayerExtTest, AFastSwipeIsThrownOnByItsWholeTravel) {
    struct Case {
        double seconds;
        bool flings;
    };
    const Case cases[] = {{0.15, true}, {0.3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "100 points in " << c.seconds << " s");
        // The recorder is shared by both cases, so the first one's notices must go before the
        // second is compared.
        recorder.events.clear();
        CCScrollLayerExt* view = makeView(Size(600, 900)); // x = 150 lies inside its range
        // A throw prints a line that starts with "end (", so standard output is captured around
        // the drag and tells whether one began.
        testing::internal::CaptureStdout();
        drag(100, 100, c.seconds);
        const std::string printed = testing::internal::GetCapturedStdout();
        EXPECT_NEAR(content(view).y, 300 + 100 / 1.5f, 1e-3);
        EXPECT_EQ(view->getIsScrolling(), true);
        EXPECT_FALSE(view->getIsTouch());
        driver.runFor(0.4);
        // The drag moves the content 100 / 1.5, about 66.7, to 366.7; a throw adds the finger's
        // full 100 and ends at 466.7. Both lie within 300 to 900, so no easing back interferes.
        EXPECT_NEAR(content(view).y, 300 + 100 / 1.5f + (c.flings ? 100 : 0), 1e-3);
        EXPECT_FLOAT_EQ(content(view).x, 150);
        const std::vector<std::string> expected =
            c.flings ? std::vector<std::string>{"started", "settled"} : std::vector<std::string>{"settled"};
        EXPECT_EQ(recorder.events, expected);
        EXPECT_EQ(printed.rfind("end (", 0) == 0, c.flings);
        // Otherwise the first view would still be in the scene and get the second case's touches.
        view->removeFromParent();
    }
}

TEST_F(CCScrollLayerExtTest, ContentDraggedPastItsRangeIsEasedBack) {
    CCScrollLayerExt* view = makeView(Size(600, 600));
    drag(5, 300, 2); // to y = 500: in range, it stays
    driver.runFor(0.4);
    EXPECT_NEAR(content(view).y, 500, 1e-3);
    EXPECT_EQ(recorder.events, std::vector<std::string>{"settled"});
    // One notice for each of the three moves; the lift at the last point adds none.
    EXPECT_EQ(recorder.scrolled, 3);

    // 225 / 1.5 = 150 takes y from 500 to 650, which is 50 beyond the limit of 600.
    drag(5, 225, 2); // released at y = 650
    EXPECT_NEAR(content(view).y, 650, 1e-3);
    EXPECT_EQ(recorder.events.back(), "started");
    // Looks in the middle of the easing, which shows that the content glides back and does not
    // jump; 0.35 s in all are enough to finish it.
    driver.runFor(0.15);
    EXPECT_GT(content(view).y, 600);
    EXPECT_LT(content(view).y, 650);
    driver.runFor(0.2);
    EXPECT_NEAR(content(view).y, 600, 1e-3);
    EXPECT_EQ(recorder.events.back(), "ended");
    EXPECT_FALSE(view->getIsScrolling());
}

// Content as large as the view has a single allowed position, (150, 300). A tap there still runs
// the easing, so both notices arrive although nothing moves.
TEST_F(CCScrollLayerExtTest, ATapOnContentAtItsLimitsAnimatesInPlace) {
    CCScrollLayerExt* view = makeView(Size(300, 300));
    driver.tap(Point(200, 100));
    EXPECT_EQ(recorder.events, std::vector<std::string>{"started"});
    driver.runFor(0.35);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"started", "ended"}));
    EXPECT_EQ(content(view), Point(150, 300));
}

TEST_F(CCScrollLayerExtTest, LocksKeepTheContentOnOneAxis) {
    CCScrollLayerExt* view = makeView(Size(900, 900));
    view->setLockVertical(true);
    driver.touchDown(Point(200, 100));
    driver.touchMove(Point(230, 160));
    // The finger moves by (30, 60), which is (20, 40) for the content; the vertical lock drops the
    // 40, and the horizontal lock below drops the 20.
    EXPECT_EQ(content(view), Point(170, 300));
    driver.touchCancel();
    // An animation left over from the cancelled touch could move the content away from the
    // position set next.
    view->getContentLayer()->stopAllActions();
    view->getContentLayer()->setPosition(Point(150, 300));

    view->setLockVertical(false);
    view->setLockHorizontal(true);
    driver.touchDown(Point(200, 100));
    driver.touchMove(Point(230, 160));
    EXPECT_EQ(content(view), Point(150, 340));
    driver.touchCancel();
}

TEST_F(CCScrollLayerExtTest, WithTouchDispatchOnTheViewClaimsNothing) {
    CCScrollLayerExt* view = makeView(Size(300, 900));
    view->setTouchDispatch(true);
    driver.touchDown(Point(200, 100));
    // Asked while the finger is down, because the touch has to be active for the dispatcher to be
    // questioned about it.
    EXPECT_FALSE(dispatcher()->holdsTouch(view, dispatcher()->activeTouch(0)));
    driver.touchUp(Point(200, 100));
    view->setTouchDispatch(false);
    // The view starts at x = 50, so this touch misses it by 30 points.
    driver.touchDown(Point(20, 100)); // outside
    EXPECT_FALSE(dispatcher()->holdsTouch(view, dispatcher()->activeTouch(0)));
    driver.touchUp(Point(20, 100));
    driver.touchDown(Point(200, 100));
    EXPECT_TRUE(dispatcher()->holdsTouch(view, dispatcher()->activeTouch(0)));
    driver.touchUp(Point(200, 100));
}

TEST_F(CCScrollLayerExtTest, TheBarsFollowTheContentAndEmptyContentGetsAFullBar) {
    CCScrollLayerExt* view = makeView(Size(600, 900));
    view->setShowsVerticalScrollIndicator(true);
    view->setShowsHorizontalScrollIndicator(true);
    // Without animation, so the offset is in place when the next frame updates the bars.
    view->setContentOffset(Point(300, 600), false);
    driver.frame();
    engine::LayerColor* vertical = view->getVerticalScrollIndicator();
    engine::LayerColor* horizontal = view->getHorizontalScrollIndicator();
    EXPECT_TRUE(vertical->isVisible());
    // A bar's length is the view's share of the content: 300 × 300 / 900 = 100 here and 300 × 300
    // / 600 = 150 for the horizontal one.
    EXPECT_EQ(vertical->getContentSize(), Size(4, 100));
    // y = 600 is halfway between 300 and 900, so the bar is centred at 150. x = 300 is the right
    // end of its range, which shows the content's left end, so the 150 long bar is centred at 75.
    EXPECT_FLOAT_EQ(vertical->getPositionY(), 150);
    EXPECT_EQ(horizontal->getContentSize(), Size(150, 4));
    EXPECT_FLOAT_EQ(horizontal->getPositionX(), 75);

    // The share would divide by zero here; the bars must fill the view, and their positions must
    // not become infinite or NaN.
    view->setContentLayerSize(Size(0, 0));
    driver.frame();
    EXPECT_EQ(vertical->getContentSize(), Size(4, 300));
    EXPECT_EQ(horizontal->getContentSize(), Size(300, 4));
    EXPECT_TRUE(std::isfinite(vertical->getPositionY()));
    EXPECT_TRUE(std::isfinite(horizontal->getPositionX()));
}

TEST_F(CCScrollLayerExtTest, TheViewClipsItsContentToItsRectangle) {
    makeView(Size(300, 900));
    engine::GLState::shared()->clearJournal();
    driver.frame();
    const auto on = engine::GLState::shared()->entries(engine::GLState::Op::ScissorOn);
    ASSERT_EQ(on.size(), 1u);
    EXPECT_EQ(on[0].rect, engine::Rect(50, 0, 300, 300));
    // The scissor has to be off again after the frame, or whatever is drawn next would be clipped
    // too.
    EXPECT_FALSE(engine::GLState::shared()->isScissorEnabled());
}

TEST_F(CCScrollLayerExtTest, ANodeCountsAsShownWhenItsCentreIsInTheView) {
    CCScrollLayerExt* view = makeView(Size(300, 900));
    engine::Node* inside = engine::Node::create();
    inside->setContentSize(Size(20, 20));
    // The 900 high content has its top at 300 and so its bottom at -600: 850 lands at 250, inside
    // the view, and the other node's 100 lands at -500, far below it.
    inside->setPosition(Point(100, 850));
    engine::Node* below = engine::Node::create();
    below->setContentSize(Size(20, 20));
    below->setPosition(Point(100, 100));
    view->getContentLayer()->addChild(inside);
    view->getContentLayer()->addChild(below);
    EXPECT_TRUE(view->ObjectIsTouchEnable(inside));
    EXPECT_FALSE(view->ObjectIsTouchEnable(below));
}

// Uses no fixture, because each window size needs a driver of its own.
TEST(CCScrollLayerExtClipTest, TheScissorIsTheViewAtEveryWindowSize) {
    const Size frames[] = {{960, 640}, {800, 480}, {1136, 640}};
    for (const Size& frame : frames) {
        SCOPED_TRACE(testing::Message() << frame.width << " x " << frame.height);
        testing_support::EngineDriver driver(frame.width, frame.height);
        engine::Scene* scene = driver.runScene();
        scene->addChild(CCScrollLayerExt::create(engine::Rect(40, 20, 200, 100)));
        engine::GLState::shared()->clearJournal();
        driver.frame();
        const auto on = engine::GLState::shared()->entries(engine::GLState::Op::ScissorOn);
        ASSERT_EQ(on.size(), 1u);
        // Size of one pixel in points: with 2 pixels to a point it is 0.5. The scissor works in
        // whole pixels, so an edge may be off by one pixel, and a width or height, which has two
        // edges, by two.
        const float pixel = 1 / engine::GLState::pointsToPixels(engine::Rect(0, 0, 1, 1)).size.width;
        EXPECT_NEAR(on[0].rect.origin.x, 40, pixel);
        EXPECT_NEAR(on[0].rect.origin.y, 20, pixel);
        EXPECT_NEAR(on[0].rect.size.width, 200, 2 * pixel);
        EXPECT_NEAR(on[0].rect.size.height, 100, 2 * pixel);
    }
}

} // namespace
