// The configuration loader: turns the configuration archive into an open database and fills the
// configuration stores from it. The archive "LocalPlist/Battle_Data.zip" is copied into the writable
// directory once (an existing copy is kept: it may be a newer one from a resource update), unpacked there at every
// load with the archive password (a build setting, never logged), and the unpacked "Battle_Data.sqlite" is opened
// read-only and removed from the disk at once (also when unpacking or opening fails), so no unpacked database stays
// on the disk. When the device's copy fails to unpack because its own bytes do not read (cut by a storage fault),
// it is kept aside ("Battle_Data.zip.unreadable") and the packaged archive is copied again, once, and unpacked in
// its place; a copy that reads whole is kept as it is whatever failed (a full storage), and a packaged archive the
// same as the failed copy is not copied again (a wrong password fails after the one first copy). A replaced copy may
// have come with a resource update: the stored resource version then goes back to the shipped one, once per
// version, so that the next login fetches the update again (PackageUpdateManager::RefetchUpdatesOfReplacedArchive);
// it goes back before the copy is touched, so a start ended at any step of the renewal leaves what the next start
// heals, and a storage that refuses that record leaves the copy as it is (the storage's refusal, as for no room).
//
// Every table is read with one fixed full-scan query and its rows handed to their store: mostly the
// configuration store LocalDataManage (rebuilt by its first use after the controller destroyed it), its quest
// tables and pet store, and the process-wide alliance lottery and VIP stores. A table that cannot be read is
// logged and skipped, and so is each row with a missing or malformed column, so one bad table or row never
// stops the rest of the load.
//
// One instance for the process. It keeps the last database it opened until a later load opens another; when
// a later unpack fails, the load reads the database it still holds. Rendering thread only.
#pragma once

#include <string>

class SQLiteDatabase;

class GameDataInitModule {
public:
    static GameDataInitModule* GetInstance();
    static void DestoryInstance();

    // Unpacks, opens and loads everything (nothing when there is no database); after PrepareLoad it loads what that
    // opened, without unpacking again.
    void InitLocalData();
    // The unpack-and-open step ahead of the login's load (InitLocalData then loads what it opened). False, logged,
    // when no database results because the storage refused the unpack (no room for it, or for the first copy of
    // the archive) and none is held from an earlier load: the game has no tables to start with. A held database
    // serves whatever failed; an archive that fails for its own bytes (a wrong password) gives true, as today.
    bool PrepareLoad();
    // The unpack-and-open step alone; the module's database is the new one, or unchanged on failure.
    void OpenSQL();
    SQLiteDatabase* GetDatabase() const { return m_db; }

    // The archive password (the build setting unless set; tests use their own).
    static void SetArchivePassword(const std::string& password);

    // The table loaders, in the order InitLocalData runs them.
    void InitBuildList(SQLiteDatabase* db);
    void InitBuildLevelGlory(SQLiteDatabase* db);
    void InitGraduateList(SQLiteDatabase* db);
    void InitInteriorData(SQLiteDatabase* db);
    void InitMoneyTree(SQLiteDatabase* db);
    void InitResourceSeed(SQLiteDatabase* db);
    void InitEquipmentList(SQLiteDatabase* db);
    void InitArmyPropertyList(SQLiteDatabase* db);
    void InitCityDefenceProperty(SQLiteDatabase* db);
    void InitEquipIntensify(SQLiteDatabase* db);
    void InitCountryClass(SQLiteDatabase* db);
    void InitPeopleInitData(SQLiteDatabase* db);
    void InitGameIDProperty(SQLiteDatabase* db);
    void InitGemList(SQLiteDatabase* db);
    void InitPropertyList(SQLiteDatabase* db);
    void InitPKDataList(SQLiteDatabase* db);
    void InitVIPData(SQLiteDatabase* db);
    void InitQuestList(SQLiteDatabase* db);
    void InitEventQuestList(SQLiteDatabase* db);
    void InitMonarchQuestList(SQLiteDatabase* db);
    void InitAllianceData(SQLiteDatabase* db);
    void InitArmyDataToList(SQLiteDatabase* db);
    void InitRechargeInfoList(SQLiteDatabase* db);
    void InitAllianceDrawList(SQLiteDatabase* db);
    void InitPeerageData(SQLiteDatabase* db);
    void RouletteRewardConfig(SQLiteDatabase* db);
    void InitSaintRuinList(SQLiteDatabase* db);
    void InitPetInfo(SQLiteDatabase* db);
    void InitPetExp(SQLiteDatabase* db);
    void InitTalentInfo(SQLiteDatabase* db);
    void InitPetColor(SQLiteDatabase* db);
    void InitPetSyn(SQLiteDatabase* db);
    void InitPetStar(SQLiteDatabase* db);
    void InitPetTrain(SQLiteDatabase* db);
    void InitPetRecruiting(SQLiteDatabase* db);
    void InitEquipPetInfo(SQLiteDatabase* db);
    void InitEquipPetLevel(SQLiteDatabase* db);
    void InitEquipPetExtra(SQLiteDatabase* db);
    void InitPetAttribute(SQLiteDatabase* db);
    void InitPetAttributeInfo(SQLiteDatabase* db);
    void InitPetRecruitCost(SQLiteDatabase* db);

private:
    GameDataInitModule();
    ~GameDataInitModule();
    GameDataInitModule(const GameDataInitModule&) = delete;
    GameDataInitModule& operator=(const GameDataInitModule&) = delete;

    static GameDataInitModule* mInstance;
    SQLiteDatabase* m_db = nullptr;
    // The last OpenSQL failed because the storage refused its writes.
    bool m_storageRefused = false;
    // PrepareLoad opened the database the next InitLocalData loads.
    bool m_prepared = false;
};
