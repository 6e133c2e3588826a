/*
 * Turns injected finger events into handler callbacks. injectTouches finds or creates the Touch of
 * each finger and passes the event to dispatch, which asks the targeted handlers finger by finger
 * and then gives the standard handlers what is left as one set. Registration calls go through
 * apply, which acts at once when idle and queues while m_dispatching is above zero. m_hidden,
 * m_shown and each handler's withheld list keep unretained pointers to members of m_active, so a
 * finger must leave them before injectTouches releases it.
 */
#include "Engine/TouchDispatcher.h"

#include <algorithm>

#include "Engine/Log.h"
#include "Engine/Node.h"
#include "Engine/Object.h"
#include "Engine/Set.h"
#include "Engine/StandardTouchDelegate.h"
#include "Engine/TargetedTouchDelegate.h"
#include "Engine/Touch.h"

namespace engine {

// One registration, shared between the dispatcher's list and the copies a walk holds, so a removed
// flag set through the list is seen by the walk at once.
struct TouchDispatcher::Handler {
    TouchDelegate* key;
    TargetedTouchDelegate* targeted;
    StandardTouchDelegate* standard;
    // Keeps the Object alive until the last holder of this Handler lets go, which may be a walk's
    // copy.
    RefPtr<Object> owner;
    int priority;
    bool swallows;
    bool removed = false;
    std::vector<RefPtr<Touch>> claimed;
    // Standard: the fingers down that began where a clipping ancestor of the handler's node hid them (members of
    // m_active, not retained).
    std::vector<const Touch*> withheld;

    bool claims(const Touch* t) const {
        return std::any_of(claimed.begin(), claimed.end(), [t](const RefPtr<Touch>& c) { return c.get() == t; });
    }
    // Drops the claim and the withholding together, as both last for one finger's life. A pointer
    // left in withheld could match a later Touch allocated at the same address.
    void unclaim(const Touch* t) {
        claimed.erase(
            std::remove_if(claimed.begin(), claimed.end(), [t](const RefPtr<Touch>& c) { return c.get() == t; }),
            claimed.end());
        withheld.erase(std::remove(withheld.begin(), withheld.end(), t), withheld.end());
    }
    // Rule 5c: whether a finger that begins here may reach the handler.
    bool shownAt(const Touch* t) const {
        // An owner that is null or no Node has no clipping ancestors to ask, so it counts as
        // shown.
        const auto* node = dynamic_cast<const Node*>(owner.get());
        return !node || node->shownThroughClippingAncestors(t->getLocation());
    }
};

namespace {

// The touches of `all` that the standard handler follows: all of them, unless it withholds some (null: none left).
RefPtr<Set> followedBy(const std::vector<const Touch*>& withheld, Set* all) {
    // Handlers that withhold nothing share the caller's set; a new one is built only where the
    // contents may differ.
    if (withheld.empty()) return RefPtr<Set>(all);
    RefPtr<Set> own(Set::create());
    for (Object* o : *all)
        if (std::find(withheld.begin(), withheld.end(), dynamic_cast<const Touch*>(o)) == withheld.end())
            own->addObject(o);
    return own->count() > 0 ? own : RefPtr<Set>();
}

} // namespace

TouchDispatcher::~TouchDispatcher() {
    // Gives back the reference held for each finger still down; no handler is told.
    for (Touch* t : m_active)
        t->release();
}

// --- registration ---

void TouchDispatcher::addTargetedDelegate(TargetedTouchDelegate* delegate, int priority, bool swallowsTouches) {
    if (!delegate) return;
    apply(Pending{Pending::AddTargeted, delegate, delegate, nullptr, priority, swallowsTouches,
                  RefPtr<Object>(delegate->touchDelegateOwner())});
    // A window that takes touches may have opened over a map drag.
    endCoveredStandardTouches();
}

void TouchDispatcher::addStandardDelegate(StandardTouchDelegate* delegate, int priority) {
    if (!delegate) return;
    apply(Pending{Pending::AddStandard, delegate, nullptr, delegate, priority, false,
                  RefPtr<Object>(delegate->touchDelegateOwner())});
}

void TouchDispatcher::removeDelegate(TouchDelegate* delegate) {
    if (!delegate) return;
    apply(Pending{Pending::Remove, delegate, nullptr, nullptr, 0, false, {}});
}

void TouchDispatcher::removeAllDelegates() {
    apply(Pending{Pending::RemoveAll, nullptr, nullptr, nullptr, 0, false, {}});
}

void TouchDispatcher::setPriority(int priority, TouchDelegate* delegate) {
    if (!delegate) return;
    apply(Pending{Pending::SetPriority, delegate, nullptr, nullptr, priority, false, {}});
}

void TouchDispatcher::nextGeneration() {
    static unsigned long long s_last = 0; // shared by every dispatcher, so no value comes back
    // Counting starts at 1, so 0 means this dispatcher has neither dispatched nor been asked for a
    // change.
    m_generation = ++s_last;
}

void TouchDispatcher::apply(const Pending& op) {
    // Comes before the queueing branch, so answers a filter has cached expire even when the change
    // itself has to wait.
    nextGeneration();
    if (m_dispatching > 0) {
        // A removed handler goes quiet at once; everything else waits for the end of the dispatch.
        for (auto* list : {&m_targeted, &m_standard})
            for (const HandlerPtr& h : *list)
                if ((op.kind == Pending::Remove && h->key == op.key) || op.kind == Pending::RemoveAll)
                    h->removed = true;
        // The queue keeps the order of the calls, and the order matters: a Remove followed by an
        // Add leaves the handler registered, but with a new Handler that holds no claims.
        m_pending.push_back(op);
        return;
    }
    switch (op.kind) {
    case Pending::AddTargeted:
    case Pending::AddStandard: {
        std::vector<HandlerPtr>& list = op.kind == Pending::AddTargeted ? m_targeted : m_standard;
        HandlerPtr handler;
        auto it = std::find_if(list.begin(), list.end(), [&](const HandlerPtr& h) { return h->key == op.key; });
        // The existing Handler is reused, so the fingers it has claimed stay claimed across a
        // second registration.
        if (it != list.end()) {
            handler = *it; // registered again: new priority and swallowing, counted as the later registration
            list.erase(it);
        } else {
            handler = std::make_shared<Handler>();
            handler->key = op.key;
            handler->owner = op.owner;
        }
        handler->targeted = op.targeted;
        handler->standard = op.standard;
        handler->priority = op.priority;
        handler->swallows = op.swallows;
        // The flag can be set here when an Add was queued ahead of a Remove in one dispatch; that
        // Remove is applied next and erases the entry.
        handler->removed = false;
        insert(list, handler);
        break;
    }
    case Pending::Remove:
        removeNow(op.key);
        break;
    case Pending::RemoveAll:
        // Claims go with their handlers, while the fingers stay in m_active and, if swallowed, in
        // m_hidden.
        m_targeted.clear();
        m_standard.clear();
        break;
    case Pending::SetPriority:
        // Taking the handler out and inserting it again keeps the list sorted and the claims
        // intact. Setting the priority it already has still moves it ahead of its equals.
        for (auto* list : {&m_targeted, &m_standard}) {
            auto it = std::find_if(list->begin(), list->end(), [&](const HandlerPtr& h) { return h->key == op.key; });
            if (it == list->end()) continue;
            HandlerPtr handler = *it;
            list->erase(it);
            handler->priority = op.priority;
            insert(*list, handler);
        }
        break;
    }
}

void TouchDispatcher::insert(std::vector<HandlerPtr>& list, const HandlerPtr& handler) {
    // Before every handler of the same or a higher priority: the later registration is asked first.
    auto at =
        std::find_if(list.begin(), list.end(), [&](const HandlerPtr& h) { return h->priority >= handler->priority; });
    // With priorities -5, 0, 0, 3 in the list, a new 0 goes in at index 1, ahead of both zeros,
    // and a new 4 finds no match and goes to the end.
    list.insert(at, handler);
}

void TouchDispatcher::removeNow(TouchDelegate* key) {
    for (auto* list : {&m_targeted, &m_standard})
        list->erase(std::remove_if(list->begin(), list->end(), [key](const HandlerPtr& h) { return h->key == key; }),
                    list->end());
}

void TouchDispatcher::applyPending() {
    bool applied = false;
    // After a nested dispatch the depth is still above zero, so nothing is applied until the
    // outermost one has finished.
    while (!m_pending.empty() && m_dispatching == 0) {
        std::vector<Pending> ops;
        // Emptied before the loop, so a change queued meanwhile lands in m_pending and gets
        // another round instead of growing the vector being walked.
        ops.swap(m_pending);
        for (const Pending& op : ops)
            apply(op);
        applied = true;
    }
    // Waits until the whole queue is applied. This may hand out cancels and come back here, which
    // ends once those callbacks queue nothing more.
    if (applied) endCoveredStandardTouches();
}

bool TouchDispatcher::isRegistered(TouchDelegate* delegate) const {
    bool registered = false;
    for (auto* list : {&m_targeted, &m_standard})
        for (const HandlerPtr& h : *list)
            if (h->key == delegate && !h->removed) registered = true;
    // Replays the queue over the current state, so the last matching call decides: Remove then Add
    // gives true, Add then RemoveAll gives false.
    for (const Pending& op : m_pending) {
        if (op.kind == Pending::RemoveAll || (op.kind == Pending::Remove && op.key == delegate)) registered = false;
        if ((op.kind == Pending::AddTargeted || op.kind == Pending::AddStandard) && op.key == delegate)
            registered = true;
    }
    return registered;
}

// Answers from the applied list alone, so a queued addition or priority is not seen yet. Both
// out-pointers may be null, and they are left untouched when the result is false.
bool TouchDispatcher::findTargeted(TouchDelegate* delegate, int* priority, bool* swallows) const {
    for (const HandlerPtr& h : m_targeted)
        if (h->key == delegate && !h->removed) {
            if (priority) *priority = h->priority;
            if (swallows) *swallows = h->swallows;
            return true;
        }
    return false;
}

std::vector<TouchDelegate*> TouchDispatcher::targetedOrder() const {
    std::vector<TouchDelegate*> order;
    for (const HandlerPtr& h : m_targeted)
        if (!h->removed) order.push_back(h->key);
    return order;
}

std::vector<TouchDelegate*> TouchDispatcher::registeredTargeted() const {
    std::vector<TouchDelegate*> registered;
    for (const HandlerPtr& h : m_targeted)
        if (!h->removed) registered.push_back(h->key);
    for (const Pending& op : m_pending) {
        if (op.kind == Pending::RemoveAll) registered.clear();
        // An Add erases the key first as well, so registering a handler again does not list it
        // twice.
        if (op.kind == Pending::Remove || op.kind == Pending::AddTargeted)
            registered.erase(std::remove(registered.begin(), registered.end(), op.key), registered.end());
        if (op.kind == Pending::AddTargeted) registered.push_back(op.key);
    }
    return registered;
}

// --- claim and steal ---

TouchDispatcher::ClaimResult TouchDispatcher::claimTouch(TouchDelegate* delegate, Touch* touch) {
    // Checked before the handler is looked up, so a lifted finger gives NotDown even for an
    // unregistered delegate.
    if (!touch || std::find(m_active.begin(), m_active.end(), touch) == m_active.end()) return ClaimResult::NotDown;
    for (const HandlerPtr& h : m_targeted) {
        if (h->key != delegate || h->removed) continue;
        if (h->claims(touch)) return ClaimResult::AlreadyClaimed;
        // The claim alone does not enter the finger in m_hidden; cancelling it first with
        // cancelTouches does.
        h->claimed.emplace_back(touch);
        return ClaimResult::Claimed;
    }
    return ClaimResult::NotRegistered;
}

bool TouchDispatcher::holdsTouch(TouchDelegate* delegate, const Touch* touch) const {
    for (const HandlerPtr& h : m_targeted)
        if (h->key == delegate && !h->removed) return h->claims(touch);
    return false;
}

void TouchDispatcher::cancelTouches(Set* touches) {
    if (!touches) return;
    // Retains the touches for the whole walk, since a callback may inject the event that lifts one
    // of them.
    std::vector<RefPtr<Touch>> keep;
    std::vector<Touch*> list;
    for (Object* o : *touches) {
        auto* touch = dynamic_cast<Touch*>(o);
        if (!touch || std::find(m_active.begin(), m_active.end(), touch) == m_active.end()) continue;
        keep.emplace_back(touch);
        list.push_back(touch);
    }
    if (!list.empty()) dispatch(TouchPhase::Cancelled, list, true);
}

// --- dispatch ---

bool TouchDispatcher::hidden(const Touch* touch) const {
    return std::find(m_hidden.begin(), m_hidden.end(), touch) != m_hidden.end();
}

void TouchDispatcher::forgetShown(const Touch* touch) {
    m_shown.erase(std::remove_if(m_shown.begin(), m_shown.end(), [touch](const Shown& s) { return s.touch == touch; }),
                  m_shown.end());
}

// Expects m_dispatching to be raised already, so that changes made by the callbacks are queued.
// Each outdated finger moves from m_shown to m_hidden before the first callback runs.
void TouchDispatcher::endCoveredStandardTouches(const std::vector<HandlerPtr>& standard, unsigned long long now) {
    RefPtr<Set> ended(Set::create());
    for (auto it = m_shown.begin(); it != m_shown.end();) {
        // Tested for equality, so any difference in the count ends the finger.
        if (it->count == now) {
            ++it;
            continue;
        }
        ended->addObject(it->touch);
        m_hidden.push_back(it->touch); // until it is lifted
        it = m_shown.erase(it);
    }
    if (ended->count() == 0) return;
    for (const HandlerPtr& h : standard) {
        // Tested at each step, because the callback of an earlier handler may have removed this
        // one.
        if (h->removed || !h->standard) continue;
        if (RefPtr<Set> own = followedBy(h->withheld, ended.get()))
            h->standard->ccTouchesCancelled(own.get(), &m_event);
    }
}

void TouchDispatcher::endCoveredStandardTouches() {
    // Inside a dispatch this is left to the dispatch itself and to the applyPending that follows
    // it.
    if (!m_coverCount || m_shown.empty() || m_dispatching > 0) return;
    const unsigned long long now = m_coverCount();
    // Returns before the generation changes when no finger is outdated.
    if (std::all_of(m_shown.begin(), m_shown.end(), [now](const Shown& s) { return s.count == now; })) return;
    ++m_dispatching;
    nextGeneration();
    // The copy keeps each Handler, and through it the Object, alive while the callbacks run.
    const std::vector<HandlerPtr> standard = m_standard;
    endCoveredStandardTouches(standard, now);
    --m_dispatching;
    applyPending();
}

void TouchDispatcher::dispatch(TouchPhase phase, const std::vector<Touch*>& touches, bool stolen) {
    ++m_dispatching;
    nextGeneration();
    // Copies: handlers registered during the walk are not asked; removed ones stay alive until it ends.
    const std::vector<HandlerPtr> targeted = m_targeted;
    const std::vector<HandlerPtr> standard = m_standard;
    std::vector<Touch*> visible;
    for (Touch* touch : touches) {
        // A hidden finger still walks the targeted list, since its claimers need the later phases;
        // it is only kept from the standard handlers.
        bool swallowed = hidden(touch);
        for (const HandlerPtr& h : targeted) {
            if (h->removed || !h->targeted) continue;
            if (phase == TouchPhase::Began) {
                if (m_filter && !m_filter(h->key)) continue;
                if (!h->shownAt(touch)) continue;
                if (!h->targeted->ccTouchBegan(touch, &m_event)) continue;
                // A handler that removed itself while claiming holds no claim, yet its swallowing hides the touch.
                if (!h->removed) h->claimed.emplace_back(touch);
            } else {
                if (!h->claims(touch)) continue;
                // The claim is dropped before the callback, so holdsTouch already answers false
                // inside it. On an ordinary end or cancel the claim lasts until the cleanup below.
                if (m_filter && !m_filter(h->key)) {
                    // Its window is covered now: the claim ends as cancelled, whatever this phase was.
                    h->unclaim(touch);
                    h->targeted->ccTouchCancelled(touch, &m_event);
                } else if (phase == TouchPhase::Moved) {
                    h->targeted->ccTouchMoved(touch, &m_event);
                } else if (phase == TouchPhase::Ended) {
                    h->targeted->ccTouchEnded(touch, &m_event);
                } else {
                    h->targeted->ccTouchCancelled(touch, &m_event);
                }
            }
            // Reached only by a handler that claimed the finger at this began or held it at this
            // later phase. Breaking off means that claimers further down do not get the phase.
            if (h->swallows) {
                swallowed = true;
                if (phase == TouchPhase::Began) m_hidden.push_back(touch);
                if (!stolen) break; // a steal cancels every holder
            }
        }
        // A touch stolen by a callback of this walk is hidden by now.
        if (!swallowed && !hidden(touch)) visible.push_back(touch);
    }
    // A began needs the count only if a finger is about to be shown, a later phase only if one was
    // shown before. For example, a finger shown at count 3 and moved at count 4 is cancelled, and
    // the move is not delivered.
    if (m_coverCount && (phase == TouchPhase::Began ? !visible.empty() : !m_shown.empty())) {
        // Asked after the targeted walk: a window its callbacks opened counts.
        const unsigned long long now = m_coverCount();
        endCoveredStandardTouches(standard, now);
        if (phase == TouchPhase::Began) {
            // Recorded after the outdated fingers have ended, so the new ones carry the current
            // count and are not ended with them.
            for (Touch* t : visible)
                m_shown.push_back(Shown{t, now});
        } else {
            // Fingers ended just above are in m_hidden now; without this the standard handlers
            // would get a move or an end after their cancel.
            visible.erase(std::remove_if(visible.begin(), visible.end(), [this](Touch* t) { return hidden(t); }),
                          visible.end());
        }
    }
    if (!visible.empty()) {
        RefPtr<Set> set(Set::create());
        for (Touch* t : visible)
            set->addObject(t);
        for (const HandlerPtr& h : standard) {
            if (h->removed || !h->standard) continue;
            // Decided once, at the began, and kept in withheld until the finger ends, so a later
            // scroll does not change who follows it.
            if (phase == TouchPhase::Began)
                for (Touch* t : visible)
                    if (!h->shownAt(t)) h->withheld.push_back(t);
            const RefPtr<Set> own = followedBy(h->withheld, set.get());
            if (!own) continue;
            switch (phase) {
            case TouchPhase::Began:
                h->standard->ccTouchesBegan(own.get(), &m_event);
                break;
            case TouchPhase::Moved:
                h->standard->ccTouchesMoved(own.get(), &m_event);
                break;
            case TouchPhase::Ended:
                h->standard->ccTouchesEnded(own.get(), &m_event);
                break;
            case TouchPhase::Cancelled:
                h->standard->ccTouchesCancelled(own.get(), &m_event);
                break;
            }
        }
    }
    // Goes through the current lists rather than the copies and must finish before the caller
    // releases the touches, because the lists cleaned here hold bare pointers.
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled)
        for (Touch* touch : touches) {
            for (auto* list : {&m_targeted, &m_standard})
                for (const HandlerPtr& h : *list)
                    h->unclaim(touch);
            // Erased before a stolen finger is added again, so it has one entry however it came to
            // be hidden.
            m_hidden.erase(std::remove(m_hidden.begin(), m_hidden.end(), touch), m_hidden.end());
            forgetShown(touch);
            if (stolen) m_hidden.push_back(touch); // still down: the standard handlers have seen its end
        }
    // Lowered first, as applyPending does nothing while the depth is above zero. Handlers it
    // erases live on in the local copies until this method returns.
    --m_dispatching;
    applyPending();
}

// --- injector ---

Touch* TouchDispatcher::active(int id) const {
    for (Touch* t : m_active)
        if (t->getID() == id) return t;
    return nullptr;
}

void TouchDispatcher::injectTouches(TouchPhase phase, const std::vector<TouchInput>& inputs) {
    // Holds a reference of its own, so the touches outlive a callback that injects their end.
    std::vector<RefPtr<Touch>> touches;
    for (const TouchInput& in : inputs) {
        if (touches.size() >= kMaxTouches) break;
        Touch* touch = active(in.id);
        if (phase == TouchPhase::Began) {
            // With ten fingers down an eleventh began is dropped, and its later phases then find
            // no active touch and are dropped too.
            if (touch || m_active.size() >= kMaxTouches) continue;
            touch = new Touch(in.id, in.windowPoint, in.timeMs);
            // Added at once, so a second input with the same id in this event is recognised as
            // already down.
            m_active.push_back(touch);
        } else {
            if (!touch) continue;
            touch->moveTo(in.windowPoint, in.timeMs);
        }
        touches.emplace_back(touch);
    }
    if (touches.empty()) return;
    std::vector<Touch*> list;
    for (const RefPtr<Touch>& t : touches)
        list.push_back(t.get());
    // The fingers are still in m_active during the walk, even at their end, so callbacks can claim
    // or cancel them.
    dispatch(phase, list);
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled)
        for (Touch* t : list) {
            // Looked up again because a callback may have lifted the finger already, and a second
            // release would drop a reference this list no longer owns.
            auto it = std::find(m_active.begin(), m_active.end(), t);
            if (it == m_active.end()) continue;
            m_active.erase(it);
            t->release();
        }
}

void TouchDispatcher::injectTouch(TouchPhase phase, int id, const Point& windowPoint, long long timeMs) {
    injectTouches(phase, {TouchInput{id, windowPoint, timeMs}});
}

// Goes through the injector rather than cancelTouches, so the fingers also leave m_active. The
// inputs are collected first because that list shrinks meanwhile.
void TouchDispatcher::cancelAllTouches() {
    std::vector<TouchInput> all;
    for (Touch* t : m_active)
        all.push_back(TouchInput{t->getID(), t->getLocationInView(), t->getTimestamp()});
    if (!all.empty()) injectTouches(TouchPhase::Cancelled, all);
}

} // namespace engine
