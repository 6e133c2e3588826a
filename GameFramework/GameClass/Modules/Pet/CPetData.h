// One war beast as the server or a chat link describes it: its key (beast kind id, instance id), its numeric
// pet properties in the property store it derives from (5501 level, 5502 experience, 5503 star, 5504 attribute
// kind, 5505 free points, 5506 blood, 5507 maximum blood, 5509 gold slots, 5510 level slots, 5511 position,
// 5512 soldiers bonus), its attribute layers and talents (PetBaseProperty), the war souls in its slots
// (slot → (soul kind, level)) and the suits those souls complete. Whoever holds a record deletes it; it is an
// engine object so that a notification can carry it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine/Object.h"
#include "GameFramework/GameClass/DataManage/CSubDataProperty.h"
#include "GameFramework/GameClass/DataManage/ObjectID.h"

class PetBaseProperty;

// Attribute layers: 0 total, 1 base, 2 assigned points, 3 other, 4 war-soul bonus, 5 suit bonus.
enum PetPropertyType : int {
    PetPropertyType_Total = 0,
    PetPropertyType_Base = 1,
    PetPropertyType_Assigned = 2,
    PetPropertyType_Other = 3,
    PetPropertyType_Equip = 4,
    PetPropertyType_Suit = 5,
};

// Beast positions (property 5511).
enum PetPosionType : int {
    PetPosionType_None = 0,
    PetPosionType_War = 5551,
    PetPosionType_Guard = 5552,
};

// Beast states.
enum _heroState : int {
    _heroState_Idle = 1000,
    _heroState_Appointed = 1001,
    _heroState_Wounded = 1002,
};

// The souls of one kind a beast wears and whether they complete the kind's suit.
struct PetEquipSuit {
    int suitId = 0;
    int petEquipId = 0;
    int count = 0;
    bool active = false;
};

class CPetData : public engine::Object, public CSubDataProperty {
public:
    static constexpr int kMaxEquipLevel = 15;

    explicit CPetData(const ObjectID& key);
    virtual ~CPetData();
    CPetData(const CPetData&) = delete;
    CPetData& operator=(const CPetData&) = delete;
    // The records alive now (the owners of records are checked with it).
    static int liveCount() { return s_live; }

    const ObjectID& getPetID() const { return m_key; }
    // Sets each entry into the layer.
    void initPropertyList(int layer, const std::map<int, int>& values);
    // The base layer's attribute ids, ascending.
    std::vector<int> GetPetPropertyList() const;
    // Layer 0 is base + assigned + other + war souls + suits, 4 the war souls alone, 5 the suits alone.
    int GetPetAllPropertyValue(int layer, int id) const;
    // The stored layer's entries (1-3; the total of the three for 0).
    std::map<int, int> GetLayerPropertyList(int layer) const;
    void AddProperty(int layer, int id, int value);
    void SetProperty(int layer, int id, int value);
    void ClearProperty(int layer);

    // Adds each entry to the talents.
    void initTalnetPropertyList(const std::map<int, float>& talents);
    std::vector<int> GetTalnetPropertyList() const;
    float GetTalnetPropertyValue(int talentId) const;

    // Puts a soul into a slot (slot 0, the gold slot, only while 5509 is above 0); a soul it replaces is written
    // to `replaced`. False when refused.
    bool AddPetEquip(int slot, const ObjectID& soul, ObjectID& replaced);
    bool RemovePetEquip(int slot, ObjectID& removed);
    // Slot -1 asks whether any slot holds a soul (nothing is written then).
    bool IsHavePetEquip(int slot, ObjectID& soul) const;
    const std::map<int, ObjectID>& GetPetEquipList() const { return m_equips; }
    const std::map<int, PetEquipSuit*>& GetPetEquipSuitList() const { return m_suits; }
    int GetPosByPetEquipID(const ObjectID& soul) const;
    // Raises the level of the soul in the slot when it is `soul` and below the top level.
    bool PetEquipLevel(int slot, const ObjectID& soul);
    void ClearPetEquipList() { m_equips.clear(); }
    void ClearPetEquipSuit();
    // The war souls' bonus to an attribute.
    int GetPetEquipProperty(int id) const;
    void AddEquipSuit(int petEquipId);
    void RemoveEquipSuit(int petEquipId);
    // Rebuilds the suit bonuses from the active suits; on one attribute the lower soul kind wins.
    void CalculateEquipSuitProperty();

    void SetPetPosition(int position);
    int GetTotalExp() const;
    int GetPetState() const;
    std::string GetPetStateName(int state) const;
    // Usable slots: the level slots (5510) plus the gold slots (5509), which are written out.
    int GetPetEquipPosNum(int& goldSlots) const;
    // Adds to the blood, kept between 0 and the maximum blood.
    void RecoverPetBlood(int amount);
    // One star more (up to 5) with the star row's points, talent fraction and soldiers.
    void LevelUpStar();
    float GetPetAttributeTypeAddValue() const;

    // A property as a whole number (server values are clamped).
    int propertyOf(int id) const;
    // The colour digit of the beast's kind.
    int colour() const;

private:
    ObjectID m_key;
    PetBaseProperty* m_base = nullptr;
    std::map<int, ObjectID> m_equips;
    std::map<int, PetEquipSuit*> m_suits;
    std::map<int, int> m_suitBonus;
    static inline int s_live = 0;
};
