// The general push module in the city: the battle report applied to troops, wall, resources, prizes, ratings and
// marches and shown in the right window; reports cut short applied nowhere; the sides read alike from a mail's
// rebuilt body; the other pushes of the city (armies home, allies' support armies, relations, exile, farm people,
// mail count, group buy, daily reward); the requests by their bytes; and the records freed whoever takes them.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Array.h"
#include "Engine/Dictionary.h"
#include "Engine/Sprite.h"
#include "Engine/String.h"
#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "Framework/NetworkFramework/SocketConn/ViewShowRefreshDelegate.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"
#include "GameFramework/GameClass/Modules/Friend/CCPlayerMailManager.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameClass/Modules/Military/BattleInfo.h"
#include "GameFramework/GameClass/Modules/Military/CBattleDataManage.h"
#include "GameFramework/GameClass/Modules/Military/CBattleResult.h"
#include "GameFramework/GameClass/Modules/Military/CCMilitaryAffairsManager.h"
#include "GameFramework/GameClass/Modules/Military/CPlayMilitaryRelation.h"
#include "GameFramework/GameClass/Modules/Military/CBattleTimeClass.h"
#include "GameFramework/GameClass/Modules/Military/GeneralNetModule.h"
#include "GameFramework/GameClass/Modules/Military/MonsterRatingDataManage.h"
#include "GameFramework/GameClass/Modules/Storage/CCGroupBuyManage.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/BattleStatisticsLayer/BattleStatisticsLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/BattleStatisticsLayer/MonsterBattleView.h"
#include "GameFramework/GameLayer/GameMainLayer/ChallengeView/ChallengeActionLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/ChallengeView/DeployArmyLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/EverydayRewardLayer/EverydayReward.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/ccGameMainLeftView.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/ccGameMainView.h"
#include "GameFramework/GameLayer/GameMainLayer/GroupBuyLayer/GroupBuyLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/LordLayer/LevelUpView.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Tests/Support/CityScreenSession.h"
#include "Tests/Support/MonsterArmies.h"
#include "Tests/Support/ShellRecorder.h"
#include "Tests/Support/WorldMapSession.h"

namespace {

using testing_support::BodyWriter;

// SetUp gives this id to the hub, so requests are expected to carry it as target, and a report
// whose target equals it is an attack on the own city.
constexpr int kOwnId = 777;
// extraTables() puts this id into the monster armies of the configuration. kFoe stays out of that
// table and stands for another player.
constexpr int kMonster = 14001;
constexpr int kFoe = 1000123;
constexpr int kAlly = 1000200;
constexpr int kAlly2 = 1000201;
// The opponent's id and the begin time together name a march: DeleteBattle takes both, and the
// armies home push sends both. A report's date must therefore equal the date of the march it
// should act on.
const char kBegin[] = "2014-03-05 09:50:00";

using Entry = std::array<int, 3>; // level, before, lost

// In the rows below flag 0 goes with the side that won and 1 with the side that lost. The wall
// list is written for a defender only; on an attacker it has no effect on the body.
struct Side {
    int id = 0;
    int flag = 0;
    // An attacker needs exactly five entries, because no count precedes them in the body. A
    // defender's list is written with its length and may be shorter or longer.
    std::vector<Entry> army;
    std::vector<std::pair<int, int>> wall; // first value, lost
};

// The field order matters, since the tests fill prizes by position: {1, 20102, 3} is kind 1, goods
// 20102, three units.
struct Prize {
    int kind, id, count;
};

// The body of a pushed battle report, written in the order the server sends it.
struct Report {
    // For an attack by the player this is the opponent's id; for an attack on the city it is the
    // player's own id. It is separate from defender.id, so a test that changes the opponent
    // usually has to set both.
    int target = kMonster;
    std::string begin = kBegin;
    // By default the player wins against the monster, with losses of 10 to 50 over the five
    // classes. Tests then change just the fields they are about.
    Side attacker{kOwnId, 0, {{1, 100, 10}, {2, 200, 20}, {3, 300, 30}, {4, 400, 40}, {5, 500, 50}}, {}};
    Side defender{kMonster, 1, {{1, 50, 50}, {1, 60, 60}}, {}};
    int damage = 0, wallBefore = 0, wallAfter = 0;
    // Five values written without a count. They are gains when the player won the attack and
    // losses when the city fell.
    std::array<int, 5> resources{};
    int exp = 0, money = 0;
    std::vector<Prize> prizes;
    std::vector<std::pair<int, std::vector<Entry>>> allies;
    int rating = 0;
    // Counts announced past the entries written (-1: as written); a rating of two bytes only.
    int prizesAnnounced = -1;
    int alliesAnnounced = -1;
    // Writes the last field as a short, so that everything before it is complete and only the
    // final read runs out of bytes.
    bool ratingCut = false;

    // Writes no count, so each caller decides whether one goes in front. An entry takes nine
    // bytes: one for the level and four each for the two numbers.
    static void writeEntries(CommandMessage& m, const std::vector<Entry>& entries) {
        for (const Entry& e : entries) {
            m.WriteUByte(static_cast<unsigned char>(e[0]));
            m.WriteInt(e[1]);
            m.WriteInt(e[2]);
        }
    }
    // No count goes before the entries, so a reader takes five whatever was written. With fewer,
    // the following fields would be read as army entries.
    void writeAttacker(CommandMessage& m) const {
        m.WriteInt(attacker.id);
        m.WriteUByte(static_cast<unsigned char>(attacker.flag));
        writeEntries(m, attacker.army);
    }
    // Both lists carry their length in one byte, which is why a defender may list two classes or
    // seven while an attacker may not.
    void writeDefender(CommandMessage& m) const {
        m.WriteInt(defender.id);
        m.WriteUByte(static_cast<unsigned char>(defender.flag));
        m.WriteUByte(static_cast<unsigned char>(defender.army.size()));
        writeEntries(m, defender.army);
        m.WriteUByte(static_cast<unsigned char>(defender.wall.size()));
        for (const auto& [first, lost] : defender.wall) {
            m.WriteInt(first);
            m.WriteInt(lost);
        }
    }
    // The number of allies is a short, and each ally is an id followed by five entries without a
    // count. The announced number can be set apart from the list to build a body that promises
    // more than it holds.
    void writeAllies(CommandMessage& m) const {
        m.WriteShort(static_cast<short>(alliesAnnounced < 0 ? allies.size() : alliesAnnounced));
        for (const auto& [id, entries] : allies) {
            m.WriteInt(id);
            writeEntries(m, entries);
        }
    }
    // The fields have no names or markers on the wire, so this order is the format: moving one
    // line shifts the meaning of what follows it. The sides and allies have their own writers
    // because a mail's body holds those three parts alone.
    void write(CommandMessage& m) const {
        m.WriteInt(target);
        m.WriteString(begin.c_str());
        writeAttacker(m);
        writeDefender(m);
        m.WriteInt(damage);
        m.WriteInt(wallBefore);
        m.WriteInt(wallAfter);
        for (int r : resources)
            m.WriteInt(r);
        m.WriteInt(exp);
        m.WriteInt(money);
        // With -1 the true length is written. Any other value announces a false one, while the
        // loop below still writes only the prizes present.
        m.WriteUByte(static_cast<unsigned char>(prizesAnnounced < 0 ? prizes.size() : prizesAnnounced));
        for (const Prize& p : prizes) {
            m.WriteUByte(static_cast<unsigned char>(p.kind));
            m.WriteInt(p.id);
            m.WriteShort(static_cast<short>(p.count));
        }
        writeAllies(m);
        if (ratingCut)
            m.WriteShort(static_cast<short>(rating));
        else
            m.WriteInt(rating);
    }
    // The writer holds a copy of the report. It therefore outlives a temporary such as
    // Report{}.body(), and later changes to the report do not reach a body already made.
    BodyWriter body() const {
        return [r = *this](CommandMessage& m) { r.write(m); };
    }
};

// A probe under tag 8: counts the refreshes it is asked for.
class RefreshProbe : public engine::Layer, public ViewShowRefreshDelegate {
public:
    ENGINE_CREATE_FUNC(RefreshProbe)
    void RefreshView() override { ++refreshes; }
    int refreshes = 0;
};
// The override counts calls and does not run the base class's reset, so the probe works without
// the state of a real challenge screen.
class ChallengeProbe : public ChallengeActionLayer {
public:
    ENGINE_CREATE_FUNC(ChallengeProbe)
    void resetDeployData() override { ++resets; }
    int resets = 0;
};
// Like the other probes it replaces the real work by a counter, so one push must give exactly one
// update.
class DeployProbe : public DeployArmyLayer {
public:
    ENGINE_CREATE_FUNC(DeployProbe)
    void update() override { ++updates; }
    int updates = 0;
};
// Keeps the goods id and success flag of each call in order, so a test sees both what was told and
// how often.
class GroupBuyProbe : public GroupBuyLayer {
public:
    ENGINE_CREATE_FUNC(GroupBuyProbe)
    void setGoodIDisSuccess(int goodsId, bool success) override { told.emplace_back(goodsId, success); }
    std::vector<std::pair<int, bool>> told;
};

// Runs the module inside an entered city. Most tests hand it a message through push() and then
// look at the shared data managers and at the windows found by tag.
class GeneralPushes : public testing_support::CityScreenSession {
protected:
    // Without this entry kMonster would have no army in the test configuration.
    std::vector<assetbuilder::ConfigTable> extraTables() const override {
        return {testing_support::monsterArmies({{kMonster, 1}})};
    }

    // The base set-up and enter() come first, as the managers are then fetched from the hub. The
    // five arms ids 5102 to 5106 each start with 1000 at home and 100 on the wall, the numbers
    // that later expectations subtract from.
    void SetUp() override {
        CityScreenSession::SetUp();
        enter();
        hub->SetPlayID(kOwnId);
        troops = hub->GetMilitaryDataPointer();
        battles = hub->GetBattleDataManagePointer();
        module = GeneralNetModule::GetsharedInstance();
        for (int i = 0; i < 5; ++i) {
            troops->InitPlayerArms(5102 + i, 1000, ArmsType_Home);
            troops->InitPlayerArms(5102 + i, 100, ArmsType_Wall);
        }
        hub->GetLordDataManagePointer()->SetPlayerProperty(OperateType_Set, 5203, 100000);
    }
    // The base tear-down must run before the count is read: report windows still open at the end
    // of a test hold their records until the screens are gone.
    void TearDown() override {
        CityScreenSession::TearDown();
        EXPECT_EQ(CBattleResult::liveCount(), 0) << "every record freed";
    }

    // Hands the message straight to the module without the socket, so its effect can be checked on
    // the next line. Without a writer the body is empty, which suits pushes that carry no data and
    // also serves as a message cut short.
    void push(unsigned short cmd, unsigned short action, const BodyWriter& write = {}) {
        handTo(module, cmd, action, write);
    }
    // Command 4110 with action 20 is the pushed battle report.
    void push(const Report& report) { push(4110, 20, report.body()); }

    // The march is handed over to the battle manager and not deleted here. The returned pointer is
    // for looking at it, and must not be used after a push that deletes the march.
    BattleInfo* addMarch(int type, int other, int state, const char* begin = kBegin) {
        auto* march = new BattleInfo(type, other, 600, begin, state);
        battles->AddNewBattleFromDB(march);
        return march;
    }
    // Adds an ally's army standing in the player's city, with the same count in each of the five
    // classes. It goes into the allies' list, apart from the player's own marches that addMarch
    // fills.
    BattleInfo* addAllyArmy(int ally, int count) {
        auto* army = new BattleInfo(AttackSupport, ally, 600, kBegin, BattleStateGarrisoned);
        const int counts[5] = {count, count, count, count, count};
        army->SetArmyCount(counts);
        battles->AddAllyDispatchFromDB(army);
        return army;
    }
    // Gives null when no window is open under the tag, which the tests use to show that nothing
    // was opened.
    static engine::Node* shown(int tag) { return GeneralLayerManager::getInstance()->GetUILayerByTag(tag); }
    // The cast gives null both when tag 18 is empty and when another kind of window sits there, so
    // a non-null result proves tag and type together.
    static BattleStatisticsLayer* report() { return dynamic_cast<BattleStatisticsLayer*>(shown(18)); }
    static MonsterBattleView* monsterReport() { return dynamic_cast<MonsterBattleView*>(shown(19)); }
    // The index runs from 0 to 4 and stands for the arms ids 5102 to 5106, in the same order as
    // the entries of a report.
    int home(int i) const { return troops->GetArmsCountByClass(5102 + i, ArmsType_Home); }
    int wall(int i) const { return troops->GetArmsCountByClass(5102 + i, ArmsType_Wall); }
    double lordExp() const { return hub->GetLordDataManagePointer()->GetPlayerProperty(5303); }
    int goods(int id) const { return hub->GetPlayStorageDataPointer()->GetGoodCount(id); }

    CCMilitaryAffairsManager* troops = nullptr;
    CBattleDataManage* battles = nullptr;
    GeneralNetModule* module = nullptr;
};

// ---- requests ----

TEST_F(GeneralPushes, RequestsCarryTheOwnIdAndEmptyBodiesAndStartNoIndicator) {
    // A member cannot be captured by itself, so a local copy of the pointer lets the small
    // functions below capture it by value.
    GeneralNetModule* general = module;
    // The name is the command and the action as the recorder prints them, so "4106/21" is command
    // 4106 with action 21.
    const struct {
        std::function<void()> send;
        const char* name;
    } requests[] = {{[general] { general->ReqNewMailNumber(); }, "4106/21"},
                    {[general] { general->CTS_ReqGroupBuyResult(); }, "4116/1"},
                    {[general] { general->CTS_ResetCityStatus(); }, "4110/50"},
                    {[general] { general->CTS_SendDayLogin(); }, "4117/1"}};
    for (const auto& r : requests) {
        // Clearing first makes the single command found below the one this request sent.
        testing_support::ShellRecorder::clear();
        r.send();
        const auto sent = testing_support::sentCommands();
        // An assertion that stops the test, because the next checks read sent[0] and would fail
        // badly on an empty list.
        ASSERT_EQ(sent.size(), 1u) << r.name;
        EXPECT_EQ(sent[0].name(), r.name);
        EXPECT_EQ(sent[0].target, static_cast<unsigned>(kOwnId)) << r.name;
        EXPECT_TRUE(sent[0].body.empty()) << r.name;
        EXPECT_FALSE(busy()) << r.name;
    }
    EXPECT_EQ(log->count("client request groupbuy result"), 1);
}

TEST_F(GeneralPushes, EveryCommandOfferedIsLoggedAndOtherActionsChangeNothing) {
    addMarch(AttackMonster, kMonster, BattleStateFighting);
    // The log prints the command in hexadecimal: 4110 is 100e and 4111 is 100f. This one has the
    // right command with another action; the next has the report's action under another command.
    push(4110, 14, Report{}.body()); // the military module's answer, not a push
    push(4111, 20, Report{}.body());
    EXPECT_EQ(log->count("GeneralNetMoule 指令类型 cmd =100e"), 1) << log->dump();
    EXPECT_EQ(log->count("GeneralNetMoule 指令类型 cmd =100f"), 1);
    EXPECT_EQ(battles->GetBattleCount(), 1);
    EXPECT_EQ(report(), nullptr);
    // No record exists, so the bodies were not even turned into battle records, although both held
    // a full report.
    EXPECT_EQ(CBattleResult::liveCount(), 0);
}

// ---- the battle report ----

// Each row a report pushed while the city is shown; the row checks what it changed and what it opened.
TEST_F(GeneralPushes, BattleReportsChangeTheModelAndOpenTheirWindow) {
    // The steps of a row run in the order make, before, push, check. The preparation comes after
    // the marches are set up, so it can add allies or resources without being wiped, and it may be
    // left empty.
    struct Row {
        const char* what;
        std::function<void(Report&)> make;
        std::function<void()> before;
        std::function<void()> check;
    };
    const std::vector<Row> rows = {
        {"monster, won, rating 3",
         [](Report& r) {
             r.attacker.flag = 0;
             r.defender.flag = 1;
             // Five different values show which resource lands where: the first four go to 5001 to
             // 5004, and the fifth is added to the money in 5005.
             r.resources = {10, 20, 30, 40, 50};
             r.exp = 70;
             r.money = 90;
             // Two of the three prizes reach the storage, under kinds 1 and 0. The middle one has
             // goods id 0 and is skipped without losing the one after it.
             r.prizes = {{1, 20102, 3}, {2, 0, 5}, {0, 20103, 2}};
             r.rating = 3;
             r.allies = {{kAlly, {{1, 10, 1}, {1, 10, 1}, {1, 10, 1}, {1, 10, 1}, {1, 10, 1}}}};
         },
         [this] { this->addAllyArmy(kAlly, 10); },
         [this] {
             EXPECT_EQ(MonsterRatingDataManage::GetSharedInstance()->GetRating(kMonster), 3);
             ASSERT_EQ(this->battles->GetBattleCount(), 1);
             EXPECT_EQ(this->battles->GetBattleInfo(0)->GetBattleState(), BattleStateReturning) << "sent home";
             EXPECT_EQ(this->goods(20102), 3);
             EXPECT_EQ(this->goods(20103), 2);
             EXPECT_EQ(this->lordExp(), 70);
             EXPECT_EQ(this->get(5001), 10);
             EXPECT_EQ(this->get(5004), 40);
             EXPECT_EQ(this->get(5005), 90 + 50) << "money and the fifth resource";
             MonsterBattleView* view = monsterReport();
             ASSERT_NE(view, nullptr);
             // A report of an attack the player won opens at order 8, while a lost attack and the
             // reports on the own city open at order 2.
             EXPECT_EQ(view->getZOrder(), 8);
             EXPECT_EQ(view->getOwnRecord()->GetAwardExp(), 70);
             EXPECT_EQ(view->getOwnRecord()->GetWinMoney(), 90);
             EXPECT_EQ(view->getOwnRecord()->GetPrizeGoodCount(), 2) << "the goods id 0 dropped";
             EXPECT_EQ(view->getTargetRecord()->GetPlayerID(), kMonster);
             EXPECT_EQ(report(), nullptr);
             // The window keeps the player's record and the target's. This report also had an
             // ally, and its record must be gone by now, or the count would be 3.
             EXPECT_EQ(CBattleResult::liveCount(), 2) << "the ally's record freed";
             EXPECT_EQ(this->battles->GetAllyBattleInfoByPlayer(kAlly)->GetArmyInfo()->GetArmyCount()[0], 9);
         }},
        {"monster, lost",
         [](Report& r) {
             r.attacker.flag = 1;
             r.defender.flag = 0;
             // The report carries a rating of 2 even though the attack failed, so the zero
             // expected below shows that the value is ignored and not merely absent.
             r.rating = 2;
         },
         {},
         [this] {
             EXPECT_EQ(MonsterRatingDataManage::GetSharedInstance()->GetRating(kMonster), 0) << "no rating";
             // A lost attack removes the march at once, whereas a won one stays in the list and
             // turns to returning.
             EXPECT_EQ(this->battles->GetBattleCount(), 0) << "the march deleted";
             ASSERT_NE(report(), nullptr);
             EXPECT_EQ(report()->getZOrder(), 2);
             EXPECT_EQ(report()->getOwnRecord()->GetPlayerID(), kOwnId);
             EXPECT_EQ(report()->getTargetRecord()->GetPlayerID(), kMonster);
             EXPECT_EQ(monsterReport(), nullptr);
             EXPECT_EQ(this->home(0), 1000) << "the losses left the city with the march";
         }},
        {"player, won",
         [](Report& r) {
             r.target = kFoe;
             // The single wall pair shows that its first value and the loss are kept apart: 7 and
             // 3 come back from the first wall slot.
             r.defender = {kFoe, 1, {{1, 50, 50}}, {{7, 3}}};
             r.damage = 12;
             r.wallBefore = 500;
             r.wallAfter = 420;
             r.resources = {1, 2, 3, 4, 5};
             r.exp = 8;
             r.money = 9;
             r.prizes = {{1, 20102, 1}};
         },
         {},
         [this] {
             ASSERT_NE(report(), nullptr);
             EXPECT_EQ(report()->getZOrder(), 8);
             const CBattleResult* own = report()->getOwnRecord();
             const CBattleResult* other = report()->getTargetRecord();
             // Gains go to the player's own record, while the damage, the wall's durability and
             // the resources are read from the target's.
             EXPECT_EQ(own->GetAwardExp(), 8);
             EXPECT_EQ(own->GetWinMoney(), 9);
             EXPECT_EQ(other->GetLossCityExp(), 12);
             EXPECT_EQ(other->GetBeginWallDurability(), 500);
             EXPECT_EQ(other->GetNowWallDurability(), 420);
             EXPECT_EQ(other->GetWallDefenseList()[0].first, 7);
             EXPECT_EQ(other->GetWallDefenseList()[0].lost, 3);
             EXPECT_EQ(other->GetResourceValue()[4], 5);
             EXPECT_EQ(this->battles->GetBattleInfo(0)->GetBattleState(), BattleStateReturning);
             EXPECT_EQ(this->goods(20102), 1);
             EXPECT_EQ(this->get(5003), 3);
             EXPECT_EQ(this->get(5005), 9 + 5);
             EXPECT_TRUE(report()->getAllyRecords().empty()) << "k = 0: an empty allies' list";
         }},
        {"defence held",
         [](Report& r) {
             // The target is the own city, so the player is the defender and the window must swap
             // the sides to show the own record first.
             r.target = kOwnId;
             // The attacker's flag 0 too, so that its record holds the prizes.
             r.attacker = {kFoe, 0, {{1, 5, 5}, {1, 5, 5}, {1, 5, 5}, {1, 5, 5}, {1, 5, 5}}, {}};
             r.defender = {kOwnId,
                           0,
                           {{1, 100, 10}, {1, 100, 20}, {1, 100, 30}, {1, 100, 40}, {1, 100, 50}},
                           {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}}};
             // Two prizes are sent and only the first may be granted: 2 units of 20102 arrive and
             // none of 20103.
             r.prizes = {{1, 20102, 2}, {1, 20103, 4}};
         },
         [this] {
             for (int i = 0; i < 5; ++i)
                 this->set(5108 + i, 50);
             // The preset is the sum of the five wall defences, 5 times 50, and the check expects
             // it to shrink by the sum of their losses.
             this->set(5107, 250);
         },
         [this] {
             for (int i = 0; i < 5; ++i) {
                 // The defender's losses are taken from the troops at home and from those on the
                 // wall alike. The fifth class lost 50, so 950 stay at home and 50 on the wall.
                 EXPECT_EQ(this->home(i), 1000 - 10 * (i + 1)) << i;
                 EXPECT_EQ(this->wall(i), 100 - 10 * (i + 1)) << i;
                 EXPECT_EQ(this->get(5108 + i), 50 - (i + 1)) << i;
             }
             // The losses 1, 2, 3, 4 and 5 add up to 15, which leaves 235.
             EXPECT_EQ(this->get(5107), 250 - 15);
             EXPECT_EQ(this->goods(20102), 2) << "the first prize";
             EXPECT_EQ(this->goods(20103), 0) << "only the first";
             ASSERT_NE(report(), nullptr);
             EXPECT_EQ(report()->getZOrder(), 2);
             EXPECT_EQ(report()->getOwnRecord()->GetPlayerID(), kOwnId) << "the own record first";
             EXPECT_EQ(report()->getTargetRecord()->GetPlayerID(), kFoe);
         }},
        {"city fell",
         [](Report& r) {
             r.target = kOwnId;
             r.attacker = {kFoe, 0, {{1, 5, 0}, {1, 5, 0}, {1, 5, 0}, {1, 5, 0}, {1, 5, 0}}, {}};
             // The wall list is empty here, so the zeros expected for the wall defences come from
             // the fall of the city and not from listed losses.
             r.defender = {kOwnId, 1, {{1, 100, 10}, {1, 100, 20}, {1, 100, 30}, {1, 100, 40}, {1, 100, 50}}, {}};
             r.damage = 33;
             r.resources = {100, 200, 300, 400, 500};
         },
         [this] {
             for (int i = 0; i < 5; ++i) {
                 this->set(5108 + i, 50);
                 this->set(5001 + i, 1000);
             }
             this->set(5107, 250);
             // Starting from 7 and not from 0 shows that the damage is added to the value: 7 and
             // 33 give 40.
             this->set(5013, 7);
         },
         [this] {
             for (int i = 0; i < 5; ++i) {
                 EXPECT_EQ(this->home(i), 1000 - 10 * (i + 1)) << i;
                 // The fall clears the wall completely. By losses alone the first class would
                 // still have 90 there, while the troops at home lose just what the report lists.
                 EXPECT_EQ(this->wall(i), 0) << i;
                 EXPECT_EQ(this->get(5108 + i), 0) << i;
                 // The resources of the report are taken away this time: the fifth value starts at
                 // 1000, loses 500 and ends at 500.
                 EXPECT_EQ(this->get(5001 + i), 1000 - 100 * (i + 1)) << i;
             }
             EXPECT_EQ(this->get(5107), 0);
             EXPECT_EQ(this->get(5013), 7 + 33);
             ASSERT_NE(report(), nullptr);
             EXPECT_EQ(report()->getZOrder(), 2);
             EXPECT_EQ(report()->getOwnRecord()->GetPlayerID(), kOwnId);
             EXPECT_EQ(report()->getOwnRecord()->GetLossCityExp(), 33);
         }},
        {"two allies",
         [](Report& r) {
             r.target = kOwnId;
             r.attacker = {kFoe, 0, {{1, 5, 0}, {1, 5, 0}, {1, 5, 0}, {1, 5, 0}, {1, 5, 0}}, {}};
             // No own troops are listed, so this row is about the allies' armies alone.
             r.defender = {kOwnId, 1, {}, {}};
             // The entries cover a normal loss, a full loss, a loss greater than the army, an
             // empty class and a class without loss.
             r.allies = {{kAlly, {{2, 10, 4}, {2, 10, 10}, {2, 10, 11}, {2, 0, 0}, {2, 7, 0}}},
                         {kAlly2, {{3, 5, 1}, {3, 5, 1}, {3, 5, 1}, {3, 5, 1}, {3, 5, 1}}}};
         },
         [this] {
             // The garrison starts at 50 per class, unlike the 10 in the report, so the result
             // shows which number the losses are taken from.
             this->addAllyArmy(kAlly, 50);
             this->addAllyArmy(kAlly2, 50);
         },
         [this] {
             const int* counts = this->battles->GetAllyBattleInfoByPlayer(kAlly)->GetArmyInfo()->GetArmyCount();
             // The new count is the report's own number less the loss, not the stored 50 less the
             // loss: 10 and 4 give 6. A loss of 11 out of 10 ends at 0.
             EXPECT_EQ(std::vector<int>(counts, counts + 5), (std::vector<int>{6, 0, 0, 0, 7})) << "never negative";
             EXPECT_EQ(this->battles->GetAllyBattleInfoByPlayer(kAlly2)->GetArmyInfo()->GetArmyCount()[0], 4);
             ASSERT_NE(report(), nullptr);
             ASSERT_EQ(report()->getAllyRecords().size(), 2u);
             EXPECT_EQ(report()->getAllyRecords()[0]->GetPlayerID(), kAlly);
             EXPECT_EQ(report()->getAllyRecords()[1]->GetPlayerID(), kAlly2);
             // The body holds no flag for an ally. Its record takes over the defender's, here 1
             // because the city fell.
             EXPECT_EQ(report()->getAllyRecords()[1]->GetResultFlag(), 1) << "the defender's flag";
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Each row starts from the same two marches, so what a former row left returning cannot be
        // counted again.
        battles->DeleteAllInfo();
        addMarch(AttackMonster, kMonster, BattleStateFighting);
        addMarch(AttackPlunder, kFoe, BattleStateFighting);
        Report r;
        row.make(r);
        // Only the march the report names stays in question.
        battles->DeleteBattle(r.target == kMonster ? kFoe : kMonster, kBegin);
        // An empty function may not be called, so rows without preparation are skipped here.
        if (row.before) row.before();
        push(r);
        row.check();
        // Tags 18 and 19 are the two report windows. They must be closed between rows, as an open
        // window would be refilled or left as it is, and the next row is about opening one.
        for (int tag : {18, 19})
            if (engine::Node* open = shown(tag)) open->removeFromParentAndCleanup(true);
        passTime(0.1); // the autorelease pool lets the closed windows go
        // The counts are set and not added, which brings back the starting 1000 and 100 whatever
        // the row took away.
        for (int i = 0; i < 5; ++i) {
            troops->AddArmsPower(5102 + i, 1000, ArmsType_Home, OperateType_Set);
            troops->AddArmsPower(5102 + i, 100, ArmsType_Wall, OperateType_Set);
        }
        // Ratings live in a shared instance. Without dropping it, the 3 stored by the first row
        // would break the lost row, which expects 0.
        MonsterRatingDataManage::DestroyInstance();
        // Several rows are given goods 20102, so leftovers would add up and spoil the exact
        // counts.
        hub->GetPlayStorageDataPointer()->ClearData();
        for (int id : {5001, 5002, 5003, 5004, 5005})
            set(id, 0);
        hub->GetLordDataManagePointer()->SetPlayerProperty(OperateType_Set, 5303, 0);
        // Checked last, once the windows are closed and released, because until then they still
        // hold their records.
        EXPECT_EQ(CBattleResult::liveCount(), 0);
    }
}

TEST_F(GeneralPushes, AWonMonsterReportWithItsWindowOpenOnlyChangesTheModel) {
    Report r;
    r.attacker.flag = 0;
    r.rating = 2;
    r.exp = 5;
    addMarch(AttackMonster, kMonster, BattleStateFighting);
    push(r);
    MonsterBattleView* first = monsterReport();
    ASSERT_NE(first, nullptr);
    // The first march is still in the list, returning. The later date tells the new one from it,
    // and the report below is given the same date.
    addMarch(AttackMonster, kMonster, BattleStateFighting, "2014-03-05 09:55:00");
    r.begin = "2014-03-05 09:55:00";
    r.rating = 3;
    r.exp = 6;
    push(r);
    EXPECT_EQ(monsterReport(), first);
    EXPECT_EQ(first->getOwnRecord()->GetAwardExp(), 5) << "the open window keeps its report";
    EXPECT_EQ(MonsterRatingDataManage::GetSharedInstance()->GetRating(kMonster), 3);
    // Both reports count for the lord although the window shows only the first: 5 and 6 give 11.
    EXPECT_EQ(lordExp(), 11);
    // The two records left belong to the first report and are held by the open window.
    EXPECT_EQ(CBattleResult::liveCount(), 2) << "the second report's records freed";
}

TEST_F(GeneralPushes, ASecondReportRefillsTheOpenReportWindow) {
    Report r;
    r.target = kFoe;
    r.defender.id = kFoe;
    r.attacker.flag = 1;
    addMarch(AttackPlunder, kFoe, BattleStateFighting);
    push(r);
    BattleStatisticsLayer* first = report();
    ASSERT_NE(first, nullptr);
    // A different defender id makes the refill visible, since the window itself stays the same
    // object.
    r.defender.id = kFoe + 1;
    push(r);
    EXPECT_EQ(report(), first);
    EXPECT_EQ(first->getTargetRecord()->GetPlayerID(), kFoe + 1);
    // Refilling must delete the pair the window held before. Otherwise four records would be alive
    // here.
    EXPECT_EQ(CBattleResult::liveCount(), 2) << "the older records deleted";
}

// Reports the message marks bad are not applied: nothing changes, no window opens, the records are freed.
TEST_F(GeneralPushes, ReportsCutShortAreLoggedAndNotApplied) {
    const struct {
        const char* what;
        std::function<void(CommandMessage&)> write;
    } cases[] = {{"cut in the rating",
                  [](CommandMessage& m) {
                      // The cut sits in the very last field. That nothing is applied even so means
                      // the whole body has to be read and found good before the model is touched.
                      Report r;
                      r.attacker.flag = 0;
                      r.rating = 3;
                      r.ratingCut = true;
                      r.write(m);
                  }},
                 {"more prizes announced than the bytes hold",
                  [](CommandMessage& m) {
                      Report r;
                      r.attacker.flag = 0;
                      r.prizes = {{1, 20102, 3}};
                      // Three more prizes would need 21 bytes, seven each, but only the allies'
                      // count and the rating follow, six bytes in all.
                      r.prizesAnnounced = 4;
                      r.write(m);
                  }},
                 {"255 allies announced",
                  [](CommandMessage& m) {
                      Report r;
                      r.attacker.flag = 0;
                      r.allies = {{kAlly, {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}}}};
                      // One ally takes 49 bytes, an id and five entries of nine. After the one
                      // written only the four bytes of the rating remain, so the second ally
                      // already runs out.
                      r.alliesAnnounced = 255;
                      r.write(m);
                  }},
                 {"an attacker with two entries", [](CommandMessage& m) {
                      // Written by hand because the body has to stop inside the attacker: two
                      // entries give 18 of the 45 bytes that five would take.
                      m.WriteInt(kMonster);
                      m.WriteString(kBegin);
                      m.WriteInt(kOwnId);
                      m.WriteUByte(0);
                      for (int i = 0; i < 2; ++i) {
                          m.WriteUByte(1);
                          m.WriteInt(1);
                          m.WriteInt(1);
                      }
                  }}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        battles->DeleteAllInfo();
        addMarch(AttackMonster, kMonster, BattleStateFighting);
        addAllyArmy(kAlly, 10);
        // The same message is expected in each case, so an older one must not be left to satisfy
        // the check.
        log->clear();
        push(4110, 20, c.write);
        EXPECT_TRUE(log->contains("battle report cut short; not applied")) << log->dump();
        // The checks go through what a good report would have changed: the march, the ally's army,
        // the rating, the goods, the lord and the windows.
        EXPECT_EQ(battles->GetBattleInfo(0)->GetBattleState(), BattleStateFighting);
        EXPECT_EQ(battles->GetAllyBattleInfoByPlayer(kAlly)->GetArmyInfo()->GetArmyCount()[0], 10);
        EXPECT_EQ(MonsterRatingDataManage::GetSharedInstance()->GetRating(kMonster), 0);
        EXPECT_EQ(goods(20102), 0);
        EXPECT_EQ(lordExp(), 0);
        EXPECT_EQ(monsterReport(), nullptr);
        EXPECT_EQ(report(), nullptr);
        EXPECT_EQ(CBattleResult::liveCount(), 0);
    }
}

TEST_F(GeneralPushes, DefenderListsPastFiveAreReadAndDropped) {
    Report r;
    r.target = kOwnId;
    r.attacker = {kFoe, 0, {{1, 5, 0}, {1, 5, 0}, {1, 5, 0}, {1, 5, 0}, {1, 5, 0}}, {}};
    r.defender.id = kOwnId;
    r.defender.flag = 0;
    // The default defender already has two army entries. Without clearing, the seven added below
    // would start at the third place.
    r.defender.army.clear();
    r.defender.wall.clear();
    for (int i = 0; i < 7; ++i) {
        // The losses run from 1 to 7, so the fifth slot must show 5. A 7 there would mean that the
        // surplus had overwritten it.
        r.defender.army.push_back({1, 100, i + 1});
        r.defender.wall.push_back({9, i + 1});
    }
    r.rating = 4;
    push(r);
    ASSERT_NE(report(), nullptr) << log->dump();
    const CBattleResult* own = report()->getOwnRecord();
    EXPECT_EQ(own->GetArmyList()[4].lost, 5);
    EXPECT_EQ(own->GetWallDefenseList()[4].lost, 5);
    // The rating is the last field of the body, so it comes out as 4 only if the two surplus
    // entries of both lists were read and not left in place.
    EXPECT_EQ(report()->getTargetRecord()->GetRating(), 4) << "read on past the surplus";
    // The fifth class loses its own 5 and nothing of the surplus.
    EXPECT_EQ(home(4), 995);
}

TEST_F(GeneralPushes, TheMailboxReadsTheSidesOfARebuiltBodyAlikeAndStoresNothing) {
    Report r;
    r.defender = {kFoe, 1, {{2, 40, 4}, {3, 30, 3}}, {{6, 1}}};
    r.allies = {{kAlly, {{1, 10, 12}, {1, 10, 2}, {1, 10, 0}, {1, 10, 0}, {1, 10, 0}}}};
    // The stored garrison of 99 differs from the 10 in the body, so any write to it would show.
    addAllyArmy(kAlly, 99);
    // Only the sides and the allies are written, with no target, date or gains around them,
    // because the readers called below begin at the attacker.
    CommandMessage built(4110);
    r.writeAttacker(built);
    r.writeDefender(built);
    r.writeAllies(built);
    // The written bytes are turned into a message that can be read from the start. The test owns
    // it and frees it through the smart pointer.
    std::unique_ptr<CommandMessage> mail(CommandMessage::FromWire(built.GetCmd(), built.CmdSize()));
    // The three calls share the message's read position, so they must follow the order of writing:
    // attacker, defender, allies. Each hands out records that the caller has to delete.
    std::unique_ptr<CBattleResult> attacker(module->AttackPlayer(mail.get()));
    std::unique_ptr<CBattleResult> defender(module->BeAttackedPlayer(mail.get()));
    std::vector<CBattleResult*> allies = module->HandleDispatch(mail.get());
    EXPECT_EQ(attacker->GetPlayerID(), kOwnId);
    EXPECT_EQ(attacker->GetInitialtiveType(), InitiativeAttack);
    EXPECT_EQ(attacker->GetArmyList()[2].before, 300);
    EXPECT_EQ(defender->GetInitialtiveType(), InitiativeDefend);
    EXPECT_EQ(defender->GetResultFlag(), 1);
    EXPECT_EQ(defender->GetArmyList()[1].level, 3);
    EXPECT_EQ(defender->GetArmyList()[2].before, 0) << "unlisted entries zero";
    EXPECT_EQ(defender->GetWallDefenseList()[0].first, 6);
    ASSERT_EQ(allies.size(), 1u);
    EXPECT_EQ(allies[0]->GetPlayerID(), kAlly);
    // The record keeps the loss as sent, 12 out of 10. The limit at zero belongs to the garrison's
    // count and not to the record.
    EXPECT_EQ(allies[0]->GetArmyList()[0].lost, 12);
    const int* counts = battles->GetAllyBattleInfoByPlayer(kAlly)->GetArmyInfo()->GetArmyCount();
    EXPECT_EQ(std::vector<int>(counts, counts + 5), (std::vector<int>{99, 99, 99, 99, 99}))
        << "an old report leaves today's garrison";
    // No bytes left over and no error mean that the three readers together took exactly what the
    // three writers wrote.
    EXPECT_EQ(mail->BytesLeft(), 0);
    EXPECT_EQ(mail->CheckError(), 0);
    for (CBattleResult* ally : allies)
        delete ally;
}

// ---- the other pushes ----

TEST_F(GeneralPushes, AnArmyHomeJoinsTheTroopsEndsTheMarchAndTellsTheOpenScreens) {
    // The push below names this same opponent and date, which is what lets the module find and end
    // the march.
    addMarch(AttackPlunder, kFoe, BattleStateReturning);
    auto* expedition = RefreshProbe::create();
    auto* challenge = ChallengeProbe::create();
    auto* deploy = DeployProbe::create();
    // The probes sit under the tags of the real screens, because the module has to find open
    // screens by tag in order to tell them.
    addScreen(expedition, kTagExpeditionLayer);
    addScreen(challenge, kTagChallengeActionLayer);
    addScreen(deploy, kTagDeployArmyLayer);
    push(4110, 25, [](CommandMessage& m) {
        m.WriteInt(kFoe);
        m.WriteString(kBegin);
        // The counts 1 to 5 differ per class, so troops joined to the wrong class would be
        // noticed.
        for (int i = 0; i < 5; ++i)
            m.WriteInt(i + 1);
    });
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(home(i), 1000 + i + 1);
    EXPECT_EQ(battles->GetBattleCount(), 0);
    EXPECT_EQ(expedition->refreshes, 1);
    EXPECT_EQ(challenge->resets, 1);
    EXPECT_EQ(deploy->updates, 1);
}

TEST_F(GeneralPushes, SupportArmyEventsReachTheMarches) {
    // The date is captured as a pointer. That is enough here because the dates passed in are
    // literals, which live as long as the program.
    auto allyAndDate = [](int ally, const char* date) {
        return [=](CommandMessage& m) {
            m.WriteInt(ally);
            m.WriteString(date);
        };
    };
    // Two different things are set up: the player's own army standing at kAlly, and an army of
    // kAlly2 standing in the player's city. Actions 40 and 38 act on the first, action 37 on the
    // second.
    BattleInfo* support = addMarch(AttackSupport, kAlly, BattleStateGarrisoned);
    support->SetDistanceTime(321);
    addAllyArmy(kAlly2, 5);

    // Action 40 gives the march a new begin time and leaves it garrisoned.
    push(4110, 40, allyAndDate(kAlly, "2014-03-05 09:58:00"));
    EXPECT_EQ(support->GetBattleState(), BattleStateGarrisoned);
    EXPECT_EQ(std::string(support->GetBeginTime()), "2014-03-05 09:58:00");

    // Action 38 starts the way home: the begin time is the one sent, and the time left is the full
    // distance of 321 set above.
    push(4110, 38, allyAndDate(kAlly, "2014-03-05 09:59:00"));
    EXPECT_EQ(support->GetBattleState(), BattleStateReturning);
    EXPECT_EQ(std::string(support->GetBeginTime()), "2014-03-05 09:59:00");
    EXPECT_EQ(support->GetLeftTime(), 321);

    // Unknown allies change nothing.
    push(4110, 38, allyAndDate(kFoe, "2014-03-05 10:00:00"));
    push(4110, 40, allyAndDate(kFoe, "2014-03-05 10:00:00"));
    push(4110, 37, [](CommandMessage& m) { m.WriteInt(kFoe); });
    EXPECT_EQ(std::string(support->GetBeginTime()), "2014-03-05 09:59:00");
    EXPECT_EQ(battles->GetAllyBattleCount(), 1);

    push(4110, 37, [](CommandMessage& m) { m.WriteInt(kAlly2); });
    EXPECT_EQ(battles->GetAllyBattleCount(), 0);
}

TEST_F(GeneralPushes, LeavingTheAllianceTurnsTheSupportMarchesHomeAndEmptiesTheAllies) {
    // This march is still under way, so its way back is as long as the time it has been out, 120,
    // and not the 600 it was created with.
    BattleInfo* going = addMarch(AttackSupport, kAlly, BattleStateGoing, "2014-03-05 09:59:00");
    BattleInfo* garrisoned = addMarch(AttackSupport, kAlly2, BattleStateGarrisoned);
    // A garrisoned army has the whole way before it, so it is expected to need its full distance
    // time, counted from the present game time.
    garrisoned->SetDistanceTime(450);
    // A march that is no support must stay as it is, which shows that the push picks by attack
    // type.
    BattleInfo* plunder = addMarch(AttackPlunder, kFoe, BattleStateGoing);
    addAllyArmy(kAlly, 5);
    push(4110, 39);
    EXPECT_EQ(going->GetBattleState(), BattleStateReturning);
    EXPECT_EQ(going->GetLeftTime(), 120) << "back in as long as it was out";
    EXPECT_EQ(garrisoned->GetBattleState(), BattleStateReturning);
    EXPECT_EQ(std::string(garrisoned->GetBeginTime()), kGameTimeText);
    EXPECT_EQ(garrisoned->GetLeftTime(), 450);
    EXPECT_EQ(plunder->GetBattleState(), BattleStateGoing);
    EXPECT_EQ(battles->GetAllyBattleCount(), 0);
}

TEST_F(GeneralPushes, AnAllysSupportArmyJoinsTheAlliesWithItsLevels) {
    push(4110, 41, [](CommandMessage& m) {
        m.WriteInt(kAlly);
        m.WriteString(kBegin);
        m.WriteInt(300);
        m.WriteUByte(7); // two past the five classes, read and dropped
        for (int i = 0; i < 7; ++i) {
            // The second and fifth classes are sent with 0 troops. They must keep their places and
            // their levels 2 and 5, not be skipped so that later classes move up.
            m.WriteInt(i == 1 || i == 4 ? 0 : 10 * (i + 1));
            m.WriteUByte(static_cast<unsigned char>(i + 1));
        }
    });
    BattleInfo* army = battles->GetAllyBattleInfoByPlayer(kAlly);
    ASSERT_NE(army, nullptr);
    EXPECT_EQ(army->GetAttackType(), AttackSupport);
    EXPECT_EQ(army->GetBattleState(), BattleStateGoing);
    EXPECT_EQ(army->GetDistanceTime(), 300);
    const int* counts = army->GetArmyInfo()->GetArmyCount();
    const int* levels = army->GetArmyInfo()->GetArmyLevel();
    EXPECT_EQ(std::vector<int>(counts, counts + 5), (std::vector<int>{10, 0, 30, 40, 0}));
    EXPECT_EQ(std::vector<int>(levels, levels + 5), (std::vector<int>{1, 2, 3, 4, 5}));

    // Fewer classes than announced: nothing joins.
    push(4110, 41, [](CommandMessage& m) {
        // Three classes are announced and one is written. The army must be dropped as a whole, not
        // join with the one class that could be read.
        m.WriteInt(kAlly2);
        m.WriteString(kBegin);
        m.WriteInt(300);
        m.WriteUByte(3);
        m.WriteInt(10);
        m.WriteUByte(1);
    });
    EXPECT_EQ(battles->GetAllyBattleInfoByPlayer(kAlly2), nullptr);
    EXPECT_EQ(battles->GetAllyBattleCount(), 1);
}

TEST_F(GeneralPushes, TheEndOfARelationLeavesTheThreeLists) {
    CPlayMilitaryRelation* relations = hub->GetPlayMilitaryRelationPointer();
    // The same player is put into all three lists, since one push has to clear each of them. The
    // two time objects are handed over and not deleted here.
    relations->InitBeginBattleTimeFromDB(kFoe, new CBattleTimeClass(kBegin, CBattleTimeClass::kDeclarationSeconds));
    relations->InitBattleTimeFromDB(kFoe, new CBattleTimeClass(kBegin, CBattleTimeClass::kWarSeconds));
    relations->AddPassivityBattle(kFoe);
    push(4110, 48, [](CommandMessage& m) { m.WriteInt(kFoe); });
    EXPECT_EQ(relations->GetBeginBattleCount(), 0);
    EXPECT_EQ(relations->GetBattleCount(), 0);
    EXPECT_EQ(relations->GetPassivityBattleCount(), 0);
}

TEST_F(GeneralPushes, ExileShowsTheBanishmentOnceAndTheResetClosesIt) {
    push(4110, 49);
    EXPECT_EQ(get(5020), 3);
    auto* view = dynamic_cast<LevelUpView*>(shown(kTagLevelUpView));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getZOrder(), 100);
    EXPECT_TRUE(view->isShowingBanishment());
    set(5020, 0);
    // The value was put back to 0 just before, so finding 3 again shows that a repeated push still
    // takes effect, while the view already open is kept.
    push(4110, 49);
    EXPECT_EQ(get(5020), 3);
    EXPECT_EQ(shown(kTagLevelUpView), view) << "no second view";
    push(4110, 51);
    EXPECT_EQ(get(5020), 0);
    EXPECT_EQ(shown(kTagLevelUpView), view) << "it slides out first";
    // Closing is animated. The view can only be found missing once game time has moved on.
    passTime(1);
    EXPECT_EQ(shown(kTagLevelUpView), nullptr);
    // With no view left to close the reset must still work.
    push(4110, 51);
    EXPECT_EQ(get(5020), 0);
}

TEST_F(GeneralPushes, FarmPeopleAndTheNewMailCount) {
    push(4104, 33, [](CommandMessage& m) { m.WriteInt(42); });
    EXPECT_EQ(get(5009), 42);
    push(4106, 22, [](CommandMessage& m) { m.WriteShort(6); });
    EXPECT_EQ(hub->GetPlayerMailManagerPointer()->GetNewMailSize(), 6);
    auto* main = dynamic_cast<ccGameMainView*>(shown(kTagccGameMainView));
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->getLeftView()->getMailCountLabel()->getString(), "6") << "shown on the main screen";
    EXPECT_TRUE(main->getLeftView()->getMailBadge()->isVisible());
    // A negative count is stored as 0.
    push(4106, 22, [](CommandMessage& m) { m.WriteShort(-3); });
    EXPECT_EQ(hub->GetPlayerMailManagerPointer()->GetNewMailSize(), 0);
    push(4106, 22); // cut short
    EXPECT_EQ(hub->GetPlayerMailManagerPointer()->GetNewMailSize(), 0);
    // Two bytes where an int is expected: the earlier 42 has to survive the failed read.
    push(4104, 33, [](CommandMessage& m) { m.WriteShort(1); });
    EXPECT_EQ(get(5009), 42) << "cut short";
}

TEST_F(GeneralPushes, GroupBuyResultsStopTheIndicator) {
    auto* screen = GroupBuyProbe::create();
    addScreen(screen, kTagGroupBuyLayer);
    CCGroupBuyManage* groupBuy = hub->GetGroupBuyManage();
    set(5006, 0);

    // The indicator is started before each push, so that finding it stopped is the work of that
    // push.
    CustomIndicator::sharedInstance()->StartRunningWithoutText();
    push(4116, 2, [](CommandMessage& m) {
        m.WriteUByte(1);
        m.WriteInt(20102);
        m.WriteShort(4);
    });
    EXPECT_FALSE(busy());
    EXPECT_EQ(groupBuy->getBoughtGoodId(), 20102);
    // The count of 4 in the body goes to the group buy data, while the storage gains a single
    // unit.
    EXPECT_EQ(goods(20102), 1) << "one unit, whatever the count";
    EXPECT_EQ(groupBuy->getBoughtCount(), 4);
    EXPECT_EQ(screen->told, (std::vector<std::pair<int, bool>>{{20102, true}}));

    CustomIndicator::sharedInstance()->StartRunningWithoutText();
    // Result 0 is a failure and has another body: a byte of 6 and then the amount. The 25 ends up
    // in 5006, where the daily reward of type 6 goes too.
    push(4116, 2, [](CommandMessage& m) {
        m.WriteUByte(0);
        m.WriteUByte(6);
        m.WriteInt(25);
    });
    EXPECT_FALSE(busy());
    EXPECT_TRUE(log->contains("团购失败"));
    EXPECT_EQ(get(5006), 25) << "refunded as gold";

    CustomIndicator::sharedInstance()->StartRunningWithoutText();
    // Result 2 ends the body after one byte. It must stop the indicator as well, and like the
    // failure it does not call the screen.
    push(4116, 2, [](CommandMessage& m) { m.WriteUByte(2); });
    EXPECT_FALSE(busy());
    EXPECT_TRUE(log->contains("没进行团购"));
    EXPECT_EQ(screen->told.size(), 1u);
}

TEST_F(GeneralPushes, TheDailyRewardGrantsTodayAndOpensTheViewOnce) {
    // By default the true number of entries is announced. A given number replaces it, so that a
    // list can promise more or fewer than it holds.
    auto days = [](int day, std::vector<std::pair<int, int>> entries, int announced = -1) {
        return [=](CommandMessage& m) {
            m.WriteUByte(static_cast<unsigned char>(day));
            m.WriteUByte(static_cast<unsigned char>(announced < 0 ? entries.size() : announced));
            for (const auto& [type, number] : entries) {
                m.WriteInt(type);
                m.WriteShort(static_cast<short>(number));
            }
        };
    };
    set(5005, 0);
    set(5006, 0);
    // Days count from 1, so day 2 grants the second entry, type 6 with 7 units. The first and
    // third are only shown.
    push(4117, 2, days(2, {{0, 100}, {6, 7}, {2, 30}}));
    EXPECT_EQ(get(5006), 7) << "day 2 granted";
    EXPECT_EQ(get(5005), 0);
    auto* view = dynamic_cast<EverydayReward*>(shown(kTagEverydayReward));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getZOrder(), 99);
    EXPECT_EQ(view->getContinueDays(), 2);
    EXPECT_EQ(view->getRewardType(), 6);
    EXPECT_EQ(view->getRewardNum(), 7);
    ASSERT_EQ(view->getDays()->count(), 3u);
    auto* third = static_cast<engine::Dictionary*>(view->getDays()->objectAtIndex(2));
    // The stored day is the place in the list counted from 0, so the third entry says "2", while
    // getContinueDays() gives the day as sent.
    EXPECT_EQ(static_cast<engine::String*>(third->objectForKey("continueDay"))->getCString(), std::string("2"));
    EXPECT_EQ(static_cast<engine::String*>(third->objectForKey("rewardNum"))->getCString(), std::string("30"));
    EXPECT_EQ(static_cast<engine::String*>(third->objectForKey("rewardType"))->getCString(), std::string("2"));

    push(4117, 2, days(1, {{6, 5}}));
    // The grant does not depend on the view being opened: 7 and 5 give 12.
    EXPECT_EQ(get(5006), 12) << "granted with the view open";
    EXPECT_EQ(view->getContinueDays(), 2) << "the open view unchanged";

    // The view is closed first, so that finding none below proves that a bad message opens
    // nothing.
    view->removeFromParentAndCleanup(true);
    // Day 0 lies before the list, day 2 lies past a list announced with one entry, and the last
    // case announces nine entries but holds two. The value must stay at 12 in each.
    for (auto [day, announced] : {std::pair{0, 1}, std::pair{2, 1}, std::pair{3, 9}}) {
        push(4117, 2, days(day, {{6, 5}, {6, 5}}, announced));
        EXPECT_EQ(get(5006), 12) << "day " << day << " outside the list";
        EXPECT_EQ(shown(kTagEverydayReward), nullptr);
    }
}

TEST_F(GeneralPushes, PushesDeliveredByTheSocketReachTheModuleInTheCity) {
    addMarch(AttackMonster, kMonster, BattleStateFighting);
    Report r;
    r.attacker.flag = 1;
    // Unlike push(), this goes through the socket and needs a tick to be handed out, so it also
    // proves that the module is registered while the city is shown.
    testing_support::deliverFromServer(4110, 20, r.body());
    tick();
    EXPECT_EQ(battles->GetBattleCount(), 0);
    EXPECT_NE(report(), nullptr);
}

} // namespace

namespace {

// On the world map the general push module is not registered: a battle report pushed there changes nothing.
class GeneralPushesOnTheWorldMap : public testing_support::WorldMapSession {};

TEST_F(GeneralPushesOnTheWorldMap, AReportChangesNothing) {
    ASSERT_NE(enterWorldMap(), nullptr);
    hub->SetPlayID(kOwnId);
    CBattleDataManage* battles = hub->GetBattleDataManagePointer();
    battles->AddNewBattleFromDB(new BattleInfo(AttackMonster, kMonster, 600, kBegin, BattleStateFighting));
    Report r;
    // A lost attack, because applying it would delete the march and open a window, two effects
    // that are easy to see missing.
    r.attacker.flag = 1;
    testing_support::deliverFromServer(4110, 20, r.body());
    // In the city one tick is enough for the report to take effect. The second one gives a late
    // change the chance to show.
    tick();
    tick();
    EXPECT_EQ(battles->GetBattleCount(), 1);
    EXPECT_EQ(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagBattleStatisticsLayer), nullptr);
    // The other module's log line, with 4110 as 100e, rules out that nothing changed merely
    // because the message did not arrive.
    EXPECT_TRUE(log->contains("BarbackNetModule 指令类型 cmd =100e")) << "the push was delivered";
    EXPECT_FALSE(log->contains("GeneralNetMoule")) << "the module saw no command";
    EXPECT_EQ(CBattleResult::liveCount(), 0);
}

} // namespace
