// The local growth-quest table: L_Task rows by TID, owned by the table. Created by the configuration store.
#pragma once

#include <map>

#include "GameFramework/GameClass/Modules/Quest/Quest.h"
#include "GameFramework/GameClass/Modules/Quest/QuestTable.h"

class CQuest {
public:
    // Takes ownership of the record; the first record of an id is kept (a later one is deleted, false).
    bool AddQuest(int id, Quest* record) { return m_table.add(id, record); }
    Quest* GetQuest(int id) const { return m_table.get(id); }
    // The quests of one group (PTID), rebuilt at every call; the records stay the table's.
    std::map<int, Quest*>& GetQuestListManager(int group);
    // The whole table.
    std::map<int, Quest*>& GetQuestListManager() { return m_table.records(); }

private:
    QuestTable<Quest> m_table;
    std::map<int, Quest*> m_group;
};
