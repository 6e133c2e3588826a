// The war beast pound screen (screen tag 80, z-order 2), at its least: a screen that can be opened; the beast list and
// appointments come with the pet buildings. It keeps the items used on a beast (UseGoodToPet: goods id, count), in
// their order.
#pragma once

#include <utility>
#include <vector>

#include "GameFramework/GameLayer/GeneralLayer/CCPRTLayer.h"

class WarPoundView : public CCPRTLayer {
public:
    ENGINE_CREATE_FUNC(WarPoundView)

    void UseGoodToPet(int goodsId, int count) { m_goodsUsed.emplace_back(goodsId, count); }
    const std::vector<std::pair<int, int>>& getGoodsUsed() const { return m_goodsUsed; }

private:
    std::vector<std::pair<int, int>> m_goodsUsed;
};
