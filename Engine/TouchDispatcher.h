// Hands touches to the registered handlers. Rules:
// 1. Targeted handlers come before standard ones, in ascending priority (the most negative first); at equal
//    priority the handler registered later is asked first. Registering a registered handler again replaces
//    its priority and swallowing (the last call wins) and counts as the later registration.
// 2. A targeted handler's `ccTouchBegan` claims a touch by answering true; the touch's later phases go only
//    to the handlers that claimed it. A claim that swallows hides the touch from every later targeted
//    handler and from the standard handlers, for the touch's whole life; one without swallowing leaves it
//    visible.
// 3. Standard handlers get, in one set, the touches of the event that no claim swallowed and that no window's
//    opening (5b) or steal (6) took from them.
// 4. Changes during a dispatch are safe: a handler removed while touches are being handed out gets no
//    further callback (none for the touches it claimed either); additions and priority changes take effect
//    when the dispatch ends. The Object behind each handler is retained while it is registered, and a
//    removed one is released only after the dispatch, so a handler may free its own node from any callback.
// 5. The dispatcher does not test visibility; handlers do.
// 5c. What a list cuts off takes no touch: a handler whose Object is a node is offered a finger only where it begins
//     inside the clip of every ancestor that clips its children (`Node::shownThroughClippingAncestors`), wherever
//     the handler itself would claim. The node's own clip does not count, so a scroll view still takes the drags that
//     begin inside it. A targeted handler refused so is skipped at that began, as if it claimed nothing; a standard
//     handler gets nothing of that finger for its whole life. Later phases are not asked: a drag that began where the
//     node is shown goes on outside its list.
// 5a. The filter (when one is set) is the game's rule of which handlers a touch may reach (those of the window on
//     top). A began skips the targeted handlers it refuses. It is asked again of each claimer at every later
//     phase: a claimer it refuses then (a window opened above while the finger was down) gets `ccTouchCancelled`
//     in place of that phase and lets the touch go, so a held press does not act when it is lifted. A filter may
//     work its answers out once a dispatch: `generation()` changes when a dispatch begins and with every
//     registration change asked for during one (pending ones included), so a window opened or closed by a
//     callback counts for the rest of that dispatch.
// 5b. The cover count (when one is set) is the game's count of the windows that have opened above the standard
//     handlers. A finger the standard handlers got under one count is theirs no more once the count differs: they
//     get `ccTouchesCancelled` with it (once a targeted handler's registration is applied, or at its next phase in
//     place of that phase) and nothing more of it until it is lifted, so a map drag stops under a window that
//     opened during it.
//     The targeted handlers that claimed the finger keep it (the filter decides for them); a finger put down
//     later reaches the standard handlers as before.
// 6. Claim and steal: `claimTouch` adds a finger that is down to a targeted handler's claimed set (its later
//    phases then reach that handler). `cancelTouches` cancels fingers for every handler that holds them: each
//    targeted handler that claimed one gets `ccTouchCancelled` and lets it go, the standard handlers get
//    `ccTouchesCancelled` with those no claim swallowed; the fingers stay down, hidden from the standard
//    handlers for the rest of their life. A widget that takes a touch over (a sliding page layer) cancels it,
//    then claims it back, and so receives its moves and its end alone. Both may be called from a callback.
//
// Touches come in through the injector below, in window points (origin top left) with millisecond times:
// the host's touch exports and the tests use it. At most kMaxTouches fingers are down at once; a began for
// a finger already down, and a later phase for a finger that is not down, are ignored.
// Rendering thread only.
#pragma once

#include <memory>
#include <vector>

#include "Engine/Event.h"
#include "Engine/Geometry.h"
#include "Engine/Object.h"

namespace engine {

class Object;
class Set;
class StandardTouchDelegate;
class TargetedTouchDelegate;
class Touch;
class TouchDelegate;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

struct TouchInput {
    int id;
    Point windowPoint;
    long long timeMs;
};

class TouchDispatcher {
public:
    static constexpr unsigned int kMaxTouches = 10;

    TouchDispatcher() = default;
    ~TouchDispatcher();
    TouchDispatcher(const TouchDispatcher&) = delete;
    TouchDispatcher& operator=(const TouchDispatcher&) = delete;

    void addTargetedDelegate(TargetedTouchDelegate* delegate, int priority, bool swallowsTouches);
    void addStandardDelegate(StandardTouchDelegate* delegate, int priority);
    void removeDelegate(TouchDelegate* delegate);
    void removeAllDelegates();
    void setPriority(int priority, TouchDelegate* delegate);

    // Asked before a targeted handler is (at a began, and of a claimer at each later phase); false skips that
    // handler at a began and cancels its claim later. Null asks all.
    using TargetedFilter = bool (*)(TouchDelegate* delegate);
    void setTargetedFilter(TargetedFilter filter) { m_filter = filter; }
    TargetedFilter targetedFilter() const { return m_filter; }
    // Changes when a dispatch begins and with every registration change asked for; never the same twice in the
    // process, whatever dispatcher. What a filter works out of the registrations inside a dispatch holds while it
    // is unchanged.
    unsigned long long generation() const { return m_generation; }
    bool dispatching() const { return m_dispatching > 0; }

    // The count of windows opened above the standard handlers (rule 5b); null: none ever opens.
    using CoverCount = unsigned long long (*)();
    void setCoverCount(CoverCount count) { m_coverCount = count; }
    CoverCount coverCount() const { return m_coverCount; }

    // Whether the handler is registered (as it will be once a running dispatch ends), and how.
    bool isRegistered(TouchDelegate* delegate) const;
    bool findTargeted(TouchDelegate* delegate, int* priority, bool* swallows) const;
    // The targeted handlers in the order they are asked.
    std::vector<TouchDelegate*> targetedOrder() const;
    // The targeted handlers registered as they will be once a running dispatch ends (in no particular order).
    std::vector<TouchDelegate*> registeredTargeted() const;

    enum class ClaimResult { Claimed, AlreadyClaimed, NotRegistered, NotDown };
    // Adds a finger that is down to the claimed set of the handler's (targeted) registration.
    ClaimResult claimTouch(TouchDelegate* delegate, Touch* touch);
    // Whether the handler's registration holds the touch.
    bool holdsTouch(TouchDelegate* delegate, const Touch* touch) const;
    // Cancels the touches (fingers that are down; others are ignored) for every handler that holds them.
    void cancelTouches(Set* touches);

    // The injector: one event of one or more fingers.
    void injectTouches(TouchPhase phase, const std::vector<TouchInput>& touches);
    void injectTouch(TouchPhase phase, int id, const Point& windowPoint, long long timeMs);
    unsigned int activeTouchCount() const { return static_cast<unsigned int>(m_active.size()); }
    // The finger that is down with this id, or null.
    const Touch* activeTouch(int id) const { return active(id); }
    // Cancels every finger that is down (an interrupted host).
    void cancelAllTouches();

private:
    struct Handler;
    using HandlerPtr = std::shared_ptr<Handler>;
    struct Pending {
        enum Kind { AddTargeted, AddStandard, Remove, RemoveAll, SetPriority } kind;
        TouchDelegate* key;
        TargetedTouchDelegate* targeted;
        StandardTouchDelegate* standard;
        int priority;
        bool swallows;
        // An addition holds the handler's Object from the call on, so it cannot go before it is applied.
        RefPtr<Object> owner;
    };

    void apply(const Pending& op);
    void insert(std::vector<HandlerPtr>& list, const HandlerPtr& handler);
    void removeNow(TouchDelegate* key);
    // `stolen`: a cancel that leaves the fingers down (cancelTouches) rather than one of a lifted finger.
    void dispatch(TouchPhase phase, const std::vector<Touch*>& touches, bool stolen = false);
    void applyPending();
    // Rule 5b: the fingers the standard handlers got under another count than `now` end for them.
    void endCoveredStandardTouches(const std::vector<HandlerPtr>& standard, unsigned long long now);
    // The same outside a dispatch, with the count asked afresh (after registration changes).
    void endCoveredStandardTouches();
    void forgetShown(const Touch* touch);
    void nextGeneration();
    bool hidden(const Touch* touch) const;
    Touch* active(int id) const;

    std::vector<HandlerPtr> m_targeted;
    std::vector<HandlerPtr> m_standard;
    std::vector<Pending> m_pending;
    std::vector<Touch*> m_active; // fingers down, retained
    std::vector<Touch*> m_hidden; // touches swallowed at began (not retained; members of m_active)
    // Fingers the standard handlers got at their began, with the cover count then (not retained; members of
    // m_active, not of m_hidden).
    struct Shown {
        Touch* touch;
        unsigned long long count;
    };
    std::vector<Shown> m_shown;
    int m_dispatching = 0;
    unsigned long long m_generation = 0;
    TargetedFilter m_filter = nullptr;
    CoverCount m_coverCount = nullptr;
    Event m_event;
};

} // namespace engine
