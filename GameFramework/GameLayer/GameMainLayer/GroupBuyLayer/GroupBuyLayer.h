// The group-buying screen (screen tag 29, z-order 2).
// So far only the screen itself, which its opener creates and adds; its feature builds its content.
#pragma once

#include "Engine/Layer.h"

class GroupBuyLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(GroupBuyLayer)

    // Told of a group buy's outcome; it shows nothing of it.
    virtual void setGoodIDisSuccess(int /*goodsId*/, bool /*success*/) {}
    virtual void showGroupBuy() {}
    virtual void groupBuySuccess() {}
    virtual void discountBuySuccess() {}
};
