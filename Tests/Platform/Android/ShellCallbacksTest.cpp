/*
 * Calls the native entry points the Java shell uses and checks when and where their effects show
 * up in the game. Some leave values that the player's schudleUpdates later carries out; others act
 * on the game, at once on the rendering thread or as tasks run by the next frame when called
 * elsewhere; a few return an answer. The rendering thread is the one that last ran a frame or
 * initialised the renderer, so threading tests usually run a frame first to claim that role.
 * Results are read from the game's singletons, the log, the recorded shell calls and the commands
 * sent.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Dictionary.h"
#include "Engine/Director.h"
#include "Engine/GLView.h"
#include "Engine/Scene.h"
#include "Engine/String.h"
#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GamePlayer/CGamePlayer.h"
#include "GameFramework/GameClass/GeneralClass/GameRecordModule.h"
#include "GameFramework/GameClass/Modules/Friend/CFriendInfoDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Login/LoginNetModule.h"
#include "GameFramework/GameLayer/GameMainLayer/ChatLayer/GameChatView.h"
#include "GameFramework/GameLayer/GameMainLayer/FriendLayer/FriendInfoLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/ccGameMainLeftView.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/ccGameMainView.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/IndicatorManager.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Platform/Android/JniHelper.h"
#include "Platform/Android/ShellCallbacks.h"
#include "Tests/Support/GameSession.h"
#include "Tests/Support/ShellRecorder.h"

using namespace testing_support;

namespace {

const char kActivity[] = "com/quenbrok/tarnwickHD/KelmoreActivity";
const char kDialog[] = "com/quenbrok/tarnwickHD/UserDialog";
const char kChat[] = "com/quenbrok/tarnwickHD/ChatView";

// Game session with a current scene and own player ID 501, which addFriend puts into its request.
// The helpers that make shell calls take the calling thread's env(), so they can be used inside
// onOtherThread as well, and they release the local references they obtain.
class ShellCallbacksTest : public GameSession {
protected:
    engine::Scene* scene = nullptr;
    // Tests call its schudleUpdates by hand to play one tick, which is when values left by the
    // callbacks are acted on.
    CGamePlayer* player = nullptr;

    void SetUp() override {
        GameSession::SetUp();
        GeneralDataManage::GetIntance()->SetPlayID(501);
        player = CGamePlayer::GetInstance();
        scene = driver->runScene();
        // Callbacks and popups look for the current scene in GeneralLayerManager, so the running
        // scene has to be registered there as well.
        GeneralLayerManager::getInstance()->SetCurScene(scene);
        std::string text;
        QGGetISNeedAlert(text); // nothing pending from an earlier test
    }

    // Puts the main screen into the current scene under its tag, without which campaign data is
    // dropped. The returned panel holds the campaign list and is part of the main view.
    ccGameMainLeftView* openMainScreen() {
        ccGameMainView* main = ccGameMainView::create();
        GeneralLayerManager::getInstance()->AddLayerToCurScene(main, 1, kTagccGameMainView);
        return main->getLeftView();
    }

    // Sends the texts as one Java string array, read in groups of five: the entry's key, then its
    // "t", "c", "s" and "e" values.
    void campaign(const std::vector<std::string>& texts) {
        const jvalue array = javaTextArray(texts);
        callShell(kActivity, "RequestCampaignDataCallBack", "([Ljava/lang/String;)V", {array});
        env()->DeleteLocalRef(array.l);
    }

    static std::string text(const engine::Dictionary* entry, const char* key) { return entry->valueForKey(key)->str(); }

    // Makes the server at the address the last one selected; its record is returned.
    static engine::Dictionary* recordLastServer(const std::string& ip) {
        engine::Dictionary* server = engine::Dictionary::create();
        server->setObject(engine::String::create(ip), "Ip");
        engine::Dictionary* logins = engine::Dictionary::create();
        logins->setObject(engine::String::create("1--" + ip), "lastKey");
        logins->setObject(server, "1--" + ip);
        GameRecordModule::SharedIntance()->getGameSettings()->setObject(logins, "loginInfo");
        // The returned record is the one stored, so a test can change it in place and see the
        // effect in the next answer.
        return server;
    }

    static bool indicatorRunning() { return CustomIndicator::sharedInstance()->getIndicator()->isRunningIndicator(); }

    // The size of the chat window's friend list as the calling thread gets it (-1 for null).
    static int chatFriendCount() {
        jobject list = callShellObject(kChat, "getChatFriendList", "()Ljava/util/ArrayList;");
        // A null list gives -1, which keeps it apart from an empty list, whose size is 0.
        if (!list) return -1;
        JNIEnv* e = env();
        jclass listClass = e->GetObjectClass(list);
        const int size = e->CallIntMethod(list, e->GetMethodID(listClass, "size", "()I"));
        e->DeleteLocalRef(listClass);
        e->DeleteLocalRef(list);
        return size;
    }

    // A Java text answer of the calling thread ("<null>" for null).
    static std::string textAnswer(const char* cls, const char* method) {
        auto answer = static_cast<jstring>(callShellObject(cls, method, "()Ljava/lang/String;"));
        // Null becomes "<null>" so that it differs from an empty text: a missing account answers
        // "", a missing address answers null.
        if (!answer) return "<null>";
        const std::string value = JniHelper::jstringToString(env(), answer);
        env()->DeleteLocalRef(answer);
        return value;
    }
};

TEST_F(ShellCallbacksTest, CallbacksFromAnotherThreadOnlyLeaveValuesThatTheScheduleCarriesOut) {
    // The later checks read what this thread left behind, so they rely on it having finished when
    // onOtherThread returns.
    onOtherThread([] {
        callShell(kDialog, "openUserInfoView", "(I)V", {javaInt(5)});
        callShell("com/vondu/MarketInterface/MarketInterface", "LoginCallBack",
                  "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                  {javaText("u"), javaText("n"), javaText("4")});
    });
    EXPECT_TRUE(log->hasLine("****open player info view****"));
    // The log line is already there but no profile layer is, because the callback has just stored
    // the player ID. Opening the layer is left to the tick.
    EXPECT_EQ(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagFriendInfoLayer), nullptr);
    // One tick carries out both callbacks: the profile opens for player 5, and the login module
    // takes the user name "u" and the login type 4, converted from the text "4".
    player->schudleUpdates(1.0f / 15);
    auto* profile =
        dynamic_cast<FriendInfoLayer*>(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagFriendInfoLayer));
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->GetPlayerID(), 5);
    EXPECT_EQ(LoginNetModule::getSharedInstance()->getStrUserName(), "u");
    EXPECT_EQ(LoginNetModule::getSharedInstance()->GetLoginType(), 4);

    onOtherThread([] {
        callShell(kDialog, "intoFarmScene", "(I)V", {javaInt(77)});
        callShell(kActivity, "LogoutGame", "()V");
    });
    EXPECT_TRUE(log->hasLine("***into player farm***"));
    // No tick has run since these two callbacks, so the flags and the player ID still hold what
    // the other thread wrote. They are atomics because the tick reads them on a different thread.
    EXPECT_TRUE(isGotoPlayersFarm.load());
    EXPECT_EQ(intOtherPlayerID.load(), 77);
    EXPECT_TRUE(isLogoutGame.load());
}

TEST_F(ShellCallbacksTest, TheLastErrorIsTakenOnceAndShownInTheAlertByTheNextTick) {
    onOtherThread([] {
        callShell(kActivity, "HandleError", "(Ljava/lang/String;)V", {javaText("first")});
        callShell(kActivity, "HandleError", "(Ljava/lang/String;)V", {javaText("x")});
    });
    std::string error;
    // There is room for one error: "x" has replaced "first". Taking it returns 1 and empties the
    // slot, so the next call returns 0 and leaves the caller's text untouched.
    EXPECT_EQ(QGGetISNeedAlert(error), 1);
    EXPECT_EQ(error, "x");
    error.clear();
    EXPECT_EQ(QGGetISNeedAlert(error), 0);
    EXPECT_EQ(error, "");

    callShell(kActivity, "HandleError", "(Ljava/lang/String;)V", {javaText("x")});
    // The tick takes the pending error through the same slot, which is why the query at the end of
    // the test finds nothing left.
    player->schudleUpdates(1.0f / 15);
    CustomAlertLayer* alert = CustomAlertLayer::sharedInstance();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(scene->getChildByTag(CustomAlertLayer::kTag), alert);
    EXPECT_EQ(alert->getMessageLabel()->getString(), "x");
    EXPECT_EQ(alert->getAlertType(), AlertTypeConfirm);
    EXPECT_EQ(QGGetISNeedAlert(error), 0);
}

// The shell's error text is shown in the alert as it is, whatever printf conversions it holds.
TEST_F(ShellCallbacksTest, AnErrorTextHoldingConversionsIsShownAsItIs) {
    // The first text holds no conversion: the control every other text must match the same way.
    for (const char* text : {"plain words", "%%", "100%% %d%s%p", "%1$s%*d", "%s%n%x"}) {
        // Names the text in a failure message, since the checks are the same for all five.
        SCOPED_TRACE(text);
        callShell(kActivity, "HandleError", "(Ljava/lang/String;)V", {javaText(text)});
        player->schudleUpdates(1.0f / 15);
        CustomAlertLayer* alert = CustomAlertLayer::sharedInstance();
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(scene->getChildByTag(CustomAlertLayer::kTag), alert);
        // The label has to match character for character. Run through a format function, "%%"
        // would shrink to a single sign, and "%d" or "%s" would look for arguments that nobody
        // passed.
        EXPECT_EQ(alert->getMessageLabel()->getString(), text);
        // Closes this alert before the next round, so that the next text is shown by an alert
        // opened for it.
        alert->closeButtonCallBack(nullptr);
    }
}

TEST_F(ShellCallbacksTest, CampaignDataFillsTheOpenMainScreenInGroupsOfFive) {
    ccGameMainLeftView* panel = openMainScreen();
    // Building the main screen asks for the board once itself.
    const int asked = log->count("ShowCampaingnWhenLogin 没有新手引导");
    EXPECT_EQ(asked, 1);
    // Eleven texts make two full groups, since 11 / 5 = 2, and the leftover "tail" is ignored.
    campaign({"k1", "t1", "c1", "s1", "e1", "k2", "t2", "c2", "s2", "e2", "tail"});
    engine::Dictionary* list = panel->ReturnCampaignList();
    ASSERT_EQ(list->keys(), (std::vector<std::string>{"k1", "k2"}));
    const auto* second = list->get<engine::Dictionary>("k2");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(text(second, "t"), "t2");
    EXPECT_EQ(text(second, "c"), "c2");
    EXPECT_EQ(text(second, "s"), "s2");
    EXPECT_EQ(text(second, "e"), "e2");
    // This line is logged once per stored group, while the board is requested once per callback,
    // hence 2 here and asked + 1 below.
    EXPECT_EQ(log->count("活动公告 返回"), 2);
    EXPECT_EQ(log->count("ShowCampaingnWhenLogin 没有新手引导"), asked + 1);
    // The same key again replaces its entry; a short array stores nothing but still shows the board.
    campaign({"k1", "T", "C", "S", "E", "k1", "T2", "C2", "S2", "E2"});
    // Replacing "k1" adds no second key and keeps its place before "k2". Within one array the
    // later group wins, so "t" ends as "T2". The list pointer from before is still valid, as the
    // callback fills the same dictionary.
    EXPECT_EQ(list->keys(), (std::vector<std::string>{"k1", "k2"}));
    EXPECT_EQ(text(list->get<engine::Dictionary>("k1"), "t"), "T2");
    // Two texts are less than one group: 2 / 5 = 0. Nothing is stored, but this third callback
    // asks for the board again, which brings the count to asked + 3.
    campaign({"k3", "t"});
    EXPECT_EQ(list->count(), 2u);
    EXPECT_EQ(log->count("ShowCampaingnWhenLogin 没有新手引导"), asked + 3);
}

TEST_F(ShellCallbacksTest, CampaignDataWithoutTheMainScreenIsDropped) {
    // No main screen was opened here, so the groups are not stored and the board is not requested.
    campaign({"k1", "t1", "c1", "s1", "e1"});
    EXPECT_FALSE(log->contains("活动公告 返回"));
    EXPECT_FALSE(log->contains("ShowCampaingnWhenLogin"));
}

TEST_F(ShellCallbacksTest, TheVersionUpdateKeepsANumberAndItsFlag) {
    // Starts at a value neither case expects, and the two expected versions differ, so a getter
    // that left the variable alone would be noticed in both rounds.
    float version = -1;
    const struct {
        const char* text;
        float version;
    } cases[] = {{"1.25", 1.25f}, {"not a number", 0}};
    // A text that holds no number still sets the flag, with version 0. Callers therefore can't
    // take the flag alone as proof of a usable version.
    for (const auto& c : cases) {
        callShell(kActivity, "NotifyVersionUpdate", "(Ljava/lang/String;)V", {javaText(c.text)});
        EXPECT_TRUE(QGGetUpdateVersion(version)) << c.text;
        EXPECT_FLOAT_EQ(version, c.version) << c.text;
    }
}

TEST_F(ShellCallbacksTest, TheLastServerAddressIsItsIpOrNull) {
    // No login record exists yet, and the answer is null rather than an empty text.
    EXPECT_EQ(callShellObject(kActivity, "GetLastServerIP", "()Ljava/lang/String;"), nullptr);
    engine::Dictionary* server = recordLastServer("10.1.2.3");
    auto ip = static_cast<jstring>(callShellObject(kActivity, "GetLastServerIP", "()Ljava/lang/String;"));
    EXPECT_EQ(JniHelper::jstringToString(env(), ip), "10.1.2.3");
    if (ip) env()->DeleteLocalRef(ip);
    // A record without "Ip" gives null.
    server->removeObjectForKey("Ip");
    // Another field is added so that the record is not empty; the missing "Ip" alone must lead to
    // null.
    server->setObject(engine::String::create("One"), "Name");
    EXPECT_EQ(callShellObject(kActivity, "GetLastServerIP", "()Ljava/lang/String;"), nullptr);
}

TEST_F(ShellCallbacksTest, TheChatWindowGetsAnEmptyFriendListAndItsLinesReachTheChatView) {
    jobject list = callShellObject("com/quenbrok/tarnwickHD/ChatView", "getChatFriendList", "()Ljava/util/ArrayList;");
    // Having no friends gives a list of size 0, not null, so the Java side can read its size
    // without a null check.
    ASSERT_NE(list, nullptr);
    JNIEnv* e = env();
    jclass listClass = e->GetObjectClass(list);
    EXPECT_EQ(e->CallIntMethod(list, e->GetMethodID(listClass, "size", "()I")), 0);
    e->DeleteLocalRef(listClass);
    e->DeleteLocalRef(list);
    // The channel is selected before the line is sent, and both take effect without a frame
    // because this thread counts as the rendering one.
    callShell("com/quenbrok/tarnwickHD/ChatView", "SelectChatType", "(I)V", {javaInt(1)});
    callShell("com/quenbrok/tarnwickHD/ChatView", "SendOneMessage", "(Ljava/lang/String;I)V",
              {javaText("hello"), javaInt(0)});
    EXPECT_EQ(GameChatView::GetsharedInstance()->GetCurrentChatType(), 1);
    EXPECT_EQ(GameChatView::GetsharedInstance()->GetLastLine(), "hello");
}

TEST_F(ShellCallbacksTest, TheChatWindowGetsTheFriendsInOrderNamedFromTheirProfiles) {
    GeneralDataManage* own = GeneralDataManage::GetIntance();
    // Friend 41 gets a cached profile below, friend 42 does not, so the list shows both ways of
    // filling an entry.
    own->GetPlayFriendDataPointer()->AddFriend(41, 12, 0);
    own->GetPlayFriendDataPointer()->AddFriend(42, 3, 0);
    PlayerInfo profile;
    profile.playerID = 41;
    profile.mName = "Ana";
    profile.level = 2; // the cached level replaces the entry's
    own->GetPlayerInfoDataPointer()->AddPlayInfo(&profile);
    jobject list = callShellObject("com/quenbrok/tarnwickHD/ChatView", "getChatFriendList", "()Ljava/util/ArrayList;");
    ASSERT_NE(list, nullptr);
    JNIEnv* e = env();
    jclass listClass = e->GetObjectClass(list);
    ASSERT_EQ(e->CallIntMethod(list, e->GetMethodID(listClass, "size", "()I")), 2);
    jmethodID get = e->GetMethodID(listClass, "get", "(I)Ljava/lang/Object;");
    jclass friendClass = JniHelper::findClass(e, "com/quenbrok/tarnwickHD/Friend");
    // Friend 42 comes first although it was added second. It has no profile, so it keeps level 3
    // from its friend entry and gets an empty name. Friend 41 takes "Ana" and level 2 from the
    // profile, not the 12 it was added with.
    const struct {
        int id, level;
        const char* name;
    } expected[] = {{42, 3, ""}, {41, 2, "Ana"}};
    for (jint i = 0; i < 2; ++i) {
        jobject item = e->CallObjectMethod(list, get, i);
        EXPECT_EQ(e->GetIntField(item, e->GetFieldID(friendClass, "playerID", "I")), expected[i].id);
        EXPECT_EQ(e->GetIntField(item, e->GetFieldID(friendClass, "playerlevel", "I")), expected[i].level);
        auto name =
            static_cast<jstring>(e->GetObjectField(item, e->GetFieldID(friendClass, "name", "Ljava/lang/String;")));
        EXPECT_EQ(JniHelper::jstringToString(e, name), expected[i].name);
        if (name) e->DeleteLocalRef(name);
        e->DeleteLocalRef(item);
    }
    // Logged for friend 42, whose profile is not cached. The friend stays in the list all the
    // same.
    EXPECT_TRUE(log->hasLine("-----playerInfo is NULL----"));
    e->DeleteLocalRef(friendClass);
    e->DeleteLocalRef(listClass);
    e->DeleteLocalRef(list);
}

TEST_F(ShellCallbacksTest, AddFriendSendsTheRequestAtOnce) {
    callShell(kDialog, "addFriend", "(I)V", {javaInt(9)});
    EXPECT_TRUE(log->hasLine("***Add Friend***"));
    const std::vector<SentCommand> sent = sentCommands();
    // Must hold before sent[0] is read, since an empty list has no first element. Neither a tick
    // nor a frame has run, so the request went out within the callback itself.
    ASSERT_EQ(sentCommandNames(), (std::vector<std::string>{"4102/3"}));
    // The expected body is built with the message's own writer, so the check covers order and
    // encoding: own player 501 first, then the new friend 9.
    EXPECT_EQ(sent[0].body, bodyOf([](CommandMessage& m) {
                  m.WriteInt(501);
                  m.WriteInt(9);
              }));
}

TEST_F(ShellCallbacksTest, TheEmailAccountIsTheLoginModulesUserName) {
    LoginNetModule::getSharedInstance()->setStrUserName("me@example.test");
    auto account = static_cast<jstring>(
        callShellObject("com/quenbrok/tarnwickHD/GamePayInterface", "GetEmailLoginAccount", "()Ljava/lang/String;"));
    EXPECT_EQ(JniHelper::jstringToString(env(), account), "me@example.test");
    if (account) env()->DeleteLocalRef(account);
    EXPECT_TRUE(log->hasLine("***************** JNI GetEmailLoginAccount!!!!********************"));
}

TEST_F(ShellCallbacksTest, TheAccountBindingLeavesItsTextsForTheSchedule) {
    callShell("org/keslamt/utils/LoginHelper", "BindAccountBack", "(Ljava/lang/String;Ljava/lang/String;)V",
              {javaText("fb-2"), javaText("Bo")});
    EXPECT_TRUE(log->hasLine("account bind fb id=fb-2,username=Bo,"));
    // The callback logs the account straight away, but the request to the server belongs to the
    // tick, where the stored texts are picked up.
    player->schudleUpdates(1.0f / 15);
    EXPECT_EQ(sentCommandNames(), (std::vector<std::string>{"4104/66"}));
}

TEST_F(ShellCallbacksTest, ExitEndsTheDirector) {
    callShell(kActivity, "ExitGame", "()V");
    EXPECT_TRUE(log->hasLine("==============PEPARE EXITING==========="));
    // Called on the rendering thread, the exit takes effect inside the callback; no frame is
    // needed for the scene to be gone.
    EXPECT_EQ(engine::Director::shared()->getRunningScene(), nullptr);
}

TEST_F(ShellCallbacksTest, AfterTheExitCampaignDataFindsNoSceneAndDoesNothing) {
    openMainScreen();
    callShell(kActivity, "ExitGame", "()V");
    // Taken after the exit, because opening the main screen has already logged a board request of
    // its own.
    const int shown = log->count("ShowCampaingnWhenLogin");
    campaign({"k1", "t1", "c1", "s1", "e1"});
    EXPECT_EQ(GeneralLayerManager::getInstance()->getCurrScene(), nullptr);
    // A missing scene is reported with its own log line, unlike a missing main screen, which
    // merely drops the data.
    EXPECT_TRUE(log->hasLine("campaign data with no scene: dropped"));
    EXPECT_FALSE(log->contains("活动公告 返回"));
    EXPECT_EQ(log->count("ShowCampaingnWhenLogin"), shown);
    // The schedule's popups find no scene either.
    isOpenUserInfo.store(true);
    // The flag was set directly, as if a profile had been asked for just before the exit. The tick
    // has to cope with the missing scene and open nothing.
    player->schudleUpdates(1.0f / 15);
    EXPECT_EQ(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagFriendInfoLayer), nullptr);
}

TEST_F(ShellCallbacksTest, CallsThatActFromAnotherThreadRunOnTheRenderingThreadBeforeTheNextFrame) {
    ccGameMainLeftView* panel = openMainScreen();
    driver->frame(); // this thread runs the frames
    // Counts the request that opening the main screen made, so that the check after the frame can
    // ask for exactly one more.
    const int shown = log->count("ShowCampaingnWhenLogin 没有新手引导");
    const int channel = GameChatView::GetsharedInstance()->GetCurrentChatType();
    // If the channel were 1 already, the checks before and after the frame could not tell a
    // waiting SelectChatType from one that had run.
    ASSERT_NE(channel, 1);
    ShellRecorder::clear();
    // All five calls act on the game, so from this thread they are queued. They run in the order
    // made, which matters for the chat: the channel is chosen before the line is sent.
    onOtherThread([this] {
        campaign({"k1", "t1", "c1", "s1", "e1"});
        callShell(kActivity, "StartRuning", "()V");
        callShell(kChat, "SelectChatType", "(I)V", {javaInt(1)});
        callShell(kChat, "SendOneMessage", "(Ljava/lang/String;I)V", {javaText("hello"), javaInt(0)});
        callShell(kDialog, "addFriend", "(I)V", {javaInt(9)});
    });
    // Nothing of the game was touched by the other thread.
    EXPECT_EQ(panel->ReturnCampaignList()->count(), 0u);
    EXPECT_FALSE(indicatorRunning());
    EXPECT_EQ(GameChatView::GetsharedInstance()->GetCurrentChatType(), channel);
    EXPECT_EQ(GameChatView::GetsharedInstance()->GetLastLine(), "");
    EXPECT_TRUE(sentCommands().empty());
    // The callback writes its log line on the calling thread; just the sending of the request
    // waits for the frame.
    EXPECT_TRUE(log->hasLine("***Add Friend***"));

    driver->frame();
    EXPECT_EQ(panel->ReturnCampaignList()->keys(), std::vector<std::string>{"k1"});
    EXPECT_EQ(log->count("ShowCampaingnWhenLogin 没有新手引导"), shown + 1);
    EXPECT_TRUE(indicatorRunning());
    EXPECT_EQ(GameChatView::GetsharedInstance()->GetCurrentChatType(), 1);
    EXPECT_EQ(GameChatView::GetsharedInstance()->GetLastLine(), "hello");
    const std::vector<std::string> names = sentCommandNames();
    ASSERT_FALSE(names.empty());
    // Looks at the last command alone, so others sent during the same frame do not disturb the
    // check.
    EXPECT_EQ(names.back(), "4102/3");

    // The stop callbacks and the account binding's indicator wait for the frame too.
    const struct {
        const char* cls;
        const char* method;
        const char* signature;
        // The state expected after the frame. The indicator runs when the loop starts and each row
        // turns it the other way, so a callback that did nothing would fail its row.
        bool running;
    } calls[] = {{kActivity, "StopRuning", "()V", false},
                 {"org/keslamt/utils/LoginHelper", "BindAccountBack", "(Ljava/lang/String;Ljava/lang/String;)V", true},
                 {"org/mopay/PayActivity", "stopRunning", "()V", false},
                 {kActivity, "StartRuning", "()V", true},
                 {"org/keslamt/utils/PurchaseHelper", "stopRunning", "()V", false}};
    for (const auto& call : calls) {
        const bool before = indicatorRunning();
        onOtherThread([&call] {
            std::vector<jvalue> args;
            // The Java texts are created on the thread that passes them, because a JNI local
            // reference is valid only in the thread that made it.
            if (std::string(call.method) == "BindAccountBack") args = {javaText("fb-4"), javaText("Di")};
            callShell(call.cls, call.method, call.signature, args);
        });
        // The callback has returned, yet the indicator is as before; the change comes with the
        // frame that follows.
        EXPECT_EQ(indicatorRunning(), before) << call.method;
        driver->frame();
        EXPECT_EQ(indicatorRunning(), call.running) << call.method;
    }
}

// The numbers of the own lines "n<number>" on a chat page, in the page's order.
std::vector<long> ownLineNumbers(const std::string& page) {
    std::vector<long> numbers;
    const std::string mark = "<span class=STYLE2>n";
    // Searching again from at + 1 moves past the mark just found, so each own line is taken once
    // and the loop ends at the last.
    for (size_t at = page.find(mark); at != std::string::npos; at = page.find(mark, at + 1)) {
        long number = 0;
        // Builds the number digit by digit and stops at the first other character: "n12" gives 1,
        // then 1 * 10 + 2 = 12.
        for (size_t i = at + mark.size(); i < page.size() && page[i] >= '0' && page[i] <= '9'; ++i)
            number = number * 10 + (page[i] - '0');
        numbers.push_back(number);
    }
    return numbers;
}

// The chat pages one frame handed the shell, against the rows the page should hold (the newest 200 lines shown,
// oldest first): each holds the rows before it, the oldest leaving past 200, and one new line later than them.
struct ChatPagesOfAFrame {
    // Belongs to the test and lives on between frames, since each page is checked against the rows
    // of the pages before it.
    std::deque<long>& rows;
    // Counts checked pages over all frames; the test needs the total at the end to account for the
    // calls made.
    size_t pages = 0;

    testing::AssertionResult operator()(const std::vector<RecordedCall>& handed) {
        // The largest page allowed: head and tail plus 200 rows of at most 1023 bytes, so 204600
        // bytes of rows however many lines were sent.
        const size_t bound = std::strlen(GameChatView::kHead) + 200 * 1023 + std::strlen(GameChatView::kTail);
        for (const RecordedCall& call : handed) {
            // Cuts the call's name, the bracket and the opening quote. The closing quote and
            // bracket stay, which is why the size check below allows two bytes more.
            const std::string page = call.line.substr(std::strlen("loadChatHTMLString(\""));
            const std::vector<long> numbers = ownLineNumbers(page);
            if (page.size() > bound + 2) // the closing quote and bracket
                return testing::AssertionFailure() << "a page of " << page.size() << " bytes";
            if (numbers.empty() || (!rows.empty() && numbers.back() <= rows.back()))
                return testing::AssertionFailure() << "no new line after " << (rows.empty() ? -1 : rows.back());
            rows.push_back(numbers.back());
            if (rows.size() > 200) rows.pop_front();
            if (numbers != std::vector<long>(rows.begin(), rows.end()))
                return testing::AssertionFailure()
                       << "page " << pages << " holds " << numbers.size() << " rows, from " << numbers.front()
                       << "; expected " << rows.size() << ", from " << rows.front();
            ++pages;
        }
        return testing::AssertionSuccess();
    }
};

// A shell thread calls the send entry as fast as it can for as long as this thread runs frames: each frame runs at
// most its share of the sends and hands the shell as many pages, each the rows of the newest 200 lines shown at
// most, so a send costs the same however many came before. Every send the director took runs once, in order, until
// the director ends and drops the rest.
TEST_F(ShellCallbacksTest, AThreadFloodingTheChatSendEntryLeavesEveryFrameItsShareAndTheChatPageBounded) {
    const size_t share = engine::Director::kPostedTasksPerFrame;
    constexpr int kFloodFrames = 16;
    driver->frame(); // this thread runs the frames, on the all page
    ShellRecorder::clear();
    log->clear();
    // The first flag asks the shell thread to finish; the second tells that it has left its loop,
    // so that the wait for the first share can't go on forever if it found no entry or stopped
    // early.
    std::atomic<bool> stop{false}, ended{false};
    std::atomic<long> calls{0};
    std::thread shell([&] {
        // A JNIEnv belongs to one thread, so this thread fetches its own. Class and method are
        // looked up once, outside the loop, and a failed lookup leaves send null, which skips the
        // loop.
        JNIEnv* e = JvmFixture::env();
        jclass cls = e ? JniHelper::findClass(e, kChat) : nullptr;
        jmethodID send =
            cls ? JniHelper::getStaticMethodID(e, cls, "SendOneMessage", "(Ljava/lang/String;I)V") : nullptr;
        for (long i = 0; send && !stop.load(); ++i) {
            // The running number in the text lets the page checks see the order and any missing
            // lines.
            jstring text = JniHelper::newJavaString(e, "n" + std::to_string(i));
            e->CallStaticVoidMethod(cls, send, text, jint{0});
            // A thrown exception must be taken before the thread goes on using JNI. It also ends
            // the loop, and that call is not counted.
            const bool thrown = JvmFixture::takeException(e);
            // The thread stays in this loop without returning to Java, so references not released
            // here would pile up until the table of local references is full.
            e->DeleteLocalRef(text);
            if (thrown) break;
            // Stored after the call has returned, so the count covers finished calls: call 0 makes
            // it 1.
            calls.store(i + 1);
        }
        if (cls) e->DeleteLocalRef(cls);
        ended.store(true);
    });
    // Stops and joins the thread on the way out. A failed ASSERT returns from the test early, and
    // destroying a std::thread that is still joinable ends the process. Being declared after the
    // thread and the flag, this object is destroyed before them.
    struct Joined {
        std::atomic<bool>& stop;
        std::thread& thread;
        ~Joined() {
            stop.store(true);
            if (thread.joinable()) thread.join();
        }
    } joined{stop, shell};

    // A whole share waits before the first frame.
    while (calls.load() < static_cast<long>(share) && !ended.load())
        std::this_thread::yield();
    ASSERT_GE(calls.load(), static_cast<long>(share)) << "the shell thread found no send entry";
    std::deque<long> rows;
    ChatPagesOfAFrame check{rows};
    for (int i = 0; i < kFloodFrames; ++i) {
        driver->frame();
        // Each send the frame ran handed the shell one page.
        const std::vector<RecordedCall> handed = ShellRecorder::callsOf("loadChatHTMLString");
        ShellRecorder::clear();
        // A full share was waiting before the first frame, so it must run exactly that many. Later
        // frames depend on how fast the other thread got on, so for them the share is just the
        // upper limit.
        if (i == 0)
            ASSERT_EQ(handed.size(), share);
        else
            ASSERT_LE(handed.size(), share) << "frame " << i;
        ASSERT_TRUE(check(handed)) << "frame " << i;
    }
    // By now enough lines have been shown to fill the page, so the limit of 200 has really been at
    // work. The view's own HTML must hold the same rows as the last page given to the shell.
    EXPECT_EQ(rows.size(), 200u);
    EXPECT_EQ(ownLineNumbers(GameChatView::GetsharedInstance()->GetHtml()),
              std::vector<long>(rows.begin(), rows.end()));
    // The thread is stopped and joined before the director ends, so the number of calls is final
    // and no send arrives after the dropped ones are counted.
    stop.store(true);
    shell.join();

    // Every call was shown, refused by the full queue or dropped by the end.
    engine::Director::shared()->end();
    long refused = 0, dropped = 0;
    // The refusal line begins with its number and ends with this text; the line about the end has
    // its number after the fixed beginning. The two are therefore matched from opposite ends.
    const std::string refusal = " task(s) for the rendering thread refused: the queue was full";
    const std::string end = "the director ended: ";
    for (const engine::LogLine& line : log->lines()) {
        const std::string& text = line.text;
        // The size is compared first because the subtraction after it is unsigned and would wrap
        // for a shorter line. strtol stops at the first non-digit, so "37 task(s)..." adds 37.
        if (text.size() > refusal.size() && text.compare(text.size() - refusal.size(), refusal.size(), refusal) == 0)
            refused += std::strtol(text.c_str(), nullptr, 10);
        if (text.compare(0, end.size(), end) == 0) dropped += std::strtol(text.c_str() + end.size(), nullptr, 10);
    }
    // No call may vanish unnoticed: a send made a page, was refused or was dropped. With 500
    // pages, 80 refused and 20 dropped, the thread must have made 600 calls.
    EXPECT_EQ(static_cast<long>(check.pages) + refused + dropped, calls.load());
}

TEST_F(ShellCallbacksTest, AnExitFromAnotherThreadEndsTheDirectorAtTheNextFrameAndDropsWhatFollows) {
    openMainScreen();
    driver->frame();
    onOtherThread([this] {
        callShell(kActivity, "ExitGame", "()V");
        campaign({"k1", "t1", "c1", "s1", "e1"});
    });
    // The exit is still waiting in the queue, so the scene runs on and nothing has been logged
    // yet.
    EXPECT_NE(engine::Director::shared()->getRunningScene(), nullptr);
    EXPECT_FALSE(log->contains("==============PEPARE EXITING==========="));
    driver->frame();
    EXPECT_TRUE(log->hasLine("==============PEPARE EXITING==========="));
    EXPECT_EQ(engine::Director::shared()->getRunningScene(), nullptr);
    EXPECT_EQ(GeneralLayerManager::getInstance()->getCurrScene(), nullptr);
    // The one dropped task is the campaign data: it was queued behind the exit, which ended the
    // director first.
    EXPECT_TRUE(log->hasLine("the director ended: 1 task(s) for the rendering thread dropped"));
    EXPECT_FALSE(log->contains("活动公告 返回"));
}

TEST_F(ShellCallbacksTest, TheChatFriendListFromAnotherThreadIsEmpty) {
    GeneralDataManage::GetIntance()->GetPlayFriendDataPointer()->AddFriend(41, 12, 0);
    driver->frame(); // this thread runs the frames

    // chatFriendCount returns -1 or a size, so -2 would show that the other thread never delivered
    // an answer.
    int friends = -2;
    onOtherThread([&] { friends = chatFriendCount(); });
    // The friend exists, but a call that needs an answer can't wait for the next frame. Off the
    // rendering thread it gets an empty list, not null, and a log line says why.
    EXPECT_EQ(friends, 0);
    EXPECT_TRUE(log->hasLine("getChatFriendList called off the rendering thread: an empty answer"));

    // On the rendering thread it answers from the game.
    log->clear();
    // Same call, same data, now from the thread that runs the frames: the friend is counted.
    EXPECT_EQ(chatFriendCount(), 1);
    EXPECT_FALSE(log->contains("called off the rendering thread"));
}

TEST_F(ShellCallbacksTest, TheAccountAndTheLastServerAddressAnswerWhatTheLoginModuleLastWroteOnAnyThread) {
    LoginNetModule* module = LoginNetModule::getSharedInstance();
    driver->frame(); // this thread runs the frames
    const auto server = [](int id, const char* ip) {
        engine::Dictionary* record = engine::Dictionary::create();
        record->setObject(engine::String::create(std::to_string(id)), "ID");
        record->setObject(engine::String::create(ip), "Ip");
        record->setObject(engine::String::create("8000"), "Port");
        return record;
    };
    const struct {
        const char* step;
        std::function<void()> write; // on the rendering thread
        const char* account;
        const char* ip;
    } steps[] = {
        {"nothing written", [] {}, "", "<null>"},
        {"the login form's account", [&] { module->SetLoginInfoWithType("me@example.test", "secret1", 3); },
         "me@example.test", "<null>"},
        {"a passed check saves the server",
         [&] {
             module->SelectServer(server(7, "10.1.2.3"));
             // Takes no argument: it saves the server chosen by SelectServer, so the choice has to
             // come first.
             module->SaveLastSelectServer();
         },
         "me@example.test", "10.1.2.3"},
        {"another server saved",
         [&] {
             module->SelectServer(server(8, "10.4.5.6"));
             module->SaveLastSelectServer();
         },
         "me@example.test", "10.4.5.6"},
        {"a new login screen empties the account", [&] { module->InitModule(); }, "", "10.4.5.6"},
        {"the shell's platform login", [&] { module->SetLoginInfoWithType("u-77", "", 4); }, "u-77", "10.4.5.6"},
    };
    // The account and the address as the calling thread gets them.
    const auto answers = [] {
        return std::vector<std::string>{textAnswer("com/quenbrok/tarnwickHD/GamePayInterface", "GetEmailLoginAccount"),
                                        textAnswer(kActivity, "GetLastServerIP")};
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.step);
        step.write();
        std::vector<std::string> there;
        onOtherThread([&] { there = answers(); });
        const std::vector<std::string> expected{step.account, step.ip};
        // Both threads must get the same answers straight after the write, with no frame in
        // between. These two callbacks do not fall back to an empty answer off the rendering
        // thread, as the friend list does.
        EXPECT_EQ(there, expected);
        EXPECT_EQ(answers(), expected);
    }
    EXPECT_FALSE(log->contains("called off the rendering thread"));

    // Without the module, no account and no address.
    LoginNetModule::destroyInstance();
    std::vector<std::string> there;
    onOtherThread([&] { there = answers(); });
    EXPECT_EQ(there, (std::vector<std::string>{"", "<null>"}));
}

TEST_F(ShellCallbacksTest, BeforeTheFirstFrameEveryCallbackWaitsForItAndTheFriendListIsEmpty) {
    GeneralDataManage::GetIntance()->GetPlayFriendDataPointer()->AddFriend(41, 12, 0);
    engine::Director* director = engine::Director::shared();
    director->setOpenGLView(nullptr); // no thread recorded, as before the renderer's first initialisation
    const int channel = GameChatView::GetsharedInstance()->GetCurrentChatType();
    ASSERT_NE(channel, 1);
    ShellRecorder::clear();
    int friendsThere = -2;
    onOtherThread([&] { // the shell's UI thread
        callShell(kChat, "SelectChatType", "(I)V", {javaInt(1)});
        callShell(kActivity, "StartRuning", "()V");
        friendsThere = chatFriendCount();
    });
    // This thread has not run a frame since the view was removed, so it does not count as the
    // rendering thread either and its send has to wait like the others.
    callShell(kChat, "SendOneMessage", "(Ljava/lang/String;I)V", {javaText("hello"), javaInt(0)});
    EXPECT_EQ(friendsThere, 0);
    EXPECT_EQ(chatFriendCount(), 0);
    // Both threads were turned away, one line each.
    EXPECT_EQ(log->count("getChatFriendList called off the rendering thread: an empty answer"), 2);
    EXPECT_EQ(GameChatView::GetsharedInstance()->GetCurrentChatType(), channel);
    EXPECT_FALSE(indicatorRunning());
    EXPECT_EQ(GameChatView::GetsharedInstance()->GetLastLine(), "");
    EXPECT_TRUE(sentCommands().empty());

    // Running the frame makes this thread the rendering one and carries out the three waiting
    // calls, so the friend list can be read here afterwards.
    driver->frame();
    EXPECT_EQ(GameChatView::GetsharedInstance()->GetCurrentChatType(), 1);
    EXPECT_TRUE(indicatorRunning());
    EXPECT_EQ(GameChatView::GetsharedInstance()->GetLastLine(), "hello");
    EXPECT_EQ(chatFriendCount(), 1);
    // Puts the shared view back, as the director outlives this test.
    director->setOpenGLView(engine::GLView::shared());
}

TEST_F(ShellCallbacksTest, ARendererInitialisationOnANewThreadMakesItTheRenderingThread) {
    GeneralDataManage::GetIntance()->GetPlayFriendDataPointer()->AddFriend(41, 12, 0);
    driver->frame(); // this thread runs the frames
    ASSERT_NE(GameChatView::GetsharedInstance()->GetCurrentChatType(), 1);
    int channelThere = -1, friendsThere = -2;
    onOtherThread([&] { // a new GL thread, with a new surface
        // The initialisation alone makes its thread the rendering thread. The calls after it act
        // at once, with no frame run there, and the friend list has its entry.
        callShell("com/quenbrok/tarnwickHD/GameRenderer", "nativeInit", "(II)V", {javaInt(960), javaInt(640)});
        callShell(kChat, "SelectChatType", "(I)V", {javaInt(1)});
        channelThere = GameChatView::GetsharedInstance()->GetCurrentChatType();
        friendsThere = chatFriendCount();
    });
    EXPECT_EQ(channelThere, 1);
    EXPECT_EQ(friendsThere, 1);

    // This thread is another thread now, until it runs a frame.
    callShell(kChat, "SelectChatType", "(I)V", {javaInt(2)});
    // The call from this thread waits, so the channel is still the 1 set by the new thread.
    EXPECT_EQ(GameChatView::GetsharedInstance()->GetCurrentChatType(), 1);
    EXPECT_EQ(chatFriendCount(), 0);
    // The frame hands the role back to this thread and runs the waiting selection, which sets
    // channel 2.
    driver->frame();
    EXPECT_EQ(GameChatView::GetsharedInstance()->GetCurrentChatType(), 2);
    EXPECT_EQ(chatFriendCount(), 1);
}

TEST_F(ShellCallbacksTest, TheBusyIndicatorCallbacksStartAndStopIt) {
    const auto running = [] { return CustomIndicator::sharedInstance()->getIndicator()->isRunningIndicator(); };
    // Each stop row follows a start row, so a stop is always tried on a running indicator. All
    // calls come from the rendering thread, which is why no frame is run between them.
    const struct {
        const char* cls;
        const char* method;
        bool running;
    } calls[] = {{kActivity, "StartRuning", true}, {kActivity, "StopRuning", false},
                 {kActivity, "StartRuning", true}, {"org/mopay/PayActivity", "stopRunning", false},
                 {kActivity, "StartRuning", true}, {"org/keslamt/utils/PurchaseHelper", "stopRunning", false}};
    for (const auto& call : calls) {
        callShell(call.cls, call.method, "()V");
        EXPECT_EQ(running(), call.running) << call.cls << "." << call.method;
    }
    // Three rows stop the indicator but the line appears twice, so this text can't be used to
    // count stops.
    EXPECT_EQ(log->count("-----------stoprunning----"), 2);
    // The last row left the indicator stopped, so if it runs now, the account binding started it.
    callShell("org/keslamt/utils/LoginHelper", "BindAccountBack", "(Ljava/lang/String;Ljava/lang/String;)V",
              {javaText("fb-3"), javaText("Cy")});
    EXPECT_TRUE(running());
}

} // namespace
