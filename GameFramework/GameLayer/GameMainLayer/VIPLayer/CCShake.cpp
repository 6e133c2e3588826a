/*
 * Moves a node at random around the position it had when the action started. startWithTarget must
 * record that position before update or stop uses it.
 */
#include "GameFramework/GameLayer/GameMainLayer/VIPLayer/CCShake.h"

#include "Engine/Node.h"
#include "Engine/Random.h"

// From -4 to 4, a fraction of 0.75 gives -4 + 8 x 0.75 = 2.
float rangeRandom(float min, float max) {
    const double r = static_cast<double>(engine::Random::shared()->next()) / 2147483648.0;
    return static_cast<float>(min + (static_cast<double>(max) - min) * r);
}

CCShake* CCShake::create(float duration, float strength) {
    return createWithStrength(duration, strength, strength);
}

CCShake* CCShake::createWithStrength(float duration, float strengthX, float strengthY) {
    return createKind<CCShake>(duration, strengthX, strengthY);
}

bool CCShake::initWithDuration(float duration, float strengthX, float strengthY) {
    if (!ActionInterval::initWithDuration(duration)) return false;
    m_strengthX = strengthX;
    m_strengthY = strengthY;
    return true;
}

void CCShake::startWithTarget(engine::Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target) return;
    m_startX = target->getPosition().x;
    m_startY = target->getPosition().y;
}

void CCShake::shakeBy(float factor) {
    const float dx = rangeRandom(-m_strengthX, m_strengthX) * factor;
    const float dy = rangeRandom(-m_strengthY, m_strengthY) * factor;
    // Offsets are added to the stored start, not to the current position, so the steps do not add
    // up to a drift.
    if (m_target) m_target->setPosition(engine::Point(m_startX + dx, m_startY + dy));
}

void CCShake::update(float t) {
    shakeBy(t);
}

void CCShake::stop() {
    // Comes before the base stop, after which m_target may no longer be set.
    if (m_target) m_target->setPosition(engine::Point(m_startX, m_startY));
    ActionInterval::stop();
}
