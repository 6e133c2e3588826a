// The army detail popup (screen tag 35, z-order 99): the attack and the defence value of each of the five arms
// classes (5102 to 5106, column i is class 5102 + i), written as plain decimals by SetArmyInfoAttackDefend. It
// swallows every touch at -128; its OK and close menus take -131. While it is open the battle report (tag 18)
// does not scroll; closing gives the report its scrolling back. Rendering thread only.
#pragma once

#include "Engine/Layer.h"

class CCLabelTTFAutoResize;
class CCMenuItemButton;

class PlayerAttackDefendInfo : public engine::Layer {
public:
    static constexpr int kClasses = 5;
    static constexpr int kMenuTouchPriority = -131;
    static constexpr int kTouchPriority = -128;

    ~PlayerAttackDefendInfo() override = default;
    ENGINE_CREATE_FUNC(PlayerAttackDefendInfo)
    bool init() override;
    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return true; }
    void registerWithTouchDispatcher() override;

    // Five attack and five defence values, in class order (nothing for null).
    virtual void SetArmyInfoAttackDefend(const int* attack, const int* defence);
    void pressBTNClose(engine::Object* sender = nullptr);
    void removeView() {}
    void appear() {}
    void disappear() {}

    // The values last written, as numbers.
    const int* getAttack() const { return m_attack; }
    const int* getDefence() const { return m_defence; }
    CCLabelTTFAutoResize* getAttackLabel(int i) const { return i >= 0 && i < kClasses ? m_attackLabel[i] : nullptr; }
    CCLabelTTFAutoResize* getDefenceLabel(int i) const {
        return i >= 0 && i < kClasses ? m_defenceLabel[i] : nullptr;
    }
    CCMenuItemButton* getOkButton() const { return m_ok; }
    CCMenuItemButton* getCloseButton() const { return m_close; }

private:
    void initView();

    CCLabelTTFAutoResize* m_attackLabel[kClasses] = {};
    CCLabelTTFAutoResize* m_defenceLabel[kClasses] = {};
    CCMenuItemButton* m_ok = nullptr;
    CCMenuItemButton* m_close = nullptr;
    int m_attack[kClasses] = {};
    int m_defence[kClasses] = {};
};
