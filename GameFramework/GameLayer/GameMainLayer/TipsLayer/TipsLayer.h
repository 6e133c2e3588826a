// A menu meant to hold tip buttons (TipsMessageButton); the engine menu's behaviour, with its own factory.
#pragma once

#include "Engine/Menu.h"

class TipsLayer : public engine::Menu {
public:
    ENGINE_CREATE_FUNC(TipsLayer)
    // The items up to the first null (a null first item gives an empty menu), autoreleased; null on failure.
    static TipsLayer* menuWithItems(engine::MenuItem* item, ...);
};
