// The daily liveness model and its protocol (group 4129): the first record of an id stays, the maximum is the
// sum of the tasks' points, the claim reasons, the all-done property; the snapshot with its bounded counts, the
// claim answer's awards by goods kind, its popup and alerts, and the all-done push. Requests are read back as bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "Framework/NetworkFramework/SocketConn/SocketManage.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"
#include "GameFramework/GameClass/Modules/Quest/LivenessDataModule.h"
#include "GameFramework/GameClass/Modules/Quest/LivenessNetModule.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/ActivityLayer/ActivityView.h"
#include "GameFramework/GameLayer/GameMainLayer/BackPackLayer/OpenChestLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Tests/Support/CityScreenSession.h"
#include "Tests/Support/FarmSession.h"
#include "Tests/Support/LivenessAnswers.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/ShellRecorder.h"

namespace {

using testing_support::BodyWriter;

// Requests are addressed to the player's own id, so a distinct value lets a test recognise it as
// the target.
constexpr int kOwnId = 777;
constexpr int kGoods = 26001;
constexpr int kEquipment = 6101;

using Task = testing_support::LivenessTaskRecord;
using Gift = testing_support::LivenessGiftRecord;
using testing_support::livenessSnapshot;

// With the default count the snapshot is complete. An explicit taskCount goes into the message
// instead, so it can announce 300 tasks while only two are given.
BodyWriter snapshot(int liveness, std::vector<Task> tasks, std::vector<Gift> gifts, int taskCount = -1) {
    return livenessSnapshot(liveness, std::move(tasks), std::move(gifts), taskCount);
}

// Works on the hub's own liveness model and the shared net module inside an entered city. Answers
// are handed straight to the module, and effects are read back from the model, scene properties,
// storage and layers.
class Liveness : public testing_support::CityScreenSession {
protected:
    void SetUp() override {
        CityScreenSession::SetUp();
        enter();
        hub->SetPlayID(kOwnId);
        model = hub->GetLivenessDataPointer();
        module = LivenessNetModule::GetsharedInstance();
    }
    void push(unsigned short action, const BodyWriter& write) { handTo(module, 4129, action, write); }
    static engine::Node* shown(int tag) { return GeneralLayerManager::getInstance()->GetUILayerByTag(tag); }
    int goods(int id) const { return hub->GetPlayStorageDataPointer()->GetGoodCount(id); }
    int equipment() const { return hub->GetPlayStorageDataPointer()->GetEquipCount(); }
    // Replaces the whole model: liveness 100, no tasks and one unclaimed gift that needs 10. Gifts
    // from an earlier snapshot are gone afterwards.
    void fillGift(int id, std::vector<std::pair<int, int>> awards) {
        push(2, snapshot(100, {}, {{id, 10, 0, awards}}));
    }
    // A successful answer carries only the flag and the gift id. The awards come from the model,
    // so a snapshot with that gift has to arrive first. The id is captured by value because the
    // writer runs after this function has returned.
    static BodyWriter claimed(int gift) {
        return [=](CommandMessage& m) {
            m.WriteByte(1);
            m.WriteInt(gift);
        };
    }

    LivenessDataModule* model = nullptr;
    LivenessNetModule* module = nullptr;
};

TEST_F(Liveness, TheModelKeepsTheFirstRecordOfAnIdAndSumsThePoints) {
    OneLivenessTaskData first{12061, 1, 2, 10, false};
    // Differs from the first record in each field but the id. Had it won, the maximum would be 99
    // + 20 + 30 = 149 instead of 60.
    OneLivenessTaskData again{12061, 9, 9, 99, true};
    model->AddLivenessTaskData(12061, first);
    model->AddLivenessTaskData(12061, again);
    model->AddLivenessTaskData(12062, {12062, 0, 1, 20, true});
    // Completed and open tasks both count towards the maximum.
    model->AddLivenessTaskData(12063, {12063, 0, 1, 30, false});
    EXPECT_EQ(model->GetLivenessTaskData(12061).Liveness, 10);
    EXPECT_EQ(model->GetMaxLiveness(), 60);
    OneLivenessGiftData gift{501, 30, false, {{6, 100}}};
    OneLivenessGiftData other{501, 90, true, {}};
    model->AddLivenessGiftData(501, gift);
    model->AddLivenessGiftData(501, other);
    EXPECT_EQ(model->GetNeedLivenessByGiftID(501), 30);
    EXPECT_EQ(model->GetNeedLivenessByGiftID(502), -1);
    // Starts with one entry to tell the two outcomes apart: an absent gift leaves it alone, while
    // a present gift replaces it, so the size stays 1 rather than growing to 2.
    std::vector<LivenessAward> awards{{1, 1}};
    model->GetLivenessGiftAwardByGiftID(502, awards);
    ASSERT_EQ(awards.size(), 1u) << "an absent gift leaves the list";
    model->GetLivenessGiftAwardByGiftID(501, awards);
    ASSERT_EQ(awards.size(), 1u);
    EXPECT_EQ(awards[0].goodid, 6);
    // Marking an unknown gift must not create an entry for it, as indexing a std::map would.
    model->SetLivenessGiftIsGeted(503);
    EXPECT_EQ(model->GetLivenessGiftDataMap().count(503), 0u);
    model->ClearData();
    EXPECT_EQ(model->GetMaxLiveness(), 0);
    EXPECT_TRUE(model->GetLivenessGiftDataMap().empty());
}

// The checks run in a fixed order and the first failure gives the reason. Gift 2 is both claimed
// and out of reach (90 against 40) and reports 2, not 3. Gift 4 needs exactly the 40 there is and
// can be claimed, so the limit is inclusive.
TEST_F(Liveness, AClaimIsRefusedForAMissingThenAClaimedThenAnUnreachedGift) {
    model->SetCurLiveness(40);
    model->AddLivenessGiftData(1, {1, 30, false, {}});
    model->AddLivenessGiftData(2, {2, 90, true, {}}); // claimed, and above the liveness
    model->AddLivenessGiftData(3, {3, 60, false, {}});
    model->AddLivenessGiftData(4, {4, 40, false, {}});
    struct Case {
        int gift;
        bool can;
        int reason;
    } cases[] = {{1, true, -7}, {4, true, -7}, {9, false, 1}, {2, false, 2}, {3, false, 3}};
    for (const Case& c : cases) {
        // A value that is no reason code, which shows that a permitted claim leaves the out
        // parameter untouched.
        int reason = -7;
        EXPECT_EQ(model->GetGiftIsCanGetByGiftID(c.gift, reason), c.can) << c.gift;
        EXPECT_EQ(reason, c.reason) << c.gift;
    }
}

TEST_F(Liveness, AllDoneIsSceneProperty5231AndOnlyFlagOneOfThePushSetsIt) {
    EXPECT_FALSE(model->GetTotalTaskIsComplete());
    push(5, [](CommandMessage& m) { m.WriteByte(0); });
    EXPECT_EQ(get(5231), 0);
    push(5, [](CommandMessage& m) { m.WriteByte(1); });
    EXPECT_EQ(get(5231), 1);
    EXPECT_TRUE(model->GetTotalTaskIsComplete());
    set(5231, 1.5);
    EXPECT_TRUE(model->GetTotalTaskIsComplete()) << "truncated to a whole number";
    set(5231, 2);
    // The truncated value has to equal 1; being non-zero is not enough.
    EXPECT_FALSE(model->GetTotalTaskIsComplete());
}

// The gift id 0x01020304 has four different bytes, so the expected 4, 3, 2, 1 pins the
// little-endian order on the wire.
TEST_F(Liveness, RequestsCarryTheOwnIdAndStartTheIndicator) {
    struct Case {
        std::function<void()> send;
        const char* name;
        std::vector<unsigned char> body;
    } cases[] = {{[this] { module->CTS_RequestLivenesData(); }, "4129/1", {}},
                 {[this] { module->CTS_GetLivenessGift(0x01020304); }, "4129/3", {4, 3, 2, 1}}};
    for (const Case& c : cases) {
        testing_support::ShellRecorder::clear();
        // Stopped before each request, so that busy() afterwards proves this request started the
        // indicator and not the one before it.
        CustomIndicator::sharedInstance()->StopRunning();
        c.send();
        const auto sent = testing_support::sentCommands();
        ASSERT_EQ(sent.size(), 1u) << c.name;
        EXPECT_EQ(sent[0].name(), c.name);
        EXPECT_EQ(sent[0].target, static_cast<unsigned>(kOwnId));
        EXPECT_EQ(sent[0].body, c.body) << c.name;
        EXPECT_TRUE(busy()) << c.name;
    }
}

TEST_F(Liveness, ASnapshotFillsTheModelInOrderOfTheWire) {
    CustomIndicator::sharedInstance()->StartRunningWithoutText();
    // A task travels as id, current times, points, done flag and needed times. OneLivenessTaskData
    // instead ends with the points and the flag, so the fields cannot be copied across in order.
    // The second 12063 is dropped, as the model keeps the first.
    push(2, snapshot(45, {{12063, 3, 10, 1, 3}, {12061, 0, 20, 0, 1}, {12063, 9, 99, 0, 9}},
                     {{501, 30, 1, {{6, 100}, {kGoods, 5}}}, {502, 60, 0, {}}}));
    EXPECT_FALSE(busy());
    EXPECT_EQ(model->GetCurLiveness(), 45);
    ASSERT_EQ(model->GetLivenessTaskDataMap().size(), 2u);
    const OneLivenessTaskData task = model->GetLivenessTaskData(12063);
    EXPECT_EQ(task.CurTimes, 3);
    EXPECT_EQ(task.Liveness, 10);
    EXPECT_TRUE(task.IsComplete);
    EXPECT_EQ(task.NeedTimes, 3);
    // 10 + 20 from the two kept tasks; the 99 points of the repeated one are not counted.
    EXPECT_EQ(model->GetMaxLiveness(), 30);
    const OneLivenessGiftData gift = model->GetLivenessGiftData(501);
    EXPECT_EQ(gift.NeedLiveness, 30);
    EXPECT_TRUE(gift.IsGeted);
    ASSERT_EQ(gift.Awards.size(), 2u);
    EXPECT_EQ(gift.Awards[1].goodid, kGoods);
    EXPECT_EQ(gift.Awards[1].count, 5);
    EXPECT_FALSE(model->GetLivenessGiftData(502).IsGeted);
}

TEST_F(Liveness, AFailedSnapshotEmptiesAFilledModelAndRefreshesNothing) {
    push(2, snapshot(45, {{12061, 0, 20, 0, 1}}, {{501, 30, 0, {}}}));
    testing_support::LogCapture log;
    // A refusal is a valid answer and empties the model, unlike a message that is cut short. The
    // 99 after the flag must not be taken for the liveness, which ends at 0.
    push(2, [](CommandMessage& m) {
        m.WriteByte(0);
        m.WriteInt(99);
    });
    EXPECT_EQ(log.count("获取活跃度数据失败"), 1);
    EXPECT_EQ(model->GetCurLiveness(), 0);
    EXPECT_TRUE(model->GetLivenessTaskDataMap().empty());
    EXPECT_TRUE(model->GetLivenessGiftDataMap().empty());
}

// A snapshot is read whole before the model is emptied: one that ends before its counts say (tasks, gifts or a
// gift's awards) leaves the model as it was, is logged, and the busy indicator still stops.
TEST_F(Liveness, SnapshotsCutShortLeaveTheModelAsItWas) {
    // Breaks off as late as possible: liveness 10, no tasks, one gift 501 that announces two
    // awards, the first complete (6, 100) and the second with its goods id but no count. Storing
    // values while reading would already have changed the model by then.
    const BodyWriter halfAnAward = [](CommandMessage& m) {
        m.WriteByte(1);
        m.WriteInt(10);
        m.WriteShort(0);
        m.WriteShort(1);
        m.WriteInt(501);
        m.WriteShort(30);
        m.WriteByte(0);
        m.WriteShort(2);
        m.WriteInt(6);
        m.WriteInt(100);
        m.WriteInt(7);
    };
    const struct {
        const char* what;
        BodyWriter body;
    } cases[] = {
        {"tasks past the bytes", snapshot(10, {{12061, 0, 20, 0, 1}, {12062, 0, 5, 0, 1}}, {}, 300)},
        {"no gift count after the tasks", snapshot(10, {{12061, 0, 20, 0, 1}}, {}, 1)},
        {"gifts past the bytes", livenessSnapshot(10, {}, {{501, 30, 0, {}}}, -1, 2)},
        {"a gift's awards cut", halfAnAward},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Filled anew for each case, with a liveness and ids that the broken messages do not use,
        // so even a partly applied message would be noticed.
        push(2, snapshot(45, {{12063, 3, 10, 1, 3}}, {{502, 60, 1, {{6, 100}}}}));
        testing_support::LogCapture log;
        // The failure path has to stop the indicator as well, or the screen would stay busy after
        // a broken answer.
        CustomIndicator::sharedInstance()->StartRunningWithoutText();
        push(2, c.body);
        EXPECT_FALSE(busy());
        EXPECT_TRUE(log.contains("LivenessNetModule: answer 4129/2 is cut short; nothing is applied")) << log.dump();
        EXPECT_EQ(model->GetCurLiveness(), 45);
        ASSERT_EQ(model->GetLivenessTaskDataMap().size(), 1u);
        EXPECT_EQ(model->GetLivenessTaskDataMap().begin()->first, 12063);
        ASSERT_EQ(model->GetLivenessGiftDataMap().size(), 1u);
        EXPECT_EQ(model->GetLivenessGiftData(502).Awards.size(), 1u);
    }
}

TEST_F(Liveness, AClaimMarksTheGiftAndAppliesEachAwardByItsKind) {
    set(5006, 0);
    // One award for each kind of goods. Id 6 goes to scene property 5006, kGoods to the goods
    // count and kEquipment to the equipment list; the last four change no goods count.
    fillGift(501, {{6, 100}, {kGoods, 5}, {kEquipment, 3}, {29001, 2}, {46001, 1}, {21601, 1}, {56001, 1}});
    // Compared as a difference, so the check does not depend on equipment the session already
    // holds.
    const int equipmentBefore = equipment();
    testing_support::LogCapture log;
    CustomIndicator::sharedInstance()->StartRunningWithoutText();
    push(4, claimed(501));
    EXPECT_FALSE(busy());
    EXPECT_TRUE(model->GetLivenessGiftData(501).IsGeted);
    EXPECT_EQ(get(5006), 100);
    EXPECT_EQ(goods(kGoods), 5);
    EXPECT_EQ(equipment() - equipmentBefore, 1) << "one piece whatever the count";
    EXPECT_EQ(goods(29001) + goods(46001) + goods(21601) + goods(56001), 0) << "kinds 11, 13, 14, 15 not applied";
    EXPECT_EQ(log.count("STC_GetLivenessGiftBack,goodid=6,count=100"), 1);
    // The log gives the count from the snapshot, 3, although only one piece is added.
    EXPECT_EQ(log.count("STC_GetLivenessGiftBack,goodid=6101,count=3"), 1);
    EXPECT_EQ(shown(kTagOpenChestLayer), nullptr) << "no liveness screen: nothing shown";
}

TEST_F(Liveness, AClaimWithTheScreenOpenShowsTheGoodsPopupOnce) {
    // kGoods is listed twice on purpose. The popup's map holds one count per id and the later one
    // replaces the earlier, so it shows 7 and not 12.
    fillGift(501, {{6, 100}, {kGoods, 5}, {kGoods, 7}});
    ActivityView* view = ActivityView::create();
    // The screen has to be registered under its tag before the answer arrives, since the popup
    // depends on finding it open.
    addScreen(view, kTagActivityView);
    push(4, claimed(501));
    auto* chest = dynamic_cast<OpenChestLayer*>(shown(kTagOpenChestLayer));
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->getZOrder(), 2);
    EXPECT_EQ(chest->getOpenType(), OC_Reward);
    EXPECT_EQ(chest->getGoods(), (std::map<int, int>{{6, 100}, {kGoods, 7}}));
    set(5006, 0);
    // The gift is already marked as claimed, yet the answer is applied in full: the module does
    // not check the mark. Property 5006 was set back to 0 so that the second 100 can be seen.
    push(4, claimed(501));
    EXPECT_EQ(get(5006), 100) << "applied again";
    EXPECT_EQ(shown(kTagOpenChestLayer), chest) << "no second popup";
}

// Codes 1 to 3 have the same meaning as the reasons of GetGiftIsCanGetByGiftID: missing, already
// claimed, too little liveness. Codes outside that range, here 4 and 0, raise no alert.
TEST_F(Liveness, ARefusedClaimAlertsItsReasonAndChangesNothing) {
    fillGift(501, {{6, 100}});
    struct Case {
        int error;
        std::string alert;
    } cases[] = {{1, "礼包id不存在"}, {2, "该礼包已领取"}, {3, "活跃度不足"}, {4, ""}, {0, ""}};
    for (const Case& c : cases) {
        // Closes the alert of the previous case; otherwise its text would still be there when a
        // code without an alert is checked.
        closeAlert();
        push(4, [&](CommandMessage& m) {
            m.WriteByte(0);
            // After a zero flag the next byte is the reason. A refusal does not name the gift.
            m.WriteByte(static_cast<char>(c.error));
        });
        EXPECT_EQ(alertText(), c.alert) << c.error;
        if (!c.alert.empty()) {
            EXPECT_EQ(alertType(), 1);
        }
    }
    EXPECT_FALSE(model->GetLivenessGiftData(501).IsGeted);
}

} // namespace

namespace {

// In the farm scene the liveness module is not registered: the all-done push changes nothing.
class LivenessInTheFarm : public testing_support::FarmSession {};

TEST_F(LivenessInTheFarm, TheAllDonePushIsNotHandled) {
    ASSERT_NE(enterFarm(), nullptr);
    const auto& delegates = SocketManage::Instance()->getDelegates();
    // Being registered as a socket delegate is what brings server messages to a module, so its
    // absence here explains the unchanged property below.
    EXPECT_EQ(std::find(delegates.begin(), delegates.end(), LivenessNetModule::GetsharedInstance()), delegates.end());
    CCPlayerSceneData* city = GeneralDataManage::GetIntance()->GetPlayerSceneDataPointer();
    // The city data must exist, so that the 0 read at the end comes from a real property.
    ASSERT_NE(city, nullptr);
    // Sent through the general delivery path. Handing the message to the module directly, as the
    // city tests do, would bypass the registration this test is about.
    testing_support::deliverFromServer(4129, 5, [](CommandMessage& m) { m.WriteByte(1); });
    // Frames are run before the check, so that a change made only on a later frame would still be
    // caught.
    tick();
    tick();
    EXPECT_EQ(city->GetPlayerProperty(5231), 0);
}

} // namespace
