// The VIP configuration's lookups, the map wrapper, and the VIP state: emptied and asked for again, the answer
// stored for the own player (a second one updating it in place) and given to the own profile, the remaining time
// of the membership, and a gift pack claimed once, its prizes granted in order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameFramework/GameClass/Modules/VIP/MapManager.h"
#include "Tests/GameFramework/GameClass/Modules/VIP/VIPFixture.h"

namespace vip_testing {
namespace {

using testing_support::bodyOf;
using testing_support::sentCommands;

// The map has a single cursor shared by lookups and iteration, so a lookup made inside a
// ToFirst/Next loop would move the loop's position.
TEST(MapManager, AddingAnExistingKeyKeepsTheStoredValueAndLookupsMoveTheCursor) {
    MapManager<int, int*> map;
    int first = 1, second = 2, third = 3;
    EXPECT_TRUE(map.AddToMap(5, &first));
    EXPECT_FALSE(map.AddToMap(5, &second)) << "the caller keeps the value not stored";
    EXPECT_TRUE(map.AddToMap(2, &third));
    EXPECT_EQ(map.GetFromMap(5), &first);
    EXPECT_EQ(map.GetFromMap(9), nullptr);
    EXPECT_TRUE(map.isEndItr()) << "a missed lookup leaves the cursor past the end";
    std::vector<int> keys;
    for (map.ToFirst(); !map.isEndItr(); map.Next())
        keys.push_back(map.CurItr().first);
    // Key 5 was added before key 2, yet the walk gives 2 first: iteration goes by key, not by
    // insertion.
    EXPECT_EQ(keys, (std::vector<int>{2, 5}));
    // After the loop the cursor is at the end; the existence check moves it to key 2, which is why
    // CurItem then yields the value 3.
    EXPECT_TRUE(map.IsExistInMap(2));
    EXPECT_EQ(*map.CurItem(), 3);
    map.ClearAll();
    EXPECT_TRUE(map.empty());
}

using VIPConfiguration = VIPTest;

// A level is the highest one whose needed points are reached, so the edges are tested from both
// sides: 1639 is still 5 and 1640 is 6. Fewer than 100 points, negative ones included, give 0.
TEST_F(VIPConfiguration, LevelsAndPacksAreLookedUpByPoints) {
    CVIPLocalDataManage* config = CVIPLocalDataManage::GetIntance();
    const std::pair<int, int> levels[] = {{-5, 0}, {0, 0},    {99, 0},    {100, 1},   {150, 1},
                                          {200, 2}, {1639, 5}, {1640, 6}, {99999, 6}};
    for (const auto& l : levels)
        EXPECT_EQ(config->GetVIPLevel(l.first), l.second) << l.first << " points";

    struct Pack {
        int points;
        // At 1000 points packs 1, 2 and 3 are all within reach and 3 is chosen, although pack 2
        // asks for more points. Below 100 the lookup returns null, which the loop turns into id 0.
        int id;
    } const packs[] = {{99, 0}, {100, 1}, {299, 1}, {300, 3}, {1000, 3}, {5000, 3}};
    for (const Pack& p : packs) {
        const CVIPGift* now = config->GetVIPGiftNow(p.points);
        EXPECT_EQ(now ? now->ID : 0, p.id) << p.points << " points: the higher id wins over a lower Point";
    }
    const CVIPGift* third = config->GetVIPGift(3);
    ASSERT_NE(third, nullptr);
    ASSERT_EQ(third->prizes.size(), 1u) << "the empty and the two-part piece are ignored";
    EXPECT_EQ(third->prizes[0].prizeClass, 1);
    EXPECT_EQ(third->prizes[0].prizeID, 2);
    EXPECT_EQ(third->prizes[0].prizeNum, 3);
}

using VIPStateProtocol = VIPTest;

TEST_F(VIPStateProtocol, RefreshEmptiesTheStateAndAsksForItAgain) {
    // The state is filled first, with pack 1 marked as received, so that each getter checked below
    // has something to lose.
    state({1, 500, "2014-03-01 10:00:00", "2014-03-10 10:00:00", 1, 1});
    ASSERT_TRUE(vip->IsVIP(kPlayer));
    // Drops the commands recorded so far; otherwise the count of one below would include those
    // sent before the refresh.
    testing_support::ShellRecorder::clear();
    vip->RefreshVIP();
    EXPECT_FALSE(vip->IsVIP(kPlayer));
    EXPECT_EQ(vip->GetVIPLevel(kPlayer), 0);
    EXPECT_EQ(vip->VIPPoint(kPlayer), 0);
    EXPECT_FALSE(vip->IsGetVIPGift(1, kPlayer));
    const auto sent = sentCommands();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name(), "4121/1");
    EXPECT_EQ(sent[0].target, static_cast<unsigned>(kPlayer));
    EXPECT_TRUE(sent[0].body.empty());
    EXPECT_FALSE(busy());
}

// Membership comes from the flag alone and the level from the points alone. The ends and rests
// imply a server time of 2014-03-05 10:00:00: an end one day later leaves 86400 seconds, one an
// hour earlier gives -3600 while the player still counts as VIP.
TEST_F(VIPStateProtocol, TheAnswerIsTheOwnPlayersStateAndItsProfiles) {
    struct Case {
        const char* what;
        VIPState state;
        bool isVip;
        int level;
        long rest;
    } const cases[] = {
        {"a running membership", {1, 450, "2014-03-01 10:00:00", "2014-03-06 10:00:00", 0, 0}, true, 3, 86400},
        {"flag 2 is no membership", {2, 450, "", "2014-03-06 10:00:00", 0, 0}, false, 3, 0},
        {"an end that has passed", {1, 100, "", "2014-03-05 09:00:00", 0, 0}, true, 1, -3600},
        {"points without a membership", {0, 2000, "", "", 0, 0}, false, 6, 0},
    };
    for (const Case& c : cases) {
        state(c.state);
        EXPECT_EQ(vip->IsVIP(kPlayer), c.isVip) << c.what;
        EXPECT_EQ(vip->GetVIPLevel(kPlayer), c.level) << c.what;
        EXPECT_EQ(vip->VIPPoint(kPlayer), c.state.points) << c.what;
        EXPECT_EQ(vip->VIPRestTime(kPlayer), c.rest) << c.what;
        ASSERT_NE(profile(), nullptr);
        EXPECT_EQ(profile()->vipPoints, c.state.points) << c.what;
        // The profile keeps the flag as sent, so for flag 2 it holds 2 while IsVIP says false.
        EXPECT_EQ(profile()->vipShown, c.state.isVip) << c.what;
    }
    EXPECT_EQ(vip->VIPPoint(kPlayer + 1), 0) << "an unknown player";

    log->clear();
    answer(2, [](CommandMessage& b) {
        b.WriteUByte(0);
        b.WriteUByte(5);
    });
    EXPECT_TRUE(log->hasLine("errorCode:5\n")) << log->dump();

    // Cut short: nothing is applied.
    vip->RefreshVIP();
    // The body stops after the points, before the two dates. The refresh just before emptied the
    // state, so IsVIP would turn true only if part of this answer had been applied.
    answer(2, [](CommandMessage& b) {
        b.WriteUByte(1);
        b.WriteUByte(1);
        b.WriteInt(900);
    });
    EXPECT_FALSE(vip->IsVIP(kPlayer));
}

// Points decide which pack is current: 150 gives pack 1, 350 gives pack 3. The received mark is
// therefore only meaningful together with the points, and reaching a new pack opens a claim again.
TEST_F(VIPStateProtocol, AReceivedPackCountsOnlyWhileItIsTheCurrentOne) {
    state({1, 150, "", "2014-04-01 00:00:00", 1, 0});
    EXPECT_FALSE(vip->IsGetVIPGift(1, kPlayer)) << "not marked received";
    EXPECT_TRUE(vip->IsCanGetVIPGift(kPlayer));
    state({1, 150, "", "2014-04-01 00:00:00", 1, 1});
    EXPECT_TRUE(vip->IsGetVIPGift(1, kPlayer));
    EXPECT_FALSE(vip->IsCanGetVIPGift(kPlayer));
    state({1, 350, "", "2014-04-01 00:00:00", 0, 0});
    EXPECT_FALSE(vip->IsGetVIPGift(1, kPlayer)) << "pack 3 is current from 300 points";
    EXPECT_TRUE(vip->IsCanGetVIPGift(kPlayer)) << "the points reached a pack with another id";
}

TEST_F(VIPStateProtocol, APackIsClaimedOnceAndItsPrizesGranted) {
    set(5005, 0);
    set(5006, 10);
    // 150 points are enough for pack 1, so it is the missing membership alone that refuses the
    // claim, and it does so before anything is sent.
    state({0, 150, "", "", 0, 0});
    testing_support::ShellRecorder::clear();
    EXPECT_FALSE(vip->GetVIPGift(kPlayer)) << "not VIP";
    EXPECT_TRUE(sentCommands().empty());

    state({1, 150, "", "2014-04-01 00:00:00", 0, 0});
    testing_support::ShellRecorder::clear();
    EXPECT_TRUE(vip->GetVIPGift(kPlayer));
    EXPECT_TRUE(busy());
    const auto sent = sentCommands();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name(), "4121/3");
    // The caller passes only the player; the pack id in the request, 1, comes from the 150 points.
    EXPECT_EQ(sent[0].body, bodyOf([](CommandMessage& b) { b.WriteInt(1); }));

    answer(4, [](CommandMessage& b) {
        b.WriteUByte(0);
        b.WriteUByte(3);
    });
    EXPECT_FALSE(busy());
    EXPECT_TRUE(vip->IsCanGetVIPGift(kPlayer)) << "a failure changes nothing";
    EXPECT_DOUBLE_EQ(get(5005), 0);

    // Pack 1 holds "0=0=1000,6=0=50": silver goes from 0 to 1000 and gold from 10 to 60. The same
    // answer marks the pack as received, so the next claim is refused locally without a command.
    granted(1);
    EXPECT_DOUBLE_EQ(get(5005), 1000);
    EXPECT_DOUBLE_EQ(get(5006), 60);
    EXPECT_TRUE(vip->IsGetVIPGift(1, kPlayer));
    EXPECT_FALSE(vip->IsCanGetVIPGift(kPlayer));
    testing_support::ShellRecorder::clear();
    EXPECT_FALSE(vip->GetVIPGift(kPlayer));
    EXPECT_TRUE(sentCommands().empty());
}

} // namespace
} // namespace vip_testing
