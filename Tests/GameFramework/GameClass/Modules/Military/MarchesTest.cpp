// Marches on the game clock: the stages of one march (going, fighting, returning, home, stationed), the recall,
// the turn back from the arrival moment, a march named by its other id and begin date, and the three lists: own
// support marches deleted once home (the pass going on after a deletion), allies' armies dropped when their garrison
// ends, the passive list never advanced, and the deletion rule that takes a support march to the id first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Clock.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCDate.h"
#include "GameFramework/GameClass/Modules/Military/BattleInfo.h"
#include "GameFramework/GameClass/Modules/Military/CBattleDataManage.h"
#include "Tests/Support/CitySession.h"

namespace {

// Game time moves only when a test moves it, and a march changes stage only when Update() runs
// after that. The tests therefore go in steps: add marches, pass seconds, update, then look at
// state, begin date and left time.
class Marches : public testing_support::CitySession {
protected:
    void SetUp() override {
        // The base set-up has to come first, since the hub is read on the next line. A fatal
        // failure of the check below keeps the test body from running with a null pointer.
        CitySession::SetUp();
        battles = hub->GetBattleDataManagePointer();
        ASSERT_NE(battles, nullptr);
    }
    // Moves the clock alone. Until the next Update() a march keeps its old state, even when its
    // time is over.
    static void pass(double seconds) { engine::Clock::shared().advance(seconds); }
    // The game time as a begin text, shifted by some seconds.
    std::string text(long shift = 0) const {
        // Nineteen characters of "2014-03-05 11:00:00" plus the terminating zero.
        char out[20] = {};
        CCDate(hub->GetCurGameTime()->time() + shift).to_str(out, sizeof out);
        return out;
    }
    std::vector<int> own() const { return battles->GetBattleNotInitPlayerInfoList(); }
    // Ids come out in list order, so a comparison checks both who is left and that the order held.
    std::vector<int> allies() const {
        std::vector<int> out;
        for (int i = 0; i < battles->GetAllyBattleCount(); ++i)
            out.push_back(battles->GetAllyBattleInfo(i)->GetAttackPlayID());
        return out;
    }

    CBattleDataManage* battles = nullptr;
};

TEST_F(Marches, AMarchReceivedStationedHasAFullGarrisonAndTheLeftTimeIsNeverNegative) {
    // The 300 seconds given are not kept: a march built as garrisoned gets the full day, 86400.
    BattleInfo stationed(AttackSupport, 7, 300, text().c_str(), BattleStateGarrisoned);
    EXPECT_EQ(stationed.GetLeftTime(), 86400);
    EXPECT_EQ(stationed.GetArmyInfo(), nullptr) << "no army until counts are set";
    const int counts[5] = {1, 2, 3, 4, 5};
    stationed.SetArmyCount(counts);
    ASSERT_NE(stationed.GetArmyInfo(), nullptr);
    EXPECT_EQ(stationed.GetArmyInfo()->GetArmyCount()[4], 5);
    EXPECT_EQ(stationed.GetArmyInfo()->GetArmyLevel()[4], 0);

    // Begun 1000 seconds ago with 300 to go, so 300 - 1000 = -700 is reported as 0.
    BattleInfo going(AttackPlunder, 7, 300, text(-1000).c_str(), BattleStateGoing);
    EXPECT_EQ(going.GetChangedLeftTime(), 0) << "over but not advanced yet";
    // Setting the state by hand renews the left time to a day but keeps the begin date, so the
    // 1000 seconds already gone still count and 85400 remain.
    going.SetBattleState(BattleStateGarrisoned);
    EXPECT_EQ(going.GetLeftTime(), 86400);
    EXPECT_EQ(going.GetChangedLeftTime(), 86400 - 1000);
}

TEST_F(Marches, ARecalledMarchReturnsInAsLongAsItHasBeenOut) {
    const std::string begun = text();
    battles->AddNewBattleFromDB(new BattleInfo(AttackPlunder, 7, 1800, begun.c_str(), BattleStateGoing));
    BattleInfo* march = battles->GetBattleInfo(0);
    pass(600);
    battles->Update();
    // Because the begin date is kept, the new left time has to cover both ways: 600 out and 600
    // back make 1200. Less the 600 already elapsed, 600 remain.
    battles->RecallCaipaigner(7, begun.c_str());
    EXPECT_EQ(march->GetBattleState(), BattleStateReturning);
    EXPECT_EQ(march->GetLeftTime(), 1200);
    EXPECT_STREQ(march->GetBeginTime(), begun.c_str()) << "the begin date stays";
    EXPECT_EQ(march->GetChangedLeftTime(), 600);
    // One second short of home; the next second is the exact boundary, where the state must
    // change.
    pass(599);
    battles->Update();
    EXPECT_EQ(march->GetBattleState(), BattleStateReturning);
    pass(1);
    battles->Update();
    EXPECT_EQ(march->GetBattleState(), BattleStateHome);
    pass(5000);
    battles->Update();
    EXPECT_EQ(own(), std::vector<int>{7}) << "a march home waits for the server";
    EXPECT_EQ(march->GetChangedLeftTime(), 0);

    // Id and begin date must both match. The first call has the right date with a wrong id, the
    // second the right id with a date one second late; a match in either would set the march
    // returning again.
    battles->RecallCaipaigner(8, begun.c_str());
    battles->RecallCaipaigner(7, text(1).c_str());
    EXPECT_EQ(march->GetBattleState(), BattleStateHome) << "no march named so";
}

TEST_F(Marches, APlunderMarchPastItsTimeWaitsForTheReport) {
    battles->AddNewBattleFromDB(new BattleInfo(AttackPlunder, 7, 60, text().c_str(), BattleStateGoing));
    pass(59);
    battles->Update();
    EXPECT_EQ(battles->GetBattleInfo(0)->GetBattleState(), BattleStateGoing);
    // The stage ends when the elapsed time equals the left time, at 60 and not at 61.
    pass(1);
    battles->Update();
    EXPECT_EQ(battles->GetBattleInfo(0)->GetBattleState(), BattleStateFighting);
    // Longer than a garrison day, to show that no timer ends the fighting stage.
    pass(100000);
    battles->Update();
    EXPECT_EQ(battles->GetBattleInfo(0)->GetBattleState(), BattleStateFighting);
}

TEST_F(Marches, ASupportMarchIsStationedADayThenReturnsAndIsDeletedHome) {
    // A fixed date lets the begin texts of the later stages be compared literally.
    hub->SetCurGameTime("2014-03-05 11:00:00");
    battles->AddNewBattleFromDB(new BattleInfo(AttackSupport, 9, 3600, "2014-03-05 11:00:00", BattleStateGoing));
    BattleInfo* march = battles->GetBattleInfo(0);
    // Stationing overwrites the left time with 86400, so the length of the way home must be held
    // separately. It comes back as the left time of the return.
    march->SetDistanceTime(3600);
    pass(3600);
    battles->Update();
    EXPECT_EQ(march->GetBattleState(), BattleStateGarrisoned);
    // Each stage begins where the last one ended: 11:00 plus 3600 seconds is 12:00, and a day
    // later the return begins at 12:00 on the 6th.
    EXPECT_STREQ(march->GetBeginTime(), "2014-03-05 12:00:00");
    EXPECT_EQ(march->GetLeftTime(), 86400);
    pass(86399);
    battles->Update();
    EXPECT_EQ(march->GetBattleState(), BattleStateGarrisoned);
    pass(1);
    battles->Update();
    EXPECT_EQ(march->GetBattleState(), BattleStateReturning);
    EXPECT_STREQ(march->GetBeginTime(), "2014-03-06 12:00:00");
    EXPECT_EQ(march->GetLeftTime(), 3600);
    pass(3600);
    battles->Update();
    // Only the count is checked, as the march has left the list and its pointer must no longer be
    // used.
    EXPECT_EQ(battles->GetBattleCount(), 0);
}

TEST_F(Marches, EverySupportMarchHomeInOneUpdateIsDeleted) {
    // Marches 1 and 2 are neighbours on purpose: once 1 is deleted, 2 moves into its place, and a
    // pass that stepped on regardless would skip it. March 4 shows that the pass reaches the end.
    battles->AddNewBattleFromDB(new BattleInfo(AttackSupport, 1, 10, text().c_str(), BattleStateReturning));
    battles->AddNewBattleFromDB(new BattleInfo(AttackSupport, 2, 10, text().c_str(), BattleStateReturning));
    battles->AddNewBattleFromDB(new BattleInfo(AttackPlunder, 3, 10, text().c_str(), BattleStateReturning));
    battles->AddNewBattleFromDB(new BattleInfo(AttackSupport, 4, 10, text().c_str(), BattleStateReturning));
    pass(10);
    battles->Update();
    EXPECT_EQ(own(), std::vector<int>{3});
    EXPECT_EQ(battles->GetBattleInfo(0)->GetBattleState(), BattleStateHome);
}

TEST_F(Marches, AnAllysArmyIsDroppedWhenItsGarrisonEndsAndThePassiveListStands) {
    // At 86399 seconds gone, armies 21 and 23 have one second left and 22 has two. The first
    // update drops none, and one second later the two outer ones go while 22 stays.
    battles->AddAllyDispatchFromDB(new BattleInfo(AttackSupport, 21, 0, text(-86399).c_str(), BattleStateGarrisoned));
    battles->AddAllyDispatchFromDB(new BattleInfo(AttackSupport, 22, 0, text(-86398).c_str(), BattleStateGarrisoned));
    battles->AddAllyDispatchFromDB(new BattleInfo(AttackSupport, 23, 0, text(-86399).c_str(), BattleStateGarrisoned));
    battles->AddNewPassiveBattleFromDB(new BattleInfo(AttackPlunder, 31, 10, text().c_str(), BattleStateGoing));
    battles->Update();
    EXPECT_EQ(allies(), (std::vector<int>{21, 22, 23}));
    pass(1);
    battles->Update();
    EXPECT_EQ(allies(), std::vector<int>{22});
    pass(100);
    battles->Update();
    EXPECT_EQ(allies(), std::vector<int>{});
    // Its 10 seconds ran out long ago, yet Update() left it going.
    EXPECT_EQ(battles->GetGetPassiveBattleInfo(0)->GetBattleState(), BattleStateGoing);
    EXPECT_EQ(battles->GetPassiveBattleNotInitPlayerInfoList(), std::vector<int>{31});
    EXPECT_EQ(battles->GetGetPassiveBattleInfo(1), nullptr);

    const int counts[5] = {5, 0, 0, 0, 9};
    battles->AddAllyDispatchFromDB(new BattleInfo(AttackSupport, 24, 0, text().c_str(), BattleStateGoing));
    battles->SetAllyGarrisonArmyCount(24, counts);
    // Begin date and state change together here, while the counts set before are kept: 86400 - 50
    // seconds remain.
    battles->SetAllyGarrison(24, text(-50).c_str(), BattleStateGarrisoned);
    BattleInfo* army = battles->GetAllyBattleInfoByPlayer(24);
    EXPECT_EQ(army->GetArmyInfo()->GetArmyCount()[4], 9);
    EXPECT_EQ(army->GetChangedLeftTime(), 86400 - 50);
    EXPECT_TRUE(battles->RemoveAllyDispatch(24));
    EXPECT_FALSE(battles->RemoveAllyDispatch(24));
}

TEST_F(Marches, MarchesAreNamedByTheirOtherIdAndBeginSecond) {
    const std::string t = text(-100);
    battles->AddNewBattleFromDB(new BattleInfo(AttackSupport, 7, 500, text(-300).c_str(), BattleStateGoing));
    battles->AddNewBattleFromDB(new BattleInfo(AttackPlunder, 7, 1800, t.c_str(), BattleStateGoing));
    battles->AddNewBattleFromDB(new BattleInfo(AttackSupport, 8, 500, t.c_str(), BattleStateGoing));
    EXPECT_EQ(battles->GetAllySupportBattle(8), battles->GetBattleInfo(2));
    EXPECT_EQ(battles->GetAllySupportBattle(9), nullptr);
    // The date given is that of the plunder march, but the support march to 7, begun 200 seconds
    // earlier, is taken by id alone.
    battles->DeleteBattle(7, t.c_str());
    ASSERT_EQ(own(), (std::vector<int>{7, 8})) << "the support march to 7 goes first";
    EXPECT_EQ(battles->GetBattleInfo(0)->GetAttackType(), AttackPlunder);
    battles->DeleteBattle(7, nullptr);
    EXPECT_EQ(own(), (std::vector<int>{7, 8})) << "no text names no march";

    // Fetched after the deletion, which moved the plunder march from index 1 to 0.
    BattleInfo* plunder = battles->GetBattleInfo(0);
    EXPECT_TRUE(plunder->CheckBattle(7, t.c_str()));
    EXPECT_FALSE(plunder->CheckBattle(7, text(-99).c_str()));
    EXPECT_FALSE(plunder->CheckBattle(6, t.c_str()));
    EXPECT_FALSE(plunder->CheckBattle(7, nullptr));
    EXPECT_FALSE(plunder->CheckBattle(7, "no date"));

    // Unlike a recall, this moves the begin date to the arrival moment. Begun 100 seconds ago with
    // 1800 to go, the march now begins 1700 seconds ahead and has the full 1800 for the way back.
    battles->SetBattleBack(7, t.c_str());
    EXPECT_EQ(plunder->GetBattleState(), BattleStateReturning);
    EXPECT_EQ(plunder->GetDateBeginTime().time(), hub->GetCurGameTime()->time() - 100 + 1800);
    EXPECT_EQ(plunder->GetLeftTime(), 1800);

    EXPECT_EQ(battles->GetBattleInfo(-1), nullptr);
    EXPECT_EQ(battles->GetBattleInfo(battles->GetBattleCount()), nullptr);
    EXPECT_EQ(battles->GetAllyBattleInfo(0), nullptr);
    battles->AddNewPassiveBattleFromDB(new BattleInfo(AttackPlunder, 40, 10, t.c_str(), BattleStateGoing));
    // In the passive list id 40 alone is not enough: this date is 100 seconds later than the
    // march's, so it stays.
    battles->DeletePassiveBattle(40, text().c_str());
    EXPECT_EQ(battles->GetPassiveBattleCount(), 1);
    battles->DeletePassiveBattle(40, t.c_str());
    EXPECT_EQ(battles->GetPassiveBattleCount(), 0);
    battles->DeleteAllInfo();
    EXPECT_EQ(battles->GetBattleCount(), 0);
}

} // namespace
