// Every button of every window the player opens takes its own tap. Each row opens a window as the game opens it (a
// real tap on the opener's button where one leads there, else the opener's own function), then, for each button a
// tap can reach (Tests/Support/TapEveryButton.h), opens it afresh over the same scene and taps that button through
// the touch dispatcher: the button's own handler takes the tap and nothing outside the window does. Every picture
// the screens name has a size here (30 × 20 points where the fixture gives none), so that their buttons can be hit.
// The same rows open each window once more and tap and slide on every part of its touch handlers that one of its
// views cuts off, where nothing shown takes the finger: that handler takes nothing and the scene does not change.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <ostream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Array.h"
#include "GameFramework/GameLayer/GameMainLayer/BattleStatisticsLayer/BattleStatisticsLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/BattleStatisticsLayer/PlayerAttackDefendInfo.h"
#include "GameFramework/GameLayer/GameMainLayer/ChallengeView/SkyCityActionView.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetDetailsView/PetAppointView.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetSelectListView/PetSelectListView.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetSummonSingleShow.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/WarSouleListView.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/WarSynTheticSingleShow.h"
#include "GameFramework/GameLayer/GameMainLayer/RankLayer/FriendInfoDialog.h"
#include "GameFramework/GameClass/Modules/TeamFight/TeamDefine.h"
#include "GameFramework/GameLayer/GameMainLayer/TeamFightLayer/TeamMemberMenuLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/BattleStatisticsLayer/MonsterBattleView.h"
#include "GameFramework/GameLayer/GameMainLayer/CardsRewardsLayer/CardsRewardsView.h"
#include "GameFramework/GameLayer/GameMainLayer/ChallengeView/ChallengeActionLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/ChallengeView/ChallengeBeginLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/ChallengeView/DeployArmyLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/ChallengeView/SkyCityView.h"
#include "GameFramework/GameLayer/GameMainLayer/CityWallLayer/CityWallGarrisonLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/EverydayRewardLayer/EverydayReward.h"
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/ExpTargetLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/FriendLayer/FriendInfoLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/LordLayer/ChangeUseNameLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/LordLayer/LevelUpView.h"
#include "GameFramework/GameLayer/GameMainLayer/MarketLayer/MarketSelectCityLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetDetailsView/PetDetailsView.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/WarAltarView.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/WarMapView.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/WarPoundView.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/WarSouleView.h"
#include "GameFramework/GameLayer/GameMainLayer/PlayerKillLayer/PKResultLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/PlayerKillLayer/PlayerKillExchange.h"
#include "GameFramework/GameLayer/GameMainLayer/TeamFightLayer/TeamFightDeployArmyLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/TeamFightLayer/TeamFightLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/WarehouseLayer/ResourceProtectLayer.h"
#include "Engine/Director.h"
#include "Engine/Object.h"
#include "Engine/Scene.h"
#include "Engine/SpriteFrame.h"
#include "Engine/SpriteFrameCache.h"
#include "GameFramework/GameClass/Modules/City/BuildStruct.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameClass/Modules/City/CityBuildViewConnect.h"
#include "GameFramework/GameClass/Modules/Storage/StorageNetModule.h"
#include "GameFramework/GameLayer/GameMainLayer/ActivityLayer/ActivityView.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceListLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/DiplomacyLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/BackPackLayer/BackPackLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/BackPackLayer/BatchSaleView.h"
#include "GameFramework/GameLayer/GameMainLayer/BackPackLayer/BatchUseItemView.h"
#include "GameFramework/GameLayer/GameMainLayer/BackPackLayer/OpenChestLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/BarracksLayer/BarracksLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BlacksmithLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/CampaignLayer/CampaignLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/AccelerayedView.h"
#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/UpgradeConfirmLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/CityWallLayer/CityWallLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/DwellingsLayer/DwellingsLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/EmailLayer/EmailLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/ExpeditionLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/FarmLayer/CCFarm.h"
#include "GameFramework/GameLayer/GameMainLayer/FarmLayer/CCFarmBtn.h"
#include "GameFramework/GameLayer/GameMainLayer/FarmLayer/ccBuildCell.h"
#include "GameFramework/GameLayer/GameMainLayer/FarmLayer/ccFarmInfo.h"
#include "GameFramework/GameLayer/GameMainLayer/FarmLayer/ccScrollBuild.h"
#include "GameFramework/GameLayer/GameMainLayer/FarmLayer/ccSelectBuild.h"
#include "GameFramework/GameLayer/GeneralLayer/CCScrollLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/FriendLayer/AddFriendLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/FriendLayer/CloseFriendLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/FriendLayer/FriendEnergyView.h"
#include "GameFramework/GameLayer/GameMainLayer/FriendLayer/FriendLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/ccGameMainDownView.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/ccGameMainLeftView.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/ccGameMainRightView.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/ccGameMainUpView.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/ccGameMainView.h"
#include "GameFramework/GameLayer/GameMainLayer/GroupBuyLayer/GroupBuyLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/InstitueLayer/InstitueLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/LordLayer/CCLord.h"
#include "GameFramework/GameLayer/GameMainLayer/MarketLayer/MarketLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/MilitaryCenterLayer/MilitaryCenterLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/PlayerKillLayer/PlayerKillLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/QuestLayer/DoQuestView.h"
#include "GameFramework/GameLayer/GameMainLayer/RouletteRewardLayer/RouletteRewardView.h"
#include "GameFramework/GameLayer/GameMainLayer/ShopLayer/ShopLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/ShopLayer/UseItemLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/SystemSetLayer/SystemSetLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/VIPLayer/GoldFieldView.h"
#include "GameFramework/GameLayer/GameMainLayer/VIPLayer/GoldenEggView.h"
#include "GameFramework/GameLayer/GameMainLayer/VIPLayer/RechargeLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/VIPLayer/VIPLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/WarehouseLayer/WarehouseLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/CollectionListLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/WorldMainLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/WorldMoveLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/SaintreliceView.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/WoldMapRightLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/WorldGotoCityBtn.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/WorldMapRightRuinView.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/WorldRemoveLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupMessageView.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Tests/GameFramework/GameLayer/ScreenTable/CityWindowSession.h"
#include "Tests/Support/EngineDriver.h"
#include "Tests/Support/FarmSession.h"
#include "Tests/Support/GameSession.h"
#include "Tests/Support/SourceTexts.h"
#include "Tests/Support/TapEveryButton.h"
#include "Tests/Support/WorldMapSession.h"

namespace {

using testing_support::EngineDriver;
using testing_support::TapTarget;

// The names of the pictures (sprite frames) that the screens' sources name.
const std::vector<std::string>& namedPictures() {
    static const std::vector<std::string> names = [] {
        std::set<std::string> found;
        const std::regex picture(R"re("([A-Za-z0-9_./-]+\.(png|jpg))")re");
        testing_support::forEachSource("GameFramework/GameLayer", [&](const std::string&, const std::string& source) {
            for (auto m = std::sregex_iterator(source.begin(), source.end(), picture); m != std::sregex_iterator(); ++m)
                found.insert((*m)[1].str());
        });
        return std::vector<std::string>(found.begin(), found.end());
    }();
    return names;
}

// Every named picture without a frame gets one of 30 × 20 points; the lord's portrait has its own size, which keeps
// the head button clear of the level's explaining area beside it.
void sizeTheNamedPictures() {
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::shared();
    cache->addSpriteFrame(engine::SpriteFrame::createWithTexture(nullptr, engine::Rect(0, 0, 40, 40)), "EP0.jpg");
    for (const std::string& name : namedPictures())
        if (!cache->spriteFrameByName(name))
            cache->addSpriteFrame(engine::SpriteFrame::createWithTexture(nullptr, engine::Rect(0, 0, 30, 20)), name);
}

engine::Node* screenOf(int tag) {
    return GeneralLayerManager::getInstance()->GetUILayerByTag(tag);
}

// Parts of a window that lie off the screen by design (a closed panel that slides in when asked), and why.
template <class Session> struct OffScreenPart {
    std::function<std::vector<engine::Node*>(Session&)> parts;
    const char* reason;
};

// A row: the window's name, what the session holds before the scene is entered, how the game opens the window (it
// gives the window), and the parts of the window that wait off the screen by design.
template <class Session> struct ButtonRow {
    const char* name;
    std::function<void(Session&)> before;
    std::function<engine::Node*(Session&)> open;
    std::vector<OffScreenPart<Session>> offScreenByDesign = {};
};

template <class Session> void PrintTo(const ButtonRow<Session>& row, std::ostream* out) {
    *out << row.name;
}

template <class Session> std::string rowName(const testing::TestParamInfo<ButtonRow<Session>>& info) {
    return info.param.name;
}

// The running scene's children, held so that none is freed (and its address reused) while the row runs.
std::vector<engine::RefPtr<engine::Node>> sceneChildren() {
    std::vector<engine::RefPtr<engine::Node>> children;
    if (engine::Scene* scene = engine::Director::shared()->getRunningScene())
        for (engine::Object* child : *scene->getChildren())
            if (auto* node = dynamic_cast<engine::Node*>(child)) children.emplace_back(node);
    return children;
}

bool held(const std::vector<engine::RefPtr<engine::Node>>& nodes, const engine::Node* node) {
    for (const auto& n : nodes)
        if (n.get() == node) return true;
    return false;
}

// The longest a window may take to come to rest.
constexpr double kLongestOpening = 5;

// Lets slides and pop-ins end: 0.4 s, then, for a window, frames until its own actions (its slide or pop-in)
// have ended; and takes away the busy indicator an opening request starts (its answer would). False when the
// window still moves after kLongestOpening.
bool settleWindow(EngineDriver& driver, engine::Node* window = nullptr) {
    driver.runFor(0.4);
    const engine::RefPtr<engine::Node> moving(window);
    double waited = 0.4;
    while (moving && moving->numberOfRunningActions() > 0 && waited < kLongestOpening) {
        driver.frame();
        waited += 1.0 / 30;
    }
    CustomIndicator::sharedInstance()->StopRunning();
    return !moving || moving->numberOfRunningActions() == 0;
}

// Takes away what the row opened: every child of the scene that was not there before, and the message bubble.
// The scene's map (tag 0) stays: the scene's modules draw on it until the game itself leaves the scene.
void restoreScene(EngineDriver& driver, const std::vector<engine::RefPtr<engine::Node>>& before) {
    for (const auto& child : sceneChildren())
        if (!held(before, child.get()) && child->getTag() != 0) child->removeFromParentAndCleanup(true);
    PopupMessageView* bubble = PopupMessageView::GetsharedInstance();
    if (bubble->getParent()) bubble->removeFromParentAndCleanup(false);
    bubble->dismissAlertView();
    CustomIndicator::sharedInstance()->StopRunning();
    driver.frames(2);
}

// Opens the row's window afresh for each of its buttons and taps that button.
// A real tap at the centre of the first of the window's buttons that a tap can reach and that `which` picks, once
// the window has settled (false: the window left the scene, or shows no such button).
bool tapFirst(EngineDriver& driver, engine::Node* node, const std::function<bool(const TapTarget&)>& which) {
    const engine::RefPtr<engine::Node> window(node);
    if (!window) return false;
    settleWindow(driver, window.get()); // a window that slides in is tapped where it comes to rest
    engine::Scene* running = engine::Director::shared()->getRunningScene();
    if (!running || !testing_support::isInside(window.get(), running)) return false;
    for (const TapTarget& target : testing_support::tappableItems(window.get()))
        if (which(target)) {
            driver.tap(target.centre);
            settleWindow(driver);
            return true;
        }
    return false;
}

// A real tap on the window's button of the title.
bool tapTitled(EngineDriver& driver, engine::Node* window, const std::string& title) {
    return tapFirst(driver, window,
                    [&](const TapTarget& target) { return target.name.find("\"" + title + "\"") != std::string::npos; });
}

// A real tap on the node, a button of the window.
bool tapButton(EngineDriver& driver, engine::Node* window, const engine::Node* button) {
    return tapFirst(driver, window, [button](const TapTarget& target) { return target.button == button; });
}

// The window with its tab of the title chosen by a tap (null: no such tab, or the window has gone).
engine::Node* tabOf(EngineDriver& driver, engine::Node* node, const std::string& title) {
    const engine::RefPtr<engine::Node> window(node);
    if (!tapTitled(driver, window.get(), title)) return nullptr;
    engine::Scene* running = engine::Director::shared()->getRunningScene();
    return running && testing_support::isInside(window.get(), running) ? window.get() : nullptr;
}

// What a tap on the window's button of the title opens: the newest child of the scene that was not there before.
engine::Node* openedBy(EngineDriver& driver, engine::Node* window, const std::string& title) {
    const std::vector<engine::RefPtr<engine::Node>> before = sceneChildren();
    if (!tapTitled(driver, window, title)) return nullptr;
    engine::Node* opened = nullptr;
    for (const auto& child : sceneChildren())
        if (!held(before, child.get())) opened = child.get();
    return opened;
}

// The first node of the class in the tree (a panel a window adds to itself).
template <class Part> Part* partOf(engine::Node* node) {
    if (!node) return nullptr;
    if (auto* part = dynamic_cast<Part*>(node)) return part;
    for (engine::Object* child : *node->getChildren())
        if (Part* part = partOf<Part>(dynamic_cast<engine::Node*>(child))) return part;
    return nullptr;
}

// The panel of the class that a tap on the window's button of the title adds to the window.
template <class Part> engine::Node* panelOpenedBy(EngineDriver& driver, engine::Node* window, const std::string& title) {
    return tapTitled(driver, window, title) ? partOf<Part>(window) : nullptr;
}

// The buttons told apart by what they show, so that one is found again when its list has moved: the description
// without its place, and its count among the buttons of that description.
std::vector<std::string> keys(const std::vector<TapTarget>& targets) {
    std::vector<std::string> out;
    for (const TapTarget& t : targets) {
        const std::string what = t.name.substr(0, t.name.rfind(" at ("));
        int seen = 0;
        for (const std::string& k : out)
            seen += k.compare(0, k.rfind('#'), what) == 0 && k.rfind('#') == what.size();
        out.push_back(what + "#" + std::to_string(seen));
    }
    return out;
}

// The scene a row's window opens over, entered once (`enter`), and the window opened afresh over it. A tap that
// leaves the scene (the map, the farm) or rebuilds one of its screens is followed by a fresh entry, over which the
// window opens again.
template <class Session> class RowScene {
public:
    RowScene(Session& session, EngineDriver& driver, const ButtonRow<Session>& row, std::function<void()> enter)
        : m_session(session), m_driver(driver), m_row(row), m_enter(std::move(enter)) {
        m_enter();
        m_scene = engine::Director::shared()->getRunningScene();
        m_before = sceneChildren();
    }
    // Takes away what the row opened.
    void restore() {
        m_driver.frames(2); // a scene the tap replaced the running one with comes in
        restoreScene(m_driver, m_before);
        bool kept = engine::Director::shared()->getRunningScene() == m_scene;
        for (const auto& child : m_before)
            kept = kept && child->getParent() == m_scene;
        if (kept) return;
        m_enter();
        m_scene = engine::Director::shared()->getRunningScene();
        m_before = sceneChildren();
    }
    // The window, held, once it has settled in the running scene (null when it is not there).
    engine::RefPtr<engine::Node> open() {
        engine::RefPtr<engine::Node> window(m_row.open(m_session));
        EXPECT_TRUE(settleWindow(m_driver, window.get())) << "the window still moves after " << kLongestOpening << " s";
        engine::Scene* running = engine::Director::shared()->getRunningScene();
        if (window && running && !testing_support::isInside(window.get(), running)) window.reset();
        return window;
    }

private:
    Session& m_session;
    EngineDriver& m_driver;
    const ButtonRow<Session>& m_row;
    std::function<void()> m_enter;
    engine::Scene* m_scene = nullptr;
    std::vector<engine::RefPtr<engine::Node>> m_before;
};

template <class Session>
void tapEveryButton(Session& session, EngineDriver& driver, const ButtonRow<Session>& row,
                    const std::function<void()>& enter) {
    RowScene<Session> rowScene(session, driver, row, enter);
    const auto restore = [&] { rowScene.restore(); };
    const auto open = [&] { return rowScene.open(); };
    engine::RefPtr<engine::Node> window = open();
    ASSERT_TRUE(window) << "the window did not open";
    // What the player can never see, unless the row names it as waiting off the screen by design.
    std::vector<engine::Node*> byDesign;
    for (const OffScreenPart<Session>& part : row.offScreenByDesign)
        for (engine::Node* node : part.parts(session)) {
            EXPECT_TRUE(node) << "no part that waits off the screen: " << part.reason;
            byDesign.push_back(node);
            std::cout << "[ off screen by design ] " << (node ? testing_support::describeNode(node) : "none") << ": "
                      << part.reason << "\n";
        }
    for (const testing_support::OffScreen& lost : testing_support::offScreenNodes(window.get())) {
        bool intended = false;
        for (engine::Node* part : byDesign)
            intended = intended || (part && testing_support::isInside(lost.node, part));
        EXPECT_TRUE(intended) << lost.name
                              << " lies off the screen or outside its view, and no scroll of its views brings it there";
    }
    const std::vector<std::string> names = keys(testing_support::tappableItems(window.get()));
    std::string skipped;
    for (const std::string& line : testing_support::everySkip(window.get())) {
        skipped += line + "; ";
        std::cout << "[ skipped ] " << line << "\n";
    }
    testing::Test::RecordProperty("buttons", static_cast<int>(names.size()));
    std::string tapped;
    for (const std::string& name : names)
        tapped += name + "; ";
    testing::Test::RecordProperty("tapped", tapped);
    testing::Test::RecordProperty("skipped", skipped);
    EXPECT_FALSE(names.empty()) << "no button to tap; skipped: " << skipped;
    for (std::size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i]);
        if (i > 0) {
            restore();
            window = open();
            ASSERT_TRUE(window) << "the window did not open again";
        }
        const std::vector<TapTarget> targets = testing_support::tappableItems(window.get());
        const std::vector<std::string> now = keys(targets);
        const TapTarget* target = nullptr;
        for (std::size_t j = 0; j < targets.size(); ++j)
            if (now[j] == names[i]) target = &targets[j];
        if (!target) {
            // What an earlier tap did (a list answered, an entry spent) took it away: nothing to tap in this state.
            testing::Test::RecordProperty("gone " + names[i], "not there when the window opened again");
            continue;
        }
        EXPECT_TRUE(testing_support::tapReachesOnlyTheItem(driver, window.get(), *target));
    }
    restore();
}

// Opens the row's window and, for every handler of it that a view cuts off where it lies on the screen, taps and
// slides on the cut-off part where nothing shown takes a touch (testing_support::cutOffParts): the handler takes
// nothing and the scene stays as it was. After a part that changed the scene the window opens afresh.
template <class Session>
void slideEveryCutOffPart(Session& session, EngineDriver& driver, const ButtonRow<Session>& row,
                          const std::function<void()>& enter) {
    RowScene<Session> rowScene(session, driver, row, enter);
    engine::RefPtr<engine::Node> window = rowScene.open();
    ASSERT_TRUE(window) << "the window did not open";
    std::vector<testing_support::CutOffPart> parts = testing_support::cutOffParts(window.get());
    testing::Test::RecordProperty("cut off", static_cast<int>(parts.size()));
    for (const testing_support::CutOffPart& part : parts)
        std::cout << "[ cut off ] " << part.name << "\n";
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const testing::AssertionResult took = testing_support::aCutOffPartTakesNothing(driver, parts[i]);
        EXPECT_TRUE(took);
        if (took || i + 1 == parts.size()) continue;
        rowScene.restore();
        window = rowScene.open();
        ASSERT_TRUE(window) << "the window did not open again";
        parts = testing_support::cutOffParts(window.get());
    }
    rowScene.restore();
}

// The fixture of a session's table (Self is the fixture itself, which its rows are given): every named picture
// sized, and a row run over the scene that `enter` enters.
template <class Session, class Self>
class ButtonSession : public Session, public testing::WithParamInterface<ButtonRow<Self>> {
public:
    void SetUp() override {
        Session::SetUp();
        sizeTheNamedPictures();
    }
    EngineDriver& engineDriver() { return *this->driver; }
    void runRow(const std::function<void()>& enter) {
        const ButtonRow<Self>& row = this->GetParam();
        if (row.before) row.before(static_cast<Self&>(*this));
        tapEveryButton<Self>(static_cast<Self&>(*this), engineDriver(), row, enter);
    }
    void runCutOffRow(const std::function<void()>& enter) {
        const ButtonRow<Self>& row = this->GetParam();
        if (row.before) row.before(static_cast<Self&>(*this));
        slideEveryCutOffPart<Self>(static_cast<Self&>(*this), engineDriver(), row, enter);
    }
};

// ---- the city ----

class CityButtons : public ButtonSession<screen_table::CityWindowSession, CityButtons> {
public:

    static ccGameMainView* mainView() { return dynamic_cast<ccGameMainView*>(screenOf(kTagccGameMainView)); }
    // A real tap at the button's centre, then the screen under the tag once it has settled.
    engine::Node* tapOpen(engine::Node* opener, int tag) {
        if (!opener) return nullptr;
        tap(opener);
        settleWindow(*driver);
        return screenOf(tag);
    }
    engine::Node* fromBottomBar(int button, int tag) { return tapOpen(mainView()->getDownView()->getButton(button), tag); }
    // The right panel slid out, then its entry tapped.
    engine::Node* fromRightPanel(int entry, int tag) {
        ccGameMainRightView* panel = mainView()->getRightView();
        panel->openView(nullptr);
        passTime(ccGameMainRightView::kMoveDuration + 0.1);
        return tapOpen(panel->getEntryButton(entry), tag);
    }
    void shopOffers() {
        offer(20101, 1, 30, 10);
        offer(20102, 1, 50, 0);
        offer(20103, 0, 40, 20);
    }
    // The wall garrison as the building menu opens it.
    engine::Node* garrison() {
        CityWallGarrisonLayer* screen = add<CityWallGarrisonLayer>(kTagCityWallGarrisonLayer);
        screen->openCityWallGarrison();
        return screen;
    }
    // The mailbox from the left panel, then its tab tapped.
    engine::Node* mailTab(int tab) {
        auto* mail = dynamic_cast<EmailLayer*>(
            tapOpen(mainView()->getLeftView()->getButton(ccGameMainLeftView::kMail), kTagEmailLayer));
        if (mail) tap(mail->getTabButton(tab));
        return mail;
    }
    FriendLayer* friends() { return dynamic_cast<FriendLayer*>(fromRightPanel(ccGameMainRightView::kFriend, kTagFriendLayer)); }
    // The blacksmith of site 9 as the bridge opens it, the smithy's offer answered, the tab chosen by a tap.
    engine::Node* smithy(int tab) {
        BlacksmithLayer* window = building<BlacksmithLayer>(kTagBlacksmithLayer, 9);
        answerSmithyOffer();
        settleWindow(*driver);
        if (tab != BlacksmithLayer::kSaleTab) tap(window->getTabButton(tab));
        return window;
    }
    // The most recent child of the scene of the class (a popup added without a tag).
    template <class Popup> static Popup* newest() {
        Popup* found = nullptr;
        for (engine::Object* child : *GeneralLayerManager::getInstance()->getCurrScene()->getChildren())
            if (auto* popup = dynamic_cast<Popup*>(child)) found = popup;
        return found;
    }
    using CityScreenSession::build;
    using CityScreenSession::kPlayer;
    using CityScreenSession::research;
    using CityScreenSession::passTime;
    using CityScreenSession::tap;
    using CityScreenSession::city;
    using CityScreenSession::addTimer;
    using CityScreenSession::addBuildingTimer;
};

using CityRow = ButtonRow<CityButtons>;

TEST_P(CityButtons, EachTakesItsTap) {
    runRow([this] { enter(); });
}

TEST_P(CityButtons, WhatItsViewsCutOffTakesNothing) {
    runCutOffRow([this] { enter(); });
}

// The quest screen with no quest of the tab: the detail shows nothing, and its section titles, laid out only for a
// quest, wait at the corner of the detail's content, outside its view.
const OffScreenPart<CityButtons> kNoQuestToShow{
    [](CityButtons&) {
        std::vector<engine::Node*> titles;
        if (auto* quests = dynamic_cast<DoQuestView*>(screenOf(kTagDoQuestView)))
            for (int i = 0; i < 4; ++i) titles.push_back(quests->getSectionTitle(i));
        return titles;
    },
    "no quest to show: the detail's section titles are laid out with the first quest chosen"};

const CityRow kCityRows[] = {
    // The city main screen: its bars and panels are the openers of the rows below.
    {"CityMainScreen", {},
     [](CityButtons& s) -> engine::Node* {
         s.passTime(0.4);
         return CityButtons::mainView();
     },
     {{[](CityButtons&) { return std::vector<engine::Node*>{CityButtons::mainView()->getRightView()}; },
       "the right panel waits beyond the right edge until its button slides it in (row CityMainScreenRightPanel)"}}},
    {"CityMainScreenRightPanel", {},
     [](CityButtons& s) -> engine::Node* {
         ccGameMainRightView* panel = CityButtons::mainView()->getRightView();
         panel->openView(nullptr);
         s.passTime(ccGameMainRightView::kMoveDuration + 0.1);
         return CityButtons::mainView();
     }},
    // Friends.
    {"Friends", {}, [](CityButtons& s) -> engine::Node* { return s.friends(); }},
    {"AddFriend", {},
     [](CityButtons& s) -> engine::Node* {
         FriendLayer* window = s.friends();
         if (!window) return nullptr;
         s.tap(window->getListTab()->getAddButton());
         settleWindow(s.engineDriver());
         return window->getListTab()->getAddFriendLayer();
     }},
    {"FriendGifts", {},
     [](CityButtons& s) -> engine::Node* {
         FriendLayer* window = s.friends();
         return window ? s.tapOpen(window->getListTab()->getReceiveButton(), kTagFriendEnergyView) : nullptr;
     }},
    // The lord and items.
    {"Lord", {}, [](CityButtons& s) { return s.tapOpen(CityButtons::mainView()->getUpView()->getHeadButton(), kTagCCLord); }},
    {"LordEquipment", [](CityButtons& s) { s.stock(); },
     [](CityButtons& s) -> engine::Node* {
         auto* lord = dynamic_cast<CCLord*>(s.tapOpen(CityButtons::mainView()->getUpView()->getHeadButton(), kTagCCLord));
         if (lord) s.tap(lord->getTabButton(CCLord::kEquipmentTab));
         return lord;
     }},
    {"BackPack", [](CityButtons& s) { s.stock(); }, [](CityButtons& s) { return s.fromBottomBar(4, kTagBackPackLayer); }},
    {"ChestOpened", {},
     [](CityButtons& s) -> engine::Node* {
         OpenChestLayer* popup = s.add<OpenChestLayer>(kTagOpenChestLayer, 57);
         popup->setOpenType(OC_Reward);
         popup->setInfoByItems({100, 5, 20, 20101});
         return popup;
     }},
    {"BatchSale", [](CityButtons& s) { s.storage()->AddGood(20200, 5); },
     [](CityButtons& s) -> engine::Node* {
         BatchSaleView* popup = s.add<BatchSaleView>(kTagBatchSaleView);
         popup->initData(20200, 5);
         return popup;
     }},
    {"BatchUse", [](CityButtons& s) { s.storage()->AddGood(20200, 5); },
     [](CityButtons& s) -> engine::Node* {
         BatchUseItemView* popup = s.add<BatchUseItemView>(kTagBatchUseItemView);
         popup->initData(20200, 5);
         return popup;
     }},
    {"UseItem", {},
     [](CityButtons&) -> engine::Node* {
         UseItemLayer* popup = UseItemLayer::create();
         popup->setMenuTouchPri(ccGameMainUpView::kUseItemPriority, true, true);
         GeneralLayerManager::getInstance()->AddLayerToCurScene(popup, 99, kTagUseItemLayer);
         popup->setInfoByItem({20102, 20103}, false);
         return popup;
     }},
    {"Shop", [](CityButtons& s) { s.shopOffers(); }, [](CityButtons& s) { return s.fromBottomBar(3, kTagShopLayer); }},
    {"SmithySale", [](CityButtons& s) { s.build(9, 1009, 3); s.stock(); },
     [](CityButtons& s) { return s.smithy(BlacksmithLayer::kSaleTab); }},
    {"SmithyGemSynthesis", [](CityButtons& s) { s.build(9, 1009, 3); s.stock(); },
     [](CityButtons& s) { return s.smithy(BlacksmithLayer::kSynthesisTab); }},
    {"SmithyGemInlay", [](CityButtons& s) { s.build(9, 1009, 3); s.stock(); },
     [](CityButtons& s) { return s.smithy(BlacksmithLayer::kInlayTab); }},
    {"SmithyStrengthening", [](CityButtons& s) { s.build(9, 1009, 3); s.stock(); },
     [](CityButtons& s) { return s.smithy(BlacksmithLayer::kIntensifyTab); }},
    {"SmithyDecomposition", [](CityButtons& s) { s.build(9, 1009, 3); s.stock(); },
     [](CityButtons& s) { return s.smithy(BlacksmithLayer::kDecomposeTab); }},
    // The alliance: without one the bottom bar's button opens diplomacy.
    {"Diplomacy", {}, [](CityButtons& s) { return s.add<DiplomacyLayer>(kTagDiplomacyLayer); }},
    {"Alliance", {}, [](CityButtons& s) { return s.add<AllianceLayer>(kTagAllianceLayer); }},
    // Mail, quests, campaigns.
    {"Mailbox", {},
     [](CityButtons& s) { return s.tapOpen(CityButtons::mainView()->getLeftView()->getButton(ccGameMainLeftView::kMail), kTagEmailLayer); }},
    {"MailboxPlayerMail", {}, [](CityButtons& s) { return s.mailTab(2); }},
    {"MailboxWrite", {}, [](CityButtons& s) { return s.mailTab(3); }},
    {"Quests", {}, [](CityButtons& s) { return s.fromBottomBar(2, kTagDoQuestView); },
     {kNoQuestToShow}},
    {"Expedition", {}, [](CityButtons& s) { return s.fromBottomBar(0, kTagExpeditionLayer); }},
    {"Rankings", [](CityButtons& s) { s.serveRankings(); },
     [](CityButtons& s) -> engine::Node* {
         engine::Node* ranks = s.fromBottomBar(5, kTagRankLayer);
         s.answerWebRequests();
         return ranks;
     }},
    // The right panel's windows.
    {"WheelOfFortune", {}, [](CityButtons& s) { return s.fromRightPanel(ccGameMainRightView::kRoulette, kTagRouletteRewardView); }},
    {"VIP", {}, [](CityButtons& s) { return s.fromRightPanel(ccGameMainRightView::kVIP, kTagVIPLayer); }},
    {"Liveness", {}, [](CityButtons& s) { return s.fromRightPanel(ccGameMainRightView::kActivity, kTagActivityView); }},
    {"GroupBuy", {}, [](CityButtons& s) { return s.fromRightPanel(ccGameMainRightView::kGroupBuy, kTagGroupBuyLayer); }},
    // A broken egg takes the golden eggs' entry off the right panel: the window opens as that entry opens it.
    {"GoldenEgg", {}, [](CityButtons& s) { return s.add<GoldenEggView>(kTagGoldenEggView); }},
    {"Settings", {}, [](CityButtons& s) { return s.add<SystemSetLayer>(kTagSystemSetLayer); }},
    {"Recharge", {}, [](CityButtons& s) { return s.tapOpen(CityButtons::mainView()->getUpView()->getRechargeButton(), kTagRechargeLayer); }},
    // Tabs chosen and popups opened by a tap on their window's button.
    {"FriendsEditing", {}, [](CityButtons& s) { return tabOf(s.engineDriver(), s.friends(), "编辑好友"); }},
    {"BackPackItems", [](CityButtons& s) { s.stock(); },
     [](CityButtons& s) { return tabOf(s.engineDriver(), s.fromBottomBar(4, kTagBackPackLayer), "道具"); }},
    {"BackPackEquipment", [](CityButtons& s) { s.stock(); },
     [](CityButtons& s) { return tabOf(s.engineDriver(), s.fromBottomBar(4, kTagBackPackLayer), "装备"); }},
    {"BackPackGems", [](CityButtons& s) { s.stock(); },
     [](CityButtons& s) { return tabOf(s.engineDriver(), s.fromBottomBar(4, kTagBackPackLayer), "宝石"); }},
    {"ShopMilitary", [](CityButtons& s) { s.shopOffers(); },
     [](CityButtons& s) { return tabOf(s.engineDriver(), s.fromBottomBar(3, kTagShopLayer), "军事商品"); }},
    {"ShopHonour", [](CityButtons& s) { s.shopOffers(); },
     [](CityButtons& s) { return tabOf(s.engineDriver(), s.fromBottomBar(3, kTagShopLayer), "荣誉装备"); }},
    {"ShopOffers", [](CityButtons& s) { s.shopOffers(); },
     [](CityButtons& s) { return openedBy(s.engineDriver(), s.fromBottomBar(3, kTagShopLayer), "特价活动"); }},
    {"SmithyBatchSynthesis", [](CityButtons& s) { s.build(9, 1009, 3); s.stock(); },
     [](CityButtons& s) { return openedBy(s.engineDriver(), s.smithy(BlacksmithLayer::kSynthesisTab), "批量合成"); }},
    {"AllianceWelfare", {}, [](CityButtons& s) { return tabOf(s.engineDriver(), s.add<AllianceLayer>(kTagAllianceLayer), "联盟福利"); }},
    {"AllianceMembers", {}, [](CityButtons& s) { return tabOf(s.engineDriver(), s.add<AllianceLayer>(kTagAllianceLayer), "联盟成员"); }},
    {"AllianceContribution", {}, [](CityButtons& s) { return tabOf(s.engineDriver(), s.add<AllianceLayer>(kTagAllianceLayer), "联盟贡献"); }},
    {"AllianceLottery", {}, [](CityButtons& s) { return tabOf(s.engineDriver(), s.add<AllianceLayer>(kTagAllianceLayer), "抽奖"); }},
    {"AllianceInvite", {}, [](CityButtons& s) { return openedBy(s.engineDriver(), s.add<AllianceLayer>(kTagAllianceLayer), "邀请"); }},
    {"AllianceList", {},
     [](CityButtons& s) {
         return panelOpenedBy<AllianceListLayer>(s.engineDriver(), s.add<DiplomacyLayer>(kTagDiplomacyLayer), "联盟列表");
     }},
    {"AllianceFounding", {}, [](CityButtons& s) { return openedBy(s.engineDriver(), s.add<DiplomacyLayer>(kTagDiplomacyLayer), "创建联盟"); }},
    {"EventQuests", {},
     [](CityButtons& s) { return tabOf(s.engineDriver(), s.fromBottomBar(2, kTagDoQuestView), "活动任务"); },
     {kNoQuestToShow}},
    {"LordQuests", {},
     [](CityButtons& s) { return tabOf(s.engineDriver(), s.fromBottomBar(2, kTagDoQuestView), "君主任务"); },
     {kNoQuestToShow}},
    {"MarchesOut", {}, [](CityButtons& s) { return tabOf(s.engineDriver(), s.fromBottomBar(0, kTagExpeditionLayer), "已出征"); }},
    {"MarchesFighting", {}, [](CityButtons& s) { return tabOf(s.engineDriver(), s.fromBottomBar(0, kTagExpeditionLayer), "交战中"); }},
    {"MilitaryNews", {}, [](CityButtons& s) { return tabOf(s.engineDriver(), s.fromBottomBar(0, kTagExpeditionLayer), "军情"); }},
    {"EliteTargets", {}, [](CityButtons& s) { return tabOf(s.engineDriver(), s.add<ExpTargetLayer>(kTagExpTargetLayer, 4), "精英怪"); }},
    {"EnemyTargets", {}, [](CityButtons& s) { return tabOf(s.engineDriver(), s.add<ExpTargetLayer>(kTagExpTargetLayer, 4), "仇人"); }},
    {"WarTargets", {}, [](CityButtons& s) { return tabOf(s.engineDriver(), s.add<ExpTargetLayer>(kTagExpTargetLayer, 4), "已宣战"); }},
    {"GroupBuyDiscounts", {},
     [](CityButtons& s) { return tabOf(s.engineDriver(), s.fromRightPanel(ccGameMainRightView::kGroupBuy, kTagGroupBuyLayer), "打折"); }},
    {"AlliedArmies", {}, [](CityButtons& s) { return tabOf(s.engineDriver(), s.garrison(), "盟军"); }},
    {"WarehouseProtection", [](CityButtons& s) { s.build(5, 1005, 2); },
     [](CityButtons& s) { return openedBy(s.engineDriver(), s.building<WarehouseLayer>(kTagWarehouseLayer, 5), "秘密仓库"); }},
    {"BuildingEntered", [](CityButtons& s) { s.build(3, 1003, 2); },
     [](CityButtons& s) -> engine::Node* {
         CityBuildViewConnect::GetsharedInstance()->OpenBuildView(s.city->GetCityBuildInfo(0, 3), engine::Point(200, 150), 3, 1);
         return openedBy(s.engineDriver(), screenOf(kTagccBuildMenu), "进入");
     }},
    {"ArenaExchange", {}, [](CityButtons& s) { return openedBy(s.engineDriver(), s.add<PlayerKillLayer>(kTagPlayerKillLayer), "兑换"); }},
    {"PetSacrifice", {}, [](CityButtons& s) { return tabOf(s.engineDriver(), s.add<WarAltarView>(kTagWarAltarView), "战兽献祭"); }},
    {"PetSynthesis", {}, [](CityButtons& s) { return tabOf(s.engineDriver(), s.add<WarAltarView>(kTagWarAltarView), "战兽合成"); }},
    {"PetAdvance", {}, [](CityButtons& s) { return tabOf(s.engineDriver(), s.add<WarAltarView>(kTagWarAltarView), "战兽进阶"); }},
    {"AltarAtlas", {}, [](CityButtons& s) { return openedBy(s.engineDriver(), s.add<WarAltarView>(kTagWarAltarView), "战兽图鉴"); }},
    {"WarSoulEnhancing", {}, [](CityButtons& s) { return tabOf(s.engineDriver(), s.add<WarSouleView>(kTagWarSouleView), "战魂强化"); }},
    {"PetAppointment", {}, [](CityButtons& s) { return tabOf(s.engineDriver(), s.add<WarPoundView>(kTagWarPoundView), "战兽任命"); }},
    {"EpicPets", {}, [](CityButtons& s) { return tabOf(s.engineDriver(), s.add<WarMapView>(kTagWarMapView, 99), "史诗"); }},
    {"VIPOpening", {}, [](CityButtons& s) { return openedBy(s.engineDriver(), s.fromRightPanel(ccGameMainRightView::kVIP, kTagVIPLayer), "开通VIP"); }},
    {"AttributesReset", {},
     [](CityButtons& s) { return openedBy(s.engineDriver(), s.tapOpen(CityButtons::mainView()->getUpView()->getHeadButton(), kTagCCLord), "洗点"); }},
    // The buildings.
    {"Barracks",
     [](CityButtons& s) {
         s.build(8, 1004, 1);
         s.research(5102, 11101, 1);
     },
     [](CityButtons& s) { return s.building<BarracksLayer>(kTagBarracksLayer, 8); }},
    {"Dwellings", [](CityButtons& s) { s.build(3, 1003, 2); },
     [](CityButtons& s) { return s.building<DwellingsLayer>(kTagDwellingsLayer, 3); }},
    {"Warehouse", [](CityButtons& s) { s.build(5, 1005, 2); },
     [](CityButtons& s) { return s.building<WarehouseLayer>(kTagWarehouseLayer, 5); }},
    {"CityWall", [](CityButtons& s) { s.build(22, 1002, 3); },
     [](CityButtons& s) { return s.building<CityWallLayer>(kTagCityWallLayer, 22); }},
    {"Market", [](CityButtons& s) { s.build(7, 1006, 2); },
     [](CityButtons& s) { return s.building<MarketLayer>(kTagMarketLayer, 7); }},
    {"MilitaryCentre", [](CityButtons& s) { s.build(1, 1001, 4); },
     [](CityButtons& s) { return s.building<MilitaryCenterLayer>(kTagMilitaryCenterLayer, 1); }},
    {"Institute", [](CityButtons& s) { s.build(6, 1007, 2); },
     [](CityButtons& s) -> engine::Node* {
         InstitueLayer* screen = InstitueLayer::create();
         screen->initSkill();
         GeneralLayerManager::getInstance()->AddLayerToCurScene(screen, 2, kTagInstitueLayer);
         screen->setBuildStruct(s.city->GetCityBuildInfo(0, 6));
         screen->pressFristBTN();
         return screen;
     }},
    {"InstituteSpeedUp",
     [](CityButtons& s) {
         s.build(6, 1007, 2);
         s.addTimer(TimeType_Research, 11100, 11003, 0, 0, 0, 600);
     },
     [](CityButtons& s) -> engine::Node* {
         InstitueLayer* screen = InstitueLayer::create();
         screen->initSkill();
         GeneralLayerManager::getInstance()->AddLayerToCurScene(screen, 2, kTagInstitueLayer);
         screen->setBuildStruct(s.city->GetCityBuildInfo(0, 6));
         settleWindow(s.engineDriver());
         s.tap(screen->getActionButton());
         return CityButtons::newest<AccelerayedView>();
     }},
    {"BuildingMenu", [](CityButtons& s) { s.build(3, 1003, 2); },
     [](CityButtons& s) -> engine::Node* {
         CityBuildViewConnect::GetsharedInstance()->OpenBuildView(s.city->GetCityBuildInfo(0, 3), engine::Point(200, 150), 3, 1);
         return screenOf(kTagccBuildMenu);
     }},
    {"Construction", {},
     [](CityButtons&) -> engine::Node* {
         CityBuildViewConnect::GetsharedInstance()->OpenBuildView(nullptr, engine::Point(200, 150), 4, 1);
         return screenOf(kTagConstructionLayer);
     }},
    {"UpgradeConfirmation", [](CityButtons& s) { s.build(3, 1003, 2); },
     [](CityButtons& s) -> engine::Node* {
         UpgradeConfirmLayer* popup = s.add<UpgradeConfirmLayer>(kTagUpgradeConfirmLayer, 89);
         popup->setBuildStruct(s.city->GetCityBuildInfo(0, 3), nullptr);
         return popup;
     }},
    {"BuildingSpeedUp",
     [](CityButtons& s) {
         s.build(2, 1003, 1, 1);
         s.addBuildingTimer(1003, 2, 2, 600);
     },
     [](CityButtons& s) -> engine::Node* {
         AccelerayedView* popup = s.add<AccelerayedView>(kTagAccelerayedView, 99);
         popup->setDataForTimeStruct(s.city->GetBuildTimeByTag(TimeType_Build, 0, 2));
         return popup;
     }},
    {"Arena", {}, [](CityButtons& s) { return s.add<PlayerKillLayer>(kTagPlayerKillLayer); }},
    {"Campaigns", {}, [](CityButtons& s) { return s.add<CampaignLayer>(kTagCampaignLayer); }},
    {"ExpeditionTarget", {}, [](CityButtons& s) { return s.add<ExpTargetLayer>(kTagExpTargetLayer, 4); }},
    {"MarketCityChoice", {}, [](CityButtons& s) { return s.add<MarketSelectCityLayer>(kTagMarketSelectCityLayer, 5); }},
    {"ResourceProtection", [](CityButtons& s) { s.build(5, 1005, 2); },
     [](CityButtons& s) { return s.building<ResourceProtectLayer>(kTagResourceProtectLayer, 5); }},
    {"WallGarrison", {}, [](CityButtons& s) { return s.garrison(); }},
    {"BattleReport", {}, [](CityButtons& s) { return s.add<BattleStatisticsLayer>(kTagBattleStatisticsLayer); }},
    {"MonsterBattleReport", {}, [](CityButtons& s) { return s.add<MonsterBattleView>(kTagMonsterBattleView, 8); }},
    {"DuelResult", {},
     [](CityButtons& s) -> engine::Node* {
         PKResultLayer* popup = s.add<PKResultLayer>(kTagPKResultLayer, 15);
         popup->setPKResult();
         return popup;
     }},
    {"Profile", {},
     [](CityButtons& s) -> engine::Node* {
         FriendInfoLayer* popup = s.add<FriendInfoLayer>(kTagFriendInfoLayer);
         popup->SetPlayerID(CityButtons::kPlayer);
         return popup;
     }},
    {"TroopDeployment", {}, [](CityButtons& s) { return s.add<DeployArmyLayer>(kTagDeployArmyLayer); }},
    {"TowerEntrance", {}, [](CityButtons& s) { return s.add<ChallengeBeginLayer>(kTagChallengeBeginLayer); }},
    {"TowerChallenge", {},
     [](CityButtons&) -> engine::Node* {
         ChallengeActionLayer* layer = ChallengeActionLayer::GetsharedInstance();
         GeneralLayerManager::getInstance()->AddLayerToCurScene(layer, 2, kTagChallengeActionLayer);
         return layer;
     }},
    {"SkyCityEntrance", {}, [](CityButtons& s) { return s.add<SkyCityView>(kTagSkyCityView); }},
    {"TeamFight", {}, [](CityButtons& s) { return s.add<TeamFightLayer>(kTagTeamFightLayer); }},
    {"TeamDeployment", {}, [](CityButtons& s) { return s.add<TeamFightDeployArmyLayer>(kTagTeamFightDeployArmyLayer); }},
    {"Altar", {}, [](CityButtons& s) { return s.add<WarAltarView>(kTagWarAltarView); }},
    {"WarSoulHall", {}, [](CityButtons& s) { return s.add<WarSouleView>(kTagWarSouleView); }},
    {"Pound", {}, [](CityButtons& s) { return s.add<WarPoundView>(kTagWarPoundView); }},
    {"PetAtlas", {}, [](CityButtons& s) { return s.add<WarMapView>(kTagWarMapView, 99); }},
    {"PetDetails", {}, [](CityButtons& s) { return s.add<PetDetailsView>(kTagPetDetailsView); }},
    {"CardFlip", {}, [](CityButtons& s) { return s.add<CardsRewardsView>(kTagCardsRewardsView, 10); }},
    {"DailyReward", {},
     [](CityButtons& s) -> engine::Node* {
         EverydayReward* popup = s.add<EverydayReward>(kTagEverydayReward, 99);
         popup->setDailyAwardWithContinueDayRewardTypeNumDaysArray(2, 1, 100, engine::Array::create());
         return popup;
     }},
    {"LevelUp", {},
     [](CityButtons& s) -> engine::Node* {
         LevelUpView* popup = s.add<LevelUpView>(kTagLevelUpView, 99);
         popup->SetLvUpText("Level 5", "恭喜你升级了!", 1);
         return popup;
     }},
    {"BanishmentNotice", {},
     [](CityButtons& s) -> engine::Node* {
         testing_support::deliverFromServer(4110, 49);
         s.engineDriver().frame(0.5); // the socket's dispatch
         return screenOf(kTagLevelUpView);
     }},
    {"Rename", {},
     [](CityButtons&) -> engine::Node* {
         StorageNetModule::GetsharedInstance()->CTS_UseProperty(24125); // the rename card
         return CityButtons::newest<ChangeUseNameLayer>();
     }},
    {"Alert", {},
     [](CityButtons&) -> engine::Node* {
         CustomAlertLayer::GetsharedInstance()->MessageTitleType("A message", AlertTypeConfirm);
         return screenOf(kTagCustomAlertLayer);
     }},
    {"ChoiceAlert", {},
     [](CityButtons&) -> engine::Node* {
         CustomAlertLayer::GetsharedInstance()->MessageTitleType("A question", AlertTypeConfirmCancel);
         return screenOf(kTagCustomAlertLayer);
     }},    {"SkyCityFloors", {},
     [](CityButtons&) -> engine::Node* {
         SkyCityActionView* view = SkyCityActionView::GetsharedInstance();
         GeneralLayerManager::getInstance()->AddLayerToCurScene(view, 2, kTagSkyCityActionView);
         return view;
     }},
    {"TeamMemberMenu", {},
     [](CityButtons&) -> engine::Node* {
         _MemberData member;
         member.name = "Aldric";
         member.level = 30;
         TeamMemberMenuLayer* menu = TeamMemberMenuLayer::create();
         menu->initView(member);
         GeneralLayerManager::getInstance()->AddLayerToCurScene(menu, 2, kTagTeamMemberMenuLayer);
         return menu;
     }},
    {"PetPickList", {}, [](CityButtons& s) { return s.add<PetSelectListView>(kTagPetSelectListView); }},
    {"PetAppointed", {}, [](CityButtons& s) { return s.add<PetAppointView>(kTagPetAppointView, 99); }},
    {"WarSoulList", {}, [](CityButtons& s) { return s.add<WarSouleListView>(kTagWarSouleListView); }},
    {"SummonedPet", {}, [](CityButtons& s) { return s.add<PetSummonSingleShow>(kTagPetSummonSingleShow, 99); }},
    {"SynthesisResult", {}, [](CityButtons& s) { return s.add<WarSynTheticSingleShow>(kTagWarSynTheticSingleShow, 99); }},
    {"RankedProfile", {},
     [](CityButtons&) -> engine::Node* {
         FriendInfoDialog* dialog = FriendInfoDialog::create(engine::Point(240, 160));
         GeneralLayerManager::getInstance()->AddLayerToCurScene(dialog, 99, kTagFriendInfoDialog);
         return dialog;
     }},
    {"AttackerAndDefender", {},
     [](CityButtons& s) -> engine::Node* {
         const int attack[5] = {10, 20, 30, 40, 50};
         const int defence[5] = {5, 4, 3, 2, 1};
         PlayerAttackDefendInfo* popup = s.add<PlayerAttackDefendInfo>(kTagPlayerAttackDefendInfo, 99);
         popup->SetArmyInfoAttackDefend(attack, defence);
         return popup;
     }},
};

INSTANTIATE_TEST_SUITE_P(Windows, CityButtons, testing::ValuesIn(kCityRows), rowName<CityButtons>);

// ---- the farm ----

class FarmButtons : public ButtonSession<testing_support::FarmSession, FarmButtons> {
public:
    using FarmSession::enterFarm;
    using FarmSession::enterFriendFarm;
    using FarmSession::farmScreen;
};

using FarmRow = ButtonRow<FarmButtons>;

TEST_P(FarmButtons, EachTakesItsTap) {
    runRow([this] { enterFarm(); });
}

TEST_P(FarmButtons, WhatItsViewsCutOffTakesNothing) {
    runCutOffRow([this] { enterFarm(); });
}

// The farm screen before a seed is chosen.
const OffScreenPart<FarmButtons> kNoSeedChosen{
    [](FarmButtons& s) { return std::vector<engine::Node*>{s.farmScreen()->GetSeedIndicator()}; },
    "the seed indicator waits beyond the right edge until a seed is chosen (row FarmSeedChosen)"};

const FarmRow kFarmRows[] = {
    {"Farm", {}, [](FarmButtons& s) -> engine::Node* { return s.farmScreen(); }, {kNoSeedChosen}},
    {"FriendsFarm", {},
     [](FarmButtons& s) -> engine::Node* {
         s.enterFriendFarm();
         return s.farmScreen();
     },
     {kNoSeedChosen}},
    {"FarmSeedChosen", {},
     [](FarmButtons& s) -> engine::Node* {
         s.enterFarm(); // a farm screen of its own: the screen keeps its seed and mode
         CCFarm* farm = s.farmScreen();
         if (!tapButton(s.engineDriver(), farm, farm->GetButton(CCFarm::kBuild)) || !farm->GetSeedPicker())
             return nullptr;
         auto* page = farm->GetSeedPicker()->getScrollLayer()->getPages()->at<engine::Node>(0);
         auto* card = page ? dynamic_cast<ccBuildCell*>(page->getChildren()->objectAtIndex(0)) : nullptr;
         if (!card || !tapButton(s.engineDriver(), farm, card->getButton())) return nullptr;
         settleWindow(s.engineDriver(), farm->GetSeedIndicator()); // the indicator slides in
         return farm;
     }},
    {"FarmNews", {},
     [](FarmButtons& s) -> engine::Node* {
         ccFarmInfo* news = ccFarmInfo::create();
         news->setFarm(s.farmScreen());
         GeneralLayerManager::getInstance()->AddLayerToCurScene(news, 1, kTagccFarmInfo);
         return news;
     }},
    {"GoldMine", {},
     [](FarmButtons&) -> engine::Node* {
         GoldFieldView* window = GoldFieldView::create();
         GeneralLayerManager::getInstance()->AddLayerToCurScene(window, 2, kTagGoldFieldView);
         return window;
     }},
};

INSTANTIATE_TEST_SUITE_P(Windows, FarmButtons, testing::ValuesIn(kFarmRows), rowName<FarmButtons>);

// ---- the world map ----

constexpr int kNeighbour = 601;

class WorldButtons : public ButtonSession<testing_support::WorldMapSession, WorldButtons> {
public:
    void SetUp() override {
        ButtonSession::SetUp();
        cacheProfile(kNeighbour, testing_support::kOwnCellX + 2, testing_support::kOwnCellY, 3, 1, 1, "Bo");
        cacheProfile(602, testing_support::kOwnCellX, testing_support::kOwnCellY + 3, 5, 2, 2, "Cy");
    }
    static WorldMainLayer* hud() { return dynamic_cast<WorldMainLayer*>(screenOf(kTagWorldMainLayer)); }
    // The right panel showing the player of the cell.
    engine::Node* panelOf(int player, int x, int y) {
        hud()->getRightLayer()->PlayerInfoUpdate(player, x, y);
        passTime(0.7);
        return hud();
    }
    // A tap on the panel's button, then the screen it opened.
    engine::Node* pressPanel(WoldMapRightLayer::Button button, int tag) {
        tap(hud()->getRightLayer()->getButton(button));
        return screenOf(tag);
    }
    using WorldMapSession::enterWorldMap;
    using WorldMapSession::passTime;
    using WorldMapSession::tap;
};

using WorldRow = ButtonRow<WorldButtons>;

TEST_P(WorldButtons, EachTakesItsTap) {
    runRow([this] {
        ASSERT_NE(enterWorldMap(), nullptr);
        passTime(0.7);
    });
}

TEST_P(WorldButtons, WhatItsViewsCutOffTakesNothing) {
    runCutOffRow([this] {
        ASSERT_NE(enterWorldMap(), nullptr);
        passTime(0.7);
    });
}

constexpr int kOwnX = testing_support::kOwnCellX;
constexpr int kOwnY = testing_support::kOwnCellY;

// The map's screen while no ruin is touched.
const OffScreenPart<WorldButtons> kNoRuinTouched{
    [](WorldButtons&) { return std::vector<engine::Node*>{WorldMapRightRuinView::GetSharedInstance()}; },
    "the ruin panel waits beyond the right edge until a ruin on the map is touched"};

const WorldRow kWorldRows[] = {
    {"OwnCity", {}, [](WorldButtons&) -> engine::Node* { return WorldButtons::hud(); }, {kNoRuinTouched}},
    {"Neighbour", {}, [](WorldButtons& s) { return s.panelOf(kNeighbour, kOwnX + 2, kOwnY); }, {kNoRuinTouched}},
    {"EmptyCell", {}, [](WorldButtons& s) { return s.panelOf(0, 40, 41); }, {kNoRuinTouched}},
    {"Finder", {},
     [](WorldButtons& s) -> engine::Node* {
         s.tap(WorldButtons::hud()->getGotoCityBtn()->getLookforButton());
         return screenOf(kTagWorldMoveLayer);
     }},
    {"SpyItems", {},
     [](WorldButtons& s) -> engine::Node* {
         s.panelOf(kNeighbour, kOwnX + 2, kOwnY);
         return s.pressPanel(WoldMapRightLayer::kCheck, kTagUseItemLayer);
     }},
    {"RelocationItems", {},
     [](WorldButtons& s) -> engine::Node* {
         s.panelOf(0, 40, 41);
         return s.pressPanel(WoldMapRightLayer::kMoveCity, kTagUseItemLayer);
     }},
    {"Relics",
     [](WorldButtons&) {
         GeneralDataManage::GetIntance()->GetLordDataManagePointer()->SetPlayerProperty(OperateType_Set, 5301, 50);
     },
     [](WorldButtons& s) -> engine::Node* {
         s.tap(WorldButtons::hud()->getGotoCityBtn()->getRuinButton());
         return partOf<SaintreliceView>(GeneralLayerManager::getInstance()->getCurrScene());
     }},
    {"Relocation", {},
     [](WorldButtons&) -> engine::Node* {
         WorldRemoveLayer* window = WorldRemoveLayer::create();
         GeneralLayerManager::getInstance()->AddLayerToCurScene(window, 2, kTagWorldRemoveLayer);
         window->setCurrentCell(kOwnX, kOwnY);
         return window;
     }},
    {"Bookmarks", {},
     [](WorldButtons&) -> engine::Node* {
         CollectionListLayer* window = CollectionListLayer::create();
         GeneralLayerManager::getInstance()->AddLayerToCurScene(window, 89, kTagCollectionListLayer);
         window->receiveInfo({});
         return window;
     }},
};

INSTANTIATE_TEST_SUITE_P(Windows, WorldButtons, testing::ValuesIn(kWorldRows), rowName<WorldButtons>);

} // namespace
