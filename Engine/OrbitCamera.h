// The camera orbit of a card turn, emulated without 3-D: the camera's angle about the vertical axis (z angle,
// degrees) turns the node like a door, which a flat picture shows as its x scale times cos(angle); the x angle
// does the same to the y scale. So 0 → 180 degrees shrinks the node to nothing at 90 (edge-on) and ends with
// it mirrored (x scale −1 times the scale it had). The radii are kept but change nothing on screen.
#pragma once

#include "Engine/ActionInterval.h"

namespace engine {

class OrbitCamera : public ActionInterval {
public:
    static OrbitCamera* create(float duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                               float angleX, float deltaAngleX);
    void startWithTarget(Node* target) override;
    void update(float t) override;

    float getRadius() const { return m_radius; }
    float getDeltaRadius() const { return m_deltaRadius; }

private:
    float m_radius = 0, m_deltaRadius = 0;
    float m_angleZ = 0, m_deltaAngleZ = 0, m_angleX = 0, m_deltaAngleX = 0;
    float m_scaleX = 1, m_scaleY = 1;
};

} // namespace engine
