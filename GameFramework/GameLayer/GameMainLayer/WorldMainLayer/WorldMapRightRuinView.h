// The ruin side panel of the world map: one instance for the process, made on first use and kept until
// DestroyInstance. So far it keeps whether it is shown and which ruin of the ruin list it was asked to show; the
// ruin panel's feature asks the server for the ruin's state and draws it.
#pragma once

#include "Engine/Layer.h"

class WorldMapRightRuinView : public engine::Layer {
public:
    static WorldMapRightRuinView* GetSharedInstance();
    static void DestroyInstance();

    void appear() { mShown = true; }
    void disappear() { mShown = false; }
    // Shows ruin `index` of the ruin list.
    void RuinInfoUpdateIndex(int index) { mRuinIndex = index; }
    bool isShown() const { return mShown; }
    // The ruin last asked for; -1 before any.
    int getRuinIndex() const { return mRuinIndex; }

private:
    WorldMapRightRuinView() = default;

    bool mShown = false;
    int mRuinIndex = -1;
};
