// What the two small popups of the farm scene share (the plant information and the warning bubble): they are
// added to the scene unseen (scale 0.001), grow to full size in 0.5 s when they appear, and while shown the
// next touch (priority −128, swallowed) makes them shrink away in 0.5 s, after which they leave the scene and
// the farm screen forgets them, so that its next request makes a new one. A popup asked to appear again while
// it shrinks is still removed when the shrink ends.
#pragma once

#include "Engine/Layer.h"

class CCFarm;

class FarmPopupLayer : public engine::Layer {
public:
    static constexpr int kTouchPriority = -128;
    static constexpr float kAnimationTime = 0.5f;
    static constexpr float kHiddenScale = 0.001f;

    void setFarm(CCFarm* farm) { m_farm = farm; }
    bool isShown() const { return m_shown; }
    void appear();
    void disappear();
    virtual void appearCallBack() {}
    void disappearCallBack();

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

protected:
    // Clears the farm screen's pointer to this popup.
    virtual void forgetOnFarm(CCFarm& farm) = 0;
    // 1 × 1, anchored at its bottom left at (240, 160), unseen.
    void initPopup();

    CCFarm* m_farm = nullptr;
    bool m_shown = false;
    bool m_closing = false;
};
