// The army detail popup (screen tag 35), at its least: it keeps the attack and defence values of the five arms
// classes (5102 to 5106) that the military module's army detail answer gives it; the battle report feature draws
// them.
#pragma once

#include "Engine/Layer.h"

class PlayerAttackDefendInfo : public engine::Layer {
public:
    static constexpr int kClasses = 5;

    ENGINE_CREATE_FUNC(PlayerAttackDefendInfo)

    // Five attack and five defence values, in class order (nothing for null).
    virtual void SetArmyInfoAttackDefend(const int* attack, const int* defence) {
        if (!attack || !defence) return;
        for (int i = 0; i < kClasses; ++i) {
            m_attack[i] = attack[i];
            m_defence[i] = defence[i];
        }
    }
    const int* getAttack() const { return m_attack; }
    const int* getDefence() const { return m_defence; }

private:
    int m_attack[kClasses] = {};
    int m_defence[kClasses] = {};
};
