/*
 * Moves a larger layer behind a clipped view, driven by touches and by the per-frame visit. The
 * touch handlers place the layer during a drag and leave a speed and the m_gliding flag behind;
 * visit then draws, runs the glide through runWithRate, and derives the scroll offset and page
 * from the resulting position. runWithRate hands over to scrollPosFit when the glide ends, which
 * eases an overrun back. The range and locks all of this relies on come from initWithScrollLayer,
 * so that call has to precede any scrolling.
 */
#include "GameFramework/GameLayer/GeneralLayer/UIScrollLayer.h"

#include <cmath>
#include <cstdio>

#include "Engine/ActionEase.h"
#include "Engine/ActionInstant.h"
#include "Engine/ActionInterval.h"
#include "Engine/Director.h"
#include "Engine/GLState.h"
#include "Engine/Layer.h"
#include "Engine/Touch.h"
#include "Engine/TouchDispatcher.h"

namespace {

// The whole pages of `extent` that `offset` has passed (toward zero); 0 for a view without extent.
int pageAt(float offset, float extent) {
    // With an extent of 480, offset 700 gives page 1, and offset -100, an overrun before the first
    // page, still gives 0.
    if (extent <= 0) return 0;
    const float page = offset / extent;
    // The negated test also catches NaN, and it keeps the cast below within the range of int,
    // outside which the result would be undefined.
    if (!(std::fabs(page) < 2e9f)) return 0;
    return static_cast<int>(page);
}

// One speed component after a frame of friction.
float slowDown(float v) {
    // Speed 0.5 becomes 0.3, then 0.1, then 0: what is smaller than one friction step drops to
    // zero, so the sign never flips.
    if (v <= -UIScrollLayer::kGlideFriction) return v + UIScrollLayer::kGlideFriction;
    if (v >= UIScrollLayer::kGlideFriction) return v - UIScrollLayer::kGlideFriction;
    return 0;
}

// Half resistance beyond either edge.
float resist(float p, float lo, float hi) {
    // With lo -200, a wanted -240 becomes -220; exactly on an edge the value is unchanged, so the
    // drag has no jump there.
    if (p <= lo) p = (p - lo) / 2 + lo;
    if (p >= hi) p = hi + (p - hi) / 2;
    return p;
}

float clampTo(float p, float lo, float hi) {
    return p < lo ? lo : (p > hi ? hi : p);
}

} // namespace

UIScrollLayer* UIScrollLayer::layerWithWidthHeight(float width, float height) {
    return layerWithSize(engine::Size(width, height));
}

UIScrollLayer* UIScrollLayer::layerWithSize(const engine::Size& size) {
    UIScrollLayer* layer = create();
    if (!layer) return nullptr;
    layer->setContentSize(size);
    layer->m_viewSize = size;
    return layer;
}

UIScrollLayer* UIScrollLayer::layerWithSizeAndScrollLayer(const engine::Size& size, engine::Layer* scrolled) {
    UIScrollLayer* layer = layerWithSize(size);
    if (layer) layer->initWithScrollLayer(scrolled);
    return layer;
}

// Content 480 × 800 in a view 480 × 320 locks the horizontal axis, gives a vertical range of -480
// to 0 and starts at y -480, where the top edges meet. A layer that already has a parent stays
// under it.
void UIScrollLayer::initWithScrollLayer(engine::Layer* layer) {
    if (!layer) return;
    m_scrollLayer = layer;
    layer->setTouchEnabled(false);
    m_contentSize = layer->getContentSize();
    m_viewSize = getContentSize();
    if (!layer->getParent()) addChild(layer, 0);
    if (m_contentSize.width <= m_viewSize.width) {
        m_horizontalLock = true;
        m_bounds.size.width = 0;
    } else {
        m_bounds.size.width = m_contentSize.width - m_viewSize.width;
    }
    if (m_contentSize.height <= m_viewSize.height) {
        m_verticalLock = true;
        m_bounds.size.height = 0;
    } else {
        m_bounds.size.height = m_contentSize.height - m_viewSize.height;
    }
    m_initialPosition = engine::Point(0, -(m_contentSize.height - m_viewSize.height));
    layer->setPosition(m_initialPosition);
}

void UIScrollLayer::alignTop() {
    if (m_scrollLayer) m_scrollLayer->setPosition(engine::Point(0, -(m_contentSize.height - m_viewSize.height)));
}

void UIScrollLayer::onEnter() {
    UILayer::onEnter();
}

void UIScrollLayer::setMenuTouchPri(int priority, bool touchEnabled, bool swallows) {
    m_touchPriority = priority;
    m_touchFlag = touchEnabled;
    m_swallows = swallows;
}

void UIScrollLayer::registerWithTouchDispatcher() {
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, m_touchPriority, m_swallows);
    setTouchEnabled(m_touchFlag);
}

bool UIScrollLayer::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!isVisible()) return false;
    const engine::Node* parent = getParent();
    if (parent && !parent->isVisible()) return false;
    if (parent && parent->getParent() && !parent->getParent()->isVisible()) return false;
    const engine::Point local = convertTouchToNodeSpace(touch);
    const engine::Size& size = getContentSize();
    if (!engine::Rect(0, 0, size.width, size.height).containsPoint(local)) return false;
    if (!m_scrollLayer) return false;

    // A running ease or page move has to stop before the start position is read, or it would go on
    // moving the layer under the finger.
    m_scrollLayer->stopAllActions();
    m_touchStart = touch->getLocation();
    m_touching = true;
    m_gliding = false;
    m_startPosition = m_scrollLayer->getPosition();
    return true;
}

void UIScrollLayer::ccTouchMoved(engine::Touch* touch, engine::Event*) {
    if (!m_scrollLayer) return;
    m_touchPoint = touch->getLocation();
    m_dragOffset = m_touchPoint - m_touchStart;
    if (m_verticalLock) m_dragOffset.y = 0;
    if (m_horizontalLock) m_dragOffset.x = 0;

    // Each move is worked out from the position at touch begin, not from the last one, so the edge
    // resistance is not applied twice. From y -20 a drag of 60 asks for 40, and with an upper edge
    // of 0 the layer stands at 20.
    engine::Point p = m_startPosition + m_dragOffset;
    p.x = resist(p.x, lowX(), highX());
    p.y = resist(p.y, lowY(), highY());
    if (!(m_horizontalLock && m_verticalLock)) m_scrollLayer->setPosition(p);

    updateInd(p);
    // The speed is the step between successive positions, after resistance, in points per move
    // event; no clock is read.
    m_velocity = p - m_lastPosition;
    m_lastPosition = p;
}

void UIScrollLayer::ccTouchEnded(engine::Touch* touch, engine::Event*) {
    m_touching = false;
    m_touchPoint = touch->getLocation();
    m_touchEnd = m_touchPoint;
    // A last step of 10 points starts the glide at 2 per frame. Friction comes off before each
    // step, so the layer runs 1.8, 1.6 and so on, about 9 points in all.
    m_velocity.x /= kReleaseDivisor;
    m_velocity.y /= kReleaseDivisor;
    // Also set when the finger lifts beyond an edge: the next runWithRate then finds the layer
    // outside and goes straight to the ease back.
    m_gliding = true;
}

// A step may carry the layer past an edge. The range is tested before stepping, so it is normally
// the following frame that notices, stops the glide and calls scrollPosFit.
void UIScrollLayer::runWithRate() {
    if (!m_scrollLayer) return;
    const engine::Point& at = m_scrollLayer->getPosition();
    const bool outside = at.x < lowX() || at.x > highX() || at.y < lowY() || at.y > highY();
    if (outside) m_returning = true;
    if (!outside) {
        m_velocity.x = slowDown(m_velocity.x);
        m_velocity.y = slowDown(m_velocity.y);
        m_scrollLayer->setPosition(at + m_velocity);
    } else {
        m_gliding = false;
    }
    if (std::fabs(m_velocity.x) < kGlideStop && std::fabs(m_velocity.y) < kGlideStop) m_gliding = false;
    if (!m_gliding) scrollPosFit();
}

void UIScrollLayer::scrollPosFit() {
    m_returning = false;
    if (!m_scrollLayer) return;
    const engine::Point& at = m_scrollLayer->getPosition();
    const engine::Point target(clampTo(at.x, lowX(), highX()), clampTo(at.y, lowY(), highY()));
    // Already in range: no action is started, and m_returning stays false.
    if (target.x == at.x && target.y == at.y) return;
    m_returning = true;
    // The callback runs after the move has finished, so m_returning stays true for the whole ease.
    m_scrollLayer->runAction(engine::Sequence::createWithTwoActions(
        engine::EaseOut::create(engine::MoveTo::create(kEaseBackTime, target), kEaseRate),
        engine::CallFunc::create(this, engine::callfuncSelector(&UIScrollLayer::stopCallBack))));
}

void UIScrollLayer::stopCallBack() {
    m_returning = false;
}

void UIScrollLayer::updateScrollOffset() {
    if (!m_scrollLayer) return;
    const engine::Point& at = m_scrollLayer->getPosition();
    // Turns the position into a distance from the content's top left corner, growing to the right
    // and downwards. With content 800 high and a view of 320, y -480 gives 0 and y -160 gives 320.
    m_scrollOffset = engine::Point(-at.x, at.y + m_contentSize.height - m_viewSize.height);
}

std::optional<engine::Rect> UIScrollLayer::childrenClip() const {
    const engine::Point origin = convertToWorldSpace(engine::Point(0, 0));
    const engine::Size& size = getContentSize();
    return engine::Rect(origin.x, origin.y, size.width, size.height);
}

void UIScrollLayer::visit() {
    if (!isVisible()) return;
    engine::GLState* gl = engine::GLState::shared();
    const engine::Rect pixels = engine::GLState::pointsToPixels(*childrenClip());
    gl->enableScissorInPixels(engine::Rect(std::trunc(pixels.origin.x), std::trunc(pixels.origin.y),
                                           std::trunc(pixels.size.width), std::trunc(pixels.size.height)));
    // The scissor is on just around the drawing of this subtree, so that nodes drawn later are not
    // cut. The steps below follow the drawing, so their moves show in the next frame; a hidden
    // layer returns above and its glide stands still.
    UILayer::visit();
    gl->disableScissor();

    if (m_scrollLayer) updateInd(m_scrollLayer->getPosition());
    if (m_gliding && !(m_horizontalLock && m_verticalLock)) runWithRate();
    updateScrollOffset();
    if (!m_horizontalLock) {
        const int page = pageAt(m_scrollOffset.x, m_viewSize.width);
        // The last pages start at 0, so the first page is not reported until the layer has left it
        // and come back. When both axes change page in one frame, m_currentPage ends with the
        // vertical one.
        if (page != m_lastHorizontalPage) {
            m_lastHorizontalPage = page;
            m_currentPage = page;
            turnHorizontalPage(page);
        }
    }
    if (!m_verticalLock) {
        const int page = pageAt(m_scrollOffset.y, m_viewSize.height);
        if (page != m_lastVerticalPage) {
            m_lastVerticalPage = page;
            m_currentPage = page;
            turnVerticalPage(page);
        }
    }
}

void UIScrollLayer::turnHorizontalPage(int page) {
    std::printf("UIScrollLayer turnPage page = %d\n", page);
}

void UIScrollLayer::turnVerticalPage(int page) {
    std::printf("UIScrollLayer turnPage page = %d\n", page);
}

// The page is not checked against the range. The page hook is not called here; the next visit
// notices the change.
void UIScrollLayer::setHorizontalPage(int page) {
    if (!m_scrollLayer) return;
    m_scrollLayer->setPositionX(-static_cast<float>(page) * m_viewSize.width);
}

void UIScrollLayer::setVerticalPage(int page) {
    if (!m_scrollLayer) return;
    // The inverse of updateScrollOffset: with content 800 and a view of 320, page 1 gives y -160,
    // which is offset 320.
    m_scrollLayer->setPositionY(static_cast<float>(page) * m_viewSize.height - m_contentSize.height +
                                m_viewSize.height);
}

bool UIScrollLayer::ObjectIsTouchEnable(engine::Node* node) const {
    if (!node || !m_scrollLayer) return false;
    const engine::Size& size = node->getContentSize();
    const engine::Point& anchor = node->getAnchorPoint();
    // The anchor term moves from the node's position to its middle: at x 100 and width 40, anchor
    // 0 gives 120 and anchor 0.5 gives 100. Just the scrolled layer's position is added, so the
    // node must be its direct child.
    const engine::Point centre(node->getPositionX() + size.width * (0.5f - anchor.x) + m_scrollLayer->getPositionX(),
                               node->getPositionY() + size.height * (0.5f - anchor.y) + m_scrollLayer->getPositionY());
    return engine::Rect(0, 0, m_viewSize.width, m_viewSize.height).containsPoint(centre);
}
