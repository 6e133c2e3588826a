// The city model.
#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "Engine/Log.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"

namespace {

// Keeps the state of the player's cities and applies the rules that change it. Numbers live in the
// inherited property store, while buildings, technics and timers are heap records in this class's
// own containers, deleted when they are removed or replaced. The requirement checks only read the
// store and report what is missing; ConsumePlayerRes takes the costs without checking them again,
// so the checks belong before it. A finished level then reaches the numbers through
// RelatePropertyModify, which adds just the step from the level below and so has to be called once
// for each level, in order.
const int kResources[] = {5001, 5002, 5003, 5004};
const int kWarehouse = 1005;
// This has to match the 5204 value that SetInitProperty writes, so that removing the warehouse
// returns the capacity to where it started.
const double kBaseStorage = 20000;

bool isCityTechnic(int id) {
    return id >= 11001 && id <= 11005;
}

BuildKey levelRow(int id, int level) {
    BuildKey key;
    key.id = id;
    key.level = level;
    return key;
}

// A row's value as a whole number (0 when the row lacks it).
int rowValue(const LocalDataManage::PropertyMap* row, int propertyId) {
    if (!row) return 0;
    auto found = row->find(propertyId);
    return found == row->end() ? 0 : IntegerPart(found->second);
}

// The start text of a record: at most 25 bytes, whatever the source holds.
std::string startText(const char* text) {
    return std::string(text, strnlen(text, 25));
}

// The source need not be terminated within its first 25 bytes; the last byte of the target is kept
// for the terminator. A text of 19 characters is copied whole and ended at index 19.
void copyStartText(char (&to)[26], const char* from) {
    const std::size_t length = strnlen(from, 25);
    std::memcpy(to, from, length);
    to[length] = '\0';
}

} // namespace

CCPlayerSceneData::CCPlayerSceneData() : m_smithTime(new CCDate()) {}

CCPlayerSceneData::~CCPlayerSceneData() {
    m_smithTime.reset();
    ClearData();
}

// --- whole store ---

void CCPlayerSceneData::SetInitProperty() {
    const std::pair<int, double> initial[] = {{5020, 0}, {5014, 3},     {5025, 0}, {5026, 0}, {5201, 600},
                                              {5202, 1}, {5204, 20000}, {5250, 0}, {5261, 0}, {5265, 0}};
    for (const auto& property : initial)
        SetPlayerProperty(OperateType_Set, property.first, property.second);
}

void CCPlayerSceneData::ClearData() {
    ClearSubData();
    for (auto& city : m_cities) {
        for (auto& site : city.second)
            delete site.second;
    }
    // The maps and lists are emptied after their records are deleted; otherwise the next
    // ClearData, at the latest the one in the destructor, would delete the same records again.
    m_cities.clear();
    for (auto it = m_timers.rbegin(); it != m_timers.rend(); ++it)
        delete *it;
    m_timers.clear();
    for (TechnicEntry& technic : m_technics) {
        for (auto& level : technic.levels)
            delete level.second;
        delete technic.key;
    }
    m_technics.clear();
}

// --- buildings ---

void CCPlayerSceneData::InitPlayerCityInfo(int cityIndex, const CityBuilds& buildings) {
    // The subscript creates the city when it is absent, so on a first load the loop below has
    // nothing to delete.
    CityBuilds& city = m_cities[cityIndex];
    for (auto& site : city) {
        // A record handed in again under its site is kept, not deleted.
        auto same = buildings.find(site.first);
        if (same == buildings.end() || same->second != site.second) delete site.second;
    }
    // The whole map is replaced, so sites missing from the new one disappear from the city.
    city = buildings;
}

CCPlayerSceneData::CityBuilds* CCPlayerSceneData::GetCityBuildsInfo(int cityIndex) {
    auto city = m_cities.find(cityIndex);
    if (city == m_cities.end()) {
        engine::log("Can not get the city_index = %d builds info\n", cityIndex);
        return nullptr;
    }
    return &city->second;
}

BuildStruct* CCPlayerSceneData::GetCityBuildInfo(int cityIndex, int buildIndex) {
    auto city = m_cities.find(cityIndex);
    if (city == m_cities.end()) return nullptr;
    auto site = city->second.find(buildIndex);
    // An absent site and a site entry without a record give the same answer, null.
    return site == city->second.end() ? nullptr : site->second;
}

int CCPlayerSceneData::GetBuildLevel(int buildId) {
    for (const auto& city : m_cities) {
        for (const auto& site : city.second) {
            if (site.second && site.second->buildId == buildId) return site.second->level;
        }
    }
    engine::log("Can not get the build_id = %d level\n", buildId);
    return 0;
}

// One pass gathers both answers. Two buildings of the id at levels 3 and 7 give 7 for the level
// and 2 for the count.
int CCPlayerSceneData::GetBuildMaxLevelOrCount(int buildId, MaxType type) const {
    int highest = 0, count = 0;
    for (const auto& city : m_cities) {
        for (const auto& site : city.second) {
            if (!site.second || site.second->buildId != buildId) continue;
            ++count;
            highest = std::max(highest, static_cast<int>(site.second->level));
        }
    }
    return type == MaxType_Level ? highest : count;
}

int CCPlayerSceneData::GetAppointBCount(int buildId, int level) const {
    int count = 0;
    for (const auto& city : m_cities) {
        for (const auto& site : city.second) {
            if (site.second && site.second->buildId == buildId && site.second->level >= level) ++count;
        }
    }
    return count;
}

// A building timer of the site is not touched here. If it is still running when it ends, the
// city's clock finds no building there and drops it.
void CCPlayerSceneData::RemoveCityBuildInfo(int cityIndex, int buildIndex) {
    auto city = m_cities.find(cityIndex);
    if (city == m_cities.end()) return;
    auto site = city->second.find(buildIndex);
    if (site == city->second.end()) return;
    if (!site->second) {
        engine::log("remove build_index = %d failed\n", buildIndex);
        return;
    }
    delete site->second;
    city->second.erase(site);
    engine::log("remove build_index = %d success\n", buildIndex);
}

// A building timer is tied to its building only by city index and site, so code that moves a
// building must change the timer's thirdId as well.
TimeStruct* CCPlayerSceneData::buildTimer(int cityIndex, int buildIndex) {
    for (TimeStruct* timer : m_timers) {
        if (timer->kind == TimeType_Build && timer->secondId == cityIndex && timer->thirdId == buildIndex) return timer;
    }
    return nullptr;
}

void CCPlayerSceneData::ChangeCityBuildPos(int from, int to) {
    if (from == to) return;
    for (auto& city : m_cities) {
        CityBuilds& sites = city.second;
        auto source = sites.find(from);
        if (source == sites.end() || !source->second) continue;
        auto target = sites.find(to);
        TimeStruct* sourceTimer = buildTimer(city.first, from);
        // A site entry without a record counts as empty, and the assignment through the subscript
        // below fills it.
        if (target == sites.end() || !target->second) {
            // The pointer is saved first because erasing the entry invalidates the iterator; the
            // record itself survives the erase.
            BuildStruct* moved = source->second;
            moved->buildIndex = to;
            sites.erase(source);
            sites[to] = moved;
            if (sourceTimer) sourceTimer->thirdId = to;
            continue;
        }
        // Both timers are looked up before either gets its new site. If the source timer were
        // moved to the new site first, this search could return it instead of the timer that
        // belongs there.
        TimeStruct* targetTimer = buildTimer(city.first, to);
        std::swap(source->second, target->second);
        // The swap exchanges only the pointers in the map, so each record still carries its old
        // site and has to be told the new one.
        source->second->buildIndex = from;
        target->second->buildIndex = to;
        if (sourceTimer) sourceTimer->thirdId = to;
        if (targetTimer) targetTimer->thirdId = from;
    }
}

int CCPlayerSceneData::GetWallEndure() {
    // Without a wall GetBuildLevel logs a line and gives 0, so the row for level 0 is read.
    const BuildKey row = levelRow(1002, GetBuildLevel(1002));
    const double durability = LocalDataManage::GetIntance()->GetSingleProperty(&row, 5207);
    // The store's 5207 is a bonus in percent. A row value of 2 with a bonus of 50 gives 2 × 10000
    // × 150 / 100 = 30000.
    return IntegerPart(durability * 10000 * (GetPlayerProperty(5207) + 100) / 100);
}

// --- technics ---

void CCPlayerSceneData::SetTechnicInfoList(TechnicClass* key, const TechnicLevels& levels) {
    // Ownership of the level records passed to the store with the call, so without a key to file
    // them under they are deleted rather than leaked.
    if (!key) {
        for (auto& level : levels)
            delete level.second;
        return;
    }
    for (auto it = m_technics.begin(); it != m_technics.end(); ++it) {
        // Keys are compared by value, not by address. Since an equal entry is removed before the
        // new one is appended, each key is held at most once.
        if (*it->key == *key) {
            for (auto& level : it->levels) {
                // A record that also appears in the new map must survive, or the entry stored
                // below would point to deleted memory. The key is tested for the same reason.
                const bool handedAgain = std::any_of(levels.begin(), levels.end(),
                                                     [&](const auto& kept) { return kept.second == level.second; });
                if (!handedAgain) delete level.second;
            }
            if (it->key != key) delete it->key;
            m_technics.erase(it);
            // The erase invalidates the iterator, so the loop has to end here.
            break;
        }
    }
    m_technics.push_back(TechnicEntry{key, levels});
}

CCPlayerSceneData::TechnicLevels* CCPlayerSceneData::GetTechnicInfo(const TechnicClass* key) {
    if (key) {
        for (TechnicEntry& technic : m_technics) {
            if (*technic.key == *key) return &technic.levels;
        }
    }
    engine::log("Can not get this technic info\n");
    return nullptr;
}

int CCPlayerSceneData::GetTechnicInfoLevel(const TechnicClass* key) const {
    if (!key) return 0;
    for (const TechnicEntry& technic : m_technics) {
        // The map is ordered by level, so its first record is the lowest one held: with records
        // under 2 and 5 the answer comes from the one under 2.
        if (*technic.key == *key && !technic.levels.empty() && technic.levels.begin()->second) {
            return technic.levels.begin()->second->level;
        }
    }
    return 0;
}

bool CCPlayerSceneData::isStudyingTechnic() const {
    return std::any_of(m_timers.begin(), m_timers.end(),
                       [](const TimeStruct* timer) { return timer->kind == TimeType_Research; });
}

// --- timers ---

void CCPlayerSceneData::AddBuildTimeList(const TimeStruct* timer) {
    // The copy leaves the caller free to reuse or delete its own record. The start text is bounded
    // while copying, and the remaining time is worked out afresh below.
    if (!timer) return;
    TimeStruct* copy = new TimeStruct();
    copy->kind = timer->kind;
    copy->firstId = timer->firstId;
    copy->secondId = timer->secondId;
    copy->thirdId = timer->thirdId;
    copy->level = timer->level;
    copy->count = timer->count;
    copyStartText(copy->startTime, timer->startTime);

    const long long now = GeneralDataManage::GetIntance()->GetCurGameTime()->time();
    CCDate start;
    start.str_to_datetime(copy->startTime);
    // A duration of 600 started 100 seconds ago leaves 500. If the start lies 30 seconds ahead,
    // the elapsed time becomes 0 and the full 600 remain.
    long long elapsed = now - static_cast<long long>(start.time());
    if (elapsed < 1) elapsed = 0;
    const long long remaining = static_cast<long long>(timer->remaining) - elapsed;
    // The difference is taken in long long and then limited to the int range. A timer that is
    // already overdue is still stored with 0 or a negative rest, and the next pass of the city's
    // clock ends it.
    copy->remaining = static_cast<int>(std::max<long long>(INT_MIN, std::min<long long>(INT_MAX, remaining)));
    m_timers.push_back(copy);
}

TimeStruct* CCPlayerSceneData::GetBuildTime(int position) {
    if (position < 0 || position >= GetCurTimeCount()) return nullptr;
    return m_timers[static_cast<std::size_t>(position)];
}

TimeStruct* CCPlayerSceneData::GetBuildTimeByTag(TimeType type, int a, int b) {
    for (TimeStruct* timer : m_timers) {
        if (timer->kind != type) continue;
        // The two numbers matter only for building timers; for other kinds the first timer found
        // is returned whatever is passed.
        if (type != TimeType_Build || (timer->secondId == a && timer->thirdId == b)) return timer;
    }
    return nullptr;
}

// The numbers mean something else here than in GetBuildTimeByTag: for a building timer, a is the
// building id in firstId, not the city index. For research, a and b are the technic's group and
// id.
bool CCPlayerSceneData::CheckBuildTime(TimeType type, int a, int b) const {
    for (const TimeStruct* timer : m_timers) {
        if (timer->kind != type) continue;
        switch (type) {
        case TimeType_Build:
        case TimeType_WallDefence:
            if (timer->firstId == a) return true;
            break;
        case TimeType_Research:
            if (timer->firstId == a && timer->secondId == b) return true;
            break;
        default:
            return false;
        }
    }
    return false;
}

void CCPlayerSceneData::RemoveBuildTime(TimeStruct* timer) {
    // The pointer is only compared until it is found in the list, so an unknown one is reported
    // without being read.
    auto found = std::find(m_timers.begin(), m_timers.end(), timer);
    if (found == m_timers.end()) {
        engine::log("Can not remove timeStruct\n");
        return;
    }
    delete *found;
    // Timers behind the erased one move down a position, so positions held from before the call
    // may no longer fit.
    m_timers.erase(found);
}

int CCPlayerSceneData::GetCurBuildingCount() const {
    int count = GetCurTimeCount();
    // With three building timers, one research and one batch of wall defences the count goes from
    // 5 to 4 to 3.
    if (isStudyingTechnic()) --count;
    if (std::any_of(m_timers.begin(), m_timers.end(),
                    [](const TimeStruct* timer) { return timer->kind == TimeType_WallDefence; })) {
        --count;
    }
    return count;
}

std::string CCPlayerSceneData::GetCurBuildingDescribe(int position) {
    static const char* const kNone = "Can not get the building description!\n";
    const TimeStruct* timer = GetBuildTime(position);
    if (!timer) return kNone;
    const char* key = nullptr;
    int number = 0, subject = 0;
    switch (timer->kind) {
    case TimeType_Build:
        key = "建造%d级%s中 %s完成";
        number = timer->level;
        subject = timer->firstId;
        break;
    case TimeType_Research:
        key = "研究%d级%s中 %s完成";
        number = timer->level;
        // A research timer keeps the technic's id in secondId, since firstId holds its group; the
        // other two kinds name their subject in firstId.
        subject = timer->secondId;
        break;
    case TimeType_WallDefence:
        key = "建造%d个%s中 %s完成";
        number = timer->count;
        subject = timer->firstId;
        break;
    default:
        return kNone;
    }
    const std::string name = LocalDataManage::GetIntance()->GetPropertyDescribe(subject);
    // The Chinese text serves as the lookup key. All three formats get their arguments in the same
    // order: number, name, start text.
    const std::string format = CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, "");
    return CheckedFormat(format, {number, name, startText(timer->startTime)}, 119);
}

// --- smithy ---

void CCPlayerSceneData::SetSmithTime(CCDate* date) {
    if (date) m_smithTime->update(date->time());
}

void CCPlayerSceneData::InitSmithTime(const char* text) {
    m_smithTime->str_to_datetime(text);
}

void CCPlayerSceneData::RemoveSimthEquip(int equipId) {
    auto found = std::find(m_smithEquips.begin(), m_smithEquips.end(), equipId);
    if (found != m_smithEquips.end()) m_smithEquips.erase(found);
}

// --- requirements, costs and property effects ---

void CCPlayerSceneData::addFloored(int id, double delta) {
    // The sum is computed here and written with a set, so the floor applies before anything is
    // stored: 30 with a change of -50 becomes 0.
    SetPlayerProperty(OperateType_Set, id, std::max(0.0, GetPlayerProperty(id) + delta));
}

int CCPlayerSceneData::requirementValue(int id, bool technics) const {
    if (id == 1000) return IntegerPart(GetPlayerProperty(5010));
    // With technics false, the ids 11001 to 11005 get no special treatment and are looked up as
    // building ids.
    if (technics && isCityTechnic(id)) {
        const TechnicClass technic(11100, id);
        return GetTechnicInfoLevel(&technic);
    }
    return GetBuildMaxLevelOrCount(id, MaxType_Level);
}

// The answer covers the whole list, including entries the caller left in it, so a fresh verdict
// needs an empty list.
bool CCPlayerSceneData::levelRequirements(const std::vector<std::string>& items, bool technics,
                                          std::vector<int>& levelFailures) {
    // Pairs of id and level; an odd count sets no requirement at all.
    if (items.size() % 2 != 0) return levelFailures.empty();
    // For the items 1001, 5, 1000, 3 with building 1001 at level 4 and the city at level 3, the
    // first pair fails and 1001 and 5 are appended, while the second passes.
    for (std::size_t i = 0; i + 1 < items.size(); i += 2) {
        const int id = StringToInteger(items[i]);
        const int required = StringToInteger(items[i + 1]);
        if (requirementValue(id, technics) < required) {
            levelFailures.push_back(id);
            levelFailures.push_back(required);
        }
    }
    return levelFailures.empty();
}

void CCPlayerSceneData::costsShort(const std::map<int, float>& row, bool silver, std::vector<int>& costFailures) const {
    static const int kCosts[] = {5001, 5002, 5003, 5004, 5005};
    for (int property : kCosts) {
        // Leaving the loop works because silver is the last entry of the table; a property added
        // behind it would be skipped whenever silver is not asked for.
        if (property == 5005 && !silver) break;
        const int cost = rowValue(&row, property);
        // Fractions of the stock do not count: 99.9 in store is 99 and falls short of a cost of
        // 100.
        if (IntegerPart(GetPlayerProperty(property)) < cost) {
            costFailures.push_back(property);
            costFailures.push_back(cost);
        }
    }
}

bool CCPlayerSceneData::EnableBuild(const BuildKey* key, bool& alreadyBuilt, std::vector<int>& levelFailures,
                                    std::vector<int>& costFailures) {
    alreadyBuilt = false;
    if (!key) return false;
    // Only the key of a first level can be refused here, so upgrades of a single building pass on
    // to the checks. On refusal both failure lists stay as they were.
    if (key->level == 1 && GetBuildMaxLevelOrCount(key->id, MaxType_Count) > 0 &&
        LocalDataManage::GetIntance()->GetBuildLimitProperty(key->id, 5017) != 0) {
        alreadyBuilt = true;
        return false;
    }
    // Both checks run regardless of the first result, so the caller learns of missing levels and
    // missing resources together.
    BuildLevelEnable(key, levelFailures);
    BuildResEnable(key, costFailures);
    return levelFailures.empty() && costFailures.empty();
}

bool CCPlayerSceneData::BuildLevelEnable(const BuildKey* key, std::vector<int>& levelFailures) {
    if (!key) return levelFailures.empty();
    return levelRequirements(LocalDataManage::GetIntance()->GetLimitProperty(key, 5219), false, levelFailures);
}

bool CCPlayerSceneData::BuildResEnable(const BuildKey* key, std::vector<int>& costFailures) {
    const LocalDataManage::PropertyMap* row = key ? LocalDataManage::GetIntance()->GetProperty(key) : nullptr;
    // Without a key or a row nothing is appended, and the answer then depends on what the list
    // already held.
    if (row) costsShort(*row, false, costFailures);
    return costFailures.empty();
}

bool CCPlayerSceneData::TechnicEnable(const T_PrimaryKey* key, std::vector<int>& levelFailures,
                                      std::vector<int>& costFailures) {
    technicLevelEnable(key, levelFailures);
    technicResEnable(key, costFailures);
    // The verdict is read from the lists, not from the results of the two checks, so earlier
    // entries in either list make it false.
    return levelFailures.empty() && costFailures.empty();
}

bool CCPlayerSceneData::technicLevelEnable(const T_PrimaryKey* key, std::vector<int>& levelFailures) {
    if (!key) return levelFailures.empty();
    LocalDataManage* config = LocalDataManage::GetIntance();
    std::vector<std::string> items;
    if (key->sortId == 11100) {
        // For this group effectId is the technic's id and takes the place of a building id in the
        // key.
        const BuildKey row = levelRow(key->effectId, key->level);
        items = config->GetLimitProperty(&row, 5219);
    } else {
        items = config->GetGraduateLimitProperty(key);
    }
    return levelRequirements(items, true, levelFailures);
}

bool CCPlayerSceneData::technicResEnable(const T_PrimaryKey* key, std::vector<int>& costFailures) {
    if (!key) return true;
    LocalDataManage* config = LocalDataManage::GetIntance();
    const BuildKey building = levelRow(key->effectId, key->level);
    const LocalDataManage::PropertyMap* row =
        key->sortId == 11100 ? config->GetProperty(&building) : config->GetGraduateProperty(key);
    // Unlike BuildResEnable, a missing key or row passes here even when the list already holds
    // entries.
    if (!row) return true;
    costsShort(*row, true, costFailures);
    return costFailures.empty();
}

void CCPlayerSceneData::ConsumePlayerRes(const BuildKey* buildKey, const T_PrimaryKey* researchKey) {
    LocalDataManage* config = LocalDataManage::GetIntance();
    // The building key wins if both are given. City technics are priced in building-style rows, so
    // they are paid for through the building key too.
    const LocalDataManage::PropertyMap* row = buildKey      ? config->GetProperty(buildKey)
                                              : researchKey ? config->GetGraduateProperty(researchKey)
                                                            : nullptr;
    if (!row) return;
    // Floored at 0 also for a resource the store does not hold yet (which a plain add would insert negative).
    for (int resource : kResources)
        addFloored(resource, -rowValue(row, resource));
    // A building key costs silver only when its id is a city technic; a research key does so in
    // each case.
    if (buildKey ? isCityTechnic(buildKey->id) : true) {
        ModifyPlayerMoney(OperateType_Set, 5005, std::max(0.0, GetPlayerProperty(5005) - rowValue(row, 5005)));
    }
}

void CCPlayerSceneData::RelatePropertyModify(int id, int level, RelationType relation) {
    LocalDataManage* config = LocalDataManage::GetIntance();
    std::vector<int> properties;
    config->isPropertyIDRelateOther(id, properties);
    if (properties.empty()) return;
    const BuildKey row = levelRow(id, level);
    for (int property : properties) {
        const int value = config->GetSingleProperty(&row, property);
        switch (relation) {
        case RelationType_Init:
            // The warehouse's row holds the full capacity, so it replaces the starting value
            // instead of being added to it.
            if (id == kWarehouse)
                SetPlayerProperty(OperateType_Set, property, value);
            else
                addFloored(property, value);
            break;
        case RelationType_Remove:
            if (id == kWarehouse && property == 5204)
                SetPlayerProperty(OperateType_Set, 5204, kBaseStorage);
            else
                addFloored(property, -value);
            break;
        case RelationType_Level: {
            // The first warehouse replaces the base capacity. A row value of 30000 gives 30000,
            // not 50000; later levels add their difference to that.
            if (id == kWarehouse && property == 5204 && level == 1) {
                SetPlayerProperty(OperateType_Set, 5204, value);
                break;
            }
            const BuildKey below = levelRow(id, level - 1);
            // Only the step between two rows is added: 500 at level 3 and 800 at level 4 add 300.
            // A missing row below counts as 0, so the full value is added then. Going from 3
            // straight to 5 in one call would leave out the step to 4.
            addFloored(property, value - rowValue(config->GetProperty(&below), property));
            break;
        }
        }
    }
}

std::vector<int> CCPlayerSceneData::RelatePropertyArray(int id, int) const {
    std::vector<int> properties;
    LocalDataManage::GetIntance()->isPropertyIDRelateOther(id, properties);
    return properties;
}
