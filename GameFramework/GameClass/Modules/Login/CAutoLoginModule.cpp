#include "GameFramework/GameClass/Modules/Login/CAutoLoginModule.h"

#include "Engine/Log.h"
#include "GameFramework/GameClass/GeneralClass/CCDate.h"

namespace {

CAutoLoginModule* g_instance = nullptr;
// Seconds between two attempts.
constexpr long kRetrySeconds = 30;

} // namespace

CAutoLoginModule* CAutoLoginModule::GetSharedInstance() {
    if (!g_instance) g_instance = new CAutoLoginModule();
    return g_instance;
}

void CAutoLoginModule::DestroyInstance() {
    delete g_instance;
    g_instance = nullptr;
}

void CAutoLoginModule::StartAutoLogin() {
    engine::log("开始自动连接....");
    m_active = true;
    m_attempts = 0;
    attempt();
}

bool CAutoLoginModule::Update() {
    if (!m_active || CCDate().time() - m_lastAttempt <= kRetrySeconds) return false;
    if (m_attempts > 1) {
        m_active = false;
        return true;
    }
    engine::log("重新连接中");
    attempt();
    return false;
}

void CAutoLoginModule::attempt() {
    m_lastAttempt = CCDate().time();
    ++m_attempts;
}
