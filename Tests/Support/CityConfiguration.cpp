/*
 * Builds a small city configuration in code and puts it through the game's own loader. The tables
 * go into a database file, the database into a password-protected archive under the asset root,
 * and GameDataInitModule then loads that archive. A test can replace whole tables or add new ones
 * on the way. The loaded data lives in singletons shared by the whole process, so a load is paired
 * with forgetCityConfiguration() to keep one test's configuration out of the next.
 */
#include "Tests/Support/CityConfiguration.h"

#include <gtest/gtest.h>

#include "GameFramework/GameClass/DataManage/GameDataInitModule.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/Modules/VIP/CVIPLocalDataManage.h"
#include "Tests/Support/GameAssets.h"
#include "Tools/AssetBuilder/AssetBuilder.h"
#include "Tools/AssetBuilder/ConfigDatabaseWriter.h"

namespace testing_support {

using assetbuilder::ConfigTable;
using assetbuilder::PlistValue;

namespace {

// The archive is packed with this value and the loader is given the same one; the two uses must
// agree.
const char* const kPassword = "c1ty-Fixture_Pw!";
// The space at the end is needed: the tables append their own column names directly, and without
// it "LevelLimit:text" would run into "BuildSpeed". Rows of these tables start with the eight
// values in this order, so grain comes before wood, stone and iron.
const char* const kLevelColumns = "id UseUpTime UseGrain UseWood UseStone UseIron CountLimit:text LevelLimit:text ";

PlistValue named(const char* name, const char* describe) {
    return PlistValue::dictionary().set("Name", name).set("Describe", describe);
}

} // namespace

std::vector<ConfigTable> cityConfigTables() {
    std::vector<ConfigTable> tables;
    ConfigTable list("L_BuildList", "BuildID MaxLevel OnlyOne");
    // MaxLevel here is larger than the number of level rows below (20 against 3 for dwellings),
    // and 1007 has no level table in this function. A test that needs more levels has to bring its
    // own table.
    list.row({1000, 30, 1}).row({1001, 20, 1}).row({1002, 20, 1}).row({1003, 20, 0}).row({1004, 20, 0});
    list.row({1005, 20, 0}).row({1007, 20, 1});
    tables.push_back(list);

    // Civilization needed per city level: 0, 200, 500, 700, 800.
    ConfigTable castle("L_Build_1000", "id NeedGlory NextLevelGlory MilitaryCenter NeedLordLevel");
    const int need[] = {0, 200, 500, 700, 800};
    // Each row holds its own need and that of the next level: level 2 gets 200 and 500. Level 5
    // has no entry after it in the array, so 1000 stands in as its next need.
    for (int n = 1; n <= 5; ++n)
        castle.row({n, need[n - 1], n < 5 ? need[n] : 1000, 0, n});
    tables.push_back(castle);

    // Town hall: costs 100 × level of each resource; silver capacity 10000 × level.
    ConfigTable hall("L_Build_1001", std::string(kLevelColumns) + "BuildSpeed MaxContain");
    // Level 3, for example, takes 180 in UseUpTime and 300 of each resource, has a BuildSpeed of 3
    // and contains 30000.
    for (int n = 1; n <= 5; ++n)
        hall.row({n, 60 * n, 100 * n, 100 * n, 100 * n, 100 * n, "", "", n, 10000 * n});
    tables.push_back(hall);

    // Wall: durability n at level n.
    ConfigTable wall("L_Build_1002", std::string(kLevelColumns) + "BuildSpeed MaxContain Durability MaxStationary");
    // The costs stay the same at each level; only the last three values grow. Level 2 has
    // MaxContain 20, Durability 2 and MaxStationary 200.
    for (int n = 1; n <= 3; ++n)
        wall.row({n, 60, 50, 50, 50, 50, "", "", 1, 10 * n, n, 100 * n});
    tables.push_back(wall);

    // Dwellings: level 1 costs 500 grain, 80 wood, 60 stone, 40 iron; population capacity 1000 × level and growth
    // 100 × level. Level 2 asks for an odd list (no requirement), level 3 for town hall 5 and city level 3.
    ConfigTable dwellings("L_Build_1003", std::string(kLevelColumns) + "BuildSpeed MaxContain");
    dwellings.row({1, 60, 500, 80, 60, 40, "", "", 100, 1000});
    // The first number of a limit counts the values after it, which come as pairs of id and level:
    // "4,1001,5,1000,3" is 1001 at 5 and 1000 at 3. Here three values leave 1000 without a level,
    // so the list does not divide into pairs.
    dwellings.row({2, 120, 900, 160, 120, 80, "1,1", "3,1001,2,1000", 200, 2000});
    dwellings.row({3, 180, 1300, 240, 180, 120, "1,1", "4,1001,5,1000,3", 300, 3000});
    tables.push_back(dwellings);

    ConfigTable barracks("L_Build_1004", std::string(kLevelColumns) + "BuildSpeed MaxContain");
    barracks.row({1, 60, 200, 200, 200, 200, "", "", 10, 500});
    barracks.row({2, 120, 400, 400, 400, 400, "", "", 20, 900});
    tables.push_back(barracks);

    // Warehouse: storage capacity 30000, 40000, 50000, 65000.
    ConfigTable warehouse("L_Build_1005", std::string(kLevelColumns) + "MaxContain");
    const int storage[] = {30000, 40000, 50000, 65000};
    for (int n = 1; n <= 4; ++n)
        warehouse.row({n, 60, 100, 100, 100, 100, "", "", storage[n - 1]});
    tables.push_back(warehouse);

    ConfigTable glory("L_BuildLevelGlory", "id AwardGlory AwardExp");
    // The awards double with each level: 10 and 5 at level 1, 20 and 10 at level 2, up to 320 and
    // 160 at level 6.
    for (int n = 1; n <= 6; ++n)
        glory.row({n, 10 << (n - 1), 5 << (n - 1)});
    tables.push_back(glory);

    ConfigTable relations("L_GameIDProperty", "MainGameID:text AffectGameID:text");
    // These lists start with their count too: "2,5201,5250" ties dwellings to the two properties
    // 5201 and 5250.
    relations.row({"1,1001", "1,5205"}).row({"1,1003", "2,5201,5250"}).row({"1,1004", "2,5202,5251"});
    relations.row({"1,1005", "1,5204"}).row({"1,11003", "1,5255"}).row({"1,11101", "1,5353"});
    tables.push_back(relations);

    // Troop class 5102, class level technic 11101: silver 1000 × level; level 2 asks for dwellings 3, level 3
    // for city technic 11003 at 3 and city level 2.
    ConfigTable school(
        "L_GraduateSchool",
        "id SortId EffectId PowerUp LevelLimit:text UseCoin UseIron UseWood UseStone UseGrain UseUpTime");
    school.row({1, 5102, 11101, 5, "", 1000, 10, 10, 10, 10, 600});
    school.row({2, 5102, 11101, 10, "2,1003,3", 2000, 20, 20, 20, 20, 1200});
    school.row({3, 5102, 11101, 15, "4,11003,3,1000,2", 3000, 30, 30, 30, 30, 1800});
    tables.push_back(school);

    // City technic 11003: speed-up 5, 12, 20 (property 11003 - 5748 = 5255), silver 300 × level.
    ConfigTable interior("L_InteriorData",
                         "id SortId LevelLimit:text SpeedUp UseCoin UseIron UseWood UseStone UseGrain UseUpTime");
    interior.row({1, 11003, "", 5, 300, 10, 10, 10, 10, 300});
    interior.row({2, 11003, "", 12, 600, 20, 20, 20, 20, 600});
    interior.row({3, 11003, "2,1007,2", 20, 900, 30, 30, 30, 30, 900});
    // Building-style rows under the troop technic id 11101 too (property 11101 - 5748 = 5353), which only the
    // initial load may apply.
    interior.row({1, 11101, "", 3, 0, 0, 0, 0, 0, 0});
    interior.row({2, 11101, "", 7, 0, 0, 0, 0, 0, 0});
    tables.push_back(interior);

    // VIP level 1 from 100 points: recruit growth +50 %, silver +20 %.
    ConfigTable vip("L_VIPData", "VipLevel NeedValue NextNeedValue BuildCount MoneyAdd ResouAdd PKTime MoseAttackTime "
                                 "ArmySpeed GameMoneySpeed BuildSpeed");
    // The 50 and the 20 are the ArmySpeed and GameMoneySpeed columns. Values go by position, so a
    // new column needs its value at the same place in the row.
    vip.row({1, 100, 500, 1, 10, 5, 10, 1, 50, 20, 5});
    tables.push_back(vip);
    return tables;
}

PlistValue cityNames() {
    PlistValue names = PlistValue::dictionary();
    names.set("1003", named("Dwellings", "Homes of the people"));
    names.set("11003", named("Masonry", "Stronger stone"));
    names.set("5109", named("Arrow tower", "Arrow towers"));
    return names;
}

bool loadCityConfiguration(const GameAssets& assets, const std::string& scratchDir,
                           const std::vector<ConfigTable>& extra, const PlistValue& names) {
    assets.write("LocalPlist/GameName.plist", names);
    std::vector<ConfigTable> tables;
    // A table of the test replaces the city's table of the same name as a whole; rows are not
    // merged. An extra "L_Build_1003" with one row leaves the dwellings with that one level.
    for (const ConfigTable& table : cityConfigTables()) {
        bool replaced = false;
        for (const ConfigTable& own : extra)
            replaced = replaced || own.name() == table.name();
        if (!replaced) tables.push_back(table);
    }
    tables.insert(tables.end(), extra.begin(), extra.end());
    // The name is appended without a separator, so scratchDir must end with a slash.
    const std::string db = scratchDir + "city.sqlite";
    std::string error;
    // Packing is tried only once the database is written. After a failure of either step the
    // password is not set and nothing is loaded, though the names file has already been written.
    if (!assetbuilder::writeConfigDatabase(db, tables, 0, &error) ||
        !assetbuilder::packConfigArchive(db, assets.root() + assetbuilder::kConfigArchivePath, kPassword, &error)) {
        ADD_FAILURE() << error;
        return false;
    }
    // The password has to be in place before InitLocalData(), which reads the archive packed with
    // it.
    GameDataInitModule::SetArchivePassword(kPassword);
    GameDataInitModule::GetInstance()->InitLocalData();
    return true;
}

// Destroys the singletons that hold loaded data, the localized strings included. The password is
// set through a static call and not on an instance, so it is reset separately.
void forgetCityConfiguration() {
    GameDataInitModule::DestoryInstance();
    LocalDataManage::DestoryIntance();
    CVIPLocalDataManage::DestoryIntance();
    CCLocalizedString::DestoryIntance();
    GameDataInitModule::SetArchivePassword("");
}

} // namespace testing_support
