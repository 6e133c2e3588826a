// Military relations by ticks: declarations of 900 s that end in wars of 172800 s (the war ticked in the tick that
// starts it), timers built from a begin text against the game clock, several declarations ending in one tick, the
// bookmark, foe and passivity lists with their index getters, the uncached ids for the profile queue, and the city
// scene as the only one that ticks the relations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Clock.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GamePlayer/ModuleManager.h"
#include "GameFramework/GameClass/GeneralClass/CCDate.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Military/CBattleTimeClass.h"
#include "GameFramework/GameClass/Modules/Military/CPlayMilitaryRelation.h"
#include "Tests/GameFramework/GameClass/Modules/City/CityProtocolFixture.h"

namespace {

// The fixture drives the relations by hand: one Update() call stands for one second, so
// declarations and wars that last for days pass without waiting.
class Relations : public city_testing::CityProtocolTest {
protected:
    void SetUp() override {
        CityProtocolTest::SetUp();
        relations = hub->GetPlayMilitaryRelationPointer();
        ASSERT_NE(relations, nullptr);
    }
    // Gives the begin text of a timer started shift seconds away from the current game time. A
    // negative shift puts the start in the past: text(-100) with a length of 900 leaves 800 s.
    std::string text(long shift) const {
        char out[20] = {};
        CCDate(hub->GetCurGameTime()->time() + shift).to_str(out, sizeof out);
        return out;
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i)
            relations->Update();
    }
    // The getter hands the player id back through its second argument, so the search goes index by
    // index. -1 means that no declaration is held, which keeps it apart from a timer that stands
    // at 0 and waits for the next Update().
    int declarationLeft(int player) const {
        for (int i = 0; i < relations->GetBeginBattleCount(); ++i) {
            int id = 0;
            CBattleTimeClass* timer = relations->GetBeginBattleTimeClassFromIndex(i, id);
            if (id == player) return timer->GetLeftTime();
        }
        return -1;
    }
    // A player known to the player info store is left out of the uncached id lists.
    void cache(int id) {
        PlayerInfo info;
        info.playerID = id;
        info.mName = "cached";
        hub->GetPlayerInfoDataPointer()->AddPlayInfo(&info);
    }

    CPlayMilitaryRelation* relations = nullptr;
};

TEST_F(Relations, ADeclarationEndsAfter900TicksInAWarOf172800Ticks) {
    ASSERT_TRUE(relations->AddBeginBattle(8));
    EXPECT_FALSE(relations->AddBeginBattle(8)) << "a second declaration";
    // 900 - 500 leaves 400, and the refused declaration must not wind the timer back to 900.
    ticks(500);
    EXPECT_FALSE(relations->AddBeginBattle(8));
    EXPECT_EQ(declarationLeft(8), 400) << "the first count-down stands";
    // Ticks count, not the clock.
    engine::Clock::shared().advance(10000);
    ticks(399);
    EXPECT_TRUE(relations->CheckPlayInBeginBattle(8));
    EXPECT_EQ(declarationLeft(8), 1);
    ticks(1);
    EXPECT_FALSE(relations->CheckPlayInBeginBattle(8));
    ASSERT_TRUE(relations->CheckPlayInBattle(8));
    CBattleTimeClass* war = relations->GetBattleTimeClassFromPlayID(8);
    EXPECT_EQ(war->GetLeftTime(), 172799) << "ticked in the tick that started it";
    EXPECT_STREQ(war->GetBeginTime(), text(0).c_str()) << "from the tick's game time";
    // 172799 - 172798 leaves 1, so the war is still held; the next tick brings the timer to 0 and
    // removes it.
    ticks(172798);
    EXPECT_TRUE(relations->CheckPlayInBattle(8));
    ticks(1);
    EXPECT_FALSE(relations->CheckPlayInBattle(8));
    EXPECT_EQ(relations->GetBattleTimeClassFromPlayID(8), nullptr);
}

TEST_F(Relations, TimersFromABeginTextCountFromTheGameClock) {
    // 900 - 1000 would be -100; the time left stops at 0 instead.
    CBattleTimeClass old(text(-1000).c_str(), 900);
    EXPECT_EQ(old.GetLeftTime(), 0);
    EXPECT_EQ(old.GetState(), 0);
    CBattleTimeClass recent(text(-100).c_str(), 900);
    EXPECT_EQ(recent.GetLeftTime(), 800);
    // A begin text that cannot be read takes nothing off, so the whole length remains.
    CBattleTimeClass unreadable("not a date", 900);
    EXPECT_EQ(unreadable.GetLeftTime(), 900);

    relations->InitBeginBattleTimeFromDB(5, new CBattleTimeClass(text(-1000).c_str(), 900));
    relations->InitBeginBattleTimeFromDB(5, new CBattleTimeClass(text(0).c_str(), 900));
    EXPECT_EQ(declarationLeft(5), 0) << "the first timer stays";
    // A declaration loaded with its time already spent is not dropped: the next Update() turns it
    // into a war.
    relations->Update();
    EXPECT_FALSE(relations->CheckPlayInBeginBattle(5));
    EXPECT_TRUE(relations->CheckPlayInBattle(5));
}

TEST_F(Relations, DeclarationsEndingInOneTickAllBecomeWarsAndTheOthersLoseOneSecond) {
    // Players 3 and 6 have 1 s left and end in this tick, while 4 has 400 s and 9 has 800 s.
    // Player 4 lies between the two that end, so taking entries out during the pass must neither
    // skip a neighbour nor tick it twice.
    relations->InitBeginBattleTimeFromDB(3, new CBattleTimeClass(text(-899).c_str(), 900));
    relations->InitBeginBattleTimeFromDB(4, new CBattleTimeClass(text(-500).c_str(), 900));
    relations->InitBeginBattleTimeFromDB(6, new CBattleTimeClass(text(-899).c_str(), 900));
    relations->InitBeginBattleTimeFromDB(9, new CBattleTimeClass(text(-100).c_str(), 900));
    // Player 6 is already at war with 172800 - 10 = 172790 s left. 172789 after the tick shows the
    // old timer; a fresh war would show 172799.
    relations->InitBattleTimeFromDB(6, new CBattleTimeClass(text(-10).c_str(), 172800));
    relations->Update();
    EXPECT_EQ(relations->GetBeginBattleCount(), 2);
    EXPECT_EQ(declarationLeft(4), 399);
    EXPECT_EQ(declarationLeft(9), 799);
    EXPECT_EQ(relations->GetBattleCount(), 2);
    EXPECT_EQ(relations->GetBattleTimeClassFromPlayID(3)->GetLeftTime(), 172799);
    EXPECT_EQ(relations->GetBattleTimeClassFromPlayID(6)->GetLeftTime(), 172789) << "a war held keeps its timer";
}

TEST_F(Relations, ListsAndTheirIndexGetters) {
    relations->AddCollectionPlayer(5);
    relations->AddCollectionPlayer(5);
    relations->AddCollectionPlayer(6);
    EXPECT_EQ(relations->GetCollectionPlayerCount(), 3);
    // The list keeps duplicates and a deletion takes out one entry, so 5, 5, 6 becomes 5, 6. Index
    // 2 is then the first past the end.
    relations->DeleteCollection(5);
    EXPECT_EQ(relations->GetCollectionPlayerCount(), 2);
    EXPECT_TRUE(relations->checkPlayInCollection(5));
    EXPECT_EQ(relations->GetCollectionPlayID(0), 5);
    EXPECT_EQ(relations->GetCollectionPlayID(-1), 0);
    EXPECT_EQ(relations->GetCollectionPlayID(2), 0);

    // Numbers for the same foe add up: 2 + 3 = 5 for player 8.
    relations->AddEnemyPlayer(8, 2);
    relations->AddEnemyPlayer(8, 3);
    relations->AddEnemyPlayer(2, 1);
    int id = -1, number = -1;
    EXPECT_TRUE(relations->GetEnemyInfoFromPlayID(8, number));
    EXPECT_EQ(number, 5);
    EXPECT_FALSE(relations->GetEnemyInfoFromPlayID(9, number));
    EXPECT_EQ(number, 0);
    EXPECT_TRUE(relations->GetEnemyPlayID(0, id, number));
    EXPECT_EQ(id, 2) << "ascending player id";
    for (int outside : {-1, 2}) {
        // Both outputs start at -1 so that the checks see the failed lookup write 0 into them.
        id = number = -1;
        EXPECT_FALSE(relations->GetEnemyPlayID(outside, id, number));
        EXPECT_EQ(id, 0);
        EXPECT_EQ(number, 0);
    }
    relations->DeleteEnemyInfo(2);
    EXPECT_EQ(relations->GetEnemyPlayerCount(), 1);

    relations->AddPassivityBattle(4);
    relations->AddPassivityBattle(4);
    EXPECT_EQ(relations->GetPassivityBattlePlayID(relations->GetPassivityBattleCount()), 0);
    EXPECT_EQ(relations->GetPassivityBattlePlayID(-1), 0);
    relations->DeletePassivityBattle(4);
    EXPECT_TRUE(relations->CheckPassivityBattle(4));

    // Unlike the foe getter, the timer getters leave id as it was when there is no entry, so a
    // caller must test the pointer before using id.
    id = 77;
    EXPECT_EQ(relations->GetBeginBattleTimeClassFromIndex(0, id), nullptr);
    EXPECT_EQ(relations->GetBattleTimeClassFromIndex(-1, id), nullptr);
    EXPECT_EQ(id, 77) << "the id output untouched";
}

TEST_F(Relations, TheUncachedIdsComeListByList) {
    cache(20);
    cache(6);
    for (int player : {30, 20, 10})
        relations->AddBeginBattle(player);
    for (int player : {25, 10})
        relations->AddBattle(player);
    for (int player : {40, 20, 10, 6})
        relations->AddPassivityBattle(player);
    // Declarations give 10 and 30 and wars 10 and 25, in ascending order; the passive battles give
    // 40 and 10 in the order they were added. The cached 20 and 6 drop out, and 10 stays once per
    // list because the lists are joined without removing repeats.
    EXPECT_EQ(relations->GetBattleNotInitPlayerInfoList(), (std::vector<int>{10, 30, 10, 25, 40, 10}));
    relations->AddCollectionPlayer(6);
    relations->AddCollectionPlayer(7);
    relations->AddEnemyPlayer(20, 1);
    relations->AddEnemyPlayer(9, 1);
    EXPECT_EQ(relations->GetUninitPlayerInfoCollectPlayer(), std::vector<int>{7});
    EXPECT_EQ(relations->GetUninitPlayerInfoEnemyPlayer(), std::vector<int>{9});
    relations->ClearAllData();
    EXPECT_EQ(relations->GetBeginBattleCount() + relations->GetBattleCount(), 0);
}

TEST_F(Relations, OnlyTheCityTicksTheRelations) {
    enter();
    relations->AddBeginBattle(8);
    ModuleManager* modules = ModuleManager::GetInstance();
    ASSERT_EQ(modules->GetCurSceneModule(), 2);
    modules->Run();
    EXPECT_EQ(declarationLeft(8), 899);
    for (int scene : {1, 3}) {
        modules->SetSceneModule(scene);
        modules->Run();
        EXPECT_EQ(declarationLeft(8), 899) << scene;
    }
    // The module manager is shared by the whole process, so the city scene is put back for
    // whatever runs next.
    modules->SetSceneModule(2);
}

} // namespace
