// The novice guide's layer, reduced so far to its entry point: screens offer guide steps at fixed places with
// NoviceGuide::canStartStep(n), which hands the offer to the guide layer in place, if any. The layer itself
// (script, covers, tip box, progress) is not built yet; until it is, no layer exists and every offer is
// declined. Rendering thread only.
#pragma once

#include "Engine/Layer.h"

class NoviceGuide : public engine::Layer {
public:
    // The one guide layer, or none; it does not own the layer (the scene does).
    static NoviceGuide* instance;

    // Offers step n to the guide layer; true when the step started, false without a layer.
    static bool canStartStep(int n);

    // Starts step n when it is the one after the last started step; true when it started.
    virtual bool startStep(int n);
};
