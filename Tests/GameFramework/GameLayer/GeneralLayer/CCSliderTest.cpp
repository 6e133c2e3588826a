/*
 * Checks a slider whose value, thumb and three-piece bar have to agree, whether the value is set
 * by code or by dragging. The fixture registers the thumb's frame and the track's picture before a
 * slider is built from their names. makeSlider then places the slider with its left edge at x =
 * 100, so a screen x is the thumb's own x plus 100. Drags reach the slider through the driver, and
 * the slider calls the handler that moves counts.
 */
#include <gtest/gtest.h>

#include <string>

#include "Engine/Sprite.h"
#include "GameFramework/GameLayer/GeneralLayer/CCSlider.h"
#include "Tests/GameFramework/GameLayer/GeneralLayer/ScreenFixture.h"
#include "Tests/Support/LogCapture.h"

using namespace screen_test;
using engine::Point;
using engine::Size;

namespace {

constexpr const char* kTrack = "Image_General/stretchImage/g_notice.png";

// A slider of 200 × 100 centred at (200, 200) (its origin at (100, 150)) with a 20 × 20 thumb and a track
// picture of 48 × 16 points (thirds of 16).
class CCSliderTest : public ScreenFixture {
protected:
    CCSliderTest() {
        addFrame("exp_sword_s.png", 20, 20);
        // 96 × 32 pixels make the 48 × 16 points named above, two pixels to a point.
        dirs.addResource(kTrack, png(96, 32));
    }
    CCSlider* makeSlider() {
        CCSlider* slider = CCSlider::sliderFromFrame("exp_sword_s.png", kTrack, 30, &moves,
                                                     engine::menuSelector(&TapCounter::tapped), Size(200, 100));
        slider->setPosition(Point(200, 200));
        scene->addChild(slider);
        return slider;
    }
    static float thumbX(CCSlider* slider) { return slider->getButton()->getPositionX(); }
    // Starts on the thumb, wherever it is now, because a touch beside it is not taken. The finger
    // stays down, so the caller has to lift it, and the one move already calls the handler once.
    void dragThumb(CCSlider* slider, float toX) {
        driver.touchDown(Point(100 + thumbX(slider), 200));
        driver.touchMove(Point(100 + toX, 200));
    }

    TapCounter moves;
};

TEST_F(CCSliderTest, ANewSliderStandsAtZeroWithoutABar) {
    CCSlider* slider = makeSlider();
    EXPECT_EQ(slider->getValue(), 0);
    EXPECT_EQ(slider->getMaximum(), 1);
    EXPECT_EQ(slider->getMinimum(), 0);
    EXPECT_EQ(slider->getAnchorPoint(), Point(0.5f, 0.5f));
    EXPECT_FALSE(slider->isIgnoreAnchorPointForPosition());
    EXPECT_EQ(slider->getButton()->getPosition(), Point(0, 50));
    EXPECT_EQ(slider->getButton()->getZOrder(), 1);
    EXPECT_FALSE(slider->getBackground()->isVisible());
    EXPECT_EQ(slider->getBackground()->getPosition(), Point(0, 50));
    EXPECT_EQ(slider->getBackground()->getAnchorPoint(), Point(0, 0.5f));
    for (int i = 0; i < 3; ++i) {
        engine::Sprite* piece = slider->getFillPiece(i);
        ASSERT_NE(piece, nullptr);
        EXPECT_FALSE(piece->isVisible());
        EXPECT_EQ(piece->getTextureRect(), engine::Rect(16.0f * i, 0, 16, 16));
        EXPECT_EQ(piece->getResourceName(), kTrack);
        EXPECT_EQ(piece->getAnchorPoint(), Point(0, 0.5f));
    }
    expectTargeted(slider, -128, false);
}

TEST_F(CCSliderTest, TheValueIsClampedAndTheBarSpansUpToTheThumb) {
    CCSlider* slider = makeSlider();
    slider->setMaximum(100);
    slider->setValue(150);
    EXPECT_EQ(slider->getValue(), 100);
    EXPECT_EQ(slider->getButton()->getPosition(), Point(200, 50));
    engine::Sprite *left = slider->getFillPiece(0), *middle = slider->getFillPiece(1), *right = slider->getFillPiece(2);
    EXPECT_TRUE(left->isVisible());
    EXPECT_EQ(left->getPosition(), Point(0, 50));
    EXPECT_FLOAT_EQ(left->getScaleX(), 1);
    EXPECT_EQ(middle->getPosition(), Point(16, 50));
    // The full bar is 200 points long: the two ends keep their 16 and the middle takes the other
    // 168, so its scale is 168 / 16 = 10.5.
    EXPECT_FLOAT_EQ(middle->getScaleX(), 10.5f);
    EXPECT_EQ(right->getPosition(), Point(184, 50));
    EXPECT_FLOAT_EQ(right->getScaleX(), 1);

    // A short bar: the middle and right pieces each take a third of it after the whole left piece.
    slider->setValue(10);
    // 10 of 100 makes the bar 20 points long, which has no room for two ends of 16.
    EXPECT_FLOAT_EQ(middle->getScaleX(), (20.0f / 3) / 16);
    EXPECT_EQ(middle->getPosition(), Point(16, 50));
    EXPECT_FLOAT_EQ(right->getPositionX(), 16 + 20.0f / 3);
    EXPECT_FLOAT_EQ(slider->getButton()->getPositionX(), 20);
}

TEST_F(CCSliderTest, DraggingTheThumbSetsTheValueAndCallsTheHandlerOnEveryMove) {
    CCSlider* slider = makeSlider();
    slider->setMinimum(10);
    slider->setMaximum(100);
    slider->setValue(50);
    struct Step {
        float x;
        double value;
        float thumb;
    };
    // The value is x / 200 × 100, held between 10 and 100, and the thumb then stands at value /
    // 100 × 200 rather than under the finger. So x = 10 gives 5, raised to 10, with the thumb at
    // 20; x = 250 gives 125, cut to 100, with the thumb at 200.
    const Step steps[] = {{10, 10, 20}, {150, 75, 150}, {250, 100, 200}, {300, 100, 200}, {-40, 10, 20}};
    dragThumb(slider, steps[0].x);
    // dragThumb has made one move already. The first step repeats its x, and 300 gives the same
    // value as 250, yet both count: the handler is called for a move, not for a change of value.
    int expectedCalls = 1;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.x);
        driver.touchMove(Point(100 + s.x, 230)); // the height of the finger does not matter
        ++expectedCalls;
        EXPECT_DOUBLE_EQ(slider->getValue(), s.value);
        EXPECT_FLOAT_EQ(thumbX(slider), s.thumb);
        EXPECT_EQ(moves.taps, expectedCalls);
        EXPECT_EQ(moves.last, slider);
    }
    driver.touchUp(Point(100, 200));
}

TEST_F(CCSliderTest, ATouchBesideTheThumbIsNotTaken) {
    CCSlider* slider = makeSlider();
    slider->setMaximum(100);
    // Inside the slider, at its own x = 100, but the thumb stands at 0.
    driver.touchDown(Point(200, 200));
    EXPECT_FALSE(dispatcher()->holdsTouch(slider, dispatcher()->activeTouch(0)));
    driver.touchMove(Point(250, 200));
    driver.touchUp(Point(250, 200));
    EXPECT_EQ(slider->getValue(), 0);
    EXPECT_EQ(moves.taps, 0);
}

TEST_F(CCSliderTest, AMaximumOfZeroKeepsTheThumbAtTheLeftWithoutABar) {
    CCSlider* slider = makeSlider();
    slider->setMaximum(0);
    slider->setMinimum(-5);
    // The value is held between -5 and 0, so 3 becomes 0. With a maximum of 0 the thumb's place
    // cannot come from value / maximum and has to stay at the left.
    slider->setValue(3);
    EXPECT_EQ(slider->getValue(), 0);
    EXPECT_EQ(slider->getButton()->getPosition(), Point(0, 50));
    for (int i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(slider->getFillPiece(i)->getScaleX(), 0);
    dragThumb(slider, 150);
    EXPECT_EQ(slider->getValue(), 0);
    driver.touchUp(Point(250, 200));
}

TEST_F(CCSliderTest, ANewThumbReplacesTheOldOne) {
    CCSlider* slider = makeSlider();
    engine::Node* old = slider->getButton();
    engine::Sprite* thumb = engine::Sprite::createWithSpriteFrameName("button.png");
    slider->setButton(thumb);
    EXPECT_EQ(old->getParent(), nullptr);
    EXPECT_EQ(thumb->getParent(), slider);
    // The new thumb gets the same z-order that the first one had.
    EXPECT_EQ(thumb->getZOrder(), 1);
    EXPECT_TRUE(thumb->isVisible());
}

TEST_F(CCSliderTest, ATrackNameThatDoesNotFitIsRefused) {
    testing_support::LogCapture log;
    const std::string longName = "Image_General/" + std::string(86, 'x'); // 100 characters
    EXPECT_EQ(CCSlider::sliderFromFrame("exp_sword_s.png", longName.c_str(), 30, nullptr, nullptr, Size(200, 100)),
              nullptr);
    EXPECT_TRUE(log.contains("refused"));
    // 95 + 4 = 99 characters are still taken, while at 100 no slider is made.
    const std::string fits = std::string(99 - 4, 'y') + ".png";
    CCSlider* slider = CCSlider::sliderFromFrame("exp_sword_s.png", fits.c_str(), 30, nullptr, nullptr, Size(200, 100));
    ASSERT_NE(slider, nullptr);
    // The accepted name ends up whole in a static member, which belongs to the class and not to
    // one slider. No picture is registered under it here, and the slider is made all the same.
    EXPECT_EQ(std::string(CCSlider::tempPictureName), fits);
}

} // namespace
