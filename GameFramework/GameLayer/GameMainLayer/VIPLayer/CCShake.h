// A shake of its target: each step puts the target at its start position plus a random offset of up to the
// strength on each axis, the offset growing with the progress t. Stopping (at the end, or when removed) puts the
// target back at its start position. The offsets come from the engine's seedable random source (rangeRandom).
#pragma once

#include "Engine/ActionInterval.h"

// min + (max − min) × r, r the random source's next 31-bit number over 2^31 (a fraction in [0, 1)).
float rangeRandom(float min, float max);

class CCShake : public engine::ActionInterval {
public:
    CCShake() = default;
    ~CCShake() override = default;

    static CCShake* create(float duration, float strength);
    static CCShake* createWithStrength(float duration, float strengthX, float strengthY);
    bool initWithDuration(float duration, float strengthX, float strengthY);

    void startWithTarget(engine::Node* target) override;
    void update(float t) override;
    void stop() override;

    float getStartX() const { return m_startX; }
    float getStartY() const { return m_startY; }

protected:
    // A new shake of the kind with the strengths, autoreleased; null when it cannot be set up.
    template <class Kind> static Kind* createKind(float duration, float strengthX, float strengthY) {
        auto* shake = new Kind();
        if (!shake->initWithDuration(duration, strengthX, strengthY)) {
            delete shake;
            return nullptr;
        }
        shake->autorelease();
        return shake;
    }
    // Places the target at the start position plus random offsets scaled by `factor`.
    void shakeBy(float factor);

    float m_startX = 0;
    float m_startY = 0;
    float m_strengthX = 0;
    float m_strengthY = 0;
};
