// The player's troops.
#include "GameFramework/GameClass/Modules/Military/CCMilitaryAffairsManager.h"

#include <cfloat>
#include <climits>
#include <cmath>

#include "GameFramework/GameClass/DataManage/BuildKey.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/DataManage/T_PrimaryKey.h"
#include "GameFramework/GameClass/DataManage/TaskDataProvideModule.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"
#include "GameFramework/GameClass/Modules/City/TechnicClass.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"

namespace {

constexpr int kClassLevelTechnic = 11101;
constexpr int kAttackTechnic = 11102;
constexpr int kDefenceTechnic = 11103;
constexpr int kTechnicBonus = 5114;
// These two ids serve twice: as configuration values of a troop class in GetBaseArmsPower and as
// attributes of the lord in GetPeoplePower.
constexpr int kBaseAttack = 5304;
constexpr int kBaseDefence = 5305;
constexpr int kTroopCap = 5203;
// Both ids name a cost in the troop configuration and mark the shortage in EnablePromote. The
// stock differs: 5001 is read from the city, money from the wallet.
constexpr int kFood = 5001;
constexpr int kMoney = 5005;
constexpr int kAttackBonus = 5263;
constexpr int kDefenceBonus = 5264;
constexpr int kSilverKind = 0;

// The key of the first entry of the technic's level map; 0 without the technic or with an empty map.
int technicLevel(int group, int technic) {
    // Callers rely on 0 meaning that the technic is not there, whether the city, the entry or its
    // levels are missing.
    CCPlayerSceneData* city = GeneralDataManage::GetIntance()->GetPlayerSceneDataPointer();
    if (!city) return 0;
    const TechnicClass key(group, technic);
    const CCPlayerSceneData::TechnicLevels* levels = city->GetTechnicInfo(&key);
    return levels && !levels->empty() ? levels->begin()->first : 0;
}

// A product of two ints held within the int range.
int clampedProduct(int a, int b) {
    // Widened before multiplying: 100000 * 50000 would overflow an int, and a wrapped cost could
    // look affordable. Here it becomes INT_MAX.
    const long long product = static_cast<long long>(a) * b;
    return product > INT_MAX ? INT_MAX : product < INT_MIN ? INT_MIN : static_cast<int>(product);
}

} // namespace

// AllPowerTogether reads these two as percentages on top of 100, so 0 leaves the power unchanged.
void CCMilitaryAffairsManager::SetInitProperty() {
    SetPlayerProperty(OperateType_Set, 5263, 0);
    SetPlayerProperty(OperateType_Set, 5264, 0);
}

void CCMilitaryAffairsManager::ClearData() {
    m_home.clear();
    m_wall.clear();
    ClearSubData();
}

void CCMilitaryAffairsManager::InitPlayerArms(int armsClass, int count, ArmsType type) {
    // emplace does not overwrite, so a class already held keeps its count; later changes go
    // through AddArmsPower.
    counts(type).emplace(armsClass, count);
}

void CCMilitaryAffairsManager::AddArmsPower(int armsClass, int count, ArmsType type, OperateType op) {
    std::map<int, int>& held = counts(type);
    auto found = held.find(armsClass);
    if (found == held.end()) {
        held.emplace(armsClass, count);
        return;
    }
    // Summed as long long because two ints may exceed the int range. Set takes the count as the
    // new value and skips the troop cap below.
    long long value = op == OperateType_Set ? count : static_cast<long long>(found->second) + count;
    if (op != OperateType_Set && type == ArmsType_Home && count > 0) {
        // The home total with the addition, over the five classes only.
        long long total = 0;
        for (int c = kFirstClass; c < kFirstClass + kClassCount; ++c)
            total += c == armsClass ? value : GetArmsCountByClass(c, ArmsType_Home);
        CLordDataManage* lord = GeneralDataManage::GetIntance()->GetLordDataManagePointer();
        const long long cap = lord ? IntegerPart(lord->GetPlayerProperty(kTroopCap)) : 0;
        // The excess comes off this class alone. With 100 held, 350 in the other classes, 100
        // added and a cap of 500, the total is 550, so 50 are cut and the class ends at 150.
        if (total > cap) value -= total - cap;
    }
    // Removing more than is held empties the class instead of going negative.
    found->second = value <= 0 ? 0 : value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

// Home must drop before the wall is compared with it. With 100 at home and 80 on the wall, sending
// 50 leaves 50 at home and lowers the wall to 50.
void CCMilitaryAffairsManager::SendArmsFromHome(int armsClass, int count) {
    // INT_MIN has no positive counterpart in an int, so it is turned into 0 before the negation.
    AddArmsPower(armsClass, count == INT_MIN ? 0 : -count, ArmsType_Home, OperateType_Add);
    LowerWallToHome(armsClass);
}

// Keeps the wall count within the home count. It lowers the wall but does not raise it when troops
// come home.
void CCMilitaryAffairsManager::LowerWallToHome(int armsClass) {
    const int home = GetArmsCountByClass(armsClass, ArmsType_Home);
    if (GetArmsCountByClass(armsClass, ArmsType_Wall) > home)
        AddArmsPower(armsClass, home, ArmsType_Wall, OperateType_Set);
}

int CCMilitaryAffairsManager::GetArmsCountByClass(int armsClass, ArmsType type) const {
    const std::map<int, int>& held = counts(type);
    auto found = held.find(armsClass);
    return found == held.end() ? 0 : found->second;
}

int CCMilitaryAffairsManager::GetArmsCountByType(ArmsType type) const {
    // Five int counts can add up to more than an int holds.
    long long total = 0;
    for (int c = kFirstClass; c < kFirstClass + kClassCount; ++c)
        total += GetArmsCountByClass(c, type);
    return total > INT_MAX ? INT_MAX : static_cast<int>(total);
}

int CCMilitaryAffairsManager::GetCurArmClassLevel(int armsClass) const {
    return technicLevel(armsClass, kClassLevelTechnic);
}

int CCMilitaryAffairsManager::GetArmsPower(int armsClass, PowerType type) const {
    const int technic = type == PowerType_Attack ? kAttackTechnic : kDefenceTechnic;
    const int level = technicLevel(armsClass, technic);
    // Level 0 means there is no technic, so no configuration row is looked up.
    if (level == 0) return 0;
    T_PrimaryKey key;
    key.sortId = armsClass;
    key.effectId = technic;
    key.level = level;
    const LocalDataManage::PropertyMap* row = LocalDataManage::GetIntance()->GetGraduateProperty(&key);
    if (!row) return 0;
    auto bonus = row->find(kTechnicBonus);
    return bonus == row->end() ? 0 : IntegerPart(bonus->second);
}

int CCMilitaryAffairsManager::GetBaseArmsPower(int armsClass, PowerType type) const {
    BuildKey key;
    key.id = armsClass;
    key.level = GetCurArmClassLevel(armsClass);
    LocalDataManage* config = LocalDataManage::GetIntance();
    // A missing row answers 0 (the store logs it).
    return config->GetSingleProperty(&key, type == PowerType_Attack ? kBaseAttack : kBaseDefence);
}

int CCMilitaryAffairsManager::GetPeoplePower(PowerType type) const {
    CLordDataManage* lord = GeneralDataManage::GetIntance()->GetLordDataManagePointer();
    const double attribute = lord ? lord->GetPlayerProperty(type == PowerType_Attack ? kBaseAttack : kBaseDefence) : 0;
    // The attribute is narrowed to a float as the curve was fitted; beyond the float range it becomes infinite, as
    // IEEE narrowing gives, without the undefined cast. IntegerPart holds the result (not-a-number gives 0).
    double p = attribute;
    if (std::fabs(attribute) <= FLT_MAX)
        p = static_cast<float>(attribute);
    else if (!std::isnan(attribute))
        p = attribute > 0 ? HUGE_VAL : -HUGE_VAL;
    // The curve adds a constant, so attribute 0 still gives about 147, and 100 gives 242.7 before
    // IntegerPart. It rises until p is near 23863 and falls beyond that.
    return IntegerPart((p * -0.00002) * p + p * 0.95452 + 147.47685);
}

int CCMilitaryAffairsManager::AllPowerTogether(PowerType type, int armsClass) const {
    // Needed because GetPeoplePower does not depend on the class: without this test, a class whose
    // level technic is missing would still show the lord's share.
    if (GetCurArmClassLevel(armsClass) == 0) return 0;
    const long long sum = static_cast<long long>(GetArmsPower(armsClass, type)) + GetBaseArmsPower(armsClass, type) +
                          GetPeoplePower(type);
    const double bonus = GetPlayerProperty(type == PowerType_Attack ? kAttackBonus : kDefenceBonus);
    // A sum of 500 with a bonus of 20 gives 500 * 120 / 100 = 600.
    return IntegerPart(static_cast<double>(sum) * (bonus + 100) / 100);
}

// Checks without spending; ComsumeStuff takes the goods. Pass lacks empty: it is not cleared here,
// and the result is whether it is empty at the end. A missing city or wallet counts as a stock of
// 0.
bool CCMilitaryAffairsManager::EnablePromote(int armsClass, int level, int count, std::vector<int>& lacks) const {
    GeneralDataManage* hub = GeneralDataManage::GetIntance();
    const CCPlayerSceneData* city = hub->GetPlayerSceneDataPointer();
    const TaskDataProvideModule* wallet = hub->GetTaskDataProvideModulePointer();
    const int resource = city ? IntegerPart(city->GetPlayerProperty(kFood)) : 0;
    const int money = wallet ? IntegerPart(wallet->GetMoney(kSilverKind)) : 0;
    BuildKey key;
    key.id = armsClass;
    // The level asked for by the caller sets the price, not the class's current level.
    key.level = level;
    LocalDataManage* config = LocalDataManage::GetIntance();
    const int resourceNeeded = clampedProduct(count, config->GetSingleProperty(&key, kFood));
    const int moneyNeeded = clampedProduct(count, config->GetSingleProperty(&key, kMoney));
    if (resourceNeeded > resource) {
        // Appended in pairs of id and whole amount needed, not the difference: 10 troops at 30
        // each with 200 in stock add 5001 and 300.
        lacks.push_back(kFood);
        lacks.push_back(resourceNeeded);
    }
    if (moneyNeeded > money) {
        lacks.push_back(kMoney);
        lacks.push_back(moneyNeeded);
    }
    return lacks.empty();
}

// Takes totals, not prices per troop, and does not test here whether they are covered, so
// EnablePromote should have passed first. The city is charged by adding a negative amount, the
// wallet by a positive one.
void CCMilitaryAffairsManager::ComsumeStuff(int resource, int money) {
    GeneralDataManage* hub = GeneralDataManage::GetIntance();
    if (CCPlayerSceneData* city = hub->GetPlayerSceneDataPointer())
        city->SetPlayerProperty(OperateType_Add, kFood, -static_cast<double>(resource));
    if (TaskDataProvideModule* wallet = hub->GetTaskDataProvideModulePointer()) wallet->UseMoney(kSilverKind, money);
}
