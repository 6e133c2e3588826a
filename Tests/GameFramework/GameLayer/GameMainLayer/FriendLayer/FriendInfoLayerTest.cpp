// The profile popup: what an uncached id asks for, the rows of a loaded profile, the status table with its
// button states, the war, favourite and farm buttons, the alliance line, and the three listener slots cleared on
// every way of closing, with the answer arriving afterwards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Sprite.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/Modules/Alliance/CAllianceInfoDataManage.h"
#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfo.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfoQueueDataManage.h"
#include "GameFramework/GameClass/Modules/Military/BarbackNetModule.h"
#include "GameFramework/GameClass/Modules/Military/CPlayMilitaryRelation.h"
#include "GameFramework/GameClass/GamePlayer/CGamePlayer.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineImages.h"
#include "GameFramework/GameLayer/GameMainLayer/FarmLayer/ccFarmInfo.h"
#include "GameFramework/GameLayer/GameMainLayer/FriendLayer/FriendInfoLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/FriendLayer/FriendLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "GameFramework/GamePlatform/MarketConfigData.h"
#include "Platform/Android/MarketAPI.h"
#include "Tests/GameFramework/GameClass/Modules/Alliance/AllianceFixture.h"
#include "Tests/GameFramework/GameClass/Modules/Storage/StorageProtocolFixture.h"

namespace {

using storage_testing::SentCommand;
using testing_support::bodyOf;

// Lies above 1000000, the highest id for which no profile is requested, and differs from the
// numbers used to fill the favourites list.
constexpr int kOther = 1234567;

// Drives the popup through the caches and stores it reads: the tests place profiles, wars and
// favourites there, open the popup and compare its rows, its buttons and the commands it sends.
class ProfilePopup : public storage_testing::StorageProtocolTest {
protected:
    void SetUp() override {
        StorageProtocolTest::SetUp();
        enter();
        military = hub->GetPlayMilitaryRelationPointer();
    }
    // channel() replaces both market singletons. They are destroyed here so that a channel chosen
    // by one test doesn't reach the next, and before the base class takes down its own session.
    void TearDown() override {
        MarketAPI::DestroyInstance();
        MarketConfigData::DestroyInstance();
        StorageProtocolTest::TearDown();
    }
    // A loaded profile in the cache.
    PlayerInfo profile(int id, int camp = 1, int x = 12, int y = 34, int protection = 0) {
        PlayerInfo info;
        info.playerID = id;
        info.camp = camp;
        info.mName = "Lord" + std::to_string(id);
        info.headIcon = 3;
        info.level = 17;
        info.castleLevel = 6;
        info.civilization = 420;
        info.cellX = x;
        info.cellY = y;
        info.cityState = protection;
        return info;
    }
    // Caching an id again replaces what the popup will read for it; the tests use this to change a
    // player while the popup is open.
    void cache(const PlayerInfo& info) { hub->GetPlayerInfoDataPointer()->AddPlayInfo(&info); }
    // The popup as an opener makes it: the shown one under tag 38, else a new one at z 3.
    FriendInfoLayer* open(int id) {
        auto* shown = dynamic_cast<FriendInfoLayer*>(GeneralLayerManager::getInstance()->GetUILayerByTag(38));
        if (!shown) {
            shown = FriendInfoLayer::create();
            GeneralLayerManager::getInstance()->AddLayerToCurScene(shown, 3, kTagFriendInfoLayer);
        }
        shown->SetPlayerID(id);
        return shown;
    }
    static std::string value(FriendInfoLayer* popup, FriendInfoLayer::Value row) {
        return popup->getValueLabel(row)->getString();
    }
    // Order matters: the old singletons go first, then the platform's answer is put in place, and
    // then initMarket() asks for it. The recorder is cleared last, so this query doesn't show up
    // in a test's own calls.
    void channel(int market) {
        MarketAPI::DestroyInstance();
        MarketConfigData::DestroyInstance();
        testing_support::ShellRecorder::answer("getMarketType", std::to_string(market));
        MarketAPI::GetSharedInstance()->initMarket();
        testing_support::ShellRecorder::clear();
    }
    static std::vector<std::string> names() { return testing_support::sentCommandNames(); }
    CPlayMilitaryRelation* military = nullptr;
};

// The limit is exclusive: 1000001 is asked for and shows a provisional name made of "player" and
// the id, while 1000000 sends nothing and leaves the id row empty. In both cases the default head
// is shown and the buttons stay off.
TEST_F(ProfilePopup, AnUncachedIdAboveTheFirstPlayerIsAskedForAtOnce) {
    struct Case {
        int id;
        std::string idValue;
        std::vector<std::string> sent;
    } cases[] = {
        {1000001, "player1000001", {"4114/20"}},
        {1000000, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        testing_support::ShellRecorder::clear();
        FriendInfoLayer* popup = FriendInfoLayer::create();
        GeneralLayerManager::getInstance()->AddLayerToCurScene(popup, 3, kTagFriendInfoLayer);
        CAllianceInfoDataManage::GetIntance()->setDelegate(nullptr);
        popup->SetPlayerID(c.id);
        EXPECT_EQ(popup->getHeadSprite()->getResourceName(), "EP0.jpg");
        EXPECT_EQ(value(popup, FriendInfoLayer::kID), c.idValue);
        // Only the 4114 commands are compared, because opening may send alliance requests as well.
        std::vector<std::string> profileRequests;
        for (const SentCommand& s : sentOf(4114))
            profileRequests.push_back(s.name());
        EXPECT_EQ(profileRequests, c.sent);
        if (!c.sent.empty()) {
            EXPECT_EQ(sentOf(4114)[0].body, bodyOf([&](CommandMessage& m) { m.WriteInt(1); m.WriteInt(c.id); }));
            // The popup serves as listener through several base classes; the cast says which of
            // them the queue has to hold.
            EXPECT_EQ(PlayerInfoQueueDataManage::GetsharedInstance(PlayerInfoQueueDataManageType_Immediate)
                          ->getDelegate(),
                      static_cast<PlayerInfoQueueInitDelegate*>(popup));
        }
        for (CCMenuItemButton* b : {popup->getWarButton(), popup->getFavoriteButton(), popup->getFarmButton()})
            EXPECT_FALSE(b->isEnabled());
        GeneralLayerManager::getInstance()->closeLayer(popup, true);
    }
}

TEST_F(ProfilePopup, ALoadedProfileFillsTheRows) {
    // The march time is measured from the player's own castle, so his profile has to be in the
    // cache too.
    cache(profile(kPlayer, 2, 10, 30));
    for (int camp = 1; camp <= 4; ++camp) {
        SCOPED_TRACE(camp);
        PlayerInfo other = profile(kOther, camp, 13, 34);
        // Icon 127 has no picture of its own here and has to fall back to the default head.
        other.headIcon = camp == 4 ? 127 : 3;
        // Set for the second camp alone. As the popup is reused, the third round also proves that
        // the badge disappears again.
        other.vipShown = camp == 2 ? 1 : 0;
        cache(other);
        FriendInfoLayer* popup = open(kOther);
        static const char* const icons[] = {"tanlent_attack.png", "tanlent_defend.png", "tanlent_intelligence.png",
                                            "tanlent_balance.png"};
        // Camps count from 1 and the array from 0.
        EXPECT_EQ(popup->getTalentIcon()->getResourceName(), icons[camp - 1]);
        EXPECT_EQ(popup->getHeadSprite()->getResourceName(), camp == 4 ? "EP0.jpg" : GetIconImvByTag(3));
        EXPECT_EQ(popup->getVipBadge()->isVisible(), camp == 2);
        EXPECT_EQ(value(popup, FriendInfoLayer::kID), "1234567");
        EXPECT_EQ(value(popup, FriendInfoLayer::kName), "Lord1234567");
        EXPECT_EQ(value(popup, FriendInfoLayer::kLevel), "17");
        EXPECT_EQ(value(popup, FriendInfoLayer::kCivility), "420");
        EXPECT_EQ(value(popup, FriendInfoLayer::kCastleLevel), "6");
        EXPECT_EQ(value(popup, FriendInfoLayer::kCoordinates), "34:Y 13:X") << "store channel 509";
        // (10, 30) to (13, 34): 5 cells of 180 s.
        EXPECT_EQ(value(popup, FriendInfoLayer::kMarchTime), "00:15:00");
        EXPECT_TRUE(popup->getFarmButton()->isEnabled());
    }
    EXPECT_EQ(GeneralLayerManager::getInstance()->GetUILayerByTag(38)->getChildrenCount() > 0, true);
    // The order of the coordinates depends on the store channel. Opening again refills the popup
    // that is already shown, which now reads channel 519 and puts X first.
    channel(519);
    FriendInfoLayer* popup = open(kOther);
    EXPECT_EQ(value(popup, FriendInfoLayer::kCoordinates), "X:13 Y:34");
}

// Several rows set more than one condition to fix the order of the tests: the own player comes
// before protection, novice protection before a declared war, and a declared war before a battle.
// Only the last row, where nothing matches, leaves the war button on. The favourite button is off
// for the own player alone.
TEST_F(ProfilePopup, TheFirstMatchingStatusDecidesTheWarButton) {
    struct Case {
        const char* name;
        int id;
        int protection;
        bool declared, battle, attacker;
        const char* status;
        bool war, favourite;
    } cases[] = {
        {"own", kPlayer, 1, true, false, false, "自己", false, false},
        {"novice", kOther, 1, true, true, false, "新手保护", false, true},
        {"truce", kOther, 2, false, false, false, "免战", false, true},
        {"exile", kOther, 3, false, false, false, "流亡", false, true},
        {"declared", kOther, 0, true, true, false, "已宣战", false, true},
        {"battle", kOther, 0, false, true, false, "战斗", false, true},
        {"attacker", kOther, 0, false, false, true, "战斗", false, true},
        {"normal", kOther, 0, false, false, false, "正常", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Battles the player began and attacks against him are kept in separate lists with
        // separate clear calls; without both, a case would inherit the status of the one before.
        military->ClearAllData();
        military->ClearAllPassivityBattle();
        if (c.declared) military->AddBeginBattle(c.id);
        if (c.battle) military->AddBattle(c.id);
        if (c.attacker) military->AddPassivityBattle(c.id);
        cache(profile(c.id, 1, 1, 1, c.protection));
        FriendInfoLayer* popup = open(c.id);
        EXPECT_EQ(value(popup, FriendInfoLayer::kStatus), c.status);
        EXPECT_EQ(popup->getWarButton()->isEnabled(), c.war);
        EXPECT_EQ(popup->getFavoriteButton()->isEnabled(), c.favourite);
        EXPECT_TRUE(popup->getFarmButton()->isEnabled());
    }
}

// The button is on throughout the two refusals, so the press has to test the conditions itself and
// can't rely on the state from the last refill.
TEST_F(ProfilePopup, WarIsRefusedInTruceAndWhenDeclaredElseSentAndTheAnswerDisablesIt) {
    cache(profile(kOther));
    FriendInfoLayer* popup = open(kOther);
    ASSERT_TRUE(popup->getWarButton()->isEnabled());

    // Property 5020 puts the player himself in truce; the profile's cityState tells about the
    // other one.
    hub->GetPlayerSceneDataPointer()->SetPlayerProperty(OperateType_Set, 5020, 1);
    popup->pressBTNWar();
    EXPECT_EQ(alertText(), "你处于免战状态,无法宣战!");
    closeAlert();
    // Taken back before the next press, or the truce alert would appear again in place of the one
    // for a declared war.
    hub->GetPlayerSceneDataPointer()->SetPlayerProperty(OperateType_Set, 5020, 0);
    military->AddBattle(kOther);
    popup->pressBTNWar();
    EXPECT_EQ(alertText(), "您已对该玩家宣战");
    closeAlert();
    // Checked after both refusals, so neither of them may have sent anything.
    EXPECT_TRUE(sentOf(4110).empty());

    military->ClearAllData();
    popup->pressBTNWar();
    const std::vector<SentCommand> sent = sentOf(4110);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name(), "4110/11");
    EXPECT_EQ(sent[0].body, bodyOf([](CommandMessage& m) { m.WriteInt(kOther); }));
    BarbackNetModule* module = BarbackNetModule::GetsharedInstance();
    EXPECT_EQ(module->GetViewDelegate(), static_cast<ViewShowRefreshDelegate*>(popup));
    // The answer carries a success byte and the opponent's id. It disables the button and also
    // ends the popup's time as the module's listener.
    push(4110, 12, [](CommandMessage& m) { m.WriteByte(1); m.WriteInt(kOther); });
    EXPECT_FALSE(popup->getWarButton()->isEnabled());
    EXPECT_EQ(module->GetViewDelegate(), nullptr);
}

TEST_F(ProfilePopup, FavouritesAreRefusedWhenHeldOrAtTheLimit) {
    cache(profile(kOther));
    FriendInfoLayer* popup = open(kOther);
    // The limit is 50 entries: with 50 held the next is refused, with 49 the fiftieth is sent. A
    // player already in the list gets his own message and is not sent again.
    struct Case {
        int others;
        bool already;
        const char* alert;
    } cases[] = {{0, true, "此玩家已经在收藏列表"}, {50, false, "收藏玩家个数达到上限!"}, {49, false, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.others);
        military->ClearCollectionList();
        // The filler ids run from 2000000 to at most 2000049 and so can't collide with kOther,
        // which would turn the limit case into a duplicate.
        for (int i = 0; i < c.others; ++i)
            military->AddCollectionPlayer(2000000 + i);
        if (c.already) military->AddCollectionPlayer(kOther);
        popup->BattleStateCheck();
        testing_support::ShellRecorder::clear();
        closeAlert();
        popup->pressBTNFavorites();
        EXPECT_EQ(alertText(), c.alert);
        const std::vector<SentCommand> sent = sentOf(4110);
        if (*c.alert) {
            EXPECT_TRUE(sent.empty());
        } else {
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0].name(), "4110/9");
            EXPECT_EQ(sent[0].body, bodyOf([](CommandMessage& m) { m.WriteInt(kOther); }));
            // No answer has been pushed yet: the favourite button goes off on sending, whereas the
            // war button waits for the server.
            EXPECT_FALSE(popup->getFavoriteButton()->isEnabled());
        }
    }
}

TEST_F(ProfilePopup, TheFarmButtonClosesTheWindowsAndAsksForHisFarm) {
    cache(profile(kOther));
    GeneralLayerManager::getInstance()->AddLayerToCurScene(FriendLayer::create(), 2, kTagFriendLayer);
    FriendInfoLayer* popup = open(kOther);
    // Keeps the popup alive after it has left the scene, so that its parent can still be read.
    engine::RefPtr<FriendInfoLayer> held(popup);
    // Cleared after the windows have opened, so the single hideWebView call belongs to the press.
    testing_support::ShellRecorder::clear();
    popup->pressBTNFarm();
    EXPECT_EQ(testing_support::ShellRecorder::callsOf("hideWebView").size(), 1u);
    EXPECT_EQ(popup->getParent(), nullptr);
    EXPECT_EQ(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagFriendLayer), nullptr);
    EXPECT_TRUE(busy()) << "the farm scene's state is being asked for";
}

// The friends window and the farm news are both open, and the mode makes the popup close the news.
// All three layers are gone in the end, and the farm is asked for as in the normal mode.
TEST_F(ProfilePopup, InTheFarmNewsModeTheFarmButtonClosesTheFarmNewsInstead) {
    cache(profile(kOther));
    GeneralLayerManager* screens = GeneralLayerManager::getInstance();
    screens->AddLayerToCurScene(FriendLayer::create(), 2, kTagFriendLayer);
    screens->AddLayerToCurScene(ccFarmInfo::create(), 2, kTagccFarmInfo);
    CustomIndicator::sharedInstance()->StopRunning(); // the news' own first request
    FriendInfoLayer* popup = open(kOther);
    engine::RefPtr<FriendInfoLayer> held(popup);
    // Has to be set before the press, which reads the mode to choose the window to close.
    popup->SetInfoMode(FriendInfoLayer::kFarmNewsMode);
    testing_support::ShellRecorder::clear();
    popup->pressBTNFarm();
    EXPECT_EQ(screens->GetUILayerByTag(kTagccFarmInfo), nullptr);
    // The popup itself leaves the friends window; the farm request then closes the city's screens with it.
    EXPECT_EQ(screens->GetUILayerByTag(kTagFriendLayer), nullptr);
    EXPECT_EQ(testing_support::ShellRecorder::callsOf("hideWebView").size(), 1u);
    EXPECT_EQ(popup->getParent(), nullptr);
    EXPECT_TRUE(busy()) << "the farm scene's state is being asked for";
}

TEST_F(ProfilePopup, WhileActiveTheAnswersRefillTheStatusAndTheWholePopup) {
    PlayerInfo other = profile(kOther);
    cache(other);
    FriendInfoLayer* popup = open(kOther);
    EXPECT_EQ(value(popup, FriendInfoLayer::kStatus), "正常");
    other.cityState = 2;
    other.level = 30;
    // Changing the cache doesn't touch the popup by itself; it waits for one of the two callbacks
    // below.
    cache(other);
    // The battle callback refills the status and buttons from the cache and leaves the other rows
    // alone, so the level stays at 17 until the profile callback refills everything.
    popup->STC_BtnBattleBack();
    EXPECT_EQ(value(popup, FriendInfoLayer::kStatus), "免战");
    EXPECT_FALSE(popup->getWarButton()->isEnabled());
    EXPECT_EQ(value(popup, FriendInfoLayer::kLevel), "17") << "only the status and buttons";
    popup->STC_PlayerInfoBack();
    EXPECT_EQ(value(popup, FriendInfoLayer::kLevel), "30");
}

// Without an alliance one answer settles the line: the id 0 gives "无". With alliance 9 the record
// and a further answer have to arrive before the name is shown. In both cases the popup gives up
// the alliance listener slot once the line is final.
TEST_F(ProfilePopup, TheAllianceLineOfAnotherPlayerIsFetchedThenFiltered) {
    using namespace alliance_testing;
    struct Case {
        unsigned aid;
        const char* shown;
    } cases[] = {{0, "无"}, {9, "Wolves"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.aid);
        // Empties the alliance store, so the line has to be fetched again in each round.
        CAllianceInfoDataManage::GetIntance()->InitData();
        // Gives the rounds different players, 1234567 and 1234576, so the second can't meet an
        // answer stored for the first.
        const int id = kOther + static_cast<int>(c.aid);
        cache(profile(id));
        FriendInfoLayer* popup = FriendInfoLayer::create();
        GeneralLayerManager::getInstance()->AddLayerToCurScene(popup, 2, kTagFriendInfoLayer);
        popup->SetPlayerID(id);
        EXPECT_EQ(value(popup, FriendInfoLayer::kAlliance), "正在获取");
        EXPECT_EQ(CAllianceInfoDataManage::GetIntance()->getDelegate(), static_cast<AllianceManagerProtocol*>(popup));
        // The answer pairs the player's id with his alliance id.
        push(4108, 2, withResult(1, u32s({static_cast<unsigned>(id), c.aid})));
        if (c.aid) {
            push(4108, 8, recordBody(c.aid, 77, "Wolves", 3, 2, 10));
            push(4108, 10, withResult(1, u32s({c.aid, 5})));
        }
        EXPECT_EQ(value(popup, FriendInfoLayer::kAlliance), c.shown);
        EXPECT_EQ(CAllianceInfoDataManage::GetIntance()->getDelegate(), nullptr);
        GeneralLayerManager::getInstance()->closeLayer(popup, true);
    }
}

// For the own player the popup asks with 4108/1 and runs the busy indicator, which has to stop
// when the answer comes. The alliance id 0 in the answer means that he has none.
TEST_F(ProfilePopup, TheOwnPlayersAllianceLineIsTheOwnAllianceFetchedUnderTheIndicator) {
    CAllianceInfoDataManage::GetIntance()->InitData();
    cache(profile(kPlayer));
    testing_support::ShellRecorder::clear();
    FriendInfoLayer* popup = open(kPlayer);
    EXPECT_TRUE(busy());
    EXPECT_EQ(CAllianceInfoDataManage::GetIntance()->getDelegate(), static_cast<AllianceManagerProtocol*>(popup));
    std::vector<std::string> alliance;
    for (const SentCommand& s : sentOf(4108))
        alliance.push_back(s.name());
    EXPECT_EQ(alliance, (std::vector<std::string>{"4108/1"})) << "the own alliance id, not another player's";
    push(4108, 2, alliance_testing::withResult(1, alliance_testing::u32s({kPlayer, 0})));
    EXPECT_FALSE(busy());
    EXPECT_EQ(CAllianceInfoDataManage::GetIntance()->getDelegate(), nullptr);
    EXPECT_EQ(value(popup, FriendInfoLayer::kAlliance), "无");
}

TEST_F(ProfilePopup, EveryWayOfClosingWithdrawsFromTheThreeSlots) {
    // kClose is the popup's close button, kFarm its farm button, and kRemoved a removal from
    // outside in which none of the popup's own buttons is involved.
    enum Way { kClose, kFarm, kRemoved };
    for (Way way : {kClose, kRemoved, kFarm}) { // the farm last: it leaves the city
        SCOPED_TRACE(way);
        CAllianceInfoDataManage::GetIntance()->InitData();
        // A war left over from the previous round would make the press below end in a refusal, and
        // the war slot would stay empty.
        military->ClearAllData();
        cache(profile(kOther));
        FriendInfoLayer* popup = FriendInfoLayer::create();
        // The reference lets the popup outlive its closing, so it can be inspected after the late
        // answers.
        engine::RefPtr<FriendInfoLayer> held(popup);
        GeneralLayerManager::getInstance()->AddLayerToCurScene(popup, 2, kTagFriendInfoLayer);
        popup->SetPlayerID(kOther);
        popup->pressBTNWar();
        PlayerInfoQueueDataManage* queue =
            PlayerInfoQueueDataManage::GetsharedInstance(PlayerInfoQueueDataManageType_Immediate);
        // Placed by hand, because the profile is already cached and the popup takes this slot when
        // it has to ask for one.
        queue->setDelegate(popup);
        // All slots have to be occupied before closing; otherwise the null checks afterwards would
        // prove nothing.
        ASSERT_EQ(CAllianceInfoDataManage::GetIntance()->getDelegate(), static_cast<AllianceManagerProtocol*>(popup));
        ASSERT_EQ(BarbackNetModule::GetsharedInstance()->GetViewDelegate(), static_cast<ViewShowRefreshDelegate*>(popup));
        if (way == kClose) popup->closeButtonCallBack();
        if (way == kFarm) popup->pressBTNFarm();
        if (way == kRemoved) GeneralLayerManager::getInstance()->closeLayer(popup, true);
        EXPECT_EQ(queue->getDelegate(), nullptr);
        EXPECT_EQ(CAllianceInfoDataManage::GetIntance()->getDelegate(), nullptr);
        EXPECT_EQ(BarbackNetModule::GetsharedInstance()->GetViewDelegate(), nullptr);
        // Late answers reach no popup.
        push(4110, 12, [](CommandMessage& m) { m.WriteByte(1); m.WriteInt(kOther); });
        push(4108, 2, alliance_testing::withResult(1, alliance_testing::u32s({kOther, 0})));
        // An accepted war answer disables the button of a listening popup, so a button that is
        // still on shows that the answer didn't get through.
        EXPECT_TRUE(popup->getWarButton()->isEnabled()) << "the closed popup was not told";
        // An indicator or alert raised in this round would otherwise still be there when the next
        // way of closing is tried.
        CustomIndicator::sharedInstance()->StopRunning();
        closeAlert();
    }
}

} // namespace
