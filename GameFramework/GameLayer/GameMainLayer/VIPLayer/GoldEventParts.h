// What the gold event screens share: their set-up, their close button, opening the recharge screen and closing.
// Rendering thread only.
#pragma once

#include "Engine/Selector.h"

namespace engine {
class Layer;
class Node;
}
class CCMenuItemButton;

// An event screen: 480 x 320, centred on the window (its anchor counts), touches on, the shared backdrop at z 0.
void SetUpGoldEventScreen(engine::Layer* screen);
// The close button in the screen's top-right corner, calling the handler on the target.
CCMenuItemButton* GoldEventCloseButton(engine::Object* target, engine::SEL_Menu handler);
// The recharge screen (z 2 or above the window of opener), unless it is open already.
void OpenRechargeScreen(const engine::Node* opener);
// Takes the screen's touches off and closes it.
void CloseGoldEventScreen(engine::Layer* screen);
