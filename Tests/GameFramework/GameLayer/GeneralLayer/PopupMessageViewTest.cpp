/*
 * Puts the one shared popup bubble through its layout, placement, timing and touch behaviour under
 * a test engine driver. The fixture resets that instance before each test, because its parent,
 * text, delay and bounds outlive a test. A message fixes the content and background sizes, and
 * setLocation then works from those sizes to keep the box inside its bounds, so the tests set the
 * text before the location. Expected sizes are worked out by hand from the fixed character width
 * and line height below.
 */
#include <gtest/gtest.h>

#include "Engine/LabelTTF.h"
#include "Engine/Layer.h"
#include "Engine/Scale9Sprite.h"
#include "Engine/Scene.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupMessageView.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "Tests/GameFramework/GameLayer/GeneralLayer/ScreenFixture.h"
#include "Tests/Support/EngineDriver.h"

using screen_test::TouchProbe;
using testing_support::EngineDriver;

namespace {

// Times New Roman 12 on the engine's metric: 6 points an ASCII character, lines 14.4 high.
constexpr float kChar = 6;
constexpr float kLine = 14.4f;

class Bubble : public ::testing::Test {
protected:
    // Declared before the bubble, so the driver is constructed before GetsharedInstance is called.
    EngineDriver driver; // a 480 × 320 window
    PopupMessageView* bubble = PopupMessageView::GetsharedInstance();

    // Undoes what an earlier test can leave on the shared instance. The dismissal ends a showing
    // and also drops a bounding node set by setTrueParent; the empty message clears the labels.
    void SetUp() override {
        if (bubble->getParent()) bubble->removeFromParentAndCleanup(false);
        bubble->setDelayTime(PopupMessageView::kDefaultDelay);
        bubble->dismissAlertView();
        bubble->setMessage("");
    }
    // Runs before the driver member is destroyed, so the bubble, which outlives the test, is out
    // of the scene by then.
    void TearDown() override {
        if (bubble->getParent()) bubble->removeFromParentAndCleanup(false);
    }
    engine::Size background() const { return bubble->getBackground()->getPreferredSize(); }
};

TEST_F(Bubble, OneLineSizesTheBoxToTheText) {
    bubble->setMessage("Hello");
    EXPECT_EQ(bubble->getLineLabel(0)->getString(), "Hello");
    EXPECT_EQ(bubble->getLineLabel(1)->getString(), "");
    EXPECT_FLOAT_EQ(bubble->getContentSize().width, 5 * kChar);
    EXPECT_FLOAT_EQ(bubble->getContentSize().height, kLine);
    EXPECT_FLOAT_EQ(background().width, 5 * kChar + 15);
    // The height factor depends on the number of lines: 1.6 for one, giving 14.4 × 1.6 = 23.04,
    // then 1.5 for two and 1.4 for the wrapped text further down. The width gains a flat 15
    // points.
    EXPECT_FLOAT_EQ(background().height, kLine * 1.6f);
    EXPECT_EQ(bubble->getLineLabel(0)->getPosition(), engine::Point(0, kLine));
}

TEST_F(Bubble, TwoLinesTakeTheWiderWidthAndTheSummedHeight) {
    bubble->setMessage("Hello");
    // Replaces a one-line message, so stale text or sizes would show. "ab" is 12 points and "cdef"
    // 24, so the second line sets the width.
    bubble->setMessage("ab\ncdef");
    EXPECT_EQ(bubble->getLineLabel(0)->getString(), "ab");
    EXPECT_EQ(bubble->getLineLabel(1)->getString(), "cdef");
    EXPECT_EQ(bubble->getLineLabel(2)->getString(), "");
    EXPECT_FLOAT_EQ(bubble->getContentSize().width, 4 * kChar);
    EXPECT_FLOAT_EQ(background().height, 2 * kLine * 1.5f);
    // Lines are placed from the top down: the first of two stands at 28.8 and the last at 14.4,
    // the same height a single line has.
    EXPECT_FLOAT_EQ(bubble->getLineLabel(0)->getPositionY(), 2 * kLine);
    EXPECT_FLOAT_EQ(bubble->getLineLabel(1)->getPositionY(), kLine);
}

TEST_F(Bubble, ThreeWideLinesWrapAtTwoHundredPoints) {
    const std::string wide(39, 'w'); // 234 points
    // One line over 200 points moves the whole text, short lines included, to the wrapped label
    // and empties the three line labels.
    bubble->setMessage("a\n" + wide + "\nc");
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(bubble->getLineLabel(i)->getString(), "") << i;
    EXPECT_EQ(bubble->getWrappedLabel()->getString(), "a\n" + wide + "\nc");
    EXPECT_FLOAT_EQ(bubble->getContentSize().width, 200);
    const float wrapped = bubble->getWrappedLabel()->getContentSize().height;
    EXPECT_GT(wrapped, 3 * kLine) << "the wide line wraps";
    EXPECT_FLOAT_EQ(background().height, wrapped * 1.4f);

    // Going back to short lines must empty the wrapped label, or both texts would be shown at
    // once.
    bubble->setMessage("x\ny\nz");
    EXPECT_EQ(bubble->getWrappedLabel()->getString(), "");
    EXPECT_EQ(bubble->getLineLabel(2)->getString(), "z");
    EXPECT_FLOAT_EQ(bubble->getLineLabel(2)->getPositionY(), kLine);
}

TEST_F(Bubble, PlacementKeepsTheBackgroundInsideTheWindow) {
    bubble->setMessage("Hello");
    bubble->setLocation(engine::Point(478, 160));
    const float left = bubble->getPositionX() - bubble->getContentSize().width / 2;
    // The content is 30 wide and the background 45, so the content's left edge ends at 435 and the
    // position at 450 instead of 478.
    EXPECT_FLOAT_EQ(left + background().width, 480) << "pulled in from the right edge";

    bubble->setLocation(engine::Point(240, 400));
    const float top = bubble->getPositionY() + bubble->getContentSize().height / 2;
    // The background is 8.64 higher than the content, 4.32 on each side. The highest position is
    // therefore 320 - 7.2 - 4.32 = 308.48.
    const float marginY = (background().height - bubble->getContentSize().height) / 2;
    EXPECT_FLOAT_EQ(top + marginY, 320) << "the background's top meets the window's top";

    bubble->setLocation(engine::Point(240, 160));
    EXPECT_EQ(bubble->getPosition(), engine::Point(240, 160)) << "inside: left where it was put";
}

TEST_F(Bubble, ShowsForItsDelayWhichStaysForLaterShowings) {
    engine::Scene* scene = driver.runScene();
    scene->addChild(bubble);
    EXPECT_FALSE(bubble->isVisible());
    bubble->setDelayTime(2);
    bubble->showAlertView();
    EXPECT_TRUE(bubble->isShowing());
    EXPECT_TRUE(bubble->isVisible());
    // The two runs stop at 1.9 s and 2.1 s, on either side of the 2 s delay, so the result doesn't
    // hang on rounding at the exact moment.
    driver.runFor(1.9, 0.1);
    EXPECT_TRUE(bubble->isVisible());
    driver.runFor(0.2, 0.1);
    EXPECT_FALSE(bubble->isVisible());
    EXPECT_FALSE(bubble->isShowing());

    bubble->showAlertView();
    driver.runFor(1.0, 0.1);
    bubble->showAlertView(); // restarts the delay
    // This is 2.5 s after the first call but 1.5 s after the second, so the bubble is still up
    // only if the second call restarted the count. The next 0.6 s brings it to 2.1 s.
    driver.runFor(1.5, 0.1);
    EXPECT_TRUE(bubble->isVisible());
    driver.runFor(0.6, 0.1);
    EXPECT_FALSE(bubble->isVisible()) << "2 s again, the delay kept";
}

TEST_F(Bubble, SetPopMessageViewMovesTheBubbleToTheCallersNode) {
    engine::Scene* scene = driver.runScene();
    engine::Layer* first = engine::Layer::create();
    first->setContentSize(engine::Size(300, 200));
    engine::Layer* second = engine::Layer::create();
    scene->addChild(first);
    scene->addChild(second);

    SetPopMessageView("Saved", first, 1.5f);
    EXPECT_EQ(bubble->getParent(), first);
    EXPECT_EQ(bubble->getZOrder(), 999);
    // The middle of the 300 × 200 host, in the host's own coordinates.
    EXPECT_EQ(bubble->getPosition(), engine::Point(150, 100));
    EXPECT_EQ(bubble->getLineLabel(0)->getString(), "Saved");
    EXPECT_FLOAT_EQ(bubble->getDelayTime(), 1.5f);

    // Called while the bubble still hangs on the first layer, so the function itself has to detach
    // it before adding it to the second.
    SetPopMessageView("Again", second, 3);
    EXPECT_EQ(bubble->getParent(), second);
    EXPECT_EQ(first->getChildrenCount(), 0u) << "taken off the former parent";
    driver.runFor(2.9, 0.1);
    EXPECT_TRUE(bubble->isVisible());
    driver.runFor(0.2, 0.1);
    EXPECT_FALSE(bubble->isVisible());
    EXPECT_EQ(bubble->getParent(), second) << "it stays, hidden, until the next use";

    // Without a node the bubble is detached and placed at the middle of the 480 × 320 window.
    SetPopMessageView("Nowhere", nullptr, 1);
    EXPECT_EQ(bubble->getParent(), nullptr);
    EXPECT_EQ(bubble->getPosition(), engine::Point(240, 160));
}

TEST_F(Bubble, LongMessagesTakeTheirOneLineWidthUpToTheWrapWidth) {
    const std::string medium(25, 'm'); // 150 points on one line
    // Fills two line labels first, so that the check for empty ones below proves that
    // setLongMessage clears them.
    bubble->setMessage("a\nb");
    bubble->setLongMessage(medium);
    EXPECT_EQ(bubble->getWrappedLabel()->getString(), medium);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(bubble->getLineLabel(i)->getString(), "") << i;
    EXPECT_FLOAT_EQ(bubble->getContentSize().width, 150);
    EXPECT_FLOAT_EQ(bubble->getContentSize().height, kLine);
    EXPECT_FLOAT_EQ(background().width, 165);
    // A long message on one line gets the factor 2.5, so 14.4 becomes 36, where setMessage would
    // give 23.04. With two lines both use 1.5.
    EXPECT_FLOAT_EQ(background().height, kLine * 2.5f);
    EXPECT_FLOAT_EQ(bubble->getWrappedLabel()->getPositionY(), kLine);

    const std::string wide(50, 'w'); // 300 points: wrapped at 200 into two lines
    bubble->setLongMessage(wide);
    EXPECT_FLOAT_EQ(bubble->getContentSize().width, 200);
    EXPECT_FLOAT_EQ(bubble->getContentSize().height, 2 * kLine);
    EXPECT_FLOAT_EQ(background().height, 2 * kLine * 1.5f);
}

TEST_F(Bubble, ABoundingNodeHoldsTheBubbleUntilTheNextDismissal) {
    engine::Node* area = engine::Node::create();
    area->setContentSize(engine::Size(300, 200));
    bubble->setMessage("Hello"); // content 30 × 14.4, background 45 × 23.04
    const float marginY = (background().height - kLine) / 2;
    bubble->setTrueParent(area, engine::Point(0, 0));
    bubble->setLocation(engine::Point(400, 300));
    // The position ends at x = 270, since 270 - 15 + 45 = 300, and at y = 188.48.
    EXPECT_FLOAT_EQ(bubble->getPositionX() - 15 + background().width, 300) << "inside 300, not 480";
    EXPECT_FLOAT_EQ(bubble->getPositionY() + kLine / 2 + marginY, 200) << "inside 200, not 320";

    bubble->setTrueParent(area, engine::Point(20, 10)); // the parent stands at (20, 10) inside the area
    // The limits are converted to the parent's coordinates by subtracting the offset: 300 - 20 =
    // 280 and 200 - 10 = 190.
    bubble->setLocation(engine::Point(400, 300));
    EXPECT_FLOAT_EQ(bubble->getPositionX() - 15 + background().width, 280);
    EXPECT_FLOAT_EQ(bubble->getPositionY() + kLine / 2 + marginY, 190);
    bubble->setLocation(engine::Point(-50, -50));
    // 7.5 is half of the 15 points the background adds. The content's left edge lands at -12.5,
    // which is 7.5 inside the area once the offset of 20 is added back.
    EXPECT_FLOAT_EQ(bubble->getPositionX() - 15, 7.5f - 20) << "the left margin, shifted by the offset";
    EXPECT_FLOAT_EQ(bubble->getPositionY() + kLine / 2, background().height - 10);

    bubble->showAlertView();
    // Dismissing clears both the bounding node and its offset, so bounds have to be set again for
    // a later showing.
    bubble->dismissAlertView();
    EXPECT_EQ(bubble->getTrueParent(), nullptr);
    EXPECT_EQ(bubble->getTrueParentOffset(), engine::Point(0, 0));
    bubble->setLocation(engine::Point(400, 300));
    EXPECT_EQ(bubble->getPosition(), engine::Point(400, 300)) << "the window applies again";
}

TEST_F(Bubble, AHostClearedWhileItHoldsTheBubbleTakesItsBoundsAlong) {
    engine::Scene* scene = driver.runScene();
    engine::Layer* host = engine::Layer::create();
    host->setContentSize(engine::Size(300, 200));
    scene->addChild(host);
    bubble->setMessage("Hello");
    bubble->setTrueParent(host, engine::Point(0, 0));
    bubble->setLocation(engine::Point(100, 100));
    bubble->showAlertView();
    host->addChild(bubble, 5);
    // Taking the bubble off the host has to clear the bounds as well. Otherwise setLocation below
    // would read the size of a freed node.
    host->removeAllChildrenWithCleanup(true);
    scene->removeChild(host, true); // the host is freed
    EXPECT_EQ(bubble->getTrueParent(), nullptr);
    bubble->setLocation(engine::Point(400, 300));
    // Inside the window but outside the former 300 × 200 host, so a leftover bound would have
    // moved it.
    EXPECT_EQ(bubble->getPosition(), engine::Point(400, 300));
}

TEST_F(Bubble, ATouchOnTheShownBubbleClosesItAndOthersGoBelow) {
    engine::Scene* scene = driver.runScene();
    TouchProbe* below = TouchProbe::create(0, true);
    scene->addChild(below);
    scene->addChild(bubble);
    bubble->setMessage("Hello");
    bubble->setLocation(engine::Point(240, 160));

    driver.tap(engine::Point(240, 160));
    EXPECT_EQ(below->began, 1) << "hidden: nothing is claimed";

    bubble->showAlertView();
    // The 30-point text spans x from 225 to 255, so 300 misses it and the probe gets the touch
    // although the bubble is shown.
    driver.tap(engine::Point(300, 160));
    EXPECT_EQ(below->began, 2) << "outside the text: passed on";
    EXPECT_TRUE(bubble->isShowing());

    driver.tap(engine::Point(240, 160));
    EXPECT_EQ(below->began, 2) << "claimed and swallowed";
    EXPECT_FALSE(bubble->isShowing());
    EXPECT_FALSE(bubble->isVisible());
}

} // namespace
