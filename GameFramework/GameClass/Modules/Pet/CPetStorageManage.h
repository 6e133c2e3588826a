// The war-soul and fragment store of the pet manager: war souls no beast wears, by (kind, level) with their
// counts, and war-beast fragments by id with their counts. Every held entry has a count of 1 or more; (0, 0)
// stands for no war soul and is never stored. The loaded flag says the server's list has arrived.
#pragma once

#include <map>
#include <vector>

#include "GameFramework/GameClass/DataManage/ObjectID.h"

class CPetStorageManage {
public:
    static constexpr int kMaxEquipLevel = 15;

    CPetStorageManage() = default;
    virtual ~CPetStorageManage();

    // Empties both maps; the loaded flag stays.
    void ClearData();
    bool IsLoaded() const { return m_loaded; }
    void SetLoaded(bool loaded) { m_loaded = loaded; }

    std::map<int, int> GetSysElementList() const { return m_fragments; }
    // Adds the change to a held fragment (a result of 0 or less removes it); an absent one is added only for a
    // change above 0.
    void SetSynElement(int fragmentId, int change);
    int GetSynElementCount(int fragmentId) const;

    std::map<ObjectID, int> GetPetEquipList() const { return m_equips; }
    int GetPetEquipCount(const ObjectID& id) const;
    // As SetSynElement, for a war soul; (0, 0) is ignored.
    void SetPetEquip(const ObjectID& id, int change);
    // Moves one copy of a held war soul a level up: 1 when done, 0 when not held or at the top level.
    int PetEquipLevel(const ObjectID& id);
    std::map<ObjectID, int> GetPetEquipListByAttribute(const std::vector<int>& attributes) const;
    std::map<ObjectID, int> GetPetEquipListByColor(int colour) const;

private:
    bool m_loaded = false;
    std::map<int, int> m_fragments;
    std::map<ObjectID, int> m_equips;
};
