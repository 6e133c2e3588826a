#include "GameFramework/GameClass/GamePlayer/AccountSession.h"

#include <string>

#include "Engine/Log.h"
#include "Framework/NetworkFramework/SocketConn/SocketManage.h"
#include "GameFramework/GameClass/DataManage/CDataInitNetModule.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GamePlayer/ModuleManager.h"
#include "GameFramework/GameClass/Modules/Alliance/AllianceNetManage.h"
#include "GameFramework/GameClass/Modules/Alliance/CAllianceInfoDataManage.h"
#include "GameFramework/GameClass/Modules/Challenge/ChallengeDataModule.h"
#include "GameFramework/GameClass/Modules/Challenge/ChallengeNetModule.h"
#include "GameFramework/GameClass/Modules/City/CityBuildViewConnect.h"
#include "GameFramework/GameClass/Modules/City/CityBuildingNetModule.h"
#include "GameFramework/GameClass/Modules/Farm/FarmNetModule.h"
#include "GameFramework/GameClass/Modules/Friend/CCPlayerChatNetModule.h"
#include "GameFramework/GameClass/Modules/Friend/FriendInteractionNetManage.h"
#include "GameFramework/GameClass/Modules/Friend/FriendNetManage.h"
#include "GameFramework/GameClass/Modules/Friend/MailNetModule.h"
#include "GameFramework/GameClass/Modules/Friend/RankDataModule.h"
#include "GameFramework/GameClass/Modules/Lord/LordDataNetModule.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfoModule.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfoQueueDataManage.h"
#include "GameFramework/GameClass/Modules/Military/BarbackNetModule.h"
#include "GameFramework/GameClass/Modules/Military/GeneralNetModule.h"
#include "GameFramework/GameClass/Modules/Military/MonsterRatingDataManage.h"
#include "GameFramework/GameClass/Modules/Military/PlayerPKNetModule.h"
#include "GameFramework/GameClass/Modules/Pet/PetNetModule.h"
#include "GameFramework/GameClass/Modules/Quest/CardsRewardDataManage.h"
#include "GameFramework/GameClass/Modules/Quest/LivenessNetModule.h"
#include "GameFramework/GameClass/Modules/Quest/QuestNetModule.h"
#include "GameFramework/GameClass/Modules/Quest/RouletteRewardDataManage.h"
#include "GameFramework/GameClass/Modules/Quest/RouletteRewardNetModule.h"
#include "GameFramework/GameClass/Modules/Storage/BusinessNetModule.h"
#include "GameFramework/GameClass/Modules/Storage/GroupBuyNetModule.h"
#include "GameFramework/GameClass/Modules/Storage/StorageNetModule.h"
#include "GameFramework/GameClass/Modules/TeamFight/CTeamCreateModule.h"
#include "GameFramework/GameClass/Modules/TeamFight/TeamFightDataModule.h"
#include "GameFramework/GameClass/Modules/TeamFight/TeamFightModule.h"
#include "GameFramework/GameClass/Modules/TeamFight/TeamFightNetModule.h"
#include "GameFramework/GameClass/Modules/VIP/GoldIncomeNetModule.h"
#include "GameFramework/GameClass/Modules/VIP/MoremoneyNetManage.h"
#include "GameFramework/GameClass/Modules/VIP/RechargeLotteryNetModule.h"
#include "GameFramework/GameClass/Modules/VIP/VIPNetModule.h"
#include "GameFramework/GameClass/Modules/WorldMap/RelicEventDataManage.h"
#include "GameFramework/GameClass/Modules/WorldMap/RelicExchangeDataManage.h"
#include "GameFramework/GameClass/Modules/WorldMap/RuinDataManage.h"
#include "GameFramework/GameClass/Modules/WorldMap/RuinEventDataMoudle.h"
#include "GameFramework/GameClass/Modules/WorldMap/RuinMapDataManage.h"
#include "GameFramework/GameClass/Modules/WorldMap/RuinMapNetModule.h"
#include "GameFramework/GameClass/Modules/WorldMap/RuinNetModule.h"
#include "GameFramework/GameClass/Modules/WorldMap/SaintNetModule.h"
#include "GameFramework/GameClass/Modules/WorldMap/WorldMapNetModule.h"
#include "GameFramework/GameLayer/GameMainLayer/ChallengeView/ChallengeActionLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/ChallengeView/SingleBattleDataView.h"
#include "GameFramework/GameLayer/GameMainLayer/ChallengeView/SkyCityActionView.h"
#include "GameFramework/GameLayer/GameMainLayer/ChatLayer/GameChatView.h"
#include "GameFramework/GameLayer/GameMainLayer/QuestLayer/DoQuestView.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/WorldMapRightRuinView.h"

namespace {
// The game server whose player the own hub holds: player ids are numbered per server, so one id on two servers
// names two accounts.
std::string& heldServer() {
    static std::string server;
    return server;
}
} // namespace

void AccountSession::LoggedIn(const std::string& server, int playerId) {
    GeneralDataManage* own = GeneralDataManage::GetIntance();
    const int held = own->GetPlayID();
    if (held != 0 && (held != playerId || heldServer() != server)) {
        engine::log("AccountSession: player %d logs in after player %d; the data of %d is forgotten", playerId, held,
                    held);
        ForgetPlayer();
    }
    heldServer() = server;
    GeneralDataManage::GetIntance()->SetPlayID(playerId);
}

void AccountSession::ForgetPlayer() {
    SocketManage::Instance()->clearCmdVector();

    // The net modules first: some keep pointers into the hub's managers.
    CityBuildingNetModule::DestroyInstance();
    PlayerInfoModule::DestroyInstance();
    CCPlayerChatNetModule::DestroyInstance();
    GeneralNetModule::DestroyInstance();
    WorldMapNetModule::DestroyInstance();
    AllianceNetManage::DestroyInstance();
    LivenessNetModule::DestroyInstance();
    RechargeLotteryNetModule::DestroyInstance();
    QuestNetModule::DestroyInstance();
    FriendNetManage::DestroyInstance();
    BarbackNetModule::DestroyInstance();
    StorageNetModule::DestroyInstance();
    VIPNetModule::DestroyInstance();
    GoldIncomeNetModule::DestroyInstance();
    PetNetModule::DestroyInstance();
    FriendInteractionNetManage::DestroyInstance();
    FarmNetModule::DestroyInstance();
    SaintNetModule::DestroyInstance();
    RuinNetModule::DestroyInstance();
    RuinMapNetModule::DestroyInstance();
    MailNetModule::DestroyInstance();
    BusinessNetModule::DestroyInstance();
    GroupBuyNetModule::DestroyInstance();
    MoremoneyNetManage::DestroyInstance();
    LordDataNetModule::DestroyInstance();
    PlayerPKNetModule::DestroyInstance();
    RouletteRewardNetModule::DestroyInstance();
    ChallengeNetModule::DestroyInstance();
    TeamFightModule::DestroyInstance();
    TeamFightNetModule::DestroyInstance();
    CDataInitNetModule::DestroyInstance();

    // The shared screens that show a player's data.
    GameChatView::DestroyInstance();
    if (DoQuestView::HasInstance()) DoQuestView::GetsharedInstance()->DestroyInstance();
    ChallengeActionLayer::DestroyInstance();
    SkyCityActionView::DestroyInstance();
    SingleBattleDataView::DestroyInstance();
    WorldMapRightRuinView::DestroyInstance();

    // The stores outside the hub.
    CAllianceInfoDataManage::DestoryIntance();
    CityBuildViewConnect::DestroyInstance();
    PlayerInfoQueueDataManage::DestroyInstance(PlayerInfoQueueDataManageType_Background);
    PlayerInfoQueueDataManage::DestroyInstance(PlayerInfoQueueDataManageType_Immediate);
    RankDataModule::DestoryIntance();
    MonsterRatingDataManage::DestroyInstance();
    RouletteRewardDataManage::DestoryIntance();
    RouletteRewardDataManage::m_RouletteRewardDataIsNull = true;
    CardsRewardDataManage::DestoryInstance();
    ChallengeDataModule::DestroyInstance();
    ChallengeDataModule::PetDestroyInstance();
    TeamFightDataModule::DestroyInstance();
    CTeamCreateModule::DestoryIntance();
    RuinMapDataManage::DestroyInstance();
    RuinDataManage::DestroyInstance();
    RuinEventDataMoudle::DestroyInstance();
    RelicEventDataManage::DestroyInstance();
    RelicExchangeDataManage::DestroyInstance();

    // The own hub anew, and the scene modules bound to it (the manager itself stays: destroying it would
    // unregister the login module that is logging in).
    GeneralDataManage::DestoryIntance();
    GeneralDataManage::GetIntance();
    ModuleManager* modules = ModuleManager::GetInstance();
    modules->SetDataManage(nullptr);
    modules->initModule();
}
