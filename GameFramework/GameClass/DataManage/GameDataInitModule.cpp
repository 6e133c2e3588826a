// The configuration loader.
#include "GameFramework/GameClass/DataManage/GameDataInitModule.h"

#include <sys/stat.h>

#include <array>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <utility>
#include <vector>

#include "BuildSecrets.h"
#include "Engine/FileUtils.h"
#include "Engine/Log.h"
#include "Framework/NetworkOperation/PackageUpdateManager.h"
#include "GameFramework/GameClass/DataManage/ConfigTableScan.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/DataManage/SQLiteDatabase.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Alliance/CAllianceDraw.h"
#include "GameFramework/GameClass/Modules/Military/CArmyDataClass.h"
#include "GameFramework/GameClass/Modules/Pet/LocalPetDataManage.h"
#include "GameFramework/GameClass/Modules/Quest/CEventQuest.h"
#include "GameFramework/GameClass/Modules/Quest/CMonarchQuest.h"
#include "GameFramework/GameClass/Modules/Quest/CQuest.h"
#include "GameFramework/GameClass/Modules/VIP/CVIPLocalDataManage.h"

// Unpacks the configuration archive into a temporary SQLite database and copies its tables into
// the stores held in memory. PrepareLoad may do the unpacking ahead of time and answers whether
// the game can start; InitLocalData takes that database, or opens one itself, and runs the table
// loaders one after another. A loader reads a row's columns first, asks the query whether a read
// failed, and then hands the row to LocalDataManage, the pet store, a quest manager or
// CAllianceDraw. The open database and the marks for prepared and for refused storage pass between
// these steps.
GameDataInitModule* GameDataInitModule::mInstance = nullptr;

namespace {

using Row = LocalDataManage::PropertyMap;
using Limits = LocalDataManage::LimitMap;

// The password lives in a function-local static, built at the first call, and is handed out by
// reference so that SetArchivePassword can assign to it. OpenSQL and renewDamagedArchive ask for
// it at each use, so a new password counts from the next unpack on.
std::string& archivePassword() {
    static std::string password = GAME_SECRET_ARCHIVE_PASSWORD;
    return password;
}

LocalDataManage* store() {
    return LocalDataManage::GetIntance();
}
LocalPetDataManage* pets() {
    return LocalDataManage::GetIntance()->GetLocalPetDataManage();
}

// The caller owns the new key until it passes it to a store. ConfigKeyTable deletes the keys it
// holds, so a row that goes into two tables needs two keys. The loaders make the key after their
// rowFailed check, so a rejected row leaves none behind.
BuildKey* newBuildKey(int id, int subKey, int level) {
    BuildKey* key = new BuildKey();
    key->id = id;
    key->subKey = subKey;
    key->level = level;
    return key;
}

// The column is read as a whole number and then kept as a float, which is exact up to 16777216;
// 16777217 would come back as 16777216. A failed read is recorded in the query, so callers ask
// rowFailed before they store the row.
float number(SQLiteQuery& q, const char* column) {
    return static_cast<float>(q.getIntField(column, 0));
}
std::string text(SQLiteQuery& q, const char* column) {
    return q.getStringField(column, "");
}

// The C library's decimal reading of a list item, narrowed to a float (no number, or none finite, reads 0).
float cDecimal(const std::string& item) {
    // strtod takes the longest leading number, so "0.25x" reads 0.25 and "x" reads 0.
    const double value = std::strtod(item.c_str(), nullptr);
    // The bound lies just below the largest float, about 3.4028e38. Converting a finite double
    // beyond the float range is undefined in C++, so such a value has to be turned away before the
    // cast.
    if (!std::isfinite(value) || std::fabs(value) > 3.4e38) return 0.0f;
    return static_cast<float>(value);
}

// "a=b=c" items of a comma list that have exactly `Parts` numbers (StringToInteger); others are skipped.
template <size_t Parts> std::vector<std::array<int, Parts>> numberItems(const std::string& list) {
    std::vector<std::array<int, Parts>> items;
    if (list.empty()) return items;
    const std::vector<std::string> all = SplitString(list, ',');
    items.reserve(all.size());
    for (const std::string& item : all) {
        if (item.empty()) continue;
        const std::vector<std::string> pieces = SplitString(item, '=');
        // With three parts, "1=2=3,4=5,6=7=8" gives {1, 2, 3} and {6, 7, 8}. A skipped item does
        // not fail its row: the record is stored with the items that had the right shape.
        if (pieces.size() != Parts) continue;
        std::array<int, Parts> numbers;
        for (size_t i = 0; i < Parts; ++i)
            numbers[i] = StringToInteger(pieces[i]);
        items.push_back(numbers);
    }
    return items;
}

// Pairs of a flat comma list (key, value, key, value, ...): a last lone item is ignored; a repeated key keeps
// its first value.
template <class Value, class Read> std::map<int, Value> pairs(const std::string& list, Read read) {
    std::map<int, Value> map;
    const std::vector<std::string> items = SplitString(list, ',');
    // Comparing i + 1 with size() matters for an empty list, where an unsigned size() - 1 would
    // wrap to a huge number. "1,10,2,20,1,30,5" read as integers gives {1: 10, 2: 20}: emplace
    // leaves the first value of key 1 in place, and the lone 5 is not reached.
    for (size_t i = 0; i + 1 < items.size(); i += 2)
        map.emplace(StringToInteger(items[i]), read(items[i + 1]));
    return map;
}
std::map<int, int> intPairs(const std::string& list) {
    return pairs<int>(list, StringToInteger);
}
// The values are whole hundredths: "3,250" gives {3: 2.5}. Dividing by 100.0 keeps the fraction,
// where an integer division would give 2.
std::map<int, float> hundredthPairs(const std::string& list) {
    return pairs<float>(list, [](const std::string& item) { return static_cast<float>(StringToInteger(item) / 100.0); });
}
// The values are taken as they stand, without the division by 100 of its two neighbours, so
// "1,0.5" gives {1: 0.5}. Choosing the wrong helper for a column shifts its values by a factor of
// 100.
std::map<int, float> decimalPairs(const std::string& list) {
    return pairs<float>(list, cDecimal);
}
// Unlike hundredthPairs, this reads a decimal before it divides, so "3,12.5" gives {3: 0.125},
// where the integer reading would lose the half.
std::map<int, float> decimalHundredthPairs(const std::string& list) {
    return pairs<float>(list, [](const std::string& item) {
        const double value = std::strtod(item.c_str(), nullptr);
        return std::isfinite(value) ? static_cast<float>(value / 100.0) : 0.0f;
    });
}

// The last (currency, amount) pair of a cost list; 0, 0 for none.
void lastCost(const std::string& list, int& currency, int& amount) {
    // Both outputs are cleared first, since the loop may not run at all. "1,100,2,20" passes
    // through (1, 100) and ends with (2, 20); in "1,100,2" the lone 2 is dropped and (1, 100)
    // stays.
    currency = 0;
    amount = 0;
    const std::vector<std::string> items = SplitString(list, ',');
    for (size_t i = 0; i + 1 < items.size(); i += 2) {
        currency = StringToInteger(items[i]);
        amount = StringToInteger(items[i + 1]);
    }
}

// A text copied into a fixed field: cut to fit, always zero-terminated.
template <size_t N> void copyText(char (&field)[N], const std::string& value) {
    // The "%s" format keeps percent signs in a table's text from being read as format directives.
    // N includes the ending zero, so a field of 32 holds at most 31 bytes of text, counted in
    // bytes and not in characters.
    std::snprintf(field, N, "%s", value.c_str());
}

} // namespace

// --- the module ---

GameDataInitModule* GameDataInitModule::GetInstance() {
    // The instance is built at the first call and without a lock, so two threads must not make
    // that call at once.
    if (!mInstance) mInstance = new GameDataInitModule();
    return mInstance;
}

// Clearing the pointer keeps GetInstance from handing out the deleted module; the next call builds
// a new one, which has to open the database again. Without an instance this does nothing.
void GameDataInitModule::DestoryInstance() {
    delete mInstance;
    mInstance = nullptr;
}

GameDataInitModule::GameDataInitModule() {
    engine::log("GameDataInitModule initializing");
}

GameDataInitModule::~GameDataInitModule() {
    // The module owns the database. InitLocalData lends the pointer to the loaders and to
    // CVIPLocalDataManage, and nobody may use it once the module is gone.
    delete m_db;
}

// Has to come before the PrepareLoad or InitLocalData call that is to use it; a database that is
// already open is not affected.
void GameDataInitModule::SetArchivePassword(const std::string& password) {
    archivePassword() = password;
}

namespace {

const char* const kPackagedArchive = "LocalPlist/Battle_Data.zip";

// What became of the device's archive after it failed to unpack.
enum class Renewal {
    Renewed,     // it did not read and the packaged archive was written in its place
    ReadsWhole,  // it reads whole: the unpack failed for its writes (a full or failing storage)
    CopyRefused, // the storage refused the packaged archive in its place, or the record of the version taken back
    NotRenewed,  // nothing to take its place, or nothing better (the packaged archive is the same)
};

// After the device's archive failed to unpack: when its own bytes do not read whole, it is kept aside and the
// packaged archive written in its place. An archive that reads whole failed for the unpack's writes and stays (it may
// be a newer one from a resource update); so does one that holds the packaged bytes already, which would fail the
// same way again. A replaced archive may have come with an update: the stored resource version goes back so that
// the update is fetched again (once per version, PackageUpdateManager). It goes back first, before the archive is
// touched, so that a start ended after any step leaves a record from which the next login fetches the update again
// (and the next start, finding the archive damaged or missing under a version already taken back, renews it without
// taking anything back again); when the storage refuses that record, the archive stays as it is for a later start.
Renewal renewDamagedArchive(const std::string& archive) {
    if (archiveReadsWhole(archive, archivePassword().c_str())) return Renewal::ReadsWhole;
    engine::FileUtils* files = engine::FileUtils::shared();
    std::string packaged;
    // An empty packaged archive counts as a missing one, since copying it would put nothing usable
    // in the place of the device's file.
    if (!files->getFileData(kPackagedArchive, packaged) || packaged.empty()) return Renewal::NotRenewed;
    struct stat info;
    // lstat looks at the entry itself and does not follow a link, so a link whose target is gone
    // still counts as held and goes the way of a damaged file.
    const bool held = ::lstat(archive.c_str(), &info) == 0;
    std::string device;
    // A failed read needs no branch of its own: without the packaged bytes in "device" the
    // comparison below fails and the renewal goes on.
    if (held) files->getFileData(archive, device);
    if (held && device == packaged) return Renewal::NotRenewed;
    // A missing archive skips this block: there is nothing to keep aside and no version to take
    // back, so the packaged copy is written straight away.
    if (held) {
        if (PackageUpdateManager::RefetchUpdatesOfReplacedArchive() == PackageUpdateManager::Refetch::Refused)
            return Renewal::CopyRefused;
        // When the damaged file can not be kept aside, the copy is not written either, so the file
        // is not overwritten. OpenSQL does not count this result as refused storage.
        if (!keepUnreadableAside(archive)) return Renewal::NotRenewed;
        engine::log("Battle_Data.zip can not be read: kept aside as Battle_Data.zip%s, the packaged archive is copied "
                    "again",
                    kUnreadableSuffix);
    }
    if (!files->writeFileData(archive, packaged)) return Renewal::CopyRefused;
    return Renewal::Renewed;
}

} // namespace

void GameDataInitModule::OpenSQL() {
    // The mark describes this attempt alone. Left over from an earlier call, it could make
    // PrepareLoad answer false for a failure that has nothing to do with storage.
    m_storageRefused = false;
    const std::string archive = copyFileToWriteablePath(kPackagedArchive, false);
    const std::string path = engine::FileUtils::shared()->getWritablePath() + "Battle_Data.sqlite";
    bool unpacked = uncompress(archive, archivePassword().c_str());
    if (!unpacked) {
        // Renewed earns exactly one more unpack; ReadsWhole and CopyRefused both put the failure
        // down to the storage. NotRenewed leaves the mark false, so PrepareLoad lets the start go
        // on even though nothing was unpacked.
        switch (renewDamagedArchive(archive)) {
        case Renewal::Renewed:
            unpacked = uncompress(archive, archivePassword().c_str());
            // A second failure on an archive that reads whole is put down to the writing of the
            // database. If the fresh copy does not read whole either, storage is not to blame and
            // the mark stays false.
            m_storageRefused = !unpacked && archiveReadsWhole(archive, archivePassword().c_str());
            break;
        case Renewal::ReadsWhole:
        case Renewal::CopyRefused:
            m_storageRefused = true;
            break;
        case Renewal::NotRenewed:
            break;
        }
    }
    if (!unpacked) {
        engine::log("uncompress Battle_Data.zip failed");
        std::remove(path.c_str()); // a partly written database never stays behind
        // m_db is left as it was, so a database opened by an earlier call stays in use after a
        // failed unpack.
        return;
    }
    SQLiteDatabase* db = new SQLiteDatabase();
    const bool opened = db->open(path);
    // The name goes whether or not the opening succeeded. On a POSIX system an open file can be
    // read after its name is removed, so the connection goes on working while no unpacked copy
    // stays in the writable folder. Removing it before the opening would leave nothing to open.
    std::remove(path.c_str());
    if (!opened) {
        // The error is asked of the database object, so the log line has to come before the
        // delete.
        engine::log("open Battle_Data.sqlite failed: %s", db->lastError().describe().c_str());
        delete db;
        return;
    }
    // The earlier database is given up only now that the new one is open; the failing paths above
    // return before this point. Swapping the order of opening and deleting would lose the data
    // held whenever the new database fails.
    delete m_db;
    m_db = db;
}

bool GameDataInitModule::PrepareLoad() {
    OpenSQL();
    // Both conditions are needed for a false answer. A refused unpack with an earlier database
    // still held goes on with that one, and a failure for another reason than storage goes on
    // without one.
    if (!m_db && m_storageRefused) {
        engine::log("the configuration can not be unpacked for lack of room and none is held: the game can not start");
        return false;
    }
    // Tells InitLocalData that OpenSQL has run, so the archive is not unpacked twice in one start.
    // It is set even when no database came of it, in which case InitLocalData returns without
    // loading.
    m_prepared = true;
    return true;
}

void GameDataInitModule::InitLocalData() {
    // The mark is used up by one load. A later call without PrepareLoad unpacks again, and so
    // reads an archive that was replaced in the meantime.
    if (!m_prepared) OpenSQL();
    m_prepared = false;
    // Without a database no loader runs, so what the stores already hold is not touched.
    if (!m_db) return;
    engine::log("db file not null");
    SQLiteDatabase* db = m_db;
    // No store is emptied here before the loaders run. Whoever loads a second time has to know
    // what a store does with a key it already holds; a ConfigKeyTable, for one, keeps both rows
    // and goes on finding the older.
    InitBuildList(db);
    InitBuildLevelGlory(db);
    InitGraduateList(db);
    InitInteriorData(db);
    InitMoneyTree(db);
    InitResourceSeed(db);
    InitEquipmentList(db);
    InitArmyPropertyList(db);
    InitCityDefenceProperty(db);
    InitEquipIntensify(db);
    InitCountryClass(db);
    InitPeopleInitData(db);
    InitGameIDProperty(db);
    InitGemList(db);
    InitPropertyList(db);
    InitPKDataList(db);
    InitVIPData(db);
    InitQuestList(db);
    InitEventQuestList(db);
    InitMonarchQuestList(db);
    InitAllianceData(db);
    InitArmyDataToList(db);
    InitRechargeInfoList(db);
    InitAllianceDrawList(db);
    // This loader belongs to another class but reads the same database, so it has to run while
    // m_db is open, like the rest of the list.
    CVIPLocalDataManage::GetIntance()->InitVIPLocalData(db);
    InitPeerageData(db);
    RouletteRewardConfig(db);
    InitSaintRuinList(db);
    InitPetInfo(db);
    InitPetExp(db);
    InitTalentInfo(db);
    InitPetColor(db);
    InitPetSyn(db);
    InitPetStar(db);
    InitPetTrain(db);
    InitPetRecruiting(db);
    InitEquipPetInfo(db);
    InitEquipPetLevel(db);
    InitEquipPetExtra(db);
    InitPetAttribute(db);
    InitPetAttributeInfo(db);
    InitPetRecruitCost(db);
}

// --- buildings, research and properties ---

void GameDataInitModule::InitBuildList(SQLiteDatabase* db) {
    // Building data comes in several table shapes: a list with one row for a building, the
    // separate layout of 1011, and the numbered tables 1000 to 1009, of which 1000 has columns of
    // its own. Rows of the list go under {id, 0, 0}, level rows under {kind, 0, level}.
    const char* first = "select * from L_BuildList";
    engine::log("%s", first);
    ConfigTableScan::Run(db, "L_BuildList", first, [](SQLiteQuery& q) {
        const int id = q.getIntField("BuildID", 0);
        Row row{{5301, number(q, "MaxLevel")}, {5017, number(q, "OnlyOne")}};
        if (q.rowFailed()) return false;
        store()->AddBuildLimitPropertyList(newBuildKey(id, 0, 0), std::move(row));
        return true;
    });
    ConfigTableScan::Run(db, "L_Build_1011", "select * from L_Build_1011", [](SQLiteQuery& q) {
        const int level = q.getIntField("id", 0);
        Row row{{12009, number(q, "CurLevelOwn")}, {12010, number(q, "NextLevelOwn")}};
        if (q.rowFailed()) return false;
        store()->AddProperty(newBuildKey(1011, 0, level), std::move(row));
        return true;
    });

    // The own columns of the building kinds 1001 to 1009 and their property ids.
    struct OwnColumn {
        const char* column;
        int property;
    };
    // The index is the last digit of the kind, and entry 0 is empty because kind 1000 has its own
    // branch. For digit 3 the loader reads L_Build_1003 and stores BuildSpeed as 5250 and
    // MaxContain as 5201 beside the common columns. A column named here must exist in that digit's
    // table, or its rows are rejected as malformed.
    const std::vector<OwnColumn> own[10] = {
        {},
        {{"BuildSpeed", 5252}, {"MaxContain", 5205}},
        {{"BuildSpeed", 5257}, {"MaxContain", 5206}, {"Durability", 5207}, {"MaxStationary", 5210}},
        {{"BuildSpeed", 5250}, {"MaxContain", 5201}},
        {{"BuildSpeed", 5251}, {"MaxContain", 5202}},
        {{"MaxContain", 5204}},
        {{"MaxContain", 5209}},
        {{"BuildSpeed", 5262}},
        {{"BuildSpeed", 5260}},
        {{"MaxContain", 5208}},
    };
    for (int digit = 0; digit <= 9; ++digit) {
        // SQL can not bind a table name as a parameter, so the digit is written into the text. The
        // result is 26 characters for digits 0 to 9, which fits the buffer with room to spare.
        char sql[64];
        std::snprintf(sql, sizeof sql, "select * from L_Build_100%d", digit);
        const std::string table = std::string("L_Build_100") + std::to_string(digit);
        const int kind = 1000 + digit;
        if (digit == 0) {
            ConfigTableScan::Run(db, table.c_str(), sql, [](SQLiteQuery& q) {
                const int level = q.getIntField("id", 0);
                // The meaning of a property id depends on the row it is in: 5301 holds
                // NeedLordLevel here but MaxLevel in the rows of L_BuildList, which go to a
                // different store method.
                Row row{{5011, number(q, "NeedGlory")},
                              {5016, number(q, "NextLevelGlory")},
                              {5219, number(q, "MilitaryCenter")},
                              {5301, number(q, "NeedLordLevel")}};
                if (q.rowFailed()) return false;
                store()->AddProperty(newBuildKey(1000, 0, level), std::move(row));
                return true;
            });
            continue;
        }
        const std::vector<OwnColumn>& columns = own[digit];
        // The callback borrows "columns" from the local table above. That holds because Run calls
        // it before returning; a callback kept for later would need its own copy.
        ConfigTableScan::Run(db, table.c_str(), sql, [kind, &columns](SQLiteQuery& q) {
            const int level = q.getIntField("id", 0);
            Row row{{5453, number(q, "UseUpTime")},
                    {5001, number(q, "UseGrain")},
                    {5002, number(q, "UseWood")},
                    {5004, number(q, "UseStone")},
                    {5003, number(q, "UseIron")}};
            std::string countLimit = text(q, "CountLimit");
            std::string levelLimit = text(q, "LevelLimit");
            // The ids in the own columns differ from the five common ones, so no cost is
            // overwritten. These reads have to stay above the rowFailed check, or a missing column
            // would go unnoticed until the row was stored.
            for (const OwnColumn& column : columns)
                row[column.property] = number(q, column.column);
            if (q.rowFailed()) return false;
            // Both texts must be present: a row with a CountLimit but an empty LevelLimit gets no
            // limit entry, while its costs are still stored. The limits and the costs go in under
            // separate keys of equal value, as each store call takes its own key object.
            if (!countLimit.empty() && !levelLimit.empty()) {
                Limits limits;
                limits.emplace(5218, std::move(countLimit));
                limits.emplace(5219, std::move(levelLimit));
                store()->AddLimitProperty(newBuildKey(kind, 0, level), std::move(limits));
            }
            store()->AddProperty(newBuildKey(kind, 0, level), std::move(row));
            return true;
        });
    }
}

void GameDataInitModule::InitBuildLevelGlory(SQLiteDatabase* db) {
    const char* sql = "select * from L_BuildLevelGlory";
    engine::log("%s", sql);
    ConfigTableScan::Run(db, "L_BuildLevelGlory", sql, [](SQLiteQuery& q) {
        const int id = q.getIntField("id", 0);
        Row row{{5011, number(q, "AwardGlory")}, {5303, number(q, "AwardExp")}};
        if (q.rowFailed()) return false;
        // These rows go in under the plain id, without a BuildKey, so there is no key object to
        // hand over.
        store()->InitAwardlGloryExp(id, std::move(row));
        return true;
    });
}

void GameDataInitModule::InitGraduateList(SQLiteDatabase* db) {
    ConfigTableScan::Run(db, "L_GraduateSchool", "select * from L_GraduateSchool", [](SQLiteQuery& q) {
        const int level = q.getIntField("id", 0);
        const int sortId = q.getIntField("SortId", 0);
        const int effectId = q.getIntField("EffectId", 0);
        const std::string levelLimit = text(q, "LevelLimit");
        Row row{{5114, number(q, "PowerUp")},  {5005, number(q, "UseCoin")},  {5003, number(q, "UseIron")},
                      {5002, number(q, "UseWood")},  {5004, number(q, "UseStone")}, {5001, number(q, "UseGrain")},
                      {5453, number(q, "UseUpTime")}};
        if (q.rowFailed()) return false;
        // Makes a new key at each call, because the costs and the limit are stored through two
        // methods that each take a key. Sharing one object would leave two holders of the same
        // pointer.
        auto key = [&]() {
            T_PrimaryKey* made = new T_PrimaryKey();
            made->sortId = sortId;
            made->effectId = effectId;
            made->level = level;
            return made;
        };
        store()->AddGraduateProperty(key(), std::move(row));
        // The limit is handed over even when its text is empty, unlike the building and interior
        // loaders, which leave an empty limit out.
        store()->AddGraduateLimitProperty(key(), Limits{{5219, levelLimit}});
        return true;
    });
}

void GameDataInitModule::InitInteriorData(SQLiteDatabase* db) {
    ConfigTableScan::Run(db, "L_InteriorData", "select * from L_InteriorData", [](SQLiteQuery& q) {
        const int level = q.getIntField("id", 0);
        const int sortId = q.getIntField("SortId", 0);
        const std::string levelLimit = text(q, "LevelLimit");
        const float speedUp = number(q, "SpeedUp");
        Row row{{5005, number(q, "UseCoin")},  {5003, number(q, "UseIron")},  {5002, number(q, "UseWood")},
                {5004, number(q, "UseStone")}, {5001, number(q, "UseGrain")}, {5453, number(q, "UseUpTime")}};
        if (q.rowFailed()) return false;
        // The speed's property id is worked out from the kind: 11002 gives 11002 - 5748 = 5254.
        // The two exceptions would otherwise land on 5257 and 5258; they go to 5252 and 5268
        // instead. A new kind needs a check that its difference is the id wanted.
        const int speedProperty = sortId == 11005 ? 5252 : sortId == 11006 ? 5268 : sortId - 5748;
        // Added after the row was built because its id depends on SortId. None of the ids the
        // formula is meant for may equal a cost id of the row, or the cost would be overwritten.
        row[speedProperty] = speedUp;
        if (!levelLimit.empty()) store()->AddLimitProperty(newBuildKey(sortId, 0, level), Limits{{5219, levelLimit}});
        store()->AddProperty(newBuildKey(sortId, 0, level), std::move(row));
        return true;
    });
}

void GameDataInitModule::InitArmyPropertyList(SQLiteDatabase* db) {
    ConfigTableScan::Run(db, "L_ArmyProperty", "select * from L_ArmyProperty", [](SQLiteQuery& q) {
        const int army = q.getIntField("ArmyID", 0);
        const int level = q.getIntField("ArmyLevel", 0);
        // Attack and Defense have the ids 5304 and 5305 here, in L_CountryClass and in
        // L_EquipmentInfo alike, and grain and coin have the ids used in L_GraduateSchool, so a
        // reader can ask for the same id whichever of these rows it holds.
        Row row{{5001, number(q, "UseGrain")},
                      {5005, number(q, "UseCoin")},
                      {5304, number(q, "Attack")},
                      {5305, number(q, "Defense")},
                      {5209, number(q, "Arms")}};
        if (q.rowFailed()) return false;
        store()->AddProperty(newBuildKey(army, 0, level), std::move(row));
        return true;
    });
}

void GameDataInitModule::InitCityDefenceProperty(SQLiteDatabase* db) {
    ConfigTableScan::Run(db, "L_CityDefenceProperty", "select * from L_CityDefenceProperty", [](SQLiteQuery& q) {
        const int sortId = q.getIntField("SortId", 0);
        Row row{{5304, number(q, "Attack")},   {5015, number(q, "LimitID")}, {5453, number(q, "UseUpTime")},
                      {5004, number(q, "UseStone")}, {5002, number(q, "UseWood")}, {5003, number(q, "UseIron")},
                      {5001, number(q, "UseGrain")}};
        if (q.rowFailed()) return false;
        // Sub-key and level are 0, so SortId alone has to tell the rows apart; a lookup with a
        // level other than 0 would be looking for a different key.
        store()->AddProperty(newBuildKey(sortId, 0, 0), std::move(row));
        return true;
    });
}

void GameDataInitModule::InitCountryClass(SQLiteDatabase* db) {
    ConfigTableScan::Run(db, "L_CountryClass", "select * from L_CountryClass", [](SQLiteQuery& q) {
        const int country = q.getIntField("CountryID", 0);
        Row row{{5304, number(q, "Attack")},
                      {5305, number(q, "Defense")},
                      {5306, number(q, "Wit")},
                      {5307, number(q, "Physical")},
                      {5308, number(q, "Affixation")}};
        if (q.rowFailed()) return false;
        store()->AddProperty(newBuildKey(country, 0, 0), std::move(row));
        return true;
    });
}

void GameDataInitModule::InitPeopleInitData(SQLiteDatabase* db) {
    // Collects the highest level over the accepted rows. It starts at 0, so an unreadable or empty
    // table sets a maximum of 0.
    int highest = 0;
    ConfigTableScan::Run(db, "L_PeopleInitData", "select * from L_PeopleInitData", [&highest](SQLiteQuery& q) {
        const int level = q.getIntField("LevelID", 0);
        Row row{{5315, number(q, "NextExp")},
                      {5212, number(q, "SingleMaxArms")},
                      {5213, number(q, "MaxCampaignerCount")},
                      {5203, number(q, "ArmsCount")},
                      {5215, number(q, "Activity")}};
        if (q.rowFailed()) return false;
        // The fixed id 5300 stands in the place where other rows have a building or army id, and
        // LevelID picks the row: level 12 is stored under {5300, 0, 12}.
        store()->AddProperty(newBuildKey(5300, 0, level), std::move(row));
        // Placed after the rowFailed check, so a rejected row can not raise the maximum to a level
        // that has no data.
        if (level > highest) highest = level;
        return true;
    });
    store()->setLordMaxLevel(highest);
}

void GameDataInitModule::InitGameIDProperty(SQLiteDatabase* db) {
    ConfigTableScan::Run(db, "L_GameIDProperty", "select * from L_GameIDProperty", [](SQLiteQuery& q) {
        GameIDRelateStruct relation;
        copyText(relation.MainGameID, text(q, "MainGameID"));
        copyText(relation.AffectGameID, text(q, "AffectGameID"));
        if (q.rowFailed()) return false;
        // The store is given the address of a local that ends with this callback, so whatever it
        // keeps has to be a copy.
        store()->InitGameIDRelate(&relation);
        return true;
    });
}

// --- equipment, gems, goods and farm ---

void GameDataInitModule::InitMoneyTree(SQLiteDatabase* db) {
    ConfigTableScan::Run(db, "L_MoneyTree", "select * from L_MoneyTree", [](SQLiteQuery& q) {
        Row row{{12008, number(q, "NeedKick")}, {12005, number(q, "Output")}, {5453, number(q, "UseUpTime")}};
        if (q.rowFailed()) return false;
        // The key has no part taken from the row, so the table is expected to hold a single row;
        // further rows would go in under the same {1012, 0, 0}.
        store()->AddProperty(newBuildKey(1012, 0, 0), std::move(row));
        return true;
    });
}

void GameDataInitModule::InitResourceSeed(SQLiteDatabase* db) {
    ConfigTableScan::Run(db, "L_ResourceSeed", "select * from L_ResourceSeed", [](SQLiteQuery& q) {
        const int id = q.getIntField("id", 0);
        const int sortId = q.getIntField("SortId", 0);
        Row row{{12005, number(q, "Output")}, {5453, number(q, "UseUpTime")}, {5007, number(q, "UsePopulation")}};
        if (q.rowFailed()) return false;
        // The row's id takes the level place of the key: a row with SortId 12 and id 3 is found
        // under {12, 0, 3}.
        store()->AddProperty(newBuildKey(sortId, 0, id), std::move(row));
        return true;
    });
}

void GameDataInitModule::InitEquipmentList(SQLiteDatabase* db) {
    ConfigTableScan::Run(db, "L_EquipmentInfo", "select * from L_EquipmentInfo", [](SQLiteQuery& q) {
        const int id = q.getIntField("EquipmentID", 0);
        Row row{{5219, number(q, "LimitLevel")}, {5304, number(q, "Attack")},   {5305, number(q, "Defense")},
                      {5306, number(q, "Wit")},        {5307, number(q, "Physical")}, {5006, number(q, "GoldMoney")},
                      {5005, number(q, "GameMoney")},  {5225, number(q, "NeedProID")}};
        if (q.rowFailed()) return false;
        // Equipment, gems and goods go through this same method under their plain ids, so the
        // three tables share one range of ids and should not use a number twice.
        store()->SetSingleKeyProperty(id, std::move(row));
        return true;
    });
}

void GameDataInitModule::InitGemList(SQLiteDatabase* db) {
    ConfigTableScan::Run(db, "L_GemInfo", "select * from L_GemInfo", [](SQLiteQuery& q) {
        const int id = q.getIntField("GemID", 0);
        Row row{{5018, number(q, "GemValue")},
                      {5015, number(q, "GemRelateID")},
                      {5006, number(q, "GemMoney")},
                      {5020, number(q, "CanBuy")}};
        if (q.rowFailed()) return false;
        store()->SetSingleKeyProperty(id, std::move(row));
        return true;
    });
}

void GameDataInitModule::InitPropertyList(SQLiteDatabase* db) {
    ConfigTableScan::Run(db, "L_PropertyInfo", "select * from L_PropertyInfo", [](SQLiteQuery& q) {
        const int id = q.getIntField("id", 0);
        // This early check comes before the id is used to choose a branch, since an id whose read
        // failed says nothing about the row.
        if (q.rowFailed()) return false;
        // Answering true makes the scan count the row as stored, so leaving it out on purpose is
        // not logged as a malformed row. Its other columns are not read at all.
        if (id == 22000) return true; // this goods id is left out of the configuration entirely
        const std::string effect = text(q, "EffectID");
        const std::string levelLimit = text(q, "LevelLimit");
        Row row{
            {5018, number(q, "PreviousValue")}, {5019, number(q, "AfterwardValue")}, {5453, number(q, "UseUpTime")},
            {5021, number(q, "Module")},        {5006, number(q, "GoldMoney")},      {5005, number(q, "GameMoney")},
            {5017, number(q, "UseAble")},       {5024, number(q, "IsNew")},          {5023, number(q, "Attribute")},
            {5027, number(q, "VolumeMoney")},   {5020, number(q, "CanBuy")}};
        const int use = q.getIntField("IsDouble", 0);
        // The second check covers the columns read since the first one. It stands before the first
        // store call, so a row that fails here leaves no part of itself in the properties, the
        // limits or the goods use.
        if (q.rowFailed()) return false;
        store()->SetSingleKeyProperty(id, std::move(row));
        Limits limits;
        if (!levelLimit.empty()) limits[5219] = levelLimit;
        if (!effect.empty()) limits[5015] = effect;
        // The map is handed over even when both texts were empty, so a goods row without limits
        // still gets an entry, an empty one.
        store()->AddLimitProperty(newBuildKey(id, 0, 0), std::move(limits));
        store()->setGoodsUse(id, use);
        return true;
    });
}

void GameDataInitModule::InitEquipIntensify(SQLiteDatabase* db) {
    ConfigTableScan::Run(db, "L_IntensifyObj", "select * from L_IntensifyObj", [](SQLiteQuery& q) {
        const int level = q.getIntField("LevelID", 0);
        const int colour = q.getIntField("EquipColor", 0);
        Row row{
            {5221, number(q, "PropertyAddPre")}, {5223, number(q, "SuccessRatio")}, {5222, number(q, "GameMoney")}};
        const std::string condition = text(q, "Condition");
        if (q.rowFailed()) return false;
        // The one loader here that uses the sub-key: the fixed id 5220 is joined by colour and
        // level, so colour 3 at level 7 is {5220, 3, 7}. A lookup has to give both numbers.
        store()->AddProperty(newBuildKey(5220, colour, level), std::move(row));
        // The condition goes in under a second key of the same value, since the first one was
        // handed over with the costs. An empty condition is stored too.
        store()->AddLimitProperty(newBuildKey(5220, colour, level), Limits{{5224, condition}});
        return true;
    });
}

// --- quests ---

void GameDataInitModule::InitQuestList(SQLiteDatabase* db) {
    ConfigTableScan::Run(db, "L_Task", "select * from L_Task", [](SQLiteQuery& q) {
        // The object is allocated before the columns are read, so the failing path has to delete
        // it. After AddQuest the pointer belongs to the manager's side and must not be deleted
        // here.
        Quest* quest = new Quest();
        quest->TID = q.getIntField("TID", 0);
        copyText(quest->Name, text(q, "Name"));
        // Type is kept in 16 bits, so the table's values have to lie between -32768 and 32767 to
        // survive the cast.
        quest->Type = static_cast<short>(q.getIntField("Type", 0));
        quest->PTID = q.getIntField("PTID", 0);
        // A target needs four numbers and a prize three. "1=2=3=4,5=6" yields one target, and the
        // short second item is dropped without failing the quest.
        for (const auto& t : numberItems<4>(text(q, "Target")))
            quest->Target.push_back(Target{t[0], t[1], t[2], t[3]});
        for (const auto& p : numberItems<3>(text(q, "Prize")))
            quest->Prize.push_back(Prize{p[0], p[1], p[2]});
        if (q.rowFailed()) {
            delete quest;
            return false;
        }
        store()->GetQuestManager()->AddQuest(quest->TID, quest);
        return true;
    });
}

void GameDataInitModule::InitEventQuestList(SQLiteDatabase* db) {
    ConfigTableScan::Run(db, "L_EventTask", "select * from L_EventTask", [](SQLiteQuery& q) {
        EventQuest* quest = new EventQuest();
        quest->EID = q.getIntField("EID", 0);
        copyText(quest->Name, text(q, "Name"));
        // Start and end are copied as text without being parsed here, so a time in a bad format
        // does not reject the row.
        copyText(quest->StartTime, text(q, "StartTime"));
        copyText(quest->EndTime, text(q, "EndTime"));
        for (const auto& t : numberItems<4>(text(q, "Target")))
            quest->Target.push_back(Target{t[0], t[1], t[2], t[3]});
        for (const auto& p : numberItems<3>(text(q, "Prize")))
            quest->Prize.push_back(Prize{p[0], p[1], p[2]});
        quest->PrizeType = q.getIntField("PrizeType", 0);
        quest->QuestType = q.getIntField("QuestType", 0);
        if (q.rowFailed()) {
            delete quest;
            return false;
        }
        store()->GetEventQuestManager()->AddEventQuest(quest->EID, quest);
        return true;
    });
}

void GameDataInitModule::InitMonarchQuestList(SQLiteDatabase* db) {
    ConfigTableScan::Run(db, "L_MonarchTask", "select * from L_MonarchTask", [](SQLiteQuery& q) {
        MonarchQuest* quest = new MonarchQuest();
        quest->MID = q.getIntField("MID", 0);
        copyText(quest->Name, text(q, "Name"));
        quest->Level = static_cast<short>(q.getIntField("Level", 0));
        quest->Action = static_cast<short>(q.getIntField("Action", 0));
        quest->NeedTime = q.getIntField("NeedTime", 0);
        quest->CDTime = q.getIntField("CDTime", 0);
        for (const auto& p : numberItems<3>(text(q, "Prize")))
            quest->Prize.push_back(Prize{p[0], p[1], p[2]});
        // Checked once after all columns, since the query remembers a failed read for the whole
        // row. The quest has not been handed to the manager yet, so deleting it here leaves no
        // dangling pointer.
        if (q.rowFailed()) {
            delete quest;
            return false;
        }
        store()->GetMonarchQuestManager()->AddMonarchQuest(quest->MID, quest);
        return true;
    });
}

// --- alliance, VIP, PK, troops, recharge, roulette, peerage and ruins ---

void GameDataInitModule::InitPKDataList(SQLiteDatabase* db) {
    ConfigTableScan::Run(db, "L_PKDATA", "select * from L_PKDATA", [](SQLiteQuery& q) {
        const int id = q.getIntField("PKID", 0);
        // The values fill the struct by position, so the reads have to follow the order in which
        // PKDataStruct declares its fields. Reordering either side would swap numbers without a
        // compile error.
        const PKDataStruct data{q.getIntField("PKCount", 0), q.getIntField("PKUse", 0), q.getIntField("PKMinCount", 0)};
        if (q.rowFailed()) return false;
        // The heap copy is made after the check, so unlike the quest loaders this one has nothing
        // to delete when a row is rejected.
        store()->InitPKDataList(id, new PKDataStruct(data));
        return true;
    });
}

void GameDataInitModule::InitVIPData(SQLiteDatabase* db) {
    ConfigTableScan::Run(db, "L_VIPData", "select * from L_VIPData", [](SQLiteQuery& q) {
        const int level = q.getIntField("VipLevel", 0);
        // Property ids take their meaning from the kind of row: 5251 is ArmySpeed here but
        // BuildSpeed of kind 1004 in InitBuildList, and 5303 is NeedValue here but AwardExp in
        // InitBuildLevelGlory.
        Row row{{5303, number(q, "NeedValue")},      {5315, number(q, "NextNeedValue")},
                      {5014, number(q, "BuildCount")},     {1012, number(q, "MoneyAdd")},
                      {5258, number(q, "ResouAdd")},       {5266, number(q, "PKTime")},
                      {5267, number(q, "MoseAttackTime")}, {5251, number(q, "ArmySpeed")},
                      {5012, number(q, "GameMoneySpeed")}, {5252, number(q, "BuildSpeed")}};
        if (q.rowFailed()) return false;
        store()->InitVIPDataList(level, std::move(row));
        return true;
    });
}

void GameDataInitModule::InitPeerageData(SQLiteDatabase* db) {
    ConfigTableScan::Run(db, "L_PeerageInfo", "select * from L_PeerageInfo", [](SQLiteQuery& q) {
        // The query has no ORDER BY, so the nodes reach the store in whatever order SQLite returns
        // them; code that relies on ascending ids would have to sort.
        const PeerageStr peerage{q.getIntField("id", 0), q.getIntField("val", 0)};
        if (q.rowFailed()) return false;
        store()->AddPeerageDataNode(peerage);
        return true;
    });
}

void GameDataInitModule::InitAllianceData(SQLiteDatabase* db) {
    // Stays as its default constructor left it when the table gives no good row, and is handed to
    // the store all the same.
    AInitDataStr start;
    ConfigTableScan::Run(db, "L_AllianceInitData", "select * from L_AllianceInitData", [&start](SQLiteQuery& q) {
        AInitDataStr row;
        row.CreateCoinNum = q.getIntField("CreateCoinNum", 0);
        row.introduction = text(q, "InitIntroduction");
        row.notice = text(q, "InitNotice");
        row.R2CRate = q.getIntField("R2CRate", 0);
        row.MaxLevel = q.getIntField("MaxLevel", 0);
        row.LordRank = q.getIntField("LordRank", 0);
        if (q.rowFailed()) return false;
        // Assigned from a complete row after the check, so a malformed row can not leave "start"
        // half filled. With several good rows the last one read wins.
        start = row;
        return true;
    });
    store()->configAInitData(start);

    // The levels are collected first and handed over as one list, in the ascending order the query
    // asks for. A rejected row leaves no gap, so a position in the list need not match its
    // AllianceLevel. When the table can not be read the store gets an empty list.
    std::vector<ALevelDataStr> levels;
    ConfigTableScan::Run(db, "L_AllianceLevelData", "select * from L_AllianceLevelData ORDER BY AllianceLevel",
                         [&levels](SQLiteQuery& q) {
                             ALevelDataStr row;
                             row.AllianceLevel = q.getIntField("AllianceLevel", 0);
                             row.Construction = q.getIntField("Construction", 0);
                             row.WelfareCC = q.getIntField("WelfareCC", 0);
                             row.WelfareGE = q.getIntField("WelfareGE", 0);
                             row.WFProperty = q.getIntField("WFProperty", 0);
                             row.RAddRate = q.getIntField("RAddRate", 0);
                             row.MMax = q.getIntField("MMax", 0);
                             row.CntrCost = q.getIntField("CntrCost", 0);
                             row.TradeCityNum = q.getIntField("TradeCityNum", 0);
                             row.Dispatch = q.getIntField("Dispatch", 0);
                             row.LordRank = q.getIntField("LordRank", 0);
                             if (q.rowFailed()) return false;
                             levels.push_back(row);
                             return true;
                         });
    store()->configALevelData(levels);
}

void GameDataInitModule::InitArmyDataToList(SQLiteDatabase* db) {
    ConfigTableScan::Run(db, "L_ArmyList", "select * from L_ArmyList", [](SQLiteQuery& q) {
        const int id = q.getIntField("armyID", 0);
        const int type = q.getIntField("armyType", 0);
        const int level = q.getIntField("armyLevel", 0);
        const int time = q.getIntField("Time", 0);
        const int attack = q.getIntField("Attack", 0);
        const int recovery = q.getIntField("Recovery", 0);
        const int count = q.getIntField("armycount", 0);
        const int money = q.getIntField("money", 0);
        const int exp = q.getIntField("exp", 0);
        // The column name has to match the spelling in the database, odd as it looks; a corrected
        // name would make each row fail as malformed.
        const float probability = static_cast<float>(q.getFloatField("probalility", 0.0));
        if (q.rowFailed()) return false;
        CArmyDataClass* army = new CArmyDataClass(id);
        // The arguments are not in the order of the reads above: time comes before level here.
        // Both are ints, so the compiler would not notice a swap.
        army->InitArmyData(type, time, level, attack, recovery, count, money, exp, probability);
        store()->AddArmyDataToList(id, army);
        return true;
    });
}

void GameDataInitModule::InitRechargeInfoList(SQLiteDatabase* db) {
    ConfigTableScan::Run(db, "L_RechargeInfo", "select * from L_RechargeInfo", [](SQLiteQuery& q) {
        const int id = q.getIntField("Id", 0);
        const float amount = static_cast<float>(q.getFloatField("RToAmount", 0.0));
        if (q.rowFailed()) return false;
        store()->AddRechargeToAmount(id, amount);
        return true;
    });
}

void GameDataInitModule::InitAllianceDrawList(SQLiteDatabase* db) {
    ConfigTableScan::Run(db, "L_AllianceDrawConsume", "select * from L_AllianceDrawConsume", [](SQLiteQuery& q) {
        const int level = q.getIntField("level", 0);
        const int consume = q.getIntField("consume", 0);
        if (q.rowFailed()) return false;
        // Goes to CAllianceDraw and not to LocalDataManage, as do the prizes below. The new object
        // is made once the row has passed its check.
        CAllianceDraw::GetIntance()->AddLevelConsumeToList(new CAllianceDrawConsume(level, consume));
        return true;
    });
    ConfigTableScan::Run(db, "L_AllianceDrawPrize", "select * from L_AllianceDrawPrize", [](SQLiteQuery& q) {
        const int id = q.getIntField("id", 0);
        const std::string prizes = text(q, "prize");
        const float probability = static_cast<float>(q.getFloatField("probability", 0.0));
        const int level = q.getIntField("level", 0);
        if (q.rowFailed()) return false;
        CAllianceDrawPrize* record = new CAllianceDrawPrize(id, probability, level);
        // Prizes are added before the record is handed over, so the list gets it complete.
        // "1=2=3,4=5" adds one prize and drops the two-part item.
        for (const auto& p : numberItems<3>(prizes))
            record->AddPrize(CPrize(p[0], p[1], p[2]));
        CAllianceDraw::GetIntance()->AddDrawPrizeToList(record);
        return true;
    });
}

void GameDataInitModule::RouletteRewardConfig(SQLiteDatabase* db) {
    ConfigTableScan::Run(db, "L_RouletteConfig", "select * from L_RouletteConfig", [](SQLiteQuery& q) {
        // Serves both as the column names to read and as the names the values are stored under, so
        // a renamed column also changes what readers have to ask for.
        const char* names[] = {"RefreshTime", "RefreshCost", "DailyKey", "ExtraKey"};
        int values[4];
        for (int i = 0; i < 4; ++i)
            values[i] = q.getIntField(names[i], 0);
        // All four values are read before the first is stored, so a row with one bad column
        // changes none of the settings.
        if (q.rowFailed()) return false;
        for (int i = 0; i < 4; ++i)
            store()->setRouletteRewardConfig(values[i], names[i]);
        return true;
    });
    ConfigTableScan::Run(db, "L_RouletteKeyCost", "select * from L_RouletteKeyCost", [](SQLiteQuery& q) {
        const std::string count = text(q, "Count");
        const int cost = q.getIntField("KeyCost", 0);
        if (q.rowFailed()) return false;
        // Uses the same method as the settings above, with the Count text as the name: a row with
        // Count "5" and KeyCost 30 stores 30 under "5". A Count must therefore not be equal to one
        // of the four setting names.
        store()->setRouletteRewardConfig(cost, count);
        return true;
    });
}

void GameDataInitModule::InitSaintRuinList(SQLiteDatabase* db) {
    ConfigTableScan::Run(db, "L_RuinInfo", "select * from L_RuinInfo", [](SQLiteQuery& q) {
        const int ruin = q.getIntField("RuinID", 0);
        const int level = q.getIntField("Level", 0);
        const std::string armies = text(q, "ArmyCount");
        if (q.rowFailed()) return false;
        // The sum is kept in 64 bits so that adding the items can not overflow an int on the way.
        // "100,250,50" gives 400.
        long long sum = 0;
        for (const std::string& item : SplitString(armies, ','))
            sum += StringToInteger(item);
        store()->SetRuinLevel(ruin, level);
        // The clamp comes before the narrowing: two items of 2000000000 add up to 4000000000,
        // which is stored as 2147483647 and does not wrap to a negative count.
        store()->SetPlayArmyCount(ruin,
                                  static_cast<int>(std::max<long long>(INT_MIN, std::min<long long>(INT_MAX, sum))));
        return true;
    });
}

// --- pets ---

void GameDataInitModule::InitPetInfo(SQLiteDatabase* db) {
    ConfigTableScan::Run(db, "L_PetInfo", "select * from L_PetInfo", [](SQLiteQuery& q) {
        Local_PetInfo pet;
        pet.PetID = q.getIntField("PetID", 0);
        pet.PetColorID = q.getIntField("PetColorID", 0);
        pet.ValueMin = q.getIntField("ValueMin", 0);
        pet.ValueMax = q.getIntField("ValueMax", 0);
        // The list holds hundredths, so "7,150" is kept as {7: 1.5}. Parsing before the rowFailed
        // check does no harm, since the pet is a local that is dropped with a rejected row.
        pet.talents = hundredthPairs(text(q, "talentValue"));
        pet.GetPath = text(q, "GetPath");
        if (q.rowFailed()) return false;
        pets()->AddPet(std::move(pet));
        return true;
    });
}

void GameDataInitModule::InitPetExp(SQLiteDatabase* db) {
    ConfigTableScan::Run(db, "L_PetExp", "select * from L_PetExp", [](SQLiteQuery& q) {
        const int level = q.getIntField("LevelID", 0);
        const int exp = q.getIntField("Exp", 0);
        if (q.rowFailed()) return false;
        pets()->AddPetExp(level, exp);
        return true;
    });
}

void GameDataInitModule::InitTalentInfo(SQLiteDatabase* db) {
    ConfigTableScan::Run(db, "L_PetTalentInfo", "select * from L_PetTalentInfo", [](SQLiteQuery& q) {
        const int talent = q.getIntField("TalentID", 0);
        // RelateID is a text column read as an integer. A text that is present but holds no number
        // does not set rowFailed, so it does not reject the row.
        const int related = StringToInteger(text(q, "RelateID"));
        if (q.rowFailed()) return false;
        pets()->AddTalent(talent, related, 0);
        return true;
    });
}

void GameDataInitModule::InitPetColor(SQLiteDatabase* db) {
    ConfigTableScan::Run(db, "L_PetColor", "select * from L_PetColor", [](SQLiteQuery& q) {
        const int colour = q.getIntField("PetColorID", 0);
        const int levelUpPoint = q.getIntField("LevelUpPoint", 0);
        const int defaultExp = q.getIntField("DefaultExp", 0);
        const int trainMax = q.getIntField("TrainMaxVlaue", 0);
        const int maxBlood = q.getIntField("MaxBlood", 0);
        const int maxBloodAdd = q.getIntField("MaxBloodAdd", 0);
        const int baseSoliders = q.getIntField("BaseSoliders", 0);
        const int addSoliders = q.getIntField("AddSoliders", 0);
        // One row feeds seven tables of the pet store, all under the same colour. Checking once
        // before the first of them means a colour is either handed to all seven or to none.
        if (q.rowFailed()) return false;
        // This local hides the file's store() function for the rest of the callback, so "store"
        // means the pet store here and not LocalDataManage.
        LocalPetDataManage* store = pets();
        store->AddLevelUpPoint(colour, levelUpPoint);
        store->AddDefaultExp(colour, defaultExp);
        store->AddTrainMaxValue(colour, static_cast<float>(trainMax));
        store->AddPetMaxBlood(colour, maxBlood);
        store->AddPetMaxBloodAdd(colour, maxBloodAdd);
        store->AddPetBaseSoliders(colour, baseSoliders);
        store->AddPetSoliders(colour, addSoliders);
        return true;
    });
}

void GameDataInitModule::InitPetSyn(SQLiteDatabase* db) {
    ConfigTableScan::Run(db, "L_PetSyn", "select * from L_PetSyn", [](SQLiteQuery& q) {
        const int element = q.getIntField("ElementID", 0);
        const int count = q.getIntField("ElementCount", 0);
        const int pet = q.getIntField("PetID", 0);
        if (q.rowFailed()) return false;
        pets()->AddPetSyn(element, count, pet);
        return true;
    });
}

void GameDataInitModule::InitPetStar(SQLiteDatabase* db) {
    ConfigTableScan::Run(db, "L_PetStar", "select * from L_PetStar", [](SQLiteQuery& q) {
        Local_PetStart star;
        star.PetStarLevel = q.getIntField("PetStarLevel", 0);
        star.StarCount = q.getIntField("StarCount", 0);
        star.GameMoney = intPairs(text(q, "GameMoney"));
        star.TalentInfo = hundredthPairs(text(q, "TalentInfo"));
        star.StarPoint = intPairs(text(q, "StarPoint"));
        star.AddSoliders = intPairs(text(q, "AddSoliders"));
        const std::vector<std::string> items = SplitString(text(q, "AddPositionPoint"), ',');
        if (q.rowFailed()) return false;
        // Groups of seven: one key followed by three (id, value) pairs. "1,10,2.5,11,3,12,4" gives
        // AddPositionPoint[1] = {10: 2.5, 11: 3, 12: 4}. The bound g + 7 <= size keeps items[k +
        // 1] inside the list, and an incomplete last group is ignored.
        for (size_t g = 0; g + 7 <= items.size(); g += 7) {
            std::map<int, float> points;
            for (size_t k = g + 1; k < g + 7; k += 2)
                points.emplace(StringToInteger(items[k]), cDecimal(items[k + 1]));
            // emplace keeps the first group when a key comes twice, the same rule as in the pair
            // lists above.
            star.AddPositionPoint.emplace(StringToInteger(items[g]), points);
        }
        pets()->AddPetStart(std::move(star));
        return true;
    });
}

void GameDataInitModule::InitPetTrain(SQLiteDatabase* db) {
    ConfigTableScan::Run(db, "L_PetTrain", "select * from L_PetTrain", [](SQLiteQuery& q) {
        Local_PetTrainInfo train;
        train.TrainTyp = q.getIntField("TrainTyp", 0);
        // The record has room for one cost, so of a list with several pairs the last one is kept;
        // an empty list leaves type and count at 0.
        lastCost(text(q, "Cost"), train.CostType, train.CostCount);
        // Probabilities are stored as written, without a division by 100, both here and in the
        // recruiting table. The success column of L_EquipPetLevel, by contrast, is divided.
        train.Probability = decimalPairs(text(q, "Probability"));
        if (q.rowFailed()) return false;
        pets()->AddPetTrainInfo(std::move(train));
        return true;
    });
}

void GameDataInitModule::InitPetRecruiting(SQLiteDatabase* db) {
    ConfigTableScan::Run(db, "L_PetRecruiting", "select * from L_PetRecruiting", [](SQLiteQuery& q) {
        Local_PetRecruitInfo recruit;
        recruit.RecruitingType = q.getIntField("RecruitingType", 0);
        recruit.Probability = decimalPairs(text(q, "Probability"));
        lastCost(text(q, "Cost"), recruit.CostType, recruit.CostCount);
        recruit.MaxCount = q.getIntField("MaxCount", 0);
        if (q.rowFailed()) return false;
        pets()->AddPetRecruitInfo(std::move(recruit));
        return true;
    });
}

void GameDataInitModule::InitEquipPetInfo(SQLiteDatabase* db) {
    ConfigTableScan::Run(db, "L_EquipPetInfo", "select * from L_EquipPetInfo", [](SQLiteQuery& q) {
        // Filled by position, so the order of the reads has to match the order of the fields in
        // Local_PetEquipInfo. Braces also fix the evaluation from left to right.
        const Local_PetEquipInfo soul{q.getIntField("PEquipID", 0), q.getIntField("Pcolor", 0),
                                      q.getIntField("Value", 0), q.getIntField("AttributeID", 0),
                                      q.getIntField("GoldMoney", 0)};
        if (q.rowFailed()) return false;
        pets()->AddPetEquipInfo(soul);
        return true;
    });
}

void GameDataInitModule::InitEquipPetLevel(SQLiteDatabase* db) {
    ConfigTableScan::Run(db, "L_EquipPetLevel", "select * from L_EquipPetLevel", [](SQLiteQuery& q) {
        Local_PetEquipLevelUpInfo level;
        level.Elv = q.getIntField("Elv", 0);
        level.Value = intPairs(text(q, "Value"));
        level.Moneycost = intPairs(text(q, "Moneycost"));
        level.GoodCost = intPairs(text(q, "GoodCost"));
        // Here the decimals are percentages of a sort: "2,37.5" becomes {2: 0.375}, whereas the
        // three lists before it stay whole numbers.
        level.success = decimalHundredthPairs(text(q, "success"));
        const std::vector<std::string> triples = SplitString(text(q, "ResolutionCount"), ',');
        // Triples of outer key, inner key and value: "1,20,3,2,21,4" gives {1: {20: 3}, 2: {21:
        // 4}}. Each inner map is built with one pair, a repeated outer key keeps its first triple,
        // and one or two leftover items are ignored.
        for (size_t t = 0; t + 3 <= triples.size(); t += 3) {
            level.ResolutionCount.emplace(StringToInteger(triples[t]),
                                          std::map<int, int>{{StringToInteger(triples[t + 1]), StringToInteger(triples[t + 2])}});
        }
        level.NeedPetLevel = q.getIntField("NeedPetLevel", 0);
        level.NeedSameColorEquip = q.getIntField("NeedSameColorEquip", 0);
        if (q.rowFailed()) return false;
        pets()->AddPetEquipLevelUpInfo(std::move(level));
        return true;
    });
}

void GameDataInitModule::InitEquipPetExtra(SQLiteDatabase* db) {
    ConfigTableScan::Run(db, "L_EquipPetExtra", "select * from L_EquipPetExtra", [](SQLiteQuery& q) {
        const Local_PetEquipSuit suit{q.getIntField("EquipExtraID", 0), q.getIntField("PEquipID", 0),
                                      q.getIntField("Pcount", 0), q.getIntField("AttributeID", 0),
                                      q.getIntField("Value", 0)};
        if (q.rowFailed()) return false;
        pets()->AddPetEquipSuitInfo(suit);
        return true;
    });
}

void GameDataInitModule::InitPetAttribute(SQLiteDatabase* db) {
    ConfigTableScan::Run(db, "L_PetAttribute", "select * from L_PetAttribute", [](SQLiteQuery& q) {
        // Stored as a fraction of 100, so 250 becomes 2.5. The cast is required, because braces do
        // not allow a double to narrow to a float on its own.
        const Local_PetAttributeTypeInfo attribute{q.getIntField("PAttribute", 0),
                                                   static_cast<float>(q.getIntField("AttributeValue", 0) / 100.0)};
        if (q.rowFailed()) return false;
        pets()->AddPetAttributeTypeInfo(attribute);
        return true;
    });
}

void GameDataInitModule::InitPetAttributeInfo(SQLiteDatabase* db) {
    ConfigTableScan::Run(db, "L_PetAttributeInfo", "select * from L_PetAttributeInfo", [](SQLiteQuery& q) {
        Local_PetAttributeInfo attribute;
        attribute.AttributeType = q.getIntField("AttributeType", 0);
        // The related id arrives as text and becomes the first part of an ObjectID whose second
        // part is fixed at 0, so comparisons with such an id have to allow for that 0.
        attribute.RelateID = ObjectID(StringToInteger(text(q, "RelateID")), 0);
        if (q.rowFailed()) return false;
        pets()->AddPetAttribute(attribute);
        return true;
    });
}

void GameDataInitModule::InitPetRecruitCost(SQLiteDatabase* db) {
    ConfigTableScan::Run(db, "L_PetRecruitCost", "select * from L_PetRecruitCost", [](SQLiteQuery& q) {
        Local_PetRecruitCost cost{q.getIntField("Level", 0), q.getIntField("JuniorRecruit", 0),
                                  q.getIntField("MiddleRecruit", 0)};
        if (q.rowFailed()) return false;
        // Level is passed as the key and also stays inside the record, so the two agree as long as
        // the record is not changed afterwards.
        pets()->AddPetRecruitCost(cost.Level, cost);
        return true;
    });
}
