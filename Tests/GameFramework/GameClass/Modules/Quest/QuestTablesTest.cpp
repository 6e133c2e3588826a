// The local quest tables: the first record of an id is kept, every record handed in belongs to the table
// (a refused one is deleted at once, the rest with the table), and the group and level questions.
#include <gtest/gtest.h>

#include "GameFramework/GameClass/Modules/Quest/CEventQuest.h"
#include "GameFramework/GameClass/Modules/Quest/CMonarchQuest.h"
#include "GameFramework/GameClass/Modules/Quest/CQuest.h"

namespace {

// The counter lives outside the object, so a deletion can still be seen once the object, or the
// table holding it, is gone.
struct Counted {
    explicit Counted(int* deaths) : deaths(deaths) {}
    ~Counted() { ++*deaths; }
    int* deaths;
};

TEST(QuestTable, KeepsTheFirstRecordAndDeletesWhatItRefusesAndHolds) {
    int deaths = 0;
    {
        QuestTable<Counted> table;
        Counted* first = new Counted(&deaths);
        EXPECT_TRUE(table.add(1, first));
        EXPECT_FALSE(table.add(1, new Counted(&deaths)));
        EXPECT_EQ(deaths, 1) << "the refused record is deleted at once";
        EXPECT_EQ(table.get(1), first);
        // A null record is refused and the id stays without an entry.
        EXPECT_FALSE(table.add(2, nullptr));
        EXPECT_EQ(table.get(2), nullptr);
        EXPECT_TRUE(table.add(3, new Counted(&deaths)));
    }
    // One refused record plus the two held under 1 and 3, deleted as the table leaves its scope.
    EXPECT_EQ(deaths, 3);
}

TEST(CQuest, GroupsAreRebuiltAtEveryCall) {
    CQuest quests;
    const int rows[][2] = {{1, 10}, {2, 10}, {3, 20}};
    for (const auto& row : rows) {
        Quest* quest = new Quest();
        quest->TID = row[0];
        quest->PTID = row[1];
        EXPECT_TRUE(quests.AddQuest(row[0], quest));
    }
    // Quest 1 is already there, so this one is refused and deleted by the call. The pointer must
    // not be used afterwards.
    Quest* again = new Quest();
    again->PTID = 20;
    EXPECT_FALSE(quests.AddQuest(1, again));
    EXPECT_EQ(quests.GetQuest(1)->PTID, 10);

    std::map<int, Quest*>& group = quests.GetQuestListManager(10);
    EXPECT_EQ(group.size(), 2u);
    // One map serves the calls for a group: asking for 20 refills what the reference to group 10
    // shows, from two entries to one. A caller that needs two groups at once has to copy.
    EXPECT_EQ(&quests.GetQuestListManager(20), &group);
    EXPECT_EQ(group.size(), 1u);
    EXPECT_EQ(group.begin()->first, 3);
    EXPECT_TRUE(quests.GetQuestListManager(30).empty());
    EXPECT_EQ(quests.GetQuestListManager().size(), 3u);
}

// A quest counts when its level is at or below the given one: for 10 these are 5, 10 and 10, so 3.
TEST(CMonarchQuest, CountsTheQuestsALevelUnlocks) {
    CMonarchQuest monarch;
    const int levels[] = {5, 10, 10, 20};
    int id = 200;
    for (int level : levels) {
        MonarchQuest* quest = new MonarchQuest();
        // Ids run from 201 to 204, and the record and its key agree.
        quest->MID = ++id;
        quest->Level = static_cast<short>(level);
        monarch.AddMonarchQuest(id, quest);
    }
    EXPECT_EQ(monarch.GetCurrentLevelMonarchNum(4), 0);
    EXPECT_EQ(monarch.GetCurrentLevelMonarchNum(10), 3);
    EXPECT_EQ(monarch.GetCurrentLevelMonarchNum(99), 4);

    CEventQuest events;
    EXPECT_TRUE(events.AddEventQuest(101, new EventQuest()));
    EXPECT_FALSE(events.AddEventQuest(101, new EventQuest()));
    EXPECT_NE(events.GetEventQuest(101), nullptr);
    EXPECT_EQ(events.GetEventQuest(102), nullptr);
}

} // namespace
