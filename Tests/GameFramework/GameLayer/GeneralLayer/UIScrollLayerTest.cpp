/*
 * Drives the scrolling view through a simulated engine: touches and frames go in through the
 * driver, and the tests read back the scrolled layer's position, the page hooks and the recorded
 * scissor rectangles. A drag moves the content at once, while gliding, easing back and page
 * reports need frames to run, so the order of touches, frames and checks matters. The cases at the
 * end compare the clip rectangle with the layer's own rectangle and with the area in which its
 * content reacts to touches.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Array.h"
#include "Engine/GLState.h"
#include "Engine/Layer.h"
#include "Engine/Scene.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCOnePageScrollLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/UIScrollLayer.h"
#include "Tests/GameFramework/GameLayer/GeneralLayer/ScreenFixture.h"
#include "Tests/Support/DrawnEdge.h"
#include "Tests/Support/EngineDriver.h"

using namespace screen_test;
using engine::Point;
using engine::Size;

namespace {

// Records the page hooks.
class PageHooks : public UIScrollLayer {
public:
    ENGINE_CREATE_FUNC(PageHooks)
    void turnHorizontalPage(int page) override { horizontal.push_back(page); }
    void turnVerticalPage(int page) override { vertical.push_back(page); }
    // Page numbers in the order they were heard, so a page reported twice shows up as an extra
    // element.
    std::vector<int> horizontal, vertical;
};

// A view of 100 × 100 at (50, 50) onto content of the given size.
class UIScrollLayerTest : public ScreenFixture {
protected:
    // Both sizes are set before initWithScrollLayer, so the locks and the starting position
    // checked below can follow from them. A touch at (100, 100) lands in the middle of this view.
    PageHooks* makeView(const Size& content) {
        PageHooks* view = PageHooks::create();
        view->setContentSize(Size(100, 100));
        view->setPosition(Point(50, 50));
        engine::Layer* scrolled = engine::Layer::create();
        scrolled->setContentSize(content);
        view->initWithScrollLayer(scrolled);
        scene->addChild(view);
        return view;
    }
    // The content's left end shows at 0 and its right end at -(width - 100), so content 300 wide
    // runs from 0 to -200.
    static float x(UIScrollLayer* view) { return view->getScrollLayer()->getPositionX(); }
    // The content's top shows at -(height - 100), where a view starts, and its bottom at 0.
    static float y(UIScrollLayer* view) { return view->getScrollLayer()->getPositionY(); }
};

TEST_F(UIScrollLayerTest, AnAxisWhoseContentFitsTheViewIsLocked) {
    struct Case {
        Size content;
        bool horizontalLock, verticalLock;
    };
    const Case cases[] = {
        {{100, 100}, true, true},  {{60, 80}, true, true},     {{100, 400}, true, false},
        {{300, 100}, false, true}, {{300, 400}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.content.width << " x " << c.content.height);
        PageHooks* view = makeView(c.content);
        EXPECT_EQ(view->isHorizontalLocked(), c.horizontalLock);
        EXPECT_EQ(view->isVerticalLocked(), c.verticalLock);
        // The content starts with its top edge on the view's top edge, even when it is the smaller
        // of the two: a height of 400 gives y = -300, and a height of 80 gives y = 20, which
        // leaves the gap at the bottom.
        EXPECT_EQ(view->getScrollLayer()->getPosition(), Point(0, -(c.content.height - 100)));
        EXPECT_EQ(view->getScrollLayer()->getParent(), view);
        EXPECT_FALSE(view->getScrollLayer()->isTouchEnabled());
        view->removeFromParent();
    }
    expectTargeted(makeView(Size(300, 400)), -129, false);
}

TEST_F(UIScrollLayerTest, ContentThatFitsBothWaysNeverMoves) {
    PageHooks* view = makeView(Size(100, 100));
    driver.touchDown(Point(100, 100));
    driver.touchMove(Point(130, 60));
    driver.touchMove(Point(160, 20));
    driver.touchUp(Point(160, 20));
    // The frames give a glide or an ease back the chance to start, so the check covers the time
    // after the release as well as the drag.
    driver.frames(10);
    EXPECT_EQ(view->getScrollLayer()->getPosition(), Point(0, 0));
    EXPECT_TRUE(view->horizontal.empty());
    EXPECT_TRUE(view->vertical.empty());
}

TEST_F(UIScrollLayerTest, ADragPastTheRangeMeetsHalfResistanceAndEasesBack) {
    PageHooks* view = makeView(Size(300, 100)); // x in [-200, 0]
    driver.touchDown(Point(100, 100));
    driver.touchMove(Point(120, 130)); // y is locked
    // The finger has now gone 40 to the right from x = 0, the end of the range, and half of that
    // is 20. The 30 up and down again must leave y alone.
    driver.touchMove(Point(140, 100));
    EXPECT_FLOAT_EQ(x(view), 20);
    EXPECT_FLOAT_EQ(y(view), 0);
    driver.touchUp(Point(140, 100));
    driver.frame();
    EXPECT_TRUE(view->isReturning());
    EXPECT_FALSE(view->isGliding());
    // Half way through the half second allowed for the return, the content must be between 20 and
    // 0, which rules out a jump straight to the edge.
    driver.runFor(0.25);
    EXPECT_GT(x(view), 0);
    EXPECT_LT(x(view), 20);
    driver.runFor(0.25);
    EXPECT_FLOAT_EQ(x(view), 0);
    EXPECT_FALSE(view->isReturning());

    // The far edge: 240 to the left of 0 is 20 beyond -200 after resistance.
    driver.touchDown(Point(140, 100));
    driver.touchMove(Point(-100, 100));
    EXPECT_FLOAT_EQ(x(view), -220);
    driver.touchUp(Point(-100, 100));
    driver.runFor(0.6);
    EXPECT_FLOAT_EQ(x(view), -200);
}

TEST_F(UIScrollLayerTest, AReleaseGlidesSlowingByAFifthOfAPointEachFrame) {
    PageHooks* view = makeView(Size(1000, 100));
    driver.touchDown(Point(100, 100));
    driver.touchMove(Point(80, 100));
    driver.touchMove(Point(70, 100)); // the last step: 10 points, a release speed of 2
    driver.touchUp(Point(70, 100));
    // The release speed is a fifth of the last step alone: 10 / 5 = 2, negative because the
    // content moves left. The earlier step of 20 would have given 4.
    EXPECT_FLOAT_EQ(view->getVelocity().x, -2);
    float last = x(view);
    // The speed drops by 0.2 before it is applied, so the first frame moves 1.8 and not 2. The
    // nine steps add up to 9 points, from x = -30 to -39, far from either end of the range.
    const float steps[] = {1.8f, 1.6f, 1.4f, 1.2f, 1.0f, 0.8f, 0.6f, 0.4f, 0.2f};
    for (float step : steps) {
        driver.frame();
        EXPECT_NEAR(last - x(view), step, 1e-4);
        last = x(view);
    }
    driver.frames(3);
    EXPECT_NEAR(x(view), last, 1e-4);
    EXPECT_FALSE(view->isGliding());
    EXPECT_FALSE(view->isReturning());
}

TEST_F(UIScrollLayerTest, PagesAreReportedOnceAsTheyComeIntoView) {
    PageHooks* view = makeView(Size(100, 400)); // only vertical movement
    // The content follows the finger from y = -300 to -250, -200 and -150. The repeated 210 makes
    // the last step zero, so the release has no speed and y stays at -150.
    const float ys[] = {110, 160, 210, 210};
    driver.touchDown(Point(100, 60));
    for (float at : ys) {
        driver.touchMove(Point(100, at));
        driver.frame();
    }
    driver.touchUp(Point(100, 210));
    driver.frames(5);
    EXPECT_FLOAT_EQ(y(view), -150);
    EXPECT_EQ(view->vertical, std::vector<int>{1});
    EXPECT_TRUE(view->horizontal.empty());
    // The offset is counted from the top: -150 + 300 = 150. The hook has heard 1 at this point
    // while getScrollCurrPage gives 2, so the two numbers are not interchangeable.
    EXPECT_EQ(view->getScrollCurrPage(), 2);
    EXPECT_EQ(view->getScrollOffset(), Point(0, 150));

    // Page 3 lies 300 below the top, at y = -300 + 300 = 0. The position changes within the call,
    // and the report is checked after a frame. Page 2 is passed over without a report.
    view->setVerticalPage(3);
    EXPECT_FLOAT_EQ(y(view), 0);
    driver.frame();
    EXPECT_EQ(view->vertical, (std::vector<int>{1, 3}));
    view->alignTop();
    EXPECT_FLOAT_EQ(y(view), -300);
}

TEST_F(UIScrollLayerTest, TheBasePageHooksPrintThePage) {
    UIScrollLayer* view = UIScrollLayer::layerWithSizeAndScrollLayer(Size(100, 100), engine::Layer::create());
    view->getScrollLayer()->setContentSize(Size(400, 100));
    // The content gets its width after the view was built around it, so the view is initialised
    // again with the same layer before a page is set.
    view->initWithScrollLayer(view->getScrollLayer());
    scene->addChild(view);
    view->setHorizontalPage(2);
    EXPECT_FLOAT_EQ(x(view), -200);
    testing::internal::CaptureStdout();
    driver.frame();
    // The exact match also shows that the vertical hook prints nothing when that axis has not
    // moved.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "UIScrollLayer turnPage page = 2\n");
}

TEST_F(UIScrollLayerTest, TouchesAreTakenOnlyInsideAVisibleView) {
    PageHooks* view = makeView(Size(300, 100));
    driver.touchDown(Point(20, 100));
    EXPECT_FALSE(dispatcher()->holdsTouch(view, dispatcher()->activeTouch(0)));
    driver.touchUp(Point(20, 100));

    engine::Layer* parent = engine::Layer::create();
    scene->addChild(parent);
    // The view is detached first because it is about to get another parent. It stays visible
    // itself and only the parent is hidden, so the check depends on visibility further up the
    // tree.
    view->removeFromParentAndCleanup(false);
    parent->addChild(view);
    parent->setVisible(false);
    driver.touchDown(Point(100, 100));
    EXPECT_FALSE(dispatcher()->holdsTouch(view, dispatcher()->activeTouch(0)));
    driver.touchUp(Point(100, 100));
    parent->setVisible(true);
    driver.touchDown(Point(100, 100));
    EXPECT_TRUE(dispatcher()->holdsTouch(view, dispatcher()->activeTouch(0)));
    driver.touchUp(Point(100, 100));
}

TEST_F(UIScrollLayerTest, ANodeCountsAsShownWhenItsCentreIsInTheView) {
    PageHooks* view = makeView(Size(100, 400)); // scrolled layer at y = -300
    engine::Layer* shown = engine::Layer::create();
    shown->setContentSize(Size(10, 10));
    // The centre is at y = 345 + 5 = 350 in the scrolled layer, which is 350 - 300 = 50 in the
    // view. The other node's centre comes to 50 - 300 = -250, below the view. Neither node is
    // added to the scrolled layer, yet their positions are read as positions in it.
    shown->setPosition(Point(45, 345));
    engine::Layer* hidden = engine::Layer::create();
    hidden->setContentSize(Size(10, 10));
    hidden->setPosition(Point(45, 45));
    EXPECT_TRUE(view->ObjectIsTouchEnable(shown));
    EXPECT_FALSE(view->ObjectIsTouchEnable(hidden));
}

TEST_F(UIScrollLayerTest, SettingTheTextTwiceLeavesOneTopAlignedLabel) {
    engine::Layer* page = engine::Layer::create();
    page->setContentSize(Size(200, 500));
    CCOnePageScrollLayer* layer = CCOnePageScrollLayer::nodeWithLayer(page, Size(200, 100));
    ASSERT_NE(layer, nullptr);
    scene->addChild(layer);
    layer->setString("first text", 12, engine::Color3B(255, 0, 0));
    // Moves the page away from its top alignment, so the final position of 100 - 500 = -400 can
    // only come from the second setString.
    page->setPosition(Point(0, 0));
    layer->setString("second text", 14, engine::Color3B(0, 255, 0));
    ASSERT_EQ(page->getChildrenCount(), 1u);
    auto* label = dynamic_cast<CCLabelTTFAutoResize*>(page->getChildren()->objectAtIndex(0));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "second text");
    EXPECT_EQ(label->getFontName(), "Thonburi");
    // The label is as wide as the page, and the height of 0 sets no fixed height. With its anchor
    // at the top left and its position at (0, 500), it hangs from the page's top edge.
    EXPECT_EQ(label->getDimensions(), Size(200, 0));
    EXPECT_EQ(label->getAnchorPoint(), Point(0, 1));
    EXPECT_EQ(label->getPosition(), Point(0, 500));
    EXPECT_EQ(label->getBasePosition(), Point(0, 500));
    EXPECT_EQ(label->getVerticalAlignment(), engine::VerticalTextAlignment::Top);
    EXPECT_EQ(page->getPosition(), Point(0, -400));
}

// What the layer draws is where its content takes touches: in a moved parent and scaled, the scissor it sets is its
// rectangle at its world origin (its own size: the scissor takes no scale of its own), and a button across that
// rectangle's right edge acts just inside the edge and not just outside it.
TEST_F(UIScrollLayerTest, ContentTakesTouchesJustInsideTheEdgeTheLayerDrawsAndNotJustOutside) {
    const struct {
        const char* what;
        Point parentAt;
        float scale;
        engine::Rect drawn;
    } cases[] = {
        {"in a moved parent", Point(40, 30), 1, engine::Rect(90, 80, 100, 60)},
        {"scaled", Point(0, 0), 2, engine::Rect(50, 50, 100, 60)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Layer* parent = engine::Layer::create();
        parent->setPosition(c.parentAt);
        scene->addChild(parent);
        engine::Layer* scrolled = engine::Layer::create();
        // The content is wider than the view, so it continues under the right edge and a button
        // just outside is cut off by the clip, not by the end of the content.
        scrolled->setContentSize(Size(300, 60));
        UIScrollLayer* view = UIScrollLayer::layerWithSizeAndScrollLayer(Size(100, 60), scrolled);
        // With the anchor at the corner, scaling leaves the origin at (50, 50), as the expected
        // rectangle requires.
        view->setAnchorPoint(Point(0, 0));
        view->setPosition(Point(50, 50));
        view->setScale(c.scale);
        view->setTouchEnabled(false); // no drag moves the button under the finger
        parent->addChild(view);
        const testing_support::EdgeTaps taps = testing_support::tapAcrossTheDrawnEdge(driver, scrolled, c.drawn);
        EXPECT_EQ(taps.scissors, std::vector<engine::Rect>{c.drawn});
        EXPECT_EQ(taps.inside, 1) << "just inside";
        EXPECT_EQ(taps.outside, 0) << "just outside";
        parent->removeFromParentAndCleanup(true);
    }
}

// The clip is the layer's rectangle at every window size (the points-to-pixels mapping of the view).
TEST(UIScrollLayerClipTest, TheScissorCoversExactlyTheLayerAtEveryWindowSize) {
    const Size frames[] = {{960, 640}, {1136, 640}, {800, 480}, {1024, 768}, {480, 320}};
    for (const Size& frame : frames) {
        SCOPED_TRACE(testing::Message() << frame.width << " x " << frame.height);
        testing_support::EngineDriver driver(frame.width, frame.height);
        engine::Scene* scene = driver.runScene();
        UIScrollLayer* view = UIScrollLayer::layerWithSize(Size(100, 60));
        view->setPosition(Point(30, 20));
        scene->addChild(view);
        // Drops what was recorded while the scene was set up, so the one entry expected below
        // belongs to the next frame.
        engine::GLState::shared()->clearJournal();
        driver.frame();
        const auto on = engine::GLState::shared()->entries(engine::GLState::Op::ScissorOn);
        ASSERT_EQ(on.size(), 1u);
        // The size of one pixel in points, used as the tolerance: where a point covers 2 pixels,
        // an edge may be off by 0.5.
        const float pixel = 1 / engine::GLState::pointsToPixels(engine::Rect(0, 0, 1, 1)).size.width;
        EXPECT_NEAR(on[0].rect.origin.x, 30, pixel);
        EXPECT_NEAR(on[0].rect.origin.y, 20, pixel);
        EXPECT_NEAR(on[0].rect.size.width, 100, pixel);
        EXPECT_NEAR(on[0].rect.size.height, 60, pixel);
        // The scissor must be off again after the frame, or whatever is drawn next would be
        // clipped to this layer.
        EXPECT_FALSE(engine::GLState::shared()->isScissorEnabled());
    }
}

} // namespace
