// A 480 × 320 sample screen with the shared widgets side by side: a close button, a sprite, a slider, a page
// indicator and a decorated box, over the backdrop. It lives inside its own full-window BackgroundLayer (the
// node a caller adds to the scene), is centred in it, and swallows every touch at −128 so nothing beneath it
// reacts. The close button plays the click and closes the screen.
#pragma once

#include "Engine/Layer.h"

class BackgroundLayer;

class LargeGameLayer : public engine::Layer {
public:
    static constexpr int kTouchPriority = -128;

    ~LargeGameLayer() override;
    ENGINE_CREATE_FUNC(LargeGameLayer)
    bool init() override;

    virtual void closeButtonCallBack(engine::Object* sender);
    virtual void sliderTouched(engine::Object* sender);

    BackgroundLayer* getBackgroundLayer() const { return m_backgroundLayer; }

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return true; }
    void ccTouchMoved(engine::Touch*, engine::Event*) override {}
    void ccTouchEnded(engine::Touch*, engine::Event*) override {}
    void ccTouchCancelled(engine::Touch*, engine::Event*) override {}
    // Lets the background layer go (it holds this screen as its child).
    void cleanup() override;

private:
    BackgroundLayer* m_backgroundLayer = nullptr; // retained until clean-up
};
