#include "GameFramework/GameLayer/GameMainLayer/VIPLayer/CCFallOffShake.h"

CCFallOffShake* CCFallOffShake::create(float duration, float strength) {
    return createWithStrength(duration, strength, strength);
}

CCFallOffShake* CCFallOffShake::createWithStrength(float duration, float strengthX, float strengthY) {
    auto* shake = new CCFallOffShake();
    if (!shake->initWithDuration(duration, strengthX, strengthY)) {
        delete shake;
        return nullptr;
    }
    shake->autorelease();
    return shake;
}

void CCFallOffShake::update(float) {
    float rate = 0;
    if (m_duration > 0) rate = static_cast<float>((m_duration - m_elapsed) / m_duration);
    if (rate < 0) rate = 0;
    shakeBy(rate);
}
