// The backpack screen (screen tag 14, z-order 2).
// So far the screen and its item view (the detail panel of the chosen goods, made with the screen); its feature
// builds the rest of its content.
#pragma once

#include "Engine/Layer.h"

class BackPackItemView;

class BackPackLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(BackPackLayer)
    bool init() override;

    // The item view, a child of the screen.
    BackPackItemView* getBPIV() const { return m_itemView; }
    // After an item was used elsewhere: the used slot's count, the goods grid and the capacity label follow the
    // storage (nothing to refresh while the screen has no grid).
    virtual void UseGoodsSuc() {}

private:
    BackPackItemView* m_itemView = nullptr;
};
