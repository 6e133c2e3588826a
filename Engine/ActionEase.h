// Easing: an action that runs another interval action with its progress reshaped. EaseIn is t^rate,
// EaseOut is t^(1/rate) (fast start, slow end; the game uses rate 3), EaseBounceOut reaches the end and
// bounces back to it three times, ever smaller.
#pragma once

#include "Engine/ActionInterval.h"

namespace engine {

class ActionEase : public ActionInterval {
public:
    ~ActionEase() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    ActionInterval* getInnerAction() const { return m_inner; }

protected:
    bool initWithAction(ActionInterval* action);
    template <class T> static T* wrap(ActionInterval* action) {
        if (!action) return nullptr;
        T* ease = new T();
        ease->initWithAction(action);
        ease->autorelease();
        return ease;
    }
    ActionInterval* m_inner = nullptr;
};

class EaseIn : public ActionEase {
public:
    static EaseIn* create(ActionInterval* action, float rate);
    void update(float t) override;

private:
    float m_rate = 1;
};

class EaseOut : public ActionEase {
public:
    static EaseOut* create(ActionInterval* action, float rate);
    void update(float t) override;

private:
    float m_rate = 1;
};

class EaseBounceOut : public ActionEase {
public:
    static EaseBounceOut* create(ActionInterval* action);
    void update(float t) override;
    // The bounce curve itself: 0 at 0, 1 at 1.
    static float bounce(float t);
};

} // namespace engine
