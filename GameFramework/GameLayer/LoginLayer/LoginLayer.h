// The first login screen (screen tag 34). At its least so far: its data set-up (initData: the login module
// reloads the saved login state, and the screen takes the last login method) and its registration with the
// login module, plus the operations the login module calls back after a server-list answer; the logo, the
// login methods, the server button and the start button come with the login screens. A screen that goes
// away while registered unregisters itself, so the module never calls a freed screen. Rendering thread only.
#pragma once

#include "Engine/Layer.h"

class LoginLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LoginLayer)
    ~LoginLayer() override;
    // initData, then the registration with the login module.
    bool init() override;

    // The chosen login method (AccountType: 3 the e-mail account, every other value a platform login).
    virtual int getstoreSelectType() { return m_storeSelectType; }
    virtual void setstoreSelectType(int type) { m_storeSelectType = type; }

    void initData();
    // The start button's action; the login module repeats it after a version check that the press started.
    virtual void pressLogin() {}
    // The server button's action.
    virtual void showHostsView() {}
    // The first server-list answer of the screen has been handled.
    virtual void CheckVersionSuccess() {}

private:
    int m_storeSelectType = 0;
};
