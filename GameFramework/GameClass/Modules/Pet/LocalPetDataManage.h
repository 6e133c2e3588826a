// The pet configuration store: the war-beast and war-soul tables of the configuration database, one ordered map
// per table or column, each keyed by a 32-bit number. Filled by the configuration loader, one call per row;
// every map keeps the first value of a key. Owned by the configuration store (LocalDataManage) and rebuilt
// with it at every login. Rendering thread only.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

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

// Training kinds and summon kinds, plain keys of the training and recruiting tables (summon 2 is the gold one).
using PetTrainType = int;
using PetRecruitType = int;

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
    // Suits are keyed by the soul kind they belong to.
    void AddPetEquipSuitInfo(const Local_PetEquipSuit& suit) { m_equipSuit.emplace(suit.PEquipID, suit); }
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
    bool GetPetEquipSuitInfo(int petEquipId, Local_PetEquipSuit& out) const {
        return copyRow(m_equipSuit, petEquipId, out);
    }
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

    std::map<int, Local_PetInfo> GetLocalPetDataMap() const { return m_pets; }
    // A beast kind of the colour drawn with GetRandNum over the kinds in ascending order; 0 when none has it.
    int GetRandPetID(int colour) const;
    std::string GetPetGetPath(int petId) const;
    // The localized ways to get a beast: summon, sky-city fragments, ruins fragments, joined with ",".
    std::string GetPetGetPathVec(int petId) const;
    // The localized ways to get a fragment (the beast kind is the fragment id - 10000): sky city, ruins.
    std::string GetElementGetPathVec(int elementId) const;
    int GetPetMaxLv() const;
    // The first talent (ascending) whose related key is `relate`; -1 when none.
    int GetPetTalentID(const ObjectID& relate) const;
    void GetStartCostAndProAdd(int starLevel, int colour, int& price, float& talent, int& points,
                               int& soldiers) const;
    int GetTrainCostCount(int trainType, int& currency) const;
    void GetTrainProbability(int trainType, std::map<int, float>& out) const;
    int GetRecruitCostCount(int recruitType, int& currency) const;
    void GetRecruitProbability(int recruitType, std::map<int, float>& out) const;
    int GetRecruitMaxCount(int recruitType) const;
    // Appends every colour with a probability above 0, ascending; the list is not cleared.
    void GetRecruitPetColor(int recruitType, std::vector<int>& colours) const;
    int GetPetEquipAttributeID(int petEquipId) const;
    void GetPetEquipLUCost(int level, int colour, int& silver, int& goods) const;
    float GetPetEquipLUSuccessRate(int level, int colour) const;
    // The lowest-minimum range of goods got by decomposing; 0 and 0 when absent.
    void GetPetEquipDecomposeCount(int level, int colour, int& minimum, int& maximum) const;
    int GetPetNeedLevelToAddEquip(int level) const; // 1 without a row
    int GetNeedSameColorEquipCount(int level) const;
    int GetNeedEquipCount(int petEquipId, int& suitId) const;
    int GetSuitAttributeID(int petEquipId, int& value) const;
    // The attribute kind's fraction plus the star row's AddPositionPoint for the colour / 100.
    float GetPetAttributeAddValue(int attributeType, int colour, int starLevel) const;
    std::vector<int> PetAttributeIDList() const;
    // The first attribute type (ascending) whose related key is `relate`; -1 when none.
    int GetPetAttributeID(const ObjectID& relate) const;
    // The price of one junior (0) or middle (1) summon at the lord level, lowered to the top lord level.
    int GetPetRecruitCost(int lordLevel, int recruitType) const;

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
    template <class Map> static const typename Map::mapped_type* rowOf(const Map& map, int key) {
        auto found = map.find(key);
        return found == map.end() ? nullptr : &found->second;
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
