// What the login-screen tests share: the game session (recording shell, assets, engine, sent commands) with a
// running scene recorded as the screen manager's current scene, the sprite frames of the login screens (with
// known sizes, in points), the configuration texts the screens read ("Country.plist", "LeachKeyWord.plist",
// login methods per store channel in "LoginType.plist") and a store channel launched as the shell reports it.
// Every singleton the screens touch is forgotten after each test.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/AudioEngine.h"
#include "Engine/Director.h"
#include "Engine/Scene.h"
#include "Engine/Touch.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "Tests/GameFramework/GameLayer/GeneralLayer/ScreenFixture.h"
#include "Tests/Support/GameSession.h"

namespace login_test {

// Login methods of the fixture's channels: market 0 offers A (ID 3), B (ID 5) and C (ID 8); market 509 only
// the e-mail account (ID 3); markets 503, 522 and 524 B and C.
constexpr int kThreeMethods = 0;
constexpr int kOneMethod = 509;

using screen_test::addFrame;
using screen_test::centreOf;

class LoginScreenFixture : public testing_support::GameSession {
protected:
    void SetUp() override;
    void TearDown() override;
    // The shell reports the store channel; the store bridge launches with it.
    void launch(int market);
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
};

} // namespace login_test
