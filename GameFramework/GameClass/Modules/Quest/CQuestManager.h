// The player's quest state (the own hub's GetQuestDataManage). At its least here: the hub creates, clears and
// deletes it; entering the city asks for the event, lord and growth quest lists (each marked loading until its
// answer); the player's lord quests with the list of the running ones, their time left and their speed-up. The
// quest feature fills in the other records, the answers and the once-a-game-second update.
//
// The manager owns its lord-quest records. The running list holds quest ids (MID) in the order they were added,
// without duplicates. Rendering thread only.
#pragma once

#include <vector>

#include "GameFramework/GameClass/Modules/Quest/PlayerMonarchQuest.h"

class CQuestManager {
public:
    CQuestManager() = default;
    ~CQuestManager() { ClearData(); }
    CQuestManager(const CQuestManager&) = delete;
    CQuestManager& operator=(const CQuestManager&) = delete;

    // Deletes the player's quest records; the running list and the loading flags stay.
    void ClearData();
    // The list requests: QuestNetModule::GetEventList, GetMonarchQuestList and GetQuestList.
    void InitEventData();
    void InitMonarchData();
    void InitQuestData();
    bool IsEventDataLoading() const { return m_EventDataLoading; }
    bool IsMonarchDataLoading() const { return m_MonarchDataLoading; }
    bool IsQuestDataLoading() const { return m_QuestDataLoading; }
    // Once a game second.
    void Update() {}

    // --- lord quests ---
    // Appends the record and takes it; false (nothing kept) for null.
    bool AddMonarchQuest(PlayerMonarchQuest* record);
    const std::vector<PlayerMonarchQuest*>& GetMonarchQuest() const { return m_MonarchQuestList; }
    // The first record with the id and the status, or null.
    PlayerMonarchQuest* GetMonarchQuest(int MID, MonarchQuestStatus status) const;
    // Appends the id to the running list unless it is there; removes it (true when it was there).
    void AddMonarchTimeList(int MID);
    bool RemoveFromMonarchTimeList(int MID);
    // The id at position n of the running list (n held within the list); 0 when the list is empty.
    int GetCurrentRunMonarchQuest(int n) const;
    // Seconds left of a running lord quest: its definition's running time less the game time since its start and
    // the seconds its speed-ups took off, at least 0; 0 when the id is not running, has no running record or no
    // definition.
    int GetMonarchQuestTime(int MID) const;
    // When a record of the id is running, sends its speed-up (QuestNetModule::SpeedupMonarchQuest_type_MoneyType)
    // and answers true; otherwise sends nothing and answers false.
    bool SpeedupMonarchQuest(int MID, int option, int moneyType);

    // --- prizes ---
    // Logs the prize and grants it (TaskDataProvideModule::HandlePrize): classes 0-3, 6 and 8 as the class and
    // the amount, class 4 as one equipment of the id, any other class as the goods id and its count. True.
    bool SendPrize(int prizeClass, int prizeId, int prizeNum);

private:
    bool m_EventDataLoading = false;
    bool m_QuestDataLoading = false;
    bool m_MonarchDataLoading = false;
    std::vector<int> m_MonarchTimeList;
    std::vector<PlayerMonarchQuest*> m_MonarchQuestList;
};
