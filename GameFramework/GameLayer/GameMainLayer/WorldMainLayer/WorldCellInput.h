// What the world map's find-and-go and relocation dialogs share: their numeric edit boxes on
// "login_textfield.png" and the check of a typed cell. Rendering thread only.
#pragma once

#include <string>

#include "Engine/Geometry.h"

namespace engine {
class EditBox;
class EditBoxDelegate;
class Node;
} // namespace engine

namespace world_cell_input {

constexpr int kLastCell = 299;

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

} // namespace world_cell_input
