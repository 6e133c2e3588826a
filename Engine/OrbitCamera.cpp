/*
 * Scales a node by the cosines of two angles that move linearly with the action's progress.
 * startWithTarget must run before update, which multiplies the scales captured there and not the
 * node's current ones, so successive steps do not compound.
 */
#include "Engine/OrbitCamera.h"

#include <cmath>

#include "Engine/Node.h"

namespace engine {
namespace {

float cosDegrees(float degrees) {
    const double c = std::cos(degrees * M_PI / 180.0);
    // In floating point the cosine of 90 degrees comes out as about 6e-17; snapping it makes the
    // edge-on scale exactly 0.
    return std::fabs(c) < 1e-6 ? 0.0f : static_cast<float>(c);
}

} // namespace

OrbitCamera* OrbitCamera::create(float duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                                 float angleX, float deltaAngleX) {
    auto* a = new OrbitCamera();
    a->initWithDuration(duration);
    a->m_radius = radius;
    a->m_deltaRadius = deltaRadius;
    a->m_angleZ = angleZ;
    a->m_deltaAngleZ = deltaAngleZ;
    a->m_angleX = angleX;
    a->m_deltaAngleX = deltaAngleX;
    a->autorelease();
    return a;
}

void OrbitCamera::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_scaleX = target->getScaleX();
    m_scaleY = target->getScaleY();
}

void OrbitCamera::update(float t) {
    if (!m_target) return;
    m_target->setScaleX(m_scaleX * cosDegrees(m_angleZ + m_deltaAngleZ * t));
    m_target->setScaleY(m_scaleY * cosDegrees(m_angleX + m_deltaAngleX * t));
}

} // namespace engine
