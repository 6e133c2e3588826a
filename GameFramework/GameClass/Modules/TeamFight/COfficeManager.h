// The registration offices, one per fight category, made on first request and owned by the manager. Only the
// three-player team fight has an office.
#pragma once

#include <map>

#include "GameFramework/GameClass/Modules/TeamFight/TeamDefine.h"

class CRegistrationOffice;

class COfficeManager {
public:
    COfficeManager() = default;
    virtual ~COfficeManager();
    COfficeManager(const COfficeManager&) = delete;
    COfficeManager& operator=(const COfficeManager&) = delete;

    void Init();
    // Every office's update, in category order.
    void Update();
    // The category's office, made and filed on first request; null (nothing filed) for a category without one.
    CRegistrationOffice* GetOffice(_TeamFightCate cate);
    // A new office of the category (the caller owns it), or null.
    CRegistrationOffice* CreateOffice(_TeamFightCate cate);
    // The first office, in category order, that holds the member (the team); null when none does.
    CRegistrationOffice* IsMemberInOffice(const _MemberID& id) const;
    CRegistrationOffice* IsTeamInOffice(const _MemberID& id) const;
    // The daily number of fights: 10 for every category.
    int GetMaxFightCount(_TeamFightCate cate) const;

    const std::map<_TeamFightCate, CRegistrationOffice*>& GetOffices() const { return m_offices; }

private:
    std::map<_TeamFightCate, CRegistrationOffice*> m_offices;
};
