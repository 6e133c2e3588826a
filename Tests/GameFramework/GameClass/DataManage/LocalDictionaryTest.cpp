// The per-language dictionaries of the configuration store, from the development property lists: goods names
// and descriptions decoded from the ids' digits and ranges, the localized formats filled in without ever
// being used as printf formats, pet texts, floors, random events, farm pictures, the per-language folder of
// the multi-language market and the store ids of the achievement channels.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "Engine/Array.h"
#include "Engine/Dictionary.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/LanguageManage.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameClass/Modules/Pet/LocalPetDataManage.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "Tests/Support/GameAssets.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/MarketLaunch.h"
#include "Tools/AssetBuilder/DevelopmentPlists.h"

namespace {

using assetbuilder::PlistValue;
using testing_support::GameAssets;

// The description defaults to an empty string, so an entry made from a name alone still carries a
// Describe key.
PlistValue named(const char* name, const char* describe = "") {
    return PlistValue::dictionary().set("Name", name).set("Describe", describe);
}

// The development dictionary of that file, for tests that add entries to it.
PlistValue developmentFile(const std::string& name) {
    // The list is keyed by path, so the folder is put before the bare file name. A name that
    // matches nothing does not fail here: the caller gets an empty dictionary and would write a
    // file holding only the entries it adds.
    for (const auto& file : assetbuilder::developmentDictionaries()) {
        if (file.first == "LocalPlist/" + name) return file.second;
    }
    return PlistValue::dictionary();
}

class LocalDictionaryTest : public ::testing::Test {
protected:
    // The singletons outlive a test, so they are dropped first, and the store is created again
    // only after the four files are written. Created earlier, it could hold texts that lack the
    // added entries.
    void SetUp() override {
        CCLocalizedString::DestoryIntance();
        LocalDataManage::DestoryIntance();
        GeneralDataManage::DestoryIntance();
        // Ids at the edges of the ranges, each in a file where only its own range may look.
        PlistValue goods = developmentFile("ProDescribe.plist");
        // 2500 is entered here and in GameName.plist under different names, so the name that comes
        // back tells which file was asked.
        goods.set("2500", named("Goods 2500"));
        assets.write("LocalPlist/ProDescribe.plist", goods);
        PlistValue properties = developmentFile("GameName.plist");
        properties.set("2500", named("Property 2500"));
        assets.write("LocalPlist/GameName.plist", properties);
        PlistValue equipment = developmentFile("EquipDescribe.plist");
        // These ids all have an entry, so the empty name the tests expect for 6000 comes from the
        // range check and not from a missing text. 50000 lies between the pet ids 46001 and 59999
        // but is answered from this file.
        for (const char* id : {"6000", "6001", "46000", "50000"})
            equipment.set(id, named((std::string("Equipment ") + id).c_str()));
        assets.write("LocalPlist/EquipDescribe.plist", equipment);
        PlistValue pets = developmentFile("PetDes.plist");
        pets.set("46001", named("Pet 46001"));
        pets.set("59999", named("Fragment 59999"));
        assets.write("LocalPlist/PetDes.plist", pets);
        store = LocalDataManage::GetIntance();
        // For gems and runes 5015 names the property that is raised and 5018 the amount: 21023
        // raises 5305 by 30 and is described as "Lord defence +30". 5219 below is the level a
        // piece of equipment requires.
        store->SetSingleKeyProperty(21023, {{5015, 5305}, {5018, 30}});
        store->SetSingleKeyProperty(21011, {{5015, 5304}, {5018, 10}});
        store->SetSingleKeyProperty(21042, {{5015, 5307}, {5018, 20}});
        store->SetSingleKeyProperty(21123, {{5015, 5304}, {5018, 30}});
        store->SetSingleKeyProperty(6101, {{5219, 5}});
        store->SetSingleKeyProperty(9011, {{5219, 95}});
    }
    // Runs before the fixture's members are destroyed, so the store is gone before the assets
    // object it was loaded from.
    void TearDown() override {
        LocalDataManage::DestoryIntance();
        CCLocalizedString::DestoryIntance();
        GeneralDataManage::DestoryIntance();
    }

    GameAssets assets;
    testing_support::LogCapture log;
    // Not owned: DestoryIntance ends its life, and a test that calls it must fetch the pointer
    // again before using it.
    LocalDataManage* store = nullptr;
};

TEST_F(LocalDictionaryTest, GoodsNamesFollowTheIdsDigitsAndRanges) {
    // For gems the last digit of the id is the level, and the kind follows property 5015, not the
    // tens digit: 21023 and 21123 both have tens digit 2, but one is a defence gem and the other
    // an attack rune because SetUp gave them 5305 and 5304.
    const std::pair<int, const char*> names[] = {
        {0, "Silver"}, // the three currencies stand for 5005, 5006 and 5027
        {6, "Gold"},
        {1, "Voucher"},
        {5001, "Grain"},
        {21023, "Level 3 defence gem"},
        {21011, "Level 1 attack gem"},
        {21042, "Level 2 command gem"}, // any other kind
        {21123, "Level 3 attack rune"},
        {21611, "Soul of fangs"}, // pet equipment: the pet texts
        {20001, "Iron chest"},
        {2500, "Goods 2500"}, // first digit 2: the goods file, not the property names
        {6000, ""},
        {6001, "Equipment 6001"},
        {46000, "Equipment 46000"},
        {46001, "Pet 46001"},
        {59999, "Fragment 59999"},
        {50000, "Equipment 50000"},
        {-5, ""},
        {29002, ""},
    };
    for (const auto& n : names)
        EXPECT_EQ(store->GetGoodsName(n.first), n.second) << n.first;
    // The table pins the texts; these lines pin their source, so a currency name can't drift away
    // from the property it stands for.
    EXPECT_EQ(store->GetGoodsName(0), store->GetPropertyName(5005));
    EXPECT_EQ(store->GetGoodsName(6), store->GetPropertyName(5006));
    EXPECT_EQ(store->GetGoodsName(1), store->GetPropertyName(5027));
}

TEST_F(LocalDictionaryTest, GoodsDescriptions) {
    LocalPetDataManage* pets = store->GetLocalPetDataManage();
    // The expected "Attack +15" is put together from three places: 40001 is the pet text "Attack",
    // the base value is 10, and the level 1 row adds 5 for key 6, the same 6 as in this record.
    pets->AddPetEquipInfo(Local_PetEquipInfo{21611, 6, 10, 40001, 100});
    Local_PetEquipLevelUpInfo level;
    level.Elv = 1;
    level.Value = {{6, 5}};
    pets->AddPetEquipLevelUpInfo(level);
    GeneralDataManage::GetIntance()->GetLordDataManagePointer()->SetPlayerProperty(OperateType_Set, 5301, 99);

    const std::pair<int, const char*> descriptions[] = {
        {0, ""},
        {5005, "The common coin"},
        {21023, "Lord defence +30"},
        {21042, "Troops led +20"},
        {21123, "Lord attack +30"},
        {21611, "Attack +15"},
        {20002, "Opens an iron chest"},
        {6101, "Requires:Lv5,Commoner"}, // below 9000: no rank is looked up
        {9011, "Requires:Lv95,Marquis"}, // a required level of 95 asks rank 4
        {6000, ""},
        {-3, ""},
    };
    for (const auto& d : descriptions)
        EXPECT_EQ(store->GetGoodsDescribe(d.first), d.second) << d.first;
}

TEST_F(LocalDictionaryTest, ALocalizedFormatIsFilledInOnlyWhenItTakesTheNumber) {
    // The file is replaced whole, leaving two keys. The first text asks for more than the one
    // number a gem name supplies; the second takes exactly one, and its %% must come out as a
    // single percent sign.
    std::ofstream(assets.root() + "LocalPlist/Localizable", std::ios::trunc)
        << "\"%d级防御宝石\" = \"%s%n %d%% of %d %x\";\n\"%d级攻击宝石\" = \"Attack gem, level %d (100%%)\";\n";
    // The texts loaded earlier must be dropped for the new file to be read. Clearing the log then
    // makes the check for a missing CheckedFormat line speak only of the calls below.
    CCLocalizedString::DestoryIntance();
    log.clear();
    EXPECT_EQ(store->GetGoodsName(21011), "Attack gem, level 1 (100%)");
    EXPECT_FALSE(log.contains("CheckedFormat")) << log.dump();
    // The refused text comes back untouched, %% included, which shows that it never went through a
    // printf call. There %n would write through an argument that was not passed.
    EXPECT_EQ(store->GetGoodsName(21023), "%s%n %d%% of %d %x") << "a text that does not take one number stands";
    EXPECT_TRUE(log.contains("CheckedFormat: the text \"%s%n %d%% of %d %x\" does not take its 1 argument(s)"))
        << log.dump();
}

TEST_F(LocalDictionaryTest, PetTextsFloorsEventsAndPictures) {
    EXPECT_STREQ(store->GetPetName(40001), "Attack") << "40001 to 40005 are read as id + 200";
    EXPECT_STREQ(store->GetPetName(40005), "Soldiers");
    EXPECT_STREQ(store->GetPetName(40006), "");
    EXPECT_STREQ(store->GetPetName(46999), "");
    EXPECT_STREQ(store->GetPetDescribe(46101), "A loyal beast");
    EXPECT_STREQ(store->GetPetOther(47201), "tiger");
    // Pointers are compared here, not texts: two calls must return the same address, so the name
    // is not built in a fresh buffer for each call.
    const char* name = store->GetPetName(46101);
    EXPECT_EQ(name, store->GetPetName(46101)) << "the dictionary's own text";

    // Floors outside the list are clamped to its ends: 0 and -4 give the first floor, 99 the last.
    // The challenge, peerage and grade texts below are not clamped and give an empty string
    // instead.
    EXPECT_EQ(store->GetChallMonPerFloor(0), "Floor one: rats");
    EXPECT_EQ(store->GetChallMonPerFloor(1), "Floor one: rats");
    EXPECT_EQ(store->GetChallMonPerFloor(2), "Floor two: wolves");
    EXPECT_EQ(store->GetChallMonPerFloor(99), "Floor three: the warden");
    EXPECT_EQ(store->GetChallPetMonPerFloor(-4), "Sky floor one");
    EXPECT_EQ(store->GetChallengeDes(1), "Each floor holds a prize");
    EXPECT_EQ(store->GetChallengeDes(2), "");
    EXPECT_EQ(store->GetPeerageName(0), "Commoner");
    EXPECT_EQ(store->GetPeerageName(-1), "");
    EXPECT_EQ(store->GetPeerageName(9), "");
    EXPECT_EQ(store->GetPKGradeName(2), "Knight");
    EXPECT_EQ(store->GetPKGradeName(3), "");
    EXPECT_EQ(store->GetLivenessName(2), "Collect taxes");
    EXPECT_EQ(store->GetPropertyOther(5005), "silver");

    // Collecting 40 draws in a set shows that both texts turn up and nothing else does. If each is
    // equally likely, the chance of missing one is 2 in 2^40.
    std::set<std::string> events;
    for (int i = 0; i < 40; ++i)
        events.insert(store->GetRandEvent(0));
    EXPECT_EQ(events, (std::set<std::string>{"A fierce duel", "A swift strike"}));
    EXPECT_EQ(store->GetRandEvent(1), "") << "an empty list";
    EXPECT_EQ(store->GetRandEvent(2), "");

    int x = -1, y = -1;
    EXPECT_EQ(store->GetFarmSoilStatusImage(1, 1, x, y), "farm1_1.png");
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 5);
    EXPECT_TRUE(log.hasLine("################array count == 3"));
    // x is set back to -1 so that the check below proves a failed lookup leaves the outputs alone;
    // the 10 from the successful call would hide that.
    x = -1;
    EXPECT_EQ(store->GetFarmSoilStatusImage(3, 1, x, y), "");
    EXPECT_EQ(store->GetFarmSoilStatusImage(0, 9, x, y), "");
    EXPECT_EQ(x, -1);
    EXPECT_TRUE(log.hasLine("################array count == 0"));

    float w = 0, h = 0, l = 0, t = 0, s = 0, b = 0;
    store->GetPetAnimationRect(46101, w, h, l, t, s, b);
    EXPECT_FLOAT_EQ(w, 120);
    EXPECT_FLOAT_EQ(s, 0.8f);
    EXPECT_FLOAT_EQ(b, 1);

    // The ids come in file order: 2500, appended by SetUp, is last, though sorting by number would
    // put it first and sorting as text would put it before 29001.
    EXPECT_EQ(store->GetAllProID(), (std::vector<std::string>{"20001", "20002", "23405", "29001", "2500"}));
    EXPECT_NE(store->GetProLocalDescribe(20001), nullptr);
    EXPECT_NE(store->GetEquipLocalDescribe(6101), nullptr);
    EXPECT_NE(store->GetMonsterDescribe(30001), nullptr);
    EXPECT_NE(store->GetCountryDescribe(2), nullptr);
    EXPECT_EQ(store->GetCountryDescribe(9), nullptr);
    for (engine::Dictionary* dict :
         {store->GetMailMessgeDic(), store->GetChatPlistDic(), store->GetQuestDic(), store->GetFarmEventDic(),
          store->GetChatTypeDic(), store->GetRelicEventDic(), store->GetRelicDescribeDic(), store->GetSuitNameDic(),
          store->GetRuinNameDic(), store->GetRuinEventDic()}) {
        // ASSERT rather than EXPECT, since the next line dereferences the pointer.
        ASSERT_NE(dict, nullptr);
        EXPECT_GT(dict->count(), 0u);
    }
    ASSERT_NE(store->GetQuestDic()->get<engine::Dictionary>("Monarch"), nullptr);
    for (engine::Array* array : {store->GetExpeditionTypeAry(), store->GetDayTipsAry(), store->GetvipLevelsDic()}) {
        ASSERT_NE(array, nullptr);
        EXPECT_GT(array->count(), 0u);
    }
}

TEST_F(LocalDictionaryTest, AFileInTheWritableDirectoryTakesThePlaceOfThePackagedOne) {
    // The replacement holds 5005 only. That 5006 then has no name shows the writable file takes
    // over whole and is not merged with the packaged one, which names it "Gold".
    PlistValue names = PlistValue::dictionary();
    names.set("5005", named("Coins"));
    assets.writeWritable("GameName.plist", names);
    LocalDataManage::DestoryIntance();
    store = LocalDataManage::GetIntance();
    EXPECT_EQ(store->GetPropertyName(5005), "Coins");
    EXPECT_EQ(store->GetPropertyName(5006), "");
}

// Launch decides the store channel and, for the multi-language market, the folder of the dictionaries.
class LocalDictionaryChannels : public testing_support::MarketLaunch {
protected:
    // The base class sets up the launch first; the market file is then rewritten with four more
    // channels. Dropping the store last makes the first GetIntance of a test create it under the
    // channel that test launched.
    void SetUp() override {
        MarketLaunch::SetUp();
        PlistValue markets = GameAssets::marketConfig();
        PlistValue entry = PlistValue::dictionary().set("ServerListAddr", "127.0.0.1");
        for (const char* market : {"503", "522", "523", "524"})
            markets.set(market, entry);
        assets.write("LocalPlist_General/MarketConfig.plist", markets);
        LocalDataManage::DestoryIntance();
    }
    void TearDown() override {
        LocalDataManage::DestoryIntance();
        MarketLaunch::TearDown();
    }
};

TEST_F(LocalDictionaryChannels, AchievementIdsOnlyOnTheirChannels) {
    const std::pair<int, const char*> channels[] = {
        {503, "ach_hall5_503"}, {522, "ach_hall5_522"}, {523, ""}, {524, ""}, {509, ""}, {519, ""}, {0, ""}};
    for (const auto& c : channels) {
        // The channel must be set before the store is created, so each pass launches first and
        // then drops the store of the pass before.
        launch(c.first);
        LocalDataManage::DestoryIntance();
        EXPECT_EQ(LocalDataManage::GetIntance()->GetAchievementRankID("GA_CITY_HALL_5"), c.second) << c.first;
    }
    // The loop's last store was fetched under channel 0 and the test does not drop it here; the
    // ids of 503 are expected all the same.
    launch(503);
    EXPECT_EQ(LocalDataManage::GetIntance()->GetAchievementRankID("LB_LORD_CITY_HALL_LEVEL"), "lb_hall_503");
    EXPECT_EQ(LocalDataManage::GetIntance()->GetAchievementRankID("GA_UNKNOWN"), "");
}

TEST_F(LocalDictionaryChannels, TheMultiLanguageMarketReadsTheChosenLanguagesFolder) {
    PlistValue names = PlistValue::dictionary();
    names.set("5005", named("Plata"));
    assets.write("LocalPlist_es/GameName.plist", names);
    // The third argument picks the folder: "es" leads to LocalPlist_es, where 5005 is "Plata". The
    // peerage names were not written there, and no text from another folder steps in for them.
    launch(519, "en", "es");
    EXPECT_EQ(LocalDataManage::GetIntance()->GetPropertyName(5005), "Plata");
    EXPECT_EQ(LocalDataManage::GetIntance()->GetPeerageName(0), "") << "a file the folder lacks is empty";
}

} // namespace
