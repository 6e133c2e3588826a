// The pet configuration store.
#include "GameFramework/GameClass/Modules/Pet/LocalPetDataManage.h"

#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"

void LocalPetDataManage::AddPetSyn(int elementId, int count, int petId) {
    m_syn.emplace(elementId, std::map<int, int>{{petId, count}});
}

ObjectID LocalPetDataManage::GetTalentRelate(int talentId) const {
    auto found = m_talents.find(talentId);
    return found == m_talents.end() ? ObjectID() : found->second;
}

int LocalPetDataManage::GetPetSynElementCount(int elementId, int& petId) const {
    auto found = m_syn.find(elementId);
    if (found == m_syn.end() || found->second.empty()) return 0;
    petId = found->second.begin()->first;
    return found->second.begin()->second;
}

int LocalPetDataManage::GetPetEquipAddValue(int petEquipId, int level, int& attribute) const {
    auto equip = m_equip.find(petEquipId);
    attribute = equip == m_equip.end() ? 0 : equip->second.AttributeID;
    const int base = equip == m_equip.end() ? 0 : equip->second.Value;

    // The colour is the id's third digit; an id of another length has none (and is logged).
    int colour = 0;
    SplitPetEquipID(petEquipId, colour);
    int bonus = 0;
    auto row = m_equipLevel.find(level);
    if (row != m_equipLevel.end()) {
        auto value = row->second.Value.find(colour);
        if (value != row->second.Value.end()) bonus = value->second;
    }
    return base + bonus;
}

void LocalPetDataManage::ClearData() {
    m_pets.clear();
    m_exp.clear();
    m_talents.clear();
    m_levelUpPoint.clear();
    m_defaultExp.clear();
    m_trainMaxValue.clear();
    m_maxBlood.clear();
    m_syn.clear();
    m_stars.clear();
    m_train.clear();
    m_recruit.clear();
    m_equip.clear();
    m_equipLevel.clear();
    m_equipSuit.clear();
    m_attributeType.clear();
    m_attribute.clear();
    m_recruitCost.clear();
    m_maxBloodAdd.clear();
    m_addSoliders.clear();
    m_baseSoliders.clear();
}
