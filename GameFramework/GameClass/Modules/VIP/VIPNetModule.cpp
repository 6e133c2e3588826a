/*
 * Fetches the player's VIP state and claims VIP gifts through command 4121. A state answer goes
 * into the VIP manager and into the player's own profile; a gift answer records the claim and
 * hands out the pack's prizes, which come from local data because the server sends only the gift
 * id. Both handlers tell the open VIP screen at the end, on failure too.
 */
#include "GameFramework/GameClass/Modules/VIP/VIPNetModule.h"

#include <cstdio>
#include <string>

#include "Engine/Log.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/OwnPlayerID.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfo.h"
#include "GameFramework/GameClass/Modules/Quest/CQuestManager.h"
#include "GameFramework/GameClass/Modules/VIP/CVIPLocalDataManage.h"
#include "GameFramework/GameClass/Modules/VIP/CVIPManager.h"
#include "GameFramework/GameLayer/GameMainLayer/VIPLayer/VIPLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

namespace {

VIPNetModule* g_module = nullptr;
constexpr unsigned short kCommand = 4121;

// Taking the array by reference keeps its size known to sizeof. Text longer than 25 characters is
// cut, and the field always ends with a terminator.
void copyText(char (&field)[26], const std::string& text) {
    std::snprintf(field, sizeof field, "%s", text.c_str());
}

VIPLayer* openVIPScreen() {
    return dynamic_cast<VIPLayer*>(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagVIPLayer));
}

} // namespace

VIPNetModule* VIPNetModule::GetsharedInstance() {
    return sharedNetModule(g_module);
}

void VIPNetModule::DestroyInstance() {
    destroyNetModule(g_module);
}

void VIPNetModule::cmdHandle(CommandMessage* message) {
    if (!message) return;
    engine::log("VIPNetModule 指令类型 cmd =%0x action = %0x\n", message->Cmd(), message->Action());
    if (message->Cmd() != kCommand) return;
    if (message->Action() == 2)
        GetVIPInfoBack(message);
    else if (message->Action() == 4)
        GetVIPGiftBack(message);
}

void VIPNetModule::GetVIPInfo() {
    sendCommand(kCommand, 1, OwnPlayerTargetID());
}

void VIPNetModule::GetVIPGift(int giftId) {
    // Only the gift request starts the indicator, and GetVIPGiftBack stops it; the state request
    // and its answer leave it alone.
    CustomIndicator::sharedInstance()->StartRunningWithoutText();
    sendCommand(kCommand, 3, OwnPlayerTargetID(), [giftId](CommandMessage& body) { body.WriteInt(giftId); });
}

void VIPNetModule::GetVIPInfoBack(CommandMessage* message) {
    GeneralDataManage* hub = GeneralDataManage::GetIntance();
    const unsigned int own = static_cast<unsigned int>(hub->GetPlayID());
    if (message->ReadUByte() == 1) {
        // Filled on the stack and copied to the heap only once every field, including the gift
        // fields after the times, has been read whole.
        CVIPPlayer read;
        read.playerId = own;
        read.isVip = message->ReadUByte();
        read.vipPoints = message->ReadInt();
        copyText(read.startTime, message->ReadString());
        copyText(read.endTime, message->ReadString());
        const int giftId = message->ReadInt();
        const unsigned char received = message->ReadUByte();
        if (message->CheckError()) {
            engine::log("VIPNetModule: the VIP state answer is cut short; nothing is applied");
        } else {
            CVIPManager* vip = hub->GetVIPDataManage();
            if (vip) vip->AddVIPPlayer(new CVIPPlayer(read));
            // The profile holds its own copy of points and VIP flag, so it is updated along with
            // the manager to keep the two in step.
            if (CGamePlayerInfoManage* profiles = hub->GetPlayerInfoDataPointer()) {
                if (PlayerInfo* profile = profiles->GetPlayInfo(static_cast<int>(own))) {
                    profile->vipPoints = read.vipPoints;
                    profile->vipShown = read.isVip;
                }
            }
            // A claim is recorded only for a real gift id that the server marks as received; a
            // gift id of 0 adds no entry.
            if (vip && giftId > 0 && received != 0) vip->AddVIPGiftList(new CVIPGiftRev{0, giftId, own});
        }
    } else {
        engine::log("errorCode:%d\n", message->ReadUByte());
    }
    // Runs after a failed or cut-short answer as well, when the screen finds the earlier state
    // unchanged.
    if (VIPLayer* screen = openVIPScreen()) screen->useVIPCardSuccess();
}

void VIPNetModule::GetVIPGiftBack(CommandMessage* message) {
    GeneralDataManage* hub = GeneralDataManage::GetIntance();
    const unsigned int own = static_cast<unsigned int>(hub->GetPlayID());
    const unsigned char result = message->ReadUByte();
    unsigned char error = 0;
    // Together with error this tells the screen the outcome: granted with error 0 is success, not
    // granted with a code is a refusal by the server, and not granted with error 0 is an answer
    // cut short.
    bool granted = false;
    if (result == 1) {
        const int giftId = message->ReadInt();
        if (message->CheckError()) {
            engine::log("VIPNetModule: the gift answer is cut short; nothing is granted");
        } else {
            granted = true;
            // The claim is recorded whether or not the pack is found in the local data; prizes are
            // sent only when both the pack and the quest manager exist.
            if (CVIPManager* vip = hub->GetVIPDataManage()) vip->AddVIPGiftList(new CVIPGiftRev{0, giftId, own});
            const CVIPGift* pack = CVIPLocalDataManage::GetIntance()->GetVIPGift(giftId);
            CQuestManager* quests = hub->GetQuestDataManage();
            if (pack && quests)
                for (const CVIPPrize& prize : pack->prizes)
                    quests->SendPrize(prize.prizeClass, prize.prizeID, prize.prizeNum);
        }
    } else {
        error = message->ReadUByte();
    }
    if (VIPLayer* screen = openVIPScreen()) screen->getVIPBag(granted, error);
    // Reached on every path through the handler, so a refused or cut-short answer also ends the
    // wait begun in GetVIPGift.
    CustomIndicator::sharedInstance()->StopRunning();
}
