// The war-soul and fragment store.
#include "GameFramework/GameClass/Modules/Pet/CPetStorageManage.h"

#include <algorithm>

#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Pet/LocalPetDataManage.h"

namespace {

// Adds the change to a held entry (dropping it at 0 or less); an absent entry is made only for a change above 0.
template <class Key> void changeCount(std::map<Key, int>& counts, const Key& key, int change) {
    // A single lookup serves both the test and the change, so an entry is edited through its
    // iterator and the key is not searched for again.
    auto found = counts.find(key);
    if (found == counts.end()) {
        if (change > 0) counts.emplace(key, change);
        return;
    }
    // The sum is made in 64 bits, so a full count of 2147483647 plus 1 cannot wrap to a negative
    // total and erase the entry; it is held at 0x7fffffff instead.
    const long long total = static_cast<long long>(found->second) + change;
    // Erasing keeps the rule that a held entry counts at least 1: 3 held with a change of -5
    // totals -2, and the entry goes rather than staying at -2.
    if (total <= 0) counts.erase(found);
    else found->second = total > 0x7fffffff ? 0x7fffffff : static_cast<int>(total);
}

// Searches with find so that asking for an absent key reads 0 without adding an entry.
template <class Key> int countOf(const std::map<Key, int>& counts, const Key& key) {
    auto found = counts.find(key);
    return found == counts.end() ? 0 : found->second;
}

} // namespace

CPetStorageManage::~CPetStorageManage() { ClearData(); }

void CPetStorageManage::ClearData() {
    m_fragments.clear();
    m_equips.clear();
}

void CPetStorageManage::SetSynElement(int fragmentId, int change) { changeCount(m_fragments, fragmentId, change); }

int CPetStorageManage::GetSynElementCount(int fragmentId) const { return countOf(m_fragments, fragmentId); }

int CPetStorageManage::GetPetEquipCount(const ObjectID& id) const { return countOf(m_equips, id); }

void CPetStorageManage::SetPetEquip(const ObjectID& id, int change) {
    if (id == ObjectID(0, 0)) return;
    changeCount(m_equips, id, change);
}

int CPetStorageManage::PetEquipLevel(const ObjectID& id) {
    auto found = m_equips.find(id);
    // The pid of the key is the soul's level. Both refusals come before anything is taken away, so
    // a result of 0 leaves the store as it was.
    if (found == m_equips.end() || id.GetPid() >= kMaxEquipLevel) return 0;
    // The last copy is erased, not lowered to 0, because no entry may hold a count of 0.
    if (found->second < 2) m_equips.erase(found);
    else found->second -= 1;
    // The raised copy joins those already held a level up: with two of (5, 3) and one of (5, 4),
    // one call leaves one of (5, 3) and two of (5, 4).
    SetPetEquip(ObjectID(id.GetOid(), id.GetPid() + 1), 1);
    return 1;
}

std::map<ObjectID, int> CPetStorageManage::GetPetEquipListByAttribute(const std::vector<int>& attributes) const {
    std::map<ObjectID, int> chosen;
    if (attributes.empty()) return chosen;
    const LocalPetDataManage* pets = LocalDataManage::GetIntance()->GetLocalPetDataManage();
    if (!pets) return chosen;
    for (const auto& [soul, count] : m_equips) {
        // The store holds only kinds, levels and counts, so the attribute comes from the
        // configuration. A kind with no row reads 0 and is chosen only when 0 is among the wanted
        // attributes.
        const int attribute = pets->GetPetEquipAttributeID(soul.GetOid());
        if (std::find(attributes.begin(), attributes.end(), attribute) != attributes.end()) chosen.emplace(soul, count);
    }
    return chosen;
}

std::map<ObjectID, int> CPetStorageManage::GetPetEquipListByColor(int colour) const {
    std::map<ObjectID, int> chosen;
    for (const auto& [soul, count] : m_equips) {
        // Declared inside the loop so that each soul starts from 0 and cannot inherit the colour
        // of the one before it.
        int quality = 0;
        SplitPetEquipID(soul.GetOid(), quality);
        if (quality == colour) chosen.emplace(soul, count);
    }
    return chosen;
}
