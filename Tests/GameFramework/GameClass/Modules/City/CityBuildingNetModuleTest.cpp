/*
 * Exercises the city module through its protocol: requests made on net are compared with the
 * recorded command bytes, and reply bytes are fed in to see what they do to records, timers,
 * resources, map pictures, sounds and alerts. Tests usually place buildings and timers first, call
 * enter(), and then send or receive. The small body builders supply the reply layouts that several
 * tests share. Tests of the busy indicator start it before the reply, so that they can tell a
 * reply which stops it from one which leaves it running. A second fixture adds a store channel
 * with achievements.
 */
#include <functional>
#include <string>
#include <vector>

#include "Engine/Scene.h"
#include "Engine/TMXLayer.h"
#include "Engine/TMXTiledMap.h"
#include "GameFramework/GameClass/DataManage/CDataInitNetModule.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GeneralClass/LanguageManage.h"
#include "GameFramework/GameClass/Modules/City/CCBuildSceneModule.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Lord/CPropertyTimerModule.h"
#include "GameFramework/GameClass/Modules/Login/CAccountBindData.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/MilitaryCenterLayer/MilitaryCenterLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/ShopLayer/UseItemLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "GameFramework/GameLayer/LoginLayer/AccountBindLayer.h"
#include "GameFramework/GameMapLayer/CityMap/CityMapLayer.h"
#include "Platform/Android/MarketAPI.h"
#include "Tests/GameFramework/GameClass/Modules/City/CityProtocolFixture.h"
#include "Tests/Support/CityConfiguration.h"

using testing_support::bodyOf;
using testing_support::BodyWriter;
using testing_support::sentCommands;
using testing_support::ShellRecorder;

namespace city_testing {
namespace {

const char kBuildSound[] = "Sound_Android/build.ogg";

// Builds the body of a successful "work has started" reply. A buildId of 0 leaves the field out
// altogether, which is the layout of the upgrade reply; writing a zero there would shift the start
// text and the duration. The lambda copies only the start pointer, so the text must live until the
// writer has run.
BodyWriter started(int cityIndex, int site, int buildId, const char* start, int duration) {
    return [=](CommandMessage& m) {
        m.WriteByte(1);
        m.WriteByte(static_cast<char>(cityIndex));
        m.WriteByte(static_cast<char>(site));
        if (buildId) m.WriteShort(static_cast<short>(buildId));
        m.WriteString(start);
        m.WriteInt(duration);
    };
}

// Builds a success flag followed by city 0 and a site, the layout that the demolition and cancel
// replies share.
BodyWriter siteOf(int site) {
    return [=](CommandMessage& m) {
        m.WriteByte(1);
        m.WriteByte(0);
        m.WriteByte(static_cast<char>(site));
    };
}

// The success flag leads the body, so a single zero byte is a complete failure reply.
BodyWriter failed() {
    return [](CommandMessage& m) { m.WriteByte(0); };
}

// Adds a reason after the zero flag; the move reply (86) uses it to choose its alert.
BodyWriter failedWith(int error) {
    return [=](CommandMessage& m) {
        m.WriteByte(0);
        m.WriteByte(static_cast<char>(error));
    };
}

class CityBuildingProtocol : public CityProtocolTest {};

// ---- requests ----

TEST_F(CityBuildingProtocol, EveryRequestCarriesItsBodyByteForByteAndMostStartTheBusyIndicator) {
    BuildStruct* hall = build(1, 1001, 4);
    enter();
    // This record is never stored in the city. BuildBuilding takes the site and the building id
    // from the record it is handed, so a plain local is enough.
    BuildStruct empty;
    empty.buildIndex = 7;
    empty.buildId = 1003;
    // The two ids travel in the opposite order to the constructor's arguments: the research body
    // below holds 11003 first and 11100 second.
    const TechnicClass interior(11100, 11003);
    // Wrapping each call in a function lets one loop cover methods with different signatures. A
    // new request needs one row: the call, its action number, its exact body and whether it starts
    // the busy indicator.
    const struct {
        const char* name;
        std::function<void()> call;
        unsigned action;
        BodyWriter body;
        bool busy;
    } cases[] = {
        {"build", [&] { net->BuildBuilding(&empty); }, 3,
         [](CommandMessage& m) {
             m.WriteInt(kPlayer);
             m.WriteByte(0);
             m.WriteByte(7);
             m.WriteShort(1003);
         },
         true},
        {"upgrade", [&] { net->UpgradeBuilding(hall); }, 5,
         [](CommandMessage& m) {
             m.WriteInt(kPlayer);
             m.WriteByte(0);
             m.WriteByte(1);
         },
         true},
        {"demolish", [&] { net->BackoutBuilding(hall); }, 7,
         [](CommandMessage& m) {
             m.WriteInt(kPlayer);
             m.WriteByte(0);
             m.WriteByte(1);
         },
         true},
        {"cancel", [&] { net->CancelUpgrade(hall); }, 9,
         [](CommandMessage& m) {
             m.WriteInt(kPlayer);
             m.WriteByte(0);
             m.WriteByte(1);
         },
         true},
        {"speed up", [&] { net->SpeedUpBuilding(hall, SpeedUpType_Point2, 6); }, 11,
         [](CommandMessage& m) {
             m.WriteInt(kPlayer);
             m.WriteByte(0);
             m.WriteByte(1);
             // The speed-up kind goes out as the enumerator's own number: Point2 is 2 here, Point3
             // is 3 and Finish is 0 in later rows. Renumbering the enum would change the protocol.
             m.WriteByte(2);
             m.WriteByte(6);
         },
         true},
        {"city level", [&] { net->MainCityUpgrade(); }, 28, [](CommandMessage& m) { m.WriteInt(kPlayer); }, true},
        {"move", [&] { net->MoveBuilding(3, 9); }, 85,
         [](CommandMessage& m) {
             m.WriteInt(kPlayer);
             m.WriteByte(0);
             // Sites are full ints in a move, whereas build, upgrade and demolish send them as
             // single bytes.
             m.WriteInt(3);
             m.WriteInt(9);
         },
         true},
        {"research", [&] { net->StudyTechnic(&interior); }, 13,
         [](CommandMessage& m) {
             m.WriteInt(kPlayer);
             m.WriteShort(11003);
             m.WriteShort(11100);
         },
         true},
        {"research speed-up", [&] { net->SpeedUpStudy(SpeedUpType_Finish, 1); }, 16,
         [](CommandMessage& m) {
             m.WriteInt(kPlayer);
             m.WriteByte(0);
             m.WriteByte(1);
         },
         true},
        {"research cancel", [&] { net->CancelStudy(); }, 18, [](CommandMessage& m) { m.WriteInt(kPlayer); }, true},
        {"defences", [&] { net->BuildWallDefence(5109, 4); }, 20,
         [](CommandMessage& m) {
             m.WriteInt(kPlayer);
             m.WriteShort(5109);
             m.WriteInt(4);
         },
         true},
        {"defence speed-up", [&] { net->SpeedUpBuildWallDefence(SpeedUpType_Point3, 0); }, 22,
         [](CommandMessage& m) {
             m.WriteInt(kPlayer);
             m.WriteByte(3);
             m.WriteByte(0);
         },
         true},
        {"defence cancel", [&] { net->CancelBuildWallDefence(); }, 24, [](CommandMessage& m) { m.WriteInt(kPlayer); },
         true},
        {"defence demolition", [&] { net->BackoutWallDefence(5109, 3); }, 26,
         [](CommandMessage& m) {
             m.WriteInt(kPlayer);
             m.WriteShort(5109);
             m.WriteInt(3);
         },
         true},
        {"protection", [&] { net->SendSafeResource(5031, 2000); }, 53,
         [](CommandMessage& m) {
             // This body has no player id in front, unlike the other resource and building
             // requests above it.
             m.WriteShort(5031);
             m.WriteInt(2000);
         },
         true},
        {"smithy time", [&] { net->RefreshSmithTime(); }, 34, {}, false},
        {"smithy data", [&] { net->SmithDataRefresh("2014-03-05"); }, 36,
         [](CommandMessage& m) { m.WriteString("2014-03-05"); }, false},
        {"smithy data, none", [&] { net->SmithDataRefresh(nullptr); }, 36, {}, false},
        {"offer", [&] { net->CTS_RequestEquipList(); }, 68, [](CommandMessage& m) { m.WriteInt(0); }, true},
        {"new offer", [&] { net->CTS_RefreshEquip(); }, 70, [](CommandMessage& m) { m.WriteInt(0); }, true},
        {"purchase", [&] { net->CTS_BuyEquipFromSmith(7001); }, 72, [](CommandMessage& m) { m.WriteInt(7001); }, true},
        {"binding state", [&] { net->CTS_RequestFriendFacebook(); }, 64, {}, true},
        {"bind", [&] { net->CTS_BindFriendFacebook("fb-77", "Ann"); }, 66,
         [](CommandMessage& m) {
             m.WriteString("fb-77");
             m.WriteString("Ann");
         },
         true},
        {"unbind", [&] { net->CTS_DeleteBindFacebook("", ""); }, 56,
         [](CommandMessage& m) {
             m.WriteString("");
             m.WriteString("");
         },
         true},
    };
    for (const auto& c : cases) {
        // The indicator and the recorder both carry over from row to row. Without this reset, the
        // protection row would leave the indicator running and the smithy time row, which expects
        // false, would fail.
        CustomIndicator::sharedInstance()->StopRunning();
        ShellRecorder::clear();
        c.call();
        const testing_support::SentCommand sent = onlySent();
        EXPECT_EQ(sent.action, c.action) << c.name;
        EXPECT_EQ(sent.body, bodyOf(c.body)) << c.name;
        EXPECT_EQ(busy(), c.busy) << c.name;
    }
}

// The indicator must stay off as well as the socket silent: with nothing sent, no reply would
// arrive to stop it.
TEST_F(CityBuildingProtocol, RequestsWithoutABuildingRecordSendNothing) {
    enter();
    net->BuildBuilding(nullptr);
    net->UpgradeBuilding(nullptr);
    net->BackoutBuilding(nullptr);
    net->CancelUpgrade(nullptr);
    net->SpeedUpBuilding(nullptr, SpeedUpType_Finish, 6);
    net->StudyTechnic(nullptr);
    EXPECT_TRUE(sentCommands().empty());
    EXPECT_FALSE(busy());
}

// ---- the build queue ----

TEST_F(CityBuildingProtocol, AFullQueueWithoutAnExtensionOffersTheQueueItemsInsteadOfSending) {
    build(1, 1001, 4);
    // The arguments are building id, site, level and seconds left; the id comes before the site,
    // the reverse of build(). Three construction timers are what fills the queue.
    addBuildingTimer(1003, 2, 1, 100);
    addBuildingTimer(1003, 3, 1, 100);
    addBuildingTimer(1004, 4, 1, 100);
    enter();
    BuildStruct empty;
    empty.buildIndex = 7;
    empty.buildId = 1003;
    net->BuildBuilding(&empty);
    EXPECT_TRUE(sentCommands().empty());
    EXPECT_FALSE(busy());
    EXPECT_EQ(alertText(), "建筑队列已满,是否使用道具扩充");
    EXPECT_EQ(CustomAlertLayer::sharedInstance()->getAlertType(), AlertTypeConfirmCancel);
    EXPECT_TRUE(log->hasLine("建筑个数达到上限\n"));

    // Invokes the confirm handler directly, as a press on OK would. The item screen is looked up
    // only afterwards because confirming is what opens it.
    CustomAlertLayer::sharedInstance()->BtnOKAction(nullptr);
    auto* items = dynamic_cast<UseItemLayer*>(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagUseItemLayer));
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->getZOrder(), 99);
    // These are the same two items whose running effects make the next test take its other branch.
    EXPECT_EQ(items->getItemIds(), (std::vector<int>{22101, 22106}));
    EXPECT_TRUE(items->isUseShown());
    EXPECT_EQ(items->getMenuTouchPriorty(), -138);
    EXPECT_TRUE(sentCommands().empty());

    // An upgrade meets the same full queue.
    closeAlert();
    net->UpgradeBuilding(city->GetCityBuildInfo(0, 1));
    EXPECT_EQ(alertText(), "建筑队列已满,是否使用道具扩充");
    EXPECT_TRUE(sentCommands().empty());
}

TEST_F(CityBuildingProtocol, AFullQueueWithAnExtensionRunningOffersTheConstructionQueueOnTheTownHall) {
    BuildStruct* hall = build(1, 1001, 4);
    addBuildingTimer(1003, 2, 1, 100);
    addBuildingTimer(1003, 3, 1, 100);
    addBuildingTimer(1004, 4, 1, 100);
    // Either item alone has to count as a running extension, so each gets its own pass. ClearData
    // removes the effect of the previous pass; otherwise the second item could pass on the
    // strength of the first.
    for (int item : {22101, 22106}) {
        hub->GetProTimerPointer()->ClearData();
        PropertyTimeStruct* effect = new PropertyTimeStruct();
        effect->effectId = item;
        effect->startTime = kGameTimeText;
        effect->remainTime = 3600;
        hub->GetProTimerPointer()->AddTimerList(effect);
        enter();
        net->UpgradeBuilding(hall);
        EXPECT_TRUE(sentCommands().empty()) << item;
        EXPECT_EQ(alertText(), "建筑队列已满,是否加速建造?") << item;
        // The limit line is logged only on the branch that offers items, so its absence confirms
        // which branch ran.
        EXPECT_FALSE(log->contains("建筑个数达到上限"));
        CustomAlertLayer::sharedInstance()->BtnOKAction(nullptr);
        auto* queue = dynamic_cast<MilitaryCenterLayer*>(
            GeneralLayerManager::getInstance()->GetUILayerByTag(kTagMilitaryCenterLayer));
        ASSERT_NE(queue, nullptr) << item;
        EXPECT_EQ(queue->getZOrder(), 2);
        // Compares pointers: the queue screen works on the city's own record of the hall, not on a
        // copy.
        EXPECT_EQ(queue->getBuildStruct(), hall);
        closeAlert();
    }
}

// Two constructions, one research and one defence order make four timers, more than the three that
// fill the queue. The build request still goes out, so the limit must count construction timers
// alone and not the length of the timer list.
TEST_F(CityBuildingProtocol, ResearchAndWallDefenceTimersDoNotTakeQueueSlots) {
    addBuildingTimer(1003, 2, 1, 100);
    addBuildingTimer(1003, 3, 1, 100);
    TimeStruct research;
    research.kind = TimeType_Research;
    research.firstId = 5102;
    research.secondId = 11101;
    research.remaining = 100;
    city->AddBuildTimeList(&research);
    TimeStruct defences;
    defences.kind = TimeType_WallDefence;
    defences.firstId = 5109;
    defences.count = 2;
    defences.remaining = 100;
    city->AddBuildTimeList(&defences);
    enter();
    BuildStruct empty;
    empty.buildIndex = 7;
    empty.buildId = 1003;
    net->BuildBuilding(&empty);
    EXPECT_EQ(onlySent().action, 3u);
    EXPECT_EQ(alertText(), "");
}

// ---- replies ----

TEST_F(CityBuildingProtocol, ANewBuildingIsStoredDrawnTimedAndPaidForAndAnimatedOneGameSecondLater) {
    for (int r : {5001, 5002, 5003, 5004})
        set(r, 1000);
    enter();
    startBusy();
    reply(4, [](CommandMessage& m) {
        m.WriteByte(1);
        m.WriteByte(0);
        m.WriteByte(7);
        m.WriteShort(1003);
        m.WriteString("2014-03-05 10:00:00 and more than 25 bytes");
        m.WriteInt(600);
    });
    EXPECT_FALSE(busy());
    const BuildStruct* record = city->GetCityBuildInfo(0, 7);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->buildId, 1003);
    // A new building is stored at level 0 with state 1 while its timer runs. Level 0 is also what
    // later tells a cancelled new building from a cancelled upgrade.
    EXPECT_EQ(record->level, 0);
    EXPECT_EQ(record->state, 1);
    // The stored text is the first 25 characters of the reply's: 19 for the date and time, then "
    // and m". A longer text is cut to fit and does not make the reply fail.
    EXPECT_STREQ(record->startTime, "2014-03-05 10:00:00 and m");
    EXPECT_EQ(record->duration, 600);
    const TimeStruct* timer = city->GetBuildTimeByTag(TimeType_Build, 0, 7);
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->firstId, 1003);
    EXPECT_EQ(timer->level, 0);
    EXPECT_EQ(timer->remaining, 600);
    // The costs of dwellings level 1: 500 grain, 80 wood, 40 iron, 60 stone.
    EXPECT_EQ(get(5001), 500);
    EXPECT_EQ(get(5002), 920);
    EXPECT_EQ(get(5003), 960);
    EXPECT_EQ(get(5004), 940);
    EXPECT_EQ(sounds(), std::vector<std::string>{kBuildSound});
    EXPECT_EQ(gidAt("ShowBaseCityLayer", 33, 14), testing_support::cityPictureGid(1003, 0));
    engine::TMXTiledMap* map = tileMap();
    EXPECT_NE(map->getChildByTag(1007), nullptr) << "the new building is highlighted";

    // The controller's next game second (more than a whole second past its mark) moves the animations on.
    EXPECT_EQ(map->getChildByTag(107), nullptr);
    // The lookup just before this found no node with tag 107, so the animation comes from the
    // running controller and not from the reply handler itself.
    driver->runFor(2.1, 1.0 / 15);
    EXPECT_NE(map->getChildByTag(107), nullptr);
    EXPECT_NE(map->getChildByTag(207), nullptr);
    EXPECT_NE(layer->GetStatusPlate(7), nullptr);
}

// All rows run against the same city, so a row that changed anything would also upset the rows
// after it. The checks after each reply cover the record, the timers, the resources and the sounds
// together.
TEST_F(CityBuildingProtocol, FailedOrCutShortRepliesChangeNothingAndStillStopTheBusyIndicator) {
    build(1, 1001, 4);
    set(5001, 1000);
    enter();
    const struct {
        unsigned short action;
        BodyWriter body;
        const char* alert;
    } cases[] = {
        {4, failed(), "建筑新建筑失败!"},
        {6, failed(), "建筑升级失败!"},
        {8, failed(), "拆除建筑失败!"},
        {10, failed(), "取消建筑升级失败!"},
        {12, failed(), "加速建筑升级失败!"},
        {29, failed(), "主城升级失败!"},
        {86, failedWith(1), "需移动建筑不存在!"},
        {86, failedWith(2), "非法目标位置,不可移动!"},
        {86, failedWith(3), "道具不足"},
        {86, failedWith(4), ""},
        // Success without all of its fields: logged and ignored.
        {4,
         [](CommandMessage& m) {
             // Everything but the closing duration is present, so the id and the start text can be
             // read before the gap shows. Site 7 must still be empty afterwards, which means
             // nothing may be stored until the whole body has been read.
             m.WriteByte(1);
             m.WriteByte(0);
             m.WriteByte(7);
             m.WriteShort(1003);
             m.WriteString("2014-03-05 10:00:00");
         },
         ""},
        {6, [](CommandMessage& m) { m.WriteByte(1); }, ""},
        {8,
         [](CommandMessage& m) {
             m.WriteByte(1);
             m.WriteByte(0);
         },
         ""},
        {86,
         [](CommandMessage& m) {
             m.WriteByte(1);
             m.WriteInt(1);
             // The target site is written as a short where the move reply needs an int, so only
             // two of its four bytes are there.
             m.WriteShort(2);
         },
         ""},
    };
    // The alert, log and sound records are emptied for each row, so every check sees the effect of
    // one reply only.
    for (const auto& c : cases) {
        closeAlert();
        log->clear();
        engine::AudioEngine::shared()->clearCalls();
        startBusy();
        reply(c.action, c.body);
        EXPECT_FALSE(busy()) << c.action;
        EXPECT_EQ(alertText(), c.alert) << c.action;
        EXPECT_EQ(city->GetCityBuildInfo(0, 7), nullptr) << c.action;
        ASSERT_NE(city->GetCityBuildInfo(0, 1), nullptr) << c.action;
        EXPECT_EQ(city->GetCityBuildInfo(0, 1)->state, 0) << c.action;
        EXPECT_EQ(city->GetCurTimeCount(), 0) << c.action;
        EXPECT_EQ(get(5001), 1000) << c.action;
        // Resource 5010 holds the city level and is not set in this test. A failed level-up (29)
        // that still raised it would show here as 1.
        EXPECT_EQ(get(5010), 0) << c.action;
        EXPECT_TRUE(sounds().empty()) << c.action;
        // An empty alert alone does not mark a short body: the move with error 4 is complete and
        // merely has no message. Action 86 is therefore left out here and checked after the loop.
        if (!*c.alert && c.action != 86) {
            EXPECT_TRUE(log->contains("CityBuildingNetModule: reply 4104/" + std::to_string(c.action) +
                                      " is cut short; it is ignored"))
                << c.action;
        }
    }
    // The log is cleared at the start of each pass, so this sees only the last row. The short move
    // reply has to stay at the end of the table.
    EXPECT_TRUE(log->contains("CityBuildingNetModule: reply 4104/86 is cut short; it is ignored"));
}

TEST_F(CityBuildingProtocol, AnUpgradeStartsTheTimerTakesTheNextLevelsCostsAndRedrawsOnlyAtAMultipleOfTen) {
    BuildStruct* hall = build(1, 1001, 4);
    // The starting levels sit around the picture change: 4 goes to 5 and keeps picture 0, 9 goes
    // to 10 and switches to picture 1, and 10 goes to 11 and keeps picture 1.
    BuildStruct* dwellings = build(2, 1003, 9);
    BuildStruct* barracks = build(3, 1004, 10);
    for (int r : {5001, 5002, 5003, 5004})
        set(r, 5000);
    enter();
    reply(6, started(0, 1, 0, kGameTimeText, 300));
    EXPECT_EQ(hall->state, 1);
    EXPECT_EQ(hall->level, 4) << "the level rises when the timer ends";
    const TimeStruct* timer = city->GetBuildTimeByTag(TimeType_Build, 0, 1);
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->firstId, 1001);
    // The timer carries the level the building has now, not the one it is working towards.
    EXPECT_EQ(timer->level, 4);
    EXPECT_EQ(timer->remaining, 300);
    EXPECT_EQ(get(5001), 4500) << "town hall level 5 costs 500 of each";
    EXPECT_EQ(get(5004), 4500);
    EXPECT_EQ(gidAt("ShowBaseCityLayer", 10, 10), testing_support::cityPictureGid(1001, 0));

    reply(6, started(0, 2, 0, kGameTimeText, 300));
    // The new picture lives in another map layer, so the old tile has to be cleared as well;
    // otherwise both pictures would be drawn on the site.
    EXPECT_EQ(gidAt("ShowBaseCityLayer", 9, 15), 0u);
    EXPECT_EQ(gidAt("ShowMiddleCityLayer", 9, 15), testing_support::cityPictureGid(1003, 1)) << "9 to 10 at once";
    EXPECT_EQ(dwellings->state, 1);
    reply(6, started(0, 3, 0, kGameTimeText, 300));
    EXPECT_EQ(gidAt("ShowMiddleCityLayer", 21, 14), testing_support::cityPictureGid(1004, 1)) << "10 to 11 stays";
    EXPECT_EQ(barracks->state, 1);

    // A reply for a site with no building only plays the sound.
    engine::AudioEngine::shared()->clearCalls();
    reply(6, started(0, 9, 0, kGameTimeText, 300));
    // The three timers are those of sites 1, 2 and 3; the reply for empty site 9 adds none.
    EXPECT_EQ(city->GetCurTimeCount(), 3);
    EXPECT_EQ(sounds(), std::vector<std::string>{kBuildSound});
}

TEST_F(CityBuildingProtocol, TheUpgradedPlateShowsTheNewLevelWithinASecondOfTheTimersEnd) {
    build(1, 1001, 4);
    enter();
    reply(6, started(0, 1, 0, kGameTimeText, 3));
    // The controller's game second counts the timer down; the plate refreshes on its own second.
    for (int i = 0; i < 90 && city->GetCityBuildInfo(0, 1)->level == 4; ++i)
        driver->frame(1.0 / 15);
    // The loop above gives up after 90 frames of 1/15 second, six seconds for a timer of three. If
    // the level has not risen by then, the test stops here instead of looping for ever.
    ASSERT_EQ(city->GetCityBuildInfo(0, 1)->level, 5);
    EXPECT_EQ(city->GetCityBuildInfo(0, 1)->state, 0);
    // Slightly more than one second, so the plate's own refresh falls inside the run wherever its
    // second began.
    driver->runFor(1.05, 1.0 / 15);
    EXPECT_EQ(layer->GetStatusLabel(1)->getString(), "Town hall 5级");
}

TEST_F(CityBuildingProtocol, ADemolitionTakesBackTheCivilizationOfEveryLevelAndEmptiesTheSite) {
    build(2, 1003, 3);
    set(5011, 500);
    enter();
    // Makes sure the plate exists beforehand; without this, the null checks at the end would also
    // pass if it had never been drawn.
    ASSERT_NE(layer->GetStatusPlate(2), nullptr);
    reply(8, siteOf(2));
    EXPECT_EQ(city->GetCityBuildInfo(0, 2), nullptr);
    // Level 3 gives back what each level had added: 10 for level 1, 20 for level 2 and 40 for
    // level 3, so 500 becomes 430. Taking off only the last level's share would leave 460.
    EXPECT_EQ(get(5011), 500 - 10 - 20 - 40);
    EXPECT_EQ(gidAt("ShowBaseCityLayer", 9, 15), 0u);
    // The plate and its label are checked after a layer update of one second, as they are
    // refreshed there.
    layer->update(1);
    EXPECT_EQ(layer->GetStatusPlate(2), nullptr);
    EXPECT_EQ(layer->GetStatusLabel(2), nullptr);
}

TEST_F(CityBuildingProtocol, CancellingKeepsAnUpgradedBuildingAndRemovesANewOne) {
    // The fourth argument is the state, 1 for work in progress. Both sites are being worked on and
    // differ in level: 5 is an upgrade under way, 0 a building not yet finished.
    build(1, 1003, 5, 1);
    build(7, 1004, 0, 1);
    addBuildingTimer(1003, 1, 5, 100);
    addBuildingTimer(1004, 7, 0, 100);
    enter();
    ASSERT_EQ(gidAt("ShowBaseCityLayer", 33, 14), testing_support::cityPictureGid(1004, 0));
    reply(10, siteOf(1));
    ASSERT_NE(city->GetCityBuildInfo(0, 1), nullptr);
    // Cancelling an upgrade puts the state back to 0 and leaves the level at 5, since the level
    // rises only when a timer ends.
    EXPECT_EQ(city->GetCityBuildInfo(0, 1)->state, 0);
    EXPECT_EQ(city->GetCityBuildInfo(0, 1)->level, 5);
    EXPECT_EQ(city->GetBuildTimeByTag(TimeType_Build, 0, 1), nullptr);
    reply(10, siteOf(7));
    EXPECT_EQ(city->GetCityBuildInfo(0, 7), nullptr);
    EXPECT_EQ(gidAt("ShowBaseCityLayer", 33, 14), 0u);
    // Both cancelled timers are gone, including that of the removed building, so no timer is left
    // pointing at an empty site.
    EXPECT_EQ(city->GetCurTimeCount(), 0);
}

TEST_F(CityBuildingProtocol, ASpeedUpTakesSecondsOffAndSpendsTheMoneyOfItsKind) {
    build(1, 1003, 5, 1);
    addBuildingTimer(1003, 1, 5, 100);
    set(5006, 50);
    enter();
    // The trailing byte names the kind of money: with kind 6, the amount is taken from resource
    // 5006.
    const auto speedUp = [](int seconds, int money, int kind) {
        return [=](CommandMessage& m) {
            m.WriteByte(1);
            m.WriteByte(0);
            m.WriteByte(1);
            m.WriteInt(seconds);
            m.WriteInt(money);
            m.WriteByte(static_cast<char>(kind));
        };
    };
    reply(12, speedUp(40, 10, 6));
    // 100 seconds less 40 leaves 60, and 50 gold less 10 leaves 40. The next reply starts from
    // these values.
    EXPECT_EQ(city->GetBuildTimeByTag(TimeType_Build, 0, 1)->remaining, 60);
    EXPECT_EQ(get(5006), 40);
    EXPECT_EQ(sounds(), std::vector<std::string>{"Sound_Android/use_buff.ogg"});
    reply(12, speedUp(100, 99, 6)); // more than remains; more gold than is held is not spent
    TimeStruct* timer = city->GetBuildTimeByTag(TimeType_Build, 0, 1);
    // 60 less 100 gives -40, which is kept and not raised to zero. The 99 gold asked for exceeds
    // the 40 held, so the gold stays at 40 although the time is still taken off.
    EXPECT_EQ(timer->remaining, -40) << "it ends at the next tick";
    EXPECT_EQ(get(5006), 40);
    timer->remaining = 60;
    // The lowest int is written as a subtraction because 2147483648 does not fit an int literal.
    // Taking it off 60 would give 2147483708, which is 61 above the int maximum, so the handler
    // must clamp the result instead of letting it overflow.
    reply(12, speedUp(-2147483647 - 1, 0, 6));
    EXPECT_EQ(timer->remaining, 2147483647) << "held within the int range";
}

TEST_F(CityBuildingProtocol, ACityLevelUpRaisesTheLevelTheWallPictureAndTheOwnProfile) {
    set(5010, 4);
    // The city level is kept twice, in resource 5010 and in the player's own profile. Both start
    // at 4 so that a handler updating just one of them is caught.
    PlayerInfo own;
    own.playerID = kPlayer;
    own.castleLevel = 4;
    hub->GetPlayerInfoDataPointer()->AddPlayInfo(&own);
    enter();
    ASSERT_TRUE(tileMap()->layerNamed("BaseWallLayer")->isVisible());
    // The reply holds only the success flag, so the module works out the new level itself, 4 plus
    // 1. Level 5 is also where the wall changes from the base layer to the middle one.
    reply(29, [](CommandMessage& m) { m.WriteByte(1); });
    EXPECT_EQ(get(5010), 5);
    EXPECT_TRUE(tileMap()->layerNamed("MiddleWallLayer")->isVisible());
    EXPECT_FALSE(tileMap()->layerNamed("BaseWallLayer")->isVisible());
    EXPECT_EQ(hub->GetPlayerInfoDataPointer()->GetPlayInfo(kPlayer)->castleLevel, 5);
}

TEST_F(CityBuildingProtocol, AMoveSwapsTheSitesAndUsesUpOneMovingItem) {
    build(1, 1001, 4);
    // Level 12 is drawn in the middle layer and level 4 in the base layer, so the swap has to
    // carry pictures across layers and clear the cells they leave.
    build(2, 1003, 12);
    hub->GetPlayStorageDataPointer()->AddGood(20124, 2);
    enter();
    startBusy();
    reply(86, [](CommandMessage& m) {
        m.WriteByte(1);
        m.WriteInt(1);
        m.WriteInt(2);
    });
    EXPECT_FALSE(busy());
    EXPECT_EQ(city->GetCityBuildInfo(0, 1)->buildId, 1003);
    EXPECT_EQ(city->GetCityBuildInfo(0, 2)->buildId, 1001);
    EXPECT_EQ(gidAt("ShowMiddleCityLayer", 10, 10), testing_support::cityPictureGid(1003, 1));
    EXPECT_EQ(gidAt("ShowBaseCityLayer", 9, 15), testing_support::cityPictureGid(1001, 0));
    EXPECT_EQ(gidAt("ShowMiddleCityLayer", 9, 15), 0u);
    // The item is used up when the reply confirms the move, taking the count from 2 to 1; the
    // request itself does not touch it in this test.
    EXPECT_EQ(hub->GetPlayStorageDataPointer()->GetGoodCount(20124), 1);
}

TEST_F(CityBuildingProtocol, AMoveToASiteOffTheMapMovesNothingAndKeepsTheItem) {
    build(1, 1001, 4);
    hub->GetPlayStorageDataPointer()->AddGood(20124, 2);
    enter();
    // One value below the valid sites, one above them and the int maximum. The replies all claim
    // success, so the module has to check the target itself before it touches a record or the
    // item.
    for (int to : {0, 30, 2147483647}) {
        startBusy();
        reply(86, [to](CommandMessage& m) {
            m.WriteByte(1);
            m.WriteInt(1);
            m.WriteInt(to);
        });
        EXPECT_FALSE(busy()) << to;
        ASSERT_NE(city->GetCityBuildInfo(0, 1), nullptr) << to;
        EXPECT_EQ(city->GetCityBuildInfo(0, 1)->buildId, 1001) << to;
        EXPECT_EQ(city->GetCityBuildInfo(0, to), nullptr) << to;
        EXPECT_EQ(hub->GetPlayStorageDataPointer()->GetGoodCount(20124), 2) << to;
    }
}

TEST_F(CityBuildingProtocol, TheServersResourcePushGoesToThePrizesWithoutTheBusyIndicator) {
    set(5001, 100);
    set(5204, 20000);
    enter();
    startBusy();
    // The push has no success flag: the body starts straight away with the resource id, followed
    // by the amount to add, so 100 becomes 400.
    reply(38, [](CommandMessage& m) {
        m.WriteInt(5001);
        m.WriteInt(300);
    });
    EXPECT_EQ(get(5001), 400);
    // A push answers no request, so it must not stop an indicator that is waiting for some other
    // reply.
    EXPECT_TRUE(busy());
    // With the amount missing, the push is dropped and the resource stays at 400.
    reply(38, [](CommandMessage& m) { m.WriteInt(5001); });
    EXPECT_EQ(get(5001), 400);
}

TEST_F(CityBuildingProtocol, OtherGroupsAndTheActionsOfOtherModulesAreIgnored) {
    build(1, 1001, 4);
    enter();
    startBusy();
    for (unsigned short action : {1, 2, 33, 80, 81, 82, 99})
        reply(action, siteOf(1));
    // Action 8 with this body would demolish site 1 in the module's own group, so the building
    // survives only because the group is checked first.
    reply(8, siteOf(1), 4110);
    EXPECT_NE(city->GetCityBuildInfo(0, 1), nullptr);
    EXPECT_TRUE(busy());
    EXPECT_EQ(alertText(), "");
    // The log prints the group in hexadecimal: 1008 is 4104, once for each of the seven actions in
    // the loop, and 100e is 4110.
    EXPECT_EQ(log->count("CityBuildingNetModule 指令类型 cmd =1008\n"), 7);
    EXPECT_EQ(log->count("CityBuildingNetModule 指令类型 cmd =100e\n"), 1);
}

// ---- the achievements of an upgrade, on a store channel that has them ----

class UpgradeAchievements : public CityProtocolTest {
protected:
    // The base fixture is set up first and the channel is switched on afterwards. The expected
    // calls below show these names with "id-" in front.
    void SetUp() override {
        CityProtocolTest::SetUp();
        useAchievementChannel({"GA_CITY_HALL_5", "GA_CITY_HALL_10", "GA_CITY_HALL_30", "GA_CITY_HALL_50", "GA_WALL_5",
                               "GA_WALL_10", "GA_WALL_30", "GA_WALL_50", "LB_LORD_CITY_HALL_LEVEL"});
    }
};

TEST_F(UpgradeAchievements, TheTownHallReportsItsNewLevelAndTheTownHallAndWallUnlockAtTheirMilestones) {
    // The level is the one before the upgrade, while the expected calls carry the one after it: a
    // town hall at 4 reports 5 and unlocks that milestone. At 5 it reports 6 and unlocks nothing.
    // The wall (1002) has milestones but no level report, and 1003 has neither.
    const struct {
        int buildId, level;
        std::vector<std::string> shell;
    } cases[] = {
        {1001,
         4,
         {"SumitLeaderboard(\"id-LB_LORD_CITY_HALL_LEVEL\", 5)", "AfTracking_Levelbuilding(5)",
          "UnlockAchievements(\"id-GA_CITY_HALL_5\")"}},
        {1001, 5, {"SumitLeaderboard(\"id-LB_LORD_CITY_HALL_LEVEL\", 6)", "AfTracking_Levelbuilding(6)"}},
        {1001,
         9,
         {"SumitLeaderboard(\"id-LB_LORD_CITY_HALL_LEVEL\", 10)", "AfTracking_Levelbuilding(10)",
          "UnlockAchievements(\"id-GA_CITY_HALL_10\")"}},
        {1001,
         49,
         {"SumitLeaderboard(\"id-LB_LORD_CITY_HALL_LEVEL\", 50)", "AfTracking_Levelbuilding(50)",
          "UnlockAchievements(\"id-GA_CITY_HALL_50\")"}},
        {1002, 4, {"UnlockAchievements(\"id-GA_WALL_5\")"}},
        {1002, 29, {"UnlockAchievements(\"id-GA_WALL_30\")"}},
        {1002, 30, {}},
        {1003, 9, {}},
    };
    enter();
    for (const auto& c : cases) {
        // Every row puts its building on site 1, so each upgrade reply can use the same body.
        build(1, c.buildId, c.level);
        ShellRecorder::clear();
        reply(6, started(0, 1, 0, kGameTimeText, 300));
        // Keeps only the three kinds of call under test, in the order they were made, so unrelated
        // shell calls cannot disturb the comparison. The order is part of what is checked:
        // ranking, tracking, then achievement.
        std::vector<std::string> shell;
        for (const std::string& line : ShellRecorder::lines())
            if (line.rfind("SumitLeaderboard", 0) == 0 || line.rfind("AfTracking", 0) == 0 ||
                line.rfind("UnlockAchievements", 0) == 0)
                shell.push_back(line);
        EXPECT_EQ(shell, c.shell) << c.buildId << " from " << c.level;
        // The reply has started a timer on site 1; it is removed so that the next row does not
        // begin with the previous row's work still running.
        city->RemoveBuildTime(city->GetBuildTimeByTag(TimeType_Build, 0, 1));
    }
}

// ---- the binding answer reaches the city module twice when the scene-data module is registered too ----

TEST_F(CityBuildingProtocol, ABindingAnswerIsHandledOnceWhenBothModulesAreRegistered) {
    enter();
    // With this second module registered as well, one answer has two ways to reach the city
    // module's handler.
    CDataInitNetModule::GetSharedInstance()->IntoDealNetCommand();
    openOn<AccountBindLayer>(kTagAccountBindLayer);
    startBusy();
    deliver(4104, 67, [](CommandMessage& m) {
        m.WriteByte(1);
        m.WriteString("fb-77");
        m.WriteString("Ann");
    });
    tick();
    // Each handling of the answer refreshes the screen and logs this line, so a count of 1 shows
    // that the second arrival was not acted on.
    EXPECT_EQ(log->count("=======AccountBindLayer::refreshview,bindtype=2"), 1);
    EXPECT_EQ(alertText(), "绑定成功");
    EXPECT_FALSE(busy());

    // With the city module gone from the socket manager, the scene-data module hands it on.
    net->LeaveNetCommand();
    tick();
    // Drops the lines of the first answer, so the count below belongs to the second one alone.
    log->clear();
    deliver(4104, 67, [](CommandMessage& m) { m.WriteByte(0); });
    tick();
    // Still exactly one refresh: whatever suppresses a double arrival must not also swallow an
    // answer that comes only by way of the scene-data module.
    EXPECT_EQ(log->count("=======AccountBindLayer::refreshview,bindtype=1"), 1);
    // A zero flag leaves the account unbound even though the earlier answer had reported a
    // successful binding.
    EXPECT_EQ(hub->GetAccountBindData()->GetFacebookBindType(), AccountBindNone);
}

} // namespace
} // namespace city_testing
