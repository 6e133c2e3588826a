/*
 * Calculates the outline of a fan in pixels from a centre and radius in points and angles in
 * degrees. The circle, arc and rectangle calls have empty bodies and change no state.
 */
#include "GameFramework/GameLayer/GeneralLayer/ccDrawFunctions.h"

#include <cmath>

#include "Engine/Director.h"

void ccDrawFilledCircle(const engine::Point&, float, float, unsigned int) {}

void ccDrawArc(const engine::Point&, float, float, float, unsigned int) {}

void ccDrawRect(const engine::Point&, const engine::Point&, bool) {}

void ccDrawRect(const engine::Rect&, bool) {}

std::vector<engine::Point> ccFilledFanVertices(const engine::Point& centre, float radius, float startAngle,
                                               float endAngle, unsigned int segments) {
    const float scale = engine::Director::shared()->getContentScaleFactor();
    std::vector<engine::Point> vertices{centre * scale};
    // acos(-1) is pi, so this factor turns degrees into the radians that cos and sin take.
    const double kDegree = std::acos(-1.0) / 180;
    // Counting from 1 leaves out the start angle itself: 0 to 90 in 3 segments gives 30, 60 and
    // 90. With 0 segments the division is never reached and only the centre is returned.
    for (unsigned int i = 1; i <= segments; ++i) {
        const double angle = (startAngle + i * (endAngle - startAngle) / segments) * kDegree;
        vertices.emplace_back(static_cast<float>((centre.x + radius * std::cos(angle)) * scale),
                              static_cast<float>((centre.y + radius * std::sin(angle)) * scale));
    }
    return vertices;
}

void ccDrawFilledFan(const engine::Point& centre, float radius, float startAngle, float endAngle,
                     unsigned int segments) {
    (void)ccFilledFanVertices(centre, radius, startAngle, endAngle, segments);
}
