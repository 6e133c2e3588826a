/*
 * Checks a page indicator made of an editable page number, a "/count" label and two arrow items:
 * its layout, its touch handling and its answer to the keyboard. Taps go through the driver and
 * the touch dispatcher, while keyboard notices are handed straight to the indicator. Whether the
 * field is attached to the input method tells if a tap opened or closed the keyboard.
 */
#include <gtest/gtest.h>

#include "Engine/Menu.h"
#include "Engine/MenuItemLabel.h"
#include "Engine/TextFieldTTF.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCPageIndicator.h"
#include "Tests/GameFramework/GameLayer/GeneralLayer/ScreenFixture.h"
#include "Tests/Support/LogCapture.h"

using namespace screen_test;
using engine::Point;
using engine::Size;

namespace {

// Maximum page 3, current page 1, 120 × 30 at (100, 100): the field covers (100, 100) to (160, 130).
class CCPageIndicatorTest : public ScreenFixture {
protected:
    CCPageIndicator* makeIndicator() {
        // The last two arguments are the maximum page and the current page, which show up as "/3"
        // and "1".
        CCPageIndicator* indicator = CCPageIndicator::create(engine::Rect(100, 100, 120, 30), true, 3, 1);
        scene->addChild(indicator);
        return indicator;
    }
};

TEST_F(CCPageIndicatorTest, TheNumberAndTheCountSitSideBySideBetweenTheArrows) {
    CCPageIndicator* indicator = makeIndicator();
    EXPECT_EQ(indicator->getContentSize(), Size(120, 30));
    EXPECT_EQ(indicator->getPosition(), Point(100, 100));
    EXPECT_TRUE(indicator->getFlag());
    EXPECT_EQ(indicator->getCurPage(), 1u);

    engine::TextFieldTTF* field = indicator->getTextfieldTTF();
    EXPECT_EQ(field->getString(), "1");
    EXPECT_EQ(field->getPlaceHolder(), "input a number");
    // Number and count each take half of the 120 points, so their centres lie at 30 and 90, at
    // half the height.
    EXPECT_EQ(field->getPosition(), Point(30, 15));
    EXPECT_EQ(field->getDimensions(), Size(60, 30));
    EXPECT_EQ(field->getFontName(), "Arial");
    EXPECT_EQ(field->getFontSize(), 16);
    // Right alignment puts the number against the middle line, directly before the "/3" that
    // starts there.
    EXPECT_EQ(field->getHorizontalAlignment(), engine::TextAlignment::Right);
    EXPECT_EQ(field->getDelegate(), indicator);

    CCLabelTTFAutoResize* count = indicator->getMaxPageLabel();
    EXPECT_EQ(count->getString(), "/3");
    EXPECT_EQ(count->getPosition(), Point(90, 15));
    EXPECT_EQ(count->getBasePosition(), Point(90, 15));
    EXPECT_EQ(count->getDimensions(), Size(60, 30));

    auto* backward = dynamic_cast<engine::MenuItemLabel*>(indicator->getBackwardItem());
    auto* forward = dynamic_cast<engine::MenuItemLabel*>(indicator->getForwardItem());
    ASSERT_NE(backward, nullptr);
    ASSERT_NE(forward, nullptr);
    EXPECT_EQ(static_cast<engine::LabelTTF*>(backward->getLabel())->getString(), "▼");
    EXPECT_EQ(static_cast<engine::LabelTTF*>(forward->getLabel())->getString(), "▲");
    EXPECT_FLOAT_EQ(backward->getScale(), 1.4f);
    EXPECT_FLOAT_EQ(backward->getRotation(), 90);
    EXPECT_EQ(backward->getPosition(), Point(backward->getContentSize().width / 2, 15));
    EXPECT_EQ(forward->getPosition(), Point(120 - forward->getContentSize().height / 2, 15));
    EXPECT_EQ(indicator->getMenuCmd()->getContentSize(), Size(120, 30));
    EXPECT_EQ(indicator->getMenuCmd()->getPosition(), Point(0, 0));
    // Priority -129 with swallowing; the swallow test below relies on both.
    expectTargeted(indicator, -129, true);
}

TEST_F(CCPageIndicatorTest, ATapOnTheNumberOpensTheKeyboardAndATapElsewhereClosesIt) {
    CCPageIndicator* indicator = makeIndicator();
    engine::TextFieldTTF* field = indicator->getTextfieldTTF();
    driver.tap(Point(120, 110));
    EXPECT_TRUE(field->isAttachedWithIME());
    driver.tap(Point(190, 110)); // inside the indicator, beside the number
    EXPECT_FALSE(field->isAttachedWithIME());
    // Opens the keyboard again, so that the next tap has something to close.
    driver.tap(Point(120, 110));
    driver.tap(Point(400, 300)); // anywhere: the indicator takes every touch
    EXPECT_FALSE(field->isAttachedWithIME());
}

TEST_F(CCPageIndicatorTest, ATouchThatMovedMoreThanFivePointsChangesNothing) {
    CCPageIndicator* indicator = makeIndicator();
    engine::TextFieldTTF* field = indicator->getTextfieldTTF();
    driver.touchDown(Point(120, 110));
    // 126 - 120 = 6 is over the limit, so this does not count as a tap on the number.
    driver.touchUp(Point(126, 110));
    EXPECT_FALSE(field->isAttachedWithIME());
    driver.touchDown(Point(120, 110));
    // The limit holds for each axis by itself: 5 and 5 still make a tap, although the straight
    // distance is about 7.1.
    driver.touchUp(Point(125, 115));
    EXPECT_TRUE(field->isAttachedWithIME());
    driver.touchDown(Point(190, 110));
    // A tap here would close the keyboard, but 7 points of vertical travel cancel it, so the field
    // stays attached.
    driver.touchUp(Point(190, 117));
    EXPECT_TRUE(field->isAttachedWithIME());
}

TEST_F(CCPageIndicatorTest, ItSwallowsTouchesEvenOutsideItsRectangle) {
    makeIndicator();
    // Priority -128 comes after the indicator's -129, so the probe sees only touches that the
    // indicator lets through.
    TouchProbe* below = TouchProbe::create(-128, false);
    scene->addChild(below);
    driver.tap(Point(400, 300));
    EXPECT_EQ(below->began, 0);
}

TEST_F(CCPageIndicatorTest, TheKeyboardPushesTheChildrenUpWhenItCoversTheNumber) {
    CCPageIndicator* indicator = makeIndicator();
    testing_support::LogCapture log;
    engine::KeyboardNotificationInfo info;
    // The keyboard's top is at -300 + 100 = -200, under the logged field bottom of 0, so nothing
    // moves.
    info.end = engine::Rect(0, -300, 480, 100); // clear of the field
    indicator->keyboardWillShow(info);
    EXPECT_EQ(indicator->getTextfieldTTF()->getPosition(), Point(30, 15));
    EXPECT_TRUE(log.contains("TextInputTest:trackingNodeAt(origin:0.000000,0.000000, size:60.000000,30.000000)"));

    // The top is now at 128 and the logged field bottom at 0, so the shift is 128 - 0 = 128: the
    // centres go from 15 to 143 and the menu from 0 to 128.
    info.end = engine::Rect(0, 0, 480, 128);
    indicator->keyboardWillShow(info);
    EXPECT_TRUE(log.hasLine("TextInputTest:needAdjustVerticalPosition(128.000000)"));
    EXPECT_EQ(indicator->getTextfieldTTF()->getPosition(), Point(30, 143));
    EXPECT_EQ(indicator->getMaxPageLabel()->getPosition(), Point(90, 143));
    EXPECT_FLOAT_EQ(indicator->getMenuCmd()->getPositionY(), 128);
}

} // namespace
