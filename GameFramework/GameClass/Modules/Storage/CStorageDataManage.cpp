// The player's storage.
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"

#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Storage/CEquipInfo.h"

namespace {

// Typed long long so that the sum in places() is made in 64 bits although the extra slots are an
// int.
constexpr long long kBaseSlots = 500;
constexpr int kCategorySize = 100;

} // namespace

// The category maps point at the pieces deleted here, so they are emptied in the same call.
void CStorageDataManage::ClearData() {
    for (CEquipInfo* piece : m_equipment)
        delete piece;
    m_equipment.clear();
    m_goods.clear();
    clearCategories();
}

void CStorageDataManage::clearCategories() {
    m_equipCategoryCount.clear();
    m_equipCategoryFirst.clear();
    m_equipCategoryMembers.clear();
    m_equipCategoryOf.clear();
}

void CStorageDataManage::AddGood(int goodsId, int count) {
    // The lookup inserts an absent id with 0, so even a count of 0 leaves an entry, and that entry
    // takes a slot.
    int& held = m_goods[goodsId];
    // Two large ints could overflow an int sum; the 64-bit sum cannot, and a double holds it
    // exactly on its way to IntegerPart.
    const long long sum = static_cast<long long>(held) + count;
    held = IntegerPart(static_cast<double>(sum));
}

void CStorageDataManage::UseGood(int goodsId, int count) {
    auto found = m_goods.find(goodsId);
    if (found == m_goods.end()) return;
    const long long left = static_cast<long long>(found->second) - count;
    // An entry never stays behind at 0, because it would still take a slot: 5 held less 7 gives
    // -2, and the id goes.
    if (left <= 0)
        m_goods.erase(found);
    else
        found->second = IntegerPart(static_cast<double>(left));
}

int CStorageDataManage::GetGoodCount(int goodsId) const {
    auto found = m_goods.find(goodsId);
    return found == m_goods.end() ? 0 : found->second;
}

std::vector<int> CStorageDataManage::GetGoodListFromClass(PropType type) const {
    std::vector<int> ids;
    for (const auto& goods : m_goods) {
        int itemClass = 0, subKind = 0;
        if (!SplitPropertyID(goods.first, itemClass, subKind)) continue;
        // True when both sides agree: gems asked for and class 1, or other goods asked for and
        // another class.
        if ((type == PropType_Gem) == (itemClass == 1)) ids.push_back(goods.first);
    }
    return ids;
}

CEquipInfo* CStorageDataManage::GetEquiqInfo(int position) const {
    if (position < 0 || position >= GetEquipCount()) return nullptr;
    return m_equipment[static_cast<std::size_t>(position)];
}

void CStorageDataManage::AddEquipFromID(int equipId) {
    m_equipment.push_back(new CEquipInfo(equipId, 0));
}

void CStorageDataManage::AddEquipFromNPC(CEquipInfo* equipment) {
    if (equipment) m_equipment.push_back(equipment);
}

void CStorageDataManage::RemoveEquip(const CEquipInfo* equipment, int count) {
    if (!equipment) return;
    // Compared against a copy: the given piece may itself be among those deleted.
    const CEquipInfo model = *equipment;
    int removed = 0;
    for (auto it = m_equipment.begin(); it != m_equipment.end();) {
        if (count > 0 && removed >= count) break;
        if ((*it)->isEqual(model)) {
            CEquipInfo* piece = *it;
            // erase gives the iterator of the following piece, so this branch must not advance it
            // again.
            it = m_equipment.erase(it);
            // A category may still point at it until the next sort.
            for (auto& first : m_equipCategoryFirst)
                if (first.second == piece) first.second = nullptr;
            // Has to come before the delete, since it reads the piece's serial. The category's
            // count and member list keep the piece until the next sort.
            m_equipCategoryOf.erase(piece->serial());
            delete piece;
            ++removed;
        } else {
            ++it;
        }
    }
}

// The piece raised is the first equal one in the list, which need not be the object passed in. The
// categories are not sorted again here, so it stays grouped under its old level until the next
// sort.
void CStorageDataManage::LevelUpEquip(const CEquipInfo* equipment) {
    if (!equipment) return;
    for (CEquipInfo* piece : m_equipment) {
        if (piece->isEqual(*equipment)) {
            piece->EquipLevelup();
            return;
        }
    }
}

std::vector<CEquipInfo*> CStorageDataManage::GetEquipByClass(int equipmentType) const {
    std::vector<CEquipInfo*> pieces;
    for (CEquipInfo* piece : m_equipment) {
        int quality = 0, kind = 0;
        if (SplitEquitmentID(piece->GetEquipID(), quality, kind) && kind == equipmentType) pieces.push_back(piece);
    }
    return pieces;
}

int CStorageDataManage::getAllStorageCount() const {
    return static_cast<int>(m_equipment.size() + m_goods.size());
}

// In 64 bits: the server's count of extra places may be as large as an int holds.
long long CStorageDataManage::places() const {
    return kBaseSlots + m_exStorageCount;
}

bool CStorageDataManage::isStorageFull() const {
    return getAllStorageCount() >= places();
}

bool CStorageDataManage::isStorageWillFull(int id, int count) const {
    // Goods stack in one slot, so the count plays no part for them. For equipment it does: with
    // 498 of 500 places used, 2 pieces fit and 3 do not.
    if (id > 10000) return m_goods.count(id) ? false : isStorageFull();
    if (id >= 6001 && id <= 9999) return places() - getAllStorageCount() < count;
    return false;
}

void CStorageDataManage::refreshEquipCategory() {
    // Needed before the loop: RemoveEquip may have left null first pieces, which the comparison
    // below would dereference, and new indexes are taken from the map's size.
    clearCategories();
    for (CEquipInfo* piece : m_equipment) {
        int placed = -1;
        for (auto& first : m_equipCategoryFirst) {
            int& count = m_equipCategoryCount[first.first];
            // A full category is passed over even when its pieces are equal, so 250 equal pieces
            // end up in three categories of 100, 100 and 50.
            if (count < kCategorySize && first.second->isEqual(*piece)) {
                ++count;
                placed = first.first;
                break;
            }
        }
        if (placed < 0) {
            placed = static_cast<int>(m_equipCategoryFirst.size());
            m_equipCategoryFirst[placed] = piece;
            m_equipCategoryCount[placed] = 1;
        }
        m_equipCategoryMembers[placed].push_back(piece->serial());
        m_equipCategoryOf[piece->serial()] = placed;
    }
}

// The reference is to the member map itself, so a later sort, removal or ClearData changes what
// the caller sees.
const std::map<int, CEquipInfo*>& CStorageDataManage::getEquipCategoryAndNumMap() {
    refreshEquipCategory();
    return m_equipCategoryFirst;
}

int CStorageDataManage::getEquipNumByIndexInCategory(int index) const {
    auto found = m_equipCategoryCount.find(index);
    return found == m_equipCategoryCount.end() ? 0 : found->second;
}

int CStorageDataManage::getEquipNumByEquipInfoInCategory(const CEquipInfo* equipment) const {
    // Compares addresses, not values. The null test keeps a null argument from matching a category
    // whose first piece was removed.
    for (const auto& first : m_equipCategoryFirst)
        if (first.second && first.second == equipment) return getEquipNumByIndexInCategory(first.first);
    return getEquipNumByIndexInCategory(0);
}

// Also null for an existing category whose first piece was removed since the last sort.
CEquipInfo* CStorageDataManage::GetEquiqInfoByIndexInCategory(int index) const {
    auto found = m_equipCategoryFirst.find(index);
    return found == m_equipCategoryFirst.end() ? nullptr : found->second;
}

// May still list serials of pieces removed since that sort; getEquipCategoryOf answers -1 for
// those.
std::vector<std::uint64_t> CStorageDataManage::getEquipSerialsInCategory(int index) const {
    auto found = m_equipCategoryMembers.find(index);
    return found == m_equipCategoryMembers.end() ? std::vector<std::uint64_t>() : found->second;
}

int CStorageDataManage::getEquipCategoryOf(std::uint64_t serial) const {
    auto found = m_equipCategoryOf.find(serial);
    return found == m_equipCategoryOf.end() ? -1 : found->second;
}
