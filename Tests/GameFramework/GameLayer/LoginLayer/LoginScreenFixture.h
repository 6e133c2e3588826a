// What the login-screen tests share: the game session (recording shell, assets, engine, sent commands) with a
// running scene recorded as the screen manager's current scene, the sprite frames of the login screens (with
// known sizes, in points), the configuration texts the screens read ("Country.plist", "LeachKeyWord.plist",
// login methods per store channel in "LoginType.plist") and a store channel launched as the shell reports it.
// Every singleton the screens touch is forgotten after each test.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/AudioEngine.h"
#include "Engine/Director.h"
#include "Engine/Scene.h"
#include "Engine/Touch.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "Tests/GameFramework/GameLayer/GeneralLayer/ScreenFixture.h"
#include "Tests/Support/FakeHttpTransport.h"
#include "Tests/Support/GameSession.h"

namespace engine {
class Dictionary;
}

namespace login_test {

// Login methods of the fixture's channels: market 0 offers A (ID 3), B (ID 5) and C (ID 8); market 509 only
// the e-mail account (ID 3); markets 503, 522 and 524 B and C.
constexpr int kThreeMethods = 0;
constexpr int kOneMethod = 509;

// The application version the recording shell reports.
constexpr const char* kAppVersion = "1.9";

// A dictionary of texts.
engine::Dictionary* textDictionary(std::initializer_list<std::pair<const char*, std::string>> entries);
// A server record as the server list holds it.
engine::Dictionary* serverRecord(const char* id, const char* name, const char* ip, const char* port,
                                 const char* status);
// A JSON object of members whose values are given as JSON already.
std::string jsonObject(std::initializer_list<std::pair<const char*, std::string>> members);
std::string jsonText(const std::string& text);

using screen_test::addFrame;
using screen_test::centreOf;

class LoginScreenFixture : public testing_support::GameSession {
protected:
    void SetUp() override;
    void TearDown() override;
    // The shell reports the store channel; the store bridge launches with it.
    void launch(int market);
    // The web service's address for the server list.
    static std::string serverListUrl();
    // The server list's answer from now on (a list of two servers passes the version check).
    void answerServerList(const std::string& body);
    static std::string goodServerList();
    // Saves the server as the last one logged in to ("loginInfo" / "lastKey"), with the account keys, and the
    // login type as the last one.
    static void saveLastServer(engine::Dictionary* server, int loginType);
    // The texts the alert shows, or "" when no alert is shown.
    std::string alertText() const;
    // Sound effects played since the last clear.
    std::vector<std::string> effects() const;
    // A press of a shown button: down and up at its centre.
    void press(engine::Node* button);
    // A touch that goes down at `from` and comes up `dx`, `dy` points away.
    void touchAndMove(const engine::Point& from, float dx, float dy);
    static GeneralLayerManager* screens() { return GeneralLayerManager::getInstance(); }
    static engine::TouchDispatcher* dispatcher() { return engine::Director::shared()->getTouchDispatcher(); }
    static void expectTargeted(engine::TouchDelegate* handler, int priority, bool swallows) {
        screen_test::expectTargetedHandler(handler, priority, swallows);
    }

    engine::Scene* scene = nullptr;
    engine::Size win;
    std::shared_ptr<testing_support::FakeHttpTransport> http;
};

} // namespace login_test
