// A backpack stack as the screens keep it (three equal pieces, the first one kept, the storage sorted), looked up
// after the storage changed and before anything sorts it again: the piece it finds and the count of its stack now.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/Modules/Storage/CEquipInfo.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/KeptPiece.h"

namespace {

class KeptStack : public ::testing::Test {
protected:
    void SetUp() override {
        LocalDataManage::DestoryIntance();
        GeneralDataManage::DestoryIntance();
        storage = GeneralDataManage::GetIntance()->GetPlayStorageDataPointer();
    }
    void TearDown() override {
        GeneralDataManage::DestoryIntance();
        LocalDataManage::DestoryIntance();
    }
    CStorageDataManage* storage = nullptr;
};

TEST_F(KeptStack, IsFoundWithItsCountAsTheStorageHoldsItNow) {
    const CEquipInfo equal(6101, 1);
    struct Row {
        const char* what;
        std::function<void(CStorageDataManage&)> change;
        int position; // the list position of the piece found now, -1 for none
        int level;    // its level now
        int count;    // the count of its stack now
    } rows[] = {
        {"nothing changed", [](CStorageDataManage&) {}, 0, 1, 3},
        {"a fourth equal piece added", [&](CStorageDataManage& s) { s.AddEquipFromNPC(new CEquipInfo(equal)); }, 0, 1,
         4},
        {"one removed", [&](CStorageDataManage& s) { s.RemoveEquip(&equal, 1); }, 0, 1, 2},
        {"the first strengthened in place", [](CStorageDataManage& s) { s.GetEquiqInfo(0)->EquipLevelup(); }, 1, 1, 2},
        {"the first strengthened, the others sold",
         [&](CStorageDataManage& s) {
             s.GetEquiqInfo(0)->EquipLevelup();
             s.RemoveEquip(&equal, 0);
         },
         0, 2, 1},
        {"every piece sold", [&](CStorageDataManage& s) { s.RemoveEquip(&equal, 0); }, -1, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        storage->ClearData();
        for (int i = 0; i < 3; ++i)
            storage->AddEquipFromNPC(new CEquipInfo(equal));
        storage->refreshEquipCategory();
        const blacksmith_tab::KeptPiece kept(*storage->GetEquiqInfo(0), false);
        row.change(*storage);

        int count = -1;
        const CEquipInfo* found = kept.find(&count);
        if (row.position < 0) {
            EXPECT_EQ(found, nullptr);
            continue;
        }
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->serial(), storage->GetEquiqInfo(row.position)->serial());
        EXPECT_EQ(found->GetLv(), row.level);
        EXPECT_EQ(count, row.count);
    }
}

} // namespace
