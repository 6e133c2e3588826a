// The touch settings shared by CCPRTLayer and CCPRTLayerColor: a targeted touch priority (default -128), a
// touch-enabled flag (default true) and swallowing (default false), stored by setMenuTouchPri and used at the
// next registration. The registration adds the layer at the stored priority and swallowing; a layer whose
// flag is off does not register at all and leaves touch switched off, so it never holds a handler that its
// own state says it lacks. Subclasses that must block what lies under them answer true in ccTouchBegan;
// they hand getMenuTouchPriorty() to their menus from their own registration, after calling this one.
#pragma once

#include "Engine/Director.h"
#include "Engine/Layer.h"
#include "Engine/TouchDispatcher.h"

namespace engine {
class Event;
class Touch;
} // namespace engine

template <class Base> class TouchPriorityLayer : public Base {
public:
    static constexpr int kDefaultTouchPriority = -128;

    // In effect at the next registration (entering the scene, or a parent's registration).
    void setMenuTouchPri(int priority, bool touchEnabled, bool swallow) {
        m_menuTouchPriority = priority;
        m_menuTouchEnabled = touchEnabled;
        m_menuTouchSwallow = swallow;
    }
    int getMenuTouchPriorty() const { return m_menuTouchPriority; }
    bool isMenuTouchSwallow() const { return m_menuTouchSwallow; }

    void registerWithTouchDispatcher() override {
        if (m_menuTouchEnabled)
            engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, m_menuTouchPriority,
                                                                                  m_menuTouchSwallow);
        this->setTouchEnabled(m_menuTouchEnabled);
    }

    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return false; }

protected:
    // Copies the flag into the layer's touch-enabled state (the layers' init).
    void applyMenuTouchEnabled() { this->setTouchEnabled(m_menuTouchEnabled); }

private:
    int m_menuTouchPriority = kDefaultTouchPriority;
    bool m_menuTouchEnabled = true;
    bool m_menuTouchSwallow = false;
};
