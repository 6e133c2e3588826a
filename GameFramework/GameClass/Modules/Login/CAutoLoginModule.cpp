#include "GameFramework/GameClass/Modules/Login/CAutoLoginModule.h"

#include "Engine/Log.h"
#include "GameFramework/GameClass/Modules/Login/LoginNetModule.h"

namespace {

CAutoLoginModule* g_instance = nullptr;

} // namespace

CAutoLoginModule* CAutoLoginModule::GetInstance() {
    if (!g_instance) g_instance = new CAutoLoginModule();
    return g_instance;
}

void CAutoLoginModule::DestoryIntance() {
    CAutoLoginModule* module = g_instance;
    g_instance = nullptr;
    if (module) module->release();
}

void CAutoLoginModule::StartAutoLogin() {
    engine::log("开始自动连接....\n");
    m_lastTry.update();
    SendLoginConnect();
}

void CAutoLoginModule::SendLoginConnect() {
    // The account logs in again as it is: a merged server's answer is read as a plain one, not offered as a choice.
    LoginNetModule* login = LoginNetModule::getSharedInstance();
    login->SetReConnectLoginFlag(true);
    login->connectToLoginServer();
    ++m_tries;
    engine::log("开始第%d次自动连接\n", m_tries);
}

bool CAutoLoginModule::Update() {
    if (m_tries == 0) return false;
    const CCDate now;
    if ((now - m_lastTry).time() <= kRetrySeconds) return false;
    if (m_tries > 1) {
        stopAutoLogin();
        // The player's next login is the player's own.
        LoginNetModule::getSharedInstance()->SetReConnectLoginFlag(false);
        return true;
    }
    engine::log("重新连接中\n");
    SendLoginConnect();
    m_lastTry.update();
    return false;
}

void CAutoLoginModule::stopAutoLogin() {
    engine::log("关闭自动连接\n");
    m_tries = 0;
}
