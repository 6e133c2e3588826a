// The golden-egg lottery screen (screen tag 76, z-order 2, 480 × 320, modal at -128): the gold side on the left
// (the rule, the gold hammers left, the progress toward the next one, nine gold eggs) and the jade side on the right
// (four jade eggs), and a recharge button between them. It asks for the event state when built and refreshes from
// the lottery's data module on each state and smash answer. A smash with a prize breaks the remembered egg, plays
// the breaking sound at 0.5 s and opens the goods-obtained popup at 1.0 s; egg taps are ignored from the start of
// the animation until a second after the popup. Every 2 s one of the 13 eggs, picked by the engine's random
// source, shakes by itself. Rendering thread only.
#pragma once

#include <map>

#include "Engine/Layer.h"

namespace engine {
class Sprite;
}
class CCLabelTTFAutoResize;
class CCMenuItemButton;
class OneEggView;

class GoldenEggView : public engine::Layer {
public:
    static constexpr int kGoldEggs = 9;
    static constexpr int kEggCount = 13;
    static constexpr float kIdleShakeSeconds = 2.0f;
    static constexpr float kFullBar = 106.0f;

    ENGINE_CREATE_FUNC(GoldenEggView)
    bool init() override;
    void onEnter() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return true; }
    void ccTouchMoved(engine::Touch*, engine::Event*) override {}
    void ccTouchEnded(engine::Touch*, engine::Event*) override {}
    void ccTouchCancelled(engine::Touch*, engine::Event*) override {}

    void initView();
    // Everything again from the lottery's data module.
    void initData();
    // The prize of a smash (goods id to count): breaks the remembered egg and opens the popup after it.
    void brokenEggSuc(const std::map<int, int>& prizes);
    void setBrokenEgg(OneEggView* egg) { m_brokenEgg = egg; }
    // The fill's horizontal scale: a full bar is 106 points wide; a total of 0 or less leaves it empty.
    void setPlanImvScale(engine::Sprite* fill, float value, float total);
    void rechargeSuc();

    void rechargeButtonPressed(engine::Object* sender = nullptr);
    void disappear(engine::Object* sender = nullptr);
    void pressBTNCloseBtn();
    void Update(float dt);
    void showEggSound(float dt);
    void showChest(float dt);
    void openTouch(float dt);

    virtual bool getIsRunning() const { return m_running; }
    virtual void setIsRunning(bool running) { m_running = running; }

    OneEggView* getEgg(int slot) const { return slot >= 0 && slot < kEggCount ? m_eggs[slot] : nullptr; }
    OneEggView* getBrokenEgg() const { return m_brokenEgg; }
    // Side 0 gold, 1 jade.
    CCLabelTTFAutoResize* getRuleLabel(int side) const { return m_rules[side & 1]; }
    CCLabelTTFAutoResize* getCountLabel(int side) const { return m_counts[side & 1]; }
    CCLabelTTFAutoResize* getProgressLabel(int side) const { return m_progress[side & 1]; }
    engine::Sprite* getFill(int side) const { return m_fills[side & 1]; }
    CCMenuItemButton* getRechargeButton() const { return m_recharge; }
    CCMenuItemButton* getCloseButton() const { return m_close; }
    const std::map<int, int>& getPrizeMap() const { return m_prizes; }

private:
    void buildSide(int side);

    CCLabelTTFAutoResize* m_rules[2] = {nullptr, nullptr};
    CCLabelTTFAutoResize* m_counts[2] = {nullptr, nullptr};
    CCLabelTTFAutoResize* m_progress[2] = {nullptr, nullptr};
    engine::Sprite* m_fills[2] = {nullptr, nullptr};
    CCMenuItemButton* m_recharge = nullptr;
    CCMenuItemButton* m_close = nullptr;
    int m_goldLeft = 0;
    int m_jadeLeft = 0;
    int m_goldProgress = 0;
    int m_jadeProgress = 0;
    int m_goldThreshold = 0;
    int m_jadeThreshold = 0;
    OneEggView* m_eggs[kEggCount] = {};
    OneEggView* m_brokenEgg = nullptr;
    std::map<int, int> m_prizes;
    bool m_running = false;
};
