// The plant information popup and the warning bubble on a window of 568 × 320: the lines for each farm, ripeness
// and theft, the yields with and without bonuses, placing, the countdown each game second, closing with the
// next touch (which never reaches the map) and a new popup for the next request.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Director.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GamePlayer/ModuleManager.h"
#include "GameFramework/GameClass/Modules/Farm/CFarmDataManage.h"
#include "GameFramework/GameClass/Modules/Farm/CFarmModule.h"
#include "GameFramework/GameClass/Modules/VIP/CVIPManager.h"
#include "GameFramework/GameClass/Modules/VIP/CVIPPlayer.h"
#include "GameFramework/GameLayer/GameMainLayer/FarmLayer/AlertUserInfo.h"
#include "GameFramework/GameLayer/GameMainLayer/FarmLayer/CCFarm.h"
#include "GameFramework/GameLayer/GameMainLayer/FarmLayer/PlantInfoView.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/DecoratedBox.h"
#include "Tests/Support/FarmSession.h"

using engine::Point;

namespace {

// The table of four ripeness cases counts its soils up from this id, 6 to 9; the other tests that
// build a soil use 6 itself.
constexpr int kSoil = 6;
constexpr int kCrop = 12004;

// Runs on a full farm session and reads the popup back through the farm screen. A test enters a
// farm first, then puts a soil into that farm's data and hands the stored record to the screen, so
// the texts come from the same data the game uses.
class FarmPopupTest : public testing_support::FarmSession {
protected:
    std::vector<assetbuilder::ConfigTable> extraTables() const override {
        std::vector<assetbuilder::ConfigTable> tables = FarmSession::extraTables();
        // The row joins the first of the session's tables, which therefore has to exist. The yield
        // of 1000 and the growth time of 120 are the basis of the yields and shares expected
        // below.
        tables[0].row({2, kCrop, 1000, 120, 7});
        return tables;
    }
    // A soil of crop 12004 at level 2 (growth 120 s, yield 1,000) in the shown farm's data.
    const FarmStruct* soilWith(int remaining, std::vector<int> thieves = {}, int soilId = kSoil) {
        CFarmDataManage* data = farm()->GetDataManager()->GetFarmDataPointer();
        FarmStruct record;
        record.soilId = soilId;
        record.cropKey = kCrop;
        record.level = 2;
        record.remaining = remaining;
        data->AddFarmData(&record);
        if (!thieves.empty()) data->AddFarmVisitList(soilId, thieves);
        // The record above ends with this call, so the pointer handed out is the one the farm data
        // gives for the soil, not the address of the local.
        return data->GetFarmData(soilId);
    }
    // The wide window, and the own player without VIP bonus: the yields below carry only the bonuses a test
    // sets.
    void SetUp() override {
        FarmSession::SetUp();
        useWideWindow();
        // Comes after the base set-up because it works on the session's hub. VIP data left in
        // place would add to the yields of tests that count on a bonus of 0.
        hub->GetVIPDataManage()->ClearData();
    }
    // Asks the screen anew on each call, since the popup changes during a test: it is null once a
    // closed popup has shrunk. The line helpers below go through it and need a popup that exists.
    PlantInfoView* popup() const { return farmScreen()->GetPlantInfoView(); }
    std::string line1() const { return popup()->getLine1()->getString(); }
    std::string line2() const { return popup()->getLine2()->getString(); }
    static std::string name() { return LocalDataManage::GetIntance()->GetPropertyOther(kCrop); }
    // The bonus in percent, or 0 when the lookup reports that there is none.
    static int vip() {
        int value = 0;
        return GeneralDataManage::GetIntance()->GetVipBonusData(VIP_Bonus_Production, value) ? value : 0;
    }
};

TEST_F(FarmPopupTest, OwnFarmLinesByRipenessAndTheft) {
    enterFarm();
    ASSERT_EQ(vip(), 0);
    hub->GetFarmDataPointer()->SetActivityAddValue(0);
    struct Case {
        int remaining;
        std::vector<int> thieves;
        std::string first, second;
    };
    // Each thief costs 50 of the 1000, which is 5 %. With 60 of 120 seconds left the share is 50
    // %, so one thief gives 950 and half of that is 475; three thieves on a ripe soil leave 850. A
    // remaining time below zero reads as ripe.
    const Case cases[] = {
        {60, {}, name() + " Lv.2 在00:01:00后完成", "提前征收只能收到资源: 500 (50%)"},
        {60, {7}, "被偷过的" + name() + " Lv.2 在00:01:00后完成", "提前征收只能收到资源: 475 (50%)"},
        {0, {}, name() + " Lv.2 已完成", "剩余产量/标准产量: 1000/1000"},
        {-5, {7, 8, 9}, "被偷过的" + name() + " Lv.2 已完成", "剩余产量/标准产量: 850/1000"},
    };
    // A soil of its own for each case keeps the thieves of one case out of the next.
    int soilId = kSoil;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        farmScreen()->setPlantLabText(soilWith(c.remaining, c.thieves, soilId++), Point(300, 100));
        ASSERT_NE(popup(), nullptr);
        EXPECT_TRUE(popup()->isShown());
        EXPECT_EQ(line1(), c.first);
        EXPECT_EQ(line2(), c.second);
        EXPECT_TRUE(popup()->getLine2()->isVisible());
        EXPECT_EQ(popup()->getBackground()->getBoxWidth(), 300);
        EXPECT_EQ(popup()->getBackground()->getBoxHeight(), 35);
        // The point given counts from the top of the window, the node's position from the bottom:
        // 320 - 100 = 220.
        EXPECT_EQ(popup()->getPosition(), Point(300, 220));
    }
}

// The value set before entering arrives in the farm data as the activity value 10. The yield then
// is 1200 in place of the table's 1000, and the standard yield in the text rises with it.
TEST_F(FarmPopupTest, OwnBonusesRaiseTheYield) {
    set(5256, 10);
    enterFarm();
    ASSERT_EQ(hub->GetFarmDataPointer()->GetActivityAddValue(), 10);
    farmScreen()->setPlantLabText(soilWith(0), Point(0, 0));
    EXPECT_EQ(popup()->getYield(), 1200);
    EXPECT_EQ(line2(), "剩余产量/标准产量: 1200/1200");
    // Unclamped, the point would be (0, 320). The x of 155 is half the box width of 300 plus 5,
    // and the y is 50 below the window's top.
    EXPECT_EQ(popup()->getPosition(), Point(155, 270)) << "the top left corner is clamped";
}

TEST_F(FarmPopupTest, TheVipBonusCountsOnTheOwnFarm) {
    auto* record = new CVIPPlayer();
    record->playerId = kOwn;
    record->vipPoints = 150;
    record->isVip = 1;
    hub->GetVIPDataManage()->AddVIPPlayer(record);
    // Without this check a missing bonus would let the test pass with the plain 1000.
    ASSERT_GT(vip(), 0);
    enterFarm();
    hub->GetFarmDataPointer()->SetActivityAddValue(0);
    farmScreen()->setPlantLabText(soilWith(0), Point(0, 0));
    // One percent of 1000 is 10, so the yield grows by 10 for each percent of the bonus. The
    // activity value was set to 0 after entering to keep it out of this sum.
    EXPECT_EQ(popup()->getYield(), 1000 + 10 * vip());
}

// The same bonus value as on the own farm is set here, yet both numbers stay on the table's 1000:
// three thieves leave 850 and the standard yield is not raised. With the second line hidden the
// box is 21 high instead of 35.
TEST_F(FarmPopupTest, FriendFarmShowsOneLineWithoutBonuses) {
    set(5256, 10);
    enterFriendFarm();
    farmScreen()->setPlantLabText(soilWith(0, {7, 8, 9}), Point(300, 100));
    ASSERT_NE(popup(), nullptr);
    EXPECT_EQ(line1(), name() + " Lv.2 剩余产量/标准产量: 850/1000");
    EXPECT_FALSE(popup()->getLine2()->isVisible());
    EXPECT_EQ(popup()->getBackground()->getBoxWidth(), 300);
    EXPECT_EQ(popup()->getBackground()->getBoxHeight(), 21);
    EXPECT_EQ(popup()->getLine1()->getPosition(), Point(-142, -10));
}

TEST_F(FarmPopupTest, EarlyShareRoundsAndAGrowthTimeOfZeroCountsAsRipe) {
    // Single precision as the server's client computes it: 1/200 + 0.005 falls just short of 1 %.
    struct Case {
        int growth, remaining, share;
    };
    // The share is the grown part plus 0.005, cut to whole percent: 1 second left of 3 gives 0.667
    // + 0.005 = 0.672, so 67. A growth time of 0 must give 100 without a division, whatever time
    // remains.
    const Case cases[] = {{120, 60, 50}, {120, 0, 100}, {3, 1, 67}, {0, 5, 100}, {0, 0, 100}, {200, 199, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(PlantInfoView::EarlyShare(c.growth, c.remaining), c.share) << c.growth << "/" << c.remaining;
}

// The popup object is made even so, but it stays at scale 0.001, where a popup that has opened
// stands at 1. Code that finds a popup therefore cannot take it as visible without asking
// isShown().
TEST_F(FarmPopupTest, ACropWithoutNameLeavesThePopupUnseen) {
    enterFarm();
    FarmStruct record;
    record.soilId = kSoil;
    record.cropKey = 12099;
    record.level = 1;
    hub->GetFarmDataPointer()->AddFarmData(&record);
    farmScreen()->setPlantLabText(hub->GetFarmDataPointer()->GetFarmData(kSoil), Point(300, 100));
    ASSERT_NE(popup(), nullptr);
    EXPECT_FALSE(popup()->isShown());
    EXPECT_FLOAT_EQ(popup()->getScale(), 0.001f);
}

TEST_F(FarmPopupTest, TheTimeCountsDownEachSecondAndTheClosingTouchNeverReachesTheMap) {
    enterFarm();
    tapSoil(2);
    ASSERT_NE(popup(), nullptr);
    // Tests that the line ends with this text and leaves the crop's name in front of it open. A
    // missing text gives npos, which does not equal the expected place.
    EXPECT_EQ(line1().find(" Lv.1 在00:00:59后完成"), line1().size() - std::string(" Lv.1 在00:00:59后完成").size());
    // Half a second lets the opening animation reach full size before the scale is read.
    driver->runFor(0.5);
    EXPECT_FLOAT_EQ(popup()->getScale(), 1.0f);
    ModuleManager::GetInstance()->Run(); // one game second: the soil counts down, then the screens refresh
    EXPECT_NE(line1().find("00:00:58"), std::string::npos) << line1();

    PlantInfoView* first = popup();
    // The number of requests shows whether a tap got through to the map, as a tap that did would
    // ask for plant information again.
    const size_t asked = farmScreen()->GetPlantInfos().size();
    tapSoil(2);
    EXPECT_EQ(farmScreen()->GetPlantInfos().size(), asked) << "the closing touch is swallowed";
    // The popup stays the screen's current one while it shrinks, so the pointer is still the same
    // here and turns null after the 0.6 seconds below.
    EXPECT_EQ(popup(), first);
    driver->runFor(0.6);
    EXPECT_EQ(popup(), nullptr) << "shrunk and forgotten";
    tapSoil(2);
    ASSERT_NE(popup(), nullptr);
    EXPECT_TRUE(popup()->isShown());
}

TEST_F(FarmPopupTest, WarningBubblePlacesItsLabelByHeightAndKeepsInsideTheRightEdge) {
    enterFarm();
    struct Case {
        std::string text;
        float y;
    };
    // The label moves down as its text gets taller, from -10 for one line to -16 for two and -25
    // for three, while its x stays at -100.
    const Case cases[] = {{"one", -10}, {"one\ntwo", -16}, {"one\ntwo\nthree", -25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        farmScreen()->setWarningInfo(c.text.c_str(), Point(100, 100));
        AlertUserInfo* bubble = farmScreen()->GetWarningBubble();
        ASSERT_NE(bubble, nullptr);
        EXPECT_EQ(bubble->getLabel()->getString(), c.text);
        EXPECT_EQ(bubble->getLabel()->getPosition(), Point(-100, c.y)) << bubble->getLabel()->getContentSize().height;
        EXPECT_EQ(bubble->getPosition(), Point(100, 220));
    }
    farmScreen()->setWarningInfo("edge", Point(560, 100));
    // The x of 560 is pulled back to 448, which is 120 short of the window's width of 568.
    EXPECT_EQ(farmScreen()->GetWarningBubble()->getPosition(), Point(448, 220));
}

TEST_F(FarmPopupTest, ASecondWarningOnlyChangesTextAndPlaceAndTheBubbleTakesTouchesAfterAppearing) {
    enterFarm();
    farmScreen()->setWarningInfo("first", Point(100, 100));
    AlertUserInfo* bubble = farmScreen()->GetWarningBubble();
    // Touches stay off while the bubble appears and are on after the half second below, so the tap
    // at the end of the test can close it.
    EXPECT_FALSE(bubble->isTouchEnabled());
    driver->runFor(0.5);
    EXPECT_TRUE(bubble->isTouchEnabled());
    EXPECT_EQ(bubble->numberOfRunningActions(), 0u);
    farmScreen()->setWarningInfo("second", Point(200, 50));
    // The same object has to come back: a second warning while the first still shows gets no
    // bubble of its own and plays no second appearance.
    EXPECT_EQ(farmScreen()->GetWarningBubble(), bubble);
    EXPECT_EQ(bubble->numberOfRunningActions(), 0u) << "no new animation";
    EXPECT_EQ(bubble->getLabel()->getString(), "second");
    EXPECT_EQ(bubble->getPosition(), Point(200, 270));

    driver->tap(Point(10, 10));
    driver->runFor(0.6);
    EXPECT_EQ(farmScreen()->GetWarningBubble(), nullptr);
}

} // namespace
