// What the blacksmith's equipment tabs share: the piece of a grid's current slot, the name and requirement labels
// of a piece, their left-aligned labels and pictures, and the piece grid with its holder filter button.
// Rendering thread only.
#pragma once

#include <string>

#include "Engine/Geometry.h"
#include "Engine/Selector.h"
#include "GameFramework/GameClass/Modules/Storage/CEquipInfo.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BKSingleGoods.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/KeptPiece.h"

namespace engine {
class Layer;
class Node;
class Sprite;
} // namespace engine

class BKScrollLayer;
class CCLabelTTFAutoResize;
class CCMenuItemButton;

namespace blacksmith_tab {

// The piece of the grid's current slot as its holder has it now, null without a slot or once the piece is gone.
CEquipInfo* selectedPiece(const BKScrollLayer* grid);

// "%s Lv%d" with the goods name and level, in the quality colour; "需要:Lv%d,%s" with the required lord level (5219)
// and the peerage rank the lord would need, red when the lord may not wear the piece, else in the `wearable`
// colour. Returns the required level.
int showNameAndNeed(const CEquipInfo& piece, CCLabelTTFAutoResize* name, CCLabelTTFAutoResize* need,
                    const engine::Color3B& wearable = engine::Color3B(197, 197, 146));
// An empty left-aligned label of one line, vertically centred on the point, added at z 2.
CCLabelTTFAutoResize* addLabel(engine::Node* parent, const engine::Point& at, float width, float size);
// A picture of the frame centred on the point.
engine::Sprite* addPicture(engine::Node* parent, const std::string& frame, const engine::Point& at, int z);

// The piece grid and the holder filter button of a tab that lists equipment by holder (strengthening, inlay).
struct HolderFilterGrid {
    BKScrollLayer* grid = nullptr;
    CCLabelTTFAutoResize* filterTitle = nullptr;
    CCMenuItemButton* filterButton = nullptr;
};
// A grid of `perPage` slots on two lines at (8, 20), z 1, showing every holder, with its presses going to
// `pressGrid` on the tab; and a "背包" filter button calling `pressFilter`, not yet in a menu, at the right end of the
// window's tab row (kHolderFilterX, kHolderFilterY), clear of the tab buttons that the window draws over its tabs.
constexpr float kHolderFilterX = 425;
constexpr float kHolderFilterY = 157;
HolderFilterGrid addHolderFilterGrid(engine::Layer* tab, float width, BKSingleGoods::GoodType type, int perPage,
                                     engine::SEL_Menu pressGrid, engine::SEL_Menu pressFilter);

// The question "背包容量不足,请及时清理或扩充背包容量." with the buttons "背包" and "取消"; OK runs the target's
// selector.
void askForBackpackRoom(engine::Object* target, engine::SEL_CallFuncO ok);
// The way to the backpack: the choice sound, then the backpack window (z 99, tag 14) unless it is open.
void goToBackpack(const engine::Node* opener);

} // namespace blacksmith_tab
