// The guide and the windows that open by themselves above the window its step was laid out on (the level-up
// announcement, the daily reward, the banishment notice, an alert): while such a window stands on top its own
// controls take their taps and the guide's pointer is hidden, a tap elsewhere reaches nothing under the guide, and
// once it has gone the hole's tap takes the step again with the pointer back; with no such window the strips keep
// every tap outside the hole from the screen below.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Engine/Array.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrame.h"
#include "Engine/SpriteFrameCache.h"
#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "GameFramework/GameLayer/GameMainLayer/FarmLayer/CCFarmBtn.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/ccGameMainDownView.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/ccGameMainView.h"
#include "GameFramework/GameLayer/GameMainLayer/LordLayer/LevelUpView.h"
#include "GameFramework/GameLayer/GameMainLayer/NoviceGuide/NoviceGuide.h"
#include "GameFramework/GameLayer/GameMainLayer/QuestLayer/DoQuestView.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Tests/GameFramework/GameLayer/GameMainLayer/NoviceGuide/GuideFixture.h"
#include "Tests/Support/CloseButton.h"
#include "Tests/Support/QuestSession.h"
#include "Tests/Support/ShellRecorder.h"

using assetbuilder::ConfigTable;
using assetbuilder::PlistValue;
using engine::Point;
using engine::Rect;
using testing_support::BodyWriter;

namespace {

// The node's rectangle on the screen as a script hole ("x,y,width,height", y measured down from the top).
std::string holeOver(engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    const Point low = node->convertToWorldSpace(Point(0, 0));
    const Point high = node->convertToWorldSpace(Point(size.width, size.height));
    return std::to_string(static_cast<int>(low.x)) + "," + std::to_string(static_cast<int>(320 - high.y)) + "," +
           std::to_string(static_cast<int>(high.x - low.x)) + "," + std::to_string(static_cast<int>(high.y - low.y));
}

using testing_support::closeButtonOf;

BodyWriter dailyReward() {
    return [](CommandMessage& m) {
        m.WriteUByte(1);
        m.WriteUByte(1);
        m.WriteInt(0);
        m.WriteShort(10);
    };
}

// A city session with the guide running: its script puts the hole of step 4 over the bottom bar's quest button, that
// of step 5 over the quest screen's action button and that of step 6 over its close button. The lord (level 10)
// reaches level 11 with 50 experience; growth quest 305 grants 60.
class GuideOverWindows : public testing_support::QuestSession {
protected:
    std::vector<ConfigTable> extraTables() const override {
        std::vector<ConfigTable> tables;
        for (const ConfigTable& table : QuestSession::extraTables())
            if (table.name() != "L_Task") tables.push_back(table);
        ConfigTable growth("L_Task", "TID Name:text Type PTID Target:text Prize:text");
        growth.row({305, "E", 2, 0, "", "2=0=60"});
        tables.push_back(growth);
        ConfigTable levels("L_PeopleInitData", "LevelID NextExp SingleMaxArms MaxCampaignerCount ArmsCount Activity");
        levels.row({10, 50, 100, 1, 100, 50});
        levels.row({11, 100, 100, 1, 100, 50});
        tables.push_back(levels);
        return tables;
    }
    void SetUp() override {
        QuestSession::SetUp();
        letTheGuideCoverTheCity();
        assets->writeGuideScript("arrow0,arrow1"); // the entry's script; the holes come once the controls are placed
        for (const char* frame : {"arrow0.png", "arrow1.png", "login_loginBack.png", "Red_Bar.png", "group_girl.png"})
            addFrame(frame, 20, 30);
        // The bottom bar's expedition and quest buttons.
        for (const char* frame :
             {"main_campaign_new.png", "main_campaign_new2.png", "main_quest_new.png", "main_quest_new2.png"})
            addFrame(frame, 40, 32);
        enter();
        // The quest lists are held: the quest screen asks for none and runs no busy indicator.
        quests->m_EventDataLoading = quests->m_QuestDataLoading = quests->m_MonarchDataLoading = false;
        guide = NoviceGuide::instance;
        ASSERT_NE(guide, nullptr) << "the city shows the guide";
        ASSERT_EQ(wizardStep, 0);
        main = dynamic_cast<ccGameMainView*>(screen(kTagccGameMainView));
        ASSERT_NE(main, nullptr);

        // Where the holes go: the quest button, and the quest screen's buttons once it has slid in. The screen is
        // opened as its button would (the guide's step 0 covers the button; the offer is not the next step yet).
        CCFarmBtn* questButtonNode = main->getDownView()->getButton(ccGameMainDownView::kQuestButton);
        const std::string questButton = holeOver(questButtonNode);
        main->getDownView()->buttonCallBack(questButtonNode);
        settle();
        auto* questScreen = dynamic_cast<DoQuestView*>(screen(kTagDoQuestView));
        ASSERT_NE(questScreen, nullptr);
        const std::string action = holeOver(questScreen->getActionButton());
        ASSERT_NE(closeButtonOf(questScreen), nullptr);
        const std::string close = holeOver(closeButtonOf(questScreen));
        GeneralLayerManager::getInstance()->closeLayer(questScreen, true);
        driver->frame();

        PlistValue steps = PlistValue::array();
        for (int i = 0; i < guide_test::kSteps; ++i) {
            guide_test::Entry e = guide_test::defaultEntry(i);
            if (i == 4) e.frameRect = questButton;
            if (i == 5) e.frameRect = action;
            if (i == 6) e.frameRect = close;
            steps.append(guide_test::entryValue(e));
        }
        assets->write("LocalPlist/Wizard_new.plist", steps);
        guide->initWizardArray();
        // Steps 1 to 3 stand in the construction screen; step 4 follows the build request.
        for (int step = 1; step <= 4; ++step)
            ASSERT_TRUE(NoviceGuide::canStartStep(step)) << step;
        driver->frame();
    }
    DoQuestView* openQuests() {
        tap(main->getDownView()->getButton(ccGameMainDownView::kQuestButton));
        settle();
        return dynamic_cast<DoQuestView*>(screen(kTagDoQuestView));
    }
    static void addFrame(const char* name, float width, float height) {
        engine::SpriteFrame* frame = engine::SpriteFrame::createWithTexture(nullptr, Rect(0, 0, width, height));
        engine::SpriteFrameCache::shared()->addSpriteFrame(frame, name);
    }
    // A tap on the bottom bar's expedition button, which lies under a strip: nothing under the guide may act.
    void tapOutsideTheHole() {
        tap(main->getDownView()->getButton(0));
        settle();
        EXPECT_EQ(screen(kTagExpeditionLayer), nullptr) << "the expedition screen opened under the guide";
    }
    bool pointerShown() const { return guide->getPointer()->isVisible() && guide->getTipBox()->isVisible(); }

    NoviceGuide* guide = nullptr;
    ccGameMainView* main = nullptr;
};

// The guide's own road: the growth quest's reward (step 5's hole) grants the experience of a level; at the next game
// second the top bar announces it above the quest screen, whose close button is step 6's hole.
TEST_F(GuideOverWindows, TheLevelTheGrowthRewardGrantsIsAnnouncedAndTheQuestScreenThenClosesThroughTheHole) {
    holdGrowth(305, QuestStatus_Finished);
    DoQuestView* quests = openQuests();
    ASSERT_NE(quests, nullptr);
    ASSERT_EQ(wizardStep, 5) << "the quest button in the hole";
    nextGameSecond(); // the growth rows shown

    tap(quests->getActionButton());
    ASSERT_EQ(wizardStep, 6) << "the claim through the hole";
    ASSERT_EQ(testing_support::sentCommandNames(), std::vector<std::string>{"4109/10"});
    answer(11, [](CommandMessage& m) {
        m.WriteByte(1);
        m.WriteInt(305);
    });
    nextGameSecond();
    nextGameSecond();
    auto* announcement = dynamic_cast<LevelUpView*>(screen(kTagLevelUpView));
    ASSERT_NE(announcement, nullptr) << "the level the reward granted is announced";
    ASSERT_EQ(lord(5301), 11);
    passTime(0.7); // slid in
    EXPECT_FALSE(pointerShown()) << "the guide stands aside for the announcement";
    EXPECT_TRUE(guide->getSkipButton()->isVisible());

    tapOutsideTheHole();
    tap(closeButtonOf(quests));
    settle();
    EXPECT_EQ(screen(kTagDoQuestView), quests) << "the announcement covers the quest screen";
    EXPECT_EQ(wizardStep, 6);

    tap(announcement->getOkButton());
    passTime(0.6);
    EXPECT_EQ(screen(kTagLevelUpView), nullptr) << "OK took its tap and the announcement went";
    driver->frame();
    EXPECT_TRUE(pointerShown()) << "the pointer is back";
    tapOutsideTheHole();

    tap(closeButtonOf(quests));
    settle(); // the screen slides out, then closes
    EXPECT_EQ(screen(kTagDoQuestView), nullptr);
    EXPECT_EQ(wizardStep, 7) << "the hole's tap takes the step";

    // The tap the strips kept from the expedition button reaches it once the guide is skipped.
    tap(guide->getSkipButton());
    EXPECT_EQ(NoviceGuide::instance, nullptr);
    tap(main->getDownView()->getButton(0));
    settle();
    EXPECT_NE(screen(kTagExpeditionLayer), nullptr);
}

// A window that opens by itself at step 4, its control tapped, and what the tap must have done.
struct Opening {
    const char* what;
    std::function<void(GuideOverWindows&)> open; // null: no window
    int tag;
    std::function<engine::Node*(engine::Node* window)> control;
    // After the control's tap: what it did besides closing the window (null: only that); then what makes it go.
    std::function<bool()> acted;
    std::function<void(GuideOverWindows&)> goes;
};

void PrintTo(const Opening& opening, std::ostream* out) {
    *out << opening.what;
}

class WindowAtStepFour : public GuideOverWindows, public ::testing::WithParamInterface<Opening> {
public:
    using GuideOverWindows::passTime;
    using GuideOverWindows::setLord;
    using GuideOverWindows::tick;
};

TEST_P(WindowAtStepFour, ItsOwnControlsActWhileItIsUpAndTheHoleTakesTheStepOnceItHasGone) {
    const Opening& row = GetParam();
    EXPECT_TRUE(pointerShown());
    tapOutsideTheHole();
    if (row.open) {
        row.open(*this);
        passTime(0.7); // slid or popped in
        engine::Node* window = screen(row.tag);
        ASSERT_NE(window, nullptr);
        EXPECT_FALSE(pointerShown()) << "the guide stands aside for the window on top";

        tapOutsideTheHole();
        tap(main->getDownView()->getButton(ccGameMainDownView::kQuestButton));
        EXPECT_EQ(screen(kTagDoQuestView), nullptr) << "the window covers the hole";
        EXPECT_EQ(wizardStep, 4);

        testing_support::ShellRecorder::clear();
        engine::Node* control = row.control(window);
        ASSERT_NE(control, nullptr);
        tap(control);
        if (row.acted) {
            EXPECT_TRUE(row.acted()) << "the window's own control took the tap";
        }
        if (row.goes) row.goes(*this);
        passTime(1.0);
        EXPECT_EQ(screen(row.tag), nullptr) << "the window went";
        driver->frame();
        EXPECT_TRUE(pointerShown()) << "the pointer is back";
        tapOutsideTheHole();
    }
    EXPECT_EQ(wizardStep, 4);
    ASSERT_NE(openQuests(), nullptr) << "the hole's tap reaches the quest button";
    EXPECT_EQ(wizardStep, 5);
}

const Opening kOpenings[] = {
    {"the daily reward the server pushed",
     [](GuideOverWindows&) { testing_support::deliverFromServer(4117, 2, dailyReward()); }, kTagEverydayReward,
     closeButtonOf, nullptr, nullptr},
    {"the level-up announcement",
     [](GuideOverWindows& t) {
         static_cast<WindowAtStepFour&>(t).setLord(5303, 60);
         static_cast<WindowAtStepFour&>(t).passTime(2.5); // the next game seconds: the level, then the top bar
     },
     kTagLevelUpView,
     [](engine::Node* window) -> engine::Node* { return static_cast<LevelUpView*>(window)->getOkButton(); }, nullptr,
     nullptr},
    {"the banishment notice", [](GuideOverWindows&) { testing_support::deliverFromServer(4110, 49); }, kTagLevelUpView,
     [](engine::Node* window) -> engine::Node* { return static_cast<LevelUpView*>(window)->getOkButton(); },
     [] { return !testing_support::sentCommandNames().empty(); },
     [](GuideOverWindows& t) {
         CustomIndicator::sharedInstance()->StopRunning(); // the relocation answered
         testing_support::deliverFromServer(4110, 51);     // and the city's status back: the notice closes
         static_cast<WindowAtStepFour&>(t).tick();
     }},
    {"an alert", [](GuideOverWindows&) { CustomAlertLayer::GetsharedInstance()->MessageTitleType("A message", 1); },
     kTagCustomAlertLayer,
     [](engine::Node* window) -> engine::Node* { return static_cast<CustomAlertLayer*>(window)->getConfirmButton(); },
     nullptr, nullptr},
    {"no window", nullptr, 0, nullptr, nullptr, nullptr},
};

INSTANTIATE_TEST_SUITE_P(Openings, WindowAtStepFour, ::testing::ValuesIn(kOpenings));

} // namespace
