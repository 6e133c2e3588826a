// The row of running timed effects under the city's top bar (a child of the top bar at z 1): one icon in a
// frame per effect of the timer module, in the order they were added, each with an invisible area that pops the
// shared message bubble with the effect's name, description and remaining time at the last rebuild.
//
// The row is rebuilt on the first refresh and then every tenth one (once a game second from the city main
// screen), counted from the last rebuild or the last touch that reached the row: its handler (targeted, -128)
// only resets the count and never claims the touch. Row geometry: 480 × 50, anchor (0.5, 0) counted for the
// position, at (window width / 2, -22) in the top bar. Rendering thread only.
#pragma once

#include "Engine/Layer.h"

class BuffView : public engine::Layer {
public:
    static constexpr int kTouchPriority = -128;
    static constexpr int kRebuildEvery = 10;
    static constexpr float kIconWidth = 19;
    static constexpr float kSlotWidth = 29;

    ENGINE_CREATE_FUNC(BuffView)
    bool init() override;
    void initView();
    // Counts the call; on the tenth since the last rebuild or touch, rebuilds the row.
    void refreshBuff();
    int getRefreshCount() const { return m_refreshCount; }

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

private:
    int m_refreshCount = 0;
};
