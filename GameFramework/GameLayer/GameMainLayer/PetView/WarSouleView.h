// The war soul hall screen (screen tag 79, z-order 2), at its least: a screen that can be opened on one of its
// tabs (0 the war-soul backpack, 1 enhancement), which it records; the tab views come with the pet buildings. It
// keeps the success-rate items chosen for its enhancement (UseItemSuccess), in their order.
#pragma once

#include <vector>

#include "GameFramework/GameLayer/GeneralLayer/CCPRTLayer.h"

class WarSouleView : public CCPRTLayer {
public:
    ENGINE_CREATE_FUNC(WarSouleView)

    void switchToTabByIndex(int index) { m_tab = index; }
    // The tab last switched to, -1 before any.
    int getShownTab() const { return m_tab; }

    void UseItemSuccess(int goodsId) { m_itemsUsed.push_back(goodsId); }
    const std::vector<int>& getItemsUsed() const { return m_itemsUsed; }

private:
    std::vector<int> m_itemsUsed;
    int m_tab = -1;
};
