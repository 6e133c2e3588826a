// The storage model: slots (one per piece or distinct goods id) against 500 plus the extra slots, the will-it-fit
// question, equipment categories of at most 100 equal pieces, removal of equal pieces, and the storage module's
// effects of the storage answers (gems, strengthening costs, gem synthesis).
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "GameFramework/GameClass/DataManage/BuildKey.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"
#include "GameFramework/GameClass/Modules/Storage/CEquipInfo.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageModule.h"
#include "Tests/Support/LogCapture.h"

namespace {

// Runs the storage data and the storage module against freshly built singletons, so no goods,
// pieces or configuration rows leak from one test into the next. A test fills the storage through
// the hub, acts on it directly or through the module, and reads the outcome back from the storage,
// the player's properties or the piece itself. Both paths work on the same storage object, so a
// change made by the module shows in the storage getters at once. Equipment categories are derived
// from the list of pieces by a sort, and several tests call refreshEquipCategory() before they
// read them. Configuration rows have to be in place before the module call that looks them up.
class StorageModel : public ::testing::Test {
protected:
    // The old singletons go first, then the new ones are fetched and the module is connected to
    // them with setDataManage(). Pointers kept from an earlier test would refer to destroyed
    // objects. The two rows describe gems: 5015 names the attribute a gem raises and 5018 by how
    // much, so 21011 gives 3 of 5304.
    void SetUp() override {
        LocalDataManage::DestoryIntance();
        GeneralDataManage::DestoryIntance();
        config = LocalDataManage::GetIntance();
        hub = GeneralDataManage::GetIntance();
        storage = hub->GetPlayStorageDataPointer();
        module.setDataManage();
        config->SetSingleKeyProperty(21011, {{5015, 5304}, {5018, 3}});
        config->SetSingleKeyProperty(21021, {{5015, 5305}, {5018, 4}});
    }
    void TearDown() override {
        GeneralDataManage::DestoryIntance();
        LocalDataManage::DestoryIntance();
    }
    // `count` distinct goods ids from 20001 on.
    void fillGoods(int count) {
        // Each id is new, so the slots used grow by exactly count. Even 600 fillers end at 20600,
        // well below the 24101 that the fit cases use as their own goods id; an overlap would
        // merge two entries and spoil the slot count.
        for (int i = 0; i < count; ++i)
            storage->AddGood(20001 + i, 1);
    }
    // Registers one strengthening row under 5220, quality and target level: the values in one
    // table, the material list in the other. Each table gets its own BuildKey, and neither key is
    // deleted here. The list starts with how many numbers follow, then id and count pairs:
    // "4,26001,2,24120,1" is 2 of 26001 and 1 of 24120.
    void strengthening(int quality, int level, const LocalDataManage::PropertyMap& values, const char* materials) {
        auto* key = new BuildKey();
        key->id = 5220;
        key->subKey = quality;
        key->level = level;
        config->AddProperty(key, values);
        auto* limits = new BuildKey(*key);
        config->AddLimitProperty(limits, {{5224, materials}});
    }
    double money(int id) const { return hub->GetPlayerSceneDataPointer()->GetPlayerProperty(id); }

    testing_support::LogCapture log;
    LocalDataManage* config = nullptr;
    GeneralDataManage* hub = nullptr;
    CStorageDataManage* storage = nullptr;
    CStorageModule module;
};

TEST_F(StorageModel, AGoodsIdTakesOneSlotWhateverItsCount) {
    storage->AddGood(20001, 1);
    storage->AddGood(20002, 1);
    EXPECT_EQ(storage->getAllStorageCount(), 2);
    storage->ClearData();
    storage->AddGood(20001, 900);
    EXPECT_EQ(storage->getAllStorageCount(), 1);
    // The piece stays in storage to the end of the test, which is why the later checks read
    // GetAllGoodCount(), the goods entries alone, and not getAllStorageCount().
    storage->AddEquipFromID(6101);
    EXPECT_EQ(storage->getAllStorageCount(), 2);

    storage->AddGood(20005, 3);
    module.ComsumeGoods(20005, 3);
    EXPECT_EQ(storage->GetGoodCount(20005), 0);
    EXPECT_EQ(storage->GetAllGoodCount(), 1) << "the slot is free again";
    // Asking for 1000 of the 900 held is not refused: the entry goes away and no negative
    // remainder is kept.
    module.ComsumeGoods(20001, 1000);
    EXPECT_EQ(storage->GetAllGoodCount(), 0) << "more than held removes the entry";
    storage->AddGood(20006, 2);
    module.ComsumeGoods(20006, -3);
    EXPECT_EQ(storage->GetGoodCount(20006), 2) << "a negative count adds nothing";
    // Uses up the last 2 so that the goods are empty before the absent id is tried; the 0 expected
    // below depends on it.
    storage->UseGood(20006, 2);
    module.ComsumeGoods(20009, 1);
    EXPECT_EQ(storage->GetAllGoodCount(), 0) << "an absent id changes nothing";
}

TEST_F(StorageModel, WillItFitDependsOnTheKindOfId) {
    struct Case {
        const char* what;
        // used is the total number of slots taken and already includes held, which is 0 or 1 and
        // says whether 24101 is among them.
        int used, held;
        int id, count;
        bool full;
    } cases[] = {
        {"499 used, new goods", 499, 0, 24101, 5, false},  {"499 used, held goods", 499, 1, 24101, 5, false},
        {"500 used, new goods", 500, 0, 24101, 5, true},   {"500 used, held goods", 500, 1, 24101, 5, false},
        {"498 used, 3 pieces", 498, 0, 7001, 3, true},     {"497 used, 3 pieces", 497, 0, 7001, 3, false},
        {"10000 is no goods id", 600, 0, 10000, 1, false}, {"money code", 600, 0, 5005, 100, false},
    };
    // New goods need one slot whatever their count, so 5 of them fit at 499 but not at 500, while
    // goods already held need none. Pieces need one slot each: 498 + 3 = 501 is too many, 497 + 3
    // = 500 just fits. Ids that are neither goods nor equipment never count as full, even with 600
    // slots used.
    for (const Case& c : cases) {
        storage->ClearData();
        fillGoods(c.used - c.held);
        if (c.held) storage->AddGood(24101, 2);
        // Guards the setup: with a wrong number of used slots the answer below would prove
        // nothing.
        ASSERT_EQ(storage->getAllStorageCount(), c.used) << c.what;
        EXPECT_EQ(storage->isStorageWillFull(c.id, c.count), c.full) << c.what;
    }
    storage->ClearData();
    fillGoods(500);
    EXPECT_TRUE(storage->isStorageFull());
    // The limit becomes 500 + 6 = 506, so 6 more pieces fill it exactly and the seventh is too
    // many.
    storage->setExStorageCount(6);
    EXPECT_FALSE(storage->isStorageFull());
    EXPECT_FALSE(storage->isStorageWillFull(7001, 6));
    EXPECT_TRUE(storage->isStorageWillFull(7001, 7));
}

TEST_F(StorageModel, EqualPiecesShareCategoriesOfAtMostAHundred) {
    for (int i = 0; i < 150; ++i)
        storage->AddEquipFromID(6101);
    auto* different = new CEquipInfo(6101, 0);
    different->AddGem(0, 21011);
    // The storage keeps this very object, not a copy, as the pointer comparisons below show, so
    // the test must not delete it.
    storage->AddEquipFromNPC(different);
    // No refreshEquipCategory() comes before this, so the categories have to be up to date when
    // this getter returns. 150 equal pieces give 100 + 50, and the piece with the gem makes the
    // third category.
    const std::map<int, CEquipInfo*>& first = storage->getEquipCategoryAndNumMap();
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(storage->getEquipNumByIndexInCategory(0), 100);
    EXPECT_EQ(storage->getEquipNumByIndexInCategory(1), 50);
    EXPECT_EQ(storage->getEquipNumByIndexInCategory(2), 1) << "one gem makes a category of its own";
    EXPECT_EQ(storage->getEquipNumByIndexInCategory(3), 0);
    EXPECT_EQ(storage->GetEquiqInfoByIndexInCategory(2), different);
    EXPECT_EQ(storage->GetEquiqInfoByIndexInCategory(3), nullptr);
    // Category 1's first piece equals category 0's in value, so a lookup by value would answer 100
    // here; 50 shows that the pointer decides.
    EXPECT_EQ(storage->getEquipNumByEquipInfoInCategory(storage->GetEquiqInfoByIndexInCategory(1)), 50);
    CEquipInfo equalButNotFirst(6101, 0);
    EXPECT_EQ(storage->getEquipNumByEquipInfoInCategory(&equalButNotFirst), 100)
        << "by identity: an equal temporary gives category 0";
    EXPECT_EQ(storage->GetEquiqInfo(150), different);
    EXPECT_EQ(storage->GetEquiqInfo(151), nullptr);
    EXPECT_EQ(storage->GetEquiqInfo(-1), nullptr);
}

// The sort tells which category each piece went to, by serial, and the serials of each category's pieces in list
// order; a piece deleted since is in none.
TEST_F(StorageModel, TheSortTellsEachPiecesCategoryBySerial) {
    // One more than a category holds, so that the last of the equal pieces spills over.
    for (int i = 0; i < 101; ++i)
        storage->AddEquipFromID(6101);
    auto* different = new CEquipInfo(6101, 0);
    different->AddGem(0, 21011);
    storage->AddEquipFromNPC(different);
    storage->refreshEquipCategory();
    const std::vector<CEquipInfo*>& pieces = storage->GetEquipList();
    EXPECT_EQ(storage->getEquipCategoryOf(pieces[0]->serial()), 0);
    EXPECT_EQ(storage->getEquipCategoryOf(pieces[99]->serial()), 0);
    EXPECT_EQ(storage->getEquipCategoryOf(pieces[100]->serial()), 1) << "the 101st opens a category";
    EXPECT_EQ(storage->getEquipCategoryOf(different->serial()), 2);
    EXPECT_EQ(storage->getEquipSerialsInCategory(1), std::vector<std::uint64_t>{pieces[100]->serial()});
    ASSERT_EQ(storage->getEquipSerialsInCategory(0).size(), 100u);
    EXPECT_EQ(storage->getEquipSerialsInCategory(0).front(), pieces[0]->serial());
    EXPECT_TRUE(storage->getEquipSerialsInCategory(3).empty());
    // The serial is saved now because the removal below deletes the piece, after which it must not
    // be read.
    const std::uint64_t gone = different->serial();
    const CEquipInfo like(*different);
    // A count of 0 removes every equal piece. Just one piece carries the gem, so the 101 plain
    // ones stay.
    storage->RemoveEquip(&like, 0);
    EXPECT_EQ(storage->getEquipCategoryOf(gone), -1) << "deleted: in no category, before the next sort too";
    EXPECT_EQ(storage->getEquipCategoryOf(like.serial()), -1) << "a temporary is in none";
}

// Each sort starts afresh: sorted twice, a category lists each of its pieces once; a piece deleted between sorts is
// in no category and no category's list, and one strengthened in place between them is in its new category only.
TEST_F(StorageModel, ASecondSortListsEachPieceOnceInTheCategoryItIsInNow) {
    for (int i = 0; i < 3; ++i)
        storage->AddEquipFromID(6101);
    storage->AddEquipFromID(6102);
    // A copy of the list, so the indexes keep their meaning after a removal. The pointer at index
    // 0 dangles from then on, and only serials stand for that piece.
    const std::vector<CEquipInfo*> pieces = storage->GetEquipList();
    const std::uint64_t deleted = pieces[0]->serial(), kept = pieces[1]->serial(), strengthened = pieces[2]->serial(),
                        other = pieces[3]->serial();
    using Serials = std::vector<std::uint64_t>;
    for (int sort = 1; sort <= 2; ++sort) {
        SCOPED_TRACE(sort);
        storage->refreshEquipCategory();
        EXPECT_EQ(storage->getEquipSerialsInCategory(0), (Serials{deleted, kept, strengthened}));
        EXPECT_EQ(storage->getEquipSerialsInCategory(1), Serials{other});
        EXPECT_EQ(storage->getEquipNumByIndexInCategory(0), 3);
    }

    const CEquipInfo like(6101, 0);
    storage->RemoveEquip(&like, 1); // the first equal piece
    // Changes the stored piece itself, without removing and adding it again. It no longer equals
    // the kept piece, so the next sort has to move it, which pushes the 6102 piece from category 1
    // to 2.
    pieces[2]->EquipLevelup();
    for (int sort = 1; sort <= 2; ++sort) {
        SCOPED_TRACE(sort);
        storage->refreshEquipCategory();
        EXPECT_EQ(storage->getEquipSerialsInCategory(0), Serials{kept});
        EXPECT_EQ(storage->getEquipSerialsInCategory(1), Serials{strengthened}) << "level 1: a category of its own";
        EXPECT_EQ(storage->getEquipSerialsInCategory(2), Serials{other});
        EXPECT_TRUE(storage->getEquipSerialsInCategory(3).empty());
        EXPECT_EQ(storage->getEquipCategoryOf(deleted), -1);
        EXPECT_EQ(storage->getEquipCategoryOf(kept), 0);
        EXPECT_EQ(storage->getEquipCategoryOf(strengthened), 1);
        EXPECT_EQ(storage->getEquipCategoryOf(other), 2);
        EXPECT_EQ(storage->getEquipNumByIndexInCategory(0), 1);
    }
}

TEST_F(StorageModel, RemovingDeletesEqualPiecesUpToTheCountOrAllOfThem) {
    struct Case {
        int count;
        int left;
    } cases[] = {{2, 2}, {0, 0}, {-1, 0}, {9, 0}};
    // Of 4 equal pieces, a count of 2 leaves 2, while 0 and -1 mean no limit and 9 simply runs out
    // of pieces. The 6102 piece differs from the pattern and survives each case, hence the + 1.
    for (const Case& c : cases) {
        storage->ClearData();
        for (int i = 0; i < 4; ++i)
            storage->AddEquipFromID(6101);
        storage->AddEquipFromID(6102);
        CEquipInfo temporary(6101, 0);
        storage->RemoveEquip(&temporary, c.count);
        EXPECT_EQ(storage->GetEquipCount(), c.left + 1) << c.count;
        EXPECT_EQ(storage->GetEquipByClass(1).size(), static_cast<size_t>(c.left + 1)) << "kind digit 1";
    }
    storage->refreshEquipCategory();
    CEquipInfo* listed = storage->GetEquiqInfo(0);
    // The pattern is here the stored piece, so it is deleted during the call and listed must not
    // be used afterwards. The categories are read next without a new sort, so the removal itself
    // has to drop the piece from them.
    storage->RemoveEquip(listed, 1);
    EXPECT_EQ(storage->GetEquipCount(), 0) << "the listed piece itself";
    EXPECT_EQ(storage->GetEquiqInfoByIndexInCategory(0), nullptr) << "no category keeps a deleted piece";
}

TEST_F(StorageModel, ClearingKeepsTheExtraSlotsAndThePassword) {
    storage->AddGood(20001, 4);
    storage->AddEquipFromID(6101);
    storage->refreshEquipCategory();
    storage->setExStorageCount(12);
    storage->setSellPassword("lock");
    storage->ClearData();
    EXPECT_EQ(storage->getAllStorageCount(), 0);
    EXPECT_EQ(storage->getEquipNumByIndexInCategory(0), 0);
    EXPECT_EQ(storage->getExStorageCount(), 12);
    EXPECT_EQ(storage->getSellPassword(), "lock");
}

TEST_F(StorageModel, GoodsListsSplitGemsFromTheOtherGoods) {
    // Added out of order on purpose of the check: both lists come back ascending. 6101 and 21601
    // appear in neither.
    for (int id : {24101, 21011, 6101, 21601, 20102, 21112})
        storage->AddGood(id, 1);
    EXPECT_EQ(storage->GetGoodListFromClass(PropType_Gem), (std::vector<int>{21011, 21112}));
    EXPECT_EQ(storage->GetGoodListFromClass(PropType_Goods), (std::vector<int>{20102, 24101}));
}

TEST_F(StorageModel, GemsCombineFourToOneUpToTheSeventhLevel) {
    struct Case {
        const char* what;
        int gem, held, count;
        bool done;
        int left, made;
    } cases[] = {
        {"level 6", 21016, 8, 2, true, 0, 2},
        {"level 7", 21017, 8, 1, false, 8, 0},
        {"7 held for 2", 21011, 7, 2, false, 7, 0},
        {"not a gem", 24101, 8, 1, false, 8, 0},
    };
    // count is the number of gems to make, each from 4 of the level below, and the result has the
    // next id: 8 of 21016 become 2 of 21017. With 7 held for 2, which need 8, the whole request is
    // refused; not even one gem is made.
    for (const Case& c : cases) {
        storage->ClearData();
        storage->AddGood(c.gem, c.held);
        EXPECT_EQ(module.CombinationGem(c.gem, c.count), c.done) << c.what;
        EXPECT_EQ(storage->GetGoodCount(c.gem), c.left) << c.what;
        EXPECT_EQ(storage->GetGoodCount(c.gem + 1), c.made) << c.what;
    }
}

TEST_F(StorageModel, AStrengtheningAttemptCostsTheSameOnSuccessAndFailure) {
    // Quality 7 to level 3: silver factor 150 % (1.5), materials 2 × own material and 1 × 24120.
    config->SetSingleKeyProperty(7101, {{5005, 5005.9f}, {5225, 26002}});
    strengthening(7, 3, {{5222, 150}}, "4,26001,2,24120,1");
    // A decoy for the loop below: charging level 4 by mistake would cost nine times the price and
    // other materials.
    strengthening(7, 4, {{5222, 900}}, "2,24120,9");
    struct Case {
        const char* what;
        int level;
        bool success;
    } cases[] = {{"success from 2 (now 3)", 3, true}, {"failure at 2", 2, false}};
    for (const Case& c : cases) {
        hub->GetPlayerSceneDataPointer()->SetPlayerProperty(OperateType_Set, 5005, 10000);
        storage->ClearData();
        storage->AddGood(26002, 5);
        storage->AddGood(24120, 1);
        storage->AddGood(20113, 1);
        CEquipInfo piece(7101, c.level);
        // The piece already has its new level when success is reported, so the row is its own
        // level, 3; after a failure it is the next one, 2 + 1 = 3. Both cases therefore pay from
        // the same row.
        module.EquitmentLevelUpdate(&piece, 20113, c.success);
        EXPECT_DOUBLE_EQ(money(5005), 10000 - 7507) << c.what << ": trunc(5005 × 1.5)";
        EXPECT_EQ(storage->GetGoodCount(26002), 3) << c.what << ": 26001 stands for the own material";
        EXPECT_EQ(storage->GetGoodCount(26001), 0) << c.what;
        EXPECT_EQ(storage->GetGoodCount(24120), 0) << c.what;
        EXPECT_EQ(storage->GetGoodCount(20113), 0) << c.what << ": the extra item";
    }
    hub->GetPlayerSceneDataPointer()->SetPlayerProperty(OperateType_Set, 5005, 100);
    storage->ClearData();
    storage->AddGood(26002, 2);
    CEquipInfo piece(7101, 3);
    // A failure at 3 is charged from the level 4 row: 5005 × 9 = 45045 silver against the 100
    // held. The silver stays untouched instead of going negative.
    module.EquitmentLevelUpdate(&piece, 0, false);
    EXPECT_DOUBLE_EQ(money(5005), 100) << "not enough silver: none spent";
    EXPECT_EQ(storage->GetGoodCount(26002), 2) << "level 4's list has no own material";
}

TEST_F(StorageModel, AGemIsTakenFromStorageOnlyWhenTheInlayTookIt) {
    storage->AddGood(21011, 2);
    storage->AddGood(21021, 1);
    CEquipInfo piece(6101, 0);
    module.EquipmentWithGem(&piece, 21011, 0, GoodsOperateType_Inlay);
    EXPECT_EQ(piece.GetGemID(0), 21011);
    EXPECT_EQ(storage->GetGoodCount(21011), 1);
    // Position 0 still holds 21011, so the inlay is refused. Taking the gem from storage
    // regardless would lose it.
    module.EquipmentWithGem(&piece, 21021, 0, GoodsOperateType_Inlay);
    EXPECT_EQ(storage->GetGoodCount(21021), 1) << "occupied position: the gem stays in storage";
    module.EquipmentWithGem(&piece, 21011, 0, GoodsOperateType_Remove);
    EXPECT_EQ(piece.GetGemSize(), 0);
    EXPECT_EQ(storage->GetGoodCount(21011), 2) << "taken out: back in storage";

    storage->AddEquipFromID(6101);
    storage->AddEquipFromID(6101);
    // piece is a local that was never stored, yet one of the two stored 6101 goes, and the 3 is
    // the number of 26010 received.
    module.EquitSplit(&piece, 3);
    EXPECT_EQ(storage->GetEquipCount(), 1);
    EXPECT_EQ(storage->GetGoodCount(26010), 3);
    // Neither an id nor a piece: nothing is added. The next call builds a piece from its id and
    // the last one hands over a finished piece, so 1 + 2 = 3 are held, the level 2 piece last at
    // index 2.
    module.AddEquipment(0, nullptr);
    module.AddEquipment(7001, nullptr);
    module.AddEquipment(0, new CEquipInfo(8001, 2));
    ASSERT_EQ(storage->GetEquipCount(), 3);
    EXPECT_EQ(storage->GetEquiqInfo(2)->GetLv(), 2);
    storage->LevelUpEquip(storage->GetEquiqInfo(2));
    EXPECT_EQ(storage->GetEquiqInfo(2)->GetLv(), 3);
}

} // namespace
