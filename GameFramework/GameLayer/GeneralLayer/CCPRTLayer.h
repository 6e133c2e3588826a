// The base layer of lists, item cells and popups: an engine layer whose touch priority, touch-enabled state
// and swallowing are set before it registers (TouchPriorityLayer). By default it takes part in dispatch at
// -128 and claims nothing; popups override ccTouchBegan to answer true and are set to, for example,
// (-138, true, true) by their opener, so nothing under them reacts while their own menus still work.
#pragma once

#include "Engine/Layer.h"
#include "GameFramework/GameLayer/GeneralLayer/TouchPriorityLayer.h"

class CCPRTLayer : public TouchPriorityLayer<engine::Layer> {
public:
    ENGINE_CREATE_FUNC(CCPRTLayer)
    // The engine layer's initialisation; also copies the touch-enabled flag into the layer's state.
    bool init() override;
};
