// The gold-mine investment screen (screen tag 87, z-order 2, 480 × 320, modal at -128), opened from the own farm's
// gold mine. It asks for the offered periods and amounts when built, its start button disabled until the answer.
// Choosing: up to four periods (ascending days) and four amounts (the server's order), the first of each selected,
// with the rate, the final income, the period and the daily return of the choice; start sends the investment, or
// offers the recharge screen when the gold on hand is short. Mining: the running period and amount shown selected
// and every choice disabled, the gold collected and the days left, and the button collects the day's gold (disabled
// once taken). It refreshes whenever a mine block arrives. Rendering thread only.
#pragma once

#include <map>
#include <vector>

#include "Engine/Layer.h"

namespace engine {
class Node;
}
class CCLabelTTFAutoResize;
class CCMenuItemButton;
class GoldIncomeDataModule;

class GoldFieldView : public engine::Layer {
public:
    static constexpr int kOptions = 4;

    ENGINE_CREATE_FUNC(GoldFieldView)
    bool init() override;
    void onEnter() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return true; }
    void ccTouchMoved(engine::Touch*, engine::Event*) override {}
    void ccTouchEnded(engine::Touch*, engine::Event*) override {}
    void ccTouchCancelled(engine::Touch*, engine::Event*) override {}

    void initView();
    void Refresh() { initData(); }
    void initData();
    // The figures of the selected period and amount.
    void SetData();

    void chooseDaysButtonCallBack(engine::Object* sender);
    void chooseGoldAmountButtonCallBack(engine::Object* sender);
    void StarButtonCallBack(engine::Object* sender = nullptr);
    void MoreMoney(engine::Object* sender = nullptr);
    void removeView(engine::Object* sender = nullptr);
    void closeButtonCallBack();

    int getSelectedDays() const { return m_days; }
    int getSelectedAmount() const { return m_amount; }
    CCMenuItemButton* getDaysButton(int i) const { return m_dayButtons[i]; }
    CCMenuItemButton* getAmountButton(int i) const { return m_amountButtons[i]; }
    CCLabelTTFAutoResize* getDaysLabel(int i) const { return m_dayLabels[i]; }
    CCLabelTTFAutoResize* getAmountLabel(int i) const { return m_amountLabels[i]; }
    CCLabelTTFAutoResize* getRateLabel() const { return m_rate; }
    CCLabelTTFAutoResize* getIncomeLabel() const { return m_income; }
    CCLabelTTFAutoResize* getPeriodLabel() const { return m_period; }
    CCLabelTTFAutoResize* getDailyLabel() const { return m_daily; }
    CCLabelTTFAutoResize* getCollectedLabel() const { return m_collected; }
    CCLabelTTFAutoResize* getDaysLeftLabel() const { return m_daysLeft; }
    CCMenuItemButton* getStartButton() const { return m_start; }
    // The status widgets shown only while mining.
    const std::vector<engine::Node*>& getStatusWidgets() const { return m_status; }

private:
    CCLabelTTFAutoResize* caption(const char* key, float x, float y);

    CCMenuItemButton* m_dayButtons[kOptions] = {};
    CCMenuItemButton* m_amountButtons[kOptions] = {};
    CCLabelTTFAutoResize* m_dayLabels[kOptions] = {};
    CCLabelTTFAutoResize* m_amountLabels[kOptions] = {};
    CCLabelTTFAutoResize* m_rate = nullptr;
    CCLabelTTFAutoResize* m_income = nullptr;
    CCLabelTTFAutoResize* m_period = nullptr;
    CCLabelTTFAutoResize* m_daily = nullptr;
    CCLabelTTFAutoResize* m_collected = nullptr;
    CCLabelTTFAutoResize* m_daysLeft = nullptr;
    std::vector<engine::Node*> m_status;
    CCMenuItemButton* m_start = nullptr;
    std::map<int, float> m_rates;
    std::vector<int> m_amounts;
    GoldIncomeDataModule* m_data = nullptr;
    int m_days = 0;
    int m_amount = 0;
};
