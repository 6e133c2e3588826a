// A rectangular view (the view size, at the node's origin) onto a larger container node that the finger drags.
//
// Geometry: the container is the scroll view's child with anchor (0, 0); its position is the content offset.
// The content size of a scroll view is its container's content size (`setContentSize` sizes the container).
// Offsets range from the minimum (view size − content size × zoom) to (0, 0) on each scrollable axis; on an axis
// where the content is smaller than the view the minimum wins, so shorter content sits at the view's top and
// "scroll to top" is (0, view height − content height). A view that does not bounce clamps every offset into
// that range (scrollable axes only); a bouncing one lets a drag go beyond and eases back into range afterwards.
//
// Touch: a targeted handler at the layer's touch priority (`setTouchPriority`, default 0) that does not swallow,
// so menus inside it still get taps. It claims one touch at a time, only when it and all its ancestors are
// visible and the touch lies inside the view rectangle. A touch becomes a drag once the finger has moved
// kMoveThreshold points from where it went down; from then on the content follows the finger along the view's
// direction. `isDragging` is true while a claimed finger is down; `isTouchMoved` is true from the moment a touch
// became a drag until the next touch begins (so the end of a drag still reads true for the buttons inside).
//
// After a drag: the content glides on with the finger's last speed (measured with the touches' millisecond times),
// slowing by kDecelerationPerSecond, then eases back into range. In paged mode it settles instead on the nearest
// whole page of the view's extent (a drag of at least kPageSwipeFraction of a page that ends nearest the page it
// began on turns one page in the drag's direction). Pages count from the left (horizontal) or from the top
// (vertical); the last one may be partial. All motion runs on the engine's clock, frame by frame; the delegate
// hears `scrollViewDidScroll` at every change.
//
// Clipping: with `setClippingToBounds(true)` (the default) `visit` sets the GL scissor (GLState) to the view
// rectangle in world space, intersected with an enclosing scissor, around its children and restores it after.
// Rendering thread only.
#pragma once

#include "Engine/Layer.h"
#include "Engine/ScrollViewDelegate.h"

namespace engine {

enum class ScrollDirection { Horizontal = 0, Vertical = 1, Both = 2 };

class ScrollView : public Layer {
public:
    static constexpr float kMoveThreshold = 7;
    static constexpr float kAnimatedScrollDuration = 0.15f;
    static constexpr float kPageMoveDuration = 0.2f;
    static constexpr float kDecelerationPerSecond = 0.05f;
    static constexpr float kMinGlideSpeed = 10;
    static constexpr float kPageSwipeFraction = 0.2f;

    ScrollView();
    ~ScrollView() override;
    ENGINE_CREATE_FUNC(ScrollView)
    // A view of `viewSize` onto `container` (a new empty layer when null); null when the size is negative.
    static ScrollView* create(const Size& viewSize, Node* container = nullptr);
    bool init() override;
    virtual bool initWithViewSize(const Size& viewSize, Node* container = nullptr);

    void setViewSize(const Size& size);
    const Size& getViewSize() const { return m_viewSize; }
    // The view rectangle in world space (the axis-aligned bounds when the view is rotated).
    Rect getViewRect() const;
    Node* getContainer() const { return m_container; }
    // Replaces the container (removed with clean-up); the offset goes back to (0, 0).
    void setContainer(Node* container);
    void setContentSize(const Size& size) override;
    const Size& getContentSize() const override;

    void setDirection(ScrollDirection direction) { m_direction = direction; }
    ScrollDirection getDirection() const { return m_direction; }
    void setBounceable(bool bounceable) { m_bounceable = bounceable; }
    bool isBounceable() const { return m_bounceable; }
    void setClippingToBounds(bool clipping) { m_clipping = clipping; }
    bool isClippingToBounds() const { return m_clipping; }
    void setDelegate(ScrollViewDelegate* delegate) { m_delegate = delegate; }
    ScrollViewDelegate* getDelegate() const { return m_delegate; }

    // Moves the content at once or over kAnimatedScrollDuration; either way it counts as a scroll.
    void setContentOffset(const Point& offset, bool animated = false);
    void setContentOffsetInDuration(const Point& offset, float duration);
    Point getContentOffset() const;
    Point minContainerOffset() const;
    Point maxContainerOffset() const;
    // The offset clamped into range on the scrollable axes.
    Point clampedOffset(const Point& offset) const;

    // The container's scale, kept within [min, max] (defaults 0.5 and 2); the content stays centred on the view.
    void setZoomScale(float scale);
    float getZoomScale() const;
    void setMinScale(float scale) { m_minScale = scale; }
    void setMaxScale(float scale) { m_maxScale = scale; }

    bool isDragging() const { return m_dragging; }
    bool isTouchMoved() const { return m_touchMoved; }
    // Whether the content glides or runs an animated move.
    bool isMoving() const { return m_motion != Motion::None; }

    // --- paged mode ---
    void setPagingEnabled(bool paging) { m_paging = paging; }
    bool isPagingEnabled() const { return m_paging; }
    // At least 1: the content's extent over the view's, rounded up.
    unsigned int getPageCount() const;
    // The page an animated page move is going to, otherwise the page nearest to the offset.
    unsigned int getCurrentPage() const;
    // Moves to the page (clamped to 0 … the last one), animated over kPageMoveDuration or at once.
    void setCurrentPage(int page, bool animated);

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(Touch* touch, Event* event) override;
    void ccTouchMoved(Touch* touch, Event* event) override;
    void ccTouchEnded(Touch* touch, Event* event) override;
    void ccTouchCancelled(Touch* touch, Event* event) override;
    void onExit() override;
    void visit() override;
    // The view rectangle in world space while clipping to bounds.
    std::optional<Rect> childrenClip() const override;

protected:
    // Called after every change of the offset or the zoom, before the delegate hears of it.
    virtual void didScroll() {}
    // The claimed touch, or null.
    Touch* trackedTouch() const { return m_touch.get(); }

private:
    enum class Motion { None, Glide, Animate };

    bool scrollsHorizontally() const { return m_direction != ScrollDirection::Vertical; }
    bool scrollsVertically() const { return m_direction != ScrollDirection::Horizontal; }
    void applyOffset(const Point& offset);
    void notifyScroll();
    void endTouch();
    void startMotion(Motion motion);
    void stopMotion();
    void step(float dt);
    void relocateContainer(bool animated);
    void settleOnPage();
    Point offsetForPage(unsigned int page) const;
    unsigned int nearestPage() const;

    Node* m_container = nullptr;
    ScrollViewDelegate* m_delegate = nullptr;
    RefPtr<Touch> m_touch;
    Size m_viewSize;
    Point m_touchPoint;      // last finger position, in the view's space
    Point m_touchStart;      // where the finger went down, in the view's space
    Point m_velocity;        // points per second, for the glide
    long long m_lastMoveMs = 0;
    Point m_animFrom, m_animTo;
    float m_animDuration = 0;
    float m_animElapsed = 0;
    float m_minScale = 0.5f, m_maxScale = 2;
    unsigned int m_targetPage = 0;
    unsigned int m_dragStartPage = 0;
    ScrollDirection m_direction = ScrollDirection::Both;
    Motion m_motion = Motion::None;
    bool m_pageAnimation = false;
    bool m_bounceable = true;
    bool m_clipping = true;
    bool m_dragging = false;
    bool m_touchMoved = false;
    bool m_paging = false;
};

} // namespace engine
