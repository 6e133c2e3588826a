/*
 * Sends the quest requests and turns the answers and pushes into calls on the quest manager,
 * keeping no quest state of its own. cmdHandle fetches the manager and picks the handler by action
 * number. List answers are collected in a local vector first and then handed over record by
 * record, ending with the manager's matching Init...Finish call. Both kinds of claim share one
 * path, and the two pushes carry no result byte, so they are read straight from their id.
 */
#include "GameFramework/GameClass/Modules/Quest/QuestNetModule.h"

#include <cstdio>
#include <vector>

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
// The 2 is the length prefix of the start text, so an entry with an empty text takes 11 bytes.
constexpr int kLordEntryBytes = 4 + 1 + 2 + 4;

// This consumes the result byte, so a handler calls it exactly once, before reading its other
// fields.
bool succeeded(CommandMessage* message) {
    return message->ReadByte() == 1;
}

// A list answer's entries, read whole before any is applied: i16 count, then that many entries of at least
// `entryBytes` bytes, each read by `readEntry(message, entry)`. False, logged, when the body ends before them or the
// count is negative: no entries.
template <class Entry, class ReadEntry>
bool readList(CommandMessage* message, int entryBytes, std::vector<Entry>& entries, ReadEntry readEntry) {
    // On a false return the vector may already hold entries read before the body ended. Callers
    // must test the result before using it, as the && in the list handlers does.
    const bool whole = NetModuleBase::readWholeList(message, message->ReadShort(), entryBytes, "QuestNetModule", [&] {
        Entry entry;
        readEntry(message, entry);
        entries.push_back(entry);
    });
    if (whole) return true;
    engine::log("QuestNetModule list %d/%d is cut short; nothing is applied\n", message->Cmd(), message->Action());
    return false;
}

// One shape serves two lists: value is the claimed mark in the event list and the status in the
// growth list.
struct ShortEntry {
    int id = 0;
    int value = 0;
};

void readShortEntry(CommandMessage* message, ShortEntry& entry) {
    entry.id = message->ReadInt();
    entry.value = message->ReadByte();
}

} // namespace

// The pointer taken here serves only until the first command, when cmdHandle fetches the manager
// again.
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

// The option and the money type travel as one byte each, so only their low 8 bits are sent: 256
// would go out as 0. This method does not start the busy indicator, unlike DoMonarchQuest.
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
    // Logging comes before the group test, so commands of other groups that reach this module show
    // up in the log too.
    engine::log("QuestNetModule cmd=%d action=%d\n", message->Cmd(), message->Action());
    // The handlers use m_QuestManager without testing it, so they rely on this check and should be
    // entered through cmdHandle.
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
    std::vector<ShortEntry> entries;
    // A refused or cut list skips the loop but still reaches the finish call below, so the manager
    // always learns that loading has ended.
    if (succeeded(message) && readList(message, kShortEntryBytes, entries, readShortEntry))
        for (const ShortEntry& entry : entries) {
            // Events that are not running are dropped before a record is allocated, so nothing has
            // to be freed for them.
            if (!m_QuestManager->IsEventQuestRunning(entry.id)) continue;
            // The record is handed over with AddEventQuest and must not be deleted or used here
            // afterwards.
            auto* record = new PlayerEventQuest();
            record->EID = entry.id;
            record->Claimed = entry.value;
            m_QuestManager->AddEventQuest(record);
        }
    m_QuestManager->InitEventDataFinish();
}

void QuestNetModule::GetQuestListBack(CommandMessage* message) {
    std::vector<ShortEntry> entries;
    if (succeeded(message) && readList(message, kShortEntryBytes, entries, readShortEntry))
        for (const ShortEntry& entry : entries) {
            // With claimed quests left out, status 0 and status 1 quests are the ones that get a
            // record.
            if (entry.value == QuestStatus_Claimed) continue;
            auto* record = new PlayerQuest();
            record->TID = entry.id;
            record->Status = static_cast<QuestStatus>(entry.value);
            m_QuestManager->AddQuest(record);
        }
    m_QuestManager->InitQuestDataFinish();
}

void QuestNetModule::GetMonarchQuestListBack(CommandMessage* message) {
    std::vector<PlayerMonarchQuest> entries;
    const auto readLord = [](CommandMessage* m, PlayerMonarchQuest& entry) {
        entry.MID = m->ReadInt();
        entry.Status = static_cast<MonarchQuestStatus>(m->ReadByte());
        // snprintf cuts the text to 25 characters and always writes the terminator. A time in the
        // expected format has 19 characters and fits whole.
        std::snprintf(entry.StartTime, sizeof entry.StartTime, "%s", m->ReadString().c_str());
        entry.SpeedupTime = m->ReadInt();
    };
    // Each entry is copied to the heap because the vector ends with this function while the
    // manager keeps its records.
    if (succeeded(message) && readList(message, kLordEntryBytes, entries, readLord))
        for (const PlayerMonarchQuest& entry : entries)
            m_QuestManager->AddMonarchQuest(new PlayerMonarchQuest(entry));
    m_QuestManager->InitMonarchDataFinish();
}

void QuestNetModule::ClaimEventPrizeFinish(CommandMessage* message) {
    claimAnswer(message, &CQuestManager::ClaimEventQuestPrizeFinish);
}

void QuestNetModule::ClaimQuestPrizeFinish(CommandMessage* message) {
    claimAnswer(message, &CQuestManager::ClaimQuestPrizeFinish);
}

// The member pointer selects the event or the growth finish and is called on the current manager.
// Every path calls it exactly once, so the manager hears of refusals as well as successes.
void QuestNetModule::claimAnswer(CommandMessage* message, void (CQuestManager::*finish)(bool, int)) {
    if (succeeded(message)) {
        // The id comes from the answer, not from a remembered request, so it must be known to be
        // complete before the sound plays and the manager is told.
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

// The push has no result byte: the first four bytes are already the quest id, and calling
// succeeded here would shift every field.
void QuestNetModule::QuestFinish(CommandMessage* message) {
    const int TID = message->ReadInt();
    const int status = message->ReadByte();
    m_QuestManager->QuestFinish(TID, static_cast<QuestStatus>(status));
}

void QuestNetModule::DoMonarchQuestFinish(CommandMessage* message) {
    // The indicator started by DoMonarchQuest ends for success and refusal alike.
    CustomIndicator::sharedInstance()->StopRunning();
    if (succeeded(message)) {
        m_QuestManager->DoMonarchQuestFinish(true, message->ReadInt());
        playWAV(kStartSound);
    } else {
        m_QuestManager->DoMonarchQuestFinish(false, 0);
    }
}

// The wire carries only the new status, and the old one is derived from it: 3 means running to
// cool-down, 1 means cool-down to startable. Any other status is ignored.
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
    // All four fields are read first and checked together, so the manager never gets a speed-up
    // made of partly read values.
    if (message->CheckError()) {
        engine::log("QuestNetModule speed-up answer cut short; ignored\n");
        CustomIndicator::sharedInstance()->StopRunning();
        return;
    }
    m_QuestManager->SpeedupMonarchQuestFinish(MID, seconds, static_cast<float>(cost), moneyType);
}
