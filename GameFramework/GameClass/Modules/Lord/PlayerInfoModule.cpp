/*
 * Sends the profile requests of command group 4114 and applies their answers to the shared profile
 * cache, the own record and the open screens. Requests leave through sendCommand; answers come in
 * at cmdHandle, which picks a handler by action. A handler reads its answer to the end before it
 * changes any stored data, so a truncated one leaves that data as it was. Platform friends take
 * three steps that must run in order: QGGameReceiveFriendInfo keeps nicknames and ids,
 * requestQQFriendInfo sends the ids, and the answer is joined to the nicknames by platform user
 * id.
 */
#include "GameFramework/GameClass/Modules/Lord/PlayerInfoModule.h"

#include "Engine/Log.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/DataManage/OwnPlayerID.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfoDataInitDelegate.h"
#include "GameFramework/GameClass/Modules/Storage/StorageNetModule.h"
#include "GameFramework/GameLayer/GameMainLayer/FriendLayer/AddFriendLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/FriendLayer/PlayerListLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/LordLayer/CCLord.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "GameFramework/GameLayer/LoginLayer/CreateCharactros.h"

namespace {

PlayerInfoModule* g_module = nullptr;
constexpr unsigned short kCreatePlayer = 3;
constexpr unsigned short kModifyIcon = 5;
constexpr unsigned short kModifyName = 7;
constexpr unsigned short kPlayersInfo = 20;
constexpr unsigned short kPlatformFriends = 22;
// Handed to the storage module's use request once a rename has been accepted; a refused or cut
// rename answer does not get that far.
constexpr int kRenameCard = 24125;
// With this head icon in the own record, an accepted icon change also stores the answer's picture
// stamp under the player's id. With any other icon the stamp is read and dropped.
constexpr int kOwnPicture = 127;
const char kBanner[] = "*************************************************\n";

// The text itself is the lookup key of the localized string, so changing a message here also
// changes the key it is looked up by.
void alert(const char* key, const char* comment) {
    CustomAlertLayer::GetsharedInstance()->MessageTitleType(
        CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, comment), AlertTypeConfirm);
}

GeneralDataManage* hub() {
    return GeneralDataManage::GetIntance();
}

// Gives null when there is no profile cache, so callers test the result before they write through
// it.
PlayerInfo* ownRecord() {
    CGamePlayerInfoManage* profiles = hub()->GetPlayerInfoDataPointer();
    return profiles ? profiles->GetPlayInfo(hub()->GetPlayID()) : nullptr;
}

// The cast yields null both when no layer has the tag and when the layer found is of another
// class, so one null test at the caller covers both.
template <class Screen> Screen* openScreen(int tag) {
    return dynamic_cast<Screen*>(GeneralLayerManager::getInstance()->GetUILayerByTag(tag));
}

// A success answer whose body ended early: logged, and the caller applies nothing.
bool cutShort(CommandMessage* message, const char* what) {
    // CheckError tells of reads already made. The test therefore belongs after the last read of an
    // answer and before the first change made from it.
    if (!message->CheckError()) return false;
    engine::log("PlayerInfoModule: the %s answer is cut short; nothing is applied", what);
    return true;
}

} // namespace

PlayerInfoModule* PlayerInfoModule::GetsharedInstance() {
    return sharedNetModule(g_module);
}

PlayerInfoModule* PlayerInfoModule::GetsharedInstanceIfMade() {
    return g_module;
}

void PlayerInfoModule::DestroyInstance() {
    destroyNetModule(g_module);
}

// The order of the reads is the wire format: moving, adding or dropping one shifts every field
// after it. The error is tested once at the end, so after a false result the fields of `info` may
// hold values that were not in the message and must not be used.
bool PlayerInfoModule::ReadPlayerEntry(CommandMessage* message, PlayerInfo& info) {
    info.playerID = message->ReadInt();
    info.mName = message->ReadString();
    info.headIcon = message->ReadByte();
    info.mText = message->ReadString();
    info.camp = message->ReadByte();
    info.level = message->ReadShort();
    info.rankNum = message->ReadInt();
    info.castleLevel = message->ReadByte();
    info.civilization = message->ReadInt();
    info.cellX = message->ReadShort();
    info.cellY = message->ReadShort();
    info.cityState = message->ReadByte();
    info.cityStyle = message->ReadShort();
    info.flagStyle = message->ReadShort();
    info.vipPoints = message->ReadInt();
    info.vipShown = message->ReadByte();
    info.platformUserID = message->ReadString();
    return !message->CheckError();
}

// Entries read before a failing one stay in `entries`, so a caller that gets false has to discard
// them, as readEntries does. A count of 0 reads nothing and succeeds.
bool PlayerInfoModule::ReadPlayerEntries(CommandMessage* message, int count, std::vector<PlayerInfo>& entries) {
    for (int i = 0; i < count; ++i) {
        PlayerInfo info;
        if (!ReadPlayerEntry(message, info)) return false;
        entries.push_back(info);
    }
    return true;
}

bool PlayerInfoModule::readEntries(CommandMessage* message, const char* what, std::vector<PlayerInfo>& entries) {
    // The count is checked against the bytes left before any entry is read. The smallest entry
    // takes 37 bytes, so an answer announcing 3 entries needs at least 111 more; with 100 left the
    // count is refused and the loop does not start.
    const int count = entriesWithin(message, message->ReadInt(), kEntryMinBytes, "PlayerInfoModule");
    if (count >= 0 && ReadPlayerEntries(message, count, entries)) return true;
    engine::log("PlayerInfoModule: the %s answer 4114/%d is cut short; no entry is stored", what, message->Action());
    // Dropping the entries read so far lets a caller loop over the vector without looking at the
    // result, as STC_PlayersInfoBack does.
    entries.clear();
    return false;
}

void PlayerInfoModule::cmdHandle(CommandMessage* message) {
    if (!message) return;
    // Both numbers are logged in hexadecimal: command 4114 appears as 1012 and action 21 as 15.
    // The line comes before the command test, so messages of other groups that reach this module
    // are logged as well.
    engine::log("PlayerInfoModule 指令类型 cmd =%0x action = %0x\n", message->Cmd(), message->Action());
    if (message->Cmd() != kCommand) return;
    switch (message->Action()) {
    case 21:
        STC_PlayersInfoBack(message);
        break;
    case 4:
        STC_CreatePlayerBack(message);
        break;
    case 6:
        STC_ModifyPlayerIconBack(message);
        break;
    case 8:
        STC_ModifyPlayerNickNameBack(message);
        break;
    case 23:
        STC_GetFBAppFriendInfoBack(message);
        break;
    default:
        break;
    }
}

void PlayerInfoModule::CTS_PlayersInfo(const std::vector<int>& ids) {
    // The body holds `ids` by reference, so it may run only while the caller's list is alive. An
    // empty list still goes out, as a count of 0.
    sendCommand(kCommand, kPlayersInfo, OwnPlayerTargetID(), [&ids](CommandMessage& message) {
        message.WriteInt(static_cast<int>(ids.size()));
        for (std::size_t i = 0; i < ids.size(); ++i) {
            engine::log("playersID[%zu] = %d", i, ids[i]);
            message.WriteInt(ids[i]);
        }
    });
}

void PlayerInfoModule::CTS_CreatePlayer(const std::string& name, int camp, int icon) {
    engine::log("PlayerInfoModule角色名字CTS=%s\n", name.c_str());
    sendCommand(kCommand, kCreatePlayer, OwnPlayerTargetID(), [&](CommandMessage& message) {
        message.WriteString(name.c_str());
        // Camp and icon travel as one byte each, so just the low 8 bits arrive: 300 would be sent
        // as 44.
        message.WriteUByte(static_cast<unsigned char>(camp));
        message.WriteUByte(static_cast<unsigned char>(icon));
    });
}

void PlayerInfoModule::CTS_ModifyPlayerIcon(int icon) {
    sendCommand(kCommand, kModifyIcon, OwnPlayerTargetID(),
                [&](CommandMessage& message) { message.WriteUByte(static_cast<unsigned char>(icon)); });
}

// Nothing is changed locally here. The new name reaches the own record and the lord data when
// answer 8 accepts it.
void PlayerInfoModule::CTS_ModifyPlayerNickName(const std::string& name) {
    sendCommand(kCommand, kModifyName, OwnPlayerTargetID(),
                [&](CommandMessage& message) { message.WriteString(name.c_str()); });
}

void PlayerInfoModule::CTS_GetFBAppFriendInfo(const std::vector<std::string>& uids) {
    engine::log("请求QQ好友的信息列表，不包含游戏的好友\n");
    sendCommand(kCommand, kPlatformFriends, OwnPlayerTargetID(), [&uids](CommandMessage& message) {
        message.WriteInt(static_cast<int>(uids.size()));
        for (const std::string& uid : uids)
            message.WriteString(uid.c_str());
    });
}

// Uses the ids kept by the latest friend list. Before the first list, or when each friend was
// filtered out, the request goes out with a count of 0.
void PlayerInfoModule::requestQQFriendInfo() {
    CTS_GetFBAppFriendInfo(m_qqFriendUids);
}

void PlayerInfoModule::QGGameReceiveFriendInfo(const std::vector<std::string>& uids,
                                               const std::vector<std::string>& /*unused*/,
                                               const std::vector<std::string>& nicknames) {
    m_qqNicknames.clear();
    // The two lists are matched by position and the shorter one ends the pairing. With 3 uids and
    // 2 nicknames the third friend gets no nickname, yet its id is still fetched below. A uid
    // listed twice keeps its later nickname.
    for (std::size_t i = 0; i < uids.size() && i < nicknames.size(); ++i)
        m_qqNicknames[uids[i]] = nicknames[i];
    m_qqFriendUids.clear();
    CGamePlayerInfoManage* profiles = hub()->GetPlayerInfoDataPointer();
    for (const std::string& uid : uids) {
        // Without a profile cache nothing counts as added, so every non-empty uid is kept.
        if (uid.empty() || (profiles && profiles->fbFriendAdded(uid.c_str()))) continue;
        engine::log("添加到QQ好友列表中的UID成功 = %s\n", uid.c_str());
        m_qqFriendUids.push_back(uid);
    }
}

void PlayerInfoModule::QGGameReceiveSelfInfo(const std::string& nickname) {
    m_selfQQName = nickname;
    engine::log("QQ网名 = %s\n", nickname.c_str());
}

void PlayerInfoModule::informDelegateSuccess() {
    engine::log("%s", kBanner);
    engine::log("************PlayerInfoModuleSuccess***************\n");
    engine::log("%s", kBanner);
    if (m_delegate) m_delegate->PlayerInfoDataInitComplete();
}

void PlayerInfoModule::informDelegateFailed() {
    if (m_delegate) m_delegate->PlayerInfoDataInitError();
}

void PlayerInfoModule::STC_PlayersInfoBack(CommandMessage* message) {
    CGamePlayerInfoManage* profiles = hub()->GetPlayerInfoDataPointer();
    std::vector<PlayerInfo> entries;
    // The result can be ignored because a cut answer leaves `entries` empty, which makes the loop
    // below do nothing.
    readEntries(message, "players info", entries);
    for (PlayerInfo& info : entries) {
        engine::log("playerID = %d\n", info.playerID);
        // Profiles from this answer enter the cache without a platform user id; those of answer 23
        // keep theirs.
        info.platformUserID.clear();
        if (profiles) profiles->AddPlayInfo(&info);
    }
    // A cut answer ends the wait too: the screens draw what the cache holds.
    informDelegateSuccess();
}

void PlayerInfoModule::STC_CreatePlayerBack(CommandMessage* message) {
    // A refusal is logged and nothing more: the creation screen stays open, as it is removed only
    // at the end of the success path.
    if (message->ReadByte() != 1) {
        engine::log("创建玩家角色时错误------PlayerInfoModule\n");
        return;
    }
    const std::string name = message->ReadString();
    const int camp = message->ReadByte();
    message->ReadByte(); // the icon: stored by the scene-data module
    // Both shorts are read and dropped so that the length test below covers the whole answer.
    message->ReadShort();
    message->ReadShort();
    if (cutShort(message, "character creation")) return;
    engine::log("PlayerInfoModule角色名字创建成功=%s\n", name.c_str());
    // The camp and name are taken whatever icon the own record holds: the scene-data module may or may not have
    // stored the answer's icon first, depending on which module hears the answer first.
    if (PlayerInfo* own = ownRecord()) {
        own->camp = camp;
        own->mName = name;
    }
    if (CLordDataManage* lord = hub()->GetLordDataManagePointer()) lord->CreateCamp(camp);
    if (CreateCharactros* creation = openScreen<CreateCharactros>(kTagCreateCharactros)) creation->removeLayer();
}

void PlayerInfoModule::STC_ModifyPlayerIconBack(CommandMessage* message) {
    // The success path returns from inside the block. A refused change and a success answer that
    // is cut short both fall through to the failure steps at the end.
    if (message->ReadByte() == 1) {
        message->ReadByte(); // the icon of the answer is not used: the lord screen holds the chosen one
        const std::string stamp = message->ReadString();
        if (!cutShort(message, "head icon")) {
            // The lord screen is told before the own record is looked up, so an icon which that
            // screen writes there is the one compared with kOwnPicture.
            if (CCLord* lordScreen = openScreen<CCLord>(kTagCCLord)) lordScreen->STC_SetPlayerIconSuc();
            const PlayerInfo* own = ownRecord();
            if (own && own->headIcon == kOwnPicture)
                LocalDataManage::GetIntance()->SetLocalAndRemoteDate(own->playerID, stamp.c_str());
            return;
        }
    }
    if (CCLord* lordScreen = openScreen<CCLord>(kTagCCLord)) lordScreen->STC_SetPlayerIconFailed();
    alert("修改用户头像失败", "PlayerInfoModule提示");
    CustomIndicator::sharedInstance()->StopRunning();
}

void PlayerInfoModule::STC_ModifyPlayerNickNameBack(CommandMessage* message) {
    // Built like the icon handler: a cut success answer falls out of the block and is shown as a
    // failed rename, with no name stored and no rename card used.
    if (message->ReadByte() == 1) {
        const std::string name = message->ReadString();
        if (!cutShort(message, "nickname")) {
            if (PlayerInfo* own = ownRecord()) own->mName = name;
            if (CLordDataManage* lord = hub()->GetLordDataManagePointer()) lord->SetPlayerStringProperty(5314, name);
            alert("修改昵称成功!", "PlayerInfoModule提示");
            StorageNetModule::GetsharedInstance()->CTS_SendUseRequest(kRenameCard);
            return;
        }
    }
    alert("修改昵称失败,名字已存在!", "PlayerInfoModule提示");
}

void PlayerInfoModule::STC_GetFBAppFriendInfoBack(CommandMessage* message) {
    engine::log("返回请求QQ好友的信息列表，不包含游戏的好友\n");
    CGamePlayerInfoManage* profiles = hub()->GetPlayerInfoDataPointer();
    std::vector<PlayerInfo> entries;
    // The flag decides what the friend list is told, not the number of entries, because a complete
    // answer may hold none.
    const bool whole = readEntries(message, "platform friends", entries);
    for (PlayerInfo& info : entries) {
        // Looked up with find, since operator[] would add an empty nickname for each unknown id. A
        // friend without a kept nickname shows the name the answer gave.
        auto nickname = m_qqNicknames.find(info.platformUserID);
        if (nickname != m_qqNicknames.end()) info.mName = nickname->second;
        if (profiles) profiles->AddFBFriendInfo(&info);
    }
    // The list ends its wait either way; a cut answer reports 0.
    if (m_addFriendLayer && m_addFriendLayer->getPlayerList())
        m_addFriendLayer->getPlayerList()->STC_loadQQFriendBack(whole ? 1 : 0);
}
