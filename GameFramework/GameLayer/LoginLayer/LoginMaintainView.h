// The maintenance notice of the login scene (screen tag 74, z 10), opened by the login module. At its least so
// far: the data it is given (the request kind it refreshes with, the seconds left, never below 0, and the
// message); the frame, the scrolling message, the count-down and the buttons come with the login screens.
// Rendering thread only.
#pragma once

#include <string>

#include "Engine/Layer.h"

class LoginMaintainView : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LoginMaintainView)

    void initData(int kind, int seconds, const std::string& message);
    void initView() {}

    int getKind() const { return m_kind; }
    int getSeconds() const { return m_seconds; }
    const std::string& getMessage() const { return m_message; }

private:
    int m_kind = 0;
    int m_seconds = 0;
    std::string m_message;
};
