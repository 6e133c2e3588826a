// The farm button: its pictures and title layout, and its own touch handling (press inside, release inside
// calls back; hidden buttons and touches outside the touch rectangle are not taken; taken touches swallowed).
#include <gtest/gtest.h>

#include "Engine/Sprite.h"
#include "GameFramework/GameLayer/GameMainLayer/FarmLayer/CCFarmBtn.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "Tests/GameFramework/GameLayer/GeneralLayer/ScreenFixture.h"

using namespace screen_test;
using engine::Point;

namespace {

// A 40 by 30 picture button over a touch probe. The probe counts the touches the button lets
// through: 0 after a taken press, 1 after one that missed or found the button hidden.
class FarmButton : public ScreenFixture {
protected:
    FarmButton() {
        addFrame("farm.png", 40, 30);
        addFrame("farm2.png", 40, 30);
        below = TouchProbe::create(10, true);
        scene->addChild(below);
    }
    CCFarmBtn* addButton(engine::SEL_Menu callback) {
        // The button calls back into the fixture's counter, which counts the taps and remembers
        // the sender.
        CCFarmBtn* button = CCFarmBtn::buttonWith("farm.png", "farm2.png", "Farm", 12, &counter, callback);
        // The corner lies at (100, 100) and the content is 40 by 38, so the button covers x 100 to
        // 140 and y 100 to 138. The touch points in the tests are chosen from this.
        button->setPosition(100, 100);
        scene->addChild(button);
        return button;
    }
    CCFarmBtn* addButton() { return addButton(engine::menuSelector(&TapCounter::tapped)); }

    TapCounter counter;
    TouchProbe* below = nullptr;
};

// The title strip adds 8 below the 30-high picture, which makes the height 38 and puts both
// pictures at y 8. The title stands at half the width, 20; its shadow is one to the right and one
// down.
TEST_F(FarmButton, PicturesSitAboveTheTitleStrip) {
    CCFarmBtn* button = addButton();
    EXPECT_EQ(button->getContentSize(), engine::Size(40, 38));
    EXPECT_EQ(button->getNormalSprite()->getPosition(), Point(0, 8));
    EXPECT_EQ(button->getNormalSprite()->getAnchorPoint(), Point(0, 0));
    EXPECT_EQ(button->getPressedSprite()->getPosition(), Point(0, 8));
    EXPECT_FALSE(button->getPressedSprite()->isVisible());

    CCLabelTTFAutoResize* title = button->getTitleLabel();
    CCLabelTTFAutoResize* shadow = button->getShadowLabel();
    EXPECT_EQ(title->getString(), "Farm");
    EXPECT_EQ(shadow->getString(), "Farm");
    EXPECT_EQ(title->getPosition(), Point(20, 8));
    EXPECT_EQ(shadow->getPosition(), Point(21, 7));
    EXPECT_EQ(title->getDimensions(), engine::Size(43, 14));
    EXPECT_EQ(shadow->getDimensions(), engine::Size(43, 20));
    EXPECT_EQ(title->getColor(), engine::colors::white());
    EXPECT_EQ(shadow->getColor(), engine::colors::black());
    EXPECT_TRUE(title->isAutoFontSize());

    // The height given is counted from the top of the strip: 10 becomes 18, and the shadow follows
    // at (25, 17).
    button->setTitleAttr(Point(24, 10), engine::Color3B(255, 240, 0));
    button->setTitleFontName("DroidSans-Bold");
    button->setTitleFontSize(10);
    EXPECT_EQ(title->getPosition(), Point(24, 18));
    EXPECT_EQ(shadow->getPosition(), Point(25, 17));
    EXPECT_EQ(title->getColor(), engine::Color3B(255, 240, 0));
    EXPECT_EQ(shadow->getColor(), engine::colors::black()) << "the shadow keeps its colour";
    for (CCLabelTTFAutoResize* label : {title, shadow}) {
        EXPECT_EQ(label->getFontName(), "DroidSans-Bold");
        EXPECT_EQ(label->getBaseFontSize(), 10);
    }
    button->setButtonTag(6);
    EXPECT_EQ(button->getTag(), 6);
}

// Only the ends of a touch count: it must begin and be released inside. The move to (300, 300) in
// between neither lifts the button nor cancels the callback.
TEST_F(FarmButton, APressInsideCallsBackOnReleaseAndIsSwallowed) {
    CCFarmBtn* button = addButton();
    expectTargeted(button, 0, true);
    driver.touchDown(Point(110, 120));
    EXPECT_TRUE(button->isSelected());
    EXPECT_FALSE(button->getNormalSprite()->isVisible());
    driver.touchMove(Point(300, 300));
    EXPECT_TRUE(button->isSelected()) << "moves are not followed";
    driver.touchUp(Point(115, 125));
    EXPECT_FALSE(button->isSelected());
    EXPECT_EQ(counter.taps, 1);
    EXPECT_EQ(counter.last, button);
    EXPECT_EQ(below->began, 0);
}

// A release outside still lifts the button, but without a callback. A touch that begins outside is
// not taken at all and reaches the probe.
TEST_F(FarmButton, AReleaseOutsideCallsNothing) {
    CCFarmBtn* button = addButton();
    driver.touchDown(Point(110, 120));
    driver.touchUp(Point(300, 300));
    EXPECT_EQ(counter.taps, 0);
    EXPECT_FALSE(button->isSelected());

    driver.tap(Point(141, 120)); // just right of the 40-wide content
    EXPECT_EQ(counter.taps, 0);
    EXPECT_EQ(below->began, 1) << "a touch outside goes on";
}

// Visibility is asked when a touch begins. A button hidden afterwards still owns the touch, so its
// release calls back, which gives the one tap, but the pressed state is left on.
TEST_F(FarmButton, HiddenButtonsTakeNoTouchAndKeepTheirPressWhenHiddenMeanwhile) {
    CCFarmBtn* button = addButton();
    button->setVisible(false);
    driver.tap(Point(110, 120));
    EXPECT_EQ(counter.taps, 0);
    EXPECT_EQ(below->began, 1);

    button->setVisible(true);
    driver.touchDown(Point(110, 120));
    button->setVisible(false);
    driver.touchUp(Point(110, 120));
    EXPECT_TRUE(button->isSelected()) << "a button hidden while pressed keeps its pressed picture";
    EXPECT_EQ(counter.taps, 1);
}

// A press has to begin both in the button and in the touch rectangle, which at first is the whole
// window.
TEST_F(FarmButton, TheTouchRectangleLimitsWhereAPressMayBegin) {
    CCFarmBtn* button = addButton();
    EXPECT_EQ(button->getTouchContentSize(), engine::Director::shared()->getWinSize());
    EXPECT_EQ(button->getTouchPoint(), Point(0, 0));
    // The rectangle now covers y 115 to 215. The point (110, 110) is in the button but below the
    // rectangle; (110, 130) is in both.
    button->setTouchPoint(Point(0, 115));
    button->setTouchContentSize(engine::Size(480, 100));
    driver.tap(Point(110, 110));
    EXPECT_EQ(counter.taps, 0) << "inside the button, outside the rectangle";
    driver.tap(Point(110, 130));
    EXPECT_EQ(counter.taps, 1);
}

// The counter is still handed over as the target, but with a null callback the release only lifts
// the button.
TEST_F(FarmButton, WithoutACallbackAPressOnlyShows) {
    CCFarmBtn* button = addButton(nullptr);
    driver.touchDown(Point(110, 120));
    EXPECT_TRUE(button->isSelected());
    driver.touchUp(Point(110, 120));
    EXPECT_FALSE(button->isSelected());
    EXPECT_EQ(counter.taps, 0);
}

} // namespace
