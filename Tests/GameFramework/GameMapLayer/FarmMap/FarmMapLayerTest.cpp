// The farm map: its grid arithmetic, the zoom and the scroll limits, taps told from drags and pinches, the gold
// mine, the operation bar, the guide's lookup and the texture cache at its end.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Director.h"
#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "Engine/Object.h"
#include "Engine/ProgressTimer.h"
#include "Engine/Sprite.h"
#include "Engine/Texture2D.h"
#include "Engine/TMXTiledMap.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/GeneralClass/JudgeData.h"
#include "GameFramework/GameClass/Modules/Farm/CFarmModule.h"
#include "GameFramework/GameClass/Modules/Farm/CFarmSoilStatus.h"
#include "GameFramework/GameClass/Modules/VIP/GoldIncomeNetModule.h"
#include "GameFramework/GameLayer/GameMainLayer/FarmLayer/CCFarm.h"
#include "GameFramework/GameLayer/GameMainLayer/FarmLayer/CCFarmBtn.h"
#include "GameFramework/GameLayer/GameMainLayer/NoviceGuide/NoviceGuide.h"
#include "GameFramework/GameLayer/GameMainLayer/VIPLayer/GoldFieldView.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "GameFramework/GameMapLayer/FarmMap/CFarmMapOperate.h"
#include "GameFramework/GameMapLayer/FarmMap/FarmMapLayer.h"
#include "Tests/Support/FarmMapAssets.h"
#include "Tests/Support/FarmSession.h"

using engine::Point;

namespace {

// Opens the farm scene, feeds it touches and frames, and checks the background's position and
// scale, the plant requests, the sounds and the screens that open. The zoom lives in the
// CFarmMapOperate singleton, not in the scene, so it outlasts a visit and has to be reset around
// each test. Grid and zoom arithmetic is checked on that singleton without a scene, while
// scrolling and taps need enterFarm first. The mine's animation is driven from the other end, by
// answers handed to its network module.
const char kGoldSound[] = "Sound_Android/openGoldField.ogg";

class FarmMapLayerTest : public testing_support::FarmSession {
protected:
    // The singleton keeps the scale between visits, so one left by an earlier test would spoil the
    // expected 0.6. It is dropped before the session starts and, in TearDown, after the session
    // has ended.
    void SetUp() override {
        CFarmMapOperate::DestoryIntance();
        FarmSession::SetUp();
    }
    void TearDown() override {
        FarmSession::TearDown();
        CFarmMapOperate::DestoryIntance();
    }
    static CFarmMapOperate* operate() { return CFarmMapOperate::GetIntance(); }
    engine::TMXTiledMap* background() const { return mapLayer()->GetBackGroundLayer(); }
    // The middle of soil 2's touch patch (picture position 13).
    Point soilTwo() const { return cellPoint(7, 7); }
    // The count adds up over a test: dismissPopups does not lower it, so an unchanged number means
    // that no further plant screen was asked for.
    size_t plantInfos() const { return farmScreen()->GetPlantInfos().size(); }
    // The object's map coordinates are halved into points, and 50 more on both axes puts the tap
    // inside the mine instead of on its corner.
    Point goldMine() const {
        return backgroundPoint(
            Point(testing_support::kGoldObject[0] / 2 + 50.0f, testing_support::kGoldObject[1] / 2 + 50.0f));
    }
};

TEST_F(FarmMapLayerTest, SoilsHaveTheirPictureTilesAndScreenPositions) {
    EXPECT_EQ(operate()->GetFarmPoint(1), Point(10, 9));
    EXPECT_EQ(operate()->MapToScreen(operate()->GetFarmPoint(1), Point(0, 0)), Point(1020, 540));
    EXPECT_EQ(operate()->GetFarmPoint(29), Point(16, 3));
    EXPECT_EQ(operate()->GetFarmPoint(31), Point(0, 0));
}

// The bounds do not clamp: −90 with bounds 0 and 10 stays −90. A caller that needs a limit has to
// apply it itself.
TEST(JudgeData, GivesEveryValueBackWhateverItsCategoryAndBounds) {
    EXPECT_EQ(JudgeData<int>(-90, JudgeCate_Point, 0, 10), -90);
    EXPECT_FLOAT_EQ(JudgeData<float>(0.6f, JudgeCate_Size, 1, 2), 0.6f);
    EXPECT_DOUBLE_EQ(JudgeData<double>(480.5, JudgeCate_Offset, 0, 1), 480.5);
}

// Tiles are 3 × 3 cells, five to a row: cell (7, 7) is tile column 2, row 2, so 2 + 5 × 2 + 1 =
// 13. Columns 15 to 17 form a strip of their own numbered from 26: (17, 14) gives 26 + 14 / 3 =
// 30. Everything outside is −1, and column −1 needs its own check, since −1 / 3 is 0 in C++ and
// would pass for the first tile.
TEST_F(FarmMapLayerTest, GridCellsBelongToTheirPictureTiles) {
    struct Case {
        int column, row, position;
    } cases[] = {{0, 0, 1},    {2, 3, 6},   {14, 14, 25}, {15, 0, 26}, {17, 14, 30},
                 {15, 15, -1}, {3, 15, -1}, {-1, 0, -1},  {18, 0, -1}, {16, 18, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.column) + ", " + std::to_string(c.row));
        EXPECT_EQ(CFarmMapOperate::GridPosition(c.column, c.row), c.position);
    }
}

// The product is held between 0.6 and 1.5: 1.45 × 1.05 = 1.5225 becomes 1.5, and 0.65 × 0.9 =
// 0.585 becomes 0.6. A step that is too large is dropped whole, not cut down: 1.0 × 1.2 would
// change the scale by 0.2, so it stays 1.0.
TEST_F(FarmMapLayerTest, AZoomStepStaysWithinItsLimitsAndItsLargestChange) {
    struct Case {
        float from, factor, to;
    } cases[] = {{0.6f, 1.1f, 0.66f}, {1.0f, 1.2f, 1.0f}, {1.45f, 1.05f, 1.5f}, {0.65f, 0.9f, 0.6f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " × " + std::to_string(c.factor));
        operate()->SetScale(c.from);
        operate()->touchesZoomInOut(c.factor);
        EXPECT_FLOAT_EQ(operate()->GetScale(), c.to);
    }
}

TEST_F(FarmMapLayerTest, TheScaleStartsAtItsLeastAndSurvivesTheNextVisit) {
    ASSERT_NE(enterFarm(), nullptr);
    EXPECT_FLOAT_EQ(background()->getScale(), 0.6f);
    operate()->touchesZoomInOut(1.1f);
    ASSERT_NE(enterFarm(), nullptr);
    EXPECT_FLOAT_EQ(background()->getScale(), 0.66f);
}

TEST_F(FarmMapLayerTest, ScrollingKeepsTheMapWithinTheWindow) {
    ASSERT_NE(enterFarm(), nullptr);
    // At 0.6 the background is 1152 × 576 (half 576 × 288) in a window of 480 × 320.
    EXPECT_EQ(background()->getPosition(), Point(-48, 0));
    struct Case {
        Point from, delta, to;
    } cases[] = {
        {{0, 0}, {-200, 0}, {480 - 576, 0}},                             // past the far edge: W − w/2
        {{0, 0}, {-50, 0}, {-50, 0}},        {{0, 0}, {100, 0}, {0, 0}}, // inside the window: back to 0
        {{0, 0}, {500, 0}, {500, 0}},                                    // W or more: left alone
        {{0, 0}, {0, -100}, {0, 0}},                                     // H − h/2 = 32, then inside: 0
        {{0, 0}, {0, 400}, {0, 400}},
    };
    // Each axis is limited on its own, in a fixed order: first raised to the lower limit, then set
    // to 0 if it lies inside the window. For y = −100 that gives 32 and then 0; the other way
    // round it would end at 32.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.delta.x) + ", " + std::to_string(c.delta.y));
        background()->setPosition(c.from);
        mapLayer()->setViewPointCenter(c.delta);
        EXPECT_EQ(background()->getPosition(), c.to);
    }
}

TEST_F(FarmMapLayerTest, AFingerThatMovesEightPointsTapsAndOneThatMovesFurtherScrolls) {
    ASSERT_NE(enterFarm(), nullptr);
    driver->touchDown(soilTwo());
    driver->touchMove(soilTwo() + Point(0, 8));
    driver->touchUp(soilTwo() + Point(0, 8));
    // Cell (7, 7) lies in picture tile 13, and the current soil is kept as that position, not as
    // soil number 2.
    EXPECT_EQ(farm()->GetCurSoilIndex(), 13);
    EXPECT_EQ(plantInfos(), 1u);
    dismissPopups();

    // From −60 a 9-point scroll ends at −69, well inside −96 and 0, so the limits cannot hide or
    // alter the movement.
    background()->setPosition(Point(-60, 0));
    driver->touchDown(soilTwo());
    driver->touchMove(soilTwo() + Point(-9, 0));
    driver->touchUp(soilTwo() + Point(-9, 0));
    EXPECT_EQ(plantInfos(), 1u);
    EXPECT_EQ(background()->getPosition(), Point(-69, 0));
}

TEST_F(FarmMapLayerTest, APinchZoomsAndBlocksTapsForTwoWholeSeconds) {
    ASSERT_NE(enterFarm(), nullptr);
    const Point a(200, 160), b(300, 160);
    driver->twoFingers(engine::TouchPhase::Began, a, b);
    // The factor is the new finger distance over the last one: 110 / 100 = 1.1, and 0.6 × 1.1 =
    // 0.66.
    driver->twoFingers(engine::TouchPhase::Moved, a, b + Point(10, 0)); // 110 / 100
    EXPECT_FLOAT_EQ(operate()->GetScale(), 0.66f);
    driver->twoFingers(engine::TouchPhase::Moved, a, b + Point(10, 0)); // the same distance: no change
    EXPECT_FLOAT_EQ(operate()->GetScale(), 0.66f);
    driver->twoFingers(engine::TouchPhase::Ended, a, b + Point(10, 0));

    // At exactly 2 seconds the tap is still refused; one second later it goes through.
    driver->frame(2.0);
    tapAt(soilTwo());
    EXPECT_EQ(plantInfos(), 0u);
    driver->frame(1.0);
    tapAt(soilTwo());
    EXPECT_EQ(plantInfos(), 1u);
}

// The fingers start at distance 0, which cannot serve as a divisor, and the step from 0.2 to 50
// points would be a factor of 250. Neither may reach the scale or leave the position infinite or
// not a number.
TEST_F(FarmMapLayerTest, TwoFingersOnOnePointChangeNothing) {
    ASSERT_NE(enterFarm(), nullptr);
    const Point at(200, 160);
    driver->twoFingers(engine::TouchPhase::Began, at, at);
    driver->twoFingers(engine::TouchPhase::Moved, at + Point(0.2f, 0), at);
    driver->twoFingers(engine::TouchPhase::Moved, at + Point(50, 0), at);
    EXPECT_FLOAT_EQ(operate()->GetScale(), 0.6f);
    EXPECT_TRUE(std::isfinite(background()->getPositionX()));
}

TEST_F(FarmMapLayerTest, ThePanelsOverTheMapStopItsTapsAndScrolls) {
    ASSERT_NE(enterFarm(), nullptr);
    farmScreen()->btnCallBack(farmScreen()->GetButton(CCFarm::kFriends));
    driver->runFor(0.35); // the panel slides in
    ASSERT_TRUE(farmScreen()->GetIsFriendsLayerShow());
    const Point before = background()->getPosition();
    tapAt(soilTwo());
    driver->touchDown(soilTwo());
    // From the starting −48 this drag would reach −78, still within the limits, so an unmoved map
    // shows that the panel stopped it.
    driver->touchMove(soilTwo() + Point(-30, 0));
    driver->touchUp(soilTwo() + Point(-30, 0));
    EXPECT_EQ(plantInfos(), 0u);
    EXPECT_EQ(background()->getPosition(), before);
}

// The gold-mine screen opened during a drag stops it; with nothing opened the same drag scrolls on.
TEST_F(FarmMapLayerTest, AScreenThatOpensDuringADragStopsIt) {
    ASSERT_NE(enterFarm(), nullptr);
    for (const bool opens : {true, false}) {
        SCOPED_TRACE(opens ? "the gold-mine screen opens" : "nothing opens");
        background()->setPosition(Point(-20, 0));
        const Point start = soilTwo();
        driver->touchDown(start);
        driver->touchMove(start + Point(-10, 0));
        ASSERT_EQ(background()->getPosition(), Point(-30, 0));
        GoldFieldView* screen = opens ? GoldFieldView::create() : nullptr;
        if (screen) GeneralLayerManager::getInstance()->AddLayerToCurScene(screen, 2, kTagGoldFieldView);
        // This is 30 points beyond the last move: a free map goes from −30 to −60, a stopped one
        // stays at −30.
        driver->touchMove(start + Point(-40, 0));
        driver->touchUp(start + Point(-40, 0));
        EXPECT_EQ(background()->getPosition(), Point(opens ? -30 : -60, 0));
        // The screen has to go before the next round, or it would stop the drag that is meant to
        // scroll.
        if (screen) GeneralLayerManager::getInstance()->closeLayer(screen, true);
        CustomIndicator::sharedInstance()->StopRunning(); // the screen's request would have had its answer
    }
}

TEST_F(FarmMapLayerTest, TheGoldMineOpensItsScreenOnTheOwnFarmOnly) {
    ASSERT_NE(enterFarm(), nullptr);
    tapAt(goldMine());
    // The mine's sound, then the screen's own click as it is built.
    EXPECT_EQ(sounds(), (std::vector<std::string>{kGoldSound, "Sound_Android/click.ogg"}));
    engine::Node* screen = GeneralLayerManager::getInstance()->GetUILayerByTag(kTagGoldFieldView);
    ASSERT_NE(dynamic_cast<GoldFieldView*>(screen), nullptr);
    EXPECT_EQ(screen->getZOrder(), 2);
    tapAt(goldMine()); // the open screen is modal: the tap reaches neither the map nor a second screen
    EXPECT_EQ(sounds().size(), 2u);
    EXPECT_EQ(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagGoldFieldView), screen);
    EXPECT_EQ(farm()->GetCurSoilIndex(), -1);

    ASSERT_NE(enterFriendFarm(), nullptr);
    tapAt(goldMine());
    // Entering the friend's farm also starts the sound record afresh, so the two sounds from the
    // own farm do not count here.
    EXPECT_TRUE(sounds().empty());
    EXPECT_EQ(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagGoldFieldView), nullptr);
}

TEST_F(FarmMapLayerTest, TheOperationBarRunsToNinetyNineAndGoesWhenRemoved) {
    ASSERT_NE(enterFarm(), nullptr);
    // The three nodes hang on the background, so the point is in map coordinates and they scroll
    // and zoom with the map.
    mapLayer()->OperateProgressPos(Point(300, 200));
    for (int tag : {100, 101, 102}) {
        engine::Node* child = background()->getChildByTag(tag);
        ASSERT_NE(child, nullptr) << tag;
        EXPECT_EQ(child->getZOrder(), 5);
        EXPECT_EQ(child->getPosition(), Point(300, 200));
    }
    auto* bar = dynamic_cast<engine::ProgressTimer*>(background()->getChildByTag(101));
    ASSERT_NE(bar, nullptr);
    driver->frames(20, 0.05);
    // One second of frames fills the bar, which then waits at 99 and does not remove itself: that
    // takes RemoveOperateProgress.
    EXPECT_FLOAT_EQ(bar->getPercentage(), 99);
    auto* label = dynamic_cast<CCLabelTTFAutoResize*>(background()->getChildByTag(102));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "99%");
    mapLayer()->RemoveOperateProgress();
    for (int tag : {100, 101, 102})
        EXPECT_EQ(background()->getChildByTag(tag), nullptr) << tag;
}

TEST_F(FarmMapLayerTest, TheGuideFindsTheTreeAndTheSoils) {
    // The first coordinate chooses between the tree (1) and the soils (0), the second names the
    // soil. The test does not call enterFarm before asking.
    const Point tree = NoviceGuide::getFarmPoint(Point(1, 0));
    EXPECT_EQ(tree, Point(testing_support::kTreeObject[0] / 2 + 116.0f, testing_support::kTreeObject[1] / 2 + 220.0f));
    const Point soil = NoviceGuide::getFarmPoint(Point(0, 2));
    EXPECT_TRUE(std::isfinite(soil.x) && std::isfinite(soil.y));
    EXPECT_NE(soil, NoviceGuide::getFarmPoint(Point(0, 3)));
}

TEST_F(FarmMapLayerTest, LeavingTheFarmEmptiesTheTextureCacheButLiveSpritesKeepTheirTextures) {
    ASSERT_NE(enterFarm(), nullptr);
    engine::ProgressTimer* bar = farm()->GetSoilStatusByID(2)->GetProgressBar();
    ASSERT_NE(bar, nullptr);
    // The reference is taken while the first scene lives. Once that scene goes, bar may no longer
    // be used, but the held sprite still may.
    const engine::RefPtr<engine::Sprite> held(bar->getSprite());
    ASSERT_NE(held->getTexture(), nullptr);
    ASSERT_NE(enterFarm(), nullptr); // the first farm scene goes
    driver->frame(0);
    ASSERT_NE(held->getTexture(), nullptr);
    // The width shows that the sprite's texture still has its data after the cache was emptied,
    // not just a pointer that is not null.
    EXPECT_EQ(held->getTexture()->getPixelsWide(), 96u);
}

} // namespace

namespace {

// A start answer of the gold mine with the block's flag (1: a three-day investment of 100 gold), as the socket
// manager hands it to the gold-mine module.
void mineStarted(int flag) {
    // The block's five ints and closing byte follow only flag 1; with flag 0 the message ends at
    // the flag. The bytes go through FromWire, so the module reads them as it would read received
    // ones. The message stays owned here and lasts until cmdHandle returns.
    CommandMessage built(4131);
    built.PutAction(4);
    built.WriteUByte(1);
    built.WriteUByte(static_cast<unsigned char>(flag));
    if (flag == 1) {
        for (int value : {3, 100, 0, 3, 0})
            built.WriteInt(value);
        built.WriteUByte(0);
    }
    std::unique_ptr<CommandMessage> received(CommandMessage::FromWire(built.GetCmd(), built.CmdSize()));
    GoldIncomeNetModule::GetsharedInstance()->cmdHandle(received.get());
}

// The session starts with an investment running, so flag 0 has something to remove. The last flag
// 0 shows that an animation started by an answer goes as well, not just the one the scene was
// built with.
TEST_F(FarmMapLayerTest, TheMineAnimationFollowsTheGoldMinesBlock) {
    ASSERT_NE(enterFarm(), nullptr);
    // The animation is recognised by its resource name in the dump of the scene, spelled as it is
    // there.
    const auto animated = [this] { return driver->dump().find("GoldAnmation") != std::string::npos; };
    ASSERT_TRUE(animated()) << "the snapshot's investment runs";
    mineStarted(0);
    EXPECT_FALSE(animated());
    mineStarted(1);
    EXPECT_TRUE(animated());
    driver->runFor(0.5);
    EXPECT_TRUE(animated()) << "it loops";
    mineStarted(0);
    EXPECT_FALSE(animated());
}

} // namespace
