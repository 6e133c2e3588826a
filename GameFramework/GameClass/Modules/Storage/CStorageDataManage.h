// The player's storage (a hub's GetPlayStorageDataPointer): goods by id with their counts, and the equipment
// pieces in order of arrival, which it owns and deletes when it removes them. One slot is one piece or one distinct
// goods id; the capacity is 500 plus the extra slots bought. Equal pieces are grouped into categories of at most
// 100, numbered from 0 in order of creation (the grids show one slot per category). The sell password is kept in
// memory only, never logged or stored. Rendering thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "GameFramework/GameClass/DataManage/PropType.h"

class CEquipInfo;

class CStorageDataManage {
public:
    CStorageDataManage() = default;
    ~CStorageDataManage() { ClearData(); }
    CStorageDataManage(const CStorageDataManage&) = delete;
    CStorageDataManage& operator=(const CStorageDataManage&) = delete;

    // No effect.
    void SetInitProperty() {}
    // Deletes the equipment and empties the goods and the categories; the extra slots and the password stay.
    void ClearData();

    // --- goods ---
    // Adds the count to the goods (inserting them when absent).
    void AddGood(int goodsId, int count);
    // Subtracts the count from a held id, removing it at 0 or below; an absent id changes nothing.
    void UseGood(int goodsId, int count);
    // 0 when absent.
    int GetGoodCount(int goodsId) const;
    std::map<int, int>& GetAllStorageGoods() { return m_goods; }
    int GetAllGoodCount() const { return static_cast<int>(m_goods.size()); }
    // The held goods ids (ascending) that decode as goods: with 0 the gems (property type 1), otherwise the others.
    std::vector<int> GetGoodListFromClass(PropType type) const;

    // --- equipment ---
    int GetEquipCount() const { return static_cast<int>(m_equipment.size()); }
    // The piece at a list position, null outside the list.
    CEquipInfo* GetEquiqInfo(int position) const;
    // Appends one new piece of that id at level 0.
    void AddEquipFromID(int equipId);
    // Takes ownership of the piece and appends it (null is ignored).
    void AddEquipFromNPC(CEquipInfo* equipment);
    // Deletes, in list order, pieces equal to the given one until `count` are gone; every equal piece for a count
    // of 0 or less. The given piece may be a temporary outside the list (it is never deleted here unless listed).
    void RemoveEquip(const CEquipInfo* equipment, int count);
    // One level more for the first equal piece (while at most 9).
    void LevelUpEquip(const CEquipInfo* equipment);
    // The pieces whose id's kind digit is the type.
    std::vector<CEquipInfo*> GetEquipByClass(int equipmentType) const;
    std::vector<CEquipInfo*> GetAllEquip() const { return m_equipment; }
    const std::vector<CEquipInfo*>& GetEquipList() const { return m_equipment; }

    // --- capacity, password, categories ---
    // Slots in use: the pieces plus the distinct goods ids.
    int getAllStorageCount() const;
    bool isStorageFull() const;
    // Whether receiving `count` of the id would not fit: a held goods id needs no slot, a new one one slot; an
    // equipment id (6001 to 9999) a slot per piece; any other id (money and prize codes, 10000) never fills.
    bool isStorageWillFull(int id, int count) const;
    // Slots bought beyond the 500 base.
    int getExStorageCount() const { return m_exStorageCount; }
    // The places for equipment and goods: the base ones and the extra ones.
    long long places() const;
    void setExStorageCount(int count) { m_exStorageCount = count; }
    void setSellPassword(const std::string& password) { m_sellPassword = password; }
    const std::string& getSellPassword() const { return m_sellPassword; }
    // Whether the sell lock was entered correctly since this model was made (only the password dialog sets it).
    void setIsInsertPasw(bool entered) { m_lockEntered = entered; }
    bool getIsInsertPasw() const { return m_lockEntered; }

    // Sorts the equipment into its categories again.
    void refreshEquipCategory();
    // Sorts again and gives each category's first piece by index.
    const std::map<int, CEquipInfo*>& getEquipCategoryAndNumMap();
    // The count of a category, 0 when there is none.
    int getEquipNumByIndexInCategory(int index) const;
    // The count of the category whose first piece is this very object; else that of category 0 (0 without one).
    int getEquipNumByEquipInfoInCategory(const CEquipInfo* equipment) const;
    // The first piece of a category, null when there is none.
    CEquipInfo* GetEquiqInfoByIndexInCategory(int index) const;
    // The serials of a category's pieces in list order, as the last sort found them; empty when there is none.
    std::vector<std::uint64_t> getEquipSerialsInCategory(int index) const;
    // The category the last sort put the piece of that serial in; -1 when it put none there (or it is gone).
    int getEquipCategoryOf(std::uint64_t serial) const;

private:
    void clearCategories();

    std::map<int, int> m_equipCategoryCount;
    std::map<int, CEquipInfo*> m_equipCategoryFirst;
    std::map<int, std::vector<std::uint64_t>> m_equipCategoryMembers;
    std::map<std::uint64_t, int> m_equipCategoryOf;
    std::vector<CEquipInfo*> m_equipment;
    std::map<int, int> m_goods;
    int m_exStorageCount = 0;
    std::string m_sellPassword;
    bool m_lockEntered = false;
};
