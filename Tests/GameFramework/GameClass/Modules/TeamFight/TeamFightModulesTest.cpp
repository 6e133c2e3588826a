// The team-fight modules: the module of group 20481 with its parts and its routing, the data module's fight
// power and offer, and group 20483 as the game server sees it: the deployment and medal-shop requests by their
// bytes, the deployment answer with the team request it releases, the troops coming home and the prizes of the
// fight result against those of a purchase.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "Framework/NetworkFramework/SocketConn/SocketManage.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameClass/Modules/TeamFight/TeamFightPointRewardShopLayerDelegate.h"
#include "Tests/GameFramework/GameClass/Modules/TeamFight/TeamFightSession.h"

namespace {

using testing_support::bodyOf;
using testing_support::BodyWriter;
using Strings = std::vector<std::string>;
using team_fight_testing::profile;

// Stands in for the shop layer and keeps the callbacks in the order they came, so a test can tell
// a refilled offer ("offer") from changed medals ("medals") and from no call at all.
class RecordingShop : public TeamFightPointRewardShopLayerDelegate {
public:
    void loadPointRewardListSuccess() override { calls.push_back("offer"); }
    void updatePoint() override { calls.push_back("medals"); }
    Strings calls;
};

// The tests lean on the state the session starts with: 400, 300, 0, 50 and 2000 troops of classes
// 5102 to 5106 at home, and 70 medals. A change to those figures breaks most of the sums below.
class TeamFightModules : public team_fight_testing::TeamFightSession {
protected:
    // Looks for the module by pointer in the list of the socket manager, so another instance of
    // the same type would not count.
    static bool registered(CmdHandleDelegate* module) {
        const std::vector<CmdHandleDelegate*>& delegates = SocketManage::Instance()->getDelegates();
        return std::find(delegates.begin(), delegates.end(), module) != delegates.end();
    }
    // Writes a troop list as the server sends it: a short with the number of entries, then a row
    // and a count as two ints each. Row 0 stands for class 5102 and row 4 for 5106, so {{0, 5},
    // {4, 7}} is written as 2, 0, 5, 4, 7. The lambda holds its own copy of the entries, as it
    // runs after the argument is gone.
    static BodyWriter troopList(const std::vector<std::pair<int, int>>& entries) {
        return [entries](CommandMessage& m) {
            m.WriteShort(static_cast<short>(entries.size()));
            for (const auto& [row, count] : entries) {
                m.WriteInt(row);
                m.WriteInt(count);
            }
        };
    }
    // Lists the classes in the order of the rows, so the index of a count here equals the row in a
    // troop list.
    std::vector<int> homes() const {
        std::vector<int> counts;
        for (int c = 5102; c <= 5106; ++c)
            counts.push_back(home(c));
        return counts;
    }
    // Medals are held as player property 5323, the same id under which a fight result grants them
    // as a prize.
    double medals() const { return lord->GetPlayerProperty(5323); }
    CStorageDataManage* storage() const { return hub->GetPlayStorageDataPointer(); }
};

// ---- the modules ----

TEST_F(TeamFightModules, TheTeamModuleOwnsItsPartsAndHearsOnlyGroup20481) {
    EXPECT_EQ(TeamFightModule::GetsharedInstance(), module);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(control->GetTeamModuleData(), model);
    EXPECT_TRUE(registered(module));
    // Starts from a state other than the one the message leads to, so that a message heard by
    // mistake would show.
    model->SetTeamState(TeamState_Forming);
    // Action and body are those that work under group 20481 further down; only the group differs,
    // so the group alone must keep the module from reacting.
    testing_support::deliverFromServer(20482, 29, [](CommandMessage& m) { m.WriteInt(33304); });
    testing_support::deliverFromServer(20483, 29, [](CommandMessage& m) { m.WriteInt(33304); });
    tick();
    tick();
    EXPECT_EQ(model->GetTeamState(), TeamState_Forming);
    testing_support::deliverFromServer(20481, 29, [](CommandMessage& m) { m.WriteInt(33304); });
    tick();
    EXPECT_EQ(model->GetTeamState(), TeamState_Searching);

    module->LeaveNetCommand();
    tick();
    EXPECT_FALSE(registered(module));
    // The value differs from the 33304 sent before, because 33304 leads to the Searching state
    // already set and would look the same whether heard or not.
    testing_support::deliverFromServer(20481, 29, [](CommandMessage& m) { m.WriteInt(33301); });
    tick();
    EXPECT_EQ(model->GetTeamState(), TeamState_Searching) << "a module out of the list hears nothing";
}

TEST_F(TeamFightModules, TheFightModuleRoutesItsFiveActions) {
    EXPECT_TRUE(registered(net));
    // Taken before the wrong messages go in; the later comparison covers all five classes, so a
    // troop added to the wrong row would be caught as well.
    const std::vector<int> before = homes();
    // Push 6 through the socket brings troops home; the same body under other actions or groups does nothing.
    for (const auto& [cmd, action] : std::vector<std::pair<unsigned short, unsigned short>>{
             {20483, 2}, {20483, 5}, {20483, 7}, {20481, 6}, {20484, 6}})
        testing_support::deliverFromServer(cmd, action, troopList({{0, 5}}));
    // Five messages were delivered, so five ticks give each of them its turn before the counts are
    // compared.
    for (int i = 0; i < 5; ++i)
        tick();
    EXPECT_EQ(homes(), before);
    testing_support::deliverFromServer(20483, 6, troopList({{0, 5}, {4, 7}}));
    tick();
    // Row 0 gains 5 on 400 and row 4 gains 7 on 2000; the rows the list leaves out keep their
    // counts.
    EXPECT_EQ(homes(), (std::vector<int>{405, 300, 0, 50, 2007}));
}

// The power is the sum of count times worth, divided by 25000 with the fraction dropped. For 49
// and 1 troops that is 49 * 500 + 499 = 24999, which gives 0, and one more point gives 1. With
// INT_MAX in both rows the sum is 2147483647 * 999, about 2.1 * 10^12, so it has to be built in 64
// bits although the result fits an int.
TEST_F(TeamFightModules, TheFightPowerIsTheDeploymentsPowerOver25000) {
    // One troop of 5102 is worth 500, one of 5103 499.
    const struct {
        std::vector<Single> deployment;
        int power;
    } cases[] = {
        {{{0, 49}, {1, 1}, {2, 0}, {3, 0}, {4, 0}}, 0},    // 24,999
        {{{0, 50}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}, 1},    // 25,000
        {{{0, 100}, {1, 100}, {2, 9}, {3, 0}, {4, 0}}, 3}, // 99,900; classes at level 0 count nothing
        {{}, 0},
        {{{0, INT_MAX}, {1, INT_MAX}}, 85813446}, // past 32 bits on the way
        {{{0, INT_MIN}}, -42949672},              // truncated toward zero
    };
    TeamFightDataModule* data = TeamFightDataModule::GetsharedInstance();
    for (const auto& c : cases) {
        // No case expects -1, so the check on the hub proves that the calculation stored its
        // result there, also where the result is 0.
        hub->SetFightPower(-1);
        data->SetDeployArmy(c.deployment);
        EXPECT_EQ(data->CalculateFightPower(), c.power);
        EXPECT_EQ(hub->GetFightPower(), c.power);
    }
}

// ---- requests ----

TEST_F(TeamFightModules, TheRequestsCarryTheirBodiesAndStartTheIndicator) {
    // The deployment request takes its body from the data module, so the army must be set before
    // sending. Rows with a count of 0 are sent too.
    TeamFightDataModule::GetsharedInstance()->SetDeployArmy({{0, 100}, {1, 0}, {2, 0}, {3, 0}, {4, 50}});
    const struct {
        std::function<void()> send;
        unsigned short action;
        BodyWriter body;
    } cases[] = {
        {[&] { net->CTS_ReadyToFight(); }, 3, troopList({{0, 100}, {1, 0}, {2, 0}, {3, 0}, {4, 50}})},
        {[&] { net->CTS_RequestFightPointRewardList(); }, 9, {}},
        {[&] { net->CTS_FightPointReward(17); }, 11, [](CommandMessage& m) { m.WriteInt(17); }},
    };
    for (const auto& c : cases) {
        // Stopping the indicator and clearing the recorder for each case ensures that the busy
        // state and the single command found afterwards come from this request and not from the
        // one before.
        CustomIndicator::sharedInstance()->StopRunning();
        testing_support::ShellRecorder::clear();
        c.send();
        const std::vector<testing_support::SentCommand> sent = testing_support::sentCommands();
        ASSERT_EQ(sent.size(), 1u) << c.action;
        EXPECT_EQ(sent[0].cmd, 20483u);
        EXPECT_EQ(sent[0].action, c.action);
        EXPECT_EQ(sent[0].target, static_cast<unsigned>(kPlayer));
        EXPECT_EQ(sent[0].body, bodyOf(c.body)) << c.action;
        EXPECT_TRUE(busy()) << c.action;
    }
}

// ---- the deployment answer ----

TEST_F(TeamFightModules, AnAcceptedDeploymentTakesTheTroopsAndSendsThePendingTeamRequest) {
    // Both cases share the category and the member applied for; only the action to take after the
    // deployment changes. The id 888 shows up in the body of 20481/7 but not in that of 20481/20.
    model->SetFightCate(TeamFightCate_33);
    model->SetApplyForTeam(_MemberID(888, 0));
    const struct {
        int afterAction;
        std::string sent;
        BodyWriter body;
    } cases[] = {
        {2, "20481/20",
         [](CommandMessage& m) {
             m.WriteInt(50001);
             profile(m);
         }},
        {1, "20481/7",
         [](CommandMessage& m) {
             m.WriteInt(50001);
             m.WriteInt(888);
             m.WriteInt(501);
             profile(m);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.afterAction);
        // An accepted deployment takes troops away, so home and wall are set anew for each case;
        // otherwise the second one would start from 300 and 1950.
        const int owned[5] = {400, 300, 0, 50, 2000};
        for (int i = 0; i < 5; ++i)
            troops->AddArmsPower(5102 + i, owned[i], ArmsType_Home, OperateType_Set);
        troops->AddArmsPower(5102, 350, ArmsType_Wall, OperateType_Set);
        troops->AddArmsPower(5106, 100, ArmsType_Wall, OperateType_Set);
        model->SetAfterAction(static_cast<AfterAction>(c.afterAction));
        testing_support::ShellRecorder::clear();
        startBusy();
        fight(4, [](CommandMessage& m) {
            m.WriteByte(1);
            troopList({{0, 100}, {1, 0}, {2, 0}, {3, 0}, {4, 50}})(m);
        });
        // The deployed troops leave home: 400 - 100 = 300 and 2000 - 50 = 1950.
        EXPECT_EQ(homes(), (std::vector<int>{300, 300, 0, 50, 1950}));
        // The wall held 350 of class 5102 while only 300 are left at home, so it drops to 300. For
        // 5106 the 100 on the wall stay below the 1950 at home and are not touched.
        EXPECT_EQ(wall(5102), 300) << "a garrison above the troops at home is lowered to them";
        EXPECT_EQ(wall(5106), 100);
        const std::vector<testing_support::SentCommand> sent = testing_support::sentCommands();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].name(), c.sent);
        EXPECT_EQ(sent[0].body, bodyOf(c.body));
        // The indicator runs on from the deployment into the team request; stopping it at this
        // answer would let the player act while the team request is still open.
        EXPECT_TRUE(busy()) << "the team answer ends the indicator";
    }
}

TEST_F(TeamFightModules, ARefusedDeploymentStopsTheIndicatorAndNamesItsReason) {
    // With a team request pending, the empty list of sent commands below shows that a refusal
    // holds it back, rather than that there was nothing to send.
    model->SetAfterAction(AfterAction_CreateTeam);
    const struct {
        // Results 0 and 2 both count as a refusal, and the text depends on the reason alone.
        // Reason 3 has no text here, yet it still has to end the wait.
        int result, reason;
        std::string alert;
    } cases[] = {
        {0, 1, "兵力不足,请重新配置兵力!"},
        {2, 2, "为达到最大统兵的30%,请重新配置兵力!"},
        {0, 3, ""},
    };
    for (const auto& c : cases) {
        // Closes the alert of the case before, which would otherwise still be read in the last
        // case, where no text is expected.
        closeAlert();
        startBusy();
        testing_support::ShellRecorder::clear();
        fight(4, [&](CommandMessage& m) {
            m.WriteByte(static_cast<char>(c.result));
            m.WriteByte(static_cast<char>(c.reason));
        });
        EXPECT_FALSE(busy()) << c.reason;
        EXPECT_EQ(alertText(), c.alert) << c.reason;
        EXPECT_EQ(homes(), (std::vector<int>{400, 300, 0, 50, 2000})) << c.reason;
        EXPECT_TRUE(testing_support::sentCommands().empty()) << c.reason;
    }
}

TEST_F(TeamFightModules, ACutDeploymentOrQuitMovesNoTroopsAndSendsNoTeamRequest) {
    model->SetAfterAction(AfterAction_CreateTeam);
    // The bodies break off at different points: after two of five announced rows, right after the
    // result byte, before any content, and between a row and its count. Where whole rows come
    // first they must not be applied either, so the list has to be read to its end before any
    // troop moves. The flag marks the answers a request waits for; action 6 comes unasked, so no
    // indicator is started for it.
    const struct {
        unsigned short action;
        BodyWriter body;
        bool waited;
    } cases[] = {
        {4,
         [](CommandMessage& m) {
             m.WriteByte(1);
             m.WriteShort(5);
             for (int row : {0, 1}) {
                 m.WriteInt(row);
                 m.WriteInt(100);
             }
         },
         true},
        {4, [](CommandMessage& m) { m.WriteByte(1); }, true},
        {6, [](CommandMessage&) {}, false},
        {6,
         [](CommandMessage& m) {
             m.WriteShort(2);
             m.WriteInt(0);
             m.WriteInt(100);
             m.WriteInt(4);
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        testing_support::ShellRecorder::clear();
        // The log is emptied for each case, since two cases share an action and a line left from
        // the first would satisfy the check of the second.
        log->clear();
        if (c.waited) startBusy();
        fight(c.action, c.body);
        EXPECT_EQ(homes(), (std::vector<int>{400, 300, 0, 50, 2000}));
        EXPECT_TRUE(testing_support::sentCommands().empty());
        EXPECT_FALSE(busy()) << "no team answer is coming to end the wait";
        EXPECT_TRUE(log->contains("TeamFightNetModule: answer 20483/" + std::to_string(c.action) +
                                  " cut short; nothing is applied"));
    }
}

// ---- the fight result and the medal shop ----

TEST_F(TeamFightModules, AFightResultGrantsOnePieceOfEquipmentAndAPurchaseCountTimes) {
    const int equipment = storage()->GetEquipCount();
    set(5005, 1000);
    const double experience = lord->GetPlayerProperty(5303);
    // The body is a result byte, the troops coming home, the number of prizes, then an id and a
    // count for each prize. The id decides where a prize goes: equipment, a resource, a player
    // property or goods.
    fight(8, [](CommandMessage& m) {
        m.WriteByte(1);
        troopList({{0, 10}, {2, 4}})(m);
        m.WriteInt(5);
        for (const auto& [id, count] :
             std::vector<std::pair<int, int>>{{7001, 3}, {5005, 200}, {5303, 50}, {5323, 12}, {26012, 2}}) {
            m.WriteInt(id);
            m.WriteInt(count);
        }
    });
    EXPECT_EQ(homes(), (std::vector<int>{410, 300, 4, 50, 2000}));
    // The prize 7001 has a count of 3, but a fight result adds a single piece.
    EXPECT_EQ(storage()->GetEquipCount(), equipment + 1);
    EXPECT_EQ(get(5005), 1200);
    EXPECT_EQ(lord->GetPlayerProperty(5303), experience + 50);
    // 70 medals from the start plus 12 from the prize.
    EXPECT_EQ(medals(), 82);
    EXPECT_EQ(storage()->GetGoodCount(26012), 2);
    EXPECT_EQ(alertText(), "战斗结束! 可以在邮件中查看战斗详情!");

    // The alert of the fight result has to go first, because the check at the end expects the
    // purchase to raise none.
    closeAlert();
    RecordingShop shop;
    net->setDelegate(&shop);
    startBusy();
    // The purchase answer carries the result, the goods id, the count and the price in medals.
    fight(12, [](CommandMessage& m) {
        m.WriteByte(1);
        m.WriteInt(7001);
        m.WriteInt(3);
        m.WriteInt(30);
    });
    // The shop is a local object, so the net module must let go of its pointer before the test
    // ends.
    net->setDelegate(nullptr);
    // One piece came from the fight result and three from the purchase, hence 4 above the first
    // count. The price of 30 is taken once and not per piece: 82 - 30 = 52.
    EXPECT_EQ(storage()->GetEquipCount(), equipment + 4) << "three pieces for a purchase of three";
    EXPECT_EQ(medals(), 52);
    EXPECT_EQ(shop.calls, Strings{"medals"});
    EXPECT_FALSE(busy());
    EXPECT_EQ(alertText(), "");
}

// A purchase's price comes off the medals held, which never go below 0, also when none were stored.
TEST_F(TeamFightModules, APurchaseNeverLeavesTheMedalsBelowZero) {
    // The price is 30 in each case: 50 leaves 20, while 20 would leave -10 and is held at 0. The
    // goods are granted even where the medals did not cover the price, as the answer reports
    // success.
    const struct {
        const char* what;
        bool stored;
        double held;
        double left;
    } cases[] = {
        {"50 held", true, 50, 20},
        {"20 held", true, 20, 0},
        {"none stored", false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the case before stored, so that the last case really starts without a medal
        // property instead of with one of value 0.
        lord->ClearSubData();
        if (c.stored) lord->SetPlayerProperty(OperateType_Set, 5323, c.held);
        const int goods = storage()->GetGoodCount(20102);
        fight(12, [](CommandMessage& m) {
            m.WriteByte(1);
            m.WriteInt(20102);
            m.WriteInt(1);
            m.WriteInt(30);
        });
        EXPECT_EQ(storage()->GetGoodCount(20102), goods + 1);
        EXPECT_EQ(medals(), c.left);
    }
}

TEST_F(TeamFightModules, AFightResultOtherThanAWinOrCutShortChangesNothing) {
    // The body is complete, so it is the result byte of 0 alone that keeps the 10 troops from
    // coming home.
    fight(8, [](CommandMessage& m) {
        m.WriteByte(0);
        troopList({{0, 10}})(m);
        m.WriteInt(0);
    });
    EXPECT_EQ(homes(), (std::vector<int>{400, 300, 0, 50, 2000}));
    EXPECT_EQ(alertText(), "");

    // A prize count of two billion with one prize in the body, a troop list announcing more than it carries, and
    // a body ending in the prizes: no troop comes home, nothing is granted, no alert.
    const BodyWriter cut[] = {
        [](CommandMessage& m) {
            m.WriteByte(1);
            troopList({{1, 1}})(m);
            // The one prize that follows is whole, yet its 5 medals are not granted, because the
            // announced count does not match what the body holds.
            m.WriteInt(2000000000);
            m.WriteInt(5323);
            m.WriteInt(5);
        },
        [](CommandMessage& m) {
            m.WriteByte(1);
            m.WriteShort(3);
            m.WriteInt(1);
            m.WriteInt(1);
        },
        [](CommandMessage& m) {
            m.WriteByte(1);
            troopList({{1, 1}})(m);
            m.WriteInt(1);
            m.WriteInt(5323);
        },
    };
    for (const BodyWriter& body : cut) {
        log->clear();
        fight(8, body);
        EXPECT_EQ(homes(), (std::vector<int>{400, 300, 0, 50, 2000}));
        EXPECT_EQ(medals(), 70);
        EXPECT_EQ(alertText(), "");
        EXPECT_TRUE(log->contains("TeamFightNetModule: answer 20483/8 cut short; nothing is applied"));
    }

    // A whole result skips a troop row outside 0 to 4 and keeps the rest.
    fight(8, [](CommandMessage& m) {
        m.WriteByte(1);
        // Rows 9 and -1 have no class and are passed over without making the answer invalid; row 1
        // still brings its troop home, from 300 to 301.
        troopList({{9, 10}, {-1, 5}, {1, 1}})(m);
        m.WriteInt(1);
        m.WriteInt(5323);
        m.WriteInt(5);
    });
    EXPECT_EQ(homes(), (std::vector<int>{400, 301, 0, 50, 2000}));
    // 70 + 5 = 75, which also confirms that none of the cut bodies before left medals behind.
    EXPECT_EQ(medals(), 75);
}

TEST_F(TeamFightModules, TheOfferIsRefilledKeepingTheFirstEntryOfAnId) {
    TeamFightDataModule* data = TeamFightDataModule::GetsharedInstance();
    // An entry from before the answer; the size of 2 checked below shows that the new offer
    // replaces the old one instead of being added to it.
    data->AddTeamFightPointReward(99, 1, 1, 1);
    RecordingShop shop;
    net->setDelegate(&shop);
    startBusy();
    // An entry is written as its id, goods id, count and price. The third one repeats id 1, so the
    // map ends up with two entries and id 1 keeps goods 26012 and not 5005.
    fight(10, [](CommandMessage& m) {
        m.WriteShort(3);
        for (const auto& e : std::vector<std::vector<int>>{{1, 26012, 2, 10}, {2, 7001, 1, 40}, {1, 5005, 9, 9}})
            for (int v : e)
                m.WriteInt(v);
    });
    net->setDelegate(nullptr);
    const std::map<int, PointReward>& offer = data->GetTeamFightPointRewardMap();
    ASSERT_EQ(offer.size(), 2u);
    EXPECT_EQ(offer.at(1).goodsID, 26012);
    EXPECT_EQ(offer.at(1).count, 2);
    EXPECT_EQ(offer.at(1).price, 10);
    EXPECT_EQ(offer.at(2).goodsID, 7001);
    EXPECT_EQ(shop.calls, Strings{"offer"});
    EXPECT_FALSE(busy());

    // An offer announcing more entries than it carries changes nothing and tells no shop, yet ends the wait; an
    // empty one empties the offer.
    net->setDelegate(&shop);
    startBusy();
    // Announces 500 entries and carries one whole entry with id 4. That entry must not reach the
    // map, and the two from before stay.
    fight(10, [](CommandMessage& m) {
        m.WriteShort(500);
        for (int v : {4, 26012, 1, 5})
            m.WriteInt(v);
    });
    net->setDelegate(nullptr);
    EXPECT_EQ(data->GetTeamFightPointRewardMap().size(), 2u);
    EXPECT_EQ(data->GetTeamFightPointRewardMap().count(4), 0u);
    // Still the single call from the first answer; a second "offer" would mean the shop was told
    // of a list that was not applied.
    EXPECT_EQ(shop.calls, Strings{"offer"});
    EXPECT_FALSE(busy());
    // A count of 0 is a valid answer and not a cut one, so it clears the offer.
    fight(10, [](CommandMessage& m) { m.WriteShort(0); });
    EXPECT_TRUE(data->GetTeamFightPointRewardMap().empty());
}

TEST_F(TeamFightModules, ARefusedPurchaseSaysTheMedalsAreShortAndChangesNothing) {
    RecordingShop shop;
    net->setDelegate(&shop);
    startBusy();
    // A refusal is the result byte alone; it must not be taken for a cut answer, as the player is
    // to see the alert.
    fight(12, [](CommandMessage& m) { m.WriteByte(0); });
    net->setDelegate(nullptr);
    EXPECT_EQ(alertText(), "勋章不足.");
    EXPECT_FALSE(busy());
    EXPECT_TRUE(shop.calls.empty());
    EXPECT_EQ(medals(), 70);
}

} // namespace
