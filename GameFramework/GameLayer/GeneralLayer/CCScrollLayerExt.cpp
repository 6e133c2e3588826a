/*
 * Scrolls one content layer behind a clipped view, with flings, an eased return to the edges and
 * two position bars. Moves shift the content directly; when the finger lifts, a fast touch starts
 * a fling that ends in constraintContent, and a slow one goes there at once. constraintContent
 * either eases the content to an edge, finishing in scrollingEnd, or reports it settled. The
 * animations run on the content layer, so stopping its actions also drops the step due to follow.
 * The bars are not told of movement: a scheduled update reads the content's position and size.
 */
#include "GameFramework/GameLayer/GeneralLayer/CCScrollLayerExt.h"

#include <cmath>
#include <cstdio>

#include "Engine/ActionEase.h"
#include "Engine/ActionInstant.h"
#include "Engine/ActionInterval.h"
#include "Engine/Director.h"
#include "Engine/GLState.h"
#include "Engine/LayerColor.h"
#include "Engine/Touch.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameLayer/GeneralLayer/CCScrollLayerExtDelegate.h"

namespace {

const engine::Color4B kBarColour(50, 50, 50, 180);
constexpr float kScrollingStep = 4; // squared length of a move step that counts as scrolling
constexpr float kTouchScaleBase = 320;

// The length of a position bar: the view's share of the content, over the view's extent; a bar as long as the
// view when the content has no extent.
float barLength(float view, float content) {
    // A view of 200 over content of 800 gives a bar of 50, a quarter of the view just as the view
    // is a quarter of the content.
    return content > 0 ? view * view / content : view;
}

// How far a bar moves for a content offset: offset × bar ÷ view; nothing for a view without extent.
float barTravel(float offset, float bar, float view) {
    // With that bar of 50, the full scroll of 600 moves it 600 × 50 ÷ 200 = 150, exactly the track
    // left beside it in a view of 200.
    return view > 0 ? offset * bar / view : 0;
}

// A bar's position is its middle, which is why the code that places one adds or subtracts half its
// length. Null if the layer cannot be created.
engine::LayerColor* makeBar(float width, float height) {
    engine::LayerColor* bar = engine::LayerColor::create(kBarColour, width, height);
    if (!bar) return nullptr;
    bar->ignoreAnchorPointForPosition(false);
    bar->setAnchorPoint(engine::Point(0.5f, 0.5f));
    bar->setTouchEnabled(false);
    return bar;
}

} // namespace

CCScrollLayerExt::CCScrollLayerExt(const engine::Rect& rect) {
    m_clipsToBounds = true;
    // While this flag is set, ccTouchBegan refuses touches.
    m_touchDispatch = false;
    setTouchEnabled(true);
    m_lockHorizontal = m_lockVertical = false;
    setContentSize(rect.size);
    setPosition(rect.origin);
    m_showsHorizontalScrollIndicator = m_showsVerticalScrollIndicator = false;
    m_scrollDelegate = nullptr;

    const float w = rect.size.width, h = rect.size.height;
    m_contentLayer = engine::Layer::create();
    m_contentLayer->setContentSize(rect.size);
    m_contentLayer->ignoreAnchorPointForPosition(false);
    // The content hangs from its top centre, placed at the top centre of the view. Content that is
    // made taller later therefore grows downwards and its top stays put.
    m_contentLayer->setAnchorPoint(engine::Point(0.5f, 1));
    m_contentLayer->setPosition(engine::Point(w / 2, h));
    addChild(m_contentLayer);

    m_touchScale = engine::Director::shared()->getWinSize().width / kTouchScaleBase;

    const engine::Size& content = m_contentLayer->getContentSize();
    // The content starts as large as the view, so both bars begin at full length; updateIndicators
    // shortens them once the content grows.
    const float barHeight = barLength(h, content.height);
    m_verticalScrollIndicator = makeBar(kBarThickness, barHeight);
    m_verticalScrollIndicator->setPosition(engine::Point(w - kBarThickness / 2, h - barHeight / 2));
    addChild(m_verticalScrollIndicator);
    const float barWidth = barLength(w, content.width);
    m_horizontalScrollIndicator = makeBar(barWidth, kBarThickness);
    m_horizontalScrollIndicator->setPosition(engine::Point(barWidth / 2, kBarThickness / 2));
    addChild(m_horizontalScrollIndicator);

    schedule(engine::scheduleSelector(&CCScrollLayerExt::updateIndicators));
}

CCScrollLayerExt::~CCScrollLayerExt() {
    m_scrollDelegate = nullptr;
}

// The view is returned autoreleased, so a caller that wants to keep it must add it to a parent or
// retain it.
CCScrollLayerExt* CCScrollLayerExt::create(const engine::Rect& rect) {
    auto* view = new CCScrollLayerExt(rect);
    view->autorelease();
    return view;
}

void CCScrollLayerExt::setVerticalScrollIndicator(engine::LayerColor* bar) {
    // Without this test, setting the same bar again would remove it with cleanup and then use it
    // after the parent had let go of it.
    if (bar == m_verticalScrollIndicator) return;
    if (m_verticalScrollIndicator) removeChild(m_verticalScrollIndicator, true);
    // Null is allowed and leaves the view without this bar; updateIndicators checks for that.
    m_verticalScrollIndicator = bar;
    if (bar) addChild(bar);
}

void CCScrollLayerExt::setHorizontalScrollIndicator(engine::LayerColor* bar) {
    if (bar == m_horizontalScrollIndicator) return;
    if (m_horizontalScrollIndicator) removeChild(m_horizontalScrollIndicator, true);
    m_horizontalScrollIndicator = bar;
    if (bar) addChild(bar);
}

// The new layer keeps the anchor and position it comes with. It should have a horizontal anchor of
// 0.5, which the limits in constraintContent take for granted, while the vertical anchor is read
// from the layer.
void CCScrollLayerExt::setContentLayer(engine::Layer* layer) {
    if (layer == m_contentLayer) return;
    if (m_contentLayer) removeChild(m_contentLayer, true);
    m_contentLayer = layer;
    // The order of -1 puts the content below the bars, which are added with the default order.
    if (layer) addChild(layer, -1);
}

void CCScrollLayerExt::setContentLayerSize(const engine::Size& size) {
    if (m_contentLayer) m_contentLayer->setContentSize(size);
}

// Needs a content layer; the callers check for it. The follow-up is called on this view, but the
// sequence belongs to the content layer, so stopAllActions there cancels both the move and the
// follow-up.
void CCScrollLayerExt::animateContent(engine::ActionInterval* move, engine::SEL_CallFunc then) {
    m_contentLayer->runAction(engine::Sequence::createWithTwoActions(engine::EaseOut::create(move, kEaseRate),
                                                                     engine::CallFunc::create(this, then)));
}

// The offset is the position of the content layer's anchor point in the view, not a distance
// scrolled: with the starting anchor, content at its top has y equal to the view's height. Either
// way the limits are applied afterwards, so an offset out of range is eased back.
void CCScrollLayerExt::setContentOffset(const engine::Point& offset, bool animated) {
    if (!m_contentLayer) return;
    if (!animated) {
        m_contentLayer->setPosition(offset);
        constraintContent();
        return;
    }
    animateContent(engine::MoveTo::create(kAnimationTime, offset),
                   engine::callfuncSelector(&CCScrollLayerExt::constraintContent));
}

void CCScrollLayerExt::scrollToTop() {
    if (!m_contentLayer) return;
    m_contentLayer->setPositionX(m_contentLayer->getContentSize().width / 2);
    m_contentLayer->setAnchorPoint(engine::Point(0.5f, 1));
}

// Keeps the content covering the view. With a view 200 high, content 800 high and a top anchor, y
// may run from 200, where the tops meet, to 800, where the bottoms meet. Across, with widths of
// 200 and 800, x may run from -200 to 400.
void CCScrollLayerExt::constraintContent() {
    if (!m_contentLayer) return;
    const engine::Point& p = m_contentLayer->getPosition();
    const engine::Size& s = m_contentLayer->getContentSize();
    const engine::Size& v = getContentSize();
    const float a = m_contentLayer->getAnchorPoint().y;
    bool outside = false;
    float x = p.x, y = p.y;
    // Lying exactly on a limit counts as outside. Content as wide as the view meets one of these
    // two tests at any x, so a purely vertical list takes the animated path every time.
    if (p.x >= s.width / 2) {
        x = s.width / 2;
        outside = true;
    } else if (p.x <= v.width - s.width / 2) {
        x = v.width - s.width / 2;
        outside = true;
    }
    if (s.height * a <= p.y) {
        y = s.height * a;
        outside = true;
    } else if (v.height >= p.y) {
        y = v.height;
        outside = true;
    }
    if (outside) {
        m_contentLayer->stopAllActions();
        if (m_scrollDelegate) m_scrollDelegate->scrollLayerExtAnimationStarted(this);
        // Ends in scrollingEnd and not in this method again: the target lies on a limit, which
        // counts as outside, so the return would start over without end.
        animateContent(engine::MoveTo::create(kAnimationTime, engine::Point(x, y)),
                       engine::callfuncSelector(&CCScrollLayerExt::scrollingEnd));
    } else {
        m_contentLayer->setPosition(engine::Point(x, y));
        if (m_scrollDelegate) m_scrollDelegate->scrollLayerExtSettled(this);
    }
}

// The end of the eased return: the scrolling flag is cleared before the delegate is called, so the
// delegate already sees the view at rest.
void CCScrollLayerExt::scrollingEnd() {
    if (m_contentLayer) m_contentLayer->stopAllActions();
    m_isScrolling = false;
    if (m_scrollDelegate) m_scrollDelegate->scrollLayerExtScrollingEnded(this);
}

// Runs on a schedule and derives everything afresh, so bars follow drags, animations and content
// resizing alike. The show flags also take effect here, not when they are set.
void CCScrollLayerExt::updateIndicators(float) {
    if (!m_contentLayer) return;
    const engine::Size& c = m_contentLayer->getContentSize();
    const engine::Size& v = getContentSize();
    const engine::Point& content = m_contentLayer->getPosition();
    if (m_horizontalScrollIndicator) m_horizontalScrollIndicator->setVisible(m_showsHorizontalScrollIndicator);
    if (m_verticalScrollIndicator) m_verticalScrollIndicator->setVisible(m_showsVerticalScrollIndicator);
    if (m_showsVerticalScrollIndicator && m_verticalScrollIndicator) {
        const float bar = barLength(v.height, c.height);
        m_verticalScrollIndicator->setContentSize(engine::Size(kBarThickness, bar));
        // With a view of 200, content of 800 and a bar of 50, content y = 200 (top) puts the bar's
        // middle at 175, and y = 800 (bottom) puts it at 25, so the bar touches each end of the
        // view.
        m_verticalScrollIndicator->setPositionY(v.height - barTravel(content.y - v.height, bar, v.height) - bar / 2);
    }
    if (m_showsHorizontalScrollIndicator && m_horizontalScrollIndicator) {
        const float bar = barLength(v.width, c.width);
        m_horizontalScrollIndicator->setContentSize(engine::Size(bar, kBarThickness));
        // The content's x marks its middle, hence the extra half view. With the same sizes, x =
        // 400 (left end) puts the bar's middle at 25 and x = -200 (right end) at 175.
        m_horizontalScrollIndicator->setPositionX(-barTravel(content.x - v.width, bar, v.width) + v.width / 2 -
                                                  bar / 2);
    }
}

// Tells whether the middle of a node lies within the view, so a node scrolled partly out still
// counts while its centre is inside. A node without a parent has no place to compare and gives
// false.
bool CCScrollLayerExt::ObjectIsTouchEnable(engine::Node* node) const {
    if (!node || !node->getParent()) return false;
    const engine::Size& size = node->getContentSize();
    const engine::Point& anchor = node->getAnchorPoint();
    // Corrects for the anchor: a node 100 wide with anchor 0 has its centre 50 to the right of its
    // position, and with anchor 1, 50 to the left.
    const engine::Point centre(node->getPositionX() + size.width * (0.5f - anchor.x),
                               node->getPositionY() + size.height * (0.5f - anchor.y));
    const engine::Point local = convertToNodeSpace(node->getParent()->convertToWorldSpace(centre));
    const engine::Size& v = getContentSize();
    return engine::Rect(0, 0, v.width, v.height).containsPoint(local);
}

void CCScrollLayerExt::registerWithTouchDispatcher() {
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, false);
}

engine::Point CCScrollLayerExt::locked(engine::Point delta) const {
    // The vertical lock wins when both are set: only y is dropped and the content can still move
    // sideways.
    if (m_lockVertical)
        delta.y = 0;
    else if (m_lockHorizontal)
        delta.x = 0;
    return delta;
}

bool CCScrollLayerExt::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    if (m_touchDispatch) return false;
    m_trackedTouch = touch;
    m_touchPoint = m_touchStart = touch->getLocation();
    const engine::Point local = convertTouchToNodeSpace(touch);
    const engine::Size& v = getContentSize();
    if (!engine::Rect(0, 0, v.width, v.height).containsPoint(local)) return false;
    // Catches content that is still flying or easing back. This also drops the pending follow-up,
    // so the limits are applied again when the finger lifts.
    if (m_contentLayer) m_contentLayer->stopAllActions();
    m_touchStartMs = touch->getTimestamp();
    m_isTouch = true;
    return true;
}

void CCScrollLayerExt::ccTouchMoved(engine::Touch* touch, engine::Event*) {
    m_isTouch = true;
    if (touch != m_trackedTouch || !m_contentLayer) return;
    const engine::Point location = touch->getLocation();
    const engine::Point delta = locked(location - m_touchPoint);
    // Each step is divided by the touch scale: on a window 640 points wide, 10 points of finger
    // travel move the content by 5. No limits apply here, so content can be dragged past its edges
    // until the touch ends.
    m_contentLayer->setPosition(m_contentLayer->getPosition() + delta * (1 / m_touchScale));
    // Compares squares, so a step has to be longer than 2 points: (1, 1) gives 2 and does not
    // count, (2, 1) gives 5 and does.
    if (delta.x * delta.x + delta.y * delta.y > kScrollingStep) m_isScrolling = true;
    // Stored after the step is worked out; each move is measured from the one before, not from the
    // start of the touch.
    m_touchPoint = location;
    if (m_scrollDelegate) m_scrollDelegate->scrollLayerExtScrolled(this);
}

void CCScrollLayerExt::ccTouchEnded(engine::Touch* touch, engine::Event*) {
    if (touch == m_trackedTouch && m_contentLayer) {
        const engine::Point location = touch->getLocation();
        // The speed is an average over the whole touch in points per millisecond: 120 points in
        // 100 ms is 1.2. A long drag with a quick flick at its end can therefore still count as
        // slow.
        const float distance = location.distance(m_touchStart);
        const double elapsedMs = static_cast<double>(touch->getTimestamp() - m_touchStartMs);
        // A finger that lifts in the millisecond it went down is as fast as it can be, unless it did not move.
        const float speed = elapsedMs > 0 ? static_cast<float>(distance / elapsedMs) : (distance > 0 ? kFlingSpeed : 0);
        if (speed >= kFlingSpeed) {
            m_contentLayer->stopAllActions();
            // The fling carries the content on by the finger's whole travel, less the locked axis.
            // It may overshoot the edges, which is why constraintContent follows it.
            const engine::Point delta = locked(location - m_touchStart);
            if (m_scrollDelegate) m_scrollDelegate->scrollLayerExtAnimationStarted(this);
            animateContent(engine::MoveBy::create(kAnimationTime, delta),
                           engine::callfuncSelector(&CCScrollLayerExt::constraintContent));
            m_isScrolling = true;
            std::printf("end (%f,%f) delta =%f,speed =%f deltapos(%f,%f)\n", location.x, location.y, distance, speed,
                        delta.x, delta.y);
        } else {
            constraintContent();
        }
    }
    m_isTouch = false;
    m_touchPoint = engine::Point(0, 0);
}

void CCScrollLayerExt::ccTouchCancelled(engine::Touch*, engine::Event*) {
    // A cancelled touch never flings; the content only goes back within its limits.
    constraintContent();
    m_touchPoint = engine::Point(0, 0);
}

void CCScrollLayerExt::visit() {
    if (!isVisible()) return;
    if (!m_clipsToBounds) {
        engine::Layer::visit();
        return;
    }
    preVisitWithClippingRect(clippingRect());
    engine::Layer::visit();
    // Clipping has to end before anything else is drawn, or nodes outside this view would be cut
    // to its rectangle as well.
    postVisit();
}

// The origin is relative to the view's anchor point, because worldRectAR converts from
// anchor-relative space: a view of 200 × 100 with a centred anchor starts at (-100, -50).
engine::Rect CCScrollLayerExt::clippingRect() const {
    const engine::Size& size = getContentSize();
    const engine::Point& anchor = getAnchorPoint();
    return engine::Rect(-size.width * anchor.x, -size.height * anchor.y, size.width * getScaleX(),
                        size.height * getScaleY());
}

// Converts two opposite corners, so the positions and scales of the view's parents are taken into
// account. Two corners describe the result only while nothing in the chain is rotated.
engine::Rect CCScrollLayerExt::worldRectAR(const engine::Rect& rect) const {
    const engine::Point from = convertToWorldSpaceAR(rect.origin);
    const engine::Point to =
        convertToWorldSpaceAR(engine::Point(rect.origin.x + rect.size.width, rect.origin.y + rect.size.height));
    return engine::Rect(from.x, from.y, to.x - from.x, to.y - from.y);
}

std::optional<engine::Rect> CCScrollLayerExt::childrenClip() const {
    if (!m_clipsToBounds) return std::nullopt;
    // The same rectangle that visit clips to, in points and before the conversion to pixels.
    return worldRectAR(clippingRect());
}

void CCScrollLayerExt::preVisitWithClippingRect(const engine::Rect& rect) {
    if (!isVisible()) return;
    // The corners in frame-buffer pixels through the view's own mapping (not a fixed scale), so the clip is the
    // view at every window size.
    const engine::Rect pixels = engine::GLState::pointsToPixels(worldRectAR(rect));
    // The edges are cut to whole pixels and the size is taken from them: edges at 10.6 and 50.4
    // become 10 and 50, a width of 40. Cutting the width of 39.8 by itself would give 39 and lose
    // a column.
    const float x0 = std::trunc(pixels.getMinX()), y0 = std::trunc(pixels.getMinY());
    const float x1 = std::trunc(pixels.getMaxX()), y1 = std::trunc(pixels.getMaxY());
    engine::GLState::shared()->enableScissorInPixels(engine::Rect(x0, y0, x1 - x0, y1 - y0));
}

void CCScrollLayerExt::postVisit() {
    engine::GLState::shared()->disableScissor();
}
