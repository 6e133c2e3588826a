/*
 * Turns frame times into progress and applies it to a node. An interval action's step adds dt and
 * calls update(t); the simple actions interpolate from values that most of them read in
 * startWithTarget, so start has to come before update. Composites convert progress back to time
 * and start, update and stop their parts themselves, never through the parts' step. A part may run
 * a callback that stops the composite in mid-update, so the loops look at m_target again as they
 * go.
 */
#include "Engine/ActionInterval.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>

#include "Engine/Array.h"
#include "Engine/Node.h"

namespace engine {
namespace {

template <class T> T* autoreleased(T* action) {
    action->autorelease();
    return action;
}

// Collects a null-terminated argument list.
std::vector<FiniteTimeAction*> collect(FiniteTimeAction* first, va_list args) {
    // The caller must end the arguments with a null FiniteTimeAction pointer, the only thing that
    // ends the loop. A null first argument gives an empty list.
    std::vector<FiniteTimeAction*> list;
    for (FiniteTimeAction* a = first; a; a = va_arg(args, FiniteTimeAction*))
        list.push_back(a);
    return list;
}

// With a moment of 1, a time of 0.999995 already counts as reached. Since a moment can count
// slightly early, callers that subtract it afterwards must cope with a tiny negative rest.
bool reached(double time, double moment) {
    return time + kActionTimeEpsilon >= moment;
}

} // namespace

// --- ActionInterval ---

bool ActionInterval::initWithDuration(float duration) {
    setDuration(duration);
    m_elapsed = 0;
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_elapsed = 0;
}

// A zero duration is done even before the first step, because 0 plus the margin is not below 0.
bool ActionInterval::isDone() const {
    return reached(m_elapsed, m_duration);
}

void ActionInterval::step(float dt) {
    m_elapsed += dt;
    // The last frame passes exactly 1, however far the elapsed time overshoots, so the end value
    // is hit precisely. The max keeps a negative elapsed time from giving a negative progress.
    float t = 1;
    if (!isDone()) t = static_cast<float>(std::max(0.0, m_elapsed / m_duration));
    update(t);
}

// --- moves ---

MoveBy* MoveBy::create(float duration, const Point& delta) {
    auto* a = new MoveBy();
    a->initWithDuration(duration);
    a->m_delta = delta;
    return autoreleased(a);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The target is used without a null check here, so start needs a real node; update checks
    // because stop() clears m_target.
    m_start = target->getPosition();
}

void MoveBy::update(float t) {
    // Computed from the start position each time, not added to the current one, so rounding does
    // not build up, and position changes made by others meanwhile are overwritten.
    if (m_target) m_target->setPosition(m_start + m_delta * t);
}

FiniteTimeAction* MoveBy::reverse() const {
    return MoveBy::create(m_duration, Point(-m_delta.x, -m_delta.y));
}

MoveTo* MoveTo::create(float duration, const Point& position) {
    auto* a = new MoveTo();
    a->initWithDuration(duration);
    a->m_end = position;
    return autoreleased(a);
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // The base has just read m_start, so the inherited update can interpolate: from x = 10 to x =
    // 30 the delta is 20, and t = 0.5 sets x = 20.
    m_delta = m_end - m_start;
}

// --- scales ---

ScaleTo* ScaleTo::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    auto* a = new ScaleTo();
    a->initWithDuration(duration);
    a->m_endX = scaleX;
    a->m_endY = scaleY;
    return autoreleased(a);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_startX = target->getScaleX();
    m_startY = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (!m_target) return;
    m_target->setScaleX(m_startX + (m_endX - m_startX) * t);
    m_target->setScaleY(m_startY + (m_endY - m_startY) * t);
}

ScaleBy* ScaleBy::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY) {
    auto* a = new ScaleBy();
    a->initWithDuration(duration);
    a->m_byX = scaleX;
    a->m_byY = scaleY;
    return autoreleased(a);
}

void ScaleBy::startWithTarget(Node* target) {
    // The base call must come first, since it reads the start scale that the end is derived from.
    // A scale of 2 with a factor of 1.5 ends at 3.
    ScaleTo::startWithTarget(target);
    m_endX = m_startX * m_byX;
    m_endY = m_startY * m_byY;
}

FiniteTimeAction* ScaleBy::reverse() const {
    // The inverse factor undoes the scaling, 4 becoming 0.25. A factor of 0 has no inverse and
    // stays 0.
    return ScaleBy::create(m_duration, m_byX != 0 ? 1 / m_byX : 0, m_byY != 0 ? 1 / m_byY : 0);
}

// --- rotations ---

RotateTo* RotateTo::create(float duration, float angle) {
    auto* a = new RotateTo();
    a->initWithDuration(duration);
    a->m_end = angle;
    return autoreleased(a);
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // From 350 to 10 degrees the raw difference is -340; adding 360 makes it 20, so the node turns
    // forward and ends at 370, the same direction as 10. A difference of exactly 180 either way is
    // kept as it is.
    m_start = std::fmod(target->getRotation(), 360.0f);
    m_diff = std::fmod(m_end - m_start, 360.0f);
    if (m_diff > 180) m_diff -= 360;
    if (m_diff < -180) m_diff += 360;
}

void RotateTo::update(float t) {
    if (m_target) m_target->setRotation(m_start + m_diff * t);
}

RotateBy* RotateBy::create(float duration, float deltaAngle) {
    auto* a = new RotateBy();
    a->initWithDuration(duration);
    a->m_delta = deltaAngle;
    return autoreleased(a);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getRotation();
}

void RotateBy::update(float t) {
    if (m_target) m_target->setRotation(m_start + m_delta * t);
}

FiniteTimeAction* RotateBy::reverse() const {
    return RotateBy::create(m_duration, -m_delta);
}

// --- fades ---

namespace {
unsigned char opacityAt(float from, float to, float t) {
    // Clamping comes before the cast, so a progress outside 0 to 1 cannot wrap round the byte.
    // Halfway through a fade 127.5 rounds to 128.
    return static_cast<unsigned char>(std::lround(std::clamp(from + (to - from) * t, 0.0f, 255.0f)));
}
} // namespace

FadeIn* FadeIn::create(float duration) {
    auto* a = new FadeIn();
    a->initWithDuration(duration);
    return autoreleased(a);
}

void FadeIn::update(float t) {
    if (m_target) m_target->setOpacity(opacityAt(0, 255, t));
}

FadeOut* FadeOut::create(float duration) {
    auto* a = new FadeOut();
    a->initWithDuration(duration);
    return autoreleased(a);
}

void FadeOut::update(float t) {
    if (m_target) m_target->setOpacity(opacityAt(255, 0, t));
}

FadeTo* FadeTo::create(float duration, unsigned char opacity) {
    auto* a = new FadeTo();
    a->initWithDuration(duration);
    a->m_to = opacity;
    return autoreleased(a);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_from = target->getOpacity();
}

void FadeTo::update(float t) {
    if (m_target) m_target->setOpacity(opacityAt(m_from, m_to, t));
}

// --- delay ---

DelayTime* DelayTime::create(float duration) {
    auto* a = new DelayTime();
    a->initWithDuration(duration);
    return autoreleased(a);
}

FiniteTimeAction* DelayTime::reverse() const {
    return DelayTime::create(m_duration);
}

// --- lists ---

ActionList::~ActionList() {
    for (FiniteTimeAction* a : m_actions)
        a->release();
}

std::vector<FiniteTimeAction*> ActionList::fromArray(Array* actions) {
    std::vector<FiniteTimeAction*> list;
    if (!actions) return list;
    // Null elements and objects that are not finite-time actions are dropped silently.
    for (Object* o : *actions)
        if (auto* a = dynamic_cast<FiniteTimeAction*>(o)) list.push_back(a);
    return list;
}

// --- Sequence ---

Sequence* Sequence::create(FiniteTimeAction* first, ...) {
    va_list args;
    va_start(args, first);
    std::vector<FiniteTimeAction*> list = collect(first, args);
    va_end(args);
    return create(list);
}

Sequence* Sequence::createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two) {
    // A null part makes the whole result null here, whereas the vector form just skips nulls.
    return one && two ? create(std::vector<FiniteTimeAction*>{one, two}) : nullptr;
}

// Also fills m_starts, so it must run once per sequence, as make() does. Durations 1, 0 and 2 give
// starts 0, 1 and 1 and a total of 3. The starts are not updated if a part's duration changes
// later.
float Sequence::durationOf() {
    double total = 0;
    for (FiniteTimeAction* a : m_actions) {
        m_starts.push_back(total);
        total += a->getDuration();
    }
    return static_cast<float>(total);
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The first part is not started here but in update, like the others.
    m_current = 0;
    m_currentStarted = false;
}

void Sequence::stop() {
    // Parts that finished were stopped in update, and later ones were never started, so only the
    // current one can need a stop.
    if (m_currentStarted && m_current < m_actions.size()) m_actions[m_current]->stop();
    m_currentStarted = false;
    ActionInterval::stop();
}

void Sequence::update(float t) {
    // For parts of 1 and 2 seconds, t = 0.5 is time 1.5: the first part finishes, the second
    // starts and gets progress (1.5 - 1) / 2 = 0.25, all in one call.
    const double time = t >= 1 ? m_duration : static_cast<double>(t) * m_duration;
    while (m_current < m_actions.size() && m_target) {
        FiniteTimeAction* action = m_actions[m_current];
        const double start = m_starts[m_current];
        const double duration = action->getDuration();
        if (!m_currentStarted) {
            if (!reached(time, start)) break;
            // Started only when its moment comes, so the part reads the node's state as the
            // previous part left it.
            action->startWithTarget(m_target);
            m_currentStarted = true;
        }
        // At t = 1 every remaining part is finished whatever the sums say, because the float total
        // may differ slightly from the double starts.
        if (t >= 1 || reached(time, start + duration)) {
            // Done: take the end value, then pass the rest of the time on to the next action.
            RefPtr<FiniteTimeAction> keep(action);
            // The end value has to be applied before stop(), which clears the part's target.
            action->update(1);
            action->stop();
            ++m_current;
            m_currentStarted = false;
            continue;
        }
        // The max covers a part started within the margin, when time is still just below start. A
        // zero duration does not get here, as such a part is reached as soon as it starts.
        action->update(static_cast<float>(std::max(0.0, (time - start) / duration)));
        break;
    }
}

// --- Spawn ---

Spawn* Spawn::create(FiniteTimeAction* first, ...) {
    va_list args;
    va_start(args, first);
    std::vector<FiniteTimeAction*> list = collect(first, args);
    va_end(args);
    return create(list);
}

Spawn* Spawn::createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two) {
    return one && two ? create(std::vector<FiniteTimeAction*>{one, two}) : nullptr;
}

float Spawn::durationOf() {
    float longest = 0;
    for (FiniteTimeAction* a : m_actions)
        longest = std::max(longest, a->getDuration());
    return longest;
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // update and stop index these flags by part, and a restart has to clear them.
    m_finished.assign(m_actions.size(), false);
    for (FiniteTimeAction* a : m_actions)
        a->startWithTarget(target);
}

void Spawn::stop() {
    for (std::size_t i = 0; i < m_actions.size(); ++i)
        if (i < m_finished.size() && !m_finished[i]) {
            // Marked before the call, so a nested stop() does not stop the same part again.
            m_finished[i] = true;
            m_actions[i]->stop();
        }
    ActionInterval::stop();
}

void Spawn::update(float t) {
    const double time = t >= 1 ? m_duration : static_cast<double>(t) * m_duration;
    for (std::size_t i = 0; i < m_actions.size() && m_target; ++i) {
        if (m_finished[i]) continue;
        FiniteTimeAction* action = m_actions[i];
        const double duration = action->getDuration();
        // With parts of 1 and 2 seconds, t = 0.5 is time 1: the first part finishes now and the
        // second gets 0.5.
        if (t >= 1 || reached(time, duration)) {
            RefPtr<FiniteTimeAction> keep(action);
            // Set before update(1): if a callback in it stops this spawn, stop() skips this part,
            // and the line below stops it.
            m_finished[i] = true;
            action->update(1);
            action->stop();
        } else {
            action->update(static_cast<float>(time / duration));
        }
    }
}

// --- Repeat ---

Repeat::~Repeat() {
    if (m_inner) m_inner->release();
}

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times) {
    if (!action) return nullptr;
    auto* r = new Repeat();
    action->retain();
    r->m_inner = action;
    r->m_times = times;
    r->initWithDuration(static_cast<float>(static_cast<double>(action->getDuration()) * times));
    return autoreleased(r);
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_done = 0;
    // With zero times the inner action is never started, and update returns at once.
    m_innerRunning = m_times > 0;
    if (m_innerRunning) m_inner->startWithTarget(target);
}

void Repeat::stop() {
    if (m_innerRunning) m_inner->stop();
    m_innerRunning = false;
    ActionInterval::stop();
}

void Repeat::update(float t) {
    if (!m_target || m_done >= m_times) return;
    const double one = m_inner->getDuration();
    // Rounds completed by now; an instant action completes every round at once.
    double rounds = m_times;
    // Four rounds of 0.5 seconds last 2 seconds; t = 0.6 gives 2.4 rounds, so two rounds complete
    // and the third gets progress 0.4.
    if (one > kActionTimeEpsilon && t < 1) rounds = static_cast<double>(t) * m_duration / one;
    while (m_done < m_times && (t >= 1 || rounds + kActionTimeEpsilon >= m_done + 1.0)) {
        m_inner->update(1);
        m_inner->stop();
        ++m_done;
        m_innerRunning = false;
        // No restart after the last round, which leaves the node at that round's end value.
        if (m_done < m_times && m_target) {
            m_inner->startWithTarget(m_target);
            m_innerRunning = true;
        }
    }
    if (m_innerRunning) m_inner->update(static_cast<float>(std::clamp(rounds - m_done, 0.0, 1.0)));
}

// --- RepeatForever ---

RepeatForever::~RepeatForever() {
    if (m_inner) m_inner->release();
}

RepeatForever* RepeatForever::create(ActionInterval* action) {
    if (!action) return nullptr;
    auto* r = new RepeatForever();
    action->retain();
    r->m_inner = action;
    r->initWithDuration(action->getDuration());
    return autoreleased(r);
}

void RepeatForever::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // This class's step counts time here, within the current round, and leaves m_elapsed at 0.
    m_innerElapsed = 0;
    m_inner->startWithTarget(target);
}

void RepeatForever::stop() {
    m_inner->stop();
    ActionInterval::stop();
}

void RepeatForever::step(float dt) {
    if (!m_target) return;
    const double one = m_inner->getDuration();
    m_innerElapsed += dt;
    // Such a short round cannot use the loop below: reached(0, one) is already true, so the loop
    // would not end.
    if (one <= kActionTimeEpsilon) {
        // An instant round runs once a frame.
        m_inner->update(1);
        m_inner->stop();
        if (m_target) m_inner->startWithTarget(m_target);
        m_innerElapsed = 0;
        return;
    }
    // A long frame can complete several rounds: with rounds of 1 second and 2.3 seconds elapsed,
    // two complete and the next gets progress 0.3.
    while (reached(m_innerElapsed, one) && m_target) {
        RefPtr<ActionInterval> keep(m_inner);
        m_inner->update(1);
        m_inner->stop();
        // A round may end up to the margin early, which would leave a negative rest without the
        // max.
        m_innerElapsed = std::max(0.0, m_innerElapsed - one);
        if (m_target) m_inner->startWithTarget(m_target);
    }
    if (m_target) m_inner->update(static_cast<float>(m_innerElapsed / one));
}

} // namespace engine
