/*
 * Moves one container node so that a row or column of pages shows a page at a time, and turns
 * touches into that movement. The number m_currentScreen and pitch() fix where the container
 * rests: a drag is measured from that resting place, and moveToPage and selectPage put the
 * container on it. A touch runs from ccTouchBegan, which records the start, through ccTouchMoved,
 * which shifts the container, to ccTouchEnded, which picks a page for moveToPage. initWithLayers
 * must have succeeded first, because it makes the container and sets the thresholds and scale the
 * rest relies on.
 */
#include "GameFramework/GameLayer/GeneralLayer/CCScrollLayer.h"

#include <cmath>
#include <vector>

#include "Engine/ActionInstant.h"
#include "Engine/ActionInterval.h"
#include "Engine/Array.h"
#include "Engine/CreateWith.h"
#include "Engine/Director.h"
#include "Engine/GLState.h"
#include "Engine/Layer.h"
#include "Engine/Log.h"
#include "Engine/Scene.h"
#include "Engine/Set.h"
#include "Engine/Touch.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameLayer/GeneralLayer/CCScrollLayerDelegate.h"

namespace {

// Finger travel is measured against a 320-point-wide window.
constexpr float kTouchScaleBase = 320;
// Sets the slide threshold as a share of the layer: one 330 points wide needs 30 points of travel
// before a touch becomes a slide.
constexpr float kSlideDivisor = 11;
// Sets the page-turn threshold the same way: a layer 320 points wide needs an 80-point swipe.
constexpr float kChangePageDivisor = 4;
const engine::Color4B kDotColour(150, 150, 150, 255);
const engine::Color4B kCurrentDotColour(255, 255, 255, 255);
const engine::BlendFunc kDotBlend{770, 771};

// Null for a missing array and for an entry that is not a node. Such an entry still counts as a
// page number, but updatePages has nothing to place for it.
engine::Node* pageAt(engine::Array* pages, unsigned int index) {
    return pages ? dynamic_cast<engine::Node*>(pages->objectAtIndex(index)) : nullptr;
}

} // namespace

// Gives back the reference taken in initWithLayers. The delegate is only pointed at, so it is
// cleared and not released.
CCScrollLayer::~CCScrollLayer() {
    if (m_pages) m_pages->release();
    m_delegate = nullptr;
}

CCScrollLayer* CCScrollLayer::nodeWithLayers(engine::Array* layers, int widthOffset, kScrollMode mode,
                                             const engine::Size& size) {
    return engine::createWith<CCScrollLayer>(
        [&](CCScrollLayer* layer) { return layer->initWithLayers(layers, widthOffset, mode, size); });
}

// The order matters: the mode, content size, container and width offset must all be set before
// updatePages, which reads them through isHorizontal() and pitch() and adds the pages to the
// container.
bool CCScrollLayer::initWithLayers(engine::Array* layers, int widthOffset, kScrollMode mode, const engine::Size& size) {
    if (!CCPRTLayer::init()) return false;
    if (!layers) {
        engine::log("CCScrollLayer::initWithLayers: no page array");
        return false;
    }
    // An empty array is only logged. Initialisation goes on, and pages can be added later with
    // addPage.
    if (layers->count() == 0)
        engine::log("Assert failed: layers->count() > 0 (%s, initWithLayers, %d)", __FILE__, __LINE__);

    setIsTouchEnabled(true);
    m_stealTouches = true;
    m_beganInside = true;
    m_clipsToBounds = true;
    m_mode = mode == kScrollModeHorizontal ? kScrollModeHorizontal : kScrollModeVertical;

    const engine::Size window = engine::Director::shared()->getWinSize();
    // On a window 640 points wide the scale is 2, so 100 points of finger travel move the pages by
    // 50.
    m_touchScale = window.width / kTouchScaleBase;
    setContentSize(size);

    m_container = CCPRTLayer::create();
    m_container->followMenuTouchPri(0, true, false);
    m_container->setPosition(engine::Point(0, 0));
    addChild(m_container);

    if (isHorizontal()) {
        m_minimumTouchLengthToSlide = size.width / kSlideDivisor;
        m_minimumTouchLengthToChangePage = size.width / kChangePageDivisor;
        // The margin offset starts equal to the window's extent, which makes the edge factor in
        // ccTouchMoved 1. A smaller value set later makes the pages resist being pulled past an
        // end.
        m_marginOffset = window.width;
        m_pagesIndicatorPosition = engine::Point(size.width * 0.5f, 0);
    } else {
        m_minimumTouchLengthToSlide = size.height / kSlideDivisor;
        m_minimumTouchLengthToChangePage = size.height / kChangePageDivisor;
        m_marginOffset = window.height;
        m_pagesIndicatorPosition = engine::Point(0, size.height * 0.5f);
    }
    m_showPagesIndicator = false;

    m_currentScreen = 0;
    m_pagesWidthOffset = static_cast<float>(widthOffset);
    // Retained before the old array is released, so passing the array already held cannot drop its
    // last reference.
    layers->retain();
    if (m_pages) m_pages->release();
    m_pages = layers;
    updatePages();
    return true;
}

// The distance between the starts of neighbouring pages. With a width of 320 and an offset of 20
// it is 300, so page 1 starts 20 points inside the layer while page 0 is showing; a negative
// offset leaves a gap instead.
float CCScrollLayer::pitch() const {
    const engine::Size& size = getContentSize();
    return (isHorizontal() ? size.width : size.height) - m_pagesWidthOffset;
}

// Can be called again at any time: pages are repositioned, and only those without a parent are
// added. It has to run after a change of the width offset or content size, since neither setter
// shown here moves the pages.
void CCScrollLayer::updatePages() {
    if (!m_pages || m_pages->count() == 0) return;
    for (unsigned int i = 0; i < m_pages->count(); ++i) {
        engine::Node* page = pageAt(m_pages, i);
        if (!page) continue;
        page->setAnchorPoint(engine::Point(0, 0));
        const float at = static_cast<float>(i) * pitch();
        // Columns grow downwards, hence the negative y; positionForPageWithNumber uses the
        // opposite sign to bring a page back into view.
        page->setPosition(isHorizontal() ? engine::Point(at, 0) : engine::Point(0, -at));
        if (!page->getParent()) m_container->addChild(page);
    }
}

int CCScrollLayer::getTotalScreens() const {
    return m_pages ? static_cast<int>(m_pages->count()) : 0;
}

void CCScrollLayer::addPage(engine::Layer* page) {
    addPage(page, static_cast<unsigned int>(getTotalScreens()));
}

void CCScrollLayer::addPage(engine::Layer* page, unsigned int index) {
    if (!page || !m_pages) return;
    const unsigned int count = static_cast<unsigned int>(getTotalScreens());
    // An index past the end appends, so with 3 pages an index of 9 inserts at 3.
    m_pages->insertObject(page, index > count ? count : index);
    updatePages();
    // The page number is kept, not the page: after an insertion at 0 while page 1 is current, page
    // 1 is the former page 0.
    moveToPage(m_currentScreen);
}

void CCScrollLayer::removePage(engine::Layer* page) {
    if (!page || !m_pages) return;
    // Keeps the page alive through both removals, as the array and the container may hold the last
    // references to it.
    page->retain();
    m_pages->removeObject(page);
    if (page->getParent() == m_container) m_container->removeChild(page, true);
    page->release();
    // Closes the gap the removed page left, because positions follow the index.
    updatePages();
    const int count = getTotalScreens();
    // Removing a page while the last is current steps back: with 3 pages and page 2 current, the
    // count falls to 2 and page 1 becomes current. The count is tested first because count - 1
    // would wrap to a huge unsigned number at zero.
    if (count > 0 && m_currentScreen > static_cast<unsigned int>(count - 1))
        m_currentScreen = static_cast<unsigned int>(count - 1);
    moveToPage(m_currentScreen);
}

void CCScrollLayer::removePageWithNumber(unsigned int page) {
    // A missing array gives a count of 0, so this test also guards the access to m_pages. An entry
    // that is not a layer becomes null, which removePage ignores.
    if (page < static_cast<unsigned int>(getTotalScreens()))
        removePage(dynamic_cast<engine::Layer*>(m_pages->objectAtIndex(page)));
}

// Gives the container's position, not the page's: with a pitch of 300, page 2 lies at x = 600 and
// shows when the container is at x = -600. The coordinate across the axis is left as it is.
engine::Point CCScrollLayer::positionForPageWithNumber(unsigned int page) const {
    const engine::Point& current = m_container ? m_container->getPosition() : engine::Point();
    const float at = static_cast<float>(page) * pitch();
    return isHorizontal() ? engine::Point(-at, current.y) : engine::Point(current.x, at);
}

unsigned int CCScrollLayer::pageNumberForPosition(const engine::Point& position) const {
    // Avoids dividing by zero, or by a negative pitch when the width offset exceeds the layer's
    // size.
    if (pitch() <= 0) return 0;
    const float p = isHorizontal() ? -position.x / pitch() : position.y / pitch();
    int n = static_cast<int>(std::ceil(p));
    // Rounds to the nearest page, with a tie going to the lower one: 1.5 rounds up to 2, differs
    // by 0.5 and drops to 1, while 1.6 stays at 2.
    if (static_cast<float>(n) - p >= 0.5f) --n;
    // The nearest page, within the pages there are (page 0 when there are none).
    const int last = getTotalScreens() - 1;
    if (n > last) n = last;
    if (n < 0) n = 0;
    return static_cast<unsigned int>(n);
}

void CCScrollLayer::moveToPage(unsigned int page) {
    if (page >= static_cast<unsigned int>(getTotalScreens())) {
        engine::log("CCScrollLayer::moveToPage: %d - wrong page number, out of bounds.", static_cast<int>(page));
        return;
    }
    m_container->runAction(engine::Sequence::createWithTwoActions(
        engine::MoveTo::create(m_moveTime, positionForPageWithNumber(page)),
        engine::CallFunc::create(this, engine::callfuncSelector(&CCScrollLayer::moveToPageEnded))));
    // Changes as soon as the move is requested, not when it ends. moveToPageEnded therefore
    // reports the latest page asked for, even when it was called by an earlier move.
    m_currentScreen = page;
}

void CCScrollLayer::selectPage(unsigned int page) {
    if (page >= static_cast<unsigned int>(getTotalScreens())) {
        engine::log("CCScrollLayer::selectPage: %d - wrong page number, out of bounds.", static_cast<int>(page));
        return;
    }
    m_container->setPosition(positionForPageWithNumber(page));
    m_currentScreen = page;
}

void CCScrollLayer::moveToPageEnded() {
    if (m_delegate) m_delegate->scrollLayerScrolledToPageNumber(this, m_currentScreen);
}

void CCScrollLayer::setPagesIndicatorOffsetY(float dy) {
    // Shifts from the present position, so repeated calls add up: two calls with 5 lower the dots
    // by 10.
    m_pagesIndicatorPosition.y -= dy;
}

// --- touch ---

void CCScrollLayer::registerWithTouchDispatcher() {
    CCPRTLayer::registerWithTouchDispatcher();
    if (m_container) m_container->setMenuTouchPri(getMenuTouchPriorty(), true, false);
}

float CCScrollLayer::axisCoordinate(const engine::Point& position) const {
    return isHorizontal() ? position.x : position.y;
}

float CCScrollLayer::touchAxis(engine::Touch* touch) const {
    return axisCoordinate(touch->getLocation());
}

void CCScrollLayer::setContainerAxis(float value) {
    engine::Point at = m_container->getPosition();
    (isHorizontal() ? at.x : at.y) = value;
    m_container->setPosition(at);
}

bool CCScrollLayer::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!isVisible()) return false;
    // The first finger stays the tracked one until a touch ends or is cancelled; ccTouchCancelled
    // compares against it.
    if (!m_trackedTouch) m_trackedTouch = touch;
    const engine::Point local = convertTouchToNodeSpace(touch);
    const engine::Size& size = getContentSize();
    // Remembered beyond the return value, because the move and end handlers do nothing for a touch
    // that began outside.
    m_beganInside = engine::Rect(0, 0, size.width, size.height).containsPoint(local);
    m_swipeStart = touchAxis(touch);
    m_touchState = 0;
    return m_beganInside;
}

void CCScrollLayer::ccTouchMoved(engine::Touch* touch, engine::Event* event) {
    if (!m_beganInside) return;
    const float at = touchAxis(touch);
    if (m_touchState == 0 && std::fabs(at - m_swipeStart) >= m_minimumTouchLengthToSlide) {
        m_touchState = 1;
        // The slide is measured from here, not from where the finger went down. Otherwise the page
        // would jump by the threshold distance on the first sliding move.
        m_swipeStart = at;
        if (m_stealTouches) cancelAndStoleTouch(touch, event);
        if (m_delegate) m_delegate->scrollLayerScrollingStarted(this);
    }
    if (m_touchState != 1) return;

    // The wanted position is worked out from the current page's resting place plus the whole drag,
    // not from the container's last position, so errors do not build up from move to move.
    const float current = static_cast<float>(m_currentScreen) * pitch();
    const float drag = (at - m_swipeStart) / m_touchScale;
    const float desired = isHorizontal() ? -current + drag : current + drag;
    const engine::Point desiredPosition = isHorizontal() ? engine::Point(desired, 0) : engine::Point(0, desired);
    const unsigned int n = pageNumberForPosition(desiredPosition);
    const float pageAxis = axisCoordinate(positionForPageWithNumber(n));
    const float offset = desired - pageAxis;
    const engine::Size window = engine::Director::shared()->getWinSize();
    const float extent = isHorizontal() ? window.width : window.height;
    const int count = getTotalScreens();
    // In a horizontal row this is a pull past the first or last page, and only the part beyond the
    // resting place is scaled. With a margin offset of 80 and a window of 320, a pull of 40 past
    // the first page moves the container by 10.
    if ((n == 0 && offset > 0) || (count > 0 && n == static_cast<unsigned int>(count - 1) && offset < 0))
        setContainerAxis(pageAxis + offset * m_marginOffset / extent);
    else
        setContainerAxis(desired);
}

void CCScrollLayer::ccTouchEnded(engine::Touch* touch, engine::Event*) {
    m_trackedTouch = nullptr;
    if (!m_beganInside) return;
    const float at = touchAxis(touch);
    // The sign is chosen so that a negative d means forward in both modes: the finger went left in
    // a row or up in a column.
    const float d = (isHorizontal() ? at - m_swipeStart : m_swipeStart - at) / m_touchScale;
    unsigned int target = m_currentScreen;
    if (std::fabs(d) >= m_minimumTouchLengthToChangePage) {
        target = pageNumberForPosition(m_container->getPosition());
        // A long enough swipe that is still nearest its own page turns one page. With a pitch and
        // width of 320, page 1 current and d = -90, the container is at -410, which is page 1.28
        // and rounds to 1, so the target becomes 2.
        if (target == m_currentScreen) {
            if (d < 0 && static_cast<int>(target) + 1 < getTotalScreens())
                ++target;
            else if (d > 0 && target > 0)
                --target;
        }
    }
    // Runs even when the target is the current page, which brings a partly dragged container back
    // into place.
    moveToPage(target);
}

void CCScrollLayer::ccTouchCancelled(engine::Touch* touch, engine::Event*) {
    if (m_stealing) return;
    if (touch == m_trackedTouch) {
        m_trackedTouch = nullptr;
        // A touch cancelled from outside snaps back at once, with no animation and no delegate
        // call.
        selectPage(m_currentScreen);
    }
}

void CCScrollLayer::claimTouch(engine::Touch* touch) {
    engine::TouchDispatcher* dispatcher = engine::Director::shared()->getTouchDispatcher();
    if (dispatcher->claimTouch(this, touch) == engine::TouchDispatcher::ClaimResult::AlreadyClaimed)
        engine::log("CCScrollLayer::claimTouch is already claimed!");
}

void CCScrollLayer::cancelAndStoleTouch(engine::Touch* touch, engine::Event*) {
    engine::RefPtr<CCScrollLayer> self(this); // a cancelled handler may close the screen holding this layer
    engine::Set* touches = engine::Set::create();
    touches->addObject(touch);
    // The flag is up only during the cancel, so that ccTouchCancelled does not take it for a real
    // one and snap the page back in the middle of a slide.
    m_stealing = true;
    engine::Director::shared()->getTouchDispatcher()->cancelTouches(touches);
    m_stealing = false;
    // Must follow the cancel, which takes the touch away from its holders, this layer included.
    claimTouch(touch);
}

// --- drawing ---

void CCScrollLayer::visit() {
    if (!isVisible()) return;
    if (m_clipsToBounds) preVisitWithClippingRect(clippingRect());
    CCPRTLayer::visit();
    if (m_clipsToBounds) postVisit();
    // Drawn after the scissor is lifted, so dots placed outside the layer's rectangle are not cut
    // off.
    if (m_showPagesIndicator) drawPagesIndicator();
}

engine::Rect CCScrollLayer::clippingRect() const {
    const engine::Scene* scene = engine::Director::shared()->getRunningScene();
    const float sx = scene ? scene->getScaleX() : 1, sy = scene ? scene->getScaleY() : 1;
    const engine::Size& size = getContentSize();
    return engine::Rect(0, 0, size.width * sx, size.height * sy);
}

engine::Rect CCScrollLayer::scissorOf(const engine::Rect& rect) const {
    const engine::Point origin = convertToWorldSpace(engine::Point(0, 0));
    const float s = getScale();
    return engine::Rect(origin.x * s, origin.y * s, rect.size.width * s, rect.size.height * s);
}

std::optional<engine::Rect> CCScrollLayer::childrenClip() const {
    if (!m_clipsToBounds) return std::nullopt;
    return scissorOf(clippingRect());
}

void CCScrollLayer::preVisitWithClippingRect(const engine::Rect& rect) {
    if (!isVisible()) return;
    engine::GLState::shared()->enableScissor(scissorOf(rect));
}

void CCScrollLayer::postVisit() {
    engine::GLState::shared()->disableScissor();
}

void CCScrollLayer::drawPagesIndicator() {
    const int n = getTotalScreens();
    if (n <= 0) return;
    // The middle index, which centres a row on the indicator position: 4 dots give 1.5, so they
    // sit at -24, -8, 8 and 24 points from it.
    const float c = static_cast<float>(n - 1) * 0.5f;
    const engine::Point& p = m_pagesIndicatorPosition;
    // The dots lie in the parent's space: the layer's own position, scale and rotation do not apply.
    const engine::Node* parent = getParent();
    auto toWorld = [parent](const engine::Point& point) { return parent ? parent->convertToWorldSpace(point) : point; };
    std::vector<engine::Point> dots;
    for (int i = 0; i < n; ++i) {
        const float fi = static_cast<float>(i);
        dots.push_back(toWorld(isHorizontal() ? engine::Point(p.x + (fi - c) * kDotSpacing, p.y - kDotDrop)
                                              : engine::Point(p.x - kDotDrop, p.y + (n - fi - c) * kDotSpacing)));
    }
    engine::GLState* gl = engine::GLState::shared();
    const bool blendWasOn = gl->isBlendEnabled();
    gl->setBlendEnabled(true);
    gl->setBlendFunc(kDotBlend);
    gl->setPointSize(kDotSize);
    gl->drawPoints(dots, kDotColour);
    // Painted over the grey dot at the same place. The bound keeps the index inside the list of
    // dots.
    if (m_currentScreen < static_cast<unsigned int>(n)) gl->drawPoints({dots[m_currentScreen]}, kCurrentDotColour);
    gl->setPointSize(1);
    if (!blendWasOn) gl->setBlendEnabled(false);
}
