// What the world map's popups share: the 480 × 320 frame centred in the window on "g_popupv.png", the black labels
// anchored at their upper left, the numeric edit boxes on "login_textfield.png" and the check of a typed cell.
// Rendering thread only.
#pragma once

#include <string>

#include "Engine/Geometry.h"
#include "Engine/LabelTTF.h"

class CCLabelTTFAutoResize;
namespace engine {
class EditBox;
class EditBoxDelegate;
class Node;
} // namespace engine

namespace world_popup {

constexpr int kLastCell = 299;

// The layer made a 480 × 320 popup: anchor (0.5, 0.5) counting for its position, at the window's centre, on the
// background "g_popupv.png" scaled 1.2 across and 1.3 up at (240, 160), z 0.
void setUpPopup(engine::Node* layer);
// A black "Times New Roman" label of the box, anchored at (0, 1), added at z.
CCLabelTTFAutoResize* addBlackLabel(engine::Node* parent, const std::string& text, const engine::Size& box,
                                    engine::TextAlignment align, const engine::Point& at, bool shrink,
                                    float fontSize = 12, int z = 1);

// The description line: black, anchored at (0, 0) where it is placed, added at z 1, with the separator
// "exp_line.png" stretched 13 times across at (240, 183) under it.
void showAsDescription(engine::Node* parent, CCLabelTTFAutoResize* description);
// A numeric edit box (done key, "Times New Roman" 12 in white, priority -128) of `widthShare` × the frame's width
// by 0.8 × its height, at `at`, added to the parent at z 0.
engine::EditBox* addCellBox(engine::Node* parent, engine::EditBoxDelegate* delegate, float widthShare,
                            const engine::Point& at);
// The text's leading decimal number (blanks and a sign allowed first), held within an int; 0 without one.
int leadingNumber(const std::string& text);
// Checks the two boxes as a cell: an empty one, a coordinate below 0 or above 299, or a character that is not a
// digit shows its one-button alert (the last three also empty both boxes) and gives false; otherwise true with
// the cell.
bool readCell(engine::EditBox* xBox, engine::EditBox* yBox, int& x, int& y);

} // namespace world_popup
