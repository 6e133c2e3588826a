// What the arena's screens share: the font, the light colour, localized texts, nodes placed by their top-left
// corner, and the popup background.
#pragma once

#include <string>

#include "Engine/Node.h"
#include "Engine/Sprite.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"

namespace player_kill {

constexpr const char* kFont = "Times New Roman";
constexpr const char* kClickSound = "Sound_Android/click.ogg";
const engine::Color3B kLight(204, 205, 153);

inline std::string localized(const char* key) {
    return CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, "");
}

inline void TopLeftAt(engine::Node* node, float x, float y) {
    node->setAnchorPoint(engine::Point(0, 1));
    node->setPosition(x, y);
}

// "g_popupv.png" centred in the 480 × 320 popup, scaled 1.2 wide and 1.3 high.
inline void AddPopupBackground(engine::Node* popup) {
    engine::Sprite* background = engine::Sprite::createWithSpriteFrameName("g_popupv.png");
    background->setPosition(240, 160);
    background->setScaleX(1.2f);
    background->setScaleY(1.3f);
    popup->addChild(background);
}

} // namespace player_kill
