// The root layer of the login scene. `scene()` builds a new scene, records it as the screen manager's current
// scene and adds a new LoginManageScene to it at z-order 1 under tag 99999 (the caller runs the scene or replaces
// the running one with it). Setting the layer up (init) applies the stored sound switches: when the game
// settings hold any entry, isOpenSound takes the boolean "sound" and isOpenBGM the boolean "BGMusic" (a missing
// key leaves its switch); then, when no screen is open under tag 34, a LoginLayer is added to the current scene
// at z-order 2 under tag 34, and "Sound_Android/show_logo.ogg" plays (playWAV). Rendering thread only.
#pragma once

#include "Engine/Layer.h"

namespace engine {
class Scene;
}

class LoginManageScene : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LoginManageScene)
    static engine::Scene* scene();
    bool init() override;
};
