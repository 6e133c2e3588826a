// The player's storage (a hub's GetPlayStorageDataPointer): goods by id with their counts, and the equipment
// pieces, which it owns. 500 places plus the extra places bought. At its least here.
#pragma once

#include <map>
#include <string>
#include <vector>

class CEquipInfo;

class CStorageDataManage {
public:
    CStorageDataManage() = default;
    ~CStorageDataManage() { ClearData(); }
    CStorageDataManage(const CStorageDataManage&) = delete;
    CStorageDataManage& operator=(const CStorageDataManage&) = delete;

    // No effect.
    void SetInitProperty() {}
    // Deletes the equipment and empties the goods.
    void ClearData();

    // Adds the count to the goods (inserting them when absent).
    void AddGood(int goodsId, int count);
    // 0 when absent.
    int GetGoodCount(int goodsId) const;
    // Takes the count off the goods; the entry goes at 0 or less; nothing for goods not held.
    void UseGood(int goodsId, int count);
    // Appends one new piece of that id at level 0.
    void AddEquipFromID(int equipId);
    // Takes ownership of the piece.
    void AddEquipFromNPC(CEquipInfo* equipment);
    const std::vector<CEquipInfo*>& GetEquipList() const { return m_equipment; }

    // Equipment pieces plus the counts of all goods.
    int getAllStorageCount() const;
    // True when the goods and equipment held reach the 500 places plus the extra ones.
    bool isStorageFull() const;
    // True when adding the count of the id would overflow: goods above 10000 not yet held while the storage is
    // full, or equipment (6001 to 9999) needing more places than are free; false for any other id.
    bool isStorageWillFull(int id, int count) const;
    // Places bought beyond the 500 base.
    int getExStorageCount() const { return m_exStorageCount; }
    void setExStorageCount(int count) { m_exStorageCount = count; }
    // Sorts the equipment into its categories (the items feature fills this in).
    void refreshEquipCategory() {}
    // The sell lock as the server holds it: kept in memory only, never logged or stored.
    void setSellPassword(const std::string& password) { m_sellPassword = password; }
    const std::string& getSellPassword() const { return m_sellPassword; }
    // Whether the sell lock was entered correctly since this model was made (only the password dialog sets it).
    void setIsInsertPasw(bool entered) { m_lockEntered = entered; }
    bool getIsInsertPasw() const { return m_lockEntered; }

private:
    std::map<int, int> m_goods;
    std::vector<CEquipInfo*> m_equipment;
    int m_exStorageCount = 0;
    std::string m_sellPassword;
    bool m_lockEntered = false;
};
