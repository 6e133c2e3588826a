// The player's war beasts (the hub's GetPetManage): every beast record the server sent, owned and keyed by
// (kind, instance); the beasts appointed at the war (5551) and guard (5552) positions; the counters the city
// snapshot sets; and the war-soul and fragment store, owned. Lists, sorts, previews of a sacrifice and an
// advance, and the troop-cap bonus of an appointed beast. Deleted through its virtual destructor.
#pragma once

#include <map>
#include <vector>

#include "GameFramework/GameClass/DataManage/ObjectID.h"

class CPetData;
class CPetStorageManage;
enum PowerType : int;

// Beast lists: 0 all, 1 idle, 2 without a position, 3 of star 4 or lower.
enum PetListType : int { PetListType_All = 0, PetListType_Idle = 1, PetListType_NoPosition = 2, PetListType_LowStar = 3 };
// 0 ascending, 1 descending.
enum PetSortType : int { PetSortType_Up = 0, PetSortType_Desc = 1 };
// Sacrifice modes: 0 silver, 1 gold.
enum PetSacrificeCate : int { PetSacrificeCate_Silver = 0, PetSacrificeCate_Gold = 1 };

class CPetManager {
public:
    // No beasts, discount factors 1.0, no war-soul store until InitManange.
    CPetManager() = default;
    virtual ~CPetManager();
    CPetManager(const CPetManager&) = delete;
    CPetManager& operator=(const CPetManager&) = delete;

    // Creates the war-soul store (replacing one made before) and empties the beasts.
    void InitManange();
    CPetStorageManage* GetPetStorageManage() const { return m_storage; }
    bool IsLoaded() const { return m_loaded; }
    void SetLoaded(bool loaded) { m_loaded = loaded; }
    // Empties the beasts, the positions and the store, and clears both loaded flags (another account's data
    // must not be shown to the next one).
    void ClearPlayerData();

    // Adds the beast under the key, or replaces (and deletes) the one held there; null is ignored.
    void AddPet(const ObjectID& id, CPetData* pet);
    void RemovePet(const ObjectID& id);
    // The beast of the key, or null.
    CPetData* GetPet(const ObjectID& id) const;
    int GetAllPetListSize() const { return static_cast<int>(m_pets.size()); }
    std::vector<CPetData*> GetPetList(int listType) const;
    // The idle beasts of the given beast's kind, the given beast left out; empty when it is not held.
    std::vector<CPetData*> GetSameOidPetList(const ObjectID& id) const;
    // The same, of the given beast's star.
    std::vector<CPetData*> GetSameOidAndStarPetList(const ObjectID& id) const;
    // Stable sort by quality digit, star, level and kind: type 0 ascending, 1 descending, others unchanged.
    static void SortPetList(std::vector<CPetData*>& pets, int sortType);
    static bool petUpNode(const CPetData* a, const CPetData* b);
    static bool petDescNode(const CPetData* a, const CPetData* b);
    // Every configured beast kind of the colour, true when a held beast is of that kind.
    std::map<int, bool> GetPetIllustrated(int colour) const;

    // Appoints the beast of the key at the position (its former holder is set free); recorded even when the
    // key is not held.
    void setPetPosion(int position, const ObjectID& id);
    // 1 when a held beast was appointed there and is set free, else 0.
    int removePetPosion(int position);
    CPetData* GetPosPet(int position) const;

    // Adds experience to a held beast, levelling it up to the smaller of the top beast level and the lord level.
    void AddPetExp(const ObjectID& id, int exp);
    void RecoverPetBlood(int amount);
    // The hourly blood recovery: 20 for every beast when the list is loaded and the server time is on the hour.
    void Update();
    // Adds the count to that war soul in the store (nothing before InitManange).
    void AddPetEquip(const ObjectID& id, int count);

    // Previews; a main beast not held leaves `level` unchanged.
    void CalculateSacrificePetData(const ObjectID& main, const std::vector<ObjectID>& materials, int mode, int& level,
                                   int& exp, int& cost, bool& maxed) const;
    // A main or material beast not held leaves star, cost and talents unchanged.
    void CalculateAdvancePetData(const ObjectID& main, const ObjectID& material, int& star, int& points, int& cost,
                                 std::map<int, int>& talents, int& troops) const;

    // The troop-cap bonus of the beast at the war (kind 0) or guard (kind 1) position: 0 when it is badly
    // wounded, its soldiers bonus (5512), or, when that is 0, city property 5237 (guard: 5238).
    int GetPetAddArmy(int kind) const;

    // Battle values of the beast at the war position (side 0) or the guard position (any other side); 0 without
    // one or when it is badly wounded. The total of the attribute that the attribute key relates to.
    float GetBattlePetPropertyValue(int side, int attributeKey) const;
    // Its talent that the talent key relates to.
    float GetBattlePetTalentValue(int side, int talentKey) const;
    // Its position bonus to attack (power 0) or defence (power 1), when the attribute is one of its base ones.
    float GetBattlePetPositionAdd(int side, int attributeKey, PowerType power) const;
    // 1501 the highest beast level, 1502 the highest star, 1503 the highest war-soul level worn or stored; 0 when
    // there is nothing to measure and for other events.
    int GetTaskEventValue(int event) const;

    void SetCurPetMaxSize(int size) { m_curPetMaxSize = size; }
    void SetGoldRecruitCount(int count) { m_goldRecruitCount = count; }
    void SetRecruitDisCount(float discount) { m_recruitDisCount = discount; }
    void SetTrainDisCount(float discount) { m_trainDisCount = discount; }
    int GetCurPetMaxSize() const { return m_curPetMaxSize; }
    int GetGoldRecruitCount() const { return m_goldRecruitCount; }
    float GetRecruitDisCount() const { return m_recruitDisCount; }
    float GetTrainDisCount() const { return m_trainDisCount; }

private:
    void deletePets();
    // The smaller of the top beast level and the lord level.
    static int levelCap();

    bool m_loaded = false;
    std::map<ObjectID, CPetData*> m_pets;
    CPetStorageManage* m_storage = nullptr;
    std::map<int, ObjectID> m_positions;
    int m_curPetMaxSize = 0;
    int m_goldRecruitCount = 0;
    float m_recruitDisCount = 1.0f;
    float m_trainDisCount = 1.0f;
};
