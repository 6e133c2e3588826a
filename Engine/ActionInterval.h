// Actions that take time. Each frame adds dt to the elapsed time; the progress is elapsed / duration, and
// the action takes its end value on the frame its time is reached (within a 10 µs margin). Composites pass
// time on exactly: in a Sequence the time left over by one action goes to the next in the same frame and
// instant actions run when their moment is reached; a Spawn lasts as long as its longest part; Repeat and
// RepeatForever restart their action, carrying the left-over time into the next round.
// Every `create` returns an autoreleased action (null for a null part).
#pragma once

#include <vector>

#include "Engine/Action.h"
#include "Engine/Geometry.h"

namespace engine {

class Array;

class ActionInterval : public FiniteTimeAction {
public:
    bool initWithDuration(float duration);
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    double getElapsed() const { return m_elapsed; }

protected:
    double m_elapsed = 0;
};

class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Point& delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    FiniteTimeAction* reverse() const override;

protected:
    Point m_delta;
    Point m_start;
};

class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Point& position);
    void startWithTarget(Node* target) override;

private:
    Point m_end;
};

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float m_startX = 1, m_startY = 1, m_endX = 1, m_endY = 1;
};

// Multiplies the scale at the start by the factors.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float scale);
    static ScaleBy* create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    FiniteTimeAction* reverse() const override;

private:
    float m_byX = 1, m_byY = 1;
};

// Turns by the shorter way to the angle (degrees).
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float angle);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float m_end = 0, m_start = 0, m_diff = 0;
};

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float deltaAngle);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    FiniteTimeAction* reverse() const override;

private:
    float m_delta = 0, m_start = 0;
};

// Opacity from 0 to 255.
class FadeIn : public ActionInterval {
public:
    static FadeIn* create(float duration);
    void update(float t) override;
};

// Opacity from 255 to 0.
class FadeOut : public ActionInterval {
public:
    static FadeOut* create(float duration);
    void update(float t) override;
};

// Opacity from the current one to the given one.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, unsigned char opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    unsigned char m_from = 0, m_to = 0;
};

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    void update(float) override {}
    FiniteTimeAction* reverse() const override;
};

// The parts of a Sequence or a Spawn, one reference each.
class ActionList : public ActionInterval {
public:
    ~ActionList() override;

protected:
    // A new autoreleased T holding the non-null actions, with its duration from `T::durationOf`.
    template <class T> static T* make(const std::vector<FiniteTimeAction*>& actions) {
        T* list = new T();
        for (FiniteTimeAction* a : actions)
            if (a) {
                a->retain();
                list->m_actions.push_back(a);
            }
        list->initWithDuration(list->durationOf());
        list->autorelease();
        return list;
    }
    static std::vector<FiniteTimeAction*> fromArray(Array* actions);
    std::vector<FiniteTimeAction*> m_actions;
};

class Sequence : public ActionList {
public:
    // The list ends at the first null.
    static Sequence* create(FiniteTimeAction* first, ...);
    static Sequence* createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two);
    static Sequence* create(Array* actions) { return create(fromArray(actions)); }
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions) { return make<Sequence>(actions); }
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    friend class ActionList;
    float durationOf();
    std::vector<double> m_starts;
    std::size_t m_current = 0;
    bool m_currentStarted = false;
};

class Spawn : public ActionList {
public:
    static Spawn* create(FiniteTimeAction* first, ...);
    static Spawn* createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two);
    static Spawn* create(Array* actions) { return create(fromArray(actions)); }
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions) { return make<Spawn>(actions); }
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    friend class ActionList;
    float durationOf();
    std::vector<bool> m_finished;
};

// Runs the action `times` times (any unsigned count).
class Repeat : public ActionInterval {
public:
    ~Repeat() override;
    static Repeat* create(FiniteTimeAction* action, unsigned int times);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    FiniteTimeAction* getInnerAction() const { return m_inner; }

private:
    FiniteTimeAction* m_inner = nullptr;
    unsigned int m_times = 0;
    unsigned int m_done = 0;
    bool m_innerRunning = false;
};

// Runs the action again and again; never done.
class RepeatForever : public ActionInterval {
public:
    ~RepeatForever() override;
    static RepeatForever* create(ActionInterval* action);
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    ActionInterval* getInnerAction() const { return m_inner; }

private:
    ActionInterval* m_inner = nullptr;
    double m_innerElapsed = 0;
};

} // namespace engine
