// The engine's colour layer with the touch settings of CCPRTLayer (TouchPriorityLayer). Its init only copies
// the touch-enabled flag; colour and size come from the colour layer's initWithColor, which subclasses call
// (the novice guide's cover strips).
#pragma once

#include "Engine/LayerColor.h"
#include "GameFramework/GameLayer/GeneralLayer/TouchPriorityLayer.h"

class CCPRTLayerColor : public TouchPriorityLayer<engine::LayerColor> {
public:
    ENGINE_CREATE_FUNC(CCPRTLayerColor)
    static CCPRTLayerColor* node() { return create(); }
    bool init() override;
};
