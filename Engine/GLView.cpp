#include "Engine/GLView.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Engine/Clock.h"
#include "Engine/Director.h"
#include "Engine/GLState.h"

namespace engine {

GLView* GLView::shared() {
    static GLView view;
    return &view;
}

void GLView::setFrameSize(float width, float height) {
    m_frameSize = Size(std::max(0.0f, width), std::max(0.0f, height));
    if (m_policy == ResolutionPolicy::Unknown) {
        m_designSize = m_frameSize;
        m_viewPort = Rect(0, 0, m_frameSize.width, m_frameSize.height);
    } else {
        apply();
    }
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    if (width <= 0 || height <= 0 || policy == ResolutionPolicy::Unknown) return;
    m_requestedDesign = Size(width, height);
    m_policy = policy;
    apply();
}

void GLView::apply() {
    m_designSize = m_requestedDesign;
    if (m_frameSize.width <= 0 || m_frameSize.height <= 0) {
        m_scaleX = m_scaleY = 1;
        m_viewPort = Rect();
        return;
    }
    m_scaleX = m_frameSize.width / m_designSize.width;
    m_scaleY = m_frameSize.height / m_designSize.height;
    // Whole points; the margin keeps an exact quotient computed in float from rounding up by one.
    auto wholeUp = [](float v) { return std::ceil(v - 0.001f); };
    switch (m_policy) {
    case ResolutionPolicy::NoBorder:
        m_scaleX = m_scaleY = std::max(m_scaleX, m_scaleY);
        break;
    case ResolutionPolicy::ShowAll:
        m_scaleX = m_scaleY = std::min(m_scaleX, m_scaleY);
        break;
    case ResolutionPolicy::FixedHeight:
        m_scaleX = m_scaleY;
        m_designSize.width = wholeUp(m_frameSize.width / m_scaleX);
        break;
    case ResolutionPolicy::FixedWidth:
        m_scaleY = m_scaleX;
        m_designSize.height = wholeUp(m_frameSize.height / m_scaleY);
        break;
    default:
        break;
    }
    const float w = m_designSize.width * m_scaleX, h = m_designSize.height * m_scaleY;
    m_viewPort = Rect((m_frameSize.width - w) / 2, (m_frameSize.height - h) / 2, w, h);
}

Size GLView::getVisibleSize() const {
    if (m_policy == ResolutionPolicy::NoBorder)
        return Size(m_frameSize.width / m_scaleX, m_frameSize.height / m_scaleY);
    return m_designSize;
}

Point GLView::getVisibleOrigin() const {
    if (m_policy == ResolutionPolicy::NoBorder) {
        const Size visible = getVisibleSize();
        return Point((m_designSize.width - visible.width) / 2, (m_designSize.height - visible.height) / 2);
    }
    return Point();
}

Point GLView::frameToWindow(const Point& p) const {
    if (m_scaleX == 0 || m_scaleY == 0) return Point();
    return Point((p.x - m_viewPort.origin.x) / m_scaleX, (p.y - m_viewPort.origin.y) / m_scaleY);
}

void GLView::handleTouches(TouchPhase phase, int count, const int ids[], const float xs[], const float ys[]) {
    if (count <= 0 || !ids || !xs || !ys) return;
    const int n = std::min<int>(count, static_cast<int>(TouchDispatcher::kMaxTouches));
    const long long ms = static_cast<long long>(Clock::shared().now() * 1000);
    std::vector<TouchInput> inputs;
    for (int i = 0; i < n; ++i)
        inputs.push_back(TouchInput{ids[i], frameToWindow(Point(xs[i], ys[i])), ms});
    Director::shared()->getTouchDispatcher()->injectTouches(phase, inputs);
}

void GLView::setScissorInPoints(float x, float y, float width, float height) {
    GLState::shared()->enableScissor(Rect(x, y, width, height));
}

} // namespace engine
