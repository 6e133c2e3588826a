/*
 * Keeps a finger's start, previous and current window points and converts them through the
 * director on request.
 */
#include "Engine/Touch.h"

#include "Engine/Director.h"

namespace engine {

// All three points start equal, so the delta is zero until the first moveTo.
Touch::Touch(int id, const Point& viewPoint, long long timeMs)
    : m_id(id), m_point(viewPoint), m_previous(viewPoint), m_start(viewPoint), m_timeMs(timeMs) {}

Point Touch::getLocation() const {
    return Director::shared()->convertToGL(m_point);
}

Point Touch::getPreviousLocation() const {
    return Director::shared()->convertToGL(m_previous);
}

Point Touch::getStartLocation() const {
    return Director::shared()->convertToGL(m_start);
}

Point Touch::getDelta() const {
    return getLocation() - getPreviousLocation();
}

void Touch::moveTo(const Point& viewPoint, long long timeMs) {
    // Saved before m_point is overwritten, otherwise the delta would be zero.
    m_previous = m_point;
    m_point = viewPoint;
    m_timeMs = timeMs;
}

} // namespace engine
