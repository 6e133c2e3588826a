/*
 * Checks a radio-style option button: its layout, its callback on touch down, and the touches it
 * leaves to others. A button is built, placed and added to the fixture's running scene, where it
 * registers for touches; simulated touches then either reach the owner's callback or fall through
 * to a probe of later priority. Selection is what links the two, since a selected button claims no
 * touch until unselected() is called.
 */
#include <gtest/gtest.h>

#include "Engine/LayerColor.h"
#include "Engine/Sprite.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/SelectedButton.h"
#include "Tests/GameFramework/GameLayer/GeneralLayer/ScreenFixture.h"

using namespace screen_test;
using engine::Point;

namespace {

// Records whether the button was still unselected when its callback ran.
class OptionOwner : public engine::Object {
public:
    void chosen(engine::Object* sender) {
        ++calls;
        auto* button = static_cast<SelectedButton*>(sender);
        // Read during the call, because the button becomes selected once the callback has
        // returned.
        selectedDuringCall = button->isSelected();
    }
    int calls = 0;
    // Starts as true, so a false afterwards can only come from a callback that ran on an
    // unselected button.
    bool selectedDuringCall = true;
};

class SelectedButtonTest : public ScreenFixture {
protected:
    // A 100 × 30 option with its lower left corner at (50, 50).
    SelectedButton* option(engine::Object* target = nullptr) {
        SelectedButton* b = SelectedButton::buttonWithTitle(
            engine::Size(100, 30), "Option", 12, target ? target : &owner, engine::menuSelector(&OptionOwner::chosen),
            engine::Color3B(1, 2, 3), "Times New Roman");
        // The position is the button's centre: 100 - 50 = 50 and 65 - 15 = 50 give the lower left
        // corner. It covers x from 50 to 150 and y from 50 to 80.
        b->setPosition(100, 65);
        scene->addChild(b);
        return b;
    }
    OptionOwner owner;
};

TEST_F(SelectedButtonTest, IsLaidOutAsABoxACheckAndATitle) {
    SelectedButton* plain = SelectedButton::create();
    EXPECT_EQ(plain->getContentSize(), engine::Size(1, 1));
    // Without a size or position of its own, the button is 1 × 1 in the middle of the window.
    EXPECT_EQ(plain->getPosition(), Point(240, 160));
    EXPECT_FALSE(plain->isIgnoreAnchorPointForPosition());
    EXPECT_TRUE(plain->isTouchEnabled());
    EXPECT_EQ(plain->getTitleString(), "");

    SelectedButton* b = option();
    EXPECT_EQ(b->getContentSize(), engine::Size(100, 30));
    EXPECT_EQ(b->getBoxSprite()->getResourceName(), "login_rmp.png");
    EXPECT_EQ(b->getBoxSprite()->getPosition(), Point(0, 15));
    // Anchored at the middle of its left edge, so y = 15 centres the box in the height of 30.
    EXPECT_EQ(b->getBoxSprite()->getAnchorPoint(), Point(0, 0.5f));
    EXPECT_EQ(b->getCheckSprite()->getResourceName(), "login_rmp2.png");
    EXPECT_FLOAT_EQ(b->getCheckSprite()->getScale(), 1.3f);
    EXPECT_FALSE(b->getCheckSprite()->isVisible());
    CCLabelTTFAutoResize* title = b->getTitle();
    EXPECT_EQ(title->getString(), "Option");
    // The box frame is 20 wide in the fixture, hence 24; y is half the button's height.
    EXPECT_EQ(title->getPosition(), Point(24, 15)); // 1.2 box widths
    EXPECT_EQ(title->getZOrder(), 1);
    EXPECT_EQ(title->getColor(), engine::Color3B(1, 2, 3));
    EXPECT_EQ(title->getHorizontalAlignment(), engine::TextAlignment::Left);
    EXPECT_EQ(title->getDimensions(), engine::Size(100, 0));
    b->setTitleString("Other");
    EXPECT_EQ(b->getTitleString(), "Other");
    b->setBackgroundColor(engine::Color4B(9, 8, 7, 6));
    EXPECT_EQ(b->getBackground()->getColor(), engine::Color3B(9, 8, 7));
    // The fourth component of the colour goes to the opacity, the other three to the colour.
    EXPECT_EQ(b->getBackground()->getOpacity(), 6);
    expectTargeted(b, -128, true);
}

TEST_F(SelectedButtonTest, AnUnselectedButtonCallsBackOnceOnTouchDownAndStaysSelected) {
    SelectedButton* b = option();
    // Priority 0 comes after the button's -128, so the probe counts just those touches the button
    // doesn't swallow.
    TouchProbe* later = TouchProbe::create(0, true);
    scene->addChild(later);
    driver.touchDown(Point(60, 60));
    EXPECT_EQ(owner.calls, 1);
    EXPECT_FALSE(owner.selectedDuringCall);
    EXPECT_TRUE(b->isSelected());
    EXPECT_TRUE(b->getCheckSprite()->isVisible());
    driver.touchUp(Point(60, 60));
    // Lifting the finger adds no second call; the touch down did all the work.
    EXPECT_EQ(owner.calls, 1);
    EXPECT_EQ(later->began, 0);

    // Selected: it claims nothing and the touch goes on.
    driver.tap(Point(60, 60));
    EXPECT_EQ(owner.calls, 1);
    EXPECT_EQ(later->began, 1);
    // Deselecting is left to the caller, and it makes the button answer again.
    b->unselected();
    EXPECT_FALSE(b->getCheckSprite()->isVisible());
    driver.tap(Point(60, 60));
    EXPECT_EQ(owner.calls, 2);
}

TEST_F(SelectedButtonTest, HiddenButtonsAndTouchesOutsideClaimNothing) {
    SelectedButton* b = option();
    TouchProbe* later = TouchProbe::create(0, true);
    scene->addChild(later);
    // One point beyond the right edge at 150, at a height the button does cover.
    driver.tap(Point(151, 60)); // right of the button
    EXPECT_EQ(later->began, 1);
    b->setVisible(false);
    driver.tap(Point(60, 60));
    EXPECT_EQ(later->began, 2);
    EXPECT_EQ(owner.calls, 0);
    EXPECT_FALSE(b->isSelected());
}

TEST_F(SelectedButtonTest, WithoutATargetActivatingDoesNothing) {
    SelectedButton* b = SelectedButton::create();
    // With no target, activate() leaves the state alone, while selected() sets it directly.
    b->activate();
    EXPECT_FALSE(b->isSelected());
    b->selected();
    EXPECT_TRUE(b->isSelected());
}

TEST_F(SelectedButtonTest, ThePriorityIsTheOnesSetBeforeRegistering) {
    SelectedButton* b = SelectedButton::create();
    // Has to come before addChild, since the priority is handed over when the button registers on
    // entering the scene.
    b->setTouchPriporty(-138);
    scene->addChild(b);
    expectTargeted(b, -138, true);
}

} // namespace
