// The target chooser: opened by the set-up tab's target button once the ratings have arrived (one
// registration of the notification, the first handler kept), its tabs for each expedition type and liveness
// task, the player lists asked for once and reloaded later, the profiles it waits for, and its close, after
// which no answer reaches it.
#include <gtest/gtest.h>

#include "Engine/Array.h"
#include "Engine/NodeDump.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfoQueueDataManage.h"
#include "GameFramework/GameClass/Modules/Military/CPlayMilitaryRelation.h"
#include "GameFramework/GameLayer/GameMainLayer/ActivityLayer/ActivityView.h"
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/ExpAlliance.h"
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/ExpTargetLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/TargetBosses.h"
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/TargetDeclared.h"
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/TargetEnemy.h"
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/TargetMonster.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "Tests/GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/ExpeditionFixture.h"

namespace {

using expedition_testing::ExpeditionSession;
using testing_support::bodyOf;

// An empty string stands both for a null button and for a title that is not a LabelTTF, so a wrong
// button fails the comparison with the expected text instead of crashing the test.
std::string titleOf(CCMenuItemButton* button) {
    auto* label = button ? dynamic_cast<engine::LabelTTF*>(button->getTitle()) : nullptr;
    return label ? label->getString() : "";
}

// Each test starts with the expedition window open and slid in, and with the requests and sounds
// of that opening forgotten, so what is recorded afterwards belongs to the chooser. tab() and
// chooser() look up their object at each call. That matters because forTask replaces the window,
// and because the chooser comes and goes during a test.
class Chooser : public ExpeditionSession {
protected:
    void SetUp() override {
        ExpeditionSession::SetUp();
        window = openWindow();
        // The march list request made at opening is not answered here and would leave the busy
        // indicator running. With it stopped, a later busy() tells of the ratings or profile
        // request under test.
        CustomIndicator::sharedInstance()->StopRunning();
        relations = hub->GetPlayMilitaryRelationPointer();
    }
    ExpTargetLayer* chooser() const { return dynamic_cast<ExpTargetLayer*>(screen(kTagExpTargetLayer)); }
    // The target button, then the ratings' answer.
    ExpTargetLayer* pressTarget() {
        // The press has to come before the answer, because it is the press that registers the
        // window for the ratings. The result is null when the chosen expedition type opens no
        // chooser.
        tab()->targetButtonCallBack(tab()->getTargetButton());
        ratings({{14001, 3}});
        return chooser();
    }
    ExpOptionLayer* tab() const { return window->getOptionLayer(); }
    ExpeditionLayer* forTask(LivenessTaskID task) {
        // An open window would keep the task from making a new one, so the old one goes first. If
        // the task opens nothing, the cast leaves window null, and neither tab() nor another
        // forTask may follow; the one such case in the table below therefore stands last.
        GeneralLayerManager::getInstance()->closeLayer(window, true);
        ActivityView* activity = ActivityView::create();
        activity->openAction(task);
        window = dynamic_cast<ExpeditionLayer*>(screen(kTagExpeditionLayer));
        return window;
    }
    static std::vector<unsigned char> kind(int value) {
        // The expected body goes through the same message writer as a real request, so comparing
        // it with a sent body is a comparison of bytes.
        return bodyOf([=](CommandMessage& m) { m.WriteUByte(static_cast<unsigned char>(value)); });
    }

    // Borrowed from the scene, and replaced by forTask.
    ExpeditionLayer* window = nullptr;
    CPlayMilitaryRelation* relations = nullptr;
};

TEST_F(Chooser, TheTargetButtonOpensTheChooserOnceTheRatingsArrive) {
    tab()->targetButtonCallBack(tab()->getTargetButton());
    // Action 60 is the request that ratings() answers with action 61.
    EXPECT_EQ(names(testing_support::sentCommands()), std::vector<std::string>{"4110/60"});
    EXPECT_TRUE(busy());
    EXPECT_EQ(chooser(), nullptr);
    ratings({{14001, 3}});
    ExpTargetLayer* opened = chooser();
    ASSERT_NE(opened, nullptr);
    // One window lies over the other: the expedition window has order 2 and the chooser 4.
    EXPECT_EQ(opened->getZOrder(), 4);
    EXPECT_FALSE(window->isVisible());
    const char* titles[] = {"普通怪", "精英怪", "仇人", "已宣战"};
    for (int i = 0; i < ExpTargetLayer::kTabCount; ++i)
        EXPECT_EQ(titleOf(opened->getTabButton(i)), titles[i]);
    EXPECT_EQ(opened->getShownList(), opened->getMonsterList());
    EXPECT_EQ(opened->getBossList(), nullptr) << "made on first use";
    EXPECT_EQ(sounds(), std::vector<std::string>{"Sound_Android/click.ogg"});
    // The chooser is the module's view delegate while it is open, so it has to give that place up
    // when it goes; the two closing tests check this.
    EXPECT_EQ(military->GetViewDelegate(), static_cast<ViewShowRefreshDelegate*>(opened));

    // Later ratings open no second chooser.
    ratings({});
    // A second chooser would carry the same tag, and a lookup that returns one node could not
    // reveal it, so the scene's children are counted.
    int choosers = 0;
    for (engine::Object* child : *GeneralLayerManager::getInstance()->getCurrScene()->getChildren())
        choosers += static_cast<engine::Node*>(child)->getTag() == kTagExpTargetLayer;
    EXPECT_EQ(choosers, 1);
}

TEST_F(Chooser, TheDestroyTypeOpensTheDeclaredTabWithTheMonsterTabsClosed) {
    // Type buttons run from 0: plunder, destroy, support. The requests and sounds of this choice
    // are dropped before the target button is pressed.
    tab()->radioButtonCallBack(tab()->getTypeButton(1));
    forget();
    ExpTargetLayer* opened = pressTarget();
    ASSERT_NE(opened, nullptr);
    EXPECT_TRUE(opened->areTabsDisabled());
    EXPECT_EQ(opened->getShownList(), opened->getDeclaredList());
    auto sent = testing_support::sentCommands();
    // The second request comes from the chooser itself, which opens on the declared tab and so
    // needs that list at once.
    ASSERT_EQ(names(sent), (std::vector<std::string>{"4110/60", "4110/42"}));
    EXPECT_EQ(sent[1].body, kind(1));
    // Run again after each change of tab, since switching must not open the monster tabs again.
    // The ASSERT inside leaves the lambda and not the test, so the later steps still run if an
    // image is missing.
    const auto closed = [&] {
        for (int i = 0; i < 2; ++i) {
            CCMenuItemButton* monsters = opened->getTabButton(i);
            EXPECT_FALSE(monsters->isEnabled()) << i;
            auto* normal = dynamic_cast<engine::Sprite*>(monsters->getNormalImage());
            ASSERT_NE(normal, nullptr);
            EXPECT_EQ(normal->getResourceName(), "shop_inside_2_gray.png") << i;
        }
    };
    closed();

    // The first press of the foe tab asks for the foes twice: the list's view and the chooser.
    forget();
    opened->tabButtonCallBack(opened->getTabButton(2));
    sent = testing_support::sentCommands();
    ASSERT_EQ(names(sent), (std::vector<std::string>{"4110/5", "4110/5"}));
    EXPECT_EQ(sent[0].body, kind(0));
    EXPECT_EQ(sent[1].body, kind(0));
    closed();

    // Later presses only reload.
    forget();
    opened->tabButtonCallBack(opened->getTabButton(3));
    opened->tabButtonCallBack(opened->getTabButton(2));
    EXPECT_TRUE(testing_support::sentCommands().empty());
    // Each list was filled once before these two presses, and each press reloads one of them. A
    // count of 1 therefore also shows that the first fill is not counted as a reload.
    EXPECT_EQ(opened->getEnemyList()->getReloadCount(), 1);
    EXPECT_EQ(opened->getDeclaredList()->getReloadCount(), 1);
    closed();
}

TEST_F(Chooser, TheSupportTypeShowsTheAllianceTabInstead) {
    tab()->radioButtonCallBack(tab()->getTypeButton(2));
    // Null is the expected result here: the ratings do arrive, but the window answers them by
    // switching to its own alliance tab and stays visible.
    EXPECT_EQ(pressTarget(), nullptr);
    EXPECT_EQ(window->getShownTab(), window->getAllianceLayer());
    EXPECT_TRUE(window->isVisible());
}

TEST_F(Chooser, TheFirstRegistrationForTheRatingsStaysInForce) {
    ExpeditionLayer* elite = forTask(LivenessTask_EliteMonster);
    ASSERT_NE(elite, nullptr);
    // This is the second registration. The window is still of the plunder type, for which the
    // button's own handler would show the monster list, so the boss list below tells which of the
    // two handlers ran.
    tab()->targetButtonCallBack(tab()->getTargetButton());
    ratings({});
    ASSERT_NE(chooser(), nullptr);
    EXPECT_EQ(chooser()->getShownList(), chooser()->getBossList()) << "the task's handler, registered first";
}

TEST_F(Chooser, LivenessTasksLeadToTheirTabs) {
    const struct {
        LivenessTaskID task;
        int shownTab; // -1: no chooser
        // Declared war and destroy both lead to tab 3. They differ in the expedition type, 0
        // against 1, and in whether the monster tabs are closed.
        bool destroy;
    } cases[] = {{LivenessTask_Expedition, 0, false},
                 {LivenessTask_EliteMonster, 1, false},
                 {LivenessTask_DeclaredWar, 3, false},
                 {LivenessTask_Destroy, 3, true},
                 {static_cast<LivenessTaskID>(12071), -1, false}};
    for (const auto& c : cases) {
        // The chooser of the round before has to go, or the lookup by tag would find it and the
        // check that no chooser exists yet would fail.
        if (engine::Node* old = screen(kTagExpTargetLayer)) GeneralLayerManager::getInstance()->closeLayer(old, true);
        ExpeditionLayer* opened = forTask(c.task);
        if (c.shownTab < 0) {
            EXPECT_EQ(opened, nullptr) << "other tasks open nothing";
            continue;
        }
        ASSERT_NE(opened, nullptr) << c.task;
        EXPECT_EQ(opened->getFromActivityView(), c.task);
        EXPECT_EQ(opened->getExpeditionType(), c.destroy ? 1 : 0) << c.task;
        EXPECT_EQ(chooser(), nullptr) << "the chooser waits for the ratings";
        // The target button is not pressed in this loop: the task has already registered the
        // window for the ratings. An answer with no entries is enough to open the chooser.
        ratings({});
        ExpTargetLayer* shown = chooser();
        ASSERT_NE(shown, nullptr) << c.task;
        EXPECT_FALSE(opened->isVisible());
        EXPECT_FALSE(shown->getTabButton(c.shownTab)->isEnabled()) << c.task << " shows tab " << c.shownTab;
        EXPECT_TRUE(shown->getTabButton(c.shownTab)->isSelected()) << c.task;
        EXPECT_EQ(shown->areTabsDisabled(), c.destroy) << c.task;
    }
}

TEST_F(Chooser, RefreshingAsksForTheProfilesThePlayerListsLack) {
    ExpTargetLayer* opened = pressTarget();
    // The first showing of the foe list sends requests of its own. They are made here so that
    // forget() can drop them before the refresh is measured.
    opened->tabButtonCallBack(opened->getTabButton(2));
    // Foe 801 has no cached profile yet, which is what makes the refresh wait.
    relations->AddEnemyPlayer(801, 1);
    forget();
    opened->RefreshView();
    EXPECT_TRUE(busy());
    PlayerInfoQueueDataManage* queue =
        PlayerInfoQueueDataManage::GetsharedInstance(PlayerInfoQueueDataManageType_Immediate);
    EXPECT_EQ(queue->getDelegate(), static_cast<PlayerInfoQueueInitDelegate*>(opened));
    EXPECT_EQ(names(testing_support::sentCommands()), std::vector<std::string>{"4114/20"});
    // Read after the refresh and before the profile arrives, so the next reload counted is the one
    // that the queue's completion causes.
    const int reloads = opened->getEnemyList()->getReloadCount();
    // The test plays the server's part: the profile goes into the cache first, and then the queue
    // tells its delegate to go on.
    profile(801, "Foe");
    queue->PlayerInfoDataInitComplete();
    EXPECT_FALSE(busy());
    EXPECT_EQ(opened->getEnemyList()->getReloadCount(), reloads + 1) << "the visible list";

    // With every foe cached the list reloads at once.
    forget();
    opened->RefreshView();
    EXPECT_FALSE(busy());
    EXPECT_TRUE(testing_support::sentCommands().empty());
    EXPECT_EQ(opened->getEnemyList()->getReloadCount(), reloads + 2);
}

TEST_F(Chooser, ClosingShowsTheWindowAtOnceAndLeavesNoDelegate) {
    ExpTargetLayer* opened = pressTarget();
    // The reference keeps the chooser alive through the whole close. The delegates found empty
    // below were therefore cleared by closing and not by the destructor.
    engine::RefPtr<ExpTargetLayer> held(opened);
    PlayerInfoQueueDataManage* queue =
        PlayerInfoQueueDataManage::GetsharedInstance(PlayerInfoQueueDataManageType_Immediate);
    // Set by hand, because no profile is being waited for in this test.
    queue->setDelegate(opened);
    forget();
    opened->closeButtonCallBack(nullptr);
    EXPECT_TRUE(window->isVisible()) << "while the chooser still slides out";
    EXPECT_EQ(queue->getDelegate(), nullptr);
    EXPECT_EQ(sounds(), std::vector<std::string>{"Sound_Android/click.ogg"});
    settle();
    EXPECT_EQ(screen(kTagExpTargetLayer), nullptr);
    EXPECT_EQ(military->GetViewDelegate(), nullptr);
    // A later relation answer reaches the window only.
    answer(43, [](CommandMessage& m) {
        // No expectation follows; the test passes if the answer is handled quietly with the
        // chooser out of the scene.
        m.WriteByte(1);
        m.WriteShort(0);
        m.WriteShort(0);
    });
}

TEST_F(Chooser, AChooserRemovedByAChoiceIsNoDelegateOfTheQueue) {
    ExpTargetLayer* opened = pressTarget();
    opened->tabButtonCallBack(opened->getTabButton(2));
    relations->AddEnemyPlayer(802, 1);
    opened->RefreshView();
    PlayerInfoQueueDataManage* queue =
        PlayerInfoQueueDataManage::GetsharedInstance(PlayerInfoQueueDataManageType_Immediate);
    // Without this the null found after the removal would prove nothing.
    ASSERT_EQ(queue->getDelegate(), static_cast<PlayerInfoQueueInitDelegate*>(opened));
    // Unlike the close button, this removes the chooser directly and nothing holds it. The short
    // run lets the pool drain and the chooser be destroyed, so both delegates must be empty by
    // then.
    GeneralLayerManager::getInstance()->closeLayer(opened, true);
    driver->runFor(0.1);
    EXPECT_EQ(queue->getDelegate(), nullptr);
    EXPECT_EQ(military->GetViewDelegate(), nullptr);
    queue->PlayerInfoDataInitComplete(); // reaches nobody
    answer(6, [](CommandMessage& m) {
        m.WriteByte(0);
        m.WriteShort(0);
    });
}

} // namespace
