// The novice guide's layer, reduced so far to its entry points: screens offer guide steps at fixed places with
// NoviceGuide::canStartStep(n), which hands the offer to the guide layer in place, if any. GetInstance makes the
// one guide layer (kept, with one reference, until DestroyInstance takes it off its parent and drops it). The
// layer's script, covers, tip box and progress are not built yet, so every offer is declined. Rendering
// thread only.
#pragma once

#include "Engine/Layer.h"

class NoviceGuide : public engine::Layer {
public:
    // The one guide layer, or none.
    static NoviceGuide* instance;
    // The guide layer, made at the first call after a DestroyInstance.
    static NoviceGuide* GetInstance();
    static void DestroyInstance();

    // Offers step n to the guide layer; true when the step started, false without a layer.
    static bool canStartStep(int n);

    // Starts step n when it is the one after the last started step; true when it started.
    virtual bool startStep(int n);
};
