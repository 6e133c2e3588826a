#include "GameFramework/GameClass/Modules/Login/LoginNetModule.h"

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
}

void LoginNetModule::InitModule() {
    delete m_txHeader;
    m_txHeader = new _txPackageHeader();
    m_txHeader->serverId = static_cast<uint16_t>(m_startServerId);
}
