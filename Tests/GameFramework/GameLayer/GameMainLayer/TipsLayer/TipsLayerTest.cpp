/*
 * Checks the tip bubble, one shared instance that gets its text and position either from a direct
 * call or from a tap on a tip button. A button carries the message, a menu holds the button, and a
 * tap moves the same bubble to the button with the new text. Time passes only as the driver runs
 * it, so the fade and the display time are read at chosen moments. The bubble outlives a single
 * test unless destroyed, which the fixture does on teardown.
 */
#include <gtest/gtest.h>

#include "Engine/Menu.h"
#include "GameFramework/GameLayer/GameMainLayer/TipsLayer/TipsLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/TipsLayer/TipsMessageButton.h"
#include "GameFramework/GameLayer/GameMainLayer/TipsLayer/TipsMessageLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/DecoratedBox.h"
#include "Tests/GameFramework/GameLayer/GeneralLayer/ScreenFixture.h"
#include "Tests/Support/LogCapture.h"

using namespace screen_test;
using engine::Point;

namespace {

class TipBubble : public ScreenFixture {
protected:
    TipBubble() { dirs.addResource("Image_General/stretchImage/g_notice.png", png(48, 48)); }
    // The instance is static, so a bubble left here would carry its text, timing and parent into
    // the next test.
    ~TipBubble() override { TipsMessageLayer::destroyInstance(); }

    static TipsMessageLayer* bubble() { return TipsMessageLayer::getSharedIntance(); }
    // A tip menu at the origin of one screen holding one button at the point; the menus share the screen, as in the
    // game, where they lie in their windows.
    TipsMessageButton* addButton(const char* message, const Point& at) {
        TipsMessageButton* button = TipsMessageButton::itemFromMessage(message, engine::Size(60, 25));
        button->setPosition(at);
        // Later buttons reuse the first call's layer, so two menus are siblings under one parent
        // and a button's position equals its scene position.
        if (!screen) {
            screen = engine::Layer::create();
            scene->addChild(screen, 3);
        }
        screen->addChild(TipsLayer::menuWithItems(button, nullptr));
        return button;
    }
    engine::Layer* screen = nullptr;
};

TEST_F(TipBubble, OneCharacterGivesABubbleSixWiderAndSixteenHigh) {
    bubble()->messageWithString("a", Point(100, 50));
    // The label is 6 wide per character here, so "a" gives 6 + 6 = 12; the label then sits at half
    // the size, (6, 8).
    EXPECT_EQ(bubble()->getContentSize(), engine::Size(12, 16));
    EXPECT_EQ(bubble()->getLabel()->getString(), "a");
    EXPECT_EQ(bubble()->getLabel()->getPosition(), Point(6, 8));
    EXPECT_EQ(bubble()->getPosition(), Point(100, 50));
    EXPECT_EQ(bubble()->getAnchorPoint(), Point(0.5f, 0.5f));
    EXPECT_FALSE(bubble()->isIgnoreAnchorPointForPosition());
    EXPECT_FLOAT_EQ(bubble()->getFrame()->getBoxWidth(), 12);
    EXPECT_FLOAT_EQ(bubble()->getFrame()->getBoxHeight(), 16);
    EXPECT_EQ(bubble()->getParent(), scene);
    EXPECT_EQ(bubble()->getZOrder(), TipsMessageLayer::kSceneZOrder);
    expectTargeted(bubble(), -129, false);
}

TEST_F(TipBubble, ASecondPressShowsItsMessageFiveSecondsFromThatPress) {
    TipsMessageButton* first = addButton("first", Point(100, 100));
    TipsMessageButton* second = addButton("second message", Point(300, 100));
    driver.tap(Point(100, 100));
    EXPECT_EQ(bubble()->getLabel()->getString(), "first");
    EXPECT_EQ(bubble()->getPosition(), first->getPosition());
    driver.runFor(0.3);
    EXPECT_EQ(bubble()->getOpacity(), 255) << "faded in over 0.3 s";

    driver.runFor(2.7);
    driver.tap(Point(300, 100)); // 3 s after the first press
    EXPECT_EQ(bubble()->getLabel()->getString(), "second message");
    EXPECT_EQ(bubble()->getPosition(), second->getPosition());
    // Fading in takes 0.3 s and the tip stays 5 s, so it ends about 5.3 s after the second press:
    // still shown at 5.2, gone at 5.4. Timing left from the first press would have hidden it about
    // 2.3 s after the second.
    driver.runFor(5.2);
    EXPECT_TRUE(bubble()->isShown()) << "the first press's timing is gone";
    EXPECT_EQ(bubble()->getOpacity(), 255);
    driver.runFor(0.2);
    EXPECT_FALSE(bubble()->isShown());
    driver.runFor(0.3);
    EXPECT_EQ(bubble()->getOpacity(), 0);
}

TEST_F(TipBubble, ATouchOnTheShownBubbleFadesItAndOtherTouchesGoOn) {
    TouchProbe* below = TouchProbe::create(0, true);
    scene->addChild(below);
    bubble()->messageWithString("hello", Point(240, 160)); // 36 × 16 around the centre
    driver.runFor(0.5);

    // The bubble spans x from 222 to 258, so 300 misses it while 240 hits.
    driver.tap(Point(300, 160));
    EXPECT_EQ(below->began, 1) << "claimed without swallowing";
    EXPECT_TRUE(bubble()->isShown());

    driver.tap(Point(240, 160));
    EXPECT_EQ(below->began, 2);
    EXPECT_FALSE(bubble()->isShown());
    driver.runFor(0.3);
    EXPECT_EQ(bubble()->getOpacity(), 0);
}

TEST_F(TipBubble, ButtonsNeedAMessage) {
    testing_support::LogCapture log;
    EXPECT_EQ(TipsMessageButton::itemFromMessage(nullptr, engine::Size(10, 10)), nullptr);
    EXPECT_TRUE(log.contains("message must not be null"));

    TipsMessageButton* button = TipsMessageButton::itemFromMessage("kept", engine::Size(60, 25));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getSize(), engine::Size(60, 25));
    // A null message is ignored and the old one stays. The message is separate from the button's
    // caption, which remains "test" throughout.
    button->setString(nullptr);
    EXPECT_EQ(button->getString(), "kept");
    button->setString("new");
    EXPECT_EQ(button->getString(), "new");
    EXPECT_EQ(static_cast<engine::LabelTTF*>(button->getTitle())->getString(), "test");

    // The argument list ends at the first null, so this is an empty menu, not a failure.
    TipsLayer* empty = TipsLayer::menuWithItems(nullptr);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getChildrenCount(), 0u);
}

TEST_F(TipBubble, DestroyingTakesTheBubbleOutOfTheScene) {
    bubble()->messageWithString("x", Point(10, 10));
    TipsMessageLayer::destroyInstance();
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_FALSE(dispatcher()->isRegistered(bubble())) << "a new bubble, not yet in a scene";
}

} // namespace
