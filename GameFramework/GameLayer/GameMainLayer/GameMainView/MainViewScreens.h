// What the city main screen's panels share to open the screens behind their buttons and to show their texts.
// A screen is opened at most once: the one under its tag in the current scene is taken; only when that tag is
// free is a new one created and added. Rendering thread only.
#pragma once

#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"

namespace main_view {

inline const char* localized(const char* key) {
    return CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, "");
}

// The screen under the tag when it is a T; else, when the tag is free, a new T added under the tag at the z-order
// or above the window of opener (a node of the window it is opened from, or null), `prepare` run on it first;
// null when another kind of screen holds the tag or creation fails.
template <class T, class Prepare>
T* takeOrOpenScreen(const engine::Node* opener, int tag, int zOrder, Prepare prepare) {
    GeneralLayerManager* screens = GeneralLayerManager::getInstance();
    if (engine::Node* shown = screens->GetUILayerByTag(tag)) return dynamic_cast<T*>(shown);
    T* screen = T::create();
    if (!screen) return nullptr;
    prepare(screen);
    screens->AddLayerAbove(opener, screen, zOrder, tag);
    return screen;
}

template <class T> T* takeOrOpenScreen(const engine::Node* opener, int tag, int zOrder) {
    return takeOrOpenScreen<T>(opener, tag, zOrder, [](T*) {});
}

// Opens a new T under the tag when the tag is free; nothing when a screen holds it.
template <class T> void openScreen(const engine::Node* opener, int tag, int zOrder) {
    if (!GeneralLayerManager::getInstance()->GetUILayerByTag(tag)) takeOrOpenScreen<T>(opener, tag, zOrder);
}

} // namespace main_view
