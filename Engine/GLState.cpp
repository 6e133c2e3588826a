#include "Engine/GLState.h"

#include "Engine/Director.h"
#include "Engine/GLView.h"
#include "Engine/RenderTexture.h"

namespace engine {
namespace {

// The view the director draws through (the shared one before the director has any).
const GLView& view() {
    const GLView* v = Director::shared()->getOpenGLView();
    return v ? *v : *GLView::shared();
}

} // namespace

GLState* GLState::shared() {
    static GLState state;
    return &state;
}

void GLState::record(Entry entry) {
    if (m_journal.size() >= kJournalLimit)
        m_journal.erase(m_journal.begin(), m_journal.begin() + static_cast<std::ptrdiff_t>(kJournalLimit / 2));
    m_journal.push_back(std::move(entry));
}

void GLState::enableScissor(const Rect& rectInPoints) {
    m_scissor = true;
    m_scissorRect = rectInPoints;
    ++m_scissorCount;
    record(Entry{Op::ScissorOn, rectInPoints, {}, 0, {}, {}});
}

void GLState::enableScissorInPixels(const Rect& rectInPixels) {
    enableScissor(pixelsToPoints(rectInPixels));
}

void GLState::disableScissor() {
    m_scissor = false;
    record(Entry{Op::ScissorOff, {}, {}, 0, {}, {}});
}

Rect GLState::pointsToPixels(const Rect& p) {
    const GLView& v = view();
    const Rect& port = v.getViewPortRect();
    return Rect(p.origin.x * v.getScaleX() + port.origin.x, p.origin.y * v.getScaleY() + port.origin.y,
                p.size.width * v.getScaleX(), p.size.height * v.getScaleY());
}

Rect GLState::pixelsToPoints(const Rect& px) {
    const GLView& v = view();
    const Rect& port = v.getViewPortRect();
    const float sx = v.getScaleX() != 0 ? v.getScaleX() : 1, sy = v.getScaleY() != 0 ? v.getScaleY() : 1;
    return Rect((px.origin.x - port.origin.x) / sx, (px.origin.y - port.origin.y) / sy, px.size.width / sx,
                px.size.height / sy);
}

void GLState::setBlendEnabled(bool enabled) {
    m_blend = enabled;
    record(Entry{enabled ? Op::BlendOn : Op::BlendOff, {}, {}, 0, {}, {}});
}

void GLState::setBlendFunc(const BlendFunc& blend) {
    m_blendFunc = blend;
    record(Entry{Op::BlendFunc, {}, blend, 0, {}, {}});
}

void GLState::setPointSize(float size) {
    m_pointSize = size;
    record(Entry{Op::PointSize, {}, {}, size, {}, {}});
}

void GLState::drawPoints(const std::vector<Point>& points, const Color4B& color) {
    record(Entry{Op::Points, {}, {}, m_pointSize, points, color});
}

void GLState::reloadAfterContextLoss() {
    ++m_reloads;
    RenderTexture::loseAllContents();
    record(Entry{Op::Reload, {}, {}, 0, {}, {}});
}

std::vector<GLState::Entry> GLState::entries(Op op) const {
    std::vector<Entry> out;
    for (const Entry& e : m_journal)
        if (e.op == op) out.push_back(e);
    return out;
}

void GLState::reset() {
    *this = GLState();
}

} // namespace engine
