// The VIP screen (screen tag 25, z-order 2).
// So far only the screen itself, which its opener creates and adds, and the two reports of the VIP module.
#pragma once

#include "Engine/Layer.h"

class VIPLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(VIPLayer)
    // After a VIP state answer.
    void useVIPCardSuccess() {}
    // The outcome of a gift claim.
    void getVIPBag(bool /*success*/, unsigned char /*errorCode*/) {}
};
