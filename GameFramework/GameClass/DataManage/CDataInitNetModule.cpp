#include "GameFramework/GameClass/DataManage/CDataInitNetModule.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <vector>

#include "Engine/Director.h"
#include "Engine/Log.h"
#include "Engine/Scheduler.h"
#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "Framework/NetworkFramework/SocketConn/NetModuleBase.h"
#include "Framework/NetworkFramework/SocketConn/SocketManage.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/CRightUINewTypeDataManage.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"
#include "GameFramework/GameClass/Modules/Farm/CFarmDataManage.h"
#include "GameFramework/GameClass/Modules/Friend/CFriendInfoDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfoModule.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/CPropertyTimerModule.h"
#include "GameFramework/GameClass/Modules/Military/CCMilitaryAffairsManager.h"
#include "GameFramework/GameClass/Modules/Pet/CPetManager.h"
#include "GameFramework/GameClass/Modules/Storage/BusinessInfo.h"
#include "GameFramework/GameClass/Modules/Storage/CBusinessData.h"
#include "GameFramework/GameClass/Modules/Storage/CEquipInfo.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameClass/Modules/VIP/CMoreMoneyDataManage.h"
#include "GameFramework/GameClass/Modules/WorldMap/CWorldMapManage.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "Platform/Android/DataTracking.h"
#include "GameFramework/GameClass/DataManage/OwnPlayerID.h"
#include "GameFramework/GameClass/GamePlayer/GameDataInitDelegate.h"
#include "GameFramework/GameClass/Modules/Alliance/AllianceInfo.h"
#include "GameFramework/GameClass/Modules/Alliance/CAllianceInfoDataManage.h"
#include "GameFramework/GameClass/Modules/City/CityBuildingNetModule.h"
#include "GameFramework/GameClass/Modules/Friend/FriendNetManage.h"
#include "GameFramework/GameClass/Modules/Pet/PetNetModule.h"
#include "GameFramework/GameClass/Modules/VIP/MoremoneyNetManage.h"

namespace {

CDataInitNetModule* g_instance = nullptr;

constexpr float kTimerInterval = 1.0f / 15;

GeneralDataManage* own() {
    return GeneralDataManage::GetIntance();
}

// How many entries of a count read from the body the loop may take: the count when the rest of the body can
// hold that many at `minBytes` each (and nothing read before failed), else none, with a log line. A server that
// sends a count it cannot back with bytes gets no entries rather than a loop over error values.
long long entriesOf(CommandMessage* message, long long count, int minBytes, const char* what) {
    if (message->CheckError() || count <= 0) return 0;
    const int left = message->BytesLeft();
    if (left < 0 || count > left / minBytes) {
        engine::log("CDataInitNetModule: %s count %lld does not fit the %d bytes left", what, count, left);
        return 0;
    }
    return count;
}

// Smallest wire sizes of one entry (a text counts its two length bytes).
constexpr int kSoilBytes = 4 + 1;
constexpr int kIdBytes = 4;
constexpr int kProfileBytes = PlayerInfoModule::kEntryMinBytes;
constexpr int kPositionBytes = 4 + 2 + 2;
constexpr int kCityBytes = 2;
constexpr int kBuildingBytes = 1 + 2 + 1 + 1;
constexpr int kResearchBytes = 2 + 2 + 2;
constexpr int kTimerBytes = 1 + 2 + 4;
constexpr int kPropertyBytes = 2 + 4;
constexpr int kWornBytes = 4 + 1 + 1 + 1;
constexpr int kGemBytes = 2;
constexpr int kGoodsBytes = 2 + 4;
constexpr int kStoredBytes = 4 + 1 + 1;
constexpr int kEffectBytes = 2 + 1 + 1 + 4 + 4 + 2 + 4;
constexpr int kEffectPropertyBytes = 2;

// Crop keys of a farm's soils.
constexpr int kEmptySoil = 12014;

// An equipment piece as the snapshot sends it after its id (and slot): level, gem count, gem ids; null when the
// body ends inside it.
CEquipInfo* readEquipment(CommandMessage* message, int equipmentId) {
    const int level = message->ReadByte();
    const long long gems = entriesOf(message, message->ReadByte(), kGemBytes, "gem");
    std::vector<int> gemIds;
    for (long long k = 0; k < gems; ++k)
        gemIds.push_back(message->ReadShort());
    if (message->CheckError()) return nullptr;
    CEquipInfo* equipment = new CEquipInfo(equipmentId, level);
    for (size_t k = 0; k < gemIds.size(); ++k)
        equipment->AddGem(static_cast<int>(k), gemIds[k]);
    return equipment;
}

// Reads the entries of a property list (int16 property id, float32 value), handing each complete one on.
template <class Take> void readPropertyList(CommandMessage* message, long long count, Take take) {
    for (long long p = 0; p < count; ++p) {
        const int id = message->ReadShort();
        const float value = message->ReadFloat();
        if (message->CheckError()) break;
        take(id, value);
    }
}

// A record's text field: the body's text cut to the field's size.
void copyText(char* field, size_t size, const std::string& text) {
    const size_t length = std::min(text.size(), size - 1);
    std::memcpy(field, text.data(), length);
    field[length] = '\0';
}

} // namespace

CDataInitNetModule* CDataInitNetModule::GetSharedInstance() {
    if (!g_instance) {
        g_instance = new CDataInitNetModule();
        g_instance->init();
    }
    return g_instance;
}

void CDataInitNetModule::DestroyInstance() {
    CDataInitNetModule* module = g_instance;
    g_instance = nullptr;
    if (module) module->release();
}

bool CDataInitNetModule::HasSharedInstance() {
    return g_instance != nullptr;
}

CDataInitNetModule::~CDataInitNetModule() {
    if (CFriendInfoDataManage* friends = own()->GetPlayFriendDataPointer())
        if (friends->delegate == this) friends->delegate = nullptr;
    engine::Director::shared()->getScheduler()->unscheduleAllForTarget(this);
    SocketManage::forgetDelegate(this);
}

void CDataInitNetModule::IntoDealNetCommand() {
    SocketManage::Instance()->addDelegate(this);
}

void CDataInitNetModule::LeaveNetCommand() {
    SocketManage::Instance()->removeDelegate(this);
}

// ---- requests ----

void CDataInitNetModule::BeginRequestInfo() {
    switch (m_requestType) {
    case 1:
        m_outstanding = 1;
        {
            RequestFarmData();
            m_profilePending = false;
            const int owner = m_hub ? m_hub->GetPlayID() : own()->GetPlayID();
            const CGamePlayerInfoManage* profiles = own()->GetPlayerInfoDataPointer();
            if (profiles && profiles->GetPlayInfo(owner)) break;
            RequestPlayerInfo(owner);
            m_outstanding = 2;
            m_profilePending = true;
            break;
        }
    case 2:
        engine::log("==========请求主城场景初始化");
        m_outstanding = 2;
        RequestCitySceneData();
        RequestPlayerInfo(GeneralDataManage::GetIntance()->GetPlayID());
        m_profilePending = true;
        PetNetModule::GetsharedInstance()->CTS_RequestPetData();
        break;
    case 3:
        // The world map starts with an empty grid and no block received.
        if (CWorldMapManage* grid = own()->GetWorldMapManage()) grid->ResetWorldMapStatus();
        m_worldTimer = 0;
        scheduler()->scheduleSelector(engine::scheduleSelector(&CDataInitNetModule::updateTimer), this, kTimerInterval,
                                      false);
        break;
    default:
        break;
    }
}

void CDataInitNetModule::RequestFarmData() {
    const int owner = m_hub ? m_hub->GetPlayID() : GeneralDataManage::GetIntance()->GetPlayID();
    const int own = GeneralDataManage::GetIntance()->GetPlayID();
    NetModuleBase::sendCommand(4103, 1, OwnPlayerTargetID(), [&](CommandMessage& body) {
        body.WriteInt(owner);
        body.WriteInt(own);
    });
}

void CDataInitNetModule::RequestCitySceneData() {
    CustomIndicator::sharedInstance()->StartRunningWithoutText();
    const int player = own()->GetPlayID();
    NetModuleBase::sendCommand(4104, 1, OwnPlayerTargetID(), [player](CommandMessage& body) { body.WriteInt(player); });
}

void CDataInitNetModule::RequestPlayerInfo(int playerId) {
    NetModuleBase::sendCommand(4114, 20, OwnPlayerTargetID(), [playerId](CommandMessage& body) {
        body.WriteInt(1);
        body.WriteInt(playerId);
    });
}

void CDataInitNetModule::RequestAllianceInfo() {
    AllianceInfo info;
    if (CAllianceInfoDataManage::GetIntance()->GetAInfo(info) == 0) CheckRequestInfo();
}

void CDataInitNetModule::RequestFriendList() {
    CFriendInfoDataManage* friends = own()->GetPlayFriendDataPointer();
    if (friends) friends->delegate = this;
    FriendNetManage::GetsharedInstance()->IntoDealNetCommand();
    if (friends) friends->InitFriendList();
}

// ---- outcome ----

void CDataInitNetModule::CheckRequestInfo() {
    --m_outstanding;
    if (m_outstanding == 0) informDelegateSuccess();
}

void CDataInitNetModule::informDelegateSuccess() {
    if (m_requestType == 2) {
        RequestAllianceInfo();
        RequestFriendList();
        MoremoneyNetManage::GetsharedInstance()->IntoDealNetCommand();
        if (CMoreMoneyDataManage* recharge = own()->GetMoreMoneyDataManage()) recharge->InitRechargeInfoList();
    }
    engine::log("************informDelegateSuccess***************\n");
    if (!m_delegate) return;
    scheduler()->unscheduleSelector(engine::scheduleSelector(&CDataInitNetModule::updateTimer), this);
    m_delegate->GameDataInitComplete();
}

void CDataInitNetModule::informDelegateFailed() {
    if (m_delegate) m_delegate->GameDataInitError();
}

void CDataInitNetModule::informDelegateCreatePlayerComplete() {
    if (m_delegate) m_delegate->GameCreatePlayerComplete();
}

void CDataInitNetModule::updateTimer(float dt) {
    m_worldTimer += dt;
    if (m_worldTimer > 1) {
        m_worldTimer = 0;
        informDelegateSuccess();
    }
}

// ---- answers ----

void CDataInitNetModule::cmdHandle(CommandMessage* message) {
    if (!message) return;
    engine::log("DataInitNetModule 指令类型 cmd =%0x\n", message->Cmd());
    const unsigned int command = (static_cast<unsigned int>(message->Cmd()) << 16) | message->Action();
    switch (command) {
    case (4103u << 16) | 2:
        RequestFarmDataBack(message);
        break;
    case (4104u << 16) | 2:
        RequestCitySceneDataBack(message);
        CheckRequestInfo();
        break;
    case (4104u << 16) | 67:
        // The city module handles the answer itself while it is registered; handing it on too would bind twice.
        if (CityBuildingNetModule::IsRegistered()) break;
        CityBuildingNetModule::GetsharedInstance()->STC_BindFriendFacebook_Back(message);
        break;
    case (4113u << 16) | 6:
        RequestPlayerWorldPosBack(message);
        break;
    case (4114u << 16) | 21:
        RequestPlayerInfoBack(message);
        break;
    case (4114u << 16) | 4:
        CreatePlayerInfoBack(message);
        break;
    default:
        break;
    }
}

// ---- the farm, the profiles, the world positions, the new character ----

void CDataInitNetModule::RequestFarmDataBack(CommandMessage* message) {
    CFarmDataManage* farm = m_hub ? m_hub->GetFarmDataPointer() : nullptr;
    message->ReadInt();
    int cropKey = kEmptySoil, level = 1;
    const long long soils = entriesOf(message, message->ReadInt(), kSoilBytes, "soil");
    for (long long i = 0; i < soils; ++i) {
        FarmStruct soil;
        soil.soilId = message->ReadInt();
        soil.state = message->ReadByte();
        std::vector<int> visitors;
        if (soil.state == 1 || soil.state == 2) {
            cropKey = message->ReadShort();
            level = message->ReadShort();
            if (soil.state == 1) soil.startTime = message->ReadString();
            if (soil.state == 2) {
                const long long thieves = entriesOf(message, message->ReadInt(), kIdBytes, "farm visitor");
                for (long long k = 0; k < thieves; ++k)
                    visitors.push_back(message->ReadInt());
            }
        } else if (soil.state == 0) {
            cropKey = kEmptySoil;
        }
        if (message->CheckError()) break;
        soil.cropKey = cropKey;
        soil.level = level;
        if (!farm) continue;
        if (soil.state == 2) farm->AddFarmVisitList(soil.soilId, visitors);
        farm->AddFarmData(&soil);
    }
    const int tree = message->ReadByte();
    TYPE_MoneyTreeStatus treeStatus = MoneyTree_Ripe;
    if (tree == 0) {
        std::vector<int> waterers;
        const long long count = entriesOf(message, message->ReadInt(), kIdBytes, "money-tree visitor");
        for (long long k = 0; k < count; ++k)
            waterers.push_back(message->ReadInt());
        if (farm && !message->CheckError()) farm->AddFarmMoneyTree(waterers, nullptr);
        treeStatus = MoneyTree_Watering;
    } else if (tree == 1) {
        const std::string begin = message->ReadString();
        if (farm) farm->SetMoneyTreeBeginTime(begin.c_str());
        treeStatus = MoneyTree_CountDown;
    }
    if (farm) farm->SetMoneyTreeStatus(treeStatus);
    const std::string now = message->ReadString();
    own()->SetCurGameTime(now.c_str());
    const int activity = message->ReadInt();
    const int mining = message->ReadInt();
    if (farm) {
        farm->SetActivityAddValue(activity);
        farm->SetInMining(mining == 1);
    }
    CheckRequestInfo();
}

void CDataInitNetModule::RequestPlayerInfoBack(CommandMessage* message) {
    if (m_requestType == 3) return;
    GeneralDataManage* hub = own();
    CGamePlayerInfoManage* profiles = hub->GetPlayerInfoDataPointer();
    const long long count = entriesOf(message, message->ReadInt(), kProfileBytes, "profile");
    for (long long i = 0; i < count; ++i) {
        PlayerInfo info;
        PlayerInfoModule::ReadPlayerEntry(message, info);
        engine::log("name = %s", info.mName.c_str());
        if (message->CheckError()) break;
        if (info.playerID == hub->GetPlayID()) {
            if (const CCPlayerSceneData* city = hub->GetPlayerSceneDataPointer()) {
                info.cityStyle = IntegerPart(city->GetPlayerProperty(5025));
                info.flagStyle = IntegerPart(city->GetPlayerProperty(5026));
                info.cityState = IntegerPart(city->GetPlayerProperty(5020));
            }
            if (CLordDataManage* lord = hub->GetLordDataManagePointer())
                lord->SetPlayerStringProperty(5314, info.mName);
        }
        if (profiles) profiles->AddPlayInfo(&info);
    }
    if (m_profilePending) {
        m_profilePending = false;
        CheckRequestInfo();
    }
}

void CDataInitNetModule::RequestPlayerWorldPosBack(CommandMessage* message) {
    CGamePlayerInfoManage* profiles = own()->GetPlayerInfoDataPointer();
    const long long count = entriesOf(message, message->ReadInt(), kPositionBytes, "world position");
    for (long long i = 0; i < count; ++i) {
        const int player = message->ReadInt();
        const int x = message->ReadShort();
        const int y = message->ReadShort();
        if (message->CheckError()) break;
        if (profiles) profiles->SetPlayerCoordinate(player, x, y);
    }
    CheckRequestInfo();
}

void CDataInitNetModule::CreatePlayerInfoBack(CommandMessage* message) {
    if (message->ReadByte() != 1) {
        CustomAlertLayer::GetsharedInstance()->MessageTitleType(
            CCLocalizedString::SharedIntance()->GetCCLocalizedString("创建角色出错,请重试",
                                                                     "CDataInitNetModule创建角色出错,提示"),
            AlertTypeConfirm);
        CustomIndicator::sharedInstance()->StopRunning();
        return;
    }
    const std::string name = message->ReadString();
    engine::log("CDataInitNetModule::CreatePlayerInfoBack角色名字＝%s\n", name.c_str());
    const int camp = message->ReadByte();
    const int icon = message->ReadByte();
    const int x = message->ReadShort();
    const int y = message->ReadShort();
    GeneralDataManage* hub = own();
    CGamePlayerInfoManage* profiles = hub->GetPlayerInfoDataPointer();
    if (PlayerInfo* profile = profiles ? profiles->GetPlayInfo(hub->GetPlayID()) : nullptr) {
        profile->headIcon = icon;
        profile->camp = camp;
        profile->mName = name;
    }
    if (CLordDataManage* lord = hub->GetLordDataManagePointer()) {
        lord->SetPlayerStringProperty(5314, name);
        lord->CreateCamp(camp);
    }
    if (profiles) profiles->SetPlayerCoordinate(hub->GetPlayID(), x, y);
    informDelegateCreatePlayerComplete();
}

// ---- the city snapshot ----

void CDataInitNetModule::RequestCitySceneDataBack(CommandMessage* message) {
    InitBuildSceneData(message);
    InitLordInfoData(message);
    InitStorageInfoData(message);
    InitPropertyTimerData(message);
    InitMilitaryData(message);
    InitBusinessData(message);
    InitUpdateData(message);
    InitSellPassword(message);
    InitExStorageCount(message);
}

void CDataInitNetModule::InitBuildSceneData(CommandMessage* message) {
    GeneralDataManage* hub = own();
    CCPlayerSceneData* city = hub->GetPlayerSceneDataPointer();
    message->ReadByte();
    const std::string gameTime = message->ReadString();
    hub->SetCurGameTime(gameTime.c_str());
    const std::string systemTime = message->ReadString();
    hub->SetRemoteSystemTime(systemTime.c_str());
    if (!city) return;
    // Buildings of each city.
    const long long cities = entriesOf(message, message->ReadShort(), kCityBytes, "city");
    for (long long c = 0; c < cities && !message->CheckError(); ++c) {
        std::map<int, BuildStruct*> buildings;
        const long long count = entriesOf(message, message->ReadShort(), kBuildingBytes, "building");
        for (long long b = 0; b < count; ++b) {
            BuildStruct building;
            building.buildIndex = message->ReadByte();
            building.buildId = message->ReadShort();
            building.level = static_cast<short>(message->ReadByte());
            building.state = message->ReadByte();
            if (message->CheckError()) break;
            city->RelatePropertyModify(building.buildId, building.level, RelationType_Init);
            BuildStruct*& site = buildings[building.buildIndex];
            delete site;
            site = new BuildStruct(building);
        }
        city->InitPlayerCityInfo(static_cast<int>(c), buildings);
    }
    // Researches.
    const long long researches = entriesOf(message, message->ReadShort(), kResearchBytes, "research");
    for (long long t = 0; t < researches; ++t) {
        const int group = message->ReadShort();
        const int technic = message->ReadShort();
        const int level = message->ReadShort();
        if (message->CheckError()) break;
        TechnicInfo* info = new TechnicInfo();
        info->level = level;
        city->SetTechnicInfoList(new TechnicClass(group, technic), {{level, info}});
        city->RelatePropertyModify(technic, level, RelationType_Init);
    }
    // Work timers.
    const long long timers = entriesOf(message, message->ReadShort(), kTimerBytes, "work timer");
    for (long long w = 0; w < timers; ++w) {
        TimeStruct timer;
        timer.kind = message->ReadByte();
        if (timer.kind == TimeType_Build) {
            timer.firstId = message->ReadShort();
            timer.secondId = message->ReadByte();
            timer.thirdId = message->ReadByte();
            timer.level = message->ReadByte();
        } else if (timer.kind == TimeType_Research) {
            timer.firstId = message->ReadShort();
            timer.secondId = message->ReadShort();
            timer.level = message->ReadByte();
        } else if (timer.kind == TimeType_WallDefence) {
            timer.firstId = message->ReadShort();
            timer.count = message->ReadInt();
        }
        copyText(timer.startTime, sizeof timer.startTime, message->ReadString());
        timer.remaining = message->ReadInt();
        if (message->CheckError()) break;
        city->AddBuildTimeList(&timer);
    }
    // City properties.
    CRightUINewTypeDataManage* badges = hub->GetRightNewTypeData();
    CPetManager* pets = hub->GetPetManage();
    const long long properties = entriesOf(message, message->ReadShort(), kPropertyBytes, "city property");
    readPropertyList(message, properties, [&](int id, float value) {
        city->SetPlayerProperty(OperateType_Set, id, value);
        if (id == 5230 && value == 1 && badges) badges->setClientType(10002, 1);
        if (id == 5232 && value == 1 && badges) badges->setClientType(10009, 1);
        if (!pets) return;
        if (id == 5233) pets->SetCurPetMaxSize(IntegerPart(value));
        if (id == 5234) pets->SetGoldRecruitCount(IntegerPart(value));
        if (id == 5235) pets->SetRecruitDisCount(value);
        if (id == 5236) pets->SetTrainDisCount(value);
    });
}

void CDataInitNetModule::InitLordInfoData(CommandMessage* message) {
    GeneralDataManage* hub = own();
    CLordDataManage* lord = hub->GetLordDataManagePointer();
    if (!lord) return;
    const long long properties = entriesOf(message, message->ReadInt(), kPropertyBytes, "lord property");
    readPropertyList(message, properties,
                     [lord](int id, float value) { lord->SetPlayerProperty(OperateType_Set, id, value); });
    DataTracking::GetSharedInstance()->setAccountData(hub->GetPlayID(), IntegerPart(lord->GetPlayerProperty(5301)), "");
    lord->SetPlayerStringProperty(5314, message->ReadString());
    lord->SetBaseValue(0);
    const long long worn = entriesOf(message, message->ReadByte(), kWornBytes, "worn equipment");
    for (long long e = 0; e < worn; ++e) {
        const int equipmentId = message->ReadInt();
        const int slot = message->ReadByte();
        CEquipInfo* equipment = readEquipment(message, equipmentId);
        if (!equipment) break;
        if (!lord->AddEquipInfo(slot, equipment)) {
            // The lord's level is below what the piece needs: it is not worn, and not kept.
            engine::log("CDataInitNetModule: the lord cannot wear equipment %d in slot %d", equipmentId, slot);
            delete equipment;
        }
    }
}

void CDataInitNetModule::InitStorageInfoData(CommandMessage* message) {
    CStorageDataManage* storage = own()->GetPlayStorageDataPointer();
    if (!storage) return;
    const long long goods = entriesOf(message, message->ReadInt(), kGoodsBytes, "goods");
    for (long long g = 0; g < goods; ++g) {
        const int id = message->ReadShort();
        const int count = message->ReadInt();
        if (message->CheckError()) break;
        storage->AddGood(id, count);
    }
    const long long pieces = entriesOf(message, message->ReadInt(), kStoredBytes, "stored equipment");
    for (long long e = 0; e < pieces; ++e) {
        CEquipInfo* equipment = readEquipment(message, message->ReadInt());
        if (!equipment) break;
        storage->AddEquipFromNPC(equipment);
    }
    storage->refreshEquipCategory();
}

void CDataInitNetModule::InitPropertyTimerData(CommandMessage* message) {
    CPropertyTimerModule* timers = own()->GetProTimerPointer();
    if (!timers) return;
    const long long effects = entriesOf(message, message->ReadByte(), kEffectBytes, "timed effect");
    for (long long n = 0; n < effects; ++n) {
        auto* effect = new PropertyTimeStruct();
        effect->effectId = message->ReadShort();
        effect->store = message->ReadByte();
        const long long count = entriesOf(message, message->ReadByte(), kEffectPropertyBytes, "effect property");
        for (long long k = 0; k < count; ++k)
            effect->propertyIds.push_back(message->ReadShort());
        effect->activeValue = message->ReadInt();
        effect->restoreValue = message->ReadInt();
        effect->startTime = message->ReadString().substr(0, 25);
        effect->remainTime = message->ReadInt();
        if (message->CheckError()) {
            delete effect;
            break;
        }
        timers->AddTimerList(effect);
    }
}

void CDataInitNetModule::InitMilitaryData(CommandMessage* message) {
    CCMilitaryAffairsManager* troops = own()->GetMilitaryDataPointer();
    if (!troops) return;
    for (int armsClass = 5102; armsClass <= 5106; ++armsClass) {
        const int home = message->ReadInt();
        const int wall = message->ReadInt();
        if (message->CheckError()) break;
        troops->InitPlayerArms(armsClass, home, ArmsType_Home);
        troops->InitPlayerArms(armsClass, wall, ArmsType_Wall);
    }
    const long long properties = entriesOf(message, message->ReadByte(), kPropertyBytes, "troop property");
    readPropertyList(message, properties,
                     [troops](int id, float value) { troops->SetPlayerProperty(OperateType_Set, id, value); });
}

void CDataInitNetModule::InitBusinessData(CommandMessage* message) {
    CBusinessData* trade = own()->GetPlayBusinessDataPointer();
    const long long stops = entriesOf(message, message->ReadShort(), kIdBytes, "trade stop");
    if (stops == 0) return;
    auto* run = new BusinessInfo();
    run->cityCount = static_cast<int>(stops);
    for (long long n = 0; n < stops; ++n)
        run->stops.push_back(message->ReadInt());
    run->startTime = message->ReadString();
    run->duration = message->ReadInt();
    if (message->CheckError() || !trade) {
        delete run;
        return;
    }
    trade->AddNewBusinessInfo(run);
}

void CDataInitNetModule::InitUpdateData(CommandMessage* message) {
    const std::string date = message->ReadString();
    if (CCPlayerSceneData* city = own()->GetPlayerSceneDataPointer()) city->InitSmithTime(date.c_str());
}

void CDataInitNetModule::InitSellPassword(CommandMessage* message) {
    if (message->BytesLeft() <= 0) return;
    const std::string password = message->ReadString();
    if (message->CheckError()) return;
    if (CStorageDataManage* storage = own()->GetPlayStorageDataPointer()) storage->setSellPassword(password);
}

void CDataInitNetModule::InitExStorageCount(CommandMessage* message) {
    if (message->BytesLeft() <= 0) return;
    const int places = message->ReadInt();
    if (message->CheckError()) return;
    if (CStorageDataManage* storage = own()->GetPlayStorageDataPointer()) storage->setExStorageCount(places);
}

void CDataInitNetModule::aDataRetrieved(AllianceMessageMap& /*map*/) {
    CheckRequestInfo();
}

void CDataInitNetModule::aOperationDone(AllianceMessageMap& /*map*/) {}

void CDataInitNetModule::AddFriendBack(unsigned char /*result*/) {}
void CDataInitNetModule::DelFriendBack(unsigned char /*result*/) {}

void CDataInitNetModule::LoadFriendListBack(unsigned char /*result*/) {
    CheckRequestInfo();
}

void CDataInitNetModule::ValidateFriendBack(unsigned char /*result*/) {}
void CDataInitNetModule::LoadNeighborsListBack(unsigned char /*result*/) {}
void CDataInitNetModule::LoadEnemyListBack(unsigned char /*result*/) {}
void CDataInitNetModule::DelEnemyBack(unsigned char /*result*/) {}
