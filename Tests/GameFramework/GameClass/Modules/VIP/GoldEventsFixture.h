// The gold events' tests: the city protocol's session (entered, the scene's net modules registered), answers of the
// golden-egg group 4130 and the gold-mine group 4131 handed to their modules from their wire bytes, and the bodies
// the server writes.
#pragma once

#include <vector>

#include "GameFramework/GameClass/Modules/VIP/EggType.h"
#include "GameFramework/GameClass/Modules/VIP/GoldIncomeDataModule.h"
#include "GameFramework/GameClass/Modules/VIP/GoldIncomeNetModule.h"
#include "GameFramework/GameClass/Modules/VIP/RechargeLotteryDataModule.h"
#include "GameFramework/GameClass/Modules/VIP/RechargeLotteryNetModule.h"
#include "Tests/GameFramework/GameClass/Modules/VIP/RechargeFixture.h"

namespace vip_testing {

// The seven lottery numbers in the order of properties 1001 to 1007.
using LotteryState = std::vector<int>;

// A running investment as the mine block carries it.
struct Mine {
    // Only 1 means a running investment; with the default 0 the fields below are not written to
    // the wire.
    int flag = 0;
    // The declaration order is the wire order, and the tests fill the struct by position: {1, 3,
    // 100, 105, 2, 35, 1} is 3 days, 100 invested, 105 got, 2 days left, 35 for today, already
    // taken.
    int days = 0, goldIn = 0, got = 0, left = 0, today = 0, taken = 0;
};
// The block of no investment.
inline Mine idle() {
    return Mine{};
}

inline void writeMine(CommandMessage& body, const Mine& mine) {
    body.WriteUByte(static_cast<unsigned char>(mine.flag));
    // The block ends after its flag unless the flag is 1. Otherwise five ints and a final byte
    // follow.
    if (mine.flag != 1) return;
    for (int value : {mine.days, mine.goldIn, mine.got, mine.left, mine.today})
        body.WriteInt(value);
    body.WriteUByte(static_cast<unsigned char>(mine.taken));
}

struct Period {
    int days;
    float rate;
};

// Fixture for both gold events. Its static helpers write an answer's body and hand it to the net
// module, and tests then read the effect from the two data modules. In both groups the requests
// have odd action numbers and the answers even ones: 2 for the state and 4 for a smash or a start,
// with 6 for a collection.
class GoldEventsTest : public RechargeTest {
protected:
    RechargeLotteryDataModule* lottery = nullptr;
    GoldIncomeDataModule* mine = nullptr;

    void SetUp() override {
        // The base class must run first, because the hub is used right after it.
        RechargeTest::SetUp();
        lottery = hub->GetRechargeLotteryDataPointer();
        mine = hub->GetGoldIncomeDataPointer();
        ASSERT_NE(lottery, nullptr);
        ASSERT_NE(mine, nullptr);
    }

    static void egg(unsigned short action, const testing_support::BodyWriter& write) {
        handOver(RechargeLotteryNetModule::GetsharedInstance(), 4130, action, write);
    }
    // The body has no count, only a success byte and then the numbers, so exactly seven values
    // must be passed for a whole answer.
    static void lotteryState(const LotteryState& values) {
        egg(2, [values](CommandMessage& b) {
            b.WriteUByte(1);
            for (int v : values)
                b.WriteInt(v);
        });
    }
    // A smash answer of success; a flag of 0 carries no prize.
    static void smashed(int kind, int flag, int id = 0, int count = 0) {
        egg(4, [=](CommandMessage& b) {
            b.WriteUByte(1);
            b.WriteInt(kind);
            b.WriteInt(flag);
            if (flag != 0) {
                b.WriteInt(id);
                b.WriteInt(count);
            }
        });
    }
    // A refusal has the same form in both groups: a success byte of 0 and one byte of error code.
    // The casts give both branches of the conditional one common type.
    static void failed(unsigned short action, int error, unsigned short cmd = 4130) {
        handOver(cmd == 4130 ? static_cast<CmdHandleDelegate*>(RechargeLotteryNetModule::GetsharedInstance())
                             : static_cast<CmdHandleDelegate*>(GoldIncomeNetModule::GetsharedInstance()),
                 cmd, action, [error](CommandMessage& b) {
                     b.WriteUByte(0);
                     b.WriteUByte(static_cast<unsigned char>(error));
                 });
    }

    static void gold(unsigned short action, const testing_support::BodyWriter& write) {
        handOver(GoldIncomeNetModule::GetsharedInstance(), 4131, action, write);
    }
    // Both counts are taken from the vectors and so match what follows; a test of wrong counts has
    // to write its body by hand.
    static void mineState(const std::vector<Period>& periods, const std::vector<int>& amounts, const Mine& block) {
        gold(2, [=](CommandMessage& b) {
            b.WriteUByte(1);
            b.WriteInt(static_cast<int>(periods.size()));
            for (const Period& p : periods) {
                b.WriteInt(p.days);
                b.WriteFloat(p.rate);
            }
            b.WriteInt(static_cast<int>(amounts.size()));
            for (int a : amounts)
                b.WriteInt(a);
            writeMine(b, block);
        });
    }
    static void started(const Mine& block) {
        gold(4, [block](CommandMessage& b) {
            b.WriteUByte(1);
            writeMine(b, block);
        });
    }
    // The gold paid out stands before the mine block and is independent of it.
    static void collected(int goldGot, const Mine& block) {
        gold(6, [=](CommandMessage& b) {
            b.WriteUByte(1);
            b.WriteInt(goldGot);
            writeMine(b, block);
        });
    }
};

} // namespace vip_testing
