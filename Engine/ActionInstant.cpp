/*
 * Runs one-shot actions: a step marks the action done and calls update(1), which in the call
 * variants invokes the stored member function. Composites call update(1) directly, without step,
 * so the done flag stays false there.
 */
#include "Engine/ActionInstant.h"

#include "Engine/Node.h"

namespace engine {

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    m_done = false;
}

void ActionInstant::step(float) {
    // Set before the call, so a callback that asks isDone() already gets true.
    m_done = true;
    update(1);
}

CallFunc::~CallFunc() {
    if (m_callTarget) m_callTarget->release();
}

CallFunc* CallFunc::create(Object* target, SEL_CallFunc selector) {
    CallFunc* a = make<CallFunc>(target);
    a->m_selector = selector;
    return a;
}

void CallFunc::update(float) {
    if (m_callTarget && m_selector) invokeSelector(m_callTarget, m_selector);
}

CallFuncN* CallFuncN::create(Object* target, SEL_CallFuncN selector) {
    // The inherited m_selector stays null; this class's update uses only m_selectorN.
    CallFuncN* a = make<CallFuncN>(target);
    a->m_selectorN = selector;
    return a;
}

void CallFuncN::update(float) {
    if (m_callTarget && m_selectorN) invokeSelector(m_callTarget, m_selectorN, m_target);
}

CallFuncND* CallFuncND::create(Object* target, SEL_CallFuncND selector, void* data) {
    CallFuncND* a = make<CallFuncND>(target);
    a->m_selectorND = selector;
    a->m_data = data;
    return a;
}

void CallFuncND::update(float) {
    if (m_callTarget && m_selectorND) invokeSelector(m_callTarget, m_selectorND, m_target, m_data);
}

} // namespace engine
