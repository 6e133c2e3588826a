/*
 * Appends the player's profile to a message body from what the shared data hub holds; absent lord
 * data or an absent profile is written as 0 or an empty string, so the three fields keep their
 * places in the message.
 */
#include "GameFramework/GameClass/Modules/TeamFight/CKRVCreateTeamMsg.h"

#include <string>

#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"

namespace {
constexpr int kLordLevel = 5301;
}

void CKRVCreateTeamMsg::WriteProfile(CommandMessage& body) {
    GeneralDataManage* hub = GeneralDataManage::GetIntance();
    const CLordDataManage* lord = hub->GetLordDataManagePointer();
    body.WriteInt(lord ? IntegerPart(lord->GetPlayerProperty(kLordLevel)) : 0);
    const CGamePlayerInfoManage* profiles = hub->GetPlayerInfoDataPointer();
    const PlayerInfo* own = profiles ? profiles->GetPlayInfo(hub->GetPlayID()) : nullptr;
    // A local copy keeps the text behind c_str() alive during the write.
    const std::string name = own ? own->mName : std::string();
    body.WriteString(name.c_str());
    body.WriteInt(hub->GetFightPower());
}
