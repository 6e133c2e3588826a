// The daily liveness window: creation asks for the snapshot; the fill shows the liveness line, the thresholds,
// the boxes by state and the rows (not complete first), built once; box touches claim or show the tooltip; a claim
// opens the box; and each task's go button closes the window and opens its place.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Engine/Array.h"
#include "Engine/Scene.h"
#include "Engine/Director.h"
#include "Engine/MenuItemSprite.h"
#include "Engine/ScrollView.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrame.h"
#include "Engine/SpriteFrameCache.h"
#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/Modules/Quest/LivenessNetModule.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/ActivityLayer/ActivityTableViewCell.h"
#include "GameFramework/GameLayer/GameMainLayer/ActivityLayer/ActivityView.h"
#include "GameFramework/GameClass/GamePlayer/CGamePlayer.h"
#include "GameFramework/GameClass/Modules/Alliance/AllianceInfo.h"
#include "GameFramework/GameClass/Modules/Alliance/CAllianceInfoDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/DiplomacyLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/ExpeditionLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/FriendLayer/FriendLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/PlayerKillLayer/PlayerKillLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/BarracksLayer/BarracksLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BlacksmithLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/EverydayRewardLayer/EverydayReward.h"
#include "GameFramework/GameLayer/GameMainLayer/FarmLayer/CCFarmBtn.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/ccGameMainDownView.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/ccGameMainView.h"
#include "GameFramework/GameLayer/GameMainLayer/MarketLayer/MarketLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/BackPackLayer/OpenChestLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/QuestLayer/DoQuestView.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupItemView.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupMessageView.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Tests/Support/LivenessAnswers.h"
#include "Tests/Support/QuestSession.h"
#include "Tests/Support/ShellRecorder.h"

namespace {

using assetbuilder::PlistValue;
using testing_support::BodyWriter;

// The player id set on the session, and the target expected on the window's request.
constexpr int kOwnId = 777;
// Gifts (goods ids with names) and their thresholds.
const int kGifts[4] = {26101, 26102, 26103, 26104};

using Task = testing_support::LivenessTaskRecord;

// Every gift gives 100 gold, 5 tokens and 2 of a goods without a name.
BodyWriter snapshot(int liveness, const std::vector<Task>& tasks, const std::vector<std::pair<int, int>>& gifts,
                    int claimedGift = 0) {
    std::vector<testing_support::LivenessGiftRecord> records;
    // The default claimedGift of 0 matches no gift id, so all gifts start unclaimed. Goods 26999
    // has no entry in the name file, which lets the tooltip test show that such an award is left
    // out.
    for (auto [id, need] : gifts) records.push_back({id, need, id == claimedGift ? 1 : 0, {{6, 100}, {26001, 5}, {26999, 2}}});
    return testing_support::livenessSnapshot(liveness, tasks, records);
}

// The values are task id, progress, liveness gained, a complete flag and the progress needed:
// {12072, 1, 30, 0, 3} is drawn as "(1/3)", "+30" and not complete. Complete and open tasks are
// mixed so that the sorting of the rows has something to do.
const std::vector<Task> kTasks = {
    {12063, 1, 10, 1, 1}, {12061, 0, 20, 0, 1}, {12072, 1, 30, 0, 3}, {12065, 5, 40, 1, 5}};

class Activity : public testing_support::QuestSession {
protected:
    // Extends the session's name files with those this window reads. The base call comes first so
    // that the files of the quest tests stay available.
    void addNames(PlistValue& names) const override {
        QuestSession::addNames(names);
        PlistValue tasks = PlistValue::dictionary();
        // Covers the whole id range that the go buttons are tested with, not just the four tasks
        // in the snapshot.
        for (int id = 12061; id <= 12080; ++id)
            tasks.set(std::to_string(id), PlistValue::dictionary().set("Name", PlistValue::string("task" + std::to_string(id))));
        assets->write("LocalPlist/LivenessDesc.plist", tasks);
        // Names are given to goods 26001 and the four gifts only. The awards 6 and 26999 stay
        // nameless here.
        PlistValue goods = PlistValue::dictionary().set("26001", PlistValue::dictionary().set("Name", "tokens"));
        for (int i = 0; i < 4; ++i)
            goods.set(std::to_string(kGifts[i]), PlistValue::dictionary().set("Name", PlistValue::string("gift" + std::to_string(i))));
        assets->write("LocalPlist/ProDescribe.plist", goods);
    }
    // The session has to be set up and the city entered before the player id is replaced. The
    // frames are registered before a test opens the window, since its pictures are looked up by
    // name.
    void SetUp() override {
        QuestSession::SetUp();
        enter();
        hub->SetPlayID(kOwnId);
        // Four boxes with three states each make twelve frames. The tests tell a box's state from
        // the frame name alone, so each combination needs its own name.
        for (const char* name : {"copperBox", "silverBox", "goldBox", "flamegoldBox"})
            for (const char* ending : {"", "_grey", "_open"}) addFrame(std::string(name) + ending + ".png", 60, 50);
        for (const char* name : {"activity_border.png", "activity_arr.png", "close.png", "close2.png",
                                 "exp_sbutton.png", "exp_sbutton2.png", "exp_sbutton_gray.png"})
            addFrame(name, 40, 20);
    }
    static void addFrame(const std::string& name, float w, float h);
    ActivityView* openWindow() {
        ActivityView* view = ActivityView::create();
        // The tag is how the tests find the window later and how they notice that it has closed.
        addScreen(view, kTagActivityView);
        settle();
        return view;
    }
    // Hands the answer straight to the liveness module under group 4129, the group its requests
    // are sent with.
    void answer(unsigned short action, const BodyWriter& write) {
        handTo(LivenessNetModule::GetsharedInstance(), 4129, action, write);
    }
    // With the default liveness of 40, the first threshold of 30 is reached while 60, 90 and 120
    // are not. One fill thus gives a claimable box and three locked ones.
    void fill(int liveness = 40, int claimedGift = 0) {
        answer(2, snapshot(liveness, kTasks,
                           {{kGifts[0], 30}, {kGifts[1], 60}, {kGifts[2], 90}, {kGifts[3], 120}}, claimedGift));
    }
    static engine::Node* shown(int tag) { return GeneralLayerManager::getInstance()->GetUILayerByTag(tag); }
    // Returns "-" for a missing image or one that is not a sprite, so a comparison fails with
    // readable text instead of reading through a null pointer.
    static std::string frameOf(engine::Node* image) {
        auto* sprite = dynamic_cast<engine::Sprite*>(image);
        return sprite ? sprite->getResourceName() : std::string("-");
    }
    // The order is normal, selected, disabled; the expected lists in the tests depend on it.
    static std::vector<std::string> boxPictures(engine::MenuItemSprite* box) {
        return {frameOf(box->getNormalImage()), frameOf(box->getSelectedImage()), frameOf(box->getDisabledImage())};
    }
    // The scroll container may hold other nodes besides rows, so the cast filters them. The
    // pointers are returned in child order, and comparing two results shows whether the rows are
    // still the same objects.
    static std::vector<ActivityTableViewCell*> rows(ActivityView* view) {
        std::vector<ActivityTableViewCell*> found;
        engine::Node* container = view->getTaskList()->getContainer();
        for (unsigned i = 0; i < container->getChildren()->count(); ++i)
            if (auto* row = dynamic_cast<ActivityTableViewCell*>(container->getChildren()->objectAtIndex(i)))
                found.push_back(row);
        return found;
    }
    // The rows top-down: highest first.
    static std::vector<ActivityTableViewCell*> rowsTopDown(ActivityView* view) {
        auto found = rows(view);
        // Engine y grows upwards, so the row drawn first has the largest y.
        std::sort(found.begin(), found.end(), [](auto* a, auto* b) { return a->getPositionY() > b->getPositionY(); });
        return found;
    }
    // Returns the text of the shared message bubble, or an empty string if it is detached or not
    // showing. On the way it checks where the bubble hangs, so a test that expects a message also
    // tests its parent and its drawing order.
    static std::string bubbleText() {
        PopupMessageView* bubble = PopupMessageView::GetsharedInstance();
        if (!bubble->getParent() || !bubble->isShowing()) return "";
        EXPECT_EQ(bubble->getParent(), static_cast<engine::Node*>(GeneralLayerManager::getInstance()->getCurrScene()))
            << "on the scene";
        // The window is still on the scene while it slides out. A later index among the children
        // is drawn on top, so the bubble has to come after the window to be readable.
        if (engine::Node* window = shown(kTagActivityView)) {
            engine::Array* drawn = bubble->getParent()->getChildren();
            EXPECT_GT(drawn->indexOfObject(bubble), drawn->indexOfObject(window)) << "over the sliding window";
        }
        return bubble->getLineLabel(0) ? bubble->getLineLabel(0)->getString() : "";
    }
};

void Activity::addFrame(const std::string& name, float w, float h) {
    // No texture is needed: the rectangle gives the frame its size, and the tests compare names
    // and positions, not pixels.
    engine::SpriteFrame* frame = engine::SpriteFrame::createWithTexture(nullptr, engine::Rect(0, 0, w, h));
    engine::SpriteFrameCache::shared()->addSpriteFrame(frame, name);
}

// Before the answer arrives the window is a placeholder: the liveness line holds a single space,
// there is no task list at all, and the boxes cannot be touched. Code that reads the list must
// therefore allow for null until the first fill.
TEST_F(Activity, CreatedItAsksForTheSnapshotAndWaitsWithGreyDisabledBoxes) {
    // Cleared before the window is made, because creation itself sends the request that is counted
    // next.
    testing_support::ShellRecorder::clear();
    ActivityView* view = openWindow();
    const auto sent = testing_support::sentCommands();
    ASSERT_EQ(sent.size(), 1u);
    // The name joins group and action, so this is action 1 of group 4129.
    EXPECT_EQ(sent[0].name(), "4129/1");
    EXPECT_EQ(sent[0].target, static_cast<unsigned>(kOwnId));
    EXPECT_TRUE(sent[0].body.empty());
    EXPECT_TRUE(busy());
    EXPECT_EQ(view->getLivenessLine()->getString(), " ");
    EXPECT_EQ(view->getTaskList(), nullptr);
    for (int i = 0; i < 4; ++i) {
        engine::MenuItemSprite* box = view->getBox(i);
        EXPECT_FALSE(box->isEnabled()) << i;
        // The boxes stand 120 apart: 63, 183, 303 and 423. Each threshold text shares its box's x
        // and sits 42 lower.
        EXPECT_EQ(box->getPosition(), engine::Point(63 + 120.0f * i, 196));
        EXPECT_EQ(view->getThreshold(i)->getPosition(), engine::Point(63 + 120.0f * i, 154));
    }
    EXPECT_EQ(boxPictures(view->getBox(1)),
              (std::vector<std::string>{"silverBox_grey.png", "silverBox.png", "silverBox_grey.png"}));
}

TEST_F(Activity, TheFillShowsLivenessThresholdsBoxesAndRowsNotCompleteFirst) {
    ActivityView* view = openWindow();
    fill();
    EXPECT_FALSE(busy());
    EXPECT_EQ(view->getLivenessLine()->getString(), "活跃度:40/100(每日达到特定活跃度,点击图标即可领取奖励)");
    const char* thresholds[4] = {"30活跃度", "60活跃度", "90活跃度", "120活跃度"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(view->getThreshold(i)->getString(), thresholds[i]);
        // Locked boxes are enabled as well. Having a gift is what enables a box; reaching the
        // threshold decides what a touch does.
        EXPECT_TRUE(view->getBox(i)->isEnabled()) << i;
    }
    EXPECT_EQ(boxPictures(view->getBox(0)),
              (std::vector<std::string>{"copperBox.png", "copperBox.png", "copperBox_open.png"}));
    // The ending "_grey.png" has 9 characters, so "_grey" must start 9 before the end. In
    // "silverBox_grey.png", 18 characters long, it starts at index 9. If "_grey" is absent, find
    // returns npos and the check fails.
    for (int i = 1; i < 4; ++i) EXPECT_EQ(frameOf(view->getBox(i)->getNormalImage()).find("_grey"), 
                                          frameOf(view->getBox(i)->getNormalImage()).size() - 9) << i;

    engine::ScrollView* list = view->getTaskList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getViewSize(), engine::Size(425, 126));
    EXPECT_EQ(list->getPosition(), engine::Point(28, 12));
    const auto ordered = rowsTopDown(view);
    ASSERT_EQ(ordered.size(), 4u);
    // The snapshot lists 12063, 12061, 12072, 12065. The two open tasks come first and the two
    // complete ones after them, with the order inside each group unchanged.
    const int ids[4] = {12061, 12072, 12063, 12065};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(ordered[k]->getTask().TaskID, ids[k]) << k;
    ActivityTableViewCell* lord = ordered[1];
    EXPECT_EQ(lord->getLabel(0)->getString(), "task12072");
    EXPECT_EQ(lord->getLabel(1)->getString(), "(1/3)");
    EXPECT_EQ(lord->getLabel(2)->getString(), "+30");
    EXPECT_EQ(lord->getLabel(3)->getString(), "未完成");
    EXPECT_EQ(lord->getLabel(3)->getColor(), engine::Color3B(204, 205, 153));
    ActivityTableViewCell* done = ordered[3];
    EXPECT_EQ(done->getLabel(3)->getString(), "已完成");
    // A complete row turns all four labels green, not just its state text, and its go button stays
    // usable.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(done->getLabel(i)->getColor(), engine::Color3B(61, 234, 15)) << i;
    EXPECT_TRUE(done->getGoButton()->isEnabled());

    // A second fill keeps the rows.
    fill(70);
    EXPECT_EQ(rows(view).size(), 4u);
    EXPECT_EQ(rowsTopDown(view)[0], ordered[0]);
    EXPECT_EQ(frameOf(view->getBox(1)->getNormalImage()), "silverBox.png");
}

TEST_F(Activity, ALockedBoxShowsItsTooltipAndSendsNothing) {
    ActivityView* view = openWindow();
    fill();
    // Opening the window has already sent its snapshot request, so it is cleared to leave only
    // what the touch sends.
    testing_support::ShellRecorder::clear();
    // Box 1 needs 60 and the fill gave 40, so the touch explains the gift instead of claiming it.
    view->getBox(1)->activate();
    EXPECT_TRUE(testing_support::sentCommands().empty());
    PopupItemView* tip = PopupItemView::GetsharedInstance();
    EXPECT_EQ(tip->getParent(), view);
    EXPECT_EQ(tip->getPosition(), engine::Point(117, 188));
    // Of the three awards only 26001 has a name. The text is therefore the gift's name, a blank
    // line and one award line.
    EXPECT_EQ(tip->getEquipDescribeLabel()->getString(), "gift1\n\ntokens*5\n");
    EXPECT_EQ(view->getGiftDescribe(kGifts[1]), "gift1\n\ntokens*5\n") << "awards without a goods name left out";
}

TEST_F(Activity, AClaimSendsTheGiftAndOpensTheBoxWithoutRebuildingRows) {
    ActivityView* view = openWindow();
    fill();
    const auto before = rows(view);
    testing_support::ShellRecorder::clear();
    // Box 0 needs 30 and the liveness is 40, so the touch sends action 3 with the gift's id as its
    // whole body.
    view->getBox(0)->activate();
    const auto sent = testing_support::sentCommands();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name(), "4129/3");
    EXPECT_EQ(sent[0].body, testing_support::bodyOf([](CommandMessage& m) { m.WriteInt(kGifts[0]); }));
    // The answer is a result byte and the id of the gift. The box opens once this arrives, and all
    // three of its pictures become the open one.
    answer(4, [](CommandMessage& m) {
        m.WriteByte(1);
        m.WriteInt(kGifts[0]);
    });
    EXPECT_EQ(boxPictures(view->getBox(0)),
              (std::vector<std::string>{"copperBox_open.png", "copperBox_open.png", "copperBox_open.png"}));
    EXPECT_NE(dynamic_cast<OpenChestLayer*>(shown(kTagOpenChestLayer)), nullptr);
    // Equal pointers in equal order: the claim changed the box without replacing or moving a row.
    EXPECT_EQ(rows(view), before);
}

TEST_F(Activity, BoxesWithoutAGiftStayDisabledAndBlank) {
    ActivityView* view = openWindow();
    // Two gifts arrive for four boxes, and no tasks at all. Liveness 10 reaches neither threshold,
    // so box 1 being enabled comes from its having a gift.
    answer(2, snapshot(10, {}, {{kGifts[0], 30}, {kGifts[1], 60}}));
    EXPECT_TRUE(view->getBox(1)->isEnabled());
    for (int i : {2, 3}) {
        EXPECT_FALSE(view->getBox(i)->isEnabled()) << i;
        EXPECT_EQ(view->getThreshold(i)->getString(), " ") << i;
    }
    view->getBox(3)->activate(); // nothing read past the gifts
}

TEST_F(Activity, GoButtonsCloseTheWindowAndOpenTheirPlace) {
    struct Case {
        int task;
        std::function<void()> before;
        std::function<void()> check;
    };
    // Several tasks appear more than once, to show both sides of a condition: without the building
    // there is a message, with it the window opens. Level limits are tested one below and at the
    // limit, 29 and 30, 49 and 50, 69 and 70. The three alliance cases must keep their order,
    // since the alliance data set by one remains for the next.
    const Case cases[] = {
        {12061, {}, [] { EXPECT_NE(dynamic_cast<EverydayReward*>(shown(kTagEverydayReward)), nullptr); }},
        {12062, {}, [] { EXPECT_EQ(testing_support::ShellRecorder::callsOf("OpenChatView").size(), 1u); }},
        {12065, {}, [] { EXPECT_EQ(bubbleText(), "请先建造兵营"); }},
        {12065, [this] { build(3, 1004, 1); },
         [] {
             auto* barracks = dynamic_cast<BarracksLayer*>(shown(kTagBarracksLayer));
             ASSERT_NE(barracks, nullptr);
             EXPECT_EQ(barracks->getZOrder(), 2);
         }},
        {12066, {}, [] { EXPECT_EQ(bubbleText(), "请先建造铁匠铺"); }},
        {12066, [this] { build(4, 1009, 1); },
         [] {
             auto* smithy = dynamic_cast<BlacksmithLayer*>(shown(kTagBlacksmithLayer));
             ASSERT_NE(smithy, nullptr);
             // The jump picks the enhance tab of a blacksmith window it opens itself. A window
             // that was already open keeps its tab.
             EXPECT_TRUE(smithy->isIntensifyTabShown());
             EXPECT_EQ(smithy->getBuildStruct()->buildId, 1009);
         }},
        {12072, {}, [] { EXPECT_NE(dynamic_cast<DoQuestView*>(shown(kTagDoQuestView)), nullptr); }},
        {12073, {},
         [] {
             // The shop does not open at once: the jump sends a request, and no answer is
             // delivered in this case.
             EXPECT_EQ(testing_support::sentCommandNames(), std::vector<std::string>{"4112/36"});
             EXPECT_EQ(shown(kTagShopLayer), nullptr);
         }},
        {12075, {}, [] { EXPECT_EQ(bubbleText(), "请先建造市场"); }},
        {12075, [this] { build(5, 1006, 1); },
         [] {
             auto* market = dynamic_cast<MarketLayer*>(shown(kTagMarketLayer));
             ASSERT_NE(market, nullptr);
             EXPECT_EQ(market->getBuildStruct()->buildId, 1006);
         }},
        {12076, [this] { setLord(5301, 29); },
         [] { EXPECT_EQ(bubbleText(), "地下城危机四伏,请30级以后再来挑战!"); }},
        {12077, [this] { setLord(5301, 49); }, [] { EXPECT_EQ(bubbleText(), "遗迹危机四伏,请50级以后再来挑战!"); }},
        {12078, [this] { setLord(5301, 69); }, [] { EXPECT_EQ(bubbleText(), "军团要塞危机四伏,请70级以后再来挑战!"); }},
        {12064, {}, [] { EXPECT_NE(dynamic_cast<FriendLayer*>(shown(kTagFriendLayer)), nullptr); }},
        {12067, {}, [] { EXPECT_EQ(dynamic_cast<ExpeditionLayer*>(shown(kTagExpeditionLayer))->getFromActivityView(),
                                   LivenessTask_Expedition); }},
        {12071, {}, [] { EXPECT_NE(dynamic_cast<PlayerKillLayer*>(shown(kTagPlayerKillLayer)), nullptr); }},
        {12074, {},
         [] {
             // No alliance data has been set yet, so the jump can choose neither screen. It asks
             // for the data and opens nothing. The next two cases supply it: a default record
             // leads to the diplomacy screen, and one with an id to the alliance screen.
             EXPECT_EQ(testing_support::sentCommandNames(), std::vector<std::string>{"4108/1"}) << "pending";
             EXPECT_EQ(shown(kTagAllianceLayer), nullptr);
             EXPECT_EQ(shown(kTagDiplomacyLayer), nullptr);
         }},
        {12074, [] { CAllianceInfoDataManage::GetIntance()->SetAInfo(AllianceInfo()); },
         [] { EXPECT_NE(dynamic_cast<DiplomacyLayer*>(shown(kTagDiplomacyLayer)), nullptr); }},
        {12074,
         [] {
             AllianceInfo mine;
             // A nonzero alliance id is what separates this case from the default record above.
             mine.mAID = 5;
             CAllianceInfoDataManage::GetIntance()->SetAInfo(mine);
         },
         [] { EXPECT_NE(dynamic_cast<AllianceLayer*>(shown(kTagAllianceLayer)), nullptr); }},
        {12076, [this] { setLord(5301, 30); }, [] { EXPECT_EQ(bubbleText(), ""); }},
        {12078, [this] { setLord(5301, 70); },
         [] {
             EXPECT_EQ(bubbleText(), "");
             EXPECT_NE(shown(kTagTeamFightLayer), nullptr);
         }},
        {12079, {}, [] { EXPECT_TRUE(testing_support::sentCommands().empty()); }},
        {12080, {}, [] { EXPECT_TRUE(testing_support::sentCommands().empty()); }},
        {12077, [this] { setLord(5301, 50); },
         [] {
             EXPECT_EQ(bubbleText(), "");
             // The jump also leaves a mark on the player object, which is read back here in place
             // of a screen.
             EXPECT_TRUE(CGamePlayer::GetInstance()->getGotoRelicsFirst());
         }},
        {12063, {}, [] { EXPECT_EQ(testing_support::sentCommandNames().at(0), "4103/1") << "the own farm"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.task);
        // City and lord are prepared before the window opens, so the jump sees them as they would
        // stand in play.
        if (c.before) c.before();
        ActivityView* view = openWindow();
        fill();
        // Cleared after opening and filling, so the command checks below see nothing but what the
        // jump sent.
        testing_support::ShellRecorder::clear();
        PopupMessageView::GetsharedInstance()->dismissAlertView();
        // The bubble is one shared object. It is detached so that a message from the previous case
        // cannot pass for this one, and without cleanup because it will be used again.
        if (PopupMessageView::GetsharedInstance()->getParent())
            PopupMessageView::GetsharedInstance()->removeFromParentAndCleanup(false);
        view->gotoTaskView(c.task);
        // Checked before settling, while the window may still be sliding out. That is when
        // bubbleText can compare the drawing order of bubble and window.
        c.check();
        settle();
        EXPECT_EQ(shown(kTagActivityView), nullptr) << "closed";
        // Removes whatever screen the jump opened. A screen left behind would still be found by
        // its tag in a later case and make its check pass without a jump.
        for (int tag : {kTagEverydayReward, kTagBarracksLayer, kTagBlacksmithLayer, kTagDoQuestView, kTagMarketLayer,
                        kTagFriendLayer, kTagExpeditionLayer, kTagPlayerKillLayer, kTagAllianceLayer, kTagDiplomacyLayer,
                        kTagTeamFightLayer})
            if (engine::Node* open = shown(tag)) open->removeFromParentAndCleanup(true);
        // Clears the barracks, market and blacksmith sites by setting their build id to 0, so a
        // later case does not inherit a building it did not ask for.
        if (auto* builds = city->GetCityBuildsInfo(0))
            for (auto& [site, record] : *builds)
                if (record->buildId == 1004 || record->buildId == 1006 || record->buildId == 1009) record->buildId = 0;
    }
}

// The message bubble is shared: the quest screen's row selection leaves it anchored at its top left, and a refused
// jump still shows it centred on the window.
TEST_F(Activity, AJumpsMessageIsCentredAfterTheQuestScreenUsedTheBubble) {
    quests = hub->GetQuestDataManage();
    // No quest answers are delivered in this test, so the three loading flags are lowered by hand.
    quests->m_EventDataLoading = quests->m_QuestDataLoading = quests->m_MonarchDataLoading = false;
    for (int TID : {301, 302})
        holdGrowth(TID, QuestStatus_InProgress);
    auto* main = dynamic_cast<ccGameMainView*>(shown(kTagccGameMainView));
    ASSERT_NE(main, nullptr);
    main->getDownView()->buttonCallBack(main->getDownView()->getButton(2));
    auto* questView = dynamic_cast<DoQuestView*>(shown(kTagDoQuestView));
    ASSERT_NE(questView, nullptr);
    questView->showTab2();
    driver->frame();
    nextGameSecond();
    questView->SetCellImgStateByRow(1);
    PopupMessageView* bubble = PopupMessageView::GetsharedInstance();
    // These assertions prove the starting point: the bubble hangs on the quest screen with its
    // anchor at the top left. Without that state, the checks after the jump would say nothing
    // about its being undone.
    ASSERT_EQ(bubble->getParent(), questView);
    ASSERT_EQ(bubble->getAnchorPoint(), engine::Point(0, 1));

    // Level 29 is one below the limit of 30, so the jump is refused and has to show its message.
    setLord(5301, 29);
    ActivityView* view = openWindow();
    fill();
    view->gotoTaskView(12076);
    ASSERT_EQ(bubbleText(), "地下城危机四伏,请30级以后再来挑战!");
    const engine::Size win = engine::Director::shared()->getWinSize();
    EXPECT_EQ(bubble->getAnchorPoint(), engine::Point(0.5f, 0.5f));
    EXPECT_EQ(bubble->getPosition(), engine::Point(win.width / 2, win.height / 2));
    // The drawn box is checked as well as anchor and position. With the anchor still at (0, 1),
    // the same position would put the bubble's top left corner at the middle and its body to the
    // right and below.
    const engine::Rect drawn = bubble->boundingBox();
    EXPECT_FLOAT_EQ(drawn.getMidX(), win.width / 2);
    EXPECT_FLOAT_EQ(drawn.getMidY(), win.height / 2);
}

// The enhance jump finds the blacksmith window open: it neither builds a second one nor changes its tab.
TEST_F(Activity, TheEnhanceJumpLeavesAnOpenBlacksmithOnItsTab) {
    build(4, 1009, 1);
    BlacksmithLayer* smithy = BlacksmithLayer::create();
    GeneralLayerManager::getInstance()->AddLayerToCurScene(smithy, 2, kTagBlacksmithLayer);
    ActivityView* view = openWindow();
    // Calls the enhance jump directly instead of going through the task id, so just the handling
    // of the open blacksmith window is tested.
    view->openEnhance();
    EXPECT_EQ(shown(kTagBlacksmithLayer), smithy);
    EXPECT_EQ(smithy->getSelectedTab(), BlacksmithLayer::kSaleTab);
    // The enhance tab was not even created, so the jump did not switch to it and back.
    EXPECT_EQ(smithy->getIntensifyTab(), nullptr);
    // A lookup by tag yields one node and would hide a duplicate, so the siblings carrying the tag
    // are counted.
    int windows = 0;
    engine::Array* children = smithy->getParent()->getChildren();
    for (unsigned i = 0; i < children->count(); ++i)
        if (children->at<engine::Node>(i)->getTag() == kTagBlacksmithLayer) ++windows;
    EXPECT_EQ(windows, 1);
}

} // namespace
