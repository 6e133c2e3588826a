// The shared message bubble moves between screens with whatever anchor the last one gave it: the quest screen's
// rows leave it anchored at its top left. Each screen that shows it centred sets the centre anchor before placing
// it, so the bubble is drawn centred where that screen puts it. The bubble is no window: shown inside a popup or
// straight on the scene, it leaves the window under it its taps.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Engine/Array.h"
#include "Engine/EditBox.h"
#include "Engine/Layer.h"
#include "Engine/Menu.h"
#include "Engine/Node.h"
#include "Engine/Scene.h"
#include "Engine/ScrollView.h"
#include "Engine/SpriteFrame.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TableView.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/Modules/Quest/LivenessNetModule.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/ActivityLayer/ActivityTableViewCell.h"
#include "GameFramework/GameLayer/GameMainLayer/ActivityLayer/ActivityView.h"
#include "GameFramework/GameLayer/GameMainLayer/BackPackLayer/BatchUseItemView.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BKBatchSyntheticCemView.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BlacksmithLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/FarmLayer/CCFarmBtn.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BKDecomposeView.h"
#include "GameFramework/GameLayer/GameMainLayer/CardsRewardsLayer/CardsRewardsBTN.h"
#include "GameFramework/GameLayer/GameMainLayer/CardsRewardsLayer/CardsRewardsView.h"
#include "GameFramework/GameLayer/GameMainLayer/ChallengeView/SingleBattleDataView.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/ccGameMainDownView.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/ccGameMainView.h"
#include "GameFramework/GameLayer/GameMainLayer/PlayerKillLayer/PlayerKillLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/QuestLayer/DoQuestView.h"
#include "GameFramework/GameLayer/GameMainLayer/VIPLayer/GoldenEggView.h"
#include "GameFramework/GameLayer/GameMainLayer/VIPLayer/OneEggView.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupActiveAreaView.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupMessageView.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Tests/Support/LivenessAnswers.h"
#include "Tests/Support/QuestSession.h"
#include "Tests/Support/ShellRecorder.h"
#include "Tests/Support/StandardTouchCount.h"
#include "Tests/Support/TapEveryButton.h"
#include "Tools/AssetBuilder/PlistValue.h"

namespace {

using engine::Point;

// Ten lines of the bubble's wrapped text (three 10-letter words fill one 200-point line at size 12).
std::string tenLines() {
    std::string text;
    for (int word = 0; word < 30; ++word)
        text += (word ? " " : "") + std::string("abcdefghij");
    return text;
}

// The visible nodes under the node (itself first) in the order they are drawn: a node before its children, and
// children in their order.
void drawnInOrder(engine::Node* node, std::vector<engine::Node*>& order) {
    if (!node->isVisible()) return;
    order.push_back(node);
    if (engine::Array* children = node->getChildren())
        for (unsigned int i = 0; i < children->count(); ++i)
            drawnInOrder(children->at<engine::Node>(i), order);
}

// The visible nodes of the window drawn after the bubble (over it), the bubble's own nodes and those holding it left
// out; empty when the bubble is drawn above everything the window shows.
std::vector<std::string> drawnOverTheBubble(engine::Node* window) {
    engine::Node* bubble = PopupMessageView::GetsharedInstance();
    std::vector<engine::Node*> scene;
    drawnInOrder(GeneralLayerManager::getInstance()->getCurrScene(), scene);
    std::vector<engine::Node*> ofWindow;
    drawnInOrder(window, ofWindow);
    const auto at = [&](engine::Node* n) { return std::find(scene.begin(), scene.end(), n) - scene.begin(); };
    const auto within = [](engine::Node* n, engine::Node* holder) {
        for (; n; n = n->getParent())
            if (n == holder) return true;
        return false;
    };
    std::vector<std::string> over;
    if (at(bubble) == static_cast<long>(scene.size())) return {"the bubble is not drawn"};
    for (engine::Node* n : ofWindow)
        if (!within(n, bubble) && !within(bubble, n) && at(n) > at(bubble))
            over.push_back(testing_support::describeNode(n));
    return over;
}

class SharedBubble : public testing_support::QuestSession {
protected:
    void SetUp() override {
        QuestSession::SetUp();
        // Below the battlefield's level, set before the top bar is built, so that it announces no level-up.
        setLord(5301, 69);
        for (const char* name : {"main_quest_new.png", "main_quest_new2.png"}) // the bottom bar's quest button
            addFrame(name, 50, 40);
        enter();
        for (const char* name : {"copperBox", "silverBox", "goldBox", "flamegoldBox"})
            for (const char* ending : {"", "_grey", "_open"})
                addFrame(std::string(name) + ending + ".png", 60, 50);
        for (const char* name : {"activity_border.png", "activity_arr.png", "close.png", "close2.png",
                                 "exp_sbutton.png", "exp_sbutton2.png", "exp_sbutton_gray.png"})
            addFrame(name, 40, 20);
    }
    void TearDown() override {
        SingleBattleDataView::DestroyInstance();
        QuestSession::TearDown();
    }
    // The stone's hint and a reward's long description, written before the configuration loads.
    void addNames(assetbuilder::PlistValue& names) const override {
        QuestSession::addNames(names);
        using assetbuilder::PlistValue;
        assets->write("LocalPlist/ProDescribe.plist",
                      PlistValue::dictionary()
                          .set("26010", PlistValue::dictionary().set("Describe", "Breaks pieces"))
                          .set("26014", PlistValue::dictionary().set("Describe", tenLines().c_str())));
    }
    static engine::Node* scene() { return GeneralLayerManager::getInstance()->getCurrScene(); }
    static void addFrame(const std::string& name, float w, float h) {
        engine::SpriteFrame* frame = engine::SpriteFrame::createWithTexture(nullptr, engine::Rect(0, 0, w, h));
        engine::SpriteFrameCache::shared()->addSpriteFrame(frame, name);
    }
    // The activity window with one task, filled by its snapshot.
    ActivityView* activityWith(int task) {
        ActivityView* view = ActivityView::create();
        addScreen(view, kTagActivityView);
        settle();
        handTo(LivenessNetModule::GetsharedInstance(), 4129, 2,
               testing_support::livenessSnapshot(40, {{task, 0, 10, 0, 1}}, {{26101, 30, 0, {{6, 100}}}}));
        CustomIndicator::sharedInstance()->StopRunning();
        settle();
        return view;
    }
    static ActivityTableViewCell* onlyRow(ActivityView* view) {
        engine::Node* rows = view->getTaskList()->getContainer();
        for (unsigned int i = 0; i < rows->getChildren()->count(); ++i)
            if (auto* row = dynamic_cast<ActivityTableViewCell*>(rows->getChildren()->objectAtIndex(i))) return row;
        return nullptr;
    }
    static ccGameMainView* mainView() { return dynamic_cast<ccGameMainView*>(screen(kTagccGameMainView)); }
    // The quest screen as the main screen's quest button opens it, on its growth tab with two quests.
    DoQuestView* questsOnGrowthTab() {
        quests->m_EventDataLoading = quests->m_QuestDataLoading = quests->m_MonarchDataLoading = false;
        for (int TID : {301, 302})
            holdGrowth(TID, QuestStatus_InProgress);
        tap(mainView()->getDownView()->getButton(2));
        settle();
        auto* view = dynamic_cast<DoQuestView*>(screen(kTagDoQuestView));
        if (!view) return nullptr;
        tap(view->getTabButton(1));
        nextGameSecond();
        return view;
    }
    // What the quest screen's row selection leaves: the bubble shown on a screen of its own, anchored top left.
    void leaveAnchoredTopLeft() {
        rememberScene();
        PopupMessageView* bubble = PopupMessageView::GetsharedInstance();
        if (bubble->getParent()) bubble->removeFromParentAndCleanup(false);
        engine::Layer* quests = engine::Layer::create();
        scene()->addChild(quests, 2);
        bubble->setMessage("Quest");
        bubble->setAnchorPoint(Point(0, 1));
        bubble->setLocation(Point(160, 200));
        bubble->showAlertView();
        quests->addChild(bubble, 1);
    }
    // The scene's children as they are, which closeAll keeps.
    void rememberScene() {
        m_before.clear();
        if (engine::Array* children = scene()->getChildren())
            for (unsigned int i = 0; i < children->count(); ++i)
                m_before.emplace_back(children->at<engine::Node>(i));
    }
    // The bubble hidden and taken off, and the screens the row added gone again.
    void closeAll() {
        PopupMessageView* bubble = PopupMessageView::GetsharedInstance();
        bubble->dismissAlertView();
        if (bubble->getParent()) bubble->removeFromParentAndCleanup(false);
        std::vector<engine::RefPtr<engine::Node>> added;
        if (engine::Array* children = scene()->getChildren())
            for (unsigned int i = 0; i < children->count(); ++i) {
                engine::Node* child = children->at<engine::Node>(i);
                bool old = false;
                for (const auto& kept : m_before)
                    old = old || kept.get() == child;
                if (!old) added.emplace_back(child);
            }
        for (const auto& node : added)
            node->removeFromParentAndCleanup(true);
    }

    // The scene's children before a row, held so that none of them can go and leave its address to a newcomer.
    std::vector<engine::RefPtr<engine::Node>> m_before;
    // The presses of a row's own button.
    class Presses : public engine::Object {
    public:
        void pressed(engine::Object*) { ++count; }
        int count = 0;
    } m_presses;
};

TEST_F(SharedBubble, EachScreenDrawsTheBubbleCentredWhereItPutsItWhateverAnchorItCameWith) {
    const struct {
        const char* screen;
        // Shows the bubble; gives the node it is drawn in.
        std::function<engine::Node*()> show;
        Point centre;
    } rows[] = {
        {"a message area at (145, 7)",
         [] {
             engine::Layer* host = engine::Layer::create();
             scene()->addChild(host, 2);
             PopupActiveAreaView* area = PopupActiveAreaView::areaWithFrame(Point(145, 7), engine::Size(55, 25));
             area->setMessage("Gold", host);
             host->addChild(area, 1);
             area->popUpMessage();
             return static_cast<engine::Node*>(host);
         },
         Point(140, 22)},
        {"the decomposition tab's stone hint",
         [] {
             BKDecomposeView* tab = BKDecomposeView::create();
             GeneralLayerManager::getInstance()->AddLayerToCurScene(tab, 2, 6);
             tab->pressHint();
             return tab->getParent();
         },
         Point(130, 110)},
        {"the batch synthesis past its largest number",
         [] {
             BKBatchSyntheticCemView* popup = BKBatchSyntheticCemView::create();
             GeneralLayerManager::getInstance()->AddLayerToCurScene(popup, 2, kTagBKBatchSyntheticCemView);
             popup->initData(21011, 11);
             popup->getCountBox()->setText("3");
             popup->BtnUsePressed();
             return static_cast<engine::Node*>(popup);
         },
         Point(210, 160)},
        {"the sky city floor's reward tip, ten lines high",
         [] {
             SingleBattleDataView* popup = SingleBattleDataView::GetsharedInstance();
             engine::Node* reward = engine::Node::create();
             reward->setTag(26014);
             popup->ShowTipsAction(reward);
             return static_cast<engine::Node*>(popup);
         },
         Point(240, 160)},
    };
    PopupMessageView* bubble = PopupMessageView::GetsharedInstance();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.screen);
        leaveAnchoredTopLeft();
        engine::Node* shownIn = row.show();
        EXPECT_TRUE(bubble->isShowing());
        EXPECT_EQ(bubble->getParent(), shownIn);
        EXPECT_EQ(bubble->getAnchorPoint(), Point(0.5f, 0.5f));
        EXPECT_EQ(bubble->getPosition(), row.centre);
        const engine::Rect drawn = bubble->boundingBox();
        EXPECT_FLOAT_EQ(drawn.getMidX(), row.centre.x);
        EXPECT_FLOAT_EQ(drawn.getMidY(), row.centre.y);
        closeAll();
    }
}

// While the bubble shows, the window that showed it (or the window under it on the scene) keeps its taps: the batch
// synthesis popup refusing too many closes at a tap on its Cancel, and a screen's button under a bubble shown
// straight on the scene acts; neither tap goes on to the maps.
TEST_F(SharedBubble, WhileTheBubbleShowsTheWindowUnderItKeepsItsTaps) {
    const struct {
        const char* what;
        // Shows the bubble over a window; gives the button of that window to tap and tells whether it acted.
        std::function<engine::Node*()> show;
        std::function<bool()> acted;
    } rows[] = {
        {"the batch synthesis popup past its largest number",
         [this] {
             BKBatchSyntheticCemView* popup = BKBatchSyntheticCemView::create();
             GeneralLayerManager::getInstance()->AddLayerToCurScene(popup, 2, kTagBKBatchSyntheticCemView);
             popup->initData(21011, 11);
             popup->getCountBox()->setText("3");
             settle();
             tap(popup->getSynthesisButton());
             return static_cast<engine::Node*>(popup->getCancelButton());
         },
         [this] {
             settle();
             return screen(kTagBKBatchSyntheticCemView) == nullptr;
         }},
        {"a screen under a bubble shown on the scene",
         [this] {
             engine::Layer* window = engine::Layer::create();
             GeneralLayerManager::getInstance()->AddLayerToCurScene(window, 2, 20);
             CCMenuItemButton* button = CCMenuItemButton::itemFromFrame(
                 "button.png", nullptr, nullptr, &m_presses, engine::menuSelector(&Presses::pressed));
             button->setPosition(Point(100, 100));
             window->addChild(engine::Menu::create(button, nullptr));
             PopupMessageView* bubble = PopupMessageView::GetsharedInstance();
             bubble->setMessage("Shown on the scene");
             bubble->setAnchorPoint(Point(0.5f, 0.5f));
             bubble->setLocation(Point(240, 250));
             bubble->showAlertView();
             scene()->addChild(bubble, 4);
             return static_cast<engine::Node*>(button);
         },
         [this] { return m_presses.count == 1; }},
    };
    PopupMessageView* bubble = PopupMessageView::GetsharedInstance();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        rememberScene();
        m_presses.count = 0;
        testing_support::StandardTouchCount under;
        engine::Node* button = row.show();
        ASSERT_TRUE(bubble->isShowing());
        tap(button);
        EXPECT_TRUE(bubble->isShowing()) << "a tap off the bubble leaves it";
        EXPECT_TRUE(row.acted());
        EXPECT_EQ(under.began, 0) << "the tap went on to the maps";
        closeAll();
    }
}

// Every place that shows the bubble from a window of its own, shown by its real trigger: the bubble is drawn above
// everything that window shows, and a control (of the window, or of the main screen once a closing window has gone)
// still acts under it.
TEST_F(SharedBubble, EachPlaceDrawsTheBubbleAboveTheWindowThatShowedItWhoseControlsStillAct) {
    const struct {
        const char* place;
        // Opens the window; gives it.
        std::function<engine::Node*()> open;
        // The control whose tap shows the bubble.
        std::function<engine::Node*(engine::Node* window)> trigger;
        // The control to tap while the bubble shows, and whether it acted.
        std::function<engine::Node*(engine::Node* window)> control;
        std::function<bool(engine::Node* window)> acted;
    } rows[] = {
        {"the activity window's jump refused below level 70 (the window slides out, the main screen's button acts)",
         [this] { return static_cast<engine::Node*>(activityWith(12078)); },
         [](engine::Node* window) {
             ActivityTableViewCell* row = onlyRow(static_cast<ActivityView*>(window));
             return row ? static_cast<engine::Node*>(row->getGoButton()) : nullptr;
         },
         [this](engine::Node*) {
             settle();
             return static_cast<engine::Node*>(mainView()->getDownView()->getButton(2));
         },
         [this](engine::Node*) {
             settle();
             return screen(kTagActivityView) == nullptr && screen(kTagDoQuestView) != nullptr;
         }},
        {"the quest screen's selected row", [this] { return static_cast<engine::Node*>(questsOnGrowthTab()); },
         [](engine::Node* window) {
             return static_cast<engine::Node*>(static_cast<DoQuestView*>(window)->getTableView()->cellAtIndex(1));
         },
         [](engine::Node* window) {
             return static_cast<engine::Node*>(static_cast<DoQuestView*>(window)->getTabButton(2));
         },
         [this](engine::Node* window) {
             nextGameSecond();
             return static_cast<DoQuestView*>(window)->getShownKind() == 2;
         }},
        {"the blacksmith's decomposition hint",
         [this] {
             auto* smithy = open<BlacksmithLayer>(kTagBlacksmithLayer, build(9, 1009, 3));
             CustomIndicator::sharedInstance()->StopRunning();
             tap(smithy->getTabButton(BlacksmithLayer::kDecomposeTab));
             CustomIndicator::sharedInstance()->StopRunning();
             return static_cast<engine::Node*>(smithy);
         },
         [](engine::Node* window) {
             return static_cast<engine::Node*>(
                 static_cast<BlacksmithLayer*>(window)->getDecomposeTab()->getHintButton());
         },
         [](engine::Node* window) {
             return static_cast<engine::Node*>(
                 static_cast<BlacksmithLayer*>(window)->getTabButton(BlacksmithLayer::kSaleTab));
         },
         [](engine::Node* window) {
             return static_cast<BlacksmithLayer*>(window)->getSelectedTab() == BlacksmithLayer::kSaleTab;
         }},
        {"the batch use popup holding fewer than asked",
         [this] {
             hub->GetPlayStorageDataPointer()->AddGood(20200, 5);
             auto* popup = BatchUseItemView::create();
             addSettled(popup, kTagBatchUseItemView);
             popup->initData(20200, 5);
             popup->getCountBox()->setText("6");
             return static_cast<engine::Node*>(popup);
         },
         [](engine::Node* window) {
             return static_cast<engine::Node*>(static_cast<BatchUseItemView*>(window)->getActionButton());
         },
         [](engine::Node* window) {
             auto* popup = static_cast<BatchUseItemView*>(window);
             popup->getCountBox()->setText("5");
             return static_cast<engine::Node*>(popup->getActionButton());
         },
         [](engine::Node*) {
             const auto sent = testing_support::sentCommandNames();
             return std::find(sent.begin(), sent.end(), "4112/32") != sent.end();
         }},
        {"the card-flip screen pressed without a flip left",
         [this] {
             addFrame("cards.png", 60, 80);
             addFrame("goods_bg.png", 50, 50);
             for (int i = 0; i < 10; ++i)
                 addFrame("Cyclecards" + std::to_string(i) + ".png", 70, 90);
             addSettled(PlayerKillLayer::create(), kTagPlayerKillLayer);
             // The offer the server pushes while the arena is open: price 0, no flip left, one goods in the pool.
             deliver(4104, 80, [](CommandMessage& m) {
                 for (short value : {0, 0, 0, 1})
                     m.WriteShort(value);
                 m.WriteInt(20102);
                 m.WriteInt(2);
             });
             driver->runFor(0.6);
             settle();
             return screen(kTagCardsRewardsView);
         },
         [](engine::Node* window) {
             return static_cast<engine::Node*>(static_cast<CardsRewardsView*>(window)->getCard(2)->getCardButton());
         },
         [](engine::Node* window) {
             return static_cast<engine::Node*>(static_cast<CardsRewardsView*>(window)->getCloseButton());
         },
         [this](engine::Node*) {
             driver->runFor(0.5);
             return screen(kTagCardsRewardsView) == nullptr;
         }},
        {"the golden egg tapped without a hammer (through the global helper)",
         [this] {
             for (const char* name : {"goldEgg.png", "jadeEgg.png"})
                 addFrame(name, 60, 55);
             auto* eggs = GoldenEggView::create();
             addSettled(eggs, kTagGoldenEggView);
             return static_cast<engine::Node*>(eggs);
         },
         [](engine::Node* window) {
             return static_cast<engine::Node*>(static_cast<GoldenEggView*>(window)->getEgg(0)->getEggButton());
         },
         [](engine::Node* window) {
             return static_cast<engine::Node*>(static_cast<GoldenEggView*>(window)->getCloseButton());
         },
         [this](engine::Node*) {
             settle();
             return screen(kTagGoldenEggView) == nullptr;
         }},
    };
    PopupMessageView* bubble = PopupMessageView::GetsharedInstance();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.place);
        rememberScene();
        engine::RefPtr<engine::Node> window(row.open());
        ASSERT_TRUE(window);
        engine::Node* trigger = row.trigger(window.get());
        ASSERT_NE(trigger, nullptr);
        testing_support::ShellRecorder::clear();
        tap(trigger);
        ASSERT_TRUE(bubble->isShowing()) << "the trigger shows the bubble";
        EXPECT_EQ(drawnOverTheBubble(window.get()), std::vector<std::string>{}) << "drawn over the bubble";
        engine::Node* control = row.control(window.get());
        ASSERT_NE(control, nullptr);
        ASSERT_TRUE(bubble->isShowing());
        tap(control);
        EXPECT_TRUE(row.acted(window.get())) << "the control acts while the bubble shows";
        CustomIndicator::sharedInstance()->StopRunning();
        closeAll();
    }
}

} // namespace
