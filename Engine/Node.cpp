#include "Engine/Node.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>
#include <typeinfo>

#include "Engine/ActionManager.h"
#include "Engine/Array.h"
#include "Engine/Director.h"
#include "Engine/DrawTarget.h"
#include "Engine/Log.h"
#include "Engine/Scheduler.h"
#include "Engine/Touch.h"

namespace engine {
namespace {

unsigned int g_orderOfArrival = 0;

} // namespace

Node::Node()
    : m_children(new Array()), m_scaleX(1), m_scaleY(1), m_tag(kInvalidTag), m_color(255, 255, 255), m_opacity(255),
      m_visible(true) {}

Node::~Node() {
    // A node that goes without clean-up (released while paused) must not leave timers or actions behind.
    scheduler()->unscheduleAllForTarget(this);
    actionManager()->removeAllActionsFromTarget(this);
    for (Object* o : *m_children)
        static_cast<Node*>(o)->m_parent = nullptr;
    m_children->release();
    if (m_userObject) m_userObject->release();
}

bool Node::init() {
    return true;
}

Scheduler* Node::scheduler() const {
    return Director::shared()->getScheduler();
}

ActionManager* Node::actionManager() const {
    return Director::shared()->getActionManager();
}

// --- tree ---

void Node::addChild(Node* child) {
    addChild(child, child ? child->m_zOrder : 0);
}

void Node::addChild(Node* child, int zOrder) {
    addChild(child, zOrder, child ? child->m_tag : kInvalidTag);
}

void Node::addChild(Node* child, int zOrder, int tag) {
    if (!child) {
        log("addChild: null child");
        return;
    }
    for (const Node* n = this; n; n = n->m_parent)
        if (n == child) {
            log("addChild: a node cannot become its own descendant");
            return;
        }
    RefPtr<Node> keep(child);
    if (child->m_parent) child->m_parent->detachChild(child, false);
    child->m_tag = tag;
    insertChild(child, zOrder);
    child->m_parent = this;
    child->m_orderOfArrival = ++g_orderOfArrival;
    if (m_running) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::insertChild(Node* child, int zOrder) {
    child->m_zOrder = zOrder;
    const auto& items = m_children->items();
    unsigned int index = static_cast<unsigned int>(items.size());
    while (index > 0 && static_cast<Node*>(items[index - 1])->m_zOrder > zOrder)
        --index;
    m_children->insertObject(child, index);
}

Node* Node::getChildByTag(int tag) const {
    for (Object* o : *m_children)
        if (static_cast<Node*>(o)->m_tag == tag) return static_cast<Node*>(o);
    return nullptr;
}

unsigned int Node::getChildrenCount() const {
    return m_children->count();
}

void Node::detachChild(Node* child, bool cleanup) {
    RefPtr<Node> keep(child);
    if (m_running) child->onExit();
    if (cleanup) child->cleanup();
    child->m_parent = nullptr;
    m_children->removeObject(child);
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->m_parent != this) return;
    detachChild(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    Node* child = getChildByTag(tag);
    if (!child) {
        log("removeChildByTag: no child with tag %d", tag);
        return;
    }
    removeChild(child, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    while (m_children->count() > 0)
        removeChild(static_cast<Node*>(m_children->lastObject()), cleanup);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (m_parent) m_parent->removeChild(this, cleanup);
}

void Node::reorderChild(Node* child, int zOrder) {
    if (!child || child->m_parent != this) return;
    RefPtr<Node> keep(child);
    m_children->removeObject(child);
    insertChild(child, zOrder);
    child->m_orderOfArrival = ++g_orderOfArrival;
}

void Node::setZOrder(int zOrder) {
    if (m_parent)
        m_parent->reorderChild(this, zOrder);
    else
        m_zOrder = zOrder;
}

void Node::setUserObject(Object* object) {
    if (object) object->retain();
    if (m_userObject) m_userObject->release();
    m_userObject = object;
}

// --- geometry ---

void Node::setPosition(const Point& position) {
    m_position = position;
}

void Node::setAnchorPoint(const Point& anchor) {
    m_anchorPoint = anchor;
}

Point Node::getAnchorPointInPoints() const {
    return Point(m_anchorPoint.x * m_contentSize.width, m_anchorPoint.y * m_contentSize.height);
}

void Node::ignoreAnchorPointForPosition(bool ignore) {
    m_ignoreAnchorPointForPosition = ignore;
}

void Node::setContentSize(const Size& size) {
    m_contentSize = size;
}

void Node::setScale(float scale) {
    m_scaleX = m_scaleY = scale;
}

void Node::setScaleX(float scaleX) {
    m_scaleX = scaleX;
}

void Node::setScaleY(float scaleY) {
    m_scaleY = scaleY;
}

void Node::setRotation(float degrees) {
    m_rotation = degrees;
}

void Node::setVisible(bool visible) {
    m_visible = visible;
}

Rect Node::boundingBox() {
    const Size& size = getContentSize();
    return nodeToParentTransform().apply(Rect(0, 0, size.width, size.height));
}

// --- colour ---

void Node::setColor(const Color3B& color) {
    m_color = color;
}

void Node::setOpacity(unsigned char opacity) {
    m_opacity = opacity;
}

unsigned char Node::getDisplayedOpacity() const {
    float opacity = getOpacity();
    for (const Node* p = m_parent; p; p = p->m_parent)
        if (p->m_cascadeOpacity) opacity = opacity * p->getOpacity() / 255.0f;
    return static_cast<unsigned char>(std::lround(opacity));
}

Color3B Node::getDisplayedColor() const {
    const Color3B& c = getColor();
    if (!isOpacityModifyRGB()) return c;
    const float k = getDisplayedOpacity() / 255.0f;
    return Color3B(static_cast<unsigned char>(std::lround(c.r * k)), static_cast<unsigned char>(std::lround(c.g * k)),
                   static_cast<unsigned char>(std::lround(c.b * k)));
}

// --- transforms ---

AffineTransform Node::nodeToParentTransform() const {
    const Point anchor = getAnchorPointInPoints();
    float x = m_position.x, y = m_position.y;
    if (m_ignoreAnchorPointForPosition) {
        x += anchor.x;
        y += anchor.y;
    }
    // Clockwise degrees: a positive rotation turns the node's x axis downwards.
    const double radians = -m_rotation * M_PI / 180.0;
    const float c = static_cast<float>(std::cos(radians)), s = static_cast<float>(std::sin(radians));
    AffineTransform t;
    t.a = c * m_scaleX;
    t.b = s * m_scaleX;
    t.c = -s * m_scaleY;
    t.d = c * m_scaleY;
    // The anchor point of the node lands on (x, y).
    t.tx = x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = y - (t.b * anchor.x + t.d * anchor.y);
    return t;
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    for (const Node* p = m_parent; p; p = p->m_parent)
        t = t.then(p->nodeToParentTransform());
    return t;
}

Point Node::convertToNodeSpace(const Point& worldPoint) const {
    return worldToNodeTransform().apply(worldPoint);
}

Point Node::convertToWorldSpace(const Point& nodePoint) const {
    return nodeToWorldTransform().apply(nodePoint);
}

Point Node::convertToNodeSpaceAR(const Point& worldPoint) const {
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Point Node::convertToWorldSpaceAR(const Point& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Point Node::convertTouchToNodeSpace(Touch* touch) const {
    return touch ? convertToNodeSpace(touch->getLocation()) : Point();
}

bool Node::shownThroughClippingAncestors(const Point& worldPoint) const {
    for (const Node* n = m_parent; n; n = n->m_parent) {
        const std::optional<Rect> clip = n->childrenClip();
        if (clip && !clip->containsPoint(worldPoint)) return false;
    }
    return true;
}

Point Node::convertTouchToNodeSpaceAR(Touch* touch) const {
    return touch ? convertToNodeSpaceAR(touch->getLocation()) : Point();
}

// --- life cycle ---

void Node::onEnter() {
    m_running = true;
    resumeSchedulerAndActions();
    // Index walk: a child's onEnter may add or remove siblings.
    for (unsigned int i = 0; i < m_children->count(); ++i) {
        Node* child = static_cast<Node*>(m_children->objectAtIndex(i));
        if (!child->m_running) child->onEnter();
    }
}

void Node::onExit() {
    pauseSchedulerAndActions();
    m_running = false;
    for (unsigned int i = 0; i < m_children->count(); ++i) {
        Node* child = static_cast<Node*>(m_children->objectAtIndex(i));
        if (child->m_running) child->onExit();
    }
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllSelectors();
    for (unsigned int i = 0; i < m_children->count(); ++i)
        static_cast<Node*>(m_children->objectAtIndex(i))->cleanup();
}

void Node::visit() {
    if (!isVisible()) return;
    draw();
    if (DrawTarget* target = DrawTarget::current()) target->drawNode(this);
    visitChildren();
}

void Node::visitChildren() {
    for (unsigned int i = 0; i < m_children->count(); ++i)
        static_cast<Node*>(m_children->objectAtIndex(i))->visit();
}

// --- schedules ---

void Node::schedule(SEL_Schedule selector) {
    schedule(selector, 0);
}

void Node::schedule(SEL_Schedule selector, float interval) {
    schedule(selector, interval, Scheduler::kRepeatForever, 0);
}

void Node::schedule(SEL_Schedule selector, float interval, unsigned int repeat, float delay) {
    scheduler()->scheduleSelector(selector, this, interval, repeat, delay, !m_running);
}

void Node::scheduleOnce(SEL_Schedule selector, float delay) {
    schedule(selector, 0, 0, delay);
}

void Node::unschedule(SEL_Schedule selector) {
    scheduler()->unscheduleSelector(selector, this);
}

bool Node::isScheduled(SEL_Schedule selector) const {
    return scheduler()->isScheduled(selector, const_cast<Node*>(this));
}

void Node::unscheduleAllSelectors() {
    scheduler()->unscheduleAllForTarget(this);
}

void Node::scheduleUpdate() {
    scheduleUpdateWithPriority(0);
}

void Node::scheduleUpdateWithPriority(int priority) {
    scheduler()->scheduleUpdateForTarget(this, priority, !m_running);
}

void Node::unscheduleUpdate() {
    scheduler()->unscheduleUpdateForTarget(this);
}

void Node::pauseSchedulerAndActions() {
    scheduler()->pauseTarget(this);
    actionManager()->pauseTarget(this);
}

void Node::resumeSchedulerAndActions() {
    scheduler()->resumeTarget(this);
    actionManager()->resumeTarget(this);
}

// --- actions ---

Action* Node::runAction(Action* action) {
    actionManager()->addAction(action, this, !m_running);
    return action;
}

void Node::stopAllActions() {
    actionManager()->removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    actionManager()->removeAction(action);
}

void Node::stopActionByTag(int tag) {
    actionManager()->removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return actionManager()->getActionByTag(tag, const_cast<Node*>(this));
}

unsigned int Node::numberOfRunningActions() const {
    return actionManager()->numberOfRunningActionsInTarget(const_cast<Node*>(this));
}

// --- dump ---

std::string Node::dumpClassName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = (status == 0 && demangled) ? demangled : mangled;
    std::free(demangled);
    // The bare class name, without namespaces ("engine::Sprite" and "(anonymous namespace)::X" alike).
    const std::size_t template_ = name.find('<');
    const std::size_t colon = name.rfind("::", template_);
    if (colon != std::string::npos) name.erase(0, colon + 2);
    return name;
}

void Node::dumpDetails(std::string&) const {}

} // namespace engine
