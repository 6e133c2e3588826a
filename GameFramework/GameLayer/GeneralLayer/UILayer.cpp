/*
 * Hit-tests touches against the layer's own rectangle and registers the layer for them; the
 * touch-through flag decides, at registration, whether a claimed touch is swallowed.
 */
#include "GameFramework/GameLayer/GeneralLayer/UILayer.h"

#include <cstdio>

#include "Engine/Director.h"
#include "Engine/TouchDispatcher.h"

UILayer::UILayer() {
    setTouchEnabled(true);
}

UILayer* UILayer::layerWithSize(const engine::Size& size) {
    UILayer* layer = create();
    if (layer) layer->setContentSize(size);
    return layer;
}

void UILayer::setIsTouchThrough(bool through) {
    m_isTouchThrough = through;
    // Swallowing is handed over with the registration, so a running layer registers anew;
    // otherwise the stored flag waits for the next registration.
    if (isRunning() && isTouchEnabled()) registerWithTouchDispatcher();
}

void UILayer::registerWithTouchDispatcher() {
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, !m_isTouchThrough);
}

bool UILayer::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    const engine::Point local = convertTouchToNodeSpace(touch);
    const engine::Size& size = getContentSize();
    if (!engine::Rect(0, 0, size.width, size.height).containsPoint(local)) return false;
    std::printf("UILayer::ccTouchBegan\n");
    return true;
}
