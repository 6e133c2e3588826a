// A 2-D affine transform: x' = a·x + c·y + tx, y' = b·x + d·y + ty. Nodes map their own space to their
// parent's with one.
#pragma once

#include "Engine/Geometry.h"

namespace engine {

struct AffineTransform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static AffineTransform identity() { return {}; }

    Point apply(const Point& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The axis-aligned bounds of the transformed rectangle.
    Rect apply(const Rect& r) const;
    // this after other: applying the result equals applying `*this`, then `other`.
    AffineTransform then(const AffineTransform& other) const;
    // The inverse; the identity when the transform is singular (a node scaled to 0 maps nothing back).
    AffineTransform inverse() const;
};

} // namespace engine
