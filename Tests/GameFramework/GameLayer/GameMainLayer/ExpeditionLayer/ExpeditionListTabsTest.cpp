// The dispatched armies, wars and alliance support tabs of the expedition window: their tables and rows, the
// once-a-second count-down and rebuilds, the recalls, the war target's checks and the support checks.
#include <gtest/gtest.h>

#include "Engine/LabelBMFont.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Military/BattleInfo.h"
#include "GameFramework/GameClass/Modules/Military/CBattleDataManage.h"
#include "GameFramework/GameClass/Modules/Military/CBattleTimeClass.h"
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/ExpAlliance.h"
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/ExpAllianceTableCell.h"
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/ExpBattling.h"
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/ExpBattlingTableCell.h"
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/ExpOnExpedition.h"
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/ExpOnExpeditionTableCell.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "Tests/GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/PlayerListsFixture.h"

namespace {

using expedition_testing::PlayerListSession;
using expedition_testing::titleOf;
using testing_support::bodyOf;

// Each opener below opens the window, sets `window` and presses one tab, so a test must call one
// of them, or openWindow() itself, before it uses `window`. The marches, relations and requests a
// test adds are what the tabs then read.
class ListTabs : public PlayerListSession {
protected:
    void SetUp() override {
        PlayerListSession::SetUp();
        marches = hub->GetBattleDataManagePointer();
        // Starts each test from an empty list, so the first march added is row 0, the second row
        // 1, and so on.
        marches->ClearBattleList();
    }
    // The same pointer goes to the store and back to the caller, so a test can change the march
    // later, as with SetBattleState, and the tab sees the change at its next refresh. `left` is in
    // seconds; the default 600 is ten minutes.
    BattleInfo* march(int type, int other, int state, int left = 600) {
        auto* added = new BattleInfo(type, other, left, nullptr, state);
        marches->AddNewBattleFromDB(added);
        return added;
    }
    // Marches and profiles have to be in place before this call, because the rows are filled when
    // the tab is shown. The closing forget() drops what opening the window and pressing the tab
    // recorded, so later checks see only the test's own commands and sounds.
    ExpOnExpedition* dispatched() {
        window = openWindow();
        CustomIndicator::sharedInstance()->StopRunning();
        window->tabButtonCallBack(window->getTabButton(1));
        forget();
        return window->getOnExpeditionLayer();
    }
    // Unlike dispatched(), this keeps the recorded commands, because the wars test reads the one
    // that pressing the tab sends.
    ExpBattling* wars() {
        window = openWindow();
        CustomIndicator::sharedInstance()->StopRunning();
        window->tabButtonCallBack(window->getTabButton(2));
        return window->getBattlingLayer();
    }
    // The requests go into the cache after the window is open but before the tab is pressed, so
    // the tab finds them when it is first shown. An uncached member among them leaves the tab
    // waiting without a table.
    ExpAlliance* supports(const std::vector<ATroopDispatch>& requests) {
        window = openWindow();
        CAllianceInfoDataManage::GetIntance()->SSendAllianceTroopDispatchBack(1, 0, 0, requests);
        CustomIndicator::sharedInstance()->StopRunning();
        window->tabButtonCallBack(window->getTabButton(3));
        return window->getAllianceLayer();
    }
    // Two fields carry something other than their names say: mFlag holds the number of supporters,
    // shown as the 2 in "2/3", and mName holds the time text of the row.
    static ATroopDispatch request(unsigned int id, int supporters, const char* when = "2026-12-01 10:00:00") {
        ATroopDispatch made;
        made.mPID = id;
        made.mFlag = supporters;
        made.mName = when;
        return made;
    }

    CBattleDataManage* marches = nullptr;
    ExpeditionLayer* window = nullptr;
};

TEST_F(ListTabs, TheDispatchedTabShowsOneRowPerMarch) {
    // Both profiles are cached before the tab opens; without them the target and time labels would
    // keep their placeholders. The monster march needs none, since "Wolf" belongs to army 14001.
    foe(701, "Plundered", 3, 4, 5);
    foe(702, "Helped", 3, 4, 5);
    march(AttackMonster, 14001, BattleStateGoing);
    march(AttackPlunder, 701, BattleStateReturning);
    march(AttackSupport, 702, BattleStateGarrisoned);
    ExpOnExpedition* tab = dispatched();
    engine::TableView* table = tab->getTable();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->getViewSize(), engine::Size(435, 166));
    EXPECT_EQ(table->getPosition(), engine::Point(22, 7));
    EXPECT_EQ(table->getTouchPriority(), -128);
    ASSERT_EQ(table->getCellCount(), 3u);
    // A march on a monster reads the same as a plunder, so the first two rows share their purpose
    // text. Recall is off only for the returning march.
    const struct {
        const char* purpose;
        const char* state;
        const char* target;
        bool recall;
    } rows[] = {{"掠夺", "前往", "Wolf", true}, {"掠夺", "返回", "Plundered", false}, {"支援", "驻守", "Helped", true}};
    for (unsigned int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        auto* cell = row<ExpOnExpeditionTableCell>(table, i);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getArmyLabel()->getString(), "军队" + std::to_string(i + 1));
        EXPECT_EQ(cell->getPurposeLabel()->getString(), rows[i].purpose);
        EXPECT_EQ(cell->getStateLabel()->getString(), rows[i].state);
        EXPECT_EQ(cell->getTargetLabel()->getString(), rows[i].target);
        EXPECT_EQ(cell->getRecallButton()->isEnabled(), rows[i].recall);
        EXPECT_EQ(titleOf(cell->getRecallButton()), "召回");
        // The expected text comes from the march's own remaining time instead of a fixed string,
        // so seconds that pass while the window opens do not break the check.
        EXPECT_EQ(cell->getTimeLabel()->getString(),
                  ConvertSecondToTime(marches->GetBattleInfo(static_cast<int>(i))->GetChangedLeftTime()));
        // The y axis points up, so a larger y for each later row means that row 0 is the lowest
        // one.
        if (i > 0) {
            EXPECT_GT(cell->getPosition().y, table->cellAtIndex(i - 1)->getPosition().y) << "bottom up";
        }
    }
    // The text is copied before the tick, because the label may be rewritten or its row replaced
    // by then. Afterwards the row is looked up anew through tab->getTable() for the same reason.
    const std::string before = row<ExpOnExpeditionTableCell>(table, 0)->getTimeLabel()->getString();
    nextGameSecond();
    const std::string after = row<ExpOnExpeditionTableCell>(tab->getTable(), 0)->getTimeLabel()->getString();
    EXPECT_NE(after, before) << "ticks";
    EXPECT_EQ(after, ConvertSecondToTime(marches->GetBattleInfo(0)->GetChangedLeftTime()));
}

TEST_F(ListTabs, ADispatchedRowFollowsItsMarchState) {
    // The order matters for the last case: a march that is home leaves the state text as it was,
    // so "返回" is expected only because the returning case ran just before. Placed after the
    // garrisoned case, it would still read "驻守".
    const struct {
        int state;
        const char* text;
        bool recall;
    } cases[] = {{BattleStateGoing, "前往", true},
                 {BattleStateFighting, "战争", true},
                 {BattleStateGarrisoned, "驻守", true},
                 {BattleStateReturning, "返回", false},
                 {BattleStateHome, "返回", false}};
    foe(705, "Destroyed", 3, 4, 5);
    // Zero seconds left makes the time label's lower end testable: the going case must show
    // "00:00:00".
    BattleInfo* shown = march(AttackDestroy, 705, BattleStateGoing, 0);
    ExpOnExpedition* tab = dispatched();
    for (const auto& c : cases) {
        // The march is changed in place and the store is not told, so the row shows the new state
        // only after refresh().
        shown->SetBattleState(c.state);
        tab->refresh();
        auto* cell = row<ExpOnExpeditionTableCell>(tab->getTable(), 0);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getPurposeLabel()->getString(), "摧毁");
        EXPECT_EQ(cell->getStateLabel()->getString(), c.text) << c.state << " (home keeps what was shown)";
        EXPECT_EQ(cell->getRecallButton()->isEnabled(), c.recall) << c.state;
        if (c.state == BattleStateGoing) {
            EXPECT_EQ(cell->getTimeLabel()->getString(), "00:00:00") << "nothing left";
        }
    }
}

TEST_F(ListTabs, ACountChangeRebuildsTheDispatchedTable) {
    march(AttackMonster, 14001, BattleStateGoing);
    ExpOnExpedition* tab = dispatched();
    engine::RefPtr<engine::TableView> first(tab->getTable()); // kept alive so its address cannot come back
    // The number of marches decides about a rebuild. With one march before and after, Update()
    // keeps the table; adding the second makes the counts differ and a new table with two rows
    // takes its place.
    window->Update();
    EXPECT_EQ(tab->getTable(), first.get()) << "same count: the table and its scroll position stay";
    march(AttackMonster, 14002, BattleStateGoing);
    window->Update();
    ASSERT_NE(tab->getTable(), first.get());
    EXPECT_EQ(tab->getTable()->getCellCount(), 2u);
}

TEST_F(ListTabs, AnUncachedTargetKeepsTheFirstTextsUntilItsProfileArrives) {
    // No foe(703, ...) comes first, so this target has no cached profile. That holds back the time
    // as well as the name: both labels keep the texts they were created with.
    march(AttackPlunder, 703, BattleStateGoing);
    ExpOnExpedition* tab = dispatched();
    auto* cell = row<ExpOnExpeditionTableCell>(tab->getTable(), 0);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->getTargetLabel()->getString(), "目标");
    EXPECT_EQ(cell->getTimeLabel()->getString(), "--:--:--");
    window->RefreshView();
    // dispatched() ended by forgetting the earlier commands, so the first one found here was sent
    // after the tab was shown.
    auto sent = testing_support::sentCommands();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent[0].name(), "4114/20");
    // The profile must be in the cache before its arrival is announced, since the waiting tab then
    // fills the row from the cache.
    foe(703, "Late", 1, 1, 1);
    profilesArrive();
    EXPECT_EQ(row<ExpOnExpeditionTableCell>(tab->getTable(), 0)->getTargetLabel()->getString(), "Late");
}

TEST_F(ListTabs, RecallSendsForTheMarchStillInTheList) {
    ownAlliance(1);
    foe(701, "Plundered", 3, 4, 5);
    foe(702, "Helped", 3, 4, 5);
    BattleInfo* plunder = march(AttackPlunder, 701, BattleStateGoing);
    march(AttackSupport, 702, BattleStateGarrisoned);
    ExpOnExpedition* tab = dispatched();
    // Copied into a string while the march exists, because it is needed again as the key for
    // DeleteBattle() and must not depend on the march object.
    const std::string begin = plunder->GetBeginTime();
    auto* cell = row<ExpOnExpeditionTableCell>(tab->getTable(), 0);
    cell->callBackButtonCallBack(cell->getRecallButton());
    auto sent = testing_support::sentCommands();
    ASSERT_EQ(names(sent), std::vector<std::string>{"4110/21"});
    // The plunder recall names its march by begin time and target, in that order. The support
    // recall further down is a different command, and its body holds two numbers and no begin
    // time.
    EXPECT_EQ(sent[0].body, bodyOf([&](CommandMessage& m) {
                  m.WriteString(begin.c_str());
                  m.WriteInt(701);
              }));
    EXPECT_EQ(sounds(), std::vector<std::string>{"Sound_Android/click.ogg"});

    // The support recall also forgets the alliance's support requests.
    std::vector<ATroopDispatch> requests;
    CAllianceInfoDataManage* cache = CAllianceInfoDataManage::GetIntance();
    // The cache is filled before the recall, so the later check runs on a cache that had a request
    // to forget.
    cache->SSendAllianceTroopDispatchBack(1, 0, 0, {request(702, 1)});
    forget();
    auto* support = row<ExpOnExpeditionTableCell>(tab->getTable(), 1);
    support->callBackButtonCallBack(support->getRecallButton());
    sent = testing_support::sentCommands();
    ASSERT_EQ(names(sent), std::vector<std::string>{"4110/28"});
    EXPECT_EQ(sent[0].body, bodyOf([](CommandMessage& m) {
                  m.WriteInt(4321);
                  m.WriteInt(702);
              }));
    EXPECT_EQ(cache->GetAllianceTroopDispatch(requests), 1) << "asked again";

    // A march gone since the fill is not reached through its row.
    cell = row<ExpOnExpeditionTableCell>(tab->getTable(), 0);
    // Makes sure the row about to be pressed is still the plunder's before its march is removed.
    ASSERT_EQ(cell->getTargetLabel()->getString(), "Plundered");
    marches->DeleteBattle(701, begin.c_str());
    forget();
    ASSERT_EQ(marches->GetBattleCount(), 1);
    // The support march is now the only one in the store, at index 0. A recall that trusted the
    // row number would call back 702's troops from the row that says "Plundered", so nothing at
    // all may be sent.
    cell->callBackButtonCallBack(cell->getRecallButton());
    EXPECT_EQ(names(testing_support::sentCommands()), std::vector<std::string>{});
}

TEST_F(ListTabs, TheWarsTabListsDeclaredWarsBelowTheWars) {
    foe(20, "Declared", 3, 4, 2);
    foe(30, "Thirty", 1, 1, 3);
    foe(40, "Forty", 2, 2, 4);
    forget();
    ExpBattling* tab = wars();
    auto sent = testing_support::sentCommands();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back().name(), "4110/42");
    // The request goes out when the tab is pressed. As no war or declaration is known yet, there
    // is no table at all, rather than an empty one.
    EXPECT_EQ(sent.back().body, bodyOf([](CommandMessage& m) { m.WriteUByte(0); }));
    EXPECT_EQ(tab->getTable(), nullptr);

    relations->AddBeginBattle(20);
    // 40 is added before 30 on purpose: the expected rows 20, 30, 40 then show that the wars are
    // sorted by id and not kept in order of adding. The declared war takes index 0, the lowest
    // row.
    relations->AddBattle(40);
    relations->AddBattle(30);
    tab->reloadTableView();
    engine::TableView* table = tab->getTable();
    const engine::RefPtr<engine::TableView> keptTable(table); // so its address cannot come back
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->getPosition(), engine::Point(22, 13));
    EXPECT_EQ(table->getViewSize(), engine::Size(435, 166));
    ASSERT_EQ(table->getCellCount(), 3u);
    // A player who is only declared on cannot be selected as a target yet; his button becomes
    // enabled once the war has begun.
    const struct {
        int id;
        const char* state;
        bool select;
    } rows[] = {{20, "已宣战", false}, {30, "战斗", true}, {40, "战斗", true}};
    for (unsigned int i = 0; i < 3; ++i) {
        auto* cell = row<ExpBattlingTableCell>(table, i);
        ASSERT_NE(cell, nullptr) << i;
        EXPECT_EQ(cell->getPlayerID(), rows[i].id) << i;
        EXPECT_EQ(cell->getStateLabel()->getString(), rows[i].state) << i;
        EXPECT_EQ(cell->getSelectButton()->isEnabled(), rows[i].select) << i;
        EXPECT_EQ(cell->getSelectButton()->getPosition(), engine::Point(410, 19));
        EXPECT_EQ(cell->getScoutButton()->getPosition(), engine::Point(355, 19));
    }
    auto* declared = row<ExpBattlingTableCell>(table, 0);
    // Travel and declaration both happen to last 900 s, which is 15 minutes, so the two labels
    // read the same although they measure different things.
    EXPECT_EQ(declared->getTravelLabel()->getString(), "00:15:00");
    EXPECT_EQ(declared->getTimeLabel()->getString(), "00:15:00") << "the declaration's 900 s";

    // After the declaration's 900 ticks the player is at war: both counts change and the table is rebuilt.
    for (int i = 0; i < 900; ++i)
        relations->Update();
    // The window is updated once, after all 900 ticks, so the rebuild is caused by the changed
    // counts: declarations go from 1 to 0 and wars from 2 to 3. The total stays 3, so comparing
    // the sum alone would miss it.
    window->Update();
    ASSERT_NE(tab->getTable(), table);
    ASSERT_EQ(tab->getTable()->getCellCount(), 3u);
    // Player 20 is still at index 0, now because his id is the smallest of the three wars. The
    // state text and the enabled button show the difference.
    auto* now = row<ExpBattlingTableCell>(tab->getTable(), 0);
    EXPECT_EQ(now->getPlayerID(), 20);
    EXPECT_EQ(now->getStateLabel()->getString(), "战斗");
    EXPECT_TRUE(now->getSelectButton()->isEnabled());
    checkScout(now, 20);
}

TEST_F(ListTabs, AWarTargetIsCheckedForTheAllianceFirstThenBothSides) {
    // The first case would also fail on the player's own state, yet the alliance message is
    // expected, which fixes that check as the first. State 7 refuses without a message, so an
    // empty alert does not mean success; `chosen` tells the two apart.
    const struct {
        int own, target;
        bool sameAlliance;
        const char* alert;
        bool chosen;
    } cases[] = {
        {1, 1, true, "同一盟内玩家不能攻打", false},
        {1, 0, false, "你处于新手保护状态,无法开战!", false},
        {2, 0, false, "你处于免战状态,无法开战!", false},
        {3, 0, false, "你已经被流放,不能开战!", false},
        {7, 0, false, "", false},
        {0, 1, false, "该玩家处于新手保护状态,无法攻打", false},
        {0, 2, false, "该玩家处于免战状态,不能攻打", false},
        {0, 3, false, "该玩家已被流放.", false},
        {0, 7, false, "", false},
        {0, 0, false, "", true},
    };
    ExpBattling* tab = wars();
    relations->AddBattle(40);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "own " << c.own << " target " << c.target);
        ownAlliance(1, c.sameAlliance ? std::vector<unsigned int>{40} : std::vector<unsigned int>{});
        ownState(c.own);
        foe(40, "Forty", 3, 4, 4, c.target);
        tab->reloadTableView();
        auto* cell = row<ExpBattlingTableCell>(tab->getTable(), 0);
        ASSERT_NE(cell, nullptr);
        // The alert of the case before must go, or alertText() would still return it for a case
        // that expects none.
        closeAlert();
        window->tabButtonCallBack(window->getTabButton(2));
        // Forgetting comes after the tab press, whose click would otherwise be counted with the
        // sounds checked below.
        forget();
        cell->selectButtonCallBack(cell->getSelectButton());
        // The press decides nothing by itself: it asks for the target's profile again and stays
        // busy until the answer, and only then are the alert and the target set.
        EXPECT_TRUE(busy());
        EXPECT_EQ(testing_support::sentCommands().back().body, idsBody({40}));
        profilesArrive();
        EXPECT_FALSE(busy());
        EXPECT_EQ(alertText(), c.alert);
        // Both the press and the answer click; a pass then clicks the set-up tab.
        EXPECT_EQ(sounds().size(), c.chosen ? 3u : 2u);
        // The one passing case stands last, so the window's target is still 0 for every refusal
        // before it.
        EXPECT_EQ(window->getTargetPlayerID(), c.chosen ? 40 : 0);
        if (c.chosen) {
            EXPECT_EQ(window->getShownTab(), window->getOptionLayer());
            EXPECT_EQ(window->getTravelTime(), 900);
        }
    }
}

TEST_F(ListTabs, AWarRowWithoutTheProfilesAfterTheAnswerChoosesNothing) {
    ExpBattling* tab = wars();
    foe(40, "Forty", 3, 4, 4);
    relations->AddBattle(40);
    tab->reloadTableView();
    auto* cell = row<ExpBattlingTableCell>(tab->getTable(), 0);
    ASSERT_NE(cell, nullptr);
    cell->selectButtonCallBack(cell->getSelectButton());
    // Clearing happens between the press and the answer, so the row had its profiles when it asked
    // but lacks the player's own when it must judge. It then gives up quietly: no alert, no
    // target, and the wars tab stays in front.
    hub->GetPlayerInfoDataPointer()->DeleteAll();
    foe(40, "Forty", 3, 4, 4); // his profile back, the own one missing
    profilesArrive();
    EXPECT_EQ(alertText(), "");
    EXPECT_EQ(window->getTargetPlayerID(), 0);
    EXPECT_EQ(window->getShownTab(), tab);
}

TEST_F(ListTabs, TheAllianceTabListsTheMembersRequests) {
    ownAlliance(1);
    foe(801, "Asker", 3, 4, 9);
    // Three requests go in and two are kept: the one from kPlayer is dropped. 801 has a cached
    // profile and 802 has none, which makes the tab wait.
    ExpAlliance* tab = supports({request(801, 2, "10:00"), request(kPlayer, 0), request(802, 1)});
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->getRequests().size(), 2u) << "the own request is never listed";
    // The uncached member is asked for first.
    PlayerInfoQueueDataManage* queue = queue1();
    ASSERT_NE(queue, nullptr);
    // The cast picks the delegate part of the tab, so that both sides of the comparison have the
    // same pointer type.
    EXPECT_EQ(queue->getDelegate(), static_cast<PlayerInfoQueueInitDelegate*>(tab));
    EXPECT_EQ(tab->getTable(), nullptr);
    // No profile for 802 was added, so he stays uncached after the answer. The table is built all
    // the same and his row shows "m802" instead of a profile name.
    profilesArrive();
    engine::TableView* table = tab->getTable();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->getPosition(), engine::Point(22, 13));
    ASSERT_EQ(table->getCellCount(), 2u);
    auto* asker = row<ExpAllianceTableCell>(table, 0);
    EXPECT_EQ(asker->getLordLabel()->getString(), "Asker");
    EXPECT_EQ(asker->getTimeLabel()->getString(), "10:00");
    EXPECT_EQ(asker->getSupportersLabel()->getString(), "2/3");
    EXPECT_EQ(asker->getTravelLabel()->getString(), "00:15:00");
    EXPECT_EQ(titleOf(asker->getSupportButton()), "支援");
    EXPECT_EQ(asker->getSupportButton()->getPosition(), engine::Point(405, 19));
    auto* uncached = row<ExpAllianceTableCell>(table, 1);
    EXPECT_EQ(uncached->getLordLabel()->getString(), "m802");
    forget();
    uncached->selectButtonCallBack(uncached->getSupportButton());
    EXPECT_EQ(alertText(), "") << "an uncached member's row does nothing";
    EXPECT_EQ(window->getTargetPlayerID(), 0);

    // Without an alliance nothing is listed.
    ownAlliance(0);
    // Leaving the tab and coming back makes it read the requests again. The table then exists with
    // no rows, unlike the missing table of the first wait.
    window->switchToTab1();
    window->switchToTab4();
    EXPECT_TRUE(tab->getRequests().empty());
    EXPECT_EQ(tab->getTable()->getCellCount(), 0u);
}

TEST_F(ListTabs, SupportIsCheckedInItsOrder) {
    ownAlliance(1);
    // Several cases break more than one rule, and the expected alert shows which check comes
    // first. The player himself wins over his own state 1; own state 1 wins over the target's
    // state 1; the target's state wins over both an existing support and 3 supporters. With 2
    // supporters there is still room, with 3 there is none.
    const struct {
        unsigned int member;
        int own, target, supporters;
        bool supporting;
        const char* alert;
        bool passes;
    } cases[] = {
        {kPlayer, 1, 0, 0, false, "不能对自己支援", false},
        {801, 1, 1, 0, false, "你处于新手保护状态,无法支援!", false},
        {801, 2, 0, 0, false, "你处于免战状态,无法支援!", false},
        {801, 3, 0, 0, false, "你已经被流放,不能支援!", false},
        {801, 7, 0, 0, false, "", false},
        {801, 0, 1, 3, true, "该玩家处于新手保护状态,无法支援", false},
        {801, 0, 2, 0, false, "该玩家处于免战状态,不能支援", false},
        {801, 0, 3, 0, false, "该玩家已被流放.", false},
        {801, 0, 7, 0, false, "", false},
        {801, 0, 0, 0, true, "已经对该玩家支援,若想更改支援兵数请先召回", false},
        {801, 0, 0, 3, false, "已经达到支援上限", false},
        {801, 0, 0, 2, false, "", true},
    };
    window = openWindow();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "member " << c.member << " own " << c.own << " target " << c.target);
        ownState(c.own);
        // The player's own id is skipped, because foe() would put another profile in place of his
        // own.
        if (c.member != static_cast<unsigned int>(kPlayer)) foe(static_cast<int>(c.member), "Asker", 3, 4, 9, c.target);
        marches->ClearBattleList();
        // Whether the member is already supported is read from the march list, so it is cleared
        // for each case and gets a garrisoned support march only where the case asks for one.
        if (c.supporting) march(AttackSupport, static_cast<int>(c.member), BattleStateGarrisoned);
        engine::RefPtr<ExpAllianceTableCell> cell(new ExpAllianceTableCell("cell-identifier"));
        // `new` starts with one reference and RefPtr adds its own; giving up the first leaves
        // RefPtr as the sole owner, so the row is freed at the end of each pass.
        cell->release();
        cell->setContentByStruct(request(c.member, c.supporters));
        closeAlert();
        window->switchToTab4();
        forget();
        cell->selectButtonCallBack(cell->getSupportButton());
        EXPECT_EQ(alertText(), c.alert);
        ASSERT_FALSE(sounds().empty());
        EXPECT_EQ(sounds().front(), "Sound_Android/click.ogg");
        EXPECT_EQ(window->getTargetPlayerID(), c.passes ? static_cast<int>(c.member) : 0);
        if (c.passes) {
            EXPECT_EQ(window->getShownTab(), window->getOptionLayer());
            EXPECT_TRUE(window->getOptionLayer()->getTypeButton(2)->isSelected());
            EXPECT_EQ(text(window->getOptionLayer()->getTargetLabel()), "Asker");
            EXPECT_EQ(window->getTravelTime(), 900);
            forget();
            // Sending from the set-up tab shows that the chosen type took effect: the support goes
            // out as 4110/26.
            window->expedition();
            EXPECT_EQ(names(testing_support::sentCommands()), std::vector<std::string>{"4110/26"});
        }
    }
}

TEST_F(ListTabs, ClosingTheWindowWithdrawsAWaitingTabOrRow) {
    ownAlliance(1);
    // 805 has no cached profile, so the tab registers with the queue and is still waiting when the
    // window closes.
    ExpAlliance* tab = supports({request(805, 0)});
    ASSERT_EQ(queue1()->getDelegate(), static_cast<PlayerInfoQueueInitDelegate*>(tab));
    window->removeView();
    settle();
    EXPECT_EQ(queue1()->getDelegate(), nullptr);
    // The late answer now finds no delegate. Nothing is checked after it; a tab left registered
    // would be called here after its window had gone.
    profilesArrive();
}

} // namespace
