// What the tabs of the saint-relic window share: the vertical scroll list (clipping, bouncing, touches at -128, the
// tab its delegate), the up and down arrows at the list's right edge and the rule they follow, the separator line,
// the titled buttons in the caption colour, and the jump to a ruin's cell. Rendering thread only.
#pragma once

#include <string>

#include "Engine/Geometry.h"
#include "Engine/Selector.h"

class CCMenuItemButton;
class CCMenuManage;
namespace engine {
class Layer;
class Node;
class Object;
class ScrollView;
class ScrollViewDelegate;
class Sprite;
} // namespace engine

namespace relic_lists {

constexpr int kListPriority = -128;

// The layer made a 480 × 320 window anchored at its centre at the window's centre, touches on.
void centreWindow(engine::Layer* window);
// The layer made a 450 × 210 tab anchored at its centre at (225, 105) of its parent.
void sizeAsTab(engine::Layer* tab);
// sizeAsTab, and the tab's 450 × 210 content layer placed the same way in it.
engine::Layer* setUpTabWithContent(engine::Layer* tab);
// An empty menu at the origin with the touch priority, added to the parent at z.
CCMenuManage* addMenu(engine::Node* parent, int priority, bool swallow, int z);
// A row anchored at its top-left corner at (0, listHeight − rowHeight × index) of the list layer.
void placeRow(engine::Node* list, engine::Node* row, float listHeight, int index, float rowHeight);
// A vertical scroll list of the container through a window of `view`, lower-left corner at `at` of the parent.
engine::ScrollView* addList(engine::Node* parent, engine::Node* container, const engine::Size& view,
                            const engine::Point& at, engine::ScrollViewDelegate* delegate);
// An arrow picture centred at `at`, added to the parent, shown as asked.
engine::Sprite* addArrow(engine::Node* parent, const char* frame, const engine::Point& at, bool visible);
// The arrows of a list whose content is `overflow` higher than its window, at vertical offset y, in this order:
// between the ends both; at or past the bottom end (y ≥ 0) only the up arrow; at or past the top end (y ≤ −overflow)
// only the down arrow.
void followOffset(float y, float overflow, engine::Sprite* up, engine::Sprite* down);
// "exp_line.png" anchored at its bottom centre at `at`, stretched `stretch` times across.
engine::Sprite* addSeparator(engine::Node* parent, const engine::Point& at, float stretch);
// A button of the frames (disabled may be null) titled with the localized key in the caption colour.
CCMenuItemButton* titledButton(const char* key, const char* normal, const char* pressed, const char* disabled,
                               float fontSize, engine::Object* target, engine::SEL_Menu selector);
// The world map moved to the cell (each coordinate held to at most 299), what it holds shown, and
// "CLOSE_SATINT_RELICE_VIEW" posted: from the bar with the click and the post before the cell is shown, from a row
// without a sound, logged "=======x=%d,y=%d" and the post last.
void jumpToCell(int x, int y, bool fromBar);

} // namespace relic_lists
