// The war soul hall screen (screen tag 79, z-order 2), at its least: a screen that can be opened; the backpack,
// decomposition and enhancement come with the pet buildings.
#pragma once

#include "GameFramework/GameLayer/GeneralLayer/CCPRTLayer.h"

class WarSouleView : public CCPRTLayer {
public:
    ENGINE_CREATE_FUNC(WarSouleView)
};
