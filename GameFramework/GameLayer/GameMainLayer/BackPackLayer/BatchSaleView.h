// The batch-sale popup (screen tag 93, z-order 2) of the equipment chosen for sale.
// So far only the popup itself, which its opener creates and adds; its feature builds its content.
#pragma once

#include "Engine/Layer.h"

class BatchSaleView : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(BatchSaleView)
};
