// What the city's building screens share: the requirement text, the real build time and the cost test of the
// upgrade confirmation and the construction screen, and the frame of the 480 × 320 popups.
#pragma once

#include <string>
#include <vector>

#include "Engine/Selector.h"

namespace engine {
class Node;
class Object;
struct Point;
} // namespace engine
class CCMenuItemButton;
struct BuildSiteKey;
struct BuildStruct;

namespace city_build {

// The building of the key as the city holds it now. A key that names a building the city no longer holds on its
// site answers null after the log line "<where>: building <id> on site <site> is gone, <outcome>"; an empty key
// answers null without one.
BuildStruct* FindOrLog(const BuildSiteKey& key, const char* where, const char* outcome);

// A level-requirement list (building id, level, building id, level, … as decimal texts): each id's display name,
// each level formatted with `levelFormat` (a "%s" for the text of "等级" and a "%d" for the level), ", " after every
// level but the last. "" for an empty list.
std::string RequirementText(const std::vector<std::string>& items, const char* levelFormat);
// A build time shortened by a bonus in percent: base × 100 / (100 + bonus), whole seconds.
int RealBuildTime(int baseSeconds, double bonusPercent);
// The city's stock of a resource below the cost (both in whole numbers).
bool CannotPay(int resourceId, int cost);
// The screen's content size 480 × 320, anchored at its centre (the anchor counting for the position), at the
// window's centre.
void CentreInWindow(engine::Node* screen);
// The popup frame "g_popupv.png" (1.2 across, 1.3 up) at (240, 160) and the localized title (100 × 20, centred,
// size 14, colour (204, 205, 153), anchor (0, 1)) at the point, z-order 1.
void AddPopupFrame(engine::Node* popup, const char* titleKey, const engine::Point& titleAt);
// A titled button of the building screens: "button.png", "button2.png", disabled "button_gray.png", the localized
// title in "Times New Roman" 12, colour (204, 205, 153).
CCMenuItemButton* TitledButton(const char* titleKey, engine::Object* target, engine::SEL_Menu action);
constexpr const char* kFont = "Times New Roman";
constexpr const char* kClickSound = "Sound_Android/click.ogg";
// A building kind's highest level, in the building list.
constexpr int kMaxLevel = 5301;
// Metal, stone and wood: the resources whose costs the building screens show, in that order.
constexpr int kShownCosts[3] = {5003, 5004, 5002};
// The configured build time of a row, in seconds.
constexpr int kBuildTime = 5453;
// The city's build-speed bonus in percent.
constexpr int kBuildSpeed = 5252;
// The requirement list of a row.
constexpr int kRequirements = 5219;

} // namespace city_build
