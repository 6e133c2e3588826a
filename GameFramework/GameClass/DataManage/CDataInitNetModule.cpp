#include "GameFramework/GameClass/DataManage/CDataInitNetModule.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <utility>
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

// How many entries of a count read from the body the reader may take: the count when the rest of the body can
// hold that many at `minBytes` each and nothing read before failed; otherwise -1, logged when the count is what
// does not fit. A count the body cannot back makes the whole answer a cut one rather than a loop over error values.
long long entriesOf(CommandMessage* message, long long count, int minBytes, const char* what) {
    if (message->CheckError()) return -1;
    const int left = message->BytesLeft();
    if (count < 0 || left < 0 || count > left / minBytes) {
        engine::log("CDataInitNetModule: %s count %lld does not fit the %d bytes left", what, count, left);
        return -1;
    }
    return count;
}

// The line of an answer that is not applied because it was cut short.
void logCut(CommandMessage* message, const char* what) {
    engine::log("CDataInitNetModule: the %s answer %d/%d is cut short; nothing is applied", what, message->Cmd(),
                message->Action());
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
constexpr int kArmsClasses = 5;

// Crop keys of a farm's soils.
constexpr int kEmptySoil = 12014;

// A record's text field: the body's text cut to the field's size.
void copyText(char* field, size_t size, const std::string& text) {
    const size_t length = std::min(text.size(), size - 1);
    std::memcpy(field, text.data(), length);
    field[length] = '\0';
}

// ---- the farm, as read before any of it is stored ----

struct FarmAnswer {
    struct Soil {
        FarmStruct record;
        std::vector<int> visitors;
    };
    std::vector<Soil> soils;
    int tree = 0;
    std::vector<int> waterers;
    std::string treeBegin;
    std::string now;
    int activity = 0;
    int mining = 0;
};

bool readFarm(CommandMessage* message, FarmAnswer& farm) {
    message->ReadInt();
    int cropKey = kEmptySoil, level = 1;
    const long long soils = entriesOf(message, message->ReadInt(), kSoilBytes, "soil");
    if (soils < 0) return false;
    for (long long i = 0; i < soils; ++i) {
        FarmAnswer::Soil soil;
        soil.record.soilId = message->ReadInt();
        soil.record.state = message->ReadByte();
        if (soil.record.state == 1 || soil.record.state == 2) {
            cropKey = message->ReadShort();
            level = message->ReadShort();
            if (soil.record.state == 1) soil.record.startTime = message->ReadString();
            if (soil.record.state == 2) {
                const long long thieves = entriesOf(message, message->ReadInt(), kIdBytes, "farm visitor");
                if (thieves < 0) return false;
                for (long long k = 0; k < thieves; ++k)
                    soil.visitors.push_back(message->ReadInt());
            }
        } else if (soil.record.state == 0) {
            cropKey = kEmptySoil;
        }
        if (message->CheckError()) return false;
        soil.record.cropKey = cropKey;
        soil.record.level = level;
        farm.soils.push_back(std::move(soil));
    }
    farm.tree = message->ReadByte();
    if (farm.tree == 0) {
        const long long count = entriesOf(message, message->ReadInt(), kIdBytes, "money-tree visitor");
        if (count < 0) return false;
        for (long long k = 0; k < count; ++k)
            farm.waterers.push_back(message->ReadInt());
    } else if (farm.tree == 1) {
        farm.treeBegin = message->ReadString();
    }
    farm.now = message->ReadString();
    farm.activity = message->ReadInt();
    farm.mining = message->ReadInt();
    return !message->CheckError();
}

// ---- the city snapshot, as read before any of it is stored ----

struct EquipmentEntry {
    int id = 0;
    int slot = 0;
    int level = 0;
    std::vector<int> gems;
};

struct CitySnapshot {
    // A: times, buildings of each city, researches, work timers, properties.
    std::string gameTime;
    std::string systemTime;
    std::vector<std::vector<BuildStruct>> cities;
    struct Research {
        int group, technic, level;
    };
    std::vector<Research> researches;
    std::vector<TimeStruct> timers;
    std::vector<std::pair<int, float>> cityProperties;
    // B: the lord.
    std::vector<std::pair<int, float>> lordProperties;
    std::string lordName;
    std::vector<EquipmentEntry> worn;
    // C: the storage.
    std::vector<std::pair<int, int>> goods;
    std::vector<EquipmentEntry> stored;
    // D: timed effects.
    std::vector<PropertyTimeStruct> effects;
    // E: troops at home and on the wall of each arms class, then properties.
    int arms[kArmsClasses][2] = {};
    std::vector<std::pair<int, float>> troopProperties;
    // F: a trade run (no stops: none).
    std::vector<int> tradeStops;
    std::string tradeStart;
    int tradeDuration = 0;
    // G to I.
    std::string smithDate;
    bool hasSellPassword = false;
    std::string sellPassword;
    bool hasExStorage = false;
    int exStorage = 0;
};

// An equipment piece after its id (and slot): level, gem count, gem ids.
bool readEquipment(CommandMessage* message, EquipmentEntry& piece) {
    piece.level = message->ReadByte();
    const long long gems = entriesOf(message, message->ReadByte(), kGemBytes, "gem");
    if (gems < 0) return false;
    for (long long k = 0; k < gems; ++k)
        piece.gems.push_back(message->ReadShort());
    return !message->CheckError();
}

// `count` equipment pieces: the id, the slot of a worn one, then the rest of the piece.
bool readPieces(CommandMessage* message, long long count, bool worn, std::vector<EquipmentEntry>& into) {
    if (count < 0) return false;
    for (long long e = 0; e < count; ++e) {
        EquipmentEntry piece;
        piece.id = message->ReadInt();
        if (worn) piece.slot = message->ReadByte();
        if (!readEquipment(message, piece)) return false;
        into.push_back(std::move(piece));
    }
    return !message->CheckError();
}

CEquipInfo* makeEquipment(const EquipmentEntry& piece) {
    CEquipInfo* equipment = new CEquipInfo(piece.id, piece.level);
    for (size_t k = 0; k < piece.gems.size(); ++k)
        equipment->AddGem(static_cast<int>(k), piece.gems[k]);
    return equipment;
}

// A property list of `count` entries (int16 property id, float32 value).
bool readPropertyList(CommandMessage* message, long long count, std::vector<std::pair<int, float>>& into) {
    if (count < 0) return false;
    for (long long p = 0; p < count; ++p) {
        const int id = message->ReadShort();
        into.emplace_back(id, message->ReadFloat());
    }
    return !message->CheckError();
}

bool readCity(CommandMessage* message, CitySnapshot& s) {
    message->ReadByte();
    s.gameTime = message->ReadString();
    s.systemTime = message->ReadString();
    const long long cities = entriesOf(message, message->ReadShort(), kCityBytes, "city");
    if (cities < 0) return false;
    for (long long c = 0; c < cities; ++c) {
        const long long count = entriesOf(message, message->ReadShort(), kBuildingBytes, "building");
        if (count < 0) return false;
        std::vector<BuildStruct> buildings;
        for (long long b = 0; b < count; ++b) {
            BuildStruct building;
            building.buildIndex = message->ReadByte();
            building.buildId = message->ReadShort();
            building.level = static_cast<short>(message->ReadByte());
            building.state = message->ReadByte();
            buildings.push_back(building);
        }
        s.cities.push_back(std::move(buildings));
    }
    const long long researches = entriesOf(message, message->ReadShort(), kResearchBytes, "research");
    if (researches < 0) return false;
    for (long long t = 0; t < researches; ++t) {
        const int group = message->ReadShort();
        const int technic = message->ReadShort();
        s.researches.push_back({group, technic, message->ReadShort()});
    }
    const long long timers = entriesOf(message, message->ReadShort(), kTimerBytes, "work timer");
    if (timers < 0) return false;
    for (long long w = 0; w < timers && !message->CheckError(); ++w) {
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
        s.timers.push_back(timer);
    }
    return readPropertyList(message, entriesOf(message, message->ReadShort(), kPropertyBytes, "city property"),
                            s.cityProperties);
}

bool readLord(CommandMessage* message, CitySnapshot& s) {
    if (!readPropertyList(message, entriesOf(message, message->ReadInt(), kPropertyBytes, "lord property"),
                          s.lordProperties))
        return false;
    s.lordName = message->ReadString();
    return readPieces(message, entriesOf(message, message->ReadByte(), kWornBytes, "worn equipment"), true, s.worn);
}

bool readStorage(CommandMessage* message, CitySnapshot& s) {
    const long long goods = entriesOf(message, message->ReadInt(), kGoodsBytes, "goods");
    if (goods < 0) return false;
    for (long long g = 0; g < goods; ++g) {
        const int id = message->ReadShort();
        s.goods.emplace_back(id, message->ReadInt());
    }
    return readPieces(message, entriesOf(message, message->ReadInt(), kStoredBytes, "stored equipment"), false,
                      s.stored);
}

bool readEffects(CommandMessage* message, CitySnapshot& s) {
    const long long effects = entriesOf(message, message->ReadByte(), kEffectBytes, "timed effect");
    if (effects < 0) return false;
    for (long long n = 0; n < effects; ++n) {
        PropertyTimeStruct effect;
        effect.effectId = message->ReadShort();
        effect.store = message->ReadByte();
        const long long count = entriesOf(message, message->ReadByte(), kEffectPropertyBytes, "effect property");
        if (count < 0) return false;
        for (long long k = 0; k < count; ++k)
            effect.propertyIds.push_back(message->ReadShort());
        effect.activeValue = message->ReadInt();
        effect.restoreValue = message->ReadInt();
        effect.startTime = message->ReadString().substr(0, 25);
        effect.remainTime = message->ReadInt();
        s.effects.push_back(std::move(effect));
    }
    return !message->CheckError();
}

bool readTroops(CommandMessage* message, CitySnapshot& s) {
    for (auto& counts : s.arms) {
        counts[0] = message->ReadInt();
        counts[1] = message->ReadInt();
    }
    return readPropertyList(message, entriesOf(message, message->ReadByte(), kPropertyBytes, "troop property"),
                            s.troopProperties);
}

bool readTrade(CommandMessage* message, CitySnapshot& s) {
    const long long stops = entriesOf(message, message->ReadShort(), kIdBytes, "trade stop");
    if (stops <= 0) return stops == 0;
    for (long long n = 0; n < stops; ++n)
        s.tradeStops.push_back(message->ReadInt());
    s.tradeStart = message->ReadString();
    s.tradeDuration = message->ReadInt();
    return !message->CheckError();
}

bool readSmithy(CommandMessage* message, CitySnapshot& s) {
    s.smithDate = message->ReadString();
    return !message->CheckError();
}

// Sections H and I are there only when bytes remain.
bool readSellPassword(CommandMessage* message, CitySnapshot& s) {
    if (message->BytesLeft() <= 0) return !message->CheckError();
    s.hasSellPassword = true;
    s.sellPassword = message->ReadString();
    return !message->CheckError();
}

bool readExStorage(CommandMessage* message, CitySnapshot& s) {
    if (message->BytesLeft() <= 0) return !message->CheckError();
    s.hasExStorage = true;
    s.exStorage = message->ReadInt();
    return !message->CheckError();
}

// ---- the city snapshot applied to the own hub, section by section ----

void applyCity(const CitySnapshot& s) {
    GeneralDataManage* hub = own();
    hub->SetCurGameTime(s.gameTime.c_str());
    hub->SetRemoteSystemTime(s.systemTime.c_str());
    CCPlayerSceneData* city = hub->GetPlayerSceneDataPointer();
    if (!city) return;
    for (size_t c = 0; c < s.cities.size(); ++c) {
        std::map<int, BuildStruct*> buildings;
        for (const BuildStruct& building : s.cities[c]) {
            city->RelatePropertyModify(building.buildId, building.level, RelationType_Init);
            BuildStruct*& site = buildings[building.buildIndex];
            delete site;
            site = new BuildStruct(building);
        }
        city->InitPlayerCityInfo(static_cast<int>(c), buildings);
    }
    for (const CitySnapshot::Research& research : s.researches) {
        TechnicInfo* info = new TechnicInfo();
        info->level = research.level;
        city->SetTechnicInfoList(new TechnicClass(research.group, research.technic), {{research.level, info}});
        city->RelatePropertyModify(research.technic, research.level, RelationType_Init);
    }
    for (const TimeStruct& timer : s.timers)
        city->AddBuildTimeList(&timer);
    CRightUINewTypeDataManage* badges = hub->GetRightNewTypeData();
    CPetManager* pets = hub->GetPetManage();
    for (const auto& [id, value] : s.cityProperties) {
        city->SetPlayerProperty(OperateType_Set, id, value);
        if (id == 5230 && value == 1 && badges) badges->setClientType(10002, 1);
        if (id == 5232 && value == 1 && badges) badges->setClientType(10009, 1);
        if (!pets) continue;
        if (id == 5233) pets->SetCurPetMaxSize(IntegerPart(value));
        if (id == 5234) pets->SetGoldRecruitCount(IntegerPart(value));
        if (id == 5235) pets->SetRecruitDisCount(value);
        if (id == 5236) pets->SetTrainDisCount(value);
    }
}

void applyLord(const CitySnapshot& s) {
    GeneralDataManage* hub = own();
    CLordDataManage* lord = hub->GetLordDataManagePointer();
    if (!lord) return;
    for (const auto& [id, value] : s.lordProperties)
        lord->SetPlayerProperty(OperateType_Set, id, value);
    DataTracking::GetSharedInstance()->setAccountData(hub->GetPlayID(), IntegerPart(lord->GetPlayerProperty(5301)), "");
    lord->SetPlayerStringProperty(5314, s.lordName);
    lord->SetBaseValue(0);
    for (const EquipmentEntry& piece : s.worn) {
        CEquipInfo* equipment = makeEquipment(piece);
        if (!lord->AddEquipInfo(piece.slot, equipment)) {
            // The lord's level is below what the piece needs: it is not worn, and not kept.
            engine::log("CDataInitNetModule: the lord cannot wear equipment %d in slot %d", piece.id, piece.slot);
            delete equipment;
        }
    }
}

void applyStorage(const CitySnapshot& s) {
    CStorageDataManage* storage = own()->GetPlayStorageDataPointer();
    if (!storage) return;
    for (const auto& [id, count] : s.goods)
        storage->AddGood(id, count);
    for (const EquipmentEntry& piece : s.stored)
        storage->AddEquipFromNPC(makeEquipment(piece));
    storage->refreshEquipCategory();
}

void applyEffects(const CitySnapshot& s) {
    CPropertyTimerModule* timers = own()->GetProTimerPointer();
    if (!timers) return;
    for (const PropertyTimeStruct& effect : s.effects)
        timers->AddTimerList(new PropertyTimeStruct(effect));
}

void applyTroops(const CitySnapshot& s) {
    CCMilitaryAffairsManager* troops = own()->GetMilitaryDataPointer();
    if (!troops) return;
    for (int i = 0; i < kArmsClasses; ++i) {
        troops->InitPlayerArms(5102 + i, s.arms[i][0], ArmsType_Home);
        troops->InitPlayerArms(5102 + i, s.arms[i][1], ArmsType_Wall);
    }
    for (const auto& [id, value] : s.troopProperties)
        troops->SetPlayerProperty(OperateType_Set, id, value);
}

void applyTrade(const CitySnapshot& s) {
    CBusinessData* trade = own()->GetPlayBusinessDataPointer();
    if (s.tradeStops.empty() || !trade) return;
    auto* run = new BusinessInfo();
    run->cityCount = static_cast<int>(s.tradeStops.size());
    run->stops = s.tradeStops;
    run->startTime = s.tradeStart;
    run->duration = s.tradeDuration;
    trade->AddNewBusinessInfo(run);
}

void applySmithy(const CitySnapshot& s) {
    if (CCPlayerSceneData* city = own()->GetPlayerSceneDataPointer()) city->InitSmithTime(s.smithDate.c_str());
}

void applySellPassword(const CitySnapshot& s) {
    if (!s.hasSellPassword) return;
    if (CStorageDataManage* storage = own()->GetPlayStorageDataPointer()) storage->setSellPassword(s.sellPassword);
}

void applyExStorage(const CitySnapshot& s) {
    if (!s.hasExStorage) return;
    if (CStorageDataManage* storage = own()->GetPlayStorageDataPointer()) storage->setExStorageCount(s.exStorage);
}

// One section of the snapshot read on its own and applied when it was read whole.
void takeSection(CommandMessage* message, bool (*read)(CommandMessage*, CitySnapshot&),
                 void (*apply)(const CitySnapshot&), const char* what) {
    CitySnapshot section;
    if (read(message, section))
        apply(section);
    else
        engine::log("CDataInitNetModule: the city snapshot's %s section is cut short; it is not applied", what);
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
        // A snapshot that cannot be read fails the request: the city hub was emptied for it, and entering an
        // empty city would show the player a city without buildings. The delegate may destroy this module.
        if (!RequestCitySceneDataBack(message)) {
            informDelegateFailed();
            return;
        }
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
    FarmAnswer answer;
    if (readFarm(message, answer)) {
        CFarmDataManage* farm = m_hub ? m_hub->GetFarmDataPointer() : nullptr;
        if (farm) {
            for (const FarmAnswer::Soil& soil : answer.soils) {
                if (soil.record.state == 2) farm->AddFarmVisitList(soil.record.soilId, soil.visitors);
                farm->AddFarmData(&soil.record);
            }
        }
        TYPE_MoneyTreeStatus treeStatus = MoneyTree_Ripe;
        if (answer.tree == 0) {
            if (farm) farm->AddFarmMoneyTree(answer.waterers, nullptr);
            treeStatus = MoneyTree_Watering;
        } else if (answer.tree == 1) {
            if (farm) farm->SetMoneyTreeBeginTime(answer.treeBegin.c_str());
            treeStatus = MoneyTree_CountDown;
        }
        if (farm) farm->SetMoneyTreeStatus(treeStatus);
        own()->SetCurGameTime(answer.now.c_str());
        if (farm) {
            farm->SetActivityAddValue(answer.activity);
            farm->SetInMining(answer.mining == 1);
        }
    } else {
        logCut(message, "farm");
    }
    // A cut answer still ends its part of the request, as the whole one does.
    CheckRequestInfo();
}

void CDataInitNetModule::RequestPlayerInfoBack(CommandMessage* message) {
    if (m_requestType == 3) return;
    GeneralDataManage* hub = own();
    CGamePlayerInfoManage* profiles = hub->GetPlayerInfoDataPointer();
    const long long count = entriesOf(message, message->ReadInt(), kProfileBytes, "profile");
    std::vector<PlayerInfo> entries;
    if (count < 0 || !PlayerInfoModule::ReadPlayerEntries(message, static_cast<int>(count), entries)) {
        logCut(message, "profile");
        entries.clear();
    }
    for (PlayerInfo& info : entries) {
        engine::log("name = %s", info.mName.c_str());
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
    struct Position {
        int player, x, y;
    };
    std::vector<Position> positions;
    const long long count = entriesOf(message, message->ReadInt(), kPositionBytes, "world position");
    for (long long i = 0; i < count; ++i) {
        const int player = message->ReadInt();
        const int x = message->ReadShort();
        positions.push_back({player, x, message->ReadShort()});
    }
    if (count < 0 || message->CheckError()) {
        logCut(message, "world position");
    } else if (CGamePlayerInfoManage* profiles = own()->GetPlayerInfoDataPointer()) {
        for (const Position& p : positions)
            profiles->SetPlayerCoordinate(p.player, p.x, p.y);
    }
    CheckRequestInfo();
}

void CDataInitNetModule::CreatePlayerInfoBack(CommandMessage* message) {
    // A refusal, or a creation answer cut short, creates nothing: the player may try again.
    const auto refused = [] {
        CustomAlertLayer::GetsharedInstance()->MessageTitleType(
            CCLocalizedString::SharedIntance()->GetCCLocalizedString("创建角色出错,请重试",
                                                                     "CDataInitNetModule创建角色出错,提示"),
            AlertTypeConfirm);
        CustomIndicator::sharedInstance()->StopRunning();
    };
    if (message->ReadByte() != 1) {
        refused();
        return;
    }
    const std::string name = message->ReadString();
    const int camp = message->ReadByte();
    const int icon = message->ReadByte();
    const int x = message->ReadShort();
    const int y = message->ReadShort();
    if (message->CheckError()) {
        logCut(message, "character creation");
        refused();
        return;
    }
    engine::log("CDataInitNetModule::CreatePlayerInfoBack角色名字＝%s\n", name.c_str());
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

bool CDataInitNetModule::RequestCitySceneDataBack(CommandMessage* message) {
    CitySnapshot s;
    const bool whole = readCity(message, s) && readLord(message, s) && readStorage(message, s) &&
                       readEffects(message, s) && readTroops(message, s) && readTrade(message, s) &&
                       readSmithy(message, s) && readSellPassword(message, s) && readExStorage(message, s);
    if (!whole) {
        logCut(message, "city snapshot");
        return false;
    }
    applyCity(s);
    applyLord(s);
    applyStorage(s);
    applyEffects(s);
    applyTroops(s);
    applyTrade(s);
    applySmithy(s);
    applySellPassword(s);
    applyExStorage(s);
    return true;
}

void CDataInitNetModule::InitBuildSceneData(CommandMessage* message) {
    takeSection(message, readCity, applyCity, "city");
}

void CDataInitNetModule::InitLordInfoData(CommandMessage* message) {
    takeSection(message, readLord, applyLord, "lord");
}

void CDataInitNetModule::InitStorageInfoData(CommandMessage* message) {
    takeSection(message, readStorage, applyStorage, "storage");
}

void CDataInitNetModule::InitPropertyTimerData(CommandMessage* message) {
    takeSection(message, readEffects, applyEffects, "timed effect");
}

void CDataInitNetModule::InitMilitaryData(CommandMessage* message) {
    takeSection(message, readTroops, applyTroops, "troop");
}

void CDataInitNetModule::InitBusinessData(CommandMessage* message) {
    takeSection(message, readTrade, applyTrade, "trade run");
}

void CDataInitNetModule::InitUpdateData(CommandMessage* message) {
    takeSection(message, readSmithy, applySmithy, "smithy");
}

void CDataInitNetModule::InitSellPassword(CommandMessage* message) {
    takeSection(message, readSellPassword, applySellPassword, "sell lock");
}

void CDataInitNetModule::InitExStorageCount(CommandMessage* message) {
    takeSection(message, readExStorage, applyExStorage, "extra storage");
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
