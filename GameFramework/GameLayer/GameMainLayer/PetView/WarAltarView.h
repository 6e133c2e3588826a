// The war beast altar screen (screen tag 78, z-order 2), at its least: a screen that can be opened; summon, advance,
// sacrifice and synthesis come with the pet buildings.
#pragma once

#include "GameFramework/GameLayer/GeneralLayer/CCPRTLayer.h"

class WarAltarView : public CCPRTLayer {
public:
    ENGINE_CREATE_FUNC(WarAltarView)
};
