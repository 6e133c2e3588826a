// What the city main screen's tests share: a game session (recording shell, assets, engine, log), the player 501
// with a city store, a lord store and the castle's configuration rows, the sprite frames whose sizes the layout
// reads, the two bar pictures, a finished novice guide on file (so no guide runs unless a test writes another
// record), and a loopback web host serving the announcement list. The panels are built either alone in a plain
// scene (panel tests, which call Update themselves) or by entering the city through the controller.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "BuildSecrets.h"
#include "Engine/AudioEngine.h"
#include "Engine/Clock.h"
#include "Engine/Director.h"
#include "Engine/Scene.h"
#include "Framework/NetworkOperation/CCURLRequestManager.h"
#include "Framework/NetworkOperation/NetworkOperationQueue.h"
#include "GameFramework/GameClass/DataManage/BuildKey.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GamePlayer/CGamePlayer.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"
#include "GameFramework/GameClass/Modules/Login/LoginNetModule.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/ccGameMainLeftView.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/ccGameMainView.h"
#include "GameFramework/GameLayer/GameMainLayer/NoviceGuide/WizardSaveFile.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupMessageView.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Tests/GameFramework/GameLayer/GeneralLayer/ScreenFixture.h"
#include "Tests/Support/GameSession.h"
#include "Tests/Support/HttpTestServer.h"
#include "Tests/Support/TestWait.h"
#include "Tools/AssetBuilder/PlistValue.h"

namespace main_view_test {

using assetbuilder::PlistValue;

constexpr int kPlayer = 501;
constexpr const char* kLevelUpSound = "Sound_Android/level_up.ogg";
constexpr const char* kClickSound = "Sound_Android/click.ogg";

// The novice guide's progress with every step of the script set to the value.
inline PlistValue guideProgress(const char* value) {
    PlistValue record = PlistValue::dictionary();
    for (int step = 0; step < 43; ++step)
        record.set(std::to_string(step), PlistValue::string(value));
    return record;
}

inline BuildKey* rowKey(int id, int level) {
    auto* key = new BuildKey();
    key->id = id;
    key->level = level;
    return key;
}

inline int effectCount(const std::string& path) {
    int count = 0;
    for (const auto& call : engine::AudioEngine::shared()->calls())
        count += call.call == engine::AudioEngine::Call::PlayEffect && call.path == path;
    return count;
}

class MainViewTest : public testing_support::GameSession {
protected:
    void SetUp() override {
        GameSession::SetUp();
        resetShared();
        engine::Clock::shared().setCalendarSeconds(1700000000);
        hub()->SetPlayID(kPlayer);
        assets->writeWritable(WizardSaveFile::fileName(), guideProgress("1"));
        addStretchPicture("main_long2.png");
        addStretchPicture("g_progress_blue.png");
        struct Frame {
            const char* name;
            float width, height;
        };
        const Frame frames[] = {
            {"main_quest_new.png", 50, 40},    {"main_quest_new2.png", 50, 40}, {"main_city_lv.png", 90, 30},
            {"main_recharge.png", 60, 20},     {"main_thew_ball.png", 20, 20},  {"EP0.jpg", 40, 40},
            {"main_head_new.png", 44, 48},     {"main_lv_new.png", 20, 16},     {"main_right_mail.png", 40, 40},
            {"farmInfo_1.png", 40, 40},        {"email_new_bg.png", 24, 24},    {"main_campaign_new.png", 50, 40},
            {"main_alliance_new.png", 50, 40}, {"main_shop_new.png", 50, 40},   {"main_bag_new.png", 50, 40},
            {"main_topList_new.png", 50, 40},  {"main_farm_new.png", 50, 40},   {"main_exit_city.png", 80, 60},
            {"buffBack.png", 29, 29},          {"20101.png", 38, 38},
        };
        for (const Frame& f : frames)
            screen_test::addFrame(f.name, f.width, f.height);
        // The web host's files stand for the game's web services.
        LOGIN_WEBNAME = "127.0.0.1:" + std::to_string(web.port()) + "/files";
        castleRows();
    }
    void TearDown() override {
        // Every announcement request ends (reported or dropped) within the test.
        NetworkOperationQueue* queue = CCURLRequestManager::SharedInstance()->getQueue();
        EXPECT_TRUE(waitUntil([queue] { return queue->runningCount() + queue->waitingCount() == 0; },
                              [this] { driver->frame(0.1); }));
        resetShared();
        LOGIN_WEBNAME.clear();
        GameSession::TearDown();
    }
    static void resetShared() {
        PopupMessageView* bubble = PopupMessageView::GetsharedInstance();
        if (bubble->getParent()) bubble->removeFromParentAndCleanup(false);
        bubble->dismissAlertView();
        if (CustomAlertLayer* alert = CustomAlertLayer::sharedInstance()) alert->DestroyInstance();
        ccGameMainLeftView::resetCampaignPopup();
        LocalDataManage::DestoryIntance();
        CCLocalizedString::DestoryIntance();
    }

    static GeneralDataManage* hub() { return GeneralDataManage::GetIntance(); }
    static void city(int property, double value) {
        hub()->GetPlayerSceneDataPointer()->SetPlayerProperty(OperateType_Set, property, value);
    }
    static void lord(int property, double value) {
        hub()->GetLordDataManagePointer()->SetPlayerProperty(OperateType_Set, property, value);
    }
    // Castle levels 1 to 5 (level L starts at civilization 1000 × (L − 1) and spans 1000, the highest level 0;
    // lord level 2L is needed to reach it), farm sizes 4 + L, and the highest castle level 5.
    static void castleRows() {
        LocalDataManage* config = LocalDataManage::GetIntance();
        for (int level = 1; level <= 5; ++level) {
            config->AddProperty(
                rowKey(1000, level),
                {{5011, 1000.0f * (level - 1)}, {5016, level == 5 ? 0.0f : 1000.0f}, {5301, 2.0f * level}});
            config->AddProperty(rowKey(1011, level), {{12009, 4.0f + level}});
        }
        config->AddBuildLimitPropertyList(rowKey(1000, 0), {{5301, 5}});
    }
    // A picture of 12 × 12 pixels (6 × 6 points: cells of 2 points) for the decorated bars.
    void addStretchPicture(const std::string& name) const {
        const std::string dir = assets->root() + "Image_General/stretchImage/";
        std::filesystem::create_directories(dir);
        std::ofstream(dir + name, std::ios::binary) << screen_test::png(12, 12);
    }

    // A plain running scene, recorded as the screen manager's current scene.
    engine::Scene* plainScene() {
        engine::Scene* scene = driver->runScene();
        GeneralLayerManager::getInstance()->SetCurScene(scene);
        return scene;
    }
    static engine::Node* screen(int tag) { return GeneralLayerManager::getInstance()->GetUILayerByTag(tag); }
    // Enters the city as the controller does after the city's data arrived.
    ccGameMainView* enterCity() {
        CGamePlayer::GetInstance()->GotoCityView(hub());
        return dynamic_cast<ccGameMainView*>(screen(kTagccGameMainView));
    }
    // Frames of 0.1 s until the left panel's announcement request has been reported.
    bool settleRequests() {
        NetworkOperationQueue* queue = CCURLRequestManager::SharedInstance()->getQueue();
        return waitUntil([queue] { return queue->runningCount() + queue->waitingCount() == 0; },
                         [this] { driver->frame(0.1); });
    }
    static void tapNode(testing_support::EngineDriver& engineDriver, engine::Node* node) {
        engineDriver.tap(screen_test::centreOf(node));
    }

    // The announcement list's name among the web host's files, and the target the panel asks for.
    static std::string announcementFile() {
        return std::string(GAME_SECRET_WEB_PATH_TOKEN) + ccGameMainLeftView::kAnnouncementScript;
    }
    static std::string announcementTarget() { return "/files/" + announcementFile(); }

    HttpTestServer web;
};

} // namespace main_view_test
