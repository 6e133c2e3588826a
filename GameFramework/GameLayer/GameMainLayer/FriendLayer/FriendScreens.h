// Pieces the friends window and the add-friend popup share: their tab button and their frame.
#pragma once

#include "Engine/Selector.h"

namespace engine {
class Layer;
class Object;
} // namespace engine
class CCMenuItemButton;
class CCMenuManage;

namespace friend_screens {

CCMenuItemButton* makeTab(const char* title, engine::Object* target, engine::SEL_Menu selector, int tag);
CCMenuManage* buildFrame(engine::Layer* layer, const char* title, float titleSize, engine::SEL_Menu close);

} // namespace friend_screens
