#include "GameFramework/GameClass/Modules/Quest/QuestNetModule.h"

#include <cstdio>

#include "Engine/Log.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/OwnPlayerID.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/Modules/Quest/CQuestManager.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"

namespace {

QuestNetModule* g_module = nullptr;

constexpr const char* kClaimSound = "Sound_Android/buy.ogg";
constexpr const char* kStartSound = "Sound_Android/research.ogg";
// The fewest bytes of one list entry: {i32, u8}; the lord list's {i32, u8, string of at least its length, i32}.
constexpr int kShortEntryBytes = 5;
constexpr int kLordEntryBytes = 4 + 1 + 2 + 4;

bool succeeded(CommandMessage* message) {
    return message->ReadByte() == 1;
}

// Whether another list entry can be read: the message is not marked bad and holds the entry's fewest bytes.
bool entryLeft(const CommandMessage* message, int entryBytes) {
    if (message->CheckError()) {
        engine::log("QuestNetModule list %d/%d ends early: its body is cut short\n", message->Cmd(), message->Action());
        return false;
    }
    if (message->BytesLeft() < entryBytes) {
        engine::log("QuestNetModule list %d/%d ends early: %d bytes cannot hold another entry\n", message->Cmd(),
                    message->Action(), message->BytesLeft());
        return false;
    }
    return true;
}

} // namespace

QuestNetModule::QuestNetModule() : m_QuestManager(GeneralDataManage::GetIntance()->GetQuestDataManage()) {}

QuestNetModule* QuestNetModule::GetsharedInstance() {
    return sharedNetModule(g_module);
}

void QuestNetModule::DestroyInstance() {
    destroyNetModule(g_module);
}

void QuestNetModule::GetEventList() {
    sendCommand(kGroup, 1, OwnPlayerTargetID());
}

void QuestNetModule::GetQuestList() {
    sendCommand(kGroup, 3, OwnPlayerTargetID());
}

void QuestNetModule::GetMonarchQuestList() {
    sendCommand(kGroup, 5, OwnPlayerTargetID());
}

void QuestNetModule::ClaimEventPrize(int EID) {
    sendCommand(kGroup, 7, OwnPlayerTargetID(), [&](CommandMessage& body) { body.WriteInt(EID); });
}

void QuestNetModule::ClaimQuestPrize(int TID) {
    sendCommand(kGroup, 10, OwnPlayerTargetID(), [&](CommandMessage& body) { body.WriteInt(TID); });
}

void QuestNetModule::DoMonarchQuest(int MID) {
    CustomIndicator::sharedInstance()->StartRunningWithoutText();
    sendCommand(kGroup, 12, OwnPlayerTargetID(), [&](CommandMessage& body) { body.WriteInt(MID); });
}

void QuestNetModule::SpeedupMonarchQuest_type_MoneyType(int MID, int option, int moneyType) {
    sendCommand(kGroup, 16, OwnPlayerTargetID(), [&](CommandMessage& body) {
        body.WriteInt(MID);
        body.WriteByte(static_cast<char>(option));
        body.WriteByte(static_cast<char>(moneyType));
    });
}

void QuestNetModule::cmdHandle(CommandMessage* message) {
    if (!message) return;
    m_QuestManager = GeneralDataManage::GetIntance()->GetQuestDataManage();
    engine::log("QuestNetModule cmd=%d action=%d\n", message->Cmd(), message->Action());
    if (message->Cmd() != kGroup || !m_QuestManager) return;
    switch (message->Action()) {
    case 2:
        GetEventListBack(message);
        break;
    case 4:
        GetQuestListBack(message);
        break;
    case 6:
        GetMonarchQuestListBack(message);
        break;
    case 8:
        ClaimEventPrizeFinish(message);
        break;
    case 9:
        QuestFinish(message);
        break;
    case 11:
        ClaimQuestPrizeFinish(message);
        break;
    case 13:
        DoMonarchQuestFinish(message);
        break;
    case 14:
        MonarchQuestFinish(message);
        break;
    case 17:
        SpeedupMonarchQuestFinish(message);
        break;
    default:
        break;
    }
}

void QuestNetModule::GetEventListBack(CommandMessage* message) {
    if (succeeded(message)) {
        const int count = message->ReadShort();
        for (int i = 0; i < count && entryLeft(message, kShortEntryBytes); ++i) {
            const int EID = message->ReadInt();
            const int claimed = message->ReadByte();
            if (!m_QuestManager->IsEventQuestRunning(EID)) continue;
            auto* record = new PlayerEventQuest();
            record->EID = EID;
            record->Claimed = claimed;
            m_QuestManager->AddEventQuest(record);
        }
    }
    m_QuestManager->InitEventDataFinish();
}

void QuestNetModule::GetQuestListBack(CommandMessage* message) {
    if (succeeded(message)) {
        const int count = message->ReadShort();
        for (int i = 0; i < count && entryLeft(message, kShortEntryBytes); ++i) {
            const int TID = message->ReadInt();
            const int status = message->ReadByte();
            if (status == QuestStatus_Claimed) continue;
            auto* record = new PlayerQuest();
            record->TID = TID;
            record->Status = static_cast<QuestStatus>(status);
            m_QuestManager->AddQuest(record);
        }
    }
    m_QuestManager->InitQuestDataFinish();
}

void QuestNetModule::GetMonarchQuestListBack(CommandMessage* message) {
    if (succeeded(message)) {
        const int count = message->ReadShort();
        for (int i = 0; i < count && entryLeft(message, kLordEntryBytes); ++i) {
            auto* record = new PlayerMonarchQuest();
            record->MID = message->ReadInt();
            record->Status = static_cast<MonarchQuestStatus>(message->ReadByte());
            std::snprintf(record->StartTime, sizeof record->StartTime, "%s", message->ReadString().c_str());
            record->SpeedupTime = message->ReadInt();
            if (message->CheckError()) {
                engine::log("QuestNetModule lord list entry %d cut short; dropped\n", i);
                delete record;
                break;
            }
            m_QuestManager->AddMonarchQuest(record);
        }
    }
    m_QuestManager->InitMonarchDataFinish();
}

void QuestNetModule::ClaimEventPrizeFinish(CommandMessage* message) {
    claimAnswer(message, &CQuestManager::ClaimEventQuestPrizeFinish);
}

void QuestNetModule::ClaimQuestPrizeFinish(CommandMessage* message) {
    claimAnswer(message, &CQuestManager::ClaimQuestPrizeFinish);
}

void QuestNetModule::claimAnswer(CommandMessage* message, void (CQuestManager::*finish)(bool, int)) {
    if (succeeded(message)) {
        const int id = message->ReadInt();
        // A claim answer without its id is taken as a refusal: nothing was claimed that the client could name.
        if (message->CheckError()) {
            engine::log("QuestNetModule: claim answer %d/%d is cut short\n", message->Cmd(), message->Action());
            (m_QuestManager->*finish)(false, 0);
            return;
        }
        playWAV(kClaimSound);
        (m_QuestManager->*finish)(true, id);
    } else {
        (m_QuestManager->*finish)(false, 0);
    }
}

void QuestNetModule::QuestFinish(CommandMessage* message) {
    const int TID = message->ReadInt();
    const int status = message->ReadByte();
    m_QuestManager->QuestFinish(TID, static_cast<QuestStatus>(status));
}

void QuestNetModule::DoMonarchQuestFinish(CommandMessage* message) {
    CustomIndicator::sharedInstance()->StopRunning();
    if (succeeded(message)) {
        m_QuestManager->DoMonarchQuestFinish(true, message->ReadInt());
        playWAV(kStartSound);
    } else {
        m_QuestManager->DoMonarchQuestFinish(false, 0);
    }
}

void QuestNetModule::MonarchQuestFinish(CommandMessage* message) {
    const int MID = message->ReadInt();
    switch (message->ReadByte()) {
    case MonarchQuestStatus_CoolDown:
        m_QuestManager->MonarchQuestFinish(MID, MonarchQuestStatus_Running, MonarchQuestStatus_CoolDown);
        break;
    case MonarchQuestStatus_CanDo:
        m_QuestManager->MonarchQuestFinish(MID, MonarchQuestStatus_CoolDown, MonarchQuestStatus_CanDo);
        break;
    default:
        break;
    }
}

void QuestNetModule::SpeedupMonarchQuestFinish(CommandMessage* message) {
    if (!succeeded(message)) {
        // The speed-up popup started the indicator; a refusal changes nothing else.
        CustomIndicator::sharedInstance()->StopRunning();
        return;
    }
    const int MID = message->ReadInt();
    const int seconds = message->ReadInt();
    const int cost = message->ReadInt();
    const int moneyType = message->ReadByte();
    if (message->CheckError()) {
        engine::log("QuestNetModule speed-up answer cut short; ignored\n");
        CustomIndicator::sharedInstance()->StopRunning();
        return;
    }
    m_QuestManager->SpeedupMonarchQuestFinish(MID, seconds, static_cast<float>(cost), moneyType);
}
