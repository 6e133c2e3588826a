#include "Engine/GLState.h"

namespace engine {

GLState* GLState::shared() {
    static GLState state;
    return &state;
}

void GLState::enableScissor(const Rect& rectInPoints) {
    m_scissor = true;
    m_scissorRect = rectInPoints;
    ++m_scissorCount;
}

void GLState::disableScissor() {
    m_scissor = false;
}

void GLState::reset() {
    *this = GLState();
}

} // namespace engine
