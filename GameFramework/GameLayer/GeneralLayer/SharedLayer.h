// Screens kept as one instance for the process (the climb screens, the battle data popup): the instance is made
// and set up (init) on first use and held with one reference, so it outlives its scene; the destroyer takes it off
// its parent and drops that reference. The slot lives in the screen's own source file.
#pragma once

template <class Layer> Layer* sharedLayer(Layer*& slot) {
    if (!slot) {
        slot = new Layer();
        slot->init();
    }
    return slot;
}

template <class Layer> void destroySharedLayer(Layer*& slot) {
    Layer* layer = slot;
    slot = nullptr;
    if (!layer) return;
    layer->removeFromParentAndCleanup(true);
    layer->release();
}
