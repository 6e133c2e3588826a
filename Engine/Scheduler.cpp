/*
 * Keeps timers and per-frame updates in two vectors, with a map holding each target's pause flag
 * and count of live entries. Removal marks an entry dead, and compact erases dead entries and
 * sorts the updates once no update call is running. That delay lets callbacks change the schedule
 * while update walks the vectors by index.
 */
#include "Engine/Scheduler.h"

#include <algorithm>

namespace engine {
namespace {

// Frame times are sums of float steps; a timer or action whose time is reached within this margin is due.
constexpr double kTimeEpsilon = 1e-5;

} // namespace

// The pointer holds until m_timers next grows or is compacted. Dead timers are passed over, so a
// selector removed during a frame can be scheduled afresh in that frame.
Scheduler::Timer* Scheduler::findTimer(SEL_Schedule selector, Object* target) {
    for (Timer& t : m_timers)
        if (!t.dead && t.target == target && t.selector == selector) return &t;
    return nullptr;
}

const Scheduler::Timer* Scheduler::findTimer(SEL_Schedule selector, Object* target) const {
    return const_cast<Scheduler*>(this)->findTimer(selector, target);
}

Scheduler::TargetState& Scheduler::stateFor(Object* target, bool paused) {
    auto it = m_targets.find(target);
    // The paused argument counts only for a target without entries; a known target keeps its
    // present state.
    if (it == m_targets.end()) it = m_targets.emplace(target, TargetState{paused, 0}).first;
    return it->second;
}

// The caller must already have marked the entry dead. Dropping a target's last entry also forgets
// its pause flag.
void Scheduler::dropEntry(Object* target) {
    auto it = m_targets.find(target);
    if (it != m_targets.end() && --it->second.entries <= 0) m_targets.erase(it);
    m_dirty = true;
    if (m_updating == 0) compact();
}

bool Scheduler::paused(Object* target) const {
    auto it = m_targets.find(target);
    return it != m_targets.end() && it->second.paused;
}

void Scheduler::scheduleSelector(SEL_Schedule selector, Object* target, float interval, unsigned int repeat,
                                 float delay, bool paused) {
    if (!selector || !target) return;
    if (interval < 0) interval = 0;
    if (Timer* t = findTimer(selector, target)) {
        t->interval = interval;
        t->repeat = repeat;
        if (delay > 0 && t->fired == 0) t->delay = delay;
        return;
    }
    ++stateFor(target, paused).entries;
    // Without a delay the first firing waits for the interval.
    m_timers.push_back(Timer{target, selector, interval, delay, 0.0, repeat, 0, delay > 0, false});
}

void Scheduler::scheduleSelector(SEL_Schedule selector, Object* target, float interval, bool paused) {
    scheduleSelector(selector, target, interval, kRepeatForever, 0, paused);
}

void Scheduler::unscheduleSelector(SEL_Schedule selector, Object* target) {
    if (Timer* t = findTimer(selector, target)) {
        t->dead = true;
        dropEntry(target);
    }
}

bool Scheduler::isScheduled(SEL_Schedule selector, Object* target) const {
    return findTimer(selector, target) != nullptr;
}

void Scheduler::scheduleUpdateForTarget(Object* target, int priority, bool paused) {
    if (!target) return;
    for (Update& u : m_updates)
        if (!u.dead && u.target == target) {
            u.priority = priority;
            m_dirty = true;
            return;
        }
    ++stateFor(target, paused).entries;
    // The growing order number settles ties between equal priorities.
    m_updates.push_back(Update{target, priority, m_order++, false});
    m_dirty = true;
    if (m_updating == 0) compact();
}

void Scheduler::unscheduleUpdateForTarget(Object* target) {
    for (Update& u : m_updates)
        if (!u.dead && u.target == target) {
            u.dead = true;
            dropEntry(target);
            return;
        }
}

void Scheduler::unscheduleAllForTarget(Object* target) {
    if (!target || m_targets.find(target) == m_targets.end()) return;
    for (Timer& t : m_timers)
        if (!t.dead && t.target == target) t.dead = true;
    for (Update& u : m_updates)
        if (!u.dead && u.target == target) u.dead = true;
    // The whole record goes at once, pause flag included, so the entries need no counting down.
    m_targets.erase(target);
    m_dirty = true;
    if (m_updating == 0) compact();
}

void Scheduler::unscheduleAll() {
    for (Timer& t : m_timers)
        t.dead = true;
    for (Update& u : m_updates)
        u.dead = true;
    m_targets.clear();
    m_dirty = true;
    if (m_updating == 0) compact();
}

void Scheduler::pauseTarget(Object* target) {
    auto it = m_targets.find(target);
    if (it != m_targets.end()) it->second.paused = true;
}

void Scheduler::resumeTarget(Object* target) {
    auto it = m_targets.find(target);
    if (it != m_targets.end()) it->second.paused = false;
}

bool Scheduler::isTargetPaused(Object* target) const {
    return paused(target);
}

// Dead entries may still sit in the vectors during an update, so they are left out.
std::size_t Scheduler::entryCount() const {
    std::size_t n = 0;
    for (const Timer& t : m_timers)
        n += t.dead ? 0 : 1;
    for (const Update& u : m_updates)
        n += u.dead ? 0 : 1;
    return n;
}

// Moves and erases elements, so it must not run while update is indexing the vectors; callers
// check m_updating first. Timers keep their scheduling order.
void Scheduler::compact() {
    m_timers.erase(std::remove_if(m_timers.begin(), m_timers.end(), [](const Timer& t) { return t.dead; }),
                   m_timers.end());
    m_updates.erase(std::remove_if(m_updates.begin(), m_updates.end(), [](const Update& u) { return u.dead; }),
                    m_updates.end());
    std::stable_sort(m_updates.begin(), m_updates.end(), [](const Update& a, const Update& b) {
        return a.priority != b.priority ? a.priority < b.priority : a.order < b.order;
    });
    m_dirty = false;
}

void Scheduler::update(float dt) {
    if (m_dirty && m_updating == 0) compact();
    // A counter rather than a flag, so that an update nested in a callback does not compact under
    // the outer loop.
    ++m_updating;
    // Entries are read by index and copied before each call: callbacks may append (reallocating) or kill.
    const std::size_t updates = m_updates.size();
    for (std::size_t i = 0; i < updates; ++i) {
        Update u = m_updates[i];
        if (u.dead || paused(u.target)) continue;
        u.target->update(dt);
    }
    const std::size_t timers = m_timers.size();
    for (std::size_t i = 0; i < timers; ++i) {
        Timer& t = m_timers[i];
        if (t.dead || paused(t.target)) continue;
        t.elapsed += dt;
        const double due = t.useDelay ? t.delay : t.interval;
        if (t.elapsed + kTimeEpsilon < due) continue;
        // Everything needed from t is read or written before the callback, which may grow m_timers
        // and leave the reference dangling.
        const float since = static_cast<float>(t.elapsed);
        t.elapsed = 0;
        t.useDelay = false;
        ++t.fired;
        Object* target = t.target;
        SEL_Schedule selector = t.selector;
        // With repeat 2 the third firing makes fired 3, which ends the timer. It is marked dead
        // before its last call, so the callback can schedule the same selector anew. The entry
        // stays in place meanwhile, because m_updating is above zero.
        if (t.repeat != kRepeatForever && t.fired > t.repeat) {
            t.dead = true;
            dropEntry(target);
        }
        invokeSelector(target, selector, since);
    }
    --m_updating;
    if (m_dirty && m_updating == 0) compact();
}

} // namespace engine
