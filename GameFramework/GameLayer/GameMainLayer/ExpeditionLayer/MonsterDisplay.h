// What the monster screens show of a monster army: its portrait, the sprite frame "EP<army id>.jpg", put in
// place of the one a screen had (same place, scale and z-order; a missing frame still gives a node that names
// it), and its texts from "Monster.plist" ("Name", "Describe").
#pragma once

#include <cstdio>
#include <string>

#include "Engine/Dictionary.h"
#include "Engine/Sprite.h"
#include "Engine/String.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"

inline void showMonsterPortrait(engine::Node* parent, engine::Sprite*& head, int armyId, const engine::Point& at,
                                float scale, int z) {
    char frame[32];
    std::snprintf(frame, sizeof frame, "EP%d.jpg", armyId);
    if (head) parent->removeChild(head, true);
    head = engine::Sprite::createWithSpriteFrameName(frame);
    head->setPosition(at);
    head->setScale(scale);
    parent->addChild(head, z);
}

// The text under the key of the monster's entry; false (the text untouched) without the entry or the key.
inline bool monsterText(int armyId, const char* key, std::string& text) {
    LocalDataManage* local = LocalDataManage::GetIntance();
    auto* entry = local ? dynamic_cast<engine::Dictionary*>(local->GetMonsterDescribe(armyId)) : nullptr;
    const auto* value = entry ? entry->get<engine::String>(key) : nullptr;
    if (!value) return false;
    text = value->str();
    return true;
}
