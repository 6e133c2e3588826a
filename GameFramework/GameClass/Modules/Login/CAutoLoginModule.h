// The automatic reconnect after a connection lost in the game: StartAutoLogin logs "开始自动连接....", takes now as
// the time of its last attempt and starts a new login; Update, while a reconnect is active and more than 30 s have
// passed since the last attempt, gives up (stops the reconnect and answers true) when more than one attempt has
// been made, and otherwise logs "重新连接中", tries again and takes now as the last attempt. So far an attempt
// only counts: opening the login connection comes with the login feature. One instance, made on first use.
// Rendering thread only.
#pragma once

class CAutoLoginModule {
public:
    static CAutoLoginModule* GetSharedInstance();
    static void DestroyInstance();

    void StartAutoLogin();
    // True when the reconnect has just given up.
    bool Update();
    // Ends the reconnect (the login module, after a successful reconnect).
    void StopAutoLogin() { m_active = false; }
    bool IsAutoLogin() const { return m_active; }
    int GetAttemptCount() const { return m_attempts; }

private:
    CAutoLoginModule() = default;
    void attempt();

    bool m_active = false;
    int m_attempts = 0;
    long m_lastAttempt = 0;
};
