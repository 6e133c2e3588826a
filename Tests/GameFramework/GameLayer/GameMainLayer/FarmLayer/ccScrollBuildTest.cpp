// The seed picker on a window of 568 × 320 (the screen's margin D is 44): its six pages of seed cards, the
// figures of a card, sliding in and out with the build button, choosing a seed that the next tap on an empty
// soil plants, and the touch above the strip that closes it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Array.h"
#include "Engine/Sprite.h"
#include "Engine/Touch.h"
#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/Modules/Farm/CFarmModule.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/FarmLayer/CCFarm.h"
#include "GameFramework/GameLayer/GameMainLayer/FarmLayer/CCFarmBtn.h"
#include "GameFramework/GameLayer/GameMainLayer/FarmLayer/ccBuildCell.h"
#include "GameFramework/GameLayer/GameMainLayer/FarmLayer/ccScrollBuild.h"
#include "GameFramework/GameLayer/GameMainLayer/FarmLayer/ccSelectBuild.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCScrollLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/DecoratedBox.h"
#include "Tests/Support/FarmSession.h"
#include "Tests/Support/ShellRecorder.h"

using engine::Point;
using testing_support::bodyOf;
using testing_support::sentCommands;

namespace {

// Reaches the picker through the farm screen, so a test has to call enterFarm() and press the
// build button before it uses picker(), page() or card(). The expected coordinates hold for the
// wide window chosen in SetUp.
class SeedPickerTest : public testing_support::FarmSession {
protected:
    void SetUp() override {
        FarmSession::SetUp();
        useWideWindow();
    }
    // Extends the base class's tables instead of replacing them, and relies on the first one being
    // the crop table. The added row gives crop 12004 at level 2 a base yield of 1000, a time of
    // 3725 seconds (01:02:05) and a population of 7, the figures that card 7 has to print.
    std::vector<assetbuilder::ConfigTable> extraTables() const override {
        std::vector<assetbuilder::ConfigTable> tables = FarmSession::extraTables();
        tables[0].row({2, 12004, 1000, 3725, 7});
        return tables;
    }
    void press(int tag) { farmScreen()->btnCallBack(farmScreen()->GetButton(tag)); }
    ccScrollBuild* picker() const { return farmScreen()->GetSeedPicker(); }
    engine::Layer* page(unsigned p) const { return picker()->getScrollLayer()->getPages()->at<engine::Layer>(p); }
    // Cards are numbered through all pages, three to a page: card 7 is child 7 % 3 = 1 of page 7 /
    // 3 = 2. The cast gives null if that child is no ccBuildCell.
    ccBuildCell* card(int number) const {
        return dynamic_cast<ccBuildCell*>(page(number / 3)->getChildren()->objectAtIndex(number % 3));
    }
    static std::string title(int crop, int level) {
        return LocalDataManage::GetIntance()->GetPropertyOther(crop) + " LV" + std::to_string(level);
    }
    // Takes the VIP bonus from the running game, so the expected text follows the player's state;
    // a failed lookup counts as 0 percent.
    static int vip() {
        int value = 0;
        return GeneralDataManage::GetIntance()->GetVipBonusData(VIP_Bonus_Production, value) ? value : 0;
    }
};

// The numbering goes through the four crops before the level rises: card 5 is crop 12001 + 5 % 4 =
// 12002 at level 5 / 4 + 1 = 2. The last one, card 15, is crop 12004 at level 4.
TEST_F(SeedPickerTest, SixPagesOfThreeCardsWithTheLastSeedAlone) {
    enterFarm();
    press(CCFarm::kBuild);
    ASSERT_NE(picker(), nullptr);
    // No time has been run since the press, so the picker still stands where its slide begins.
    EXPECT_EQ(picker()->getPosition(), Point(240, 0));
    ASSERT_EQ(picker()->getScrollLayer()->getTotalScreens(), 6);
    EXPECT_EQ(picker()->getPageLabel()->getString(), "1/6");
    for (int number = 0; number < kSeedCount; ++number) {
        SCOPED_TRACE(number);
        ccBuildCell* c = card(number);
        ASSERT_NE(c, nullptr);
        // x is relative to the card's own page and starts again there: 3, 163, 323.
        EXPECT_EQ(c->getPosition(), Point(3 + 160.0f * static_cast<float>(number % 3), 5));
        EXPECT_EQ(c->getButton()->getTag(), number);
        const BuildKey seed = SeedForNumber(number);
        EXPECT_EQ(seed.id, 12001 + number % 4);
        EXPECT_EQ(seed.level, number / 4 + 1);
        EXPECT_EQ(c->getNameLabel()->getString(), title(seed.id, seed.level));
    }
    EXPECT_EQ(page(5)->getChildrenCount(), 1u);
    // The scroll callback is called by hand with a page counted from zero, while the label counts
    // from one.
    picker()->scrollLayerScrolledToPageNumber(picker()->getScrollLayer(), 5);
    EXPECT_EQ(picker()->getPageLabel()->getString(), "6/6");
}

TEST_F(SeedPickerTest, TheBuildButtonSlidesThePickerInAndOutAndKeepsPlanting) {
    enterFarm();
    press(CCFarm::kBuild);
    EXPECT_TRUE(picker()->isShown());
    EXPECT_TRUE(farmScreen()->GetIsFriendsLayerShow()) << "the map waits while the picker is in";
    driver->runFor(0.5);
    EXPECT_EQ(picker()->getPosition(), Point(240, 160));
    EXPECT_TRUE(picker()->isVisible());
    EXPECT_EQ(farm()->GetOperateStatus(), OperateStatus_Plant);

    // The same button closes a shown picker. isShown() turns false when the slide has ended, not
    // at the press, and planting mode outlasts the picker.
    press(CCFarm::kBuild);
    EXPECT_TRUE(picker()->isShown()) << "the flag stays during the slide";
    driver->runFor(0.6);
    EXPECT_EQ(picker()->getPosition(), Point(240, 0));
    EXPECT_FALSE(picker()->isVisible());
    EXPECT_FALSE(picker()->isShown());
    EXPECT_FALSE(farmScreen()->GetIsFriendsLayerShow());
    EXPECT_EQ(farm()->GetOperateStatus(), OperateStatus_Plant);
    EXPECT_FALSE(farmScreen()->GetSeedIndicator()->isShown()) << "no seed chosen yet";
}

TEST_F(SeedPickerTest, ACardShowsItsFiguresAndTheTotalWithTheBonuses) {
    set(5256, 10);
    hub->GetLordDataManagePointer()->SetPlayerProperty(OperateType_Set, 5258, 5.5);
    enterFarm();
    press(CCFarm::kBuild);
    ccBuildCell* c = card(7); // crop 12004 at level 2
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->getNameLabel()->getString(), title(12004, 2));
    const int v = vip();
    const int total = ccBuildCell::TotalYield(1000, 10, 5.5f, 0, v);
    // The total needs its thousands comma and the zeros after it. Adding 1000 to the remainder and
    // dropping the first character keeps them: a remainder of 5 becomes "1005", then "005". This
    // works for totals from 1,000 to 999,999.
    const std::string expected = "占用人口: 7\n耗时: 01:02:05\n基础产量: 1,000\n科技加成: 10.0%\n君主加成: 5.5%\n"
                                 "联盟加成: 0.0%\nVIP加成: " +
                                 std::to_string(v) + ".0%\n总产量: " + std::to_string(total / 1000) + "," +
                                 std::to_string(total % 1000 + 1000).substr(1);
    EXPECT_EQ(c->getInfoLabel()->getString(), expected);
    EXPECT_FALSE(c->getSelectedBackground()->isVisible());
    c->selected();
    EXPECT_TRUE(c->getSelectedBackground()->isVisible());
    EXPECT_FALSE(c->getNormalBackground()->isVisible());

    // A seed without a row shows zeros.
    ccBuildCell* missing = card(15);
    // rfind with position 0 tests for a prefix, so the bonus lines that follow are left out of the
    // comparison.
    EXPECT_EQ(missing->getInfoLabel()->getString().rfind("占用人口: 0\n耗时: 00:00:00\n基础产量: 0\n", 0), 0u);
}

TEST_F(SeedPickerTest, TotalYieldIsTakenInSinglePrecisionAndTruncated) {
    struct Case {
        int base, technology;
        float lord;
        int alliance, vip, total;
    };
    // The percentages are summed before they are applied: 10 + 5.5 + 3 + 2 = 20.5 gives 1205,
    // where compounding them would give 1219. The fraction is cut off, not rounded: 333 with 0.5
    // percent is 334.665 and yields 334, and 999 with 1 percent is 1008.99 and yields 1008.
    const Case cases[] = {
        {1000, 10, 5.5f, 3, 2, 1205}, {1000, 0, 0, 0, 0, 1000}, {333, 0, 0.5f, 0, 0, 334},
        {0, 50, 5, 5, 5, 0},          {999, 0, 0, 0, 1, 1008},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ccBuildCell::TotalYield(c.base, c.technology, c.lord, c.alliance, c.vip), c.total) << c.base;
}

TEST_F(SeedPickerTest, ChoosingASeedShowsItOnTheIndicatorAndTheNextTapPlantsIt) {
    enterFarm();
    press(CCFarm::kBuild);
    driver->runFor(0.5);
    log->clear();
    // The button's tag carries the card number, so card 5 has to select crop 12002 at level 2.
    // Choosing also puts the picker away without another press.
    picker()->cellSelected(card(5)->getButton());
    ASSERT_NE(farm()->GetSelectedSeed(), nullptr);
    BuildKey expected;
    expected.id = 12002;
    expected.level = 2;
    EXPECT_EQ(*farm()->GetSelectedSeed(), expected);
    ccSelectBuild* indicator = farmScreen()->GetSeedIndicator();
    EXPECT_EQ(indicator->getBuildKey(), expected);
    EXPECT_EQ(indicator->getNameLabel()->getString(), title(12002, 2));
    EXPECT_EQ(indicator->getIcon()->getResourceName(), "framWood.png");
    EXPECT_TRUE(indicator->isShown());
    driver->runFor(0.5);
    EXPECT_EQ(indicator->getPosition(), Point(461, 200));
    EXPECT_FALSE(picker()->isShown());
    EXPECT_FALSE(picker()->isVisible());

    // Cleared here so that the tap's command is the one thing recorded below.
    testing_support::ShellRecorder::clear();
    tapSoil(1);
    const std::vector<testing_support::SentCommand> sent = sentCommands();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name(), "4103/7");
    // The order and widths of the body are part of the protocol: owner as int, soil as short, crop
    // as short, level as byte.
    EXPECT_EQ(sent[0].body, bodyOf([](CommandMessage& m) {
                  m.WriteInt(kOwn);
                  m.WriteShort(1);
                  m.WriteShort(12002);
                  m.WriteByte(2);
              }));

    // The build button brings the indicator back with the seed it holds.
    press(CCFarm::kHarvest);
    EXPECT_FALSE(indicator->isShown());
    press(CCFarm::kBuild);
    EXPECT_TRUE(indicator->isShown());
}

TEST_F(SeedPickerTest, ATouchAboveTheStripClosesAShownPickerAndOtherwiseReachesTheMap) {
    enterFarm();
    press(CCFarm::kBuild);
    driver->runFor(0.5);
    // 70 below the window's top is 250 above the picker's bottom edge, which lies on the window's.
    engine::Touch above(0, Point(284, 70), 0);
    EXPECT_TRUE(picker()->ccTouchBegan(&above, nullptr));
    driver->runFor(0.6);
    EXPECT_FALSE(picker()->isShown());
    // The very touch that was claimed before is now refused, so the difference comes from the
    // picker's state and not from the position.
    EXPECT_FALSE(picker()->ccTouchBegan(&above, nullptr)) << "out of sight it claims nothing";

    press(CCFarm::kView);
    const size_t before = farmScreen()->GetPlantInfos().size();
    tapSoil(2);
    EXPECT_EQ(farmScreen()->GetPlantInfos().size(), before + 1);
}

} // namespace
