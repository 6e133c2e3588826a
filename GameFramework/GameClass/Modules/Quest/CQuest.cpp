// The local growth-quest table.
#include "GameFramework/GameClass/Modules/Quest/CQuest.h"

// Refills one member map, so each call changes the map that an earlier caller still refers to.
std::map<int, Quest*>& CQuest::GetQuestListManager(int group) {
    m_group.clear();
    for (auto& entry : m_table.records()) {
        if (entry.second->PTID == group) m_group.emplace(entry.first, entry.second);
    }
    return m_group;
}
