/*
 * Builds teams by fight category through one shared instance, which enters its known sizes before
 * it is first handed out. CreateTeam looks the size up and passes it to the new team, which then
 * uses it to tell when it is complete.
 */
#include "GameFramework/GameClass/Modules/TeamFight/CTeamCreateModule.h"

#include "Engine/Log.h"
#include "GameFramework/GameClass/Modules/TeamFight/C33Team.h"

namespace {
CTeamCreateModule* s_instance = nullptr;
}

CTeamCreateModule* CTeamCreateModule::SharedIntance() {
    if (!s_instance) {
        s_instance = new CTeamCreateModule();
        s_instance->Init();
    }
    return s_instance;
}

// Clearing the pointer lets the next SharedIntance call build a fresh instance; sizes added to the
// old one are gone.
void CTeamCreateModule::DestoryIntance() {
    delete s_instance;
    s_instance = nullptr;
}

void CTeamCreateModule::Init() {
    AddTeamCount(TeamFightCate_33, 3);
}

void CTeamCreateModule::AddTeamCount(_TeamFightCate cate, int size) {
    if (m_teamCount.count(cate)) {
        engine::log("AddTeamCount exist this cate:%d\n", static_cast<int>(cate));
        return;
    }
    m_teamCount[cate] = size;
}

int CTeamCreateModule::GetTeamCount(_TeamFightCate cate) const {
    auto found = m_teamCount.find(cate);
    if (found == m_teamCount.end()) {
        engine::log("can not found cate :%d, then the count is 3!\n", static_cast<int>(cate));
        return 3;
    }
    return found->second;
}

// A size entered for another category does not make it creatable.
CTeam* CTeamCreateModule::CreateTeam(_TeamFightCate cate) const {
    if (cate == TeamFightCate_33) return new C33Team(TeamFightCate_33, GetTeamCount(TeamFightCate_33));
    return nullptr;
}
