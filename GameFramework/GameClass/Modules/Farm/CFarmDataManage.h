// The farm's soils and visits (a hub's GetFarmDataPointer): the soil records in insertion order, the thefts per
// soil, the money tree's waterers, begin time and status (0 collecting waterings, 1 counting down, 2 ripe), the
// farm activity's yield bonus in percent and whether a gold-mine investment runs. It owns its records. So far
// what the farm snapshot fills and the hub clears; the farm feature adds the rest. Rendering thread only.
#pragma once

#include <string>
#include <vector>

#include "GameFramework/GameClass/Modules/Farm/FarmStruct.h"
#include "GameFramework/GameClass/Modules/Farm/FarmVisitStruct.h"

class CFarmDataManage {
public:
    CFarmDataManage() = default;
    ~CFarmDataManage() { ClearData(); }
    CFarmDataManage(const CFarmDataManage&) = delete;
    CFarmDataManage& operator=(const CFarmDataManage&) = delete;

    // Deletes every soil and visit record and forgets the waterers; the tree's time and status, the bonus and the
    // mining flag stay.
    void ClearData();

    // Appends a copy of the soil (its time cut to 25 bytes).
    void AddFarmData(const FarmStruct* soil);
    // The first soil with that number, or null.
    FarmStruct* GetFarmData(int soilId) const;
    const std::vector<FarmStruct*>& GetPointer_FarmData() const { return m_soils; }
    // Appends a visit record of the soil holding a copy of the ids (an earlier record of the soil is not merged).
    void AddFarmVisitList(int soilId, const std::vector<int>& visitors);
    FarmVisitStruct* GetFarmVisitBySoilID(int soilId) const;
    // Appends the waterers; a given begin time replaces the stored one.
    void AddFarmMoneyTree(const std::vector<int>& visitors, const char* beginTime);
    const std::vector<int>& GetMoneyTreeVisitors() const { return m_treeVisitors; }
    void SetMoneyTreeBeginTime(const char* beginTime);
    const std::string& GetMoneyTreeBeginTime() const { return m_treeBeginTime; }
    void SetMoneyTreeStatus(int status) { m_treeStatus = status; }
    int GetMoneyTreeStatus() const { return m_treeStatus; }
    void SetActivityAddValue(int value) { m_activityAdd = value; }
    int GetActivityAddValue() const { return m_activityAdd; }
    void SetInMining(bool mining) { m_inMining = mining; }
    bool GetInMining() const { return m_inMining; }

private:
    std::vector<FarmStruct*> m_soils;
    std::vector<FarmVisitStruct*> m_visits;
    std::vector<int> m_treeVisitors;
    std::string m_treeBeginTime;
    int m_treeStatus = 0;
    int m_activityAdd = 0;
    bool m_inMining = false;
};
