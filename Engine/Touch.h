// One finger on the screen: the same object from its began to its ended or cancelled phase (compare by
// identity). Positions are kept in window points (design points, origin at the top left, y down) and given
// in GL points (origin at the bottom left, y up) by `getLocation`. Times are in milliseconds.
#pragma once

#include "Engine/Geometry.h"
#include "Engine/Object.h"

namespace engine {

class Touch : public Object {
public:
    Touch(int id, const Point& viewPoint, long long timeMs);

    int getID() const { return m_id; }
    Point getLocation() const;
    Point getPreviousLocation() const;
    Point getStartLocation() const;
    // Location minus previous location, in GL points.
    Point getDelta() const;
    const Point& getLocationInView() const { return m_point; }
    const Point& getPreviousLocationInView() const { return m_previous; }
    const Point& getStartLocationInView() const { return m_start; }
    long long getTimestamp() const { return m_timeMs; }

    // A new position (moved, ended, cancelled): the current one becomes the previous one.
    void moveTo(const Point& viewPoint, long long timeMs);

private:
    int m_id;
    Point m_point;
    Point m_previous;
    Point m_start;
    long long m_timeMs;
};

} // namespace engine
