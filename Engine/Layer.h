// A full-window node that can take touches. Layers ignore their anchor point for positioning, start with
// the window's size, and cascade their opacity to their children.
//
// Touch: while touch is enabled, the layer registers in its `onEnter` — before its children enter, so
// handlers of its children (menus) registered later are asked first at equal priority — through the
// overridable `registerWithTouchDispatcher`, and is removed in `onExit` (whatever its flag is by then). The default
// registration is a standard handler at priority 0 (all at once) or, in one-by-one mode, a targeted handler at the
// layer's touch priority that swallows. `setTouchEnabled` on a running layer registers or removes it at once.
#pragma once

#include "Engine/Node.h"
#include "Engine/StandardTouchDelegate.h"
#include "Engine/TargetedTouchDelegate.h"

namespace engine {

enum class TouchMode { AllAtOnce, OneByOne };

class Layer : public Node, public TargetedTouchDelegate, public StandardTouchDelegate {
public:
    Layer();
    ENGINE_CREATE_FUNC(Layer)
    static Layer* node() { return create(); }
    bool init() override;

    void onEnter() override;
    void onExit() override;
    virtual void registerWithTouchDispatcher();

    virtual void setTouchEnabled(bool enabled);
    void setIsTouchEnabled(bool enabled) { setTouchEnabled(enabled); }
    virtual bool isTouchEnabled() const { return m_touchEnabled; }
    void setTouchMode(TouchMode mode) { m_touchMode = mode; }
    TouchMode getTouchMode() const { return m_touchMode; }
    // Used by the one-by-one default registration (and by layers that register targeted at their priority);
    // a registered layer moves to the new priority at once.
    virtual void setTouchPriority(int priority);
    int getTouchPriority() const { return m_touchPriority; }

    Object* touchDelegateOwner() override { return this; }

private:
    bool m_touchEnabled = false;
    TouchMode m_touchMode = TouchMode::AllAtOnce;
    int m_touchPriority = 0;
};

} // namespace engine
