// The novice guide's side strips over the window margins outside the design area, so far an empty layer: one
// instance, kept (with one reference) from SharedInstance until DestroyInstance takes it off its parent and
// drops it. Rendering thread only.
#pragma once

#include "Engine/Layer.h"

class NoviceSide : public engine::Layer {
public:
    static NoviceSide* SharedInstance();
    static void DestroyInstance();
};
