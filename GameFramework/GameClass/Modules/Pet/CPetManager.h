// The player's war beasts (the hub's GetPetManage). At its least here: the counters the city snapshot sets,
// the war-soul store that prizes add to, and the soldier bonus of an appointment, which without appointed beasts
// is the city's own bonus; the beasts by key, owned. Deleted through its virtual destructor.
#pragma once

#include <map>

#include "GameFramework/GameClass/DataManage/ObjectID.h"

class CPetData;

class CPetStorageManage;

class CPetManager {
public:
    // No beasts, discount factors 1.0, no war-soul store until InitManange.
    CPetManager() = default;
    virtual ~CPetManager();
    CPetManager(const CPetManager&) = delete;
    CPetManager& operator=(const CPetManager&) = delete;

    // Creates the war-soul store (replacing one made before).
    void InitManange();
    CPetStorageManage* GetPetStorageManage() const { return m_storage; }
    // Adds the beast under the key, or replaces (and deletes) the one held there; null is ignored.
    void AddPet(const ObjectID& id, CPetData* pet);
    // The beast of the key, or null.
    CPetData* GetPet(const ObjectID& id) const;
    int GetPetCount() const { return static_cast<int>(m_pets.size()); }
    // Adds the count to that war soul in the store (nothing before InitManange).
    void AddPetEquip(const ObjectID& id, int count);

    // The soldier bonus of the beast appointed at position 0 (war) or 1 (guard). No beast is appointed yet, so it
    // is the whole part of city property 5237 (war) or 5238 (guard); 0 for any other position.
    int GetPetAddArmy(int position) const;

    void SetCurPetMaxSize(int size) { m_curPetMaxSize = size; }
    void SetGoldRecruitCount(int count) { m_goldRecruitCount = count; }
    void SetRecruitDisCount(float discount) { m_recruitDisCount = discount; }
    void SetTrainDisCount(float discount) { m_trainDisCount = discount; }
    int GetCurPetMaxSize() const { return m_curPetMaxSize; }
    int GetGoldRecruitCount() const { return m_goldRecruitCount; }
    float GetRecruitDisCount() const { return m_recruitDisCount; }
    float GetTrainDisCount() const { return m_trainDisCount; }

private:
    CPetStorageManage* m_storage = nullptr;
    std::map<ObjectID, CPetData*> m_pets;
    int m_curPetMaxSize = 0;
    int m_goldRecruitCount = 0;
    float m_recruitDisCount = 1.0f;
    float m_trainDisCount = 1.0f;
};
