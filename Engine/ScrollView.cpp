/*
 * Scrolls a container node by moving its position, which is the content offset. Drags, animations
 * and glides all end in applyOffset, which clamps the offset unless the view may bounce, and
 * notifyScroll then tells the subclass and the delegate. One scheduled step serves both animation
 * and glide, with m_motion telling which is running. A touch stops the motion, drags the content
 * and, once it has moved, ends in a glide or a move to a page. Drawing is clipped through the GL
 * scissor.
 */
#include "Engine/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "Engine/Director.h"
#include "Engine/GLState.h"
#include "Engine/Log.h"
#include "Engine/Touch.h"
#include "Engine/TouchDispatcher.h"

namespace engine {
namespace {

// Clamps into [lo, hi]; when lo > hi (content smaller than the view) the result is lo.
float clampAxis(float v, float lo, float hi) {
    return std::max(lo, std::min(hi, v));
}

// A finger resting longer than this before it lifts throws nothing.
constexpr long long kRestBeforeLiftMs = 100;
// Moves closer together than one 60 Hz frame are measured as one frame apart.
constexpr double kMinMoveSeconds = 1.0 / 60;

} // namespace

ScrollView::ScrollView() {
    setTouchEnabled(true);
    setTouchMode(TouchMode::OneByOne);
}

ScrollView::~ScrollView() = default;

ScrollView* ScrollView::create(const Size& viewSize, Node* container) {
    auto* view = new ScrollView();
    if (view->initWithViewSize(viewSize, container)) {
        view->autorelease();
        return view;
    }
    // The failed view was not autoreleased, so it is deleted directly.
    delete view;
    return nullptr;
}

bool ScrollView::init() {
    return initWithViewSize(Size(200, 200), nullptr);
}

bool ScrollView::initWithViewSize(const Size& viewSize, Node* container) {
    if (!Layer::init()) return false;
    if (viewSize.width < 0 || viewSize.height < 0) {
        log("ScrollView: negative view size %.1f x %.1f", viewSize.width, viewSize.height);
        return false;
    }
    // Must come before setContainer, which resets the offset and may clamp it against the view
    // size.
    setViewSize(viewSize);
    if (!container) {
        container = Layer::create();
        container->setContentSize(viewSize);
    }
    setContainer(container);
    return true;
}

void ScrollView::setViewSize(const Size& size) {
    m_viewSize = Size(std::max(0.0f, size.width), std::max(0.0f, size.height));
    // Calls the base version, because this class's setContentSize resizes the container once there
    // is one.
    Node::setContentSize(m_viewSize);
}

Rect ScrollView::getViewRect() const {
    return nodeToWorldTransform().apply(Rect(0, 0, m_viewSize.width, m_viewSize.height));
}

void ScrollView::setContainer(Node* container) {
    if (!container || container == m_container) return;
    // A running animation holds offsets meant for the old container.
    stopMotion();
    // Holds the new container while the old one is removed, in case the old one had the last
    // reference to it.
    RefPtr<Node> keep(container);
    if (m_container) removeChild(m_container, true);
    m_container = container;
    // With the anchor at the bottom left corner, the position is that corner's offset and scaling
    // leaves it in place. The offset range and the zoom arithmetic rely on both.
    m_container->ignoreAnchorPointForPosition(false);
    m_container->setAnchorPoint(Point(0, 0));
    addChild(m_container);
    setContentOffset(Point(0, 0));
}

void ScrollView::setContentSize(const Size& size) {
    if (m_container)
        m_container->setContentSize(size);
    else
        Node::setContentSize(size);
}

const Size& ScrollView::getContentSize() const {
    return m_container ? m_container->getContentSize() : Node::getContentSize();
}

// --- offsets ---

Point ScrollView::getContentOffset() const {
    return m_container ? m_container->getPosition() : Point();
}

// The offset that brings the content's top right corner to the view's: a view 200 wide over
// content 300 wide at scale 2 gives 200 - 600 = -400, so x runs from -400 to 0. Content smaller
// than the view gives a positive value, to which clampedOffset then pins it.
Point ScrollView::minContainerOffset() const {
    if (!m_container) return Point();
    const Size& content = m_container->getContentSize();
    return Point(m_viewSize.width - content.width * m_container->getScaleX(),
                 m_viewSize.height - content.height * m_container->getScaleY());
}

Point ScrollView::maxContainerOffset() const {
    return Point(0, 0);
}

Point ScrollView::clampedOffset(const Point& offset) const {
    const Point lo = minContainerOffset(), hi = maxContainerOffset();
    Point p = offset;
    // An axis that does not scroll keeps the value it was given.
    if (scrollsHorizontally()) p.x = clampAxis(p.x, lo.x, hi.x);
    if (scrollsVertically()) p.y = clampAxis(p.y, lo.y, hi.y);
    return p;
}

void ScrollView::applyOffset(const Point& offset) {
    if (m_container) m_container->setPosition(m_bounceable ? offset : clampedOffset(offset));
}

void ScrollView::notifyScroll() {
    didScroll();
    if (m_delegate) m_delegate->scrollViewDidScroll(this);
}

void ScrollView::setContentOffset(const Point& offset, bool animated) {
    if (animated) {
        setContentOffsetInDuration(offset, kAnimatedScrollDuration);
        return;
    }
    // Stops an animation, which would overwrite the new offset on its next step. A glide is left
    // running and goes on from the new place.
    if (m_motion == Motion::Animate) stopMotion();
    applyOffset(offset);
    notifyScroll();
}

void ScrollView::setContentOffsetInDuration(const Point& offset, float duration) {
    stopMotion();
    // Handling this case at once also keeps step from dividing by a zero duration.
    if (duration <= 0) {
        setContentOffset(offset);
        return;
    }
    m_animFrom = getContentOffset();
    // Clamped here so that the animation spends its whole duration reaching a point the container
    // can take, instead of stalling at the edge.
    m_animTo = m_bounceable ? offset : clampedOffset(offset);
    m_animDuration = duration;
    m_animElapsed = 0;
    startMotion(Motion::Animate);
}

void ScrollView::relocateContainer(bool animated) {
    const Point now = getContentOffset();
    const Point target = clampedOffset(now);
    // Content already in range starts no animation and sends no notification.
    if (target != now) setContentOffset(target, animated);
}

// --- zoom ---

void ScrollView::setZoomScale(float scale) {
    if (!m_container) return;
    scale = std::max(m_minScale, std::min(m_maxScale, scale));
    const float old = m_container->getScaleX();
    // A scale of zero has no inverse, so the point under the centre could not be found.
    if (scale == old || old == 0) return;
    // Keeps the content point at the view's centre where it is. With a view 200 wide, offset -100
    // and scale 1, that point is 200; at scale 2 the offset becomes 100 - 400 = -300, and the
    // point lands at 400 - 300 = 100 again. Without bouncing, the range may still shift it.
    const Point centre(m_viewSize.width / 2, m_viewSize.height / 2);
    const Point inContent = (centre - getContentOffset()) * (1 / old);
    m_container->setScale(scale);
    applyOffset(centre - inContent * scale);
    notifyScroll();
    if (m_delegate) m_delegate->scrollViewDidZoom(this);
}

float ScrollView::getZoomScale() const {
    return m_container ? m_container->getScaleX() : 1;
}

// --- motion ---

void ScrollView::startMotion(Motion motion) {
    // Going from one motion to another keeps the step already scheduled.
    if (m_motion == Motion::None) schedule(scheduleSelector(&ScrollView::step));
    m_motion = motion;
}

void ScrollView::stopMotion() {
    if (m_motion != Motion::None) unschedule(scheduleSelector(&ScrollView::step));
    m_motion = Motion::None;
    // Cleared on every stop, so setCurrentPage has to set it after the animation has started.
    m_pageAnimation = false;
}

void ScrollView::step(float dt) {
    if (m_motion == Motion::Animate) {
        m_animElapsed += dt;
        const float t = std::min(1.0f, m_animElapsed / m_animDuration);
        applyOffset(m_animFrom + (m_animTo - m_animFrom) * t);
        // Stops before notifying, so that a new motion started from the callback is not cancelled
        // here.
        if (t >= 1) stopMotion();
        notifyScroll();
        return;
    }
    if (m_motion != Motion::Glide) return;
    Point offset = getContentOffset() + m_velocity * dt;
    if (!m_bounceable) {
        const Point clamped = clampedOffset(offset);
        // Hitting an edge ends the movement on that axis alone; the other glides on.
        if (clamped.x != offset.x) m_velocity.x = 0;
        if (clamped.y != offset.y) m_velocity.y = 0;
        offset = clamped;
    }
    applyOffset(offset);
    notifyScroll();
    // The power of dt makes the slowing independent of the frame rate: two steps of 0.5 s slow the
    // glide as much as one of 1 s.
    m_velocity = m_velocity * static_cast<float>(std::pow(kDecelerationPerSecond, dt));
    // A throw far beyond the range stops there and eases back.
    const Point inRange = clampedOffset(offset);
    // A view 200 wide lets a bouncing glide run up to 100 points past the range before it is
    // turned back.
    const bool farOut = std::fabs(inRange.x - offset.x) > m_viewSize.width / 2 ||
                        std::fabs(inRange.y - offset.y) > m_viewSize.height / 2;
    if (m_velocity.length() < kMinGlideSpeed || farOut) {
        stopMotion();
        relocateContainer(true);
    }
}

// --- pages ---

unsigned int ScrollView::getPageCount() const {
    if (!m_container) return 1;
    const bool vertical = m_direction == ScrollDirection::Vertical;
    const float view = vertical ? m_viewSize.height : m_viewSize.width;
    const float content = vertical ? m_container->getContentSize().height * m_container->getScaleY()
                                   : m_container->getContentSize().width * m_container->getScaleX();
    if (view <= 0 || content <= view) return 1;
    // The slack absorbs rounding: content 600.01 over a view of 200 stays 3 pages, while 601 makes
    // 4.
    return static_cast<unsigned int>(std::ceil(content / view - 1e-4f));
}

Point ScrollView::offsetForPage(unsigned int page) const {
    const Point now = getContentOffset();
    // Page 0 is the top of the content, which the lowest offset shows. A view 100 high over
    // content 300 high has offsets -200, -100 and 0 for pages 0 to 2. Sideways, page 1 lies at
    // minus one view width.
    if (m_direction == ScrollDirection::Vertical)
        return clampedOffset(Point(now.x, minContainerOffset().y + page * m_viewSize.height));
    return clampedOffset(Point(-(page * m_viewSize.width), now.y));
}

unsigned int ScrollView::nearestPage() const {
    const bool vertical = m_direction == ScrollDirection::Vertical;
    const float view = vertical ? m_viewSize.height : m_viewSize.width;
    if (view <= 0) return 0;
    const Point offset = getContentOffset();
    // Reverses offsetForPage and gives a fractional page: -300 in a view 200 wide is 1.5, which
    // rounds to page 2.
    const float position = vertical ? (offset.y - minContainerOffset().y) / view : -offset.x / view;
    const float last = static_cast<float>(getPageCount() - 1);
    return static_cast<unsigned int>(std::lround(std::max(0.0f, std::min(last, position))));
}

unsigned int ScrollView::getCurrentPage() const {
    // While moving to a page, the destination is reported rather than the page passing by.
    return m_motion == Motion::Animate && m_pageAnimation ? m_targetPage : nearestPage();
}

void ScrollView::setCurrentPage(int wanted, bool animated) {
    // Negative numbers are caught before the cast, which would turn -1 into a huge value and so
    // pick the last page.
    const unsigned int page = wanted < 0 ? 0u : std::min(static_cast<unsigned int>(wanted), getPageCount() - 1);
    const Point target = offsetForPage(page);
    if (animated) {
        setContentOffsetInDuration(target, kPageMoveDuration);
        m_pageAnimation = m_motion == Motion::Animate;
    } else {
        stopMotion();
        setContentOffset(target);
    }
    m_targetPage = page;
}

void ScrollView::settleOnPage() {
    unsigned int target = nearestPage();
    // A drag that already brought another page nearest settles there. Otherwise a swipe of at
    // least kPageSwipeFraction of the view moves one page on or back, and a shorter one returns to
    // the starting page.
    if (target == m_dragStartPage) {
        const bool vertical = m_direction == ScrollDirection::Vertical;
        const float drag = vertical ? m_touchPoint.y - m_touchStart.y : m_touchPoint.x - m_touchStart.x;
        const float view = vertical ? m_viewSize.height : m_viewSize.width;
        // Content dragged left (or up) shows the next page.
        const bool forward = vertical ? drag > 0 : drag < 0;
        if (std::fabs(drag) >= kPageSwipeFraction * view) {
            if (forward && target + 1 < getPageCount())
                ++target;
            else if (!forward && target > 0)
                --target;
        }
    }
    setCurrentPage(static_cast<int>(target), true);
}

// --- touch ---

void ScrollView::registerWithTouchDispatcher() {
    Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, getTouchPriority(), false);
}

bool ScrollView::ccTouchBegan(Touch* touch, Event*) {
    // One touch is followed at a time; a second finger is refused until the first ends.
    if (m_touch || !m_container || !isVisible()) return false;
    // A visible view inside a hidden ancestor must not take touches either.
    for (Node* n = getParent(); n; n = n->getParent())
        if (!n->isVisible()) return false;
    const Point p = convertTouchToNodeSpace(touch);
    if (!Rect(0, 0, m_viewSize.width, m_viewSize.height).containsPoint(p)) return false;
    stopMotion();
    m_touch.reset(touch);
    m_touchStart = m_touchPoint = p;
    m_velocity = Point();
    m_lastMoveMs = touch->getTimestamp();
    // Read after the motion has stopped, so it is the page the finger actually caught.
    m_dragStartPage = nearestPage();
    m_dragging = true;
    m_touchMoved = false;
    return true;
}

void ScrollView::ccTouchMoved(Touch* touch, Event*) {
    if (!touch || touch != m_touch.get()) return;
    const Point p = convertTouchToNodeSpace(touch);
    if (!m_touchMoved) {
        // Below the threshold the content stays still. m_touchPoint remains at the start
        // meanwhile, so the first real move includes the distance covered so far.
        if (p.distance(m_touchStart) < kMoveThreshold) return;
        m_touchMoved = true;
    }
    Point delta = p - m_touchPoint;
    if (!scrollsHorizontally()) delta.x = 0;
    if (!scrollsVertically()) delta.y = 0;
    m_touchPoint = p;
    const long long ms = touch->getTimestamp();
    // Closely spaced events would otherwise give wild speeds: 10 points in 5 ms count as 10 points
    // in 1/60 s, 600 per second instead of 2000.
    const double seconds = std::max(kMinMoveSeconds, (ms - m_lastMoveMs) / 1000.0);
    m_velocity = delta * static_cast<float>(1 / seconds);
    m_lastMoveMs = ms;
    setContentOffset(getContentOffset() + delta);
}

void ScrollView::ccTouchEnded(Touch* touch, Event*) {
    if (!touch || touch != m_touch.get()) return;
    if (m_touchMoved) {
        if (m_paging) {
            settleOnPage();
        } else {
            if (touch->getTimestamp() - m_lastMoveMs > kRestBeforeLiftMs) m_velocity = Point();
            // Started even at zero velocity, because the first step then ends the glide and eases
            // content outside the range back in.
            startMotion(Motion::Glide);
        }
    }
    endTouch();
}

// A cancelled touch throws nothing: the content settles on a page or eases back into range.
void ScrollView::ccTouchCancelled(Touch* touch, Event*) {
    if (!touch || touch != m_touch.get()) return;
    if (m_paging)
        settleOnPage();
    else
        relocateContainer(true);
    endTouch();
}

void ScrollView::endTouch() {
    m_touch.reset();
    m_dragging = false;
}

void ScrollView::onExit() {
    // A view leaving the stage forgets its touch, which would otherwise make ccTouchBegan refuse
    // new ones.
    endTouch();
    Layer::onExit();
}

// --- drawing ---

std::optional<Rect> ScrollView::childrenClip() const {
    if (!m_clipping) return std::nullopt;
    return getViewRect();
}

void ScrollView::visit() {
    if (!isVisible()) return;
    const std::optional<Rect> own = childrenClip();
    if (!own) {
        Layer::visit();
        return;
    }
    GLState* gl = GLState::shared();
    const bool enclosing = gl->isScissorEnabled();
    const Rect previous = gl->getScissorRect();
    Rect clip = *own;
    // A scissor set by an enclosing view still applies, so the two areas are intersected: 0 to 100
    // and 50 to 150 leave 50 to 100. Areas that do not meet get a size of zero instead of a
    // negative one.
    if (enclosing) {
        const float x0 = std::max(clip.getMinX(), previous.getMinX()), y0 = std::max(clip.getMinY(), previous.getMinY());
        const float x1 = std::min(clip.getMaxX(), previous.getMaxX()), y1 = std::min(clip.getMaxY(), previous.getMaxY());
        clip = Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
    }
    gl->enableScissor(clip);
    Layer::visit();
    // Puts back the state found on entry, so that siblings drawn later are clipped as before.
    if (enclosing)
        gl->enableScissor(previous);
    else
        gl->disableScissor();
}

} // namespace engine
