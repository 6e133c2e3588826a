// The special-offers window: opening and the offers answer, the group-buy and discount tabs with their progress,
// reduction, time, purchases and notices, the countdown, and buying with its gold and backpack checks and its
// answers, of which only the accepted one pays.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Engine/Sprite.h"
#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"
#include "GameFramework/GameClass/Modules/Storage/CCGroupBuyManage.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameClass/Modules/Storage/GroupBuyNetModule.h"
#include "GameFramework/GameLayer/GameMainLayer/GroupBuyLayer/GroupBuyLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Tests/Support/CityScreenSession.h"
#include "Tests/Support/ShellRecorder.h"

namespace {

std::string textOf(CCLabelTTFAutoResize* label) {
    return label ? label->getString() : "<none>";
}

// Drives the window inside a running city session. The tests put offers and purchase records
// straight into the group-buy manager, ask the window to show them, and read its labels, bar and
// buttons back. Two tests hand server answers to the net module, and the opening test delivers one
// through the session.
class GroupBuyLayerTest : public testing_support::CityScreenSession {
protected:
    // The base session has to be set up before the city is entered. The manager is then taken from
    // the session's hub, and offer and bought write through that pointer.
    void SetUp() override {
        CityScreenSession::SetUp();
        enter();
        groupBuy = hub->GetGroupBuyManage();
    }
    // The request for the offers goes out while this runs, so a test that counts commands must
    // clear the recorder before calling it, and a test interested only in later commands must
    // clear it afterwards.
    GroupBuyLayer* openWindow() {
        auto* window = GroupBuyLayer::create();
        addScreen(window, kTagGroupBuyLayer);
        settle();
        return window;
    }
    // An offer of the kind, held by the model.
    GroupInfo* offer(int kind, int count, int target, int limit = 2, int seconds = 600) {
        auto* made = new GroupInfo();
        // The group buy gets id 40 and the discount 41. The buying test relies on this when it
        // expects a request body holding the short 40.
        made->offerId = 40 + kind;
        made->goodsId = kind == 0 ? 20102 : 20103;
        made->kind = kind;
        made->price = 80;
        made->listPrice = 100;
        // For a group buy these two are the participants and the number needed. For a discount
        // they are the units sold and the stock. Zero as the second means no target or unlimited
        // stock.
        made->count = count;
        made->target = target;
        made->limit = limit;
        made->secondsLeft = seconds;
        // The manager receives the same pointer that is returned, so a test can change the held
        // offer in place and show it again without setting a new one.
        if (kind == 0)
            groupBuy->setGroupBuyInfo(made);
        else
            groupBuy->setDiscountInfo(made);
        return made;
    }
    // Puts in a purchase record of the kind with this many units. The window sets the count
    // against the offer's limit, so 2 with a limit of 2 reads as 2/2 and disables buying.
    void bought(int kind, int count) {
        auto* record = new PlayerGroupInfo();
        record->count = count;
        record->kind = kind;
        if (kind == 0)
            groupBuy->setPlayerGroupBuyInfo(record);
        else
            groupBuy->setPlayerDiscountInfo(record);
    }
    // The bar is a sprite stretched sideways: scale 0 is empty and 6.6 is full, so the expected
    // value is 6.6 times the filled share.
    static float fill(GroupBuyLayer* window) { return window->getProgressFill()->getScaleX(); }

    CCGroupBuyManage* groupBuy = nullptr;
};

TEST_F(GroupBuyLayerTest, OpeningAsksForTheOffersAndShowsTheNoticeUntilTheyArrive) {
    // Drops whatever entering the city recorded, so the list checked below holds the window's own
    // request alone.
    testing_support::ShellRecorder::clear();
    GroupBuyLayer* window = openWindow();
    EXPECT_EQ(swallowingPriority(window), "-128");
    // Exactly one request is expected. The assert also protects the next line, which indexes the
    // first command.
    ASSERT_EQ(testing_support::sentCommandNames(), std::vector<std::string>{"4116/3"});
    EXPECT_TRUE(testing_support::sentCommands()[0].body.empty());
    // The wait indicator stays up from the request until the answer has been taken in, which the
    // end of this test checks.
    EXPECT_TRUE(busy());
    EXPECT_TRUE(window->getNoticeLabel()->isVisible());
    EXPECT_EQ(textOf(window->getNoticeLabel()), "暂无团购信息,请随时留意");
    EXPECT_FALSE(window->getBuyButton()->isVisible());
    EXPECT_FALSE(window->getCountLabel()->isVisible());
    // With no offer to count down, the time fields hold dashes instead of a zero that would look
    // like an ended offer.
    EXPECT_EQ(textOf(window->getHoursLabel()), "--");
    EXPECT_FALSE(window->getTab(0)->isEnabled()) << "the group-buy tab is pressed";

    // On the discount tab, the answer brings the group-buy tab back, through the registered module.
    window->tabButtonCallBack(window->getTab(1));
    EXPECT_EQ(textOf(window->getNoticeLabel()), "暂无打折信息,请随时留意");
    // The order and width of the writes are the answer's layout. The 7 comes back as the shown
    // offer id, and the 50 and the later 20 come back as the target and the count, giving "20/50".
    deliver(4116, 4, [](CommandMessage& m) {
        m.WriteUByte(1);
        m.WriteUByte(1);
        m.WriteShort(7);
        m.WriteInt(20102);
        m.WriteUByte(0);
        m.WriteUByte(0);
        m.WriteInt(80);
        m.WriteInt(100);
        m.WriteInt(50);
        m.WriteInt(2);
        m.WriteString("");
        m.WriteString("2014-03-05 11:00:00");
        m.WriteInt(0);
        m.WriteInt(20);
        m.WriteInt(0);
    });
    // The delivered answer is worked off by the running frames, so a few ticks must pass before
    // its effects are checked.
    for (int i = 0; i < 4; ++i)
        tick();
    EXPECT_FALSE(busy());
    // Stops the test here if no offer is shown, because the next line reads through the pointer.
    ASSERT_NE(window->getShownOffer(), nullptr);
    EXPECT_EQ(window->getShownOffer()->kind, 0);
    EXPECT_EQ(window->getShownOfferId(), 7);
    EXPECT_FALSE(window->getNoticeLabel()->isVisible());
    EXPECT_TRUE(window->getBuyButton()->isVisible());
    EXPECT_EQ(textOf(window->getCountLabel()), "20/50");
}

TEST_F(GroupBuyLayerTest, TheGroupBuysBarAndStatusFollowItsParticipants) {
    // The bar is count / target × 6.6, held between 0 and full: 20/50 gives 0.4 × 6.6 = 2.64,
    // 60/50 stops at 6.6 and -5/50 stops at 0. The label keeps the raw numbers. A target of 0 must
    // not be divided by and counts as reached.
    const struct {
        int count;
        int target;
        const char* status;
        const char* label;
        float scale;
    } cases[] = {{20, 50, "还未达到团购要求加油", "20/50", 2.64f},
                 {60, 50, "已达到团购要求", "60/50", 6.6f},
                 {0, 0, "已达到团购要求", "0/0", 6.6f} /* no target: met */,
                 {-5, 50, "还未达到团购要求加油", "-5/50", 0.0f}};
    GroupBuyLayer* window = openWindow();
    // One window serves every case, so each pass also proves that the status, label and bar of the
    // case before are overwritten.
    for (const auto& c : cases) {
        offer(0, c.count, c.target);
        window->showGroupBuy();
        EXPECT_EQ(textOf(window->getStatusLabel()), c.status) << c.count << "/" << c.target;
        EXPECT_EQ(textOf(window->getCountLabel()), c.label);
        EXPECT_NEAR(fill(window), c.scale, 1e-4) << c.count << "/" << c.target;
        EXPECT_EQ(textOf(window->getPriceCaption()), "团购价:");
        EXPECT_EQ(textOf(window->getPriceLabel()), "80");
    }
}

TEST_F(GroupBuyLayerTest, TheReductionAndTheTimeLeftAreWholeNumbers) {
    // The reduction is the saved share of the list price with the fraction dropped: (99 - 66) / 99
    // is 33.3 percent and shows as 33. A list price of 0 would divide by zero, so it shows 0%,
    // even though the price of 5 is higher.
    const struct {
        int listPrice;
        int price;
        const char* reduction;
    } cases[] = {{100, 80, "折扣:20%"}, {99, 66, "折扣:33%"}, {0, 5, "折扣:0%"}};
    GroupBuyLayer* window = openWindow();
    for (const auto& c : cases) {
        // 3725 seconds is 1 × 3600 + 2 × 60 + 5, which gives each of the three time fields a
        // different value, so swapped labels would be noticed.
        GroupInfo* shown = offer(0, 1, 5, 2, 3725);
        shown->listPrice = c.listPrice;
        shown->price = c.price;
        window->showGroupBuy();
        EXPECT_EQ(textOf(window->getReductionLabel()), c.reduction);
        EXPECT_EQ(textOf(window->getListPriceLabel()), std::to_string(c.listPrice));
    }
    EXPECT_EQ(textOf(window->getHoursLabel()), "1");
    EXPECT_EQ(textOf(window->getMinutesLabel()), "2");
    EXPECT_EQ(textOf(window->getSecondsLabel()), "5");
    // No purchase record was set in this test, and a missing record counts as nothing bought out
    // of the limit of 2.
    EXPECT_EQ(textOf(window->getBoughtLabel()), "已购买:0/2");
    EXPECT_TRUE(window->getDescriptionLabel()->isVisible());
}

TEST_F(GroupBuyLayerTest, TheDiscountTabShowsItsStock) {
    // A stock of 0 means unlimited: the bar is full and the label shows the sold count alone.
    // Otherwise the bar is the sold share, so 5 of 10 gives 3.3. Sold out is a full bar too, and
    // only the status and label tell it from unlimited.
    const struct {
        int count;
        int stock;
        const char* status;
        const char* label;
        float scale;
    } cases[] = {{7, 0, "无限量供应", "7", 6.6f},
                 {5, 10, "所剩不多了,赶快抢购吧", "5/10", 3.3f},
                 {10, 10, "已卖完,请下次留意", "10/10", 6.6f}};
    GroupBuyLayer* window = openWindow();
    // The window opens on the group-buy tab, so the discount tab is chosen before any discount is
    // shown.
    window->tabButtonCallBack(window->getTab(1));
    for (const auto& c : cases) {
        offer(1, c.count, c.stock);
        window->showDiscount();
        EXPECT_FALSE(window->getNoticeLabel()->isVisible());
        EXPECT_EQ(textOf(window->getStatusLabel()), c.status) << c.stock;
        EXPECT_EQ(textOf(window->getCountLabel()), c.label);
        EXPECT_NEAR(fill(window), c.scale, 1e-4) << c.stock;
        EXPECT_EQ(textOf(window->getPriceCaption()), "折扣价:");
    }
    // A null takes the offer away. Showing the tab again must then bring back the notice, forget
    // the shown offer and hide the buy button, not leave the last case on screen.
    groupBuy->setDiscountInfo(nullptr);
    window->showDiscount();
    EXPECT_TRUE(window->getNoticeLabel()->isVisible());
    EXPECT_EQ(textOf(window->getNoticeLabel()), "暂无打折信息,请随时留意");
    EXPECT_EQ(window->getShownOffer(), nullptr);
    EXPECT_FALSE(window->getBuyButton()->isVisible());
}

TEST_F(GroupBuyLayerTest, TheLimitAndTheEndDisableBuying) {
    // Two seconds are left and two units allowed, so one more purchase reaches the limit and two
    // game seconds reach the end.
    offer(0, 20, 50, 2, 2);
    bought(0, 1);
    GroupBuyLayer* window = openWindow();
    window->showGroupBuy();
    EXPECT_TRUE(window->getBuyButton()->isEnabled());
    bought(0, 2);
    // The held offer is changed in place, as nothing is sent here. groupBuySuccess must read both
    // the new participant count and the new purchase record from the manager.
    groupBuy->getGroupBuyInfo()->count = 21;
    window->groupBuySuccess();
    EXPECT_EQ(textOf(window->getBoughtLabel()), "已购买:2/2");
    EXPECT_EQ(textOf(window->getCountLabel()), "21/50");
    EXPECT_FALSE(window->getBuyButton()->isEnabled());

    // A fresh limit, then the city's seconds run the offer out.
    bought(0, 0);
    window->showGroupBuy();
    // Buying has to be possible again first, or the disabled button at the end could still be due
    // to the limit and not to the time.
    ASSERT_TRUE(window->getBuyButton()->isEnabled());
    nextGameSecond();
    EXPECT_EQ(textOf(window->getSecondsLabel()), "1");
    EXPECT_TRUE(window->getBuyButton()->isEnabled());
    // The second game second takes the offer from 1 to 0. Buying stays open through the last
    // second and closes at 0, when the status changes as well.
    nextGameSecond();
    EXPECT_EQ(textOf(window->getSecondsLabel()), "0");
    EXPECT_FALSE(window->getBuyButton()->isEnabled());
    EXPECT_EQ(textOf(window->getStatusLabel()), "特价活动已截止");
}

TEST_F(GroupBuyLayerTest, BuyingNeedsThePriceInGoldAndRoomForADiscountUnit) {
    offer(0, 20, 50);
    // A stock of 0 is unlimited, so the discount can only be refused for gold or for room.
    offer(1, 0, 0);
    GroupBuyLayer* window = openWindow();
    window->showGroupBuy();
    set(5006, 79);
    // Forgets the request sent by opening, leaving only what the buy button sends.
    testing_support::ShellRecorder::clear();
    // 79 gold against a price of 80 is one short. The check is made before anything is sent, so
    // the player gets an alert and the server hears nothing.
    window->buyButtonCallBack(nullptr);
    EXPECT_EQ(alertText(), "金钱不足");
    EXPECT_TRUE(testing_support::sentCommandNames().empty());
    closeAlert();
    set(5006, 80);
    // Exactly the price is enough. The body is the offer id alone, 40 + 0 for the group buy.
    window->buyButtonCallBack(nullptr);
    const auto sent = testing_support::sentCommands();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name(), "4116/5");
    EXPECT_EQ(sent[0].body, testing_support::bodyOf([](CommandMessage& m) { m.WriteShort(40); }));
    EXPECT_TRUE(busy());

    window->tabButtonCallBack(window->getTab(1));
    CStorageDataManage* storage = hub->GetPlayStorageDataPointer();
    // Fills the backpack with 500 different goods, ids 30000 to 30499. The discount's 20103 is not
    // among them, so it would need a new place. The gold is still 80, because sending the first
    // request took nothing.
    for (int i = 0; i < 500; ++i)
        storage->AddGood(30000 + i, 1);
    testing_support::ShellRecorder::clear();
    window->buyButtonCallBack(nullptr);
    EXPECT_EQ(alertText(), "背包空间不足");
    EXPECT_TRUE(testing_support::sentCommandNames().empty());
    closeAlert();
    storage->AddGood(20103, 1); // held goods need no new place
    window->buyButtonCallBack(nullptr);
    EXPECT_EQ(testing_support::sentCommandNames(), std::vector<std::string>{"4116/5"});
}

TEST_F(GroupBuyLayerTest, ADiscountPurchaseUpdatesTheShownNumbers) {
    offer(1, 3, 10, 3);
    GroupBuyLayer* window = openWindow();
    window->tabButtonCallBack(window->getTab(1));
    set(5006, 500);
    // The answer goes straight to the module with no request before it. The first byte accepts and
    // the second is the kind, 1 for the discount; the price and the goods id follow.
    handTo(GroupBuyNetModule::GetsharedInstance(), 4116, 6, [](CommandMessage& m) {
        m.WriteUByte(1);
        m.WriteUByte(1);
        m.WriteUByte(6);
        m.WriteInt(80);
        m.WriteShort(20103);
        m.WriteShort(0);
    });
    // One accepted unit moves four numbers: sold 3 to 4, bought 0 to 1, gold 500 - 80 = 420, and
    // one piece of 20103 in storage.
    EXPECT_EQ(textOf(window->getCountLabel()), "4/10");
    EXPECT_EQ(textOf(window->getBoughtLabel()), "已购买:1/3");
    EXPECT_EQ(get(5006), 420);
    EXPECT_EQ(hub->GetPlayStorageDataPointer()->GetGoodCount(20103), 1);
}

// Both tabs' purchases by the buy button: every refusal the server gives pays no gold and stores nothing, the
// accepted purchase pays its price (and the discount stores its unit).
TEST_F(GroupBuyLayerTest, OnlyAPurchaseTheServerAcceptsPaysItsGold) {
    offer(0, 20, 50, 3);
    offer(1, 3, 10, 3);
    GroupBuyLayer* window = openWindow();
    CustomIndicator::sharedInstance()->StopRunning(); // the offers are held already
    CStorageDataManage* storage = hub->GetPlayStorageDataPointer();
    // The group buy is shown as the offers' arrival shows it, the discount by its tab.
    const struct {
        const char* tab;
        std::function<void()> show;
        int kind;
        int goods; // what the accepted purchase stores
    } tabs[] = {{"the group buy", [&] { window->showGroupBuy(); }, 0, 0},
                {"the discount", [&] { tap(window->getTab(1)); }, 1, 1}};
    for (const auto& t : tabs) {
        SCOPED_TRACE(t.tab);
        t.show();
        set(5006, 500);
        // 0 stands for the accepted answer and comes last. The gold therefore has to stay at 500
        // through four refusals, and the single payment then gives 420.
        for (const int error : {2, 3, 4, 9, 0}) {
            SCOPED_TRACE(error ? "refused with " + std::to_string(error) : std::string("accepted"));
            // Read afresh on every pass, so the storage check measures only the change made by
            // this one answer.
            const int held = storage->GetGoodCount(20103);
            testing_support::ShellRecorder::clear();
            // Every pass needs the button to work again, so this also proves that a refusal leaves
            // buying open.
            tap(window->getBuyButton());
            ASSERT_EQ(testing_support::sentCommandNames(), std::vector<std::string>{"4116/5"});
            handTo(GroupBuyNetModule::GetsharedInstance(), 4116, 6, [&](CommandMessage& m) {
                m.WriteUByte(error ? 0 : 1);
                // A refusal ends after its error code. An accepted answer carries the kind and the
                // price, and only a discount adds the two shorts with the goods id.
                if (error) {
                    m.WriteUByte(static_cast<unsigned char>(error));
                    return;
                }
                m.WriteUByte(static_cast<unsigned char>(t.kind));
                m.WriteUByte(6);
                m.WriteInt(80);
                if (t.kind == 1) {
                    m.WriteShort(20103);
                    m.WriteShort(0);
                }
            });
            EXPECT_FALSE(busy());
            EXPECT_EQ(get(5006), error ? 500 : 420);
            EXPECT_EQ(storage->GetGoodCount(20103), held + (error ? 0 : t.goods));
            // The alert is closed and the screen settled before the next pass, so that nothing
            // left over stands in the way of the next tap.
            closeAlert();
            settle();
        }
    }
}

} // namespace
