// The city main screen as the controller shows it: its place in the city scene, its panels and their order,
// the nine preloaded effects, the once-a-second refresh through the screen manager in its fixed order, and the
// calls the rest of the program makes on it.
#include <gtest/gtest.h>

#include <vector>

#include "Engine/Array.h"
#include "Engine/Sprite.h"
#include "GameFramework/GameClass/GeneralClass/CRightUINewTypeDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/CPropertyTimerModule.h"
#include "GameFramework/GameClass/Modules/Quest/LivenessDataModule.h"
#include "GameFramework/GameLayer/GameMainLayer/FarmLayer/CCFarmBtn.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/BuffView.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/ccGameMainDownView.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/ccGameMainRightView.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/ccGameMainUpView.h"
#include "GameFramework/GameLayer/GameMainLayer/LordLayer/LevelUpView.h"
#include "GameFramework/GameLayer/GameMainLayer/NoviceGuide/NoviceGuide.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "Tests/GameFramework/GameLayer/GameMainLayer/GameMainView/MainViewFixture.h"

using namespace main_view_test;
using engine::Point;

namespace {

// Drives the city main screen through the scene the controller builds, so panels, preloads and
// requests come from the same entry path as in play. The preload test reads the shared audio
// engine's recorded calls. The refresh tests change lord and city values after entry and let one
// manager update, or a game second, carry them to the panels. Because the level announcements
// share one popup, its final text reveals which panel refreshed last. The remaining tests call the
// main view and check that quest alerts and mail counts reach the child panels, and that a due
// guide starts on entry.
class MainScreen : public MainViewTest {
protected:
    // Keeps the order in which the calls were recorded, so comparing the result with a list checks
    // sequence and duplicates as well as names.
    static std::vector<std::string> preloads() {
        std::vector<std::string> paths;
        for (const auto& call : engine::AudioEngine::shared()->calls())
            if (call.call == engine::AudioEngine::Call::PreloadEffect) paths.push_back(call.path);
        return paths;
    }
};

TEST_F(MainScreen, EnteringTheCityShowsTheScreenWithItsPanelsInOrder) {
    ccGameMainView* view = enterCity();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getZOrder(), 1);
    EXPECT_EQ(view->getContentSize(), engine::Size(480, 320));
    EXPECT_EQ(view->getAnchorPoint(), Point(0.5f, 0.5f));
    EXPECT_FALSE(view->isIgnoreAnchorPointForPosition());
    EXPECT_EQ(view->getPosition(), Point(240, 160));
    EXPECT_FALSE(view->isTouchEnabled());

    const std::vector<engine::Node*> panels = {view->getUpView(), view->getDownView(), view->getLeftView(),
                                               view->getRightView()};
    ASSERT_EQ(view->getChildrenCount(), 4u);
    // With every panel at z 0, z cannot tell them apart; the index in the child array is what
    // fixes their order.
    for (unsigned i = 0; i < 4; ++i) {
        EXPECT_EQ(view->getChildren()->objectAtIndex(i), panels[i]) << i;
        EXPECT_EQ(panels[i]->getZOrder(), 0);
        EXPECT_EQ(panels[i]->getTag(), -1);
    }
    EXPECT_EQ(view->getBuffView()->getParent(), view->getUpView());
    EXPECT_EQ(view->getBuffView()->getZOrder(), 1);
    // The leading spaces in the searched text stand for depth, two more for each level, so these
    // checks cover nesting as well as names.
    const std::string tree = driver->dump();
    EXPECT_NE(tree.find("  ccGameMainView tag=100 z=1"), std::string::npos) << tree;
    EXPECT_NE(tree.find("    ccGameMainUpView tag=-1 z=0"), std::string::npos);
    EXPECT_NE(tree.find("      BuffView tag=-1 z=1"), std::string::npos);

    EXPECT_EQ(preloads(), (std::vector<std::string>{
                              "Sound_Android/research.ogg", "Sound_Android/buy.ogg", "Sound_Android/build.ogg",
                              "Sound_Android/item_swap.ogg", "Sound_Android/level_up.ogg", "Sound_Android/use_buff.ogg",
                              "Sound_Android/resource.ogg", "Sound_Android/applaus.ogg", "Sound_Android/yield.ogg"}));
    // The request finishes asynchronously; the web host's list is read only after it has settled.
    ASSERT_TRUE(settleRequests());
    ASSERT_EQ(web.requests().size(), 1u) << "the announcement list is asked for";
    EXPECT_EQ(web.requests()[0].target, announcementTarget());
}

TEST_F(MainScreen, TheRefreshRunsTopBarRightPanelBottomBarThenTheEffectRow) {
    // These levels must be in place before entry: the panels take them as their starting point,
    // and only a later difference counts as a rise.
    lord(5301, 3);
    city(5010, 2);
    city(5011, 1000);
    ccGameMainView* view = enterCity();
    ASSERT_NE(view, nullptr);
    // The lord and the castle both rise; the bottom bar's announcement comes after the top bar's.
    lord(5301, 4);
    city(5010, 3);
    city(5231, 0);
    auto* effect = new PropertyTimeStruct();
    effect->effectId = 20101;
    effect->remainTime = 60;
    hub()->GetProTimerPointer()->AddTimerList(effect);

    GeneralLayerManager::getInstance()->Update();
    // Both rises write into the same popup. Two sounds prove that both were announced, while type
    // 2 and the castle title prove that the bottom bar wrote last.
    auto* popup = dynamic_cast<LevelUpView*>(screen(kTagLevelUpView));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getType(), 2);
    EXPECT_EQ(popup->getTitle(), "城堡升级!");
    EXPECT_EQ(effectCount(kLevelUpSound), 2);
    EXPECT_EQ(view->getUpView()->getLordLevel(), 4);
    EXPECT_EQ(view->getDownView()->getCastleLevel(), 3);
    EXPECT_EQ(hub()->GetRightNewTypeData()->getClientTypeCount(ccGameMainRightView::kLivenessType), 1);
    EXPECT_EQ(view->getBuffView()->getChildrenCount(), 3u) << "the first refresh builds the row";
}

TEST_F(MainScreen, AGameSecondInTheCityRefreshesTheScreen) {
    ccGameMainView* view = enterCity();
    ASSERT_NE(view, nullptr);
    lord(5301, 9);
    // The controller's game second comes once its clock is more than a whole second past its mark.
    driver->runFor(2.2, 1.0 / 15);
    EXPECT_EQ(view->getUpView()->getLordLevel(), 9);
    EXPECT_EQ(effectCount(kLevelUpSound), 1);
}

TEST_F(MainScreen, QuestAlertsAndNewMailReachTheirPanels) {
    ccGameMainView* view = enterCity();
    ASSERT_NE(view, nullptr);
    // Any non-zero count tested here (7, then 1) means alert on, and the second call must not
    // stack another action on the button. Zero turns it off.
    view->StartTaskAlert(7);
    EXPECT_TRUE(view->getDownView()->isQuestAlert());
    view->StartTaskAlert(1);
    EXPECT_EQ(view->getDownView()->getButton(ccGameMainDownView::kQuestButton)->numberOfRunningActions(), 1u);
    view->StartTaskAlert(0);
    EXPECT_FALSE(view->getDownView()->isQuestAlert());

    view->STC_NewMail(12);
    EXPECT_TRUE(view->getLeftView()->getMailBadge()->isVisible());
    EXPECT_EQ(view->getLeftView()->getMailCountLabel()->getString(), "12");
    // A negative count hides a badge that is already showing, just as no mail would.
    view->STC_NewMail(-3);
    EXPECT_FALSE(view->getLeftView()->getMailBadge()->isVisible());
}

TEST_F(MainScreen, TheGuideStartsWithTheCityWhenItIsDue) {
    // The progress file has to exist before the city is entered, because the guide is started
    // during entry.
    assets->writeWritable(WizardSaveFile::fileName(), guideProgress("0"));
    ASSERT_NE(enterCity(), nullptr);
    EXPECT_TRUE(CGamePlayer::GetInstance()->isHideChatWindow);
    ASSERT_NE(NoviceGuide::instance, nullptr);
    EXPECT_EQ(NoviceGuide::instance->getParent(), GeneralLayerManager::getInstance()->getCurrScene());
    EXPECT_EQ(NoviceGuide::instance->getZOrder(), 106);
}

} // namespace
