// The city's data (a hub's GetPlayerSceneDataPointer): a property store holding the city's numbers (money,
// resources, caps, bonuses), the buildings of each city by site, the researched technologies and the running
// work timers. It owns every record handed to it. At its least here: what the hub, the prizes and the quest
// targets use.
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "GameFramework/GameClass/DataManage/CSubDataProperty.h"
#include "GameFramework/GameClass/Modules/City/BuildStruct.h"
#include "GameFramework/GameClass/Modules/City/TechnicClass.h"
#include "GameFramework/GameClass/Modules/City/TechnicInfo.h"
#include "GameFramework/GameClass/Modules/City/TimeStruct.h"

// The kinds of work timer.
enum TimeType : int {
    TimeType_Build = 0,
    TimeType_Research = 1,
    TimeType_WallDefence = 2,
};

// GetBuildMaxLevelOrCount: 0 the highest level, any other value the number of buildings.
enum MaxType : int {
    MaxType_Level = 0,
    MaxType_Count = 1,
};

class CCPlayerSceneData : public CSubDataProperty {
public:
    CCPlayerSceneData() = default;
    ~CCPlayerSceneData() { ClearData(); }
    CCPlayerSceneData(const CCPlayerSceneData&) = delete;
    CCPlayerSceneData& operator=(const CCPlayerSceneData&) = delete;

    // Sets (operation 1) 5020 = 0, 5014 = 3, 5025 = 0, 5026 = 0, 5201 = 600, 5202 = 1, 5204 = 20000,
    // 5250 = 0, 5261 = 0, 5265 = 0, in this order.
    void SetInitProperty();
    // Empties the property store and frees the buildings, timers and technologies.
    void ClearData();
    // SetPlayerProperty on the city store.
    void ModifyPlayerMoney(OperateType op, int id, double value) { SetPlayerProperty(op, id, value); }

    // Takes ownership of the buildings of one city, keyed by site (replacing the city's earlier ones).
    void InitPlayerCityInfo(int cityIndex, const std::map<int, BuildStruct*>& buildings);
    // Over all cities: the number of buildings of that id whose level is at least the given level.
    int GetAppointBCount(int buildId, int level) const;
    // Over all cities: the highest level among buildings of that id (0 when none), or their number.
    int GetBuildMaxLevelOrCount(int buildId, MaxType type) const;

    // Takes ownership of the key and the level records, replacing an entry with an equal key.
    void SetTechnicInfoList(TechnicClass* key, const std::map<int, TechnicInfo*>& levels);
    // The level of the technology with an equal key, 0 when not researched.
    int GetTechnicInfoLevel(const TechnicClass* key) const;

    // Keeps a copy of the timer (the caller keeps its record).
    void AddBuildTimeList(const TimeStruct* timer);
    // A timer of that kind runs whose first id equals a (kinds 0 and 2), or whose first and second ids equal
    // a and b (kind 1); false for other kinds.
    bool CheckBuildTime(TimeType type, int a, int b) const;

private:
    std::map<int, std::map<int, BuildStruct*>> m_cities;
    std::vector<std::pair<TechnicClass*, std::map<int, TechnicInfo*>>> m_technics;
    std::vector<TimeStruct*> m_timers;
};
