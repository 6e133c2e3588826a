#include "GameFramework/GameLayer/GameMainLayer/FriendLayer/PlayerListLayer.h"

#include "GameFramework/GameClass/Modules/Lord/PlayerInfoModule.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"

namespace {
constexpr int kPlatformFriends = 4;
}

void PlayerListLayer::loadNumber(int type) {
    if (type != kPlatformFriends) return;
    CustomIndicator::sharedInstance()->StartRunningWithoutText();
    PlayerInfoModule::GetsharedInstance()->requestQQFriendInfo();
}
