/*
 * Drives the popups of the login screen through an app launched from the fixture, and checks their
 * layout, row contents, presses and slide animations. Four groups share one base class: the server
 * list, the login-method list, the maintenance notice and the role choice after a merged-server
 * answer. Input goes in through saved records, a plist or a hand-built network message; the popup
 * is then opened under its layer tag and simulated time is run until it has slid in. Results are
 * read from the scene tree, the shared modules, the indicator, the sound log and the recorded
 * shell calls. The modules and managers are shared instances, so the helpers clear logs after
 * opening a popup and before the step under test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Array.h"
#include "Engine/Dictionary.h"
#include "Engine/LabelTTF.h"
#include "Engine/Menu.h"
#include "Engine/ScrollView.h"
#include "Engine/String.h"
#include "Engine/TableView.h"
#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "Framework/NetworkFramework/SocketConn/SocketManage.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GeneralClass/GameRecordModule.h"
#include "GameFramework/GameClass/Modules/Login/CombSvrLoginAccount.h"
#include "GameFramework/GameClass/Modules/Login/LoginNetModule.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/IndicatorManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "GameFramework/GameLayer/LoginLayer/CmbSvrBtn.h"
#include "GameFramework/GameLayer/LoginLayer/CmbSvrSltView.h"
#include "GameFramework/GameLayer/LoginLayer/LoginLayer.h"
#include "GameFramework/GameLayer/LoginLayer/LoginMaintainView.h"
#include "GameFramework/GameLayer/LoginLayer/SelectLoginTypeLayer.h"
#include "GameFramework/GameLayer/LoginLayer/ServerLoginView.h"
#include "GameFramework/GameLayer/LoginLayer/SingleServerCell.h"
#include "GameFramework/GameLayer/LoginLayer/SingleSvrCell.h"
#include "GameFramework/GameLayer/LoginLayer/SingleTypeCell.h"
#include "Tests/GameFramework/GameLayer/LoginLayer/LoginScreenFixture.h"
#include "Tests/Support/ShellRecorder.h"
#include "Tools/AssetBuilder/PlistValue.h"

using namespace login_test;
using engine::Color3B;
using engine::Point;
using testing_support::ShellRecorder;

namespace {

// Compares pointers, so it tells whether this very object is still among the delegates
// SocketManage holds.
bool registered(CmdHandleDelegate* module) {
    const std::vector<CmdHandleDelegate*>& all = SocketManage::Instance()->getDelegates();
    return std::find(all.begin(), all.end(), module) != all.end();
}

// The title colours for the server states: state 0 is green, 1 yellow, 2 red and 3 grey. Green
// also serves an unknown state, and red marks a refused role.
const Color3B kGreen(0, 255, 0), kYellow(255, 255, 0), kRed(255, 0, 0), kGrey(166, 166, 166);

// Base of the four groups. It launches the app for each test and offers helpers that fill the
// server list, open popups and read the rows back out of the recycled table cells.
class LoginPopupsTest : public LoginScreenFixture {
protected:
    void SetUp() override {
        LoginScreenFixture::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so without this
        // check the launch would go on with a half-built fixture.
        if (HasFatalFailure()) return;
        launch(kThreeMethods);
    }
    // Fetched afresh at each use rather than stored, so a test does not hold on to a pointer
    // across a relaunch.
    static LoginNetModule* module() { return LoginNetModule::getSharedInstance(); }
    // Keeps n servers "S0" … in the server list; server i has the state i % 4.
    static void keepServers(int n, const std::string& firstName = "S0") {
        engine::Dictionary* list = engine::Dictionary::create();
        for (int i = 0; i < n; ++i) {
            const std::string id = std::to_string(i + 1);
            // Only the first name can be replaced, which is enough for the test of overlong names.
            const std::string name = i == 0 ? firstName : "S" + std::to_string(i);
            const std::string ip = "10.0.1." + std::to_string(i);
            const std::string status = std::to_string(i % 4);
            list->setObject(serverRecord(id.c_str(), name.c_str(), ip.c_str(), "8000", status.c_str()),
                            "server" + std::to_string(i));
        }
        GameRecordModule::SharedIntance()->SaveServerListInfo(list);
    }
    // The login screen under tag 34 with a last server, its first answer in.
    LoginLayer* openLoginScreen() {
        // The last server must be saved before the layer is created, since the layer shows it on
        // its server button. Its state "1" is why the tests expect a yellow title there, and
        // "Last" is the title that stays when no new choice reaches the screen.
        saveLastServer(serverRecord("9", "Last", "10.0.9.9", "8000", "1"), 3);
        answerServerList(goodServerList());
        LoginLayer* layer = LoginLayer::create();
        screens()->AddLayerToCurScene(layer, 2, kTagLoginLayer);
        driver->frames(2);
        return layer;
    }
    // Adds the popup under its tag first, because a press on a server looks for the list there.
    // Half a second covers the slide-in, which is over by 0.4 s, and clearing the audio calls
    // leaves only the sounds made after opening.
    ServerLoginView* openServerList() {
        ServerLoginView* popup = ServerLoginView::create();
        screens()->AddLayerToCurScene(popup, 2, kTagServerLoginView);
        popup->GetServerInfo();
        driver->runFor(0.5);
        engine::AudioEngine::shared()->clearCalls();
        return popup;
    }
    // The buttons of the rows in view: row → the buttons' titles and tags.
    struct Shown {
        unsigned int row;
        std::vector<std::string> titles;
        std::vector<int> tags;
    };
    // Collects what the table holds at present, not the whole list: rows scrolled out of view have
    // no cell and are left out. Callers that need a certain row must therefore check that it is
    // present.
    static std::vector<Shown> shownRows(engine::TableView* table) {
        std::vector<Shown> rows;
        for (unsigned int row = 0; row < table->getCellCount(); ++row) {
            auto* cell = dynamic_cast<SingleServerCell*>(table->cellAtIndex(row));
            // The cast gives null for a missing cell as well as for a cell of another type.
            if (!cell) continue;
            Shown shown{row, {}, {}};
            for (unsigned int i = 0; i < cell->getMenu()->getChildrenCount(); ++i) {
                auto* button = cell->getMenu()->getChildren()->at<CCMenuItemButton>(i);
                shown.titles.push_back(static_cast<engine::LabelTTF*>(button->getTitle())->getString());
                shown.tags.push_back(button->getTag());
            }
            rows.push_back(shown);
        }
        return rows;
    }
    // Gives null when the row is out of view. The tests use the result directly, so they ask only
    // for rows near the top of a short list.
    static CCMenuItemButton* serverButton(engine::TableView* table, unsigned int row, unsigned int i) {
        auto* cell = dynamic_cast<SingleServerCell*>(table->cellAtIndex(row));
        return cell ? cell->getMenu()->getChildren()->at<CCMenuItemButton>(i) : nullptr;
    }
    static bool busy() { return CustomIndicator::sharedInstance()->getIndicator()->isRunningIndicator(); }
};

// ---- the server list ----

TEST_F(LoginPopupsTest, ServersGoThreeToARow) {
    // The row count is the number of servers divided by three and rounded up: 3 servers fill one
    // row, the 4th opens a second, and 20 need 7 rows with two servers in the last.
    struct Case {
        int servers;
        unsigned int rows;
    };
    const Case cases[] = {{0, 0}, {1, 1}, {2, 1}, {3, 1}, {4, 2}, {20, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.servers);
        keepServers(c.servers);
        ServerLoginView* popup = openServerList();
        EXPECT_EQ(popup->getTable()->getCellCount(), c.rows);
        // Takes the popup out of the scene so that the next case opens its own list under a free
        // tag.
        popup->removeFromParent();
    }
}

// Checks the popup before and after the slide: it starts with its centre half a window height
// above the window's top edge and must rest in the middle after 0.4 s.
TEST_F(LoginPopupsTest, TheServerListLayout) {
    keepServers(4);
    ServerLoginView* popup = ServerLoginView::create();
    EXPECT_EQ(popup->getPosition(), Point(win.width / 2, win.height * 1.5f)) << "waits above the window";
    screens()->AddLayerToCurScene(popup, 2, kTagServerLoginView);
    popup->GetServerInfo();
    driver->runFor(0.4);
    EXPECT_EQ(popup->getPosition(), Point(win.width / 2, win.height / 2));
    engine::TableView* table = popup->getTable();
    EXPECT_EQ(table->getViewSize(), engine::Size(300, 160));
    EXPECT_EQ(table->getPosition(), Point(90, 70));
    EXPECT_EQ(table->getVerticalFillOrder(), engine::TableViewFillOrder::TopDown);
    expectTargeted(popup, -128, true);
    expectTargeted(table, -129, false);

    // Four servers cover the four known states once each, and the fourth also spills into a second
    // row. The tags run on across rows, so the single button of row 1 has tag 3, its index in the
    // list.
    const std::vector<Shown> rows = shownRows(table);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].titles, (std::vector<std::string>{"S0(正常)", "S1(繁忙)", "S2(拥挤)"}));
    EXPECT_EQ(rows[0].tags, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(rows[1].titles, std::vector<std::string>{"S3(维护)"});
    EXPECT_EQ(rows[1].tags, std::vector<int>{3});
    CCMenuItemButton* fourth = serverButton(table, 1, 0);
    // Buttons are placed from their lower left corner at x = 2 + 100 * column, so the first column
    // gives 2 and the third gives 202.
    EXPECT_EQ(fourth->getPosition(), Point(2, 5));
    EXPECT_EQ(fourth->getAnchorPoint(), Point(0, 0));
    EXPECT_EQ(fourth->getContentSize(), engine::Size(100, 25));
    EXPECT_EQ(fourth->getTitle()->getColor(), kGrey);
    EXPECT_EQ(serverButton(table, 0, 1)->getTitle()->getColor(), kYellow);
    EXPECT_EQ(serverButton(table, 0, 2)->getPosition(), Point(202, 5));
    EXPECT_EQ(serverButton(table, 0, 2)->getTitle()->getColor(), kRed);
    EXPECT_EQ(serverButton(table, 0, 0)->getTitle()->getColor(), kGreen);
    // The buttons hang directly in the row's menu, so the parent of any of them is the object
    // whose touch registration is checked.
    auto* menu = dynamic_cast<CCMenuManage*>(serverButton(table, 0, 0)->getParent());
    ASSERT_NE(menu, nullptr);
    expectTargeted(menu, -128, false);
}

// Guards the reuse of cells: a recycled row must drop the buttons of the row it showed before.
// Scrolling to one end and then to the other makes the table fill cells again for different rows.
TEST_F(LoginPopupsTest, RowsStayTheirOwnAfterScrolling) {
    keepServers(20);
    ServerLoginView* popup = openServerList();
    engine::TableView* table = popup->getTable();
    ASSERT_EQ(table->getCellCount(), 7u);
    table->setContentOffset(table->maxContainerOffset());
    driver->frames(2);
    table->setContentOffset(table->minContainerOffset());
    driver->frames(2);
    const std::vector<Shown> rows = shownRows(table);
    ASSERT_FALSE(rows.empty());
    for (const Shown& shown : rows) {
        SCOPED_TRACE(shown.row);
        // With 20 servers, rows 0 to 5 hold 18 of them and row 6 holds the other two. A recycled
        // cell that kept an old button would show three here.
        const unsigned int expected = shown.row == 6 ? 2 : 3;
        ASSERT_EQ(shown.tags.size(), expected);
        for (unsigned int i = 0; i < expected; ++i) {
            // Column and row give back the list index: row 5, column 2 is 5 * 3 + 2 = 17, so its
            // tag must be 17 and its title must start with "S17(".
            const int index = static_cast<int>(shown.row * 3 + i);
            EXPECT_EQ(shown.tags[i], index);
            // Searching backwards from position 0 tests for a prefix. The bracket belongs to it,
            // as "S1" alone would also match "S10" to "S19".
            EXPECT_EQ(shown.titles[i].rfind("S" + std::to_string(index) + "(", 0), 0u) << shown.titles[i];
        }
    }
    // The loop above checks only rows in view, so both ends are visited once more to prove that
    // the first and the last row can be reached. Either end may show either row; the test does not
    // depend on which.
    bool sawLastRow = false, sawFirstRow = false;
    table->setContentOffset(table->maxContainerOffset());
    driver->frames(1);
    for (const Shown& shown : shownRows(table))
        sawFirstRow |= shown.row == 0, sawLastRow |= shown.row == 6;
    table->setContentOffset(table->minContainerOffset());
    driver->frames(1);
    for (const Shown& shown : shownRows(table))
        sawFirstRow |= shown.row == 0, sawLastRow |= shown.row == 6;
    EXPECT_TRUE(sawFirstRow);
    EXPECT_TRUE(sawLastRow);
}

TEST_F(LoginPopupsTest, ChoosingAServerClosesTheListAndNamesItWithoutRecolouring) {
    LoginLayer* login = openLoginScreen();
    ASSERT_EQ(login->getServerButton()->getTitle()->getColor(), kYellow);
    keepServers(4);
    ServerLoginView* popup = openServerList();
    // Row 1, button 0 is index 3, so the choice must lead to "S3" and 10.0.1.3. Its state is
    // maintenance, which does not stop it from being chosen.
    press(serverButton(popup->getTable(), 1, 0)); // "S3", under maintenance
    EXPECT_EQ(scene->getChildByTag(kTagServerLoginView), nullptr) << "closed at once";
    engine::Dictionary* chosen = module()->GetTempSelectServer();
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->valueForKey("Name")->str(), "S3");
    EXPECT_EQ(LOGIN_HOSTNAME, "10.0.1.3");
    EXPECT_EQ(LOGIN_PORT, 8000);
    EXPECT_EQ(static_cast<engine::LabelTTF*>(login->getServerButton()->getTitle())->getString(), "S3");
    // The chosen server's own colour in the list is grey, so yellow proves that only the text of
    // the login button was changed.
    EXPECT_EQ(login->getServerButton()->getTitle()->getColor(), kYellow) << "the colour stays";
    EXPECT_EQ(effects(), std::vector<std::string>{"Sound_Android/click.ogg"});
}

// Separates the two effects of a press. Storing the server in the module needs no popup, while
// closing the list and renaming the login button happen only if the list is found under its tag;
// here the popup stays and the button still reads "Last".
TEST_F(LoginPopupsTest, APressWithoutTheOpenListOnlyChoosesTheServer) {
    LoginLayer* login = openLoginScreen();
    keepServers(2);
    ServerLoginView* popup = ServerLoginView::create(); // not shown under tag 42
    scene->addChild(popup, 2);
    popup->GetServerInfo();
    driver->runFor(0.5);
    press(serverButton(popup->getTable(), 0, 1));
    EXPECT_EQ(module()->GetTempSelectServer()->valueForKey("Name")->str(), "S1");
    EXPECT_EQ(popup->getParent(), scene);
    EXPECT_EQ(static_cast<engine::LabelTTF*>(login->getServerButton()->getTitle())->getString(), "Last");
}

// The name is shortened rather than the finished title, because the state in brackets at the end
// must survive the byte limit.
TEST_F(LoginPopupsTest, LongServerNamesAreCutSoTheStateStillShows) {
    std::string name;
    for (int i = 0; i < 40; ++i)
        name += "名"; // 120 bytes
    keepServers(1, name);
    ServerLoginView* popup = openServerList();
    const std::string title = shownRows(popup->getTable()).at(0).titles.at(0);
    EXPECT_LE(title.size(), SingleServerCell::kMaxTitleBytes);
    const std::string suffix = "(正常)";
    ASSERT_GE(title.size(), suffix.size());
    EXPECT_EQ(title.substr(title.size() - suffix.size()), suffix);
    // Each character of the name takes three bytes in UTF-8, so what is left in front of the
    // suffix must be a multiple of three. A cut at 100 bytes, for example, would leave one stray
    // byte after 33 characters.
    EXPECT_EQ((title.size() - suffix.size()) % 3, 0u) << "no character cut in half";
}

// State "9" lies outside the known 0 to 3: the title is the bare name with no brackets, and the
// colour falls back to green.
TEST_F(LoginPopupsTest, AnUnknownStateShowsTheNameInGreen) {
    engine::Dictionary* list = engine::Dictionary::create();
    list->setObject(serverRecord("1", "Odd", "10.0.0.1", "8000", "9"), "server0");
    GameRecordModule::SharedIntance()->SaveServerListInfo(list);
    ServerLoginView* popup = openServerList();
    EXPECT_EQ(shownRows(popup->getTable()).at(0).titles, std::vector<std::string>{"Odd"});
    EXPECT_EQ(serverButton(popup->getTable(), 0, 0)->getTitle()->getColor(), kGreen);
}

TEST_F(LoginPopupsTest, TheCloseButtonSlidesTheListOutAndCloses) {
    keepServers(2);
    ServerLoginView* popup = openServerList();
    // The sound is due at once but the removal waits for the slide-out: the popup must still be in
    // the scene after 0.3 s and be gone by 0.5 s.
    popup->disappear();
    EXPECT_EQ(effects(), std::vector<std::string>{"Sound_Android/click.ogg"});
    driver->runFor(0.3);
    EXPECT_EQ(scene->getChildByTag(kTagServerLoginView), popup);
    driver->runFor(0.2);
    EXPECT_EQ(scene->getChildByTag(kTagServerLoginView), nullptr);
}

// ---- the login-method list ----

class LoginMethodList : public LoginPopupsTest {
protected:
    // The base has already launched the app with the default assets. The plist is written after
    // that and the app launched a second time, since the new methods have to be in place before
    // the start that is to read them.
    void SetUp() override {
        LoginPopupsTest::SetUp();
        if (HasFatalFailure()) return;
        assetbuilder::PlistValue methods = assetbuilder::PlistValue::dictionary();
        // Method i has ID 10 + i and name "M" + i, so M1 is 11 and M7 is 17. The offset keeps an
        // ID from being mistaken for a row index. The strings behind c_str() are temporaries that
        // live until the end of the set call.
        for (int i = 0; i < 8; ++i)
            methods.set(std::to_string(i),
                        testing_support::GameAssets::texts(
                            {{"ID", std::to_string(10 + i).c_str()}, {"name", ("M" + std::to_string(i)).c_str()}}));
        assetbuilder::PlistValue all = assetbuilder::PlistValue::dictionary();
        // The methods sit one level down, as a dictionary under the key "0".
        all.set("0", methods);
        assets->write("LocalPlist/LoginType.plist", all);
        launch(kThreeMethods);
    }
    SelectLoginTypeLayer* openList() {
        SelectLoginTypeLayer* list = SelectLoginTypeLayer::create();
        screens()->AddLayerToCurScene(list, 3, kTagSelectLoginTypeLayer);
        list->ShowTypeInfo();
        driver->runFor(0.5);
        engine::AudioEngine::shared()->clearCalls();
        return list;
    }
    // Null for a row that is out of view, so callers test the result or look only at the top rows.
    static SingleTypeCell* row(SelectLoginTypeLayer* list, unsigned int i) {
        return dynamic_cast<SingleTypeCell*>(list->getTable()->cellAtIndex(i));
    }
};

TEST_F(LoginMethodList, ARowClosesTheListAndSetsTheLoginScreensMethod) {
    LoginLayer* login = openLoginScreen();
    SelectLoginTypeLayer* list = openList();
    EXPECT_EQ(list->getTable()->getCellCount(), 8u);
    expectTargeted(list, -128, true);
    expectTargeted(list->getTable(), -129, false);
    SingleTypeCell* second = row(list, 1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getLoginType(), 11);
    EXPECT_EQ(static_cast<engine::LabelTTF*>(second->getButton()->getTitle())->getString(), "M1");
    // Remembered before the press, because choosing a method from the list changes the stored type
    // but must leave the drop-down's button alone.
    const int shownBefore = login->getSelectedLoginButton()->getTag();
    press(second->getButton());
    EXPECT_EQ(scene->getChildByTag(kTagSelectLoginTypeLayer), nullptr);
    EXPECT_EQ(login->getstoreSelectType(), 11);
    EXPECT_EQ(login->getSelectedLoginButton()->getTag(), shownBefore) << "the drop-down keeps its button";
    EXPECT_EQ(effects(), std::vector<std::string>{"Sound_Android/click.ogg"});
}

// The cell belongs to no table and no list is open under its tag, so the press has nowhere to
// report 42 even though the login screen itself is open.
TEST_F(LoginMethodList, ARowWithoutTheOpenListChangesNothing) {
    LoginLayer* login = openLoginScreen();
    const int before = login->getstoreSelectType();
    SingleTypeCell* cell = SingleTypeCell::create("");
    cell->setLoginTypeInfo(42, "Other");
    cell->btnSelectPressed(nullptr);
    EXPECT_EQ(login->getstoreSelectType(), before);
}

TEST_F(LoginMethodList, ScrolledRowsShowTheirOwnMethod) {
    SelectLoginTypeLayer* list = openList();
    engine::TableView* table = list->getTable();
    table->setContentOffset(table->maxContainerOffset());
    driver->frames(2);
    // Rows out of view are skipped in the loop, so without this flag the test could pass having
    // looked at nothing. It also proves that the scroll brought row 7 in.
    bool sawLast = false;
    for (unsigned int i = 0; i < 8; ++i) {
        SingleTypeCell* cell = row(list, i);
        if (!cell) continue;
        sawLast |= i == 7;
        EXPECT_EQ(cell->getLoginType(), static_cast<int>(10 + i));
        EXPECT_EQ(static_cast<engine::LabelTTF*>(cell->getButton()->getTitle())->getString(), "M" + std::to_string(i));
    }
    EXPECT_TRUE(sawLast);
}

TEST_F(LoginMethodList, TheCloseButtonSlidesTheListOut) {
    SelectLoginTypeLayer* list = openList();
    EXPECT_EQ(list->getPosition(), Point(win.width / 2, win.height / 2));
    list->disappear();
    driver->runFor(0.5);
    EXPECT_EQ(scene->getChildByTag(kTagSelectLoginTypeLayer), nullptr);
}

// ---- the maintenance notice ----

class MaintenanceNotice : public LoginPopupsTest {
protected:
    // Looks the notice up by tag each time, so it turns null as soon as the popup has been
    // removed.
    LoginMaintainView* notice() const {
        return dynamic_cast<LoginMaintainView*>(scene->getChildByTag(kTagLoginMaintainView));
    }
    // Needs an open notice, as the lookup is not checked for null.
    std::string countDown() const { return notice()->getCountDownLabel()->getString(); }
};

TEST_F(MaintenanceNotice, CountsDownAndThenClearsTheMaintenanceFlag) {
    module()->setIsMainTain(true);
    // The arguments are kind, seconds and message. Three seconds show as 2, 1 and 0 on the first
    // three ticks, and the flag is cleared only by the fourth, one tick after the display reaches
    // zero.
    module()->showMaintainView(0, 3, "all servers rest");
    ASSERT_NE(notice(), nullptr);
    EXPECT_EQ(notice()->getZOrder(), 10);
    // Nothing is shown until the first tick, so the full three seconds never appear.
    EXPECT_EQ(countDown(), "");
    driver->frame(1);
    EXPECT_EQ(countDown(), "剩余时间:00:00:02");
    driver->frame(1);
    EXPECT_EQ(countDown(), "剩余时间:00:00:01");
    driver->frame(1);
    EXPECT_EQ(countDown(), "剩余时间:00:00:00");
    EXPECT_TRUE(module()->IsMaintain());
    driver->frame(1);
    EXPECT_FALSE(module()->IsMaintain());
    EXPECT_EQ(countDown(), "剩余时间:00:00:00") << "the label stays";
    // The flag is raised again by hand to show that the timer keeps running after it has reached
    // zero.
    module()->setIsMainTain(true);
    driver->frame(1);
    EXPECT_FALSE(module()->IsMaintain()) << "each later tick clears it again";
}

// Zero and negative times are both stored as 0 and start no timer. A running timer at zero would
// clear the maintenance flag on its first tick, so the flag still being set proves that none runs.
TEST_F(MaintenanceNotice, NoTimeLeftShowsNoCountDown) {
    for (int seconds : {0, -5}) {
        SCOPED_TRACE(seconds);
        module()->setIsMainTain(true);
        module()->showMaintainView(0, seconds, "rest");
        EXPECT_EQ(notice()->getSeconds(), 0);
        driver->runFor(3, 1);
        EXPECT_EQ(countDown(), "");
        EXPECT_TRUE(module()->IsMaintain());
        // Removed so that the second round builds a new notice instead of refilling the open one.
        notice()->removeFromParent();
    }
}

// A second call reuses the popup found under the tag and replaces its kind, message and time. The
// count must start over from 5, so one tick later it reads 4, with nothing left of the first 10
// seconds.
TEST_F(MaintenanceNotice, ASecondShowingRebuildsWithoutSlidingInAgain) {
    module()->showMaintainView(0, 10, "first");
    driver->runFor(0.4);
    LoginMaintainView* open = notice();
    EXPECT_EQ(open->getPosition(), Point(win.width / 2, win.height / 2)) << "slid in";
    driver->frame(1);
    module()->showMaintainView(3, 5, "second");
    EXPECT_EQ(notice(), open);
    EXPECT_EQ(open->numberOfRunningActions(), 0u) << "no second slide-in";
    EXPECT_EQ(open->getPosition(), Point(win.width / 2, win.height / 2));
    EXPECT_EQ(open->getKind(), 3);
    EXPECT_EQ(open->getMessage(), "second");
    driver->frame(1);
    EXPECT_EQ(countDown(), "剩余时间:00:00:04") << "counting from the new time";
}

TEST_F(MaintenanceNotice, TheLayoutAndATallMessageFromItsTop) {
    std::string message;
    for (int i = 0; i < 30; ++i)
        message += "line " + std::to_string(i) + " of the announcement ";
    module()->showMaintainView(0, 0, message);
    LoginMaintainView* view = notice();
    expectTargeted(view, -128, true);
    engine::ScrollView* box = view->getMessageView();
    expectTargeted(box, -129, false);
    EXPECT_EQ(box->getViewSize(), engine::Size(280, 90));
    EXPECT_EQ(box->getDirection(), engine::ScrollDirection::Vertical);
    const float height = box->getContentSize().height;
    // The next check means something only if the text is taller than the 90 high box; a short
    // message would have nothing to scroll.
    ASSERT_GT(height, 90);
    // The y axis points up, so offset 0 would show the end of the text. A text 250 high needs an
    // offset of 90 - 250 = -160 to bring its top to the top of the box.
    EXPECT_EQ(box->getContentOffset(), Point(0, 90 - height)) << "the first line shows";
    const engine::Rect rect = box->getViewRect();
    // The box is compared in world coordinates, so the popup's local point (240, 165) is converted
    // first.
    EXPECT_FLOAT_EQ(rect.getMidX(), view->convertToWorldSpace(Point(240, 165)).x) << "centred";
    EXPECT_FLOAT_EQ(rect.getMidY(), view->convertToWorldSpace(Point(240, 165)).y);
    EXPECT_EQ(view->getCountDownLabel()->getPosition(), Point(100, 90));
}

TEST_F(MaintenanceNotice, RefreshAsksAgainAndCloseSlidesOut) {
    module()->showMaintainView(3, 0, "rest");
    driver->runFor(0.4);
    // Counted beforehand, because launching has already made requests; the refresh must add
    // exactly one.
    const std::size_t before = http->requestedUrls().size();
    notice()->pressBTNUpdate();
    EXPECT_TRUE(busy());
    EXPECT_EQ(http->requestedUrls().size(), before + 1);
    // Lets the answer come in and then clears what it may have left on screen, the indicator and
    // an alert. The audio calls are cleared last, so that only the close button's sound remains to
    // be checked.
    driver->frames(2);
    CustomIndicator::sharedInstance()->StopRunning();
    if (CustomAlertLayer* alert = CustomAlertLayer::sharedInstance()) alert->closeButtonCallBack(nullptr);
    engine::AudioEngine::shared()->clearCalls();
    ASSERT_NE(notice(), nullptr);
    notice()->pressBTNClose();
    EXPECT_EQ(effects(), std::vector<std::string>{"Sound_Android/click.ogg"});
    // The slide-out ends between 0.2 and 0.4 s after the press, and the notice must stay in the
    // scene until then.
    driver->runFor(0.2);
    ASSERT_NE(notice(), nullptr);
    driver->runFor(0.2);
    EXPECT_EQ(notice(), nullptr);
}

// ---- the role choice ----

class RoleChoice : public LoginPopupsTest {
protected:
    // Roles "R0" … of a merged server's login answer; the roles listed in `refused` carry error code 2.
    static void offerRoles(int count, std::vector<int> refused = {}) {
        // Builds the answer field by field in the order in which the module reads it, so the
        // writes must not be rearranged. No number of roles is written ahead of them, yet the
        // module has to end up with exactly count accounts.
        CommandMessage answer(4097);
        answer.PutAction(2);
        for (int i = 0; i < count; ++i) {
            const std::string name = "R" + std::to_string(i);
            if (std::find(refused.begin(), refused.end(), i) != refused.end()) {
                answer.WriteByte(0);
                // After the leading 0 a refused role carries its error code and has no gateway
                // address or port, so its record is shorter than a usable one.
                answer.WriteByte(2);
                answer.WriteInt(500 + i);
                answer.WriteInt(i + 1);
                answer.WriteString(name.c_str());
            } else {
                answer.WriteByte(1);
                answer.WriteInt(500 + i);
                answer.WriteString(("10.0.2." + std::to_string(i)).c_str());
                answer.WriteInt(7000 + i);
                answer.WriteInt(900 + i);
                answer.WriteString("first");
                answer.WriteString("second");
                answer.WriteInt(i + 1);
                answer.WriteString(name.c_str());
            }
        }
        // Because these assertions return from the function on failure, the helper has to be void,
        // and the test that called it carries on.
        ASSERT_TRUE(module()->TryReadCmbSvrLgbkCmd(&answer));
        ASSERT_EQ(module()->GetCmbSvrAccounts()->count(), static_cast<unsigned>(count));
    }
    CmbSvrSltView* openChoice() {
        // Turned on beforehand so that a test can see the choice turn it off.
        CustomIndicator::sharedInstance()->StartRunningWithoutText();
        CmbSvrSltView* choice = CmbSvrSltView::create();
        screens()->AddLayerToCurScene(choice, 10, kTagCmbSvrSltView);
        driver->runFor(0.4);
        engine::AudioEngine::shared()->clearCalls();
        // Drops the calls recorded so far, so that a later connect can only come from a press in
        // the choice.
        ShellRecorder::clear();
        return choice;
    }
    // An empty list means that the row is out of view or its cell is of another type; a row in
    // view has at least one button.
    static std::vector<CmbSvrBtn*> buttons(CmbSvrSltView* choice, unsigned int row) {
        std::vector<CmbSvrBtn*> found;
        auto* cell = dynamic_cast<SingleSvrCell*>(choice->getTable()->cellAtIndex(row));
        if (!cell) return found;
        for (unsigned int i = 0; i < cell->getMenu()->getChildrenCount(); ++i)
            found.push_back(cell->getMenu()->getChildren()->at<CmbSvrBtn>(i));
        return found;
    }
    static std::string titleOf(CmbSvrBtn* button) {
        return static_cast<engine::LabelTTF*>(button->getTitle())->getString();
    }
};

TEST_F(RoleChoice, SevenRolesGiveRowsOfThreeThreeAndOne) {
    offerRoles(7);
    CmbSvrSltView* choice = openChoice();
    EXPECT_FALSE(busy()) << "the choice stops the busy indicator";
    EXPECT_EQ(choice->getTable()->getCellCount(), 3u);
    EXPECT_EQ(choice->getTable()->getViewSize(), engine::Size(300, 140));
    EXPECT_EQ(choice->getPosition(), Point(win.width / 2, win.height / 2)) << "slid in";
    expectTargeted(choice, -128, true);
    std::vector<std::string> titles;
    for (unsigned int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        const std::vector<CmbSvrBtn*> shown = buttons(choice, row);
        ASSERT_EQ(shown.size(), row == 2 ? 1u : 3u);
        for (unsigned int k = 0; k < shown.size(); ++k) {
            // Buttons are spaced 100 apart starting at 52, so the three columns lie at 52, 152 and
            // 252.
            EXPECT_EQ(shown[k]->getPosition(), Point(52 + 100.0f * k, 20.5f));
            titles.push_back(titleOf(shown[k]));
        }
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"R0", "R1", "R2", "R3", "R4", "R5", "R6"}));
}

TEST_F(RoleChoice, ARoleWithAnErrorIsRedAndOnlyShowsItsAlert) {
    offerRoles(3, {1});
    CmbSvrSltView* choice = openChoice();
    const std::vector<CmbSvrBtn*> shown = buttons(choice, 0);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0]->getTitle()->getColor(), kGreen);
    EXPECT_EQ(shown[1]->getTitle()->getColor(), kRed);
    // The normal and the selected colour are both red, so the title does not turn green while the
    // button is held down.
    EXPECT_EQ(shown[1]->getNormalLabelColor(), kRed);
    EXPECT_EQ(shown[1]->getSelectedLabelColor(), kRed);
    EXPECT_EQ(shown[1]->getCmbSvrAccount()->errorCode, 2);
    // The press on a refused role ends at the alert: no connection is opened, no indicator is
    // started and the choice stays open for another role.
    press(shown[1]);
    EXPECT_EQ(alertText(), module()->GetLoginBackErrorTipsForCode(2));
    EXPECT_EQ(scene->getChildByTag(kTagCmbSvrSltView), choice) << "the choice stays";
    EXPECT_TRUE(ShellRecorder::callsOf("connect").empty());
    EXPECT_FALSE(busy());
}

TEST_F(RoleChoice, AUsableRoleLogsInOnItsGatewayAndTheChoiceSlidesOut) {
    offerRoles(3);
    CmbSvrSltView* choice = openChoice();
    // The third button stands for role 2, so the player ID must be 502 in both the general data
    // and the login module before any answer from the gateway.
    press(buttons(choice, 0)[2]);
    EXPECT_TRUE(busy());
    EXPECT_EQ(CustomIndicator::sharedInstance()->getIndicator()->getTextLabel()->getString(), "正在登录...");
    EXPECT_EQ(GeneralDataManage::GetIntance()->GetPlayID(), 502);
    EXPECT_EQ(module()->getPlayerId(), 502);
    const std::vector<testing_support::RecordedCall> connects = ShellRecorder::callsOf("connect");
    ASSERT_EQ(connects.size(), 1u);
    EXPECT_EQ(connects[0].line, "connect(\"10.0.2.2\", 7002)");
    driver->runFor(0.2);
    EXPECT_EQ(scene->getChildByTag(kTagCmbSvrSltView), choice);
    driver->runFor(0.2);
    EXPECT_EQ(scene->getChildByTag(kTagCmbSvrSltView), nullptr);
    EXPECT_TRUE(busy()) << "on until the gateway check ends";
}

TEST_F(RoleChoice, ARoleButtonKeepsItsRoleWhenTheModuleReadsANewAnswer) {
    offerRoles(2);
    CmbSvrSltView* choice = openChoice();
    CmbSvrBtn* button = buttons(choice, 0)[1];
    // Holds a reference of its own, so the button can still be examined if the table lets go of
    // its cell during the frames below.
    engine::RefPtr<CmbSvrBtn> keep(button);
    CommandMessage empty(4097);
    // An answer without roles makes the module drop its old accounts. The button must therefore
    // hold its account itself; a plain pointer into the module's array would be left dangling.
    module()->TryReadCmbSvrLgbkCmd(&empty); // the module's array is replaced
    driver->frames(2);
    ASSERT_NE(button->getCmbSvrAccount(), nullptr);
    EXPECT_EQ(button->getCmbSvrAccount()->serverName, "R1");
}

TEST_F(RoleChoice, RowsShowOnlyTheirOwnRolesAfterScrolling) {
    offerRoles(20);
    CmbSvrSltView* choice = openChoice();
    engine::TableView* table = choice->getTable();
    ASSERT_EQ(table->getCellCount(), 7u);
    // Goes to both ends so that cells are reused for other rows. The last row has only two of the
    // 20 roles, which would reveal a button left over from a full row.
    for (int pass = 0; pass < 2; ++pass) {
        table->setContentOffset(pass == 0 ? table->minContainerOffset() : table->maxContainerOffset());
        driver->frames(2);
        for (unsigned int row = 0; row < 7; ++row) {
            const std::vector<CmbSvrBtn*> shown = buttons(choice, row);
            if (shown.empty()) continue;
            SCOPED_TRACE(row);
            ASSERT_EQ(shown.size(), row == 6 ? 2u : 3u);
            for (unsigned int k = 0; k < shown.size(); ++k)
                EXPECT_EQ(titleOf(shown[k]), "R" + std::to_string(row * 3 + k));
        }
    }
}

TEST_F(RoleChoice, ClosingWithoutAChoiceUnregistersEveryNetModule) {
    offerRoles(2);
    CmbSvrSltView* choice = openChoice();
    module()->IntoDealNetCommand();
    // Checked first, since its absence after closing proves something only if the module was
    // registered before.
    ASSERT_TRUE(registered(module()));
    choice->pressBTNClose();
    EXPECT_EQ(effects(), std::vector<std::string>{"Sound_Android/resource.ogg"});
    // The modules leave at the press itself, before the slide-out has run.
    EXPECT_FALSE(registered(module())) << "every net module left";
    EXPECT_TRUE(SocketManage::Instance()->getDelegates().empty());
    driver->runFor(0.4);
    EXPECT_EQ(scene->getChildByTag(kTagCmbSvrSltView), nullptr);
}

} // namespace
