/*
 * Drives ModuleManager through its scene numbers and checks what each one causes: which net
 * modules join the SocketManage delegate list, which commands go out and what state the scene
 * modules end up with. In these cases 1 is the farm, 2 the city and 3 the world map. The fixture
 * prepares one hub with player id 501 and one initialised manager, and the tests then switch
 * scenes either step by step with SetSceneModule or in one go with GotoSceneModule. The manager,
 * the hub and the delegate list are shared singletons, so a test that repeats a step resets the
 * recorded state in between.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Dictionary.h"
#include "Engine/Layer.h"
#include "Engine/Scene.h"
#include "Engine/String.h"
#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "Framework/NetworkFramework/SocketConn/SocketManage.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GamePlayer/ModuleManager.h"
#include "GameFramework/GameClass/GeneralClass/GameRecordModule.h"
#include "GameFramework/GameClass/Modules/Alliance/AllianceNetManage.h"
#include "GameFramework/GameClass/Modules/City/CCBuildSceneModule.h"
#include "GameFramework/GameClass/Modules/City/CityBuildViewConnect.h"
#include "GameFramework/GameClass/Modules/City/CityBuildingNetModule.h"
#include "GameFramework/GameClass/Modules/Farm/CFarmModule.h"
#include "GameFramework/GameClass/Modules/Farm/FarmNetModule.h"
#include "GameFramework/GameClass/Modules/Friend/CCPlayerChatNetModule.h"
#include "GameFramework/GameClass/Modules/Friend/FriendInteractionNetManage.h"
#include "GameFramework/GameClass/Modules/Friend/FriendNetManage.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfoModule.h"
#include "GameFramework/GameClass/Modules/Military/BarbackNetModule.h"
#include "GameFramework/GameClass/Modules/Military/GeneralNetModule.h"
#include "GameFramework/GameClass/Modules/Pet/PetNetModule.h"
#include "GameFramework/GameClass/Modules/Quest/LivenessNetModule.h"
#include "GameFramework/GameClass/Modules/Quest/QuestNetModule.h"
#include "GameFramework/GameClass/Modules/Storage/StorageNetModule.h"
#include "GameFramework/GameClass/Modules/VIP/GoldIncomeNetModule.h"
#include "GameFramework/GameClass/Modules/VIP/RechargeLotteryNetModule.h"
#include "GameFramework/GameClass/Modules/VIP/VIPNetModule.h"
#include "GameFramework/GameClass/Modules/WorldMap/RuinMapNetModule.h"
#include "GameFramework/GameClass/Modules/WorldMap/RuinNetModule.h"
#include "GameFramework/GameClass/Modules/WorldMap/SaintNetModule.h"
#include "GameFramework/GameClass/Modules/WorldMap/WorldMapNetModule.h"
#include "GameFramework/GameLayer/GameMainLayer/NoviceGuide/WizardSaveFile.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "GameFramework/GameMapLayer/CityMap/CityMapLayer.h"
#include "Engine/TMXTiledMap.h"
#include "Tests/Support/CityMapAssets.h"
#include "Tests/Support/GameSession.h"
#include "Tests/Support/ShellRecorder.h"

using namespace testing_support;

namespace {

// Copies the delegate list without its null slots. A removed delegate can leave a null entry until
// the next dispatch tick, so comparing the raw list would fail on slots that no longer stand for a
// module.
std::vector<CmdHandleDelegate*> registered() {
    std::vector<CmdHandleDelegate*> listed;
    for (CmdHandleDelegate* delegate : SocketManage::Instance()->getDelegates())
        if (delegate) listed.push_back(delegate);
    return listed;
}

// The order is part of the expectation: vectors compare element by element, so moving a
// registration in AddNetModule breaks the test even when the set of modules stays the same.
std::vector<CmdHandleDelegate*> cityModules() {
    return {CityBuildingNetModule::GetsharedInstance(), PlayerInfoModule::GetsharedInstance(),
            CCPlayerChatNetModule::GetsharedInstance(), GeneralNetModule::GetsharedInstance(),
            WorldMapNetModule::GetSharedInstance(),     AllianceNetManage::GetSharedInstance(),
            LivenessNetModule::GetsharedInstance(),     RechargeLotteryNetModule::GetsharedInstance(),
            QuestNetModule::GetsharedInstance(),        FriendNetManage::GetsharedInstance(),
            BarbackNetModule::GetsharedInstance(),      StorageNetModule::GetsharedInstance(),
            VIPNetModule::GetsharedInstance(),          GoldIncomeNetModule::GetsharedInstance(),
            PetNetModule::GetsharedInstance(),          FriendInteractionNetManage::GetsharedInstance()};
}

// Several of these singletons also serve the city or the world map, for example PlayerInfoModule
// and BarbackNetModule, but at other positions. Each scene therefore needs its own list instead of
// a shared base.
std::vector<CmdHandleDelegate*> farmModules() {
    return {FarmNetModule::GetsharedInstance(),     FriendNetManage::GetsharedInstance(),
            PlayerInfoModule::GetsharedInstance(),  BarbackNetModule::GetsharedInstance(),
            AllianceNetManage::GetSharedInstance(), GoldIncomeNetModule::GetsharedInstance()};
}

// These nine entries run from WorldMapNetModule to RuinMapNetModule.
std::vector<CmdHandleDelegate*> worldModules() {
    return {WorldMapNetModule::GetSharedInstance(), PlayerInfoModule::GetsharedInstance(),
            AllianceNetManage::GetSharedInstance(), BarbackNetModule::GetsharedInstance(),
            FriendNetManage::GetsharedInstance(),   StorageNetModule::GetsharedInstance(),
            SaintNetModule::GetSharedInstance(),    RuinNetModule::GetSharedInstance(),
            RuinMapNetModule::GetSharedInstance()};
}

// Builds the expected bytes with CommandMessage's own writer, so the comparison follows its
// encoding instead of repeating it by hand.
std::vector<unsigned char> byteBody(unsigned char value) {
    return bodyOf([value](CommandMessage& m) { m.WriteUByte(value); });
}

// Adds a ready manager and its hub to the game session. Both pointers refer to singletons, which
// the fixture does not own.
class ModuleManagerTest : public GameSession {
protected:
    ModuleManager* modules = nullptr;
    GeneralDataManage* hub = nullptr;

    // The base set-up runs first. initModule comes before any scene switch because it creates the
    // scene modules: on a manager that has not run it, GetFarmModule and GetWorldModule return
    // null. The id 501 set here is the target expected on sent commands.
    void SetUp() override {
        GameSession::SetUp();
        hub = GeneralDataManage::GetIntance();
        hub->SetPlayID(501);
        modules = ModuleManager::GetInstance();
        modules->initModule();
        modules->SetDataManage(hub);
    }

    // The scene the screens go into.
    engine::Scene* currentScene(engine::Scene* scene) {
        GeneralLayerManager::getInstance()->SetCurScene(scene);
        return scene;
    }
};

TEST_F(ModuleManagerTest, EachSceneRegistersItsNetModulesInDispatchOrder) {
    // Scenes 0 and 4 are the edge cases: neither is a known scene, and both must register nothing.
    const struct {
        int scene;
        std::vector<CmdHandleDelegate*> expected;
    } cases[] = {{1, farmModules()}, {2, cityModules()}, {3, worldModules()}, {0, {}}, {4, {}}};
    for (const auto& c : cases) {
        // Without this, the modules of the previous case would still be listed and the exact
        // comparison would fail from the second case on.
        SocketManage::Instance()->removeAllDelegates();
        modules->SetSceneModule(c.scene);
        modules->AddNetModule();
        EXPECT_EQ(registered(), c.expected) << "scene " << c.scene;
    }
}

TEST_F(ModuleManagerTest, EnteringTheCitySendsItsFirstRequestsAndRestoresTheMapView) {
    // The map assets have to be written before CityMapLayer::scene() builds the map from them.
    writeCityMapAssets(*assets);
    engine::Dictionary* settings = GameRecordModule::SharedIntance()->getGameSettings();
    engine::Dictionary* stored = engine::Dictionary::create();
    // The view is stored as decimal text, not as numbers, under the keys that the restore reads.
    stored->setObject(engine::String::create("70.000000"), "tmpX");
    stored->setObject(engine::String::create("-5.000000"), "tmpY");
    stored->setObject(engine::String::create("0.600000"), "scale");
    settings->setObject(stored, "mainCityPosition");
    engine::Scene* scene = currentScene(CityMapLayer::scene());
    auto* map = dynamic_cast<CityMapLayer*>(scene->getChildByTag(0));
    ASSERT_NE(map, nullptr);
    // Building the scene has already bound the map layer to the build module, before
    // GotoSceneModule is called.
    EXPECT_EQ(modules->GetBuildSceneModule()->GetMapLayer(), map);

    modules->GotoSceneModule(2);

    EXPECT_EQ(modules->GetCurSceneModule(), 2);
    EXPECT_EQ(modules->GetBuildSceneModule()->GetDataManager(), hub);
    EXPECT_EQ(CityBuildViewConnect::GetsharedInstance()->GetParentLayer(), nullptr); // no main screen yet
    const std::vector<SentCommand> sent = sentCommands();
    ASSERT_EQ(sentCommandNames(), (std::vector<std::string>{"4106/21", "4110/42", "4109/1", "4109/5", "4109/3",
                                                            "4121/1", "4117/1", "4116/1"}));
    // Every request goes to the player id of the hub, whichever module sent it.
    for (const SentCommand& command : sent)
        EXPECT_EQ(command.target, 501u) << command.name();
    EXPECT_TRUE(sent[0].body.empty());
    // 4110/42 carries a single byte that depends on the scene: 1 from the city here, 2 from the
    // world map.
    EXPECT_EQ(sent[1].body, byteBody(1));
    for (size_t i = 2; i < sent.size(); ++i)
        EXPECT_TRUE(sent[i].body.empty()) << sent[i].name();
    // The centred view at 0.44, (-307.8, -157.1), panned by twice the stored offsets at the stored scale, where
    // the upper limit -6 tiles × 60 × 0.6 holds x.
    engine::Node* tiles = map->GetCitySceneMap();
    ASSERT_NE(tiles, nullptr);
    // Horizontally, -307.8 + 2 × 70 = -167.8 lies above the limit of -216, so x is held at -216.
    // Vertically, -157.1 + 2 × (-5) = -167.1 needs no limiting and shows the plain pan.
    EXPECT_NEAR(tiles->getPositionX(), -216, 1e-3);
    EXPECT_NEAR(tiles->getPositionY(), -167.1, 1e-3);
    EXPECT_FLOAT_EQ(tiles->getScale(), 0.6f);
    EXPECT_TRUE(log->hasLine("client request groupbuy result"));
}

TEST_F(ModuleManagerTest, WhileTheNoviceGuideCoversTheCityNeitherDailyLoginNorGroupBuyIsAskedAndTheViewStays) {
    // The guide's progress is read from this file, so it must exist before the city is entered.
    assets->writeWritable(WizardSaveFile::fileName(), GameAssets::texts({{"0", "1"}, {"14", "0"}}));
    engine::Scene* scene = currentScene(CityMapLayer::scene());
    engine::Node* map = scene->getChildByTag(0);
    // An arbitrary position that matches neither the stored offsets nor the origin, so a restore
    // or a reset would both show up in the final checks.
    map->setPosition(3, 4);
    engine::Dictionary* stored = engine::Dictionary::create();
    stored->setObject(engine::String::create("70"), "tmpX");
    stored->setObject(engine::String::create("-5"), "tmpY");
    GameRecordModule::SharedIntance()->getGameSettings()->setObject(stored, "mainCityPosition");

    modules->GotoSceneModule(2);

    // The same list as for a normal entry, but without the trailing 4117/1 and 4116/1.
    EXPECT_EQ(sentCommandNames(),
              (std::vector<std::string>{"4106/21", "4110/42", "4109/1", "4109/5", "4109/3", "4121/1"}));
    EXPECT_FLOAT_EQ(map->getPositionX(), 3);
    EXPECT_FLOAT_EQ(map->getPositionY(), 4);
}

TEST_F(ModuleManagerTest, EnteringTheWorldMapAsksForBookmarksAndWarRelations) {
    modules->GotoSceneModule(3);
    const std::vector<SentCommand> sent = sentCommands();
    ASSERT_EQ(sentCommandNames(), (std::vector<std::string>{"4110/5", "4110/42"}));
    EXPECT_EQ(sent[0].body, byteBody(1));
    EXPECT_EQ(sent[1].body, byteBody(2));
}

TEST_F(ModuleManagerTest, EnteringTheFarmBindsTheFarmModuleToTheHubAndTheMapLayer) {
    engine::Scene* scene = currentScene(engine::Scene::create());
    engine::Layer* map = engine::Layer::create();
    // The second 0 is the tag. The farm module finds its map layer as the child with tag 0 of the
    // current scene, so another tag would leave it unbound.
    scene->addChild(map, 0, 0);
    // A second hub, distinct from the fixture's, proves that the module takes the hub set last on
    // the manager and not the global one.
    GeneralDataManage visited;
    modules->SetDataManage(&visited);
    modules->GotoSceneModule(1);
    EXPECT_EQ(modules->GetFarmModule()->GetDataManager(), &visited);
    EXPECT_EQ(modules->GetFarmModule()->GetMapLayer(), map);
    EXPECT_TRUE(sentCommands().empty());
    // visited is a local that is destroyed before the fixture's teardown, so the manager and the
    // farm module must both have let go of it by the end of the test.
    modules->ClearData();
    EXPECT_EQ(modules->GetFarmModule()->GetMapLayer(), nullptr);
    // A visit request deletes the visited hub after the clear: nothing keeps it.
    EXPECT_EQ(modules->GetFarmModule()->GetDataManager(), nullptr);
    EXPECT_EQ(modules->GetDataManage(), nullptr);
}

TEST_F(ModuleManagerTest, TheGameSecondRefreshesScreensInFarmAndCityAndHidesTheChatWindowOutsideTheCity) {
    // A static local can be used in the lambda without a capture. It outlives the test body, hence
    // the explicit reset.
    static int refreshes = 0;
    refreshes = 0;
    GeneralLayerManager::SetLayerUpdate(kTagMilitaryCenterLayer, [](engine::Node*) { ++refreshes; });
    engine::Scene* scene = currentScene(engine::Scene::create());
    scene->addChild(engine::Layer::create(), 2, kTagMilitaryCenterLayer);
    // Refreshing and hiding are independent: the farm does both, the city only refreshes, and the
    // world map and scene 0 only hide the chat.
    const struct {
        int scene;
        int refreshes;
        bool hidesChat;
    } cases[] = {{1, 1, true}, {2, 1, false}, {3, 0, true}, {0, 0, true}};
    for (const auto& c : cases) {
        // Both records are cleared for each case, so the expected values count a single Run and
        // not a running total.
        refreshes = 0;
        ShellRecorder::clear();
        modules->SetSceneModule(c.scene);
        modules->Run();
        EXPECT_EQ(refreshes, c.refreshes) << "scene " << c.scene;
        EXPECT_EQ(ShellRecorder::lines(),
                  c.hidesChat ? std::vector<std::string>{"hideWebView()"} : std::vector<std::string>{})
            << "scene " << c.scene;
    }
    // The callback table is static and would otherwise keep this test's lambda for later tests.
    GeneralLayerManager::SetLayerUpdate(kTagMilitaryCenterLayer, nullptr);
}

TEST_F(ModuleManagerTest, DestroyingTheManagerUnregistersEveryNetModuleAndANewOneStartsEmpty) {
    modules->SetSceneModule(2);
    modules->AddNetModule();
    // Guards the next check: an empty list after the destruction means something only if modules
    // were registered before it.
    ASSERT_FALSE(registered().empty());
    ModuleManager::DestoryIntance();
    EXPECT_TRUE(registered().empty());
    // modules still holds the old pointer, so the remaining checks go through the new instance. It
    // has not run initModule, which is why its scene modules are null and its scene is 0.
    ModuleManager* fresh = ModuleManager::GetInstance();
    EXPECT_EQ(fresh->GetCurSceneModule(), 0);
    EXPECT_EQ(fresh->GetFarmModule(), nullptr);
    EXPECT_EQ(fresh->GetWorldModule(), nullptr);
    EXPECT_TRUE(log->hasLine("init module 1111"));
}

} // namespace
