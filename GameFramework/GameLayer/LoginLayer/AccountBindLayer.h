// The account-binding popup (screen tag 95, z 2), opened by the binding answers when none is open. At its least
// so far: refreshview, which the bind and unbind answers call on the open popup and which logs the Facebook bind
// type it shows; the labels and the bind button come with the settings screens. Rendering thread only.
#pragma once

#include "Engine/Layer.h"

class AccountBindLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(AccountBindLayer)

    void refreshview();
};
