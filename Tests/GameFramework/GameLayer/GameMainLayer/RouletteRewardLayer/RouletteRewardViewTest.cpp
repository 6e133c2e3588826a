// The wheel-of-fortune screen and its prize slots, driven as the player and the game server drive them: opening asks
// for the list, the list's deliveries fill the ring, spins run the light to the won position on the 0.1 s steps,
// the free keys and the countdowns, the alerts of a full storage, of no key and of renewing (which renews only the
// prizes it asked about), and the slot's pictures and touches.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Engine/LabelTTF.h"
#include "Engine/MenuItem.h"
#include "Engine/Sprite.h"
#include "Framework/NetworkFramework/SocketConn/SocketManage.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CRightUINewTypeDataManage.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineImages.h"
#include "GameFramework/GameClass/Modules/Quest/RouletteRewardDataManage.h"
#include "GameFramework/GameClass/Modules/Quest/RouletteRewardNetModule.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/BackPackLayer/BackPackLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/RouletteRewardLayer/RewardView.h"
#include "GameFramework/GameLayer/GameMainLayer/RouletteRewardLayer/RouletteRewardView.h"
#include "GameFramework/GameLayer/GameMainLayer/ShopLayer/UseItemLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCSpriteAnimationLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Tests/Support/CityScreenSession.h"
#include "Tests/Support/QuestionRoad.h"
#include "Tests/Support/ShellRecorder.h"

namespace {

using testing_support::BodyWriter;

// The good counted as the wheel's key: its stored amount is what the key label totals, and it is
// the one item offered when a spin finds no key.
constexpr int kKey = 24124;

// One entry of the list answer. `won` goes out as a byte, 1 for a prize already taken, and the
// light's start skips such entries.
struct Prize {
    int id, count, won;
    // Any negative value makes list() use the entry's index in the vector, so a vector that has
    // lost an entry needs explicit positions to keep the others in place.
    int position = -1; // its place in the list when not given
};

// Plays both sides of the wheel: list() and spin() write the server's answers to command 4123,
// while openWheel() and the buttons produce the player's requests, read back through
// actionsSent(). A spin needs a list delivered before it, because the light picks its start from
// the prizes still unwon.
class WheelScreen : public testing_support::CityScreenSession {
protected:
    // The 20 in the first table is the gold price quoted by the renewal question, so the tests set
    // 10 gold for a refused renewal and 20 for one that is just covered.
    std::vector<assetbuilder::ConfigTable> extraTables() const override {
        assetbuilder::ConfigTable wheel("L_RouletteConfig", "RefreshTime RefreshCost DailyKey ExtraKey");
        wheel.row({7200, 20, 3, 4});
        assetbuilder::ConfigTable keys("L_RouletteKeyCost", "Count KeyCost");
        keys.row({1, 10});
        return {wheel, keys};
    }
    // The base names go in first and the money names are added to them. Money prizes carry the
    // short ids 0, 6 and 1 on the wheel but take their names from 5005, 5006 and 5027 here.
    void addNames(assetbuilder::PlistValue& names) const override {
        CityScreenSession::addNames(names);
        const auto goods = [&](const char* id, const char* name, const char* describe) {
            names.set(id, assetbuilder::PlistValue::dictionary().set("Name", name).set("Describe", describe).set(
                              "Other", ""));
        };
        goods("5005", "Silver", "Silver coins");
        goods("5006", "Gold", "Gold coins");
        goods("5027", "Coupons", "Coupon slips");
        // Descriptions of ordinary goods come from this second list. The detail panel shows "A
        // tonic" for 20102 but leaves the text empty for money, although the money entries above
        // have a Describe value.
        assets->write("LocalPlist/ProDescribe.plist",
                      assetbuilder::PlistValue::dictionary().set(
                          "20102", assetbuilder::PlistValue::dictionary().set("Name", "Tonic").set("Describe",
                                                                                                   "A tonic")));
    }
    // Equipment 6101 gets four different values, so a label showing the wrong property is noticed.
    // The panel's order is not the id order: its third label shows 5307 (4) and its fourth 5306
    // (3).
    void SetUp() override {
        CityScreenSession::SetUp();
        enter();
        storage = hub->GetPlayStorageDataPointer();
        LocalDataManage::GetIntance()->SetSingleKeyProperty(6101, {{5304, 12}, {5305, 7}, {5306, 3}, {5307, 4}});
    }

    RouletteRewardView* openWheel() {
        RouletteRewardView* view = RouletteRewardView::create();
        addScreen(view, kTagRouletteRewardView);
        settle();
        return view;
    }
    // The server's list answer with a prize per position (sixteen of goods 20102 unless given), handed over by
    // the socket's next tick and the model's next delivery.
    void list(const std::vector<Prize>& prizes, int cooldown = 600, int freeKeys = 2, int countdown = 0) {
        // The body has no field names, so the order and width of these writes are the format:
        // status byte, cooldown, an int, a short count, then id, count, won byte and position per
        // prize, and at the end the free keys and their countdown.
        deliver(4123, 2, [=](CommandMessage& m) {
            m.WriteByte(0);
            m.WriteInt(cooldown);
            m.WriteInt(0);
            m.WriteShort(static_cast<short>(prizes.size()));
            for (std::size_t i = 0; i < prizes.size(); ++i) {
                m.WriteInt(prizes[i].id);
                m.WriteInt(prizes[i].count);
                m.WriteByte(static_cast<char>(prizes[i].won));
                m.WriteInt(prizes[i].position < 0 ? static_cast<int>(i) : prizes[i].position);
            }
            m.WriteInt(freeKeys);
            m.WriteInt(countdown);
        });
        // The screen's own clocks run on during this time too. A test that counts ticks therefore
        // reads the cooldown back from the view instead of relying on the number it passed in.
        driver->runFor(1.1);
    }
    // Sixteen equal prizes with the listed positions marked as won. The positions index the vector
    // unchecked and must lie in 0 to 15.
    static std::vector<Prize> ring(std::vector<int> won = {}) {
        std::vector<Prize> prizes(16, Prize{20102, 3, 0});
        for (int w : won)
            prizes[w].won = 1;
        return prizes;
    }
    void spin(int index, int freeKeys = 1) {
        // After the status byte come seven ints. The first three are the prize, its count and the
        // ring position where the light must stop; the last is the number of free keys left.
        deliver(4123, 4, [=](CommandMessage& m) {
            m.WriteByte(0);
            for (int v : {20102, 3, index, 0, 0, 1, freeKeys})
                m.WriteInt(v);
        });
        // The light may already be moving within this second, so steps taken here are missing from
        // what stepsToPrize() counts afterwards. Tests that use spin() check the run index
        // instead.
        driver->runFor(1.0);
    }
    // Keeps the wheel's own command and drops the rest, so unrelated traffic of the session cannot
    // disturb the comparisons. Entries read "4123/1" for the list, "4123/3" for a spin and
    // "4123/5" for a renewal.
    std::vector<std::string> actionsSent() const {
        std::vector<std::string> names;
        for (const auto& c : testing_support::sentCommands())
            if (c.cmd == 4123) names.push_back(std::to_string(c.cmd) + "/" + std::to_string(c.action));
        return names;
    }
    // Steps of the light until the spin shows its prize (each 0.1 s).
    int stepsToPrize(RouletteRewardView* view) {
        // The limit of 100 ends the loop for a light that never stops; the expectations after the
        // call then fail instead of the test hanging. The longest spin used here takes 46 steps.
        int steps = 0;
        while (view->isRunning() && steps < 100) {
            driver->runFor(0.1);
            ++steps;
        }
        return steps;
    }
    static std::string text(CCLabelTTFAutoResize* label) { return label->getString(); }
    // Gives an empty string when the title is missing or is not a text label, since the cast
    // yields null in both cases. The button itself must exist.
    static std::string buttonTitle(CCMenuItemButton* button) {
        engine::LabelTTF* title = dynamic_cast<engine::LabelTTF*>(button->getTitle());
        return title ? title->getString() : "";
    }

    CStorageDataManage* storage = nullptr;
};

// The slots run clockwise from the top left, 44 points apart, with four starting on every side.
// Slot 3 is at x = 48 + 3 × 44 = 180, and slot 7 is three below the top right corner, at y = 221 −
// 3 × 44 = 89.
TEST_F(WheelScreen, OpeningAsksForTheListAndLaysOutTheRing) {
    RouletteRewardView* view = openWheel();
    EXPECT_EQ(RouletteRewardDataManage::m_delegate, view);
    EXPECT_EQ(actionsSent(), (std::vector<std::string>{"4123/1"}));
    EXPECT_TRUE(busy());
    EXPECT_EQ(view->getZOrder(), 2);
    const std::vector<std::pair<int, engine::Point>> places = {
        {0, {48, 221}}, {3, {180, 221}}, {4, {224, 221}}, {7, {224, 89}},
        {8, {224, 45}}, {11, {92, 45}},  {12, {48, 45}},  {15, {48, 177}},
    };
    for (const auto& place : places) {
        SCOPED_TRACE(place.first);
        EXPECT_EQ(view->getRingSlot(place.first)->getPosition(), place.second);
    }
    // This is the middle of the ring: (48 + 224) / 2 = 136 and (45 + 221) / 2 = 133.
    EXPECT_EQ(view->getCenterView()->getPosition(), engine::Point(136, 133));
    EXPECT_FLOAT_EQ(view->getCenterView()->getScale(), 1.3f);
    EXPECT_EQ(view->getRefreshButton()->getPosition(), engine::Point(420, 55));
    EXPECT_EQ(view->getStartButton()->getPosition(), engine::Point(290, 55));
    EXPECT_NE(driver->dump().find("命运之轮"), std::string::npos);

    // Without this the request sent by opening would still be recorded, and the second one could
    // not be told apart from it.
    testing_support::ShellRecorder::clear();
    RouletteRewardDataManage::GetInstance()->sendCTS(1);
    EXPECT_EQ(actionsSent(), (std::vector<std::string>{"4123/1"})) << "asked again while none is held";
}

// A spin lights two full rounds, then the way to the won position, then one step that shows the
// prize. From 2 to 5 that is 32 + 3 + 1 = 36 steps.
TEST_F(WheelScreen, TheLightStartsAtTheFirstUnwonPrizeAndStopsOnTheWonOne) {
    RouletteRewardView* view = openWheel();
    storage->AddGood(kKey, 4);
    // Positions 0 and 1 are already won, so the light begins at 2. The list must come after the
    // keys are stored for the label below to show all four.
    list(ring({0, 1}));
    EXPECT_EQ(view->getRunIndex(), 2);
    EXPECT_EQ(text(view->getKeyCountLabel()), "当前命运之匙总数:4");
    // Opening the screen may have played sounds of its own; after this, what is found below
    // belongs to the spin.
    clearSounds();
    spin(5);
    stepsToPrize(view);
    EXPECT_EQ(view->getSelectView(), view->getRingSlot(5));
    EXPECT_EQ(view->getRunIndex(), 2 + 36 + 1) << "36 steps of light, the last one shows the prize";
    EXPECT_TRUE(view->getRingSlot(5)->getSelectSprite()->isVisible());
    const std::vector<std::string> played = sounds();
    EXPECT_NE(std::find(played.begin(), played.end(), "Sound_Android/research.ogg"), played.end());
    // The result appears twice: in the detail panel on the right and in the won text. Both must
    // name the good with its count.
    EXPECT_EQ(text(view->getNameLabel()), "Tonic ×3");
    EXPECT_EQ(text(view->getWonName()), "Tonic ×3");
    EXPECT_TRUE(view->getWonCaption()->isVisible());
    EXPECT_EQ(text(view->getWonCaption()), "您受到命运之神的眷顾,获得了");
    EXPECT_EQ(storage->GetGoodCount(20102), 3) << "the prize, applied at delivery";
}

// A position the list leaves empty shows nothing and is passed over when the light picks its start.
TEST_F(WheelScreen, TheLightsStartPassesOverAnEmptyPosition) {
    RouletteRewardView* view = openWheel();
    list(ring());
    // Shows that slot 0 had a picture under the full list, so the hidden picture checked below is
    // really cleared by the shorter list and was not simply never set.
    ASSERT_TRUE(view->getRingSlot(0)->getInnerImage()->isVisible());
    // Position 0 is empty in both cases. With nothing else won the light starts at 1; with 1 won
    // as well it has to pass over both and starts at 2.
    const struct {
        const char* name;
        std::vector<int> won;
        int start;
    } cases[] = {{"the rest unwon", {}, 1}, {"the next one won", {1}, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Prize> prizes = ring(c.won);
        // Positions are fixed before the first entry is erased. Otherwise list() would number the
        // remaining fifteen from 0, and the gap would appear at position 15 instead of 0.
        for (std::size_t i = 0; i < prizes.size(); ++i)
            prizes[i].position = static_cast<int>(i);
        prizes.erase(prizes.begin());
        // Puts the model back into the state of waiting for a list, as after the wheel's reset,
        // before the next one is delivered.
        RouletteRewardDataManage::m_RouletteRewardDataIsNull = true;
        list(prizes);
        EXPECT_EQ(view->getRunIndex(), c.start);
        RewardView* empty = view->getRingSlot(0);
        EXPECT_FALSE(empty->getInnerImage()->isVisible());
        EXPECT_FALSE(empty->getInnerBg()->isVisible());
        EXPECT_EQ(empty->getGoodID(), 0);
        EXPECT_FALSE(empty->getIsWin());
        EXPECT_EQ(view->getRingSlot(1)->getGoodID(), 20102);
    }
}

// The run index is not set back between spins, so the two cases must run in this order on one
// view. The first, from 0 to 0, takes 32 + 0 + 1 = 33 steps and leaves 34. As 34 mod 16 is 2, the
// second needs 32 + 13 + 1 = 46 steps to reach 15 and leaves 34 + 46 + 1 = 81.
TEST_F(WheelScreen, ASecondSpinStartsWhereTheLightWasLeft) {
    RouletteRewardView* view = openWheel();
    list(ring());
    ASSERT_EQ(view->getRunIndex(), 0);
    RouletteRewardDataManage* data = RouletteRewardDataManage::GetInstance();
    const struct {
        int index, steps, runIndexAfter;
    } spins[] = {{0, 33, 34}, {15, 46, 81}};
    for (const auto& s : spins) {
        SCOPED_TRACE(s.index);
        // The result is put straight into the model and shown by hand. No answer has to be
        // delivered, so no time passes before the step count is read.
        data->setIndex(s.index);
        view->showReward();
        EXPECT_EQ(view->getRunTimes(), s.steps - 1) << "the first step runs at once";
        stepsToPrize(view);
        EXPECT_EQ(view->getRunIndex(), s.runIndexAfter);
        EXPECT_EQ(view->getSelectView(), view->getRingSlot(s.index));
    }
}

// With free keys left a spin needs no stored key and the count is shown. With none left, the
// countdown takes the place of the count and the need rises to one key.
TEST_F(WheelScreen, FreeKeysAndTheirCountdown) {
    RouletteRewardView* view = openWheel();
    list(ring(), 600, 2, 0);
    EXPECT_TRUE(view->getFreeCountLabel()->isVisible());
    EXPECT_EQ(text(view->getFreeCountLabel()), "免费2次");
    EXPECT_EQ(text(view->getKeysNeededLabel()), "需要命运之匙:0");
    EXPECT_FALSE(view->getFreeTimeLabel()->isVisible());

    RouletteRewardDataManage::m_RouletteRewardDataIsNull = true;
    RouletteRewardDataManage::GetInstance()->setDailyKey(0);
    // 3600 seconds would read 01:00:00; the label shows 00:59:59 because the update takes off the
    // first second as it starts.
    RouletteRewardDataManage::GetInstance()->setRefreshTime(3600);
    view->updataFreeTimes();
    EXPECT_TRUE(view->getFreeTimeLabel()->isVisible());
    EXPECT_FALSE(view->getFreeCountLabel()->isVisible());
    EXPECT_EQ(text(view->getFreeTimeLabel()), "距离下次免费钥匙:00:59:59") << "one tick at once";
    EXPECT_EQ(text(view->getKeysNeededLabel()), "需要命运之匙:1");
}

// When the cooldown runs out, the held prizes count as gone and the view itself sends the list
// request, without any touch.
TEST_F(WheelScreen, TheWheelsResetAsksForANewList) {
    RouletteRewardView* view = openWheel();
    list(ring(), 2, 2, 0);
    ASSERT_FALSE(view->getBoRefresh());
    // Part of the two seconds has passed inside list(), so the number of ticks to expect is taken
    // from what is left now.
    const int before = view->getCooldown();
    testing_support::ShellRecorder::clear();
    int ticks = 0;
    // Stops at the first request, or after five ticks if none comes, so a reset that fails to ask
    // ends in a failed comparison and not an endless loop.
    while (actionsSent().empty() && ticks < 5) {
        driver->runFor(1.0);
        ++ticks;
    }
    EXPECT_EQ(ticks, before) << "the tick that reaches 0";
    EXPECT_TRUE(RouletteRewardDataManage::m_RouletteRewardDataIsNull);
    EXPECT_EQ(actionsSent(), (std::vector<std::string>{"4123/1"}));
}

// Both conditions fail at first, with a full storage and neither a stored nor a free key. The
// alert speaks of the storage, which shows that room is checked before the key.
TEST_F(WheelScreen, SpinningNeedsRoomAndAKey) {
    RouletteRewardView* view = openWheel();
    list(ring(), 600, 0, 100);
    // A new id on every pass makes each addition a separate entry; adding more of one good would
    // raise its count without filling the storage. The limit is 500 plus the extra places.
    for (int i = 0; storage->getAllStorageCount() < 500 + storage->getExStorageCount(); ++i)
        storage->AddGood(30000 + i, 1);
    testing_support::ShellRecorder::clear();
    view->pressBTNStartReward(view->getStartButton());
    EXPECT_EQ(alertText(), "背包容量不足,请及时清理或扩充背包容量.");
    EXPECT_EQ(alertType(), 0);
    EXPECT_EQ(buttonTitle(CustomAlertLayer::sharedInstance()->getConfirmButton()), "背包");
    EXPECT_EQ(buttonTitle(CustomAlertLayer::sharedInstance()->getCancelButton()), "取消");
    clearSounds();
    pressAlertOK();
    engine::Node* backpack = screen(kTagBackPackLayer);
    ASSERT_NE(dynamic_cast<BackPackLayer*>(backpack), nullptr);
    EXPECT_EQ(backpack->getZOrder(), 99);
    const std::vector<std::string> played = sounds();
    EXPECT_NE(std::find(played.begin(), played.end(), "Sound_Android/resource.ogg"), played.end());
    // Confirming this alert leads to the backpack and must not send the spin that was refused.
    EXPECT_TRUE(actionsSent().empty());
    GeneralLayerManager::getInstance()->closeLayer(backpack, true);

    // Emptying the storage makes room but brings no key, so the same press now gets as far as the
    // key check.
    storage->GetAllStorageGoods().clear();
    view->pressBTNStartReward(view->getStartButton());
    EXPECT_EQ(alertText(), "命运之匙不足,请购买");
    pressAlertOK();
    UseItemLayer* items = dynamic_cast<UseItemLayer*>(screen(kTagUseItemLayer));
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->getZOrder(), 99);
    EXPECT_EQ(items->getMenuTouchPriorty(), -138);
    EXPECT_EQ(items->getItemIds(), (std::vector<int>{kKey}));
    EXPECT_TRUE(actionsSent().empty());
}

// A free key lets the spin go out although none is stored. The badge count drops by one at the
// press, before the server has answered.
TEST_F(WheelScreen, AFreeSpinLowersTheBadgeOnceAndSends) {
    RouletteRewardView* view = openWheel();
    list(ring(), 600, 2, 0);
    CRightUINewTypeDataManage* badges = hub->GetRightNewTypeData();
    // Raises the badge first, so that there is at least one to take away and the comparison does
    // not depend on how the session starts.
    badges->up_downClientType(10002, true);
    const int badge = badges->getClientTypeCount(10002);
    testing_support::ShellRecorder::clear();
    view->pressBTNStartReward(view->getStartButton());
    EXPECT_EQ(badges->getClientTypeCount(10002), badge - 1);
    EXPECT_EQ(actionsSent(), (std::vector<std::string>{"4123/3"}));
    EXPECT_TRUE(busy());
}

// The gold is checked after the question is confirmed, not before it is asked: with 10 gold the
// player still gets the question about 20, and the refusal follows as a second alert.
TEST_F(WheelScreen, RenewingAsksAndChecksTheGold) {
    RouletteRewardView* view = openWheel();
    list(ring());
    set(5006, 10);
    testing_support::ShellRecorder::clear();
    view->pressBTNRefresh(view->getRefreshButton());
    EXPECT_EQ(alertText(), "您需要花费20金币才能刷新,确定吗?");
    pressAlertOK();
    settle();
    // The second alert is opened from the confirmation of the first, so the first gets time to
    // finish before the text is read.
    driver->runFor(0.5);
    EXPECT_EQ(alertText(), "金币不足,无法改变命运之轮的奖品");
    EXPECT_EQ(alertType(), 1);
    EXPECT_TRUE(actionsSent().empty());
    closeAlert();
    settle();

    set(5006, 20);
    // 20 gold against a price of 20: an exact balance is enough.
    view->pressBTNRefresh(view->getRefreshButton());
    pressAlertOK();
    EXPECT_EQ(actionsSent(), (std::vector<std::string>{"4123/5"}));
    // The renewed list, as its delivery shows it, lights every slot for half a second.
    view->showRewardList();
    for (int i = 0; i < 16; ++i)
        EXPECT_TRUE(view->getRingSlot(i)->getSelectSprite()->isVisible()) << i;
    // Half a second plus one frame at 30 frames a second, so the timer that turns the lights off
    // has certainly come due.
    driver->runFor(0.5 + 1.0 / 30);
    for (int i = 0; i < 16; ++i)
        EXPECT_FALSE(view->getRingSlot(i)->getSelectSprite()->isVisible()) << i;
    // The same call without a renewal before it: the mark left by the renewal was used up by the
    // first list and must not light the ring again.
    view->showRewardList();
    EXPECT_FALSE(view->getRingSlot(0)->getSelectSprite()->isVisible()) << "only the list after a renewal";
}

// Between the question and its confirmation the wheel can spin, reset or receive new prizes. In
// each of these cases the confirmation must send nothing, although the 20 gold would pay for it.
TEST_F(WheelScreen, TheRenewalQuestionRenewsOnlyThePrizesItAskedAbout) {
    set(5006, 20);
    // The lambdas below hold this variable by reference, so every road works on the view it opened
    // itself.
    RouletteRewardView* view = nullptr;
    // Each road opens the wheel without a list, so that it asks for one (and the closing of the last road left
    // the socket).
    const auto openWithoutList = [&] {
        // The flag is static and outlives the view. Left as the previous road had it, the new
        // screen might find a list held and not ask.
        RouletteRewardDataManage::m_RouletteRewardDataIsNull = true;
        view = openWheel();
    };
    // A spin was asked for, another answer stopped the busy indicator, and renewing was asked before the result.
    const auto askDuringSpinRequest = [&] {
        openWithoutList();
        list(ring());
        tap(view->getStartButton());
        deliver(4116, 2, [](CommandMessage& m) { m.WriteUByte(2); });
        driver->runFor(1.0);
        ASSERT_FALSE(busy());
        tap(view->getRefreshButton());
    };
    // Renewing asked on a list whose reset is two seconds away.
    const auto askBeforeReset = [&] {
        openWithoutList();
        list(ring(), 3);
        tap(view->getRefreshButton());
    };
    const std::string question = "您需要花费20金币才能刷新,确定吗?";
    // Every road gives its name, how the question is brought up, the expected text, what happens
    // underneath it, the answer tapped, the requests expected after it, and a last check.
    const std::vector<testing_support::QuestionRoad> roads = {
        {"the spin's result lands",
         askDuringSpinRequest,
         question,
         [&] { spin(5); },
         testing_support::QuestionRoad::Tap::Ok,
         {},
         [&] { EXPECT_TRUE(log->contains("RouletteRewardView::RefreshReward: the wheel is spinning, nothing sent")); }},
        {"the wheel resets and waits for its list",
         askBeforeReset,
         question,
         [&] { driver->runFor(3.0); },
         testing_support::QuestionRoad::Tap::Ok,
         {},
         [&] {
             // The three seconds outlast the cooldown, so the list is already dropped while the
             // question is still open.
             EXPECT_TRUE(RouletteRewardDataManage::m_RouletteRewardDataIsNull);
             EXPECT_TRUE(
                 log->contains("RouletteRewardView::RefreshReward: the prizes asked about are gone, nothing sent"));
         }},
        {"the reset's new list is shown",
         askBeforeReset,
         question,
         [&] {
             // A new list is held again here, so testing for a missing list would not be enough.
             // The confirmation must notice that these are not the prizes the question was about.
             driver->runFor(3.0);
             list(ring({0}));
         },
         testing_support::QuestionRoad::Tap::Ok,
         {},
         [&] {
             EXPECT_TRUE(
                 log->contains("RouletteRewardView::RefreshReward: the prizes asked about are gone, nothing sent"));
         }},
    };
    for (const testing_support::QuestionRoad& road : roads) {
        // Two roads expect the same message, so one left over from the road before would let the
        // next pass without writing its own.
        log->clear();
        testing_support::runQuestionRoad(road, *driver);
        // The busy indicator is shared by the whole session. One still running for this road's
        // request would carry over into the next.
        view->pressBTNCloseBtn();
        CustomIndicator::sharedInstance()->StopRunning();
    }
}

// Money and ordinary goods use the name and the single description; equipment shows four values
// and its own description label instead. Equipment comes before the pet so that there are visible
// values for the pet to hide.
TEST_F(WheelScreen, PrizeTextsByKind) {
    RouletteRewardView* view = openWheel();
    list(ring());
    const struct {
        int id;
        const char* name;
        const char* describe;
    } cases[] = {{0, "Silver ×5", ""}, {1, "Coupons ×5", ""}, {6, "Gold ×5", ""}, {20102, "Tonic ×5", "A tonic"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        view->updateRightViewWithGoodsId(c.id, 5);
        EXPECT_EQ(text(view->getNameLabel()), c.name);
        EXPECT_EQ(text(view->getDescriptionLabel()), c.describe);
        EXPECT_FALSE(view->getValueLabel(0)->isVisible());
    }
    view->updateRightViewWithGoodsId(6101, 1);
    EXPECT_EQ(text(view->getValueLabel(0)), "12");
    EXPECT_EQ(text(view->getValueLabel(1)), "7");
    EXPECT_EQ(text(view->getValueLabel(2)), "4") << "stamina";
    EXPECT_EQ(text(view->getValueLabel(3)), "3") << "intelligence";
    EXPECT_TRUE(view->getValueLabel(0)->isVisible());
    EXPECT_TRUE(view->getEquipDescriptionLabel()->isVisible());
    EXPECT_FALSE(view->getDescriptionLabel()->isVisible());
    view->updateRightViewWithGoodsId(46001, 1);
    EXPECT_FALSE(view->getValueLabel(0)->isVisible()) << "a pet hides the values";
}

// Closing has to undo two registrations: the model's static pointer to the view, which would
// otherwise dangle, and the net module's place among the socket's delegates.
TEST_F(WheelScreen, ClosingLeavesTheSocketAndClearsTheDelegate) {
    RouletteRewardView* view = openWheel();
    view->disappear(view->getCloseButton());
    driver->runFor(0.5);
    EXPECT_EQ(screen(kTagRouletteRewardView), nullptr);
    EXPECT_EQ(RouletteRewardDataManage::m_delegate, nullptr);
    // The socket's list is read later than the screen's, to leave time for the module's removal to
    // be carried out.
    driver->runFor(0.6);
    int registered = 0;
    // Counts the entries instead of searching for one, so a module registered twice and removed
    // once would still show.
    for (CmdHandleDelegate* listed : SocketManage::Instance()->getDelegates())
        registered += listed == RouletteRewardNetModule::GetsharedInstance() ? 1 : 0;
    EXPECT_EQ(registered, 0);
}

// The frame depends on the group of ten an id falls in, and the round id that opens a group has
// none: 21119 still gets a frame, 21110 and 21020 do not. The second and third frames are swapped
// between the two families: 21025 gives color_6, but 21125 gives color_7.
TEST(WheelSlotFrames, GemsAndRunesByRange) {
    const struct {
        int id;
        const char* frame;
    } cases[] = {{21015, "eq_color_9.png"}, {21025, "eq_color_6.png"}, {21035, "eq_color_7.png"},
                 {21045, "eq_color_8.png"}, {21115, "eq_color_9.png"}, {21125, "eq_color_7.png"},
                 {21135, "eq_color_6.png"}, {21145, "eq_color_8.png"}, {21020, ""},
                 {21110, ""},               {21119, "eq_color_9.png"}, {21010, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(RewardView::findsImageSeqId(c.id), c.frame);
    }
}

TEST_F(WheelScreen, ASlotsPicturesAndTouches) {
    RouletteRewardView* view = openWheel();
    RewardView* slot = view->getRingSlot(3);
    // The ids the wheel uses for money are not picture names; each is translated to the good that
    // stands for that money before the picture is chosen.
    const struct {
        int id;
        const char* picture;
    } money[] = {{0, "5005.png"}, {6, "5006.png"}, {1, "5027.png"}};
    for (const auto& m : money) {
        slot->setInnerViewImage(m.id);
        EXPECT_EQ(slot->getInnerImage()->getResourceName(), m.picture);
    }
    // Money has no grade of its own, so id 0 takes the same background as good 5323.
    slot->setInnerBg(0);
    ASSERT_NE(slot->getInnerBg(), nullptr);
    EXPECT_EQ(slot->getInnerBg()->getResourceName(), GetGoodsBGImg(5323));
    // The animation belongs to the ids strictly between 21600 and 22000. Both limits and their
    // inner neighbours are tried, and the id is set first because setSpareImage() decides by the
    // good the slot holds.
    for (int id : {21600, 21601, 21999, 22000}) {
        SCOPED_TRACE(id);
        slot->setGoodID(id);
        slot->setSpareImage(true);
        EXPECT_EQ(slot->getSpareAnimation() != nullptr, id == 21601 || id == 21999);
    }
    slot->setSpareImage(false);
    EXPECT_EQ(slot->getSpareAnimation(), nullptr);

    // This slot gets a picture and an animation but no background. Hiding then affects the
    // animation and leaves the picture, which differs from a slot filled by a list.
    RewardView* bare = view->getRingSlot(4);
    bare->setInnerViewImage(20102);
    bare->setGoodID(21601);
    bare->setSpareImage(true);
    bare->hideAllView();
    EXPECT_TRUE(bare->getInnerImage()->isVisible()) << "no background: the picture stays";
    EXPECT_FALSE(bare->getSpareAnimation()->isVisible());

    // No list held: a touch only clicks.
    clearSounds();
    slot->PressBTNBG(nullptr);
    EXPECT_FALSE(slot->getLightenSprite()->isVisible());
    EXPECT_EQ(sounds(), (std::vector<std::string>{"Sound_Android/click.ogg"}));

    list(ring());
    // The same touch as before, now with a list held: the slot lights up, becomes the touched one
    // and fills the detail panel.
    slot->PressBTNBG(nullptr);
    EXPECT_TRUE(slot->getLightenSprite()->isVisible());
    EXPECT_EQ(view->m_touchView, slot);
    EXPECT_EQ(text(view->getNameLabel()), "Tonic ×3");
    // One slot is lit at a time, so touching the centre must put out slot 3.
    view->getCenterView()->PressBTNBG(nullptr);
    EXPECT_FALSE(slot->getLightenSprite()->isVisible());
    EXPECT_TRUE(view->getCenterView()->getLightenSprite()->isVisible());
    EXPECT_EQ(text(view->getNameLabel()), "Tonic ×3") << "the centre leaves the detail panel";
}

} // namespace
