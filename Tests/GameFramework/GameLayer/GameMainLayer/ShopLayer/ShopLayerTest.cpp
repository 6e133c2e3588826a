// The shop window: its three tabs and grids (the honour tab waiting for the honour list), the count box kept to
// what can be paid, the purchase checks and confirmations with their requests, the currency choice and the ways
// to the recharge, special-offer and backpack windows, and the purchase questions acting on what they asked about.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Engine/FakeKeyboard.h"
#include "Engine/LabelTTF.h"
#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/HonorInfo.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameClass/Modules/Military/BarbackNetModule.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/BackPackLayer/BackPackItemView.h"
#include "GameFramework/GameLayer/GameMainLayer/BackPackLayer/BackPackLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BKScrollLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BKSingleGoods.h"
#include "GameFramework/GameLayer/GameMainLayer/GroupBuyLayer/GroupBuyLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/ShopLayer/ShopLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/VIPLayer/RechargeLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/SelectedButton.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Tests/Support/CityScreenSession.h"
#include "Tests/Support/QuestionRoad.h"
#include "Tests/Support/ShellRecorder.h"

namespace {

using testing_support::bodyOf;
using testing_support::SentCommand;

// Gives an empty string for a null button, a missing title or a title that is not a text label, so
// a comparison fails with readable text instead of crashing.
std::string title(CCMenuItemButton* button) {
    auto* label = button ? dynamic_cast<engine::LabelTTF*>(button->getTitle()) : nullptr;
    return label ? label->getString() : "";
}

// Three offers and two balances small enough to reach every limit: 250 gold buys eight of 20101 at
// 30, and 30 vouchers buy three at 10. Tests change a balance or the honour points where they need
// another limit.
class Shop : public testing_support::CityScreenSession {
protected:
    void SetUp() override {
        CityScreenSession::SetUp();
        enter();
        config = LocalDataManage::GetIntance();
        storage = hub->GetPlayStorageDataPointer();
        lord = hub->GetLordDataManagePointer();
        offer(20101, 1, 30, 10);  // domestic, both currencies
        // A voucher price of 0 means the offer cannot be paid with vouchers at all, not that it is
        // free.
        offer(20102, 1, 50, 0);   // domestic, gold only
        offer(20103, 0, 40, 20);  // military
        set(5006, 250);
        set(5027, 30);
    }
    // An offer needs both parts: the properties hold the tab it belongs to and its two prices, and
    // the entry in the buy list puts it on sale. The price keys 5006 and 5027 are also the ids of
    // the two balances.
    void offer(int id, int domestic, int gold, int vouchers) {
        config->SetSingleKeyProperty(id, {{5023, static_cast<float>(domestic)}, {5006, static_cast<float>(gold)},
                                          {5027, static_cast<float>(vouchers)}});
        // The braces set the fields not named here to zero, so no random value reaches the shop.
        ProBuyList entry{};
        entry.goodsId = id;
        entry.firstFlag = 1;
        config->AddProBuyList(id, entry);
    }
    ShopLayer* openShop() {
        ShopLayer* shop = ShopLayer::create();
        GeneralLayerManager::getInstance()->AddLayerToCurScene(shop, 2, kTagShopLayer);
        settle();
        // Requests and sounds made by opening are dropped, so tests can count from zero and read
        // sent()[0] as the first thing their own action caused.
        testing_support::ShellRecorder::clear();
        clearSounds();
        return shop;
    }
    // Reaches the first page of the current grid. An index past its slots throws from at() and so
    // fails the test at once.
    static void select(ShopLayer* shop, int index) {
        shop->getCurrentGrid()->slotsOnPage(0).at(static_cast<std::size_t>(index))->pressBTN();
    }
    // Goes through the keyboard, so the box applies its limits as it does for a player. Tests that
    // need a count beyond the limit call setText() directly, which leaves the text as given.
    static void type(ShopLayer* shop, const std::string& text) {
        shop->getCountBox()->setText("");
        shop->getCountBox()->openKeyboard();
        engine::FakeKeyboard::shared()->type(text);
        shop->getCountBox()->closeKeyboard();
    }
    static std::vector<SentCommand> sent() { return testing_support::sentCommands(); }
    // Gives the answer straight to the net module, so its effect is there when the call returns.
    // push() takes the longer way through the socket and needs ticks.
    void honourList() {
        handTo(BarbackNetModule::GetsharedInstance(), 4110, 69, [](CommandMessage& m) { honours(m, {3, 4}); });
    }
    // Honour entries: id, cost 500 (the first) or 900, equipment 8101 or 8201.
    static void honours(CommandMessage& m, const std::vector<int>& ids) {
        // The order and widths are the format: a short count, then a short id, an int cost and an
        // int equipment id per record.
        m.WriteShort(static_cast<short>(ids.size()));
        for (std::size_t i = 0; i < ids.size(); ++i) {
            m.WriteShort(static_cast<short>(ids[i]));
            // Cost and equipment follow the place in the list, not the id. With {4, 3} it is
            // record 4 that costs 500, which is enough for the reordered lists below.
            m.WriteInt(i == 0 ? 500 : 900);
            m.WriteInt(i == 0 ? 8101 : 8201);
        }
    }
    // A command of the server through the shell's socket, dispatched.
    void push(unsigned short cmd, unsigned short action, const testing_support::BodyWriter& write) {
        // The command is only queued here; the two ticks let the socket pick it up and the module
        // handle it before the caller looks at the result.
        deliver(cmd, action, write);
        tick();
        tick();
    }

    LocalDataManage* config = nullptr;
    CStorageDataManage* storage = nullptr;
    CLordDataManage* lord = nullptr;
};

TEST_F(Shop, ItOpensOnTheDomesticTabWithGoldChosen) {
    ShopLayer* shop = openShop();
    const char* titles[] = {"内政商品", "军事商品", "荣誉装备"};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(title(shop->getTabButton(i)), titles[i]);
    EXPECT_FALSE(shop->getTabButton(0)->isEnabled());
    BKScrollLayer* grid = shop->getCurrentGrid();
    ASSERT_EQ(grid, shop->getGrid(0));
    EXPECT_EQ(grid->getGoodType(), BKSingleGoods::GOOD_SHOP_DOMESTIC);
    EXPECT_EQ(grid->getPosition(), engine::Point(55, 40));
    EXPECT_EQ(grid->getGoodsList(), (std::vector<int>{20101, 20102}));
    const std::vector<BKSingleGoods*> slots = grid->slotsOnPage(0);
    // A page has all its slots even when there are fewer offers: two goods here, six slots.
    ASSERT_EQ(slots.size(), 6u) << "6 slots a page";
    // Neighbours are 84 apart, and slot 3 lies 82 below slot 0, which makes three slots to a line.
    EXPECT_FLOAT_EQ(slots[1]->getPosition().x - slots[0]->getPosition().x, 84);
    EXPECT_FLOAT_EQ(slots[0]->getPosition().y - slots[3]->getPosition().y, 82) << "2 lines";
    EXPECT_EQ(shop->getSelectedGoodsId(), 20101) << "the first offer is pressed";
    EXPECT_EQ(shop->getItemView()->getItemViewType(), BackPackItemView::kCompactView);
    EXPECT_TRUE(shop->isPayWithGold());
    EXPECT_TRUE(shop->getGoldChoice()->isSelected());
    EXPECT_STREQ(shop->getCountBox()->getText(), "1");
    EXPECT_EQ(title(shop->getBuyButton()), "购买");
    EXPECT_FALSE(shop->getHonorLabel()->isVisible());

    // Changing the tab hides the old grid and presses the first offer of the new one, so the
    // selection never stays on a good that is out of sight.
    shop->tabButtonCallBack(shop->getTabButton(1));
    EXPECT_EQ(shop->getCurrentGrid()->getGoodType(), BKSingleGoods::GOOD_SHOP_MILITARY);
    EXPECT_EQ(shop->getCurrentGrid()->getGoodsList(), std::vector<int>{20103});
    EXPECT_FALSE(shop->getGrid(0)->isVisible());
    EXPECT_EQ(shop->getSelectedGoodsId(), 20103);
}

// The honour records come from the server, so the tab has no grid until they arrive. The points
// are known locally and are shown at once.
TEST_F(Shop, TheHonourTabAsksForTheListOnceAndShowsThePoints) {
    lord->SetPlayerProperty(OperateType_Set, 5320, 700);
    ShopLayer* shop = openShop();
    shop->tabButtonCallBack(shop->getTabButton(2));
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].name(), "4110/68");
    EXPECT_TRUE(sent()[0].body.empty());
    EXPECT_EQ(shop->getGrid(2), nullptr) << "until the answer";
    EXPECT_TRUE(shop->getHonorLabel()->isVisible());
    EXPECT_TRUE(shop->getHonorIcon()->isVisible());
    EXPECT_EQ(shop->getHonorLabel()->getString(), "拥有荣誉点:700");

    honourList();
    ASSERT_NE(shop->getGrid(2), nullptr);
    // The answer both builds the grid and switches to it, as its tab is the open one, and the
    // first record is selected without a touch.
    EXPECT_EQ(shop->getCurrentGrid(), shop->getGrid(2));
    EXPECT_EQ(shop->getCurrentGrid()->getGoodType(), BKSingleGoods::GOOD_HONOR);
    ASSERT_NE(shop->getSelectedHonor(), nullptr);
    EXPECT_EQ(shop->getSelectedHonor()->honorId, 3);
    // An exchange is for a single piece, so the count box and its label go away; they return with
    // the other tabs.
    EXPECT_FALSE(shop->getCountBox()->isVisible());
    EXPECT_FALSE(shop->getCountLabel()->isVisible());
    EXPECT_EQ(title(shop->getBuyButton()), "兑换");

    shop->tabButtonCallBack(shop->getTabButton(0));
    EXPECT_FALSE(shop->getHonorLabel()->isVisible());
    EXPECT_TRUE(shop->getCountBox()->isVisible());
    // Leaving the tab drops the chosen record, so the buy button cannot act on an honour offer
    // while goods are shown.
    EXPECT_EQ(shop->getSelectedHonor(), nullptr);
    testing_support::ShellRecorder::clear();
    shop->tabButtonCallBack(shop->getTabButton(2));
    EXPECT_TRUE(sent().empty()) << "the list is asked once";
    EXPECT_EQ(shop->getCurrentGrid(), shop->getGrid(2));

    // A list that arrives again replaces the records: the kept grid is rebuilt on the new ones.
    honourList();
    ASSERT_NE(shop->getSelectedHonor(), nullptr);
    // Compares addresses, not ids: both lists have the same content, and an id check would also
    // pass for a pointer to a record that the new list replaced.
    EXPECT_EQ(shop->getSelectedHonor(), LocalDataManage::GetIntance()->GetHonorInfoBy(0));
    shop->buyButtonCallBack();
    EXPECT_EQ(alertText(), "确定要使用荣誉点兑换吗?");
}

// The limit is the balance divided by the price, rounded down: 250 / 30 gives 8. A smaller number
// stays as typed, and a letter is dropped.
TEST_F(Shop, TheCountIsKeptToWhatThePlayerCanPay) {
    ShopLayer* shop = openShop(); // 20101 at 30 gold, 250 gold held
    const struct {
        const char* typed;
        const char* kept;
    } cases[] = {{"9", "8"}, {"12345", "8"}, {"3a", "3"}, {"8", "8"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        type(shop, c.typed);
        EXPECT_STREQ(shop->getCountBox()->getText(), c.kept);
    }
    set(5006, 100000);
    // 100000 gold would pay for 3333 pieces, so the balance does not limit 1234; the fifth digit
    // is cut by the length of the box alone.
    type(shop, "12345");
    EXPECT_STREQ(shop->getCountBox()->getText(), "1234") << "four digits at most";

    // The callback changes the currency and selected() sets the mark, two things that a touch does
    // together.
    shop->selectVolumeCallBack();
    shop->getVoucherChoice()->selected();
    type(shop, "9");
    EXPECT_STREQ(shop->getCountBox()->getText(), "3") << "30 vouchers at 10";
}

// setText() gets round the limit of the count box, so every refusal of the buy button can be
// reached. None of them may send a request.
TEST_F(Shop, BuyingChecksTheCountTheRoomAndTheBalance) {
    ShopLayer* shop = openShop();
    // Zero and an empty box are treated alike, as no count entered.
    for (const char* count : {"0", ""}) {
        shop->getCountBox()->setText(count);
        shop->buyButtonCallBack();
        EXPECT_EQ(alertText(), "请输入购买数量");
        EXPECT_EQ(alertType(), 1);
        closeAlert();
    }
    // A count this large ends without an alert and without a request, unlike the cases around it.
    shop->getCountBox()->setText("100001");
    shop->buyButtonCallBack();
    EXPECT_EQ(alertText(), "");
    EXPECT_TRUE(sent().empty());

    // 9 × 30 = 270 against 250 gold, one piece more than the box would have accepted from the
    // keyboard.
    shop->getCountBox()->setText("9");
    shop->buyButtonCallBack();
    EXPECT_EQ(alertText(), "金币不足,请充值!");
    closeAlert();

    shop->selectVolumeCallBack();
    shop->getCountBox()->setText("4");
    shop->buyButtonCallBack();
    EXPECT_EQ(alertText(), "点券不足") << "4 × 10 vouchers against 30";
    closeAlert();
    EXPECT_TRUE(sent().empty());

    // A new id for every good, so each takes a place of its own until all 500 are in use.
    for (int id = 30001; storage->GetAllStorageGoods().size() < 500; ++id)
        storage->AddGood(id, 1);
    // One piece at 10 vouchers is within the 30 held, so the full storage is the one reason left
    // to refuse.
    shop->getCountBox()->setText("1");
    shop->buyButtonCallBack();
    EXPECT_EQ(alertText(), "背包容量不足,请及时清理或扩充背包容量.");
    EXPECT_EQ(alertType(), 0);
    EXPECT_EQ(title(CustomAlertLayer::sharedInstance()->getConfirmButton()), "背包");
    EXPECT_EQ(title(CustomAlertLayer::sharedInstance()->getCancelButton()), "取消");
    EXPECT_TRUE(sent().empty());
    clearSounds();
    pressAlertOK();
    auto* backpack = dynamic_cast<BackPackLayer*>(screen(kTagBackPackLayer));
    ASSERT_NE(backpack, nullptr);
    EXPECT_EQ(backpack->getZOrder(), 99);
    const std::vector<std::string> played = sounds();
    EXPECT_NE(std::find(played.begin(), played.end(), "Sound_Android/resource.ogg"), played.end());
    EXPECT_EQ(screen(kTagShopLayer), shop) << "the shop stays";
    EXPECT_TRUE(sent().empty());
}

// The two currencies differ in the question and in the last byte of the request, 6 for gold and 1
// for vouchers. Three pieces fit both balances: 90 of 250 gold, and exactly the 30 vouchers.
TEST_F(Shop, ConfirmedPurchasesSendTheOfferAndThePayType) {
    const struct {
        bool vouchers;
        const char* question;
        int payType;
    } cases[] = {{false, "确定要使用金币购买吗?", 6}, {true, "确定要使用点券购买吗?", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.payType);
        ShopLayer* shop = openShop();
        if (c.vouchers) {
            shop->selectVolumeCallBack();
            shop->getVoucherChoice()->selected();
        }
        shop->getCountBox()->setText("3");
        shop->buyButtonCallBack();
        EXPECT_EQ(alertText(), c.question);
        EXPECT_EQ(alertType(), 0);
        EXPECT_TRUE(sent().empty());
        pressAlertOK();
        ASSERT_EQ(sent().size(), 1u);
        EXPECT_EQ(sent()[0].name(), "4112/5");
        const int payType = c.payType;
        // The whole body is compared, so a field written in another order or width fails too:
        // offer and count as ints, then two single bytes.
        EXPECT_EQ(sent()[0].body, bodyOf([&](CommandMessage& m) {
                      m.WriteInt(20101);
                      m.WriteInt(3);
                      m.WriteUByte(5);
                      m.WriteUByte(static_cast<unsigned char>(payType));
                  }));
        // Every case opens its own shop, so the indicator of the sent request and the old window
        // are cleared away first.
        CustomIndicator::sharedInstance()->StopRunning();
        GeneralLayerManager::getInstance()->closeLayer(shop, true);
    }
}

// The player's choice of vouchers is kept while an offer without a voucher price is selected, but
// the payment falls back to gold. The choice marks are hidden and closed to touches meanwhile.
TEST_F(Shop, AnOfferWithoutVoucherPriceBuysWithGold) {
    ShopLayer* shop = openShop();
    shop->selectVolumeCallBack();
    shop->getVoucherChoice()->selected();
    EXPECT_FALSE(shop->isPayWithGold());
    select(shop, 1); // 20102, gold only
    EXPECT_FALSE(shop->getGoldChoice()->isVisible());
    EXPECT_FALSE(shop->getVoucherChoice()->isVisible());
    EXPECT_FALSE(shop->getGoldIcon()->isVisible());
    EXPECT_FALSE(shop->getVoucherIcon()->isVisible());
    EXPECT_FALSE(shop->getVoucherChoice()->isTouchEnabled());
    EXPECT_TRUE(shop->isPayWithGold());
    EXPECT_TRUE(shop->getVoucherChoice()->isSelected()) << "the marks stay";
    shop->getCountBox()->setText("2");
    shop->buyButtonCallBack();
    EXPECT_EQ(alertText(), "确定要使用金币购买吗?");
    pressAlertOK();
    ASSERT_EQ(sent().size(), 1u);
    // The last byte is the pay type. It must follow the currency really charged, not the voucher
    // mark that is still set.
    EXPECT_EQ(sent()[0].body.back(), 6);

    // Back on an offer with both prices, the choice must be visible and accept touches again, or
    // the player would be stuck with one currency.
    select(shop, 0);
    EXPECT_TRUE(shop->getVoucherChoice()->isVisible());
    EXPECT_TRUE(shop->getVoucherChoice()->isTouchEnabled());
}

// The first record costs 500. With 400 points the refusal comes in place of the question; with 600
// the question appears and its confirmation sends the exchange.
TEST_F(Shop, AnHonourExchangeChecksThePointsAndSendsTheRecord) {
    lord->SetPlayerProperty(OperateType_Set, 5320, 400);
    ShopLayer* shop = openShop();
    shop->tabButtonCallBack(shop->getTabButton(2));
    CustomIndicator::sharedInstance()->StopRunning();
    honourList();
    testing_support::ShellRecorder::clear();
    shop->buyButtonCallBack();
    EXPECT_EQ(alertText(), "荣誉点不足.") << "400 against 500";
    closeAlert();
    EXPECT_TRUE(sent().empty());

    lord->SetPlayerProperty(OperateType_Set, 5320, 600);
    shop->buyButtonCallBack();
    EXPECT_EQ(alertText(), "确定要使用荣誉点兑换吗?");
    pressAlertOK();
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].name(), "4110/54");
    // The record's id is all the server gets; neither a count nor a cost goes with it.
    EXPECT_EQ(sent()[0].body, bodyOf([](CommandMessage& m) { m.WriteShort(3); }));

    // The answer lowers the points and the open shop shows them again.
    handTo(BarbackNetModule::GetsharedInstance(), 4110, 55, [](CommandMessage& m) {
        m.WriteUByte(1);
        m.WriteShort(3);
    });
    EXPECT_EQ(shop->getHonorLabel()->getString(), "拥有荣誉点:100");
    EXPECT_EQ(storage->GetEquipCount(), 1);
}

// A list arriving under an open question changes the selection. The confirmation must go by what
// was chosen when the question was asked, and send nothing if that record no longer exists.
TEST_F(Shop, ThePurchaseQuestionsActOnWhatTheyAskedAbout) {
    // 600 points cover the 500 of the first record, so the exchange gets as far as its question.
    lord->SetPlayerProperty(OperateType_Set, 5320, 600);
    ShopLayer* shop = nullptr;
    // The honour tab asked for its list; the list came, the first record is chosen and its exchange asked.
    const auto askExchange = [&] {
        shop = openShop();
        tap(shop->getTabButton(2));
        push(4110, 69, [](CommandMessage& m) { honours(m, {3, 4}); });
        ASSERT_EQ(shop->getSelectedHonor()->honorId, 3);
        tap(shop->getBuyButton());
    };
    // The honour tab asked for its list and, before it came, the player went back to the domestic offers and asked
    // to buy the first one.
    const auto askPurchaseBeforeTheList = [&] {
        shop = openShop();
        tap(shop->getTabButton(2));
        // The answer to another command ends the busy indicator while the honour list is still
        // outstanding, which is how the player can get back to the first tab.
        push(4116, 2, [](CommandMessage& m) { m.WriteUByte(2); });
        ASSERT_FALSE(busy());
        tap(shop->getTabButton(0));
        ASSERT_EQ(shop->getSelectedGoodsId(), 20101);
        tap(shop->getBuyButton());
    };
    // A second list (the tab asked twice before the first came) replaces the records under the question, and the
    // rebuilt grid selects its first record; a first list selects the honour grid's first record.
    const std::vector<testing_support::QuestionRoad> roads = {
        {"the list comes again in another order",
         askExchange,
         "确定要使用荣誉点兑换吗?",
         [&] { push(4110, 69, [](CommandMessage& m) {
                   // Record 4 now stands first and is selected by the rebuilt grid, yet the
                   // request has to carry 3.
                   honours(m, {4, 3});
               }); },
         testing_support::QuestionRoad::Tap::Ok,
         {"4110/54"},
         [&] { EXPECT_EQ(sent().at(0).body, bodyOf([](CommandMessage& m) { m.WriteShort(3); })); }},
        {"the list comes again without it",
         askExchange,
         "确定要使用荣誉点兑换吗?",
         [&] { push(4110, 69, [](CommandMessage& m) { honours(m, {4}); }); },
         testing_support::QuestionRoad::Tap::Ok,
         {},
         [&] { EXPECT_TRUE(log->contains("ShopLayer::alertOkButtonPressed: honour offer 3 is gone, nothing sent")); }},
        {"the honour list comes under a purchase",
         askPurchaseBeforeTheList,
         "确定要使用金币购买吗?",
         [&] { push(4110, 69, [](CommandMessage& m) {
                   // The arriving list selects an honour record while a purchase is being asked
                   // about. The request must still be the purchase, and not an exchange.
                   honours(m, {3, 4});
               }); },
         testing_support::QuestionRoad::Tap::Ok,
         {"4112/5"},
         [&] {
             // One piece of 20101 paid with gold: the count is the 1 that the box shows when the
             // shop opens.
             EXPECT_EQ(sent().at(0).body, bodyOf([](CommandMessage& m) {
                           m.WriteInt(20101);
                           m.WriteInt(1);
                           m.WriteUByte(5);
                           m.WriteUByte(6);
                       }));
         }},
    };
    for (const testing_support::QuestionRoad& road : roads) {
        testing_support::runQuestionRoad(road, *driver);
        // The window is closed after every road, so the next one opens its shop without an old one
        // under the same tag.
        GeneralLayerManager::getInstance()->closeLayer(shop, true);
        CustomIndicator::sharedInstance()->StopRunning();
    }
}

// Special offers and the backpack open above the shop, at 4 and 99 against its 2. Recharge takes
// the shop's own level and replaces it, so it comes last: the pointer must not be used after that.
TEST_F(Shop, RechargeClosesTheShopAndTheOtherWaysKeepIt) {
    ShopLayer* shop = openShop();
    shop->onSaleButtonCallBack();
    auto* offers = dynamic_cast<GroupBuyLayer*>(screen(kTagGroupBuyLayer));
    ASSERT_NE(offers, nullptr);
    EXPECT_EQ(offers->getZOrder(), 4);
    EXPECT_EQ(screen(kTagShopLayer), shop);
    // A second press must find the window already open; the same pointer shows that it was neither
    // added twice nor rebuilt.
    shop->onSaleButtonCallBack();
    EXPECT_EQ(screen(kTagGroupBuyLayer), offers) << "no second window";

    shop->GotoBackPack();
    ASSERT_NE(dynamic_cast<BackPackLayer*>(screen(kTagBackPackLayer)), nullptr);
    EXPECT_EQ(screen(kTagBackPackLayer)->getZOrder(), 99);
    EXPECT_EQ(screen(kTagShopLayer), shop);

    clearSounds();
    shop->rechargeButtonCallBack();
    EXPECT_NE(dynamic_cast<RechargeLayer*>(screen(kTagRechargeLayer)), nullptr);
    EXPECT_EQ(screen(kTagRechargeLayer)->getZOrder(), 2);
    EXPECT_EQ(screen(kTagShopLayer), nullptr);
    // The first sound is compared, which leaves room for others that the opening window may play
    // after the click.
    EXPECT_EQ(sounds().front(), "Sound_Android/click.ogg");
}

// The position marks the anchor, not the corner. With the anchor at half the width and the full
// height, the corner is at 100 − 0.5 × 40 = 80 and 50 − 1 × 20 = 30.
TEST_F(Shop, TheRectOfANodeCountsItsAnchor) {
    // The node is never added to a parent, so this reference is what keeps it alive until the end
    // of the test.
    engine::RefPtr<engine::Node> node(engine::Node::create());
    node->setContentSize(engine::Size(40, 20));
    node->setAnchorPoint(engine::Point(0.5f, 1));
    node->setPosition(100, 50);
    const engine::Rect rect = ShopLayer::getRect(node.get());
    EXPECT_EQ(rect.origin, engine::Point(80, 30));
    EXPECT_EQ(rect.size, engine::Size(40, 20));
}

} // namespace
