// What the pet widgets share. Sizing of their parts: a part is scaled from its own content size to the size it must cover. A part
// of size 0 (a sprite frame missing from the cache) keeps its scale of 1 and is logged, so that no scale is ever
// a division by zero. Rendering thread only.
#pragma once

#include <string>

#include "Engine/Geometry.h"
#include "Engine/LabelTTF.h"

class CCLabelTTFAutoResize;
namespace engine {
class Layer;
class Node;
}

// Scales the node to width × height points, each axis on its own.
void ScalePetPartTo(engine::Node* node, float width, float height);
// Scales the node evenly so that it is `width` points wide.
void ScalePetPartToWidth(engine::Node* node, float width);
// Whether the node and all its ancestors are visible (a hidden screen takes no touches).
bool PetViewShownInTree(const engine::Node* node);
// A tab of the beast details screen: 480 x 320 with its lower-left corner at the screen's, touches on.
void SetUpPetDetailsTab(engine::Layer* tab);
// A pet window: 480 x 320, centred on the window (its anchor counts), touches on.
void SetUpPetWindow(engine::Layer* window);
// An auto-resizing "Times New Roman" label of the box, colour, anchor and place, added to the parent at z.
CCLabelTTFAutoResize* AddPetLabel(engine::Node* parent, const std::string& text, const engine::Size& size,
                                  engine::TextAlignment align, float fontSize, const engine::Point& anchor,
                                  const engine::Point& at, const engine::Color3B& colour, int z = 1);
// A colour layer of width x height at the node's origin, under its other children (z 0): the colour at opacity
// 100, blended one minus destination colour / zero.
void AddPetBackgroundColor(engine::Node* node, const engine::Color3B& colour, float width, float height);
