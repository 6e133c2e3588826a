// The quest net module (command group 4109): one instance for the process; the city scene registers it with the
// socket manager. Requests carry the own player id as target and tag 0; an answer carries the request's action
// plus one and begins with a result byte, 1 for success, and a failure's body is not read further.
//
//   1 event list (empty)           -> 2  u8; i16 n, n x {i32 EID, u8 Claimed}
//   3 growth list (empty)          -> 4  u8; i16 n, n x {i32 TID, u8 Status}
//   5 lord list (empty)            -> 6  u8; i16 n, n x {i32 MID, u8 Status, string StartTime, i32 SpeedupTime}
//   7 claim event (i32 EID)        -> 8  u8; i32 EID
//  10 claim growth (i32 TID)       -> 11 u8; i32 TID
//  12 start lord (i32 MID)         -> 13 u8; i32 MID
//  16 speed-up (i32 MID, u8 option, u8 money type) -> 17 u8; i32 MID, i32 seconds, i32 cost, u8 money type
//  push 9  i32 TID, u8 status      push 14 i32 MID, u8 status (3 ended, 1 cool-down over)
//
// A list is read whole before a record is added: one whose entries end before its count does (or whose count is
// negative) is logged and adds none, and its loading still ends. Every answer is handed to the own hub's quest
// manager, fetched again for each command (the hub may have replaced it).
#pragma once

#include "Framework/NetworkFramework/SocketConn/NetModuleBase.h"

class CQuestManager;

class QuestNetModule : public NetModuleBase {
public:
    static constexpr unsigned short kGroup = 4109;

    // The module, created at the first call.
    static QuestNetModule* GetsharedInstance();
    static void DestroyInstance();

    void cmdHandle(CommandMessage* message) override;

    // Requests.
    void GetEventList();
    void GetQuestList();
    void GetMonarchQuestList();
    void ClaimEventPrize(int EID);
    void ClaimQuestPrize(int TID);
    // Starts the busy indicator, then sends.
    void DoMonarchQuest(int MID);
    void SpeedupMonarchQuest_type_MoneyType(int MID, int option, int moneyType);

    // Answers and pushes.
    void GetEventListBack(CommandMessage* message);
    void GetQuestListBack(CommandMessage* message);
    void GetMonarchQuestListBack(CommandMessage* message);
    void ClaimEventPrizeFinish(CommandMessage* message);
    void QuestFinish(CommandMessage* message);
    void ClaimQuestPrizeFinish(CommandMessage* message);
    void DoMonarchQuestFinish(CommandMessage* message);
    void MonarchQuestFinish(CommandMessage* message);
    void SpeedupMonarchQuestFinish(CommandMessage* message);

    // Takes the own hub's quest manager.
    QuestNetModule();

private:
    // A claim answer: on success the id, the claim sound and the manager's finish with true; else false and 0.
    void claimAnswer(CommandMessage* message, void (CQuestManager::*finish)(bool, int));

    CQuestManager* m_QuestManager = nullptr;
};
