// A clipped viewport onto a larger layer (the scrolled layer) that the finger drags and that glides on when
// the finger lifts.
// - Range: the scrolled layer moves within x in [−(content width − view width), 0] and y in
//   [−(content height − view height), 0]; an axis whose content is no larger than the view is locked. It starts
//   with its top edge at the view's top.
// - Drag: the layer follows the finger from where it stood at touch begin; beyond an edge it moves half as far
//   as the finger. Each move's step is the speed; at touch end the speed is divided by 5 and the glide starts.
// - Glide (every frame, from visit): each speed component moves 0.2 towards 0 and the layer moves by it; it
//   ends below 0.02 per frame or as soon as the layer stands outside its range, and then an overrun edge is
//   eased back into range over 0.5 s (a move under an ease-out of rate 3).
// - Pages: after each frame the view-sized page at the scroll offset is worked out per free axis, and a change
//   calls turnHorizontalPage / turnVerticalPage (subclasses load content there).
// - Clipping: the scissor is the layer's world rectangle turned into frame-buffer pixels by the GL view's
//   points-to-pixels mapping, so it covers exactly the layer at every window size.
// Touch: a targeted handler at the stored priority (−129) and swallowing (off), claiming touches that begin
// inside the view while the layer and its two nearest ancestors are visible. Rendering thread only.
#pragma once

#include "Engine/Geometry.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayer.h"

namespace engine {
class Event;
class Layer;
class Node;
class Touch;
} // namespace engine

class UIScrollLayer : public UILayer {
public:
    static constexpr int kDefaultTouchPriority = -129;
    static constexpr float kReleaseDivisor = 5;
    static constexpr float kGlideFriction = 0.2f;
    static constexpr float kGlideStop = 0.02f;
    static constexpr float kEaseBackTime = 0.5f;
    static constexpr float kEaseRate = 3;

    ENGINE_CREATE_FUNC(UIScrollLayer)
    static UIScrollLayer* layerWithWidthHeight(float width, float height);
    static UIScrollLayer* layerWithSize(const engine::Size& size);
    static UIScrollLayer* layerWithSizeAndScrollLayer(const engine::Size& size, engine::Layer* layer);

    // Takes the layer as the scrolled layer (its own touch off, added as a child when it has none), the
    // content size from it and the view size from this layer; sets the locks and the range; aligns the top.
    virtual void initWithScrollLayer(engine::Layer* layer);
    void alignTop();

    void onEnter() override;
    // In effect at the next registration.
    void setMenuTouchPri(int priority, bool touchEnabled, bool swallows);
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch*, engine::Event*) override {}

    // One frame of the glide.
    void runWithRate();
    // Eases the scrolled layer back into its range when it stands outside.
    void scrollPosFit();
    void stopCallBack();
    void visit() override;
    // The layer's world rectangle, which visit scissors to.
    std::optional<engine::Rect> childrenClip() const override;
    // Called with the scrolled layer's position after every move and every frame; does nothing.
    virtual void updateInd(const engine::Point& position) { (void)position; }

    // The last page reported to a hook, counted from 1.
    int getScrollCurrPage() const { return m_currentPage + 1; }
    // Print "UIScrollLayer turnPage page = %d" to standard output.
    virtual void turnHorizontalPage(int page);
    virtual void turnVerticalPage(int page);
    // Jump (no animation) so that the page shows.
    void setHorizontalPage(int page);
    void setVerticalPage(int page);
    // Whether the centre of a node of the scrolled layer lies inside the view.
    bool ObjectIsTouchEnable(engine::Node* node) const;

    engine::Layer* getScrollLayer() const { return m_scrollLayer; }
    const engine::Size& getViewSize() const { return m_viewSize; }
    const engine::Size& getScrollContentSize() const { return m_contentSize; }
    const engine::Point& getScrollOffset() const { return m_scrollOffset; }
    const engine::Point& getVelocity() const { return m_velocity; }
    bool isGliding() const { return m_gliding; }
    bool isReturning() const { return m_returning; }
    bool isTouching() const { return m_touching; }
    bool isHorizontalLocked() const { return m_horizontalLock; }
    bool isVerticalLocked() const { return m_verticalLock; }
    const engine::Point& getTouchStart() const { return m_touchStart; }
    const engine::Point& getTouchEnd() const { return m_touchEnd; }

protected:
    // The range edges on one axis: lo = −(extent + origin), hi = origin.
    float lowX() const { return -(m_bounds.size.width + m_bounds.origin.x); }
    float lowY() const { return -(m_bounds.size.height + m_bounds.origin.y); }
    float highX() const { return m_bounds.origin.x; }
    float highY() const { return m_bounds.origin.y; }
    void updateScrollOffset();

    engine::Size m_contentSize;
    engine::Size m_viewSize;
    engine::Point m_dragOffset;
    engine::Layer* m_scrollLayer = nullptr;
    engine::Point m_scrollOffset;
    int m_lastHorizontalPage = 0;
    int m_lastVerticalPage = 0;
    engine::Point m_touchStart;
    engine::Point m_touchEnd;
    engine::Point m_touchPoint;
    bool m_touching = false;
    bool m_gliding = false;
    bool m_returning = false;
    int m_currentPage = 0;
    engine::Point m_velocity;
    int m_touchPriority = kDefaultTouchPriority;
    bool m_touchFlag = true;
    bool m_swallows = false;
    engine::Point m_lastPosition;
    engine::Point m_startPosition;
    engine::Rect m_bounds;
    bool m_verticalLock = false;
    bool m_horizontalLock = false;
    engine::Point m_initialPosition;
};
