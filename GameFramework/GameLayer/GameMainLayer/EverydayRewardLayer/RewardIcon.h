// The reward icon of the daily login popup: the money kinds 0, 1 and 6 show "5005.png", "5027.png" and
// "5006.png" (only the sprite's frame changes), experience (2) the goods frame of 20101 filled with "exp_img.png",
// other types the goods frame of that id filled with its goods picture (or the given inner picture). A frame or
// inner picture is fitted to its box; the inner one is the frame's child at its centre.
#pragma once

#include <string>

#include "Engine/Geometry.h"

namespace engine {
class Sprite;
}

namespace everyday_reward {

// Scales the sprite so that it shows at the size (nothing for a sprite without size).
void fitSprite(engine::Sprite* sprite, const engine::Size& size);
// Shows the reward type in the icon; `inner` replaces the goods picture of goods types when not empty.
void showRewardType(engine::Sprite* icon, int rewardType, const engine::Size& size, const std::string& inner = "");
// Whether the type shows goods (not one of the money kinds 0, 1, 6 or experience 2).
bool isGoodsType(int rewardType);

} // namespace everyday_reward
