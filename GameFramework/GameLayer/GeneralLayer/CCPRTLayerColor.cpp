/*
 * Applies the touch-enabled state and reports success without calling the base init.
 */
#include "GameFramework/GameLayer/GeneralLayer/CCPRTLayerColor.h"

bool CCPRTLayerColor::init() {
    applyMenuTouchEnabled();
    return true;
}
