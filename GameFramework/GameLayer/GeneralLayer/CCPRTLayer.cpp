#include "GameFramework/GameLayer/GeneralLayer/CCPRTLayer.h"

bool CCPRTLayer::init() {
    if (!engine::Layer::init()) return false;
    applyMenuTouchEnabled();
    return true;
}
