// The military module's allied armies: the answer 4110/36 that rebuilds the ally list (at most five class pairs
// kept, the begin date cut to 25 characters, the time left counted from the game time), answers cut short anywhere
// changing nothing, the withdrawal request 4110/30 with the cached alliance id and its answer 4110/32, and the view
// delegate dropped whenever the module registers with or leaves the socket manager.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCDate.h"
#include "GameFramework/GameClass/Modules/Alliance/CAllianceInfoDataManage.h"
#include "GameFramework/GameClass/Modules/Military/BarbackNetModule.h"
#include "GameFramework/GameClass/Modules/Military/BattleInfo.h"
#include "GameFramework/GameClass/Modules/Military/CBattleDataManage.h"
#include "Tests/GameFramework/GameClass/Modules/City/CityProtocolFixture.h"

namespace {

using testing_support::BodyWriter;

// One entry of answer 4110/36. State and pair count travel as single bytes, although they are
// wider here.
struct Army {
    int player, state;
    std::string date;
    int seconds;
    std::vector<std::pair<int, int>> pairs; // count, level
};

// Writes the fields in the order the module reads them. A pair takes five bytes, four for the
// count and one for the level, which matters for the byte counts in the cut-short cases.
void writeArmy(CommandMessage& m, const Army& a) {
    m.WriteInt(a.player);
    m.WriteByte(static_cast<char>(a.state));
    m.WriteString(a.date.c_str());
    m.WriteInt(a.seconds);
    m.WriteByte(static_cast<char>(a.pairs.size()));
    for (const auto& p : a.pairs) {
        m.WriteInt(p.first);
        m.WriteByte(static_cast<char>(p.second));
    }
}

BodyWriter armies(const std::vector<Army>& list) {
    // The list is captured by copy, since the returned writer may run after the argument is gone.
    return [list](CommandMessage& m) {
        m.WriteByte(static_cast<char>(list.size()));
        for (const Army& a : list)
            writeArmy(m, a);
    };
}

class RecordingScreen : public ViewShowRefreshDelegate {
public:
    void RefreshView() override { ++refreshes; }
    int refreshes = 0;
};

// Hands answers straight to the module and then reads the ally list from the battle data, so no
// registration with the socket manager is needed.
class AlliedArmies : public city_testing::CityProtocolTest {
protected:
    void SetUp() override {
        CityProtocolTest::SetUp();
        enter();
        battles = hub->GetBattleDataManagePointer();
        module = BarbackNetModule::GetsharedInstance();
    }
    void military(unsigned short action, const BodyWriter& write) {
        CommandMessage built(4110);
        built.PutAction(action);
        write(built);
        // The built message is turned into bytes and back, so the module starts reading at the
        // beginning of a received body.
        std::unique_ptr<CommandMessage> received(CommandMessage::FromWire(built.GetCmd(), built.CmdSize()));
        module->cmdHandle(received.get());
    }
    // Lists the players in list order, because the tests check which place an army has and not
    // only whether it is there.
    std::vector<int> players() const {
        std::vector<int> out;
        for (int i = 0; i < battles->GetAllyBattleCount(); ++i)
            out.push_back(battles->GetAllyBattleInfo(i)->GetAttackPlayID());
        return out;
    }

    CBattleDataManage* battles = nullptr;
    BarbackNetModule* module = nullptr;
};

TEST_F(AlliedArmies, TheAnswerRebuildsTheAllyListWithFiveClassesAtMost) {
    startBusy();
    // A valid date followed by text that runs beyond the 25 characters kept; the date must still
    // be read from the part that remains.
    const std::string longDate = std::string(kGameTimeText) + " and some more text";
    military(36, armies({
                     {701, 4, kGameTimeText, 300, {{10, 1}, {20, 2}}},
                     {702, 2, longDate, 50, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}}},
                 }));
    EXPECT_FALSE(busy());
    ASSERT_EQ(players(), (std::vector<int>{701, 702}));
    BattleInfo* first = battles->GetAllyBattleInfo(0);
    EXPECT_EQ(first->GetBattleState(), 4);
    EXPECT_EQ(first->GetAttackType(), AttackSupport);
    // The answer says 300 for this army in state 4, while the next one in state 2 keeps its 50.
    EXPECT_EQ(first->GetLeftTime(), 86400) << "a stationed army stays 86400 s whatever was sent";
    EXPECT_EQ(first->GetArmyInfo()->GetArmyCount()[1], 20);
    EXPECT_EQ(first->GetArmyInfo()->GetArmyLevel()[1], 2);
    // Two pairs fill slots 0 and 1, and the slots behind them stay 0.
    EXPECT_EQ(first->GetArmyInfo()->GetArmyCount()[2], 0);
    BattleInfo* second = battles->GetAllyBattleInfo(1);
    EXPECT_EQ(second->GetLeftTime(), 50);
    EXPECT_STREQ(second->GetBeginTime(), kGameTimeText) << "the date read from the first 25 characters";
    // Slot 4 is the fifth pair and the last one stored. The surplus pairs must still be consumed,
    // or an army following them would be read from the middle of a pair.
    EXPECT_EQ(second->GetArmyInfo()->GetArmyCount()[4], 5) << "the sixth and seventh pairs are read past";
    EXPECT_EQ(second->GetArmyInfo()->GetArmyLevel()[4], 5);
    // An index at the end of the list or below 0 gives null.
    EXPECT_EQ(battles->GetAllyBattleInfo(2), nullptr);
    EXPECT_EQ(battles->GetAllyBattleInfo(-1), nullptr);

    // The time left counts the game time passed since the begin date.
    CCDate begin(0);
    begin.str_to_datetime(kGameTimeText);
    const long passed = hub->GetCurGameTime()->time() - begin.time();
    // The formula below needs a begin date that is not ahead of the game time, since a date ahead
    // passes no time. It also holds only while no more than 50 s have passed, because the result
    // stops at 0.
    ASSERT_GE(passed, 0);
    EXPECT_EQ(second->GetChangedLeftTime(), 50 - passed);

    // Three edge cases with no class pairs: a date ahead keeps all 40 s, a text that is no date
    // keeps all 30 s, and a date long past uses up its 30 s and stops at 0.
    military(36, armies({{703, 2, "2099-01-01 00:00:00", 40, {}},
                         {704, 2, "not a date", 30, {}},
                         {705, 2, "2000-01-01 00:00:00", 30, {}}}));
    EXPECT_EQ(players(), (std::vector<int>{703, 704, 705})) << "the list was emptied first";
    EXPECT_EQ(battles->GetAllyBattleInfo(0)->GetChangedLeftTime(), 40) << "a begin date ahead passes no time";
    EXPECT_EQ(battles->GetAllyBattleInfo(1)->GetChangedLeftTime(), 30) << "a text that is no date passes no time";
    EXPECT_EQ(battles->GetAllyBattleInfo(2)->GetChangedLeftTime(), 0) << "never below 0";
}

TEST_F(AlliedArmies, AnAnswerCutShortKeepsTheArmiesAsTheyWereAndSaysSo) {
    // One complete entry, placed before the broken part in two cases to show that an army read
    // whole is not applied on its own.
    const Army whole{801, 4, kGameTimeText, 60, {{5, 1}}};
    const struct {
        const char* what;
        BodyWriter body;
        const char* line;
    } cases[] = {
        {"empty", [](CommandMessage&) {}, "BarbackNetModule answer 4110/36 cut short; nothing is applied"},
        {"one of two",
         [&](CommandMessage& m) {
             // Two armies are announced and the body ends after the first.
             m.WriteByte(2);
             writeArmy(m, whole);
         },
         "BarbackNetModule answer 4110/36 cut short; nothing is applied"},
        {"in the pairs",
         [&](CommandMessage& m) {
             m.WriteByte(2);
             writeArmy(m, whole);
             m.WriteInt(802);
             m.WriteByte(4);
             m.WriteString(kGameTimeText);
             m.WriteInt(60);
             // The log line's numbers come from here: 200 is written unsigned because it does not
             // fit a signed byte, and the one pair that follows is 4 + 1 = 5 bytes.
             m.WriteUByte(200); // 200 pairs announced, one sent
             m.WriteInt(5);
             m.WriteByte(1);
         },
         "BarbackNetModule: 200 entries announced, 5 bytes left"},
        {"in the date",
         [](CommandMessage& m) {
             m.WriteByte(1);
             m.WriteInt(803);
             m.WriteByte(4);
             // Stands where the date's length is read: 400 characters are promised and none
             // follow.
             m.WriteShort(400); // a string length beyond the body
         },
         "BarbackNetModule answer 4110/36 cut short; nothing is applied"},
    };
    for (const auto& c : cases) {
        // Each case starts from the single army 900, so any change made by a broken answer would
        // show in the list.
        military(36, armies({{900, 4, kGameTimeText, 10, {}}}));
        startBusy();
        // Cleared after the valid answer, so the expected line can only come from the broken one.
        log->clear();
        military(36, c.body);
        EXPECT_EQ(players(), std::vector<int>{900}) << c.what << ": not even the armies read whole";
        EXPECT_TRUE(log->contains(c.line)) << c.what;
        EXPECT_FALSE(busy()) << c.what;
    }
}

TEST_F(AlliedArmies, WithdrawalCarriesTheCachedAllianceIdAndItsAnswerRemovesTheFirstArmyOfThePlayer) {
    // No alliance is cached yet, so the request carries alliance id 0 and is sent all the same.
    module->CTS_RemoveFriendDispatch(701);
    std::vector<testing_support::SentCommand> sent = testing_support::sentCommands();
    ASSERT_EQ(sent.size(), 1u) << "the withdrawal asks the alliance cache nothing";
    EXPECT_EQ(sent[0].name(), "4110/30");
    EXPECT_EQ(sent[0].body, testing_support::bodyOf([](CommandMessage& m) {
                  m.WriteInt(0);
                  m.WriteInt(701);
              }));
    EXPECT_TRUE(busy());

    AllianceInfo alliance;
    alliance.mAID = 4321;
    alliance.mLevel = 2;
    CAllianceInfoDataManage::GetIntance()->SetAInfo(alliance);
    // Forgets the first withdrawal, so exactly one command is expected again.
    testing_support::ShellRecorder::clear();
    module->CTS_RemoveFriendDispatch(702);
    sent = testing_support::sentCommands();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body, testing_support::bodyOf([](CommandMessage& m) {
                  m.WriteInt(4321);
                  m.WriteInt(702);
              }));

    // Player 701 has two armies, told apart by their 10 s and 20 s.
    military(
        36,
        armies({{701, 2, kGameTimeText, 10, {}}, {702, 2, kGameTimeText, 10, {}}, {701, 2, kGameTimeText, 20, {}}}));
    startBusy();
    military(32, [](CommandMessage& m) { m.WriteInt(701); });
    EXPECT_EQ(players(), (std::vector<int>{702, 701}));
    // The 20 s left show that the first army of 701 was removed and the later one kept.
    EXPECT_EQ(battles->GetAllyBattleInfo(1)->GetLeftTime(), 20);
    EXPECT_FALSE(busy());
    // A player without an army in the list changes nothing.
    military(32, [](CommandMessage& m) { m.WriteInt(999); });
    EXPECT_EQ(players(), (std::vector<int>{702, 701}));
    startBusy();
    // Two bytes where the player id needs four.
    military(32, [](CommandMessage& m) { m.WriteShort(702); });
    EXPECT_EQ(players(), (std::vector<int>{702, 701})) << "a cut answer removes nothing";
    EXPECT_FALSE(busy());
}

TEST_F(AlliedArmies, TheViewDelegateIsDroppedWhenTheModuleRegistersOrLeaves) {
    RecordingScreen screen;
    module->SetViewDelegate(&screen);
    module->LeaveNetCommand();
    EXPECT_EQ(module->GetViewDelegate(), nullptr);
    // Set again because leaving has just cleared it. Registering clears it too, so a screen has to
    // set itself as delegate after IntoDealNetCommand and not before.
    module->SetViewDelegate(&screen);
    module->IntoDealNetCommand();
    EXPECT_EQ(module->GetViewDelegate(), nullptr);
}

} // namespace
