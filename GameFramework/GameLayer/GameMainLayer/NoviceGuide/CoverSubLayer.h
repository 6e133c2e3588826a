// A cover strip: a colour layer that swallows every touch beginning inside its own rectangle, at priority
// -1025, ahead of every other handler of the program (the alert's buttons share -1025 but register earlier).
// The novice guide's four strips around its hole and its margin strips are made of it; other screens use it
// as a modal cover. Its anchor point counts for its position. A strip given a gate claims nothing while the gate
// answers true (the guide stands aside for a window that opened by itself). Rendering thread only.
#pragma once

#include <functional>
#include <utility>

#include "GameFramework/GameLayer/GeneralLayer/CCPRTLayerColor.h"

class CoverSubLayer : public CCPRTLayerColor {
public:
    static constexpr int kTouchPriority = -1025;

    // The window's size in the colour, touch on.
    static CoverSubLayer* layerWithColor(const engine::Color4B& colour);

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    // While the gate answers true, touches on the strip go on to the handlers after it.
    void setLetThrough(std::function<bool()> gate) { m_letThrough = std::move(gate); }

private:
    std::function<bool()> m_letThrough;
};
