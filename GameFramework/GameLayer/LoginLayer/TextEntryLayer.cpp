/*
 * Turns touches into taps for the text-entry screens and gives them shared helpers for layout and
 * movement. ccTouchBegan claims each touch, so that its end arrives at ccTouchEnded, where m_touch
 * decides between tap and drag.
 */
#include "GameFramework/GameLayer/LoginLayer/TextEntryLayer.h"

#include "Engine/ActionInterval.h"
#include "Engine/Director.h"
#include "Engine/Sprite.h"
#include "Engine/Touch.h"

bool TextEntryLayer::ccTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    m_touch.began(touch->getLocation());
    return true;
}

void TextEntryLayer::ccTouchEnded(engine::Touch* touch, engine::Event* /*event*/) {
    if (m_touch.endedAsTap(touch->getLocation())) tappedAt(touch->getLocation());
}

void TextEntryLayer::slide(engine::Node* node, const engine::Point& at, float duration) {
    // Two moves running at once would both set the node's position, so the older one has to stop
    // first.
    node->stopActionByTag(kSlideActionTag);
    engine::Action* move = engine::MoveTo::create(duration, at);
    move->setTag(kSlideActionTag);
    node->runAction(move);
}

// Scale is wanted size over natural size: a frame 300 wide asked for 150 gets 0.5. A zero side
// keeps its scale, which avoids dividing by zero.
engine::Sprite* TextEntryLayer::stretchedFrame(const char* frame, float width, float height) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
    const engine::Size& size = sprite->getContentSize();
    if (size.width > 0) sprite->setScaleX(width / size.width);
    if (size.height > 0) sprite->setScaleY(height / size.height);
    return sprite;
}

void TextEntryLayer::setUpForm() {
    const engine::Size win = engine::Director::shared()->getWinSize();
    setContentSize(engine::Size(314, 188));
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    // In a window 320 high the centre is at y 512 and the lower edge at 512 - 94 = 418, fully out
    // of sight.
    setPosition(engine::Point(win.width / 2, win.height * 1.6f));
    setTouchEnabled(true);
}
