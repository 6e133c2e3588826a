/*
 * Sends the lord's equipment and point requests and applies the answers to them. A request starts
 * the busy indicator; its answer is read in full and checked for length before the lord module
 * changes anything, then the lord screen is told and the indicator stopped. A refused answer and
 * one that is cut short end in the same failure alert. Requests change no lord data themselves, so
 * what the player sees follows from the server's answer alone.
 */
#include "GameFramework/GameClass/Modules/Lord/LordDataNetModule.h"

#include "Engine/Log.h"
#include "GameFramework/GameClass/DataManage/OwnPlayerID.h"
#include "GameFramework/GameClass/GamePlayer/ModuleManager.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataModule.h"
#include "GameFramework/GameClass/Modules/Storage/CEquipInfo.h"
#include "GameFramework/GameClass/Modules/Storage/EquipmentDescription.h"
#include "GameFramework/GameLayer/GameMainLayer/LordLayer/CCLord.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

namespace {

LordDataNetModule* g_module = nullptr;

const char kSwapSound[] = "Sound_Android/item_swap.ogg";

// Logs the failure (with its line end) and shows it in a one-button alert.
void fail(const char* key) {
    engine::log("%s\n", key);
    CustomAlertLayer::GetsharedInstance()->MessageTitleType(
        CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, "LordDataNetModule提示"), AlertTypeConfirm);
}

// Null when no layer has the tag or the layer is of another type, so callers test the result and
// skip the refresh.
CCLord* lordScreen() {
    return dynamic_cast<CCLord*>(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagCCLord));
}

CLordDataModule* lordModule() {
    return ModuleManager::GetInstance()->GetLordModule();
}

// Call it after the last field has been read, so that a field missing at the end of the message is
// noticed too; true means the values read must not be used.
bool cutShort(CommandMessage* message, const char* what) {
    if (!message->CheckError()) return false;
    engine::log("LordDataNetModule: the %s answer is cut short; nothing is applied", what);
    return true;
}

} // namespace

LordDataNetModule* LordDataNetModule::GetsharedInstance() {
    return sharedNetModule(g_module);
}

void LordDataNetModule::DestroyInstance() {
    destroyNetModule(g_module);
}

void LordDataNetModule::IntoDealNetCommand() {
    ClearDelegate();
    NetModuleBase::IntoDealNetCommand();
}

void LordDataNetModule::LeaveNetCommand() {
    ClearDelegate();
    NetModuleBase::LeaveNetCommand();
}

void LordDataNetModule::cmdHandle(CommandMessage* message) {
    if (!message) return;
    engine::log("LordDataNetModule 指令类型 cmd =%0x\n", message->Cmd());
    // The group is checked before the action, because the small action numbers have their meaning
    // here only within this group. The odd numbers 1, 3 and 5 are the requests, the even ones
    // after them their answers.
    if (message->Cmd() != kCommand) return;
    switch (message->Action()) {
    case 2:
        STC_RemoveEquipBack(message);
        break;
    case 4:
        STC_AddEquipBack(message);
        break;
    case 6:
        STC_AssginPropBack(message);
        break;
    default:
        break;
    }
}

void LordDataNetModule::CTS_RemoveEquip(int slot) {
    CustomIndicator::sharedInstance()->StartRunningWithoutText();
    sendCommand(kCommand, 1, OwnPlayerTargetID(),
                [&](CommandMessage& body) { body.WriteUByte(static_cast<unsigned char>(slot)); });
}

void LordDataNetModule::CTS_AddEquip(int slot, const CEquipInfo* equipment) {
    // Checked before the indicator starts: without a request no answer would come to stop it.
    if (!equipment) return;
    CustomIndicator::sharedInstance()->StartRunningWithoutText();
    sendCommand(kCommand, 3, OwnPlayerTargetID(), [&](CommandMessage& body) {
        body.WriteUByte(static_cast<unsigned char>(slot));
        WriteEquipmentDescription(body, *equipment);
    });
}

void LordDataNetModule::CTS_AssignProCount(int assigned, int count) {
    CustomIndicator::sharedInstance()->StartRunningWithoutText();
    sendCommand(kCommand, 5, OwnPlayerTargetID(), [&](CommandMessage& body) {
        // Both values travel as 16 bits; the property ids 5316 to 5319 fit, and a count has to
        // stay within 32767.
        body.WriteShort(static_cast<short>(assigned));
        body.WriteShort(static_cast<short>(count));
    });
}

void LordDataNetModule::STC_RemoveEquipBack(CommandMessage* message) {
    if (message->ReadByte() == 1) {
        const int slot = message->ReadByte();
        if (!cutShort(message, "take-off")) {
            // The lord data changes before the screen is told, so that the screen can already read
            // the emptied slot.
            if (CLordDataModule* lord = lordModule()) lord->RemoveEquipInfo(slot);
            if (CCLord* screen = lordScreen()) screen->DealEquipSuc(true);
            playWAV(kSwapSound);
            CustomIndicator::sharedInstance()->StopRunning();
            return;
        }
    }
    fail("移除君主身上的装备失败");
    CustomIndicator::sharedInstance()->StopRunning();
}

void LordDataNetModule::STC_AddEquipBack(CommandMessage* message) {
    if (message->ReadByte() == 1) {
        const int slot = message->ReadByte();
        // The piece read here belongs to this handler until the lord module takes it; null means
        // that no piece could be read.
        CEquipInfo* fresh = ReadEquipmentDescription(message);
        if (fresh && !cutShort(message, "put-on")) {
            CLordDataModule* lord = lordModule();
            // Ownership passes with this call whatever it returns, since a refused piece is
            // deleted inside it. The pointer must not be used or deleted afterwards.
            if (lord)
                lord->AddEquipInfo(slot, fresh);
            else
                delete fresh;
            if (CCLord* screen = lordScreen()) screen->DealEquipSuc(false);
            playWAV(kSwapSound);
            CustomIndicator::sharedInstance()->StopRunning();
            return;
        }
        // With a null piece the condition above stopped before its length check, so it is made
        // here, just for the log line.
        if (!fresh) cutShort(message, "put-on");
        // Frees a piece that was read from a cut-short answer; for null the delete does nothing.
        delete fresh;
    }
    fail("给君主添加装备失败");
    CustomIndicator::sharedInstance()->StopRunning();
}

void LordDataNetModule::STC_AssginPropBack(CommandMessage* message) {
    if (message->ReadByte() == 1) {
        const int property = message->ReadShort();
        const int count = message->ReadShort();
        if (!cutShort(message, "point assignment")) {
            if (CLordDataModule* lord = lordModule()) lord->AssignPropertyCount(property, count);
            // Turns the assigned-point property into the attribute it raises, which lies 12 lower:
            // 5316 gives 5304 and 5319 gives 5307.
            if (CCLord* screen = lordScreen()) screen->AssignPropertySuc(property - 12);
            CustomIndicator::sharedInstance()->StopRunning();
            return;
        }
    }
    // Reached by a refusal and by a cut-short answer; in both cases no points have been moved.
    fail("君主属性点分配失败");
    CustomIndicator::sharedInstance()->StopRunning();
}
