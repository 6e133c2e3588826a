// The war soul hall screen (screen tag 79, z-order 2), at its least: a screen that can be opened; the backpack,
// decomposition and enhancement come with the pet buildings. It keeps the success-rate items chosen for its
// enhancement (UseItemSuccess), in their order.
#pragma once

#include <vector>

#include "GameFramework/GameLayer/GeneralLayer/CCPRTLayer.h"

class WarSouleView : public CCPRTLayer {
public:
    ENGINE_CREATE_FUNC(WarSouleView)

    void UseItemSuccess(int goodsId) { m_itemsUsed.push_back(goodsId); }
    const std::vector<int>& getItemsUsed() const { return m_itemsUsed; }

private:
    std::vector<int> m_itemsUsed;
};
