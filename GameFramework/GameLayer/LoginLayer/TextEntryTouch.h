// The keyboard-focus rule of the text-entry screens: focus is decided when a touch ends. A touch that ended
// more than kDragLimit points from where it began, in x or in y (each difference cut to a whole number first),
// was a drag: it changes nothing and forgets its start point ((-1, -1)). Any other touch is a tap, and the
// screen tests its location against the rectangles of its fields (fieldRect).
#pragma once

#include "Engine/Geometry.h"

namespace engine {
class Node;
}

class TextEntryTouch {
public:
    static constexpr int kDragLimit = 5;

    // The touch's location (GL points) where it went down.
    void began(const engine::Point& location) { m_start = location; }
    // True for a tap; a drag forgets the start point.
    bool endedAsTap(const engine::Point& location);
    const engine::Point& start() const { return m_start; }

    // A node's rectangle in its parent's space: origin = position − size × anchor point, size = content size.
    static engine::Rect fieldRect(const engine::Node* node);

private:
    engine::Point m_start{-1, -1};
};
