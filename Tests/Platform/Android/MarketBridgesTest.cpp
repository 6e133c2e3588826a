/*
 * Calls the game's store, achievement and install-tracking bridges and compares what reaches the
 * Java shell, kept by ShellRecorder as one text line per call, with the exact lines expected.
 * Argument order and number formatting are therefore part of what is checked. The launch tests
 * follow the market type instead: the shell reports it, MarketAPI keeps it, and MarketConfigData
 * uses it to pick its configuration entry. The other tests first put the last server, the player
 * ID or the recharge table into the game's singletons, because the bridges add those values to the
 * calls themselves. Recorded lines pile up until cleared, so a second round within a test clears
 * them first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Dictionary.h"
#include "Engine/String.h"
#include "Engine/UserDefault.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GeneralClass/GameRecordModule.h"
#include "GameFramework/GameClass/Modules/VIP/CMoreMoneyDataManage.h"
#include "GameFramework/GamePlatform/MarketConfigData.h"
#include "Platform/Android/AppsFlyerTracking.h"
#include "Platform/Android/GoogleAchievements.h"
#include "Platform/Android/MarketAPI.h"
#include "Tests/Support/MarketLaunch.h"
#include "Tests/Support/ShellClassSwap.h"
#include "Tests/Support/ShellRecorder.h"

using testing_support::GameAssets;
using testing_support::MarketLaunch;
using testing_support::ShellClassSwap;
using testing_support::ShellRecorder;

namespace {

const char* const kStoreHandler = "com/vondu/MarketInterface/MarketHandler";

// Extends the market launch fixture with an initialised game record module, whose settings
// dictionary is where setLastLogin writes. Nothing is launched in SetUp, so a test that needs a
// market type calls launch or initMarket itself.
class Bridges : public MarketLaunch {
protected:
    void SetUp() override {
        MarketLaunch::SetUp();
        GameRecordModule::SharedIntance()->InitModule();
    }
    static MarketAPI* market() { return MarketAPI::GetSharedInstance(); }
    // The "name" texts of the login choices "0", "1", … in order.
    static std::vector<std::string> choiceNames(engine::Dictionary* choices) {
        std::vector<std::string> names;
        // Keys are tried as "0", "1", "2" and so on until one is missing, so a gap ends the list:
        // "0", "1", "3" would give two names. Null choices give an empty vector.
        for (int i = 0; choices && choices->get<engine::Dictionary>(std::to_string(i)); ++i)
            names.push_back(choices->get<engine::Dictionary>(std::to_string(i))->valueForKey("name")->str());
        return names;
    }
    // Replaces the whole "LastloginInfo" entry, which the recharge and login-tracking calls read
    // their server from. The ID is stored as text, and "12" reaches the shell as the number 12.
    static void setLastLogin(const char* serverId) {
        engine::Dictionary* last = engine::Dictionary::create();
        last->setObject(engine::String::create(serverId), "ID");
        last->setObject(engine::String::create("127.0.0.1"), "Ip");
        GameRecordModule::SharedIntance()->getGameSettings()->setObject(last, "LastloginInfo");
    }
};

TEST_F(Bridges, BeforeLaunchTheMarketIs509) {
    EXPECT_EQ(market()->getMarketType(), 509);
    // Without a launch there are no login choices, and the empty recorder shows that asking for
    // the type did not call the shell.
    EXPECT_EQ(market()->getMarketShowLoginType(), nullptr);
    EXPECT_TRUE(ShellRecorder::lines().empty());
}

TEST_F(Bridges, TheMultiLanguageMarketReadsTheChosenLanguagesLoginChoices) {
    launch(519, "en", "es");

    // Comparing the whole list also fixes the order and the number of calls: initMarket first,
    // then getMarketType, once each.
    EXPECT_EQ(ShellRecorder::lines(), (std::vector<std::string>{"initMarket()", "getMarketType()"}));
    EXPECT_EQ(market()->getMarketType(), 519);
    EXPECT_EQ(choiceNames(market()->getMarketShowLoginType()), (std::vector<std::string>{"Google", "Facebook"}));
    EXPECT_EQ(market()->getMarketShowLoginType()->get<engine::Dictionary>("0")->valueForKey("ID")->intValue(), 4);
    EXPECT_TRUE(log.hasLine("-------marketType-------- = 519"));
    EXPECT_TRUE(log.hasLine("market path = " + assets.root() + "LocalPlist_es/LoginType.plist")) << log.dump();
    EXPECT_TRUE(log.hasLine("market Type = 519"));

    MarketConfigData* config = MarketConfigData::GetSharedInstance();
    EXPECT_EQ(config->getMarketType(), 519);
    EXPECT_EQ(config->getServerListAddr(), "es.example.test");
    EXPECT_EQ(config->getIconDownloadHttpUrl(), "http://es.example.test/icons/");

    // Changing the language after the first read must leave the choices as they were; the second
    // request has to answer from what was already loaded.
    engine::UserDefault::shared()->setStringForKey("tolvane_appLanguage_hand", "fr");
    EXPECT_EQ(choiceNames(market()->getMarketShowLoginType()), (std::vector<std::string>{"Google", "Facebook"}))
        << "the choices are read once";
}

TEST_F(Bridges, AShellWithoutTheMarketTypeGivesMarketZero) {
    ShellClassSwap swap;
    // With the class emptied, the lookup of getMarketType fails. The type then becomes 0 instead
    // of keeping the 509 it has before a launch, and no shell line can be recorded.
    swap.empty(kStoreHandler);
    market()->initMarket();
    EXPECT_EQ(market()->getMarketType(), 0);
    EXPECT_TRUE(ShellRecorder::lines().empty());
    EXPECT_TRUE(log.contains("get method id of getMarketType error")) << log.dump();
    EXPECT_EQ(choiceNames(market()->getMarketShowLoginType()), (std::vector<std::string>{"Guest", "Facebook"}))
        << "from LocalPlist";
    EXPECT_EQ(MarketConfigData::GetSharedInstance()->getServerListAddr(), "127.0.0.1") << "the entry \"0\"";
}

TEST_F(Bridges, AMarketWithoutLoginChoicesHasNone) {
    assetbuilder::PlistValue markets = GameAssets::marketConfig();
    // The entry is written before launch so that it is in place when the configuration is read. It
    // holds a server address and nothing else, which shows that missing login choices do not keep
    // the rest of the entry from loading.
    markets.set("522", GameAssets::texts({{"ServerListAddr", "kr.example.test"}}));
    assets.write("LocalPlist_General/MarketConfig.plist", markets);
    launch(522);
    EXPECT_EQ(market()->getMarketShowLoginType(), nullptr);
    EXPECT_EQ(MarketConfigData::GetSharedInstance()->getServerListAddr(), "kr.example.test");
}

TEST_F(Bridges, RechargeHandsTheShellTheLastServerThePlayerAndThePackage) {
    setLastLogin("12");
    GeneralDataManage::GetIntance()->SetPlayID(900);
    CMoreMoneyDataManage* money = GeneralDataManage::GetIntance()->GetMoreMoneyDataManage();
    // The two entries differ in price and amount, so a lookup that returned the wrong one would
    // show in the recorded line. ID 8 is left out on purpose for the second call below.
    for (int id : {3, 7}) {
        RechargeInfo* info = new RechargeInfo();
        info->id = id;
        info->type = 1;
        info->price = id == 7 ? 4.99f : 1.5f;
        info->amount = id == 7 ? 500 : 100;
        money->AddRechargeInfo(id, info);
    }
    // The line for 7 reads: recharge ID 7, last server 12, player 900, price 4.99, amount 500.0,
    // then the second argument 1. ID 8 has no entry, so its price and amount go out as 0.0, but
    // the call is still made.
    market()->rechargeMoney(7, 1);
    market()->rechargeMoney(8, 0);
    EXPECT_EQ(ShellRecorder::lines(), (std::vector<std::string>{"marketGotoRecharge(7, 12, 900, 4.99, 500.0, 1)",
                                                                "marketGotoRecharge(8, 12, 900, 0.0, 0.0, 0)"}));

    ShellRecorder::clear();
    // With no last login stored, the server argument falls back to 0 while the player and the
    // package stay as they were.
    GameRecordModule::SharedIntance()->getGameSettings()->removeObjectForKey("LastloginInfo");
    market()->rechargeMoney(3, 0);
    EXPECT_EQ(ShellRecorder::lines(), (std::vector<std::string>{"marketGotoRecharge(3, 0, 900, 1.5, 100.0, 0)"}));
}

TEST_F(Bridges, TheOtherStoreCallsPassTheirArgumentsOn) {
    market()->openLoginInterface(5);
    market()->facebookShareAPI("my beast");
    market()->openMarketCenter();
    GoogleAchievements::GetSharedInstance()->UnlockGoolgeAchievements("GA_CITY_HALL_5");
    // An empty achievement name is passed on like any other; the bridge does not filter it.
    GoogleAchievements::GetSharedInstance()->UnlockGoolgeAchievements("");
    GoogleAchievements::GetSharedInstance()->SumitLeaderboard("LB_LORD_CITY_HALL_LEVEL", 5);
    EXPECT_EQ(
        ShellRecorder::lines(),
        (std::vector<std::string>{"openLoginInterface(5)", "sendMessageFbShare(\"my beast\")", "openMarketCenter()",
                                  "UnlockAchievements(\"GA_CITY_HALL_5\")", "UnlockAchievements(\"\")",
                                  "SumitLeaderboard(\"LB_LORD_CITY_HALL_LEVEL\", 5)"}));
}

TEST_F(Bridges, InstallTrackingSendsTheLastServerAndThePlayerAtLogin) {
    AppsFlyerTracking* tracking = AppsFlyerTracking::GetSharedInstance();
    // This login comes before a server or a player is set and sends 0 for both. The second one
    // sends 31 and 4242, so the values are read at the time of the call and not kept from the
    // first.
    tracking->AfTracking_Login();
    setLastLogin("31");
    GeneralDataManage::GetIntance()->SetPlayID(4242);
    tracking->AfTracking_Login();
    tracking->AfTracking_Levelhero(17);
    tracking->AfTracking_Levelbuilding(6);
    tracking->AfTracking_Tutorial();
    tracking->AfTracking_Online();
    EXPECT_EQ(
        ShellRecorder::lines(),
        (std::vector<std::string>{"AfTracking_Login(0, 0)", "AfTracking_Login(31, 4242)", "AfTracking_Levelhero(17)",
                                  "AfTracking_Levelbuilding(6)", "AfTracking_Tutorial()", "AfTracking_Online()"}));
}

} // namespace
