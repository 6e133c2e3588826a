#include "GameFramework/GameClass/Modules/Friend/FriendNetManage.h"

#include "GameFramework/GameClass/DataManage/OwnPlayerID.h"

namespace {
FriendNetManage* g_module = nullptr;
}

FriendNetManage* FriendNetManage::GetsharedInstance() {
    return sharedNetModule(g_module);
}

void FriendNetManage::DestroyInstance() {
    destroyNetModule(g_module);
}

void FriendNetManage::AddFriend(int playerId) {
    const int own = GeneralDataManage::GetIntance()->GetPlayID();
    sendCommand(4102, 3, static_cast<unsigned int>(own), [&](CommandMessage& body) {
        body.WriteInt(own);
        body.WriteInt(playerId);
    });
}

void FriendNetManage::GetFriendList_size(int start, int count) {
    sendCommand(4102, 1, OwnPlayerTargetID(), [&](CommandMessage& body) {
        body.WriteInt(start);
        body.WriteInt(count);
    });
}
