/*
 * Keeps the scene modules alive and routes work to them by the current scene type: 1 farm, 2 city,
 * 3 world map. initModule builds the six modules, then GotoSceneModule records the scene type and
 * prepares that scene from the shared hub pointer m_hub. Run and AddNetModule both switch on the
 * recorded type, so they follow whichever scene GotoSceneModule was last given. ClearData empties
 * the city and farm modules and lets go of the hub between scenes, while the modules themselves
 * stay until initModule is called again or the manager is destroyed.
 */
#include "GameFramework/GameClass/GamePlayer/ModuleManager.h"

#include "Engine/Log.h"
#include "Framework/NetworkFramework/SocketConn/SocketManage.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"
#include "GameFramework/GameClass/Modules/Lord/CPropertyTimerModule.h"
#include "GameFramework/GameClass/Modules/Military/CBattleDataManage.h"
#include "GameFramework/GameClass/Modules/Military/CPlayMilitaryRelation.h"
#include "GameFramework/GameClass/Modules/Military/CPlayerKillDataManage.h"
#include "GameFramework/GameClass/Modules/Quest/CQuestManager.h"
#include "GameFramework/GameClass/Modules/VIP/CVIPManager.h"
#include "GameFramework/GameClass/Modules/Alliance/AllianceNetManage.h"
#include "GameFramework/GameClass/Modules/City/CCBuildSceneModule.h"
#include "GameFramework/GameClass/Modules/City/CityBuildViewConnect.h"
#include "GameFramework/GameClass/Modules/City/CityBuildingNetModule.h"
#include "GameFramework/GameClass/Modules/Farm/CFarmModule.h"
#include "GameFramework/GameClass/Modules/Farm/FarmNetModule.h"
#include "GameFramework/GameClass/Modules/Friend/CCPlayerChatNetModule.h"
#include "GameFramework/GameClass/Modules/Friend/FriendInteractionNetManage.h"
#include "GameFramework/GameClass/Modules/Friend/FriendNetManage.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataModule.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfoModule.h"
#include "GameFramework/GameClass/Modules/Military/BarbackNetModule.h"
#include "GameFramework/GameClass/Modules/Military/GeneralNetModule.h"
#include "GameFramework/GameClass/Modules/Pet/PetNetModule.h"
#include "GameFramework/GameClass/Modules/Quest/LivenessNetModule.h"
#include "GameFramework/GameClass/Modules/Quest/QuestNetModule.h"
#include "GameFramework/GameClass/Modules/Storage/CBusinessModule.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageModule.h"
#include "GameFramework/GameClass/Modules/Storage/StorageNetModule.h"
#include "GameFramework/GameClass/Modules/VIP/GoldIncomeNetModule.h"
#include "GameFramework/GameClass/Modules/VIP/RechargeLotteryNetModule.h"
#include "GameFramework/GameClass/Modules/VIP/VIPNetModule.h"
#include "GameFramework/GameClass/Modules/WorldMap/CWorldMapModule.h"
#include "GameFramework/GameClass/Modules/WorldMap/RuinMapNetModule.h"
#include "GameFramework/GameClass/Modules/WorldMap/RuinNetModule.h"
#include "GameFramework/GameClass/Modules/WorldMap/SaintNetModule.h"
#include "GameFramework/GameClass/Modules/WorldMap/WorldMapNetModule.h"
#include "GameFramework/GameLayer/GameMainLayer/NoviceGuide/NoviceGuideCheck.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Platform/Android/JniCallJava.h"

namespace {
// Null until the first GetInstance and again from the start of DestoryIntance, so a later
// GetInstance builds a new manager.
ModuleManager* g_instance = nullptr;
}

// Creation takes no lock, so the first call must not race with another thread.
ModuleManager* ModuleManager::GetInstance() {
    if (!g_instance) g_instance = new ModuleManager();
    return g_instance;
}

// The global is cleared before the delete, so a GetInstance reached from the destructor makes a
// new manager instead of returning the half-destroyed one.
void ModuleManager::DestoryIntance() {
    ModuleManager* manager = g_instance;
    g_instance = nullptr;
    delete manager;
}

// The socket manager's delegates are removed first, so that none of them is still registered while
// the modules are being deleted. Of the net module singletons used below, WorldMapNetModule is the
// one destroyed here.
ModuleManager::~ModuleManager() {
    SocketManage::Instance()->removeAllDelegates();
    deleteModules();
    WorldMapNetModule::DestroyInstance();
}

// Resets each pointer after the deletes, which makes a second call harmless: deleting null does
// nothing. The null checks in Run, ClearData and GotoSceneModule rely on this too.
void ModuleManager::deleteModules() {
    delete m_farm;
    delete m_city;
    delete m_business;
    delete m_storage;
    delete m_lord;
    delete m_world;
    m_farm = nullptr;
    m_city = nullptr;
    m_business = nullptr;
    m_storage = nullptr;
    m_lord = nullptr;
    m_world = nullptr;
}

// May be called again: the old set is deleted first, so nothing leaks, but pointers to the former
// modules held elsewhere become invalid.
void ModuleManager::initModule() {
    deleteModules();
    engine::log("init module 1111");
    m_farm = new CFarmModule();
    m_city = new CCBuildSceneModule();
    engine::log("init module 2222");
    m_business = new CBusinessModule();
    m_storage = new CStorageModule();
    // The storage module gets its data here, at creation; GotoSceneModule hands m_hub to the farm
    // and city modules only.
    m_storage->setDataManage();
    m_lord = new CLordDataModule();
    m_world = new CWorldMapModule();
    engine::log("init module 3333");
}

// The hub is only forgotten, not deleted, since this class does not own it. m_sceneType keeps its
// value, so Run goes on updating the old scene's modules until GotoSceneModule names another.
void ModuleManager::ClearData() {
    if (m_city) m_city->ClearData();
    if (m_farm) m_farm->FarmDataClear();
    m_hub = nullptr;
}

// Returns 0 for a kind other than 1, for a missing hub and for a hub without city data, so a
// caller cannot tell these cases from a property that is really 0. It reads m_hub, which during a
// visit can be another player's data rather than the own one.
int ModuleManager::GetProperty(int kind, int id) const {
    if (kind != 1 || !m_hub) return 0;
    const CCPlayerSceneData* city = m_hub->GetPlayerSceneDataPointer();
    return city ? IntegerPart(city->GetPlayerProperty(id)) : 0;
}

void ModuleManager::ShowAnmationWithGold() {
    if (m_farm) m_farm->ShowAnmationWithGold();
}

// Only the shown scene's modules are updated: on the farm, for example, the business and lord
// modules and the own timers below get no Update from here. Scene 3 takes the default branch,
// which does no more than hide the chat view.
void ModuleManager::Run() {
    switch (m_sceneType) {
    case 1:
        if (m_farm) m_farm->Update();
        CityBuildViewConnect::GetsharedInstance()->Update();
        HideChatView();
        break;
    case 2: {
        if (m_city) m_city->Update();
        if (m_business) m_business->Update();
        if (m_lord) m_lord->Update();
        // The city's timers run on the player's own data, whatever hub the scene shows.
        GeneralDataManage* own = GeneralDataManage::GetIntance();
        // Each manager is fetched anew on every run and checked for null, so one that does not
        // exist yet is simply passed over.
        if (CPropertyTimerModule* timers = own->GetProTimerPointer()) timers->Update();
        if (CPlayMilitaryRelation* relations = own->GetPlayMilitaryRelationPointer()) relations->Update();
        if (CBattleDataManage* marches = own->GetBattleDataManagePointer()) marches->Update();
        if (CQuestManager* quests = own->GetQuestDataManage()) quests->Update();
        if (CPlayerKillDataManage* duels = own->GetPlayerKillDataManagePointer()) duels->Update();
        CityBuildViewConnect::GetsharedInstance()->Update();
        break;
    }
    default:
        HideChatView();
        break;
    }
}

// Works on m_sceneType, so GotoSceneModule has to come first; called earlier, it would enter the
// net modules of the previous scene. The player info, alliance, barback and friend modules are in
// all three lists, while the farm module is in the first alone and the saint and ruin modules in
// the last alone. An unknown type enters none.
void ModuleManager::AddNetModule() {
    switch (m_sceneType) {
    case 1:
        FarmNetModule::GetsharedInstance()->IntoDealNetCommand();
        FriendNetManage::GetsharedInstance()->IntoDealNetCommand();
        PlayerInfoModule::GetsharedInstance()->IntoDealNetCommand();
        BarbackNetModule::GetsharedInstance()->IntoDealNetCommand();
        AllianceNetManage::GetSharedInstance()->IntoDealNetCommand();
        GoldIncomeNetModule::GetsharedInstance()->IntoDealNetCommand();
        break;
    case 2:
        CityBuildingNetModule::GetsharedInstance()->IntoDealNetCommand();
        PlayerInfoModule::GetsharedInstance()->IntoDealNetCommand();
        CCPlayerChatNetModule::GetsharedInstance()->IntoDealNetCommand();
        GeneralNetModule::GetsharedInstance()->IntoDealNetCommand();
        WorldMapNetModule::GetSharedInstance()->IntoDealNetCommand();
        AllianceNetManage::GetSharedInstance()->IntoDealNetCommand();
        LivenessNetModule::GetsharedInstance()->IntoDealNetCommand();
        RechargeLotteryNetModule::GetsharedInstance()->IntoDealNetCommand();
        QuestNetModule::GetsharedInstance()->IntoDealNetCommand();
        FriendNetManage::GetsharedInstance()->IntoDealNetCommand();
        BarbackNetModule::GetsharedInstance()->IntoDealNetCommand();
        StorageNetModule::GetsharedInstance()->IntoDealNetCommand();
        VIPNetModule::GetsharedInstance()->IntoDealNetCommand();
        GoldIncomeNetModule::GetsharedInstance()->IntoDealNetCommand();
        PetNetModule::GetsharedInstance()->IntoDealNetCommand();
        FriendInteractionNetManage::GetsharedInstance()->IntoDealNetCommand();
        break;
    case 3:
        WorldMapNetModule::GetSharedInstance()->IntoDealNetCommand();
        PlayerInfoModule::GetsharedInstance()->IntoDealNetCommand();
        AllianceNetManage::GetSharedInstance()->IntoDealNetCommand();
        BarbackNetModule::GetsharedInstance()->IntoDealNetCommand();
        FriendNetManage::GetsharedInstance()->IntoDealNetCommand();
        StorageNetModule::GetsharedInstance()->IntoDealNetCommand();
        SaintNetModule::GetSharedInstance()->IntoDealNetCommand();
        RuinNetModule::GetSharedInstance()->IntoDealNetCommand();
        RuinMapNetModule::GetSharedInstance()->IntoDealNetCommand();
        break;
    default:
        break;
    }
}

// The type is stored before anything can return early, so Run and AddNetModule switch to the new
// scene even when its module is missing. m_hub must already be the new scene's hub, and the scene
// must already be current, because layers are looked up by tag here.
void ModuleManager::GotoSceneModule(int sceneType) {
    m_sceneType = sceneType;
    GeneralLayerManager* screens = GeneralLayerManager::getInstance();
    switch (sceneType) {
    case 1:
        if (!m_farm) return;
        m_farm->SetDataManager(m_hub);
        // Tag 0 is the scene's map layer. Hub and layer are both set before InitData, so it starts
        // with the new scene's values.
        m_farm->SetMapLayer(screens->GetUILayerByTag(0));
        m_farm->InitData();
        break;
    case 2: {
        if (m_city) {
            m_city->InitData();
            m_city->SetDataManager(m_hub);
        }
        CityBuildViewConnect* connect = CityBuildViewConnect::GetsharedInstance();
        connect->SetParentLayer(screens->GetUILayerByTag(kTagccGameMainView));
        connect->SetCurCityIndex(0);
        GeneralNetModule* general = GeneralNetModule::GetsharedInstance();
        general->ReqNewMailNumber();
        BarbackNetModule::GetsharedInstance()->CTS_RequestAllBattleRelationList(1);
        // Quests and VIP state are prepared from the player's own hub, even when m_hub is a
        // visited player's.
        GeneralDataManage* own = GeneralDataManage::GetIntance();
        if (CQuestManager* quests = own->GetQuestDataManage()) {
            quests->InitEventData();
            quests->InitMonarchData();
            quests->InitQuestData();
        }
        if (CVIPManager* vip = own->GetVIPDataManage()) vip->RefreshVIP();
        // When CheckCoverView returns true, preparation ends here: the day login and group-buy
        // requests are not sent and SetInitPos is not called. Steps that must happen on every city
        // entry therefore belong above this line.
        if (NoviceGuideCheck::getSharedInstance()->CheckCoverView()) return;
        general->CTS_SendDayLogin();
        general->CTS_ReqGroupBuyResult();
        if (m_city) m_city->SetInitPos();
        break;
    }
    // Entering the world map only sends requests; m_world is not touched. The relation list is
    // asked for with 2 here and with 1 in the city.
    case 3: {
        BarbackNetModule* military = BarbackNetModule::GetsharedInstance();
        military->CTS_ReqPlayerList(1);
        military->CTS_RequestAllBattleRelationList(2);
        break;
    }
    default:
        break;
    }
}
