/*
 * Puts a layer on the director's touch dispatcher and takes it off again as it enters, leaves or
 * has its touch flag changed. The touch mode is read here only while registering, so changing it
 * does not by itself move an existing registration.
 */
#include "Engine/Layer.h"

#include "Engine/Director.h"
#include "Engine/TouchDispatcher.h"

namespace engine {

Layer::Layer() {
    ignoreAnchorPointForPosition(true);
    setAnchorPoint(Point(0.5f, 0.5f));
    setCascadeOpacityEnabled(true);
}

bool Layer::init() {
    setContentSize(Director::shared()->getWinSize());
    return true;
}

void Layer::registerWithTouchDispatcher() {
    TouchDispatcher* dispatcher = Director::shared()->getTouchDispatcher();
    if (m_touchMode == TouchMode::OneByOne)
        dispatcher->addTargetedDelegate(this, m_touchPriority, true);
    else
        dispatcher->addStandardDelegate(this, 0);
}

void Layer::onEnter() {
    if (m_touchEnabled) registerWithTouchDispatcher();
    Node::onEnter();
}

void Layer::onExit() {
    // Whatever the flag says now: a registration may have turned it off after registering.
    Director::shared()->getTouchDispatcher()->removeDelegate(this);
    Node::onExit();
}

void Layer::setTouchPriority(int priority) {
    m_touchPriority = priority;
    TouchDispatcher* dispatcher = Director::shared()->getTouchDispatcher();
    // Only a targeted registration is moved; otherwise the stored value waits for the next
    // one-by-one registration.
    if (dispatcher->findTargeted(this, nullptr, nullptr)) dispatcher->setPriority(priority, this);
}

void Layer::setTouchEnabled(bool enabled) {
    // Repeating the current value stops here, so a running layer is not registered twice.
    if (enabled == m_touchEnabled) return;
    m_touchEnabled = enabled;
    // Off stage only the flag changes; onEnter acts on it later.
    if (!isRunning()) return;
    if (enabled)
        registerWithTouchDispatcher();
    else
        Director::shared()->getTouchDispatcher()->removeDelegate(this);
}

} // namespace engine
