// The duel protocol (groups 4120, 4110 actions 64 to 67 and 4104 actions 80 to 82) as the game server sees it: the
// requests byte for byte with the busy indicator each starts, the opponent list, the duel answer with its records,
// prizes, honour, experience, cool-down and the one ticket it takes, the cool-down answer, the card-draw offer and
// draw with the prize and gold they move, answers cut short anywhere, and the module heard only while the arena is
// open.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameClass/Modules/Military/CPlayerKillDataManage.h"
#include "GameFramework/GameClass/Modules/Military/PlayerPKNetModule.h"
#include "GameFramework/GameClass/Modules/Quest/CardsRewardDataManage.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/CardsRewardsLayer/CardsRewardsView.h"
#include "GameFramework/GameLayer/GameMainLayer/PlayerKillLayer/PlayerKillLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Tests/GameFramework/GameClass/Modules/City/CityProtocolFixture.h"

namespace {

using testing_support::bodyOf;
using testing_support::BodyWriter;

// Goods id of the ticket a duel answer takes from the storage. One duel below also names it as a
// prize, which adds nothing to the storage.
constexpr int kTicket = 26005;

// Fields in the order the answer sends them, grade first, unlike the PlayerKillInfo constructor,
// which begins with id and level.
struct Opponent {
    int grade, id, wins, losses, level;
};

// A negative announced count writes the true size; another value lets the header promise more
// entries than follow. One entry takes 1 + 4 + 4 + 4 + 2 = 15 bytes.
BodyWriter opponents(const std::vector<Opponent>& list, int announced = -1) {
    return [list, announced](CommandMessage& m) {
        m.WriteShort(static_cast<short>(announced < 0 ? static_cast<int>(list.size()) : announced));
        for (const Opponent& o : list) {
            m.WriteByte(static_cast<char>(o.grade));
            m.WriteInt(o.id);
            m.WriteInt(o.wins);
            m.WriteInt(o.losses);
            m.WriteShort(static_cast<short>(o.level));
        }
    };
}

// Describes an accepted duel. The defaults alone give a complete answer without prizes and events,
// so a test sets only what it is about.
struct Duel {
    // 0 counts as a win for the own side and 1 as a loss.
    int battleResult = 0;
    int opponent = 600;
    int honours = 12;
    int exps = 30;
    std::vector<std::vector<int>> prizes; // type, goods, count
    std::vector<std::vector<int>> events; // side, type, value
    int coolDown = 120;
    // A negative value announces the true number of events.
    int announcedEvents = -1;
    // The cool-down is the last field, so leaving it out cuts the answer at its very end, after
    // all else has been read.
    bool withCoolDown = true;
};

BodyWriter duel(const Duel& d) {
    // Captures a copy, so later changes to the Duel do not reach a writer already made.
    return [d](CommandMessage& m) {
        // 1 says the duel took place; a refused one is a single 0 with nothing behind it.
        m.WriteByte(1);
        m.WriteByte(static_cast<char>(d.battleResult));
        m.WriteInt(d.opponent);
        m.WriteShort(static_cast<short>(d.honours));
        m.WriteShort(static_cast<short>(d.exps));
        m.WriteShort(static_cast<short>(d.prizes.size()));
        for (const auto& p : d.prizes) {
            m.WriteByte(static_cast<char>(p[0]));
            m.WriteInt(p[1]);
            m.WriteShort(static_cast<short>(p[2]));
        }
        // Prizes and events each have their own count in front. An event takes four bytes.
        m.WriteShort(static_cast<short>(d.announcedEvents < 0 ? static_cast<int>(d.events.size()) : d.announcedEvents));
        for (const auto& e : d.events) {
            m.WriteByte(static_cast<char>(e[0]));
            m.WriteByte(static_cast<char>(e[1]));
            m.WriteShort(static_cast<short>(e[2]));
        }
        if (d.withCoolDown) m.WriteInt(d.coolDown);
    };
}

// Keeps pointers to the data a duel or a card draw may change, so each test can check every side
// effect of an answer and not only the main one.
class DuelProtocol : public city_testing::CityProtocolTest {
protected:
    std::vector<assetbuilder::ConfigTable> extraTables() const override {
        // Begins with the tables of the base fixture, which would otherwise be missing.
        std::vector<assetbuilder::ConfigTable> tables = CityProtocolTest::extraTables();
        assetbuilder::ConfigTable grades("L_PKDATA", "PKID PKCount PKUse PKMinCount");
        // Grade 2, the own grade in listOfOwnAndTwo, costs 3 tickets. That cost makes it visible
        // that a duel answer takes one whatever the row says.
        grades.row({1, 10, 1, 0}).row({2, 10, 3, 0});
        tables.push_back(grades);
        return tables;
    }
    void SetUp() override {
        CityProtocolTest::SetUp();
        enter();
        duels = hub->GetPlayerKillDataManagePointer();
        cards = hub->GetCardsRewardDateManage();
        storage = hub->GetPlayStorageDataPointer();
        lord = hub->GetLordDataManagePointer();
        module = PlayerPKNetModule::GetsharedInstance();
    }
    // Gives an answer directly to the module, past the socket manager, so it works whether or not
    // the arena has registered the module. Without a writer the body stays empty.
    void handle(unsigned short cmd, unsigned short action, const BodyWriter& write = {}) {
        CommandMessage built(cmd);
        built.PutAction(action);
        if (write) write(built);
        std::unique_ptr<CommandMessage> received(CommandMessage::FromWire(built.GetCmd(), built.CmdSize()));
        module->cmdHandle(received.get());
    }
    PlayerKillLayer* arena() const {
        // Null both when no layer has the tag and when the layer is of another type.
        return dynamic_cast<PlayerKillLayer*>(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagPlayerKillLayer));
    }
    void listOfOwnAndTwo() {
        // The own entry comes first, with grade 2, 3 wins and 1 loss. Later tests count on from
        // these figures.
        handle(4120, 2, opponents({{2, kPlayer, 3, 1, 1}, {1, 600, 1, 2, 5}, {2, 601, 0, 0, 9}}));
    }

    CPlayerKillDataManage* duels = nullptr;
    CardsRewardDataManage* cards = nullptr;
    CStorageDataManage* storage = nullptr;
    CLordDataManage* lord = nullptr;
    PlayerPKNetModule* module = nullptr;
};

TEST_F(DuelProtocol, RequestsCarryTheirBodiesByteForByte) {
    // Each row holds the call, the command it must send, whether it starts the busy indicator, and
    // the body; a row without a writer expects no bytes at all.
    const struct {
        const char* what;
        std::function<void()> call;
        unsigned cmd, action;
        bool busy;
        BodyWriter body;
    } cases[] = {
        {"list", [&] { module->CTS_RequestPKList(); }, 4120, 1, true, {}},
        {"duel", [&] { module->CTS_SEND_PKBattle_Begin(600, 3); }, 4110, 64, true,
         [](CommandMessage& m) {
             m.WriteInt(600);
             m.WriteShort(3);
         }},
        {"cool-down", [&] { module->CTS_RequestPKCDTime(); }, 4110, 66, false, {}},
        {"draw", [&] { module->CTS_RequestRewardResult(); }, 4104, 81, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Stopped before each call, otherwise the indicator started by the duel request would
        // still run when the cool-down request is checked.
        CustomIndicator::sharedInstance()->StopRunning();
        testing_support::ShellRecorder::clear();
        c.call();
        const std::vector<testing_support::SentCommand> sent = testing_support::sentCommands();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].cmd, c.cmd);
        EXPECT_EQ(sent[0].action, c.action);
        EXPECT_EQ(sent[0].target, static_cast<unsigned>(kPlayer));
        EXPECT_EQ(sent[0].body, c.body ? bodyOf(c.body) : std::vector<unsigned char>{});
        EXPECT_EQ(busy(), c.busy);
    }
}

TEST_F(DuelProtocol, TheListIsReplacedInOrderAndTheArenaRedrawn) {
    PlayerKillLayer* open = openOn<PlayerKillLayer>(kTagPlayerKillLayer);
    // An entry from before the answer; a size of 3 afterwards shows that the list was replaced and
    // not extended.
    duels->addPKListByInfo(new PlayerKillInfo(999, 1, 0, 0, 1));
    startBusy();
    listOfOwnAndTwo();
    ASSERT_EQ(duels->getPKListSize(), 3);
    EXPECT_EQ(duels->getLordPKInfo()->playerId, kPlayer);
    EXPECT_EQ(duels->getLordPKInfo()->grade, 2);
    EXPECT_EQ(duels->getLordPKInfo()->wins, 3);
    EXPECT_EQ(duels->getPKList()[0]->playerId, 600);
    EXPECT_EQ(duels->getPKList()[0]->losses, 2);
    EXPECT_EQ(duels->getPKList()[1]->level, 9);
    // Three entries came in, but the first is the own standing, so two cells remain.
    EXPECT_EQ(open->numberOfCellsInTableView(open->getTable()), 2u) << "the arena lists the opponents";
    EXPECT_EQ(open->getStandingLabel(1)->getString(), "生命值: 79") << "and redraws the own standing";
    EXPECT_FALSE(busy());
    // The log shows the command in hexadecimal: 4120 is 0x1018.
    EXPECT_TRUE(log->contains("PlayerPKNetModule 指令类型 cmd =1018"));

    // A count of 0 is a complete answer and empties the list, unlike a body with no count, which
    // counts as cut short.
    handle(4120, 2, opponents({}));
    EXPECT_EQ(duels->getPKListSize(), 0) << "n = 0 empties the list";
    EXPECT_EQ(duels->getLordPKInfo(), nullptr);
}

TEST_F(DuelProtocol, AListCutShortKeepsTheListAsItWas) {
    const struct {
        const char* what;
        BodyWriter body;
    } cases[] = {
        {"more announced than sent", opponents({{2, kPlayer, 3, 1, 1}, {1, 600, 1, 2, 5}}, 5)},
        {"an entry cut in half",
         [](CommandMessage& m) {
             // Runs the writer at once on the same message: a count of 2 and one whole entry. The
             // two writes below add 5 of the second entry's 15 bytes.
             opponents({{2, kPlayer, 3, 1, 1}}, 2)(m);
             m.WriteByte(1);
             m.WriteInt(600);
         }},
        {"no count at all", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Restores the three entries for each case. It comes before startBusy because this valid
        // answer stops the indicator too.
        listOfOwnAndTwo();
        startBusy();
        // Removes the lines of the previous case, which would otherwise satisfy the check for the
        // cut-short message.
        log->clear();
        handle(4120, 2, c.body);
        ASSERT_EQ(duels->getPKListSize(), 3) << "not even the entries read whole replace it";
        EXPECT_EQ(duels->getPKList()[1]->level, 9);
        EXPECT_TRUE(log->contains("PlayerPKNetModule answer 4120/2 cut short; not applied"));
        EXPECT_FALSE(busy());
    }
}

TEST_F(DuelProtocol, ADuelFillsTheResultCountsItAndTakesOneTicket) {
    listOfOwnAndTwo();
    storage->AddGood(kTicket, 5);
    // Starting values for honour and experience: the duel brings 12 and 30, giving 112 and 70.
    lord->SetPlayerProperty(OperateType_Set, 5320, 100);
    lord->SetPlayerProperty(OperateType_Set, 5303, 40);
    // A fresh list whose profiles are cached, so the arena the duel opens asks for nothing.
    duels->resetTimeCount();
    for (int id : {static_cast<int>(kPlayer), 600, 601}) {
        PlayerInfo profile;
        profile.playerID = id;
        hub->GetPlayerInfoDataPointer()->AddPlayInfo(&profile);
    }
    startBusy();
    Duel first;
    first.battleResult = 1;
    // The second prize has goods id 0 and is skipped despite its count of 9.
    first.prizes = {{1, 20102, 2}, {1, 0, 9}};
    first.events = {{0, 0, 10}, {1, 1, 0}, {0, 4, 7}};
    handle(4110, 65, duel(first));

    PKBattleResult* result = duels->getBattleResult();
    EXPECT_EQ(result->GetBattleResult(), 1);
    EXPECT_EQ(result->GetTargetPlayer(), 600);
    EXPECT_EQ(result->GetHonors(), 12);
    EXPECT_EQ(result->GetExps(), 30);
    ASSERT_EQ(result->GetBattleRecordCount(), 3);
    EXPECT_EQ(result->GetBattleRecord(1)->mObject, 1);
    EXPECT_EQ(result->GetBattleRecord(1)->mAttackType, 1);
    // The record number is the event's place in the answer counted from 0, so the third event has
    // number 2.
    EXPECT_EQ(result->GetBattleRecord(2)->mPKNo, 2);
    EXPECT_EQ(result->GetBattleRecord(2)->value, 7);
    EXPECT_EQ(result->GetPrizeGoodCount(), 1) << "goods id 0 is no prize";
    // Battle result 1 raises the own losses from 1 to 2 and leaves the 3 wins alone.
    EXPECT_EQ(duels->getLordPKInfo()->losses, 2);
    EXPECT_EQ(duels->getLordPKInfo()->wins, 3);
    EXPECT_DOUBLE_EQ(lord->GetPlayerProperty(5320), 112);
    EXPECT_DOUBLE_EQ(lord->GetPlayerProperty(5303), 70);
    EXPECT_EQ(duels->getPKCD(), 120);
    EXPECT_EQ(storage->GetGoodCount(kTicket), 4) << "one ticket, whatever the grade costs";
    EXPECT_EQ(storage->GetGoodCount(20102), 0) << "prizes are not stored here";
    EXPECT_FALSE(busy());

    PlayerKillLayer* made = arena();
    ASSERT_NE(made, nullptr) << "the arena is opened for the playback";
    EXPECT_EQ(made->getZOrder(), 2);
    // Searching backwards from position 0 can only match at the start, so this checks that the
    // text begins with the opening line.
    EXPECT_EQ(made->getEventsText().rfind("战斗开始!", 0), 0u) << "the playback started";
    // The label already shows the reduced stock, so the ticket is taken before the label is drawn
    // for the last time.
    EXPECT_EQ(made->getStandingLabel(5)->getString(), "剩余战令: 4");

    Duel second;
    // A ticket as prize: the stock still falls from 4 to 3 below, as prizes are not added to it.
    second.prizes = {{2, 26005, 1}};
    second.events = {{1, 2, 40}};
    handle(4110, 65, duel(second));
    EXPECT_EQ(arena(), made) << "an open arena is reused";
    // Each answer starts its records afresh, while prizes pile up over both duels, 1 + 1, until
    // something clears them.
    EXPECT_EQ(result->GetBattleRecordCount(), 1) << "only the second duel's records";
    EXPECT_EQ(result->GetPrizeGoodCount(), 2) << "the prizes of both";
    // The default battle result 0 counts as a win, 3 + 1.
    EXPECT_EQ(duels->getLordPKInfo()->wins, 4);
    EXPECT_EQ(storage->GetGoodCount(kTicket), 3);
}

TEST_F(DuelProtocol, ARefusedOrCutShortDuelChangesNothing) {
    listOfOwnAndTwo();
    storage->AddGood(kTicket, 5);
    // Complete except for the cool-down at the end. Records, prizes and rewards have all been read
    // by then, and still none may be applied.
    Duel cut;
    cut.events = {{0, 0, 10}};
    cut.withCoolDown = false;
    Duel overlong;
    overlong.events = {{0, 0, 10}};
    // Four events need 16 bytes, but one event and the cool-down make only 8.
    overlong.announcedEvents = 4;
    const struct {
        const char* what;
        BodyWriter body;
        const char* alert;
    } cases[] = {
        {"refused", [](CommandMessage& m) { m.WriteByte(0); }, "冷却时间未到,请等待!"},
        {"without its cool-down", duel(cut), ""},
        {"more events announced than sent", duel(overlong), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        startBusy();
        handle(4110, 65, c.body);
        EXPECT_EQ(alertText(), c.alert);
        // Closed in each round, so the text read in the next one cannot be left over from here.
        closeAlert();
        EXPECT_FALSE(busy());
        // The checks from here on cover each thing a duel would change: ticket, records, standing,
        // cool-down and arena.
        EXPECT_EQ(storage->GetGoodCount(kTicket), 5);
        EXPECT_EQ(duels->getBattleResult()->GetBattleRecordCount(), 0);
        EXPECT_EQ(duels->getLordPKInfo()->wins, 3);
        EXPECT_EQ(duels->getPKCD(), 0);
        EXPECT_EQ(arena(), nullptr) << "no playback";
    }
}

TEST_F(DuelProtocol, ADuelWithoutAnOwnEntryCountsNoRecord) {
    // An empty list has no own entry, so getLordPKInfo gives null and there is nowhere to count
    // the win. The ticket is taken nevertheless.
    handle(4120, 2, opponents({}));
    storage->AddGood(kTicket, 1);
    handle(4110, 65, duel(Duel{}));
    EXPECT_EQ(storage->GetGoodCount(kTicket), 0);
    EXPECT_EQ(duels->getPKListSize(), 0);
}

TEST_F(DuelProtocol, TheCoolDownAnswerTouchesNoScreen) {
    PlayerKillLayer* open = openOn<PlayerKillLayer>(kTagPlayerKillLayer);
    // Opening the arena may already have drawn the tickets, so the count is compared with this
    // value and not with 0.
    const int redraws = open->getTicketRedrawCount();
    startBusy();
    handle(4110, 67, [](CommandMessage& m) { m.WriteInt(45); });
    EXPECT_EQ(duels->getPKCD(), 45);
    EXPECT_EQ(open->getTicketRedrawCount(), redraws);
    EXPECT_TRUE(open->getEventsText().empty());
    // The cool-down request starts no indicator, so one that is running belongs to another request
    // and has to stay.
    EXPECT_TRUE(busy()) << "the indicator is not touched";
}

TEST_F(DuelProtocol, AnOfferFillsTheCardDataAndOpensTheViewOnce) {
    // Old card data that the offer must remove: the goods id and the single card 5.
    cards->SetGoodsId(77);
    cards->addCardsRewardInfo(5);
    startBusy();
    // Four short values come first: the gold per card, one value these checks do not look at, the
    // draws left and the number of pairs. The pairs follow as two ints each, here a key and that
    // key plus 10, so 20102 leads to 20112.
    const BodyWriter offer = [](CommandMessage& m) {
        m.WriteShort(20);
        m.WriteShort(99);
        m.WriteShort(3);
        m.WriteShort(3);
        for (int pair : {0, 1, 20102}) {
            m.WriteInt(pair);
            m.WriteInt(pair + 10);
        }
    };
    handle(4104, 80, offer);
    EXPECT_EQ(cards->GetGoodsId(), 0) << "the data are cleared first";
    EXPECT_EQ(cards->GetopenCardsGold(), 20);
    EXPECT_EQ(cards->GetRemainOpenNum(), 3);
    EXPECT_EQ(cards->GetCardsRewardsVec(), (std::vector<int>{0, 1, 20102}));
    EXPECT_EQ(cards->GetCatdsTewardsList().at(20102), 20112);
    EXPECT_TRUE(log->contains("nGoodsId = 20102"));
    EXPECT_FALSE(busy());
    engine::Node* view = GeneralLayerManager::getInstance()->GetUILayerByTag(kTagCardsRewardsView);
    ASSERT_NE(dynamic_cast<CardsRewardsView*>(view), nullptr);
    EXPECT_EQ(view->getZOrder(), 10);

    handle(4104, 80, offer);
    // The second offer finds the view open and keeps the same node instead of adding another.
    EXPECT_EQ(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagCardsRewardsView), view);

    startBusy();
    handle(4104, 80, [](CommandMessage& m) {
        m.WriteShort(25);
        m.WriteShort(0);
        m.WriteShort(1);
        // 200 pairs are announced and one follows, which gives the 8 bytes in the log line. The
        // gold of 25 and the single draw read before it are not kept either.
        m.WriteShort(200);
        m.WriteInt(20102);
        m.WriteInt(1);
    });
    EXPECT_EQ(cards->GetCardsRewardsVec(), (std::vector<int>{0, 1, 20102})) << "a count past the bytes changes nothing";
    EXPECT_EQ(cards->GetopenCardsGold(), 20);
    EXPECT_EQ(cards->GetRemainOpenNum(), 3);
    EXPECT_TRUE(log->contains("PlayerPKNetModule: 200 entries announced, 8 bytes left"));
    EXPECT_FALSE(busy()) << "the wait ends all the same";
}

TEST_F(DuelProtocol, ADrawGrantsThePrizePaysTheGoldAndRefreshesTheView) {
    CardsRewardsView* view = openOn<CardsRewardsView>(kTagCardsRewardsView);
    // Puts the cards into the data before the draw, since a draw has to remove the card it uses
    // up.
    cards->addCardsRewardInfo(20102);
    cards->addCardsRewardListInfo(20102, 4);
    cards->addCardsRewardListInfo(0, 500);
    set(5006, 100);
    set(5005, 0);
    // Makes a successful draw: a leading 1, then type, goods id, count and gold spent, followed by
    // the new price of 40 and 2 draws left. The inner lambda copies the arguments because it runs
    // after this call has returned.
    const auto draw = [](int type, int goods, int count, int spent) {
        return [=](CommandMessage& m) {
            m.WriteByte(1);
            m.WriteInt(type);
            m.WriteInt(goods);
            m.WriteInt(count);
            m.WriteInt(spent);
            m.WriteInt(40);
            m.WriteShort(2);
        };
    };
    startBusy();
    handle(4104, 82, draw(5, 20102, 4, 30));
    EXPECT_EQ(storage->GetGoodCount(20102), 1) << "type 5 grants one of the goods id";
    EXPECT_EQ(cards->GetGoodsType(), 5);
    // The count of 4 is kept for display data, while the storage received only one piece.
    EXPECT_EQ(cards->GetGoodsNum(), 4);
    EXPECT_EQ(cards->GetopenCardsGold(), 40);
    EXPECT_EQ(cards->GetRemainOpenNum(), 2);
    EXPECT_EQ(cards->GetCatdsTewardsList().count(20102), 0u);
    EXPECT_TRUE(cards->GetCardsRewardsVec().empty());
    // 100 less the 30 spent.
    EXPECT_DOUBLE_EQ(get(5006), 70);
    EXPECT_EQ(view->getRefreshCount(), 1);
    EXPECT_TRUE(busy()) << "the view stops it when the card has turned";

    // For type 0 the 250 goes to property 5005, and nothing is spent.
    handle(4104, 82, draw(0, 777, 250, 0));
    EXPECT_DOUBLE_EQ(get(5005), 250) << "other types grant the count";
    // The card removed is the one under 0, the type, and not one under the goods id 777.
    EXPECT_EQ(cards->GetCatdsTewardsList().count(0), 0u);
}

TEST_F(DuelProtocol, AFailedDrawStopsTheIndicatorAndSaysWhy) {
    const struct {
        int result;
        const char* alert;
    } cases[] = {{2, "抽奖次数不足."}, {3, "当前没有举行活动."}, {0, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        startBusy();
        // The result byte is the whole body, so a failed draw must be handled without reading
        // further.
        handle(4104, 82, [&](CommandMessage& m) { m.WriteByte(static_cast<char>(c.result)); });
        EXPECT_FALSE(busy());
        EXPECT_EQ(alertText(), c.alert);
        closeAlert();
    }
    startBusy();
    // The result says success, but the body ends after the type. The type still reads 0
    // afterwards, so not even the field that arrived is kept.
    handle(4104, 82, [](CommandMessage& m) {
        m.WriteByte(1);
        m.WriteInt(5);
    });
    EXPECT_FALSE(busy()) << "a draw cut short is not applied";
    EXPECT_EQ(cards->GetGoodsType(), 0);
}

TEST_F(DuelProtocol, OtherActionsOfTheSharedGroupsAreLeftAlone) {
    handle(4110, 20, [](CommandMessage& m) { m.WriteInt(45); });
    // 66 is the request and 67 its answer. The body would pass for a cool-down of 45 s, so only
    // the action number keeps it from being applied.
    handle(4110, 66, [](CommandMessage& m) { m.WriteInt(45); });
    handle(4104, 33, [](CommandMessage& m) { m.WriteShort(1); });
    EXPECT_EQ(duels->getPKCD(), 0);
    EXPECT_EQ(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagCardsRewardsView), nullptr);
}

TEST_F(DuelProtocol, TheModuleIsHeardOnlyWhileTheArenaIsOpen) {
    // Unlike handle, deliver goes by way of the socket manager and tick() dispatches it, so the
    // answer arrives only while the module is registered.
    deliver(4120, 2, opponents({{2, kPlayer, 3, 1, 1}}));
    tick();
    EXPECT_EQ(duels->getPKListSize(), 0) << "not registered before the arena opens";

    // Opening the arena registers the module, and the same answer is now applied.
    PlayerKillLayer* open = openOn<PlayerKillLayer>(kTagPlayerKillLayer);
    deliver(4120, 2, opponents({{2, kPlayer, 3, 1, 1}}));
    tick();
    EXPECT_EQ(duels->getPKListSize(), 1);

    open->closeButtonCallBack();
    EXPECT_EQ(arena(), nullptr);
    tick(); // the socket manager drops a delegate after its next dispatch
    // Two entries instead of one, so a size that stays 1 proves the answer was ignored; a repeat
    // of the first list would look the same either way.
    deliver(4120, 2, opponents({{2, kPlayer, 3, 1, 1}, {1, 600, 0, 0, 1}}));
    tick();
    EXPECT_EQ(duels->getPKListSize(), 1) << "ignored after closing";
}

} // namespace
