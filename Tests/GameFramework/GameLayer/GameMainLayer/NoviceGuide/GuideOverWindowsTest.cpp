// The guide and the windows that open by themselves (an answer, a push, the shell or a level opens them: a pushed
// report, duel, notice or list, a profile from the chat, the account binding, the daily reward, the level-up
// announcement, an alert): while such a window stands its own controls take their taps and the guide's pointer, tip,
// next and skip buttons are hidden, a tap elsewhere reaches nothing under the guide, and once it has gone the hole's
// tap takes the step again with all of them back; with no such window the strips keep every tap outside the hole
// from the screen below. That holds whenever the window opened: during the step, before the step began, or before
// the guide layer was made. A window the step's own road opened (the quest screen) stays under the step.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "Engine/Array.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrame.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TMXTiledMap.h"
#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "GameFramework/GameClass/Modules/Military/PlayerPKNetModule.h"
#include "GameFramework/GameLayer/GameMainLayer/FarmLayer/CCFarmBtn.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/ccGameMainDownView.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/ccGameMainLeftView.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/ccGameMainView.h"
#include "GameFramework/GameLayer/GameMainLayer/LordLayer/LevelUpView.h"
#include "GameFramework/GameLayer/GameMainLayer/NoviceGuide/NoviceGuide.h"
#include "GameFramework/GameLayer/GameMainLayer/NoviceGuide/NoviceSide.h"
#include "GameFramework/GameLayer/GameMainLayer/QuestLayer/DoQuestView.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "GameFramework/GameMapLayer/CityMap/CityMapLayer.h"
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

struct Opening;

// A city session with the guide at step 0, the text step: its script puts the hole of step 1 over an empty building
// site on the map, that of step 4 over the bottom bar's quest button, that of step 5 over the quest screen's action
// button and that of step 6 over its close button. The lord (level 10) reaches level 11 with 50 experience; growth
// quest 305 grants 60. The windows' roads (the rows of the tables) use its helpers.
class GuideInTheCity : public testing_support::QuestSession {
public:
    using QuestSession::answer;
    using QuestSession::battleReport;
    using QuestSession::passTime;
    using QuestSession::serverAnswers;
    using QuestSession::setLord;
    using QuestSession::tick;

    static constexpr int kSite = 1; // empty, in view while the guide keeps the map centred
    static constexpr int kFoe = 1000123;

    // A call of the shell's chat window, carried out by the controller's next schedule.
    void fromChat(const char* slashClass, const char* method, const char* signature, jvalue argument) {
        callShell(slashClass, method, signature, {argument});
        driver->runFor(0.2, 1.0 / 15);
    }
    static jvalue number(int value) { return javaInt(value); }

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

        // Where the holes go: the building site, the quest button, and the quest screen's buttons once it has slid
        // in. The screen is opened as its button would (the guide's step 0 covers the button; the offer is not the
        // next step yet).
        CityMapLayer* map = mapLayer();
        ASSERT_NE(map, nullptr);
        site = map->GetCitySceneMap()->convertToWorldSpace(map->ConvertBuildIndexToMapPosition(kSite));
        const std::string siteHole = std::to_string(static_cast<int>(site.x) - 15) + "," +
                                     std::to_string(320 - static_cast<int>(site.y) - 15) + ",30,30";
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
            if (i == 1) e.frameRect = siteHole;
            if (i == 4) e.frameRect = questButton;
            if (i == 5) e.frameRect = action;
            if (i == 6) e.frameRect = close;
            steps.append(guide_test::entryValue(e));
        }
        assets->write("LocalPlist/Wizard_new.plist", steps);
        guide->initWizardArray();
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
    // The row's window opened by its road and slid or popped in; null when nothing opened.
    engine::Node* openTheWindow(const Opening& row);
    // A real tap on the window's own control: what the tap did, then the window gone.
    void useItsControl(const Opening& row, engine::Node* window);

    NoviceGuide* guide = nullptr;
    ccGameMainView* main = nullptr;
    Point site;
};

// The guide at step 4, laid out over the bottom bar's quest button.
class GuideOverWindows : public GuideInTheCity {
protected:
    void SetUp() override {
        GuideInTheCity::SetUp();
        if (HasFatalFailure()) return;
        // Steps 1 to 3 stand in the construction screen; step 4 follows the build request.
        for (int step = 1; step <= 4; ++step)
            ASSERT_TRUE(NoviceGuide::canStartStep(step)) << step;
        driver->frame();
    }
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
    EXPECT_FALSE(guide->getSkipButton()->isVisible()) << "and so does its skip button";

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

// A window that opens by itself, its control tapped, and what the tap must have done.
struct Opening {
    const char* what;
    std::function<void(GuideInTheCity&)> open; // null: no window
    int tag;
    std::function<engine::Node*(engine::Node* window)> control;
    // After the control's tap: what it did besides closing the window (null: only that); then what makes it go.
    std::function<bool()> acted;
    std::function<void(GuideInTheCity&)> goes;
};

void PrintTo(const Opening& opening, std::ostream* out) {
    *out << opening.what;
}

engine::Node* GuideInTheCity::openTheWindow(const Opening& row) {
    row.open(*this);
    passTime(0.7);                                    // slid or popped in
    CustomIndicator::sharedInstance()->StopRunning(); // the request a window made on entering
    return screen(row.tag);
}

void GuideInTheCity::useItsControl(const Opening& row, engine::Node* window) {
    engine::RefPtr<engine::Node> keep(window);
    testing_support::ShellRecorder::clear();
    engine::Node* control = row.control(window);
    ASSERT_NE(control, nullptr);
    tap(control);
    if (row.acted) {
        EXPECT_TRUE(row.acted()) << "the window's own control took the tap";
    }
    if (row.goes) row.goes(*this);
    passTime(1.0);
    EXPECT_EQ(window->getParent(), nullptr) << "the window went";
    driver->frame();
}

class WindowAtStepFour : public GuideOverWindows, public ::testing::WithParamInterface<Opening> {};

TEST_P(WindowAtStepFour, ItsOwnControlsActWhileItIsUpAndTheHoleTakesTheStepOnceItHasGone) {
    const Opening& row = GetParam();
    EXPECT_TRUE(pointerShown());
    tapOutsideTheHole();
    if (row.open) {
        engine::Node* window = openTheWindow(row);
        ASSERT_NE(window, nullptr);
        EXPECT_FALSE(pointerShown()) << "the guide stands aside for the window on top";

        tapOutsideTheHole();
        tap(main->getDownView()->getButton(ccGameMainDownView::kQuestButton));
        EXPECT_EQ(screen(kTagDoQuestView), nullptr) << "the window covers the hole";
        EXPECT_EQ(wizardStep, 4);

        useItsControl(row, window);
        if (HasFatalFailure()) return;
        EXPECT_EQ(screen(row.tag), nullptr) << "the window went";
        EXPECT_TRUE(pointerShown()) << "the pointer is back";
        tapOutsideTheHole();
    }
    EXPECT_EQ(wizardStep, 4);
    ASSERT_NE(openQuests(), nullptr) << "the hole's tap reaches the quest button";
    EXPECT_EQ(wizardStep, 5);
}

engine::Node* okOf(engine::Node* window) {
    return static_cast<LevelUpView*>(window)->getOkButton();
}

const char kDialog[] = "com/quenbrok/tarnwickHD/UserDialog";

const Opening kOpenings[] = {
    {"the daily reward the server pushed",
     [](GuideInTheCity&) { testing_support::deliverFromServer(4117, 2, dailyReward()); }, kTagEverydayReward,
     closeButtonOf, nullptr, nullptr},
    {"the level-up announcement",
     [](GuideInTheCity& t) {
         t.setLord(5303, 60);
         t.passTime(2.5); // the next game seconds: the level, then the top bar
     },
     kTagLevelUpView, okOf, nullptr, nullptr},
    {"the banishment notice", [](GuideInTheCity&) { testing_support::deliverFromServer(4110, 49); }, kTagLevelUpView,
     okOf, [] { return !testing_support::sentCommandNames().empty(); },
     [](GuideInTheCity& t) {
         CustomIndicator::sharedInstance()->StopRunning(); // the relocation answered
         testing_support::deliverFromServer(4110, 51);     // and the city's status back: the notice closes
         t.tick();
     }},
    {"a lost battle report",
     [](GuideInTheCity& t) { t.serverAnswers(4110, 20, t.battleReport(GuideInTheCity::kFoe, false)); },
     kTagBattleStatisticsLayer, closeButtonOf, nullptr, nullptr},
    {"an arena duel",
     [](GuideInTheCity& t) {
         PlayerPKNetModule::GetsharedInstance()->IntoDealNetCommand();
         t.serverAnswers(4110, 65, "b=1 b=0 i=601 h=5 h=10 h=0 h=0 i=600");
     },
     kTagPlayerKillLayer, closeButtonOf, nullptr, nullptr},
    {"a profile from the chat",
     [](GuideInTheCity& t) {
         t.fromChat(kDialog, "openUserInfoView", "(I)V", GuideInTheCity::number(GuideInTheCity::kFoe));
     },
     kTagFriendInfoLayer, closeButtonOf, nullptr, nullptr},
    {"the shop's list", [](GuideInTheCity& t) { t.serverAnswers(4112, 37, "b=1 i*[i=20102 b=1 b=0]"); }, kTagShopLayer,
     closeButtonOf, nullptr, nullptr},
    {"the account binding", [](GuideInTheCity& t) { t.serverAnswers(4104, 65, "i=1"); }, kTagAccountBindLayer,
     closeButtonOf, nullptr, nullptr},
    {"an alert", [](GuideInTheCity&) { CustomAlertLayer::GetsharedInstance()->MessageTitleType("A message", 1); },
     kTagCustomAlertLayer,
     [](engine::Node* window) -> engine::Node* { return static_cast<CustomAlertLayer*>(window)->getConfirmButton(); },
     nullptr, nullptr},
    {"no window", nullptr, 0, nullptr, nullptr, nullptr},
};

INSTANTIATE_TEST_SUITE_P(Openings, WindowAtStepFour, ::testing::ValuesIn(kOpenings));

// A step that begins while a window that opened by itself stands: the text step on a guide layer made anew (as a city
// entry makes it) over a window that opened before it, a building site on the map and the bottom bar's quest button
// over a window that opened during the step before, and the quest screen's close (the quest screen the step before
// opened, the window above it).
struct StepUnder {
    const char* name;
    int step;
};

void PrintTo(const StepUnder& step, std::ostream* out) {
    *out << "step " << step.step;
}

const StepUnder kStepsUnder[] = {
    {"TheTextStep", 0}, {"ABuildingSite", 1}, {"TheQuestButton", 4}, {"TheQuestScreensClose", 6}};

class StepUnderAWindow : public GuideInTheCity, public ::testing::WithParamInterface<std::tuple<Opening, StepUnder>> {
protected:
    // The guide as it stands before the step: for the text step none (a scene switch took the layer); the quest
    // screen open for its close.
    void before(int step) {
        if (step == 0) {
            NoviceGuide::DestroyInstance();
            NoviceSide::DestroyInstance();
            guide = nullptr;
            return;
        }
        for (int n = 1; n < step && n <= 4; ++n)
            ASSERT_TRUE(NoviceGuide::canStartStep(n)) << n;
        driver->frame();
        if (step == 6) {
            quests = openQuests();
            ASSERT_NE(quests, nullptr);
            ASSERT_EQ(wizardStep, 5) << "the quest button in the hole";
        }
    }
    // Where the step begins: the city's left panel makes a guide layer and takes the carried text step up again;
    // the text step's next button, the build request and the growth reward's claim offer the others.
    void begin(int step) {
        if (step == 0) {
            ccGameMainLeftView::ShowNoveceGuide();
            guide = NoviceGuide::instance;
            ASSERT_NE(guide, nullptr);
        } else {
            ASSERT_TRUE(NoviceGuide::canStartStep(step));
        }
        ASSERT_EQ(wizardStep, step);
    }
    // A real tap on the step's hole: the next button, the site, the quest button, the quest screen's close.
    void tapTheHole(int step) {
        switch (step) {
        case 0:
            tap(guide->getNextButton());
            break;
        case 1:
            driver->tap(site);
            break;
        case 4:
            tap(main->getDownView()->getButton(ccGameMainDownView::kQuestButton));
            break;
        default:
            tap(closeButtonOf(quests));
            break;
        }
        settle();
    }
    // What the hole's tap opens or closes: the construction screen, the quest screen, no quest screen.
    bool holeActed(int step) const {
        switch (step) {
        case 1:
            return screen(kTagConstructionLayer) != nullptr;
        case 4:
            return screen(kTagDoQuestView) != nullptr;
        case 6:
            return screen(kTagDoQuestView) == nullptr;
        default:
            return wizardStep == 1;
        }
    }
    // The pointer, the tip, the next button (the text step's and the last step's) and the skip button as the step
    // shows them, or none of them.
    void expectShown(bool shown, int step) {
        EXPECT_EQ(pointerShown(), shown);
        EXPECT_EQ(guide->getNextButton()->isVisible(), shown && step == 0);
        EXPECT_EQ(guide->getSkipButton()->isVisible(), shown);
    }

    DoQuestView* quests = nullptr;
};

TEST_P(StepUnderAWindow, TheWindowsControlActsThenTheHoleTakesTheStepAndTheGuideCanBeFinished) {
    const Opening& row = std::get<0>(GetParam());
    const int step = std::get<1>(GetParam()).step;
    before(step);
    if (HasFatalFailure()) return;
    engine::RefPtr<engine::Node> window;
    if (row.open) {
        window = openTheWindow(row);
        ASSERT_TRUE(window) << "nothing opened";
        if (guide) {
            // The guide, at the step before, stands aside: its next and skip buttons take no tap.
            expectShown(false, step - 1);
            tap(guide->getNextButton());
            tap(guide->getSkipButton());
            EXPECT_EQ(NoviceGuide::instance, guide) << "the skip button took no tap";
            EXPECT_EQ(wizardStep, step - 1) << "the next button took no tap";
        }
    }
    begin(step);
    if (HasFatalFailure()) return;
    if (window) {
        EXPECT_EQ(screen(row.tag), window.get());
        expectShown(false, step);
        tapTheHole(step);
        EXPECT_EQ(wizardStep, step) << "the hole under the window takes nothing";
        EXPECT_FALSE(holeActed(step));
        useItsControl(row, window.get());
        if (HasFatalFailure()) return;
    }
    expectShown(true, step);
    tapOutsideTheHole();
    EXPECT_EQ(wizardStep, step);

    tapTheHole(step);
    EXPECT_EQ(wizardStep, step + 1) << "the hole takes the step";
    EXPECT_TRUE(holeActed(step));

    // The steps that follow, as their screens offer them; the last one's next button ends the guide.
    for (int n = step + 2; n <= 41; ++n)
        ASSERT_TRUE(NoviceGuide::canStartStep(n)) << n;
    ASSERT_EQ(NoviceGuide::instance, guide);
    EXPECT_TRUE(guide->getNextButton()->isVisible());
    tap(guide->getNextButton());
    EXPECT_EQ(NoviceGuide::instance, nullptr) << "the guide ended";
    EXPECT_EQ(wizardStep, 42);
}

std::string stepUnderName(const ::testing::TestParamInfo<std::tuple<Opening, StepUnder>>& info) {
    std::string name;
    for (const char* c = std::get<0>(info.param).what; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
    return name + "_At_" + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(WindowsThatOpenByThemselves, StepUnderAWindow,
                         ::testing::Combine(::testing::ValuesIn(kOpenings), ::testing::ValuesIn(kStepsUnder)),
                         stepUnderName);

} // namespace
