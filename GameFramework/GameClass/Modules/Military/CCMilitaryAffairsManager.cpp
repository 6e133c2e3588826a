// The player's troops.
#include "GameFramework/GameClass/Modules/Military/CCMilitaryAffairsManager.h"

#include <climits>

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
constexpr int kBaseAttack = 5304;
constexpr int kBaseDefence = 5305;
constexpr int kTroopCap = 5203;
constexpr int kFood = 5001;
constexpr int kSilverKind = 0;

int technicLevel(int group, int technic) {
    const CCPlayerSceneData* city = GeneralDataManage::GetIntance()->GetPlayerSceneDataPointer();
    if (!city) return 0;
    const TechnicClass key(group, technic);
    return city->GetTechnicInfoLevel(&key);
}

} // namespace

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
    counts(type)[armsClass] = count;
}

void CCMilitaryAffairsManager::AddArmsPower(int armsClass, int count, ArmsType type, OperateType op) {
    std::map<int, int>& held = counts(type);
    auto found = held.find(armsClass);
    if (found == held.end()) {
        held.emplace(armsClass, count);
        return;
    }
    long long value = op == OperateType_Set ? count : static_cast<long long>(found->second) + count;
    if (op != OperateType_Set && type == ArmsType_Home && count > 0) {
        // The home total with the addition, over the five classes only.
        long long total = 0;
        for (int c = kFirstClass; c < kFirstClass + kClassCount; ++c)
            total += c == armsClass ? value : GetArmsCountByClass(c, ArmsType_Home);
        CLordDataManage* lord = GeneralDataManage::GetIntance()->GetLordDataManagePointer();
        const long long cap = lord ? IntegerPart(lord->GetPlayerProperty(kTroopCap)) : 0;
        if (total > cap) value -= total - cap;
    }
    found->second = value <= 0 ? 0 : value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

int CCMilitaryAffairsManager::GetArmsCountByClass(int armsClass, ArmsType type) const {
    const std::map<int, int>& held = counts(type);
    auto found = held.find(armsClass);
    return found == held.end() ? 0 : found->second;
}

int CCMilitaryAffairsManager::GetArmsCountByType(ArmsType type) const {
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
    if (level == 0) return 0;
    T_PrimaryKey key;
    key.sortId = armsClass;
    key.effectId = technic;
    key.level = level;
    return LocalDataManage::GetIntance()->GetGraduateSingleProperty(&key, kTechnicBonus);
}

int CCMilitaryAffairsManager::GetBaseArmsPower(int armsClass, PowerType type) const {
    BuildKey key;
    key.id = armsClass;
    key.level = GetCurArmClassLevel(armsClass);
    LocalDataManage* config = LocalDataManage::GetIntance();
    // A missing row answers 0 (the store logs it).
    return config->GetSingleProperty(&key, type == PowerType_Attack ? kBaseAttack : kBaseDefence);
}

void CCMilitaryAffairsManager::ComsumeStuff(int resource, int money) {
    GeneralDataManage* hub = GeneralDataManage::GetIntance();
    if (CCPlayerSceneData* city = hub->GetPlayerSceneDataPointer())
        city->SetPlayerProperty(OperateType_Add, kFood, -static_cast<double>(resource));
    if (TaskDataProvideModule* wallet = hub->GetTaskDataProvideModulePointer()) wallet->UseMoney(kSilverKind, money);
}
