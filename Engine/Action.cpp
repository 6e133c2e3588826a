/*
 * Remembers the node at start and clears only the running target on stop.
 */
#include "Engine/Action.h"

namespace engine {

void Action::startWithTarget(Node* target) {
    m_originalTarget = target;
    m_target = target;
}

void Action::stop() {
    m_target = nullptr;
}

void Action::step(float) {}

void Action::update(float) {}

} // namespace engine
