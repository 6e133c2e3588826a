// The storage protocol's goods trade (group 4112) against a scripted game server behind the socket manager: the
// purchase with its money check, its answer for equipment and for goods, the equipment sale, the discard, the PK
// ticket exchange, the sell lock, the expansion and the shop's can-buy list; requests by their exact bytes, the
// busy indicator on for each request and off after each answer, and answers cut short applied nowhere.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/AudioEngine.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/Modules/Storage/CEquipInfo.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameClass/Modules/Storage/StorageNetModule.h"
#include "GameFramework/GameLayer/GameMainLayer/BackPackLayer/BackPackLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BlacksmithLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/PlayerKillLayer/PlayerKillExchange.h"
#include "GameFramework/GameLayer/GameMainLayer/PlayerKillLayer/PlayerKillLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/ShopLayer/ShopLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/ShopLayer/UseItemLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Tests/GameFramework/GameClass/Modules/Storage/StorageProtocolFixture.h"

namespace {

using storage_testing::BodyWriter;
using storage_testing::SentCommand;
using testing_support::bodyOf;

// The fixture for every storage test here: SetUp enters the game, takes the net module and the
// player's storage, and loads the configuration rows whose prices the tests calculate with. A test
// calls one CTS method, checks the single request it sent, then has answerWith script the server's
// reply and looks at storage, money, screens, sounds and the alert.
class StorageProtocol : public storage_testing::StorageProtocolTest {
protected:
    void SetUp() override {
        StorageProtocolTest::SetUp();
        enter();
        module = StorageNetModule::GetsharedInstance();
        storage = hub->GetPlayStorageDataPointer();
        // Unit prices of the goods item in the three properties a purchase can be paid from. Three
        // pieces therefore cost 120 of 5005, 27 of 5006 or 150 of 5027, which are the limits the
        // purchase cases probe.
        row(24101, {{5005, 40}, {5006, 9}, {5027, 50}});
        row(7101, {{5005, 1000}});
        // The two gems that the sale test sets into its pieces.
        row(21011, {{5015, 5304}, {5018, 3}});
        row(21021, {{5015, 5305}, {5018, 4}});
        // Every balance starts at zero, so a test funds just what it spends and a stray credit
        // shows up at once.
        money(5005, 0);
        money(5006, 0);
        money(5027, 0);
    }
    // The one request of group 4112 sent since the last clear, with the player as target.
    SentCommand onlyStorageRequest() const {
        // Callers clear the recorder first when an earlier request of the group may still be in
        // it; otherwise the count of one fails.
        const std::vector<SentCommand> sent = sentOf(4112);
        EXPECT_EQ(sent.size(), 1u);
        // Stops before sent[0] is read from an empty list. An ASSERT cannot do this, because it
        // may only be used in functions returning void.
        if (sent.empty()) return {};
        EXPECT_EQ(sent[0].target, static_cast<unsigned>(kPlayer));
        return sent[0];
    }
    // Answers the next request of the action with the body and lets it be handled.
    void answerWith(unsigned action, const BodyWriter& write) {
        // An answer carries the request's action plus one: purchase 5 is answered by 6, discard 16
        // by 17.
        server.on(4112, action, static_cast<unsigned short>(action + 1),
                  [write](const SentCommand&, CommandMessage& m) { write(m); });
        exchange();
        // The script is removed again, so a later request of the same action within the test needs
        // its own answer.
        server.forget(4112, action);
    }
    // Creates a screen and puts it into the current scene under the tag by which the layer manager
    // finds it. The test does not own the returned pointer; if the answer closes the screen, the
    // test must retain it first.
    template <class Screen> Screen* openAt(int tag, int z = 2) {
        Screen* screen = Screen::create();
        GeneralLayerManager::getInstance()->AddLayerToCurScene(screen, z, tag);
        // What a screen plays as it opens (the first tab's click) is not the answer's.
        engine::AudioEngine::shared()->clearCalls();
        return screen;
    }

    // Both are borrowed from their owners and must not be deleted here.
    StorageNetModule* module = nullptr;
    CStorageDataManage* storage = nullptr;
};

// Runs the money check on both sides of each price, and shows that a refusal stays local: an
// alert, no request and no busy indicator.
TEST_F(StorageProtocol, APurchaseIsSentOnlyWhenTheMoneyOfItsPayTypeCoversIt) {
    struct Case {
        const char* what;
        int payType, property;
        double held;
        int count;
        // Null when the purchase must be sent, otherwise the alert text expected instead of a
        // request.
        const char* refusal;
    } cases[] = {
        {"exactly 150 vouchers", 1, 5027, 150, 3, nullptr}, {"149 vouchers", 1, 5027, 149, 3, "点券不足"},
        {"silver short", 0, 5005, 119, 3, "银币不足"},      {"silver enough", 0, 5005, 120, 3, nullptr},
        {"gold short", 6, 5006, 26, 3, "金币不足,请充值!"}, {"an unknown pay type", 2, 5027, 100000, 1, "点券不足"},
    };
    for (const Case& c : cases) {
        testing_support::ShellRecorder::clear();
        // Only the case's own balance is set and the others keep their last value. So the final
        // case holds 120 silver, 26 gold and 100000 vouchers, enough for one piece in each, and is
        // refused purely because pay type 2 is unknown.
        money(c.property, c.held);
        module->CTS_OperateGoods(24101, c.count, c.payType);
        if (c.refusal) {
            EXPECT_EQ(alertText(), c.refusal) << c.what;
            EXPECT_TRUE(sentOf(4112).empty()) << c.what;
            EXPECT_FALSE(busy()) << c.what;
            // The alert has to go, or its text could be taken for that of the next case.
            closeAlert();
            continue;
        }
        const SentCommand sent = onlyStorageRequest();
        EXPECT_EQ(sent.action, 5u) << c.what;
        // The body is the id and the count as four-byte integers, then one byte for the class, 5
        // for goods, and one for the pay type.
        EXPECT_EQ(sent.body, bodyOf([&](CommandMessage& m) {
                      m.WriteInt(24101);
                      m.WriteInt(c.count);
                      m.WriteUByte(5);
                      m.WriteUByte(static_cast<unsigned char>(c.payType));
                  }))
            << c.what;
        EXPECT_TRUE(busy()) << c.what;
        // No answer is scripted in this loop, so the test turns the indicator off itself; left on,
        // it would break the next refusal's check that nothing is busy.
        CustomIndicator::sharedInstance()->StopRunning();
    }
    testing_support::ShellRecorder::clear();
    money(5005, 5000);
    module->CTS_OperateGoods(7101, 1, 0);
    // Index 8 is the byte straight after the two four-byte integers, where the class stands.
    EXPECT_EQ(onlyStorageRequest().body[8], 4) << "equipment is class 4";
}

TEST_F(StorageProtocol, AnEquipmentPurchaseAddsOnePieceAndTellsTheBlacksmith) {
    BlacksmithLayer* smith = openAt<BlacksmithLayer>(kTagBlacksmithLayer);
    BackPackLayer* backpack = openAt<BackPackLayer>(kTagBackPackLayer);
    UseItemLayer* popup = openAt<UseItemLayer>(kTagUseItemLayer, 99);
    // The answer takes the popup out of its parent, so this reference keeps it alive for the
    // checks below; release() at the end gives it back.
    popup->retain();
    money(5005, 5000);
    money(5006, 100);
    module->CTS_OperateGoods(7101, 2, 0);
    // After the result come id, count, the silver spent, a second amount, the class and the pay
    // type that says which balance the second amount leaves. Here type 6 takes 30 from 5006,
    // although the request was for silver: the answer decides the charge.
    answerWith(5, [](CommandMessage& m) {
        m.WriteUByte(1);
        m.WriteInt(7101);
        m.WriteInt(2);
        m.WriteInt(1000);
        m.WriteInt(30);
        m.WriteUByte(4);
        m.WriteUByte(6);
    });
    // An ASSERT, because the next lines read piece 0 and would have nothing to read if none was
    // added.
    ASSERT_EQ(storage->GetEquipCount(), 1) << "one piece whatever the count";
    EXPECT_EQ(storage->GetEquiqInfo(0)->GetEquipID(), 7101);
    EXPECT_EQ(storage->GetEquiqInfo(0)->GetLv(), 0);
    EXPECT_EQ(smith->getEquipmentBoughtCount(), 1);
    EXPECT_TRUE(smith->getObjectsBought().empty());
    // 5000 less the 1000 the answer names, not the 2000 that two pieces would cost by the row.
    EXPECT_DOUBLE_EQ(get(5005), 4000);
    EXPECT_DOUBLE_EQ(get(5006), 70);
    EXPECT_EQ(alertText(), "购买成功!");
    EXPECT_EQ(sounds(), (std::vector<std::string>{"Sound_Android/buy.ogg"}));
    EXPECT_EQ(backpack->getBoughtCount(), 1);
    EXPECT_EQ(popup->getReloadCount(), 1);
    EXPECT_EQ(popup->getParent(), nullptr) << "the item-use popup closes";
    EXPECT_FALSE(busy());
    popup->release();
}

TEST_F(StorageProtocol, AGoodsPurchaseAddsTheCountReloadsThePopupTwiceAndClosesIt) {
    BlacksmithLayer* smith = openAt<BlacksmithLayer>(kTagBlacksmithLayer);
    UseItemLayer* popup = openAt<UseItemLayer>(kTagUseItemLayer, 99);
    popup->retain();
    // One piece is already held, so the expected 4 proves the answer's 3 is added to the stack and
    // does not replace it.
    storage->AddGood(24101, 1);
    money(5027, 500);
    module->CTS_OperateGoods(24101, 3, 1);
    answerWith(5, [](CommandMessage& m) {
        m.WriteUByte(1);
        m.WriteInt(24101);
        m.WriteInt(3);
        m.WriteInt(0);
        // With pay type 1 this amount is taken from 5027, leaving 500 - 150 = 350; the zero before
        // it leaves the silver alone.
        m.WriteInt(150);
        m.WriteUByte(5);
        m.WriteUByte(1);
    });
    EXPECT_EQ(storage->GetGoodCount(24101), 4);
    EXPECT_EQ(smith->getObjectsBought(), (std::vector<int>{24101}));
    EXPECT_EQ(smith->getEquipmentBoughtCount(), 0);
    EXPECT_DOUBLE_EQ(get(5027), 350);
    // Twice for goods, where the equipment purchase reloads the popup once.
    EXPECT_EQ(popup->getReloadCount(), 2);
    EXPECT_EQ(popup->getParent(), nullptr);
    EXPECT_EQ(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagUseItemLayer), nullptr);
    popup->release();
    EXPECT_FALSE(busy());
}

TEST_F(StorageProtocol, AFailedOrCutShortPurchaseChangesNothing) {
    // The first body is a plain refusal. The second reports success but ends after the count,
    // before the amounts and the class, and must be treated as a failure too.
    const BodyWriter answers[] = {
        [](CommandMessage& m) { m.WriteUByte(0); },
        [](CommandMessage& m) {
            m.WriteUByte(1);
            m.WriteInt(24101);
            m.WriteInt(3);
        },
    };
    for (const BodyWriter& answer : answers) {
        // 500 covers the price of 150, so the request does go out and the failure comes from the
        // answer alone.
        money(5027, 500);
        module->CTS_OperateGoods(24101, 3, 1);
        answerWith(5, answer);
        EXPECT_EQ(alertText(), "购买失败");
        EXPECT_EQ(storage->GetGoodCount(24101), 0);
        EXPECT_DOUBLE_EQ(get(5027), 500);
        EXPECT_TRUE(sounds().empty());
        EXPECT_FALSE(busy());
        closeAlert();
    }
    EXPECT_TRUE(log->contains("背包道具物品操作指令返回失"));
}

TEST_F(StorageProtocol, ASaleSendsThePieceAndDeletesTheCountTheAnswerNames) {
    // Seven equal pieces of level 2 with the same gems in slots 0 and 3, joined below by one plain
    // piece of the same id. Level and gems must keep the two kinds apart when pieces are deleted.
    for (int i = 0; i < 7; ++i) {
        auto* piece = new CEquipInfo(7101, 2);
        piece->AddGem(0, 21011);
        piece->AddGem(3, 21021);
        storage->AddEquipFromNPC(piece);
    }
    storage->AddEquipFromID(7101);
    // Groups equal pieces before category 0 is looked up: the seven with gems form category 0 and
    // the plain one category 1.
    storage->refreshEquipCategory();
    BlacksmithLayer* smith = openAt<BlacksmithLayer>(kTagBlacksmithLayer);
    BackPackLayer* backpack = openAt<BackPackLayer>(kTagBackPackLayer);
    money(5005, 10);

    module->CTS_SellEquipment(storage->GetEquiqInfoByIndexInCategory(0), 5);
    const SentCommand sent = onlyStorageRequest();
    EXPECT_EQ(sent.action, 7u);
    // Read with the low byte first: 0xBD 0x1B 0 0 is id 7101, then level 2 and two gems, each a
    // slot byte and a two-byte id (0x5213 is 21011, 0x521D is 21021), and last the count 5 in two
    // bytes.
    EXPECT_EQ(sent.body, (std::vector<unsigned char>{0xBD, 0x1B, 0, 0, 2, 2, 0, 0x13, 0x52, 3, 0x1D, 0x52, 5, 0}));
    EXPECT_TRUE(busy());
    answerWith(7, [](CommandMessage& m) {
        m.WriteUByte(1);
        // The answer describes the piece by id, level and gems again, and the pieces to delete are
        // those matching the description.
        describe(m, 7101, 2, {{0, 21011}, {3, 21021}});
        m.WriteInt(1500);
        m.WriteInt(5);
    });
    // Eight pieces less the five sold.
    EXPECT_EQ(storage->GetEquipCount(), 3);
    EXPECT_EQ(storage->getEquipNumByIndexInCategory(0), 2) << "the category of 7 keeps 2";
    EXPECT_EQ(storage->getEquipNumByIndexInCategory(1), 1);
    // 10 + 1500: the amount is for the whole sale and is not multiplied by the count of five.
    EXPECT_DOUBLE_EQ(get(5005), 1510);
    // Each screen is told once per sale, not once per piece.
    EXPECT_EQ(smith->getSaleCount(), 1);
    EXPECT_EQ(backpack->getSoldCount(), 1);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"Sound_Android/buy.ogg"}));
    EXPECT_TRUE(log->contains("STC_SellEquipmentBack  gameMoney = 1500"));
    EXPECT_FALSE(busy());
}

TEST_F(StorageProtocol, ASaleAnswerCutShortOrFailedDeletesNothing) {
    for (int i = 0; i < 3; ++i)
        storage->AddEquipFromID(7101);
    // Three ways to fail: the body ends before the count, it ends inside the description of the
    // piece, or the server refuses.
    const BodyWriter answers[] = {
        [](CommandMessage& m) {
            m.WriteUByte(1);
            describe(m, 7101, 0, {});
            m.WriteInt(900); // the count is missing: it would read -1, every equal piece
        },
        [](CommandMessage& m) {
            m.WriteUByte(1);
            m.WriteInt(7101);
            m.WriteUByte(0);
            m.WriteUByte(2); // two gems announced, none sent
        },
        [](CommandMessage& m) { m.WriteUByte(0); },
    };
    for (const BodyWriter& answer : answers) {
        module->CTS_SellEquipment(storage->GetEquiqInfo(0), 1);
        answerWith(7, answer);
        EXPECT_EQ(storage->GetEquipCount(), 3);
        // The first body does carry an amount of 900, so a zero here shows that no money is
        // credited before the answer has been read whole.
        EXPECT_DOUBLE_EQ(get(5005), 0);
        EXPECT_EQ(alertText(), "卖掉装备指令返回失败");
        EXPECT_FALSE(busy());
        closeAlert();
    }
    EXPECT_TRUE(log->contains("the sale answer is cut short"));
}

TEST_F(StorageProtocol, DiscardingUsesUpTheGoodsTheAnswerNames) {
    BackPackLayer* backpack = openAt<BackPackLayer>(kTagBackPackLayer);
    storage->AddGood(24101, 5);
    module->CTS_DiscardProGood(24101, 2);
    const SentCommand sent = onlyStorageRequest();
    EXPECT_EQ(sent.action, 16u);
    // The id travels in two bytes here (0x5E25 is 24101) and the count in four, unlike the
    // purchase, which sends the id in four.
    EXPECT_EQ(sent.body, (std::vector<unsigned char>{0x25, 0x5E, 2, 0, 0, 0}));
    EXPECT_TRUE(busy());
    answerWith(16, [](CommandMessage& m) {
        m.WriteUByte(1);
        m.WriteShort(24101);
        // Deliberately not the 2 requested: using up the answer's 5 leaves 0, where the request's
        // count would leave 3.
        m.WriteInt(5);
    });
    EXPECT_EQ(storage->GetGoodCount(24101), 0) << "the answer's count";
    EXPECT_EQ(backpack->getUsedCount(), 1);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"Sound_Android/buy.ogg"}));
    EXPECT_FALSE(busy());

    storage->AddGood(24101, 5);
    module->CTS_DiscardProGood(24101, 2);
    // A result of 2 is refused just as 0 is elsewhere; the alert is shown and the refilled stack
    // stays at 5.
    answerWith(16, [](CommandMessage& m) { m.WriteUByte(2); });
    EXPECT_EQ(alertText(), "丢弃物品失败");
    EXPECT_EQ(storage->GetGoodCount(24101), 5);
    EXPECT_FALSE(busy());
}

// A ticket exchange pays with the property named in the request, and its success must reach both
// open screens.
TEST_F(StorageProtocol, TicketsArePaidFromTheCityPropertyAndRefreshTheArenaScreens) {
    PlayerKillLayer* arena = openAt<PlayerKillLayer>(kTagPlayerKillLayer);
    PlayerKillExchange* exchangeScreen = openAt<PlayerKillExchange>(kTagPlayerKillExchange, 3);
    const int arenaRedraws = arena->getTicketRedrawCount(); // the arena draws its tickets once as it opens
    set(5001, 1000);
    module->CTS_RechargePKTicket(5001, 4);
    const SentCommand sent = onlyStorageRequest();
    EXPECT_EQ(sent.action, 14u);
    EXPECT_EQ(sent.body, (std::vector<unsigned char>{0x89, 0x13, 4, 0, 0, 0}));
    answerWith(14, [](CommandMessage& m) {
        m.WriteUByte(1);
        m.WriteShort(5001);
        // The price of one ticket, followed by the number of tickets: 1000 - 150 * 4 leaves 400.
        m.WriteInt(150);
        m.WriteInt(4);
    });
    EXPECT_DOUBLE_EQ(get(5001), 400);
    // 26005 is the goods id under which the tickets are stored.
    EXPECT_EQ(storage->GetGoodCount(26005), 4);
    EXPECT_EQ(arena->getTicketRedrawCount(), arenaRedraws + 1);
    EXPECT_EQ(exchangeScreen->getRecountCount(), 1);
    EXPECT_EQ(alertText(), "兑换成功");
    EXPECT_EQ(sounds(), (std::vector<std::string>{"Sound_Android/use_buff.ogg"}));
    EXPECT_FALSE(busy());
    closeAlert();

    module->CTS_RechargePKTicket(5001, 4);
    // A refusal changes neither the property nor the tickets, so both keep the values of the
    // exchange before.
    answerWith(14, [](CommandMessage& m) { m.WriteUByte(0); });
    EXPECT_EQ(alertText(), "兑换失败,资源不足");
    EXPECT_DOUBLE_EQ(get(5001), 400);
    EXPECT_EQ(storage->GetGoodCount(26005), 4);
}

TEST_F(StorageProtocol, TheSellLockIsStoredFromTheAnswerAndNeverLogged) {
    module->CTS_SetSellPassw("hidden-lock");
    const SentCommand sent = onlyStorageRequest();
    EXPECT_EQ(sent.action, 24u);
    EXPECT_EQ(sent.body, bodyOf([](CommandMessage& m) { m.WriteString("hidden-lock"); }));
    EXPECT_TRUE(busy());
    // The answer repeats the text after its result byte, and that is what goes into storage.
    answerWith(24, [](CommandMessage& m) {
        m.WriteUByte(1);
        m.WriteString("hidden-lock");
    });
    EXPECT_EQ(storage->getSellPassword(), "hidden-lock");
    EXPECT_EQ(alertText(), "安全锁设置成功!");
    EXPECT_FALSE(busy());
    closeAlert();
    module->CTS_SetSellPassw("other");
    // The refusal carries no text, and the lock set before stays in force.
    answerWith(24, [](CommandMessage& m) { m.WriteUByte(0); });
    EXPECT_EQ(alertText(), "修改密码失败");
    EXPECT_EQ(storage->getSellPassword(), "hidden-lock");
    // Checked at the very end, so it covers both requests and both answers, the accepted and the
    // refused.
    EXPECT_FALSE(log->contains("hidden-lock"));
    EXPECT_FALSE(log->contains("other"));
}

TEST_F(StorageProtocol, AnExpansionAddsTheSlotsOrSaysWhyNot) {
    BackPackLayer* backpack = openAt<BackPackLayer>(kTagBackPackLayer);
    storage->setExStorageCount(12);
    money(5006, 100);
    module->CTS_expandStorageCount(6);
    const SentCommand sent = onlyStorageRequest();
    EXPECT_EQ(sent.action, 34u);
    EXPECT_EQ(sent.body, (std::vector<unsigned char>{6, 0, 0, 0}));
    // Result, slots added and gold spent: 12 + 6 gives 18 slots and 100 - 40 leaves 60.
    answerWith(34, [](CommandMessage& m) {
        m.WriteUByte(1);
        m.WriteInt(6);
        m.WriteInt(40);
    });
    EXPECT_EQ(storage->getExStorageCount(), 18);
    EXPECT_DOUBLE_EQ(get(5006), 60);
    EXPECT_EQ(alertText(), "背包扩容成功");
    // The backpack is refreshed through the same call as after a purchase.
    EXPECT_EQ(backpack->getBoughtCount(), 1);
    EXPECT_FALSE(busy());
    closeAlert();

    struct Case {
        int reason;
        const char* text;
    } cases[] = {{0, "金币不足,请充值!"}, {3, "已达到扩容上限"}};
    for (const Case& c : cases) {
        module->CTS_expandStorageCount(6);
        // Capturing the case by reference is fine here, since answerWith handles the reply and
        // drops the script before the loop moves on.
        answerWith(34, [&](CommandMessage& m) {
            m.WriteUByte(0);
            // A refused expansion carries a reason, which picks the alert text.
            m.WriteInt(c.reason);
        });
        EXPECT_EQ(alertText(), c.text) << c.reason;
        EXPECT_EQ(storage->getExStorageCount(), 18);
        EXPECT_FALSE(busy());
        closeAlert();
    }
}

TEST_F(StorageProtocol, TheCanBuyListIsReplacedAndOpensTheShopOnce) {
    LocalDataManage* config = LocalDataManage::GetIntance();
    // An entry from an earlier list; it must be gone after the first answer, even though that
    // answer is a refusal.
    ProBuyList stale;
    stale.firstFlag = 1;
    config->AddProBuyList(20102, stale);

    module->CTS_RequestCanBuyList();
    const SentCommand sent = onlyStorageRequest();
    EXPECT_EQ(sent.action, 36u);
    EXPECT_TRUE(sent.body.empty());
    EXPECT_TRUE(busy());
    answerWith(36, [](CommandMessage& m) { m.WriteUByte(0); });
    EXPECT_FALSE(config->GetProMapIsNotNull()) << "cleared first, then nothing";
    EXPECT_EQ(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagShopLayer), nullptr);
    EXPECT_FALSE(busy());

    module->CTS_RequestCanBuyList();
    answerWith(36, [](CommandMessage& m) {
        m.WriteUByte(1);
        // Three entries follow, each of six bytes: a four-byte id and two flag bytes. Any first
        // flag but zero makes the item buyable, so 1 and 2 do and 0 does not; the second flag is
        // just kept.
        m.WriteInt(3);
        m.WriteInt(24101);
        m.WriteUByte(1);
        m.WriteUByte(7);
        m.WriteInt(24102);
        m.WriteUByte(0);
        m.WriteUByte(0);
        m.WriteInt(24103);
        m.WriteUByte(2);
        m.WriteUByte(0);
    });
    EXPECT_TRUE(config->GetProIsCanBuy(24101));
    EXPECT_FALSE(config->GetProIsCanBuy(24102));
    EXPECT_TRUE(config->GetProIsCanBuy(24103));
    EXPECT_FALSE(config->GetProIsCanBuy(20102));
    EXPECT_EQ(config->GetProBuyList()[24101].secondFlag, 7);
    engine::Node* shop = GeneralLayerManager::getInstance()->GetUILayerByTag(kTagShopLayer);
    // Finding a ShopLayer under the tag shows that the successful answer opened it; the refusal
    // above did not.
    ASSERT_NE(dynamic_cast<ShopLayer*>(shop), nullptr);
    EXPECT_EQ(shop->getZOrder(), 2);

    module->CTS_RequestCanBuyList();
    // The body holds one whole entry of six bytes and five bytes of a second. Reading must stop
    // where the body ends and not trust the announced count, so 24105 is kept and 24106 dropped.
    answerWith(36, [](CommandMessage& m) {
        m.WriteUByte(1);
        m.WriteInt(1000000); // far more than the body holds
        m.WriteInt(24105);
        m.WriteUByte(1);
        m.WriteUByte(0);
        m.WriteInt(24106);
        m.WriteUByte(1);
    });
    EXPECT_EQ(config->GetProBuyList().size(), 1u) << "only the whole entries the body holds";
    EXPECT_TRUE(config->GetProIsCanBuy(24105));
    // The same pointer as before: the list is replaced while the shop that is already open stays.
    EXPECT_EQ(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagShopLayer), shop) << "no second shop";
}

TEST_F(StorageProtocol, OtherGroupsAndActionsAreIgnored) {
    storage->AddGood(24101, 5);
    // A valid discard answer which, under group 4112 and action 17, would use up all five pieces;
    // the unchanged count therefore proves that none of the pushes was applied.
    const BodyWriter discarded = [](CommandMessage& m) {
        m.WriteUByte(1);
        m.WriteShort(24101);
        m.WriteInt(5);
    };
    // Right action in the wrong group, then the request's own action instead of the answer's, then
    // an action nobody handles.
    push(4111, 17, discarded);
    push(4112, 16, discarded);
    push(4112, 99, discarded);
    EXPECT_EQ(storage->GetGoodCount(24101), 5);
    EXPECT_EQ(alertText(), "");
}

} // namespace
