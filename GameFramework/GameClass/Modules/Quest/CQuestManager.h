// The player's quest state (the own hub's GetQuestDataManage): the event, growth and lord quests the server
// listed, with their statuses, and the running lord quests. It checks on the client whether an action may be
// asked for, sends it through QuestNetModule, applies the answers and pushes to its records, grants prizes and
// takes costs through the hub's TaskDataProvideModule, tells the open quest screen (tag 17) what changed, runs
// the lord-quest timers once a game second and tells the main screen (tag 100) whether a growth quest waits to be
// claimed.
//
// The manager owns its records. The running list holds lord-quest ids (MID) in the order they were added, without
// duplicates. m_QuestTypeList points into the growth records and is emptied whenever they are deleted. Every
// lookup scans its list in order and takes the first match. Rendering thread only.
#pragma once

#include <vector>

#include "GameFramework/GameClass/Modules/Quest/PlayerEventQuest.h"
#include "GameFramework/GameClass/Modules/Quest/PlayerMonarchQuest.h"
#include "GameFramework/GameClass/Modules/Quest/PlayerQuest.h"

class CCDate;
namespace engine {
class Dictionary;
}

class CQuestManager {
public:
    // The quest texts ("Quest.plist") are taken as a retained copy at their first use, so that making the hub does
    // not make the configuration store.
    CQuestManager();
    ~CQuestManager();
    CQuestManager(const CQuestManager&) = delete;
    CQuestManager& operator=(const CQuestManager&) = delete;

    // Deletes the player's quest records (and forgets m_QuestTypeList); the running list and the flags stay.
    void ClearData();
    // The list requests (QuestNetModule::GetEventList, GetQuestList, GetMonarchQuestList), each marking its list
    // loading; the growth and lord requests delete the records of their kind first.
    void InitEventData();
    void InitQuestData();
    void InitMonarchData();
    // The answers' ends: the loading mark cleared; the growth list refreshes the open quest screen's growth tab;
    // the lord list rebuilds the running list from its running records.
    void InitEventDataFinish();
    void InitQuestDataFinish();
    void InitMonarchDataFinish();
    bool IsEventDataLoading() const { return m_EventDataLoading; }
    bool IsMonarchDataLoading() const { return m_MonarchDataLoading; }
    bool IsQuestDataLoading() const { return m_QuestDataLoading; }

    // Once a game second: the main screen's quest alert when IsHaveFinishQuest changed, then the lord timers.
    void Update();
    // At most one lord quest ends, or one stale id leaves the running list, per call.
    void UpdateMonarchTimeList();

    // Append the record and take it; false (nothing kept) for null.
    bool AddEventQuest(PlayerEventQuest* record);
    bool AddQuest(PlayerQuest* record);
    bool AddMonarchQuest(PlayerMonarchQuest* record);
    const std::vector<PlayerEventQuest*>& GetEventQuest() const { return m_EventQuestList; }
    const std::vector<PlayerQuest*>& GetQuest() const { return m_QuestList; }
    const std::vector<PlayerMonarchQuest*>& GetMonarchQuest() const { return m_MonarchQuestList; }
    PlayerEventQuest* GetEventQuest(int EID) const;
    PlayerQuest* GetQuest(int TID) const;
    // The growth records whose definition's Type is the type (valid until the growth records change).
    const std::vector<PlayerQuest*>& GetQuestByType(QuestType type);
    // The first record with the id and the status, or null.
    PlayerMonarchQuest* GetMonarchQuest(int MID, MonarchQuestStatus status) const;

    // A quest's texts from "Quest.plist" ("Event" by QuestType, "Quest" by TID, "Monarch" by MID); null when
    // the kind or the entry is missing or empty.
    engine::Dictionary* GetEventQuestDic(int questType);
    engine::Dictionary* GetQuestDic(int TID);
    engine::Dictionary* GetMonarchQuestDic(int MID);

    // --- event quests ---
    // Defined, and its window (both ends inclusive, to the second) holds the game time.
    bool IsEventQuestRunning(int EID) const;
    // Running, and every target of its definition reached (a definition without targets is reached).
    bool IsEventQuestPrizeCanClaim(int EID) const;
    // Sends the claim when the prize can be claimed.
    void ClaimEventQuestPrize(int EID);
    void ClaimEventQuestPrizeFinish(bool success, int EID);

    // --- growth quests ---
    bool IsHaveFinishQuest() const;
    // Defined, held, and finished.
    bool IsQuestFinish(int TID) const;
    // The TargetNum of the definition's last target of that type, id and parameter; 0 when none.
    int GetQuestTargetNum(int TID, int type, int id, int param) const;
    // The player's present value of the measurement, truncated toward zero (the TID is not used).
    int GetQuestCurrTargetNum(int TID, int type, int id, int param) const;
    float GetTargetCompleteValue(int type, int id, int param) const;
    // Sends the claim of a finished quest; false when nothing was sent (also after the storage alert when a prize
    // would not fit).
    bool ClaimQuestPrize(int TID);
    void ClaimQuestPrizeFinish(bool success, int TID);
    // The server's status push; false when the quest is not defined or not held.
    bool QuestFinish(int TID, QuestStatus status);
    // Deletes the first growth record of the TID.
    void RemoveQuest(int TID);

    // --- lord quests ---
    // Defined, no lord quest running, this one not cooling down, the lord's level and action points enough.
    bool IsMonarchQuestCanDo(int MID) const;
    // Sends the start (which starts the busy indicator) when it can be done.
    bool DoMonarchQuest(int MID);
    void DoMonarchQuestFinish(bool success, int MID);
    // Moves the record of the id from one status to another; running to cooling down grants the prizes. False,
    // changing nothing, when the quest is not defined or has no record in `from`.
    bool MonarchQuestFinish(int MID, MonarchQuestStatus from, MonarchQuestStatus to);
    // When a record of the id is running, sends its speed-up (QuestNetModule::SpeedupMonarchQuest_type_MoneyType)
    // and answers true; otherwise sends nothing and answers false.
    bool SpeedupMonarchQuest(int MID, int option, int moneyType);
    void SpeedupMonarchQuestFinish(int MID, int seconds, float cost, int moneyType);
    // Appends the id to the running list unless it is there; removes it (true when it was there).
    void AddMonarchTimeList(int MID);
    bool RemoveFromMonarchTimeList(int MID);
    // The id at position n of the running list (n held within the list); 0 when the list is empty.
    int GetCurrentRunMonarchQuest(int n) const;
    // Seconds left of a running lord quest: its definition's running time less the game time since its start and
    // the seconds its speed-ups took off, at least 0; 0 when the id is not running, has no running record or no
    // definition.
    int GetMonarchQuestTime(int MID) const;
    // The lord records whose status is not 0.
    int GetCurrentExecutableMonarchNum() const;
    // The lord has unlocked more lord quests than it holds in an executable status.
    bool IsNeedRefreshMonarchQuest() const;

    // start <= date <= end, to the second.
    static bool IsBetweenDateTime(const CCDate& start, const CCDate& date, const CCDate& end);
    // Grants one prize through TaskDataProvideModule::HandlePrize: (class, amount) for classes 0, 1, 2, 3, 6 and
    // 8, (4, id) for class 4, (id, amount) for every other class.
    bool SendPrize(int prizeClass, int id, int amount);

    // Public: the quest screen shows the busy indicator while a list is loading.
    bool m_EventDataLoading = false;
    bool m_QuestDataLoading = false;
    bool m_MonarchDataLoading = false;

private:
    engine::Dictionary* questTexts();
    engine::Dictionary* textsOf(const char* kind, int number);
    void deleteGrowthRecords();
    void deleteLordRecords();

    bool m_HaveFinishQuest = false;
    std::vector<int> m_MonarchTimeList;
    engine::Dictionary* m_QuestDic = nullptr;
    std::vector<PlayerEventQuest*> m_EventQuestList;
    std::vector<PlayerQuest*> m_QuestList;
    std::vector<PlayerQuest*> m_QuestTypeList;
    std::vector<PlayerMonarchQuest*> m_MonarchQuestList;
};
