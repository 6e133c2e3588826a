/*
 * Registers the touch layers of a running subtree again after a priority change, and works out
 * priorities that follow a window.
 */
#include "GameFramework/GameLayer/GeneralLayer/CCPRTLayer.h"

#include "Engine/Array.h"

namespace {

// The root of the subtree being registered again, null when none is.
const engine::Node* s_registeringAgain = nullptr;

bool inside(const engine::Node* node, const engine::Node* root) {
    for (const engine::Node* n = node; n; n = n->getParent())
        if (n == root) return true;
    return false;
}

// Parents come before their children. Only layers the dispatcher already knows are registered
// again, so none is added for the first time.
void registerSubtreeAgain(engine::Node* node, engine::TouchDispatcher* dispatcher) {
    if (!node) return;
    auto* layer = dynamic_cast<engine::Layer*>(node);
    if (layer && layer->isRunning() && layer->isTouchEnabled() && dispatcher->isRegistered(layer))
        layer->registerWithTouchDispatcher();
    // An index walk: a registration may add or remove children.
    engine::Array* children = node->getChildren();
    for (unsigned int i = 0; children && i < children->count(); ++i) {
        const engine::RefPtr<engine::Node> child(children->at<engine::Node>(i));
        registerSubtreeAgain(child.get(), dispatcher);
    }
}

} // namespace

void registerTouchesAgain(engine::Node* root) {
    if (!root || !root->isRunning()) return;
    // A registration may itself call registerTouchesAgain; without this check a call from inside
    // the subtree being walked could recurse without end.
    if (s_registeringAgain && inside(root, s_registeringAgain)) return;
    const engine::RefPtr<engine::Node> keep(root);
    const engine::Node* outer = s_registeringAgain;
    s_registeringAgain = root;
    registerSubtreeAgain(root, engine::Director::shared()->getTouchDispatcher());
    // Restores the outer root, so a nested walk of another tree leaves the outer guard working.
    s_registeringAgain = outer;
}

// The nearest holder above the node wins: a window at -138 with offset -1 gives -139. The result
// is stored, so without a holder the last known priority is returned.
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
