// A layer that claims the touches that begin inside its own rectangle, (0, 0) to its content size in its own
// space, at priority -128; it swallows them unless it is set to let them through. Touch is on from
// construction. Base of the lord screens and the inertial scroll layer.
#pragma once

#include "Engine/Layer.h"

class UILayer : public engine::Layer {
public:
    static constexpr int kTouchPriority = -128;

    UILayer();
    ENGINE_CREATE_FUNC(UILayer)
    static UILayer* layerWithSize(const engine::Size& size);

    virtual bool getIsTouchThrough() const { return m_isTouchThrough; }
    // On a running layer the registration is made again with the new swallowing.
    virtual void setIsTouchThrough(bool through);

    void registerWithTouchDispatcher() override;
    // Claims touches inside the rectangle, printing "UILayer::ccTouchBegan" to standard output.
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch*, engine::Event*) override {}
    void ccTouchEnded(engine::Touch*, engine::Event*) override {}
    void ccTouchCancelled(engine::Touch*, engine::Event*) override {}

private:
    bool m_isTouchThrough = false;
};
