// Runs the actions of every node, once a frame after the timers. Each action adds the frame's dt to its
// elapsed time; an action added while a frame is being run (by a timer or another action's callback) starts
// counting with the next frame, so actions keep exact times on the clock. A target with actions is retained
// until its last action is gone; its actions wait while it is paused (not running). Finished and removed
// actions get `stop()`. Callbacks may add and remove actions, stop their own, or free their node.
// Rendering thread only.
#pragma once

#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;

class ActionManager {
public:
    ActionManager() = default;
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, Node* target) const;
    unsigned int numberOfRunningActionsInTarget(Node* target) const;
    // Every action of every target.
    unsigned int runningActionCount() const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    // The director brackets each frame with these: actions added in between begin with the next frame.
    void beginFrame();
    void endFrame();
    void update(float dt);

private:
    struct Entry {
        Node* target;
        std::vector<Action*> actions;
        bool paused;
        bool retired; // emptied: out of the index, deleted by the next compact()
    };

    Entry* find(Node* target) const;
    void removeAt(Entry* entry, std::size_t index);
    void retireIfEmpty(Entry* entry);
    void compact();

    std::vector<Entry*> m_entries;
    std::unordered_map<Node*, Entry*> m_index;
    unsigned long m_frame = 0;
    bool m_inFrame = false;
    int m_updating = 0;
};

} // namespace engine
