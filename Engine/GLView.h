// Stand-in for the GL surface: the frame (the device surface, in pixels), the design resolution and its
// policy, and the conversion of frame pixels to window points. Nothing is drawn.
//
// Policies (scale = frame size / design size, per axis):
// - FixedHeight: the whole design height shows; the design width becomes frame width / scale, rounded up
//   to a whole point (a 800 × 480 frame with 480 × 320 gives 534 × 320);
// - FixedWidth: the same with the axes swapped (1024 × 768 gives 480 × 360);
// - ShowAll: the smaller scale on both axes, letterboxed; NoBorder: the larger one, cropped;
// - ExactFit: each axis its own scale.
// Window points are design points with the origin at the top left of the visible area.
#pragma once

#include "Engine/Geometry.h"
#include "Engine/TouchDispatcher.h"

namespace engine {

enum class ResolutionPolicy { ExactFit, NoBorder, ShowAll, FixedHeight, FixedWidth, Unknown };

class GLView {
public:
    static GLView* shared();
    GLView() = default;

    // Also re-applies the design resolution.
    void setFrameSize(float width, float height);
    const Size& getFrameSize() const { return m_frameSize; }

    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    // The design size after the policy (the director's window size in points).
    const Size& getDesignResolutionSize() const { return m_designSize; }
    ResolutionPolicy getResolutionPolicy() const { return m_policy; }
    Size getVisibleSize() const;
    Point getVisibleOrigin() const;
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }
    // Where the design area lies in the frame, in pixels.
    const Rect& getViewPortRect() const { return m_viewPort; }

    // Frame pixels (origin top left) to window points.
    Point frameToWindow(const Point& framePixel) const;

    // Touches from the host in frame pixels: converted to window points, stamped with the clock's
    // milliseconds and handed to the director's touch dispatcher. At most TouchDispatcher::kMaxTouches are
    // taken; a negative count is none.
    void handleTouches(TouchPhase phase, int count, const int ids[], const float xs[], const float ys[]);

    // The scissor rectangle in window points (GL orientation), recorded in GLState.
    void setScissorInPoints(float x, float y, float width, float height);

private:
    void apply();

    Size m_frameSize;
    Size m_requestedDesign;
    Size m_designSize;
    ResolutionPolicy m_policy = ResolutionPolicy::Unknown;
    float m_scaleX = 1, m_scaleY = 1;
    Rect m_viewPort;
};

} // namespace engine
