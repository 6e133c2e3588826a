// The shop screen (screen tag 20, z-order 2).
// So far the screen itself, which its opener creates and adds, and the hooks the military module calls on it when
// it is open: loadHonorInfoSuccess after the honour list arrived, showHonor after an honour exchange. Its feature
// builds its content and fills the hooks in.
#pragma once

#include "Engine/Layer.h"

class ShopLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(ShopLayer)

    virtual void loadHonorInfoSuccess() {}
    virtual void showHonor() {}
};
