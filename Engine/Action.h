// The bases of actions: an Action changes its target node over time, driven by the action manager once
// a frame (`step(dt)`), and reports when it is done; a FiniteTimeAction has a duration.
// `update(t)` takes the progress t in [0, 1] (composites pass it on to their parts). An action runs on one
// target at a time. Rendering thread only.
#pragma once

#include "Engine/Object.h"

namespace engine {

class Node;

// Margin for time comparisons: frame times are sums of float steps.
constexpr double kActionTimeEpsilon = 1e-5;

class Action : public Object {
public:
    static constexpr int kInvalidTag = -1;

    Action() : m_tag(kInvalidTag) {}

    virtual void startWithTarget(Node* target);
    // Called when the action finishes or is removed; the target is forgotten.
    virtual void stop();
    virtual bool isDone() const { return true; }
    // One frame of dt seconds.
    virtual void step(float dt);
    // Progress t in [0, 1].
    void update(float t) override;

    Node* getTarget() const { return m_target; }
    Node* getOriginalTarget() const { return m_originalTarget; }
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

protected:
    Node* m_target = nullptr;
    Node* m_originalTarget = nullptr;

private:
    friend class ActionManager;
    int m_tag;
    unsigned long m_addedInFrame = 0; // the frame it was added in, when added during a frame
};

class FiniteTimeAction : public Action {
public:
    float getDuration() const { return m_duration; }
    void setDuration(float duration) { m_duration = duration < 0 ? 0 : duration; }
    // The action that undoes this one, autoreleased; null when the kind has none.
    virtual FiniteTimeAction* reverse() const { return nullptr; }

protected:
    float m_duration = 0;
};

} // namespace engine
