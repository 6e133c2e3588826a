#include "GameFramework/GameClass/Modules/Login/LoginNetModule.h"

#include "Engine/Dictionary.h"
#include "Engine/Log.h"
#include "Engine/String.h"
#include "GameFramework/GameClass/GeneralClass/GameRecordModule.h"

int LOGIN_PORT = 0;

namespace {

// Created and destroyed on the rendering thread.
LoginNetModule* g_instance = nullptr;

} // namespace

LoginNetModule* LoginNetModule::getSharedInstance() {
    if (!g_instance) g_instance = new LoginNetModule();
    return g_instance;
}

void LoginNetModule::destroyInstance() {
    LoginNetModule* module = g_instance;
    g_instance = nullptr;
    if (module) module->release();
}

LoginNetModule::~LoginNetModule() {
    delete m_txHeader;
    if (m_lastServer) m_lastServer->release();
}

void LoginNetModule::InitModule() {
    delete m_txHeader;
    m_txHeader = new _txPackageHeader();
    m_txHeader->serverId = static_cast<uint16_t>(m_startServerId);
}

void LoginNetModule::ClickLogin(const std::string& user, const std::string& /*password*/, int loginType) {
    m_userName = user;
    m_loginType = loginType;
    engine::log("LoginNetModule::ClickLogin loginType=%d", loginType);
}

engine::Dictionary* LoginNetModule::GetLastSelectServer() {
    if (!m_lastServer) m_lastServer = new engine::Dictionary();
    engine::Dictionary* settings = GameRecordModule::SharedIntance()->getGameSettings();
    engine::Dictionary* logins = settings ? settings->get<engine::Dictionary>("loginInfo") : nullptr;
    const engine::String* lastKey = logins ? logins->get<engine::String>("lastKey") : nullptr;
    engine::Dictionary* record = lastKey ? logins->get<engine::Dictionary>(lastKey->str()) : nullptr;
    if (record) {
        m_lastServer->release();
        m_lastServer = record->copy();
        m_lastServer->retain();
    }
    return m_lastServer;
}
