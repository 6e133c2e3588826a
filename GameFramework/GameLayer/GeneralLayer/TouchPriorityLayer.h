// The touch settings shared by CCPRTLayer and CCPRTLayerColor: a targeted touch priority (default -128), a
// touch-enabled flag (default true) and swallowing (default false), stored by setMenuTouchPri and used by the
// registration. The registration adds the layer at the stored priority and swallowing; a layer whose flag is off
// does not register at all and leaves touch switched off, so it never holds a handler that its own state says it
// lacks. Subclasses that must block what lies under them answer true in ccTouchBegan; they hand
// getMenuTouchPriorty() to their menus from their own registration, after calling this one.
//
// Set on a layer that is registered (in a running scene, touch on), the settings take effect at once: the layer and
// every registered handler below it register again, in the order entering registers them (a node before its
// children), so what the layer's registration hands down follows and its own menus are still asked before it.
//
// A window's priority may be set by its opener after the window built its menus and pages. What is built with
// the window's priority therefore follows it (followMenuTouchPri, here and on CCMenuManage): its priority is the
// one its window holds when it is read (at its registration, which comes after the window's), plus an offset.
// Its window is its nearest ancestor that holds a touch priority (a TouchPriorityHolder); with none, the last
// value stands (-128 plus the offset at first). A later setMenuTouchPri fixes the priority again: menus given
// their own priority on purpose keep it.
#pragma once

#include "Engine/Director.h"
#include "Engine/Layer.h"
#include "Engine/TouchDispatcher.h"

namespace engine {
class Event;
class Touch;
} // namespace engine

// Registers again every registered touch handler of a running subtree, a node before its children and children in
// their order, as entering it would; a call for a node inside a subtree being registered again is left to that walk.
void registerTouchesAgain(engine::Node* root);

// A node whose touch priority the menus and pages inside it can follow.
class TouchPriorityHolder {
public:
    virtual ~TouchPriorityHolder() = default;
    virtual int getMenuTouchPriorty() const = 0;
};

// A touch priority that is either set or follows the window of a node (above).
class FollowedTouchPriority {
public:
    static constexpr int kDefault = -128;

    void set(int priority) {
        m_priority = priority;
        m_follows = false;
    }
    void follow(int offset) {
        if (!m_follows) m_priority = kDefault + offset;
        m_offset = offset;
        m_follows = true;
    }
    bool follows() const { return m_follows; }
    // The priority of the node that holds this: its window's now, plus the offset, when it follows one.
    int of(const engine::Node* node) const;

private:
    mutable int m_priority = kDefault;
    int m_offset = 0;
    bool m_follows = false;
};

template <class Base> class TouchPriorityLayer : public Base, public TouchPriorityHolder {
public:
    static constexpr int kDefaultTouchPriority = FollowedTouchPriority::kDefault;

    // In effect at once on a registered layer, else at its registration (entering the scene, or a parent's).
    void setMenuTouchPri(int priority, bool touchEnabled, bool swallow) {
        m_menuTouchPriority.set(priority);
        m_menuTouchEnabled = touchEnabled;
        m_menuTouchSwallow = swallow;
        registerAgainIfRegistered();
    }
    // Follows the priority of the window the layer lies in, plus the offset (above); in effect as setMenuTouchPri.
    void followMenuTouchPri(int offset, bool touchEnabled, bool swallow) {
        m_menuTouchPriority.follow(offset);
        m_menuTouchEnabled = touchEnabled;
        m_menuTouchSwallow = swallow;
        registerAgainIfRegistered();
    }
    int getMenuTouchPriorty() const override { return m_menuTouchPriority.of(this); }
    bool followsMenuTouchPri() const { return m_menuTouchPriority.follows(); }
    bool isMenuTouchSwallow() const { return m_menuTouchSwallow; }

    void registerWithTouchDispatcher() override {
        if (m_menuTouchEnabled)
            engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, getMenuTouchPriorty(),
                                                                                  m_menuTouchSwallow);
        this->setTouchEnabled(m_menuTouchEnabled);
    }

    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return false; }

protected:
    // Copies the flag into the layer's touch-enabled state (the layers' init).
    void applyMenuTouchEnabled() { this->setTouchEnabled(m_menuTouchEnabled); }
    // A layer whose touch is off holds no handler: its settings wait for touch to be switched on.
    void registerAgainIfRegistered() {
        if (this->isRunning() && this->isTouchEnabled()) registerTouchesAgain(this);
    }

private:
    FollowedTouchPriority m_menuTouchPriority;
    bool m_menuTouchEnabled = true;
    bool m_menuTouchSwallow = false;
};
