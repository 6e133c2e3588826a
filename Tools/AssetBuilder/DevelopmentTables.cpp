// Rows of the development configuration database.
#include "Tools/AssetBuilder/DevelopmentTables.h"

namespace assetbuilder {

namespace {

// Fills a list of in-memory tables with literal rows. Six helpers append to the one vector that
// developmentTables hands them, so the order of the calls and of the push_backs is the order of
// the result. Row values are positional: a column added to a column list needs a value at the same
// place in each row of that table. Rows refer to each other by id across tables and helpers, so a
// changed id has to be followed through the others.
void addBuildings(std::vector<ConfigTable>& tables) {
    // Each of these ids has a level table below, named "L_Build_" plus the id: 1000 and 1011 are
    // written out, 1001 to 1009 come from the loop. MaxLevel reaches past the few levels stored
    // there.
    ConfigTable list("L_BuildList", "BuildID MaxLevel OnlyOne", "BuildID");
    list.row({1000, 30, 1}).row({1001, 20, 1}).row({1002, 20, 1}).row({1003, 20, 0}).row({1004, 20, 0});
    list.row({1005, 20, 0}).row({1006, 20, 1}).row({1007, 20, 1}).row({1008, 20, 1}).row({1009, 20, 1});
    list.row({1011, 10, 1});
    tables.push_back(list);

    ConfigTable farmHouse("L_Build_1011", "id CurLevelOwn NextLevelOwn", "id");
    farmHouse.row({1, 4, 6}).row({2, 6, 8}).row({3, 8, 10});
    tables.push_back(farmHouse);

    ConfigTable castle("L_Build_1000", "id NeedGlory NextLevelGlory MilitaryCenter NeedLordLevel", "id");
    // Each level starts where the one below starts plus the glory it spans (NeedGlory(n + 1) = NeedGlory(n) +
    // NextLevelGlory(n)). Levels 4 and 5 too: a city at level 3 then finds the glory its next level needs.
    castle.row({1, 0, 100, 0, 1}).row({2, 100, 200, 1, 5}).row({3, 300, 400, 2, 10});
    castle.row({4, 700, 500, 3, 15}).row({5, 1200, 600, 4, 20});
    tables.push_back(castle);

    // The own columns of each building kind 1001 to 1009 (the kind's digit is the index).
    const char* own[10] = {"",
                           "BuildSpeed MaxContain",
                           "BuildSpeed MaxContain Durability MaxStationary",
                           "BuildSpeed MaxContain",
                           "BuildSpeed MaxContain",
                           "MaxContain",
                           "MaxContain",
                           "BuildSpeed",
                           "BuildSpeed",
                           "MaxContain"};
    // The digit is appended as text to "L_Build_100", so the loop has to stay within 1 to 9: a 10
    // would name "L_Build_10010" and read past the end of own, whose entry 0 is a filler.
    for (int digit = 1; digit <= 9; ++digit) {
        ConfigTable level(
            "L_Build_100" + std::to_string(digit),
            std::string("id UseUpTime UseGrain UseWood UseStone UseIron CountLimit:text LevelLimit:text ") + own[digit],
            "id");
        // The 8 is the number of columns in the shared prefix above, id to LevelLimit, and has to
        // change with it, because the rest decides how many values a row still gets. Digit 2 has
        // 12 columns, so extra is 4.
        const size_t extra = level.columns().size() - 8;
        for (int id = 1; id <= 3; ++id) {
            // Level 1 has no limits, level 2 both, level 3 a count limit only (which gives no limit row).
            ConfigRow row{id, 60 * id * id, 100 * id, 80 * id, 60 * id, 40 * id};
            // Pushed in column order, CountLimit before LevelLimit. The 1000 in both texts is an
            // id of L_BuildList.
            row.push_back(id == 1 ? "" : "2,1000,2");
            row.push_back(id == 2 ? "2,1000,3" : "");
            // Adding k keeps the values within a row distinct. For digit 2 and id 3 the base is
            // 200 * 3 * 3 = 1800, so the four columns get 1800, 1801, 1802 and 1803.
            for (size_t k = 0; k < extra; ++k)
                row.push_back(200 * id * (digit + 1) + static_cast<int>(k));
            level.row(row);
        }
        tables.push_back(level);
    }
}

void addCityTables(std::vector<ConfigTable>& tables) {
    ConfigTable glory("L_BuildLevelGlory", "id AwardGlory AwardExp", "id");
    glory.row({1, 10, 5}).row({2, 20, 10}).row({3, 40, 20});
    tables.push_back(glory);

    // id starts again at 1 for each SortId, so a row is named by both together: id 1 alone matches
    // 11001 and 11002. The interior rows below work the same way.
    ConfigTable research(
        "L_GraduateSchool",
        "id SortId EffectId PowerUp LevelLimit:text UseCoin UseIron UseWood UseStone UseGrain UseUpTime", "id");
    research.row({1, 11001, 1, 5, "", 100, 50, 50, 50, 100, 600});
    research.row({2, 11001, 1, 10, "2,1007,2", 200, 100, 100, 100, 200, 1200});
    research.row({1, 11002, 1, 5, "2,1007,1", 150, 80, 80, 80, 150, 900});
    tables.push_back(research);

    ConfigTable interior("L_InteriorData",
                         "id SortId LevelLimit:text SpeedUp UseCoin UseIron UseWood UseStone UseGrain UseUpTime", "id");
    interior.row({1, 11001, "", 5, 100, 10, 10, 10, 10, 300});
    interior.row({1, 11004, "", 8, 100, 10, 10, 10, 10, 300});
    interior.row({1, 11005, "2,1000,2", 10, 200, 20, 20, 20, 20, 600});
    interior.row({1, 11006, "", 15, 300, 30, 30, 30, 30, 900});
    interior.row({2, 11001, "2,1000,3", 10, 400, 40, 40, 40, 40, 1200});
    tables.push_back(interior);

    // Level 1 occurs for 5102 and for 5103, so a row is named by ArmyID and ArmyLevel together.
    // Both ids return in L_ArmyList.
    ConfigTable armyLevels("L_ArmyProperty", "ArmyID ArmyLevel UseGrain UseCoin Attack Defense Arms", "ArmyLevel");
    armyLevels.row({5102, 1, 10, 5, 10, 8, 1}).row({5102, 2, 12, 6, 14, 10, 1}).row({5103, 1, 15, 8, 12, 12, 1});
    tables.push_back(armyLevels);

    ConfigTable defence("L_CityDefenceProperty", "SortId Attack LimitID UseUpTime UseStone UseWood UseIron UseGrain",
                        "SortId");
    defence.row({13001, 20, 1002, 60, 50, 50, 0, 0}).row({13002, 35, 1002, 120, 80, 40, 40, 0});
    tables.push_back(defence);

    ConfigTable countries("L_CountryClass", "CountryID Attack Defense Wit Physical Affixation", "CountryID");
    countries.row({1, 5, 3, 2, 2, 0}).row({2, 3, 5, 2, 2, 0}).row({3, 2, 2, 5, 3, 0});
    tables.push_back(countries);

    // Stored out of order: the highest lord level is found, not taken from the last row.
    ConfigTable lord("L_PeopleInitData", "LevelID NextExp SingleMaxArms MaxCampaignerCount ArmsCount Activity",
                     "LevelID");
    lord.row({2, 300, 1500, 2, 3000, 110}).row({3, 600, 2000, 3, 4000, 120}).row({1, 100, 1000, 1, 2000, 100});
    tables.push_back(lord);

    // The first number of each text counts the ids after it: "2,5263,5264" holds two, "1,5107"
    // one. Adding an id means raising that count.
    ConfigTable relations("L_GameIDProperty", "MainGameID:text AffectGameID:text");
    relations.row({"1,5304", "2,5263,5264"}).row({"2,5305,5304", "1,5107"});
    tables.push_back(relations);
}

void addGoodsAndFarm(std::vector<ConfigTable>& tables) {
    ConfigTable tree("L_MoneyTree", "NeedKick Output UseUpTime");
    tree.row({5, 1000, 3600});
    tables.push_back(tree);

    ConfigTable seeds("L_ResourceSeed", "id SortId Output UseUpTime UsePopulation", "id");
    seeds.row({1, 14001, 500, 3600, 10}).row({2, 14001, 800, 7200, 15}).row({1, 14002, 600, 3600, 10});
    tables.push_back(seeds);

    // Each row has a price in one money column and 0 in the other: 500 GameMoney for 6101, 50
    // GoldMoney for 7201. NeedProID 20001 is a row of L_PropertyInfo.
    ConfigTable equipment("L_EquipmentInfo",
                          "EquipmentID LimitLevel Attack Defense Wit Physical GoldMoney GameMoney NeedProID",
                          "EquipmentID");
    equipment.row({6101, 5, 10, 0, 0, 0, 0, 500, 0});
    equipment.row({6201, 15, 0, 10, 0, 0, 0, 800, 0});
    equipment.row({7201, 20, 0, 20, 0, 0, 50, 0, 0});
    equipment.row({8301, 41, 0, 0, 30, 0, 100, 0, 0});
    equipment.row({9011, 95, 80, 40, 0, 20, 500, 0, 20001});
    tables.push_back(equipment);

    // LevelID jumps from 1 to 3, so a row's position is not its level. In "4,21011,1,21023,2" four
    // values follow the 4: two ids of L_GemInfo, each with a number after it.
    ConfigTable strengthen("L_IntensifyObj", "LevelID EquipColor PropertyAddPre SuccessRatio GameMoney Condition:text",
                           "LevelID");
    strengthen.row({1, 6, 100, 100, 100, ""});
    strengthen.row({3, 7, 150, 80, 1000, "4,21011,1,21023,2"});
    tables.push_back(strengthen);

    ConfigTable gems("L_GemInfo", "GemID GemValue GemRelateID GemMoney CanBuy", "GemID");
    gems.row({21011, 10, 5304, 5, 1}).row({21023, 30, 5305, 10, 1}).row({21042, 20, 5307, 8, 1});
    gems.row({21123, 30, 5304, 12, 0});
    tables.push_back(gems);

    // EffectID "1,20002" in the first row points to the second. Id 20001 is also used by equipment
    // 9011, by quest 3 and in the prizes of L_AllianceDrawPrize and L_VIPGift, so renumbering it
    // reaches well beyond this table.
    ConfigTable goods("L_PropertyInfo",
                      "id EffectID:text PreviousValue AfterwardValue UseUpTime LevelLimit:text Module GoldMoney "
                      "GameMoney UseAble IsNew Attribute VolumeMoney CanBuy IsDouble",
                      "id");
    goods.row({20001, "1,20002", 0, 0, 0, "", 1, 20, 0, 1, 0, 1, 0, 1, 0});  // a chest opened by 20002
    goods.row({20002, "", 0, 0, 0, "", 1, 5, 0, 1, 0, 1, 0, 1, 0});          // its key
    goods.row({22000, "1,5005", 1000, 0, 0, "", 1, 1, 0, 1, 0, 2, 0, 1, 1}); // skipped by the loader
    goods.row({23405, "1,5309", 10, 5215, 0, "2,5301,5", 3, 10, 0, 1, 1, 3, 0, 1, 1});
    goods.row({29001, "1,5005", 5000, 5205, 0, "", 1, 0, 2000, 1, 0, 2, 10, 1, 1});
    tables.push_back(goods);
}

void addQuests(std::vector<ConfigTable>& tables) {
    // Target and Prize are comma-separated lists whose items are split by "=", four parts for a
    // target and three for a prize. Quest 2 has two targets, "3=1004=0=1" and "7=1004=2=1", both
    // naming building 1004.
    ConfigTable quests("L_Task", "TID Name:text Type PTID Target:text Prize:text", "TID");
    quests.row({1, "升级城堡", 1, 1, "0=5010=0=2", "0=0=500,2=0=100"});
    quests.row({2, "建造兵营", 1, 1, "3=1004=0=1,7=1004=2=1", "2=0=200"});
    quests.row({3, "招募新兵", 2, 2, "0=5101=0=50", "20001=0=1"});
    tables.push_back(quests);

    // Times are text with zero-padded fields from year down to second, so comparing the strings
    // also compares the times. The far end time of 102 still fits a signed 32-bit Unix time.
    ConfigTable events("L_EventTask",
                       "EID Name:text StartTime:text EndTime:text Target:text Prize:text PrizeType QuestType", "EID");
    events.row({101, "周末活动", "2014-03-05 08:00:00", "2014-03-12 08:00:00", "0=5011=0=100", "6=0=10", 1, 1});
    events.row({102, "收集资源", "2014-03-01 00:00:00", "2038-01-01 00:00:00", "6=5001=0=10000", "0=0=1000", 1, 2});
    tables.push_back(events);

    ConfigTable monarch("L_MonarchTask", "MID Name:text Level Action NeedTime CDTime Prize:text", "MID");
    monarch.row({201, "巡视领地", 5, 1, 3600, 7200, "0=0=1000"});
    monarch.row({202, "操练士兵", 10, 2, 7200, 14400, "2=0=300,0=0=500"});
    tables.push_back(monarch);
}

void addSmallTables(std::vector<ConfigTable>& tables) {
    ConfigTable pk("L_PKDATA", "PKID PKCount PKUse PKMinCount", "PKID");
    pk.row({1, 10, 1, 0}).row({2, 20, 2, 5});
    tables.push_back(pk);

    // NextNeedValue repeats the NeedValue of the next level (level 1 ends at 500, where level 2
    // starts), so the two have to be changed together.
    ConfigTable vip("L_VIPData",
                    "VipLevel NeedValue NextNeedValue BuildCount MoneyAdd ResouAdd PKTime MoseAttackTime ArmySpeed "
                    "GameMoneySpeed BuildSpeed",
                    "VipLevel");
    vip.row({1, 100, 500, 1, 10, 5, 10, 1, 5, 5, 5});
    vip.row({2, 500, 1000, 1, 20, 10, 20, 2, 10, 10, 10});
    vip.row({3, 1000, 5000, 2, 30, 15, 30, 3, 15, 15, 15});
    tables.push_back(vip);

    ConfigTable peerage("L_PeerageInfo", "id val", "id");
    peerage.row({1, 0}).row({2, 100}).row({3, 500}).row({4, 2000});
    tables.push_back(peerage);

    ConfigTable allianceStart("L_AllianceInitData",
                              "CreateCoinNum InitIntroduction:text InitNotice:text R2CRate MaxLevel LordRank");
    allianceStart.row({10000, "欢迎加入联盟", "联盟公告", 10, 3, 1});
    tables.push_back(allianceStart);

    // Stored as 3, 1, 2: the loader orders them.
    ConfigTable allianceLevels("L_AllianceLevelData",
                               "AllianceLevel Construction WelfareCC WelfareGE WFProperty RAddRate MMax CntrCost "
                               "TradeCityNum Dispatch LordRank",
                               "AllianceLevel");
    allianceLevels.row({3, 5000, 300, 30, 3, 15, 40, 300, 3, 3, 3});
    allianceLevels.row({1, 0, 100, 10, 1, 5, 20, 100, 1, 1, 1});
    allianceLevels.row({2, 1000, 200, 20, 2, 10, 30, 200, 2, 2, 2});
    tables.push_back(allianceLevels);

    ConfigTable armies("L_ArmyList",
                       "armyID armyType armyLevel Time Attack Recovery armycount money exp probalility:real", "armyID");
    armies.row({5102, 1, 1, 30, 10, 5, 1, 10, 1, 0.5});
    armies.row({5103, 1, 1, 40, 12, 6, 1, 12, 1, 0.5});
    armies.row({30001, 2, 5, 0, 50, 20, 100, 500, 50, 0.25});
    tables.push_back(armies);

    ConfigTable recharge("L_RechargeInfo", "Id RToAmount:real", "Id");
    recharge.row({1, 4.99}).row({2, 9.99}).row({3, 49.99});
    tables.push_back(recharge);

    ConfigTable drawCost("L_AllianceDrawConsume", "level consume", "level");
    drawCost.row({1, 100}).row({2, 200}).row({3, 300});
    tables.push_back(drawCost);

    // id restarts with each level, so id and level together name a row. The probabilities of a
    // level add up to 1 (0.5 + 0.5, then 1.0), so a new prize has to take its share from the
    // others.
    ConfigTable drawPrize("L_AllianceDrawPrize", "id prize:text probability:real level", "id");
    drawPrize.row({1, "0=0=1000,20001=1", 0.5, 1}); // the two-part item is skipped
    drawPrize.row({2, "6=0=10", 0.5, 1});
    drawPrize.row({1, "2=0=100,20002=0=1", 1.0, 2});
    tables.push_back(drawPrize);

    ConfigTable wheel("L_RouletteConfig", "RefreshTime RefreshCost DailyKey ExtraKey");
    wheel.row({3600, 10, 1, 2});
    tables.push_back(wheel);

    // Count is text and sorts as a string, "10" before "3". Larger counts are discounted: three
    // keys cost 28 instead of 30, ten cost 90 instead of 100.
    ConfigTable keyCost("L_RouletteKeyCost", "Count:text KeyCost");
    keyCost.row({"1", 10}).row({"3", 28}).row({"10", 90});
    tables.push_back(keyCost);

    // ArmyCount has no leading count, unlike the lists in L_GameIDProperty. The three rows cover a
    // list of several numbers, an empty one and a single number.
    ConfigTable ruins("L_RuinInfo", "RuinID Level ArmyCount:text", "RuinID");
    ruins.row({1, 3, "100,200,300"}).row({2, 5, ""}).row({3, 8, "500"});
    tables.push_back(ruins);

    ConfigTable vipGift("L_VIPGift", "ID Point StartTime:text EndTime:text Prize:text", "ID");
    vipGift.row({1, 100, "2014-01-01 00:00:00", "2038-01-01 00:00:00", "0=0=1000,20001=1=2"});
    vipGift.row({2, 500, "2014-01-01 00:00:00", "2038-01-01 00:00:00", "6=0=50"});
    tables.push_back(vipGift);
}

void addPets(std::vector<ConfigTable>& tables) {
    // talentValue is a flat list of pairs without a leading count, each a TalentID of
    // L_PetTalentInfo and its number: "3001,150,3002,75" gives 150 for 3001 and 75 for 3002.
    ConfigTable pets("L_PetInfo", "PetID PetColorID ValueMin ValueMax talentValue:text GetPath:text", "PetID");
    pets.row({46101, 6, 10, 20, "3001,150,3002,75", "1,2"});
    pets.row({47201, 7, 20, 30, "3001,200", "2"});
    tables.push_back(pets);

    ConfigTable exp("L_PetExp", "LevelID Exp", "LevelID");
    exp.row({1, 100}).row({2, 250}).row({3, 500});
    tables.push_back(exp);

    ConfigTable talents("L_PetTalentInfo", "TalentID RelateID:text", "TalentID");
    talents.row({3001, "5304"}).row({3002, "5305"});
    tables.push_back(talents);

    ConfigTable colours(
        "L_PetColor", "PetColorID LevelUpPoint DefaultExp TrainMaxVlaue MaxBlood MaxBloodAdd BaseSoliders AddSoliders",
        "PetColorID");
    colours.row({6, 2, 0, 100, 100, 10, 100, 10}).row({7, 3, 50, 150, 120, 12, 150, 15});
    tables.push_back(colours);

    ConfigTable synthesis("L_PetSyn", "ElementID ElementCount PetID", "ElementID");
    synthesis.row({56101, 10, 46101}).row({57201, 20, 47201});
    tables.push_back(synthesis);

    // These texts are flat lists, so one value left out shifts the ones after it. AddPositionPoint
    // has seven values in row 1 and ten in row 2, which ends in "9,9,9", so its length is not
    // fixed.
    ConfigTable stars("L_PetStar",
                      "PetStarLevel StarCount GameMoney:text TalentInfo:text StarPoint:text AddSoliders:text "
                      "AddPositionPoint:text",
                      "PetStarLevel");
    stars.row({1, 1, "0,1000", "3001,10", "1,5", "1,100", "1,3001,1.5,3002,2.0,3003,0.5"});
    stars.row({2, 2, "0,2000,6,10", "3001,20,3002,10", "1,10", "1,200", "1,3001,2.5,3002,3.0,3003,1.0,9,9,9"});
    tables.push_back(stars);

    // The number of pairs varies: Cost has one in row 1 and two in row 2, "0,500" and "6,10". The
    // odds add up to 0.8 in row 1 and to 1 in row 2.
    ConfigTable training("L_PetTrain", "TrainTyp Cost:text Probability:text", "TrainTyp");
    training.row({1, "0,1000", "1,0.5,2,0.3"}).row({2, "0,500,6,10", "1,0.6,2,0.4"});
    tables.push_back(training);

    ConfigTable recruiting("L_PetRecruiting", "RecruitingType Probability:text Cost:text MaxCount", "RecruitingType");
    recruiting.row({1, "6,0.7,7,0.25,8,0.05", "0,5000", 10}).row({2, "7,0.6,8,0.3,9,0.1", "6,100", 5});
    tables.push_back(recruiting);

    ConfigTable souls("L_EquipPetInfo", "PEquipID Pcolor Value AttributeID GoldMoney", "PEquipID");
    souls.row({21611, 6, 10, 40001, 100}).row({21711, 7, 20, 40002, 200});
    tables.push_back(souls);

    // Each group in these lists opens with 6 or 7, the Pcolor values of L_EquipPetInfo. Groups are
    // pairs except in ResolutionCount, where they are triples: "6,2,5,7,3,8" is 2 and 5 for 6,
    // then 3 and 8 for 7.
    ConfigTable soulLevels("L_EquipPetLevel",
                           "Elv Value:text Moneycost:text GoodCost:text success:text ResolutionCount:text NeedPetLevel "
                           "NeedSameColorEquip",
                           "Elv");
    soulLevels.row({1, "6,5,7,8", "6,100,7,200", "6,1,7,2", "6,85,7,70", "6,2,5,7,3,8", 1, 0});
    soulLevels.row({2, "6,10,7,16", "6,200,7,400", "6,2,7,4", "6,75,7,60", "6,3,6,7,4,9", 10, 1});
    tables.push_back(soulLevels);

    ConfigTable suits("L_EquipPetExtra", "EquipExtraID PEquipID Pcount AttributeID Value", "EquipExtraID");
    suits.row({1, 21611, 2, 40001, 5}).row({2, 21711, 2, 40002, 8});
    tables.push_back(suits);

    ConfigTable attributes("L_PetAttribute", "PAttribute AttributeValue", "PAttribute");
    attributes.row({40001, 250}).row({40002, 100});
    tables.push_back(attributes);

    ConfigTable attributeInfo("L_PetAttributeInfo", "AttributeType RelateID:text", "AttributeType");
    attributeInfo.row({1, "40001"}).row({2, "40002"});
    tables.push_back(attributeInfo);

    // Only levels 1 and 10 have rows, so a level between them finds no exact match.
    ConfigTable recruitCost("L_PetRecruitCost", "Level JuniorRecruit MiddleRecruit", "Level");
    recruitCost.row({1, 1000, 5000}).row({10, 2000, 8000});
    tables.push_back(recruitCost);
}

} // namespace

// Builds the whole set anew on each call and keeps nothing, so a caller may change its tables
// without affecting the next call.
std::vector<ConfigTable> developmentTables() {
    std::vector<ConfigTable> tables;
    addBuildings(tables);
    addCityTables(tables);
    addGoodsAndFarm(tables);
    addQuests(tables);
    addSmallTables(tables);
    addPets(tables);
    return tables;
}

// Takes the names from the built tables, so the two lists cannot drift apart, at the price of
// building the rows as well.
std::vector<std::string> configTableNames() {
    std::vector<std::string> names;
    for (const auto& table : developmentTables())
        names.push_back(table.name());
    return names;
}

} // namespace assetbuilder
