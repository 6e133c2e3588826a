// A rectangular, clipped view onto a content layer that the finger drags in two directions.
// - The content layer counts its anchor (0.5, 1) for its position: at rest it stands at (view width ÷ 2, view
//   height), the middle of its top edge at the view's top. Its range: x in (view width − its width ÷ 2, its
//   width ÷ 2), y in (view height, its height); the limits themselves count as outside.
// - Drag: the content moves by the finger's steps divided by the touch scale (window width ÷ 320), one axis
//   at a time under a lock. Release: a finger that travelled at least 0.5 points per millisecond (the touches'
//   times) throws the content on by its whole travel in 0.3 s (ease-out of rate 3); then, as after a slower
//   release, the range check eases content outside its range back over 0.3 s.
// - Bars: two thin translucent colour layers show the position when asked. Content without extent gets a bar
//   as long as the view, so nothing is divided by nothing.
// - With `touchDispatch` on the view refuses every touch.
// Touch: a targeted handler at −128 that does not swallow. The delegate is not retained. Rendering thread only.
#pragma once

#include "Engine/Layer.h"

namespace engine {
class ActionInterval;
class LayerColor;
} // namespace engine

class CCScrollLayerExtDelegate;

class CCScrollLayerExt : public engine::Layer {
public:
    static constexpr int kTouchPriority = -128;
    static constexpr float kFlingSpeed = 0.5f; // points per millisecond
    static constexpr float kAnimationTime = 0.3f;
    static constexpr float kEaseRate = 3;
    static constexpr float kBarThickness = 4;

    explicit CCScrollLayerExt(const engine::Rect& rect);
    ~CCScrollLayerExt() override;
    // The view of the rectangle, autoreleased.
    static CCScrollLayerExt* create(const engine::Rect& rect);

    virtual bool getIsTouch() const { return m_isTouch; }
    virtual void setIsTouch(bool touching) { m_isTouch = touching; }
    virtual bool getIsScrolling() const { return m_isScrolling; }
    virtual void setIsScrolling(bool scrolling) { m_isScrolling = scrolling; }
    virtual engine::LayerColor* getVerticalScrollIndicator() const { return m_verticalScrollIndicator; }
    virtual void setVerticalScrollIndicator(engine::LayerColor* bar);
    virtual engine::LayerColor* getHorizontalScrollIndicator() const { return m_horizontalScrollIndicator; }
    virtual void setHorizontalScrollIndicator(engine::LayerColor* bar);
    virtual CCScrollLayerExtDelegate* getScrollDelegate() const { return m_scrollDelegate; }
    virtual void setScrollDelegate(CCScrollLayerExtDelegate* delegate) { m_scrollDelegate = delegate; }
    virtual engine::Layer* getContentLayer() const { return m_contentLayer; }
    virtual void setContentLayer(engine::Layer* layer);
    virtual bool getClipsToBounds() const { return m_clipsToBounds; }
    virtual void setClipsToBounds(bool clips) { m_clipsToBounds = clips; }
    virtual bool getShowsHorizontalScrollIndicator() const { return m_showsHorizontalScrollIndicator; }
    virtual void setShowsHorizontalScrollIndicator(bool shows) { m_showsHorizontalScrollIndicator = shows; }
    virtual bool getShowsVerticalScrollIndicator() const { return m_showsVerticalScrollIndicator; }
    virtual void setShowsVerticalScrollIndicator(bool shows) { m_showsVerticalScrollIndicator = shows; }
    virtual bool getLockHorizontal() const { return m_lockHorizontal; }
    virtual void setLockHorizontal(bool lock) { m_lockHorizontal = lock; }
    virtual bool getLockVertical() const { return m_lockVertical; }
    virtual void setLockVertical(bool lock) { m_lockVertical = lock; }
    virtual bool getTouchDispatch() const { return m_touchDispatch; }
    virtual void setTouchDispatch(bool refuse) { m_touchDispatch = refuse; }
    // The scissor of the rectangle's corners in world space (relative to the anchor point), turned into whole
    // frame-buffer pixels by the GL view's mapping, when visible.
    virtual void preVisitWithClippingRect(const engine::Rect& rect);
    virtual void postVisit();

    void setContentLayerSize(const engine::Size& size);
    // At once (then the range check) or over 0.3 s with an ease-out of rate 3 (the range check after it).
    void setContentOffset(const engine::Point& offset, bool animated);
    void scrollToTop();
    void constraintContent();
    void scrollingEnd();
    void updateIndicators(float dt);
    // Whether the node's centre lies inside the view.
    bool ObjectIsTouchEnable(engine::Node* node) const;

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;
    void visit() override;
    // While clipping to bounds: the world rectangle that visit scissors to (before its whole pixels).
    std::optional<engine::Rect> childrenClip() const override;

    float getTouchScale() const { return m_touchScale; }

private:
    // The clipped rectangle relative to the anchor point (the layer's size, scaled).
    engine::Rect clippingRect() const;
    // The rectangle (relative to the anchor point) with its corners in world space.
    engine::Rect worldRectAR(const engine::Rect& rect) const;
    engine::Point locked(engine::Point delta) const;
    // Runs a 0.3 s eased action on the content, then the callback.
    void animateContent(engine::ActionInterval* move, engine::SEL_CallFunc then);

    const engine::Touch* m_trackedTouch = nullptr; // compared only
    engine::Point m_touchPoint;
    engine::Point m_touchStart;
    long long m_touchStartMs = 0;
    bool m_isTouch = false;
    bool m_isScrolling = false;
    engine::LayerColor* m_verticalScrollIndicator = nullptr;
    engine::LayerColor* m_horizontalScrollIndicator = nullptr;
    float m_touchScale = 1;
    CCScrollLayerExtDelegate* m_scrollDelegate = nullptr;
    engine::Layer* m_contentLayer = nullptr;
    bool m_clipsToBounds = true;
    bool m_showsHorizontalScrollIndicator = false;
    bool m_showsVerticalScrollIndicator = false;
    bool m_lockHorizontal = false;
    bool m_lockVertical = false;
    bool m_touchDispatch = false;
};
