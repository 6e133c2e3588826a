/*
 * Taps a PopupItemButton inside a host layer and follows what reaches the shared PopupItemView,
 * the button's Owner and a probe behind them. A touch is claimed when it lies both in the button's
 * frame and in its touch window; the delegate then runs first, and the popup is filled, moved into
 * the host and shown after it, unless the item is 0 or 1. The button remembers the popup from its
 * first pop, and later changes of item or priority act on it. The base fixture supplies the goods
 * and resets the popup.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Engine/Director.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupItemButton.h"
#include "Tests/GameFramework/GameLayer/GeneralLayer/ItemFixture.h"

using engine::Point;
using engine::Size;
using item_test::ItemFixture;
using screen_test::TouchProbe;

namespace {

// The owner of a button: records the popup's state when the delegate ran.
class Owner : public engine::Object {
public:
    // Copies the popup's state at the moment of the call; an item and a visibility from before the
    // touch prove that the delegate comes ahead of the pop.
    void touched(engine::Object* sender) {
        calls.push_back(
            {sender, PopupItemView::GetsharedInstance()->isShowing(), PopupItemView::GetsharedInstance()->getItemID()});
    }
    struct Call {
        engine::Object* sender;
        bool popupShowing;
        int popupItem;
    };
    std::vector<Call> calls;
};

// Looks the handler up among the targeted ones and also expects it to swallow touches. A handler
// that isn't registered fails the expectation, yet the test goes on with a priority of 0.
int priorityOf(engine::TouchDelegate* handler) {
    int priority = 0;
    bool swallows = false;
    EXPECT_TRUE(engine::Director::shared()->getTouchDispatcher()->findTargeted(handler, &priority, &swallows));
    EXPECT_TRUE(swallows);
    return priority;
}

class ItemButton : public ItemFixture {
protected:
    ItemButton() {
        host = engine::Layer::create();
        scene->addChild(host, 2);
        below = TouchProbe::create(0, true);
        scene->addChild(below);
    }
    PopupItemButton* addButton(int item) {
        // The point is the button's centre, so the 42-point square covers x 102 to 144 and y 179
        // to 221.
        PopupItemButton* button = PopupItemButton::buttonWithFrame(Point(123, 200), Size(42, 42));
        button->setItemID(item, host);
        button->setDelegate(&owner, engine::callfuncOSelector(&Owner::touched));
        host->addChild(button, 1);
        return button;
    }

    engine::Layer* host = nullptr;
    TouchProbe* below = nullptr;
    Owner owner;
};

TEST_F(ItemButton, ATouchPlacesThePopupBelowLeftOfTheButtonInTheHost) {
    popup()->setItemID(6101); // the popup's last item before the touch
    PopupItemButton* button = addButton(20001);
    EXPECT_EQ(priorityOf(button), -128);
    EXPECT_EQ(button->getTouchContentSize(), Size(480, 320));
    EXPECT_EQ(button->getTouchPoint(), Point(0, 0));

    driver.tap(Point(123, 200));
    EXPECT_EQ(below->began, 0);
    EXPECT_EQ(popup()->getParent(), host);
    EXPECT_EQ(popup()->getZOrder(), 5);
    // Half a width left of the centre and a full height below it: 123 - 21 = 102 and 200 - 42 =
    // 158.
    EXPECT_EQ(popup()->getPosition(), Point(102, 158));
    EXPECT_EQ(button->getCGPoint(), Point(102, 158)) << "kept for later pops";
    EXPECT_EQ(popup()->getItemID(), 20001);
    EXPECT_EQ(popup()->getNameLabel()->getString(), "Iron chest");
    EXPECT_TRUE(popup()->isShowing());
    EXPECT_EQ(button->getPopup(), popup());
    ASSERT_EQ(owner.calls.size(), 1u);
    EXPECT_EQ(owner.calls[0].sender, button);
    EXPECT_FALSE(owner.calls[0].popupShowing) << "the delegate runs before the pop";
    EXPECT_EQ(owner.calls[0].popupItem, 6101);

    button->setPosition(Point(300, 100));
    driver.tap(Point(300, 100));
    EXPECT_EQ(popup()->getPosition(), Point(102, 158)) << "the point was worked out once";
}

TEST_F(ItemButton, TheTouchWindowLeavesOutWhatIsScrolledAway) {
    PopupItemButton* button = addButton(20001);
    // The list's visible part ends at y 210; the button spans 179 to 221.
    button->setTouchPoint(Point(0, 100));
    // The window reaches from y 100 to 210, which leaves y 179 to 210 of the button open to
    // touches. The tap at 215 hits the button but not the window.
    button->setTouchContentSize(Size(480, 110));
    driver.tap(Point(123, 215));
    EXPECT_EQ(below->began, 1) << "outside the window: not claimed";
    EXPECT_FALSE(popup()->isShowing());
    driver.tap(Point(123, 185));
    EXPECT_EQ(below->began, 1);
    EXPECT_TRUE(popup()->isShowing());
    driver.tap(Point(30, 185));
    EXPECT_EQ(below->began, 2) << "inside the window, outside the button";

    button->setTouchEnabled(false);
    // The popup still lies over the button and would claim the tap below itself, hiding whether
    // the disabled button lets it through.
    popup()->dismissAlertView();
    driver.tap(Point(123, 185));
    EXPECT_EQ(below->began, 3);
}

TEST_F(ItemButton, ItemsZeroAndOneClaimTheTouchAndShowNothing) {
    for (int item : {0, 1}) {
        PopupItemButton* button = addButton(item);
        driver.tap(Point(123, 200));
        EXPECT_EQ(below->began, 0) << item;
        EXPECT_FALSE(popup()->isShowing()) << item;
        EXPECT_EQ(button->getPopup(), nullptr) << item;
        // Both buttons have the same frame, so the first has to go before the second is tapped.
        host->removeChild(button, true);
    }
    EXPECT_EQ(owner.calls.size(), 2u);
}

TEST_F(ItemButton, AnEmptiedSlotHidesThePopupItShowed) {
    PopupItemButton* button = addButton(20001);
    button->ShowTip(); // before any pop: nothing
    EXPECT_FALSE(popup()->isVisible());
    driver.tap(Point(123, 200));
    EXPECT_TRUE(popup()->isVisible());
    // Emptying the slot doesn't make the button forget its popup, so HideTip() can still reach it,
    // and setting a real item later shows it without another tap.
    button->setItemID(0, host);
    button->HideTip();
    EXPECT_FALSE(popup()->isVisible());
    driver.tap(Point(123, 200));
    EXPECT_FALSE(popup()->isVisible()) << "an empty slot shows nothing";
    button->setItemID(20001, host);
    EXPECT_TRUE(popup()->isVisible()) << "a new item shows the remembered popup again";
}

TEST_F(ItemButton, ThePopupTakesTheButtonsPriority) {
    PopupItemButton* button = addButton(20001);
    button->setTouchPriority(-160);
    EXPECT_EQ(priorityOf(button), -160);
    // The popup takes over the button's priority when it pops. From then on a change on the button
    // is passed along at once, as the step to -170 shows.
    driver.tap(Point(123, 200));
    EXPECT_EQ(priorityOf(popup()), -160);
    button->setTouchPriority(-170);
    EXPECT_EQ(priorityOf(popup()), -170);
}

} // namespace
