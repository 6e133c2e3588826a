/*
 * Keeps heap copies of the soils and the per-soil thief lists, and a flat list of the tree's
 * waterers. Lookups are linear and the first match wins. The clear methods delete the records, so
 * a pointer got from a lookup must not be used after them. Both visit operations first test
 * whether the player is already listed and append only when asked to record.
 */
#include "GameFramework/GameClass/Modules/Farm/CFarmDataManage.h"

#include <algorithm>

namespace {

std::string cutTime(const char* text) {
    return std::string(text ? text : "").substr(0, FarmStruct::kTimeMax);
}

} // namespace

void CFarmDataManage::ClearData() {
    for (FarmStruct* soil : m_soils)
        delete soil;
    m_soils.clear();
    for (FarmVisitStruct* visit : m_visits)
        delete visit;
    m_visits.clear();
    m_treeVisitors.clear();
}

void CFarmDataManage::AddFarmData(const FarmStruct* soil) {
    if (!soil) return;
    FarmStruct* copy = new FarmStruct(*soil);
    copy->startTime = cutTime(soil->startTime.c_str());
    m_soils.push_back(copy);
}

FarmStruct* CFarmDataManage::GetFarmData(int soilId) const {
    for (FarmStruct* soil : m_soils)
        if (soil->soilId == soilId) return soil;
    return nullptr;
}

void CFarmDataManage::AddFarmVisitList(int soilId, const std::vector<int>& visitors) {
    m_visits.push_back(new FarmVisitStruct{soilId, visitors});
}

FarmVisitStruct* CFarmDataManage::GetFarmVisitBySoilID(int soilId) const {
    for (FarmVisitStruct* visit : m_visits)
        if (visit->soilId == soilId) return visit;
    return nullptr;
}

void CFarmDataManage::AddFarmMoneyTree(const std::vector<int>& visitors, const char* beginTime) {
    m_treeVisitors.insert(m_treeVisitors.end(), visitors.begin(), visitors.end());
    // A null begin time keeps the stored one, while the waterers are appended either way and
    // without a duplicate test.
    if (beginTime) SetMoneyTreeBeginTime(beginTime);
}

void CFarmDataManage::SetMoneyTreeBeginTime(const char* beginTime) {
    m_treeBeginTime = cutTime(beginTime);
}

int CFarmDataManage::AddFarmVisit(int soilId, int playerId, TYPE_VisitStatus status) {
    FarmVisitStruct* visit = GetFarmVisitBySoilID(soilId);
    // A listed player gives 0 for either status, so recording the same thief twice leaves the
    // count unchanged.
    if (visit && std::find(visit->visitors.begin(), visit->visitors.end(), playerId) != visit->visitors.end()) return 0;
    if (status == VisitStatus_Record) {
        if (!visit) {
            visit = new FarmVisitStruct{soilId, {}};
            m_visits.push_back(visit);
        }
        visit->visitors.push_back(playerId);
    }
    // A mere test of a new player also ends here and creates no record.
    return 1;
}

int CFarmDataManage::GetSoilStealedCount(int soilId) const {
    const FarmVisitStruct* visit = GetFarmVisitBySoilID(soilId);
    return visit ? static_cast<int>(visit->visitors.size()) : 0;
}

int CFarmDataManage::ClearFarmVisitRecord(int soilId) {
    for (auto it = m_visits.begin(); it != m_visits.end(); ++it) {
        if ((*it)->soilId != soilId) continue;
        // The record is freed before its slot goes, and the method returns at once because erase
        // invalidates the iterator.
        delete *it;
        m_visits.erase(it);
        return 1;
    }
    return 0;
}

void CFarmDataManage::ClearAllFarmVisitRecord() {
    for (FarmVisitStruct* visit : m_visits)
        delete visit;
    m_visits.clear();
}

int CFarmDataManage::AddMoneyTreeVisitWithID(int playerId, TYPE_VisitStatus status) {
    if (std::find(m_treeVisitors.begin(), m_treeVisitors.end(), playerId) != m_treeVisitors.end()) return 0;
    if (status == VisitStatus_Record) m_treeVisitors.push_back(playerId);
    return 1;
}
