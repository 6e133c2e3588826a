// The city protocol's tests: a game session in the city (CitySession) entered with the novice guide covering it,
// the city scene's net modules registered, a wall-defence row (kind 5109 costs 100 grain) in the configuration, and
// the ways to play the game server's part: replies handed to the city module as the socket manager hands them (a
// command read back from its wire bytes), the requests it sent read back from the shell's socket, the alert and the
// busy indicator.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/AudioEngine.h"
#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "GameFramework/GameClass/GamePlayer/ModuleManager.h"
#include "GameFramework/GameClass/GeneralClass/LanguageManage.h"
#include "GameFramework/GameClass/Modules/City/CityBuildingNetModule.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/IndicatorManager.h"
#include "Platform/Android/MarketAPI.h"
#include "Tests/Support/CityConfiguration.h"
#include "Tests/Support/CitySession.h"
#include "Tests/Support/GameAssets.h"
#include "Tests/Support/ShellRecorder.h"

namespace city_testing {

class CityProtocolTest : public testing_support::CitySession {
protected:
    CityBuildingNetModule* net = nullptr;
    CityMapLayer* layer = nullptr;

    std::vector<assetbuilder::ConfigTable> extraTables() const override {
        assetbuilder::ConfigTable defences("L_CityDefenceProperty",
                                           "SortId Attack LimitID UseUpTime UseStone UseWood UseIron UseGrain");
        defences.row({5109, 10, 0, 30, 0, 0, 0, 100});
        return {defences};
    }

    void SetUp() override {
        CitySession::SetUp();
        set(5014, 3);
    }

    // Enters the city (the guide covering it, so the view stays) and registers the scene's net modules.
    void enter() {
        letTheGuideCoverTheCity();
        layer = enterCity();
        ASSERT_NE(layer, nullptr);
        ModuleManager::GetInstance()->AddNetModule();
        net = CityBuildingNetModule::GetsharedInstance();
        CustomIndicator::sharedInstance()->StopRunning(); // the scene's first requests may have started it
        testing_support::ShellRecorder::clear();
        engine::AudioEngine::shared()->clearCalls();
        log->clear();
    }

    // A command of the server, read back from its wire bytes, handed to the city module.
    void reply(unsigned short action, const testing_support::BodyWriter& write = {}, unsigned short cmd = 4104) {
        CommandMessage built(cmd);
        built.PutAction(action);
        if (write) write(built);
        std::unique_ptr<CommandMessage> received(CommandMessage::FromWire(built.GetCmd(), built.CmdSize()));
        net->cmdHandle(received.get());
    }

    static bool busy() { return CustomIndicator::sharedInstance()->getIndicator()->isRunningIndicator(); }
    static void startBusy() { CustomIndicator::sharedInstance()->StartRunningWithoutText(); }

    static std::vector<std::string> sounds() {
        std::vector<std::string> played;
        for (const auto& call : engine::AudioEngine::shared()->calls())
            if (call.call == engine::AudioEngine::Call::PlayEffect) played.push_back(call.path);
        return played;
    }

    // The one command sent since the last clear, checked for group 4104 and the player as target.
    testing_support::SentCommand onlySent() const {
        const std::vector<testing_support::SentCommand> sent = testing_support::sentCommands();
        EXPECT_EQ(sent.size(), 1u);
        if (sent.empty()) return {};
        EXPECT_EQ(sent[0].cmd, 4104u);
        EXPECT_EQ(sent[0].target, static_cast<unsigned>(kPlayer));
        return sent[0];
    }

    // Store channel 503, whose achievement and leaderboard ids are "id-" and the name, for the names given; the
    // configuration is loaded again for the channel.
    void useAchievementChannel(const std::vector<std::string>& names) {
        assetbuilder::PlistValue ids = assetbuilder::PlistValue::dictionary();
        for (const std::string& name : names)
            ids.set(name, assetbuilder::PlistValue::string("id-" + name));
        assetbuilder::PlistValue channels = assetbuilder::PlistValue::dictionary();
        channels.set("503", ids);
        assets->write("LocalPlist/AchievementRankID.plist", channels);
        assetbuilder::PlistValue markets = testing_support::GameAssets::marketConfig();
        markets.set("503", testing_support::GameAssets::texts({{"ServerListAddr", "503.example.test"}}));
        assets->write("LocalPlist_General/MarketConfig.plist", markets);
        MarketAPI::DestroyInstance();
        LanguageManage::DestoryIntance();
        testing_support::ShellRecorder::answer("getMarketType", "503");
        MarketAPI::GetSharedInstance()->initMarket();
        testing_support::forgetCityConfiguration();
        ASSERT_TRUE(testing_support::loadCityConfiguration(*assets, scratch.path(), extraTables()));
    }

    template <class Screen> Screen* openOn(int tag) {
        Screen* screen = Screen::create();
        GeneralLayerManager::getInstance()->AddLayerToCurScene(screen, 2, tag);
        return screen;
    }
};

} // namespace city_testing
