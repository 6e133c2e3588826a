/*
 * Tests the first login screen: its start, server and login method buttons, the version label, the
 * logo, and its ties to the login module. The fixture saves a last server and method and prepares
 * the server list answer before a screen is created, because creating one sends the request at
 * once. Most tests call open(), which adds the screen to the scene and runs two frames so that the
 * answer is in, then press a button and look for the form, popup, alert or shell call that
 * follows. The module keeps a pointer to the current screen, which has to be dropped when that
 * screen leaves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Array.h"
#include "Engine/Dictionary.h"
#include "Engine/LabelTTF.h"
#include "Engine/RenderTexture.h"
#include "Engine/Scene.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/String.h"
#include "GameFramework/GameClass/GeneralClass/GameRecordModule.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/Modules/Login/LoginNetModule.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/IndicatorManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "GameFramework/GameLayer/LoginLayer/LoginInputView.h"
#include "GameFramework/GameLayer/LoginLayer/LoginLayer.h"
#include "GameFramework/GameLayer/LoginLayer/LoginMaintainView.h"
#include "GameFramework/GameLayer/LoginLayer/LoginManageScene.h"
#include "GameFramework/GameLayer/LoginLayer/ServerLoginView.h"
#include "Tests/GameFramework/GameLayer/LoginLayer/LoginScreenFixture.h"
#include "Tests/Support/ShellRecorder.h"

using namespace login_test;
using engine::Color3B;
using engine::Point;
using testing_support::ShellRecorder;

namespace {

const Color3B kGreen(0, 255, 0), kYellow(255, 255, 0), kRed(255, 0, 0), kGrey(166, 166, 166);

class LoginLayerTest : public LoginScreenFixture {
protected:
    void SetUp() override {
        LoginScreenFixture::SetUp();
        if (HasFatalFailure()) return;
        launch(kThreeMethods);
        // The saved state "1" and method 3 are what the screen starts from: a yellow server title
        // and the first of the three methods selected.
        saveLastServer(serverRecord("1", "One", "10.0.0.1", "8000", "1"), 3);
        // The answer has to be in place before a screen exists, since LoginLayer::create() already
        // asks for the list.
        answerServerList(goodServerList());
    }
    // The screen in the current scene at z 2 under tag 34, as the login scene adds it, with the first answer in.
    LoginLayer* open() {
        LoginLayer* layer = LoginLayer::create();
        screens()->AddLayerToCurScene(layer, 2, kTagLoginLayer);
        // The list is requested on creation and its answer arrives within these frames, so tests
        // begin with the screen filled in.
        driver->frames(2);
        engine::AudioEngine::shared()->clearCalls();
        ShellRecorder::clear();
        // Given again because the recorder has just been cleared; without it, a version question
        // asked later in the test would find no prepared answer.
        ShellRecorder::answer("getAppVersionName", kAppVersion);
        return layer;
    }
    static LoginNetModule* module() { return LoginNetModule::getSharedInstance(); }
    static Color3B titleColour(CCMenuItemButton* button) { return button->getTitle()->getColor(); }
    static std::string title(CCMenuItemButton* button) {
        // The cast is unchecked, so this helper is valid only for buttons whose title is a label.
        return static_cast<engine::LabelTTF*>(button->getTitle())->getString();
    }
    // The result keeps the order of the button list and not the order on screen, so with
    // everything shown it is 3, 5, 8 whichever method is selected.
    std::vector<int> shownMethods(LoginLayer* layer) const {
        std::vector<int> shown;
        for (CCMenuItemButton* button : layer->getLoginButtons())
            if (button->isVisible()) shown.push_back(button->getTag());
        return shown;
    }
    // Returns null for a method that the market does not offer.
    CCMenuItemButton* method(LoginLayer* layer, int id) const {
        for (CCMenuItemButton* button : layer->getLoginButtons())
            if (button->getTag() == id) return button;
        return nullptr;
    }
    static bool busy() { return CustomIndicator::sharedInstance()->getIndicator()->isRunningIndicator(); }
    // The resting place of the selected method's button, and the point from which the drop-down
    // opens downwards.
    engine::Point home() const { return Point(30, win.height - 40); }
};

TEST_F(LoginLayerTest, TheLoginSceneHoldsItsRootLayerAndTheFirstLoginScreen) {
    // Goes through the real scene instead of open(), so the z-orders and tags checked below are
    // those the login scene sets itself.
    engine::Scene* login = LoginManageScene::scene();
    engine::Director::shared()->replaceScene(login);
    driver->frames(2);
    EXPECT_EQ(screens()->getCurrScene(), login);
    engine::Node* root = login->getChildByTag(kTagLoginManageScene);
    ASSERT_NE(dynamic_cast<LoginManageScene*>(root), nullptr);
    EXPECT_EQ(root->getZOrder(), 1);
    auto* layer = dynamic_cast<LoginLayer*>(login->getChildByTag(kTagLoginLayer));
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getParent(), login) << "beside the root layer, not inside it";
    EXPECT_EQ(layer->getZOrder(), 2);
    EXPECT_EQ(module()->getLoginLayer(), layer);

    CCMenuItemButton* start = layer->getStartButton();
    EXPECT_EQ(title(start), "开始游戏");
    EXPECT_EQ(start->getAnchorPoint(), Point(0.5f, 0));
    EXPECT_EQ(start->getPosition(), Point(win.width / 2, win.height - 50));
    EXPECT_EQ(static_cast<engine::Sprite*>(start->getNormalImage())->getResourceName(), "login_lgButton.png");
    EXPECT_EQ(titleColour(start), Color3B(204, 205, 153));

    CCMenuItemButton* server = layer->getServerButton();
    EXPECT_EQ(title(server), "One") << "the last server's name";
    EXPECT_EQ(titleColour(server), kYellow) << "state 1";
    // Anchored at its bottom right corner, so a longer server name grows to the left and the 30
    // points to the window's edge stay.
    EXPECT_EQ(server->getAnchorPoint(), Point(1, 0));
    EXPECT_EQ(server->getPosition(), Point(win.width - 30, win.height - 40));

    CCLabelTTFAutoResize* version = layer->getVersionLabel();
    EXPECT_EQ(version->getString(), "Ver 1.9");
    EXPECT_NE(version->getOutline(), nullptr);
    EXPECT_FLOAT_EQ(version->getOutlineOffset(), 0.5f);
    EXPECT_EQ(version->getOutlineColor(), Color3B(0, 0, 0));
    EXPECT_EQ(version->getAnchorPoint(), Point(0, 1));
    EXPECT_EQ(version->getPosition(), Point(0, win.height - 300));

    std::vector<int> tags;
    for (CCMenuItemButton* button : layer->getLoginButtons())
        tags.push_back(button->getTag());
    // A button exists for every method of the market from the start; the closed drop-down merely
    // hides those not selected. The tag of a button is its method's number.
    EXPECT_EQ(tags, (std::vector<int>{3, 5, 8}));
    EXPECT_EQ(shownMethods(layer), std::vector<int>{3});
    EXPECT_EQ(title(method(layer, 5)), "B");
    EXPECT_EQ(method(layer, 3)->getParent(), layer->getDropDownButton()->getParent()) << "one menu for the drop-down";
    EXPECT_TRUE(layer->getDropDownButton()->isVisible());
    EXPECT_EQ(layer->getDropDownButton()->getPosition(), Point(134, win.height - 40));
    expectTargeted(layer, -128, true);
}

TEST_F(LoginLayerTest, BuildingRegistersAsksForTheServerListAndPreloadsTheClick) {
    // The screen is never added to a scene here, so the registration, the request and the sounds
    // checked below all belong to its creation.
    LoginLayer* layer = LoginLayer::create();
    EXPECT_EQ(module()->getLoginLayer(), layer);
    EXPECT_EQ(http->requestedUrls(), std::vector<std::string>{serverListUrl()});
    const engine::AudioEngine::Record click{engine::AudioEngine::Call::PreloadEffect, "Sound_Android/click.ogg", false};
    const std::vector<engine::AudioEngine::Record>& calls = engine::AudioEngine::shared()->calls();
    // The searches accept other audio calls in between, but a record has to match in its kind, its
    // file and its last flag.
    EXPECT_NE(std::find(calls.begin(), calls.end(), click), calls.end());
    const engine::AudioEngine::Record music{engine::AudioEngine::Call::PlayBackgroundMusic,
                                            "Sound_Android/background.ogg", true};
    EXPECT_NE(std::find(calls.begin(), calls.end(), music), calls.end()) << "music is on in the fixture";
}

TEST_F(LoginLayerTest, TheVersionLabelShowsAtMostFifteenBytesOfTheVersion) {
    struct Case {
        const char* version;
        const char* shown;
    };
    // The cut is made at 15 bytes but never inside a character. "1.0.0-" takes 6 bytes and three
    // characters of 3 bytes fill it to exactly 15. With the 7 bytes of "1.0.00-" two characters
    // reach 13, and a third would need 16, so it is dropped whole.
    const Case cases[] = {
        {"1.2.3", "Ver 1.2.3"},
        {"123456789012345", "Ver 123456789012345"},
        {"1234567890123456789", "Ver 123456789012345"},
        {"1.0.0-测试版本", "Ver 1.0.0-测试版"},
        {"1.0.00-测试版本", "Ver 1.0.00-测试"}, // the 15th byte falls inside "版"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        // The label takes its text while the screen is created, so the answer has to be set before
        // that.
        ShellRecorder::answer("getAppVersionName", c.version);
        LoginLayer* layer = LoginLayer::create();
        EXPECT_EQ(layer->getVersionLabel()->getString(), c.shown);
    }
}

TEST_F(LoginLayerTest, StateColoursOfTheServerTitle) {
    LoginLayer* layer = open();
    struct Case {
        const char* status;
        Color3B colour;
    };
    // Only 1, 2 and 3 have colours of their own; anything else, here "7" and "-1", falls back to
    // the green of state 0.
    const Case cases[] = {{"0", kGreen}, {"1", kYellow}, {"2", kRed}, {"3", kGrey}, {"7", kGreen}, {"-1", kGreen}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        layer->SetSingleSeverStatus(serverRecord("1", "One", "10.0.0.1", "8000", c.status));
        EXPECT_EQ(titleColour(layer->getServerButton()), c.colour);
        EXPECT_EQ(layer->getServerButton()->getNormalLabelColor(), c.colour);
        // Both label colours must follow the state, or the title would change back to an old
        // colour when the button is pressed or let go.
        EXPECT_EQ(layer->getServerButton()->getSelectedLabelColor(), c.colour);
    }
}

TEST_F(LoginLayerTest, AServersOwnMaintenanceWindowIsGreyOnlyStrictlyInside) {
    LoginLayer* layer = open();
    struct Case {
        const char* what;
        const char* serverTime;
        Color3B colour;
    };
    const Case cases[] = {
        {"inside", "2024-05-01 12:00:00", kGrey},        {"exactly at the start", "2024-05-01 11:00:00", kRed},
        {"one second in", "2024-05-01 11:00:01", kGrey}, {"exactly at the end", "2024-05-01 13:00:00", kRed},
        {"before", "2024-05-01 10:00:00", kRed},         {"after", "2024-05-01 14:00:00", kRed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // State 2 makes the title red whenever the window does not apply, so grey can come only
        // from the maintenance check.
        engine::Dictionary* server = serverRecord("1", "One", "10.0.0.1", "8000", "2");
        server->setObject(engine::String::create("1"), "isMaintain");
        server->setObject(engine::String::create("2024-05-01 11:00:00"), "startTime");
        server->setObject(engine::String::create("2024-05-01 13:00:00"), "endTime");
        // The present moment comes from the record itself and not from the device's clock, so the
        // result does not depend on when the test runs. At 11:00:00 and at 13:00:00 the title is
        // still red; at 11:00:01 it is grey.
        server->setObject(engine::String::create(c.serverTime), "serverTime");
        layer->SetSingleSeverStatus(server);
        EXPECT_EQ(titleColour(layer->getServerButton()), c.colour);
    }
    // This server has state 0 and no window of its own, so it would be green; the flag for the
    // whole service overrides that.
    module()->setIsMainTain(true);
    layer->SetSingleSeverStatus(serverRecord("1", "One", "10.0.0.1", "8000", "0"));
    EXPECT_EQ(titleColour(layer->getServerButton()), kGrey) << "a maintenance of the whole service";
}

TEST_F(LoginLayerTest, WithoutALastServerTheFirstAnswerOpensTheServerList) {
    // Removes what SetUp saved. The screen then has no server to name, so its title invites a
    // choice and the answer to the first request opens the list unasked.
    GameRecordModule::SharedIntance()->getGameSettings()->removeObjectForKey("loginInfo");
    LoginLayer* layer = open();
    EXPECT_EQ(title(layer->getServerButton()), "选择服务器");
    auto* popup = dynamic_cast<ServerLoginView*>(scene->getChildByTag(kTagServerLoginView));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getZOrder(), 2);
    driver->runFor(0.5);
    EXPECT_EQ(popup->getPosition(), Point(win.width / 2, win.height / 2)) << "slid in";
}

TEST_F(LoginLayerTest, TheDropDownOpensThirtyPointsApartAndChoosingClosesIt) {
    LoginLayer* layer = open();
    EXPECT_EQ(layer->getstoreSelectType(), 3);
    // A press on the selected method opens the list just as the drop-down button does. That button
    // is disabled while the list is open.
    press(layer->getSelectedLoginButton());
    EXPECT_FALSE(layer->getDropDownButton()->isEnabled());
    driver->runFor(0.2);
    EXPECT_EQ(shownMethods(layer), (std::vector<int>{3, 5, 8}));
    // The selected button stays at the top, and the others follow in list order at steps of 30
    // points: 40, 70 and 100 below the window's top.
    EXPECT_EQ(method(layer, 3)->getPosition(), home());
    EXPECT_EQ(method(layer, 5)->getPosition(), Point(30, win.height - 70));
    EXPECT_EQ(method(layer, 8)->getPosition(), Point(30, win.height - 100));

    press(method(layer, 8));
    EXPECT_EQ(layer->getstoreSelectType(), 8);
    EXPECT_EQ(layer->getSelectedLoginButton(), method(layer, 8));
    EXPECT_EQ(shownMethods(layer), std::vector<int>{8});
    EXPECT_EQ(method(layer, 8)->getPosition(), home());
    // The methods not chosen are disabled as well as hidden, since closed they lie on the same
    // spot as the selected button.
    EXPECT_FALSE(method(layer, 5)->isEnabled());
    EXPECT_TRUE(layer->getDropDownButton()->isEnabled());
    EXPECT_TRUE(effects().empty()) << "the drop-down plays no sound";

    press(layer->getDropDownButton()); // opens again, from the drop-down button
    driver->runFor(0.2);
    // With 8 selected the top place is taken, so 3 and 5 move into the places at 70 and 100:
    // positions depend on the selection and not on the index in the list.
    EXPECT_EQ(method(layer, 3)->getPosition(), Point(30, win.height - 70));
    EXPECT_EQ(method(layer, 5)->getPosition(), Point(30, win.height - 100));
    EXPECT_EQ(method(layer, 8)->getPosition(), home());
}

TEST_F(LoginLayerTest, AChoiceDuringTheDropStopsTheButtonsAtTheTop) {
    LoginLayer* layer = open();
    layer->SelectLogin();
    // 0.05 s leaves the buttons on their way down. The choice has to stop those moves; otherwise
    // they would run on after it and carry the buttons away from the top.
    driver->frame(0.05);
    layer->chooseLogin(method(layer, 5));
    driver->runFor(0.2);
    // Hidden buttons are checked too, because the next opening starts from where they were left.
    for (CCMenuItemButton* button : layer->getLoginButtons())
        EXPECT_EQ(button->getPosition(), home());
}

TEST_F(LoginLayerTest, ASavedMethodTheMarketNoLongerOffersFallsBackToTheFirst) {
    // The market offers 3, 5 and 8, so the saved 99 matches no button and the first method, 3,
    // takes its place. Asking for the name of such a method gives an empty text.
    saveLastServer(serverRecord("1", "One", "10.0.0.1", "8000", "1"), 99);
    LoginLayer* layer = open();
    EXPECT_EQ(layer->getstoreSelectType(), 3);
    EXPECT_EQ(shownMethods(layer), std::vector<int>{3});
    EXPECT_EQ(layer->GetLoginTypeNname(8), "C");
    EXPECT_EQ(layer->GetLoginTypeNname(99), "");
}

TEST_F(LoginLayerTest, WithOneMethodTheDropDownButtonIsHidden) {
    // Launches again over the three methods from SetUp, and sets the list answer again after it.
    // The drop-down needs at least two methods to be of use.
    launch(kOneMethod);
    answerServerList(goodServerList());
    LoginLayer* layer = open();
    EXPECT_FALSE(layer->getDropDownButton()->isVisible());
    press(layer->getSelectedLoginButton());
    driver->runFor(0.2);
    EXPECT_EQ(shownMethods(layer), std::vector<int>{3});
    EXPECT_EQ(layer->getSelectedLoginButton()->getPosition(), home());
    // The second press would close an opened list and choose a method; with a single method both
    // presses must leave everything as it was.
    press(layer->getSelectedLoginButton());
    EXPECT_EQ(shownMethods(layer), std::vector<int>{3});
    EXPECT_EQ(layer->getstoreSelectType(), 3);
}

TEST_F(LoginLayerTest, ARowOfTheMethodListSetsTheMethodButTheDropDownKeepsItsButton) {
    LoginLayer* layer = open();
    // Sets the method that the start button will use without touching the drop-down, so the
    // selected number becomes 5 while the button on show is still that of 3.
    layer->setLoginType(5);
    EXPECT_EQ(layer->getstoreSelectType(), 5);
    EXPECT_EQ(shownMethods(layer), std::vector<int>{3});
}

TEST_F(LoginLayerTest, TheStartButtonAsksForTheVersionFirst) {
    // The failure has to be set before open(), whose first request then fails and leaves the
    // screen without a checked version. That is the state in which the start button asks again.
    http->fail(serverListUrl(), "down");
    LoginLayer* layer = open();
    EXPECT_EQ(alertText(), "版本检查失败,请重试");
    CustomAlertLayer::sharedInstance()->closeButtonCallBack(nullptr);
    http->answer(serverListUrl(), goodServerList());
    // Counted after the failed request, so exactly one more shows that the press asked once and
    // did not go on to the login.
    const std::size_t before = http->requestedUrls().size();
    press(layer->getStartButton());
    EXPECT_EQ(http->requestedUrls().size(), before + 1);
    EXPECT_TRUE(busy());
    EXPECT_EQ(CustomIndicator::sharedInstance()->getIndicator()->getTextLabel()->getString(), "检查游戏版本");
    EXPECT_EQ(scene->getChildByTag(kTagLoginInputView), nullptr) << "the press ends here";
    driver->frames(2); // the answer repeats the press, which goes on
    EXPECT_NE(scene->getChildByTag(kTagLoginInputView), nullptr);
}

TEST_F(LoginLayerTest, UnderAnnouncedMaintenanceTheStartButtonOpensTheNotice) {
    LoginLayer* layer = open();
    module()->setIsMainTain(true);
    // The flag is set after the answer has already coloured the title, so the status is applied
    // again to bring the colour in line.
    layer->SetSingleSeverStatus(module()->GetLastSelectServer());
    EXPECT_EQ(titleColour(layer->getServerButton()), kGrey);
    press(layer->getStartButton());
    engine::Node* notice = scene->getChildByTag(kTagLoginMaintainView);
    // The cast makes sure that the node under the tag is the notice itself and not some other
    // layer.
    ASSERT_NE(dynamic_cast<LoginMaintainView*>(notice), nullptr);
    EXPECT_EQ(notice->getZOrder(), 10);
    EXPECT_EQ(scene->getChildByTag(kTagLoginInputView), nullptr);
}

TEST_F(LoginLayerTest, WithoutALoginServerTheStartButtonOpensTheServerList) {
    LoginLayer* layer = open();
    // Cleared after open(), so the screen still shows its server and only the port is missing. A
    // port of 0 counts as having no login server, and the press is passed on to the server button.
    LOGIN_PORT = 0;
    press(layer->getStartButton());
    EXPECT_NE(scene->getChildByTag(kTagServerLoginView), nullptr);
    EXPECT_EQ(scene->getChildByTag(kTagLoginInputView), nullptr);
    EXPECT_EQ(effects(), (std::vector<std::string>{"Sound_Android/click.ogg", "Sound_Android/click.ogg"}))
        << "the start button's click and the server button's";
}

TEST_F(LoginLayerTest, AChosenServerInsideItsMaintenanceWindowStopsThePress) {
    LoginLayer* layer = open();
    engine::Dictionary* server = serverRecord("1", "One", "10.0.0.1", "8000", "0");
    server->setObject(engine::String::create("1"), "isMaintain");
    server->setObject(engine::String::create("2024-05-01 11:00:00"), "startTime");
    server->setObject(engine::String::create("2024-05-01 13:00:00"), "endTime");
    server->setObject(engine::String::create("2024-05-01 12:00:00"), "serverTime");
    // Here the window belongs to the selected server and the service as a whole is not under
    // maintenance, so the press gets as far as the module, which then turns it down.
    module()->SelectServer(server);
    press(layer->getStartButton());
    EXPECT_EQ(scene->getChildByTag(kTagLoginInputView), nullptr);
    EXPECT_NE(scene->getChildByTag(kTagLoginMaintainView), nullptr) << "the module shows the notice itself";
    // The login type is set only for a press that goes through, so it must still be 0.
    EXPECT_EQ(login_type, 0);
}

TEST_F(LoginLayerTest, TheMailMethodOpensOneLoginFormAndSetsTheLoginType) {
    LoginLayer* layer = open();
    press(layer->getStartButton());
    press(layer->getStartButton());
    int forms = 0;
    // Counts by type, because a search by tag stops at the first match and would hide a second
    // form.
    for (unsigned int i = 0; i < scene->getChildrenCount(); ++i)
        if (dynamic_cast<LoginInputView*>(scene->getChildren()->at<engine::Node>(i))) ++forms;
    EXPECT_EQ(forms, 1);
    engine::Node* form = scene->getChildByTag(kTagLoginInputView);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->getZOrder(), 5);
    EXPECT_EQ(login_type, 3);
    EXPECT_TRUE(ShellRecorder::callsOf("openLoginInterface").empty());
}

TEST_F(LoginLayerTest, APlatformMethodStartsTheShellsLogin) {
    LoginLayer* layer = open();
    // The choice is made directly, without opening the drop-down, since only the selected method
    // matters to the start button.
    layer->chooseLogin(method(layer, 5));
    press(layer->getStartButton());
    EXPECT_TRUE(busy());
    // Compares the whole record and not just one call, so the press must reach the shell with the
    // method's number and nothing else.
    EXPECT_EQ(ShellRecorder::lines(), std::vector<std::string>{"openLoginInterface(5)"});
    EXPECT_EQ(login_type, 5);
    EXPECT_EQ(scene->getChildByTag(kTagLoginInputView), nullptr);
}

TEST_F(LoginLayerTest, TheModuleForgetsAScreenThatLeftTheScene) {
    LoginLayer* first = open();
    // Keeps the first screen alive after it has left the scene, so that its removal and its
    // destruction can be tested at two different moments.
    first->retain();
    first->removeFromParent();
    EXPECT_EQ(module()->getLoginLayer(), nullptr);

    LoginLayer* second = open();
    EXPECT_EQ(module()->getLoginLayer(), second);
    // The destruction of an old screen may clear the module's pointer only if it still points to
    // that screen. Clearing it regardless would lose the second one, and answers would no longer
    // reach it.
    first->release(); // the first one goes away while the second is registered
    EXPECT_EQ(module()->getLoginLayer(), second);

    second->removeFromParent();
    driver->frames(2); // the second is freed
    // The request goes out with no screen registered. A pointer left over from the freed screen
    // would be used when the answer comes in.
    module()->RequestServerList(LoginNetModule::KIND_FIRST);
    driver->frames(2); // a late answer reaches no screen
    EXPECT_EQ(module()->getLoginLayer(), nullptr);
}

TEST_F(LoginLayerTest, TheLogoFadesInAfterASecondThenTheScreenShakes) {
    LoginLayer* layer = open();
    engine::Sprite* logo = layer->getLogo();
    EXPECT_EQ(logo->getResourceName(), "login_logo.png");
    EXPECT_FLOAT_EQ(logo->getScaleX(), 2);
    EXPECT_FLOAT_EQ(logo->getScaleY(), 2);
    EXPECT_EQ(logo->getOpacity(), 0);
    EXPECT_EQ(logo->getPosition(), Point(0, 0));
    // Together with the few frames of open() this stays just below the second of waiting, so a
    // longer run here would reach the start of the fade.
    driver->runFor(0.9);
    EXPECT_EQ(logo->getOpacity(), 0) << "nothing before a second";
    // 2.1 s after opening, the logo has gone from twice its size to its own size, from clear to
    // opaque and from the corner to the middle, and the shake that follows is still running.
    driver->runFor(1.2);
    EXPECT_EQ(logo->getOpacity(), 255);
    EXPECT_EQ(logo->getPosition(), Point(win.width / 2, win.height / 2));
    EXPECT_FLOAT_EQ(logo->getScaleX(), 1);
    EXPECT_NE(layer->numberOfRunningActions(), 0u) << "shaking";
    driver->runFor(1.0);
    // The shake has to end where it began: a rotation or scale left over would tilt the whole
    // screen and move its buttons.
    EXPECT_EQ(layer->numberOfRunningActions(), 0u);
    EXPECT_FLOAT_EQ(layer->getRotation(), 0);
    EXPECT_FLOAT_EQ(layer->getScale(), 1);
}

TEST_F(LoginLayerTest, TheAnimatedLogoOfTheEnglishMarkets) {
    // This market takes another branch for the logo: a sprite animation that is visible at once,
    // with no fade. The list answer is set again after the new launch, as in SetUp.
    launch(503);
    answerServerList(goodServerList());
    LoginLayer* layer = open();
    engine::Sprite* logo = layer->getLogo();
    EXPECT_EQ(logo->getResourceName(), "logo1.png");
    EXPECT_EQ(logo->getAnchorPoint(), Point(1, 0));
    EXPECT_EQ(logo->getPosition(), Point(win.width / 2 + 40, win.height / 2 + 15));
    EXPECT_EQ(logo->getZOrder(), 1);
    engine::Sprite* background = layer->getBackground();
    ASSERT_EQ(background->getChildrenCount(), 2u);
    auto* knight = background->getChildren()->at<engine::Sprite>(0);
    EXPECT_EQ(knight->getResourceName(), "knight1.png");
    const engine::Size size = background->getContentSize();
    EXPECT_EQ(knight->getPosition(), Point(size.width / 2 - 25, size.height / 2 + 20));
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::shared();
    // The frames change twelve times a second. The extra 0.01 s puts this look and the two after
    // it just behind a change, so rounding cannot show the previous frame; the third change leads
    // back to the first picture.
    driver->runFor(1.0 / 12 + 0.01);
    EXPECT_TRUE(logo->isFrameDisplayed(frames->spriteFrameByName("logo2.png")));
    driver->runFor(1.0 / 12);
    EXPECT_TRUE(logo->isFrameDisplayed(frames->spriteFrameByName("logo3.png")));
    driver->runFor(1.0 / 12);
    EXPECT_TRUE(logo->isFrameDisplayed(frames->spriteFrameByName("logo1.png"))) << "endless";
    driver->runFor(2);
    EXPECT_EQ(logo->getOpacity(), 255) << "no fade in these markets";
}

TEST_F(LoginLayerTest, TheCloseButtonClosesTheScreen) {
    LoginLayer* layer = open();
    layer->addCloseBtn();
    // Calls the handler directly. The screen may be freed by it, so the checks below go through
    // the scene and the recorded sounds and no longer use the pointer.
    layer->closeBtnPress();
    EXPECT_EQ(scene->getChildByTag(kTagLoginLayer), nullptr);
    EXPECT_EQ(effects(), std::vector<std::string>{"Sound_Android/click.ogg"});
}

} // namespace
