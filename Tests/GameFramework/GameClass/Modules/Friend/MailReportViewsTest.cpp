// The report views the mailbox opens from a system message's summary: the battle report body rebuilt from a
// battle summary, the battle statistics and monster reports it fills, the allied army popup, the ruin battle
// report and the team-fight report; hostile counts, and messages that open nothing.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "Engine/Array.h"
#include "Engine/Scene.h"
#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Military/BattleInfo.h"
#include "GameFramework/GameClass/Modules/Military/CBattleDataManage.h"
#include "GameFramework/GameClass/Modules/Military/CBattleResult.h"
#include "GameFramework/GameLayer/GameMainLayer/BattleStatisticsLayer/BattleStatisticsLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/BattleStatisticsLayer/MonsterBattleView.h"
#include "GameFramework/GameLayer/GameMainLayer/CityWallLayer/SingleAlliesInfoView.h"
#include "GameFramework/GameLayer/GameMainLayer/TeamFightLayer/TeamFightBattleResultLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/RuinBattleView.h"
#include "Tests/GameFramework/GameClass/Modules/Friend/MailFixture.h"
#include "Tests/Support/ImageFixtures.h"
#include "Tests/Support/MonsterArmies.h"

namespace {

constexpr int kFoe = 900;
constexpr int kAlly = 600;
// extraTables adds a monster table row for this id. A summary that names it as the defender opens
// the monster report, while one that names kFoe opens the battle report.
constexpr int kMonster = 14001;

// Five army entries (type, before, lost) of one side.
const char* const kArmy = "1,10,2,2,20,3,3,30,4,4,40,5,5,50,6";

// The binary twin of kArmy: entry i has type i, 10 * i troops before and i + 1 lost, so entry 3 is
// 3, 30, 4 in both forms. The type is one byte and the two numbers are ints. The two must change
// together, because the tests feed kArmy in and compare with these bytes. No entry count is
// written.
void writeArmy(CommandMessage& m) {
    for (int i = 1; i <= 5; ++i) {
        m.WriteUByte(static_cast<unsigned char>(i));
        m.WriteInt(10 * i);
        m.WriteInt(i + 1);
    }
}

// A battle summary: detail flag, battle id 77, key "key", the attacker with its flag and five entries, the
// defender with its flag; then `defence` (counts and entries of the defender), and the common tail: lost city
// experience 30, walls 100 and 60, five resources 1 to 5, experience 40, money 50, one prize (3, 20001, 2), one
// dispatched army of kAlly with five entries and rating 4.
std::string battleSummary(int detail, int attacker, int attackerFlag, int defender, int defenderFlag,
                          const std::string& defence) {
    // The text is positional, so `defence` has to bring its own two counts and no comma at either
    // end: "0,0" means no army entries and no wall entries. The attacker's entries follow a count
    // of 5, but the dispatched army's entries follow its player id directly, with no count.
    return std::to_string(detail) + ",77,key," + std::to_string(attacker) + "," + std::to_string(attackerFlag) + ",5," +
           kArmy + "," + std::to_string(defender) + "," + std::to_string(defenderFlag) + "," + defence +
           ",30,100,60,5,1,2,3,4,5,40,50,1,3,20001,2,1," + std::to_string(kAlly) + "," + kArmy + ",4";
}

class MailReportViews : public mail_testing::MailTest {
protected:
    std::vector<assetbuilder::ConfigTable> extraTables() const override {
        std::vector<assetbuilder::ConfigTable> tables = MailTest::extraTables();
        // The monster row is appended to the base fixture's tables instead of replacing them, so
        // whatever MailTest loads stays available.
        tables.push_back(testing_support::monsterArmies({{kMonster, 7}}));
        return tables;
    }
    void SetUp() override {
        MailTest::SetUp();
        // The report screens' box pictures: 12 × 12 pixels.
        for (const char* box : {"backtop", "framenotice", "shurukuang", "clarityFrameBig"})
            assets->writeFile(std::string("Image_General/stretchImage/") + box + ".png",
                              testing_support::pngHeader(12, 12));
    }
    void TearDown() override {
        // Several tests end with a report still open, and an open report still holds its records.
        // The base teardown therefore runs first; counting before it would report those records as
        // leaked.
        MailTest::TearDown();
        EXPECT_EQ(CBattleResult::liveCount(), 0) << "every battle record freed";
    }
    // A held system message of the type with the summary.
    CMail* message(int id, int type, const std::string& summary) {
        // Holding an id that is already held keeps the old record, type included, and then only
        // the summary below changes. A test that needs another type under the same id has to
        // delete the message first, as the hostile-count test does.
        holdMessages({record(id, MailType_Message, type)});
        CMail* held = store->GetMessage(id);
        held->m_argumentSummary = summary;
        return held;
    }
    // The current scene's direct children of a screen class.
    template <class Screen> static std::vector<Screen*> shown() {
        // Returns a list so that a test can tell one open screen from two; a lookup by tag yields
        // a single layer and would hide a duplicate. Without a scene or children the list is
        // empty, which the tests for nothing opened rely on.
        std::vector<Screen*> out;
        engine::Scene* scene = GeneralLayerManager::getInstance()->getCurrScene();
        if (!scene || !scene->getChildren()) return out;
        for (engine::Object* child : *scene->getChildren())
            if (auto* screen = dynamic_cast<Screen*>(child)) out.push_back(screen);
        return out;
    }
    // Gives null both when no layer has the tag and when the layer there is of another class, so
    // the same helper serves the checks that no report opened.
    static BattleStatisticsLayer* battleReport() {
        return dynamic_cast<BattleStatisticsLayer*>(GeneralLayerManager::getInstance()->GetUILayerByTag(18));
    }
    static MonsterBattleView* monsterReport() {
        return dynamic_cast<MonsterBattleView*>(GeneralLayerManager::getInstance()->GetUILayerByTag(19));
    }
    // Copies the five values behind the raw pointer into a vector, so that a failed comparison
    // prints them all. The record must not be null.
    static std::vector<int> resources(const CBattleResult* r) {
        return std::vector<int>(r->GetResourceValue(), r->GetResourceValue() + 5);
    }
};

// Whole bodies are compared byte by byte, so a field with the right value but the wrong width
// fails too. The prize shows why this matters: its kind 3 is a byte, its id 20001 an int and its
// count 2 a short.
TEST_F(MailReportViews, ABattleSummaryIsRebuiltIntoTheBattleReportBodyByItsWidths) {
    const struct {
        const char* name;
        std::string summary;
        // Writes just the defender's entries, the one part where the two cases differ; the
        // comparison below writes the shared fields around it.
        testing_support::BodyWriter defence;
    } cases[] = {
        {"with detail", battleSummary(1, kPlayer, 0, kFoe, 1, "2,1,5,1,2,6,2,1,7,8"),
         [](CommandMessage& m) {
             // Traces "2,1,5,1,2,6,2,1,7,8": two army entries, (1, 5, 1) and (2, 6, 2), each a
             // byte and two ints, then one wall entry (7, 8) of two ints. Both counts are bytes.
             m.WriteUByte(2);
             m.WriteUByte(1);
             m.WriteInt(5);
             m.WriteInt(1);
             m.WriteUByte(2);
             m.WriteInt(6);
             m.WriteInt(2);
             m.WriteUByte(1);
             m.WriteInt(7);
             m.WriteInt(8);
         }},
        {"without detail", battleSummary(0, kPlayer, 0, kFoe, 1, "0,0"),
         [](CommandMessage& m) {
             m.WriteUByte(0);
             m.WriteUByte(0);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Item 0 of the split text is the detail flag. It has no place in the body, which starts
        // with item 1, the battle id 77.
        const std::vector<std::string> items = SplitString(c.summary, ',');
        const std::vector<unsigned char> rebuilt =
            testing_support::bodyOf([&](CommandMessage& m) { CCPlayerMailManager::RebuildBattleReport(items, m); });
        const std::vector<unsigned char> expected = testing_support::bodyOf([&](CommandMessage& m) {
            m.WriteInt(77);
            m.WriteString("key");
            m.WriteInt(kPlayer);
            m.WriteUByte(0);
            // The summary gives a count of 5 before the attacker's entries, but the body leaves it
            // out and goes from the flag byte straight to the entries.
            writeArmy(m);
            m.WriteInt(kFoe);
            m.WriteUByte(1);
            c.defence(m);
            m.WriteInt(30);
            m.WriteInt(100);
            m.WriteInt(60);
            // Unlike the attacker's entry count, the resource count is kept, as a byte before the
            // five ints.
            m.WriteUByte(5);
            for (int i = 1; i <= 5; ++i)
                m.WriteInt(i);
            m.WriteInt(40);
            m.WriteInt(50);
            m.WriteUByte(1);
            m.WriteUByte(3);
            m.WriteInt(20001);
            m.WriteShort(2);
            m.WriteShort(1);
            m.WriteInt(kAlly);
            writeArmy(m);
            m.WriteInt(4);
        });
        EXPECT_EQ(rebuilt, expected);
    }
}

// Flag 0 marks the side that won and 1 the side that lost. Here the player attacks and wins, so
// the prize, the rating, the experience and the money are all looked for on the own record.
TEST_F(MailReportViews, AWonAttackFillsTheBattleReportWithTheOwnSideFirst) {
    message(1, 202, battleSummary(0, kPlayer, 0, kFoe, 1, "0,0"));
    store->ShowBattleStatisticsView(1);
    BattleStatisticsLayer* report = battleReport();
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->getZOrder(), 8);
    const CBattleResult* own = report->getOwnRecord();
    const CBattleResult* target = report->getTargetRecord();
    ASSERT_TRUE(own && target);
    EXPECT_EQ(own->GetPlayerID(), kPlayer);
    EXPECT_EQ(own->GetArmyList()[4].before, 50);
    EXPECT_EQ(target->GetPlayerID(), kFoe);
    EXPECT_EQ(target->GetArmyList()[0].before, 0) << "no defender detail";
    ASSERT_EQ(own->GetPrizeGoodCount(), 1) << "the prize goes to the winner";
    EXPECT_EQ(own->GetPrizeGood(0)->goodsId, 20001);
    EXPECT_EQ(own->GetPrizeGood(0)->count, 2);
    EXPECT_EQ(target->GetPrizeGoodCount(), 0);
    EXPECT_EQ(resources(own), (std::vector<int>{1, 2, 3, 4, 5}));
    // The five resources are not bound to a side: the winner and the loser both show the same
    // list.
    EXPECT_EQ(resources(target), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(target->GetBeginWallDurability(), 100);
    EXPECT_EQ(target->GetNowWallDurability(), 60);
    EXPECT_EQ(own->GetRating(), 4);
    EXPECT_EQ(own->GetAwardExp(), 40);
    EXPECT_EQ(own->GetWinMoney(), 50);
    EXPECT_EQ(target->GetLossCityExp(), 30);
    ASSERT_EQ(report->getAllyRecords().size(), 1u);
    EXPECT_EQ(report->getAllyRecords()[0]->GetPlayerID(), kAlly);
    // The summary has no flag for a dispatched army. With attacker flag 0 and defender flag 1, a
    // result of 1 shows that the ally takes the defender's outcome.
    EXPECT_EQ(report->getAllyRecords()[0]->GetResultFlag(), 1) << "the defender's flag";

    // A second showing refills the open report.
    message(2, 202, battleSummary(1, kPlayer, 1, kFoe, 0, "0,0"));
    store->ShowBattleStatisticsView(2);
    EXPECT_EQ(shown<BattleStatisticsLayer>().size(), 1u);
    EXPECT_EQ(battleReport(), report);
    // Both records are read from the report again, not through the pointers taken before the
    // refill.
    EXPECT_EQ(report->getOwnRecord()->GetPrizeGoodCount(), 0) << "lost: the prize is the defender's";
    EXPECT_EQ(report->getTargetRecord()->GetPrizeGoodCount(), 1);
    EXPECT_EQ(report->getOwnRecord()->GetAwardExp(), 0) << "no award for a lost attack";
}

// An old report and a live push carry the same ally losses, but only the push may change the
// garrison. If opening a mail stored them as well, reading an old battle would overwrite the
// troops the ally has today.
TEST_F(MailReportViews, ReopeningAnOldReportLeavesTheAlliesGarrisonAndTheLivePushStillStoresIt) {
    CBattleDataManage* battles = hub->GetBattleDataManagePointer();
    auto* support = new BattleInfo(AttackSupport, kAlly, 600, "2014-03-05 10:00:00", BattleStateGarrisoned);
    // These counts match none of the before, lost or surviving figures in the battle, so any write
    // to the garrison shows up.
    const int today[5] = {99, 98, 97, 96, 95};
    support->SetArmyCount(today);
    battles->AddAllyDispatchFromDB(support);
    // Looks the ally up afresh on each call and copies the counts, so the check after the push
    // reads the current state and not an earlier one.
    const auto garrison = [&] {
        const int* counts = battles->GetAllyBattleInfoByPlayer(kAlly)->GetArmyInfo()->GetArmyCount();
        return std::vector<int>(counts, counts + 5);
    };

    // The old report lists the ally with 10 … 50 troops before and 2 … 6 lost.
    const std::string summary = battleSummary(0, kPlayer, 0, kFoe, 1, "0,0");
    message(1, 202, summary);
    store->ShowBattleStatisticsView(1);
    ASSERT_NE(battleReport(), nullptr);
    ASSERT_EQ(battleReport()->getAllyRecords().size(), 1u);
    const BattleArmyEntry* shownArmy = battleReport()->getAllyRecords()[0]->GetArmyList();
    EXPECT_EQ(shownArmy[0].before, 10);
    EXPECT_EQ(shownArmy[4].lost, 6);
    EXPECT_EQ(garrison(), (std::vector<int>{99, 98, 97, 96, 95})) << "reading the old report stores nothing";
    GeneralLayerManager::getInstance()->closeLayer(battleReport(), true);

    // The same battle pushed live gives the ally its survivors.
    push(4110, 20, [](CommandMessage& m) {
        // The live body opens with the foe's id and a time, where the body rebuilt from a summary
        // has the battle id and the key. From the attacker's id on, the two follow nearly the same
        // order.
        m.WriteInt(kFoe);
        m.WriteString("2014-03-05 09:00:00");
        m.WriteInt(kPlayer);
        m.WriteUByte(0);
        writeArmy(m);
        m.WriteInt(kFoe);
        m.WriteUByte(1);
        m.WriteUByte(0); // no army entries
        m.WriteUByte(0); // no wall entries
        // In order: lost city experience, two wall values, five resources, experience and money.
        // The live form has no count byte before the resources, which the rebuilt body does have.
        for (int v : {30, 100, 60, 1, 2, 3, 4, 5, 40, 50})
            m.WriteInt(v);
        m.WriteUByte(0); // no prizes
        m.WriteShort(1);
        m.WriteInt(kAlly);
        writeArmy(m);
        m.WriteInt(4);
    });
    // Survivors are the troops before minus the lost ones: 10 - 2 = 8, 20 - 3 = 17, 30 - 4 = 26,
    // 40 - 5 = 35 and 50 - 6 = 44.
    EXPECT_EQ(garrison(), (std::vector<int>{8, 17, 26, 35, 44}));
}

TEST_F(MailReportViews, AsDefenderTheOwnResultComesFirst) {
    // The player stands in the defender's place here. The defence text "1,2,30,3,0" is one army
    // entry of level 2 with 30 troops and 3 lost, then no wall entries.
    message(1, 203, battleSummary(1, kFoe, 0, kPlayer, 1, "1,2,30,3,0"));
    store->ShowBattleStatisticsView(1);
    BattleStatisticsLayer* report = battleReport();
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->getOwnRecord()->GetPlayerID(), kPlayer);
    EXPECT_EQ(report->getOwnRecord()->GetArmyList()[0].level, 2);
    EXPECT_EQ(report->getOwnRecord()->GetLossCityExp(), 30);
    EXPECT_EQ(report->getTargetRecord()->GetPlayerID(), kFoe);
    // The summary carries 40 experience and the attacker won, yet the award is not shown on an
    // opponent's record.
    EXPECT_EQ(report->getTargetRecord()->GetAwardExp(), 0);
}

TEST_F(MailReportViews, AnAttackOnAMonsterOpensTheMonsterReportOnceWonOrLost) {
    for (int flag : {0, 1}) {
        SCOPED_TRACE(flag);
        // Each pass uses its own message id, 10 and then 11, and gives the defender the opposite
        // flag, so the monster loses in the first pass and wins in the second.
        message(10 + flag, 202, battleSummary(0, kPlayer, flag, kMonster, 1 - flag, "0,0"));
        store->ShowBattleStatisticsView(10 + flag);
        MonsterBattleView* view = monsterReport();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->getZOrder(), 8);
        EXPECT_EQ(battleReport(), nullptr);
        EXPECT_EQ(view->getOwnRecord()->GetPlayerID(), kPlayer);
        EXPECT_EQ(view->getTargetRecord()->GetPlayerID(), kMonster);
        EXPECT_EQ(view->getOwnRecord()->GetRating(), 4);
        // Showing the same message again must leave the open view and its own record in place, so
        // the pointer is compared and not just the player id.
        const CBattleResult* first = view->getOwnRecord();
        store->ShowBattleStatisticsView(10 + flag);
        EXPECT_EQ(shown<MonsterBattleView>().size(), 1u) << "not opened twice";
        EXPECT_EQ(monsterReport()->getOwnRecord(), first);
        // Closed so that the next pass has to open a view of its own; otherwise its checks would
        // meet this one.
        GeneralLayerManager::getInstance()->closeLayer(view, true);
    }
}

// The summary is five levels followed by five counts. When the text ends early the missing counts
// read 0, so "1,2,3,4,5,60" gives the counts 60, 0, 0, 0, 0.
TEST_F(MailReportViews, TheHelpSummaryShowsFiveLevelsAndFiveCounts) {
    const struct {
        const char* summary;
        std::vector<int> levels, counts;
    } cases[] = {
        {"1,2,3,4,5,10,20,30,40,50", {1, 2, 3, 4, 5}, {10, 20, 30, 40, 50}},
        {"1,2,3,4,5,60", {1, 2, 3, 4, 5}, {60, 0, 0, 0, 0}},
    };
    int id = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.summary);
        message(id, 204, c.summary);
        // The id moves on only after the call has used it, so the message held on the line above
        // and the one shown here are the same.
        store->ShowBattleHelpBackStatisticsView(id++);
        std::vector<SingleAlliesInfoView*> views = shown<SingleAlliesInfoView>();
        ASSERT_EQ(views.size(), 1u);
        EXPECT_EQ(views[0]->getZOrder(), 2);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(views[0]->getLevelLabel(i)->getString(), std::to_string(c.levels[i]));
            EXPECT_EQ(views[0]->getCountLabel(i)->getString(), std::to_string(c.counts[i]));
        }
        GeneralLayerManager::getInstance()->closeLayer(views[0], true);
    }
}

TEST_F(MailReportViews, TheRuinSummaryOpensTheRuinReportOnItsParsedRecord) {
    // Enemy type 2 (guardians of ruin 3), defeat, five classes; every side-and-class value from 1 to 50; two
    // relics.
    std::string text = "2,3,1,5";
    // The fifty values are 2 sides of 5 classes with 5 numbers each, so a value equals 25 * side +
    // 5 * class + its place from 1 to 5. The count is in third place: side 1, class 4 gives 25 +
    // 20 + 3 = 48. Recovered troops are in fifth place: side 0, class 1 gives 5 + 5 = 10.
    for (int v = 1; v <= 50; ++v)
        text += "," + std::to_string(v);
    // The relic count 2 is followed by id and count pairs. The -1 must reach the record unchanged,
    // not be raised to zero.
    message(1, 501, text + ",2,24201,1,24202,-1");
    store->ShowRuinRecordView(1);
    std::vector<RuinBattleView*> views = shown<RuinBattleView>();
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0]->getZOrder(), 10);
    const RuinBattleResult& r = views[0]->getResult();
    EXPECT_EQ(r.enemyType, 2);
    EXPECT_EQ(r.enemyID, 3);
    EXPECT_EQ(r.result, 1);
    EXPECT_EQ(r.reserved[0][0], 1);
    EXPECT_EQ(r.armsLevel[0][0], 2);
    EXPECT_EQ(r.armsRecover[0][1], 10);
    EXPECT_EQ(r.armsCount[1][4], 48);
    EXPECT_EQ(r.relicNum, 2);
    EXPECT_EQ(r.relicID[1], 24202);
    EXPECT_EQ(r.relicCount[1], -1);
}

TEST_F(MailReportViews, TheTeamFightSummaryGivesTheReportItsListsBySide) {
    // Defending side, won, two rewards; one battle: names, values, win categories, then per arm side 0's three
    // numbers and side 1's three (arm k: 10k + 1 … and 10k + 4 …).
    std::string text = "11,1,2,20001,3,20002,4,1,Ann,Bob,700,800,1,0";
    for (int k = 0; k < 5; ++k)
        for (int n : {1, 2, 3, 4, 5, 6})
            text += "," + std::to_string(10 * k + n);
    // The text ends with a blank item, which must add nothing to the lists: each side still has
    // exactly 15 numbers.
    message(1, 210, text + ", ");
    store->ShowTeamFightBattleResultView(1);
    std::vector<TeamFightBattleResultLayer*> views = shown<TeamFightBattleResultLayer>();
    ASSERT_EQ(views.size(), 1u);
    TeamFightBattleResultLayer* view = views[0];
    EXPECT_EQ(view->getZOrder(), 10);
    EXPECT_EQ(view->getSide(), TeamCate_Defence);
    EXPECT_EQ(view->getResult(), WinCate_Win);
    ASSERT_EQ(view->getRewards().size(), 2u);
    EXPECT_EQ(view->getRewards()[1].key, 20002);
    EXPECT_EQ(view->getRewards()[1].value, 4);
    EXPECT_EQ(view->getNames(), (std::vector<std::vector<std::string>>{{"Ann"}, {"Bob"}}));
    EXPECT_EQ(view->getPowers(), (std::vector<std::vector<int>>{{700}, {800}}));
    EXPECT_EQ(view->getResults(), (std::vector<std::vector<_WinCate>>{{WinCate_Win}, {WinCate_Lose}}));
    ASSERT_EQ(view->getNumbers().size(), 2u);
    // Five arms with three numbers each make 15 per side. Index 3 is the first number of arm 1, so
    // side 0 has 11 there, and index 14 is the last number of arm 4, so side 1 has 46.
    ASSERT_EQ(view->getNumbers()[0].size(), 15u);
    EXPECT_EQ(view->getNumbers()[0][0], 1);
    EXPECT_EQ(view->getNumbers()[0][3], 11);
    EXPECT_EQ(view->getNumbers()[1][0], 4);
    EXPECT_EQ(view->getNumbers()[1][14], 46);
    // The report drawn from them: the defending player's side (side 1) on the left.
    EXPECT_EQ(view->getBattleCount(), 1);
    // The lists stay ordered by side while the labels are ordered by column. For a defender,
    // column 0 shows side 1, so the left name is Bob and the left number is the 4 stored at
    // getNumbers()[1][0].
    EXPECT_EQ(view->getNameLabel(0, 0)->getString(), "Bob");
    EXPECT_EQ(view->getNumberLabel(0, 0)->getString(), "4");
    EXPECT_EQ(view->getNumberLabel(1, 0)->getString(), "1");
    EXPECT_FALSE(view->getPageDownButton()->isVisible());
    GeneralLayerManager::getInstance()->closeLayer(view, true);

    message(2, 210, "10,0,0,0, ");
    store->ShowTeamFightBattleResultView(2);
    views = shown<TeamFightBattleResultLayer>();
    ASSERT_EQ(views.size(), 1u);
    EXPECT_TRUE(views[0]->getRewards().empty());
    // Even with no battles the outer lists keep one entry per side, so code that indexes side 0 or
    // 1 does not run past the end.
    EXPECT_EQ(views[0]->getNames(), (std::vector<std::vector<std::string>>{{}, {}}));
    EXPECT_EQ(views[0]->getNumbers(), (std::vector<std::vector<int>>{{}, {}}));
    EXPECT_EQ(views[0]->getBattleCount(), 0) << "no battle: the panel reads 0 and has no paging";
    EXPECT_EQ(views[0]->getNumberLabel(0, 0)->getString(), "0");
    EXPECT_FALSE(views[0]->getPageUpButton()->isVisible());
    EXPECT_FALSE(views[0]->getPageDownButton()->isVisible());
}

TEST_F(MailReportViews, HostileCountsAreCutToTheItemsLeft) {
    // The largest int is the hardest count to bound: a check that adds it to the current index
    // would overflow, and a loop that believed it would run about two thousand million times.
    const std::string huge = std::to_string(INT_MAX);
    const struct {
        const char* name;
        int type;
        std::string summary;
    } cases[] = {
        {"attacker entries", 202, "1,77,key,501,0," + huge + ",1,2"},
        {"defender entries", 202, "1,77,key,501,0,0,900,1," + huge + ",1,2,3"},
        {"wall entries", 202, "1,77,key,501,0,0,900,1,0," + huge + ",1,2"},
        {"resources", 202, "0,77,key,501,0,0,900,1,0,0,1,2,3," + huge + ",9"},
        {"goods", 202, "0,77,key,501,0,0,900,1,0,0,1,2,3,0,4,5," + huge + ",1,2"},
        {"dispatched armies", 202, "0,77,key,501,0,0,900,1,0,0,1,2,3,5,1,2,3,4,5,4,5,0," + huge + ",600"},
        {"rewards", 210, "10,1," + huge + ",20001,1"},
        {"battles", 210, "10,1,0," + huge + ",Ann,Bob"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.type == 202) {
            const std::vector<unsigned char> rebuilt = testing_support::bodyOf(
                [&](CommandMessage& m) { CCPlayerMailManager::RebuildBattleReport(SplitString(c.summary, ','), m); });
            // A loose ceiling: at even one byte per claimed entry, an uncut count would give about
            // two thousand million bytes.
            EXPECT_LT(rebuilt.size(), 400u);
        }
        message(1, c.type, c.summary);
        if (c.type == 202) {
            store->ShowBattleStatisticsView(1);
            ASSERT_NE(battleReport(), nullptr);
            // The report must open even when the text stops inside the attacker's entries. The
            // literal 501 in the summaries has to equal kPlayer, because a battle between two
            // other players opens nothing.
            EXPECT_EQ(battleReport()->getOwnRecord()->GetPlayerID(), kPlayer);
            GeneralLayerManager::getInstance()->closeLayer(battleReport(), true);
        } else {
            store->ShowTeamFightBattleResultView(1);
            std::vector<TeamFightBattleResultLayer*> views = shown<TeamFightBattleResultLayer>();
            ASSERT_EQ(views.size(), 1u);
            EXPECT_LE(views[0]->getRewards().size(), 2u);
            // Two names are left after the claimed count, one for each side, so at most one battle
            // can be read.
            EXPECT_LE(views[0]->getNames()[0].size(), 1u);
            GeneralLayerManager::getInstance()->closeLayer(views[0], true);
        }
        // The id is used again in the next case. A message still held would keep its type 202, and
        // the team-fight cases need 210.
        store->DelMessage(1, false);
    }
    // A relic count past the record's five slots reads five.
    std::string ruin = "2,3,0,5";
    for (int v = 0; v < 50; ++v)
        ruin += ",0";
    // Here the limit is the number of slots and not the items left: nine relics are claimed and
    // three items follow, yet the number reads 5. The type is 500, where the earlier ruin test
    // used 501, and both open the report.
    message(1, 500, ruin + ",9,1,2,3");
    store->ShowRuinRecordView(1);
    ASSERT_EQ(shown<RuinBattleView>().size(), 1u);
    EXPECT_EQ(shown<RuinBattleView>()[0]->getResult().relicNum, 5);
}

TEST_F(MailReportViews, AMissingMessageAnotherTypeOrAnEmptySummaryOpensNothing) {
    // Ten numbers would be a complete help summary, so only the type, 205 instead of 204, keeps
    // this one from opening.
    message(1, 205, "1,2,3,4,5,6,7,8,9,10");
    message(2, 204, "");
    message(3, 210, "");
    message(4, 202, "");
    message(6, 202, battleSummary(0, kFoe, 0, kFoe + 1, 1, "0,0")); // a battle of two others
    holdMails({record(5, MailType_Mail)});
    // The text is well formed, but the record is a player mail. The report openers look among the
    // system messages, so id 5 must not be found there.
    store->GetMail(5)->m_argumentSummary = "1,2,3,4,5,6,7,8,9,10";
    // Each id goes through all four openers, which also tries every message against the openers
    // meant for other types. Id 99 is not held at all.
    for (int id : {1, 2, 3, 4, 5, 6, 99}) {
        store->ShowBattleStatisticsView(id);
        store->ShowBattleHelpBackStatisticsView(id);
        store->ShowTeamFightBattleResultView(id);
        store->ShowRuinRecordView(id);
    }
    EXPECT_EQ(battleReport(), nullptr);
    EXPECT_EQ(monsterReport(), nullptr);
    EXPECT_TRUE(shown<SingleAlliesInfoView>().empty());
    EXPECT_TRUE(shown<TeamFightBattleResultLayer>().empty());
    EXPECT_TRUE(shown<RuinBattleView>().empty());
}

} // namespace
