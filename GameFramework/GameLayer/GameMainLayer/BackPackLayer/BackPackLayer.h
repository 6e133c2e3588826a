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

private:
    BackPackItemView* m_itemView = nullptr;
};
