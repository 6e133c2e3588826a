// The war-soul and fragment store.
#include "GameFramework/GameClass/Modules/Pet/CPetStorageManage.h"

namespace {

template <class Key> void addCount(std::map<Key, int>& counts, const Key& key, int count) {
    const long long total = static_cast<long long>(counts[key]) + count;
    if (total <= 0) {
        counts.erase(key);
    } else {
        counts[key] = total > 0x7fffffff ? 0x7fffffff : static_cast<int>(total);
    }
}

template <class Key> int countOf(const std::map<Key, int>& counts, const Key& key) {
    auto found = counts.find(key);
    return found == counts.end() ? 0 : found->second;
}

} // namespace

void CPetStorageManage::SetSynElement(int fragmentId, int count) {
    addCount(m_fragments, fragmentId, count);
}
int CPetStorageManage::GetSynElementCount(int fragmentId) const {
    return countOf(m_fragments, fragmentId);
}
void CPetStorageManage::AddPetEquip(const ObjectID& id, int count) {
    addCount(m_equips, id, count);
}
int CPetStorageManage::GetPetEquipCount(const ObjectID& id) const {
    return countOf(m_equips, id);
}
