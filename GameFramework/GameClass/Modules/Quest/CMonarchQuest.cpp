// The local lord-quest table.
#include "GameFramework/GameClass/Modules/Quest/CMonarchQuest.h"

// Walks the whole table without stopping early, since ids are not ordered by level; an empty table
// gives 0.
int CMonarchQuest::GetCurrentLevelMonarchNum(int level) const {
    int count = 0;
    for (const auto& entry : m_table.records()) {
        if (entry.second->Level <= level) ++count;
    }
    return count;
}
