/*
 * Links nested draw targets into a stack; m_pushed makes a repeated push or an unmatched pop do
 * nothing.
 */
#include "Engine/DrawTarget.h"

namespace engine {

DrawTarget* DrawTarget::s_current = nullptr;

void DrawTarget::pushTarget() {
    if (m_pushed) return;
    m_previous = s_current;
    s_current = this;
    m_pushed = true;
}

void DrawTarget::popTarget() {
    if (!m_pushed) return;
    if (s_current == this) s_current = m_previous;
    m_previous = nullptr;
    m_pushed = false;
}

} // namespace engine
