// The recharge lists and the end of a recharge: list answers stored by id (a later entry of an id replacing the
// earlier, ids missing from a later list kept, a body cut short storing nothing and heard as a failure), the first
// success heard by the delegate once, failures always; packages applied to the player's gold and silver with their
// alerts and sound.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tests/GameFramework/GameClass/Modules/VIP/RechargeFixture.h"

namespace vip_testing {
namespace {

using testing_support::bodyOf;
using testing_support::sentCommands;

// Each call is kept as a word and its code, so one comparison of calls checks kind, order and
// number together. to_string widens the unsigned char to int, so code 255 reads "255" and not a
// raw character. The tests place a local Heard in money->delegate and set it back to nullptr at
// their end, because the pointer must not stay behind when the local is gone.
struct Heard : MoreMoneyDataManageDelegate {
    std::vector<std::string> calls;
    void GetRechargeInfoListComplete(unsigned char error) override { calls.push_back("list " + std::to_string(error)); }
    void GetRechargeInfoExtListComplete(unsigned char error) override {
        calls.push_back("ext " + std::to_string(error));
    }
    void GetValidateKeyComplete(unsigned char error) override { calls.push_back("key " + std::to_string(error)); }
};

using RechargeList = RechargeTest;

// One manager takes three answers in turn: a first list, a later list and a failure. The checks
// build on each other, so the order of the answers matters: "later lists call no delegate" holds
// only because the first list already cleared listPending.
TEST_F(RechargeList, EntriesAreStoredByIdTheStoreTextBelongingToItsEntry) {
    Heard heard;
    money->delegate = &heard;
    // Four entries with three ids: id 3 comes twice and ends with price 11. The type 1 entry
    // stands in the middle on purpose, since its text has a variable length; if it were not
    // consumed exactly, id 6 would be read from the wrong offset.
    list({{3, 0, 10, 1000, ""}, {5, 1, 4.99f, 500, "gold pack"}, {6, 0, 20, 2500, ""}, {3, 0, 11, 1100, ""}});
    ASSERT_EQ(money->GetRechargeInfoList().size(), 3u);
    EXPECT_FLOAT_EQ(money->GetRechargeInfo(3)->price, 11) << "the later entry of an id replaces the earlier";
    EXPECT_EQ(money->GetRechargeInfo(5)->text, "gold pack");
    EXPECT_FLOAT_EQ(money->GetRechargeInfo(5)->amount, 500);
    EXPECT_EQ(money->GetRechargeInfo(6)->type, 0) << "the entry after a store text follows at once";
    EXPECT_FLOAT_EQ(money->GetRechargeInfo(6)->amount, 2500);
    EXPECT_FALSE(money->listPending);
    EXPECT_EQ(heard.calls, (std::vector<std::string>{"list 0"}));

    list({{6, 0, 30, 3000, ""}});
    EXPECT_EQ(money->GetRechargeInfoList().size(), 3u) << "ids missing from a later list stay";
    EXPECT_FLOAT_EQ(money->GetRechargeInfo(6)->price, 30);
    EXPECT_EQ(heard.calls.size(), 1u) << "later lists call no delegate";

    // A first byte other than 1 marks a failure and the next byte is its code. No count or entries
    // follow, so the three stored ids must survive.
    answer(2, [](CommandMessage& body) {
        body.WriteUByte(0);
        body.WriteUByte(7);
    });
    EXPECT_EQ(heard.calls.back(), "list 7") << "a failure is heard whatever the flags";
    // The log prints the group in hexadecimal: 1017 is 4119.
    EXPECT_TRUE(log->contains("Cmd:1017 Action:2 Error:7")) << log->dump();
    EXPECT_EQ(money->GetRechargeInfoList().size(), 3u);
    money->delegate = nullptr;
}

// The delegate is left unset here, so clearing listPending must depend neither on a listener nor
// on an entry being stored. Answer 2 touches only its own flag; the extended list is still
// awaited.
TEST_F(RechargeList, AnEmptyFirstListStillEndsTheWaitWithoutAListener) {
    list({});
    EXPECT_FALSE(money->listPending);
    EXPECT_TRUE(money->GetRechargeInfoList().empty());
    EXPECT_TRUE(money->extListPending);
}

// Answers 2 and 12 share the body format but have separate maps and separate pending flags. The
// two lists here carry different ids, 8 and 9, and add up to two entries.
TEST_F(RechargeList, TheExtendedListFillsItsOwnMapAndFailsThroughTheNormalCall) {
    Heard heard;
    money->delegate = &heard;
    answer(12, listBody({{8, 1, 9.99f, 1100, "x"}}));
    answer(12, listBody({{9, 0, 1, 100, ""}}));
    EXPECT_EQ(money->GetRechargeInfoExtList().size(), 2u);
    EXPECT_TRUE(money->GetRechargeInfoList().empty());
    EXPECT_FALSE(money->extListPending);
    EXPECT_TRUE(money->listPending);
    // Result 2 fails just as 0 does elsewhere. The failure of the extended list arrives through
    // GetRechargeInfoListComplete, so a listener cannot tell from the call which list failed.
    answer(12, [](CommandMessage& body) {
        body.WriteUByte(2);
        body.WriteUByte(4);
    });
    // Two calls for three answers: the second extended list, though stored, was not announced.
    EXPECT_EQ(heard.calls, (std::vector<std::string>{"ext 0", "list 4"}));

    // Answer 4 has no result byte in front: its four bytes are the key itself, read as a signed
    // int.
    answer(4, [](CommandMessage& body) { body.WriteInt(-77); });
    EXPECT_EQ(money->validateKey, -77);
    EXPECT_EQ(heard.calls.back(), "key 0");
    money->delegate = nullptr;
}

// Every damaged body is sent as answer 2 and as answer 12 over a store holding one known entry,
// and has to leave that entry, both maps and both pending flags as they were.
TEST_F(RechargeList, AListCutShortStoresNothingAndIsHeardAsAFailure) {
    const std::vector<unsigned char> full = bodyOf(listBody({{3, 0, 10, 1000, ""}, {4, 1, 2, 200, "abc"}}));
    // The count announces 60000 entries while only four bytes follow, so a reader trusting the
    // count would run past the body.
    std::vector<unsigned char> pastItsBytes = bodyOf([](CommandMessage& body) {
        body.WriteUByte(1);
        body.WriteUShort(60000);
        body.WriteInt(3);
    });
    struct Case {
        std::string what;
        std::vector<unsigned char> body;
    };
    std::vector<Case> cases = {{"a count far past the entries", pastItsBytes}};
    // The cuts follow the layout: 3 bytes of result and count, then 13 for a plain entry (4 + 1 +
    // 4 + 4). So 0 lacks the result, 1 the count, 3 all entries, 16 the second entry, 21 ends
    // after the second entry's id and type, and the last one loses just the final byte of the
    // text.
    for (size_t keep : {size_t{0}, size_t{1}, size_t{3}, size_t{3 + 13}, size_t{3 + 13 + 5}, full.size() - 1})
        cases.push_back({std::to_string(keep) + " of " + std::to_string(full.size()) + " bytes",
                         std::vector<unsigned char>(full.begin(), full.begin() + static_cast<long>(keep))});
    Heard heard;
    money->delegate = &heard;
    for (unsigned short action : {2, 12}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what + " in answer " + std::to_string(action));
            money->ClearData();
            // The entry has the same id as the first one on the wire but price 7 instead of 10, so
            // a list applied up to the cut would show in the price even though the size stayed 1.
            money->AddRechargeInfo(3, new RechargeInfo{3, 0, 7, 700, ""});
            heard.calls.clear();
            log->clear();
            answer(action, [&](CommandMessage& body) {
                for (unsigned char byte : c.body)
                    body.WriteUByte(byte);
            });
            ASSERT_EQ(money->GetRechargeInfoList().size(), 1u);
            EXPECT_FLOAT_EQ(money->GetRechargeInfo(3)->price, 7);
            EXPECT_TRUE(money->GetRechargeInfoExtList().empty());
            EXPECT_TRUE(money->listPending);
            EXPECT_TRUE(money->extListPending);
            // A truncated body carries no error code of its own, so it is reported as 255, for the
            // extended list too through the normal list call.
            EXPECT_EQ(heard.calls, std::vector<std::string>{"list 255"});
            // The log line is checked only for bodies longer than one byte; for the empty and the
            // one-byte body the reported 255 is the check.
            if (c.body.size() > 1) {
                EXPECT_TRUE(log->contains("MoremoneyNetManage: answer 4119/" + std::to_string(action) +
                                          " is cut short; nothing is applied"));
            }
        }
    }
    // The whole body stores both entries and ends the first wait.
    heard.calls.clear();
    // The same bytes uncut: id 3 now takes price 10 in place of 7 and id 4 is added. The call
    // "list 0" also shows that the failures before did not use up the first success.
    answer(2, [&](CommandMessage& body) {
        for (unsigned char byte : full)
            body.WriteUByte(byte);
    });
    EXPECT_EQ(money->GetRechargeInfoList().size(), 2u);
    EXPECT_FLOAT_EQ(money->GetRechargeInfo(3)->price, 10);
    EXPECT_EQ(heard.calls, std::vector<std::string>{"list 0"});
    money->delegate = nullptr;
}

using RechargeMoney = RechargeTest;

// Value 5006 holds the gold and 5005 the silver. Type 0 trades gold for silver, type 1 adds its
// amount as gold without charging the price, and 101 and 109 add gold as well, while 2 and 110 are
// refused. Fractions are dropped before the arithmetic: price 10.9 takes 10 gold from 50 and
// amount 1000.7 gives 1000 silver.
TEST_F(RechargeMoney, EachTypeAppliesItsPackageCutTowardZero) {
    struct Case {
        const char* what;
        int type;
        float price, amount;
        double gold;
        bool applied;
        double goldAfter, silverAfter;
    } const cases[] = {
        {"exchange", 0, 10.9f, 1000.7f, 50, true, 40, 1000},
        {"exchange, gold short", 0, 60, 1000, 50, false, 50, 0},
        {"exchange, exactly enough", 0, 50, 300, 50, true, 0, 300},
        {"store gold", 1, 4.99f, 500.9f, 50, true, 550, 0},
        {"credit 101", 101, 0, 20, 50, true, 70, 0},
        {"credit 109", 109, 0, 30, 50, true, 80, 0},
        {"type 110", 110, 0, 30, 50, false, 50, 0},
        {"type 2", 2, 0, 30, 50, false, 50, 0},
    };
    for (const Case& c : cases) {
        set(5005, 0);
        set(5006, c.gold);
        money->ClearData();
        money->AddRechargeInfo(4, new RechargeInfo{4, c.type, c.price, c.amount, ""});
        EXPECT_EQ(money->AddMoney(4), c.applied) << c.what;
        EXPECT_DOUBLE_EQ(get(5006), c.goldAfter) << c.what;
        EXPECT_DOUBLE_EQ(get(5005), c.silverAfter) << c.what;
    }
    // The last round left only id 4 in the list, so 12 finds nothing and AddMoney reports false.
    EXPECT_FALSE(money->AddMoney(12)) << "an id not in the list";
}

// Answer 6 names a package to apply, answer 10 states the gold credited. Both must end the busy
// indicator whatever the outcome, including errors and a body that breaks off.
TEST_F(RechargeMoney, AnswersEndTheRechargeWithTheirAlertAndSound) {
    struct Case {
        const char* what;
        unsigned short action;
        testing_support::BodyWriter body;
        const char* alert;
        double goldAfter, silverAfter;
        bool sound;
    };
    // Result 1 followed by an int, which is a package id in answer 6 and an amount of gold in
    // answer 10.
    auto ok = [](int value) {
        return [value](CommandMessage& b) {
            b.WriteUByte(1);
            b.WriteInt(value);
        };
    };
    auto failed = [](unsigned char error) {
        return [error](CommandMessage& b) {
            b.WriteUByte(3);
            b.WriteUByte(error);
        };
    };
    // Starting from 100 gold, package 3 leaves 90, package 4 costs 101 and is not applied, package
    // 5 gives 600 and package 6 gives 120. An amount of 0 in answer 10 falls back to package 99,
    // worth 40, hence 140. The sound follows the success result and not the booking: it also plays
    // for the package that is too dear and for the unknown id, where no alert appears.
    const Case cases[] = {
        {"exchange", 6, ok(3), "兑换成功", 90, 1000, true},
        {"exchange, gold short", 6, ok(4), "", 100, 0, true},
        {"store package", 6, ok(5), "充值成功", 600, 0, true},
        {"credit package", 6, ok(6), "充值成功", 120, 0, true},
        {"unknown id", 6, ok(12), "", 100, 0, true},
        {"gold credited", 10, ok(250), "充值成功", 350, 0, true},
        {"nothing credited: package 99", 10, ok(0), "充值成功", 140, 0, true},
        {"error 1", 6, failed(1), "充值信息ID不存在", 100, 0, false},
        {"error 2", 10, failed(2), "充值玩家ID不存在", 100, 0, false},
        {"error 3", 6, failed(3), "", 100, 0, false},
        {"cut short", 10, [](CommandMessage& b) { b.WriteUByte(1); }, "", 100, 0, false},
    };
    for (const Case& c : cases) {
        set(5005, 0);
        set(5006, 100);
        money->ClearData();
        money->AddRechargeInfo(3, new RechargeInfo{3, 0, 10.9f, 1000, ""});
        money->AddRechargeInfo(4, new RechargeInfo{4, 0, 101, 1000, ""});
        money->AddRechargeInfo(5, new RechargeInfo{5, 1, 4.99f, 500, "s"});
        money->AddRechargeInfo(6, new RechargeInfo{6, 105, 0, 20, ""});
        money->AddRechargeInfo(99, new RechargeInfo{99, 101, 0, 40, ""});
        // The indicator is started by hand, so that busy() being false afterwards proves the
        // answer stopped it.
        startBusy();
        engine::AudioEngine::shared()->clearCalls();
        answer(c.action, c.body);
        EXPECT_FALSE(busy()) << c.what;
        EXPECT_EQ(alertText(), c.alert) << c.what;
        EXPECT_DOUBLE_EQ(get(5006), c.goldAfter) << c.what;
        EXPECT_DOUBLE_EQ(get(5005), c.silverAfter) << c.what;
        EXPECT_EQ(sounds(), c.sound ? std::vector<std::string>{"Sound_Android/buy.ogg"} : std::vector<std::string>{})
            << c.what;
        // An alert left open would be read by the next case, and several of those expect an empty
        // text.
        closeAlert();
    }
}

// The two requests are told apart by action, 5 and 11. Neither starts the busy indicator.
TEST_F(RechargeMoney, TheExchangeRequestCarriesThePackageId) {
    MoremoneyNetManage::GetsharedInstance()->Recharge(7);
    MoremoneyNetManage::GetsharedInstance()->GetEXTRechargeInfoList(2);
    const auto sent = sentCommands();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].name(), "4119/5");
    EXPECT_EQ(sent[0].target, static_cast<unsigned>(kPlayer));
    EXPECT_EQ(sent[0].body, bodyOf([](CommandMessage& b) { b.WriteInt(7); }));
    EXPECT_EQ(sent[1].name(), "4119/11");
    EXPECT_FALSE(busy());
}

// The share is (amount - base) / base: 120 over 100 gives 0.2 and 400 over 500 gives -0.2. A
// difference in either direction counts as a discount; an amount equal to its base or an id
// without a base row gives false and 0.
TEST_F(RechargeMoney, ADiscountIsTheAmountOverTheBase) {
    struct Case {
        int id;
        float amount;
        bool discount;
        float share;
    } const cases[] = {
        {1, 120, true, 0.2f},  // base 100
        {2, 120, false, 0},    // equal to its base
        {7, 400, true, -0.2f}, // below its base
        {9, 50, false, 0},     // no base amount
    };
    for (const Case& c : cases) {
        money->AddRechargeInfo(c.id, new RechargeInfo{c.id, 0, 1, c.amount, ""});
        EXPECT_EQ(money->IsDiscountRecharge(c.id), c.discount) << c.id;
        EXPECT_FLOAT_EQ(money->GetRechargeDiscount(c.id), c.share) << c.id;
    }
    // Id 33 has neither a list entry nor a base row, and both lookups must cope with that.
    EXPECT_FALSE(money->IsDiscountRecharge(33));
    EXPECT_FLOAT_EQ(money->GetRechargeDiscount(33), 0);
}

} // namespace
} // namespace vip_testing
