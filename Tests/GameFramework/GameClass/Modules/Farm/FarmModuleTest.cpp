// The farm scene: what entering the farm builds, the growth and the money tree second by second, and taps on the
// map turned into requests or warnings by the operating mode (own player 77, friend 90).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Array.h"
#include "Engine/Sprite.h"
#include "Engine/TMXLayer.h"
#include "Engine/TMXTiledMap.h"
#include "GameFramework/GameClass/DataManage/BuildKey.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/Modules/Farm/CFarmDataManage.h"
#include "GameFramework/GameClass/Modules/Farm/CFarmModule.h"
#include "GameFramework/GameClass/Modules/Farm/CFarmSoilStatus.h"
#include "GameFramework/GameClass/Modules/Farm/CFarmTreeStatus.h"
#include "GameFramework/GameLayer/GameMainLayer/FarmLayer/CCFarm.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GameMainLayer/NoviceGuide/NoviceGuide.h"
#include "GameFramework/GameLayer/GameMainLayer/NoviceGuide/NoviceGuideCheck.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameMapLayer/FarmMap/CFarmMapOperate.h"
#include "GameFramework/GameMapLayer/FarmMap/FarmMapLayer.h"
#include "Engine/ProgressTimer.h"
#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "Tests/GameFramework/GameLayer/GameMainLayer/NoviceGuide/GuideFixture.h"
#include "Tests/Support/FarmMapAssets.h"
#include "Tests/Support/FarmSession.h"
#include "Tests/Support/QuestionRoad.h"
#include "Tests/Support/ShellRecorder.h"

using testing_support::bodyOf;
using testing_support::farmPictureGid;
using testing_support::SentCommand;
using testing_support::sentCommands;
using testing_support::ShellRecorder;
using testing_support::treePictureGid;

namespace {

// Builds an expected message body with the integers first, then the shorts, then the bytes,
// whatever the caller needs of each. A message that mixes these kinds in another order can't be
// written with it. The values pass through CommandMessage's own writers, so the expectation has
// the same encoding as any message written with them.
std::vector<unsigned char> body(std::initializer_list<int> ints, std::initializer_list<int> shorts = {},
                                std::initializer_list<int> bytes = {}) {
    return bodyOf([&](CommandMessage& m) {
        for (int v : ints)
            m.WriteInt(v);
        for (int v : shorts)
            m.WriteShort(static_cast<short>(v));
        for (int v : bytes)
            m.WriteByte(static_cast<char>(v));
    });
}

// Shortcuts shared by the farm tests. The getters go through farm() again on each call and keep no
// pointer, because many tests enter a farm several times and must then see the objects of the
// latest one.
class FarmModuleTest : public testing_support::FarmSession {
protected:
    CFarmDataManage* data() const { return farm()->GetDataManager()->GetFarmDataPointer(); }
    CFarmSoilStatus* soil(int id) const { return farm()->GetSoilStatusByID(id); }
    CFarmTreeStatus* tree() const { return farm()->GetMoneyTreePoint(); }
    // Goes from the soil's id to its tile and reads the picture number there, so the tests compare
    // what is drawn and not just what the data says.
    unsigned pictureAt(int soilId) const {
        const engine::Point tile = CFarmMapOperate::GetIntance()->GetFarmPoint(soilId);
        return gridGid("Show_Layer", static_cast<int>(tile.x), static_cast<int>(tile.y));
    }
    unsigned selectionAt(int soilId) const {
        const engine::Point tile = CFarmMapOperate::GetIntance()->GetFarmPoint(soilId);
        return gridGid("Selected_Layer", static_cast<int>(tile.x), static_cast<int>(tile.y));
    }
    // False both when no bar is shown and when it stands elsewhere. The position is compared
    // exactly, so the expected point must be computed the same way as the real one.
    bool operationBarAt(const engine::Point& point) const {
        engine::Node* bar = mapLayer()->GetBackGroundLayer()->getChildByTag(FarmMapLayer::kProgressBarTag);
        return bar && bar->getPosition() == point;
    }
    // A soil's bar stands at an offset from the soil's map position, whereas the tree's bar is
    // checked at GetMoneyTreePosition() without any.
    engine::Point soilBarPoint(int soilId) const {
        return mapLayer()->ConvertSoilIndexToMapPosition(soilId) + engine::Point(-475, -70);
    }
    void tapTree() {
        tapAt(backgroundPoint(
            engine::Point(testing_support::kTreeObject[0] / 2 + 50.0f, testing_support::kTreeObject[1] / 2 + 50.0f)));
    }
    // Returns all texts in the order they were raised, so comparing the list also proves that no
    // further warning appeared.
    std::vector<std::string> warnings() const {
        std::vector<std::string> texts;
        for (const CCFarm::Warning& w : farmScreen()->GetWarnings())
            texts.push_back(w.text);
        return texts;
    }
    void seed(int key, int level) {
        BuildKey picked;
        picked.id = key;
        picked.level = level;
        farm()->SelectSeed(&picked);
    }
    // The check for exactly one command can't be an ASSERT, which needs a function returning void.
    // The test therefore goes on after a failure, and the empty command returned for an empty list
    // keeps sent[0] from being read out of range.
    SentCommand onlySent() const {
        const std::vector<SentCommand> sent = sentCommands();
        EXPECT_EQ(sent.size(), 1u);
        return sent.empty() ? SentCommand{} : sent[0];
    }
};

TEST_F(FarmModuleTest, EnteringTheFarmBuildsEverySoilTheLockedOnesAndTheTree) {
    ASSERT_NE(enterFarm(), nullptr);
    ASSERT_EQ(farm()->GetSoilStatuses().size(), 5u);
    // Soils 4 and 5 are the locked ones: they get a data record and a soil object like the others,
    // but with crop 12015 and status 3.
    for (int id : {4, 5}) {
        SCOPED_TRACE(id);
        ASSERT_NE(data()->GetFarmData(id), nullptr);
        EXPECT_EQ(data()->GetFarmData(id)->cropKey, 12015);
        EXPECT_EQ(soil(id)->GetSoilStatus(), 3);
        // The pointers are compared, not the contents. Tests that write remaining or state through
        // data() count on the soil object reading that very record.
        EXPECT_EQ(soil(id)->GetSoilStruct(), data()->GetFarmData(id)); // the farm data's own record
        EXPECT_EQ(pictureAt(id), farmPictureGid(12015, 0));
    }
    EXPECT_EQ(pictureAt(1), farmPictureGid(12014, 0));
    EXPECT_EQ(pictureAt(2), farmPictureGid(12001, 1));
    EXPECT_EQ(pictureAt(3), farmPictureGid(12002, 2));
    EXPECT_EQ(gridGid("Show_Layer", 1, 3), 0u);
    EXPECT_EQ(backgroundGid("ShowTreeLayer", 0, 0), 0u);
    EXPECT_FALSE(mapLayer()->GetFarmMap()->layerNamed("Block_Layer")->isVisible());

    // 59 of 120 seconds are left, so 61 have run. That is 50.83 percent, and the label must show
    // 51%, not a value cut down to 50%.
    const FarmStruct* growing = data()->GetFarmData(2);
    EXPECT_EQ(growing->remaining, 59);
    EXPECT_EQ(growing->state, 4);
    ASSERT_NE(soil(2)->GetProgressLabel(), nullptr);
    EXPECT_EQ(soil(2)->GetProgressLabel()->getString(), "51%");
    EXPECT_EQ(soil(3)->GetProgressLabel(), nullptr); // drawn ripe: no bar

    // One of three waterings is done, so the label reads 1/3 and the bar stands at a third. The
    // shadow label is a second label that must carry the same text.
    EXPECT_EQ(tree()->GetLabel()->getString(), "1/3");
    EXPECT_EQ(tree()->GetShadowLabel()->getString(), "1/3");
    EXPECT_NEAR(tree()->GetProgressBar()->getPercentage(), 100 / 3.f, 1e-3);
    EXPECT_EQ(backgroundGid("ShowTreeLayer", 3, 3), treePictureGid(0));
}

// Follows soil 2 from 59 seconds left. Reaching 0, turning from state 4 to state 2, changing the
// picture and hiding the bar must all happen within the same Update.
TEST_F(FarmModuleTest, AGrowingSoilTurnsRipeOnItsLastSecond) {
    ASSERT_NE(enterFarm(), nullptr);
    // Runs 58 updates, not 59, which leaves one second so that the last step can be checked by
    // itself.
    for (int second = 1; second < 59; ++second)
        farm()->Update();
    EXPECT_EQ(data()->GetFarmData(2)->state, 4);
    EXPECT_EQ(data()->GetFarmData(2)->remaining, 1);
    EXPECT_TRUE(soil(2)->GetProgressBar()->isVisible());
    farm()->Update();
    EXPECT_EQ(data()->GetFarmData(2)->state, 2);
    EXPECT_EQ(data()->GetFarmData(2)->remaining, 0);
    EXPECT_EQ(pictureAt(2), farmPictureGid(12001, 2));
    EXPECT_FALSE(soil(2)->GetProgressBar()->isVisible());
    EXPECT_FLOAT_EQ(soil(2)->GetSoilPercent(), 1);
}

// The countdown lasts 3600 seconds and each tree()->Update() takes one off. The bar shows the
// seconds left divided by 36: after 900 updates 2700 are left, giving 00:45:00 and 75. The picture
// changes just past the half, so 1800 elapsed still shows picture 1 and 1801 shows picture 2.
TEST_F(FarmModuleTest, TheMoneyTreeCountsDownByHalvesTurnsRipeAndStaysRipe) {
    ASSERT_NE(enterFarm(), nullptr);
    tree()->ResetTreeStatus(MoneyTree_CountDown);
    // The seconds of the hour's countdown run so far, and what the tree shows then: the bar is the share left.
    const struct {
        int elapsed;
        int picture;
        const char* label;
        float percent;
    } checkpoints[] = {
        {900, 1, "00:45:00", 75},  {1800, 1, "00:30:00", 50},       {1801, 2, "00:29:59", 1799 / 36.f},
        {2700, 2, "00:15:00", 25}, {3599, 2, "00:00:01", 1 / 36.f},
    };
    // Kept outside the loop over the checkpoints, so each one goes on from the last: the second
    // runs 900 more updates, not 1800. The checkpoints must therefore stay in ascending order.
    int elapsed = 0;
    for (const auto& c : checkpoints) {
        SCOPED_TRACE(c.elapsed);
        for (; elapsed < c.elapsed; ++elapsed)
            tree()->Update();
        EXPECT_EQ(tree()->GetTreeStatus(), c.picture);
        EXPECT_EQ(backgroundGid("ShowTreeLayer", 3, 3), treePictureGid(c.picture));
        EXPECT_EQ(tree()->GetLabel()->getString(), c.label);
        EXPECT_EQ(tree()->GetShadowLabel()->getString(), c.label);
        EXPECT_NEAR(tree()->GetProgressBar()->getPercentage(), c.percent, 1e-3);
    }
    // The 3600th update uses up the last second and must turn the tree ripe at once, with an empty
    // bar and the harvest text in both labels.
    tree()->Update();
    EXPECT_EQ(tree()->GetTreeStatus(), 3);
    EXPECT_EQ(tree()->GetStatus(), MoneyTree_Ripe);
    EXPECT_EQ(tree()->GetProgressBar()->getPercentage(), 0);
    EXPECT_EQ(backgroundGid("ShowTreeLayer", 3, 3), treePictureGid(3));
    EXPECT_EQ(tree()->GetLabel()->getString(), "收获");
    EXPECT_EQ(tree()->GetShadowLabel()->getString(), "收获");

    // The picture and the label are spoiled by hand, so the checks below can pass only if
    // farm()->Update() draws a ripe tree afresh instead of leaving it alone.
    mapLayer()->SetMoneyTreePic(0);
    tree()->GetLabel()->setString("");
    farm()->Update();
    EXPECT_EQ(backgroundGid("ShowTreeLayer", 3, 3), treePictureGid(3));
    EXPECT_EQ(tree()->GetLabel()->getString(), "收获");
}

// View mode sends nothing to the server. Soil 2 has a growing crop and opens its information; soil
// 1 is empty and soil 4 locked, and each answers with its own warning, in the order of the taps.
TEST_F(FarmModuleTest, ViewModeShowsACropsInformationOrWarns) {
    ASSERT_NE(enterFarm(), nullptr);
    farm()->FarmOperateStatus(OperateStatus_View);
    tapSoil(2);
    ASSERT_EQ(farmScreen()->GetPlantInfos().size(), 1u);
    EXPECT_EQ(farmScreen()->GetPlantInfos()[0].record.soilId, 2);
    dismissPopups();
    tapSoil(1);
    tapSoil(4);
    EXPECT_EQ(warnings(), (std::vector<std::string>{"该田地为空!", "下一级开放该田地!"}));
    EXPECT_TRUE(sentCommands().empty());
}

// Free population is the value under 5007 less the one under 5009, here 40 + free - 40. Having
// exactly what the seed needs is enough; one less warns and sends nothing. Without a seed the tap
// does nothing at all, not even warn.
TEST_F(FarmModuleTest, PlantingNeedsASeedAndTheFreePopulation) {
    struct Case {
        const char* name;
        bool withSeed;
        int free;
        bool sends;
        std::vector<std::string> warnings;
    } cases[] = {
        {"free population equal to the need", true, kSeedPopulation, true, {}},
        {"one less", true, kSeedPopulation - 1, false, {"您的空闲人口不够,请先升级民居!"}},
        {"no seed", false, 100, false, {}},
    };
    // Nothing in the loop clears the warnings or the sent commands, so each case relies on
    // entering the farm to start with empty lists. The last case also relies on it to drop the
    // seed picked by the cases before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(enterFarm(), nullptr);
        set(5009, 40);
        set(5007, 40 + c.free);
        if (c.withSeed) seed(12003, 1);
        farm()->FarmOperateStatus(OperateStatus_Plant);
        tapSoil(1);
        EXPECT_EQ(warnings(), c.warnings);
        if (!c.sends) {
            EXPECT_TRUE(sentCommands().empty());
            continue;
        }
        const SentCommand sent = onlySent();
        EXPECT_EQ(sent.name(), "4103/7");
        // The body carries the player, then the soil and the seed's key as shorts, then a single
        // byte.
        EXPECT_EQ(sent.body, body({kOwn}, {1, 12003}, {1}));
        EXPECT_TRUE(busy());
        EXPECT_TRUE(operationBarAt(soilBarPoint(1)));
        EXPECT_EQ(selectionAt(1), testing_support::selectionGid());
        // The request leaves the scene busy and no answer is delivered here, so the indicator is
        // stopped by hand before the next case.
        CustomIndicator::sharedInstance()->StopRunning();
    }
}

// The question appears just for soil 2, which bears a crop; the empty and the locked soil raise
// none. The command goes out after OK, not on the tap itself. On a friend's farm the same tap
// neither asks nor sends.
TEST_F(FarmModuleTest, PloughingAsksOnTheOwnFarmOnly) {
    ASSERT_NE(enterFarm(), nullptr);
    farm()->FarmOperateStatus(OperateStatus_Plough);
    tapSoil(1); // empty
    tapSoil(4); // locked
    EXPECT_EQ(alertText(), "");
    tapSoil(2);
    EXPECT_EQ(alertText(), "确定要拆除当前资源建筑?");
    pressAlertOK();
    EXPECT_EQ(onlySent().body, body({kOwn}, {2}));
    // The second half expects an empty alert text, so the first question must be gone by then.
    closeAlert();

    ASSERT_NE(enterFriendFarm(), nullptr);
    farm()->FarmOperateStatus(OperateStatus_Plough);
    tapSoil(2);
    EXPECT_EQ(alertText(), "");
    EXPECT_TRUE(sentCommands().empty());
}

// The soil can change while the question is open. The check made on the tap is therefore not
// enough, and OK has to look at the soil once more before sending.
TEST_F(FarmModuleTest, ThePloughQuestionPloughsOnlyASoilThatStillBearsSomething) {
    // Soil 2 ploughed (OK tapped, 4103/9 sent) and, before the answer, tapped again: the question once more.
    const auto askAgain = [&] {
        ASSERT_NE(enterFarm(), nullptr);
        farm()->FarmOperateStatus(OperateStatus_Plough);
        tapSoil(2);
        ASSERT_EQ(alertText(), "确定要拆除当前资源建筑?");
        // Time has to run around the tap: first with the question open, then after OK, until the
        // check below finds the alert text empty. OK is pressed at its centre, converted to world
        // coordinates.
        driver->runFor(0.2, 0.1);
        CCMenuItemButton* ok = CustomAlertLayer::sharedInstance()->getConfirmButton();
        const engine::Size size = ok->getContentSize();
        driver->tap(ok->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2)));
        driver->runFor(0.4, 0.1);
        ASSERT_EQ(alertText(), "");
        tapSoil(2);
    };
    const std::vector<testing_support::QuestionRoad> roads = {
        {"the first plough's answer empties the soil",
         askAgain,
         "确定要拆除当前资源建筑?",
         [&] {
             // The answer to the first plough arrives while the second question is still open. It
             // carries a byte 1 and the soil's id as a short, and after two ticks soil 2 must have
             // status 0. OK then meets an empty soil and must leave a log line instead of a
             // command.
             deliver(4103, 10, [](CommandMessage& m) {
                 m.WriteByte(1);
                 m.WriteShort(2);
             });
             tick();
             tick();
             ASSERT_EQ(soil(2)->GetSoilStatus(), 0);
         },
         testing_support::QuestionRoad::Tap::Ok,
         {},
         [&] { EXPECT_TRUE(log->contains("FarmNetModule::PlayerBreakGround: soil 2 is empty, nothing sent")); }},
    };
    for (const testing_support::QuestionRoad& road : roads)
        testing_support::runQuestionRoad(road, *driver);
}

// Half the growth is not enough: with 60 of 120 seconds left the tap warns, with 59 left, or 61
// grown, it sends 4103/11. The locked soil 4 gets the same warning, hence the text expected twice.
TEST_F(FarmModuleTest, HarvestingNeedsMoreThanHalfTheGrowth) {
    ASSERT_NE(enterFarm(), nullptr);
    farm()->FarmOperateStatus(OperateStatus_Harvest);
    data()->GetFarmData(2)->remaining = 60; // exactly half of 120
    tapSoil(2);
    tapSoil(4);
    EXPECT_EQ(warnings(), (std::vector<std::string>(2, "只有资源成长到50%后才能提前征收!")));
    EXPECT_TRUE(sentCommands().empty());
    data()->GetFarmData(2)->remaining = 59;
    tapSoil(2);
    const SentCommand sent = onlySent();
    EXPECT_EQ(sent.name(), "4103/11");
    EXPECT_EQ(sent.body, body({kOwn}, {2}));
    EXPECT_TRUE(operationBarAt(soilBarPoint(2)));
}

// Soil 3 of the friend's farm starts with two thieves. Seven more make nine, and the player may
// still be the tenth; eight more make ten, and the theft is refused. In the last case there are
// just three, so the refusal comes from the player being among them.
TEST_F(FarmModuleTest, StealingTakesARipeSoilOnceAPlayerAndLeavesTheOwnerTen) {
    struct Case {
        const char* name;
        std::vector<int> extraThieves;
        bool sends;
        std::vector<std::string> warnings;
    } cases[] = {
        {"nine thieves", {11, 12, 13, 14, 15, 16, 17}, true, {}},
        {"ten thieves", {11, 12, 13, 14, 15, 16, 17, 18}, false, {"行行好,给主人留点,不能再偷了!"}},
        {"the player among them", {kOwn}, false, {"有没有公德心,你已经偷过了!"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(enterFriendFarm(), nullptr);
        for (int thief : c.extraThieves)
            data()->AddFarmVisit(3, thief, VisitStatus_Record);
        farm()->FarmOperateStatus(OperateStatus_Harvest);
        // With 61 of 120 seconds grown this soil could be harvested early on the own farm. On a
        // friend's farm it must be ripe, and the tap passes without a warning or a command.
        tapSoil(2); // growing: nothing on a friend's farm
        tapSoil(3);
        EXPECT_EQ(warnings(), c.warnings);
        if (!c.sends) {
            EXPECT_TRUE(sentCommands().empty());
            continue;
        }
        const SentCommand sent = onlySent();
        EXPECT_EQ(sent.name(), "4103/15");
        // The farm's owner comes first and the thief second, then the soil.
        EXPECT_EQ(sent.body, body({kFriend, kOwn}, {3}));
    }
}

// Choosing this mode is itself the action: no soil is tapped, and the mode is back to view right
// after the call, even when nothing was ripe and nothing was sent. The own and the friend's farm
// use different commands, and the friend's also names the player who takes.
TEST_F(FarmModuleTest, HarvestAllActsAtOnceWhenASoilIsRipeAndReturnsToViewMode) {
    struct Case {
        bool friendFarm;
        bool ripe;
        const char* name;
        std::vector<unsigned char> body;
    } cases[] = {
        {false, true, "4103/13", body({kOwn})},
        {true, true, "4103/17", body({kFriend, kOwn})},
        {false, false, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.friendFarm ? enterFriendFarm() : enterFarm(), nullptr);
        // Soil 3 is the one ripe soil, so changing its state leaves nothing to harvest.
        if (!c.ripe) data()->GetFarmData(3)->state = 1;
        farm()->FarmOperateStatus(OperateStatus_HarvestAll);
        EXPECT_EQ(farm()->GetOperateStatus(), OperateStatus_View);
        if (!c.ripe) {
            EXPECT_TRUE(sentCommands().empty());
            continue;
        }
        const SentCommand sent = onlySent();
        EXPECT_EQ(sent.name(), c.name);
        EXPECT_EQ(sent.body, c.body);
        EXPECT_TRUE(busy());
        CustomIndicator::sharedInstance()->StopRunning();
    }
}

// What a tap on the tree does depends on whose tree it is and on its status. While it collects
// waterings, the tap waters once a player. A ripe tree is harvested by its owner alone, and during
// the countdown the owner gets a warning.
TEST_F(FarmModuleTest, TappingTheTreeWatersOnceHarvestsItsOwnOrWarns) {
    ASSERT_NE(enterFriendFarm(), nullptr);
    tapTree();
    SentCommand sent = onlySent();
    EXPECT_EQ(sent.name(), "4103/3");
    EXPECT_EQ(sent.body, body({kFriend, kOwn}));
    EXPECT_TRUE(operationBarAt(mapLayer()->GetMoneyTreePosition()));
    // The farm isn't entered again before the next tap, so the watering command has to be cleared
    // from the record or the check for an empty list would find it.
    ShellRecorder::clear();
    // No answer to the watering is delivered, so the player is recorded as a waterer by hand to
    // make the second tap a repeated one.
    data()->AddMoneyTreeVisitWithID(kOwn, VisitStatus_Record);
    tapTree();
    EXPECT_EQ(warnings(), std::vector<std::string>{"你今天已经在这个许愿池许过愿了!"});
    EXPECT_TRUE(sentCommands().empty());

    tree()->ResetTreeStatus(MoneyTree_Ripe);
    farm()->Update();
    tapTree(); // a friend's ripe tree
    EXPECT_TRUE(sentCommands().empty());

    ASSERT_NE(enterFarm(), nullptr);
    tree()->ResetTreeStatus(MoneyTree_Ripe);
    farm()->Update();
    tapTree();
    sent = onlySent();
    EXPECT_EQ(sent.name(), "4103/5");
    EXPECT_EQ(sent.body, body({kOwn}));
    ShellRecorder::clear();
    tree()->ResetTreeStatus(MoneyTree_CountDown);
    farm()->Update();
    tapTree();
    EXPECT_EQ(warnings(), std::vector<std::string>{"池面渐渐泛起白光,仿佛女神听见了你的祈愿,等待神迹将降临."});
    EXPECT_TRUE(sentCommands().empty());
}

TEST_F(FarmModuleTest, TheGoldMineAnimationLoopsWhileAnInvestmentRuns) {
    ASSERT_NE(enterFarm(), nullptr);
    // The sprite has no getter used here, so it is looked up among the background's children by
    // its z order.
    engine::Sprite* gold = nullptr;
    engine::Array* children = mapLayer()->GetBackGroundLayer()->getChildren();
    for (unsigned k = 0; k < children->count(); ++k)
        if (auto* sprite = dynamic_cast<engine::Sprite*>(children->objectAtIndex(k)))
            if (sprite->getZOrder() == FarmMapLayer::kGoldZ) gold = sprite;
    ASSERT_NE(gold, nullptr);
    // This reference keeps the sprite alive. ShowAnmationWithGold() takes it off its parent, and
    // without a further owner the getParent() call at the end could read a destroyed object.
    const engine::RefPtr<engine::Sprite> held(gold);
    EXPECT_EQ(gold->getPosition(), engine::Point(400, 105));
    EXPECT_EQ(gold->numberOfRunningActions(), 1u);
    // With no investment running, the same call has to remove the sprite and not just stop its
    // action.
    farm()->ShowAnmationWithGold(); // no investment in the own gold income
    EXPECT_EQ(gold->getParent(), nullptr);
}

// The farm without the configuration rows of its crops and its money tree: growth times, the tree's countdown, its
// waterings and its yield all read as 0.
class FarmWithoutRowsTest : public FarmModuleTest {
protected:
    // Puts both tables in with their columns but no rows, then adds the session's other tables.
    // The two names are skipped so that the filled versions don't come in beside the empty ones.
    // The call names FarmSession, since an unqualified one would call this override again without
    // end.
    std::vector<assetbuilder::ConfigTable> extraTables() const override {
        std::vector<assetbuilder::ConfigTable> tables = {
            assetbuilder::ConfigTable("L_ResourceSeed", "id SortId Output UseUpTime UsePopulation", "id"),
            assetbuilder::ConfigTable("L_MoneyTree", "NeedKick Output UseUpTime")};
        for (const assetbuilder::ConfigTable& table : FarmSession::extraTables())
            if (table.name() != "L_ResourceSeed" && table.name() != "L_MoneyTree") tables.push_back(table);
        return tables;
    }
    // The session's snapshot, but soil 2 planted and the tree's countdown begun five minutes after the server's
    // time.
    static void aheadSnapshot(CommandMessage& m) { writeSnapshotWith(m, "2024-01-01 12:05:00", "2024-01-01 12:05:00"); }
};

// The bar's share would be divided by 0 here, by the waterings needed in one case and by the
// countdown's length in the other, and must come out as 0. The begin lies 300 seconds ahead and
// the countdown adds nothing, so after one second the label shows 299 left, or 00:04:59.
TEST_F(FarmWithoutRowsTest, TheTreesBarStaysEmptyWithoutWateringsOrCountdown) {
    const struct {
        const char* name;
        void (*snapshot)(CommandMessage&);
        const char* label;
    } cases[] = {
        {"collecting waterings", writeSnapshot, "1/0"},
        {"counting down from a begin after the game time", aheadSnapshot, "00:04:59"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(enterFarm(c.snapshot), nullptr);
        EXPECT_EQ(tree()->GetTreeNeedKick(), 0);
        EXPECT_EQ(tree()->GetLabel()->getString(), c.label);
        EXPECT_EQ(tree()->GetProgressBar()->getPercentage(), 0);
        // Checks the share computed by a running second as well, not just the one set on entering.
        farm()->Update();
        EXPECT_EQ(tree()->GetProgressBar()->getPercentage(), 0);
    }
}

// With a growth time of 0 the start alone decides. A start in the past makes the crop ripe at
// once, with 0 seconds left and a share of 1. A start 300 seconds ahead leaves it at state 1 with
// 299 seconds left after the first second and a share of 0%.
TEST_F(FarmWithoutRowsTest, ACropWithoutGrowthTimeIsRipeOnceItsStartHasPassed) {
    ASSERT_NE(enterFarm(), nullptr);
    EXPECT_EQ(data()->GetFarmData(2)->state, 2);
    EXPECT_EQ(data()->GetFarmData(2)->remaining, 0);
    EXPECT_EQ(pictureAt(2), farmPictureGid(12001, 2));
    EXPECT_FALSE(soil(2)->GetProgressBar()->isVisible());
    EXPECT_FLOAT_EQ(soil(2)->GetSoilPercent(), 1);

    ASSERT_NE(enterFarm(aheadSnapshot), nullptr);
    EXPECT_EQ(data()->GetFarmData(2)->state, 1);
    EXPECT_EQ(data()->GetFarmData(2)->remaining, 299);
    EXPECT_EQ(soil(2)->GetProgressLabel()->getString(), "0%");
    EXPECT_EQ(pictureAt(2), farmPictureGid(12001, 0));
    // Written as a negated comparison, which also holds if the share is not a number. What matters
    // is that it doesn't pass the half, because harvesting would then be allowed.
    EXPECT_FALSE(soil(2)->GetSoilPercent() > 0.5f);
    farm()->FarmOperateStatus(OperateStatus_Harvest);
    tapSoil(2);
    EXPECT_EQ(warnings(), std::vector<std::string>{"只有资源成长到50%后才能提前征收!"});
    EXPECT_TRUE(sentCommands().empty());
}

} // namespace

namespace {

// The guide in the farm scene, with a fresh player's progress and the default step script.
class FarmGuideTest : public FarmModuleTest {
protected:
    // The guide's two single instances and wizardStep outlive a test, so they are reset here
    // before the base class takes the session down. Otherwise the next test would start in the
    // middle of a guide.
    void TearDown() override {
        NoviceGuide::DestroyInstance();
        NoviceGuideCheck::destroyInstance();
        wizardStep = -1;
        FarmModuleTest::TearDown();
    }
    // Drops the old NoviceGuideCheck first, then writes the progress and the script, and fetches
    // the guide last, so that the files are in place before the guide is shown. The farm must have
    // been entered already, since the guide is added to the current scene. The step is set at the
    // very end, on top of whatever adding the layer did.
    void showGuideAt(int step) {
        NoviceGuideCheck::destroyInstance();
        assets->writeWritable(WizardSaveFile::fileName(), guide_test::progress("0"));
        assetbuilder::PlistValue script = assetbuilder::PlistValue::array();
        for (int i = 0; i < guide_test::kSteps; ++i)
            script.append(guide_test::entryValue(guide_test::defaultEntry(i)));
        assets->write("LocalPlist/Wizard_new.plist", script);
        GeneralLayerManager::getInstance()->AddLayerToCurScene(NoviceGuide::GetInstance(), 106, -1);
        wizardStep = step;
    }
};

// Starts at step 10. The planting tap itself has to move the guide to 11 and touching the tree to
// 12, without waiting for an answer from the server.
TEST_F(FarmGuideTest, PlantingOffersStepElevenAndTheTreeStepTwelve) {
    ASSERT_NE(enterFarm(), nullptr);
    showGuideAt(10);
    seed(12003, 1);
    farm()->FarmOperateStatus(OperateStatus_Plant);
    tapSoil(1);
    EXPECT_EQ(wizardStep, 11);
    // The guide's cover takes the taps now: the tree's handler is called as the map calls it.
    farm()->MoneyTreeTouched(engine::Point(100, 100));
    EXPECT_EQ(wizardStep, 12);
    // Looks at the latest command alone, because the planting tap comes earlier in the same
    // record. The own tree is still collecting waterings, so the touch sends the watering command,
    // as on a friend's farm.
    EXPECT_EQ(sentCommands().back().name(), "4103/3");
}

} // namespace
