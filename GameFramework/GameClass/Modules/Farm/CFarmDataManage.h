// The farm's soils and visits (a hub's GetFarmDataPointer): the soil records in insertion order, the thefts per
// soil, the money tree's waterers, begin time and status (0 collecting waterings, 1 counting down, 2 ripe), the
// farm activity's yield bonus in percent and whether a gold-mine investment runs. It owns its records; callers
// keep their own records and lists (each add takes a copy). Rendering thread only.
#pragma once

#include <string>
#include <vector>

#include "GameFramework/GameClass/Modules/Farm/FarmStruct.h"
#include "GameFramework/GameClass/Modules/Farm/FarmVisitStruct.h"

// The second argument of the visit operations: 0 only tests, 1 records.
enum TYPE_VisitStatus : int {
    VisitStatus_Test = 0,
    VisitStatus_Record = 1,
};

// The money tree: collecting waterings, counting down, ripe. Values come from the server unchecked.
enum TYPE_MoneyTreeStatus : int {
    MoneyTree_Watering = 0,
    MoneyTree_CountDown = 1,
    MoneyTree_Ripe = 2,
};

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
    // 0 when the soil's record already holds the player; otherwise 1, and with status 1 the player is appended
    // (the record made when the soil has none).
    int AddFarmVisit(int soilId, int playerId, TYPE_VisitStatus status);
    FarmVisitStruct* GetFarmVisitBySoilID(int soilId) const;
    // The number of thieves of the soil; 0 without a record.
    int GetSoilStealedCount(int soilId) const;
    // Deletes the soil's record: nonzero, or 0 when it had none.
    int ClearFarmVisitRecord(int soilId);
    void ClearAllFarmVisitRecord();

    // Appends the waterers; a given begin time replaces the stored one.
    void AddFarmMoneyTree(const std::vector<int>& visitors, const char* beginTime);
    // 0 when the player already watered; otherwise 1, and with status 1 the player is appended.
    int AddMoneyTreeVisitWithID(int playerId, TYPE_VisitStatus status);
    int GetMoneyTreeVisitCount() const { return static_cast<int>(m_treeVisitors.size()); }
    void ClearMoneyTreeVisitRecord() { m_treeVisitors.clear(); }
    const std::vector<int>& GetMoneyTreeVisitors() const { return m_treeVisitors; }
    void SetMoneyTreeBeginTime(const char* beginTime);
    const std::string& GetMoneyTreeBeginTime() const { return m_treeBeginTime; }
    void SetMoneyTreeStatus(TYPE_MoneyTreeStatus status) { m_treeStatus = status; }
    TYPE_MoneyTreeStatus GetMoneyTreeStatus() const { return m_treeStatus; }
    void SetActivityAddValue(int value) { m_activityAdd = value; }
    int GetActivityAddValue() const { return m_activityAdd; }
    void SetInMining(bool mining) { m_inMining = mining; }
    bool GetInMining() const { return m_inMining; }

private:
    std::vector<FarmStruct*> m_soils;
    std::vector<FarmVisitStruct*> m_visits;
    std::vector<int> m_treeVisitors;
    std::string m_treeBeginTime;
    TYPE_MoneyTreeStatus m_treeStatus = MoneyTree_Watering;
    int m_activityAdd = 0;
    bool m_inMining = false;
};
