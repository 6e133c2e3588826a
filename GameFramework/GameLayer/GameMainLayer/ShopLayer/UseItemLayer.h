// The shared popup that uses or buys one of a list of items (screen tag 67, z-order 99 or 100 over the screen
// that opens it; its opener sets its menus' touch priority with setMenuTouchPri). So far it keeps the items it
// offers and whether its use part is shown, counts its reloads (ItemInfoUpdates) and closes itself (disappear:
// taken off its parent); the items feature draws the grid and the use part.
#pragma once

#include <vector>

#include "GameFramework/GameLayer/GeneralLayer/CCPRTLayer.h"

class UseItemLayer : public CCPRTLayer {
public:
    ENGINE_CREATE_FUNC(UseItemLayer)

    // The items offered, with the use part shown.
    void setInfoByItem(const std::vector<int>& itemIds) { setInfoByItem(itemIds, true); }
    void setInfoByItem(const std::vector<int>& itemIds, bool showUse) {
        m_itemIds = itemIds;
        m_showUse = showUse;
    }
    // Hides (true) or shows the use part, so that with true only buying is offered.
    void setIsHiddenUse(bool hidden) { m_showUse = !hidden; }
    // Items are bought with gold only (the voucher payment hidden).
    void onlyUseGoldBuy() { m_onlyGold = true; }
    bool isOnlyGoldBuy() const { return m_onlyGold; }
    const std::vector<int>& getItemIds() const { return m_itemIds; }
    // The target player of a spy item (0: none).
    void setSpyID(int playerId) { m_spyId = playerId; }
    int getSpyID() const { return m_spyId; }
    bool isUseShown() const { return m_showUse; }
    // After an item was used elsewhere: the goods grid and the selected item follow the storage (nothing to
    // reload while the popup draws no grid).
    virtual void ItemInfoUpdates() { ++m_reloads; }
    int getReloadCount() const { return m_reloads; }
    void disappear() { removeFromParentAndCleanup(true); }

private:
    std::vector<int> m_itemIds;
    bool m_showUse = true;
    bool m_onlyGold = false;
    int m_reloads = 0;
    int m_spyId = 0;
};
