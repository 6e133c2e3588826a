// Whether a view that clips its children takes touches where it draws them: a button across the right edge of the
// rectangle it draws is tapped just inside and just outside that edge.
#pragma once

#include <vector>

#include "Engine/Geometry.h"

namespace engine {
class Node;
} // namespace engine

namespace testing_support {

class EngineDriver;

struct EdgeTaps {
    std::vector<engine::Rect> scissors; // the scissors one frame set (GL points)
    int inside = 0;                     // the button's presses by a tap 2 points inside the edge
    int outside = 0;                    // and by one 2 points outside it
};

// A 40 × 20 button in `content` (what the view clips) with its centre on the middle of the right edge of `drawn`
// (GL points), one frame, then the two taps. The button goes again before this returns.
EdgeTaps tapAcrossTheDrawnEdge(EngineDriver& driver, engine::Node* content, const engine::Rect& drawn);

} // namespace testing_support
