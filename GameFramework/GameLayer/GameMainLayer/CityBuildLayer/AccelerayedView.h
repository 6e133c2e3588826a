// The speed-up popup: shortens one running timer for money. It serves a building's construction or upgrade, the
// running research and the running wall-defence construction (timers of the city model) and a running lord quest.
// Four rows offer finish now (the price of the remaining seconds) and the three fixed price points of SpeedValue;
// three payments offer gold, vouchers (the same number) and, for wall defences once research 11006 is learnt,
// silver (the gold price × 15000 ÷ the research's factor). A lord quest shows every price tripled and pays gold.
//
// The popup keeps no record of the model: it keeps the timer's key (and its level and count) and looks the
// timer up again whenever it reads it (choosing finish now again, accelerating), because the per-second timers
// and the replies delete timers while it is open. A timer that is gone closes the popup without a request. A lord
// quest's timer is the popup's own record, made when it is given the quest. The texts are those of the opening:
// the popup has no per-second refresh.
//
// It claims and swallows every touch at -128; its own buttons, registered after it at that priority, come first.
// While it is open the quest screen's lists (tag 17) take no touches. Rendering thread only.
#pragma once

#include "Engine/Layer.h"
#include "GameFramework/GameClass/Modules/City/TimeStruct.h"
#include "GameFramework/GameClass/Modules/City/TimeStructKey.h"

namespace engine {
class Sprite;
}
class CCLabelTTFAutoResize;
class CCMenuItemButton;
class SelectedButton;

class AccelerayedView : public engine::Layer {
public:
    static constexpr int kRowCount = 4;
    static constexpr int kTouchPriority = -128;
    // Payment kinds (the payment buttons' tags) and the money kinds they send.
    static constexpr int kPayGold = 0;
    static constexpr int kPayVouchers = 1;
    static constexpr int kPaySilver = 2;

    ENGINE_CREATE_FUNC(AccelerayedView)
    ~AccelerayedView() override;
    bool init() override;

    // Takes the timer's key and prices it (null is ignored).
    void setDataForTimeStruct(TimeStruct* timer);
    // Sets the popup up for a running lord quest (only gold can be chosen).
    void SetSpeedID(int questId);

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    void closeButtonPressed(engine::Object* sender);
    void accelerayButtonPressed(engine::Object* sender);
    void radioButtonPressed(engine::Object* sender);
    void moneyRadioButtonPressed(engine::Object* sender);

    void initView();
    void setView();
    // The silver price labels of the rows.
    void initGameMCostData();
    // Shows or hides the silver parts: the row icons and labels, the silver payment button and its icon.
    void ShowGameMoneyView(bool shown);

    // What tests and the opener read.
    bool hasTimer() const { return m_hasTimer; }
    int getTimerKind() const { return m_key.kind; }
    int getCostMoney() const { return m_intCostMoney; }
    float getSilverCost() const { return m_silverCost; }
    float getSilverFactor() const { return m_silverFactor; }
    int getRemainingSeconds() const { return m_remaining; }
    int getSelectedRow() const { return m_row; }
    int getPaymentKind() const { return m_payKind; }
    SelectedButton* getRowButton(int row) const;
    SelectedButton* getPaymentButton(int kind) const;
    CCLabelTTFAutoResize* getGoldPriceLabel(int row) const;
    CCLabelTTFAutoResize* getSilverPriceLabel(int row) const;
    CCLabelTTFAutoResize* getRemainingLabel() const { return m_remainingLabel; }
    CCMenuItemButton* getAccelerateButton() const { return m_accelerate; }
    CCMenuItemButton* getCloseButton() const { return m_close; }

private:
    // The model's timer of the key, or the popup's own lord-quest record; null when the model no longer holds a
    // timer of the key.
    TimeStruct* currentTimer();
    bool isQuest() const { return m_key.kind == 3; }
    // The gold price of a row for the seconds (rows 1 to 3 set them to the row's time), tripled for a lord quest.
    int rowPrice(int row, int& seconds) const;
    // The untripled gold price of a row × 15000 ÷ the silver factor.
    float silverPrice(int goldPrice) const;
    // Makes the quest screen's lists touchable or not, when it is open.
    static void setQuestListsTouchable(bool touchable);
    // The end of the popup: the quest screen's lists back, the timer forgotten, off the scene with clean-up.
    void close();

    SelectedButton* m_rowButtons[kRowCount] = {};
    SelectedButton* m_selectedRowButton = nullptr;
    SelectedButton* m_selectedPayButton = nullptr;
    SelectedButton* m_goldPayButton = nullptr;
    SelectedButton* m_voucherPayButton = nullptr;
    SelectedButton* m_silverPayButton = nullptr;
    CCLabelTTFAutoResize* m_goldLabels[kRowCount] = {};
    CCLabelTTFAutoResize* m_silverLabels[kRowCount] = {};
    float m_silverFactor = 0;
    float m_silverCost = 0;
    CCLabelTTFAutoResize* m_remainingLabel = nullptr;
    int m_remaining = 0;
    // The timer's identity: its key, and its level and count (a new upgrade on the same site has another level).
    TimeStructKey m_key;
    int m_keyLevel = 0;
    int m_keyCount = 0;
    bool m_hasTimer = false;
    // The lord quest's timer (kind 3), the popup's own.
    TimeStruct m_questTimer;
    int m_intCostMoney = 0;
    int m_payKind = kPayGold;
    int m_row = 0;
    engine::Sprite* m_voucherIcon = nullptr;
    engine::Sprite* m_rowVoucherIcons[kRowCount] = {};
    engine::Sprite* m_silverIcon = nullptr;
    engine::Sprite* m_rowSilverIcons[kRowCount] = {};
    CCMenuItemButton* m_accelerate = nullptr;
    CCMenuItemButton* m_close = nullptr;
};
