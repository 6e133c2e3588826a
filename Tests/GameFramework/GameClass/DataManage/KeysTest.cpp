/*
 * Pins the comparison rules of three small key types. The two three-field keys are equal only when
 * every field matches, while ObjectID sorts by oid first and pid second. A std::map treats two
 * keys as one when neither is less than the other, so the ordering and the equality of ObjectID
 * have to agree.
 */
#include <gtest/gtest.h>

#include <map>

#include "GameFramework/GameClass/DataManage/BuildKey.h"
#include "GameFramework/GameClass/DataManage/ObjectID.h"
#include "GameFramework/GameClass/DataManage/T_PrimaryKey.h"

namespace {

BuildKey buildKey(int id, int subKey, int level) {
    BuildKey key;
    key.id = id;
    key.subKey = subKey;
    key.level = level;
    return key;
}

TEST(BuildKey, EqualOnlyWhenAllThreeFieldsAre) {
    EXPECT_TRUE(buildKey(0, 0, 0) == BuildKey());
    EXPECT_TRUE(buildKey(5220, 3, 7) == buildKey(5220, 3, 7));
    EXPECT_FALSE(buildKey(5220, 3, 7) == buildKey(5220, 4, 7)) << "the sub-key alone makes another key";
    EXPECT_FALSE(buildKey(5220, 3, 7) == buildKey(5221, 3, 7));
    EXPECT_FALSE(buildKey(5220, 3, 7) == buildKey(5220, 3, 8));
}

TEST(T_PrimaryKey, EqualOnlyWhenAllThreeFieldsAre) {
    T_PrimaryKey a, b;
    EXPECT_TRUE(a == b);
    a.sortId = b.sortId = 2;
    a.effectId = b.effectId = 11;
    a.level = 3;
    b.level = 4;
    EXPECT_FALSE(a == b);
    b.level = 3;
    EXPECT_TRUE(a == b);
}

struct OrderCase {
    ObjectID a, b;
    bool aLess, bLess;
};

TEST(ObjectID, OrdersByOidThenPid) {
    const OrderCase cases[] = {
        {ObjectID(5, 9), ObjectID(6, 1), true, false},
        {ObjectID(5, 1), ObjectID(5, 2), true, false},
        {ObjectID(5, 2), ObjectID(5, 2), false, false},
        {ObjectID(-1, 100), ObjectID(0, 0), true, false},
    };
    for (const OrderCase& c : cases) {
        EXPECT_EQ(c.a < c.b, c.aLess) << c.a.GetOid() << "/" << c.a.GetPid();
        EXPECT_EQ(c.b < c.a, c.bLess) << c.b.GetOid() << "/" << c.b.GetPid();
        // Equality must hold exactly when neither side is less, as with 5/2 against itself.
        EXPECT_EQ(c.a == c.b, !c.aLess && !c.bLess);
    }
}

TEST(ObjectID, KeysAnOrderedMapAndCopiesBothFields) {
    std::map<ObjectID, int> souls;
    souls[ObjectID(7, 2)] = 1;
    souls[ObjectID(7, 1)] = 2;
    souls[ObjectID(3, 9)] = 3;
    // Finds the entry stored as 2 and makes it 12; a fourth entry would mean the pid was compared
    // wrongly.
    souls[ObjectID(7, 1)] += 10;
    ASSERT_EQ(souls.size(), 3u);
    auto it = souls.begin();
    EXPECT_EQ(it->second, 3);
    // The increment leaves the iterator on 7/1, which the copy below reads.
    EXPECT_EQ((++it)->second, 12);

    ObjectID copy(it->first);
    ObjectID assigned;
    assigned = copy;
    EXPECT_EQ(assigned.GetOid(), 7);
    EXPECT_EQ(assigned.GetPid(), 1);
    assigned.SetOid(8);
    assigned.SetPid(0);
    // 7/1 sorts before 8/0: the oid decides, although the pid is larger.
    EXPECT_TRUE(copy < assigned);
    EXPECT_EQ(ObjectID().GetOid(), 0);
    EXPECT_EQ(ObjectID().GetPid(), 0);
}

} // namespace
