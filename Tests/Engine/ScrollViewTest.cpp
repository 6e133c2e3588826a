#include <gtest/gtest.h>

#include <vector>

#include "Engine/Director.h"
#include "Engine/GLState.h"
#include "Engine/Layer.h"
#include "Engine/Menu.h"
#include "Engine/MenuItemSprite.h"
#include "Engine/Scene.h"
#include "Engine/ScrollView.h"
#include "Tests/Support/DrawnEdge.h"
#include "Tests/Support/EngineDriver.h"

using namespace engine;
using testing_support::EngineDriver;

namespace {

struct ScrollRecorder : ScrollViewDelegate {
    std::vector<Point> offsets;
    int zooms = 0;
    void scrollViewDidScroll(ScrollView* view) override { offsets.push_back(view->getContentOffset()); }
    void scrollViewDidZoom(ScrollView*) override { ++zooms; }
};

struct Pressed : Layer {
    int presses = 0;
    void press(Object*) { ++presses; }
};

class ScrollViewTest : public ::testing::Test {
protected:
    EngineDriver driver;
    Scene* scene = driver.runScene();
    ScrollRecorder recorder;

    // A view of `view` onto content of `content`, its origin at `at`, in the running scene.
    ScrollView* makeView(const Size& view, const Size& content, ScrollDirection direction,
                         const Point& at = Point(0, 0)) {
        ScrollView* v = ScrollView::create(view);
        v->setContentSize(content);
        v->setDirection(direction);
        v->setPosition(at);
        v->setDelegate(&recorder);
        scene->addChild(v);
        return v;
    }
};

TEST_F(ScrollViewTest, OffsetsRangeFromTheMinimumToZeroAndShortContentSitsAtTheTop) {
    ScrollView* tall = makeView(Size(100, 100), Size(100, 300), ScrollDirection::Vertical);
    EXPECT_EQ(tall->getContentSize(), Size(100, 300));
    EXPECT_EQ(tall->getContainer()->getContentSize(), Size(100, 300));
    EXPECT_EQ(tall->minContainerOffset(), Point(0, -200));
    EXPECT_EQ(tall->maxContainerOffset(), Point(0, 0));

    tall->setBounceable(false);
    recorder.offsets.clear();
    tall->setContentOffset(Point(0, 50));
    tall->setContentOffset(Point(30, -500));
    tall->setContentOffset(Point(0, -120));
    // Clamped on the scrollable axis only; every call counts as a scroll.
    EXPECT_EQ(recorder.offsets, (std::vector<Point>{Point(0, 0), Point(30, -200), Point(0, -120)}));

    tall->setBounceable(true);
    tall->setContentOffset(Point(0, 40));
    EXPECT_EQ(tall->getContentOffset(), Point(0, 40));

    ScrollView* shortView = makeView(Size(100, 100), Size(100, 40), ScrollDirection::Vertical);
    EXPECT_EQ(shortView->clampedOffset(Point(0, 0)), Point(0, 60)); // "scroll to top": view − content
}

TEST_F(ScrollViewTest, AnAnimatedOffsetArrivesOnTheClockAndReportsEveryStep) {
    ScrollView* v = makeView(Size(100, 100), Size(100, 300), ScrollDirection::Vertical);
    recorder.offsets.clear();
    v->setContentOffset(Point(0, -150), true);
    EXPECT_EQ(v->getContentOffset(), Point(0, 0));
    EXPECT_TRUE(v->isMoving());
    driver.runFor(ScrollView::kAnimatedScrollDuration + 0.05);
    EXPECT_EQ(v->getContentOffset(), Point(0, -150));
    EXPECT_FALSE(v->isMoving());
    ASSERT_GE(recorder.offsets.size(), 3u);
    EXPECT_EQ(recorder.offsets.back(), Point(0, -150));
    EXPECT_GT(recorder.offsets.front().y, -150);
}

TEST_F(ScrollViewTest, AFingerDragsTheContentAlongTheDirectionOnlyAfterTheThreshold) {
    ScrollView* v = makeView(Size(100, 100), Size(100, 300), ScrollDirection::Vertical, Point(50, 50));
    v->setContentOffset(Point(0, -200));
    driver.touchDown(Point(100, 100));
    EXPECT_TRUE(v->isDragging());
    driver.touchMove(Point(102, 104)); // under the threshold
    EXPECT_EQ(v->getContentOffset(), Point(0, -200));
    EXPECT_FALSE(v->isTouchMoved());
    driver.touchMove(Point(120, 140)); // the whole travel from the start counts, x is ignored
    EXPECT_TRUE(v->isTouchMoved());
    EXPECT_EQ(v->getContentOffset(), Point(0, -160));
    driver.frame(0.2); // the finger rests, so nothing is thrown
    driver.touchUp(Point(120, 140));
    EXPECT_FALSE(v->isDragging());
    EXPECT_TRUE(v->isTouchMoved()); // until the next touch begins
    driver.runFor(1);
    EXPECT_EQ(v->getContentOffset(), Point(0, -160));

    driver.touchDown(Point(10, 10)); // outside the view: not claimed
    EXPECT_FALSE(v->isDragging());
    driver.touchUp(Point(10, 10));
}

TEST_F(ScrollViewTest, AThrowGlidesOnThenEasesBackIntoRange) {
    ScrollView* v = makeView(Size(100, 100), Size(100, 1000), ScrollDirection::Vertical);
    v->setContentOffset(Point(0, -900));
    driver.touchDown(Point(50, 20));
    driver.frame(1.0 / 60);
    driver.touchMove(Point(50, 40));
    driver.frame(1.0 / 60);
    driver.touchMove(Point(50, 60)); // 20 points in a 60th of a second: 1200 points per second
    driver.touchUp(Point(50, 60));
    const float released = v->getContentOffset().y;
    EXPECT_FLOAT_EQ(released, -860);
    driver.frame(1.0 / 60);
    const float next = v->getContentOffset().y;
    EXPECT_GT(next, released);
    driver.runFor(3);
    EXPECT_FALSE(v->isMoving());
    EXPECT_GT(v->getContentOffset().y, next);
    EXPECT_LE(v->getContentOffset().y, 0);

    // Thrown past the top end, it comes back to it.
    v->setContentOffset(Point(0, -20));
    driver.touchDown(Point(50, 20));
    driver.frame(1.0 / 60);
    driver.touchMove(Point(50, 40));
    driver.frame(1.0 / 60);
    driver.touchMove(Point(50, 80));
    driver.touchUp(Point(50, 80));
    driver.runFor(3);
    EXPECT_EQ(v->getContentOffset(), Point(0, 0));
}

TEST_F(ScrollViewTest, ButtonsInsideStillGetTapsAndHiddenViewsTakeNoTouch) {
    ScrollView* v = makeView(Size(100, 100), Size(100, 300), ScrollDirection::Vertical);
    v->setTouchPriority(-129);
    auto* target = new Pressed();
    target->autorelease();
    Node* image = Node::create();
    image->setContentSize(Size(40, 20));
    MenuItemSprite* item = MenuItemSprite::create(image, nullptr, target, menuSelector(&Pressed::press));
    item->setPosition(Point(30, 30));
    Menu* menu = Menu::createWithItem(item);
    v->getContainer()->addChild(menu);
    driver.tap(Point(40, 35));
    EXPECT_EQ(target->presses, 1);
    EXPECT_FALSE(v->isDragging());

    scene->setVisible(false);
    driver.touchDown(Point(40, 35));
    EXPECT_FALSE(v->isDragging());
    driver.touchUp(Point(40, 35));
}

TEST_F(ScrollViewTest, PagedViewsSettleOnWholePagesAndMoveToAPage) {
    ScrollView* v = makeView(Size(240, 60), Size(3360, 60), ScrollDirection::Horizontal);
    v->setPagingEnabled(true);
    EXPECT_EQ(v->getPageCount(), 14u);

    // A short drag snaps back; a long one turns one page.
    driver.touchDown(Point(200, 30));
    driver.touchMove(Point(170, 30));
    driver.touchUp(Point(170, 30));
    driver.runFor(0.5);
    EXPECT_EQ(v->getContentOffset(), Point(0, 0));
    EXPECT_EQ(v->getCurrentPage(), 0u);
    driver.touchDown(Point(200, 30));
    driver.touchMove(Point(100, 30));
    driver.touchUp(Point(100, 30));
    EXPECT_EQ(v->getCurrentPage(), 1u); // reported at once, while it moves there
    driver.runFor(ScrollView::kPageMoveDuration + 0.05);
    EXPECT_EQ(v->getContentOffset(), Point(-240, 0));

    // A drag past the middle of the next page settles there; a page past the last is clamped.
    driver.touchDown(Point(230, 30));
    driver.touchMove(Point(10, 30));
    driver.touchUp(Point(10, 30));
    driver.runFor(0.5);
    EXPECT_EQ(v->getCurrentPage(), 2u);
    recorder.offsets.clear();
    v->setCurrentPage(40, false);
    EXPECT_EQ(v->getCurrentPage(), 13u);
    EXPECT_EQ(v->getContentOffset(), Point(-3120, 0));
    EXPECT_EQ(recorder.offsets.size(), 1u);
    v->setCurrentPage(12, true);
    EXPECT_EQ(v->getCurrentPage(), 12u);
    driver.runFor(0.5);
    EXPECT_EQ(v->getContentOffset(), Point(-2880, 0));
}

// Pages of a 240-wide view: a partial last page counts as a page, and a swipe from the page before it shows the end
// of the content.
TEST_F(ScrollViewTest, APartialLastPageCountsAndIsReachedBySwiping) {
    const struct {
        float width;
        unsigned int pages;
    } cases[] = {{240, 1}, {241, 2}, {3360, 14}, {3480, 15}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        ScrollView* v = makeView(Size(240, 60), Size(c.width, 60), ScrollDirection::Horizontal);
        v->setPagingEnabled(true);
        EXPECT_EQ(v->getPageCount(), c.pages);
        v->setCurrentPage(static_cast<int>(c.pages) - 2, false);
        driver.touchDown(Point(200, 30));
        driver.touchMove(Point(100, 30));
        driver.touchUp(Point(100, 30));
        driver.runFor(0.5);
        EXPECT_EQ(v->getContentOffset(), v->minContainerOffset());
        EXPECT_EQ(v->getContentOffset().x, 240 - c.width);
        v->removeFromParentAndCleanup(true);
    }
}

TEST_F(ScrollViewTest, ClippingSetsTheScissorToTheViewAndRestoresIt) {
    GLState* gl = GLState::shared();
    ScrollView* outer = makeView(Size(100, 50), Size(300, 50), ScrollDirection::Horizontal, Point(10, 20));
    ScrollView* inner = ScrollView::create(Size(100, 100));
    inner->setPosition(Point(50, 0)); // reaches past the outer view on the right and at the top
    outer->getContainer()->addChild(inner);
    driver.frame();
    std::vector<Rect> rects;
    for (const auto& e : gl->entries(GLState::Op::ScissorOn))
        rects.push_back(e.rect);
    // The outer view, the inner one cut by it, then the outer one again.
    EXPECT_EQ(rects, (std::vector<Rect>{Rect(10, 20, 100, 50), Rect(60, 20, 50, 50), Rect(10, 20, 100, 50)}));
    EXPECT_FALSE(gl->isScissorEnabled());
    EXPECT_EQ(gl->entries(GLState::Op::ScissorOff).size(), 1u);
    EXPECT_EQ(GLState::pointsToPixels(rects[0]), Rect(20, 40, 200, 100)); // content scale 2

    gl->clearJournal();
    outer->setClippingToBounds(false);
    inner->setClippingToBounds(false);
    driver.frame();
    EXPECT_TRUE(gl->journal().empty());
}

// The test the screens make of a button in a scroll list: the anchor point in world space, then in the view's
// space, inside (0, 0, view size), edges included.
bool anchorInView(ScrollView* view, Node* node) {
    const Point world = node->convertToWorldSpaceAR(Point(0, 0));
    const Point local = view->convertToNodeSpace(world);
    const Size& size = view->getViewSize();
    return Rect(0, 0, size.width, size.height).containsPoint(local);
}

TEST_F(ScrollViewTest, ChildrenScrolledOutOfViewLieOutsideTheViewRectangleButStayVisible) {
    ScrollView* v = makeView(Size(100, 100), Size(100, 400), ScrollDirection::Vertical, Point(60, 30));
    Node* low = Node::create();
    low->setContentSize(Size(20, 20));
    low->setAnchorPoint(Point(0.5f, 0.5f));
    low->setPosition(Point(50, 50));
    Node* border = Node::create();
    border->setAnchorPoint(Point(0.5f, 0.5f));
    border->setPosition(Point(50, 250));
    v->getContainer()->addChild(low);
    v->getContainer()->addChild(border);
    v->setContentOffset(Point(0, -150)); // shows container y 150 … 250
    EXPECT_FALSE(anchorInView(v, low));
    EXPECT_TRUE(anchorInView(v, border));
    EXPECT_EQ(v->convertToNodeSpace(border->convertToWorldSpaceAR(Point())), Point(50, 100));
    EXPECT_TRUE(low->isVisible());
    EXPECT_TRUE(border->isVisible());
    v->setContentOffset(Point(0, -40));
    EXPECT_TRUE(anchorInView(v, low));
    EXPECT_FALSE(anchorInView(v, border));
}

TEST_F(ScrollViewTest, ZoomKeepsTheCentreAndTellsTheDelegate) {
    ScrollView* v = makeView(Size(100, 100), Size(200, 200), ScrollDirection::Both);
    v->setContentOffset(Point(-50, -50)); // container point (100, 100) at the view's centre
    v->setZoomScale(2);
    EXPECT_EQ(v->getZoomScale(), 2);
    EXPECT_EQ(v->getContentOffset(), Point(-150, -150));
    EXPECT_EQ(recorder.zooms, 1);
    v->setZoomScale(10);
    EXPECT_EQ(v->getZoomScale(), 2); // the maximum
}

// What a view draws is where its content takes touches: in a moved parent and scaled, the scissor it sets is its
// rectangle in the world, and a button across that rectangle's right edge acts just inside the edge and not just
// outside it.
TEST_F(ScrollViewTest, ContentTakesTouchesJustInsideTheEdgeTheViewDrawsAndNotJustOutside) {
    const struct {
        const char* what;
        Point parentAt;
        float scale;
        Rect drawn;
    } cases[] = {
        {"in a moved parent", Point(40, 30), 1, Rect(60, 80, 100, 50)},
        {"scaled", Point(0, 0), 2, Rect(20, 50, 200, 100)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Layer* parent = Layer::create();
        parent->setPosition(c.parentAt);
        scene->addChild(parent);
        ScrollView* v = ScrollView::create(Size(100, 50));
        v->setContentSize(Size(100, 50));
        v->setAnchorPoint(Point(0, 0));
        v->setPosition(Point(20, 50));
        v->setScale(c.scale);
        v->setTouchEnabled(false); // no drag moves the button under the finger
        parent->addChild(v);
        const testing_support::EdgeTaps taps =
            testing_support::tapAcrossTheDrawnEdge(driver, v->getContainer(), c.drawn);
        EXPECT_EQ(taps.scissors, std::vector<Rect>{c.drawn});
        EXPECT_EQ(taps.inside, 1) << "just inside";
        EXPECT_EQ(taps.outside, 0) << "just outside";
        parent->removeFromParentAndCleanup(true);
    }
}

} // namespace

namespace {

// A button cut off by its clipping view takes no tap where it is not shown; a view that does not clip leaves it whole,
// and then a menu limited to the view's rectangle ignores the part scrolled out of it.
TEST_F(ScrollViewTest, AMenuIgnoresButtonsScrolledOutOfAClippingViewOrOutsideItsTouchRect) {
    ScrollView* v = makeView(Size(100, 100), Size(100, 300), ScrollDirection::Vertical, Point(0, 100));
    v->setTouchPriority(-129);
    auto* target = new Pressed();
    target->autorelease();
    Node* image = Node::create();
    image->setContentSize(Size(40, 20));
    MenuItemSprite* item = MenuItemSprite::create(image, nullptr, target, menuSelector(&Pressed::press));
    item->setPosition(Point(30, 90));
    Menu* menu = Menu::createWithItem(item);
    v->getContainer()->addChild(menu);
    v->setContentOffset(Point(0, -90)); // the item (container y 80 … 100) straddles the view's bottom edge
    driver.tap(Point(30, 105)); // on the item, inside the view
    EXPECT_EQ(target->presses, 1);
    driver.tap(Point(30, 95)); // on the item, below the view: cut off
    EXPECT_EQ(target->presses, 1);
    v->setClippingToBounds(false);
    driver.tap(Point(30, 95)); // the whole item is shown
    EXPECT_EQ(target->presses, 2);
    menu->setTouchRect(Rect(0, 0, 100, 100), v);
    driver.tap(Point(30, 95));
    EXPECT_EQ(target->presses, 2);
    driver.tap(Point(30, 105));
    EXPECT_EQ(target->presses, 3);
    menu->clearTouchRect();
    driver.tap(Point(30, 95));
    EXPECT_EQ(target->presses, 4);
}

} // namespace
