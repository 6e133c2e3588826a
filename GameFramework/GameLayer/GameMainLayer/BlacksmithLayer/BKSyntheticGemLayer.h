// The blacksmith's gem synthesis tab. So far the window's hooks: the success of a synthesis and the reload when
// the tab is selected again or the storage changed. Rendering thread only.
#pragma once

#include "Engine/Layer.h"

class BKSyntheticGemLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(BKSyntheticGemLayer)

    void STC_SyntheticGemSuc() {}
    void reloadLayer() {}
};
