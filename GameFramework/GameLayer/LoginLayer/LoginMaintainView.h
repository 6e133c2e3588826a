// The maintenance notice of the login scene (screen tag 74, z 10), opened and rebuilt only by the login module
// (LoginNetModule::showMaintain / showMaintainView: initData, then initView, on a new or the open notice).
// It shows the title "维护公告", the announcement in a vertical scroll box (280 × 90, the top of the text first),
// a count-down "剩余时间:hh:mm:ss" and a refresh button that fetches the server list again with the notice's
// kind (0 the whole service, 3 the chosen server). The count-down ticks once a second while time is left;
// once none is left each tick clears the module's maintenance flag, so the start button works again.
// A rebuild replaces message and time and keeps counting from the new time without sliding in again; a time
// below 1 second shows and schedules no count-down. It slides in when it enters, out to the right when closed,
// and claims and swallows every touch at -128 (its message box at -129). Rendering thread only.
#pragma once

#include <string>

#include "GameFramework/GameLayer/LoginLayer/LoginModalLayer.h"

namespace engine {
class LabelTTF;
class ScrollView;
} // namespace engine

class LoginMaintainView : public LoginModalLayer {
public:
    ENGINE_CREATE_FUNC(LoginMaintainView)

    // The kind, the seconds left (0 when negative) and the message.
    void initData(int kind, int seconds, const std::string& message);
    // Builds the notice from the stored data (also on an open notice).
    void initView();
    // One count-down tick.
    void update(float dt) override;

    void pressBTNUpdate(engine::Object* sender = nullptr);
    void pressBTNClose(engine::Object* sender = nullptr);
    void removeView();

    void onEnter() override;

    int getKind() const { return m_kind; }
    int getSeconds() const { return m_seconds; }
    const std::string& getMessage() const { return m_message; }
    engine::LabelTTF* getCountDownLabel() const { return m_countDown; }
    engine::ScrollView* getMessageView() const { return m_messageView; }

private:
    int m_kind = 0;
    int m_seconds = 0;
    std::string m_message;
    engine::LabelTTF* m_countDown = nullptr;
    engine::ScrollView* m_messageView = nullptr;
};
