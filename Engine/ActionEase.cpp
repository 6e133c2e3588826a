/*
 * Runs an inner interval action on a reshaped time curve. The inherited step computes t, each
 * update bends it and hands it to the inner action, which is started and stopped along with the
 * wrapper and never stepped itself.
 */
#include "Engine/ActionEase.h"

#include <cmath>

namespace engine {

ActionEase::~ActionEase() {
    if (m_inner) m_inner->release();
}

bool ActionEase::initWithAction(ActionInterval* action) {
    if (!action) return false;
    // This reference is the one the destructor gives back.
    action->retain();
    m_inner = action;
    return initWithDuration(action->getDuration());
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void ActionEase::stop() {
    m_inner->stop();
    ActionInterval::stop();
}

EaseIn* EaseIn::create(ActionInterval* action, float rate) {
    EaseIn* e = wrap<EaseIn>(action);
    if (e) e->m_rate = rate;
    return e;
}

void EaseIn::update(float t) {
    m_inner->update(std::pow(t, m_rate));
}

EaseOut* EaseOut::create(ActionInterval* action, float rate) {
    EaseOut* e = wrap<EaseOut>(action);
    if (e) e->m_rate = rate;
    return e;
}

void EaseOut::update(float t) {
    // A rate of 0 has no reciprocal, so t then passes through unchanged.
    m_inner->update(m_rate != 0 ? std::pow(t, 1 / m_rate) : t);
}

EaseBounceOut* EaseBounceOut::create(ActionInterval* action) {
    return wrap<EaseBounceOut>(action);
}

// For t = 0.5 the second arc applies: t becomes about -0.0455, and 7.5625 * t * t + 0.75 gives
// about 0.7656.
float EaseBounceOut::bounce(float t) {
    // Four parabolic arcs of one curve: the first rises to 1 at t = 1/2.75, the others touch 1 at their ends.
    const float k = 7.5625f;
    if (t < 1 / 2.75f) return k * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return k * t * t + 0.984375f;
}

void EaseBounceOut::update(float t) {
    m_inner->update(t >= 1 ? 1 : bounce(t));
}

} // namespace engine
