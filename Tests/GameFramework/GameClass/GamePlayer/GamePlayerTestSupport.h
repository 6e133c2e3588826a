// What the controller's tests share: a game session whose calendar starts at a whole second, the controller made
// then (so its second mark is that second), and a way to show a game scene without any server answer (the
// world map, whose state arrives after one second).
#pragma once

#include <string>

#include "Engine/Clock.h"
#include "Engine/Scene.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GamePlayer/CGamePlayer.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "Tests/Support/GameSession.h"
#include "Tests/Support/ShellRecorder.h"

class ControllerTest : public testing_support::GameSession {
protected:
    static constexpr double kStart = 1700000000;
    static constexpr float kTick = 1.0f / 15;
    CGamePlayer* player = nullptr;

    void SetUp() override {
        GameSession::SetUp();
        engine::Clock::shared().setCalendarSeconds(kStart);
        GeneralDataManage::GetIntance()->SetPlayID(501);
        player = CGamePlayer::GetInstance();
    }

    // Asks for the world map and runs frames until it is shown (a little over one second).
    void showWorldMap() {
        player->RequestGameInfoStatu(3, false, 0);
        driver->runFor(1.2, kTick);
        ASSERT_TRUE(player->IsGameSceneShown());
    }

    // Runs an empty scene and makes it the screen manager's current scene.
    engine::Scene* runCurrentScene() {
        engine::Scene* scene = driver->runScene();
        GeneralLayerManager::getInstance()->SetCurScene(scene);
        return scene;
    }

    // Moves the calendar (and the clock) on without running a frame.
    static void wait(double seconds) { engine::Clock::shared().advance(seconds); }

    static int countOf(const std::string& line) {
        int n = 0;
        for (const std::string& recorded : testing_support::ShellRecorder::lines())
            n += recorded == line;
        return n;
    }
};
