// The challenge protocol (groups 4122 and 4133) as the game server sees it: every request byte for byte with the
// busy indicator it starts, each answer and push played back from its wire bytes with its effects on the two
// instances, the troops, the rewards, the achievements and the challenge screens, the registration of the module,
// and answers whose counts or fields run past their bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Framework/NetworkFramework/SocketConn/SocketManage.h"
#include "Framework/NetworkFramework/SocketConn/ViewShowRefreshDelegate.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/Modules/Challenge/ChallengeDataModule.h"
#include "GameFramework/GameClass/Modules/Challenge/ChallengeNetModule.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameClass/Modules/Military/CCMilitaryAffairsManager.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/BarracksLayer/BarracksLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/ChallengeView/ChallengeActionLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/ChallengeView/ChallengeBeginLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/ChallengeView/SingleBattleDataView.h"
#include "GameFramework/GameLayer/GameMainLayer/ChallengeView/SkyCityActionView.h"
#include "GameFramework/GameLayer/GameMainLayer/ChallengeView/SkyCityView.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Tests/GameFramework/GameClass/Modules/City/CityProtocolFixture.h"

namespace {

using testing_support::bodyOf;
using testing_support::BodyWriter;

// These ids are decimal, while the handler's log prints them in hexadecimal: 4122 appears there as
// 101a.
constexpr unsigned short kTower = 4122;
constexpr unsigned short kSky = 4133;

// A probe under tag 8: counts the refreshes it is asked for.
class ExpeditionProbe : public engine::Layer, public ViewShowRefreshDelegate {
public:
    ENGINE_CREATE_FUNC(ExpeditionProbe)
    void RefreshView() override { ++refreshes; }
    int refreshes = 0;
};

// The fields of an enter answer, with defaults for an instance at rest: idle is 1, so neither the
// time flag nor the seconds go on the wire. A test overrides just the fields it is about.
struct EnterAnswer {
    int freeUsed = 0, freeAllowed = 1, itemUsed = 0, itemAllowed = 2;
    short record = 15;
    int autoOn = 0;
    short top = 50, current = 16;
    int idle = 1, hasTime = 0, seconds = 0;
    std::vector<std::vector<int>> reports; // floor, result, 5 fought, 5 lost, then (id, amount) pairs
};

// Writes the enter answer in the order in which the module reads it. Without reports the body is
// 14 bytes; a report adds 45 bytes plus 8 for each reward, which the tests of cut answers rely on
// when they choose where to cut.
void writeEnter(CommandMessage& m, const EnterAnswer& a) {
    for (int v : {a.freeUsed, a.freeAllowed, a.itemUsed, a.itemAllowed}) m.WriteByte(static_cast<char>(v));
    m.WriteShort(a.record);
    m.WriteByte(static_cast<char>(a.autoOn));
    m.WriteShort(a.top);
    m.WriteShort(a.current);
    m.WriteByte(static_cast<char>(a.idle));
    // The time part is nested: the flag exists for an instance that is not idle, and the seconds
    // exist when that flag is set. Writing them unconditionally would shift the report count and
    // all that follows.
    if (!a.idle) {
        m.WriteByte(static_cast<char>(a.hasTime));
        if (a.hasTime) m.WriteInt(a.seconds);
    }
    m.WriteShort(static_cast<short>(a.reports.size()));
    for (const std::vector<int>& r : a.reports) {
        m.WriteShort(static_cast<short>(r[0]));
        m.WriteByte(static_cast<char>(r[1]));
        for (std::size_t k = 2; k < 12; ++k) m.WriteInt(r[k]);
        // The entries from index 12 on are id and amount pairs, so 16 values give a count of 2. A
        // report needs at least 12 values and a whole number of pairs; with fewer than 12 the
        // unsigned subtraction would wrap.
        m.WriteShort(static_cast<short>((r.size() - 12) / 2));
        for (std::size_t k = 12; k < r.size(); ++k) m.WriteInt(r[k]);
    }
}

// The defaults describe a won floor 11 with 12 as the next floor. The change is what comes home,
// fought minus lost per arms class: 10 - 6 = 4 and 5 - 3 = 2.
struct Push {
    short current = 12, record = 11;
    int autoOn = 0, seconds = 0;
    std::vector<int> change = {4, 0, 2, 0, 0};
    short floor = 11;
    int won = 1;
    std::vector<int> fought = {10, 0, 5, 0, 0};
    std::vector<int> lost = {6, 0, 3, 0, 0};
    std::vector<std::pair<int, int>> rewards;
};

// Writes the pushed result. The five changes have no count in front, whereas the fought, lost and
// reward lists each start with a short count. The seconds follow the auto byte when auto is on.
// The default push takes 74 bytes, and a reward adds 8.
void writePush(CommandMessage& m, const Push& p) {
    m.WriteShort(p.current);
    m.WriteShort(p.record);
    m.WriteByte(static_cast<char>(p.autoOn));
    if (p.autoOn) m.WriteInt(p.seconds);
    for (int v : p.change) m.WriteInt(v);
    m.WriteShort(p.floor);
    m.WriteByte(static_cast<char>(p.won));
    m.WriteShort(static_cast<short>(p.fought.size()));
    for (int v : p.fought) m.WriteInt(v);
    m.WriteShort(static_cast<short>(p.lost.size()));
    for (int v : p.lost) m.WriteInt(v);
    m.WriteShort(static_cast<short>(p.rewards.size()));
    for (const auto& [id, amount] : p.rewards) {
        m.WriteInt(id);
        m.WriteInt(amount);
    }
}

// Writes an accepted begin answer: the leading 1 means success, followed by the seconds and the
// troops taken, one int per arms class. Refusals have a different body and are written by hand in
// their test.
void writeBegin(CommandMessage& m, int seconds, const std::vector<int>& sent) {
    m.WriteByte(1);
    m.WriteInt(seconds);
    for (int v : sent) m.WriteInt(v);
}

// Prepares a player with known troops and plays server commands straight into the challenge
// module. Tests then read the two data instances, the troop manager, the screens and the recorded
// requests. Commands passed to answer() skip the delegate list, so they arrive whether or not the
// module is registered.
class ChallengeProtocol : public city_testing::CityProtocolTest {
protected:
    void SetUp() override {
        CityProtocolTest::SetUp();
        enter();
        module = ChallengeNetModule::GetsharedInstance();
        troops = hub->GetMilitaryDataPointer();
        lord = hub->GetLordDataManagePointer();
        // Property 5203 is the troop cap. It is set far above the 500 troops added next, so
        // returning troops are not trimmed unless a test lowers it.
        lord->SetPlayerProperty(OperateType_Set, 5203, 100000);
        // Gives 100 home troops to each of the five classes. Class 5102 matches position 0 in the
        // deployment and wire lists, 5104 matches position 2, and so on up to 5106.
        for (int armsClass = 5102; armsClass <= 5106; ++armsClass)
            troops->AddArmsPower(armsClass, 100, ArmsType_Home, OperateType_Set);
        tower = ChallengeDataModule::GetsharedInstance();
        sky = ChallengeDataModule::GetPetsharedInstance();
    }

    // A command of the server, read back from its wire bytes, handed to the challenge module.
    void answer(unsigned short cmd, unsigned short action, const BodyWriter& write = {}) {
        CommandMessage built(cmd);
        built.PutAction(action);
        if (write) write(built);
        // The command is rebuilt from its wire bytes, so the handler starts reading at the
        // beginning of a received body and meets its real end, which the tests with cut bodies
        // depend on.
        std::unique_ptr<CommandMessage> received(CommandMessage::FromWire(built.GetCmd(), built.CmdSize()));
        module->cmdHandle(received.get());
    }
    // The same, cut to its first `keep` body bytes.
    void cutAnswer(unsigned short cmd, unsigned short action, const BodyWriter& write, std::size_t keep) {
        std::vector<unsigned char> body = bodyOf(write);
        // The minimum keeps resize from padding the body with zeros when keep exceeds its length;
        // a padded body would no longer be a cut one.
        body.resize(std::min(keep, body.size()));
        answer(cmd, action, [&](CommandMessage& m) {
            for (unsigned char b : body) m.WriteByte(static_cast<char>(b));
        });
    }
    int home(int armsClass) const { return troops->GetArmsCountByClass(armsClass, ArmsType_Home); }
    int wall(int armsClass) const { return troops->GetArmsCountByClass(armsClass, ArmsType_Wall); }
    static engine::Node* screen(int tag) { return GeneralLayerManager::getInstance()->GetUILayerByTag(tag); }
    // Looks for the module itself in the socket's delegate list. The cast gives the search the
    // pointer type the list stores.
    static bool registered() {
        const std::vector<CmdHandleDelegate*>& delegates = SocketManage::Instance()->getDelegates();
        return std::find(delegates.begin(), delegates.end(),
                         static_cast<CmdHandleDelegate*>(ChallengeNetModule::GetsharedInstance())) != delegates.end();
    }
    static std::vector<int> counts(const std::vector<Single>& list) {
        std::vector<int> values;
        for (const Single& s : list) values.push_back(s.count);
        return values;
    }
    static std::vector<int> ids(const std::vector<Single>& list) {
        std::vector<int> values;
        for (const Single& s : list) values.push_back(s.id);
        return values;
    }
    // Picks the achievement calls out of the recorded shell lines. Searching backwards from
    // position 0 can match only at the start, so this is a prefix test.
    static std::vector<std::string> unlocks() {
        std::vector<std::string> lines;
        for (const std::string& line : testing_support::ShellRecorder::lines())
            if (line.rfind("UnlockAchievements", 0) == 0) lines.push_back(line);
        return lines;
    }

    // Borrowed pointers, fetched anew in SetUp for each test; the fixture does not delete them.
    ChallengeNetModule* module = nullptr;
    CCMilitaryAffairsManager* troops = nullptr;
    CLordDataManage* lord = nullptr;
    ChallengeDataModule* tower = nullptr;
    ChallengeDataModule* sky = nullptr;
};

// ---- requests ----

TEST_F(ChallengeProtocol, EachRequestCarriesItsGroupActionBodyAndIndicator) {
    for (int which : {0, 1}) {
        ChallengeDataModule* data = which == 1 ? sky : tower;
        // The same floor 11 travels as a short when giving up or beginning, but as an int when
        // choosing a level, so the expected bodies differ in length. The begin body is the floor
        // alone here because nothing is deployed.
        data->SetCurChallFloor(11);
        data->SetAutoChallenge(true);
        const struct {
            std::function<void()> send;
            unsigned short action;
            BodyWriter body;
            bool busy;
        } cases[] = {
            {[&] { module->CTS_EnterChallenge(which); }, 1, {}, true},
            {[&] { module->CTS_SetAutoChallenge(which); }, 3, [](CommandMessage& m) { m.WriteByte(1); }, true},
            {[&] { module->CTS_GiveupCurChallenge(which); }, 5, [](CommandMessage& m) { m.WriteShort(11); }, false},
            {[&] { module->CTS_ChooseLevel(which); }, 11, [](CommandMessage& m) { m.WriteInt(11); }, false},
            {[&] { module->CTS_BeginChallenge(which); }, 7, [](CommandMessage& m) { m.WriteShort(11); }, true},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE("which " + std::to_string(which) + ", action " + std::to_string(c.action));
            // The indicator is stopped and the record emptied before each request. Otherwise the
            // give-up case, which starts no indicator, would still see the one started by the auto
            // request before it.
            CustomIndicator::sharedInstance()->StopRunning();
            testing_support::ShellRecorder::clear();
            c.send();
            const std::vector<testing_support::SentCommand> sent = testing_support::sentCommands();
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0].cmd, which == 1 ? kSky : kTower);
            EXPECT_EQ(sent[0].action, c.action);
            EXPECT_EQ(sent[0].target, static_cast<unsigned>(kPlayer));
            EXPECT_EQ(sent[0].body, bodyOf(c.body));
            EXPECT_EQ(busy(), c.busy);
        }
    }
}

TEST_F(ChallengeProtocol, TheBeginRequestCarriesOneCountPerDeployedEntry) {
    tower->SetCurChallFloor(11);
    // Entries with a count of 0 are sent too, so the body always matches the list by position: 2
    // bytes for the floor plus 5 times 4 bytes makes 22, low byte first.
    tower->SetDeployArmy({{0, 10}, {1, 0}, {2, 5}, {3, 0}, {4, 0}});
    module->CTS_BeginChallenge(0);
    const std::vector<testing_support::SentCommand> sent = testing_support::sentCommands();
    ASSERT_EQ(sent.size(), 1u);
    const std::vector<unsigned char> expected = {0x0B, 0, 0x0A, 0, 0, 0, 0, 0, 0, 0, 5, 0,
                                                 0,    0, 0,    0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(sent[0].body, expected);
}

TEST_F(ChallengeProtocol, EverySendRegistersTheModuleWhichASceneRequestDropsAgain) {
    module->CTS_GiveupCurChallenge(0);
    EXPECT_TRUE(registered());
    SocketManage::Instance()->removeAllDelegates(); // as every scene request of the controller does
    tick();
    EXPECT_FALSE(registered());
    // This delivery goes through the socket's delegate list, unlike answer(), so it reaches the
    // module only while it is registered. The same bytes are sent again after the next request to
    // show the difference.
    testing_support::deliverFromServer(kTower, 4, [](CommandMessage& m) { m.WriteByte(1); });
    tick();
    EXPECT_FALSE(tower->GetAutoChallenge()) << "no handler hears the group while the module is out of the list";
    module->CTS_ChooseLevel(0);
    EXPECT_TRUE(registered());
    testing_support::deliverFromServer(kTower, 4, [](CommandMessage& m) { m.WriteByte(1); });
    tick();
    EXPECT_TRUE(tower->GetAutoChallenge());
}

// ---- the enter answer ----

TEST_F(ChallengeProtocol, AnIdleTowerOpensTheEntryScreenEmptiesTheResultsAndKeepsTheLastTime) {
    // An idle answer carries no time, so the stored 42 has to survive it, while the leftover
    // report added next has to disappear because the answer lists none.
    tower->SetLastTime(42);
    tower->AddChallResultData(CChallengeResultData());
    startBusy();
    EnterAnswer a;
    answer(kTower, 2, [&](CommandMessage& m) { writeEnter(m, a); });
    engine::Node* entry = screen(kTagChallengeBeginLayer);
    ASSERT_NE(dynamic_cast<ChallengeBeginLayer*>(entry), nullptr);
    EXPECT_EQ(entry->getZOrder(), 2);
    EXPECT_TRUE(tower->GetChallResultDataList().empty());
    EXPECT_EQ(tower->GetLastTime(), 42);
    EXPECT_EQ(tower->GetMaxFreeChallCount(), 1);
    EXPECT_EQ(tower->GetMaxPropChallCount(), 2);
    EXPECT_EQ(tower->GetCurMaxFloor(), 15);
    // The answer itself carried 16 as the current floor; opening the entry screen replaces it with
    // 1.
    EXPECT_EQ(tower->GetCurChallFloor(), 1) << "the entry screen starts the choice at floor 1";
    EXPECT_FALSE(busy());
    EXPECT_EQ(log->count("BarbackNetModule 指令类型 cmd =101a\n"), 1);
    EXPECT_TRUE(unlocks().empty());
    EXPECT_EQ(screen(kTagSkyCityView), nullptr);
}

TEST_F(ChallengeProtocol, AClimbingTowerShowsTheClimbScreenAndRefreshesItAlsoWhenOpen) {
    EnterAnswer a;
    a.idle = 0;
    // Not idle but without a time: the stored time must drop to 0 rather than keep the 9 set
    // below.
    a.hasTime = 0;
    a.reports = {{11, 1, 10, 0, 5, 0, 0, 6, 0, 3, 0, 0, 7001, 1, 5005, 200}, {10, 0, 1, 2, 3, 4, 5, 1, 1, 1, 1, 1}};
    tower->SetLastTime(9);
    // The first round creates the climb screen and the second finds it open. Both must cause the
    // same three calls, so the recorded calls are cleared in between.
    for (int round = 0; round < 2; ++round) {
        answer(kTower, 2, [&](CommandMessage& m) { writeEnter(m, a); });
        ChallengeActionLayer* climb = ChallengeActionLayer::GetInstance();
        ASSERT_NE(climb, nullptr);
        EXPECT_EQ(screen(kTagChallengeActionLayer), climb);
        EXPECT_EQ(climb->getZOrder(), 2);
        EXPECT_EQ(climb->calls(),
                  (std::vector<std::string>{"resetSliderData", "resetBattleData(0)", "resetDeployData"}));
        climb->clearCalls();
    }
    EXPECT_EQ(tower->GetLastTime(), 0);
    // Two rounds of two reports would leave four entries if the list were not emptied before
    // reading.
    const std::vector<CChallengeResultData>& results = tower->GetChallResultDataList();
    ASSERT_EQ(results.size(), 2u) << "the results are read afresh each time";
    EXPECT_EQ(results[0].GetLevel(), 11);
    EXPECT_TRUE(results[0].GetResult());
    // The ids 0 to 4 are not on the wire; they come from the position of each count. Reward ids,
    // in contrast, are read from the answer.
    EXPECT_EQ(ids(results[0].GetFightArmy()), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(counts(results[0].GetFightArmy()), (std::vector<int>{10, 0, 5, 0, 0}));
    EXPECT_EQ(counts(results[0].GetLoseArmy()), (std::vector<int>{6, 0, 3, 0, 0}));
    EXPECT_EQ(ids(results[0].GetReword()), (std::vector<int>{7001, 5005}));
    EXPECT_EQ(counts(results[0].GetReword()), (std::vector<int>{1, 200}));
    EXPECT_FALSE(results[1].GetResult());
}

TEST_F(ChallengeProtocol, AClimbWithTimeLeftStoresTheSeconds) {
    EnterAnswer a;
    a.idle = 0;
    a.hasTime = 1;
    a.seconds = 37;
    answer(kTower, 2, [&](CommandMessage& m) { writeEnter(m, a); });
    EXPECT_EQ(tower->GetLastTime(), 37);
    // No entry screen opens for a climb in progress, so the floor 16 from the answer stays.
    EXPECT_EQ(tower->GetCurChallFloor(), 16);
    EXPECT_EQ(tower->GetMaxChallCount(), 50);
}

TEST_F(ChallengeProtocol, TheSkyCityFillsOnlyItsInstanceAndOpensItsScreens) {
    // Both achievements are made available, so the single line expected below proves that the
    // group decides which one is unlocked when the record reaches 50.
    useAchievementChannel({"GA_DUNGEON", "GA_CLOUD_CASTLE"});
    EnterAnswer a;
    a.record = 50;
    answer(kSky, 2, [&](CommandMessage& m) { writeEnter(m, a); });
    EXPECT_NE(dynamic_cast<SkyCityView*>(screen(kTagSkyCityView)), nullptr);
    EXPECT_EQ(screen(kTagChallengeBeginLayer), nullptr);
    EXPECT_EQ(sky->GetCurMaxFloor(), 50);
    EXPECT_EQ(tower->GetCurMaxFloor(), 1);
    EXPECT_EQ(unlocks(), std::vector<std::string>{"UnlockAchievements(\"id-GA_CLOUD_CASTLE\")"});
    EXPECT_EQ(module->isSkyCity(), 1);

    a.idle = 0;
    startBusy();
    answer(kSky, 2, [&](CommandMessage& m) { writeEnter(m, a); });
    SkyCityActionView* climb = SkyCityActionView::GetInstance();
    ASSERT_NE(climb, nullptr);
    EXPECT_EQ(screen(kTagSkyCityActionView), climb);
    EXPECT_EQ(climb->calls(), std::vector<std::string>{"ResetReminTime"});
    EXPECT_FALSE(busy());
    // GetInstance returns null while the screen has not been created, so it can check that the sky
    // city answer left the tower's screen alone. GetsharedInstance would create it.
    EXPECT_EQ(ChallengeActionLayer::GetInstance(), nullptr);
}

TEST_F(ChallengeProtocol, TheSkyCityRoundTripEndsOnThePopupOfTheFloorFought) {
    EnterAnswer a;
    a.record = 9;
    a.current = 10;
    answer(kSky, 2, [&](CommandMessage& m) { writeEnter(m, a); });
    auto* entrance = dynamic_cast<SkyCityView*>(screen(kTagSkyCityView));
    ASSERT_NE(entrance, nullptr);
    // Pressing the door closes the entrance and opens the climb screen without waiting for an
    // answer; the following steps use that screen.
    entrance->enterChallengeButtonCallBack(entrance->getDoorButton());
    EXPECT_EQ(screen(kTagSkyCityView), nullptr);
    SkyCityActionView* climb = SkyCityActionView::GetInstance();
    ASSERT_NE(climb, nullptr);
    EXPECT_EQ(screen(kTagSkyCityActionView), climb);
    climb->pressbtnSetArmyData();
    ASSERT_NE(screen(kTagDeployArmyLayer), nullptr);
    GeneralLayerManager::getInstance()->closeLayer(screen(kTagDeployArmyLayer), true);
    // The deployment is stored directly instead of being entered on the deployment screen. The
    // climb screen is then told to refresh its troops before the challenge button is pressed.
    sky->SetDeployArmy({{0, 10}, {1, 0}, {2, 5}, {3, 0}, {4, 0}});
    climb->ResetTroopsData();
    // Drops what earlier steps recorded, so the begin request is the one command counted.
    testing_support::ShellRecorder::clear();
    climb->pressbtnChallange();
    const std::vector<testing_support::SentCommand> sent = testing_support::sentCommands();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name(), "4133/7");
    answer(kSky, 8, [&](CommandMessage& m) { writeBegin(m, 0, {10, 0, 5, 0, 0}); });
    EXPECT_EQ(alertText(), "闯关正在进行!");
    closeAlert();
    Push p;
    // The floor fought is 10 and the current floor is already 11. The popup must show 10, the
    // floor of the report.
    p.floor = 10;
    p.current = 11;
    p.record = 10;
    answer(kSky, 10, [&](CommandMessage& m) { writePush(m, p); });
    auto* popup = dynamic_cast<SingleBattleDataView*>(screen(kTagSingleBattleDataView));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getShownFloor(), 10);
    EXPECT_EQ(popup->getSentLabel(0)->getString(), "10");
}

TEST_F(ChallengeProtocol, TheTowerRecordAtTheTopUnlocksTheDungeon) {
    useAchievementChannel({"GA_DUNGEON", "GA_CLOUD_CASTLE"});
    EnterAnswer a;
    // A record of 50 unlocks an achievement, here the tower's, although both are available.
    a.record = 50;
    answer(kTower, 2, [&](CommandMessage& m) { writeEnter(m, a); });
    EXPECT_EQ(unlocks(), std::vector<std::string>{"UnlockAchievements(\"id-GA_DUNGEON\")"});
}

TEST_F(ChallengeProtocol, ACutEnterAnswerStoresNothingUnlocksNothingButEndsTheIndicator) {
    useAchievementChannel({"GA_DUNGEON", "GA_CLOUD_CASTLE"});
    EnterAnswer a;
    a.reports = {{11, 1, 10, 0, 5, 0, 0, 6, 0, 3, 0, 0, 7001, 1}};
    const BodyWriter whole = [&](CommandMessage& m) { writeEnter(m, a); };
    // The cuts leave nothing, the four counters with the record, and all but the last byte of the
    // reward, 66 of 67 bytes. Even with the record fully present, none of it may be stored: the
    // answer is applied whole or not at all.
    for (std::size_t keep : {std::size_t{0}, std::size_t{6}, bodyOf(whole).size() - 1}) {
        SCOPED_TRACE(keep);
        // Started again for each cut, since every answer has to end the indicator by itself, even
        // one that is rejected.
        startBusy();
        cutAnswer(kTower, 2, whole, keep);
        EXPECT_FALSE(busy());
        EXPECT_EQ(tower->GetCurMaxFloor(), 1);
        EXPECT_EQ(tower->GetMaxFreeChallCount(), 0);
        EXPECT_EQ(screen(kTagChallengeBeginLayer), nullptr);
        EXPECT_TRUE(unlocks().empty());
    }
    // A report count no body can hold.
    startBusy();
    answer(kTower, 2, [&](CommandMessage& m) {
        for (int v : {0, 1, 0, 2}) m.WriteByte(static_cast<char>(v));
        m.WriteShort(15);
        m.WriteByte(0);
        m.WriteShort(50);
        m.WriteShort(16);
        m.WriteByte(1);
        // The fields before this count are complete, but 32767 reports are announced and just two
        // bytes follow. Reading must stop at the end of the body and leave the list empty.
        m.WriteShort(32767);
        m.WriteShort(11);
    });
    EXPECT_TRUE(tower->GetChallResultDataList().empty());
    EXPECT_FALSE(busy());
}

// ---- auto, give up, choose level ----

TEST_F(ChallengeProtocol, TheAutoAnswerStoresTheFlagAndRedrawsTheSwitch) {
    startBusy();
    answer(kTower, 4, [](CommandMessage& m) { m.WriteByte(1); });
    EXPECT_TRUE(tower->GetAutoChallenge());
    // The handler creates the tower's climb screen if there is none, so the call is recorded
    // although no test step opened the screen.
    EXPECT_EQ(ChallengeActionLayer::GetsharedInstance()->calls(), std::vector<std::string>{"resetAutoBtnState"});
    EXPECT_FALSE(busy());
    // A byte of 2 turns the flag on just as 1 does.
    answer(kSky, 4, [](CommandMessage& m) { m.WriteByte(2); });
    EXPECT_TRUE(sky->GetAutoChallenge());
    EXPECT_EQ(SkyCityActionView::GetsharedInstance()->calls(), std::vector<std::string>{"resetAutoBtnState"});
    startBusy();
    answer(kTower, 4);
    EXPECT_TRUE(tower->GetAutoChallenge()) << "an empty answer changes nothing";
    EXPECT_FALSE(busy());
}

TEST_F(ChallengeProtocol, TheGiveUpAnswerEndsTheClimbAndSetsAutoOnlyWhenPresent) {
    const struct {
        int present, autoOn;
        bool expected;
    } cases[] = {{0, 0, true}, {1, 0, false}, {1, 1, true}};
    for (const auto& c : cases) {
        tower->SetAutoChallenge(true);
        tower->SetLastTime(30);
        tower->AddChallResultData(CChallengeResultData());
        startBusy();
        answer(kTower, 6, [&](CommandMessage& m) {
            // The first byte says whether the auto flag counts. When it is 0 the next byte is
            // still read but ignored, so auto stays on and the record 23 behind it is read from
            // the right place.
            m.WriteByte(static_cast<char>(c.present));
            m.WriteByte(static_cast<char>(c.autoOn));
            m.WriteShort(23);
        });
        EXPECT_EQ(tower->GetAutoChallenge(), c.expected);
        EXPECT_TRUE(tower->GetChallResultDataList().empty());
        EXPECT_EQ(tower->GetLastTime(), 0);
        EXPECT_EQ(tower->GetCurMaxFloor(), 23);
        EXPECT_TRUE(busy()) << "the give-up request started no indicator";
    }
}

TEST_F(ChallengeProtocol, OtherGroupsAndActionsAreIgnoredAndChooseLevelReadsNothing) {
    // Action 4 with a body of 1 would switch auto on if the group were not checked. Group 4104 is
    // 1008 in hexadecimal, which is how the log line below shows it: the command is logged and
    // then ignored.
    answer(4104, 4, [](CommandMessage& m) { m.WriteByte(1); });
    answer(kTower, 9, [](CommandMessage& m) { m.WriteByte(1); });
    // Answers carry the number after their request, so 12 answers the choose-level request 11. Its
    // body is not read, and action 9 has no effect either.
    answer(kTower, 12, [](CommandMessage& m) { m.WriteByte(1); });
    EXPECT_FALSE(tower->GetAutoChallenge());
    EXPECT_EQ(ChallengeActionLayer::GetInstance(), nullptr);
    EXPECT_EQ(log->count("BarbackNetModule 指令类型 cmd =1008\n"), 1);
    EXPECT_EQ(log->count("BarbackNetModule 指令类型 cmd =101a\n"), 2);
}

// ---- the begin answer ----

TEST_F(ChallengeProtocol, ABegunFloorTakesTheTroopsFromHomeAndLowersGarrisons) {
    // Garrisons are part of the home count and may not exceed it. Sending 10 of class 5102 lowers
    // home from 100 to 90, so its garrison drops from 95 to 90. Class 5103 sends nobody, so its
    // garrison stays at 95 under a home count of 100.
    troops->AddArmsPower(5102, 95, ArmsType_Wall, OperateType_Set);
    troops->AddArmsPower(5103, 95, ArmsType_Wall, OperateType_Set);
    tower->SetDeployArmy({{0, 10}, {1, 0}, {2, 5}, {3, 0}, {4, 0}});
    startBusy();
    answer(kTower, 8, [](CommandMessage& m) { writeBegin(m, 3, {10, 0, 5, 0, 0}); });
    EXPECT_EQ(home(5102), 90);
    EXPECT_EQ(home(5103), 100);
    EXPECT_EQ(home(5104), 95);
    EXPECT_EQ(wall(5102), 90);
    EXPECT_EQ(wall(5103), 95);
    EXPECT_EQ(tower->GetLastTime(), 3);
    EXPECT_EQ(ids(tower->GetOffsetArmy()), (std::vector<int>{0, 1, 2, 3, 4}));
    // The offset list keeps the troops just sent, while the deployment keeps its five entries with
    // their counts set to 0.
    EXPECT_EQ(counts(tower->GetOffsetArmy()), (std::vector<int>{10, 0, 5, 0, 0}));
    EXPECT_EQ(counts(tower->GetDeployArmy()), (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_EQ(ChallengeActionLayer::GetsharedInstance()->calls(),
              (std::vector<std::string>{"resetDeployData", "resetSliderData"}));
    EXPECT_EQ(alertText(), "闯楼正在进行!");
    EXPECT_FALSE(busy());
    // The alert is closed so that the next text read belongs to the sky city, whose wording
    // differs from the tower's.
    closeAlert();

    answer(kSky, 8, [](CommandMessage& m) { writeBegin(m, 5, {1, 1, 1, 1, 1}); });
    EXPECT_EQ(sky->GetLastTime(), 5);
    // Both instances draw on the same home troops: the sky city's begin takes 1 of the 100 in
    // class 5106.
    EXPECT_EQ(home(5106), 99);
    EXPECT_EQ(SkyCityActionView::GetsharedInstance()->calls(), std::vector<std::string>{"ResetReminTime"});
    EXPECT_EQ(alertText(), "闯关正在进行!");
}

TEST_F(ChallengeProtocol, ARefusedBeginShowsItsReasonAndChangesNothing) {
    // A refusal is a 0 followed by a reason byte. Reason 0 shows the same text as an accepted
    // begin, and a reason the module does not know, such as 7, gives an empty text.
    const struct {
        int reason;
        const char* alert;
    } cases[] = {{0, "闯楼正在进行!"},
                 {1, "您今天的闯楼次数已经用完!"},
                 {2, "您挑战的楼层出错!"},
                 {3, "请配置部队!"},
                 {7, ""}};
    for (const auto& c : cases) {
        startBusy();
        answer(kTower, 8, [&](CommandMessage& m) {
            m.WriteByte(0);
            m.WriteByte(static_cast<char>(c.reason));
        });
        EXPECT_EQ(alertText(), c.alert) << c.reason;
        EXPECT_FALSE(busy());
        closeAlert();
    }
    EXPECT_EQ(home(5102), 100);
    EXPECT_EQ(ChallengeActionLayer::GetInstance(), nullptr);
    startBusy();
    // The body announces success but lacks the seconds and the troop counts, so nothing may be
    // taken from home, yet the indicator still has to end.
    answer(kTower, 8, [](CommandMessage& m) { m.WriteByte(1); });
    EXPECT_EQ(alertText(), "") << "a cut begin answer moves no troops and shows nothing";
    EXPECT_EQ(home(5102), 100);
    EXPECT_FALSE(busy());
}

// ---- the pushed result ----

TEST_F(ChallengeProtocol, APushWithoutAutoBringsTroopsHomeAndLeavesGarrisons) {
    troops->AddArmsPower(5102, 100, ArmsType_Wall, OperateType_Set);
    troops->AddArmsPower(5102, 50, ArmsType_Home, OperateType_Set);
    troops->AddArmsPower(5104, 1, ArmsType_Home, OperateType_Set);
    tower->SetLastTime(20);
    startBusy();
    Push p;
    // Changes are added to the home troops: 50 + 4 = 54 for class 5102, while 1 - 9 for class 5104
    // stops at 0. The offset list keeps the raw -9.
    p.change = {4, 0, -9, 0, 0};
    answer(kTower, 10, [&](CommandMessage& m) { writePush(m, p); });
    // With auto off the push carries no seconds, so the 20 set above is reset to 0.
    EXPECT_EQ(tower->GetLastTime(), 0);
    EXPECT_EQ(tower->GetCurChallFloor(), 12);
    EXPECT_EQ(tower->GetCurMaxFloor(), 11);
    EXPECT_EQ(home(5102), 54);
    EXPECT_EQ(home(5104), 0) << "never below 0";
    EXPECT_EQ(wall(5102), 100) << "garrisons are clamped only with auto on";
    EXPECT_EQ(counts(tower->GetOffsetArmy()), (std::vector<int>{4, 0, -9, 0, 0}));
    EXPECT_TRUE(busy()) << "the push leaves the indicator alone";
    ASSERT_EQ(tower->GetChallResultDataList().size(), 1u);
    const CChallengeResultData& report = tower->GetChallResultDataList()[0];
    EXPECT_EQ(report.GetLevel(), 11);
    EXPECT_EQ(counts(report.GetFightArmy()), (std::vector<int>{10, 0, 5, 0, 0}));
    EXPECT_EQ(counts(report.GetLoseArmy()), (std::vector<int>{6, 0, 3, 0, 0}));
    EXPECT_EQ(ChallengeActionLayer::GetsharedInstance()->calls(),
              (std::vector<std::string>{"resetSliderData", "resetDeployData", "resetAutoBtnState",
                                        "resetBattleData(0)"}));
}

TEST_F(ChallengeProtocol, APushWithAutoReadsTheSecondsTrimsToTheCapAndClampsGarrisons) {
    // Home troops are 100, 60 and three times 100, together 460. The cap of 465 leaves room for 5
    // of the 10 returning, so class 5102 ends at 105.
    lord->SetPlayerProperty(OperateType_Set, 5203, 465);
    troops->AddArmsPower(5103, 100, ArmsType_Wall, OperateType_Set);
    troops->AddArmsPower(5103, 60, ArmsType_Home, OperateType_Set);
    tower->AddChallResultData(CChallengeResultData());
    Push p;
    p.autoOn = 1;
    p.seconds = 8;
    p.change = {10, 0, 0, 0, 0};
    answer(kTower, 10, [&](CommandMessage& m) { writePush(m, p); });
    EXPECT_EQ(tower->GetLastTime(), 8);
    EXPECT_TRUE(tower->GetAutoChallenge());
    EXPECT_EQ(home(5102), 105) << "trimmed to the troop cap 465";
    // With auto on, a garrison larger than its home count is lowered to it, here from 100 to 60.
    EXPECT_EQ(wall(5103), 60);
    ASSERT_EQ(tower->GetChallResultDataList().size(), 2u);
    EXPECT_EQ(tower->GetChallResultDataList()[0].GetLevel(), 11) << "the newest report comes first";
}

TEST_F(ChallengeProtocol, RewardsAreAppliedByTheirKind) {
    CStorageDataManage* storage = hub->GetPlayStorageDataPointer();
    // The starting amounts are read first so that the checks measure what the push adds, not the
    // state the player began with.
    const int equipment = storage->GetEquipCount();
    set(5005, 1000);
    const double experience = lord->GetPlayerProperty(5303);
    Push p;
    // One reward of each kind: equipment, a resource, a lord property and a stored item. The
    // amount of the equipment reward is not used, so 3 still adds one piece. The report lists all
    // four in the order received.
    p.rewards = {{7001, 3}, {5005, 200}, {5303, 50}, {26012, 2}};
    answer(kTower, 10, [&](CommandMessage& m) { writePush(m, p); });
    EXPECT_EQ(storage->GetEquipCount(), equipment + 1) << "one piece of equipment, whatever the amount";
    EXPECT_EQ(get(5005), 1200);
    EXPECT_EQ(lord->GetPlayerProperty(5303), experience + 50);
    EXPECT_EQ(storage->GetGoodCount(26012), 2);
    EXPECT_EQ(ids(tower->GetChallResultDataList()[0].GetReword()), (std::vector<int>{7001, 5005, 5303, 26012}));
}

TEST_F(ChallengeProtocol, APushRefreshesTheOpenTroopScreens) {
    ExpeditionProbe* expedition = openOn<ExpeditionProbe>(kTagExpeditionLayer);
    answer(kTower, 10, [](CommandMessage& m) { writePush(m, Push()); });
    EXPECT_EQ(expedition->refreshes, 1);
}

TEST_F(ChallengeProtocol, AWonTopFloorGivesUpAtOnceAndClosesTheClimbScreen) {
    ChallengeActionLayer* climb = ChallengeActionLayer::GetsharedInstance();
    GeneralLayerManager::getInstance()->AddLayerToCurScene(climb, 2, kTagChallengeActionLayer);
    tower->SetDeployArmy({{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}});
    // The module is taken off the delegate list first, so finding it there afterwards shows that
    // the give-up request sent by the push handler registered it again.
    SocketManage::Instance()->removeAllDelegates();
    tick();
    Push p;
    // Winning floor 50 makes the handler give up by itself. The body of that request carries the
    // current floor, which the push has just set to 50.
    p.floor = 50;
    p.current = 50;
    answer(kTower, 10, [&](CommandMessage& m) { writePush(m, p); });
    const std::vector<testing_support::SentCommand> sent = testing_support::sentCommands();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name(), "4122/5");
    EXPECT_EQ(sent[0].body, bodyOf([](CommandMessage& m) { m.WriteShort(50); }));
    EXPECT_TRUE(registered());
    EXPECT_EQ(alertText(), "恭喜您，挑战最高层成功!");
    EXPECT_EQ(screen(kTagChallengeActionLayer), nullptr);
    EXPECT_TRUE(tower->GetDeployArmy().empty());
    EXPECT_EQ(ChallengeActionLayer::GetInstance(), climb) << "the singleton survives the close";

    closeAlert();
    testing_support::ShellRecorder::clear();
    // The floor is still 50, but the fight is lost, so the automatic give-up must not happen.
    p.won = 0;
    answer(kTower, 10, [&](CommandMessage& m) { writePush(m, p); });
    EXPECT_TRUE(testing_support::sentCommands().empty()) << "a lost top floor sends nothing";
}

TEST_F(ChallengeProtocol, ASkyCityPushWithoutItsScreenKeepsItsResultsButMovesTroopsAndRewards) {
    sky->AddChallResultData(CChallengeResultData());
    set(5005, 0);
    Push p;
    p.rewards = {{5005, 200}};
    answer(kSky, 10, [&](CommandMessage& m) { writePush(m, p); });
    // Without the sky city's climb screen the new report is not stored, so the one entry is the
    // floor 0 report added above. Troops and rewards do not depend on the screen.
    EXPECT_EQ(sky->GetChallResultDataList().size(), 1u);
    EXPECT_EQ(sky->GetChallResultDataList()[0].GetLevel(), 0);
    EXPECT_EQ(home(5102), 104);
    EXPECT_EQ(get(5005), 200);
    EXPECT_TRUE(tower->GetChallResultDataList().empty());

    SkyCityActionView* climb = SkyCityActionView::GetsharedInstance();
    answer(kSky, 10, [&](CommandMessage& m) { writePush(m, p); });
    ASSERT_EQ(sky->GetChallResultDataList().size(), 2u);
    // With the screen present the new report goes to the end of the list. The tower does the
    // reverse and puts its newest report first.
    EXPECT_EQ(sky->GetChallResultDataList()[1].GetLevel(), 11);
    EXPECT_EQ(climb->calls(), (std::vector<std::string>{"resetAutoBtnState", "ResetTroopsData", "ResetScrollView",
                                                        "ResetReminTime", "OpenChechPointView(11)"}));
}

TEST_F(ChallengeProtocol, ACutOrOverlongPushAppliesNothing) {
    set(5005, 0);
    Push p;
    p.rewards = {{5005, 200}, {26012, 1}};
    const BodyWriter whole = [&](CommandMessage& m) { writePush(m, p); };
    const std::size_t size = bodyOf(whole).size();
    // The body is 90 bytes: the cuts leave nothing, the first change of class 5102, all but the
    // last amount, and all but one byte. In the last two the reward of 200 is complete, yet it
    // must not be granted, so the whole push is read before anything is applied.
    for (std::size_t keep : {std::size_t{0}, std::size_t{12}, size - 4, size - 1}) {
        SCOPED_TRACE(keep);
        cutAnswer(kTower, 10, whole, keep);
        EXPECT_EQ(home(5102), 100);
        EXPECT_EQ(get(5005), 0);
        EXPECT_EQ(hub->GetPlayStorageDataPointer()->GetGoodCount(26012), 0);
        EXPECT_TRUE(tower->GetChallResultDataList().empty());
    }
    // Puts the impossible count in turn on the fought, lost and reward lists, with the lists
    // before it empty. The 8 bytes behind it would form one valid reward in the third case, and
    // even that must not be applied.
    for (int list = 0; list < 3; ++list) {
        SCOPED_TRACE(list);
        answer(kTower, 10, [&](CommandMessage& m) {
            Push head;
            m.WriteShort(head.current);
            m.WriteShort(head.record);
            m.WriteByte(0);
            for (int v : head.change) m.WriteInt(v);
            m.WriteShort(head.floor);
            m.WriteByte(1);
            for (int k = 0; k < list; ++k) m.WriteShort(0);
            m.WriteShort(32767);
            m.WriteInt(5005);
            m.WriteInt(200);
        });
        EXPECT_EQ(get(5005), 0);
        EXPECT_EQ(home(5102), 100);
    }
}

} // namespace
