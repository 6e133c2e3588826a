// The first login screen (screen tag 34), so far an empty layer: the login feature adds the logo, the login
// method, the server choice and the start button.
#pragma once

#include "Engine/Layer.h"

class LoginLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LoginLayer)
};
