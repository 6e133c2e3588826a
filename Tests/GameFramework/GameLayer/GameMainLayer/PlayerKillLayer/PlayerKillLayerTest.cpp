// The arena window: opening with or without a list request, the own standing and the cool-down, the opponents'
// rows, the challenge checks and the duel request with the ticket only an accepted duel takes, the refresh after 300
// counted seconds, the profile popup, the close that unregisters the duel module, and the duel playback: its pace, its
// lines and hit points, the last 20 lines kept, the closing line with its sound and the result popup.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Military/CPlayerKillDataManage.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/FriendLayer/FriendInfoLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/PlayerKillLayer/PKResultLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/PlayerKillLayer/PlayerKillExchange.h"
#include "GameFramework/GameLayer/GameMainLayer/PlayerKillLayer/PlayerKillLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/PlayerKillLayer/PlayerKillTableCell.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Tests/Support/CityScreenSession.h"
#include "Tests/Support/GameAssets.h"
#include "Tests/Support/QuestionRoad.h"
#include "Tests/Support/ShellRecorder.h"

namespace {

using testing_support::bodyOf;

// The goods id of the duel ticket; the tests set its count in the storage to steer the ticket
// checks.
constexpr int kTicket = 26005;

// Counts the playback lines, since each record's line starts with a bullet. The search goes on one
// byte after a hit, inside the multi-byte character, where the whole bullet cannot match again, so
// none is counted twice.
int bullets(const std::string& text) {
    int n = 0;
    for (std::size_t at = text.find("•"); at != std::string::npos; at = text.find("•", at + 1))
        ++n;
    return n;
}

// Runs the arena on a small duel world: two grades, five playback texts and, after keptList(),
// three entries. Data come either straight into the duel store, through keptList() and duelWith(),
// or as server commands through push(). Callbacks and taps drive the layer, and the outcome is
// read from its labels, its playback text, the recorded commands and the layers on screen.
class Arena : public testing_support::CityScreenSession {
protected:
    std::vector<assetbuilder::ConfigTable> extraTables() const override {
        // PKUse is the number of tickets a challenge needs: 1 against grade 1 and 3 against grade
        // 2. The two differ, so a request built from the wrong grade shows in its body.
        assetbuilder::ConfigTable grades("L_PKDATA", "PKID PKCount PKUse PKMinCount");
        grades.row({1, 10, 1, 0}).row({2, 10, 3, 0});
        return {grades};
    }
    void SetUp() override {
        CityScreenSession::SetUp();
        enter();
        assetbuilder::PlistValue names = assetbuilder::PlistValue::dictionary();
        names.set("1", assetbuilder::PlistValue::string("Bronze"));
        names.set("2", assetbuilder::PlistValue::string("Silver"));
        assets->write("LocalPlist/PKName.plist", names);
        assetbuilder::PlistValue events = assetbuilder::PlistValue::array();
        // The place in this list is the record type a playback looks up, from 0 to 4. The texts
        // take 5, 2, 4, 1 and 3 arguments, so each type needs its own set; type 4 names only the
        // one who trips and what he himself loses.
        for (const char* text : {"%s hits %s: %s loses %d, %d left", "%s misses, %s dodges", "%s strikes %s for %d, %d left",
                                 "%s misses", "%s trips: %d lost, %d left"}) {
            assetbuilder::PlistValue texts = assetbuilder::PlistValue::array();
            texts.append(assetbuilder::PlistValue::string(text));
            events.append(texts);
        }
        assets->write("LocalPlist/PKAttackDescribe.plist", events);
        // Reads the plists written above, so it has to come after both writes.
        LocalDataManage::GetIntance()->InitLocalDictionary();
        duels = hub->GetPlayerKillDataManagePointer();
        storage = hub->GetPlayStorageDataPointer();
    }
    // Own standing at level 1, grade 2, 3 wins and 1 loss; opponents 600 (grade 2, 1 win 2 losses, level 5) and
    // 601 (grade 1, no duels, level 9).
    void keptList() {
        // The arguments are id, level, wins, losses and grade. The list takes over the new entries
        // and a later list answer frees them, so the tests look an entry up by its id instead of
        // holding a pointer to it.
        duels->addPKListByInfo(new PlayerKillInfo(kPlayer, 1, 3, 1, 2));
        duels->addPKListByInfo(new PlayerKillInfo(600, 5, 1, 2, 2));
        duels->addPKListByInfo(new PlayerKillInfo(601, 9, 0, 0, 1));
        duels->resetTimeCount();
        // 600 is left without a profile on purpose: his row falls back to the name "player600",
        // while 601 shows as "Bo".
        for (int id : {static_cast<int>(kPlayer), 601}) {
            PlayerInfo profile;
            profile.playerID = id;
            profile.mName = id == kPlayer ? "Me" : "Bo";
            profile.headIcon = 127;
            hub->GetPlayerInfoDataPointer()->AddPlayInfo(&profile);
        }
    }
    PlayerKillLayer* openArena() {
        PlayerKillLayer* arena = PlayerKillLayer::create();
        addScreen(arena, kTagPlayerKillLayer);
        settle();
        return arena;
    }
    // Asks the arena, as the table's data source, for the cell of a row. That is enough for
    // reading labels or calling callbacks; a real tap needs the cell the table itself has laid
    // out, which shownRow() returns.
    PlayerKillTableCell* row(PlayerKillLayer* arena, unsigned idx) {
        return dynamic_cast<PlayerKillTableCell*>(arena->tableCellAtIndex(arena->getTable(), idx));
    }
    std::vector<std::string> sentNames() {
        std::vector<std::string> names;
        for (const auto& c : testing_support::sentCommands())
            names.push_back(c.name());
        return names;
    }
    // Fills the stored battle result as an accepted duel would, without a server. A result of 0 is
    // a win and 1 a loss. A record is {side, type, damage}, side 1 being the opponent as the one
    // who acts, and its index goes in as the second argument. The result object is reused, so old
    // records are cleared first.
    void duelWith(int opponent, int result, const std::vector<std::vector<int>>& records) {
        PKBattleResult* last = duels->getBattleResult();
        last->ClearBattleRecord();
        last->SetTargetPlayer(opponent);
        last->SetBattleResult(result);
        for (std::size_t i = 0; i < records.size(); ++i)
            last->AddNewBattleResult(records[i][0], static_cast<int>(i), records[i][1], records[i][2]);
    }

    // A command of the server delivered through the shell's socket and dispatched.
    void push(unsigned short cmd, unsigned short action, const testing_support::BodyWriter& write) {
        deliver(cmd, action, write);
        tick();
        tick();
    }
    // The refreshed list (4120/2): the own entry first, then the opponents (id, grade).
    void refreshedList(const std::vector<std::pair<int, int>>& opponents) {
        push(4120, 2, [&](CommandMessage& m) {
            // The count includes the own entry: two opponents give 3.
            m.WriteShort(static_cast<short>(opponents.size() + 1));
            // On the wire the grade byte comes before the id, the reverse of the arguments here.
            const auto entry = [&](int id, int grade) {
                m.WriteByte(static_cast<char>(grade));
                m.WriteInt(id);
                m.WriteInt(0);
                m.WriteInt(0);
                m.WriteShort(4);
            };
            entry(kPlayer, 2);
            for (const auto& [id, grade] : opponents)
                entry(id, grade);
        });
    }
    // The table's shown row of the opponent.
    PlayerKillTableCell* shownRow(PlayerKillLayer* arena, unsigned idx) {
        return dynamic_cast<PlayerKillTableCell*>(arena->getTable()->cellAtIndex(idx));
    }

    CPlayerKillDataManage* duels = nullptr;
    CStorageDataManage* storage = nullptr;
};

TEST_F(Arena, TheFirstOpeningAsksForTheListAndTheCoolDown) {
    testing_support::ShellRecorder::clear();
    PlayerKillLayer* arena = openArena();
    EXPECT_EQ(sentNames(), (std::vector<std::string>{"4120/1", "4110/66"}));
    // Asking for the list starts the refresh count at 1, just as the refresh button does later.
    EXPECT_EQ(duels->getTimeCount(), 1);
    EXPECT_TRUE(busy());
    EXPECT_EQ(arena->getZOrder(), 2);
    EXPECT_FLOAT_EQ(arena->getTable()->getPosition().x, 22);
    EXPECT_FLOAT_EQ(arena->getTable()->getViewSize().width, 435);
    EXPECT_FLOAT_EQ(arena->getEventsView()->getContentOffset().y, -938);
}

TEST_F(Arena, AKeptListIsShownWithoutARequest) {
    keptList();
    storage->AddGood(kTicket, 2);
    testing_support::ShellRecorder::clear();
    PlayerKillLayer* arena = openArena();
    // The missing profile of 600 may cause one request. What must not go out is any 4120 command,
    // because the list is already held.
    EXPECT_TRUE(testing_support::sentCommands().size() <= 1u) << "at most the profile request";
    for (const auto& c : testing_support::sentCommands())
        EXPECT_NE(c.cmd, 4120u);
    // Grade 2 gives the title "Silver" and the price of 3 tickets, the own entry gives 3 wins and
    // 1 loss, and the stock shows the 2 tickets just added.
    const std::vector<std::string> standing{"头衔: Silver", "生命值: 79", "荣誉值: 0", "战绩: 3胜 1负", "需要战令: 3",
                                            "剩余战令: 2"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(arena->getStandingLabel(i)->getString(), standing[static_cast<std::size_t>(i)]);
    // Three entries give two rows, since the own one is shown as the standing and not as an
    // opponent.
    ASSERT_EQ(arena->numberOfCellsInTableView(arena->getTable()), 2u);
    PlayerKillTableCell* first = row(arena, 0);
    EXPECT_EQ(first->getLabel(0)->getString(), "名称: player600");
    EXPECT_EQ(first->getLabel(1)->getString(), "等级: 5");
    EXPECT_EQ(first->getLabel(2)->getString(), "头衔: Silver 战绩: 1胜 2负 (33%)");
    EXPECT_EQ(first->getLabel(3)->getString(), "生命值: 332");
    EXPECT_EQ(row(arena, 1)->getLabel(0)->getString(), "名称: Bo");
    // No duels at all must read as 0 % and not divide by zero; 600 with 1 win in 3 duels reads 33
    // %.
    EXPECT_EQ(row(arena, 1)->getLabel(2)->getString(), "头衔: Bronze 战绩: 0胜 0负 (0%)");

    // The cool-down line follows Update(). It is called first on the arena itself, to show the
    // line, and then through the layer manager, to hide it at 0.
    duels->setPKCD(5);
    arena->Update();
    EXPECT_TRUE(arena->getStandingLabel(6)->isVisible());
    EXPECT_EQ(arena->getStandingLabel(6)->getString(), "冷却时间: 00:00:05");
    duels->setPKCD(0);
    GeneralLayerManager::getInstance()->Update();
    EXPECT_FALSE(arena->getStandingLabel(6)->isVisible()) << "the layer manager's refresh redraws it";
}

TEST_F(Arena, AChallengeIsCheckedBeforeTheDuelIsAsked) {
    keptList();
    PlayerKillLayer* arena = openArena();
    CustomIndicator::sharedInstance()->StopRunning();
    PlayerKillTableCell* cell = row(arena, 0);
    // The cooling row holds enough tickets, so only the cool-down can stop it. The next has 2
    // tickets where grade 2 asks for 3, and the last has exactly 3, which is enough.
    const struct {
        const char* what;
        int coolDown, tickets;
        const char* alert;
    } cases[] = {
        {"cooling", 9, 3, "战斗冷却中"},
        {"short of tickets", 0, 2, "需要3张战令,请先兑换"},
        {"enough", 0, 3, "确定挑战该玩家?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        duels->setPKCD(c.coolDown);
        // Empties the ticket stock before adding, so that a row has exactly its own count and
        // nothing from the row before.
        storage->UseGood(kTicket, storage->GetGoodCount(kTicket));
        storage->AddGood(kTicket, c.tickets);
        cell->selectButtonCallBack(nullptr);
        EXPECT_EQ(alertText(), c.alert);
        closeAlert();
    }

    // Back to 2 tickets, one short. The alert is now the offer to exchange, so its OK opens the
    // exchange popup and asks for no duel.
    storage->UseGood(kTicket, 1);
    cell->selectButtonCallBack(nullptr);
    pressAlertOK();
    EXPECT_NE(dynamic_cast<PlayerKillExchange*>(screen(kTagPlayerKillExchange)), nullptr);
    EXPECT_EQ(screen(kTagPlayerKillExchange)->getZOrder(), 5);

    // With the third ticket back the same button leads to the request, which names the opponent
    // and the tickets his grade costs.
    storage->AddGood(kTicket, 1);
    testing_support::ShellRecorder::clear();
    clearSounds();
    cell->selectButtonCallBack(nullptr);
    pressAlertOK();
    const std::vector<testing_support::SentCommand> sent = testing_support::sentCommands();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name(), "4110/64");
    EXPECT_EQ(sent[0].body, bodyOf([](CommandMessage& m) {
                  m.WriteInt(600);
                  m.WriteShort(3);
              }));
    EXPECT_EQ(sounds().back(), "Sound_Android/sword.ogg");
    EXPECT_EQ(storage->GetGoodCount(kTicket), 3) << "tickets go when the server accepts";
}

// The duel's answer: a refusal (the cool-down) takes no ticket, the accepted duel takes one.
TEST_F(Arena, OnlyADuelTheServerAcceptsTakesATicket) {
    keptList();
    PlayerKillLayer* arena = openArena();
    CustomIndicator::sharedInstance()->StopRunning();
    duels->setPKCD(0);
    // Tops the stock up to exactly 5, whatever it held before.
    storage->AddGood(kTicket, 5 - storage->GetGoodCount(kTicket));
    // The refusal goes first and leaves the 5 tickets alone, so the accepted round starts from the
    // same stock and must end at 4.
    for (const bool accepted : {false, true}) {
        SCOPED_TRACE(accepted ? "accepted" : "refused");
        testing_support::ShellRecorder::clear();
        tap(shownRow(arena, 0)->getChallengeButton());
        ASSERT_EQ(alertText(), "确定挑战该玩家?");
        // Lets the alert come to rest before a real tap aims at its button.
        settle();
        tap(CustomAlertLayer::sharedInstance()->getConfirmButton());
        ASSERT_EQ(sentNames(), std::vector<std::string>{"4110/64"});
        push(4110, 65, [&](CommandMessage& m) {
            m.WriteByte(accepted ? 1 : 0);
            // A refusal ends after its first byte; the fields below belong to an accepted duel
            // only.
            if (!accepted) return;
            m.WriteByte(0);   // won
            m.WriteInt(600);  // the opponent
            m.WriteShort(10); // honour
            m.WriteShort(20); // experience
            m.WriteShort(0);  // no prize
            m.WriteShort(0);  // no record
            m.WriteInt(0);    // no cool-down
        });
        EXPECT_EQ(alertText(), accepted ? "" : "冷却时间未到,请等待!");
        EXPECT_EQ(storage->GetGoodCount(kTicket), accepted ? 4 : 5);
        closeAlert();
        settle();
    }
}

TEST_F(Arena, TheListIsRefreshedOnlyAfterThreeHundredSeconds) {
    keptList();
    PlayerKillLayer* arena = openArena();
    // Stops at exactly 300, the last count that still refuses, with 300 - 300 = 0 seconds shown as
    // left. One more Update() makes it 301 and the same button sends the request.
    while (duels->getTimeCount() < 300)
        duels->Update();
    testing_support::ShellRecorder::clear();
    arena->refreshButtonCallBack(nullptr);
    EXPECT_EQ(alertText(), "剩余刷新时间00:00:00");
    closeAlert();
    EXPECT_TRUE(testing_support::sentCommands().empty());
    duels->Update();
    arena->refreshButtonCallBack(nullptr);
    EXPECT_EQ(sentNames(), (std::vector<std::string>{"4120/1"}));
    EXPECT_EQ(duels->getTimeCount(), 1);

    engine::RefPtr<engine::TableView> before(arena->getTable()); // kept alive so its address cannot come back
    // Because the table is replaced, code that keeps the pointer from getTable() across a load
    // would hold the old one.
    arena->loadPKList();
    EXPECT_NE(arena->getTable(), before.get()) << "after a refresh every load rebuilds the table";
    EXPECT_EQ(before->getParent(), nullptr) << "the old table left the arena";
    EXPECT_EQ(arena->getTable()->getParent(), arena);
}

TEST_F(Arena, TheHeadOpensTheProfileAndClosingLeavesTheModule) {
    keptList();
    PlayerKillLayer* arena = openArena();
    // Row 1 is 601: the own entry takes no row and 600 stands in row 0.
    row(arena, 1)->headButtonCallBack(nullptr);
    FriendInfoLayer* profile = dynamic_cast<FriendInfoLayer*>(screen(kTagFriendInfoLayer));
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->GetPlayerID(), 601);

    arena->closeButtonCallBack();
    // Checked without settle(), since the arena leaves the screen within the call.
    EXPECT_EQ(screen(kTagPlayerKillLayer), nullptr);
}

TEST_F(Arena, APlaybackShowsOneRecordAtATimeAndEndsWithTheResult) {
    keptList();
    PlayerKillLayer* arena = openArena();
    // The opponent's hit takes 79 - 30 = 49 from the player, the player's miss takes nothing, and
    // the opponent's own trip takes 332 - 10 = 322 from himself. The result 1 is a loss.
    duelWith(600, 1, {{1, 0, 30}, {0, 1, 0}, {1, 4, 10}});
    clearSounds();
    arena->clearBattleResult();
    // Removes the challenged player from the list and shows the first record at once; the others
    // wait for their time.
    arena->startPK();
    EXPECT_EQ(duels->getPKInfo(600), nullptr) << "the challenged player leaves the table";
    EXPECT_EQ(arena->numberOfCellsInTableView(arena->getTable()), 1u);
    EXPECT_EQ(arena->getEventsText(), "战斗开始!我方血量: 79,敌方血量: 332.\\n•player600 hits Me: Me loses 30, 49 left\n");
    EXPECT_FALSE(arena->getEventsView()->isTouchEnabled());
    // The times bracket the pace: the second record comes between 1.9 and 2.1 seconds, the third
    // between 3.7 and 3.9, and the end between 5.5 and 5.7. That is a first wait of about 2
    // seconds and then about 1.8 for each step.
    passTime(1.9);
    EXPECT_EQ(bullets(arena->getEventsText()), 1);
    passTime(0.2);
    EXPECT_EQ(bullets(arena->getEventsText()), 2);
    EXPECT_NE(arena->getEventsText().find("•Me misses, player600 dodges\n"), std::string::npos);
    passTime(1.6);
    EXPECT_EQ(bullets(arena->getEventsText()), 2);
    passTime(0.2);
    EXPECT_NE(arena->getEventsText().find("•player600 trips: 10 lost, 322 left\n"), std::string::npos);
    // The third record hurt only the opponent, so the own hit points still stand at 49 from the
    // first.
    EXPECT_EQ(arena->getStandingLabel(1)->getString(), "生命值: 49");
    passTime(1.6);
    EXPECT_EQ(screen(kTagPKResultLayer), nullptr);
    passTime(0.2);
    ASSERT_NE(dynamic_cast<PKResultLayer*>(screen(kTagPKResultLayer)), nullptr);
    EXPECT_EQ(screen(kTagPKResultLayer)->getZOrder(), 15);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"Sound_Android/yield.ogg"}));
    EXPECT_EQ(arena->getEventsText().substr(arena->getEventsText().size() - std::string("很遗憾,挑战失败!").size()),
              "很遗憾,挑战失败!");
    EXPECT_TRUE(arena->getEventsView()->isTouchEnabled());
}

TEST_F(Arena, HitPointsStopAtZeroTurnRedAndOnlyTheLastTwentyLinesStay) {
    keptList();
    PlayerKillLayer* arena = openArena();
    // The first hit leaves 79 - 60 = 19, about 24 % of the full 79 and thus red. The second would
    // give 19 - 500 and has to stop at 0. Type 7 has no text, because the list ends at 4.
    std::vector<std::vector<int>> records{{1, 2, 60}, {1, 0, 500}, {0, 7, 0}};
    // These bring the total to 25 records, five more than the playback keeps.
    for (int i = 0; i < 22; ++i)
        records.push_back({0, 3, 0});
    duelWith(601, 0, records);
    EXPECT_EQ(arena->getStandingLabel(1)->getColor(), engine::Color3B(204, 205, 153)) << "light at full";
    arena->startPK();
    EXPECT_EQ(arena->getPlayerBlood(), 19);
    EXPECT_EQ(arena->getStandingLabel(1)->getColor(), engine::Color3B(255, 0, 0)) << "red at 30 % or below";
    passTime(2.05);
    EXPECT_EQ(arena->getPlayerBlood(), 0) << "never below 0";
    passTime(1.8);
    EXPECT_NE(arena->getEventsText().find("•\n"), std::string::npos) << "an unknown type shows the bullet alone";
    clearSounds();
    // After the third record 22 more and the closing step are due, 23 steps of 1.8 seconds; 24
    // leave one to spare.
    passTime(1.8 * 24);
    ASSERT_NE(screen(kTagPKResultLayer), nullptr);
    EXPECT_EQ(bullets(arena->getEventsText()), 20);
    EXPECT_EQ(arena->getEventsText().rfind("战斗开始!", 0), 0u);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"Sound_Android/applaus.ogg"}));
}

TEST_F(Arena, NoPlaybackWithoutTheOpponentOrTheOwnEntry) {
    keptList();
    PlayerKillLayer* arena = openArena();
    // Nobody in the list has this id, so the playback must neither write a line nor end in a
    // result.
    duelWith(777, 0, {});
    arena->startPK();
    passTime(3);
    EXPECT_EQ(screen(kTagPKResultLayer), nullptr);
    EXPECT_TRUE(arena->getEventsText().empty());

    // An empty list lacks the own entry as well. setUserPKInfo() then has nothing to draw from and
    // must leave the labels as they were.
    duels->ClearPKList();
    duelWith(600, 0, {});
    arena->startPK();
    arena->setUserPKInfo();
    passTime(3);
    EXPECT_EQ(screen(kTagPKResultLayer), nullptr);
    EXPECT_EQ(arena->getStandingLabel(1)->getString(), "生命值: 79") << "the labels stay";

    keptList();
    duelWith(600, 0, {});
    // Checked without passing time: with no record to show, the closing step does not wait.
    arena->startPK();
    EXPECT_NE(screen(kTagPKResultLayer), nullptr) << "no records: the result at once";
}

// The challenge question outlives the row that asked: a list answer frees the duel list's entries and, after a
// refresh, the table with its rows. OK acts on the opponent and grade asked about while the list still holds him.
TEST_F(Arena, AChallengeQuestionActsOnTheOpponentItAskedAbout) {
    using testing_support::QuestionRoad;
    PlayerKillLayer* arena = nullptr;
    // Opens the arena on the kept list, every profile known, and lets its refresh come due.
    const auto openAged = [&] {
        keptList();
        // With 600 known as well, no row lacks a profile, so the opening has none to ask for.
        PlayerInfo profile;
        profile.playerID = 600;
        profile.mName = "Al";
        hub->GetPlayerInfoDataPointer()->AddPlayInfo(&profile);
        storage->AddGood(kTicket, 5 - storage->GetGoodCount(kTicket));
        arena = openArena();
        // Runs to 301, the first count at which the refresh is allowed.
        while (duels->getTimeCount() <= 300)
            duels->Update();
    };
    // Presses refresh, lets another answer stop the indicator, then asks about the first row (600).
    const auto askUnderRefresh = [&] {
        openAged();
        tap(arena->getRefreshButton());
        ASSERT_EQ(sentNames(), std::vector<std::string>{"4120/1"});
        // Without this the indicator of the refresh would still be running, and the row could not
        // be tapped while the list answer is outstanding.
        push(4116, 2, [](CommandMessage& m) { m.WriteUByte(2); });
        ASSERT_FALSE(busy());
        tap(shownRow(arena, 0)->getChallengeButton());
    };
    // Asks about the first row of the kept list; an answer to an earlier arena's request lands meanwhile.
    const auto askOnTheKeptList = [&] {
        openAged();
        tap(shownRow(arena, 0)->getChallengeButton());
    };
    // A list answer with opponents whose profiles are missing keeps the table, and the indicator is stopped: the
    // old rows stand while the list holds other entries.
    const auto askOnAStaleRow = [&] {
        openAged();
        // 605 has no profile, so the rows for 600 and 601 stay on screen although the list no
        // longer holds them.
        refreshedList({{605, 1}});
        CustomIndicator::sharedInstance()->StopRunning();
        tap(shownRow(arena, 0)->getChallengeButton());
    };
    // Returns the check for a road to run later, so it copies both numbers; references to the
    // arguments would be gone by then.
    const auto sentFor = [](int opponent, int tickets) {
        return [=] {
            const std::vector<testing_support::SentCommand> sent = testing_support::sentCommands();
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0].body, bodyOf([&](CommandMessage& m) {
                          m.WriteInt(opponent);
                          m.WriteShort(static_cast<short>(tickets));
                      }));
        };
    };
    // The logged line tells a deliberate refusal from an OK that merely had no effect.
    const auto nothingFor600 = [&] {
        EXPECT_TRUE(log->contains("PlayerKillTableCell::pressAlertOK: opponent 600 is gone, nothing sent"));
    };
    // A road lists its name, how the question is raised, the expected question, what arrives while
    // it stands (nullptr for nothing), the press, the commands that must go out and a last check.
    // In the first, 600 comes back with grade 1, which would cost 1 ticket, yet the request must
    // carry the 3 of the grade asked about.
    const std::vector<QuestionRoad> roads = {
        // The asked grade (2) sets the tickets, whatever grade the new list gives him.
        {"refreshed: the new list still holds him, at another place", askUnderRefresh, "确定挑战该玩家?",
         [&] { refreshedList({{601, 1}, {600, 1}}); }, QuestionRoad::Tap::Ok, {"4110/64"}, sentFor(600, 3)},
        {"refreshed: the new list lost him", askUnderRefresh, "确定挑战该玩家?", [&] { refreshedList({{602, 1}}); },
         QuestionRoad::Tap::Ok, {}, nothingFor600},
        {"not refreshed: the table stays while the new list lacks profiles", askOnTheKeptList, "确定挑战该玩家?",
         [&] { refreshedList({{603, 1}, {604, 2}}); }, QuestionRoad::Tap::Ok, {}, nothingFor600},
        {"a row a list answer left standing asks about its copy", askOnAStaleRow, "确定挑战该玩家?", nullptr,
         QuestionRoad::Tap::Ok, {}, nothingFor600},
    };
    for (const QuestionRoad& road : roads) {
        // Emptied for each road, so the refusal line of an earlier one cannot satisfy the check.
        log->clear();
        testing_support::runQuestionRoad(road, *driver);
        CustomIndicator::sharedInstance()->StopRunning();
        arena->closeButtonCallBack();
        // Leaves an empty list behind, because the next road's openAged() adds the three entries
        // again.
        duels->ClearPKList();
        driver->frame();
    }
}

} // namespace
