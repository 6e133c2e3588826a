// The city model (the hub's GetPlayerSceneDataPointer): a property store holding the city's numbers (resources
// 5001-5004, silver 5005, population 5007 and 5009, city level 5010, civilization 5011 and 5013, queue slots
// 5014, recruits 5101, wall defences 5107-5112, capacities 5201-5206, growth and bonuses), the building on each
// site of each city, the researched technics, the running timers, and the smithy's offer with its refresh date.
//
// Ownership: the store owns every building record, technic key, technic level record and timer it holds; those
// it hands out stay valid until it removes them (ClearData, RemoveCityBuildInfo, RemoveBuildTime, a technic
// stored again under an equal key). Records handed to InitPlayerCityInfo and SetTechnicInfoList belong to the
// store from the call on; AddBuildTimeList keeps a copy and leaves the caller's record to the caller.
//
// Timers are sent by the server as a start text in game time and a full duration; the store keeps the seconds
// that remain at the game time of the call. The requirement checks report what is missing by appending
// (id, required value) pairs to lists the caller passes in; they append and never clear. Numbers read from the
// store are doubles from the server: their integer parts are taken within the int range. Lookups of absent
// cities, sites and technics answer null or 0 with the fixed log lines, never an alert. Rendering thread only.
#pragma once

#include <list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "GameFramework/GameClass/DataManage/BuildKey.h"
#include "GameFramework/GameClass/DataManage/CSubDataProperty.h"
#include "GameFramework/GameClass/DataManage/T_PrimaryKey.h"
#include "GameFramework/GameClass/GeneralClass/CCDate.h"
#include "GameFramework/GameClass/Modules/City/BuildStruct.h"
#include "GameFramework/GameClass/Modules/City/TechnicClass.h"
#include "GameFramework/GameClass/Modules/City/TechnicInfo.h"
#include "GameFramework/GameClass/Modules/City/TimeStruct.h"

// The kinds of timer. A monarch quest (3) is a speed-up subject only and never enters the timer list.
enum TimeType : int {
    TimeType_Build = 0,
    TimeType_Research = 1,
    TimeType_WallDefence = 2,
    TimeType_MonarchQuest = 3,
};

// The change a building shows on the map.
enum BuildStatus : int {
    BuildStatus_Upgrade = 0,
    BuildStatus_Demolish = 1,
    BuildStatus_NewBuild = 2,
    BuildStatus_CancelUpgrade = 3,
};

// GetBuildMaxLevelOrCount: 0 the highest level, any other value the number of buildings.
enum MaxType : int {
    MaxType_Level = 0,
    MaxType_Count = 1,
};

// RelatePropertyModify: a level reached, a building removed, the snapshot's initial load.
enum RelationType : int {
    RelationType_Level = 0,
    RelationType_Remove = 1,
    RelationType_Init = 2,
};

class CCPlayerSceneData : public CSubDataProperty {
public:
    using CityBuilds = std::map<int, BuildStruct*>;
    using TechnicLevels = std::map<int, TechnicInfo*>;

    // Empty maps and lists, an empty property store and a smithy date of now.
    CCPlayerSceneData();
    // Deletes the smithy date, then does what ClearData does.
    ~CCPlayerSceneData();
    CCPlayerSceneData(const CCPlayerSceneData&) = delete;
    CCPlayerSceneData& operator=(const CCPlayerSceneData&) = delete;

    // --- whole store ---
    // Sets (operation 1) 5020 = 0, 5014 = 3, 5025 = 0, 5026 = 0, 5201 = 600, 5202 = 1, 5204 = 20000,
    // 5250 = 0, 5261 = 0, 5265 = 0, in this order.
    void SetInitProperty();
    // Empties the property store and deletes the buildings, the timers (last first) and the technics; the
    // smithy list and date are kept.
    void ClearData();

    // --- buildings ---
    // Takes the records of one city, keyed by site (a city already present has its records deleted first).
    void InitPlayerCityInfo(int cityIndex, const CityBuilds& buildings);
    // The building map of the city; null after "Can not get the city_index = %d builds info\n".
    CityBuilds* GetCityBuildsInfo(int cityIndex);
    // The record on the site, or null (no log).
    BuildStruct* GetCityBuildInfo(int cityIndex, int buildIndex);
    // The level of the first building of the id (cities and sites ascending); 0 after
    // "Can not get the build_id = %d level\n".
    int GetBuildLevel(int buildId);
    // Over all cities: the highest level among buildings of that id (0 when none), or their number.
    int GetBuildMaxLevelOrCount(int buildId, MaxType type) const;
    // Over all cities: the number of buildings of that id whose level is at least the given level.
    int GetAppointBCount(int buildId, int level) const;
    // Deletes the site's record and removes the site ("remove build_index = %d success\n"); a site entry without
    // a record stays ("... failed\n"); an absent city or site changes nothing, silently.
    void RemoveCityBuildInfo(int cityIndex, int buildIndex);
    // In every city: moves the building of `from` onto an empty `to` (its building timer follows it), or swaps
    // the buildings of two occupied sites (and their building timers' sites); an empty `from` changes nothing.
    void ChangeCityBuildPos(int from, int to);
    // The wall's durability: integer part of (5207 of the wall's level row × 10000) × (store 5207 + 100) / 100.
    int GetWallEndure();

    // --- technics ---
    // Stores the technic's level map under the key, replacing (and deleting) an entry with an equal key.
    void SetTechnicInfoList(TechnicClass* key, const TechnicLevels& levels);
    // The level map of the technic with an equal key; null after "Can not get this technic info\n".
    TechnicLevels* GetTechnicInfo(const TechnicClass* key);
    // The level of the first record of the technic with an equal key; 0 when none.
    int GetTechnicInfoLevel(const TechnicClass* key) const;
    // A research timer runs.
    bool isStudyingTechnic() const;

    // --- timers ---
    // Appends a copy whose remaining seconds are the given ones less the game time elapsed since its start
    // text (an elapsed time below 1 s counts as 0, so a start in the future keeps the full time).
    void AddBuildTimeList(const TimeStruct* timer);
    int GetCurTimeCount() const { return static_cast<int>(m_timers.size()); }
    // The timer at the position (0 the oldest); null outside 0 … count - 1.
    TimeStruct* GetBuildTime(int position);
    // The first timer of the kind; for kind 0 the first whose city index is a and site is b. Null when none.
    TimeStruct* GetBuildTimeByTag(TimeType type, int a, int b);
    // A timer of that kind runs whose first id equals a (kinds 0 and 2), or whose first and second ids equal
    // a and b (kind 1); false for other kinds.
    bool CheckBuildTime(TimeType type, int a, int b) const;
    // Deletes the timer (by identity) and removes it; "Can not remove timeStruct\n" when it is not held.
    void RemoveBuildTime(TimeStruct* timer);
    // The timers less one for a research and one for a wall-defence timer running.
    int GetCurBuildingCount() const;
    // "建造%d级%s中 %s完成", "研究%d级%s中 %s完成" or "建造%d个%s中 %s完成" (localized, checked) for the timer at the
    // position, with its level or count, its subject's description and its start text, cut to 119 bytes;
    // "Can not get the building description!\n" for any other position or kind.
    std::string GetCurBuildingDescribe(int position);

    // --- smithy ---
    CCDate* GetSmithTime() { return m_smithTime.get(); }
    // Takes the date's time value; null is ignored.
    void SetSmithTime(CCDate* date);
    // Reads "%Y-%m-%d %H:%M:%S" in local time; a null text changes nothing.
    void InitSmithTime(const char* text);
    void ClearSimthEquipList() { m_smithEquips.clear(); }
    std::vector<int> GetSimthEquipList() const { return m_smithEquips; }
    void InsertSimthEquip(int equipId) { m_smithEquips.push_back(equipId); }
    // Removes the first occurrence; an absent id changes nothing.
    void RemoveSimthEquip(int equipId);

    // --- requirements, costs and property effects ---
    // False with `alreadyBuilt` set when the id allows one building (limit 5017), one stands and the key is a new
    // building (level 1); otherwise both checks run and the answer is whether both lists are empty.
    bool EnableBuild(const BuildKey* key, bool& alreadyBuilt, std::vector<int>& levelFailures,
                     std::vector<int>& costFailures);
    // The row's requirement pairs (5219) against the highest building levels, 1000 the city level 5010.
    bool BuildLevelEnable(const BuildKey* key, std::vector<int>& levelFailures);
    // The row's costs 5001-5004 against the stock (silver plays no part for buildings).
    bool BuildResEnable(const BuildKey* key, std::vector<int>& costFailures);
    bool TechnicEnable(const T_PrimaryKey* key, std::vector<int>& levelFailures, std::vector<int>& costFailures);
    // Group 11100 reads the building-style row (technic id, 0, level), other groups the research row; city
    // technics 11001-11005 in a requirement are compared with the technic (11100, id).
    bool technicLevelEnable(const T_PrimaryKey* key, std::vector<int>& levelFailures);
    // Costs 5001-5005 against the stock; no row passes.
    bool technicResEnable(const T_PrimaryKey* key, std::vector<int>& costFailures);
    // Takes the costs of one level row (exactly one key given): 5001-5004 floored at 0, and silver for a research
    // or a city technic 11001-11005.
    void ConsumePlayerRes(const BuildKey* buildKey, const T_PrimaryKey* researchKey);
    // SetPlayerProperty and nothing else.
    void ModifyPlayerMoney(OperateType op, int id, double value) { SetPlayerProperty(op, id, value); }
    // Adds, removes or sets the effects of the id's level on the properties the id contributes to (the warehouse
    // 1005 sets its values instead: base 20000 on removal, the level-1 capacity on a first build).
    void RelatePropertyModify(int id, int level, RelationType relation);
    // The property ids the id contributes to; the level is not used.
    std::vector<int> RelatePropertyArray(int id, int level) const;

private:
    struct TechnicEntry {
        TechnicClass* key;
        TechnicLevels levels;
    };

    // The current value of a requirement: 1000 the city level, a city technic (when allowed), else the highest
    // level of that building id.
    int requirementValue(int id, bool technics) const;
    // Adds with the result floored at 0, also on an id the store does not hold yet.
    void addFloored(int id, double delta);
    // Appends (property, cost) for each of the resources 5001-5004 (and silver 5005 with `silver`) of which the
    // store holds less, in the integer parts, than the row asks.
    void costsShort(const std::map<int, float>& row, bool silver, std::vector<int>& costFailures) const;
    bool levelRequirements(const std::vector<std::string>& items, bool technics, std::vector<int>& levelFailures);
    TimeStruct* buildTimer(int cityIndex, int buildIndex);

    std::map<int, CityBuilds> m_cities;
    std::list<TechnicEntry> m_technics; // a list, so level maps handed out keep their place
    std::vector<TimeStruct*> m_timers;
    std::vector<int> m_smithEquips;
    std::unique_ptr<CCDate> m_smithTime;
};
