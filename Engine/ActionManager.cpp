/*
 * Steps the actions of many nodes from a list of entries, with an index from node to live entry.
 * An entry holds a reference to its target and one to each action. Callbacks may add or remove
 * actions during a walk, so removal then only nulls a slot, and compact() afterwards erases the
 * null slots, releases idle targets and deletes retired entries. m_updating counts nested walks
 * and decides whether an emptied entry may be retired at once.
 */
#include "Engine/ActionManager.h"

#include <algorithm>

#include "Engine/Action.h"
#include "Engine/Log.h"
#include "Engine/Node.h"

namespace engine {

ActionManager::~ActionManager() {
    // This stops the actions and retires their entries; compact() then deletes them.
    removeAllActions();
    compact();
}

ActionManager::Entry* ActionManager::find(Node* target) const {
    auto it = m_index.find(target);
    return it == m_index.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) {
        log("runAction: null action or target");
        return;
    }
    Entry* entry = find(target);
    if (!entry) {
        // The paused argument counts only for a new entry; a node that already has one keeps its
        // current state.
        entry = new Entry{target, {}, paused, false};
        target->retain();
        m_entries.push_back(entry);
        m_index[target] = entry;
    } else if (std::find(entry->actions.begin(), entry->actions.end(), action) != entry->actions.end()) {
        log("runAction: the action is already running on this node");
        return;
    }
    action->retain();
    // 0 marks an action added outside a frame, which the next update may step at once.
    action->m_addedInFrame = m_inFrame ? m_frame : 0;
    entry->actions.push_back(action);
    action->startWithTarget(target);
}

void ActionManager::removeAt(Entry* entry, std::size_t index) {
    Action* action = entry->actions[index];
    if (!action) return;
    // The slot is cleared before stop(), so a stop hook that removes the same action no longer
    // finds it. Nulling instead of erasing keeps the indexes of running walks valid.
    entry->actions[index] = nullptr;
    action->stop();
    action->release();
    if (m_updating == 0) retireIfEmpty(entry);
}

void ActionManager::retireIfEmpty(Entry* entry) {
    entry->actions.erase(std::remove(entry->actions.begin(), entry->actions.end(), nullptr), entry->actions.end());
    if (!entry->actions.empty() || entry->retired) return;
    // The flag makes later calls return early, so the target is released only once.
    entry->retired = true;
    m_index.erase(entry->target);
    // Releasing may free the target, whose destructor asks this manager again: the entry is out of the index.
    entry->target->release();
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    // The original target is used because stop() leaves it set.
    Node* target = action->getOriginalTarget();
    Entry* entry = find(target);
    if (!entry) return;
    for (std::size_t i = 0; i < entry->actions.size(); ++i)
        if (entry->actions[i] == action) {
            removeAt(entry, i);
            return;
        }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Entry* entry = find(target);
    if (!entry) return;
    for (std::size_t i = 0; i < entry->actions.size(); ++i)
        if (entry->actions[i] && entry->actions[i]->getTag() == tag) {
            removeAt(entry, i);
            return;
        }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Entry* entry = find(target);
    if (!entry) return;
    ++m_updating; // keep the entry while stop hooks run
    // The size is read again on each pass, so actions that a stop hook adds to this node are
    // removed too.
    for (std::size_t i = 0; i < entry->actions.size(); ++i)
        removeAt(entry, i);
    --m_updating;
    if (m_updating == 0) retireIfEmpty(entry);
}

void ActionManager::removeAllActions() {
    // Collected first, because stop hooks may add entries to m_entries while the removals run.
    std::vector<Node*> targets;
    for (Entry* e : m_entries)
        if (!e->retired) targets.push_back(e->target);
    for (Node* t : targets)
        removeAllActionsFromTarget(t);
}

Action* ActionManager::getActionByTag(int tag, Node* target) const {
    Entry* entry = find(target);
    if (!entry) return nullptr;
    for (Action* a : entry->actions)
        if (a && a->getTag() == tag) return a;
    return nullptr;
}

unsigned int ActionManager::numberOfRunningActionsInTarget(Node* target) const {
    Entry* entry = find(target);
    if (!entry) return 0;
    return static_cast<unsigned int>(
        std::count_if(entry->actions.begin(), entry->actions.end(), [](const Action* a) { return a != nullptr; }));
}

unsigned int ActionManager::runningActionCount() const {
    unsigned int n = 0;
    for (const auto& kv : m_index)
        n += numberOfRunningActionsInTarget(kv.first);
    return n;
}

void ActionManager::pauseTarget(Node* target) {
    // A node without an entry is not remembered as paused.
    if (Entry* e = find(target)) e->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Entry* e = find(target)) e->paused = false;
}

void ActionManager::beginFrame() {
    ++m_frame;
    m_inFrame = true;
}

void ActionManager::endFrame() {
    m_inFrame = false;
}

void ActionManager::update(float dt) {
    ++m_updating;
    // Entries that callbacks append are left for the next update. The walk goes by index since
    // appending may move the vector's storage.
    const std::size_t entries = m_entries.size();
    for (std::size_t i = 0; i < entries; ++i) {
        Entry* entry = m_entries[i];
        // Entries are deleted only by compact(), after the walk; a callback can only empty them.
        for (std::size_t j = 0; j < entry->actions.size() && !entry->paused && !entry->retired; ++j) {
            Action* action = entry->actions[j];
            if (!action) continue;
            // An action added in frame 7 is skipped while m_frame is 7 and gets its first step in
            // frame 8.
            if (action->m_addedInFrame != 0 && action->m_addedInFrame == m_frame) continue;
            // The step may remove its own action, and this reference keeps it alive for the checks
            // that follow.
            RefPtr<Action> keep(action);
            action->step(dt);
            // The slot is compared again because a callback may have removed the action, which has
            // then been stopped already.
            if (j < entry->actions.size() && entry->actions[j] == action && action->isDone()) removeAt(entry, j);
        }
    }
    --m_updating;
    if (m_updating == 0) compact();
}

void ActionManager::compact() {
    // Retiring may release targets, whose destructors may retire more entries: walk by index.
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        retireIfEmpty(m_entries[i]);
    std::vector<Entry*> gone;
    for (Entry* e : m_entries)
        if (e->retired) gone.push_back(e);
    if (gone.empty()) return;
    // Retired entries leave the list before they are deleted, so m_entries holds no dangling
    // pointer.
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(), [](const Entry* e) { return e->retired; }),
                    m_entries.end());
    for (Entry* e : gone)
        delete e;
}

} // namespace engine
