// The library run as the application: loaded by the test VM, launched by the renderer's first surface, logged
// in, then through the city, a friend's farm and the world map, the shell's callbacks, a chat link, the events
// board, leaving the game and a new player's character creation, with a scripted game server answering behind
// the recording shell's socket. Launch happens once per process, so the run is one test.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Engine/AudioEngine.h"
#include "Engine/Dictionary.h"
#include "Engine/Director.h"
#include "Engine/FileUtils.h"
#include "Engine/GLView.h"
#include "Engine/NotificationCenter.h"
#include "Engine/Scene.h"
#include "Engine/Scheduler.h"
#include "Engine/Sprite.h"
#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "Framework/NetworkFramework/SocketConn/SocketManage.h"
#include "GameFramework/GameClass/DataManage/CDataInitNetModule.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GamePlayer/CGamePlayer.h"
#include "GameFramework/GameClass/GeneralClass/CRightUINewTypeDataManage.h"
#include "GameFramework/GameClass/Modules/Alliance/AllianceNetManage.h"
#include "GameFramework/GameClass/Modules/City/CityBuildingNetModule.h"
#include "GameFramework/GameClass/Modules/Friend/CCPlayerChatNetModule.h"
#include "GameFramework/GameClass/Modules/Friend/FriendInteractionNetManage.h"
#include "GameFramework/GameClass/Modules/Friend/FriendNetManage.h"
#include "GameFramework/GameClass/Modules/Login/LoginNetModule.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfoModule.h"
#include "GameFramework/GameClass/Modules/Military/BarbackNetModule.h"
#include "GameFramework/GameClass/Modules/Military/GeneralNetModule.h"
#include "GameFramework/GameClass/Modules/Pet/CPetData.h"
#include "GameFramework/GameClass/Modules/Pet/PetNetModule.h"
#include "GameFramework/GameClass/Modules/Quest/LivenessNetModule.h"
#include "GameFramework/GameClass/Modules/Quest/QuestNetModule.h"
#include "GameFramework/GameClass/Modules/Storage/StorageNetModule.h"
#include "GameFramework/GameClass/Modules/VIP/GoldIncomeNetModule.h"
#include "GameFramework/GameClass/Modules/VIP/MoremoneyNetManage.h"
#include "GameFramework/GameClass/Modules/VIP/RechargeLotteryNetModule.h"
#include "GameFramework/GameClass/Modules/VIP/VIPNetModule.h"
#include "GameFramework/GameClass/Modules/WorldMap/WorldMapNetModule.h"
#include "GameFramework/GameLayer/GameMainLayer/FarmLayer/CCFarm.h"
#include "GameFramework/GameLayer/GameMainLayer/FriendLayer/FriendInfoLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/ccGameMainLeftView.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/ccGameMainRightView.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/ccGameMainView.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetSummonSingleShow.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/WorldMainLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "GameFramework/GameLayer/LoginLayer/CreateCharactros.h"
#include "GameFramework/GameMapLayer/CityMap/CityMapLayer.h"
#include "GameFramework/GameMapLayer/FarmMap/FarmMapLayer.h"
#include "Platform/Android/JniEntry.h"
#include "Platform/Android/JniHelper.h"
#include "Tests/Support/CityStateAnswers.h"
#include "Tests/Support/GameSession.h"
#include "Tests/Support/ScriptedGameServer.h"
#include "Tests/Support/ShellRecorder.h"

using namespace engine;
using namespace testing_support;

namespace {

constexpr int kPlayer = 501;
const char kNow[] = "2026-12-26 10:00:00";
const char kActivity[] = "com/quenbrok/tarnwickHD/KelmoreActivity";

// Counts the notifications it is sent.
class Listener : public Object {
public:
    int heard = 0;
    void onNotice(Object*) { ++heard; }
};

// Builds the expected body with the same writer that the game's messages use, so bodies can be
// compared byte for byte.
std::vector<unsigned char> ints(std::initializer_list<int> values) {
    return bodyOf([&](CommandMessage& m) {
        for (int v : values)
            m.WriteInt(v);
    });
}

// The scripted server holds the answers that the run needs, registered by command number, request
// number and answer number. Requests with no entry are still recorded and can be checked by name.
class GameRunTest : public GameSession {
protected:
    ScriptedGameServer server;
    // The profile answer below captures this and reads these members each time it is served.
    // Changing them in the middle of the run therefore turns the same player into a new one.
    int newPlayerX = 30, newPlayerY = 40, newPlayerLevel = 7, newPlayerRank = 12;

    void SetUp() override {
        GameSession::SetUp();
        installConfigArchive();
        server.on(4104, 1, 2, [](const SentCommand&, CommandMessage& m) { writeCitySnapshot(m, kNow, {{5230, 1}}); });
        // One entry answers both the own profile and a friend's. It gets the request as well, so
        // the answer can follow what was asked for.
        server.on(4114, 20, 21, [this](const SentCommand& request, CommandMessage& m) {
            writeProfileAnswer(request, m, kPlayer, newPlayerX, newPlayerY, newPlayerLevel, newPlayerRank);
        });
        // The fields have no names in the message: their order and widths are the format, and a
        // changed or dropped write would shift all that follow it.
        server.on(4103, 1, 2, [](const SentCommand&, CommandMessage& m) {
            m.WriteInt(0);
            m.WriteInt(1);
            m.WriteInt(1);
            m.WriteUByte(0);
            m.WriteUByte(2);
            m.WriteString(kNow);
            m.WriteInt(0);
            m.WriteInt(0);
        });
        server.on(4113, 5, 6, [](const SentCommand&, CommandMessage& m) { m.WriteInt(0); });
    }

    // Calls the renderer's native method through JNI, as the Java side does. A failed ASSERT in
    // here leaves just this helper, not the test, which is why the test checks for the view itself
    // after the first call.
    void renderer(int width, int height) {
        JNIEnv* e = env();
        jclass cls = JniHelper::findClass(e, "com/quenbrok/tarnwickHD/GameRenderer");
        ASSERT_NE(cls, nullptr);
        e->CallStaticVoidMethod(cls, JniHelper::getStaticMethodID(e, cls, "nativeInit", "(II)V"), width, height);
        // Takes a Java exception left pending by the call, because most JNI functions must not be
        // called while one is pending.
        EXPECT_FALSE(takeException(e));
        e->DeleteLocalRef(cls);
    }
    // Lets the server answer, then runs dispatch ticks until nothing is queued (and one more for the removals).
    void exchange() {
        // Two rounds are needed because handling the first answers makes the game send further
        // requests, and the second serve picks those up. The limit of 20 ticks keeps a queue that
        // never empties from hanging the run.
        server.serve();
        for (int i = 0; i < 20 && SocketManage::Instance()->cmdVectorSize() > 0; ++i)
            tick();
        tick();
        server.serve();
        for (int i = 0; i < 20 && SocketManage::Instance()->cmdVectorSize() > 0; ++i)
            tick();
    }
    static Scene* running() { return Director::shared()->getRunningScene(); }
    // Keeps the order in which the calls were recorded, so a test can check which came first. The
    // bracket added to the name makes it match whole: a method whose name merely starts the same
    // way is left out.
    static std::vector<std::string> shellLines(const std::vector<std::string>& methods) {
        std::vector<std::string> lines;
        for (const std::string& line : ShellRecorder::lines())
            for (const std::string& method : methods)
                if (line.rfind(method + "(", 0) == 0) lines.push_back(line);
        return lines;
    }
    // The names sent after a mark taken earlier with size(). The min covers a list that has become
    // shorter since then: the result is empty instead of an iterator past the end.
    static std::vector<std::string> namesSince(size_t first) {
        const std::vector<std::string> all = sentCommandNames();
        return std::vector<std::string>(all.begin() + static_cast<long>(std::min(first, all.size())), all.end());
    }
};

// The steps build on one another: each starts from the screen, the socket and the player that the
// steps before it left behind. Moving or removing one changes what the later ones see, above all
// the exact lists of requests and the counts of log lines.
TEST_F(GameRunTest, FromLoadToTheCityFarmAndWorldMapThroughTheShellAndBack) {
    // 1. Start-up.
    EXPECT_EQ(JNI_OnLoad(vm(), nullptr), 0x00010004);
    Director* director = Director::shared();
    // Ending the director and taking its view away puts the process back to having no surface, so
    // the renderer call below takes the launch path and not the one for a returning surface.
    director->end();
    director->setOpenGLView(nullptr);
    AudioEngine::shared()->clearCalls();
    renderer(800, 480);
    ASSERT_NE(director->getOpenGLView(), nullptr);
    EXPECT_EQ(GLView::shared()->getResolutionPolicy(), ResolutionPolicy::FixedHeight);
    EXPECT_FLOAT_EQ(director->getContentScaleFactor(), 2);
    const std::vector<std::string> paths = FileUtils::shared()->getSearchPaths();
    EXPECT_NE(std::find(paths.begin(), paths.end(), "Image_General/stretchImage/"), paths.end());
    Scene* login = running();
    ASSERT_NE(login, nullptr);
    ASSERT_NE(login->getChildByTag(kTagLoginManageScene), nullptr);
    EXPECT_EQ(login->getChildByTag(kTagLoginManageScene)->getZOrder(), 1);
    // The login screen starts the music and preloads the click; then the root layer plays the logo sound.
    const AudioEngine::Record loginMusic{AudioEngine::Call::PlayBackgroundMusic, "Sound_Android/background.ogg", true};
    const AudioEngine::Record click{AudioEngine::Call::PreloadEffect, "Sound_Android/click.ogg", false};
    const AudioEngine::Record logo{AudioEngine::Call::PlayEffect, "Sound_Android/show_logo.ogg", false};
    // The music may stand anywhere in the list, but the click and the logo must be the last two,
    // in that order.
    const std::vector<AudioEngine::Record>& played = AudioEngine::shared()->calls();
    // An ASSERT, because the end() - 2 below needs at least two entries.
    ASSERT_GE(played.size(), 3u);
    EXPECT_NE(std::find(played.begin(), played.end(), loginMusic), played.end()); // "BGMusic" is on
    EXPECT_EQ(std::vector<AudioEngine::Record>(played.end() - 2, played.end()),
              (std::vector<AudioEngine::Record>{click, logo})); // "sound" is on
    // From here on the music heard is the game's own.
    AudioEngine::shared()->clearCalls();
    EXPECT_TRUE(
        director->getScheduler()->isScheduled(scheduleSelector(&SocketManage::handleLoop), SocketManage::Instance()));
    // The listener is created with one reference, which this test owns. The observer is removed
    // before the release, so the notification centre keeps no entry for a deleted object.
    auto* foreground = new Listener();
    NotificationCenter::shared()->addObserver(foreground, callfuncOSelector(&Listener::onNotice),
                                              "event_come_to_foreground", nullptr);
    // The view exists now, so the same native call means a return to the foreground: one
    // notification goes out and the login scene stays, where a second launch would have replaced
    // it.
    renderer(800, 480);
    EXPECT_EQ(foreground->heard, 1);
    EXPECT_EQ(running(), login);
    NotificationCenter::shared()->removeAllObservers(foreground);
    foreground->release();
    CGamePlayer* player = CGamePlayer::GetInstance();

    // 2. Login success.
    GeneralDataManage::GetIntance()->SetPlayID(kPlayer);
    // The socket has to exist before LoginSuccess, which sends its first requests straight away.
    SocketManage::Instance()->newSocket("127.0.0.1", 8000, 0, false);
    ShellRecorder::clear();
    AudioEngine::shared()->clearCalls();
    // Uses the player id set above: it is the 501 in the bodies checked below.
    player->LoginSuccess();
    // The progress bar is shown and taken down within the one call, with no answer from the server
    // yet.
    EXPECT_EQ(shellLines({"LoadingProgressBar", "StopProgressBar"}),
              (std::vector<std::string>{"LoadingProgressBar(\"登录中,请稍等...\")", "StopProgressBar()"}));
    std::vector<SentCommand> sent = sentCommands();
    // An ASSERT, since the bodies are then read by index. The first request carries the player's
    // id alone, the second a 1 before it.
    ASSERT_EQ(sentCommandNames(), (std::vector<std::string>{"4104/1", "4114/20", "4132/33"}));
    EXPECT_EQ(sent[0].body, ints({kPlayer}));
    EXPECT_EQ(sent[1].body, ints({1, kPlayer}));
    EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 1.0 / 30);
    const AudioEngine::Record music{AudioEngine::Call::PlayBackgroundMusic, "Sound_Android/background.ogg", true};
    const std::vector<AudioEngine::Record>& audio = AudioEngine::shared()->calls();
    EXPECT_NE(std::find(audio.begin(), audio.end(), music), audio.end());
    EXPECT_TRUE(player->IsInGame());
    EXPECT_TRUE(log->contains("LOAD RESOUCE COMPLETED"));

    // 3. The city's state arrives.
    const size_t before = sentCommandNames().size();
    // Up to here the server has answered nothing. This serves the login requests, and the city's
    // snapshot among the answers is what sets off the requests listed below.
    exchange();
    // The whole list is compared, so an added, dropped or moved request fails here. Whoever
    // changes what the game asks for on entering the city has to update it.
    EXPECT_EQ(namesSince(before),
              (std::vector<std::string>{"4108/1", "4102/1", "4119/1", "4106/21", "4110/42", "4109/1", "4109/5",
                                        "4109/3", "4121/1", "4117/1", "4116/1"}));
    ASSERT_TRUE(player->IsGameSceneShown());
    Scene* city = running();
    EXPECT_NE(dynamic_cast<CityMapLayer*>(city->getChildByTag(0)), nullptr);
    EXPECT_NE(dynamic_cast<ccGameMainView*>(city->getChildByTag(kTagccGameMainView)), nullptr);
    // The alliance module comes first: the alliance cache, made when the city's state arrived, registered it.
    const std::vector<CmdHandleDelegate*> cityDelegates = {AllianceNetManage::GetSharedInstance(),
                                                           FriendNetManage::GetsharedInstance(),
                                                           MoremoneyNetManage::GetsharedInstance(),
                                                           CityBuildingNetModule::GetsharedInstance(),
                                                           PlayerInfoModule::GetsharedInstance(),
                                                           CCPlayerChatNetModule::GetsharedInstance(),
                                                           GeneralNetModule::GetsharedInstance(),
                                                           WorldMapNetModule::GetSharedInstance(),
                                                           LivenessNetModule::GetsharedInstance(),
                                                           RechargeLotteryNetModule::GetsharedInstance(),
                                                           QuestNetModule::GetsharedInstance(),
                                                           BarbackNetModule::GetsharedInstance(),
                                                           StorageNetModule::GetsharedInstance(),
                                                           VIPNetModule::GetsharedInstance(),
                                                           GoldIncomeNetModule::GetsharedInstance(),
                                                           PetNetModule::GetsharedInstance(),
                                                           FriendInteractionNetManage::GetsharedInstance()};
    // Compares the pointers in order as well as the set of them, so registering a module earlier
    // or later shows up here too.
    EXPECT_EQ(SocketManage::Instance()->getDelegates(), cityDelegates);
    EXPECT_EQ(GeneralDataManage::GetIntance()->GetRightNewTypeData()->getClientTypeCount(10002), 1);
    // The wheel of fortune's badge shows on the city main screen's right panel.
    if (auto* mainView = dynamic_cast<ccGameMainView*>(city->getChildByTag(kTagccGameMainView))) {
        EXPECT_TRUE(mainView->getRightView()->getBadge(ccGameMainRightView::kRoulette)->isVisible());
        EXPECT_TRUE(mainView->getRightView()->isBlinking());
    }
    // sent is still the copy taken at login, so index 2 is the last of the three login requests.
    EXPECT_EQ(sent[2].name(), "4132/33");

    // 4. A friend's farm.
    const size_t beforeFarm = sentCommandNames().size();
    // The arguments ask for scene 1, somebody else's, with 77 as its owner. The farm request names
    // the owner first and the asking player second, and the profile request now carries 77 where
    // the login sent 501.
    player->RequestGameInfoStatu(1, true, 77);
    // The copy is taken again here because the one from login ends before index beforeFarm.
    sent = sentCommands();
    ASSERT_EQ(namesSince(beforeFarm), (std::vector<std::string>{"4103/1", "4114/20"}));
    EXPECT_EQ(sent[beforeFarm].body, ints({77, kPlayer}));
    EXPECT_EQ(sent[beforeFarm + 1].body, ints({1, 77}));
    exchange();
    Scene* farmScene = running();
    EXPECT_NE(dynamic_cast<FarmMapLayer*>(farmScene->getChildByTag(0)), nullptr);
    auto* farm = dynamic_cast<CCFarm*>(farmScene->getChildByTag(kTagCCFarm));
    ASSERT_NE(farm, nullptr);
    // The farm screen must know that it shows a friend's farm, although the answer that filled it
    // came through the ordinary farm command.
    EXPECT_TRUE(farm->isFriendFarm());

    // 5. The world map.
    const size_t beforeWorld = sentCommandNames().size();
    player->RequestGameInfoStatu(3, false, 0);
    // Fifteen frames of 1/15 s make up the one second that the map waits, and the scene is still
    // not shown after them. It appears on the sixteenth.
    driver->frames(15, 1.0 / 15);
    EXPECT_FALSE(player->IsGameSceneShown());
    driver->frame(1.0 / 15);
    ASSERT_TRUE(player->IsGameSceneShown());
    // One more frame is run before the running scene is examined and before its requests are
    // compared.
    driver->frame(1.0 / 15);
    EXPECT_NE(dynamic_cast<WorldMainLayer*>(running()->getChildByTag(kTagWorldMainLayer)), nullptr);
    // The HUD's player panel shows the own city and asks for the own alliance; the camera goes to the own city,
    // whose block has not arrived yet: its request comes before the ruins'.
    EXPECT_EQ(namesSince(beforeWorld),
              (std::vector<std::string>{"4110/5", "4110/42", "4108/1", "4113/7", "4125/1"}));

    // 6. The schedule: the online event after 300 s, and one chat-window call on every tick.
    ShellRecorder::clear();
    // Ten frames of 30 s make 300 s, which is exactly where the online event is due, so it must be
    // reported once. The chat-window call happens on each of the ten frames, as a hide or a show,
    // hence the lower limit of 10.
    for (int i = 0; i < 10; ++i)
        driver->frame(30);
    EXPECT_EQ(shellLines({"AfTracking_Online"}).size(), 1u);
    EXPECT_GE(shellLines({"hideWebView", "showWebView"}).size(), 10u);

    // 7. Callbacks from a second native thread (the logout comes after steps 8 and 9).
    onOtherThread([] {
        // The number is the player whose profile is to be opened, found again below as the
        // profile's id of 5.
        callShell("com/quenbrok/tarnwickHD/UserDialog", "openUserInfoView", "(I)V", {javaInt(5)});
        // The first text becomes the user name. The third is the login type, sent as text and read
        // as the number 4.
        callShell("com/vondu/MarketInterface/MarketInterface", "LoginCallBack",
                  "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                  {javaText("u"), javaText("n"), javaText("4")});
        callShell(kActivity, "HandleError", "(Ljava/lang/String;)V", {javaText("x")});
        // 8. A chat link.
        callShell(kActivity, "ChatTip", "(Ljava/lang/String;)V",
                  {javaText("ShowPetInfo/x/47001,3,1,5501,10,0,1,3001,150")});
    });
    driver->frame(1.0 / 15);
    // dynamic_cast gives null both when no child has the tag and when the child is of another
    // class, so one check covers the two.
    auto* profile = dynamic_cast<FriendInfoLayer*>(running()->getChildByTag(kTagFriendInfoLayer));
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->GetPlayerID(), 5);
    EXPECT_EQ(LoginNetModule::getSharedInstance()->getStrUserName(), "u");
    EXPECT_EQ(LoginNetModule::getSharedInstance()->GetLoginType(), 4);
    ASSERT_NE(CustomAlertLayer::sharedInstance(), nullptr);
    EXPECT_EQ(CustomAlertLayer::sharedInstance()->getMessageLabel()->getString(), "x");
    auto* show = dynamic_cast<PetSummonSingleShow*>(running()->getChildByTag(kTagPetSummonSingleShow));
    ASSERT_NE(show, nullptr);
    EXPECT_EQ(show->GetPetData()->getPetID(), ObjectID(47001, 3));
    EXPECT_DOUBLE_EQ(show->GetPetData()->GetPlayerProperty(5501), 10);
    EXPECT_FLOAT_EQ(show->GetPetData()->GetTalnetPropertyValue(3001), 1.5f);

    // 9. Campaign data, with the city's main screen open.
    player->RequestGameInfoStatu(2, false, 0);
    // The campaign list belongs to the city's main screen, so the city, scene 2, has to be back
    // before the callback is made.
    exchange();
    auto* main = dynamic_cast<ccGameMainView*>(running()->getChildByTag(kTagccGameMainView));
    ASSERT_NE(main, nullptr);
    // Entries come as runs of five texts. Eleven texts make two whole entries with one left over,
    // and the odd "tail" must not become a third.
    const jvalue entries = javaTextArray({"a0", "t0", "c0", "s0", "e0", "a1", "t1", "c1", "s1", "e1", "tail"});
    callShell(kActivity, "RequestCampaignDataCallBack", "([Ljava/lang/String;)V", {entries});
    // This thread stays attached to the VM for the whole run, so its local references are not
    // released by a return to Java and are dropped by hand.
    env()->DeleteLocalRef(entries.l);
    EXPECT_EQ(main->getLeftView()->ReturnCampaignList()->count(), 2u);

    // 7, continued. The logout leaves the game; leaving again at the login screen is ignored.
    onOtherThread([] { callShell(kActivity, "LogoutGame", "()V"); });
    // Leaving is given two frames before the login scene is looked for.
    driver->frame(1.0 / 15);
    driver->frame(1.0 / 15);
    ASSERT_NE(running()->getChildByTag(kTagLoginManageScene), nullptr);
    // Kept for comparison: a second leave that was carried out would run a new login scene, and
    // would also add a second line to the log count checked below.
    Scene* loginAgain = running();
    player->LeaveGameToLogin();
    driver->frame(1.0 / 15);
    EXPECT_EQ(running(), loginAgain);
    EXPECT_EQ(log->count("====================CGamePlayer::LeaveGameView"), 1);

    // 10. A new player gets the character creation screen, and its answer enters the city.
    newPlayerX = newPlayerY = -1;
    newPlayerLevel = 1;
    newPlayerRank = 0;
    // The changed members have to be in place before exchange serves the profile request. With a
    // position of -1, -1, level 1 and rank 0 the login no longer leads to the city but to the
    // creation screen.
    player->LoginSuccess();
    exchange();
    Node* creation = GeneralLayerManager::getInstance()->GetUILayerByTag(kTagCreateCharactros);
    ASSERT_NE(dynamic_cast<CreateCharactros*>(creation), nullptr);
    EXPECT_EQ(creation->getZOrder(), 99);
    // The creation screen is up, but the game does not count as entered until the character
    // exists.
    EXPECT_FALSE(player->IsGameSceneShown());
    // Pushed in without a request from the game. The fields must be written in the order in which
    // the game reads them, the two shorts last.
    deliver(4114, 4, [](CommandMessage& m) {
        m.WriteUByte(1);
        m.WriteString("Nova");
        m.WriteUByte(2);
        m.WriteUByte(5);
        m.WriteShort(120);
        m.WriteShort(130);
    });
    // Ticks dispatch the queued answer; the city is shown after the second at the latest.
    tick();
    tick();
    EXPECT_TRUE(player->IsGameSceneShown());
    EXPECT_NE(dynamic_cast<ccGameMainView*>(running()->getChildByTag(kTagccGameMainView)), nullptr);
    // 2 is the same number that RequestGameInfoStatu takes for the city.
    EXPECT_EQ(player->GetCurSceneType(), 2);
}

} // namespace
