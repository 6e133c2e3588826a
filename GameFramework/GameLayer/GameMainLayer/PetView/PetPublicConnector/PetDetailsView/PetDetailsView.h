// The details screen of one war beast (screen tag 84, z-order 2), at its least: a screen that can be opened and
// keeps the items used on the shown beast (UseGoodToPet: goods id, count), in their order; its tabs come with the
// pet views.
#pragma once

#include <utility>
#include <vector>

#include "GameFramework/GameLayer/GeneralLayer/CCPRTLayer.h"

class PetDetailsView : public CCPRTLayer {
public:
    ENGINE_CREATE_FUNC(PetDetailsView)

    void UseGoodToPet(int goodsId, int count) { m_goodsUsed.emplace_back(goodsId, count); }
    const std::vector<std::pair<int, int>>& getGoodsUsed() const { return m_goodsUsed; }

private:
    std::vector<std::pair<int, int>> m_goodsUsed;
};
