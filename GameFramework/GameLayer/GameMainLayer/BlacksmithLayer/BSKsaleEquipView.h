// The blacksmith's equipment-sale tab: the smithy's offer (renewed by the server every hour, kept in the city
// model) in an upper grid and the backpack's equipment by category in a lower grid, beside one panel that shows
// the piece of the grid touched last. The action button buys the offer ("购买") after the space and money checks
// and a question, or sells the own piece ("出售") after the gem-loss question and the sell-password gate through
// the batch-sale popup (z 2, tag 93). The refresh button spends the refresh item 24109, or offers it in the
// item-use popup when none is held. Once a second while shown, the countdown to the next renewal; when it is
// due the offer is asked for each second until the answer moves the renewal time.
//
// The shared pointer names the tab while it is in the scene and is null once it left it or was destroyed, so
// the password dialog's continuation never reaches a freed tab. The purchase question keeps the offer id it asks
// about, and a sale the piece (by value): an answer meanwhile may renew the offer or rebuild the own grid, so OK
// buys that id while the offer still holds it, and the sale goes on with that piece while the backpack still
// holds it; otherwise nothing is sent and a log line says so. Rendering thread only.
#pragma once

#include <memory>

#include "Engine/Layer.h"
#include "GameFramework/GameClass/GeneralClass/CCDate.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BlacksmithTabParts.h"

class BKScrollLayer;
class CCLabelTTFAutoResize;
class CCMenuItemButton;
class CEquipInfo;

class BSKsaleEquipView : public engine::Layer {
public:
    enum Mode : int { kBuyMode = 0, kSellMode = 1, kNothingShown = 2 };
    static constexpr int kRefreshItem = 24109;
    static constexpr long kRenewal = 3600;

    ENGINE_CREATE_FUNC(BSKsaleEquipView)
    ~BSKsaleEquipView() override;
    bool init() override;
    void initView();

    // The tab in the scene, or null.
    static BSKsaleEquipView* getSharedInstance() { return bsk_instance; }
    static void destroyInstance() { bsk_instance = nullptr; }

    void onEnter() override;
    void onExit() override;
    void setTouchEnabled(bool enabled) override;

    // The grids' delegates: the panel shows the pressed grid's current piece.
    void pressScrollBuy(engine::Object* sender = nullptr);
    void pressScrollSale(engine::Object* sender = nullptr);
    void pressBTN(engine::Object* sender = nullptr);
    void commitSellCallBack(engine::Object* sender = nullptr);
    void BuyEquip(engine::Object* sender = nullptr);
    void SaleEquip();
    void pressBTNRefresh(engine::Object* sender = nullptr);

    void setEquipInfo(int equipId);
    void setEquipInfo(CEquipInfo* equipment);
    void setEquipInfoState(int mode);

    // The window's hooks: the tab selected again, the once-a-second countdown, and the storage and city answers.
    void reloadLayer();
    void Update();
    void BuyEquipSuc();
    void SaleEquipSuc();
    void STC_RefeshEquipBack();
    void TimeOverAndRefesh();
    // The first renewal point an hour or more after the last renewal that lies after the server time.
    void calculateNextRefreshTime();

    int getMode() const { return m_mode; }
    BKScrollLayer* getOfferGrid() const { return m_offerGrid; }
    BKScrollLayer* getOwnGrid() const { return m_ownGrid; }
    CCLabelTTFAutoResize* getNameLabel() const { return m_name; }
    CCLabelTTFAutoResize* getNeedLabel() const { return m_need; }
    // Attack, defence, intelligence, stamina.
    CCLabelTTFAutoResize* getValueLabel(int row) const { return row >= 0 && row < 4 ? m_values[row] : nullptr; }
    CCLabelTTFAutoResize* getPriceLabel() const { return m_price; }
    CCLabelTTFAutoResize* getCountdownLabel() const { return m_countdown; }
    CCLabelTTFAutoResize* getGemLabel() const { return m_gems; }
    CCMenuItemButton* getActionButton() const { return m_action; }
    CCMenuItemButton* getRefreshButton() const { return m_refresh; }
    // The next renewal in epoch seconds, 0 while the tab is out of the scene.
    long getNextRefreshTime() const;

private:
    static BSKsaleEquipView* bsk_instance;
    // The offer id of the upper grid's current slot, 0 without one.
    int selectedOffer() const;
    static void pressCurrent(BKScrollLayer* grid);

    BKScrollLayer* m_offerGrid = nullptr;
    BKScrollLayer* m_ownGrid = nullptr;
    CCLabelTTFAutoResize* m_name = nullptr;
    CCLabelTTFAutoResize* m_need = nullptr;
    CCLabelTTFAutoResize* m_values[4] = {};
    CCLabelTTFAutoResize* m_price = nullptr;
    CCMenuItemButton* m_action = nullptr;
    CCMenuItemButton* m_refresh = nullptr;
    int m_mode = kNothingShown;
    CCLabelTTFAutoResize* m_countdown = nullptr;
    int m_lordLevel = 0;
    int m_silverPrice = 0;
    int m_goldPrice = 0;
    std::unique_ptr<CCDate> m_nextRefresh;
    CCLabelTTFAutoResize* m_gems = nullptr;
    // The offer the purchase question asks about, and the own piece a sale was started for.
    int m_askedOffer = 0;
    blacksmith_tab::KeptPiece m_onSale;
};
