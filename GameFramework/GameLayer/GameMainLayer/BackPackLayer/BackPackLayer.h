// The backpack screen (screen tag 14, z-order 2).
// So far the screen and its item view (the detail panel of the chosen goods, made with the screen); its feature
// builds the rest of its content. The storage answers it is told of (a purchase or an expansion, a sale, goods used
// or discarded) are counted by kind; what chests and gift packs gave is kept in order.
#pragma once

#include <array>
#include <map>
#include <vector>

#include "Engine/Layer.h"

class BackPackItemView;

class BackPackLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(BackPackLayer)
    bool init() override;

    // The item view, a child of the screen.
    BackPackItemView* getBPIV() const { return m_itemView; }
    void BuyGoodsSuc() { ++m_bought; }
    void SaleEquipSuc() { ++m_sold; }
    // After an item was used elsewhere: the used slot's count, the goods grid and the capacity label follow the
    // storage (nothing to refresh while the screen has no grid).
    virtual void UseGoodsSuc() { ++m_used; }
    // A chest's silver, vouchers, experience, last goods id and a fifth value (0).
    void openChestSuccess(const std::array<int, 5>& record) { m_chests.push_back(record); }
    // What a gift pack or a chest of equipment or pets gave: goods or prize id → count.
    void OpenGiftSuccess(const std::map<int, int>& content) { m_gifts.push_back(content); }
    const std::vector<std::array<int, 5>>& getOpenedChests() const { return m_chests; }
    const std::vector<std::map<int, int>>& getOpenedGifts() const { return m_gifts; }
    int getBoughtCount() const { return m_bought; }
    int getSoldCount() const { return m_sold; }
    int getUsedCount() const { return m_used; }

private:
    BackPackItemView* m_itemView = nullptr;
    int m_bought = 0;
    int m_sold = 0;
    int m_used = 0;
    std::vector<std::array<int, 5>> m_chests;
    std::vector<std::map<int, int>> m_gifts;
};
