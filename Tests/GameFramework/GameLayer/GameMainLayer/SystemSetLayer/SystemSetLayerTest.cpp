// The settings screen: the strip's entries by store channel and login type, paging, presses taken only inside
// the strip's window and not after a drag, the switches and what closing stores, the switches kept through every
// way out of the game, the log-out, the account binding request, the password dialogs, and the shell calls and
// web addresses of the entries and links.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <set>

#include "BuildSecrets.h"
#include "Engine/Array.h"
#include "Engine/Dictionary.h"
#include "Engine/HttpClient.h"
#include "Engine/PropertyList.h"
#include "Engine/Sprite.h"
#include "Engine/ScrollView.h"
#include "Engine/String.h"
#include "GameFramework/GameClass/GeneralClass/GameRecordModule.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GamePlatform/MarketConfigData.h"
#include "GameFramework/GameClass/GeneralClass/LanguageManage.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/ccGameMainRightView.h"
#include "GameFramework/GameLayer/GameMainLayer/SystemSetLayer/SingleItemCell.h"
#include "GameFramework/GameLayer/GameMainLayer/SystemSetLayer/SystemSetLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/SystemSetLayer/SystemSetLinks.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/LoginLayer/LoginManageScene.h"
#include "GameFramework/GameLayer/LoginLayer/UpdatePasswd.h"
#include "Platform/Android/MarketAPI.h"
#include "Tests/GameFramework/GameLayer/GameMainLayer/GameMainView/MainViewFixture.h"
#include "Tests/Support/FakeHttpTransport.h"
#include "Tests/Support/ShellRecorder.h"

using namespace main_view_test;
using assetbuilder::PlistValue;
using engine::Point;
using testing_support::GameAssets;
using testing_support::ShellRecorder;

namespace {

// The screen chooses its entries from global state: the store channel, login_type and the two
// sound flags. The fixture sets these before a screen is created and puts them back afterwards,
// and it supplies the pictures and addresses the screen needs.
class SettingsScreen : public MainViewTest {
protected:
    void SetUp() override {
        MainViewTest::SetUp();
        // Adds the channels 503, 522, 523 and 524 to the shared market table, so launch can start
        // the game in any of them.
        PlistValue markets = GameAssets::marketConfig();
        for (const char* market : {"503", "522", "523", "524"})
            markets.set(market, GameAssets::texts({{"ServerListAddr", "127.0.0.1"}}));
        assets->write("LocalPlist_General/MarketConfig.plist", markets);
        // Each entry has its own address, so a mix-up shows in the recorded call. The keys ending
        // in 524 serve that channel, and CommunityForum is the forum of 523. A test may write the
        // file anew before it opens the screen.
        assets->write(SystemSetLinks::kFile, GameAssets::texts({{"FacebookPage", "https://fb.example/game"},
                                                                {"TwitterPage", "https://tw.example/game"},
                                                                {"Forum", "https://forum.example/"},
                                                                {"CommunityForum", "https://community.example/"},
                                                                {"Website", "https://www.example/"},
                                                                {"Privacy", "https://www.example/privacy"},
                                                                {"Privacy524", "https://524.example/privacy"},
                                                                {"EULA", "https://www.example/eula"},
                                                                {"EULA524", "https://524.example/eula"},
                                                                {"InviteCodeHost", "invite.example"}}));
        // Cell pictures of 40 × 40 points.
        for (const char* frame : {"userHelp.png", "feedback.png", "accountLoginOut.png", "accountBind.png", "erdai.png",
                                  "Passwd.png", "googlerankn.png", "googleachievementn.png", "FBLogo.png",
                                  "Twitter_logo_blue.png", "ForumN.png", "invitation1.png"})
            screen_test::addFrame(frame, 40, 40);
        // The 30 by 30 pictures give the switches the size that the first test reads back.
        for (const char* frame : {"dobu_select.png", "dobu_select1.png", "page_up_1.png", "page_down_1.png"})
            screen_test::addFrame(frame, 30, 30);
        screen_test::addFrame("button.png", 85, 30);
        // The flags are globals read by the screen when it is built, so every test starts with
        // both switches on.
        isOpenSound = true;
        isOpenBGM = true;
        login_type = 3;
        scene = plainScene();
    }
    void TearDown() override {
        // Globals and singletons outlive a test in the same process. Left as they are, a muted
        // flag or a foreign store channel would reach the next test.
        login_type = 0;
        isOpenSound = true;
        isOpenBGM = true;
        MarketAPI::DestroyInstance();
        MarketConfigData::DestroyInstance();
        MainViewTest::TearDown();
    }
    // Starts the game in another store channel. The old singletons go first, since they would keep
    // the previous channel, and the shell's answer has to be in place before initMarket asks for
    // it.
    void launch(int market) {
        MarketAPI::DestroyInstance();
        MarketConfigData::DestroyInstance();
        LanguageManage::DestoryIntance();
        ShellRecorder::answer("getMarketType", std::to_string(market));
        MarketAPI::GetSharedInstance()->initMarket();
        ShellRecorder::clear();
    }
    // The screen as the right panel opens it, its slide-in done.
    SystemSetLayer* open(int market = 509, int loginType = 3) {
        // Channel and login type must both be set before create, because the entries are chosen
        // from them.
        launch(market);
        login_type = loginType;
        settings = SystemSetLayer::create();
        GeneralLayerManager::getInstance()->AddLayerToCurScene(settings, 2, kTagSystemSetLayer);
        // Runs past the slide-in, so positions are final. The calls made while opening are then
        // cleared and do not count in the test.
        driver->runFor(0.35);
        engine::AudioEngine::shared()->clearCalls();
        ShellRecorder::clear();
        return settings;
    }
    // Indices of the visible cells in rising order, ready to compare with an expected list.
    std::vector<int> shownCells() const {
        std::vector<int> shown;
        for (int i = 0; i < SystemSetLayer::kCellCount; ++i)
            if (settings->getCell(i)->isVisible()) shown.push_back(i);
        return shown;
    }
    CCMenuItemButton* cellButton(int index) const { return settings->getCell(index)->getButton(); }
    // Leaves out the calls that fetch the market type and show or hide the web view, so a test can
    // demand that exactly one call was made. rfind with position 0 tests for a prefix.
    static std::vector<std::string> shellLines() {
        std::vector<std::string> lines;
        for (const std::string& line : ShellRecorder::lines())
            if (line.rfind("getMarketType", 0) != 0 && line.rfind("hideWebView", 0) != 0 &&
                line.rfind("showWebView", 0) != 0)
                lines.push_back(line);
        return lines;
    }
    // The shell's logouts and store centre calls.
    static std::vector<std::string> logouts() {
        // Narrower than shellLines: other calls made on the way back to the login scene do not
        // disturb the comparison.
        std::vector<std::string> lines;
        for (const std::string& line : ShellRecorder::lines())
            if (line.rfind("beginlogout", 0) == 0 || line.rfind("openMarketCenter", 0) == 0) lines.push_back(line);
        return lines;
    }
    std::string storedSetting(const char* key) const {
        engine::Dictionary* onDisk = engine::dictionaryWithContentsOfFile(assets->writable() + "GameSetting.plist");
        const engine::String* value = onDisk ? onDisk->get<engine::String>(key) : nullptr;
        if (!value) return "<none>";
        return std::string(value->kind() == engine::String::Kind::Boolean ? "bool " : "text ") + value->str();
    }
    // Null when no child has the tag or when it is of another type.
    static UpdatePasswd* passwordDialog() { return dynamic_cast<UpdatePasswd*>(screen(kTagUpdatePasswd)); }
    // Counts by type among the scene's children, since a lookup by tag returns one dialog even if
    // two are stacked.
    int passwordDialogs() const {
        int count = 0;
        for (engine::Object* child : *scene->getChildren())
            count += dynamic_cast<UpdatePasswd*>(child) != nullptr;
        return count;
    }

    // Replaced by a new scene after each log-out, because the game has then moved on to its login
    // scene.
    engine::Scene* scene = nullptr;
    // The screen opened last. The scene holds it, so the pointer must not be used after the screen
    // has slid out or been removed.
    SystemSetLayer* settings = nullptr;
};

TEST_F(SettingsScreen, ItSlidesInOverTheCityAndSwallowsEveryTouch) {
    open();
    EXPECT_EQ(settings->getPosition(), Point(240, 160));
    EXPECT_EQ(settings->getContentSize(), engine::Size(480, 320));
    screen_test::expectTargetedHandler(settings, -128, true);
    EXPECT_EQ(settings->getCloseButton()->getPosition(), Point(380, 264));
    EXPECT_EQ(settings->getSoundSwitch()->getTag(), 0);
    EXPECT_EQ(settings->getMusicSwitch()->getTag(), 1);
    EXPECT_EQ(settings->getSoundSwitch()->getPosition(), Point(200, 165));
    EXPECT_EQ(settings->getMusicSwitch()->getContentSize(), engine::Size(30, 30));
    EXPECT_EQ(settings->getWebsiteButton()->getTag(), 2);
    EXPECT_EQ(settings->getLicenceButton()->getPosition(), Point(340, 130));
    EXPECT_EQ(settings->getOkButton()->getPosition(), Point(185, 110));
    EXPECT_EQ(settings->getPageRight()->getPosition(), Point(380, 205));
    engine::ScrollView* strip = settings->getScrollView();
    EXPECT_EQ(strip->getViewSize(), engine::Size(250, 65));
    EXPECT_EQ(strip->getPosition(), Point(115, 168));
    EXPECT_EQ(strip->getDirection(), engine::ScrollDirection::Horizontal);
    // The strip is 645 wide and its window 250, which leaves 395 to scroll; the paging test meets
    // that number as its far end.
    EXPECT_EQ(settings->getContainer()->getContentSize(), engine::Size(645, 65));
    EXPECT_EQ(settings->getCell(1)->getTitle()->getString(), "用户反馈");
    EXPECT_EQ(settings->getCell(1)->getButton()->getTag(), 1);
    const std::string tree = driver->dump();
    // The expected text has to match the dump's format field by field, including the order and the
    // spacing.
    EXPECT_NE(tree.find("Sprite tag=-1 z=0 pos=(240,160) size=(0,0) visible=1 frame=\"g_popupv.png\""),
              std::string::npos)
        << tree;
    EXPECT_NE(tree.find("text=\"更多\""), std::string::npos);
    EXPECT_NE(tree.find("frame=\"dobu_select1.png\""), std::string::npos) << "both switches on";

    // A touch outside the panel's controls goes nowhere else.
    screen_test::TouchProbe* below = screen_test::TouchProbe::create(-127, false);
    scene->addChild(below);
    driver->tap(Point(20, 20));
    EXPECT_EQ(below->began, 0);
}

TEST_F(SettingsScreen, TheStripShowsTheEntriesOfTheStoreChannelAndTheLoginType) {
    // The three entries that every channel and login type in the table shows.
    const std::vector<int> basic = {0, 1, 2};
    // Cells 4 and 5 appear in none of the lists. The next list is this one without 10, the forum.
    const std::vector<int> full = {0, 1, 2, 3, 6, 7, 8, 9, 10, 11};
    const std::vector<int> noForum = {0, 1, 2, 3, 6, 7, 8, 9, 11};
    // The two inputs are varied against each other: login type 3 gives the short strip in 509 and
    // 524 but the long one in 503, and type 0 gives the long one in 509 but one without the forum
    // in 524.
    struct Case {
        int market, loginType;
        std::vector<int> shown;
        bool website;
    };
    const Case cases[] = {
        {509, 3, basic, true}, {509, 0, full, true},     {503, 3, full, true},   {522, 7, full, true},
        {523, 4, full, true},  {524, 0, noForum, false}, {524, 3, basic, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.market) + " type " + std::to_string(c.loginType));
        open(c.market, c.loginType);
        EXPECT_EQ(shownCells(), c.shown);
        EXPECT_EQ(settings->getWebsiteButton()->isVisible(), c.website);
        // Collects the x positions of the shown cells to find out whether a place is taken.
        std::set<float> places;
        for (int i : c.shown) {
            EXPECT_EQ(settings->getCell(i)->getPositionY(), -1);
            places.insert(settings->getCell(i)->getPositionX());
        }
        if (c.shown.size() > 3) {
            // Places are 66 apart and hidden cells 4 and 5 take none, so cell 6 stands at 4 * 66 =
            // 264 and cell 11 at 9 * 66 = 594.
            EXPECT_EQ(settings->getCell(6)->getPositionX(), 264);
            EXPECT_EQ(settings->getCell(11)->getPositionX(), 594);
            // 0.75 has an exact binary value, so the floats can be compared for equality.
            EXPECT_EQ(cellButton(8)->getScaleX(), 0.75f);
            EXPECT_EQ(cellButton(9)->getScaleX(), 0.75f);
            // 528 is 8 * 66. Without the forum this place stays empty and cell 11 does not move
            // up.
            EXPECT_EQ(places.count(528), c.shown == full ? 1u : 0u) << "the forum's place";
        }
        // Removed so that the next row's screen is the only one under its tag.
        settings->removeFromParent();
    }
}

TEST_F(SettingsScreen, PagingMovesTheStripByOneEntryWithinItsEnds) {
    open(503, 0);
    struct Case {
        float from;
        bool right;
        float to;
    };
    // One page step is 66: from -100 it leads to -166 or -34. At the ends the step is cut short:
    // -20 would reach 46 and stops at 0, -380 would reach -446 and stops at 250 - 645 = -395.
    const Case cases[] = {{-20, false, 0},    {0, false, 0},      {-380, true, -395},
                          {-395, true, -395}, {-100, true, -166}, {-100, false, -34}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + (c.right ? " right" : " left"));
        // The strip is put in place directly, so no row depends on where the last one ended.
        settings->getContainer()->setPosition(c.from, 0);
        settings->pageBtnPress(c.right ? settings->getPageRight() : settings->getPageLeft());
        // The extra 0.05 seconds make sure the move has finished before the position is read.
        driver->runFor(SystemSetLayer::kPageDuration + 0.05);
        EXPECT_EQ(settings->getContainer()->getPosition(), Point(c.to, 0));
    }
    // One click for each of the six presses, including the two that find the strip already at its
    // end.
    EXPECT_EQ(effectCount(kClickSound), 6);
}

TEST_F(SettingsScreen, APressCountsOnlyInsideTheStripsWindowAndNotAfterADrag) {
    open(503, 0);
    // The help entry lies inside the window, so a real tap reaches it and opens its page.
    tapNode(*driver, cellButton(SystemSetLayer::kHelp));
    EXPECT_EQ(shellLines(), std::vector<std::string>{"showUserHelpView()"});

    // Cell 7 (achievements) stands beyond the window while the strip is at its start.
    ShellRecorder::clear();
    // The handler is called directly, because a tap out there would not reach the button and would
    // say nothing about the handler's own check.
    settings->pressBtnCallBack(cellButton(SystemSetLayer::kAchievements));
    settings->pressBtnCallBack(cellButton(SystemSetLayer::kSecurityLock));
    EXPECT_TRUE(shellLines().empty());
    // The lock entry makes no shell call but opens a dialog, so its refusal has to be looked for
    // here.
    EXPECT_EQ(passwordDialog(), nullptr);

    // A drag that starts on the help entry moves the strip and presses nothing.
    const Point start = screen_test::centreOf(cellButton(SystemSetLayer::kHelp));
    // Six moves of 10 points with a frame before each carry the finger 60 points to the left, as a
    // real drag would.
    driver->touchDown(start);
    for (int step = 1; step <= 6; ++step) {
        driver->frame(1.0 / 30);
        driver->touchMove(Point(start.x - 10 * step, start.y));
    }
    driver->touchUp(Point(start.x - 60, start.y));
    // The strip has moved, so the missing shell call comes from the drag and not from touches that
    // went astray.
    EXPECT_LT(settings->getContainer()->getPositionX(), 0);
    EXPECT_TRUE(shellLines().empty());
}

TEST_F(SettingsScreen, TheSwitchesActAtOnceAndEveryWayOutStoresThem) {
    open();
    // The flag and the picture change in the same call, with no frame run in between.
    settings->btnFunction(settings->getSoundSwitch());
    EXPECT_FALSE(isOpenSound);
    EXPECT_EQ(dynamic_cast<engine::Sprite*>(settings->getSoundSwitch()->getNormalImage())->getResourceName(),
              "dobu_select.png");
    // Cleared so that the last recorded call can be pinned on the music switch.
    engine::AudioEngine::shared()->clearCalls();
    settings->btnFunction(settings->getMusicSwitch());
    EXPECT_FALSE(isOpenBGM);
    EXPECT_EQ(dynamic_cast<engine::Sprite*>(settings->getMusicSwitch()->getNormalImage())->getResourceName(),
              "dobu_select.png");
    ASSERT_FALSE(engine::AudioEngine::shared()->calls().empty());
    EXPECT_EQ(engine::AudioEngine::shared()->calls().back().call, engine::AudioEngine::Call::PauseBackgroundMusic);
    settings->btnFunction(settings->getMusicSwitch());
    const auto& calls = engine::AudioEngine::shared()->calls();
    // Searches all the calls, since switching on may record others around the start of the looped
    // music.
    EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [](const engine::AudioEngine::Record& r) {
        return r.call == engine::AudioEngine::Call::PlayBackgroundMusic && r.path == SystemSetLayer::kMusic && r.loop;
    }));
    // Music goes off again, so that Cancel meets both switches in the off position.
    settings->btnFunction(settings->getMusicSwitch());

    // Cancel keeps the switches as they are, pauses the music that is off, and stores both.
    engine::AudioEngine::shared()->clearCalls();
    settings->CancelPressed();
    EXPECT_FALSE(isOpenSound);
    EXPECT_FALSE(isOpenBGM);
    ASSERT_FALSE(engine::AudioEngine::shared()->calls().empty());
    EXPECT_EQ(engine::AudioEngine::shared()->calls().back().call, engine::AudioEngine::Call::PauseBackgroundMusic);
    // The value must be stored as a real boolean; the same word as text would give "text false".
    EXPECT_EQ(storedSetting("sound"), "bool false");
    EXPECT_EQ(storedSetting("BGMusic"), "bool false");
    driver->runFor(0.35);
    EXPECT_EQ(screen(kTagSystemSetLayer), nullptr) << "gone after its slide";

    // OK and close share one signature and are expected to do the same, so one loop covers both.
    struct Way {
        const char* what;
        void (SystemSetLayer::*press)(engine::Object*);
    };
    const Way ways[] = {{"OK", &SystemSetLayer::SurePressed}, {"close", &SystemSetLayer::pressBTNClose}};
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        // The flags are still off from the part before, and the new screen has to show them that
        // way.
        open();
        EXPECT_EQ(dynamic_cast<engine::Sprite*>(settings->getMusicSwitch()->getNormalImage())->getResourceName(),
                  "dobu_select.png")
            << "the switches read the flags";
        settings->btnFunction(settings->getSoundSwitch());
        EXPECT_TRUE(isOpenSound);
        engine::invokeSelector(settings, way.press, nullptr);
        // The switch plays its click before it turns sound on, so that one is silent. The single
        // click counted belongs to OK or close.
        EXPECT_EQ(effectCount(kClickSound), 1) << "the switch clicked while sound was still off";
        EXPECT_EQ(storedSetting("sound"), "bool true");
        EXPECT_EQ(storedSetting("BGMusic"), "bool false");
        driver->runFor(0.35);
        EXPECT_EQ(screen(kTagSystemSetLayer), nullptr);
        // Puts sound back to off, so the second way starts from the same state as the first.
        isOpenSound = false;
    }

    // After a restart the login scene reads the stored choice.
    GameRecordModule::DestoryIntance();
    GameRecordModule::SharedIntance()->InitModule();
    // Both flags are set to the opposite of what was stored, sound on and music off, so the login
    // scene has to change each of them to pass.
    isOpenSound = false;
    isOpenBGM = true;
    engine::RefPtr<LoginManageScene> login(LoginManageScene::create());
    EXPECT_TRUE(isOpenSound);
    EXPECT_FALSE(isOpenBGM);
}

// Sound and music switched off by taps, then the game left by each of its roads and another account's city
// entered: the choice holds at the login screen (no logo sound, no music), on the device (the stored game settings)
// and in the next account's city (its login starts no music, its taps do not click).
TEST_F(SettingsScreen, TheSwitchesTappedOffStayOffThroughEveryWayOutOfTheGame) {
    installConfigArchive();
    // No network: the login screen's server-list request fails at once.
    const std::shared_ptr<testing_support::FakeHttpTransport> http = testing_support::FakeHttpTransport::install();
    // The shell's call comes from another thread, so the log-out need not have happened when the
    // call returns; the test waits for it below.
    const auto shellLogsOut = [] {
        onOtherThread([] { callShell("com/quenbrok/tarnwickHD/KelmoreActivity", "LogoutGame", "()V"); });
    };
    const struct {
        const char* what;
        // Each road starts with the settings screen open and both switches off. The lambdas
        // capture by reference and read settings when they run, so they see the screen opened for
        // their own round.
        std::function<void()> leave;
    } roads[] = {
        {"OK, then the shell's log-out",
         [&] {
             tapNode(*driver, settings->getOkButton());
             driver->runFor(0.35);
             EXPECT_EQ(screen(kTagSystemSetLayer), nullptr) << "closed by OK";
             shellLogsOut();
         }},
        {"the strip's log-out entry, confirmed",
         [&] {
             tapNode(*driver, cellButton(SystemSetLayer::kLogOut));
             CustomAlertLayer* alert = CustomAlertLayer::sharedInstance();
             ASSERT_NE(alert, nullptr);
             // Gives the alert time to open before its button is tapped.
             driver->runFor(0.25);
             tapNode(*driver, alert->getConfirmButton());
         }},
        {"the shell's log-out while the screen is open", shellLogsOut},
    };
    // Counts the music starts recorded since the last clearing.
    const auto musicStarts = [] {
        int count = 0;
        for (const auto& call : engine::AudioEngine::shared()->calls())
            count += call.call == engine::AudioEngine::Call::PlayBackgroundMusic;
        return count;
    };
    const auto atLoginScreen = [] {
        engine::Scene* running = engine::Director::shared()->getRunningScene();
        // The running scene can be null, so it is tested before its children are searched.
        return running && running->getChildByTag(kTagLoginManageScene) != nullptr;
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.what);
        // The shipped settings (both switches on), and the first account's city with the settings screen open.
        GameRecordModule::DestoryIntance();
        // The file left by the previous road already says false, false and would satisfy the
        // checks below. It is deleted while no record module exists, and the new module starts
        // without it.
        std::remove((assets->writable() + "GameSetting.plist").c_str());
        GameRecordModule::SharedIntance()->InitModule();
        isOpenSound = true;
        isOpenBGM = true;
        // The previous round ended as the next account, so the first one is set again.
        hub()->SetPlayID(kPlayer);
        ASSERT_NE(enterCity(), nullptr);
        open();
        // Sound goes first: its switch clicks while sound is still on, the music switch after it
        // is silent, and the count is exactly 1. The other order would give 2.
        tapNode(*driver, settings->getSoundSwitch());
        tapNode(*driver, settings->getMusicSwitch());
        ASSERT_FALSE(isOpenSound);
        ASSERT_FALSE(isOpenBGM);
        EXPECT_EQ(effectCount(kClickSound), 1) << "the sound switch clicked while sound was still on";

        // The test does not clear the calls again in this round, so the counts of 0 below cover
        // the login screen and the next city together.
        engine::AudioEngine::shared()->clearCalls();
        road.leave();
        // Leaving takes several frames, so the test runs frames of 1/15 second until the login
        // scene is the running one.
        ASSERT_TRUE(waitUntil(atLoginScreen, [this] { driver->frame(1.0 / 15); }));
        EXPECT_EQ(effectCount("Sound_Android/show_logo.ogg"), 0) << "the login screen";
        EXPECT_EQ(musicStarts(), 0) << "the login screen";
        EXPECT_EQ(storedSetting("sound"), "bool false") << "the device";
        EXPECT_EQ(storedSetting("BGMusic"), "bool false") << "the device";
        // The login screen's server list finds no server here: the player taps its alert away.
        ASSERT_TRUE(waitUntil([] { return !alertText().empty(); }, [this] { driver->frame(1.0 / 15); }));
        driver->runFor(0.25);
        // A real tap on a button at the login screen, which would click if sound had come back on.
        tapNode(*driver, CustomAlertLayer::sharedInstance()->getConfirmButton());
        ASSERT_TRUE(waitUntil([] { return alertText().empty(); }, [this] { driver->frame(1.0 / 15); }));
        EXPECT_EQ(effectCount(kClickSound), 0) << "the login screen";

        // Another account logs in on the same device. The switches belong to the device, so the
        // new id must not bring sound back.
        hub()->SetPlayID(kPlayer + 1);
        CGamePlayer::GetInstance()->LoginSuccess();
        // The right panel's tabs, as the next login's sprite sheets give them.
        for (const char* frame : {"hero_info_page1.png", "hero_info_page3.png"})
            screen_test::addFrame(frame, 40, 60);
        ccGameMainView* city = enterCity();
        ASSERT_NE(city, nullptr);
        driver->frame(); // the city scene runs from the next frame
        tapNode(*driver, city->getRightView()->getOpenTab());
        // Proves that the tap arrived; without this, a tap that missed would also give 0 clicks.
        EXPECT_TRUE(city->getRightView()->getCloseTab()->isVisible()) << "the tap opened the right panel";
        EXPECT_EQ(effectCount(kClickSound), 0) << "the next account's city";
        EXPECT_EQ(musicStarts(), 0) << "the next account's city";
    }
    // The transport was installed in the shared HTTP client, so it is taken out again for the
    // tests that follow.
    engine::HttpClient::getInstance()->setTransport(nullptr);
}

TEST_F(SettingsScreen, LoggingOutAsksFirstUnlessTheStoreCentreDoesIt) {
    // With login type 5 the store centre is opened at once and the game shows no alert of its own.
    open(509, 5);
    settings->pressBtnLoginOut();
    EXPECT_EQ(shellLines(), std::vector<std::string>{"openMarketCenter()"});
    EXPECT_EQ(CustomAlertLayer::sharedInstance(), nullptr);

    struct Case {
        int loginType;
        std::vector<std::string> logout;
    };
    // Type 7 also logs out of Facebook and type 4 of Google. Types 8 and 3 return to the login
    // scene without any of these shell calls.
    const Case cases[] = {{7, {"beginlogoutfacebook()"}}, {4, {"beginlogoutgoogle()"}}, {8, {}}, {3, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loginType);
        open(509, c.loginType);
        settings->pressBtnLoginOut();
        CustomAlertLayer* alert = CustomAlertLayer::sharedInstance();
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->getMessageLabel()->getString(), "注销将回到游戏登陆页面,是否注销?");
        EXPECT_EQ(alert->getAlertType(), AlertTypeConfirmCancel);
        // Nothing may reach the shell before the player has confirmed.
        EXPECT_TRUE(shellLines().empty());
        // Confirming changes the scene within the call, so the login scene can be read straight
        // away.
        alert->BtnOKAction(alert->getConfirmButton());
        engine::Scene* login = GeneralLayerManager::getInstance()->getCurrScene();
        ASSERT_NE(login, nullptr);
        EXPECT_NE(login->getChildByTag(kTagLoginManageScene), nullptr) << "back at the login scene";
        EXPECT_EQ(logouts(), c.logout);
        driver->frame();
        // The settings screen went with the scene that was left, so the next row needs a fresh one
        // to open in.
        scene = plainScene();
    }
}

TEST_F(SettingsScreen, AccountBindingAsksTheCityModuleInTheSocialChannels) {
    for (int market : {503, 522, 523, 524, 509}) {
        SCOPED_TRACE(market);
        open(market, 0);
        ShellRecorder::clear();
        settings->pressBtnAccountBind();
        // Channel 509 sends no request, while the four others send 4104/64. The click sounds in
        // all five.
        EXPECT_EQ(testing_support::sentCommandNames(),
                  market == 509 ? std::vector<std::string>{} : std::vector<std::string>{"4104/64"});
        EXPECT_EQ(effectCount(kClickSound), 1);
        settings->removeFromParent();
    }
}

TEST_F(SettingsScreen, ThePasswordEntriesOpenOneDialogInTheirMode) {
    open();
    CStorageDataManage* storage = hub()->GetPlayStorageDataPointer();
    // The dialog's mode follows the stored lock: none gives the mode for setting one, an existing
    // lock the mode for changing it.
    settings->setPassw();
    ASSERT_NE(passwordDialog(), nullptr);
    EXPECT_EQ(passwordDialog()->getMode(), UpdatePasswd::kSetLock) << "no lock set yet";
    EXPECT_EQ(passwordDialog()->getZOrder(), 2);
    // A second press finds the dialog open and neither adds another nor alters the first.
    settings->setPassw();
    EXPECT_EQ(passwordDialogs(), 1);
    EXPECT_EQ(passwordDialog()->getMode(), UpdatePasswd::kSetLock) << "left as it is";

    // Unlike the lock entry, this one does change a dialog that is already open: it stays a single
    // dialog and takes on the login password mode.
    settings->pressBTNUpdatePasswd();
    EXPECT_EQ(passwordDialogs(), 1);
    EXPECT_EQ(passwordDialog()->getMode(), UpdatePasswd::kLoginPassword) << "the shown dialog, re-shaped";
    passwordDialog()->CancelBtnClick();
    // No frame is run in between, so Cancel removes the dialog at once and without a slide.
    EXPECT_EQ(passwordDialog(), nullptr);

    storage->setSellPassword("lock-123");
    settings->setPassw();
    ASSERT_NE(passwordDialog(), nullptr);
    EXPECT_EQ(passwordDialog()->getMode(), UpdatePasswd::kChangeLock);
    passwordDialog()->CancelBtnClick();
    // This time no dialog is open, so the login password mode is reached by creating one, although
    // a lock is stored.
    settings->pressBTNUpdatePasswd();
    ASSERT_NE(passwordDialog(), nullptr);
    EXPECT_EQ(passwordDialog()->getMode(), UpdatePasswd::kLoginPassword);
    // The lock must not appear in the log, whatever the dialogs wrote there.
    EXPECT_FALSE(log->contains("lock-123"));
}

TEST_F(SettingsScreen, EntriesAndLinksOpenTheirPagesInTheShell) {
    // The address is put together from the host in the links file, a path token from the build and
    // the page with its pid, the same 501 that the feedback entry passes.
    const std::string invite = std::string("http://invite.example/") + GAME_SECRET_WEB_PATH_TOKEN +
                               "/krvphp/gameKeyActivityForFacebook.php?pid=501";
    struct Case {
        int market;
        void (SystemSetLayer::*press)();
        std::string line;
        int clicks;
    };
    // The forum stands here twice, since 523 takes its address from another key than 509. Forum
    // pages open through downloadgame, the social pages and the invitation through
    // openinvitecodeview.
    const Case cases[] = {
        {509, &SystemSetLayer::pressBTNUserHelp, "showUserHelpView()", 1},
        {509, &SystemSetLayer::pressFeedback, "ShowFeedBack(501)", 1},
        {509, &SystemSetLayer::pressBtnRank, "OpenGoogleRank()", 1},
        {509, &SystemSetLayer::pressBtnAch, "OpenAchievements()", 1},
        {509, &SystemSetLayer::pressBtnFacebook, "openinvitecodeview(\"https://fb.example/game\")", 1},
        {509, &SystemSetLayer::pressBtnTwitter, "openinvitecodeview(\"https://tw.example/game\")", 1},
        {509, &SystemSetLayer::pressBtnForum, "downloadgame(\"https://forum.example/\")", 1},
        {523, &SystemSetLayer::pressBtnForum, "downloadgame(\"https://community.example/\")", 1},
        {509, &SystemSetLayer::pressBtnInviteCode, "openinvitecodeview(\"" + invite + "\")", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Opening anew in each row applies its channel and clears the recorded calls and sounds,
        // so one line and one click are expected.
        open(c.market, 0);
        engine::invokeSelector(settings, c.press);
        EXPECT_EQ(shellLines(), std::vector<std::string>{c.line});
        EXPECT_EQ(effectCount(kClickSound), c.clicks);
        settings->removeFromParent();
    }

    struct Link {
        int market;
        // The links are menu handlers that take the sender, unlike the entries above, and so need
        // a table of their own.
        void (SystemSetLayer::*press)(engine::Object*);
        std::string line;
    };
    // Privacy and EULA are each pressed in 509 and 524, because 524 has addresses of its own.
    const Link links[] = {
        {509, &SystemSetLayer::pressBtnLinkGame, "downloadgame(\"https://www.example/\")"},
        {509, &SystemSetLayer::pressBtnLinkPirvacy, "openinvitecodeview(\"https://www.example/privacy\")"},
        {524, &SystemSetLayer::pressBtnLinkPirvacy, "openinvitecodeview(\"https://524.example/privacy\")"},
        {509, &SystemSetLayer::pressBtnLinkEULA, "openinvitecodeview(\"https://www.example/eula\")"},
        {524, &SystemSetLayer::pressBtnLinkEULA, "openinvitecodeview(\"https://524.example/eula\")"},
    };
    for (const Link& link : links) {
        SCOPED_TRACE(link.line);
        open(link.market, 3);
        engine::invokeSelector(settings, link.press, nullptr);
        EXPECT_EQ(shellLines(), std::vector<std::string>{link.line});
        EXPECT_EQ(effectCount(kClickSound), 0) << "links play no click";
        settings->removeFromParent();
    }
    // The token is part of the invite address opened above, so one logged address would be enough
    // to fail this.
    EXPECT_FALSE(log->contains(GAME_SECRET_WEB_PATH_TOKEN)) << "the invite address is not logged";
}

TEST_F(SettingsScreen, AMissingAddressOpensNothing) {
    // Replaces the fixture's file before the screen is opened. InviteCodeHost and Website are not
    // in it at all.
    assets->write(SystemSetLinks::kFile, GameAssets::texts({{"Forum", ""}}));
    open(509, 0);
    settings->pressBtnForum();
    settings->pressBtnInviteCode();
    settings->pressBtnLinkGame();
    // One check for all three presses: none of them may reach the shell, not even with an
    // incomplete address.
    EXPECT_TRUE(shellLines().empty());
    EXPECT_TRUE(log->hasLine("SystemSetLinks: no address for Forum in LocalPlist_General/SystemLinks.plist; nothing "
                             "is opened"));
    // The log line names the key and the file, which tells a maintainer what to fill in.
    EXPECT_TRUE(log->hasLine("SystemSetLinks: no address for InviteCodeHost in LocalPlist_General/SystemLinks.plist; "
                             "nothing is opened"));
}

} // namespace
