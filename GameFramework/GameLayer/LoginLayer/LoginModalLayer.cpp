/*
 * Registers the layer for targeted touches at kTouchPriority, with swallowing turned on.
 */
#include "GameFramework/GameLayer/LoginLayer/LoginModalLayer.h"

#include "Engine/Director.h"
#include "Engine/TouchDispatcher.h"

void LoginModalLayer::registerWithTouchDispatcher() {
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}
