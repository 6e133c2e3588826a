#include "GameFramework/GameClass/Modules/Friend/FriendNetManage.h"

#include <vector>

#include "Engine/Log.h"
#include "GameFramework/GameClass/DataManage/OwnPlayerID.h"
#include "GameFramework/GameClass/Modules/Friend/CFriendInfoDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfo.h"

namespace {

FriendNetManage* g_module = nullptr;
constexpr unsigned short kCommand = 4102;

// Sends one request of the group: the own id as target and first field, then the rest of the body.
template <class WriteRest> void sendFriendCommand(unsigned short action, WriteRest writeRest) {
    const unsigned int own = OwnPlayerTargetID();
    NetModuleBase::sendCommand(kCommand, action, own, [&](CommandMessage& body) {
        body.WriteInt(static_cast<int>(own));
        writeRest(body);
    });
}

// The code a failure reports when its error byte is 0 or missing, and a list answer cut short: 0 would read as
// success.
constexpr unsigned char kFailureWithoutCode = 255;

// The answer's outcome: 0 when the result byte is 1; any other result is a failure, reported by the error byte that
// follows (logged), or by kFailureWithoutCode when that byte is 0 or missing.
unsigned char outcome(CommandMessage* message) {
    const unsigned char result = message->ReadUByte();
    if (result == 1) return 0;
    const unsigned char code = message->ReadUByte();
    engine::log("Cmd:%x Action:%x Back:%d", message->Cmd(), message->Action(), code);
    return code == 0 ? kFailureWithoutCode : code;
}

// The ids of a list answer, read whole: u16 count, then that many 32-bit ids. False, logged, when the body ends
// before them: nothing of the answer is to be applied.
bool readIds(CommandMessage* message, std::vector<int>& ids) {
    if (NetModuleBase::readWholeList(message, message->ReadUShort(), 4, "FriendNetModule",
                                     [&] { ids.push_back(message->ReadInt()); }))
        return true;
    engine::log("FriendNetModule: answer %d/%d is cut short; nothing is applied", message->Cmd(), message->Action());
    return false;
}

// The outcome of a list answer with its ids read whole: 0 and the ids, or the failure's code, kFailureWithoutCode
// for a list cut short (applied no more than a refusal).
unsigned char listOutcome(CommandMessage* message, std::vector<int>& ids) {
    const unsigned char code = outcome(message);
    if (code != 0) return code;
    return readIds(message, ids) ? 0 : kFailureWithoutCode;
}

} // namespace

FriendNetManage* FriendNetManage::GetsharedInstance() {
    return sharedNetModule(g_module);
}

void FriendNetManage::DestroyInstance() {
    destroyNetModule(g_module);
}

CFriendInfoDataManage* FriendNetManage::getCFriendInfoDataManage() {
    return GeneralDataManage::GetIntance()->GetPlayFriendDataPointer();
}

void FriendNetManage::GetFriendList_size(int start, int count) {
    sendFriendCommand(1, [&](CommandMessage& body) {
        body.WriteInt(start);
        body.WriteInt(count);
    });
}

void FriendNetManage::AddFriend(int playerId) {
    sendFriendCommand(3, [&](CommandMessage& body) { body.WriteInt(playerId); });
}

void FriendNetManage::DelFriend(int playerId) {
    sendFriendCommand(7, [&](CommandMessage& body) { body.WriteInt(playerId); });
}

void FriendNetManage::GetNeighbors() {
    sendFriendCommand(11, [&](CommandMessage& body) { body.WriteInt(20); });
}

void FriendNetManage::ValidateFriend_pass(int playerId, bool accept) {
    sendFriendCommand(15, [&](CommandMessage& body) {
        body.WriteInt(playerId);
        body.WriteUByte(accept ? 1 : 0);
    });
}

void FriendNetManage::InviteFriendWithFB(const std::string& text) {
    sendFriendCommand(23, [&](CommandMessage& body) { body.WriteString(text.c_str()); });
}

void FriendNetManage::GetFriendNum() {
    sendFriendCommand(27, [](CommandMessage&) {});
}

void FriendNetManage::cmdHandle(CommandMessage* message) {
    if (!message) return;
    engine::log("FriendNetModule 指令类型 cmd =%0x action = %0x\n", message->Cmd(), message->Action());
    if (message->Cmd() != kCommand) return;
    CFriendInfoDataManage* store = getCFriendInfoDataManage();
    if (!store) return;
    switch (message->Action()) {
    case 2:
        STC_FriendListBack(message);
        break;
    case 4:
        store->AddFriendBack(outcome(message));
        break;
    case 8: {
        const unsigned char code = outcome(message);
        if (code == 0) {
            const int id = message->ReadInt();
            if (message->CheckError()) return;
            store->DeleteFriendInLocate(id);
        }
        store->DelFriendBack(code);
        break;
    }
    case 12:
        STC_NeighborsBack(message);
        break;
    case 16: {
        if (outcome(message) != 0) return;
        const int id = message->ReadInt();
        const unsigned char accepted = message->ReadUByte();
        if (message->CheckError() || accepted == 0) return;
        store->AddFriend(id, 0, 0);
        store->InitPlayerInfo(FriendInfoDataType_Friend);
        store->ValidateFriendBack(1);
        break;
    }
    case 24:
        outcome(message);
        break;
    case 28: {
        const unsigned char code = outcome(message);
        if (code == 0) {
            const int count = message->ReadInt();
            if (message->CheckError()) return;
            store->SetFriendSize(count);
        }
        store->LoadNumberBack(code);
        break;
    }
    default:
        break;
    }
}

void FriendNetManage::STC_FriendListBack(CommandMessage* message) {
    CFriendInfoDataManage* store = getCFriendInfoDataManage();
    // The ids are read before the list is replaced: a cut answer replaces nothing.
    std::vector<int> ids;
    const unsigned char code = listOutcome(message, ids);
    if (code != 0) {
        store->LoadFriendListBack(code);
        return;
    }
    store->ClearData();
    CGamePlayerInfoManage* profiles = GeneralDataManage::GetIntance()->GetPlayerInfoDataPointer();
    for (int id : ids) {
        store->AddFriend(id, 0, 0);
        const PlayerInfo* profile = profiles ? profiles->GetPlayInfo(id) : nullptr;
        friendsort* entry = store->GetFriendInfo(id);
        if (!profile || !entry) continue;
        entry->level = profile->level;
        entry->orderValue = profile->rankNum;
        engine::log("get friend id:%d level:%d\n", id, profile->level);
    }
    store->LoadFriendListBack(0);
    store->InitPlayerInfo(FriendInfoDataType_Friend);
}

void FriendNetManage::STC_NeighborsBack(CommandMessage* message) {
    CFriendInfoDataManage* store = getCFriendInfoDataManage();
    std::vector<int> ids;
    const unsigned char code = listOutcome(message, ids);
    for (int id : ids)
        if (code == 0) store->AddNeighbor(id);
    store->InitNeighborsBack(code);
}
