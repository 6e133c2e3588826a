// The recharge screen (screen tag 26, 480 × 320, modal at -128): up to six packages that turn gold into silver
// (type 0, slots 0-5, the upper row) and up to six gold packages of the store (type 1, slots 6-11, the lower row),
// in ascending package id, and the choice of the store's pay channel ("mopay", toggle tag 100, pay type 0;
// "googleplay", toggle tag 111, pay type 1), kept under "lastPayType" in the game settings. Channels 503 and
// 522-524 hide the choice. Pay type 0 shows only the first gold slot.
//
// While open it is the recharge data manager's delegate: each opening registers the recharge module, asks for
// the list again and fills from the list it has (or waits under the busy indicator for the first one). An
// exchange asks for confirmation and sends 4119/5; a gold package goes to the shell's store at once. Each
// picture button's tag is the id of the package it shows. Rendering thread only.
#pragma once

#include <map>

#include "Engine/Layer.h"
#include "GameFramework/GameClass/Modules/VIP/MoreMoneyDataManageDelegate.h"

class CCLabelTTFAutoResize;
class CCMenuItemButton;
class RechargeInfo;
class SelectedButton;
namespace engine {
class Sprite;
}

class RechargeLayer : public engine::Layer, public MoreMoneyDataManageDelegate {
public:
    static constexpr int kSlotCount = 12;
    static constexpr int kGoldSlot = 6;
    static constexpr int kMopayTag = 100;
    static constexpr int kGooglePlayTag = 111;

    struct Slot {
        CCMenuItemButton* picture = nullptr;
        CCLabelTTFAutoResize* discount = nullptr;
        CCLabelTTFAutoResize* price = nullptr;
        CCLabelTTFAutoResize* amount = nullptr;
        engine::Sprite* coin = nullptr; // silver slots only
    };

    ENGINE_CREATE_FUNC(RechargeLayer)
    ~RechargeLayer() override;
    bool init() override;
    void onEnter() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return true; }

    void initView();
    // Builds the twelve slots, all texts empty.
    void initData();
    // Shows the slots of the pay type and fills them once a list has arrived.
    void loadGold();
    void refreshGoldView(const std::map<int, RechargeInfo*>& list);
    void SetRechargeTypeNeedMoneyTargetMoney(int slot, float price, float amount);

    void closeBtnPressed(engine::Object* sender = nullptr);
    // Closes the screen and stops listening to the data manager.
    void removeview();
    void btnFunction1(engine::Object* toggle);
    void btnRechargePressed(engine::Object* button);
    void RechargeSure(engine::Object* sender = nullptr);
    void GotoRecharge();
    void GotoRechargeGoldMoney();

    void GetRechargeInfoListComplete(unsigned char error) override;
    void GetRechargeInfoExtListComplete(unsigned char error) override;

    int getPayType() const { return m_payType; }
    int getSelectedRechargeId() const { return m_selectedRechargeId; }
    const Slot& getSlot(int index) const { return m_slots[index]; }
    SelectedButton* getPayToggle(int tag) const { return tag == kGooglePlayTag ? m_googlePlay : m_mopay; }
    SelectedButton* getSelectedPayButton() const { return m_selectedPayButton; }
    CCLabelTTFAutoResize* getTitle() const { return m_title; }
    CCLabelTTFAutoResize* getPayLabel(int tag) const { return tag == kGooglePlayTag ? m_googleLabel : m_mopayLabel; }

private:
    // Fills the slots; with `reveal` also shows each filled picture (and its discount) again.
    void fill(const std::map<int, RechargeInfo*>& list, bool reveal);
    void showSlot(int index, bool shown);

    int m_payType = 0;
    int m_selectedRechargeId = 0;
    SelectedButton* m_selectedPayButton = nullptr;
    SelectedButton* m_mopay = nullptr;
    SelectedButton* m_googlePlay = nullptr;
    CCLabelTTFAutoResize* m_mopayLabel = nullptr;
    CCLabelTTFAutoResize* m_googleLabel = nullptr;
    CCLabelTTFAutoResize* m_title = nullptr;
    Slot m_slots[kSlotCount];
};
