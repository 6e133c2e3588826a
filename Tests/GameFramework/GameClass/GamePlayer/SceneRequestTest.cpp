/*
 * Follows a scene request from the player controller to the finished scene: RequestGameInfoStatu
 * sends the requests and registers the CDataInitNetModule bootstrap, and the scene's own modules
 * take its place once the data is in. The tests stop at different points of that path, covering
 * the requests themselves, a failure, a completed load, a logout and a player without a character.
 * Time advances only through the driver's frames, tick() or direct update calls, so a check made
 * before such a step sees the state in between. Commands are read from the shell recording, which
 * has to be cleared to look at a later request alone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Array.h"
#include "Engine/Director.h"
#include "Engine/Scene.h"
#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "Framework/NetworkFramework/SocketConn/SocketManage.h"
#include "GameFramework/GameClass/DataManage/CDataInitNetModule.h"
#include "GameFramework/GameClass/GamePlayer/ModuleManager.h"
#include "GameFramework/GameClass/Modules/WorldMap/CWorldMapModule.h"
#include "GameFramework/GameClass/Modules/WorldMap/RuinMapNetModule.h"
#include "GameFramework/GameClass/Modules/WorldMap/WorldMapNetModule.h"
#include "GameFramework/GameLayer/GameMainLayer/LordLayer/LevelUpView.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/WorldMainLayer.h"
#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Pet/CPetManager.h"
#include "GameFramework/GameClass/Modules/Pet/CPetStorageManage.h"
#include "GameFramework/GameClass/Modules/Pet/PetNetModule.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "GameFramework/GameMapLayer/WorldMap/WorldMapLayer.h"
#include "Tests/GameFramework/GameClass/GamePlayer/GamePlayerTestSupport.h"

using namespace testing_support;

namespace {

// Takes everything from ControllerTest; the separate name only groups the scene request cases.
class SceneRequestTest : public ControllerTest {};

// Encodes the values as consecutive ints in the given order, so ints({77, 501}) differs from
// ints({501, 77}).
std::vector<unsigned char> ints(std::initializer_list<int> values) {
    return bodyOf([&](CommandMessage& m) {
        for (int v : values)
            m.WriteInt(v);
    });
}

TEST_F(SceneRequestTest, TheWorldMapIsReadyOnTheFirstTimerTickPastOneSecondAndThenAsksForTheRuins) {
    driver->runScene();
    player->RequestGameInfoStatu(3, false, 0);
    EXPECT_FALSE(player->IsGameSceneShown());
    EXPECT_EQ(player->GetCurSceneType(), 3);
    // The world map needs no data before it is built, unlike the city and the farm, which send
    // their requests at once.
    EXPECT_TRUE(sentCommands().empty());
    // Fifteen ticks of 1/15 s make one second, which is not yet more than one.
    driver->frames(15, 1.0 / 15);
    EXPECT_FALSE(player->IsGameSceneShown());
    // The sixteenth tick brings the total to 16/15 s, about 1.07 s, the first value above one
    // second.
    driver->frame(1.0 / 15);
    ASSERT_TRUE(player->IsGameSceneShown());
    EXPECT_TRUE(log->hasLine("初始化世界地图界面"));
    // The HUD's player panel asks for the own profile, which is not cached here.
    EXPECT_EQ(sentCommandNames(), (std::vector<std::string>{"4110/5", "4110/42", "4114/20", "4125/1"}));
    engine::Scene* scene = GeneralLayerManager::getInstance()->getCurrScene();
    ASSERT_NE(scene, nullptr);
    EXPECT_NE(dynamic_cast<WorldMapLayer*>(scene->getChildByTag(0)), nullptr);
    engine::Node* main = scene->getChildByTag(kTagWorldMainLayer);
    ASSERT_NE(dynamic_cast<WorldMainLayer*>(main), nullptr);
    EXPECT_EQ(main->getZOrder(), 2);
    CWorldMapModule* world = ModuleManager::GetInstance()->GetWorldModule();
    // -1 in both coordinates means that no camera target is set, as 0 could be a real cell.
    EXPECT_EQ(world->GetCameraTargetX(), -1);
    EXPECT_EQ(world->GetCameraTargetY(), -1);
    // The bootstrap's own removal takes effect at the next dispatch tick, after the scene's modules are in.
    const std::vector<CmdHandleDelegate*>& delegates = SocketManage::Instance()->getDelegates();
    // delegates is a reference to the live list, not a copy, so the same name shows the changed
    // content after the tick below.
    ASSERT_FALSE(delegates.empty());
    EXPECT_EQ(delegates.front(), CDataInitNetModule::GetSharedInstance());
    tick();
    // With the bootstrap gone, the nine world map modules remain in their registration order, from
    // WorldMapNetModule to RuinMapNetModule.
    ASSERT_EQ(delegates.size(), 9u);
    EXPECT_EQ(delegates.front(), WorldMapNetModule::GetSharedInstance());
    EXPECT_EQ(delegates.back(), RuinMapNetModule::GetSharedInstance());
}

TEST_F(SceneRequestTest, AFarmVisitRequestsTheFarmAndItsOwnerInAHubOfItsOwnReplacingAnEarlierOne) {
    driver->runScene();
    player->GotoOtherFarmScene(77);
    EXPECT_TRUE(log->hasLine("******* chart webview transform to playerid = 77 farm! *******"));
    // Runs one controller update by hand before the commands are read.
    player->schudleUpdates(kTick);
    const std::vector<SentCommand> sent = sentCommands();
    ASSERT_EQ(sentCommandNames(), (std::vector<std::string>{"4103/1", "4114/20"}));
    EXPECT_EQ(sent[0].target, 501u);
    // The farm request names the visited player first and the own player second, while its target
    // stays the own id 501.
    EXPECT_EQ(sent[0].body, ints({77, 501}));
    EXPECT_EQ(sent[1].body, ints({1, 77}));
    ASSERT_NE(player->GetVisitedHub(), nullptr);
    EXPECT_EQ(player->GetVisitedHub()->GetPlayID(), 77);
    EXPECT_TRUE(player->IsVisiting());
    CDataInitNetModule* bootstrap = CDataInitNetModule::GetSharedInstance();
    // One outstanding answer for each of the two requests sent above; the profile is one of them.
    EXPECT_EQ(bootstrap->GetOutstandingCount(), 2);
    EXPECT_TRUE(bootstrap->IsProfilePending());

    // A second visit without a return in between: the hub must now belong to 78, not to the
    // earlier 77.
    player->RequestGameInfoStatu(1, true, 78);
    EXPECT_EQ(player->GetVisitedHub()->GetPlayID(), 78);
    // Going back to the own city keeps the visited hub.
    player->RequestGameInfoStatu(2, false, 0);
    // Visiting is a state of its own and cannot be derived from the hub, which is still there
    // after the return.
    EXPECT_FALSE(player->IsVisiting());
    ASSERT_NE(player->GetVisitedHub(), nullptr);
    EXPECT_EQ(player->GetVisitedHub()->GetPlayID(), 78);
}

TEST_F(SceneRequestTest, TheCityRequestAsksForTheSnapshotTheOwnProfileAndThePets) {
    driver->runScene();
    player->RequestGameInfoStatu(2, false, 0);
    const std::vector<SentCommand> sent = sentCommands();
    ASSERT_EQ(sentCommandNames(), (std::vector<std::string>{"4104/1", "4114/20", "4132/33"}));
    EXPECT_EQ(sent[0].body, ints({501}));
    EXPECT_EQ(sent[1].body, ints({1, 501}));
    EXPECT_TRUE(sent[2].body.empty());
    EXPECT_TRUE(log->hasLine("==========请求主城场景初始化"));
    // While the answers are outstanding, only the bootstrap listens. The city's modules are not
    // registered yet.
    EXPECT_EQ(SocketManage::Instance()->getDelegates(),
              (std::vector<CmdHandleDelegate*>{CDataInitNetModule::GetSharedInstance()}));
}

// Leaving the game for the login screen drops the beasts and the war souls of the account: the next account's
// city request asks for its own beast list, and its war-soul tab for its own war souls.
TEST_F(SceneRequestTest, AfterALogoutTheNextAccountAsksForItsOwnBeastsAndWarSouls) {
    driver->runScene();
    player->RequestGameInfoStatu(2, false, 0);
    ASSERT_EQ(sentCommandNames(), (std::vector<std::string>{"4104/1", "4114/20", "4132/33"}));
    // The first account's list: one beast, no more pages; its war souls arrive too.
    CommandMessage list(4132);
    // The fields are written in the order and with the widths in which the handler reads them, so
    // adding or dropping one shifts everything after it.
    list.PutAction(34);
    list.WriteShort(1);
    list.WriteInt(46101);
    list.WriteInt(1);
    list.WriteShort(0);
    for (int empty = 0; empty < 3; ++empty)
        list.WriteByte(0);
    list.WriteByte(0);
    // Passing the bytes through FromWire gives a message in the form a received one has, ready to
    // be read from the start. The unique_ptr keeps ownership, and cmdHandle only borrows the
    // pointer.
    std::unique_ptr<CommandMessage> received(CommandMessage::FromWire(list.GetCmd(), list.CmdSize()));
    PetNetModule::GetsharedInstance()->cmdHandle(received.get());
    CPetManager* pets = GeneralDataManage::GetIntance()->GetPetManage();
    // These assertions make sure the first account really has loaded data; otherwise the empty
    // lists after the logout would prove nothing.
    ASSERT_TRUE(pets->IsLoaded());
    ASSERT_EQ(pets->GetAllPetListSize(), 1);
    // Marks the war souls as loaded and stores one. The request for 4132/29 at the end is expected
    // although this flag was set before the logout.
    pets->GetPetStorageManage()->SetLoaded(true);
    pets->GetPetStorageManage()->SetPetEquip(ObjectID(21601, 1), 1);

    player->LeaveGameToLogin();
    // The new id is set after leaving and before the request, because the request takes its target
    // from the hub.
    GeneralDataManage::GetIntance()->SetPlayID(502);
    // Drops the first account's commands, so that the last recorded one belongs to the second
    // account.
    ShellRecorder::clear();
    player->RequestGameInfoStatu(2, false, 0);
    const std::vector<SentCommand> sent = sentCommands();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back().name(), "4132/33");
    EXPECT_EQ(sent.back().target, 502u);
    // Fetched again from the hub instead of reusing the pointer obtained before the logout.
    pets = GeneralDataManage::GetIntance()->GetPetManage();
    EXPECT_EQ(pets->GetAllPetListSize(), 0) << "none of the first account's beasts";
    EXPECT_TRUE(pets->GetPetStorageManage()->GetPetEquipList().empty());
    ShellRecorder::clear();
    PetNetModule::GetsharedInstance()->CTS_RequestPetEquipAndElementData();
    // Exactly one command: the war-soul request goes out again for the new account.
    EXPECT_EQ(sentCommandNames(), std::vector<std::string>{"4132/29"});
}

TEST_F(SceneRequestTest, ABootstrapErrorDropsTheBootstrapAndChangesNothingElse) {
    driver->runScene();
    // Remembered before the request, so that the check below can tell that the error did not
    // switch scenes.
    engine::Scene* shown = engine::Director::shared()->getRunningScene();
    player->RequestGameInfoStatu(2, false, 0);
    player->GameDataInitError();
    EXPECT_FALSE(CDataInitNetModule::HasSharedInstance());
    // Right after the error the slot is only nulled. The list shrinks at the next tick, so code
    // that walks it in between has to skip null entries.
    for (CmdHandleDelegate* delegate : SocketManage::Instance()->getDelegates())
        EXPECT_EQ(delegate, nullptr);
    tick();
    EXPECT_TRUE(SocketManage::Instance()->getDelegates().empty());
    EXPECT_EQ(engine::Director::shared()->getRunningScene(), shown);
    EXPECT_FALSE(player->IsGameSceneShown());
}

TEST_F(SceneRequestTest, ABanishedCityShowsTheNoticeEachTimeItIsBuiltUnlessItIsOpen) {
    driver->runScene();
    GeneralDataManage* own = GeneralDataManage::GetIntance();
    // Property 5020 decides about the notice: 3 brings it up here, and 0 further down leaves it
    // out.
    own->GetPlayerSceneDataPointer()->SetPlayerProperty(OperateType_Set, 5020, 3);
    player->GotoCityView(own);
    engine::Scene* city = GeneralLayerManager::getInstance()->getCurrScene();
    auto* notice = dynamic_cast<LevelUpView*>(city->getChildByTag(kTagLevelUpView));
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->getZOrder(), 100);
    EXPECT_TRUE(notice->isShowingBanishment());
    EXPECT_TRUE(player->IsGameSceneShown());
    // A city that is not banished, with an own profile on the map, shows none.
    own->GetPlayerSceneDataPointer()->SetPlayerProperty(OperateType_Set, 5020, 0);
    // The profile has real cell coordinates; a player at -1, -1 counts as new in the character
    // creation test.
    PlayerInfo me;
    me.playerID = 501;
    me.cellX = 4;
    me.cellY = 5;
    own->GetPlayerInfoDataPointer()->AddPlayInfo(&me);
    player->GotoCityView(own);
    // GotoCityView built another scene, so the current one is looked up again; the city pointer
    // above belongs to the first build.
    EXPECT_EQ(GeneralLayerManager::getInstance()->getCurrScene()->getChildByTag(kTagLevelUpView), nullptr);
}

TEST_F(SceneRequestTest, ANewPlayerGetsTheCreationScreenOnceAndKeepsTheBootstrapRegistered) {
    driver->runScene();
    // The creation screen is added to the current scene of the layer manager, which has to be set
    // because no game scene has been built yet.
    GeneralLayerManager::getInstance()->SetCurScene(engine::Director::shared()->getRunningScene());
    PlayerInfo me;
    me.playerID = 501;
    // Cell -1, -1 at level 1 without a rank is what makes this profile a new player.
    me.cellX = me.cellY = -1;
    me.level = 1;
    GeneralDataManage::GetIntance()->GetPlayerInfoDataPointer()->AddPlayInfo(&me);
    EXPECT_TRUE(player->IsNeedGotoCreateCharacterView());
    player->RequestInfo(2, GeneralDataManage::GetIntance());
    // Called twice on purpose: the second completion must find the screen already open and not
    // stack another one on top.
    player->GameDataInitComplete();
    player->GameDataInitComplete();
    engine::Scene* scene = GeneralLayerManager::getInstance()->getCurrScene();
    int screens = 0;
    engine::Array* children = scene->getChildren();
    for (unsigned int i = 0; i < children->count(); ++i)
        screens += static_cast<engine::Node*>(children->objectAtIndex(i))->getTag() == kTagCreateCharactros;
    EXPECT_EQ(screens, 1);
    EXPECT_EQ(scene->getChildByTag(kTagCreateCharactros)->getZOrder(), 99);
    EXPECT_TRUE(log->hasLine("***************创建角色界面"));
    // The bootstrap stays the only delegate, since the city has not been entered and its modules
    // are not registered.
    EXPECT_EQ(SocketManage::Instance()->getDelegates(),
              (std::vector<CmdHandleDelegate*>{CDataInitNetModule::GetSharedInstance()}));
    // A ranked player is no new player.
    me.rankNum = 3;
    GeneralDataManage::GetIntance()->GetPlayerInfoDataPointer()->AddPlayInfo(&me);
    EXPECT_FALSE(player->IsNeedGotoCreateCharacterView());
}

} // namespace
