/*
 * Decides at a login whether the data in memory belongs to the account that logs in, and drops
 * what must not outlast a game or an account. The table kHeld drives both kinds of drop:
 * drop(false) runs the rows marked WhileInGame, drop(true) runs the whole table, and both go from
 * top to bottom. LoggedIn compares the hub's player id and the remembered server with the new
 * ones, leaves a shown game and forgets the old player when they differ, and then records the new
 * identity. RecordKey reads that identity back: the server number kept here and the player id kept
 * in the hub.
 */
#include "GameFramework/GameClass/GamePlayer/AccountSession.h"

#include <cstdint>
#include <string>

#include "Engine/Log.h"
#include "Framework/NetworkFramework/SocketConn/SocketManage.h"
#include "GameFramework/GameClass/DataManage/CDataInitNetModule.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GamePlayer/CGamePlayer.h"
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
#include "GameFramework/GameClass/Modules/Pet/CPetManager.h"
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
#include "GameFramework/GameLayer/GameMainLayer/NoviceGuide/NoviceGuide.h"
#include "GameFramework/GameLayer/GameMainLayer/NoviceGuide/NoviceGuideCheck.h"
#include "GameFramework/GameLayer/GameMainLayer/NoviceGuide/NoviceSide.h"
#include "GameFramework/GameLayer/GameMainLayer/QuestLayer/DoQuestView.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/WorldMapRightRuinView.h"

namespace {

// The game server whose player the own hub holds: player ids are numbered per server, so one id on two servers
// names two accounts.
std::string& heldServer() {
    // Built at the first call, so it does not depend on the initialisation order of other source
    // files. LoggedIn is the one place that reads and writes it.
    static std::string server;
    return server;
}

// That server's number in the server list.
int& heldServerNumber() {
    // Takes no part in the comparison in LoggedIn, which looks at the server's key; it is kept for
    // RecordKey and is 0 until the first login.
    static int number = 0;
    return number;
}

// How long a holding lasts: while the game is shown (it goes at every return to the login screen), or while the
// account is logged in (a return of the same player keeps it; another account's login drops it).
enum class Lasts { WhileInGame, WhileLoggedIn };

// The drop is a plain function pointer, so a row can name a static method or a lambda without
// captures. Whatever a row needs it has to fetch from the singletons itself.
struct Holding {
    const char* what;
    Lasts lasts;
    void (*drop)();
};

// Runs on a change of account and not on a plain return to the login screen. A net module that
// keeps an account's records needs its line here, or those records stay reachable for the next
// account.
void destroyNetModules() {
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
}

// When LoggedIn leads here, a game still shown has already been replaced by the login scene, so
// these instances are no longer on display when they go.
void destroyBattleScreens() {
    ChallengeActionLayer::DestroyInstance();
    SkyCityActionView::DestroyInstance();
    SingleBattleDataView::DestroyInstance();
    WorldMapRightRuinView::DestroyInstance();
}

// Stores that the hub does not own, so replacing the hub would leave them filled with the old
// player's data.
void destroyStores() {
    CityBuildViewConnect::DestroyInstance();
    // There is one instance for each queue type, so both are named.
    PlayerInfoQueueDataManage::DestroyInstance(PlayerInfoQueueDataManageType_Background);
    PlayerInfoQueueDataManage::DestroyInstance(PlayerInfoQueueDataManageType_Immediate);
    RankDataModule::DestoryIntance();
    RouletteRewardDataManage::DestoryIntance();
    // The flag is static and outlives the instance destroyed above; it is set by hand so that it
    // agrees with the store being gone.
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
}

// What a player's session holds, in the order it is dropped: the net modules before the hub (some keep pointers
// into its managers), the scene modules after it (they bind to the hub made anew).
const Holding kHeld[] = {
    {"the commands received and not yet handed out", Lasts::WhileInGame,
     [] { SocketManage::Instance()->clearCmdVector(); }},
    {"the requests the shell left for the game scene", Lasts::WhileInGame, CGamePlayer::DropGameRequests},
    {"the chat window's hiding by the game's screens (they went with the game, their close paths unrun)",
     Lasts::WhileInGame,
     [] {
         // GetInstance would create a player, together with its modules and its scheduled update,
         // just to clear a flag. Left true, the flag would make MayShowChatWindow refuse
         // throughout the next game.
         if (CGamePlayer::HasInstance()) CGamePlayer::GetInstance()->isHideChatWindow = false;
     }},
    {"the net modules, their pending requests and the records they keep", Lasts::WhileLoggedIn, destroyNetModules},
    {"the quest view",
     Lasts::WhileInGame,
     [] {
         if (DoQuestView::HasInstance()) DoQuestView::GetsharedInstance()->DestroyInstance();
     }},
    {"the chat window's page, and the shell's copy of it (an empty page takes its place)", Lasts::WhileInGame,
     GameChatView::DropPage},
    {"the battle and ruin screens", Lasts::WhileLoggedIn, destroyBattleScreens},
    {"the monster ratings", Lasts::WhileInGame, MonsterRatingDataManage::DestroyInstance},
    {"the alliance cache", Lasts::WhileInGame, CAllianceInfoDataManage::DestoryIntance},
    {"the stores outside the hub: rankings, offers, profile queues, ruins, relics, team fights",
     Lasts::WhileLoggedIn, destroyStores},
    {"the beasts and war souls",
     Lasts::WhileInGame,
     [] {
         // The hub survives a return of the same player, so its pet data is cleared in place
         // instead of going with the hub. On a change of account this still reaches the old hub,
         // which is replaced two rows further down.
         if (CPetManager* pets = GeneralDataManage::GetIntance()->GetPetManage()) pets->ClearPlayerData();
     }},
    {"the novice guide's decision, its layers and the step reached",
     Lasts::WhileLoggedIn,
     [] {
         NoviceGuide::DestroyInstance();
         NoviceSide::DestroyInstance();
         // A global and not a member of the guide objects destroyed around it, so it keeps its
         // value unless it is reset here.
         wizardStep = -1;
         NoviceGuideCheck::destroyInstance();
     }},
    {"the own model hub with every manager it owns",
     Lasts::WhileLoggedIn,
     [] {
         GeneralDataManage::DestoryIntance();
         // Made again at once, because the next row binds the scene modules and LoggedIn then sets
         // the player id. A hub pointer fetched before this row is dangling from here on.
         GeneralDataManage::GetIntance();
     }},
    {"the scene modules, bound to the own hub",
     Lasts::WhileInGame,
     [] {
         // The manager itself stays: destroying it would unregister the login module that may be logging in.
         engine::log("init Module");
         ModuleManager* modules = ModuleManager::GetInstance();
         // Takes away the hub that CGamePlayer::enterScene handed over last, which can be a
         // visited player's, before the modules are set up again.
         modules->SetDataManage(nullptr);
         modules->initModule();
     }},
};

// A row's position in the table is its place in the teardown, in both modes. When LoggedIn leaves
// a shown game, the WhileInGame rows run twice in succession, first through LeftGame and then
// through ForgetPlayer, so such a row must cope with having nothing left to drop.
void drop(bool everything) {
    for (const Holding& holding : kHeld)
        if (everything || holding.lasts == Lasts::WhileInGame) holding.drop();
}

} // namespace

// Example with the hub holding player 7 of server A: a login of 7 on A keeps the data, while 7 on
// B or 9 on A forgets it first. The old identity must be compared before the new one is written,
// so the three assignments stand at the end.
bool AccountSession::LoggedIn(const std::string& server, int serverNumber, int playerId) {
    GeneralDataManage* own = GeneralDataManage::GetIntance();
    const int held = own->GetPlayID();
    bool left = false;
    // An id of 0 is a hub without a player: there is nobody to forget, and the server is not
    // compared.
    if (held != 0 && (held != playerId || heldServer() != server)) {
        engine::log("AccountSession: player %d logs in after player %d; the data of %d is forgotten", playerId, held,
                    held);
        // The screens of a game still shown read the data forgotten below: they go with their scene first.
        left = CGamePlayer::HasInstance() && CGamePlayer::GetInstance()->LeaveShownGame();
        if (left) engine::log("AccountSession: the game of player %d was left for the login scene", held);
        // Needed whether or not a game was shown: the data of an earlier session also stays in
        // memory behind the login screen.
        ForgetPlayer();
    }
    heldServer() = server;
    heldServerNumber() = serverNumber;
    // The hub is fetched again and `own` is not used, since ForgetPlayer may have destroyed the
    // object it points to.
    GeneralDataManage::GetIntance()->SetPlayID(playerId);
    return left;
}

// Reads the own hub even during a visit to another player's farm, so the key does not change with
// the scene shown.
std::string AccountSession::RecordKey() {
    // The cast keeps a minus sign out of the name: -1 becomes 4294967295. Server 12 and player 345
    // give "12_345".
    const auto digits = [](int number) { return std::to_string(static_cast<uint32_t>(number)); };
    return digits(heldServerNumber()) + "_" + digits(GeneralDataManage::GetIntance()->GetPlayID());
}

// The hub and the remembered server stay, which is how the next LoggedIn can tell whether the same
// player has come back.
void AccountSession::LeftGame() {
    drop(false);
}

// Does not touch the remembered server and its number; LoggedIn overwrites both right after this
// call.
void AccountSession::ForgetPlayer() {
    drop(true);
}
