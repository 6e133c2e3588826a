// The paged scroll layer of lists: a row (or column) of equally sized pages shown one at a time inside the
// layer's clipped rectangle. A touch that begins inside is claimed; once the finger has travelled
// `minimumTouchLengthToSlide` along the axis it becomes a slide (the delegate hears of it) and, with
// `stealTouches`, is cancelled for every other handler (buttons inside a page) and claimed back, so the moves
// and the end reach this layer alone. Finger travel is divided by the touch scale (window width ÷ 320). When the
// finger lifts, the layer snaps to the nearest page with a `moveTime` move; a swipe of at least
// `minimumTouchLengthToChangePage` that still ends nearest the current page turns one page in its direction,
// never past the ends. Every touch that began inside ends with such a move, so the delegate hears
// `scrollLayerScrolledToPageNumber` after a tap too.
//
// Layout: the page container (a child at (0, 0), the node that moves) holds page i with anchor (0, 0) at
// (i × pitch, 0) horizontally or (0, −i × pitch) vertically; pitch = width (height) − `pagesWidthOffset`.
// Optional page dots (6-point GL points, 16 apart, grey with the current one white) are drawn after the
// clipped pages in the parent's space around `pagesIndicatorPosition`.
// The layer retains its page array; the delegate is not retained. Rendering thread only.
#pragma once

#include "Engine/Geometry.h"
#include "GameFramework/GameLayer/GeneralLayer/CCPRTLayer.h"

namespace engine {
class Array;
class Event;
class Layer;
class Touch;
} // namespace engine

class CCScrollLayerDelegate;

// 1 horizontal; any other value vertical.
enum kScrollMode { kScrollModeVertical = 0, kScrollModeHorizontal = 1 };

class CCScrollLayer : public CCPRTLayer {
public:
    static constexpr float kDefaultMoveTime = 0.1f;
    static constexpr float kDotSpacing = 16;
    static constexpr float kDotDrop = 2;
    static constexpr float kDotSize = 6;

    CCScrollLayer() = default;
    ~CCScrollLayer() override;

    // Null when the initialisation fails.
    static CCScrollLayer* nodeWithLayers(engine::Array* layers, int widthOffset, kScrollMode mode,
                                         const engine::Size& size);
    bool initWithLayers(engine::Array* layers, int widthOffset, kScrollMode mode, const engine::Size& size);

    // --- pages ---
    void updatePages();
    int getTotalScreens() const;
    void addPage(engine::Layer* page);
    // The index is clamped to the page count.
    void addPage(engine::Layer* page, unsigned int index);
    void removePage(engine::Layer* page);
    void removePageWithNumber(unsigned int page);

    // --- paging ---
    engine::Point positionForPageWithNumber(unsigned int page) const;
    unsigned int pageNumberForPosition(const engine::Point& position) const;
    // Animated over moveTime, then the delegate hears of it; out of range: logged and ignored.
    void moveToPage(unsigned int page);
    // At once, without a callback; out of range: logged and ignored.
    void selectPage(unsigned int page);
    void moveToPageEnded();

    // Lowers the page dots by dy.
    void setPagesIndicatorOffsetY(float dy);

    // --- accessors ---
    virtual float getMoveTime() const { return m_moveTime; }
    virtual void setMoveTime(float seconds) { m_moveTime = seconds; }
    virtual CCScrollLayerDelegate* getDelegate() const { return m_delegate; }
    virtual void setDelegate(CCScrollLayerDelegate* delegate) { m_delegate = delegate; }
    virtual float getMinimumTouchLengthToSlide() const { return m_minimumTouchLengthToSlide; }
    virtual void setMinimumTouchLengthToSlide(float length) { m_minimumTouchLengthToSlide = length; }
    virtual float getMinimumTouchLengthToChangePage() const { return m_minimumTouchLengthToChangePage; }
    virtual void setMinimumTouchLengthToChangePage(float length) { m_minimumTouchLengthToChangePage = length; }
    virtual bool getStealTouches() const { return m_stealTouches; }
    virtual void setStealTouches(bool steal) { m_stealTouches = steal; }
    virtual bool getShowPagesIndicator() const { return m_showPagesIndicator; }
    virtual void setShowPagesIndicator(bool show) { m_showPagesIndicator = show; }
    virtual const engine::Point& getPagesIndicatorPosition() const { return m_pagesIndicatorPosition; }
    virtual void setPagesIndicatorPosition(const engine::Point& position) { m_pagesIndicatorPosition = position; }
    virtual unsigned int getCurrentScreen() const { return m_currentScreen; }
    virtual float getPagesWidthOffset() const { return m_pagesWidthOffset; }
    virtual void setPagesWidthOffset(float offset) { m_pagesWidthOffset = offset; }
    virtual float getMarginOffset() const { return m_marginOffset; }
    virtual void setMarginOffset(float offset) { m_marginOffset = offset; }
    virtual engine::Array* getPages() const { return m_pages; }
    // Clearing it stops the clipping.
    virtual bool getClipsToBounds() const { return m_clipsToBounds; }
    virtual void setClipsToBounds(bool clips) { m_clipsToBounds = clips; }

    CCPRTLayer* getPageContainer() const { return m_container; }
    bool isHorizontal() const { return m_mode == kScrollModeHorizontal; }
    float getTouchScale() const { return m_touchScale; }

    // --- touch ---
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;
    // Adds a finger that is down to this layer's claimed touches ("CCScrollLayer::claimTouch is already
    // claimed!" when it is there already).
    void claimTouch(engine::Touch* touch);
    // Cancels the touch for every handler that holds it (this layer ignores its own cancel), then claims it.
    void cancelAndStoleTouch(engine::Touch* touch, engine::Event* event);

    // --- drawing ---
    void visit() override;
    // The scissor at the layer's world origin, in points, scaled by the layer's own scale (when visible).
    virtual void preVisitWithClippingRect(const engine::Rect& rect);
    virtual void postVisit();
    // While clipping to bounds: the rectangle visit scissors to.
    std::optional<engine::Rect> childrenClip() const override;

private:
    // The rectangle handed to preVisitWithClippingRect: the layer's size by the running scene's scale.
    engine::Rect clippingRect() const;
    // The scissor of a clipping rectangle: at the layer's world origin, scaled by the layer's own scale.
    engine::Rect scissorOf(const engine::Rect& rect) const;
    float pitch() const;
    // The container coordinate along the axis that shows the page.
    float axisCoordinate(const engine::Point& position) const;
    float touchAxis(engine::Touch* touch) const;
    void setContainerAxis(float value);
    void drawPagesIndicator();

    float m_moveTime = kDefaultMoveTime;
    CCScrollLayerDelegate* m_delegate = nullptr;
    float m_minimumTouchLengthToSlide = 0;
    float m_minimumTouchLengthToChangePage = 0;
    bool m_stealTouches = false;
    bool m_showPagesIndicator = false;
    engine::Point m_pagesIndicatorPosition;
    unsigned int m_currentScreen = 0;
    float m_pagesWidthOffset = 0;
    float m_marginOffset = 0;
    engine::Array* m_pages = nullptr;
    bool m_clipsToBounds = false;
    float m_swipeStart = 0;
    int m_touchState = 0; // 0 idle, 1 sliding
    bool m_stealing = false;
    kScrollMode m_mode = kScrollModeHorizontal;
    bool m_beganInside = true;
    const engine::Touch* m_trackedTouch = nullptr; // compared only
    CCPRTLayer* m_container = nullptr;
    float m_touchScale = 1;
};
