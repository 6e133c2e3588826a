// The player's quest state (the own hub's GetQuestDataManage). At its least here: the hub creates, clears and
// deletes it; entering the city asks for the event, lord and growth quest lists (each marked loading until its
// answer); the quest feature fills in the records, the answers and the once-a-game-second update.
#pragma once

class CQuestManager {
public:
    CQuestManager() = default;
    ~CQuestManager() { ClearData(); }
    CQuestManager(const CQuestManager&) = delete;
    CQuestManager& operator=(const CQuestManager&) = delete;

    // Frees the player's event and growth quest records.
    void ClearData() {}
    // The list requests: QuestNetModule::GetEventList, GetMonarchQuestList and GetQuestList.
    void InitEventData();
    void InitMonarchData();
    void InitQuestData();
    bool IsEventDataLoading() const { return m_EventDataLoading; }
    bool IsMonarchDataLoading() const { return m_MonarchDataLoading; }
    bool IsQuestDataLoading() const { return m_QuestDataLoading; }
    // Once a game second.
    void Update() {}

private:
    bool m_EventDataLoading = false;
    bool m_QuestDataLoading = false;
    bool m_MonarchDataLoading = false;
};
