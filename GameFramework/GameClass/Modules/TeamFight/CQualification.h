// The entry conditions of a registration office: (kind, value) pairs, several values per kind. Conditions are
// stored and not evaluated: every member qualifies.
#pragma once

#include <map>

#include "GameFramework/GameClass/Modules/TeamFight/TeamDefine.h"

class CMember;
class CRegistrationOffice;

class CQualification {
public:
    CQualification() = default;
    virtual ~CQualification() = default;
    CQualification(const CQualification&) = delete;
    CQualification& operator=(const CQualification&) = delete;

    // Stores nothing here; an office's own qualification keeps its office.
    virtual void Init(CRegistrationOffice* office);
    // 80000.
    virtual int JudgeQualification(CMember* member);
    virtual void AddJudgeData(_QualificationCate kind, int value);

    void SetOfficePoint(CRegistrationOffice* office) { m_office = office; }
    CRegistrationOffice* GetOfficePoint() const { return m_office; }
    const std::multimap<_QualificationCate, int>& GetJudgeData() const { return m_judgeData; }

private:
    CRegistrationOffice* m_office = nullptr;
    std::multimap<_QualificationCate, int> m_judgeData;
};
