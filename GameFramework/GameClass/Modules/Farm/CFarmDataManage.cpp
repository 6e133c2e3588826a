#include "GameFramework/GameClass/Modules/Farm/CFarmDataManage.h"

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
    if (beginTime) SetMoneyTreeBeginTime(beginTime);
}

void CFarmDataManage::SetMoneyTreeBeginTime(const char* beginTime) {
    m_treeBeginTime = cutTime(beginTime);
}
