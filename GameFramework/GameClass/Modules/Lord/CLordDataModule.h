// The lord's module (the scene-module manager's GetLordModule): the lord data's tick once a game second in the city
// scene, and the equipment moves between the lord's slots and the storage, so that a piece is always in exactly one
// of the two. It works on the own hub's lord data and storage, looked up at each use. Rendering thread only.
#pragma once

class CEquipInfo;

class CLordDataModule {
public:
    CLordDataModule() = default;
    CLordDataModule(const CLordDataModule&) = delete;
    CLordDataModule& operator=(const CLordDataModule&) = delete;

    // The lord data's level-up and protection check.
    void Update();
    // The piece takes the slot (the slot's previous piece goes to the storage) and one storage piece equal to it is
    // deleted. When the lord data refuses it (its level), the storage keeps its piece and the given one is deleted,
    // so that none vanishes and none leaks. Returns whether the lord wears it.
    bool AddEquipInfo(int slot, CEquipInfo* equipment);
    // Nothing when the slot is empty; otherwise the piece comes off with its bonuses and goes to the storage.
    void RemoveEquipInfo(int slot);
    void AssignPropertyCount(int assigned, int count);
    void ResetPropertyCount(int id);
};
