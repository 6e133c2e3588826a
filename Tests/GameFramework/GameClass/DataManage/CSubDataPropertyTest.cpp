/*
 * Checks a store of numbers and texts kept by integer id, with a fresh store in each test so that
 * no result depends on another. The parameterised suite seeds an id, applies one operation and
 * reads the number back, which pins the floor at 0 for an add and its absence for a set. The plain
 * tests cover what reading, replacing and clearing leave behind. An absent number shows in the
 * property list, an absent text in the log.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "GameFramework/GameClass/DataManage/CSubDataProperty.h"
#include "Tests/Support/LogCapture.h"

using testing_support::LogCapture;

namespace {

struct SetCase {
    const char* what;
    bool present; // the id holds `stored` before the operation
    double stored;
    int op;
    double value;
    double expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's text instead of the raw
// bytes of the struct.
void PrintTo(const SetCase& c, std::ostream* os) {
    *os << c.what;
}

class SetPlayerProperty : public ::testing::TestWithParam<SetCase> {};

TEST_P(SetPlayerProperty, AppliesTheOperation) {
    const SetCase& c = GetParam();
    CSubDataProperty store;
    // Seeding uses a set because an add would floor a negative start at 0.
    if (c.present) store.SetPlayerProperty(OperateType_Set, 5005, c.stored);
    // The operation is held as an int so that a row can pass the bare number 2 next to the named
    // operations.
    store.SetPlayerProperty(static_cast<OperateType>(c.op), 5005, c.value);
    EXPECT_DOUBLE_EQ(store.GetPlayerProperty(5005), c.expected) << c.what;
    // An absent number also reads as 0, so only the list proves that a result of 0 was really
    // stored.
    EXPECT_EQ(store.GetPlayerPropertyList().count(5005), 1u) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    CSubDataProperty, SetPlayerProperty,
    ::testing::Values(SetCase{"add 5 to 3", true, 3, OperateType_Add, 5, 8},
                      SetCase{"add -10 to 8 floors at 0", true, 8, OperateType_Add, -10, 0},
                      SetCase{"add exactly down to 0", true, 8, OperateType_Add, -8, 0},
                      SetCase{"add to an absent id counts from 0", false, 0, OperateType_Add, 5, 5},
                      SetCase{"a spend from an absent id floors at 0", false, 0, OperateType_Add, -10, 0},
                      SetCase{"adding 0 to an absent id stores 0", false, 0, OperateType_Add, 0, 0},
                      SetCase{"set keeps a negative value", true, 3, OperateType_Set, -4, -4},
                      SetCase{"set on an absent id keeps a negative value", false, 0, OperateType_Set, -4, -4},
                      SetCase{"set on an absent id", false, 0, OperateType_Set, 7, 7},
                      SetCase{"operation 2 leaves a present id alone", true, 3, 2, 100, 3},
                      SetCase{"operation 2 inserts an absent id", false, 0, 2, 100, 100},
                      SetCase{"fractions are kept", true, 0.5, OperateType_Add, 0.25, 0.75}));

TEST(CSubDataProperty, ReadingAnAbsentNumberInsertsNothing) {
    CSubDataProperty store;
    store.SetPlayerProperty(OperateType_Set, 5001, 12);
    EXPECT_EQ(store.GetPlayerProperty(5002), 0);
    const auto list = store.GetPlayerPropertyList();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.begin()->first, 5001);
}

TEST(CSubDataProperty, TextsAreReplacedAndAnAbsentOneLogsOnce) {
    LogCapture log;
    CSubDataProperty store;
    EXPECT_EQ(store.GetPlayerStringProperty(5314), "");
    EXPECT_EQ(log.count("Can not Get\xE3\x80\x80string property_id = 5314 value"), 1) << log.dump();

    store.SetPlayerStringProperty(5314, "Lord");
    store.SetPlayerStringProperty(5314, "Lady");
    // Drops the line logged by the first read, so the count of 0 below speaks for the second read
    // alone.
    log.clear();
    EXPECT_EQ(store.GetPlayerStringProperty(5314), "Lady");
    EXPECT_EQ(log.lines().size(), 0u);
}

TEST(CSubDataProperty, ClearingEmptiesNumbersAndTexts) {
    CSubDataProperty store;
    store.SetPlayerProperty(OperateType_Set, 5001, 1);
    store.SetPlayerStringProperty(5314, "x");
    store.ClearSubData();
    EXPECT_TRUE(store.GetPlayerPropertyList().empty());
    LogCapture log;
    EXPECT_EQ(store.GetPlayerStringProperty(5314), "");
    // After a clear, an id starts again as absent: an add counts from 0.
    store.SetPlayerProperty(OperateType_Add, 5001, 3);
    // The result would be 4 if the 1 stored before the clear had survived.
    EXPECT_EQ(store.GetPlayerProperty(5001), 3);
}

} // namespace
