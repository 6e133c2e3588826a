/*
 * Swaps the progress factor of CCShake for the share of time left: 0.5 s into a 2 s shake it is
 * 1.5 / 2 = 0.75.
 */
#include "GameFramework/GameLayer/GameMainLayer/VIPLayer/CCFallOffShake.h"

CCFallOffShake* CCFallOffShake::create(float duration, float strength) {
    return createWithStrength(duration, strength, strength);
}

CCFallOffShake* CCFallOffShake::createWithStrength(float duration, float strengthX, float strengthY) {
    return createKind<CCFallOffShake>(duration, strengthX, strengthY);
}

void CCFallOffShake::update(float) {
    float rate = 0;
    if (m_duration > 0) rate = static_cast<float>((m_duration - m_elapsed) / m_duration);
    // Elapsed time past the duration would turn the factor negative.
    if (rate < 0) rate = 0;
    shakeBy(rate);
}
