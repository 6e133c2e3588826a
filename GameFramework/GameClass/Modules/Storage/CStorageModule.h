// The storage module (the scene-module manager's GetStorageModule): the screens' and net modules' way to the
// player's goods and equipment in the storage data it is bound to, and the effects of the storage answers on it
// (gems, strengthening, decomposition, gem synthesis). Rendering thread only.
#pragma once

class CEquipInfo;
class CStorageDataManage;

// What a gem answer does with the gem: 2 inlays it; any other value (3) takes it out.
enum GoodsOperateType : int {
    GoodsOperateType_Inlay = 2,
    GoodsOperateType_Remove = 3,
};

class CStorageModule {
public:
    CStorageModule() = default;
    CStorageModule(const CStorageModule&) = delete;
    CStorageModule& operator=(const CStorageModule&) = delete;

    // Binds the module to the own hub's storage data (looked up at each use, so a rebuilt hub is followed).
    void setDataManage() { m_bound = true; }
    // The bound storage data, or null before setDataManage.
    CStorageDataManage* getDataManage() const;

    void AddGoods(int goodsId, int count);
    // Uses up that many goods of the id; the entry goes when none are left. A count below 1 changes nothing.
    void ComsumeGoods(int goodsId, int count);
    // A new level-0 piece of a non-zero id, or else the given piece (which the storage then owns; deleted when
    // unbound); one piece per call, nothing with neither.
    void AddEquipment(int equipId, CEquipInfo* equipment);
    // Deletes that many pieces equal to the given one (all of them for 0 or less).
    void RemoveEquipment(const CEquipInfo* equipment, int count);
    // Inlay (2): the target's AddGem and, only when it took the gem, one gem less in storage. Any other operation:
    // the gem at the position comes out of the target and one of the gem id goes back to storage.
    void EquipmentWithGem(CEquipInfo* target, int gemId, int position, int operation);
    // Deletes one piece equal to the given one and adds `count` decomposition stones (26010).
    void EquitSplit(const CEquipInfo* equipment, int count);
    // Pays one strengthening attempt from the level before it (the target's level less 1 after a success): the
    // silver of 5005 × the silver factor 5222, the materials of the level's list (26001 standing for the piece's own
    // material 5225) and one of the extra item when it is not 0.
    void EquitmentLevelUpdate(const CEquipInfo* target, int itemId, bool success);
    // Four gems of a level 1 to 6 per gem of the next level, `count` times; false and nothing changed when fewer are
    // held or the id is not a gem of such a level.
    bool CombinationGem(int gemId, int count);

private:
    bool m_bound = false;
};
