/*
 * Builds the cover strip and decides which touches it takes: the dispatcher hands each new touch
 * to ccTouchBegan, which asks the gate first and tests the rectangle second.
 */
#include "GameFramework/GameLayer/GameMainLayer/NoviceGuide/CoverSubLayer.h"

#include "Engine/CreateWith.h"
#include "Engine/Director.h"
#include "Engine/TouchDispatcher.h"

CoverSubLayer* CoverSubLayer::layerWithColor(const engine::Color4B& colour) {
    CoverSubLayer* strip =
        engine::createWith<CoverSubLayer>([&](CoverSubLayer* layer) { return layer->initWithColor(colour); });
    if (!strip) return nullptr;
    strip->setTouchEnabled(true);
    strip->ignoreAnchorPointForPosition(false);
    return strip;
}

void CoverSubLayer::registerWithTouchDispatcher() {
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

bool CoverSubLayer::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    if (m_letThrough && m_letThrough()) return false;
    const engine::Size& size = getContentSize();
    // Tested in the strip's own space, so moving or resizing the strip moves the blocked area too.
    return engine::Rect(0, 0, size.width, size.height).containsPoint(convertTouchToNodeSpace(touch));
}
