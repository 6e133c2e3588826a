// The local event-quest table: L_EventTask rows by EID, owned by the table. Created by the configuration store.
#pragma once

#include <map>

#include "GameFramework/GameClass/Modules/Quest/EventQuest.h"
#include "GameFramework/GameClass/Modules/Quest/QuestTable.h"

class CEventQuest {
public:
    // Takes ownership of the record; the first record of an id is kept (a later one is deleted, false).
    bool AddEventQuest(int id, EventQuest* record) { return m_table.add(id, record); }
    EventQuest* GetEventQuest(int id) const { return m_table.get(id); }
    std::map<int, EventQuest*>& GetEventQuestListManager() { return m_table.records(); }

private:
    QuestTable<EventQuest> m_table;
};
