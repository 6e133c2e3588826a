// Attribute values of owned equipment: the configuration row copied when the piece is made, the strengthening
// bonus of its level and quality, and the gems' effects, each step truncated.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>
#include <vector>

#include "GameFramework/GameClass/DataManage/BuildKey.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/Modules/Storage/CEquipInfo.h"
#include "Tests/Support/LogCapture.h"

namespace {

// Each case works on a freshly built configuration store holding one equipment row, two gem rows
// and one strengthening row, so every expected number can be worked out by hand. Pieces take their
// base values from the store when they are constructed, so a row has to be registered before the
// piece that uses it. The strengthening rows are looked up when a value is asked for, and the gems
// set on the piece are added last. The destructor drops the store again, so no rows leak into
// other tests.
class EquipmentValues : public ::testing::Test {
protected:
    EquipmentValues() {
        LocalDataManage::DestoryIntance();
        store = LocalDataManage::GetIntance();
        // The fraction in 10.9 is deliberate input for the truncation checks: the base counts as
        // 10, since 10.9 × 1.15 would give 12 where 11 is expected.
        store->SetSingleKeyProperty(6101, {{5304, 10.9f}, {5305, 7}, {5306, 0}});
        // Attack gem of level 1 (type digit 1) and a defence gem (type 2).
        store->SetSingleKeyProperty(21011, {{5015, 5304}, {5018, 3.5f}, {5006, 20}});
        store->SetSingleKeyProperty(21021, {{5015, 5305}, {5018, 4}, {5006, 30}});
        strengthening(6, 3, 15);
    }
    ~EquipmentValues() override { LocalDataManage::DestoryIntance(); }
    // Registers the bonus for one quality and level: a percent of 15 makes the factor 1.15. The
    // key is allocated here and handed to the store, so it is not deleted by the caller.
    void strengthening(int quality, int level, float percent) {
        auto* key = new BuildKey();
        key->id = 5220;
        key->subKey = quality;
        key->level = level;
        store->AddProperty(key, {{5221, percent}});
    }

    testing_support::LogCapture log;
    // Points into the singleton, so it dangles after DestoryIntance() and has to be fetched again
    // before the next use.
    LocalDataManage* store = nullptr;
};

// The bonus result is cut to a whole number before the gems are added: 10 × 1.15 = 11.5 becomes
// 11, and the gem's 3.5 then leads to 14. Adding the uncut values, 11.5 + 3.5, would give 15.
TEST_F(EquipmentValues, BaseTimesTheLevelBonusThenTheGems) {
    CEquipInfo piece(6101, 3);
    EXPECT_EQ(piece.GetEquipProperty(5304, false), 11) << "trunc(10 × 1.15)";
    EXPECT_EQ(piece.GetEquipProperty(5304, true), 11) << "no gems yet";
    ASSERT_TRUE(piece.AddGem(0, 21011));
    EXPECT_EQ(piece.GetEquipProperty(5304, true), 14) << "trunc(11 + 3)";
    EXPECT_EQ(piece.GetEquipProperty(5304, false), 11);
    EXPECT_EQ(piece.GetEquipProperty(5305, true), 8) << "trunc(7 × 1.15), no defence gem";
    ASSERT_TRUE(piece.AddGem(1, 21021));
    EXPECT_EQ(piece.GetEquipProperty(5305, true), 12);
    // The equipment row has no 5006 entry, so the sum 20 + 30 comes from the gems alone.
    EXPECT_EQ(piece.GetEquipProperty(5006, true), 50) << "the gems' gold prices add up";
}

TEST_F(EquipmentValues, TheRowIsCopiedWhenThePieceIsMade) {
    CEquipInfo unknown(6999, 3);
    EXPECT_EQ(unknown.GetEquipProperty(5304, true), 0);
    CEquipInfo atLevelZero(6101, 0);
    EXPECT_EQ(atLevelZero.GetEquipProperty(5304, false), 10) << "no strengthening row: no bonus";
    store->SetSingleKeyProperty(6102, {{5304, 50}});
    CEquipInfo made(6102, 3);
    // Row 6102 is not registered again after this, so the base of 50 can only come from the piece
    // itself. The bonus does follow the new store: 10 percent gives 55, where the former 15 would
    // give 57.
    LocalDataManage::DestoryIntance(); // a new login rebuilds the store
    store = LocalDataManage::GetIntance();
    strengthening(6, 3, 10);
    EXPECT_EQ(made.GetEquipProperty(5304, false), 55) << "the copy taken at creation stays";
}

// A level 3 piece reads the level 4 row here: 10 × 1.5 = 15, plus 3 from the gem. The current
// value still uses the level 3 row, 11 + 3 = 14.
TEST_F(EquipmentValues, TheNextLevelTakesTheNextRowAndAlwaysTheGems) {
    strengthening(6, 4, 50);
    CEquipInfo piece(6101, 3);
    ASSERT_TRUE(piece.AddGem(2, 21011));
    EXPECT_EQ(piece.GetNextLevelEquipProperty(5304), 18) << "trunc(10 × 1.5) + 3";
    EXPECT_EQ(piece.GetEquipProperty(5304, true), 14);
    piece.RemoveGem(2);
    EXPECT_EQ(piece.GetNextLevelEquipProperty(5304), 15);
    EXPECT_EQ(piece.GetEquipProperty(5006, true), 0) << "the gems' values are summed again";
    // Removing from a place that is already empty must be harmless and leave the count at 0.
    piece.RemoveGem(2);
    EXPECT_EQ(piece.GetGemSize(), 0);
}

TEST_F(EquipmentValues, GemsAreRefusedAtAnOccupiedPlaceForIdZeroAndForAKindAlreadySet) {
    struct Case {
        const char* what;
        int position, gem;
        bool accepted;
    } cases[] = {
        {"occupied position", 0, 21021, false},
        {"gem id 0", 3, 0, false},
        {"same kind at another place", 1, 21012, false},
        {"another kind at a free place", 1, 21021, true},
    };
    for (const Case& c : cases) {
        // Level 0 has no strengthening row, so attack is simply 10 + 3.5 cut to 13, and an
        // accepted defence gem does not alter it.
        CEquipInfo piece(6101, 0);
        ASSERT_TRUE(piece.AddGem(0, 21011));
        EXPECT_EQ(piece.AddGem(c.position, c.gem), c.accepted) << c.what;
        EXPECT_EQ(piece.GetGemSize(), c.accepted ? 2 : 1) << c.what;
        EXPECT_EQ(piece.GetGemID(0), 21011) << c.what;
        EXPECT_EQ(piece.GetEquipProperty(5304, true), 13) << c.what << ": the attack gem alone counts";
    }
    CEquipInfo piece(6101, 0);
    // The gems go in at 3 and then 1, yet the positions are expected in ascending order.
    piece.AddGem(3, 21021);
    piece.AddGem(1, 21011);
    EXPECT_EQ(piece.GetAllGemPos(), (std::vector<int>{1, 3}));
}

TEST_F(EquipmentValues, EqualityComparesIdLevelAndGemsAtTheirPlacesButNotTheMark) {
    CEquipInfo atZero(6101, 2), atOne(6101, 2), marked(6101, 2), otherLevel(6101, 3), otherId(6102, 2);
    atZero.AddGem(0, 21011);
    atOne.AddGem(1, 21011);
    marked.AddGem(0, 21011);
    marked.SetEquipGem(true);
    otherLevel.AddGem(0, 21011);
    otherId.AddGem(0, 21011);
    EXPECT_FALSE(atZero == atOne) << "the same gem at another position";
    EXPECT_TRUE(atZero == marked) << "the mark is not compared";
    EXPECT_TRUE(marked.GetEquipGem());
    EXPECT_FALSE(atZero == otherLevel);
    EXPECT_FALSE(atZero == otherId);
    CEquipInfo plain(6101, 2);
    // The piece with fewer gems stands on the left, so comparing only the left side's gems would
    // wrongly find the two equal.
    EXPECT_FALSE(plain == atZero) << "a gem more";
}

// A piece keeps its serial while it changes in place (a level, a gem, another value assigned), a copy is another
// piece with a serial of its own, and the serials of pieces made later are all new.
TEST_F(EquipmentValues, APieceKeepsItsSerialWhileItChangesAndACopyTakesItsOwn) {
    auto* piece = new CEquipInfo(6101, 0);
    const std::uint64_t serial = piece->serial();
    EXPECT_NE(serial, 0u);
    piece->EquipLevelup();
    piece->AddGem(0, 21011);
    EXPECT_EQ(piece->serial(), serial);
    const CEquipInfo copy(*piece);
    EXPECT_TRUE(copy == *piece);
    EXPECT_NE(copy.serial(), serial) << "a copy is another piece";
    CEquipInfo assigned(6102, 5);
    const std::uint64_t assignedSerial = assigned.serial();
    assigned = *piece;
    EXPECT_TRUE(assigned == *piece);
    EXPECT_EQ(assigned.serial(), assignedSerial) << "an assignment changes the value in place";
    // The first piece is gone before the later ones are made, which shows that a serial is not
    // released together with its piece.
    delete piece;
    std::set<std::uint64_t> later;
    for (int i = 0; i < 100; ++i) {
        // Each piece dies at the end of its round and the next may occupy the same memory, so a
        // serial derived from the address would repeat.
        const CEquipInfo made(6101, 1);
        later.insert(made.serial());
    }
    EXPECT_EQ(later.size(), 100u);
    EXPECT_EQ(later.count(serial), 0u) << "never handed out again";
    EXPECT_EQ(later.count(copy.serial()), 0u);
}

TEST_F(EquipmentValues, StrengtheningStopsAtTen) {
    CEquipInfo piece(6101, 9);
    EXPECT_FALSE(piece.GetEquipGem());
    piece.EquipLevelup();
    EXPECT_EQ(piece.GetLv(), 10);
    piece.EquipLevelup();
    EXPECT_EQ(piece.GetLv(), 10);
}

// C++ leaves the conversion of NaN or an out-of-range float to int undefined, so both need
// handling before the cast: the huge value ends at the largest int and NaN at 0.
TEST_F(EquipmentValues, HugeOrNotANumberConfigurationValuesStayWithinTheIntRange) {
    store->SetSingleKeyProperty(6103, {{5304, 3e38f}, {5305, std::nanf("")}});
    CEquipInfo piece(6103, 3);
    EXPECT_EQ(piece.GetEquipProperty(5304, true), 2147483647);
    EXPECT_EQ(piece.GetEquipProperty(5305, true), 0);
}

} // namespace
