// The local lord-quest table: L_MonarchTask rows by MID, owned by the table. Created by the configuration store.
#pragma once

#include <map>

#include "GameFramework/GameClass/Modules/Quest/MonarchQuest.h"
#include "GameFramework/GameClass/Modules/Quest/QuestTable.h"

class CMonarchQuest {
public:
    // Takes ownership of the record; the first record of an id is kept (a later one is deleted, false).
    bool AddMonarchQuest(int id, MonarchQuest* record) { return m_table.add(id, record); }
    MonarchQuest* GetMonarchQuest(int id) const { return m_table.get(id); }
    // The number of lord quests whose Level is at most the given level.
    int GetCurrentLevelMonarchNum(int level) const;
    std::map<int, MonarchQuest*>& GetMonarchQuestListManager() { return m_table.records(); }

private:
    QuestTable<MonarchQuest> m_table;
};
