// The process-wide VIP configuration: the level thresholds of L_VIPData (by NeedValue) and the gift packs of
// L_VIPGift (by ID), read at every login; a later load adds only keys not held yet. It owns its records.
// Rendering thread only.
#pragma once

#include "GameFramework/GameClass/Modules/VIP/CVIPGift.h"
#include "GameFramework/GameClass/Modules/VIP/CVIPLevel.h"
#include "GameFramework/GameClass/Modules/VIP/MapManager.h"

class SQLiteDatabase;

class CVIPLocalDataManage {
public:
    static CVIPLocalDataManage* GetIntance();
    static void DestoryIntance();

    // Nothing without a database; otherwise the level list and then the gift list.
    void InitVIPLocalData(SQLiteDatabase* db);
    void InitVIPLevelList(SQLiteDatabase* db);
    void InitVIPGiftList(SQLiteDatabase* db);

    // The VipLevel of the last threshold (in ascending NeedValue) not above the points; 0 when none.
    int GetVIPLevel(int points) const;
    const MapManager<int, CVIPLevel*>& GetVIPLevelList() const { return m_levels; }
    // The last pack (in ascending ID) whose Point is not above the points; null when none.
    CVIPGift* GetVIPGiftNow(int points) const;
    CVIPGift* GetVIPGift(int id) const;

private:
    CVIPLocalDataManage() = default;
    ~CVIPLocalDataManage();

    MapManager<int, CVIPLevel*> m_levels;
    MapManager<int, CVIPGift*> m_gifts;
};
