/*
 * Tells taps from drags by the distance between a touch's start and end, and computes the
 * rectangles that taps are tested against.
 */
#include "GameFramework/GameLayer/LoginLayer/TextEntryTouch.h"

#include <cstdlib>

#include "Engine/Node.h"

bool TextEntryTouch::endedAsTap(const engine::Point& location) {
    // The cast drops the fraction: from x 100, an end at 105.9 gives 5 and is still a tap, while
    // 106 gives 6 and is a drag.
    const int dx = static_cast<int>(location.x - m_start.x);
    const int dy = static_cast<int>(location.y - m_start.y);
    if (std::abs(dx) > kDragLimit || std::abs(dy) > kDragLimit) {
        m_start = engine::Point(-1, -1);
        return false;
    }
    return true;
}

// A 150 × 16 node at (220, 183) with anchor (0.5, 0) gives origin (145, 183). Scale is not
// included, and a null node gives an empty rectangle.
engine::Rect TextEntryTouch::fieldRect(const engine::Node* node) {
    if (!node) return engine::Rect();
    const engine::Size& size = node->getContentSize();
    const engine::Point& anchor = node->getAnchorPoint();
    const engine::Point& at = node->getPosition();
    return engine::Rect(at.x - size.width * anchor.x, at.y - size.height * anchor.y, size.width, size.height);
}
