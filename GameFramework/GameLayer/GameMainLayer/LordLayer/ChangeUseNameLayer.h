// The rename popup, opened by the rename card (24125) at z-order 99 without a tag. At its least here: the popup
// itself; its feature lays out the name field and sends the new nickname.
#pragma once

#include "Engine/Layer.h"

class ChangeUseNameLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(ChangeUseNameLayer)
};
