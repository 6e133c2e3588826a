// The backpack window (screen tag 14): the player's storage in four tabs ("全部", "道具", "装备", "宝石": goods
// grids of types 11, 6, 1 and 2, 12 slots a page in 3 lines, each built when its tab is first chosen and kept),
// the full goods detail panel beside the grid, the capacity label (distinct goods ids plus equipment pieces, of
// 500 plus the bought extra slots) and the button that buys six more slots while fewer than 150 extra were bought.
// The storage answers reach it through its refresh entries while it is open; a chest or gift answer also shows
// the goods-obtained popup (tag 57). Its touches are swallowed at -128. Rendering thread only.
#pragma once

#include <array>
#include <map>
#include <vector>

#include "Engine/Layer.h"

class BackPackItemView;
class BKScrollLayer;
class CCLabelTTFAutoResize;
class CCMenuItemButton;

class BackPackLayer : public engine::Layer {
public:
    static constexpr int kTabs = 4;
    static constexpr int kBaseCapacity = 500;
    static constexpr int kMaxExtraSlots = 150;
    static constexpr int kSlotsPerExpansion = 6;

    ENGINE_CREATE_FUNC(BackPackLayer)
    bool init() override;
    void onEnter() override;

    void tabButtonCallBack(engine::Object* sender);
    void switchToTabByIndex(int index);
    void initAll();
    void initItems();
    void initEquip();
    void initGems();
    void itemPressedCallBack(engine::Object* sender = nullptr);

    // The detail panel, a child of the window.
    BackPackItemView* getBPIV() const { return m_itemView; }

    // --- refreshes the storage answers call (each is also counted) ---
    void BuyGoodsSuc();
    void SaleEquipSuc();
    virtual void UseGoodsSuc();
    // A chest's silver, vouchers, experience, goods id and a fifth value (0).
    void openChestSuccess(const std::array<int, 5>& record);
    // What a gift pack or a chest of equipment or pets gave: goods or prize id → count.
    void OpenGiftSuccess(const std::map<int, int>& content);
    void refreshBagSize();
    void refreshScrollLayer(engine::Object* sender = nullptr);
    void openBag() {}

    void BuyButtonPressed(engine::Object* sender = nullptr);
    void pressBtnOK(engine::Object* sender = nullptr);
    void removeView(engine::Object* sender = nullptr);
    void closeButtonCallBack();

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return true; }
    void ccTouchMoved(engine::Touch*, engine::Event*) override {}
    void ccTouchEnded(engine::Touch*, engine::Event*) override {}
    void ccTouchCancelled(engine::Touch*, engine::Event*) override {}

    BKScrollLayer* getCurrentGrid() const { return m_currentGrid; }
    BKScrollLayer* getGrid(int index) const { return index >= 0 && index < kTabs ? m_grids[index] : nullptr; }
    CCMenuItemButton* getTabButton(int index) const { return index >= 0 && index < kTabs ? m_tabs[index] : nullptr; }
    CCLabelTTFAutoResize* getCapacityLabel() const { return m_capacityLabel; }
    CCMenuItemButton* getExpandButton() const { return m_expandButton; }
    int getExpandPrice() const { return m_expandPrice; }

    const std::vector<std::array<int, 5>>& getOpenedChests() const { return m_chests; }
    const std::vector<std::map<int, int>>& getOpenedGifts() const { return m_gifts; }
    int getBoughtCount() const { return m_bought; }
    int getSoldCount() const { return m_sold; }
    int getUsedCount() const { return m_used; }

private:
    void initView();
    void showTab(int index);
    static bool expansionAllowed();

    CCMenuItemButton* m_tabs[kTabs] = {};
    BKScrollLayer* m_currentGrid = nullptr;
    BKScrollLayer* m_grids[kTabs] = {};
    BackPackItemView* m_itemView = nullptr;
    CCLabelTTFAutoResize* m_capacityLabel = nullptr;
    int m_expandSlots = 0;
    int m_expandPrice = 0;
    CCMenuItemButton* m_expandButton = nullptr;
    bool m_expansionAllowed = true;
    int m_bought = 0;
    int m_sold = 0;
    int m_used = 0;
    std::vector<std::array<int, 5>> m_chests;
    std::vector<std::map<int, int>> m_gifts;
};
