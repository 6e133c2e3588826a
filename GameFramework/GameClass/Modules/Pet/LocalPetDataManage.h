// The pet configuration store: the war-beast and war-soul tables of the configuration database, one ordered map
// per table or column, each keyed by a 32-bit number. Filled by the configuration loader, one call per row;
// every map keeps the first value of a key. Owned by the configuration store (LocalDataManage) and rebuilt
// with it at every login. Rendering thread only.
#pragma once

#include <map>
#include <utility>

#include "GameFramework/GameClass/DataManage/ObjectID.h"
#include "GameFramework/GameClass/Modules/Pet/Local_PetAttributeInfo.h"
#include "GameFramework/GameClass/Modules/Pet/Local_PetAttributeTypeInfo.h"
#include "GameFramework/GameClass/Modules/Pet/Local_PetEquipInfo.h"
#include "GameFramework/GameClass/Modules/Pet/Local_PetEquipLevelUpInfo.h"
#include "GameFramework/GameClass/Modules/Pet/Local_PetEquipSuit.h"
#include "GameFramework/GameClass/Modules/Pet/Local_PetInfo.h"
#include "GameFramework/GameClass/Modules/Pet/Local_PetRecruitCost.h"
#include "GameFramework/GameClass/Modules/Pet/Local_PetRecruitInfo.h"
#include "GameFramework/GameClass/Modules/Pet/Local_PetStart.h"
#include "GameFramework/GameClass/Modules/Pet/Local_PetTrainInfo.h"

class LocalPetDataManage {
public:
    LocalPetDataManage() = default;
    virtual ~LocalPetDataManage() = default;

    // Filling, one call per row. Per beast colour:
    void AddLevelUpPoint(int colour, int points) { m_levelUpPoint.emplace(colour, points); }
    void AddDefaultExp(int colour, int exp) { m_defaultExp.emplace(colour, exp); }
    void AddTrainMaxValue(int colour, float cap) { m_trainMaxValue.emplace(colour, cap); }
    void AddPetMaxBlood(int colour, int value) { m_maxBlood.emplace(colour, value); }
    void AddPetMaxBloodAdd(int colour, int value) { m_maxBloodAdd.emplace(colour, value); }
    void AddPetBaseSoliders(int colour, int value) { m_baseSoliders.emplace(colour, value); }
    void AddPetSoliders(int colour, int value) { m_addSoliders.emplace(colour, value); }
    // Rows (taken by value, so a loader hands over the row it built); the first row of a key is kept:
    void AddPet(Local_PetInfo pet) { addRow(m_pets, pet.PetID, std::move(pet)); }
    void AddPetExp(int level, int exp) { m_exp.emplace(level, exp); }
    // The talent's related key (oid, pid).
    void AddTalent(int talentId, int oid, int pid) { m_talents.emplace(talentId, ObjectID(oid, pid)); }
    // The one-entry map {petId: count} under the fragment id.
    void AddPetSyn(int elementId, int count, int petId);
    void AddPetStart(Local_PetStart star) { addRow(m_stars, star.PetStarLevel, std::move(star)); }
    void AddPetTrainInfo(Local_PetTrainInfo info) { addRow(m_train, info.TrainTyp, std::move(info)); }
    void AddPetRecruitInfo(Local_PetRecruitInfo info) { addRow(m_recruit, info.RecruitingType, std::move(info)); }
    void AddPetEquipInfo(const Local_PetEquipInfo& info) { m_equip.emplace(info.PEquipID, info); }
    void AddPetEquipLevelUpInfo(Local_PetEquipLevelUpInfo info) { addRow(m_equipLevel, info.Elv, std::move(info)); }
    void AddPetEquipSuitInfo(const Local_PetEquipSuit& suit) { m_equipSuit.emplace(suit.EquipExtraID, suit); }
    void AddPetAttributeTypeInfo(const Local_PetAttributeTypeInfo& info) {
        m_attributeType.emplace(info.PAttribute, info);
    }
    void AddPetAttribute(const Local_PetAttributeInfo& info) { m_attribute.emplace(info.AttributeType, info); }
    void AddPetRecruitCost(int level, Local_PetRecruitCost& cost) { m_recruitCost.emplace(level, cost); }

    // Lookups. Those copying a row answer false (the out record untouched) for an absent key; single values of
    // an absent key read 0.
    bool GetPet(int petId, Local_PetInfo& out) const { return copyRow(m_pets, petId, out); }
    bool GetPetStart(int starLevel, Local_PetStart& out) const { return copyRow(m_stars, starLevel, out); }
    bool GetPetEquipInfo(int equipId, Local_PetEquipInfo& out) const { return copyRow(m_equip, equipId, out); }
    bool GetPetEquipLevelUpInfo(int level, Local_PetEquipLevelUpInfo& out) const {
        return copyRow(m_equipLevel, level, out);
    }
    bool GetPetEquipSuitInfo(int suitId, Local_PetEquipSuit& out) const { return copyRow(m_equipSuit, suitId, out); }
    bool GetPetAttributeTypeInfo(int attribute, Local_PetAttributeTypeInfo& out) const {
        return copyRow(m_attributeType, attribute, out);
    }
    bool GetPetAttribute(int attributeType, Local_PetAttributeInfo& out) const {
        return copyRow(m_attribute, attributeType, out);
    }
    bool GetPetTrainInfo(int trainType, Local_PetTrainInfo& out) const { return copyRow(m_train, trainType, out); }
    bool GetPetRecruitInfo(int recruitType, Local_PetRecruitInfo& out) const {
        return copyRow(m_recruit, recruitType, out);
    }
    bool GetPetRecruitCostRow(int level, Local_PetRecruitCost& out) const { return copyRow(m_recruitCost, level, out); }
    int GetPetExp(int level) const { return valueOf(m_exp, level); }
    // The related key of a talent; (0, 0) when absent.
    ObjectID GetTalentRelate(int talentId) const;
    int GetLevelUpPoint(int colour) const { return valueOf(m_levelUpPoint, colour); }
    int GetDefaultExp(int colour) const { return valueOf(m_defaultExp, colour); }
    float GetTrainMaxValue(int colour) const { return valueOf(m_trainMaxValue, colour); }
    int GetPetMaxBlood(int colour) const { return valueOf(m_maxBlood, colour); }
    int GetPetMaxBloodAdd(int colour) const { return valueOf(m_maxBloodAdd, colour); }
    int GetPetAddSoliders(int colour) const { return valueOf(m_addSoliders, colour); }
    int GetPetBaseSoliders(int colour) const { return valueOf(m_baseSoliders, colour); }
    // ElementCount of the fragment's lowest beast, whose kind id is written; 0 (out untouched) when absent.
    int GetPetSynElementCount(int elementId, int& petId) const;

    // The war soul's attribute value at a level: its base Value plus the Value of the level row at the soul's
    // colour (the third digit of its id); the soul's AttributeID is written. Absent parts count 0.
    int GetPetEquipAddValue(int petEquipId, int level, int& attribute) const;

    void ClearData();

private:
    // Keeps the row under the key unless the key holds one already (then nothing is built or copied).
    template <class Map, class Row> static void addRow(Map& map, int key, Row&& row) {
        map.try_emplace(key, std::forward<Row>(row));
    }
    template <class Map, class Row> static bool copyRow(const Map& map, int key, Row& out) {
        auto found = map.find(key);
        if (found == map.end()) return false;
        out = found->second;
        return true;
    }
    template <class Value> static Value valueOf(const std::map<int, Value>& map, int key) {
        auto found = map.find(key);
        return found == map.end() ? Value() : found->second;
    }

    std::map<int, Local_PetInfo> m_pets;
    std::map<int, int> m_exp;
    std::map<int, ObjectID> m_talents;
    std::map<int, int> m_levelUpPoint;
    std::map<int, int> m_defaultExp;
    std::map<int, float> m_trainMaxValue;
    std::map<int, int> m_maxBlood;
    std::map<int, std::map<int, int>> m_syn;
    std::map<int, Local_PetStart> m_stars;
    std::map<int, Local_PetTrainInfo> m_train;
    std::map<int, Local_PetRecruitInfo> m_recruit;
    std::map<int, Local_PetEquipInfo> m_equip;
    std::map<int, Local_PetEquipLevelUpInfo> m_equipLevel;
    std::map<int, Local_PetEquipSuit> m_equipSuit;
    std::map<int, Local_PetAttributeTypeInfo> m_attributeType;
    std::map<int, Local_PetAttributeInfo> m_attribute;
    std::map<int, Local_PetRecruitCost> m_recruitCost;
    std::map<int, int> m_maxBloodAdd;
    std::map<int, int> m_addSoliders;
    std::map<int, int> m_baseSoliders;
};
