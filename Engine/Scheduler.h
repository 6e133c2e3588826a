// Runs timed callbacks: a selector on a target every `interval` seconds (for ever, a number of times, or
// once after a delay), and per-frame `update(dt)` calls. Rules:
// - a timer fires at most once per frame, however much time passed; its elapsed time then restarts from 0
//   (no catch-up), and the callback receives the time since its previous firing;
// - interval 0 fires every frame; the first firing comes after `delay` (repeating timers) or `interval`;
// - update targets run first (by priority, then in scheduling order), then the due timers in the order
//   they were first scheduled;
// - scheduling a selector that is already scheduled on the target only changes its interval (and repeat,
//   delay) and keeps its elapsed time and its place;
// - a paused target's timers and updates wait, without catching up when resumed;
// - callbacks may schedule and unschedule anything, themselves included: a removed entry is never called
//   again, and entries added during a frame start with the next one.
// Targets are not retained: a target must unschedule before it goes (nodes do so in their clean-up and
// destructor). Rendering thread only.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "Engine/Object.h"
#include "Engine/Selector.h"

namespace engine {

class Scheduler {
public:
    static constexpr unsigned int kRepeatForever = 0xfffffffe;

    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // `repeat` counts the firings after the first (0: once); kRepeatForever never ends.
    void scheduleSelector(SEL_Schedule selector, Object* target, float interval, unsigned int repeat, float delay,
                          bool paused);
    void scheduleSelector(SEL_Schedule selector, Object* target, float interval, bool paused);
    void unscheduleSelector(SEL_Schedule selector, Object* target);
    bool isScheduled(SEL_Schedule selector, Object* target) const;

    // Calls target->update(dt) every frame; lower priorities first.
    void scheduleUpdateForTarget(Object* target, int priority, bool paused);
    void unscheduleUpdateForTarget(Object* target);

    void unscheduleAllForTarget(Object* target);
    void unscheduleAll();

    void pauseTarget(Object* target);
    void resumeTarget(Object* target);
    bool isTargetPaused(Object* target) const;

    // One frame: updates, then due timers.
    void update(float dt);

    // Live timers plus update entries (for tests and the tree dump).
    std::size_t entryCount() const;

private:
    struct Timer {
        Object* target;
        SEL_Schedule selector;
        double interval;
        double delay;
        double elapsed;
        unsigned int repeat;
        unsigned int fired;
        bool useDelay;
        bool dead;
    };
    struct Update {
        Object* target;
        int priority;
        std::uint64_t order;
        bool dead;
    };
    struct TargetState {
        bool paused = false;
        int entries = 0;
    };

    Timer* findTimer(SEL_Schedule selector, Object* target);
    const Timer* findTimer(SEL_Schedule selector, Object* target) const;
    TargetState& stateFor(Object* target, bool paused);
    void dropEntry(Object* target);
    void compact();
    bool paused(Object* target) const;

    std::vector<Timer> m_timers;
    std::vector<Update> m_updates;
    std::unordered_map<Object*, TargetState> m_targets;
    std::uint64_t m_order = 0;
    int m_updating = 0;
    bool m_dirty = false;
};

} // namespace engine
