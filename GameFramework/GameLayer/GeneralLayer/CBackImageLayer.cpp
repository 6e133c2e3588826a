/*
 * Gives a screen its backdrop picture, with the window geometry taken from BackgroundLayer.
 */
#include "GameFramework/GameLayer/GeneralLayer/CBackImageLayer.h"

#include "Engine/Sprite.h"
#include "GameFramework/GameLayer/GeneralLayer/BackgroundLayer.h"

CBackImageLayer::CBackImageLayer() {
    BackgroundLayer::fillWindow(this);
    InitModule();
}

void CBackImageLayer::InitModule() {
    engine::Sprite* background = engine::Sprite::createWithSpriteFrameName("background.png");
    // Without the sprite frame the layer stays usable, just without a picture.
    if (!background) return;
    background->setAnchorPoint(engine::Point(0.5f, 0.5f));
    background->setPosition(240, 160);
    addChild(background);
}
