// The lord's data.
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"

#include <climits>
#include <cmath>

#include "Engine/Log.h"
#include "GameFramework/GameClass/DataManage/BuildKey.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"
#include "GameFramework/GameClass/Modules/Lord/CPropertyTimerModule.h"
#include "GameFramework/GameClass/Modules/Storage/CEquipInfo.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "Platform/Android/AppsFlyerTracking.h"
#include "Platform/Android/GoogleAchievements.h"

namespace {

// The id shared by the level rows of the configuration; the lord's level picks the row.
constexpr int kLevelRows = 5300;
constexpr int kBeginnerProtection = 22000;
// The attributes (attack, defence, intelligence, stamina); their assigned points are the id + 12.
constexpr int kAttributes[] = {5304, 5305, 5306, 5307};
// What a worn piece adds to the lord.
constexpr int kEquipmentBonuses[] = {5304, 5305, 5306, 5307, 5212};

BuildKey rowKey(int id, int level) {
    BuildKey key;
    key.id = id;
    key.level = level;
    return key;
}

int levelValue(int level, int property) {
    const BuildKey key = rowKey(kLevelRows, level);
    return LocalDataManage::GetIntance()->GetSingleProperty(&key, property);
}

bool hasLevelRow(int level) {
    const BuildKey key = rowKey(kLevelRows, level);
    return LocalDataManage::GetIntance()->GetProperty(&key) != nullptr;
}

// Points of the attribute that a lord of this camp gains per level; the camp is itself the row id,
// at level 0.
int campGrowth(int camp, int attribute) {
    const BuildKey key = rowKey(camp, 0);
    return LocalDataManage::GetIntance()->GetSingleProperty(&key, attribute);
}

CCPlayerSceneData* cityStore() {
    return GeneralDataManage::GetIntance()->GetPlayerSceneDataPointer();
}

// Without a city store the amount is dropped, while the lord's own properties still change.
void addToCity(int id, double n) {
    if (CCPlayerSceneData* city = cityStore()) city->SetPlayerProperty(OperateType_Add, id, n);
}

// The achievement of a level that has one, else null.
const char* levelAchievement(int level) {
    switch (level) {
    case 5:
        return "GA_LORD_5";
    case 10:
        return "GA_LORD_10";
    case 50:
        return "GA_LORD_50";
    case 80:
        return "GA_LORD_80";
    case 110:
        return "GA_LORD_110";
    default:
        return nullptr;
    }
}

} // namespace

// The lord owns the pieces he wears, so they are freed here; unlike RemoveEquipInfo, this takes no
// bonus back.
void CLordDataManage::ClearData() {
    for (auto& slot : m_equipBySlot)
        delete slot.second;
    m_equipBySlot.clear();
    ClearSubData();
}

int CLordDataManage::level() const {
    return IntegerPart(GetPlayerProperty(5301));
}

// Turns experience into levels, several at once if it suffices. If level 4 asks 100 and level 5
// asks 150, a lord of level 4 with 270 ends at level 6 with 20 left. A requirement of zero or
// less, or a missing row for the next level, stops the climb and the remaining experience is kept.
void CLordDataManage::Update() {
    const int start = level();
    double experience = GetPlayerProperty(5303);
    int gained = 0;
    for (int current = start; current < INT_MAX; ++current) {
        const int requirement = levelValue(current, 5315);
        // Written so that an experience that is not a number gains nothing.
        if (requirement <= 0 || !(experience >= requirement) || !hasLevelRow(current + 1)) break;
        experience -= requirement;
        ++gained;
    }
    if (gained > 0) {
        const int reached = start + gained;
        // Level and leftover experience are stored before LevelUpdate runs, so that it already
        // finds the new level.
        SetPlayerProperty(OperateType_Set, 5301, reached);
        SetPlayerProperty(OperateType_Set, 5303, experience);
        LevelUpdate(gained);
        LocalDataManage* config = LocalDataManage::GetIntance();
        GoogleAchievements::GetSharedInstance()->SumitLeaderboard(config->GetAchievementRankID("LB_LORD_LEVEL"),
                                                                  reached);
        // Tracking gets each level passed, 5 and 6 for a climb from 4 to 6, while the leaderboard
        // gets just the level reached.
        for (int passed = start + 1; passed <= reached; ++passed)
            AppsFlyerTracking::GetSharedInstance()->AfTracking_Levelhero(passed);
        if (const char* achievement = levelAchievement(reached))
            GoogleAchievements::GetSharedInstance()->UnlockGoolgeAchievements(
                config->GetAchievementRankID(achievement));
    }
    // Checked on each call and not just after a gain, so a lord who already stands at level 10 or
    // higher loses the protection too.
    if (level() >= 10) {
        CPropertyTimerModule* timers = GeneralDataManage::GetIntance()->GetProTimerPointer();
        if (PropertyTimeStruct* protection = timers ? timers->GetTimerStruct(kBeginnerProtection) : nullptr)
            protection->remainTime = 0;
    }
}

// Expects 5301 to hold the new level already. With levels = 2 at level 12, the row values 5212 and
// 5203 grow by row 12 minus row 10. With 0 the comparison is against row 0 and the whole base is
// added, so a second such call would add it again.
void CLordDataManage::SetBaseValue(int levels) {
    const int current = level();
    const int compared = levels != 0 ? current - levels : 0;
    SetPlayerProperty(OperateType_Add, 5212,
                      static_cast<double>(levelValue(current, 5212)) - levelValue(compared, 5212));
    SetPlayerProperty(OperateType_Add, 5203,
                      static_cast<double>(levelValue(current, 5203)) - levelValue(compared, 5203));
    // These two are limits taken straight from the level's row, so they are set and not
    // accumulated.
    SetPlayerProperty(OperateType_Set, 5213, levelValue(current, 5213));
    SetPlayerProperty(OperateType_Set, 5215, levelValue(current, 5215));
    const int camp = IntegerPart(GetPlayerProperty(5302));
    for (int attribute : kAttributes) {
        const double growth = campGrowth(camp, attribute);
        // With a growth of 3, two levels gained add 6; the full build at level 12 with 5 assigned
        // points adds 3 * 12 + 5 = 41.
        const double added = levels != 0 ? growth * levels : growth * current + GetPlayerProperty(attribute + 12);
        AddToProperty(attribute, IntegerPart(added));
    }
    // Five free points per level gained; the full build (levels 0) grants none.
    SetPlayerProperty(OperateType_Add, 5308, 5.0 * levels);
}

// The share of level and camp alone, without assigned points, gems or equipment.
double CLordDataManage::GetBaseValue(int attribute) const {
    return static_cast<double>(level()) * campGrowth(IntegerPart(GetPlayerProperty(5302)), attribute);
}

// The common entry for levels, camp, gems, equipment and assigned points. Amounts are signed:
// taking a bonus back is the same call with a negative n, which also reverses the derived values.
// Other ids are ignored.
void CLordDataManage::AddToProperty(int id, int n) {
    switch (id) {
    case 5212:
        SingleArmsCount(n);
        break;
    case 5304:
        AttackValue(n);
        break;
    case 5305:
        DefenseValue(n);
        break;
    case 5306:
        WitValue(n);
        break;
    case 5307:
        PhysicalValue(n);
        break;
    default:
        break;
    }
}

void CLordDataManage::SingleArmsCount(double n) {
    SetPlayerProperty(OperateType_Add, 5212, n);
}

// Each point also carries 5 of 5203, so 10 points add 50 there.
void CLordDataManage::AttackValue(double n) {
    SetPlayerProperty(OperateType_Add, 5304, n);
    SetPlayerProperty(OperateType_Add, 5203, 5 * n);
}

// The derived values belong to the city: 10 points add 0.3 to its 5207 and 20 to its 5210.
void CLordDataManage::DefenseValue(double n) {
    SetPlayerProperty(OperateType_Add, 5305, n);
    addToCity(5207, 0.03 * n);
    addToCity(5210, 2 * n);
}

// Split between both stores: 20 points add 1 to the lord's 5258, and 8 to 5252 and 1 to 5257 of
// the city.
void CLordDataManage::WitValue(double n) {
    SetPlayerProperty(OperateType_Add, 5258, 0.05 * n);
    SetPlayerProperty(OperateType_Add, 5306, n);
    addToCity(5252, 0.4 * n);
    addToCity(5257, 0.05 * n);
}

void CLordDataManage::PhysicalValue(double n) {
    SetPlayerProperty(OperateType_Add, 5307, n);
    SetPlayerProperty(OperateType_Add, 5260, 0.2 * n);
}

// The gem's row names the property (5015) and the amount (5018); a nonzero `remove` takes the same
// amount off again.
void CLordDataManage::SetGemProperty(int remove, int gemId) {
    LocalDataManage* config = LocalDataManage::GetIntance();
    const int amount = IntegerPart(config->GetSingleValue(gemId, 5018));
    AddToProperty(IntegerPart(config->GetSingleValue(gemId, 5015)), remove ? -amount : amount);
}

// Swaps only the camp's share of the attributes. At level 20, going from a growth of 3 to one of 4
// adds 20; assigned points and equipment bonuses stay.
void CLordDataManage::CreateCamp(int camp) {
    const int before = IntegerPart(GetPlayerProperty(5302));
    const double lordLevel = level();
    for (int attribute : kAttributes)
        AddToProperty(attribute, IntegerPart(lordLevel * (static_cast<double>(campGrowth(camp, attribute)) -
                                                          campGrowth(before, attribute))));
    SetPlayerProperty(OperateType_Set, 5302, camp);
}

// On 1 the lord owns the piece; on 0 nothing has changed and it remains the caller's.
int CLordDataManage::AddEquipInfo(int slot, CEquipInfo* equipment) {
    if (!equipment) return 0;
    const double required = LocalDataManage::GetIntance()->GetSingleValue(equipment->GetEquipID(), 5219);
    if (level() < required) return 0;
    // Looked up after the level check, because operator[] makes an entry and a refused piece must
    // leave none.
    CEquipInfo*& worn = m_equipBySlot[slot];
    CEquipInfo* previous = worn;
    // Wearing the same piece again must stop here, or it would be handed to the storage while
    // still worn.
    if (previous == equipment) return 1;
    worn = equipment;
    for (int property : kEquipmentBonuses) {
        const double before = previous ? previous->GetEquipProperty(property, true) : 0;
        // Only the difference is applied: replacing a bonus of 30 by one of 45 adds 15.
        AddToProperty(property, IntegerPart(equipment->GetEquipProperty(property, true) - before));
    }
    if (previous) {
        // The replaced piece goes to the storage and is freed here only when there is none to take
        // it.
        if (CStorageDataManage* storage = GeneralDataManage::GetIntance()->GetPlayStorageDataPointer())
            storage->AddEquipFromNPC(previous);
        else
            delete previous;
    }
    return 1;
}

CEquipInfo* CLordDataManage::GetEquipInfo(int slot) const {
    auto found = m_equipBySlot.find(slot);
    return found == m_equipBySlot.end() ? nullptr : found->second;
}

// Takes the bonuses back but does not free the piece. Its pointer leaves the map, so a caller who
// needs it must fetch it with GetEquipInfo first.
int CLordDataManage::RemoveEquipInfo(int slot) {
    auto found = m_equipBySlot.find(slot);
    if (found == m_equipBySlot.end()) return 0;
    CEquipInfo* piece = found->second;
    m_equipBySlot.erase(found);
    if (!piece) return 0;
    for (int property : kEquipmentBonuses)
        AddToProperty(property, IntegerPart(-static_cast<double>(piece->GetEquipProperty(property, true))));
    return 1;
}

void CLordDataManage::AssignPropertyCount(int assigned, int n) {
    // The count and the property come from the server's answer: a negative count would make free points out of
    // nothing, and another property would take them away into something else.
    if (n < 0 || assigned < 5316 || assigned > 5319) {
        engine::log("CLordDataManage: %d points cannot be assigned to property %d; nothing changes", n, assigned);
        return;
    }
    // Too few free points: the request is dropped whole, never filled in part.
    if (GetPlayerProperty(5308) < n) return;
    SetPlayerProperty(OperateType_Add, 5308, -static_cast<double>(n));
    SetPlayerProperty(OperateType_Add, assigned, n);
    // The attribute lies 12 below its assigned counter: 4 points on 5317 raise 5305 by 4, with
    // what DefenseValue derives from it.
    AddToProperty(assigned - 12, n);
}

// Reads the points before zeroing the counter, and adds them to `returned` so that the caller
// credits the free points once.
void CLordDataManage::resetAssigned(int assigned, double& returned) {
    const double points = GetPlayerProperty(assigned);
    SetPlayerProperty(OperateType_Set, assigned, 0);
    AddToProperty(assigned - 12, IntegerPart(-points));
    returned += points;
}

// 5308 resets all four counters, so 3, 0, 5 and 2 assigned points give 10 back; 5316 to 5319 reset
// one, and other ids change nothing.
void CLordDataManage::ResetPropertyCount(int id) {
    double returned = 0;
    if (id == 5308) {
        for (int attribute : kAttributes)
            resetAssigned(attribute + 12, returned);
    } else if (id >= 5316 && id <= 5319) {
        resetAssigned(id, returned);
    } else {
        return;
    }
    SetPlayerProperty(OperateType_Set, 5308, GetPlayerProperty(5308) + returned);
}

void CLordDataManage::ResetPeerageData() {
    const std::map<int, PeerageStr>& rows = LocalDataManage::GetIntance()->GetPeerageDataList();
    if (rows.empty()) return;
    const double honour = GetPlayerProperty(5322);
    const PeerageStr& top = rows.rbegin()->second;
    // Honour above the last row's value is cut down to it, and the lord gets that row's peerage.
    if (top.val < honour) {
        SetPlayerProperty(OperateType_Set, 5322, top.val);
        SetPlayerProperty(OperateType_Set, 5321, top.id);
        return;
    }
    for (const auto& row : rows) {
        // A row's value is an exclusive upper bound, and the search relies on values rising with
        // the key. With 100, 500 and 2000, an honour of 100 falls in the second row.
        if (row.second.val > honour) {
            SetPlayerProperty(OperateType_Set, 5321, row.second.id);
            return;
        }
    }
}

// Seconds until the next whole point, at one point an hour: 7.25 points leave 0.75 * 3600 = 2700.
// At or above the limit in 5215 nothing is pending, hence 0.
int CLordDataManage::GetActivityTime() const {
    const double points = GetPlayerProperty(5309);
    if (points >= GetPlayerProperty(5215)) return 0;
    const double fraction = points - std::floor(points);
    return IntegerPart((1 - fraction) * 3600);
}
