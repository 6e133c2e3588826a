#include "GameFramework/GameLayer/LoginLayer/LoginLayer.h"

#include "GameFramework/GameClass/Modules/Login/LoginNetModule.h"

LoginLayer::~LoginLayer() {
    LoginNetModule* module = LoginNetModule::existingInstance();
    if (module && module->getLoginLayer() == this) module->setLoginLayer(nullptr);
}

bool LoginLayer::init() {
    if (!engine::Layer::init()) return false;
    initData();
    LoginNetModule::getSharedInstance()->setLoginLayer(this);
    return true;
}

void LoginLayer::initData() {
    LoginNetModule* module = LoginNetModule::getSharedInstance();
    module->InitModule();
    m_storeSelectType = module->GetLoginType();
}
