// The foe and declared-war lists of the target chooser: their headers and tables, their rows for each war
// relation, the select press that loads the target's profile before its checks, and the scout popup.
#include <gtest/gtest.h>

#include "Engine/Array.h"
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/ExpTargetLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/TargetDeclared.h"
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/TargetDeclaredTableCell.h"
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/TargetEnemy.h"
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/TargetEnemyTableCell.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "Tests/GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/PlayerListsFixture.h"

namespace {

using expedition_testing::PlayerListSession;
using expedition_testing::titleOf;
using testing_support::bodyOf;

// Opens the expedition window and, through its target button, the chooser whose tabs hold the
// lists. The helpers press a tab, seed a player and hand back a row; the tests then drive the
// row's callbacks and look at the window, which receives the chosen target.
class TargetLists : public PlayerListSession {
protected:
    void SetUp() override {
        PlayerListSession::SetUp();
        window = openWindow();
        window->getOptionLayer()->targetButtonCallBack(window->getOptionLayer()->getTargetButton());
        // An empty ratings answer comes before the chooser is looked up.
        ratings({});
        chooser = dynamic_cast<ExpTargetLayer*>(screen(kTagExpTargetLayer));
        // A fatal failure here keeps the test body from running, so the tests may use the chooser
        // unchecked.
        ASSERT_NE(chooser, nullptr);
        // The busy indicator is stopped so that a later busy() tells of the select press and not
        // of the opening.
        CustomIndicator::sharedInstance()->StopRunning();
    }
    // The getter is read after the tab press, which brings the list up. Tab 2 holds the foes, tab
    // 3 the declared wars.
    TargetEnemy* foes() {
        chooser->tabButtonCallBack(chooser->getTabButton(2));
        return chooser->getEnemyList();
    }
    TargetDeclared* declared() {
        chooser->tabButtonCallBack(chooser->getTabButton(3));
        return chooser->getDeclaredList();
    }
    // The foe list reloaded with one foe 700 at (3, 4) in the given relation.
    TargetEnemyTableCell* foeRow(int relation, int protection = 0) {
        foe(700, "Foe", 3, 4, 12, protection);
        // The player is entered as a foe whatever the relation, so the row exists for relation 0
        // too; the number then picks the war: 1 declared by the player but not yet in effect, 2 in
        // effect, 3 declared by the foe.
        relations->AddEnemyPlayer(700, 1);
        if (relation == 1) relations->AddBeginBattle(700);
        if (relation == 2) relations->AddBattle(700);
        if (relation == 3) relations->AddPassivityBattle(700);
        TargetEnemy* list = foes();
        // The reload follows the seeding because it builds the rows anew. It also replaces the
        // table, so a row taken from an earlier call must not be used after this.
        list->reloadTableView();
        return row<TargetEnemyTableCell>(list->getTable(), 0);
    }
    // Select, then the profile answer.
    void select(PlayerTargetCell* cell) {
        // The press only asks for the profile; the row's checks run when the answer arrives, so
        // both steps are needed before a target or an alert can be expected.
        cell->selectButtonCallBack(cell->getSelectButton());
        profilesArrive();
    }

    ExpeditionLayer* window = nullptr;
    ExpTargetLayer* chooser = nullptr;
};

// The headers belong to the list itself and are there from the start, while the table exists only
// after a reload. Rows come in order of player id, not in the order of entry.
TEST_F(TargetLists, TheFoeListHasItsHeadersAndNoTableBeforeTheFirstReload) {
    TargetEnemy* list = foes();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getTable(), nullptr);
    const std::pair<const char*, float> headers[] = {{"等级", 41},  {"名称", 113},     {"坐标", 189},
                                                     {"状态", 249}, {"路程时间", 308}, {"操作", 391}};
    for (const auto& header : headers) {
        bool found = false;
        // The headers are found by their text among the list's children, so the order in which
        // they were added does not matter.
        for (engine::Object* child : *list->getChildren()) {
            auto* label = dynamic_cast<CCLabelTTFAutoResize*>(child);
            if (label && label->getString() == header.first) {
                found = true;
                EXPECT_EQ(label->getPosition(), engine::Point(header.second, 198)) << header.first;
            }
        }
        EXPECT_TRUE(found) << header.first;
    }
    // The flag makes a missing line fail; the position check inside the loop alone would pass if
    // no sprite matched.
    bool line = false;
    for (engine::Object* child : *list->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        if (sprite && sprite->getResourceName() == "exp_line.png") {
            line = true;
            EXPECT_EQ(sprite->getPosition(), engine::Point(231, 183));
        }
    }
    EXPECT_TRUE(line);

    relations->AddEnemyPlayer(701, 1);
    relations->AddEnemyPlayer(700, 1);
    list->reloadTableView();
    engine::TableView* table = list->getTable();
    const engine::RefPtr<engine::TableView> keptTable(table); // so its address cannot come back
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->getViewSize(), engine::Size(435, 160));
    EXPECT_EQ(table->getPosition(), engine::Point(22, 20));
    EXPECT_EQ(table->getTouchPriority(), -128);
    EXPECT_EQ(table->getVerticalFillOrder(), engine::TableViewFillOrder::TopDown);
    ASSERT_EQ(table->getCellCount(), 2u);
    // A larger y is higher on the screen, so row 0 lies above row 1.
    EXPECT_GT(table->cellAtIndex(0)->getPosition().y, table->cellAtIndex(1)->getPosition().y) << "top down";
    auto* uncached = row<TargetEnemyTableCell>(table, 1);
    ASSERT_NE(uncached, nullptr);
    EXPECT_EQ(uncached->getNameLabel()->getString(), "m701");
    EXPECT_EQ(titleOf(uncached->getScoutButton()), "侦察");
    EXPECT_EQ(uncached->getScoutButton()->getPosition(), engine::Point(347, 19));
    EXPECT_EQ(uncached->getSelectButton()->getPosition(), engine::Point(405, 19));

    // A reload replaces the table.
    list->reloadTableView();
    EXPECT_NE(list->getTable(), table);
}

// State text, button title and button state follow from the relation alone. Only relation 1
// disables the button: the war is already declared but cannot be fought yet.
TEST_F(TargetLists, AFoeRowShowsTheFoeAndTheWarRelation) {
    const struct {
        int relation;
        const char* state;
        const char* title;
        bool enabled;
    } cases[] = {{1, "已宣战", "宣战", false},
                 {2, "战斗", "选择", true},
                 {3, "被宣战", "选择", true},
                 {0, "未宣战", "宣战", true}};
    for (const auto& c : cases) {
        // Relation 0 is the last case and adds no war of its own, so without this it would still
        // show the war of relation 3.
        clearRelations();
        TargetEnemyTableCell* cell = foeRow(c.relation);
        ASSERT_NE(cell, nullptr) << c.relation;
        EXPECT_EQ(cell->getLevelLabel()->getString(), "12");
        EXPECT_EQ(cell->getNameLabel()->getString(), "Foe");
        EXPECT_EQ(cell->getCoordinatesLabel()->getString(), "3,4");
        // The own profile is at (0, 0) and the foe at (3, 4); the march shown is 900 seconds, the
        // same number the window gets once this foe is chosen.
        EXPECT_EQ(cell->getTravelLabel()->getString(), "00:15:00");
        EXPECT_EQ(cell->getStateLabel()->getString(), c.state) << c.relation;
        EXPECT_EQ(titleOf(cell->getSelectButton()), c.title) << c.relation;
        EXPECT_EQ(cell->getSelectButton()->isEnabled(), c.enabled) << c.relation;
        EXPECT_EQ(cell->getRelation(), c.relation);
    }
}

// Wars of the relation "battle" come first, in order of id, and those declared on the player after
// them. With 30 and 10 entered in that order and 55 as a passive war, the rows are 10, 30, 55. The
// table fills from the bottom, so 55 ends up on top.
TEST_F(TargetLists, TheDeclaredListShowsTheWarsBelowTheWarsDeclaredOnThePlayer) {
    foe(30, "Thirty", 1, 1, 3);
    foe(10, "Ten", 2, 2, 4);
    foe(55, "Fifty-five", 5, 5, 5);
    relations->AddBattle(30);
    relations->AddBattle(10);
    relations->AddPassivityBattle(55);
    TargetDeclared* list = declared();
    list->reloadTableView();
    engine::TableView* table = list->getTable();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->getViewSize(), engine::Size(435, 166));
    EXPECT_EQ(table->getPosition(), engine::Point(22, 7));
    EXPECT_EQ(table->getVerticalFillOrder(), engine::TableViewFillOrder::BottomUp);
    ASSERT_EQ(table->getCellCount(), 3u);
    const struct {
        int id;
        const char* state;
    } expected[] = {{10, "宣战"}, {30, "宣战"}, {55, "被宣战"}};
    for (unsigned int i = 0; i < 3; ++i) {
        auto* cell = row<TargetDeclaredTableCell>(table, i);
        ASSERT_NE(cell, nullptr) << i;
        EXPECT_EQ(cell->getPlayerID(), expected[i].id) << i;
        EXPECT_EQ(cell->getStateLabel()->getString(), expected[i].state) << i;
        EXPECT_EQ(titleOf(cell->getSelectButton()), "选择");
        // Row 0 has no row below it to compare with.
        if (i > 0) {
            EXPECT_GT(cell->getPosition().y, table->cellAtIndex(i - 1)->getPosition().y) << "bottom up";
        }
    }
}

// Follows one select press through its two halves: the press registers the row as the queue's
// delegate and sends the request, and the answer ends the waiting, clears the delegate and hands
// the target to the window.
TEST_F(TargetLists, SelectLoadsTheTargetsProfileFirst) {
    TargetEnemyTableCell* cell = foeRow(2);
    // Drops what opening the list recorded, so that the one command expected below is the one the
    // press sends.
    forget();
    cell->selectButtonCallBack(cell->getSelectButton());
    EXPECT_TRUE(busy());
    // At this point the foe row has made no sound yet.
    EXPECT_TRUE(sounds().empty());
    // The queue holds the row as its delegate base, whose address may differ from the row's own,
    // hence the cast.
    EXPECT_EQ(queue1()->getDelegate(), static_cast<PlayerInfoQueueInitDelegate*>(cell));
    auto sent = testing_support::sentCommands();
    ASSERT_EQ(names(sent), std::vector<std::string>{"4114/20"});
    EXPECT_EQ(sent[0].body, idsBody({700}));
    profilesArrive();
    EXPECT_FALSE(busy());
    EXPECT_EQ(queue1()->getDelegate(), nullptr);
    // A war in effect: the foe becomes the target and the chooser closes.
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->getTargetPlayerID(), 700);
    EXPECT_EQ(window->getTravelTime(), 900);
    // The target is set at once, but the chooser is looked for only after the closing has settled.
    settle();
    EXPECT_EQ(screen(kTagExpTargetLayer), nullptr);
}

// The cases pin the order of the checks: own state, target's state, alliance, then relation. Own
// state 2 against target state 1 gives the own alert; a protected member of the own alliance gives
// the protection alert, not the alliance one. State 7 on either side refuses without an alert.
// Past these checks relation 0 declares war, 1 only alerts and 3 chooses the foe.
TEST_F(TargetLists, TheFoeRowsChecksComeInTheirOrder) {
    const struct {
        int own, target, relation;
        bool sameAlliance;
        const char* alert; // "" none
        bool declares, chosen;
    } cases[] = {
        {1, 0, 2, false, "你处于新手保护状态,无法开战!", false, false},
        {2, 1, 2, false, "你处于免战状态,无法开战!", false, false},
        {3, 0, 2, false, "你已经被流放,不能开战!", false, false},
        {7, 0, 2, false, "", false, false},
        {0, 1, 2, true, "该玩家处于新手保护状态,无法攻打", false, false},
        {0, 2, 2, false, "该玩家处于免战状态,不能攻打", false, false},
        {0, 3, 2, false, "该玩家已被流放.", false, false},
        {0, 7, 2, false, "", false, false},
        {0, 0, 0, true, "同一盟内玩家不能攻打", false, false},
        {0, 0, 0, false, "", true, false},
        {0, 0, 1, false, "已对该玩家宣战", false, false},
        {0, 0, 3, false, "", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "own " << c.own << " target " << c.target << " relation " << c.relation);
        clearRelations();
        // The player is in an alliance in each case; only whether foe 700 is a member changes.
        ownAlliance(1, c.sameAlliance ? std::vector<unsigned int>{700} : std::vector<unsigned int>{});
        ownState(c.own);
        TargetEnemyTableCell* cell = foeRow(c.relation, c.target);
        ASSERT_NE(cell, nullptr);
        // An alert left by the case before would otherwise be read as this one's.
        closeAlert();
        cell->selectButtonCallBack(cell->getSelectButton());
        // Called between press and answer, so that the profile request does not count and the
        // commands seen are those of the checks.
        forget();
        profilesArrive();
        EXPECT_EQ(alertText(), c.alert);
        auto sent = testing_support::sentCommands();
        if (c.declares) {
            ASSERT_EQ(names(sent), std::vector<std::string>{"4110/11"});
            // The declaration carries nothing but the foe's id.
            EXPECT_EQ(sent[0].body, bodyOf([](CommandMessage& m) { m.WriteInt(700); }));
        } else {
            EXPECT_TRUE(sent.empty());
        }
        // Target 0 means none chosen. The one choosing case stands last, so no earlier choice can
        // hide a wrong one.
        EXPECT_EQ(window->getTargetPlayerID(), c.chosen ? 700 : 0);
        if (c.chosen) break; // the chooser has closed
    }
}

// Player 30 is both at war with the player and a member of the own alliance. The foe list refuses
// a member with whom there is no war; the declared list takes this one without an alert.
TEST_F(TargetLists, ADeclaredTargetIsChosenWithoutTheAllianceTest) {
    ownAlliance(1, {30});
    foe(30, "Ally at war", 3, 4, 3);
    relations->AddBattle(30);
    TargetDeclared* list = declared();
    list->reloadTableView();
    auto* cell = row<TargetDeclaredTableCell>(list->getTable(), 0);
    ASSERT_NE(cell, nullptr);
    forget();
    select(cell);
    // Press and answer together make a single click.
    EXPECT_EQ(sounds(), std::vector<std::string>{"Sound_Android/click.ogg"});
    EXPECT_EQ(alertText(), "");
    EXPECT_EQ(window->getTargetPlayerID(), 30);
    EXPECT_TRUE(window->isVisible());
}

// The own state stops a declared row as it does a foe row: state 2 gives the truce alert and the
// window keeps target 0, although the war is in effect.
TEST_F(TargetLists, ADeclaredTargetUnderTruceIsRefused) {
    ownState(2);
    foe(30, "At war", 3, 4, 3);
    relations->AddBattle(30);
    TargetDeclared* list = declared();
    list->reloadTableView();
    select(row<TargetDeclaredTableCell>(list->getTable(), 0));
    EXPECT_EQ(alertText(), "你处于免战状态,无法开战!");
    EXPECT_EQ(window->getTargetPlayerID(), 0);
}

// The second press comes from a row of the other list while the popup of the first is still open.
// The same popup must then carry the new player, 30 in place of 700, instead of a second one being
// stacked on it.
TEST_F(TargetLists, ScoutOpensTheSpyPopupOnceAndRetargetsIt) {
    TargetEnemyTableCell* cell = foeRow(0);
    checkScout(cell, 700);
    EXPECT_EQ(sounds().back(), "Sound_Android/click.ogg");
    foe(30, "At war", 1, 1, 3);
    relations->AddBattle(30);
    TargetDeclared* list = declared();
    list->reloadTableView();
    checkScout(row<TargetDeclaredTableCell>(list->getTable(), 0), 30);
    EXPECT_EQ(popupCount(), 1);
}

// A waiting row is known to the queue by a bare pointer, so it has to withdraw itself when its
// content changes or its list goes. Both ways are tried with the same row.
TEST_F(TargetLists, ARowNoLongerWaitsOnceItShowsAnotherPlayerOrIsGone) {
    TargetEnemyTableCell* cell = foeRow(2);
    // Keeps the row alive when its table lets go of it, so that the test can still use it and
    // decides itself when it goes.
    engine::RefPtr<TargetEnemyTableCell> held(cell);
    cell->selectButtonCallBack(cell->getSelectButton());
    ASSERT_EQ(queue1()->getDelegate(), static_cast<PlayerInfoQueueInitDelegate*>(cell));
    // The row refilled for another foe withdraws: the answer reaches nobody.
    relations->ClearEnemyList();
    foe(699, "Other", 1, 1, 1);
    relations->AddEnemyPlayer(699, 1);
    cell->setContentByStruct(0);
    EXPECT_EQ(cell->getPlayerID(), 699);
    EXPECT_EQ(queue1()->getDelegate(), nullptr);
    // No delegate is left, so the answer chooses neither the old foe nor the new one.
    profilesArrive();
    EXPECT_EQ(window->getTargetPlayerID(), 0);

    // Closing the chooser withdraws a waiting row.
    cell->selectButtonCallBack(cell->getSelectButton());
    GeneralLayerManager::getInstance()->closeLayer(chooser, true);
    EXPECT_EQ(queue1()->getDelegate(), nullptr);
    // The test's own reference goes first; the answer then arrives with the row no longer held
    // here. Nothing is expected of it but that the queue calls no row that is gone.
    held = nullptr;
    profilesArrive();
}

} // namespace
