// Drawing helpers of the widget set. None of them draws anything (headless or not); the filled fan only works
// out its vertices, in pixels, as a drawing would.
#pragma once

#include <vector>

#include "Engine/Geometry.h"

void ccDrawFilledCircle(const engine::Point& centre, float radius, float angle, unsigned int segments);
void ccDrawArc(const engine::Point& centre, float radius, float startAngle, float endAngle, unsigned int segments);
void ccDrawRect(const engine::Point& origin, const engine::Point& destination, bool filled);
void ccDrawRect(const engine::Rect& rect, bool filled);
// The fan's centre and its `segments` arc points at start + i · (end − start) ÷ segments degrees (i = 1 …
// segments), in pixels (points × the content scale factor).
std::vector<engine::Point> ccFilledFanVertices(const engine::Point& centre, float radius, float startAngle,
                                               float endAngle, unsigned int segments);
void ccDrawFilledFan(const engine::Point& centre, float radius, float startAngle, float endAngle,
                     unsigned int segments);
