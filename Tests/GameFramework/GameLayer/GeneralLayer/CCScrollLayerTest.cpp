/*
 * Drives a paged scroll layer with simulated touches and frames, then checks where its page
 * container stands, which page it reports and what it draws. makeLayer puts a layer into the
 * fixture's scene with the recorder as its delegate, and the driver sends it touches. Lifting the
 * finger settles the current page at once, but the container needs the move time to arrive, and
 * the delegate hears of the page only then. Tests therefore let time run before they look at
 * recorder.pages. selectPage jumps without that wait and without a report, so it serves to set up
 * a starting page.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Array.h"
#include "Engine/GLState.h"
#include "Engine/Touch.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/CCPRTLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCScrollLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCScrollLayerDelegate.h"
#include "Tests/GameFramework/GameLayer/GeneralLayer/ScreenFixture.h"
#include "Tests/Support/LogCapture.h"

using namespace screen_test;
using engine::Point;
using engine::Size;

namespace {

// Keeps the reported pages in order rather than just the last one, so comparing the whole vector
// also catches a missing or a doubled report.
struct PageRecorder : CCScrollLayerDelegate {
    void scrollLayerScrollingStarted(CCScrollLayer*) override { ++started; }
    void scrollLayerScrolledToPageNumber(CCScrollLayer*, unsigned int page) override { pages.push_back(page); }
    int started = 0;
    std::vector<unsigned int> pages;
};

// Three (or more) pages of 300 × 200 in a 480-point window: the touch scale is 1.5, a slide begins after
// 300 / 11 ≈ 27.3 points of travel and a page turns from 75 (that is 112.5 points of travel after the slide began).
class CCScrollLayerTest : public ScreenFixture {
protected:
    // Page and view have the same size, so page i is in view when the container stands at -300 ×
    // i, or at +200 × i in vertical mode. Layers made in one test share the one recorder.
    CCScrollLayer* makeLayer(int pages = 3, kScrollMode mode = kScrollModeHorizontal, Point at = Point(0, 0)) {
        engine::Array* array = engine::Array::create();
        for (int i = 0; i < pages; ++i) {
            CCPRTLayer* page = CCPRTLayer::create();
            page->setContentSize(Size(300, 200));
            array->addObject(page);
        }
        CCScrollLayer* layer = CCScrollLayer::nodeWithLayers(array, 0, mode, Size(300, 200));
        layer->setPosition(at);
        layer->setDelegate(&recorder);
        scene->addChild(layer);
        return layer;
    }
    static engine::Node* page(CCScrollLayer* layer, unsigned int i) {
        return static_cast<engine::Node*>(layer->getPages()->objectAtIndex(i));
    }
    // Down at x = 200, a move that starts the slide (28 points to the left), then the finger's travel after
    // it, and up where the last move was.
    void swipe(float travelAfterSlide, float y = 100) {
        // The sign of the travel picks the side: -112.5 goes 200, 172, 115.75, 59.5, while a
        // positive travel starts the slide at 228.
        const float slideAt = travelAfterSlide < 0 ? 172 : 228;
        driver.touchDown(Point(200, y));
        driver.touchMove(Point(slideAt, y));
        driver.touchMove(Point(slideAt + travelAfterSlide / 2, y));
        driver.touchMove(Point(slideAt + travelAfterSlide, y));
        // The layer measures the swipe up to the release point, so lifting anywhere else would
        // change the result.
        driver.touchUp(Point(slideAt + travelAfterSlide, y));
    }

    PageRecorder recorder;
};

TEST_F(CCScrollLayerTest, InitialisationLaysThePagesOutInARow) {
    CCScrollLayer* layer = makeLayer();
    EXPECT_EQ(layer->getTotalScreens(), 3);
    EXPECT_FLOAT_EQ(layer->getTouchScale(), 1.5f);
    EXPECT_FLOAT_EQ(layer->getMinimumTouchLengthToSlide(), 300.0f / 11);
    // A quarter of the page's length: 300 / 4 here, 200 / 4 = 50 in vertical mode.
    EXPECT_FLOAT_EQ(layer->getMinimumTouchLengthToChangePage(), 75);
    EXPECT_FLOAT_EQ(layer->getMarginOffset(), 480);
    EXPECT_FLOAT_EQ(layer->getMoveTime(), 0.1f);
    EXPECT_TRUE(layer->getStealTouches());
    EXPECT_TRUE(layer->getClipsToBounds());
    EXPECT_FALSE(layer->getShowPagesIndicator());
    EXPECT_EQ(layer->getPagesIndicatorPosition(), Point(150, 0));
    for (unsigned int i = 0; i < 3; ++i) {
        EXPECT_EQ(page(layer, i)->getParent(), layer->getPageContainer());
        EXPECT_EQ(page(layer, i)->getPosition(), Point(300.0f * i, 0));
        EXPECT_EQ(page(layer, i)->getAnchorPoint(), Point(0, 0));
    }
    expectTargeted(layer, -128, false);
    expectTargeted(layer->getPageContainer(), -128, false);
}

TEST_F(CCScrollLayerTest, ATapSnapsBackAndReportsTheSamePageAfterTheMoveTime) {
    CCScrollLayer* layer = makeLayer();
    driver.tap(Point(100, 100));
    EXPECT_TRUE(recorder.pages.empty());
    // 0.05 seconds is inside the move time of 0.1; the 0.06 that follow bring the total just past
    // it.
    driver.runFor(0.05);
    EXPECT_TRUE(recorder.pages.empty());
    driver.runFor(0.06);
    // The page is reported although it did not change, so a delegate must not take a report as the
    // sign of a new page.
    EXPECT_EQ(recorder.pages, std::vector<unsigned int>{0});
    EXPECT_EQ(recorder.started, 0);
    EXPECT_EQ(layer->getPageContainer()->getPosition(), Point(0, 0));
}

TEST_F(CCScrollLayerTest, ASwipeTurnsOnePageOnlyFromTheLengthThatCountsAndNeverPastTheEnds) {
    // The page in from is selected before the swipe, travel counts from the start of the slide and
    // not from the touch down, and page is expected both as the current screen and as the single
    // report.
    struct Case {
        const char* what;
        unsigned int from;
        float travel;
        unsigned int page;
    };
    // Travel over 1.5 is the length that counts: -112.5 gives 75 and turns the page, -112 gives
    // 74.7 and does not, and 47 after the first 28 points gives 31.3. At 75 the container is a
    // mere quarter page along, so the nearest page would still be the old one: the direction
    // decides. Longer swipes go by the nearest page: -400 leaves the container at -266.7, close to
    // page 1, and -800 at -533.3, close to page 2.
    const Case cases[] = {
        {"112.5 points after the slide began", 0, -112.5f, 1},
        {"a plain 75-point drag", 0, -47, 0},
        {"just short of 112.5", 0, -112, 0},
        {"backwards", 1, 112.5f, 0},
        {"before the first page", 0, 150, 0},
        {"after the last page", 2, -150, 2},
        {"to the nearest page", 0, -400, 1},
        {"two pages along", 0, -800, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        recorder.pages.clear();
        CCScrollLayer* layer = makeLayer();
        layer->selectPage(c.from);
        swipe(c.travel);
        // Settled by the release alone; the container's place and the report follow after the
        // move.
        EXPECT_EQ(layer->getCurrentScreen(), c.page);
        driver.runFor(0.2);
        EXPECT_EQ(recorder.pages, std::vector<unsigned int>{c.page});
        EXPECT_EQ(layer->getPageContainer()->getPosition(), Point(-300.0f * c.page, 0));
        // A layer left in the scene could answer the next case's swipe too and report into the
        // same recorder.
        layer->removeFromParent();
    }
}

TEST_F(CCScrollLayerTest, TheContainerFollowsTheFingerOverTheTouchScale) {
    CCScrollLayer* layer = makeLayer();
    driver.touchDown(Point(200, 100));
    driver.touchMove(Point(172, 100));
    EXPECT_EQ(recorder.started, 1);
    // The first 28 points just start the slide. The container's travel counts from x = 172, so it
    // has not moved yet.
    EXPECT_FLOAT_EQ(layer->getPageContainer()->getPositionX(), 0);
    driver.touchMove(Point(22, 100));
    EXPECT_FLOAT_EQ(layer->getPageContainer()->getPositionX(), -100);
    // Beyond the first page the container still follows (the margin is the window's width).
    driver.touchMove(Point(202, 100));
    // Measured from the start of the slide, not from the last move: (202 - 172) / 1.5 = 20.
    EXPECT_FLOAT_EQ(layer->getPageContainer()->getPositionX(), 20);
    EXPECT_FLOAT_EQ(layer->getPageContainer()->getPositionY(), 0);
}

TEST_F(CCScrollLayerTest, AShortSwipeSnapsBackEvenWhenTheContainerWasPastHalfAPage) {
    CCScrollLayer* layer = makeLayer();
    driver.touchDown(Point(250, 100));
    driver.touchMove(Point(222, 100));
    driver.touchMove(Point(-30, 100)); // container at -168, nearest page 1
    driver.touchUp(Point(200, 100));   // but the swipe measures 22 / 1.5
    driver.runFor(0.2);
    // 22 / 1.5 is 14.7, under 75, so the page stays 0 although the container, 168 / 300 = 0.56 of
    // a page along, was closer to page 1. A short swipe outweighs the nearest page.
    EXPECT_EQ(layer->getCurrentScreen(), 0u);
    EXPECT_EQ(layer->getPageContainer()->getPosition(), Point(0, 0));
}

TEST_F(CCScrollLayerTest, ATouchThatBeginsOutsideIsNotClaimed) {
    CCScrollLayer* layer = makeLayer(3, kScrollModeHorizontal, Point(90, 60));
    // The layer covers x from 90 to 390 and y from 60 to 260, so x = 50 misses it and x = 100
    // further down hits it.
    driver.touchDown(Point(50, 100));
    EXPECT_FALSE(dispatcher()->holdsTouch(layer, dispatcher()->activeTouch(0)));
    // Moving onto the layer, far beyond a slide's length, changes nothing: whether a touch is
    // claimed is settled when it goes down.
    driver.touchMove(Point(200, 100));
    driver.touchUp(Point(200, 100));
    driver.runFor(0.2);
    EXPECT_EQ(layer->getPageContainer()->getPosition(), Point(0, 0));
    // Unlike a tap inside, an unclaimed touch does not even bring a report of the current page.
    EXPECT_TRUE(recorder.pages.empty());

    driver.touchDown(Point(100, 100));
    EXPECT_TRUE(dispatcher()->holdsTouch(layer, dispatcher()->activeTouch(0)));
    driver.touchUp(Point(100, 100));
}

TEST_F(CCScrollLayerTest, ASlideTakesTheTouchFromAButtonInsideAPage) {
    CCScrollLayer* layer = makeLayer();
    TapCounter taps;
    CCMenuItemButton* button = CCMenuItemButton::itemFromFrame("button.png", "button2.png", nullptr, &taps,
                                                               engine::menuSelector(&TapCounter::tapped));
    button->setPosition(Point(200, 100));
    auto* pageLayer = static_cast<engine::Node*>(layer->getPages()->objectAtIndex(0));
    // The menu enters after the layer registered: it is asked first at the same priority.
    CCMenuManage* menu = CCMenuManage::menuWithItems(button, nullptr);
    pageLayer->addChild(menu);

    driver.touchDown(Point(200, 100));
    EXPECT_TRUE(button->isSelected());
    // 10 points are short of the 27.3 for a slide, so the button keeps its touch.
    driver.touchMove(Point(190, 100));
    EXPECT_TRUE(button->isSelected());
    driver.touchMove(Point(172, 100)); // a slide's length: the button's touch is cancelled
    EXPECT_FALSE(button->isSelected());
    const engine::Touch* touch = dispatcher()->activeTouch(0);
    EXPECT_TRUE(dispatcher()->holdsTouch(layer, touch));
    EXPECT_FALSE(dispatcher()->holdsTouch(menu, touch));

    // The layer's own cancel was ignored: it keeps following the finger and turns the page.
    driver.touchMove(Point(22, 100));
    EXPECT_FLOAT_EQ(layer->getPageContainer()->getPositionX(), -100);
    // -112.5 / 1.5 = -75 is the shortest swipe that turns the page, so the container comes back
    // from -100 for it.
    driver.touchMove(Point(172 - 112.5f, 100));
    driver.touchUp(Point(172 - 112.5f, 100));
    driver.runFor(0.2);
    EXPECT_EQ(taps.taps, 0);
    EXPECT_EQ(recorder.pages, std::vector<unsigned int>{1});

    // A tap on the button still works.
    layer->selectPage(0);
    // Page 0 has to be back first: with the container at -300 the button would stand at x = -100
    // and the tap at 200 would miss it.
    driver.tap(Point(200, 100));
    EXPECT_EQ(taps.taps, 1);
}

TEST_F(CCScrollLayerTest, ACancelFromElsewherePutsThePagesBackAtOnce) {
    CCScrollLayer* layer = makeLayer();
    driver.touchDown(Point(200, 100));
    driver.touchMove(Point(172, 100));
    driver.touchMove(Point(100, 100));
    EXPECT_LT(layer->getPageContainer()->getPositionX(), 0);
    // No frame runs between the cancel and the checks: the container jumps back from (100 - 172) /
    // 1.5 = -48 instead of sliding, and no page is reported.
    dispatcher()->cancelAllTouches();
    EXPECT_EQ(layer->getPageContainer()->getPosition(), Point(0, 0));
    EXPECT_TRUE(recorder.pages.empty());
}

TEST_F(CCScrollLayerTest, PagesOutOfRangeAreLoggedAndIgnored) {
    CCScrollLayer* layer = makeLayer();
    layer->selectPage(2);
    // Must exist before the two bad calls to catch what they log. Three pages are numbered 0 to 2,
    // so 3 is the first number refused.
    testing_support::LogCapture log;
    layer->selectPage(3);
    layer->moveToPage(7);
    EXPECT_TRUE(log.hasLine("CCScrollLayer::selectPage: 3 - wrong page number, out of bounds."));
    EXPECT_TRUE(log.hasLine("CCScrollLayer::moveToPage: 7 - wrong page number, out of bounds."));
    EXPECT_EQ(layer->getCurrentScreen(), 2u);
    EXPECT_EQ(layer->getPageContainer()->getPosition(), Point(-600, 0));
    // Longer than the move time, so a move started by mistake would have ended and reported by
    // now.
    driver.runFor(0.2);
    EXPECT_TRUE(recorder.pages.empty());
    layer->removePageWithNumber(3); // silently ignored
    EXPECT_EQ(layer->getTotalScreens(), 3);
}

TEST_F(CCScrollLayerTest, AddingAndRemovingPagesKeepsTheRowAndTheCurrentPage) {
    CCScrollLayer* layer = makeLayer();
    layer->selectPage(2);
    CCPRTLayer* extra = CCPRTLayer::create();
    layer->addPage(extra, 99); // clamped: at the end
    EXPECT_EQ(layer->getTotalScreens(), 4);
    EXPECT_EQ(extra->getPosition(), Point(900, 0));
    EXPECT_EQ(extra->getParent(), layer->getPageContainer());

    // The last page is made current and then removed, so number 3 no longer exists. The layer
    // falls back to 2 and slides there, which takes the move time and ends in a report.
    layer->selectPage(3);
    layer->removePage(extra);
    EXPECT_EQ(extra->getParent(), nullptr);
    EXPECT_EQ(layer->getCurrentScreen(), 2u);
    driver.runFor(0.2);
    EXPECT_EQ(layer->getPageContainer()->getPosition(), Point(-600, 0));
    EXPECT_EQ(recorder.pages.back(), 2u);

    // The pages behind the removed one close up: the former page 1 goes from 300 to 0, the former
    // page 2 from 600 to 300.
    layer->removePageWithNumber(0);
    EXPECT_EQ(page(layer, 0)->getPosition(), Point(0, 0));
    EXPECT_EQ(page(layer, 1)->getPosition(), Point(300, 0));
}

TEST_F(CCScrollLayerTest, ThePageDotsLieSixteenApartTwoBelowTheIndicator) {
    CCScrollLayer* layer = makeLayer(5);
    layer->setShowPagesIndicator(true);
    layer->selectPage(3);
    engine::GLState* gl = engine::GLState::shared();
    // Emptied right before the frame, so the entries found afterwards come from that one frame.
    gl->clearJournal();
    driver.frame();
    auto points = gl->entries(engine::GLState::Op::Points);
    // One batch holds the grey dots of the five pages. The second draws the current page's dot
    // again in white on top, so the order of the batches matters.
    ASSERT_EQ(points.size(), 2u);
    ASSERT_EQ(points[0].points.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        // Centred on the indicator's x of 150: 118, 134, 150, 166, 182.
        EXPECT_FLOAT_EQ(points[0].points[i].x, 150 + (i - 2) * 16.0f);
        EXPECT_FLOAT_EQ(points[0].points[i].y, -2);
    }
    EXPECT_EQ(points[0].color, engine::Color4B(150, 150, 150, 255));
    EXPECT_EQ(points[0].size, 6);
    ASSERT_EQ(points[1].points.size(), 1u);
    EXPECT_EQ(points[1].points[0], points[0].points[3]);
    EXPECT_EQ(points[1].color, engine::Color4B(255, 255, 255, 255));
    // The dots are drawn at size 6, and the size has to be back at 1 or later points would be
    // enlarged.
    EXPECT_EQ(gl->getPointSize(), 1);
    EXPECT_EQ(gl->getBlendFunc().src, 770u);
    EXPECT_EQ(gl->getBlendFunc().dst, 771u);
    EXPECT_TRUE(gl->isBlendEnabled()); // it was on before

    layer->setPagesIndicatorOffsetY(20);
    gl->clearJournal();
    // With blending off beforehand, the layer has to put back the state it found rather than a
    // fixed one.
    gl->setBlendEnabled(false);
    driver.frame();
    points = gl->entries(engine::GLState::Op::Points);
    ASSERT_FALSE(points.empty());
    EXPECT_FLOAT_EQ(points[0].points[0].y, -22);
    EXPECT_FALSE(gl->isBlendEnabled()); // turned off again
}

TEST_F(CCScrollLayerTest, ThePagesAreClippedToTheLayer) {
    makeLayer(3, kScrollModeHorizontal, Point(90, 60));
    engine::GLState* gl = engine::GLState::shared();
    gl->clearJournal();
    driver.frame();
    const auto on = gl->entries(engine::GLState::Op::ScissorOn);
    // A single scissor serves the three pages together, and its rectangle is the layer's position
    // and view size.
    ASSERT_EQ(on.size(), 1u);
    EXPECT_EQ(on[0].rect, engine::Rect(90, 60, 300, 200));
    // Left on, the scissor would cut off whatever is drawn next.
    EXPECT_FALSE(gl->isScissorEnabled());
}

TEST_F(CCScrollLayerTest, VerticalPagesStackDownwardsAndTurnWithUpwardSwipes) {
    CCScrollLayer* layer = makeLayer(3, kScrollModeVertical);
    EXPECT_FLOAT_EQ(layer->getMinimumTouchLengthToChangePage(), 50);
    EXPECT_EQ(layer->getPagesIndicatorPosition(), Point(0, 100));
    // The pages go down, so the container has to go up to show them: page 1 is in view at y = 200,
    // page 2 at 400.
    EXPECT_EQ(page(layer, 1)->getPosition(), Point(0, -200));
    EXPECT_EQ(page(layer, 2)->getPosition(), Point(0, -400));

    // 200 / 11 ≈ 18.2 to slide, then 75 points up: a swipe of 50.
    driver.touchDown(Point(100, 50));
    driver.touchMove(Point(100, 70));
    driver.touchMove(Point(100, 145));
    EXPECT_FLOAT_EQ(layer->getPageContainer()->getPositionY(), 50);
    driver.touchUp(Point(100, 145));
    driver.runFor(0.2);
    EXPECT_EQ(recorder.pages, std::vector<unsigned int>{1});
    EXPECT_EQ(layer->getPageContainer()->getPosition(), Point(0, 200));

    // 70 points down: a swipe of 46.7 snaps back.
    driver.touchDown(Point(100, 150));
    driver.touchMove(Point(100, 130));
    driver.touchMove(Point(100, 60));
    driver.touchUp(Point(100, 60));
    driver.runFor(0.2);
    EXPECT_EQ(layer->getCurrentScreen(), 1u);

    // Unlike selectPage, moveToPage slides, so the container arrives only after the move time.
    layer->moveToPage(2);
    driver.runFor(0.2);
    EXPECT_EQ(layer->getPageContainer()->getPosition(), Point(0, 400));
    EXPECT_EQ(layer->pageNumberForPosition(Point(0, 300)), 1u); // an exact half goes to the lower page
    EXPECT_EQ(layer->pageNumberForPosition(Point(0, 301)), 2u);

    layer->setShowPagesIndicator(true);
    engine::GLState::shared()->clearJournal();
    driver.frame();
    const auto points = engine::GLState::shared()->entries(engine::GLState::Op::Points);
    ASSERT_FALSE(points.empty());
    // The first page's dot is on top.
    EXPECT_EQ(points[0].points[0], Point(-2, 100 + 2 * 16.0f));
    // The gap of 2 goes to the left here, as the dots form a column. The last dot is level with
    // the indicator at 100 and the first stands two steps of 16 above it, at 132.
    EXPECT_EQ(points[0].points[2], Point(-2, 100));
}

TEST_F(CCScrollLayerTest, AnEmptyPageArrayIsReportedAndEveryPageIsOutOfBounds) {
    testing_support::LogCapture log;
    CCScrollLayer* layer =
        CCScrollLayer::nodeWithLayers(engine::Array::create(), 0, kScrollModeHorizontal, Size(300, 200));
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(log.contains("initWithLayers"));
    scene->addChild(layer);
    // Lifting the finger sends the layer back to its current page, 0, which does not exist here,
    // so moveToPage logs the number.
    driver.tap(Point(100, 100));
    EXPECT_TRUE(log.hasLine("CCScrollLayer::moveToPage: 0 - wrong page number, out of bounds."));
    // An empty array still gives a layer, but a null one does not, so the caller has to check the
    // result.
    EXPECT_EQ(CCScrollLayer::nodeWithLayers(nullptr, 0, kScrollModeHorizontal, Size(300, 200)), nullptr);
}

} // namespace
