// The war beast pound screen (screen tag 80, z-order 2), at its least: a screen that can be opened; the beast list and
// appointments come with the pet buildings.
#pragma once

#include "GameFramework/GameLayer/GeneralLayer/CCPRTLayer.h"

class WarPoundView : public CCPRTLayer {
public:
    ENGINE_CREATE_FUNC(WarPoundView)
};
