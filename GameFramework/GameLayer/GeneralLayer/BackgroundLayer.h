// A full-window touch blocker: window-sized, anchor (0, 0) counting for its position at (0, 0), touch on from
// construction; it claims and swallows every touch at priority -128.
#pragma once

#include "Engine/Layer.h"

class BackgroundLayer : public engine::Layer {
public:
    static constexpr int kTouchPriority = -128;

    BackgroundLayer();
    ENGINE_CREATE_FUNC(BackgroundLayer)

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return true; }
    void ccTouchMoved(engine::Touch*, engine::Event*) override {}
    void ccTouchEnded(engine::Touch*, engine::Event*) override {}
    void ccTouchCancelled(engine::Touch*, engine::Event*) override {}

    // The full-window geometry this layer and CBackImageLayer share.
    static void fillWindow(engine::Layer* layer);
};
