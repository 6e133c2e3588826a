#include "GameFramework/GameLayer/GameMainLayer/FriendLayer/AddFriendLayer.h"

#include "GameFramework/GameClass/Modules/Lord/PlayerInfoModule.h"
#include "GameFramework/GameLayer/GameMainLayer/FriendLayer/PlayerListLayer.h"

AddFriendLayer::~AddFriendLayer() {
    PlayerInfoModule* module = PlayerInfoModule::GetsharedInstanceIfMade();
    if (module && module->getAddFriendLayer() == this) module->setAddFriendLayer(nullptr);
}

bool AddFriendLayer::init() {
    if (!engine::Layer::init()) return false;
    m_playerList = PlayerListLayer::create();
    addChild(m_playerList);
    return true;
}

void AddFriendLayer::initView() {
    PlayerInfoModule::GetsharedInstance()->setAddFriendLayer(this);
}
