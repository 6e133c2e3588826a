// The player's quest state (the own hub's GetQuestDataManage). At its least here: the hub creates, clears
// and deletes it; the quest feature fills it.
#pragma once

class CQuestManager {
public:
    CQuestManager() = default;
    ~CQuestManager() { ClearData(); }
    CQuestManager(const CQuestManager&) = delete;
    CQuestManager& operator=(const CQuestManager&) = delete;

    // Frees the player's event and growth quest records.
    void ClearData() {}
};
