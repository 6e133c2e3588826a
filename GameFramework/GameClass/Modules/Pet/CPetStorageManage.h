// The war-soul and fragment store of the pet manager: war souls by (kind, level) with their counts, and
// war-beast fragments by id with their counts. At its least here.
#pragma once

#include <map>

#include "GameFramework/GameClass/DataManage/ObjectID.h"

class CPetStorageManage {
public:
    // Adds the count to the fragment (inserting it when absent); a result of 0 or less removes the entry.
    void SetSynElement(int fragmentId, int count);
    int GetSynElementCount(int fragmentId) const;
    // Adds the count to the war soul; a result of 0 or less removes the entry.
    void AddPetEquip(const ObjectID& id, int count);
    int GetPetEquipCount(const ObjectID& id) const;

private:
    std::map<int, int> m_fragments;
    std::map<ObjectID, int> m_equips;
};
