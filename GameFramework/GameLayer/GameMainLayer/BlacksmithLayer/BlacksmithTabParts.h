// What the blacksmith's equipment tabs share: the piece of a grid's current slot, the name and requirement labels
// of a piece, and their left-aligned labels and pictures. Rendering thread only.
#pragma once

#include <string>

#include "Engine/Geometry.h"

namespace engine {
class Node;
class Sprite;
} // namespace engine

class BKScrollLayer;
class CCLabelTTFAutoResize;
class CEquipInfo;

namespace blacksmith_tab {

// The piece of the grid's current slot, null without a slot or a piece.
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

} // namespace blacksmith_tab
