// What one account's session leaves to the next in the same process, account by account through the login
// module's own handler: the novice guide decides anew for each account from its own progress, and the same account
// back mid-guide gets it at the step it stopped at (while the events board still pops up by itself once per
// process), the chat window is not left hidden by the screens of the session before, the shell's requests for the
// game scene act only there, a command received at the login screen reaches no account, and many logins in a row
// hold the heap where a few leave it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Array.h"
#include "Engine/AudioEngine.h"
#include "Engine/Dictionary.h"
#include "Engine/GLState.h"
#include "Engine/HttpClient.h"
#include "Engine/Scene.h"
#include "Engine/String.h"
#include "Framework/NetworkFramework/SocketConn/SocketManage.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GamePlayer/CGamePlayer.h"
#include "GameFramework/GameClass/Modules/Friend/CCPlayerChatDataManager.h"
#include "GameFramework/GameClass/Modules/Friend/ChatData.h"
#include "GameFramework/GameClass/Modules/Login/LoginNetModule.h"
#include "GameFramework/GameLayer/GameMainLayer/ChatLayer/ChatTipLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/FriendLayer/FriendInfoLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/ccGameMainLeftView.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/ccGameMainRightView.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/ccGameMainView.h"
#include "GameFramework/GameLayer/GameMainLayer/NoviceGuide/NoviceGuide.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Tests/Support/AnswerHarness.h"
#include "Tests/Support/FakeHttpTransport.h"
#include "Tests/Support/LogCapture.h"

#if defined(__SANITIZE_ADDRESS__)
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

using testing_support::AnswerScene;
using testing_support::AnswerSession;
using testing_support::AnswerShape;

constexpr int kVeteran = AnswerSession::kOwnPlayer;
constexpr int kOtherVeteran = 502;
constexpr int kNewAccount = 503;
constexpr double kTick = 1.0 / 15;

CGamePlayer* player() {
    return CGamePlayer::GetInstance();
}

engine::Scene* currentScene() {
    return GeneralLayerManager::getInstance()->getCurrScene();
}

template <typename T>
bool shown() {
    engine::Scene* scene = currentScene();
    if (!scene) return false;
    engine::Array* children = scene->getChildren();
    for (unsigned int i = 0; i < children->count(); ++i)
        if (dynamic_cast<T*>(static_cast<engine::Object*>(children->objectAtIndex(i)))) return true;
    return false;
}

// A private line from player 601 to the first account.
std::vector<uint8_t> privateLine(const std::string& text) {
    return AnswerShape("b=1 b=3 i#=601 t=Other i#=501 t='" + text + "' t=10:00:00 h=1").body();
}

// ---- the novice guide ----

// The requests a city entry sends unless the guide runs there: the daily login and the group-buy result.
struct FirstRequests {
    int dayLogin = 0, groupBuy = 0;
    explicit FirstRequests(const testing_support::LogCapture& log)
        : dayLogin(log.count("javasocket Send Message: cmd=1015, action=1")),
          groupBuy(log.count("javasocket Send Message: cmd=1014, action=1")) {}
};

// The guide's next button pressed by a tap.
void tapNext(AnswerSession& session) {
    CCMenuItemButton* next = NoviceGuide::instance ? NoviceGuide::instance->getNextButton() : nullptr;
    ASSERT_NE(next, nullptr);
    const engine::Size size = next->getContentSize();
    const engine::Point centre = next->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
    session.tap(centre.x, centre.y);
}

TEST(AccountSwitchGuide, EachAccountGetsTheGuideItsOwnProgressCallsFor) {
    const struct {
        const char* what;
        int first;   // 0: the account logs in to a fresh process
        int reached; // the last step of its guide that the first account started (1: it tapped next), -1 none
        int second;
        int step;    // the step of the guide that the second account's city shows, -1 for no guide
    } rows[] = {
        {"a new account in a fresh process", 0, -1, kNewAccount, 0},
        {"a new account after a veteran's session", kVeteran, -1, kNewAccount, 0},
        {"a veteran after a new account's step 0", kNewAccount, 0, kVeteran, -1},
        {"a veteran after a new account's step 1", kNewAccount, 1, kVeteran, -1},
        {"a veteran after another veteran", kOtherVeteran, -1, kVeteran, -1},
        {"the same new account back at step 0", kNewAccount, 0, kNewAccount, 0},
        {"the same new account back at step 1", kNewAccount, 1, kNewAccount, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        std::unique_ptr<testing_support::LogCapture> log;
        if (!row.first) log.reset(new testing_support::LogCapture());
        std::unique_ptr<AnswerSession> session(
            new AnswerSession(AnswerScene::City, row.first ? row.first : row.second, {kNewAccount}));
        ASSERT_TRUE(session->ready()) << session->error();
        if (row.first) {
            session->frames(2, kTick);
            ASSERT_EQ(NoviceGuide::inScene(), row.first == kNewAccount);
            if (row.reached >= 1) {
                ASSERT_EQ(wizardStep, 0);
                tapNext(*session);
            }
            ASSERT_EQ(wizardStep, row.reached);
            log.reset(new testing_support::LogCapture());
            session->logOutAndIn(AnswerScene::City, row.second);
        }
        session->frames(2, kTick);
        const bool guide = row.step >= 0;
        EXPECT_EQ(NoviceGuide::inScene(), guide);
        EXPECT_EQ(wizardStep, row.step);
        EXPECT_EQ(NoviceGuide::instance && NoviceGuide::instance->isCoverShown(), guide) << "the guide is seen";
        EXPECT_EQ(player()->isHideChatWindow, guide);
        // While the guide runs the city holds its first requests back.
        const FirstRequests sent(*log);
        EXPECT_EQ(sent.dayLogin, guide ? 0 : 1);
        EXPECT_EQ(sent.groupBuy, guide ? 0 : 1);
    }
}

// The events board pops up by itself once per process, whichever account comes next.
TEST(AccountSwitchEventsBoard, ItPopsUpByItselfOncePerProcess) {
    const struct {
        const char* what;
        bool afterAnotherSession;
        bool board;
    } rows[] = {
        {"the first account of the process", false, true},
        {"an account after another one's session", true, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        ccGameMainLeftView::resetCampaignPopup(); // a new process
        AnswerSession session(AnswerScene::City, row.afterAnotherSession ? kVeteran : kOtherVeteran);
        ASSERT_TRUE(session.ready()) << session.error();
        if (row.afterAnotherSession) {
            session.frames(15, kTick);
            ASSERT_TRUE(ccGameMainLeftView::hasTriedCampaignPopup());
            session.logOutAndIn(AnswerScene::City, kOtherVeteran);
        }
        // The shell hands over an announcement as soon as the city shows.
        auto* main = dynamic_cast<ccGameMainView*>(currentScene()->getChildByTag(kTagccGameMainView));
        ASSERT_NE(main, nullptr);
        engine::Dictionary* entry = engine::Dictionary::create();
        for (const char* key : {"t", "c", "s", "e"})
            entry->setObject(engine::String::create(key), key);
        main->getLeftView()->setCampainData(entry, "a0");
        main->getLeftView()->ShowCampaingnWhenLogin();
        session.frames(15, kTick);
        EXPECT_EQ(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagCampaignLayer) != nullptr, row.board);
    }
}

// ---- the chat window ----

// What is open in the first account's city when it logs out.
enum class OpenAtLogout { Nothing, RightPanel, ChatTip, Guide };

TEST(AccountSwitchChatWindow, TheNextAccountsChatWindowShowsWhateverWasOpenAtTheLogout) {
    const struct {
        const char* what;
        OpenAtLogout open;
    } rows[] = {
        {"nothing", OpenAtLogout::Nothing},
        {"the right panel", OpenAtLogout::RightPanel},
        {"a chat tip", OpenAtLogout::ChatTip},
        {"the novice guide", OpenAtLogout::Guide},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const int first = row.open == OpenAtLogout::Guide ? kNewAccount : kVeteran;
        AnswerSession session(AnswerScene::City, first, {kNewAccount});
        ASSERT_TRUE(session.ready()) << session.error();
        session.frames(2, kTick);
        if (row.open == OpenAtLogout::RightPanel) {
            auto* main = dynamic_cast<ccGameMainView*>(currentScene()->getChildByTag(kTagccGameMainView));
            ASSERT_NE(main, nullptr);
            CCMenuItemButton* tab = main->getRightView()->getOpenTab();
            const engine::Size size = tab->getContentSize();
            const engine::Point centre = tab->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
            session.tap(centre.x, centre.y);
            session.frames(6, kTick);
            ASSERT_TRUE(main->getRightView()->getCloseTab()->isVisible()) << "the tap opened the panel";
        } else if (row.open == OpenAtLogout::ChatTip) {
            player()->ChatTipOut("ShowInfo/20102/(3,4)");
            session.frames(2, kTick);
            ASSERT_TRUE(shown<ChatTipLayer>());
        }
        ASSERT_EQ(player()->MayShowChatWindow(), row.open == OpenAtLogout::Nothing);
        session.logOutAndIn(AnswerScene::City, kOtherVeteran);
        session.frames(2, kTick);
        EXPECT_FALSE(player()->isHideChatWindow);
        EXPECT_TRUE(player()->MayShowChatWindow());
    }
}

// ---- the shell's requests ----

struct ShellRequest {
    const char* what;
    std::function<void()> post;
    // What the request does in the game scene, seen afterwards.
    std::function<bool(const testing_support::LogCapture&)> acted;
    // A request of the login screen itself, which acts there too.
    bool ofTheLoginScreen = false;
};

std::vector<ShellRequest> shellRequests() {
    return {
        {"a profile",
         [] { player()->OpenOtherUserInfo(601); },
         [](const testing_support::LogCapture&) {
             auto* profile = dynamic_cast<FriendInfoLayer*>(
                 GeneralLayerManager::getInstance()->GetUILayerByTag(kTagFriendInfoLayer));
             return profile && profile->GetPlayerID() == 601;
         }},
        {"a farm visit",
         [] { player()->GotoOtherFarmScene(90); },
         [](const testing_support::LogCapture&) {
             return player()->IsVisiting() || player()->GetVisitedHub() != nullptr;
         }},
        {"a chat tip", [] { player()->ChatTipOut("ShowInfo/20102/(3,4)"); },
         [](const testing_support::LogCapture&) { return shown<ChatTipLayer>() || player()->isHideChatWindow; }},
        {"an account binding",
         [] {
             std::lock_guard<std::mutex> lock(CGamePlayer::SharedValuesLock());
             ACCOUNT_BIND_USERID = "fb-1";
             ACCOUNT_BIND_USERNAME = "Ann";
         },
         [](const testing_support::LogCapture& log) { return log.contains("account bind fb id=fb-1"); }},
        {"a platform login",
         [] {
             std::lock_guard<std::mutex> lock(CGamePlayer::SharedValuesLock());
             AND_UserID = "platform-user";
             AND_UserName = "Ann";
             AND_LoginType = "4";
         },
         [](const testing_support::LogCapture&) {
             return LoginNetModule::getSharedInstance()->getStrUserName() == "platform-user";
         },
         true},
    };
}

// A platform login is the login screen's own request and still acts there.
TEST(AccountSwitchShellRequests, ARequestThatLandsAtTheLoginScreenDoesNothingThereOrLater) {
    for (const ShellRequest& request : shellRequests()) {
        SCOPED_TRACE(request.what);
        AnswerSession session(AnswerScene::City);
        ASSERT_TRUE(session.ready()) << session.error();
        testing_support::LogCapture log;
        bool actedAtLogin = !request.ofTheLoginScreen; // what fails the row unless the login screen sees it
        session.logOutAndIn(AnswerScene::City, kOtherVeteran, [&] {
            ASSERT_NE(currentScene()->getChildByTag(kTagLoginManageScene), nullptr);
            request.post();
            session.frames(3, kTick);
            actedAtLogin = request.acted(log);
        });
        EXPECT_EQ(actedAtLogin, request.ofTheLoginScreen) << "at the login screen";
        if (request.ofTheLoginScreen) continue;
        session.frames(3, kTick);
        EXPECT_FALSE(request.acted(log)) << "in the next account's city";
    }
}

TEST(AccountSwitchShellRequests, TheSameRequestInTheGameSceneActs) {
    for (const ShellRequest& request : shellRequests()) {
        SCOPED_TRACE(request.what);
        AnswerSession session(AnswerScene::City);
        ASSERT_TRUE(session.ready()) << session.error();
        testing_support::LogCapture log;
        ASSERT_FALSE(request.acted(log));
        request.post();
        session.frames(3, kTick);
        EXPECT_TRUE(request.acted(log));
    }
}

// ---- the received queue ----

TEST(AccountSwitchQueue, ACommandReceivedAtTheLoginScreenReachesNoAccount) {
    AnswerSession session(AnswerScene::City);
    ASSERT_TRUE(session.ready()) << session.error();
    session.logOutAndIn(AnswerScene::City, kOtherVeteran,
                        [] { AnswerSession::queue(4107, 2, privateLine("received at the login screen")); });
    EXPECT_EQ(SocketManage::Instance()->cmdVectorSize(), 0) << "right after the other account's login";
    session.frames(4, SocketManage::kTickInterval);
    CCPlayerChatDataManager* chat = GeneralDataManage::GetIntance()->GetPlayChatDataManage();
    for (int channel = ChatType_World; channel <= ChatType_All; ++channel)
        EXPECT_EQ(chat->GetChatDataSize(channel), 0) << "channel " << channel;
}

// ---- the heap ----

#if defined(__SANITIZE_ADDRESS__)
// A cycle: A out, B in, B out, A in. The engine's records that tests read (the GL journal, bounded; the sounds
// asked for) are emptied each cycle; everything else the game holds must be what it held after ten cycles. The
// login screen's server-list request is answered at once, so that no request is still on its way when the heap
// is read (by a transport made anew each cycle, as it keeps every address asked for).
TEST(AccountSwitchHeap, TwoHundredLoginCyclesHoldWhatTenHold) {
    AnswerSession session(AnswerScene::City);
    ASSERT_TRUE(session.ready()) << session.error();
    const auto cycle = [&] {
        testing_support::FakeHttpTransport::install();
        session.logOutAndIn(AnswerScene::City, kOtherVeteran);
        session.logOutAndIn(AnswerScene::City, kVeteran);
        session.frames(1, kTick);
        engine::GLState::shared()->clearJournal();
        engine::AudioEngine::shared()->clearCalls();
    };
    for (int i = 0; i < 10; ++i)
        cycle();
    const size_t afterTen = __sanitizer_get_current_allocated_bytes();
    for (int i = 10; i < 200; ++i)
        cycle();
    const size_t afterTwoHundred = __sanitizer_get_current_allocated_bytes();
    // A fixed slack for buffers that round their capacity up; a cycle's worth of growth is some kilobytes.
    constexpr size_t kSlack = 16 * 1024;
    EXPECT_LE(afterTwoHundred, afterTen + kSlack) << "after 10 cycles " << afterTen << " bytes, after 200 "
                                                  << afterTwoHundred;
    engine::HttpClient::getInstance()->setTransport(nullptr);
}
#endif

} // namespace
