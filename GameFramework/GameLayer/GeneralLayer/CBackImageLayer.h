// The full-window backdrop that screens add as their first child: window-sized, anchor (0, 0) counting for
// its position at (0, 0), holding the sprite frame "background.png" centred on the 480 × 320 design screen at
// (240, 160). Touch is on with the engine's default handling, which claims nothing.
#pragma once

#include "Engine/Layer.h"

class CBackImageLayer : public engine::Layer {
public:
    CBackImageLayer();
    ENGINE_CREATE_FUNC(CBackImageLayer)

    // Adds the backdrop sprite (run at construction).
    void InitModule();
};
