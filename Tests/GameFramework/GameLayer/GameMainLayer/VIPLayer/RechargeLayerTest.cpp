// The recharge screen: opening (the indicator only while no list has arrived, the list asked for again, the screen
// as the data manager's delegate), the packages placed in their rows by type and id with their texts and discounts,
// the pay channel read from and written to the game settings, the toggles hidden in four store channels, an
// exchange confirmed and sent (only an accepted one takes the gold), a store package handed to the shell and its gold
// credited.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Dictionary.h"
#include "Engine/PropertyList.h"
#include "Engine/String.h"
#include "GameFramework/GameClass/GeneralClass/GameRecordModule.h"
#include "GameFramework/GameLayer/GameMainLayer/VIPLayer/RechargeLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/SelectedButton.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "GameFramework/GamePlatform/MarketConfigData.h"
#include "Tests/GameFramework/GameClass/Modules/VIP/RechargeFixture.h"
#include "Tests/GameFramework/GameLayer/GeneralLayer/ScreenFixture.h"

namespace vip_testing {
namespace {

using testing_support::bodyOf;
using testing_support::sentCommands;
using testing_support::SentCommand;
using testing_support::ShellRecorder;

// Fixture for the recharge screen. The store channel and the stored pay type have to be in place
// before open, since the screen reads them as it opens; a test that changes either closes the
// screen and opens a new one.
class RechargeScreen : public RechargeTest {
protected:
    RechargeLayer* screen = nullptr;

    void SetUp() override {
        RechargeTest::SetUp();
        launch(509);
    }
    void TearDown() override {
        // The market settings were loaded from this test's own file, so they are dropped before
        // the base takes its parts down and the next test loads afresh.
        MarketConfigData::DestroyInstance();
        RechargeTest::TearDown();
    }
    // The store channel the shell reports at launch, with its market settings.
    void launch(int market) {
        assetbuilder::PlistValue markets = testing_support::GameAssets::marketConfig();
        for (const char* other : {"503", "522", "523", "524"})
            markets.set(other, testing_support::GameAssets::texts(
                                   {{"ServerListAddr", "127.0.0.1"}, {"GAME_Money_Unit", "%.1f NT"}}));
        assets->write("LocalPlist_General/MarketConfig.plist", markets);
        // Both singletons keep what they loaded, so they go before the new channel is answered and
        // initMarket reads it; the calls made by the launch itself are then cleared, so that a
        // test counts its own.
        MarketAPI::DestroyInstance();
        MarketConfigData::DestroyInstance();
        ShellRecorder::answer("getMarketType", std::to_string(market));
        MarketAPI::GetSharedInstance()->initMarket();
        ShellRecorder::clear();
    }
    static engine::Dictionary* settings() { return GameRecordModule::SharedIntance()->getGameSettings(); }
    static void setPayType(const char* value) {
        if (value)
            settings()->setObject(engine::String::create(value), "lastPayType");
        else
            settings()->removeObjectForKey("lastPayType");
    }
    // The screen as the top bar opens it, its slide-in done.
    RechargeLayer* open() {
        screen = RechargeLayer::create();
        GeneralLayerManager::getInstance()->AddLayerToCurScene(screen, 2, kTagRechargeLayer);
        driver->runFor(0.35);
        return screen;
    }
    // The pointer is dropped at once because the layer may be freed; the extra frame lets the
    // removal finish before another screen opens.
    void close() {
        screen->removeview();
        screen = nullptr;
        driver->frame();
    }
    // Per slot: "tag amount/price/discount" (an empty slot keeps the tag -1), or "-" for a hidden picture.
    std::vector<std::string> slots() const {
        std::vector<std::string> shown;
        for (int i = 0; i < RechargeLayer::kSlotCount; ++i) {
            const RechargeLayer::Slot& slot = screen->getSlot(i);
            // Hidden slots are told apart from empty ones: with pay type 0 the gold row after its
            // first slot is hidden, while an unused visible slot reads "-1 //".
            if (!slot.picture->isVisible()) {
                shown.push_back("-");
                continue;
            }
            shown.push_back(std::to_string(slot.picture->getTag()) + " " + slot.amount->getString() + "/" +
                            slot.price->getString() + "/" + slot.discount->getString());
        }
        return shown;
    }
    // Expects exactly one command since the last clear, of that name and addressed to the player.
    // It returns a value, so it cannot use ASSERT; with nothing sent it gives back an empty
    // command instead of reading past the end.
    SentCommand only(const char* name) const {
        const auto sent = sentCommands();
        EXPECT_EQ(sent.size(), 1u);
        if (sent.empty()) return {};
        EXPECT_EQ(sent[0].name(), name);
        EXPECT_EQ(sent[0].target, static_cast<unsigned>(kPlayer));
        return sent[0];
    }
};

TEST_F(RechargeScreen, BeforeTheFirstListItWaitsUnderTheIndicatorAndAsksAgain) {
    ASSERT_TRUE(money->listPending);
    open();
    EXPECT_TRUE(busy());
    EXPECT_TRUE(only("4119/1").body.empty());
    EXPECT_EQ(money->delegate, static_cast<MoreMoneyDataManageDelegate*>(screen));
    EXPECT_EQ(screen->getTitle()->getString(), "金币兑换");
    EXPECT_EQ(screen->getContentSize().width, 480);
    EXPECT_EQ(screen->getContentSize().height, 320);
    EXPECT_NE(driver->dump().find("image_back4.png"), std::string::npos);

    // A package starts with id, type, price and amount: id 3 of type 0, selling 1000 for 10, lands
    // in the first slot as "3 1000/10/".
    list({{3, 0, 10, 1000, ""}});
    EXPECT_FALSE(busy()) << "the first list stops the indicator";
    EXPECT_EQ(slots()[0], "3 1000/10/");
    close();
    EXPECT_EQ(money->delegate, nullptr) << "closing stops listening";
}

TEST_F(RechargeScreen, AfterTheFirstListItShowsThePackagesAtOnce) {
    list({{3, 0, 10, 1000, ""}});
    open();
    EXPECT_FALSE(busy());
    EXPECT_EQ(slots()[0], "3 1000/10/");
    EXPECT_EQ(only("4119/1").name(), "4119/1");
    ShellRecorder::clear();
    // The screen fills its slots from the first list it gets. A later one changes the price in the
    // data manager to 20, while the shown slot stays at 10.
    list({{3, 0, 20, 2000, ""}});
    EXPECT_EQ(slots()[0], "3 1000/10/") << "a later list only refreshes the data";
    EXPECT_FLOAT_EQ(money->GetRechargeInfo(3)->price, 20);
    close();
}

TEST_F(RechargeScreen, PackagesGoToTheirRowInAscendingId) {
    struct Case {
        const char* what;
        const char* payType;
        std::vector<Package> packages;
        std::vector<std::string> slots;
    };
    // Seven ids in mixed order for a row of six: the sort by id decides which is left out, here
    // 17, and not the order of arrival.
    const std::vector<Package> sevenExchanges = {{17, 0, 7, 70, ""}, {11, 0, 1, 10, ""}, {16, 0, 6, 60, ""},
                                                 {12, 0, 2, 20, ""}, {15, 0, 5, 50, ""}, {13, 0, 3, 30, ""},
                                                 {14, 0, 4, 40, ""}};
    const Case cases[] = {
        {"seven exchanges show the six lowest ids",
         "1",
         sevenExchanges,
         {"11 10/1/", "12 20/2/", "13 30/3/", "14 40/4/", "15 50/5/", "16 60/6/", "-1 //", "-1 //", "-1 //", "-1 //",
          "-1 //", "-1 //"}},
        {"mixed types, store prices in the market's unit",
         "1",
         {{1, 0, 10.9f, 120, ""},
          {2, 0, 5, 120, ""},
          {5, 1, 4.99f, 500.4f, "a"},
          {6, 101, 0, 30, ""},
          {7, 1, 9.99f, 1100, "b"},
          {9, 0, 3, 50, ""}},
         {"1 120/11/多送20%", "2 120/5/", "9 50/3/", "-1 //", "-1 //", "-1 //", "5 500/$4.99/", "7 1100/$9.99/多送120%",
          "-1 //", "-1 //", "-1 //", "-1 //"}},
        {"pay type 0 shows only the first gold slot",
         "0",
         {{5, 1, 4.99f, 500, "a"}, {7, 1, 9.99f, 1100, "b"}},
         {"-1 //", "-1 //", "-1 //", "-1 //", "-1 //", "-1 //", "5 500/$4.99/", "-", "-", "-", "-", "-"}},
    };
    // Slots 0 to 5 are the exchange row (type 0) and 6 to 11 the gold row (type 1); a package of
    // type 101 goes to neither. Amounts are shown whole, 500.4 as 500. The data is cleared first
    // because packages of the case before would otherwise mix with the new ones.
    for (const Case& c : cases) {
        money->ClearData();
        list(c.packages);
        setPayType(c.payType);
        open();
        EXPECT_EQ(slots(), c.slots) << c.what;
        close();
    }
}

TEST_F(RechargeScreen, FourStoreChannelsHideThePayChoice) {
    struct Case {
        int market;
        bool shown;
    } const cases[] = {{509, true}, {503, false}, {522, false}, {523, false}, {524, false}};
    for (const Case& c : cases) {
        launch(c.market);
        open();
        for (int tag : {RechargeLayer::kMopayTag, RechargeLayer::kGooglePlayTag}) {
            EXPECT_EQ(screen->getPayToggle(tag)->isVisible(), c.shown) << c.market;
            EXPECT_EQ(screen->getPayLabel(tag)->isVisible(), c.shown) << c.market;
        }
        close();
    }
    EXPECT_EQ(screen, nullptr);
}

// An absent setting counts as pay type 0, so a new player gets the same toggle as one who stored
// "0".
TEST_F(RechargeScreen, ThePayChannelIsKeptInTheGameSettings) {
    struct Case {
        const char* stored;
        int payType;
        int selectedTag;
    } const cases[] = {{"1", 1, RechargeLayer::kGooglePlayTag}, {"0", 0, RechargeLayer::kMopayTag},
                       {nullptr, 0, RechargeLayer::kMopayTag}};
    for (const Case& c : cases) {
        setPayType(c.stored);
        open();
        EXPECT_EQ(screen->getPayType(), c.payType) << (c.stored ? c.stored : "missing");
        ASSERT_NE(screen->getSelectedPayButton(), nullptr);
        EXPECT_EQ(screen->getSelectedPayButton()->getTag(), c.selectedTag);
        EXPECT_TRUE(screen->getSelectedPayButton()->isSelected());
        close();
    }

    setPayType("0");
    open();
    screen->getPayToggle(RechargeLayer::kGooglePlayTag)->activate();
    EXPECT_EQ(screen->getPayType(), 1);
    EXPECT_FALSE(screen->getPayToggle(RechargeLayer::kMopayTag)->isSelected());
    EXPECT_TRUE(screen->getPayToggle(RechargeLayer::kGooglePlayTag)->isSelected());
    // Read back from the file and not from memory, while the screen is still open, so a save put
    // off until closing would not pass.
    engine::Dictionary* onDisk = engine::dictionaryWithContentsOfFile(assets->writable() + "GameSetting.plist");
    ASSERT_NE(onDisk, nullptr);
    EXPECT_EQ(onDisk->valueForKey("lastPayType")->str(), "1") << "saved at once";
    close();
    open();
    EXPECT_EQ(screen->getSelectedPayButton()->getTag(), RechargeLayer::kGooglePlayTag);
    close();
}

TEST_F(RechargeScreen, AnExchangeIsConfirmedThenSent) {
    list({{3, 0, 10.9f, 1000, ""}, {4, 0, 500, 9000, ""}});
    set(5006, 100);
    set(5005, 0);
    open();
    ShellRecorder::clear();

    screen->btnRechargePressed(screen->getSlot(1).picture);
    EXPECT_EQ(alertText(), "金币不足,请充值!");
    EXPECT_TRUE(sentCommands().empty());
    closeAlert();

    screen->btnRechargePressed(screen->getSlot(0).picture);
    EXPECT_EQ(alertText(), "确认充值?");
    EXPECT_EQ(CustomAlertLayer::sharedInstance()->getAlertType(), AlertTypeConfirmCancel);
    EXPECT_TRUE(sentCommands().empty()) << "nothing goes out before the OK";
    CustomAlertLayer::sharedInstance()->BtnOKAction(nullptr);
    EXPECT_TRUE(busy());
    EXPECT_EQ(only("4119/5").body, bodyOf([](CommandMessage& b) { b.WriteInt(3); }));

    // Accepted answer: a 1, then the package id. Price and amount are not sent, so they come from
    // the package with that id: 100 gold less 10 is 90 (the fraction of 10.9 is dropped), and 1000
    // silver is added.
    answer(6, [](CommandMessage& b) {
        b.WriteUByte(1);
        b.WriteInt(3);
    });
    EXPECT_FALSE(busy());
    EXPECT_EQ(alertText(), "兑换成功");
    EXPECT_DOUBLE_EQ(get(5006), 90);
    EXPECT_DOUBLE_EQ(get(5005), 1000);
    closeAlert();
    close();
}

// An exchange the server refuses, with any of its errors, takes no gold and gives no silver; the accepted one
// takes the price and gives the amount.
TEST_F(RechargeScreen, OnlyAnAcceptedExchangeTakesTheGold) {
    list({{3, 0, 10.9f, 1000, ""}});
    set(5006, 100);
    set(5005, 0);
    open();
    // -1 stands for the accepted answer and comes last, since it is the one that changes the
    // balances; the refusals before it are checked against the untouched 100 and 0.
    for (const int error : {1, 2, 7, -1}) {
        SCOPED_TRACE(error);
        ShellRecorder::clear();
        driver->tap(screen_test::centreOf(screen->getSlot(0).picture));
        ASSERT_EQ(alertText(), "确认充值?");
        // The alert needs its opening time before its button can be hit by a real tap; the wait at
        // the end of the round does the same for its closing, so that the next tap reaches the
        // slot.
        driver->runFor(0.35);
        driver->tap(screen_test::centreOf(CustomAlertLayer::sharedInstance()->getConfirmButton()));
        only("4119/5");
        // A refusal is a 0 and an error byte, an acceptance a 1 and the package id.
        answer(6, [error](CommandMessage& b) {
            b.WriteUByte(error < 0 ? 1 : 0);
            if (error < 0)
                b.WriteInt(3);
            else
                b.WriteUByte(static_cast<unsigned char>(error));
        });
        EXPECT_FALSE(busy());
        EXPECT_DOUBLE_EQ(get(5006), error < 0 ? 90 : 100);
        EXPECT_DOUBLE_EQ(get(5005), error < 0 ? 1000 : 0);
        closeAlert();
        driver->runFor(0.35);
    }
    close();
}

TEST_F(RechargeScreen, AStorePackageGoesToTheShellAndItsGoldIsCredited) {
    // The shell call carries the ID kept under LastloginInfo, here 12, beside the package id 5,
    // its price 4.99 and its amount 500.0.
    engine::Dictionary* last = engine::Dictionary::create();
    last->setObject(engine::String::create("12"), "ID");
    settings()->setObject(last, "LastloginInfo");
    setPayType("1");
    list({{5, 1, 4.99f, 500, "a"}});
    set(5006, 100);
    open();
    ShellRecorder::clear();
    screen->btnRechargePressed(screen->getSlot(RechargeLayer::kGoldSlot).picture);
    EXPECT_TRUE(busy());
    EXPECT_EQ(alertText(), "") << "no confirmation";
    EXPECT_EQ(ShellRecorder::lines(), (std::vector<std::string>{"marketGotoRecharge(5, 12, 501, 4.99, 500.0, 1)"}));

    // The answer carries the amount itself, 500, in place of a package id; it is added to the 100
    // gold.
    answer(10, [](CommandMessage& b) {
        b.WriteUByte(1);
        b.WriteInt(500);
    });
    EXPECT_FALSE(busy());
    EXPECT_EQ(alertText(), "充值成功");
    EXPECT_DOUBLE_EQ(get(5006), 600);
    closeAlert();

    // A press on an empty slot does nothing.
    ShellRecorder::clear();
    // The slot after the one package is visible but has tag -1, so there is no package to look up.
    screen->btnRechargePressed(screen->getSlot(RechargeLayer::kGoldSlot + 1).picture);
    EXPECT_TRUE(ShellRecorder::lines().empty());
    EXPECT_FALSE(busy());
    close();
}

TEST_F(RechargeScreen, TheExtendedListFillsAndRevealsItsSlots) {
    list({});
    setPayType("0");
    open();
    // Pay type 0 opened the screen with the gold row's later slots hidden. Package 8 falls in the
    // second gold slot, which has to be shown again; the four after it stay hidden.
    answer(12, listBody({{1, 0, 2, 120, ""}, {7, 1, 1.5f, 500, "x"}, {8, 1, 2.5f, 600, "y"}}));
    // Discounts are those of the normal list, which does not hold package 1.
    EXPECT_EQ(slots(), (std::vector<std::string>{"1 120/2/", "-1 //", "-1 //", "-1 //", "-1 //", "-1 //",
                                                 "7 500/$1.50/", "8 600/$2.50/", "-", "-", "-", "-"}));
    // From here no screen listens, and the refusal has to get through the data manager without a
    // delegate. No value is checked after it: getting through is the check.
    money->delegate = nullptr;
    answer(2, [](CommandMessage& b) {
        b.WriteUByte(0);
        b.WriteUByte(9);
    });
    close();
}

} // namespace
} // namespace vip_testing
