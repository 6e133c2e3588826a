/*
 * Makes the registration offices on demand, keeps them by fight category and drives their updates.
 * Update and the two searches see only offices that GetOffice has already filed; they make none
 * themselves.
 */
#include "GameFramework/GameClass/Modules/TeamFight/COfficeManager.h"

#include "Engine/Log.h"
#include "GameFramework/GameClass/Modules/TeamFight/C33Office.h"

COfficeManager::~COfficeManager() {
    for (auto& entry : m_offices)
        delete entry.second;
    m_offices.clear();
}

void COfficeManager::Init() {}

void COfficeManager::Update() {
    for (auto& entry : m_offices)
        entry.second->Update();
}

CRegistrationOffice* COfficeManager::GetOffice(_TeamFightCate cate) {
    auto found = m_offices.find(cate);
    if (found != m_offices.end()) return found->second;
    CRegistrationOffice* office = CreateOffice(cate);
    // Null is not filed, so the loops over the offices need no check, and a category without an
    // office goes through CreateOffice again at each request.
    if (office) m_offices.emplace(cate, office);
    return office;
}

CRegistrationOffice* COfficeManager::CreateOffice(_TeamFightCate cate) {
    switch (cate) {
    case TeamFightCate_33: {
        auto* office = new C33Office();
        office->Init(TeamFightCate_33);
        return office;
    }
    // Known categories without an office return quietly; a value outside the listed cases reaches
    // the log below.
    case TeamFightCate_None:
    case TeamFightCate_50002:
    case TeamFightCate_50003:
    case TeamFightCate_50004:
    case TeamFightCate_60000:
        return nullptr;
    }
    engine::log("new office is null!");
    return nullptr;
}

CRegistrationOffice* COfficeManager::IsMemberInOffice(const _MemberID& id) const {
    for (const auto& entry : m_offices)
        if (entry.second->IsMemberInOffice(id)) return entry.second;
    return nullptr;
}

CRegistrationOffice* COfficeManager::IsTeamInOffice(const _MemberID& id) const {
    for (const auto& entry : m_offices)
        if (entry.second->IsTeamInOffice(id)) return entry.second;
    return nullptr;
}

int COfficeManager::GetMaxFightCount(_TeamFightCate /*cate*/) const {
    return 10;
}
