// Taps every button of an open window through the touch dispatcher, as a finger would. The buttons are the items
// of the window's menus, the picture buttons that take touches themselves (CCFarmBtn, the button bars), the options
// not chosen (SelectedButton) and the areas that explain themselves when touched (PopupActiveAreaView). A tap can
// reach those shown and usable where they lie: the button (and an item's menu) enabled, they and every ancestor
// visible, the button of some size, its centre on the screen, inside its touch rectangle and inside every view
// that scrolls it (the engine's scroll and table views, the game's paged, inertial and two-way layers), and no
// other such button of the window over that centre (two buttons over one point leave the finger's choice to the
// drawing order). Every button left out has its reason: one that a drag of its view would bring onto the screen
// is skipped as such; one that no scroll brings there is lost to the player, and offScreenNodes names it with the
// window's other pictures, labels and controls that lie so. A tap at a button's centre reaches it when its
// handler (an item's own menu, or the button) claims the finger's began with that button pressed and lets it go
// at the end (the menu then activates the item, the button calls its callback; an option or an area acts on
// claiming the touch), and when no handler outside the window takes the finger and the standard handlers (the
// maps) do not see it: nothing beneath the window acts. It also finds the parts of a window's handlers that its views
// cut off on the screen, and touches them there.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Geometry.h"

namespace engine {
class Node;
} // namespace engine

namespace testing_support {

class EngineDriver;

// A button of a window that a tap can reach (the nodes are not retained: use it before the window changes).
struct TapTarget {
    engine::Node* button = nullptr;
    engine::Node* handler = nullptr; // what must claim the tap: an item's menu, or the button itself
    engine::Point centre;            // GL points
    std::string name;                // its class, tag, title and centre, for messages
};

// The window's reachable buttons, in the order of a walk of its tree (children in drawing order).
std::vector<TapTarget> tappableItems(engine::Node* window);
// The window's buttons that are shown but skipped, each with why (for the test's record).
std::vector<std::string> skippedItems(engine::Node* window);
// Every button of the window that a tap cannot reach, the hidden ones too, each with why.
std::vector<std::string> everySkip(engine::Node* window);

// A node of a window that the player can never see (not retained: use it before the window changes).
struct OffScreen {
    engine::Node* node = nullptr;
    std::string name; // its class, tag, title and centre
};
// The window's visible pictures (labels among them), frames, bars, text boxes and controls that lie wholly off
// the screen where no scroll of the views that hold them (the engine's scroll and table views, the game's paged,
// inertial and two-way layers) can bring a part of them onto it and into those views; and the enabled buttons
// whose centre, where a finger aims, lies so. Only the outermost of such a group is named.
std::vector<OffScreen> offScreenNodes(engine::Node* window);

// Down and up at the target's centre; success when the tap reaches the item and nothing outside the window.
testing::AssertionResult tapReachesOnlyTheItem(EngineDriver& driver, engine::Node* window, const TapTarget& target);

// A part of a window's touch handler that an ancestor clipping its children cuts off where it lies on the screen:
// a menu's item, a slider's thumb, or the handler's node itself (not retained: use it before the window changes).
struct CutOffPart {
    engine::Node* handler = nullptr; // the registered handler
    engine::Node* part = nullptr;    // what it claims on
    engine::Point point;             // GL points: on the screen, on the part, outside the clip of some ancestor
    std::string name;                // the part's class, tag, title and the point, for messages
};
// The window's handlers cut off so, each with a point of its cut-off part where nothing else shown takes a touch
// (no button a tap can reach, no list, slider or item button shown there), in the order of the dispatcher's
// registrations. Parts with no such point are left out.
std::vector<CutOffPart> cutOffParts(engine::Node* window);
// Down at the point, a slide of 30 points to the right, up: success when the handler holds the finger at no
// time, and the scene (its tree, the message bubble and the item popup) is as it was.
testing::AssertionResult aCutOffPartTakesNothing(EngineDriver& driver, const CutOffPart& part);

// The node's rectangle in GL points: the box around its four corners.
engine::Rect rectInGLPoints(const engine::Node* node);
// Whether the whole of the node's rectangle lies on the screen (its edges may touch the screen's).
bool liesWhollyOnTheScreen(const engine::Node* node);

// Whether the node is the window or lies in its tree.
bool isInside(const engine::Node* node, const engine::Node* window);
// A node's class name, tag and, for a titled button, its title.
std::string describeNode(const engine::Node* node);

} // namespace testing_support
