// The farm protocol (group 4103): the requests by their bytes, and every answer and push as the farm scene
// takes it, on the own farm (77) and on the farm of player 90.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Engine/Array.h"
#include "Engine/LabelTTF.h"
#include "Engine/TMXTiledMap.h"
#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GamePlayer/CGamePlayer.h"
#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"
#include "GameFramework/GameClass/Modules/Farm/CFarmDataManage.h"
#include "GameFramework/GameClass/Modules/Farm/CFarmEventManage.h"
#include "GameFramework/GameClass/Modules/Farm/CFarmModule.h"
#include "GameFramework/GameClass/Modules/Farm/CFarmSoilStatus.h"
#include "GameFramework/GameClass/Modules/Farm/CFarmTreeStatus.h"
#include "GameFramework/GameClass/Modules/Farm/FarmNetModule.h"
#include "GameFramework/GameLayer/GameMainLayer/FarmLayer/CCFarm.h"
#include "Engine/ProgressTimer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameMapLayer/FarmMap/CFarmMapOperate.h"
#include "GameFramework/GameMapLayer/FarmMap/FarmMapLayer.h"
#include "Tests/Support/FarmMapAssets.h"
#include "Tests/Support/FarmSession.h"
#include "Tests/Support/ShellRecorder.h"

using testing_support::bodyOf;
using testing_support::BodyWriter;
using testing_support::sentCommands;
using testing_support::ShellRecorder;

namespace {

const char kBuildSound[] = "Sound_Android/build.ogg";
const char kResourceSound[] = "Sound_Android/resource.ogg";

// One value of a message body. The kind decides which member counts: value for Byte, Short and
// Int, text for Text, where value stays 0.
struct Field {
    enum Kind { Byte, Short, Int, Text } kind;
    int value;
    const char* text;
};
Field b(int v) {
    return {Field::Byte, v, nullptr};
}
Field s(int v) {
    return {Field::Short, v, nullptr};
}
Field i(int v) {
    return {Field::Int, v, nullptr};
}
Field t(const char* v) {
    return {Field::Text, 0, v};
}

// The list order is the order on the wire, and the kind sets the width, so {i(77), s(2)} writes an
// int and then a short. The list is captured by value because callers pass temporaries and the
// writer runs later, inside reply or bodyOf.
BodyWriter fields(std::vector<Field> list) {
    return [list](CommandMessage& m) {
        for (const Field& f : list) {
            switch (f.kind) {
            case Field::Byte:
                m.WriteByte(static_cast<char>(f.value));
                break;
            case Field::Short:
                m.WriteShort(static_cast<short>(f.value));
                break;
            case Field::Int:
                m.WriteInt(f.value);
                break;
            case Field::Text:
                m.WriteString(f.text);
                break;
            }
        }
    };
}

std::string name(int id) {
    return LocalDataManage::GetIntance()->GetPropertyName(id);
}

class FarmProtocolTest : public testing_support::FarmSession {
protected:
    FarmNetModule* net = nullptr;

    void SetUp() override {
        FarmSession::SetUp();
        net = FarmNetModule::GetsharedInstance();
    }
    void enterOwn() { ASSERT_NE(enterFarm(), nullptr); }
    void enterFriend() { ASSERT_NE(enterFriendFarm(), nullptr); }

    // Asked through farm() on each call, so a test that enters another farm halfway reads the new
    // scene's records and not a pointer kept from the old one.
    CFarmDataManage* shownData() const { return farm()->GetDataManager()->GetFarmDataPointer(); }
    CFarmSoilStatus* soil(int id) const { return farm()->GetSoilStatusByID(id); }
    // The texts of the floating labels over the farm (untagged labels of the background map).
    std::vector<std::string> floating() const {
        std::vector<std::string> texts;
        engine::Array* children = mapLayer()->GetBackGroundLayer()->getChildren();
        // The array can be null when the layer has no children, hence the check in the loop
        // condition; the result is then an empty list.
        for (unsigned k = 0; children && k < children->count(); ++k) {
            auto* label = dynamic_cast<engine::LabelTTF*>(children->objectAtIndex(k));
            if (label && label->getTag() == -1) texts.push_back(label->getString());
        }
        return texts;
    }
    bool operationBarShown() const {
        return mapLayer()->GetBackGroundLayer()->getChildByTag(FarmMapLayer::kProgressBarTag) != nullptr;
    }
    // Turns the soil number into its map tile and reads that tile's picture. In a Tiled map gid 0
    // means an empty tile, which is why the tests compare selectionAt with 0 for a soil that is
    // not selected.
    unsigned pictureAt(int soilId) const {
        const engine::Point tile = CFarmMapOperate::GetIntance()->GetFarmPoint(soilId);
        return gridGid("Show_Layer", static_cast<int>(tile.x), static_cast<int>(tile.y));
    }
    unsigned selectionAt(int soilId) const {
        const engine::Point tile = CFarmMapOperate::GetIntance()->GetFarmPoint(soilId);
        return gridGid("Selected_Layer", static_cast<int>(tile.x), static_cast<int>(tile.y));
    }
    // The one command sent since the last clear.
    testing_support::SentCommand onlySent() const {
        const std::vector<testing_support::SentCommand> sent = sentCommands();
        // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and do not
        // compile in a function that returns one. The empty case therefore needs its own return
        // before sent[0] is read.
        EXPECT_EQ(sent.size(), 1u);
        if (sent.empty()) return {};
        EXPECT_EQ(sent[0].target, static_cast<unsigned>(kOwn));
        return sent[0];
    }
};

TEST_F(FarmProtocolTest, RequestsCarryTheOwnerAndThePlayerAndStartTheBusyIndicatorWhereTheyShould) {
    // Where a body starts with two ids, the farm's owner comes first and the player second:
    // watering sends 77, 77 at home and 90, 77 on the friend's farm. Clearing the news sends 77
    // even while the friend's farm is shown. Of these requests, planting, harvest-all and
    // steal-all leave the busy indicator running.
    struct Case {
        const char* name;
        bool friendFarm;
        std::function<void(FarmNetModule*)> send;
        std::vector<Field> body;
        bool busy;
    } cases[] = {
        {"4103/3", false, [](FarmNetModule* n) { n->FarmTree_PourWater(); }, {i(77), i(77)}, false},
        {"4103/3", true, [](FarmNetModule* n) { n->FarmTree_PourWater(); }, {i(90), i(77)}, false},
        {"4103/5", false, [](FarmNetModule* n) { n->FarmTree_Harvest(); }, {i(77)}, false},
        {"4103/7",
         false,
         [](FarmNetModule* n) {
             // The body must hold the player's id followed by these three values at their own
             // widths: short 4, short 12003, byte 1.
             FarmStruct seed;
             seed.soilId = 4;
             seed.cropKey = 12003;
             seed.level = 1;
             n->FarmSoil_Plant(&seed);
         },
         {i(77), s(4), s(12003), b(1)},
         true},
        {"4103/11", false, [](FarmNetModule* n) { n->FarmSoil_Harvest(5); }, {i(77), s(5)}, false},
        {"4103/13", false, [](FarmNetModule* n) { n->FarmSoil_HarvestAllSoil(); }, {i(77)}, true},
        {"4103/15", true, [](FarmNetModule* n) { n->FarmSoil_Steal(3); }, {i(90), i(77), s(3)}, false},
        {"4103/17", true, [](FarmNetModule* n) { n->FarmSoil_StealAll(); }, {i(90), i(77)}, true},
        {"4103/19", true, [](FarmNetModule* n) { n->RequestFarmEventData(); }, {i(90), i(77)}, false},
        {"4103/19", false, [](FarmNetModule* n) { n->RequestFarmEventData(); }, {i(77), i(77)}, false},
        {"4103/21", true, [](FarmNetModule* n) { n->ClearFarmEvent(); }, {i(77)}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.friendFarm ? " on a friend's farm" : " on the own farm"));
        if (c.friendFarm)
            enterFriend();
        else
            enterOwn();
        c.send(net);
        // onlySent wants exactly one command, so this relies on entering the farm leaving the list
        // of sent commands empty for every row.
        const testing_support::SentCommand sent = onlySent();
        EXPECT_EQ(sent.name(), c.name);
        EXPECT_EQ(sent.body, bodyOf(fields(c.body)));
        EXPECT_EQ(busy(), c.busy);
        // The indicator is a shared instance. Left running by a row such as 4103/7, it could make
        // busy() true in the next row, which expects false.
        CustomIndicator::sharedInstance()->StopRunning();
    }
}

TEST_F(FarmProtocolTest, PloughingAsksFirstAndOnOKSelectsTheSoilShowsTheBarAndSends) {
    enterOwn();
    net->FarmSoil_BreakGround(2);
    EXPECT_EQ(alertText(), "确定要拆除当前资源建筑?");
    // Checked before OK is pressed: the question alone must not send the plough request, since the
    // player can still back out.
    EXPECT_TRUE(sentCommands().empty());
    pressAlertOK();
    const testing_support::SentCommand sent = onlySent();
    EXPECT_EQ(sent.name(), "4103/9");
    EXPECT_EQ(sent.body, bodyOf(fields({i(77), s(2)})));
    EXPECT_EQ(selectionAt(2), testing_support::selectionGid());
    EXPECT_TRUE(operationBarShown());
}

TEST_F(FarmProtocolTest, EveryCommandIsLoggedAndOtherGroupsAndActionsChangeNothing) {
    enterOwn();
    reply(1);
    reply(2);
    // The log shows the group in hexadecimal: 4103 is 4096 + 7, so 1007, and 4104 is 1008. The
    // command of the other group is thus logged although it is not carried out.
    EXPECT_TRUE(log->contains("FarmNetModule 指令类型 cmd =1007"));
    CommandMessage other(4104);
    // Action 24 with the own id would ripen the money tree if it came in group 4103. The tree
    // still being in its watering state at the end shows that the group is checked before the
    // action.
    other.PutAction(24);
    other.WriteInt(kOwn);
    net->cmdHandle(&other);
    EXPECT_TRUE(log->contains("FarmNetModule 指令类型 cmd =1008"));
    EXPECT_EQ(farm()->GetMoneyTreePoint()->GetStatus(), MoneyTree_Watering);
}

TEST_F(FarmProtocolTest, APlantAnswerStartsTheGrowthFromItsStartAndPutsThePopulationToWork) {
    enterOwn();
    // Bar, selection and busy indicator are all switched on first, so that the checks below prove
    // the answer cleared them and do not pass on a state that was never set.
    soil(1)->ShowPlantCCProgress();
    soil(1)->SetSelectedStatus(true);
    CustomIndicator::sharedInstance()->StartRunningWithoutText();
    reply(8, fields({b(1), s(1), s(12003), b(1), t("2024-01-01 11:59:00")}));
    EXPECT_FALSE(busy());
    EXPECT_FALSE(operationBarShown());
    EXPECT_EQ(selectionAt(1), 0u);
    const FarmStruct* record = shownData()->GetFarmData(1);
    EXPECT_EQ(record->cropKey, 12003);
    EXPECT_EQ(record->state, 1);
    EXPECT_EQ(record->startTime, "2024-01-01 11:59:00");
    // The session's clock stands at 12:00:00 and the answer dates the planting 11:59:00, so 60 of
    // the crop's 300 seconds are already gone and 240 remain.
    EXPECT_EQ(record->remaining, 300 - 60);
    // Entry 5009 holds the population at work, 40 at the start of the session; planting adds the
    // seed's share to it.
    EXPECT_EQ(get(5009), 40 + kSeedPopulation);
    EXPECT_EQ(sounds(), std::vector<std::string>{kBuildSound});
    ASSERT_NE(soil(1)->GetProgressLabel(), nullptr);
    EXPECT_TRUE(soil(1)->GetProgressLabel()->isVisible());
    EXPECT_EQ(soil(1)->GetProgressLabel()->getString(), "0%");
}

TEST_F(FarmProtocolTest, APlantedSoilShowsItsBarWhileTheOthersStayHidden) {
    enterOwn();
    farm()->HiddenAllProgress(true);
    EXPECT_FALSE(soil(2)->GetProgressBar()->isVisible());
    EXPECT_FALSE(farm()->GetMoneyTreePoint()->GetProgressBar()->isVisible());
    reply(8, fields({b(1), s(1), s(12003), b(1), t("2024-01-01 12:00:00")}));
    EXPECT_TRUE(soil(1)->GetProgressBar()->isVisible());
    EXPECT_FALSE(soil(2)->GetProgressBar()->isVisible());
    // A regular update redraws progress, so the hidden state has to survive it: soil 2 must stay
    // hidden until HiddenAllProgress(false), and not just until the next tick.
    farm()->Update();
    EXPECT_FALSE(soil(2)->GetProgressBar()->isVisible());
    farm()->HiddenAllProgress(false);
    EXPECT_TRUE(soil(2)->GetProgressBar()->isVisible());
    EXPECT_FALSE(soil(3)->GetProgressBar()); // ripe from the start: never drawn
}

TEST_F(FarmProtocolTest, AFailedPlantDeselectsEverySoilStopsTheIndicatorAndLeavesTheTreeAlone) {
    enterOwn();
    // Two soils are selected because the refusal carries just an error code and no soil number.
    // The handler cannot tell which soil was meant, so both selections have to go.
    soil(1)->SetSelectedStatus(true);
    soil(2)->SetSelectedStatus(true);
    soil(2)->ShowPlantCCProgress();
    CustomIndicator::sharedInstance()->StartRunningWithoutText();
    reply(8, fields({b(4)}));
    EXPECT_TRUE(log->contains("FarmNetModule 当前地块非空\n"));
    EXPECT_TRUE(log->contains("FarmNetModule 种地指令返回失败\n"));
    EXPECT_FALSE(busy());
    EXPECT_EQ(selectionAt(1), 0u);
    EXPECT_EQ(selectionAt(2), 0u);
    EXPECT_FALSE(operationBarShown());
    // A refused plant must not be taken for a refused watering, which does add the player to the
    // tree's waterers: the list keeps its single entry 7.
    EXPECT_EQ(shownData()->GetMoneyTreeVisitors(), std::vector<int>{7});
    EXPECT_EQ(get(5009), 40);
    EXPECT_TRUE(sounds().empty());
}

TEST_F(FarmProtocolTest, APloughAnswerEmptiesTheSoilAndFreesItsPopulation) {
    enterOwn();
    reply(10, fields({b(1), s(2)}));
    const FarmStruct* record = shownData()->GetFarmData(2);
    // An emptied soil keeps a record with a crop key; it is state 0 that marks it as empty, so
    // code that looks for free soils must not go by the key.
    EXPECT_EQ(record->cropKey, 12014);
    EXPECT_EQ(record->state, 0);
    EXPECT_EQ(get(5009), 40 - 10);
    reply(10, fields({b(0)}));
    EXPECT_TRUE(log->contains("FarmNetModule 犁地指令返回失败\n"));
}

// The population a plough frees (10 on soil 2) comes off the workers, which never go below 0, also when none
// were stored: the free population then stays the total.
TEST_F(FarmProtocolTest, APloughNeverLeavesTheWorkersBelowZero) {
    const struct {
        const char* what;
        bool stored;
        double workers;
        double left;
    } cases[] = {
        {"40 at work", true, 40, 30},
        {"5 at work", true, 5, 0},
        {"none at work", true, 0, 0},
        {"no workers stored", false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        enterOwn();
        // Clearing first makes the last row a real case of a missing entry, which is different
        // from a stored 0. The total of 100 is then set again for every row.
        city->ClearSubData();
        set(5007, 100);
        if (c.stored) set(5009, c.workers);
        reply(10, fields({b(1), s(2)}));
        EXPECT_EQ(shownData()->GetFarmData(2)->state, 0);
        EXPECT_EQ(get(5009), c.left);
        // Free population is the total less the workers. With 5 at work and 10 freed, an unchecked
        // subtraction would store -5 and give 100 + 5 = 105 free, more than the total.
        EXPECT_LE(get(5007) - get(5009), 100);
    }
}

TEST_F(FarmProtocolTest, AHarvestAnswerRestartsTheSoilForgetsItsThievesAndAddsTheAmount) {
    enterOwn();
    // The fields are result, soil, crop key, level, new start time and amount. The start time
    // equals the session's clock, so the soil begins again with its full 240 seconds, and its
    // state goes from ripe (2) to growing (1).
    reply(12, fields({b(1), s(3), s(12002), b(2), t("2024-01-01 12:00:00"), i(500)}));
    EXPECT_EQ(shownData()->GetFarmVisitBySoilID(3), nullptr);
    EXPECT_EQ(shownData()->GetFarmData(3)->state, 1);
    EXPECT_EQ(shownData()->GetFarmData(3)->remaining, 240);
    EXPECT_EQ(get(5002), 500);
    EXPECT_EQ(floating(), std::vector<std::string>{name(5002) + " +500"});
    EXPECT_EQ(sounds(), std::vector<std::string>{kResourceSound});
    // A refusal is the error code alone, in the place of the result byte, with no soil or amount
    // after it.
    reply(12, fields({b(6)}));
    EXPECT_TRUE(log->contains("FarmNetModule 当前无可收获的资源\n"));
    EXPECT_TRUE(log->contains("FarmNetModule 收获资源指令返回失败\n"));
}

// A harvest-all answer on the own farm and a steal-all answer on the friend's, each taking soil 3.
struct AllAnswer {
    const char* name;
    bool friendFarm;
    unsigned short action;
    std::vector<Field> body;
    bool sound;
};
// The two layouts differ before the amounts. Harvest-all has result, count, soils and a start
// time; steal-all opens with an int, then result, count and soils, with no time. Both end in four
// amounts, of which the first goes to 5001 and the third to 5003. Two tests share the table, so a
// change to it reaches both.
const std::vector<AllAnswer>& allAnswers() {
    static const std::vector<AllAnswer> answers = {
        {"harvest all", false, 14, {b(1), s(1), s(3), t("2024-01-01 12:00:00"), i(10), i(0), i(30), i(0)}, true},
        {"steal all", true, 18, {i(0), b(1), s(1), s(3), i(10), i(0), i(30), i(0)}, false},
    };
    return answers;
}

TEST_F(FarmProtocolTest, HarvestAllAndStealAllAddTheFourAmountsAndFloatTheSummaryAtSoilThree) {
    for (const AllAnswer& c : allAnswers()) {
        SCOPED_TRACE(c.name);
        if (c.friendFarm)
            enterFriend();
        else
            enterOwn();
        set(5001, 0);
        set(5003, 0);
        CustomIndicator::sharedInstance()->StartRunningWithoutText();
        reply(c.action, fields(c.body));
        EXPECT_FALSE(busy());
        EXPECT_EQ(get(5001), 10);
        EXPECT_EQ(get(5003), 30);
        // The amounts are 10, 0, 30 and 0, and the zeros are left out of the summary, so two lines
        // appear and not four.
        EXPECT_EQ(floating(), std::vector<std::string>{name(5001) + ":10\n" + name(5003) + ":30\n"});
        EXPECT_EQ(sounds().size(), c.sound ? 1u : 0u);
        if (c.friendFarm) {
            // Stealing adds the player behind the earlier thieves 7 and 8, while the owner's
            // harvest drops the soil's list of thieves altogether.
            EXPECT_EQ(shownData()->GetFarmVisitBySoilID(3)->visitors, (std::vector<int>{7, 8, kOwn}));
        } else {
            EXPECT_EQ(shownData()->GetFarmVisitBySoilID(3), nullptr);
        }
    }
}

// Harvest-all and steal-all answers cut after any of their fields apply nothing: the soils keep their records, thieves
// and pictures, no amount is added or floated, no alert shows; the cut is logged and the busy indicator stops.
TEST_F(FarmProtocolTest, HarvestAllAndStealAllCutAfterAnyFieldApplyNothing) {
    for (const AllAnswer& c : allAnswers()) {
        if (c.friendFarm)
            enterFriend();
        else
            enterOwn();
        const unsigned ripePicture = pictureAt(3);
        // n is the number of fields kept. Both bodies have eight, so n runs from 0, an empty
        // answer, to 7, where just the last amount is missing. The farm is not entered again
        // between cuts, so a change that slipped through once would also show in the later rounds.
        for (std::size_t n = 0; n < c.body.size(); ++n) {
            SCOPED_TRACE(testing::Message() << c.name << " after " << n << " fields");
            set(5001, 0);
            set(5003, 0);
            CustomIndicator::sharedInstance()->StartRunningWithoutText();
            // The log is emptied per cut; otherwise the line written for the previous cut would
            // satisfy the check for this one.
            log->clear();
            reply(c.action, fields({c.body.begin(), c.body.begin() + static_cast<std::ptrdiff_t>(n)}));
            EXPECT_FALSE(busy());
            EXPECT_TRUE(
                log->contains("FarmNetModule: answer 4103/" + std::to_string(c.action) + " cut short; not applied\n"));
            EXPECT_EQ(get(5001), 0);
            EXPECT_EQ(get(5003), 0);
            EXPECT_TRUE(floating().empty());
            EXPECT_EQ(alertText(), "");
            EXPECT_EQ(shownData()->GetFarmData(3)->state, 2);
            EXPECT_EQ(pictureAt(3), ripePicture);
            ASSERT_NE(shownData()->GetFarmVisitBySoilID(3), nullptr);
            EXPECT_EQ(shownData()->GetFarmVisitBySoilID(3)->visitors, (std::vector<int>{7, 8}));
            EXPECT_TRUE(sounds().empty());
        }
        // The full answer on the same farm shows that the cuts left the soil ripe and harvestable,
        // and that the refusals above were due to the missing fields.
        reply(c.action, fields(c.body));
        EXPECT_EQ(get(5003), 30) << "the whole answer applies";
    }
}

TEST_F(FarmProtocolTest, StealAllRefusalsAlertByTheirCode) {
    struct Case {
        int code;
        // The code stands where a success has its result byte 1. Codes 7 and 3 give the same text,
        // so the alert alone does not tell them apart.
        const char* text;
    } cases[] = {{8, "偷取资源到达上限,不能再偷取!"}, {7, "你已经偷取过!"}, {3, "你已经偷取过!"}};
    enterFriend();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        CustomIndicator::sharedInstance()->StartRunningWithoutText();
        reply(18, fields({i(0), b(c.code)}));
        EXPECT_EQ(alertText(), c.text);
        EXPECT_FALSE(busy());
        EXPECT_TRUE(log->contains("FarmNetModule 收获资源指令返回失败\n"));
    }
}

TEST_F(FarmProtocolTest, CountsPastTheBytesLeftApplyNothing) {
    enterOwn();
    // The answer announces 30000 soils but holds one short. The count is compared with the bytes
    // left before the entries are used, so a wrong count cannot drive a long run of reads.
    reply(14, fields({b(1), s(30000), s(3)}));
    EXPECT_TRUE(log->contains("counts 30000 entries"));
    EXPECT_TRUE(log->contains("FarmNetModule: answer 4103/14 cut short; not applied\n"));
}

// A news answer is read whole before any event is added: one that ends before its events or amounts do adds none,
// is logged and tells the open screen the loading failed, as a refusal does.
TEST_F(FarmProtocolTest, NewsCutShortAddNoEventAndFailTheLoading) {
    const std::vector<Field> first = {b(1), t("2024-01-01 09:00:00"), i(6), s(2), i(1), i(2)};
    // The announced count is passed separately from the events, so a body can promise more, or
    // fewer, events than it carries. The int 0 and the result 1 in front mark a success, which
    // makes the cut the sole reason for failing.
    const auto news = [&](std::vector<Field> events, int announced) {
        std::vector<Field> body = {i(0), b(1), s(announced)};
        body.insert(body.end(), events.begin(), events.end());
        return body;
    };
    std::vector<Field> amountsPast = {b(1), t("2024-01-01 09:00:00"), i(6), s(30000), i(1), i(2)};
    std::vector<Field> secondCut = first;
    // The second event says it has one amount and then ends. The first is complete, yet it must
    // not be added either, because an answer applies as a whole or not at all.
    secondCut.insert(secondCut.end(), {b(3), t("2024-01-01 10:00:00"), i(5), s(1)});
    const struct {
        const char* what;
        std::vector<Field> body;
        const char* logged;
    } cases[] = {
        {"events past the bytes", news(first, 1000), "counts 1000 entries"},
        {"amounts past the bytes", news(amountsPast, 1), "counts 30000 entries"},
        {"a negative count", news(first, -1), "cut short"},
        {"the second event cut short", news(secondCut, 2), "cut short"},
        {"the second event missing", news(first, 2), "cut short"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        enterFriend();
        CFarmEventManage* events = farm()->GetFarmEventManager();
        log->clear();
        // Failures are compared with the count before the reply, so the check holds whether or not
        // the screen starts again from zero in each row.
        const int failures = farmScreen()->GetLoadFailureCount();
        reply(20, fields(c.body));
        EXPECT_TRUE(log->contains(c.logged)) << log->dump();
        EXPECT_TRUE(log->contains("FarmNetModule: answer 4103/20 cut short; not applied\n"));
        EXPECT_EQ(events->GetFarmEventListCount(), 0);
        EXPECT_EQ(farmScreen()->GetLoadFailureCount(), failures + 1);
        EXPECT_EQ(farmScreen()->GetLoadSuccessCount(), 0);
    }
    reply(20, fields(news(first, 1)));
    EXPECT_EQ(farm()->GetFarmEventManager()->GetFarmEventListCount(), 1) << "the whole answer adds its event";
}

TEST_F(FarmProtocolTest, AStealAnswerRecordsTheThiefAndAddsTheAmountUnlessItIsZero) {
    enterFriend();
    reply(16, fields({i(0), b(1), s(3), i(40)}));
    EXPECT_EQ(shownData()->GetFarmVisitBySoilID(3)->visitors, (std::vector<int>{7, 8, kOwn}));
    EXPECT_EQ(get(5002), 40);
    EXPECT_EQ(floating(), std::vector<std::string>{name(5002) + ":40"});
    EXPECT_EQ(sounds(), std::vector<std::string>{kResourceSound});

    // Entering again gives soil 3 its two thieves back, so the count of 2 further down shows that
    // a steal of amount 0 does not record the player.
    enterFriend();
    set(5002, 0);
    reply(16, fields({i(0), b(1), s(3), i(0)}));
    EXPECT_EQ(shownData()->GetSoilStealedCount(3), 2);
    EXPECT_EQ(get(5002), 0);
    EXPECT_TRUE(floating().empty());

    // A single steal's refusal is a result byte 0 followed by the error, unlike steal-all, whose
    // error replaces the result. Each refusal writes a line for its own error and the common
    // failure line, hence the count of 2 at the end.
    reply(16, fields({i(0), b(0), b(7)}));
    EXPECT_TRUE(log->contains("FarmNetModule 玩家偷取过该地\n"));
    reply(16, fields({i(0), b(0), b(8)}));
    EXPECT_TRUE(log->contains("FarmNetModule 玩家偷取到达上限\n"));
    EXPECT_EQ(log->count("FarmNetModule 偷取资源指令返回失败\n"), 2);
}

TEST_F(FarmProtocolTest, TheLastNeededWateringStartsTheCountdownAndEmptiesTheWaterers) {
    enterOwn();
    // Player 7 has watered already and 8 is added here, so the player's own success is the
    // watering that tips the tree: the list is emptied and a countdown of 3600 seconds begins.
    shownData()->AddMoneyTreeVisitWithID(8, VisitStatus_Record);
    mapLayer()->ShowTreeOperateProgress(mapLayer()->GetMoneyTreePosition());
    reply(4, fields({b(1)}));
    EXPECT_FALSE(operationBarShown());
    EXPECT_EQ(farm()->GetMoneyTreePoint()->GetStatus(), MoneyTree_CountDown);
    EXPECT_EQ(shownData()->GetMoneyTreeVisitCount(), 0);
    int left = 0;
    ASSERT_TRUE(farm()->GetMoneyTreePoint()->GetLeftTime(left));
    EXPECT_EQ(left, 3600);
}

TEST_F(FarmProtocolTest, AnEmptyWateringAnswerEndsTheTreesProgressWithoutRecordingAWatering) {
    enterOwn();
    mapLayer()->ShowTreeOperateProgress(mapLayer()->GetMoneyTreePosition());
    ASSERT_TRUE(operationBarShown());
    // With no result byte to read, the answer must count neither as a success nor as a refusal.
    // Taken as a refusal it would add the player behind waterer 7.
    reply(4);
    EXPECT_FALSE(operationBarShown());
    EXPECT_TRUE(log->contains("FarmNetModule: watering answer 4103/4 is empty; not applied\n"));
    EXPECT_EQ(shownData()->GetMoneyTreeVisitors(), (std::vector<int>{7}));
    EXPECT_EQ(farm()->GetMoneyTreePoint()->GetStatus(), MoneyTree_Watering);
}

TEST_F(FarmProtocolTest, OnlyAFailedWateringRecordsThePlayerAmongTheWaterers) {
    enterOwn();
    // Error 2 and, after entering again, error 1 both put the player behind waterer 7. The
    // refusals of tree harvest, soil harvest and planting that follow must leave that list as it
    // is.
    reply(4, fields({b(0), b(2)}));
    EXPECT_TRUE(log->contains("FarmNetModule 您已经浇水过\n"));
    EXPECT_TRUE(log->contains("FarmNetModule 浇水指令返回失败\n"));
    EXPECT_EQ(shownData()->GetMoneyTreeVisitors(), (std::vector<int>{7, kOwn}));

    enterOwn();
    reply(4, fields({b(0), b(1)}));
    EXPECT_TRUE(log->contains("FarmNetModule 摇钱树当前为计时状态\n"));
    reply(6, fields({b(0), b(3)}));
    EXPECT_TRUE(log->contains("FarmNetModule 摇钱树当前状态不可收获\n"));
    EXPECT_TRUE(log->contains("FarmNetModule 摇钱树收获金币指令返回失败\n"));
    reply(12, fields({b(6)}));
    reply(8, fields({b(4)}));
    EXPECT_EQ(shownData()->GetMoneyTreeVisitors(), (std::vector<int>{7, kOwn}));
}

TEST_F(FarmProtocolTest, ATreeHarvestGrantsTheCouponsAndFloatsTheShownAmountWithTheVipBonus) {
    enterOwn();
    // The tree starts in its watering state, so it is made ripe first. Finding it in watering
    // afterwards then proves that the harvest started it over.
    farm()->GetMoneyTreePoint()->ResetTreeStatus(MoneyTree_Ripe);
    const double before = get(5027);
    reply(6, fields({b(1), i(60)}));
    EXPECT_EQ(get(5027), before + 60);
    EXPECT_EQ(farm()->GetMoneyTreePoint()->GetStatus(), MoneyTree_Watering);
    EXPECT_EQ(farm()->GetMoneyTreePoint()->GetHarvestAmount(), 60);
    bool floated = false;
    engine::Array* children = mapLayer()->GetBackGroundLayer()->getChildren();
    for (unsigned k = 0; k < children->count(); ++k) {
        auto* label = dynamic_cast<engine::LabelTTF*>(children->objectAtIndex(k));
        if (label && label->getString() == "点券+60") floated = true;
    }
    EXPECT_TRUE(floated);
}

// Whichever way the tree-harvest answer ends, the tree's operating progress goes; only a whole success grants the
// coupons and starts the tree over.
TEST_F(FarmProtocolTest, EveryTreeHarvestAnswerEndsTheTreesProgressAndOnlyAWholeSuccessGrants) {
    const struct {
        const char* road;
        std::vector<Field> body;
        bool grants;
    } cases[] = {
        {"empty", {}, false},
        {"a success cut before its coupons", {b(1)}, false},
        {"a success cut inside its coupons", {b(1), s(60)}, false},
        {"a whole success", {b(1), i(60)}, true},
        {"a refusal", {b(0), b(3)}, false},
        {"a refusal without its error", {b(0)}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.road);
        enterOwn();
        farm()->GetMoneyTreePoint()->ResetTreeStatus(MoneyTree_Ripe);
        mapLayer()->ShowTreeOperateProgress(mapLayer()->GetMoneyTreePosition());
        ASSERT_TRUE(operationBarShown());
        const double before = get(5027);
        reply(6, fields(c.body));
        EXPECT_FALSE(operationBarShown());
        EXPECT_EQ(get(5027), before + (c.grants ? 60 : 0));
        // After a failed answer the tree stays ripe, so the player can ask for the harvest again;
        // going back to watering without a grant would lose the coupons.
        EXPECT_EQ(farm()->GetMoneyTreePoint()->GetStatus(), c.grants ? MoneyTree_Watering : MoneyTree_Ripe);
    }
}

TEST_F(FarmProtocolTest, NewsFillTheShownFarmsEventsAndTellTheOpenScreen) {
    enterFriend();
    reply(20, fields({i(0), b(1), s(2), b(3), t("2024-01-01 10:00:00"), i(5), s(1), i(9), b(1),
                      t("2024-01-01 09:00:00"), i(6), s(2), i(1), i(2)}));
    CFarmEventManage* events = farm()->GetFarmEventManager();
    EXPECT_EQ(events, farm()->GetDataManager()->GetFarmEventPointer());
    ASSERT_EQ(events->GetFarmEventListCount(), 2);
    // The event at index 0 is the second in the message: player 6 at 09:00, ahead of the one at
    // 10:00. Code that reads the list must not assume the order of the message.
    const FarmEventStruct* first = events->GetFarmEventWithIndex(0);
    EXPECT_EQ(first->playerId, 6);
    EXPECT_EQ(first->kind, 1);
    // Amounts travel without ids, so the event's kind gives them: the two amounts of kind 1 go to
    // 5001 and 5002 by position, and the single amount of kind 3 goes to 5027.
    EXPECT_EQ(first->amounts, (std::map<int, float>{{5001, 1}, {5002, 2}}));
    EXPECT_EQ(events->GetFarmEventWithIndex(1)->amounts, (std::map<int, float>{{5027, 9}}));
    // The player's own events live in GeneralDataManage. A friend's news must not land there, or
    // they would show up as news of the own farm.
    EXPECT_EQ(GeneralDataManage::GetIntance()->GetFarmEventPointer()->GetFarmEventListCount(), 0);
    EXPECT_EQ(farmScreen()->GetLoadSuccessCount(), 1);
    reply(20, fields({i(0), b(0)}));
    EXPECT_EQ(farmScreen()->GetLoadFailureCount(), 1);
}

TEST_F(FarmProtocolTest, ClearingTheNewsEmptiesTheOwnEventsOrAlerts) {
    enterOwn();
    FarmEventStruct event;
    event.time = "2024-01-01 09:00:00";
    GeneralDataManage::GetIntance()->GetFarmEventPointer()->AddFarmEvent(&event);
    reply(22, fields({b(0)}));
    EXPECT_EQ(alertText(), "清除农场事件失败!");
    // A refused clearing keeps the event, so the list goes on matching the news the server still
    // holds.
    EXPECT_EQ(GeneralDataManage::GetIntance()->GetFarmEventPointer()->GetFarmEventListCount(), 1);
    reply(22, fields({b(1)}));
    EXPECT_EQ(GeneralDataManage::GetIntance()->GetFarmEventPointer()->GetFarmEventListCount(), 0);
    EXPECT_EQ(farmScreen()->GetEventClearCount(), 1);
}

TEST_F(FarmProtocolTest, RipenessPushesApplyToTheOwnIdOnTheOwnFarmOnly) {
    enterOwn();
    // The push names the player as an int and then the soil, also as an int, while the answers
    // above carry soils as shorts. Id 78 is neither the player nor the shown owner, so soil 2
    // keeps its state 4.
    reply(23, fields({i(78), i(2)}));
    reply(24, fields({i(78)}));
    EXPECT_EQ(shownData()->GetFarmData(2)->state, 4);
    EXPECT_EQ(farm()->GetMoneyTreePoint()->GetStatus(), MoneyTree_Watering);
    reply(23, fields({i(kOwn), i(2)}));
    reply(24, fields({i(kOwn)}));
    EXPECT_EQ(shownData()->GetFarmData(2)->state, 2);
    EXPECT_EQ(shownData()->GetFarmData(2)->remaining, 0);
    EXPECT_EQ(farm()->GetMoneyTreePoint()->GetStatus(), MoneyTree_Ripe);

    enterFriend();
    // The own id is right here, but the soils on screen belong to player 90. Applying the push
    // would ripen the friend's soil 2 and tree in place of the own ones.
    reply(23, fields({i(kOwn), i(2)}));
    reply(24, fields({i(kOwn)}));
    EXPECT_EQ(shownData()->GetFarmData(2)->state, 4);
    EXPECT_EQ(farm()->GetMoneyTreePoint()->GetStatus(), MoneyTree_Watering);
}

} // namespace
