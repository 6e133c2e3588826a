// The battle report window filled from its records: the outcomes of an attack on a player, a defence and a lost
// attack on a monster; the ally pages of the defender's column; the opponent's profile asked for and drawn on the
// answer; the alliance labels; and the numbers in thousands.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Engine/LabelTTF.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrame.h"
#include "Engine/SpriteFrameCache.h"
#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/Modules/Alliance/AllianceInfo.h"
#include "GameFramework/GameClass/Modules/Alliance/CAllianceInfoDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfo.h"
#include "GameFramework/GameClass/Modules/Military/CBattleResult.h"
#include "GameFramework/GameLayer/GameMainLayer/BattleStatisticsLayer/BattleStatisticsLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Tests/Support/GameSession.h"
#include "Tests/Support/ShellRecorder.h"
#include "Tests/GameFramework/GameLayer/GameMainLayer/BattleStatisticsLayer/ReportSession.h"

namespace {

// The opponent and the allies have ids above 1 000 000, the bound past which the window asks for a
// profile it does not know; the uncached test puts 999999 on the other side of it.
constexpr int kFoe = 1000123;
constexpr int kAlly = 1000200;
constexpr int kAlly2 = 1000201;
constexpr int kAlly3 = 1000202;
constexpr int kAlly4 = 1000203;

// A record of one side: the five entries (level, before, lost), the five resources and the wall losses.
CBattleResult* record(int id, InitiativeType type, int flag, int base = 10) {
    // The record is allocated here and not deleted by the tests. The window keeps the very object
    // it is handed, so tests can compare getOwnRecord and getRedrawRecord with these pointers.
    auto* r = new CBattleResult(id, type);
    r->SetResultFlag(flag);
    // Three numbers for each entry, in the order level, before, lost. With base 10 entry 2 becomes
    // 3, 30, 2, which the window shows in getArmyCell(column, 0..2, 2). Allies get another base so
    // that their numbers differ from the main sides'.
    int army[15];
    for (int i = 0; i < 5; ++i) {
        army[3 * i] = i + 1;
        army[3 * i + 1] = base * (i + 1);
        army[3 * i + 2] = i;
    }
    r->SetBattleArmyList(army);
    // Four values stay below a thousand and are written in full; the last is large enough to be
    // shortened, to "123K".
    const int resources[5] = {100, 200, 300, 400, 123456};
    r->SetResourceValue(resources);
    // Five pairs, of which the second numbers are the losses the window shows: 1 to 5. The first
    // numbers are zero.
    const int walls[10] = {0, 1, 0, 2, 0, 3, 0, 4, 0, 5};
    r->SetWallDefenseList(walls);
    return r;
}

std::string text(engine::Node* node) {
    auto* label = dynamic_cast<engine::LabelTTF*>(node);
    return label ? label->getString() : "<none>";
}

// Each test builds records with record(), hands them to the window through show() and reads
// labels, frames and arrows back. Column 0 is the own side and column 1 the opponent, whoever
// attacked. A result flag of 0 marks the side that won and 1 the side that lost.
class BattleReportFill : public testing_support::ReportSession {
protected:
    void SetUp() override {
        ReportSession::SetUp();
        // The own player is cached before every test, so a test decides only whether the opponent
        // and the allies are known.
        profile(kOwnId, "Me", 12, 127);
    }
    // Fills the window that is already open, or creates one first. A second call within a test
    // therefore writes into the same labels, and whatever the new fill does not touch still shows
    // the earlier report.
    BattleStatisticsLayer* show(CBattleResult* own, CBattleResult* target, std::vector<CBattleResult*> allies = {}) {
        // With no window under the tag the cast gives null and a new one is made.
        auto* report = dynamic_cast<BattleStatisticsLayer*>(screen(kTagBattleStatisticsLayer));
        if (!report) {
            report = BattleStatisticsLayer::create();
            GeneralLayerManager::getInstance()->AddLayerToCurScene(report, 8, kTagBattleStatisticsLayer);
        }
        // The window already stands in the scene when it is filled, both for a new window and for
        // a reused one.
        report->BattleInfoSelfTargetInfoDispatchList(own, target, allies);
        return report;
    }
    // The opponent's profile and the allies' ("Ally", "Ally2", ...).
    void cacheFoeAndAllies() {
        // With these cached, paging can draw a name at once and no request has to be answered
        // first.
        profile(kFoe, "Foe", 30, 3);
        profile(kAlly, "Ally", 5, 3);
        profile(kAlly2, "Ally2", 6, 3);
        profile(kAlly3, "Ally3", 7, 3);
        profile(kAlly4, "Ally4", 8, 3);
    }
    // Collects the five texts of one row. The caller passes a function from index to node, so the
    // same helper serves resource, wall and army cells.
    static std::vector<std::string> row(const std::function<engine::Node*(int)>& cell) {
        std::vector<std::string> texts;
        for (int i = 0; i < 5; ++i)
            texts.push_back(text(cell(i)));
        return texts;
    }
    // The expected row when all five cells read the same, such as "--" for cells not filled or "0"
    // for nothing gained.
    static std::vector<std::string> five(const char* t) { return std::vector<std::string>(5, t); }
};

TEST_F(BattleReportFill, AWonAttackOnAPlayer) {
    profile(kFoe, "Foe", 30, 3);
    CBattleResult* own = record(kOwnId, InitiativeAttack, 0);
    // The prize is put on the winner's record, so the goods caption and the slot are expected in
    // column 0 only.
    own->SetWinGoodID(1, 20102, 3);
    CBattleResult* target = record(kFoe, InitiativeDefend, 1);
    // The second number is the civilisation lost; it comes back as 12 in the caption of the
    // defender's column.
    target->SetResAward(0, 12, 0);
    // The full durability comes first and what is left second, while the label writes them the
    // other way round: 420/500.
    target->SetWallDurability(500, 420);
    BattleStatisticsLayer* r = show(own, target);

    EXPECT_EQ(frameOf(r->getBanner()), "Battle_Win.png");
    EXPECT_EQ(text(r->getWallLossCaption()), "敌方损失");
    // The wall losses shown are those of the defender, here the opponent, which is why the caption
    // above them speaks of the enemy's losses.
    EXPECT_EQ(row([&](int i) { return r->getWallLossLabel(i); }), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    // 123456 is cut to whole thousands and reads "123K". Both columns show the same amounts, as
    // the gain of one side is the loss of the other.
    const std::vector<std::string> plunder{"100", "200", "300", "400", "123K"};
    EXPECT_EQ(row([&](int i) { return r->getResourceLabel(0, i); }), plunder);
    EXPECT_EQ(row([&](int i) { return r->getResourceLabel(1, i); }), plunder);
    EXPECT_TRUE(r->getCivilisationCaption(1)->isVisible());
    EXPECT_EQ(text(r->getCivilisationCaption(1)), "受损文明度: 12");
    EXPECT_FALSE(r->getCivilisationCaption(0)->isVisible());
    EXPECT_TRUE(r->getWallLabel(1)->isVisible());
    EXPECT_EQ(text(r->getWallLabel(1)), "城墙:420/500");
    EXPECT_TRUE(r->getGoodsCaption(0)->isVisible());
    EXPECT_TRUE(r->getSlotFrame(0)->isVisible());
    EXPECT_EQ(text(r->getSlotCount(0)), "x 1");
    EXPECT_FALSE(r->getSlotFrame(1)->isVisible());
    EXPECT_EQ(text(r->getLordLabel(0)), "Me");
    EXPECT_EQ(text(r->getLevelLabel(0)), "12");
    EXPECT_EQ(text(r->getLordLabel(1)), "Foe");
    EXPECT_EQ(text(r->getLevelLabel(1)), "30");
    EXPECT_EQ(r->getColumnPlayerId(1), kFoe);
    EXPECT_EQ(text(r->getArmyCell(1, 1, 2)), "30") << "a defender that lost shows everything";
    EXPECT_EQ(text(r->getArmyCell(0, 2, 4)), "4");
    // The opponent's column is drawn after the own one, so the redraw state ends on column 1 and
    // the target's record.
    EXPECT_EQ(r->getRedrawColumn(), 1);
    EXPECT_EQ(r->getRedrawRecord(), target);
}

TEST_F(BattleReportFill, UnreadableBoxPicturesStillGiveAFilledReport) {
    // The pictures are damaged before show() creates the window, so both its creation and its
    // filling have to cope with them.
    damageBoxPictures();
    profile(kFoe, "Foe", 30, 3);
    BattleStatisticsLayer* r = show(record(kOwnId, InitiativeAttack, 0), record(kFoe, InitiativeDefend, 1));
    EXPECT_EQ(text(r->getLordLabel(0)), "Me");
    EXPECT_EQ(text(r->getLordLabel(1)), "Foe");
    EXPECT_EQ(text(r->getWallLossCaption()), "敌方损失");
    EXPECT_EQ(text(r->getArmyCell(1, 1, 2)), "30");
}

TEST_F(BattleReportFill, ALostAttackOnAPlayer) {
    profile(kFoe, "Foe", 30, 3);
    // Flag 1 on the own record turns the banner to the lost one and limits what the report reveals
    // about the defender.
    CBattleResult* own = record(kOwnId, InitiativeAttack, 1);
    CBattleResult* target = record(kFoe, InitiativeDefend, 0);
    target->SetWinGoodID(1, 20103, 2);
    BattleStatisticsLayer* r = show(own, target);
    EXPECT_EQ(frameOf(r->getBanner()), "Battle_Lose.png");
    // The own record still carries 100 to 123456, but a lost attack brings nothing home, so zeros
    // are written instead of the record's amounts.
    EXPECT_EQ(row([&](int i) { return r->getResourceLabel(0, i); }), five("0"));
    EXPECT_EQ(row([&](int i) { return r->getResourceLabel(1, i); }), five("--")) << "kept as it was";
    // Levels and numbers before the battle stay hidden when the defender won; the attacker learns
    // only the losses, which are checked two lines further on.
    EXPECT_EQ(row([&](int i) { return r->getArmyCell(1, 0, i); }), five("--"));
    EXPECT_EQ(row([&](int i) { return r->getArmyCell(1, 1, i); }), five("--"));
    EXPECT_EQ(row([&](int i) { return r->getArmyCell(1, 2, i); }), (std::vector<std::string>{"0", "1", "2", "3", "4"}));
    // The prize was set on the target's record, so this time caption and slot appear in column 1.
    EXPECT_TRUE(r->getGoodsCaption(1)->isVisible());
    EXPECT_TRUE(r->getSlotFrame(1)->isVisible());
    EXPECT_FALSE(r->getSlotFrame(0)->isVisible());
    EXPECT_FALSE(r->getCivilisationCaption(1)->isVisible());
}

TEST_F(BattleReportFill, ADefenceThatHeld) {
    profile(kFoe, "Foe", 30, 3);
    CBattleResult* own = record(kOwnId, InitiativeDefend, 0);
    // The civilisation loss follows the defender: it is set on the own record and must appear in
    // column 0.
    own->SetResAward(0, 9, 0);
    CBattleResult* target = record(kFoe, InitiativeAttack, 1);
    BattleStatisticsLayer* r = show(own, target);
    // Now the own walls were attacked, so the caption names the own side's losses.
    EXPECT_EQ(text(r->getWallLossCaption()), "己方损失");
    // The captions swap meaning with the roles: the defender's column counts losses and the
    // attacker's counts gains.
    EXPECT_EQ(text(r->getGainCaption(0)), "损失:");
    EXPECT_EQ(text(r->getGainCaption(1)), "获得:");
    EXPECT_TRUE(r->getCivilisationCaption(0)->isVisible());
    EXPECT_EQ(text(r->getCivilisationCaption(0)), "受损文明度: 9");
    // A defence that held loses no resources, whatever amounts the record carries.
    EXPECT_EQ(row([&](int i) { return r->getResourceLabel(0, i); }), five("0"));
    EXPECT_FALSE(r->getWallLabel(1)->isVisible());
    EXPECT_EQ(r->getOwnRecord(), own);
}

TEST_F(BattleReportFill, ALostAttackOnAMonster) {
    // Both cases run in the same window, because show() reuses it. The second one must bring back
    // the grid cells that the first one hid.
    const struct {
        const char* what;
        int money;
        int prizes;
    } cases[] = {{"no money", 0, 0}, {"money and seven prizes", 50, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CBattleResult* own = record(kOwnId, InitiativeAttack, 1);
        // The first number is the experience and the third the money; the grid shows them as "+40"
        // and "+50".
        own->SetResAward(40, 0, c.money);
        // Prize n carries n + 1 as its last number, so each grid cell has a count of its own and a
        // prize in the wrong cell would be noticed.
        for (int n = 0; n < c.prizes; ++n)
            own->SetWinGoodID(1, 20100 + n, n + 1);
        BattleStatisticsLayer* r = show(own, record(kMonster, InitiativeDefend, 0));
        // A button without a picture compares as an empty text and fails cleanly, without a null
        // image being passed on.
        EXPECT_EQ(r->getHeadButton(1)->getNormalImage() ? frameOf(r->getHeadButton(1)->getNormalImage()) : "",
                  "EP14001.jpg");
        EXPECT_EQ(text(r->getLordLabel(1)), "Wolf");
        EXPECT_EQ(text(r->getLevelLabel(1)), "7");
        EXPECT_EQ(text(r->getAllianceLabel(1)), "无");
        // Against a monster the resource rows are hidden and the prize grid is used instead. The
        // wall losses are not written, although the record holds 1 to 5.
        for (int i = 0; i < 5; ++i) {
            EXPECT_FALSE(r->getResourceLabel(0, i)->isVisible());
            EXPECT_FALSE(r->getResourceIcon(0, i)->isVisible());
            EXPECT_EQ(text(r->getWallLossLabel(i)), "--") << "kept";
        }
        EXPECT_EQ(row([&](int i) { return r->getArmyCell(1, 0, i); }), five("--")) << "a monster shows losses only";
        // The experience and money cells appear together, and the money decides. Without money the
        // picture and "+40" are still written to cell 0, but the cell stays hidden.
        const bool money = c.money != 0;
        EXPECT_EQ(r->getGridFrame(0)->isVisible(), money);
        EXPECT_EQ(r->getGridFrame(1)->isVisible(), money);
        EXPECT_EQ(frameOf(r->getGridPicture(0)), "exp_img.png");
        EXPECT_EQ(text(r->getGridCount(0)), "+40");
        if (money) {
            EXPECT_EQ(frameOf(r->getGridFrame(1)), "recharge_Ag_4.png");
            EXPECT_EQ(text(r->getGridCount(1)), "+50");
        }
        // Cells 0 and 1 belong to experience and money, so prize n sits in cell n + 2: cell 2
        // shows "x1" and cell 7 shows "x6". The seventh prize is one more than these six cells
        // hold.
        for (int k = 2; k < 8; ++k) {
            EXPECT_EQ(r->getGridFrame(k)->isVisible(), k - 2 < c.prizes) << k;
            if (k - 2 < c.prizes) {
                EXPECT_EQ(text(r->getGridCount(k)), "x" + std::to_string(k - 1)) << k;
            }
        }
    }
}

TEST_F(BattleReportFill, TheDefendersColumnPagesThroughItsAllies) {
    cacheFoeAndAllies();
    // Allies stand with the defender, so the column that pages depends on who attacked: column 0
    // when the own side defended, column 1 otherwise.
    const struct {
        const char* what;
        InitiativeType own;
        int paged;
    } cases[] = {{"the own side defended", InitiativeDefend, 0}, {"the own side attacked", InitiativeAttack, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CBattleResult* own = record(kOwnId, c.own, 0);
        CBattleResult* target = record(kFoe, c.own == InitiativeDefend ? InitiativeAttack : InitiativeDefend, 1);
        // The two allies make pages 0 and 1, while -1 stands for the main page. The presses below
        // run through -1, 0, 1, 1, 0, -1, -1.
        BattleStatisticsLayer* r =
            show(own, target, {record(kAlly, InitiativeDefend, 0, 7), record(kAlly2, InitiativeDefend, 0, 8)});
        const int p = c.paged;
        // Only the defender's column offers a way down, and on the main page there is nothing to
        // go up to.
        for (int column = 0; column < 2; ++column) {
            EXPECT_EQ(r->getDownArrow(column)->isVisible(), column == p) << column;
            EXPECT_FALSE(r->getUpArrow(column)->isVisible()) << column;
        }
        // The handler is called directly, so it can also be pressed while its arrow is hidden, as
        // happens further down.
        r->btnDownpressed(r->getDownArrow(p));
        EXPECT_EQ(r->getPageIndex(), 0);
        EXPECT_EQ(r->getColumnPlayerId(p), kAlly);
        EXPECT_EQ(r->getRedrawColumn(), p);
        EXPECT_TRUE(r->getUpArrow(p)->isVisible());
        EXPECT_TRUE(r->getDownArrow(p)->isVisible());
        r->btnDownpressed(r->getDownArrow(p));
        EXPECT_EQ(r->getColumnPlayerId(p), kAlly2);
        EXPECT_EQ(text(r->getLordLabel(p)), "Ally2");
        EXPECT_FALSE(r->getDownArrow(p)->isVisible()) << "the last ally";
        // The arrow is hidden by now, so the handler itself has to keep the index within the list.
        r->btnDownpressed(r->getDownArrow(p));
        EXPECT_EQ(r->getPageIndex(), 1) << "no page past the last";
        // Forgets the sounds of the presses down, so that the two presses up are counted alone.
        clearSounds();
        r->btnUpressed(r->getUpArrow(p));
        r->btnUpressed(r->getUpArrow(p));
        EXPECT_EQ(sounds().size(), 2u);
        EXPECT_EQ(r->getPageIndex(), -1);
        EXPECT_EQ(r->getColumnPlayerId(p), p == 0 ? kOwnId : kFoe) << "the main page";
        // Back on the main page the redraw state must point at the side's own record again, no
        // longer at an ally's.
        EXPECT_EQ(r->getRedrawRecord(), p == 0 ? own : target);
        EXPECT_FALSE(r->getUpArrow(p)->isVisible());
        EXPECT_TRUE(r->getDownArrow(p)->isVisible());
        // A press up on the main page must not take the index below -1.
        r->btnUpressed(r->getUpArrow(p));
        EXPECT_EQ(r->getPageIndex(), -1);
    }
    // No allies: no arrow.
    BattleStatisticsLayer* r = show(record(kOwnId, InitiativeDefend, 0), record(kFoe, InitiativeAttack, 1));
    for (int column = 0; column < 2; ++column)
        EXPECT_FALSE(r->getDownArrow(column)->isVisible());
}

// A report shown while the window still pages an ally of the one before starts at its own main page, and the
// first press of the down arrow shows its own first ally; a report without allies shows no arrow at all.
TEST_F(BattleReportFill, ASecondReportIntoTheOpenWindowStartsAtItsMainPage) {
    cacheFoeAndAllies();
    const struct {
        const char* what;
        InitiativeType own;
        bool allies;
        int paged; // the column with the down arrow, -1 for none
    } cases[] = {{"the same column pages", InitiativeDefend, true, 0},
                 {"the other column pages", InitiativeAttack, true, 1},
                 {"no allies", InitiativeDefend, false, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case begins with the own side defending, so the leftover page is always in column
        // 0 while the second report may page column 1 or none.
        BattleStatisticsLayer* r = show(record(kOwnId, InitiativeDefend, 0), record(kFoe, InitiativeAttack, 1),
                                        {record(kAlly, InitiativeDefend, 0), record(kAlly2, InitiativeDefend, 0)});
        settle();
        tap(r->getDownArrow(0));
        // Stops the test here if the first report is not on an ally's page, since the checks below
        // need that starting point.
        ASSERT_EQ(r->getColumnPlayerId(0), kAlly) << "the first report's first ally";
        ASSERT_TRUE(r->getUpArrow(0)->isVisible());

        CBattleResult* own = record(kOwnId, c.own, 0);
        CBattleResult* target = record(kFoe, c.own == InitiativeDefend ? InitiativeAttack : InitiativeDefend, 1);
        std::vector<CBattleResult*> allies;
        // These ids differ from the first report's allies, so a list or an index left over from it
        // would show up as the wrong player.
        if (c.allies) allies = {record(kAlly3, InitiativeDefend, 0, 7), record(kAlly4, InitiativeDefend, 0, 8)};
        r = show(own, target, allies);
        // The index must go back to -1. Left at 0, the first press down would move to index 1 and
        // skip the new report's first ally.
        EXPECT_EQ(r->getPageIndex(), -1);
        EXPECT_EQ(r->getColumnPlayerId(0), kOwnId) << "the main page";
        EXPECT_EQ(r->getColumnPlayerId(1), kFoe) << "the main page";
        for (int column = 0; column < 2; ++column) {
            EXPECT_FALSE(r->getUpArrow(column)->isVisible()) << column;
            EXPECT_EQ(r->getDownArrow(column)->isVisible(), column == c.paged) << column;
        }
        // Without allies there is no arrow to tap, and the case ends with the checks above.
        if (c.paged < 0) continue;
        const int p = c.paged;
        tap(r->getDownArrow(p));
        EXPECT_EQ(r->getPageIndex(), 0);
        EXPECT_EQ(r->getColumnPlayerId(p), kAlly3) << "the second report's first ally";
        EXPECT_EQ(text(r->getLordLabel(p)), "Ally3");
        // The record behind the redraw state has to belong to the new report too, not just the
        // name in the label.
        EXPECT_EQ(r->getRedrawRecord()->GetPlayerID(), kAlly3);
        EXPECT_TRUE(r->getUpArrow(p)->isVisible());
        EXPECT_TRUE(r->getDownArrow(p)->isVisible()) << "a second ally follows";
    }
}

TEST_F(BattleReportFill, AnUncachedOpponentIsAskedForAndDrawnWholeOnTheAnswer) {
    BattleStatisticsLayer* r = show(record(kOwnId, InitiativeAttack, 0), record(kFoe, InitiativeDefend, 1));
    // The own profile is cached in SetUp, so the opponent's is the only one missing and exactly
    // one command is expected.
    const auto sent = testing_support::sentCommands();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name(), "4114/20");
    EXPECT_EQ(sent[0].body, testing_support::bodyOf([](CommandMessage& m) {
                  m.WriteInt(1);
                  m.WriteInt(kFoe);
              }));
    // The record is already in the window, but the whole column waits for the profile, army
    // numbers included.
    EXPECT_EQ(text(r->getLordLabel(1)), "") << "unchanged until the answer";
    EXPECT_EQ(text(r->getArmyCell(1, 1, 0)), "--");

    // A failed request leaves the column as it was; it neither fills it in part nor clears it.
    r->PlayerInfoQueueInitError({kFoe});
    EXPECT_EQ(text(r->getLordLabel(1)), "");

    // Drops the first request from the recorder, so the loop below would find only a repeated one.
    testing_support::ShellRecorder::clear();
    // The profile is cached before the call, because the answer carries nothing but ids and the
    // window looks the player up by them.
    profile(kFoe, "Foe", 30, 3);
    r->PlayerInfoQueueInitComplete({kFoe});
    EXPECT_EQ(text(r->getLordLabel(1)), "Foe");
    // Entry 0 of the waiting record, 10 * (0 + 1), drawn together with the name.
    EXPECT_EQ(text(r->getArmyCell(1, 1, 0)), "10");
    EXPECT_EQ(text(r->getAllianceLabel(1)), "正在获取");
    for (const auto& c : testing_support::sentCommands())
        EXPECT_NE(c.name(), "4114/20");

    // An unknown id at most 1 000 000 is not asked for and keeps the column.
    testing_support::ShellRecorder::clear();
    // Filled into the same window, which is why the column still reads "Foe" from the report
    // before.
    show(record(kOwnId, InitiativeAttack, 0), record(999999, InitiativeDefend, 1));
    for (const auto& c : testing_support::sentCommands())
        EXPECT_NE(c.name(), "4114/20");
    EXPECT_EQ(text(r->getLordLabel(1)), "Foe");
}

TEST_F(BattleReportFill, AllianceLabelsFollowWhoseAllianceItIs) {
    // The own alliance not yet known: the indicator runs until the cache answers.
    CAllianceInfoDataManage::DestoryIntance();
    CAllianceInfoDataManage* alliances = CAllianceInfoDataManage::GetIntance();
    // A monster has no alliance to ask for, so the indicator and the delegate can only be waiting
    // for the own one.
    BattleStatisticsLayer* r = show(record(kOwnId, InitiativeDefend, 0), record(kMonster, InitiativeAttack, 1));
    EXPECT_TRUE(busy());
    EXPECT_EQ(alliances->getDelegate(), r);
    AllianceInfo mine;
    mine.mAID = 88;
    mine.mName = "Lions";
    // The cache is filled before the answer is announced: the message carries only its kind, and
    // the window takes the name from the cache.
    alliances->SetAInfo(mine);
    AllianceMessageMap other{{"AllianceDataTypeKey", 5}};
    r->aDataRetrieved(other);
    EXPECT_TRUE(busy()) << "other kinds are ignored";
    // Kind 1 announces the own alliance. It ends the indicator, and with nothing else awaited the
    // window withdraws as delegate.
    AllianceMessageMap own{{"AllianceDataTypeKey", 1}};
    r->aDataRetrieved(own);
    EXPECT_FALSE(busy());
    EXPECT_EQ(alliances->getDelegate(), nullptr);
    EXPECT_EQ(text(r->getAllianceLabel(0)), "Lions");

    // Another player: the right label waits, then reads the answer.
    profile(kFoe, "Foe", 30, 3);
    // The own alliance is known now, so the window registers again for the opponent's alone.
    r = show(record(kOwnId, InitiativeAttack, 0), record(kFoe, InitiativeDefend, 1));
    EXPECT_EQ(text(r->getAllianceLabel(1)), "正在获取");
    EXPECT_EQ(alliances->getDelegate(), r);
    // Kind 7 is the answer about another player's alliance, and it concerns the right label only.
    AllianceMessageMap basic{{"AllianceDataTypeKey", 7}};
    r->aDataRetrieved(basic);
    EXPECT_EQ(alliances->getDelegate(), nullptr);
    EXPECT_EQ(text(r->getAllianceLabel(1)), "无") << "no alliance id known";
}

TEST_F(BattleReportFill, TheOwnAllianceStillArrivesWhenTheOpponentsAnswerComesFirst) {
    // Both alliances unknown: the own one waits under the indicator, the opponent's line says it is fetching.
    CAllianceInfoDataManage::DestoryIntance();
    CAllianceInfoDataManage* alliances = CAllianceInfoDataManage::GetIntance();
    profile(kFoe, "Foe", 30, 3);
    BattleStatisticsLayer* r = show(record(kOwnId, InitiativeAttack, 0), record(kFoe, InitiativeDefend, 1));
    EXPECT_TRUE(busy());
    EXPECT_EQ(text(r->getAllianceLabel(1)), "正在获取");

    // The opponent's answer arrives first. One delegate serves both waits, so withdrawing at this
    // point would lose the own alliance's answer and leave the indicator running.
    AllianceMessageMap basic{{"AllianceDataTypeKey", 7}};
    r->aDataRetrieved(basic);
    EXPECT_EQ(text(r->getAllianceLabel(1)), "无");
    EXPECT_EQ(alliances->getDelegate(), r) << "still waiting for the own alliance";
    EXPECT_TRUE(busy());

    AllianceInfo mine;
    mine.mAID = 88;
    mine.mName = "Lions";
    alliances->SetAInfo(mine);
    AllianceMessageMap own{{"AllianceDataTypeKey", 1}};
    // The second wait ends here, and only now may the indicator stop and the delegate be cleared.
    r->aDataRetrieved(own);
    EXPECT_FALSE(busy());
    EXPECT_EQ(alliances->getDelegate(), nullptr);
    EXPECT_EQ(text(r->getAllianceLabel(0)), "Lions");
}

TEST_F(BattleReportFill, AReportLeavingBeforeItsOwnAllianceArrivesStopsTheIndicator) {
    CAllianceInfoDataManage::DestoryIntance();
    CAllianceInfoDataManage* alliances = CAllianceInfoDataManage::GetIntance();
    BattleStatisticsLayer* r = show(record(kOwnId, InitiativeDefend, 0), record(kMonster, InitiativeAttack, 1));
    ASSERT_TRUE(busy());
    // The window may be gone after this call, so the checks that follow read just the indicator
    // and the cache. Both outlive it, and both would otherwise stay as the window left them.
    r->removeFromParentAndCleanup(true);
    EXPECT_FALSE(busy());
    EXPECT_EQ(alliances->getDelegate(), nullptr);
}

} // namespace
