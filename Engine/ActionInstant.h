// Actions that happen at one moment: their step runs them once (update(1)) and they are done.
// The call actions call a target's member function: CallFunc with no argument, CallFuncN with the node the
// action runs on, CallFuncND with the node and a pointer. The call target is retained until the action goes.
#pragma once

#include "Engine/Action.h"
#include "Engine/Selector.h"

namespace engine {

class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return m_done; }

private:
    bool m_done = false;
};

class CallFunc : public ActionInstant {
public:
    ~CallFunc() override;
    static CallFunc* create(Object* target, SEL_CallFunc selector);
    void update(float t) override;

protected:
    template <class T> static T* make(Object* target) {
        T* action = new T();
        if (target) target->retain();
        action->m_callTarget = target;
        action->autorelease();
        return action;
    }
    Object* m_callTarget = nullptr;

private:
    SEL_CallFunc m_selector = nullptr;
};

class CallFuncN : public CallFunc {
public:
    static CallFuncN* create(Object* target, SEL_CallFuncN selector);
    void update(float t) override;

private:
    SEL_CallFuncN m_selectorN = nullptr;
};

class CallFuncND : public CallFunc {
public:
    static CallFuncND* create(Object* target, SEL_CallFuncND selector, void* data);
    void update(float t) override;

private:
    SEL_CallFuncND m_selectorND = nullptr;
    void* m_data = nullptr;
};

} // namespace engine
