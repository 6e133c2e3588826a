// The automatic reconnect after the connection was lost during play: one try at once, one more when more than
// 30 whole seconds have passed without the login server's connection being reported, and after another 30 s
// without it the reconnect gives up (Update answers true once; the controller then shows its alert). A try is
// LoginNetModule::connectToLoginServer with the login module's reconnect-login flag set (the account's login answer
// is then read as a plain one, so a merged server opens no role choice over the game; giving up clears the flag);
// the login module stops the reconnect as soon as the login server's connection is reported. Time is the engine
// clock's calendar time (CCDate). An engine node that is never in a scene; one instance, made on first use.
// Rendering thread only.
#pragma once

#include "Engine/Node.h"
#include "GameFramework/GameClass/GeneralClass/CCDate.h"

class CAutoLoginModule : public engine::Node {
public:
    // Seconds after a try that must be exceeded before the next step.
    static constexpr long kRetrySeconds = 30;

    static CAutoLoginModule* GetInstance();
    static void DestoryIntance();

    // Logs "开始自动连接....", takes now as the last try and makes a try.
    void StartAutoLogin();
    // One try: sets the login module's reconnect-login flag, connects to the login server, counts the try and logs
    // "开始第%d次自动连接".
    void SendLoginConnect();
    // The clock; true when the reconnect has just given up.
    bool Update();
    // Logs "关闭自动连接" and clears the tries.
    void stopAutoLogin();
    bool isAutoLogin() const { return m_tries > 0; }
    int getTries() const { return m_tries; }

private:
    CAutoLoginModule() = default;
    ~CAutoLoginModule() override = default;

    CCDate m_lastTry;
    int m_tries = 0;
};
