// The storage module (the scene-module manager's GetStorageModule): the screens' and net modules' way to the
// player's goods and equipment in the storage data it is bound to. At its least here: using up goods and adding
// equipment; the items feature fills in the rest. Rendering thread only.
#pragma once

class CEquipInfo;
class CStorageDataManage;

class CStorageModule {
public:
    CStorageModule() = default;
    CStorageModule(const CStorageModule&) = delete;
    CStorageModule& operator=(const CStorageModule&) = delete;

    // Binds the module to the own hub's storage data (looked up at each use, so a rebuilt hub is followed).
    void setDataManage() { m_bound = true; }
    // The bound storage data, or null before setDataManage.
    CStorageDataManage* getDataManage() const;
    // Uses up that many goods of the id, never more than are held; nothing when unbound or for a count below 1.
    void ComsumeGoods(int goodsId, int count);
    // A new piece of the id, or, with id 0, the given piece (which the storage then owns; deleted when unbound).
    void AddEquipment(int equipId, CEquipInfo* equipment);

private:
    bool m_bound = false;
};
