#include "GameFramework/GameLayer/GeneralLayer/CCPRTLayer.h"

int FollowedTouchPriority::of(const engine::Node* node) const {
    if (!m_follows) return m_priority;
    for (const engine::Node* n = node ? node->getParent() : nullptr; n; n = n->getParent())
        if (const auto* window = dynamic_cast<const TouchPriorityHolder*>(n)) {
            m_priority = window->getMenuTouchPriorty() + m_offset;
            break;
        }
    return m_priority;
}

bool CCPRTLayer::init() {
    if (!engine::Layer::init()) return false;
    applyMenuTouchEnabled();
    return true;
}
