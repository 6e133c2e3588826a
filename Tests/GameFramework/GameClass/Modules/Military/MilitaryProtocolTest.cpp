// The military protocol (group 4110) as the game server sees it: the requests byte for byte with the busy indicator
// each starts, the campaign time shortened by the VIP bonus, and the answers played back from their wire bytes:
// the garrison, the player lists and relations, campaigns and support armies with their recall, the march lists,
// the army detail, the honour equipment and the monster ratings, each telling the screens open under their tags
// (recorders here). Answers whose counts run past their bytes keep what was read whole and still stop the
// indicator; actions of the other modules and other groups change nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Clock.h"
#include "Engine/NotificationCenter.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/HonorInfo.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCDate.h"
#include "GameFramework/GameClass/Modules/Alliance/CAllianceInfoDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameClass/Modules/Military/BarbackNetModule.h"
#include "GameFramework/GameClass/Modules/Military/BattleInfo.h"
#include "GameFramework/GameClass/Modules/Military/CBattleDataManage.h"
#include "GameFramework/GameClass/Modules/Military/CBattleTimeClass.h"
#include "GameFramework/GameClass/Modules/Military/CCMilitaryAffairsManager.h"
#include "GameFramework/GameClass/Modules/Military/CPlayMilitaryRelation.h"
#include "GameFramework/GameClass/Modules/Military/MonsterRatingDataManage.h"
#include "GameFramework/GameClass/Modules/Storage/CEquipInfo.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameClass/Modules/VIP/CVIPManager.h"
#include "GameFramework/GameClass/Modules/VIP/CVIPPlayer.h"
#include "GameFramework/GameLayer/GameMainLayer/BattleStatisticsLayer/PlayerAttackDefendInfo.h"
#include "GameFramework/GameLayer/GameMainLayer/ChallengeView/ChallengeActionLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/ChallengeView/DeployArmyLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/CityWallLayer/CityWallLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/ExpeditionLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/ShopLayer/ShopLayer.h"
#include "Tests/GameFramework/GameClass/Modules/City/CityProtocolFixture.h"

namespace {

using testing_support::bodyOf;
using testing_support::BodyWriter;

// What the recorders under their tags were told, as "<tag> <call>".
std::vector<std::string>& told() {
    // A function-local static is built on first use and outlives every test in the program, so
    // each test has to begin with an empty list; SetUp clears it. Returning a reference lets tests
    // also clear it between two answers.
    static std::vector<std::string> calls;
    return calls;
}
// The tag is read from the screen at the time of the call, so one recorder class can stand under
// different tags: RefreshRecorder logs "27 RefreshView" in one test and "9 RefreshView" in
// another.
void tell(const engine::Node* screen, const char* call) {
    told().push_back(std::to_string(screen->getTag()) + " " + call);
}

// The overrides log and do not call the base versions, so a test sees which methods an answer
// reached and in what order, without the effects of the real window.
class ExpeditionRecorder : public ExpeditionLayer {
public:
    ENGINE_CREATE_FUNC(ExpeditionRecorder)
    // Only a recorder: none of the window's own content or requests.
    bool init() override { return engine::Layer::init(); }
    void RefreshView() override { tell(this, "RefreshView"); }
    void expeditionSuccess() override { tell(this, "expeditionSuccess"); }
};
// Joins a Layer, which can be opened under a tag, with the refresh interface, for the screens that
// are told through RefreshView alone.
class RefreshRecorder : public engine::Layer, public ViewShowRefreshDelegate {
public:
    ENGINE_CREATE_FUNC(RefreshRecorder)
    void RefreshView() override { tell(this, "RefreshView"); }
};
// Success and failure of a garrison answer reach two different methods, so both are recorded and a
// test can tell which branch ran.
class WallRecorder : public CityWallLayer {
public:
    ENGINE_CREATE_FUNC(WallRecorder)
    void STC_GarrisonSuccess() override { tell(this, "STC_GarrisonSuccess"); }
    void refreshGarrTable() override { tell(this, "refreshGarrTable"); }
};
// One method hears that the honour list has arrived, the other that a purchase was answered;
// keeping their names apart in the log shows which of the two answers told the shop.
class ShopRecorder : public ShopLayer {
public:
    ENGINE_CREATE_FUNC(ShopRecorder)
    void loadHonorInfoSuccess() override { tell(this, "loadHonorInfoSuccess"); }
    void showHonor() override { tell(this, "showHonor"); }
};
// Tells of the deployment reset that follows a campaign answer, whether the march set out, was
// refused or was cut short.
class ChallengeRecorder : public ChallengeActionLayer {
public:
    ENGINE_CREATE_FUNC(ChallengeRecorder)
    void resetDeployData() override { tell(this, "resetDeployData"); }
};
// Hears update, which the campaign test expects straight after the ChallengeRecorder's reset; the
// shared list makes that order checkable.
class DeployRecorder : public DeployArmyLayer {
public:
    ENGINE_CREATE_FUNC(DeployRecorder)
    void update() override { tell(this, "update"); }
};
// The view delegate a screen would set.
class DelegateRecorder : public ViewShowRefreshDelegate {
public:
    void RefreshView() override { told().push_back("delegate RefreshView"); }
};
// Hears the ratings notification, and whether the indicator still ran then.
class RatingsObserver : public engine::Object {
public:
    // The indicator is read inside the callback, because a check made after the answer has been
    // handled could not show whether it stopped before or after the post.
    void heard(engine::Object*) {
        ++posts;
        busyWhenPosted = CustomIndicator::sharedInstance()->getIndicator()->isRunningIndicator();
    }
    int posts = 0;
    // Starts as true, so a notification that does not arrive fails the EXPECT_FALSE instead of
    // passing by default.
    bool busyWhenPosted = true;
};

// Tests send requests through the module and feed answers back through military(), then read the
// data managers, the told() list, the alert and the indicator. The module and several managers are
// shared objects, so a test sets the state it relies on, and the pointers below hold good only
// after SetUp.
class MilitaryProtocol : public city_testing::CityProtocolTest {
protected:
    std::vector<assetbuilder::ConfigTable> extraTables() const override {
        // The base fixture's tables come first and these are added to them, so what the city tests
        // need is still present when the configuration is built.
        std::vector<assetbuilder::ConfigTable> tables = CityProtocolTest::extraTables();
        assetbuilder::ConfigTable army("L_ArmyProperty", "ArmyID ArmyLevel Attack Defense UseGrain UseCoin Arms");
        // Attack 10 and defence 4 at level 1 are the base values behind the 157 and 151 expected
        // in the support request; changing this row changes those numbers.
        army.row({5102, 1, 10, 4, 2, 5, 0});
        tables.push_back(army);
        // VIP level 1 from 100 points takes 5 minutes off a march to a monster, level 2 from 500 points 20.
        assetbuilder::ConfigTable vip("L_VIPData",
                                      "VipLevel NeedValue NextNeedValue BuildCount MoneyAdd ResouAdd PKTime "
                                      "MoseAttackTime ArmySpeed GameMoneySpeed BuildSpeed");
        vip.row({1, 100, 500, 1, 0, 0, 0, 5, 0, 0, 0}).row({2, 500, 1000, 1, 0, 0, 0, 20, 0, 0, 0});
        tables.push_back(vip);
        return tables;
    }
    // The data pointers are fetched from the hub after enter(), and the recorded calls are cleared
    // last, so nothing told while the game is being entered counts against a test.
    void SetUp() override {
        CityProtocolTest::SetUp();
        research(5102, 11101, 1);
        enter();
        troops = hub->GetMilitaryDataPointer();
        battles = hub->GetBattleDataManagePointer();
        relations = hub->GetPlayMilitaryRelationPointer();
        lord = hub->GetLordDataManagePointer();
        module = BarbackNetModule::GetsharedInstance();
        told().clear();
    }
    void TearDown() override {
        // The module is a shared instance that lives on after the test, while the delegates are
        // locals of the test bodies. Dropping the pointer here keeps the next test from being told
        // through an object that no longer exists.
        module->ClearDelegate();
        CityProtocolTest::TearDown();
    }
    // Plays one server answer: the body is written into a message, read back from its wire bytes
    // and handed straight to the module's handler. The cmd parameter exists for answers of another
    // group; an answer of this group needs only action and body.
    void military(unsigned short action, const BodyWriter& write, unsigned short cmd = 4110) {
        CommandMessage built(cmd);
        built.PutAction(action);
        // An empty writer means an answer with no body at all, such as the relations answer that
        // lacks even its kind byte; calling it unchecked would throw.
        if (write) write(built);
        // Parsing the built bytes again gives the handler a message positioned for reading, and
        // its end is the true end of the data, which the cut answers depend on. The parsed message
        // is owned here and freed after the handler returns.
        std::unique_ptr<CommandMessage> received(CommandMessage::FromWire(built.GetCmd(), built.CmdSize()));
        module->cmdHandle(received.get());
    }
    // Adds a record for the player himself. Points are what the tests vary: with the table above,
    // 100 reaches level 1 and 500 level 2. A test that calls this repeatedly clears the manager
    // first.
    void vip(int points) {
        CVIPPlayer* record = new CVIPPlayer();
        record->playerId = kPlayer;
        record->vipPoints = points;
        record->isVip = 1;
        hub->GetVIPDataManage()->AddVIPPlayer(record);
    }
    // The id set here is the one that leads the bodies of the three support requests, so a test
    // expecting 4321 there has to call this first.
    void alliance(unsigned int id) {
        AllianceInfo info;
        info.mAID = id;
        info.mLevel = 1;
        CAllianceInfoDataManage::GetIntance()->SetAInfo(info);
    }
    // Both lists need five entries, one for each class from 5102 to 5106 in that order, since they
    // are indexed without a check. The old troops are cleared first, so a test gets exactly the
    // numbers it names.
    void troopsAt(const std::vector<int>& home, const std::vector<int>& wall) {
        troops->ClearData();
        for (int i = 0; i < 5; ++i) {
            troops->InitPlayerArms(5102 + i, home[static_cast<std::size_t>(i)], ArmsType_Home);
            troops->InitPlayerArms(5102 + i, wall[static_cast<std::size_t>(i)], ArmsType_Wall);
        }
    }
    // Returns the five classes in the same order troopsAt takes them, so a result can be compared
    // directly with a list such as {70, 40, 0, 0, 0}.
    std::vector<int> counts(ArmsType type) const {
        std::vector<int> out;
        for (int c = 5102; c <= 5106; ++c)
            out.push_back(troops->GetArmsCountByClass(c, type));
        return out;
    }
    // Counts back from the game's own clock and not the machine's, which is what lets the tests
    // expect exact remaining times. The buffer holds a 19-character date and time plus its
    // terminator.
    std::string dateAgo(long seconds) const {
        char out[20] = {};
        CCDate(hub->GetCurGameTime()->time() - seconds).to_str(out, sizeof out);
        return out;
    }
    // The commands are copied before the recorder is cleared, so the caller keeps its own list and
    // the next call starts from nothing.
    std::vector<testing_support::SentCommand> takeSent() {
        std::vector<testing_support::SentCommand> sent = testing_support::sentCommands();
        testing_support::ShellRecorder::clear();
        return sent;
    }
    // Opens a screen under a tag by way of the base fixture and returns it. It also serves for a
    // real screen, as in the army detail test, where the popup's own content is checked.
    template <class Screen> Screen* recorder(int tag) { return openOn<Screen>(tag); }

    // Borrowed pointers: the test neither creates nor deletes these objects, and SetUp fills them
    // again for each test.
    CCMilitaryAffairsManager* troops = nullptr;
    CBattleDataManage* battles = nullptr;
    CPlayMilitaryRelation* relations = nullptr;
    CLordDataManage* lord = nullptr;
    BarbackNetModule* module = nullptr;
};

TEST_F(MilitaryProtocol, RequestsCarryTheirBodiesByteForByte) {
    alliance(4321);
    lord->SetPlayerProperty(OperateType_Set, 5304, 0);
    lord->SetPlayerProperty(OperateType_Set, 5305, 0);
    const std::vector<int> five{1, 2, 3, 4, 5};
    // One row per request. The target is the id the command is addressed to: the player's own for
    // all rows but the army detail, which goes to the other player and carries kPlayer in its
    // body. An empty body means the request sends nothing after its action.
    const struct {
        const char* what;
        std::function<void()> call;
        unsigned action;
        unsigned target;
        bool busy;
        BodyWriter body;
    } cases[] = {
        {"garrison", [&] { module->Garrison(five); }, 3, kPlayer, true,
         [](CommandMessage& m) {
             for (int i = 1; i <= 5; ++i)
                 m.WriteInt(i);
         }},
        {"garrison of too few", [&] { module->Garrison({9}); }, 3, kPlayer, true,
         [](CommandMessage& m) {
             // A list that is too short is filled up, so five counts travel in any case: here 9
             // and four zeros.
             m.WriteInt(9);
             for (int i = 0; i < 4; ++i)
                 m.WriteInt(0);
         }},
        {"bookmark list", [&] { module->CTS_ReqPlayerList(1); }, 5, kPlayer, false,
         [](CommandMessage& m) { m.WriteByte(1); }},
        {"delete from a list", [&] { module->CTS_DelPlayerFromListPlayerID(1, 77); }, 7, kPlayer, true,
         [](CommandMessage& m) {
             m.WriteByte(1);
             m.WriteInt(77);
         }},
        {"bookmark", [&] { module->CTS_StoragePlayer(77); }, 9, kPlayer, true,
         [](CommandMessage& m) { m.WriteInt(77); }},
        {"declare war", [&] { module->CTS_DeclareWar(77); }, 11, kPlayer, true,
         [](CommandMessage& m) { m.WriteInt(77); }},
        {"campaign", [&] { module->CTS_Campaign_BPlayerID_Army_LeftTime(1, 77, five, 1000); }, 13, kPlayer, true,
         [](CommandMessage& m) {
             m.WriteByte(1);
             m.WriteInt(77);
             // The number of classes precedes the five counts. The type is 1 and no VIP record
             // exists here, so the 1000 seconds at the end go out unchanged.
             m.WriteByte(5);
             for (int i = 1; i <= 5; ++i)
                 m.WriteInt(i);
             m.WriteInt(1000);
         }},
        {"campaign list", [&] { module->CTS_ReqCampaignList(); }, 16, kPlayer, true, {}},
        {"marches against the player", [&] { module->CTS_ReqBeCampaignList(); }, 18, kPlayer, true, {}},
        {"recall", [&] { module->CTS_ReCallCampainer_attackID("2014-03-05 10:00:00", 77); }, 21, kPlayer, true,
         [](CommandMessage& m) {
             // A march is named by its start time and the player id together, in the same order in
             // which the recall answer sends them back.
             m.WriteString("2014-03-05 10:00:00");
             m.WriteInt(77);
         }},
        {"support",
         [&] {
             module->CTS_SendDispatch_LeftTime_Army(702, 3600, {10, 20, 0, 0, 0});
         },
         26, kPlayer, true,
         [](CommandMessage& m) {
             // Each class takes 13 bytes: count, level, attack and defence. With the two ids, the
             // class count and the closing travel time the body is 4 + 4 + 1 + 5 * 13 + 4 = 78
             // bytes.
             m.WriteInt(4321);
             m.WriteInt(702);
             m.WriteByte(5);
             // Class 5102 at level 1: attack 10 + 147, defence 4 + 147; the others at level 0.
             m.WriteInt(10);
             m.WriteByte(1);
             m.WriteInt(157);
             m.WriteInt(151);
             // Troops of a class at level 0 are still sent with their number, 20 here, but with
             // attack and defence 0 and no bonus added.
             m.WriteInt(20);
             m.WriteByte(0);
             m.WriteInt(0);
             m.WriteInt(0);
             // Classes with no troops are not left out: they go as zero records, so the receiver
             // can rely on five records before the travel time.
             for (int i = 0; i < 3; ++i) {
                 m.WriteInt(0);
                 m.WriteByte(0);
                 m.WriteInt(0);
                 m.WriteInt(0);
             }
             m.WriteInt(3600);
         }},
        {"call a support army back", [&] { module->CTS_CallBackDispatch(702); }, 28, kPlayer, true,
         [](CommandMessage& m) {
             m.WriteInt(4321);
             m.WriteInt(702);
         }},
        {"send an ally's army away", [&] { module->CTS_RemoveFriendDispatch(702); }, 30, kPlayer, true,
         [](CommandMessage& m) {
             m.WriteInt(4321);
             m.WriteInt(702);
         }},
        {"allies' armies", [&] { module->CTS_RequestAllyDispatchInfo(); }, 35, kPlayer, true, {}},
        {"relations", [&] { module->CTS_RequestAllBattleRelationList(2); }, 42, kPlayer, false,
         [](CommandMessage& m) { m.WriteByte(2); }},
        {"army detail", [&] { module->CTS_RequestPlayAttack(77); }, 45, 77, true,
         [](CommandMessage& m) { m.WriteInt(kPlayer); }},
        {"honour exchange", [&] { module->CTS_RechargeEquipment(12); }, 54, kPlayer, true,
         [](CommandMessage& m) { m.WriteShort(12); }},
        {"ratings", [&] { module->CTS_RequestMonsterRatingList(); }, 60, kPlayer, true, {}},
        {"honour list", [&] { module->CTS_ReqHonorList(); }, 68, kPlayer, true, {}},
    };
    for (const auto& c : cases) {
        // The indicator is stopped and the recorder emptied before each call. Without that, the
        // garrison rows would leave the indicator running and the bookmark list, which must not
        // start it, would appear to have done so.
        CustomIndicator::sharedInstance()->StopRunning();
        testing_support::ShellRecorder::clear();
        c.call();
        const auto sent = takeSent();
        // An assertion and not an expectation, because the lines below read the first command and
        // there must be one.
        ASSERT_EQ(sent.size(), 1u) << c.what;
        EXPECT_EQ(sent[0].cmd, 4110u) << c.what;
        EXPECT_EQ(sent[0].action, c.action) << c.what;
        EXPECT_EQ(sent[0].target, c.target) << c.what;
        // A row without a writer is compared with the bytes of a writer that adds nothing, so an
        // unexpected body on such a request shows up as well.
        EXPECT_EQ(sent[0].body, bodyOf(c.body ? c.body : BodyWriter([](CommandMessage&) {}))) << c.what;
        EXPECT_EQ(busy(), c.busy) << c.what;
    }
}

TEST_F(MilitaryProtocol, AMonsterCampaignTimeLosesTheVipMinutesAboveTenMinutes) {
    // Only type 0 with a time above 600 is shortened: 1000 - 5 * 60 = 700 and 601 - 300 = 301,
    // while exactly 600 stays. Level 2 takes 20 * 60 = 1200 from 650, and the result stops at 0
    // instead of going negative. Types 1 and 2, and a player without points, keep the full time.
    const struct {
        int type, time, vipPoints, sent;
    } cases[] = {
        {0, 1000, 100, 700},  {0, 600, 100, 600}, {0, 650, 500, 0},   {1, 1000, 100, 1000},
        {2, 1000, 500, 1000}, {0, 1000, 0, 1000}, {0, 601, 100, 301},
    };
    for (const auto& c : cases) {
        // Records from the row before are removed first, so each row has its own level or, with 0
        // points, no VIP record at all.
        hub->GetVIPDataManage()->ClearData();
        if (c.vipPoints) vip(c.vipPoints);
        testing_support::ShellRecorder::clear();
        module->CTS_Campaign_BPlayerID_Army_LeftTime(c.type, 9001, {1, 0, 0, 0, 0}, c.time);
        const auto sent = takeSent();
        ASSERT_EQ(sent.size(), 1u);
        const std::vector<unsigned char>& body = sent[0].body;
        // One type byte, a four-byte id, one count byte and five four-byte counts make 26, so the
        // time fills bytes 26 to 29 of 30.
        ASSERT_EQ(body.size(), 30u);
        // The lowest byte comes first: 700 travels as 188, 2, 0, 0, and 188 + 2 * 256 gives 700
        // again.
        const int time = body[26] | body[27] << 8 | body[28] << 16 | body[29] << 24;
        EXPECT_EQ(time, c.sent) << c.type << " " << c.time << " " << c.vipPoints;
        // The module also remembers the time it sent. The campaign answer brings a start date but
        // no duration, so the march that then sets out depends on this value being the shortened
        // one.
        EXPECT_EQ(module->GetMarchTime(), c.sent);
    }
}

TEST_F(MilitaryProtocol, TheGarrisonAnswerSetsTheWallOrSaysItFailed) {
    recorder<WallRecorder>(7);
    // The wall starts with five different small numbers, so a class that the answer failed to set
    // would stand out.
    troopsAt({100, 100, 100, 100, 100}, {1, 2, 3, 4, 5});
    startBusy();
    military(4, [](CommandMessage& m) {
        // The result byte leads; the five counts follow only on success, in class order.
        m.WriteByte(1);
        for (int c : {50, 0, 7, 100, 3})
            m.WriteInt(c);
    });
    EXPECT_EQ(counts(ArmsType_Wall), (std::vector<int>{50, 0, 7, 100, 3}));
    EXPECT_EQ(told(), std::vector<std::string>{"7 STC_GarrisonSuccess"});
    EXPECT_FALSE(busy());

    // The refusal has no counts. The wall must keep the numbers of the first answer, and the
    // screen is told to redraw its table instead of being told of a success.
    told().clear();
    startBusy();
    military(4, [](CommandMessage& m) { m.WriteByte(0); });
    EXPECT_EQ(alertText(), "驻军失败");
    EXPECT_EQ(told(), std::vector<std::string>{"7 refreshGarrTable"});
    EXPECT_EQ(counts(ArmsType_Wall), (std::vector<int>{50, 0, 7, 100, 3}));
    EXPECT_FALSE(busy());
}

TEST_F(MilitaryProtocol, APlayerListAnswerReplacesTheListOfItsKind) {
    DelegateRecorder view;
    module->SetViewDelegate(&view);
    // One old foe and one old bookmark, which the answers below must drop: the foes then count 2
    // and not 3.
    relations->AddEnemyPlayer(1, 1);
    relations->AddCollectionPlayer(2);
    const std::string old = dateAgo(100);

    startBusy();
    military(6, [](CommandMessage& m) {
        // The first byte selects the list. Kind 0 carries an id and a number per foe, kinds 2 and
        // 3 an id and a date, kind 1 bare ids.
        m.WriteByte(0);
        m.WriteInt(2);
        m.WriteInt(80);
        m.WriteInt(3);
        m.WriteInt(81);
        m.WriteInt(4);
    });
    int number = 0;
    EXPECT_EQ(relations->GetEnemyPlayerCount(), 2);
    EXPECT_TRUE(relations->GetEnemyInfoFromPlayID(81, number));
    EXPECT_EQ(number, 4);
    EXPECT_EQ(told(), std::vector<std::string>{"delegate RefreshView"});
    EXPECT_FALSE(busy()) << "foes stop the indicator";

    startBusy();
    military(6, [&](CommandMessage& m) {
        m.WriteByte(2);
        m.WriteInt(1);
        m.WriteInt(90);
        m.WriteString(old.c_str());
    });
    int id = 0;
    ASSERT_NE(relations->GetBeginBattleTimeClassFromIndex(0, id), nullptr);
    EXPECT_EQ(id, 90);
    // A declaration counts down from 900 seconds: it was made 100 seconds ago, so 800 are left.
    EXPECT_EQ(relations->GetBeginBattleTimeClassFromIndex(0, id)->GetLeftTime(), 800);
    military(6, [&](CommandMessage& m) {
        m.WriteByte(3);
        m.WriteInt(1);
        m.WriteInt(91);
        m.WriteString(old.c_str());
    });
    // A war lasts 172800 seconds, two days, so the same date leaves 172700 here.
    EXPECT_EQ(relations->GetBattleTimeClassFromPlayID(91)->GetLeftTime(), 172700);
    EXPECT_EQ(relations->GetBeginBattleCount(), 1) << "kind 3 leaves the declarations";
    military(6, [](CommandMessage& m) {
        m.WriteByte(1);
        m.WriteInt(2);
        m.WriteInt(5);
        m.WriteInt(6);
    });
    EXPECT_EQ(relations->GetCollectionPlayerCount(), 2);
    EXPECT_EQ(relations->GetCollectionPlayID(1), 6);
    EXPECT_EQ(relations->GetEnemyPlayerCount(), 2) << "bookmarks leave the foes";
    // The indicator was started before the kind 2 answer and has been through kinds 2, 3 and 1
    // since; of the kinds sent here only the foes stop it.
    EXPECT_TRUE(busy()) << "other kinds leave the indicator running";
    // One refresh for each of the four answers so far, whichever list it carried.
    EXPECT_EQ(told().size(), 4u);

    // Without a view delegate nothing is told.
    module->ClearDelegate();
    // A kind other than the four above is handled as the bookmark list, so an empty one of kind 7
    // clears the bookmarks.
    military(6, [](CommandMessage& m) {
        m.WriteByte(7);
        m.WriteInt(0);
    });
    EXPECT_EQ(relations->GetCollectionPlayerCount(), 0);
    EXPECT_EQ(told().size(), 4u);
}

TEST_F(MilitaryProtocol, AListAnswerCutShortKeepsEveryListAsItWas) {
    // Fits a four-byte signed count yet is far more than any body could hold, so the handler must
    // not size or loop by the count alone.
    const int huge = 2000000000;
    const std::string now = dateAgo(0);
    const auto wars = [&](int kind, const std::vector<int>& ids) {
        // The inner writer copies the kind, the ids and the date, because it runs long after this
        // call has returned and its parameters are gone.
        return [=](CommandMessage& m) {
            m.WriteByte(static_cast<char>(kind));
            m.WriteInt(static_cast<int>(ids.size()));
            for (int id : ids) {
                m.WriteInt(id);
                m.WriteString(now.c_str());
            }
        };
    };
    // n marches under a count of `announced` (n when 0).
    const auto marches = [&](int n, bool travel, int announced = 0) {
        return [=](CommandMessage& m) {
            // The count is a signed short, so the 32767 used below is the largest one that can be
            // announced.
            m.WriteShort(static_cast<short>(announced ? announced : n));
            for (int i = 0; i < n; ++i) {
                m.WriteInt(31 + i);
                m.WriteByte(1);
                m.WriteByte(0);
                m.WriteString(now.c_str());
                m.WriteInt(60);
                // The player's own marches carry one more number than the marches against him;
                // with the wrong layout every later field would be read from the wrong place.
                if (travel) m.WriteInt(60);
            }
        };
    };
    // Each list holds what a whole answer gave it; then an answer cut short anywhere in it, or announcing more
    // than it carries, leaves it so, logs the cut and ends the wait, whatever the list's kind.
    const struct {
        // For each list there is a complete answer, a cut one, and a function that reduces the
        // list to one number. The expected value is fixed as well, so a complete answer that was
        // itself ignored is noticed.
        const char* what;
        unsigned short action;
        BodyWriter whole;
        BodyWriter cut;
        std::function<int()> kept;
        int expected;
    } cases[] = {
        {"foes, two billion announced", 6,
         [](CommandMessage& m) {
             m.WriteByte(0);
             m.WriteInt(1);
             m.WriteInt(99);
             m.WriteInt(1);
         },
         [&](CommandMessage& m) {
             // Foes 11 and 12 are complete and only 13 lacks its number, yet neither is taken
             // over: the count stays at the single foe of the whole answer.
             m.WriteByte(0);
             m.WriteInt(huge);
             for (int id : {11, 12}) {
                 m.WriteInt(id);
                 m.WriteInt(1);
             }
             m.WriteInt(13);
         },
         [&] { return relations->GetEnemyPlayerCount(); }, 1},
        {"wars whose second date is cut", 6, wars(3, {21, 22}),
         [&](CommandMessage& m) {
             m.WriteByte(3);
             m.WriteInt(2);
             m.WriteInt(23);
             m.WriteString(now.c_str());
             m.WriteInt(24);
             // The second war ends two bytes into where its date belongs, so the cut falls inside
             // a field and not between two.
             m.WriteShort(30);
         },
         [&] { return relations->GetBattleCount(); }, 2},
        {"declarations of which one is sent", 6, wars(2, {25}),
         [&](CommandMessage& m) {
             m.WriteByte(2);
             m.WriteInt(3);
             m.WriteInt(26);
             m.WriteString(now.c_str());
         },
         [&] {
             int first = 0;
             relations->GetBeginBattleTimeClassFromIndex(0, first);
             // Packs count and first id into one number: one declaration for player 25 gives 1 *
             // 100 + 25 = 125, so replacing 25 by 26 would show even though the count stays 1.
             return relations->GetBeginBattleCount() * 100 + first;
         },
         125},
        {"own marches cut in the second", 17, marches(2, true),
         [&](CommandMessage& m) {
             // The shared writer announces two marches and writes one; the second is then begun
             // and ends after its type byte.
             marches(1, true, 2)(m);
             m.WriteInt(32);
             m.WriteByte(1);
         },
         [&] { return battles->GetBattleCount(); }, 2},
        {"passive marches, 32767 announced", 19, marches(2, false), marches(1, false, 32767),
         [&] { return battles->GetPassiveBattleCount(); }, 2},
        {"ratings, 500 announced", 61,
         [](CommandMessage& m) {
             m.WriteShort(1);
             m.WriteInt(9001);
             m.WriteInt(2);
         },
         [](CommandMessage& m) {
             // The entry for 9001 is complete and says 4, but 9002 has no rating after it, so 9001
             // must still read 2.
             m.WriteShort(500);
             m.WriteInt(9001);
             m.WriteInt(4);
             m.WriteInt(9002);
         },
         [] { return MonsterRatingDataManage::GetSharedInstance()->GetRating(9001); }, 2},
        {"honours cut in the second", 69,
         [](CommandMessage& m) {
             m.WriteShort(2);
             for (int id : {1, 2}) {
                 m.WriteShort(static_cast<short>(id));
                 m.WriteInt(10);
                 m.WriteInt(9900 + id);
             }
         },
         [](CommandMessage& m) {
             m.WriteShort(2);
             m.WriteShort(3);
             m.WriteInt(10);
             m.WriteInt(9903);
             m.WriteShort(4);
             m.WriteInt(10);
         },
         [] {
             const LocalDataManage* config = LocalDataManage::GetIntance();
             const HonorInfo* first = config->GetHonorInfoBy(0);
             // Two honours with id 1 first give 2 * 10 + 1 = 21. The null check covers an emptied
             // list, which would give 0 and fail clearly instead of crashing.
             return config->GetHonorSize() * 10 + (first ? first->honorId : 0);
         },
         21},
        {"relations whose passivity list is cut", 43,
         [&](CommandMessage& m) {
             m.WriteByte(1);
             m.WriteShort(1);
             m.WriteInt(51);
             m.WriteString(now.c_str());
             m.WriteShort(2);
             m.WriteInt(52);
             m.WriteInt(53);
         },
         [&](CommandMessage& m) {
             // Both wars arrive complete and only the second list is cut. The wars must still stay
             // as they were, since all the lists of one answer are applied together or not at all:
             // 1 war * 10 + 2 passive entries = 12.
             m.WriteByte(1);
             m.WriteShort(2);
             for (int id : {54, 55}) {
                 m.WriteInt(id);
                 m.WriteString(now.c_str());
             }
             m.WriteShort(1000);
             m.WriteInt(56);
         },
         [&] { return relations->GetBattleCount() * 10 + relations->GetPassivityBattleCount(); }, 12},
        {"relations without their kind", 43, {}, {}, [&] { return relations->GetBattleCount(); }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A row without a whole answer works on what the row before left, so the order of the rows
        // matters: the last one expects the single war of the relations row above it.
        if (c.whole) military(c.action, c.whole);
        const int before = c.kept();
        startBusy();
        // Cleared for each row, because two rows for the same action would otherwise find each
        // other's message.
        log->clear();
        military(c.action, c.cut);
        EXPECT_EQ(c.kept(), before);
        EXPECT_EQ(c.kept(), c.expected);
        EXPECT_TRUE(log->contains("BarbackNetModule answer 4110/" + std::to_string(c.action) +
                                  " cut short; nothing is applied"));
        EXPECT_FALSE(busy());
    }
}

TEST_F(MilitaryProtocol, DeletingBookmarkingAndDeclaringWar) {
    DelegateRecorder view;
    module->SetViewDelegate(&view);
    // Player 8 is both foe and bookmark, so removing him from one list shows that the kind in the
    // answer decides which list is touched.
    relations->AddEnemyPlayer(8, 1);
    relations->AddCollectionPlayer(8);
    const struct {
        const char* what;
        unsigned short action;
        BodyWriter body;
        const char* alert;
        // The counts are those after the row, and the rows build on each other: the foe goes
        // first, then the bookmark, then 9 is bookmarked and war is declared on him.
        int foes, bookmarks, declarations;
        bool refreshed;
    } cases[] = {
        {"foe removed", 8,
         [](CommandMessage& m) {
             // The result comes first, then the list, 0 for foes and 1 for bookmarks, then the
             // player id. Both removals refresh the view and show no alert.
             m.WriteByte(1);
             m.WriteByte(0);
             m.WriteInt(8);
         },
         "", 0, 1, 0, true},
        {"delete refused", 8, [](CommandMessage& m) { m.WriteByte(0); }, "删除玩家失败", 0, 1, 0, false},
        {"bookmark removed", 8,
         [](CommandMessage& m) {
             m.WriteByte(1);
             m.WriteByte(1);
             m.WriteInt(8);
         },
         "", 0, 0, 0, true},
        {"bookmarked", 10,
         [](CommandMessage& m) {
             m.WriteByte(1);
             m.WriteInt(9);
         },
         "", 0, 1, 0, false},
        {"bookmarks full", 10,
         [](CommandMessage& m) {
             m.WriteByte(0);
             // On a refusal a reason follows: 1 gives the message about the full list, while the 4
             // of the next row gets the general one.
             m.WriteByte(1);
         },
         "收藏失败,已达到最大限制.", 0, 1, 0, false},
        {"bookmark refused", 10,
         [](CommandMessage& m) {
             m.WriteByte(0);
             m.WriteByte(4);
         },
         "收藏某一玩家指令返回失败.", 0, 1, 0, false},
        {"war declared", 12,
         [](CommandMessage& m) {
             m.WriteByte(1);
             m.WriteInt(9);
         },
         "宣战成功,宣战计时结束后可以攻打该玩家", 0, 1, 1, true},
        {"declaration refused", 12, [](CommandMessage& m) { m.WriteByte(0); },
         "对方玩家可能使用免战牌或者还在新手保护期间,宣战失败", 0, 1, 1, false},
        {"declaration cut short", 12, [](CommandMessage& m) { m.WriteByte(1); }, "", 0, 1, 1, false},
    };
    for (const auto& c : cases) {
        // The old alert is closed first, so an empty text means that this row opened none.
        closeAlert();
        told().clear();
        startBusy();
        military(c.action, c.body);
        EXPECT_EQ(alertText(), c.alert) << c.what;
        EXPECT_EQ(relations->GetEnemyPlayerCount(), c.foes) << c.what;
        EXPECT_EQ(relations->GetCollectionPlayerCount(), c.bookmarks) << c.what;
        EXPECT_EQ(relations->GetBeginBattleCount(), c.declarations) << c.what;
        EXPECT_EQ(!told().empty(), c.refreshed) << c.what;
        // Holds for refusals and for the answer that ends right after its result byte too, so the
        // player is not left waiting.
        EXPECT_FALSE(busy()) << c.what;
    }
    // The counts alone would not show who is in the lists: the remaining bookmark and the
    // declaration must both belong to player 9.
    EXPECT_EQ(relations->GetCollectionPlayID(0), 9);
    EXPECT_TRUE(relations->CheckPlayInBeginBattle(9));
}

TEST_F(MilitaryProtocol, ACampaignSetsOutWithTheSentTroopsAndTrimsTheGarrison) {
    recorder<ExpeditionRecorder>(8);
    recorder<ChallengeRecorder>(62);
    recorder<DeployRecorder>(61);
    lord->SetPlayerProperty(OperateType_Set, 5309, 3);
    troopsAt({100, 50, 0, 0, 0}, {80, 10, 0, 0, 0});
    // The request has to come before the answer, because the answer does not repeat the troops or
    // the marching time; the march is built from what the module kept of the request.
    module->CTS_Campaign_BPlayerID_Army_LeftTime(0, 9001, {30, 10, 0, 0, 0}, 1000);
    const std::string date = dateAgo(0);
    military(14, [&](CommandMessage& m) {
        // Result, target id, type and start date; type 0 becomes a march against a monster.
        m.WriteByte(1);
        m.WriteInt(9001);
        m.WriteByte(0);
        m.WriteString(date.c_str());
    });
    ASSERT_EQ(battles->GetBattleCount(), 1);
    BattleInfo* march = battles->GetBattleInfo(0);
    EXPECT_EQ(march->GetAttackType(), AttackMonster);
    EXPECT_EQ(march->GetAttackPlayID(), 9001);
    EXPECT_EQ(march->GetBattleState(), BattleStateGoing);
    EXPECT_EQ(march->GetLeftTime(), 1000);
    EXPECT_STREQ(march->GetBeginTime(), date.c_str());
    EXPECT_EQ(march->GetArmyInfo()->GetArmyCount()[0], 30);
    EXPECT_EQ(march->GetArmyInfo()->GetArmyCount()[1], 10);
    // The troops leave home: 100 - 30 = 70 and 50 - 10 = 40.
    EXPECT_EQ(counts(ArmsType_Home), (std::vector<int>{70, 40, 0, 0, 0}));
    // The first class had 80 on the wall but only 70 remain at home, so it drops to 70; the second
    // has 10 of 40 and is left alone.
    EXPECT_EQ(counts(ArmsType_Wall), (std::vector<int>{70, 10, 0, 0, 0})) << "cut to what stays home";
    EXPECT_EQ(lord->GetPlayerProperty(5309), 2);
    EXPECT_EQ(alertText(), "部队已经出发前往目的地!");
    EXPECT_TRUE(log->contains("士兵个数 = 30"));
    EXPECT_EQ(told(), (std::vector<std::string>{"8 expeditionSuccess", "62 resetDeployData", "61 update"}));
    EXPECT_FALSE(busy());

    // Reason 1 brings an alert, reason 2 is silent. In both cases the two deployment screens are
    // told, but the expedition window is not.
    const struct {
        int reason;
        const char* alert;
    } refusals[] = {{1, "出征失败!"}, {2, ""}};
    for (const auto& r : refusals) {
        closeAlert();
        told().clear();
        startBusy();
        military(14, [&](CommandMessage& m) {
            m.WriteByte(0);
            m.WriteByte(static_cast<char>(r.reason));
        });
        EXPECT_EQ(alertText(), r.alert);
        EXPECT_EQ(told(), (std::vector<std::string>{"62 resetDeployData", "61 update"}));
        EXPECT_EQ(battles->GetBattleCount(), 1);
        EXPECT_EQ(lord->GetPlayerProperty(5309), 2) << "a refused march spends no action point";
        EXPECT_FALSE(busy());
    }
    // An answer cut short sends no march out but still tells the tower screens.
    closeAlert();
    told().clear();
    // The answer claims success but ends after the target id, before type and date, so the march,
    // the troops and the action point must all stay untouched.
    military(14, [](CommandMessage& m) {
        m.WriteByte(1);
        m.WriteInt(9001);
    });
    EXPECT_EQ(battles->GetBattleCount(), 1);
    EXPECT_EQ(counts(ArmsType_Home), (std::vector<int>{70, 40, 0, 0, 0}));
    EXPECT_EQ(lord->GetPlayerProperty(5309), 2) << "no march out, no action point spent";
    EXPECT_EQ(told(), (std::vector<std::string>{"62 resetDeployData", "61 update"}));
}

TEST_F(MilitaryProtocol, MarchListsAreReplacedAndAMarchRecalled) {
    recorder<ExpeditionRecorder>(8);
    DelegateRecorder view;
    module->SetViewDelegate(&view);
    // An old march against player 1, which must be gone once the list answer has been applied.
    battles->AddNewBattleFromDB(new BattleInfo(AttackPlunder, 1, 10, nullptr, BattleStateGoing));
    const std::string begun = dateAgo(600);
    startBusy();
    military(17, [&](CommandMessage& m) {
        // Per march: player id, type, state, start date and two numbers, of which the second comes
        // back as the distance time of the first march.
        m.WriteShort(2);
        m.WriteInt(77);
        m.WriteByte(1);
        m.WriteByte(0);
        m.WriteString(begun.c_str());
        m.WriteInt(1800);
        m.WriteInt(1800);
        m.WriteInt(702);
        m.WriteByte(3);
        m.WriteByte(4);
        m.WriteString(begun.c_str());
        m.WriteInt(5);
        m.WriteInt(3600);
    });
    // The marches keep the order of the answer and the old one is gone; the size is asserted
    // because both entries are read by index next.
    ASSERT_EQ(battles->GetBattleNotInitPlayerInfoList(), (std::vector<int>{77, 702}));
    EXPECT_EQ(battles->GetBattleInfo(0)->GetDistanceTime(), 1800);
    // Neither the two numbers sent nor the 600 seconds since the start enter here: a march in
    // state 4 reads a fixed 86400.
    EXPECT_EQ(battles->GetBattleInfo(1)->GetLeftTime(), 86400);
    EXPECT_EQ(told(), std::vector<std::string>{"8 RefreshView"});
    EXPECT_FALSE(busy());

    told().clear();
    startBusy();
    military(19, [&](CommandMessage& m) {
        // The marches against the player lack the second number, and this list refreshes the view
        // delegate instead of the screen under tag 8.
        m.WriteShort(1);
        m.WriteInt(88);
        m.WriteByte(2);
        m.WriteByte(0);
        m.WriteString(begun.c_str());
        m.WriteInt(900);
    });
    ASSERT_EQ(battles->GetPassiveBattleCount(), 1);
    EXPECT_EQ(battles->GetGetPassiveBattleInfo(0)->GetAttackType(), AttackDestroy);
    EXPECT_EQ(told(), std::vector<std::string>{"delegate RefreshView"});
    EXPECT_FALSE(busy());

    told().clear();
    startBusy();
    military(22, [&](CommandMessage& m) {
        m.WriteByte(1);
        m.WriteString(begun.c_str());
        m.WriteInt(77);
    });
    EXPECT_EQ(battles->GetBattleInfo(0)->GetBattleState(), BattleStateReturning);
    // Called back 600 seconds after setting out, the march reads 1200 seconds left: twice the time
    // it was out, which here is also what remains of its 1800.
    EXPECT_EQ(battles->GetBattleInfo(0)->GetLeftTime(), 1200);
    EXPECT_EQ(told(), std::vector<std::string>{"8 RefreshView"});
    EXPECT_FALSE(busy());
    startBusy();
    military(22, [](CommandMessage& m) { m.WriteByte(0); });
    EXPECT_EQ(alertText(), "召回出征部队失败!");
    EXPECT_FALSE(busy());
}

TEST_F(MilitaryProtocol, ASupportArmySetsOutAndIsCalledBack) {
    recorder<ExpeditionRecorder>(8);
    lord->SetPlayerProperty(OperateType_Set, 5309, 1);
    troopsAt({100, 0, 0, 0, 0}, {100, 0, 0, 0, 0});
    // Asks for 3600 seconds, while the answer below says 3725; the two differ so that the test can
    // tell which one the march takes.
    module->CTS_SendDispatch_LeftTime_Army(702, 3600, {40, 0, 0, 0, 0});
    military(27, [&](CommandMessage& m) {
        m.WriteByte(1);
        m.WriteInt(702);
        m.WriteInt(3725);
        m.WriteString(dateAgo(0).c_str());
    });
    BattleInfo* march = battles->GetAllySupportBattle(702);
    ASSERT_NE(march, nullptr);
    EXPECT_EQ(march->GetBattleState(), BattleStateGoing);
    // The server's travel time wins over the requested one, both for the time left and for the
    // distance.
    EXPECT_EQ(march->GetLeftTime(), 3725);
    EXPECT_EQ(march->GetDistanceTime(), 3725);
    EXPECT_EQ(march->GetArmyInfo()->GetArmyCount()[0], 40);
    EXPECT_EQ(counts(ArmsType_Home)[0], 60);
    // All 100 stood on the wall, but only 100 - 40 = 60 are still at home, so the garrison is cut
    // to 60 along with them.
    EXPECT_EQ(counts(ArmsType_Wall)[0], 60);
    EXPECT_EQ(lord->GetPlayerProperty(5309), 0);
    // 3725 seconds are 3600 + 2 * 60 + 5, written as 01:02:05.
    EXPECT_EQ(alertText(), "支援成功,01:02:05后到达该玩家");
    EXPECT_EQ(told(), std::vector<std::string>{"8 RefreshView"});
    closeAlert();
    startBusy();
    military(27, [](CommandMessage& m) { m.WriteByte(0); });
    EXPECT_EQ(alertText(), "派遣支援部队失败!");
    EXPECT_FALSE(busy());
    closeAlert();

    // Called back while going: it returns in as long as it has been out.
    engine::Clock::shared().advance(100);
    military(29, [](CommandMessage& m) {
        m.WriteByte(1);
        m.WriteInt(702);
    });
    EXPECT_EQ(march->GetBattleState(), BattleStateReturning);
    // After 100 seconds on the road the march reads 200, not the 3625 that were left of the way
    // out.
    EXPECT_EQ(march->GetLeftTime(), 200);
    EXPECT_EQ(alertText(), "");

    // Called back while stationed: it returns from now for its distance time.
    battles->AddNewBattleFromDB(new BattleInfo(AttackSupport, 703, 0, dateAgo(5000).c_str(), BattleStateGarrisoned));
    BattleInfo* stationed = battles->GetAllySupportBattle(703);
    // The distance time is set by hand, because it alone decides how long a stationed army needs
    // to get home.
    stationed->SetDistanceTime(1500);
    startBusy();
    military(29, [](CommandMessage& m) {
        m.WriteByte(1);
        m.WriteInt(703);
    });
    EXPECT_EQ(stationed->GetBattleState(), BattleStateReturning);
    EXPECT_EQ(stationed->GetLeftTime(), 1500);
    // The start time is moved to now. With the old one, 5000 seconds back, a return of 1500
    // seconds would already be over.
    EXPECT_STREQ(stationed->GetBeginTime(), dateAgo(0).c_str());
    EXPECT_FALSE(busy());

    // No support march to 999 exists, so even a positive result ends in the failure message, just
    // like a refusal.
    for (int result : {1, 0}) {
        closeAlert();
        military(29, [result](CommandMessage& m) {
            m.WriteByte(static_cast<char>(result));
            m.WriteInt(999);
        });
        EXPECT_EQ(alertText(), "召回支援部队失败!") << result;
    }
}

TEST_F(MilitaryProtocol, AnUnknownAllyIsNoChangeButTheScreensRefresh) {
    recorder<ExpeditionRecorder>(8);
    recorder<RefreshRecorder>(27);
    // An ally's army from 701 is present, while the answer names 999: the count has to stay 1, and
    // both screens are still told, tag 8 before tag 27.
    battles->AddAllyDispatchFromDB(new BattleInfo(AttackSupport, 701, 0, nullptr, BattleStateGarrisoned));
    startBusy();
    military(32, [](CommandMessage& m) { m.WriteInt(999); });
    EXPECT_EQ(battles->GetAllyBattleCount(), 1);
    EXPECT_EQ(told(), (std::vector<std::string>{"8 RefreshView", "27 RefreshView"}));
    EXPECT_FALSE(busy());
}

TEST_F(MilitaryProtocol, TheRelationAnswerReplacesTheListsItsKindCarries) {
    recorder<ExpeditionRecorder>(8);
    recorder<RefreshRecorder>(9);
    // Gives each list one entry with its own id, 1, 2 and 3, so a list that an answer leaves alone
    // can be recognised by its old first id.
    const auto fill = [&] {
        relations->ClearBeginBattleList();
        relations->ClearBattleList();
        relations->ClearAllPassivityBattle();
        relations->AddBeginBattle(1);
        relations->AddBattle(2);
        relations->AddPassivityBattle(3);
    };
    const std::string date = dateAgo(0);
    const auto declarations = [&](CommandMessage& m) {
        m.WriteShort(1);
        m.WriteInt(11);
        m.WriteString(date.c_str());
    };
    const auto wars = [&](CommandMessage& m) {
        m.WriteShort(2);
        m.WriteInt(12);
        m.WriteString(date.c_str());
        m.WriteInt(13);
        m.WriteString(date.c_str());
    };
    const auto passive = [](CommandMessage& m) {
        m.WriteShort(1);
        m.WriteInt(14);
    };
    // Kind 0 carries declarations and wars, kind 1 wars and passive entries, kind 2 all three. The
    // old ids 1 and 3 survive exactly where the answer has no such list.
    const struct {
        int kind;
        int declared, atWar, passivity; // first ids
    } cases[] = {{0, 11, 12, 3}, {1, 1, 12, 14}, {2, 11, 12, 14}};
    for (const auto& c : cases) {
        fill();
        told().clear();
        startBusy();
        military(43, [&](CommandMessage& m) {
            m.WriteByte(static_cast<char>(c.kind));
            // The order in the body is fixed: declarations, wars, passive entries. A list the kind
            // does not carry is left out completely, without even a zero count.
            if (c.kind != 1) declarations(m);
            wars(m);
            if (c.kind != 0) passive(m);
        });
        int id = 0;
        ASSERT_NE(relations->GetBeginBattleTimeClassFromIndex(0, id), nullptr) << c.kind;
        EXPECT_EQ(id, c.declared) << c.kind;
        relations->GetBattleTimeClassFromIndex(0, id);
        EXPECT_EQ(id, c.atWar) << c.kind;
        EXPECT_EQ(relations->GetBattleCount(), 2) << c.kind;
        EXPECT_EQ(relations->GetPassivityBattlePlayID(0), c.passivity) << c.kind;
        int left = 0;
        relations->GetBeginBattleTimeClassFromIndex(0, left);
        EXPECT_EQ(told(), (std::vector<std::string>{"8 RefreshView", "9 RefreshView"})) << c.kind;
        EXPECT_FALSE(busy()) << c.kind;
    }
    // The wars were dated now, so the whole two days, 48 * 3600 seconds, are still left.
    EXPECT_EQ(relations->GetBattleTimeClassFromPlayID(12)->GetLeftTime(), 172800);
}

TEST_F(MilitaryProtocol, TheArmyDetailFillsTheOpenPopup) {
    PlayerAttackDefendInfo* popup = recorder<PlayerAttackDefendInfo>(35);
    startBusy();
    military(46, [](CommandMessage& m) {
        // Attack and defence alternate class by class. Reading five attacks and then five defences
        // would put 202 into the last attack instead of 104.
        for (int i = 0; i < 5; ++i) {
            m.WriteInt(100 + i);
            m.WriteInt(200 + i);
        }
    });
    EXPECT_EQ(popup->getAttack()[4], 104);
    EXPECT_EQ(popup->getDefence()[0], 200);
    EXPECT_FALSE(busy());
    startBusy();
    // One number instead of ten: had it been filled in as it was read, the first attack would now
    // be 1.
    military(46, [](CommandMessage& m) { m.WriteInt(1); });
    EXPECT_EQ(popup->getAttack()[0], 100) << "a cut answer fills nothing";
    EXPECT_FALSE(busy());
}

TEST_F(MilitaryProtocol, HonourEquipmentIsListedAndBought) {
    recorder<ShopRecorder>(20);
    lord->SetPlayerProperty(OperateType_Set, 5320, 500);
    startBusy();
    // Each honour has a two-byte id, its cost and the id of the equipment it buys.
    military(69, [](CommandMessage& m) {
        m.WriteShort(2);
        m.WriteShort(1);
        m.WriteInt(120);
        m.WriteInt(9901);
        m.WriteShort(2);
        m.WriteInt(300);
        m.WriteInt(9902);
    });
    LocalDataManage* config = LocalDataManage::GetIntance();
    ASSERT_EQ(config->GetHonorSize(), 2);
    EXPECT_EQ(config->GetHonorInfoByID(2)->honorCost, 300);
    EXPECT_EQ(told(), std::vector<std::string>{"20 loadHonorInfoSuccess"});
    EXPECT_FALSE(busy());

    CStorageDataManage* storage = hub->GetPlayStorageDataPointer();
    // Purchases are checked against what the storage held before, so the test does not depend on
    // the starting equipment.
    const std::size_t held = storage->GetEquipList().size();
    const struct {
        const char* what;
        BodyWriter body;
        double honour;
        std::size_t equipment;
        const char* alert;
        bool shown;
    } cases[] = {
        {"unknown honour id",
         [](CommandMessage& m) {
             m.WriteByte(1);
             // Id 7 is not in the list just loaded: nothing is paid and nothing is added, but the
             // shop is told all the same.
             m.WriteShort(7);
         },
         500, held, "", true},
        {"bought",
         [](CommandMessage& m) {
             m.WriteByte(1);
             // The answer names only the honour; cost and equipment come from the loaded list: 500
             // - 120 = 380, and equipment 9901 goes into storage.
             m.WriteShort(1);
         },
         380, held + 1, "", true},
        {"refused", [](CommandMessage& m) { m.WriteByte(0); }, 380, held + 1, "兑换失败,你的荣誉值不够!", false},
    };
    for (const auto& c : cases) {
        closeAlert();
        told().clear();
        startBusy();
        military(55, c.body);
        EXPECT_EQ(lord->GetPlayerProperty(5320), c.honour) << c.what;
        EXPECT_EQ(storage->GetEquipList().size(), c.equipment) << c.what;
        EXPECT_EQ(alertText(), c.alert) << c.what;
        // The whole list is compared, so a second call or a call of another method would count as
        // not shown; the refusal must give just that, with the alert in its place.
        EXPECT_EQ(told() == std::vector<std::string>{"20 showHonor"}, c.shown) << c.what;
        EXPECT_FALSE(busy()) << c.what;
    }
    EXPECT_EQ(storage->GetEquipList().back()->GetEquipID(), 9901);

    military(69, [](CommandMessage& m) { m.WriteShort(0); });
    EXPECT_EQ(config->GetHonorSize(), 0) << "the list is replaced";
}

TEST_F(MilitaryProtocol, RatingsAreMergedAndTheNotificationFollowsTheIndicator) {
    RatingsObserver observer;
    engine::NotificationCenter::shared()->addObserver(&observer, callfuncOSelector(&RatingsObserver::heard),
                                                      "REQUEST_RATINGLIST_SUCCESS_REFRESHVIEW", nullptr);
    // A rating known before the answers, higher than the one the server will send for the same
    // monster.
    MonsterRatingDataManage::GetSharedInstance()->AddRating(9001, 4);
    startBusy();
    // An empty list still posts the notification, so a screen waiting for it is not left hanging.
    military(61, [](CommandMessage& m) { m.WriteShort(0); });
    EXPECT_EQ(observer.posts, 1);
    EXPECT_FALSE(observer.busyWhenPosted);
    military(61, [](CommandMessage& m) {
        m.WriteShort(2);
        m.WriteInt(9001);
        m.WriteInt(2);
        m.WriteInt(9002);
        m.WriteInt(3);
    });
    EXPECT_EQ(observer.posts, 2);
    // The stored 4 is not replaced by the 2 in the answer, while 9002, not known before, is added
    // with its 3.
    EXPECT_EQ(MonsterRatingDataManage::GetSharedInstance()->GetRating(9001), 4);
    EXPECT_EQ(MonsterRatingDataManage::GetSharedInstance()->GetRating(9002), 3);
    // The observer is a local of this test and the notification centre is shared, so it has to be
    // removed before it goes out of scope.
    engine::NotificationCenter::shared()->removeAllObservers(&observer);
}

TEST_F(MilitaryProtocol, OtherModulesActionsAndOtherGroupsChangeNothing) {
    recorder<ExpeditionRecorder>(8);
    DelegateRecorder view;
    module->SetViewDelegate(&view);
    troopsAt({10, 0, 0, 0, 0}, {0, 0, 0, 0, 0});
    battles->AddNewBattleFromDB(new BattleInfo(AttackPlunder, 1, 10, nullptr, BattleStateGoing));
    relations->AddCollectionPlayer(5);
    // Starts with 1, which the handled answers read as success, followed by plausible ids, so an
    // action that was handled by mistake would have something to apply.
    const auto body = [](CommandMessage& m) {
        m.WriteByte(1);
        m.WriteInt(1);
        m.WriteInt(1);
        m.WriteShort(1);
    };
    std::vector<unsigned short> actions{20, 25, 48, 49, 51};
    for (unsigned short a = 37; a <= 41; ++a)
        actions.push_back(a);
    for (unsigned short a = 64; a <= 67; ++a)
        actions.push_back(a);
    for (unsigned short action : actions) {
        // Started anew for each action: an indicator that still runs afterwards shows that this
        // action did not stop it.
        startBusy();
        log->clear();
        military(action, body);
        // The logged group is hexadecimal: 100e is 4110, and the 1008 further down is 4104.
        EXPECT_TRUE(log->contains("BarbackNetModule 指令类型 cmd =100e")) << action;
        EXPECT_TRUE(busy()) << action;
    }
    // Actions 6, 10 and 14 do have an effect in group 4110, so here the group number alone must
    // turn them away.
    for (unsigned short action : {2, 6, 10, 14}) {
        log->clear();
        military(action, body, 4104);
        EXPECT_TRUE(log->contains("BarbackNetModule 指令类型 cmd =1008")) << action;
    }
    EXPECT_EQ(alertText(), "");
    EXPECT_EQ(counts(ArmsType_Home)[0], 10);
    EXPECT_EQ(battles->GetBattleCount(), 1);
    EXPECT_EQ(relations->GetCollectionPlayerCount(), 1);
    EXPECT_TRUE(told().empty());
    // The indicator was last started for the final action of the first loop, so the four answers
    // of the other group have left it running too.
    EXPECT_TRUE(busy());
}

} // namespace
