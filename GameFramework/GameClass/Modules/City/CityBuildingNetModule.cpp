/*
 * Sends the city's requests to the server and applies the replies to the local model: buildings,
 * research, wall defences, protected resources, the smithy's offer and the Facebook binding.
 * Requests sent through request() raise the busy indicator, and the handler of the matching reply
 * takes it down, also on a refusal. cmdHandle picks the handler by action number. A handler reads
 * the details of a successful reply before it changes the model and drops the reply when they are
 * cut short. Costs, timers and goods are then adjusted locally, and the screens concerned are
 * refreshed if they are open.
 */
#include "GameFramework/GameClass/Modules/City/CityBuildingNetModule.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

#include "Engine/Log.h"
#include "Framework/NetworkFramework/SocketConn/SocketManage.h"
#include "GameFramework/GameClass/DataManage/BuildKey.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/DataManage/OwnPlayerID.h"
#include "GameFramework/GameClass/DataManage/T_PrimaryKey.h"
#include "GameFramework/GameClass/DataManage/TaskDataProvideModule.h"
#include "GameFramework/GameClass/GamePlayer/ModuleManager.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/City/CCBuildSceneModule.h"
#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"
#include "GameFramework/GameClass/Modules/City/CityBuildViewConnect.h"
#include "GameFramework/GameClass/Modules/Login/CAccountBindData.h"
#include "GameFramework/GameMapLayer/CityMap/CCityMapOperate.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Lord/CPropertyTimerModule.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageModule.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BlacksmithLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/CityWallLayer/CityWallLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/InstitueLayer/InstitueLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/MilitaryCenterLayer/MilitaryCenterLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/ShopLayer/UseItemLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/WarehouseLayer/ResourceProtectLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "GameFramework/GameLayer/LoginLayer/AccountBindLayer.h"
#include "Platform/Android/AppsFlyerTracking.h"
#include "Platform/Android/GoogleAchievements.h"

namespace {

CityBuildingNetModule* g_module = nullptr;

constexpr unsigned short kGroup = CityBuildingNetModule::kCommand;
constexpr int kTownHall = 1001;
constexpr int kWall = 1002;
constexpr int kCityLevel = 5010;
constexpr int kCivilization = 5011;
constexpr int kQueueSlots = 5014;
constexpr int kWallDefences = 5107;
constexpr int kInteriorGroup = 11100;
constexpr int kMoveItem = 20124;
constexpr int kRefreshItem = 24109;
// Either item running counts as an extended building queue in buildQueueFree, and both are offered
// when neither runs.
const int kQueueItems[] = {22101, 22106};
constexpr int kSilver = 0;
// A protected amount is kept 30 ids above its resource, so a reply about property 5031 also
// changes 5001.
constexpr int kProtectedOffset = 30;
// The start text a record keeps.
constexpr std::size_t kStartTextMax = 25;
const char kBuildSound[] = "Sound_Android/build.ogg";
const char kSpeedUpSound[] = "Sound_Android/use_buff.ogg";
const char kResearchSound[] = "Sound_Android/research.ogg";

GeneralDataManage* hub() {
    return GeneralDataManage::GetIntance();
}

CCPlayerSceneData* city() {
    return hub()->GetPlayerSceneDataPointer();
}

int shownCity() {
    return CityBuildViewConnect::GetsharedInstance()->GetCurSceneCityIndex();
}

int playerId() {
    return hub()->GetPlayID();
}

// Whoever raises the indicator relies on a reply handler to call idle(), so a new request made
// through request() needs a handler that does so on each of its paths.
void busy() {
    CustomIndicator::sharedInstance()->StartRunningWithoutText();
}

void idle() {
    CustomIndicator::sharedInstance()->StopRunning();
}

const char* localized(const char* key) {
    return CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, "");
}

void alert(const char* key) {
    CustomAlertLayer::GetsharedInstance()->MessageTitleType(localized(key), AlertTypeConfirm);
}

template <class Screen> Screen* openScreen(int tag) {
    // The result is null both when nothing is open under the tag and when the layer there is of
    // another class, so callers need a single test.
    return dynamic_cast<Screen*>(GeneralLayerManager::getInstance()->GetUILayerByTag(tag));
}

// The key names a configuration row by id and level. Costs stand in the row of the level to be
// reached: an upgrade from 4 to 5 is paid from row 5.
BuildKey levelRow(int id, int level) {
    BuildKey key;
    key.id = id;
    key.level = level;
    return key;
}

void copyStartText(char (&to)[26], const std::string& from) {
    // strncpy writes no terminator when the text fills the limit. Zeroing all 26 bytes and copying
    // at most 25 keeps the last one zero; a text of 30 characters keeps its first 25.
    std::memset(to, 0, sizeof to);
    std::strncpy(to, from.c_str(), kStartTextMax);
}

// Adds a timer of the kind as a reply reports it: its ids, level or count, start text and full duration.
void addTimer(int kind, int first, int second, int third, int levelOrCount, const std::string& start, int duration) {
    // For a building the second and third ids are the city index and the build index, the same
    // pair that the cancel and speed-up replies use to find the timer again.
    TimeStruct timer;
    timer.kind = kind;
    timer.firstId = first;
    timer.secondId = second;
    timer.thirdId = third;
    if (kind == TimeType_WallDefence)
        timer.count = levelOrCount;
    else
        timer.level = levelOrCount;
    copyStartText(timer.startTime, start);
    timer.remaining = duration;
    city()->AddBuildTimeList(&timer);
}

// A remaining time less the seconds taken off, held within the int range.
int lessSeconds(int remaining, int seconds) {
    // The subtraction is done in 64 bits because the seconds come from the server and could
    // overflow an int. The result is not held at zero: 600 less 900 leaves -300.
    const long long left = static_cast<long long>(remaining) - seconds;
    return static_cast<int>(
        std::clamp<long long>(left, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void logCutShort(const CommandMessage* message) {
    engine::log("CityBuildingNetModule: reply 4104/%d is cut short; it is ignored", message->Action());
}

// Whether a reply lacks some of what was read from it; logged when it does.
bool cutShort(const CommandMessage* message) {
    // This is asked after the reads, not before them, so values already read must not be used
    // until it has returned false.
    if (!message->CheckError()) return false;
    logCutShort(message);
    return true;
}

// Whether the bytes left can hold `count` entries of `entryBytes` each (a negative count never fits).
bool countFits(const CommandMessage* message, int count, int entryBytes) {
    // Dividing the bytes left avoids the overflow that count * entryBytes could have with a huge
    // count. With 20 bytes left and entries of 4, a count of 5 fits and 6 does not.
    return count >= 0 && count <= message->BytesLeft() / entryBytes;
}

void addProperty(int id, double delta) {
    city()->SetPlayerProperty(OperateType_Add, id, delta);
}

void spendMoney(int kind, int amount) {
    // When the task data module is not there, the spending is skipped and the rest of the reply
    // still applies.
    if (TaskDataProvideModule* money = hub()->GetTaskDataProvideModulePointer()) money->UseMoney(kind, amount);
}

void consumeGoods(int goodsId, int count) {
    if (CStorageModule* storage = ModuleManager::GetInstance()->GetStorageModule())
        storage->ComsumeGoods(goodsId, count);
}

// The achievement of a building's fifth, tenth, thirtieth and fiftieth level, reached from the level before.
void unlockLevelAchievement(const char* prefix, int levelBefore) {
    // The suffix is the level being reached: the prefix GA_WALL_ with a level before of 9 gives
    // GA_WALL_10. For other levels the function returns before anything is unlocked.
    const char* suffix = nullptr;
    switch (levelBefore) {
    case 4:
        suffix = "5";
        break;
    case 9:
        suffix = "10";
        break;
    case 29:
        suffix = "30";
        break;
    case 49:
        suffix = "50";
        break;
    default:
        return;
    }
    GoogleAchievements::GetSharedInstance()->UnlockGoolgeAchievements(
        LocalDataManage::GetIntance()->GetAchievementRankID(std::string(prefix) + suffix));
}

// Busy, then a request whose body the writer fills.
template <class WriteBody> void request(unsigned short action, WriteBody writeBody) {
    busy();
    // The writers passed in capture their callers' locals by reference, so they must have run by
    // the time sendCommand returns.
    NetModuleBase::sendCommand(kGroup, action, OwnPlayerTargetID(), writeBody);
}

// Busy, then int player id, byte city index, byte build index and what `more` adds.
template <class WriteMore> void siteRequest(unsigned short action, const BuildStruct* record, WriteMore more) {
    // The city index is taken from the view connection at the moment of the request, so a site
    // request concerns the city on show then.
    const int cityIndex = shownCity();
    request(action, [&](CommandMessage& body) {
        // The order and width of these fields are the layout of the message; extra fields go after
        // them through `more`.
        body.WriteInt(playerId());
        body.WriteByte(static_cast<char>(cityIndex));
        body.WriteByte(static_cast<char>(record->buildIndex));
        more(body);
    });
}

void siteRequest(unsigned short action, const BuildStruct* record) {
    siteRequest(action, record, [](CommandMessage&) {});
}

// Busy, then int player id.
void playerRequest(unsigned short action) {
    request(action, [](CommandMessage& body) { body.WriteInt(playerId()); });
}

// Busy, then int player id, byte option, byte money kind.
void speedUpRequest(unsigned short action, SpeedUpType option, int moneyKind) {
    request(action, [&](CommandMessage& body) {
        body.WriteInt(playerId());
        body.WriteByte(static_cast<char>(option));
        body.WriteByte(static_cast<char>(moneyKind));
    });
}

// Busy, then int player id, short defence kind, int count.
void defenceRequest(unsigned short action, int kind, int count) {
    request(action, [&](CommandMessage& body) {
        body.WriteInt(playerId());
        body.WriteShort(static_cast<short>(kind));
        body.WriteInt(count);
    });
}

void refreshAccountBinding() {
    // With the screen closed there is nothing to do: the new state is already in the binding data.
    if (AccountBindLayer* screen = openScreen<AccountBindLayer>(kTagAccountBindLayer)) screen->refreshview();
}

void refreshBlacksmith() {
    if (BlacksmithLayer* screen = openScreen<BlacksmithLayer>(kTagBlacksmithLayer)) screen->STC_RefeshEquipBack();
}

} // namespace

CityBuildingNetModule* CityBuildingNetModule::GetsharedInstance() {
    // InitData runs only when the module has just been made; later calls return the same object.
    if (!g_module) {
        sharedNetModule(g_module);
        g_module->InitData();
    }
    return g_module;
}

void CityBuildingNetModule::DestroyInstance() {
    destroyNetModule(g_module);
}

bool CityBuildingNetModule::IsRegistered() {
    // Asking does not create the module. The search then compares base class pointers, since the
    // socket manager's list holds delegates and not modules of this class.
    if (!g_module) return false;
    const std::vector<CmdHandleDelegate*>& delegates = SocketManage::Instance()->getDelegates();
    return std::find(delegates.begin(), delegates.end(), static_cast<CmdHandleDelegate*>(g_module)) != delegates.end();
}

void CityBuildingNetModule::InitData() {
    m_sceneModule = ModuleManager::GetInstance()->GetBuildSceneModule();
}

CCBuildSceneModule* CityBuildingNetModule::sceneModule() {
    // The pointer is fetched anew for each use and not taken from InitData, so a scene module made
    // or replaced since then is picked up. It can be null, which the callers test.
    m_sceneModule = ModuleManager::GetInstance()->GetBuildSceneModule();
    return m_sceneModule;
}

void CityBuildingNetModule::cmdHandle(CommandMessage* message) {
    if (!message) return;
    engine::log("CityBuildingNetModule 指令类型 cmd =%0x\n", message->Cmd());
    // Commands of other groups are dropped here, after they were logged.
    if (message->Cmd() != kGroup) return;
    // A reply carries the number of its request plus one: 3 is answered by 4, 16 by 17, 85 by 86.
    // Action 38 stands apart, as no request here is numbered 37.
    switch (message->Action()) {
    case 4:
        BuildBuildingBack(message);
        break;
    case 6:
        UpgradeBuildingBack(message);
        break;
    case 8:
        BackoutBuildingBack(message);
        break;
    case 10:
        CancelUpgradeBack(message);
        break;
    case 12:
        SpeedUpBuildingBack(message);
        break;
    case 14:
        StudyTechnicBack(message);
        break;
    case 17:
        SpeedUpStudyBack(message);
        break;
    case 19:
        CancelStudyBack(message);
        break;
    case 21:
        BuildWallDefenceBack(message);
        break;
    case 23:
        SpeedUpBuildWallDefenceBack(message);
        break;
    case 25:
        CancelBuildWallDefenceBack(message);
        break;
    case 27:
        BackoutWallDefenceBack(message);
        break;
    case 29:
        MainCityUpgradeBack(message);
        break;
    case 35:
        RefreshSmithTimeBack(message);
        break;
    case 38:
        ServerAddResource(message);
        break;
    case 54:
        SendSafeResourceBack(message);
        break;
    case 57:
        STC_DeleteBindFacebook_Back(message);
        break;
    case 65:
        STC_FriendFaceBookID_Back(message);
        break;
    case 67:
        STC_BindFriendFacebook_Back(message);
        break;
    case 69:
        STC_RequestEquipList_Back(message);
        break;
    case 71:
        STC_RefreshEquip_Back(message);
        break;
    case 73:
        STC_BuyEquipFromSmithBack(message);
        break;
    case 86:
        MoveBuildingBack(message);
        break;
    default:
        break;
    }
}

// ---- buildings: requests ----

bool CityBuildingNetModule::buildQueueFree() {
    int vipSlots = 0;
    hub()->GetVipBonusData(VIP_Bonus_BuildQueue, vipSlots);
    // One slot of the city's own plus one from VIP makes two. With one building in progress the
    // test passes; with two the queue is full.
    const double slots = city()->GetPlayerProperty(kQueueSlots) + vipSlots;
    if (slots > city()->GetCurBuildingCount()) return true;

    bool extended = false;
    if (CPropertyTimerModule* effects = hub()->GetProTimerPointer()) {
        int running = 0;
        for (int item : kQueueItems)
            extended = extended || effects->PropertyInUse(item, running);
    }
    CustomAlertLayer* question = CustomAlertLayer::GetsharedInstance();
    // When an extension item is already running, the question offers to speed up the work in the
    // town hall; otherwise it offers the items that extend the queue.
    if (extended) {
        question->MessageTitleType(localized("建筑队列已满,是否加速建造?"), AlertTypeConfirmCancel);
        // The alert calls back into this module when OK is pressed; cancelling has no callback.
        question->setDelegateOKMethCancelMeth(
            this, engine::callfuncOSelector(&CityBuildingNetModule::openCityHallOKPressed), nullptr);
    } else {
        question->MessageTitleType(localized("建筑队列已满,是否使用道具扩充"), AlertTypeConfirmCancel);
        question->setDelegateOKMethCancelMeth(
            this, engine::callfuncOSelector(&CityBuildingNetModule::openUseItemOKPressed), nullptr);
        engine::log("建筑个数达到上限\n");
    }
    // False is returned at once, without waiting for the answer. The request is not sent later by
    // itself: the player has to start the building again.
    return false;
}

void CityBuildingNetModule::openCityHallOKPressed(engine::Object* /*sender*/) {
    // The town hall's record is needed because the queue is shown on its screen. If the shown city
    // has no building list or no town hall, pressing OK does nothing.
    CCPlayerSceneData::CityBuilds* buildings = city()->GetCityBuildsInfo(shownCity());
    if (!buildings) return;
    BuildStruct* hall = nullptr;
    for (const auto& site : *buildings)
        if (site.second && site.second->buildId == kTownHall) {
            hall = site.second;
            break;
        }
    if (!hall) return;
    GeneralLayerManager* screens = GeneralLayerManager::getInstance();
    MilitaryCenterLayer* queue = openScreen<MilitaryCenterLayer>(kTagMilitaryCenterLayer);
    if (!queue) {
        queue = MilitaryCenterLayer::create();
        screens->AddLayerOnTop(queue, 2, kTagMilitaryCenterLayer);
    }
    // A screen that was already open is handed the hall as well, not just a new one.
    queue->setBuildStruct(hall);
}

void CityBuildingNetModule::openUseItemOKPressed(engine::Object* /*sender*/) {
    UseItemLayer* items = openScreen<UseItemLayer>(kTagUseItemLayer);
    if (!items) {
        items = UseItemLayer::create();
        items->setMenuTouchPri(-138, true, true);
        GeneralLayerManager::getInstance()->AddLayerOnTop(items, 99, kTagUseItemLayer);
    }
    // Both extension items are listed, also on a use-item screen that was open before with
    // something else.
    items->setInfoByItem(std::vector<int>(std::begin(kQueueItems), std::end(kQueueItems)));
}

void CityBuildingNetModule::BuildBuilding(const BuildStruct* record) {
    if (!buildQueueFree() || !record) return;
    // The building id goes along because the site is still empty; the other site requests name a
    // standing building by its indexes alone.
    siteRequest(3, record, [record](CommandMessage& body) { body.WriteShort(static_cast<short>(record->buildId)); });
}

void CityBuildingNetModule::UpgradeBuilding(const BuildStruct* record) {
    // The record is tested first, so a null one does not raise the question about a full queue.
    if (!record || !buildQueueFree()) return;
    siteRequest(5, record);
}

void CityBuildingNetModule::BackoutBuilding(const BuildStruct* record) {
    // Demolishing, like cancelling and speeding up, does not ask for a free queue slot.
    if (record) siteRequest(7, record);
}

void CityBuildingNetModule::CancelUpgrade(const BuildStruct* record) {
    if (record) siteRequest(9, record);
}

void CityBuildingNetModule::SpeedUpBuilding(const BuildStruct* record, SpeedUpType option, int moneyKind) {
    if (!record) return;
    siteRequest(11, record, [&](CommandMessage& body) {
        body.WriteByte(static_cast<char>(option));
        body.WriteByte(static_cast<char>(moneyKind));
    });
}

void CityBuildingNetModule::MainCityUpgrade() {
    playerRequest(28);
}

void CityBuildingNetModule::MoveBuilding(int from, int to) {
    const int cityIndex = shownCity();
    request(85, [&](CommandMessage& body) {
        // Both sites travel as ints here, while the site requests write their build index as a
        // byte; the reply is read back as ints too.
        body.WriteInt(playerId());
        body.WriteByte(static_cast<char>(cityIndex));
        body.WriteInt(from);
        body.WriteInt(to);
    });
}

// ---- buildings: replies ----

void CityBuildingNetModule::BuildBuildingBack(CommandMessage* message) {
    if (message->ReadByte() == 1) {
        const int cityIndex = message->ReadByte();
        const int buildIndex = message->ReadByte();
        const int buildId = message->ReadShort();
        const std::string start = message->ReadString();
        const int duration = message->ReadInt();
        if (!cutShort(message)) {
            BuildStruct record;
            record.buildIndex = buildIndex;
            record.buildId = buildId;
            // A new building stands at level 0 with state 1 while its timer runs, and its costs
            // below come from the row of level 1.
            record.level = 0;
            record.state = 1;
            copyStartText(record.startTime, start);
            record.duration = duration;
            if (CCBuildSceneModule* module = sceneModule()) module->ModifyBuildAt(&record, BuildStatus_NewBuild);

            addTimer(TimeType_Build, buildId, cityIndex, buildIndex, 0, start, duration);

            const BuildKey costs = levelRow(buildId, 1);
            // The first argument charges by a building row and the second by a technic row; the
            // one not used is null.
            city()->ConsumePlayerRes(&costs, nullptr);
            playWAV(kBuildSound);
        }
    } else {
        alert("建筑新建筑失败!");
    }
    idle();
}

void CityBuildingNetModule::UpgradeBuildingBack(CommandMessage* message) {
    if (message->ReadByte() == 1) {
        const int cityIndex = message->ReadByte();
        const int buildIndex = message->ReadByte();
        const std::string start = message->ReadString();
        const int duration = message->ReadInt();
        if (!cutShort(message)) {
            if (BuildStruct* record = city()->GetCityBuildInfo(cityIndex, buildIndex)) {
                // The level and the id are copied before ModifyBuildAt, since the record may be
                // replaced by it. The costs, the timer and the achievements below use the copies.
                const int level = record->level;
                const int buildId = record->buildId;
                record->state = 1;
                if (CCBuildSceneModule* module = sceneModule()) module->ModifyBuildAt(record, BuildStatus_Upgrade);
                const BuildKey costs = levelRow(buildId, level + 1);
                city()->ConsumePlayerRes(&costs, nullptr);
                addTimer(TimeType_Build, buildId, cityIndex, buildIndex, level, start, duration);

                if (buildId == kTownHall) {
                    LocalDataManage* config = LocalDataManage::GetIntance();
                    // The leaderboard and the tracking get the level being built, level + 1, as
                    // soon as the server accepts the upgrade.
                    GoogleAchievements::GetSharedInstance()->SumitLeaderboard(
                        config->GetAchievementRankID("LB_LORD_CITY_HALL_LEVEL"), level + 1);
                    AppsFlyerTracking::GetSharedInstance()->AfTracking_Levelbuilding(level + 1);
                    unlockLevelAchievement("GA_CITY_HALL_", level);
                } else if (buildId == kWall) {
                    unlockLevelAchievement("GA_WALL_", level);
                }
            }
            // The sound follows any complete success reply, also when no record stands at that
            // site and nothing else was changed.
            playWAV(kBuildSound);
        }
    } else {
        alert("建筑升级失败!");
    }
    idle();
}

void CityBuildingNetModule::BackoutBuildingBack(CommandMessage* message) {
    if (message->ReadByte() == 1) {
        const int cityIndex = message->ReadByte();
        const int buildIndex = message->ReadByte();
        // A reply that is cut short gives a null record, so it takes the same path as a site
        // without a building: nothing changes but the indicator.
        BuildStruct* record = cutShort(message) ? nullptr : city()->GetCityBuildInfo(cityIndex, buildIndex);
        if (record) {
            const int level = record->level;
            LocalDataManage* config = LocalDataManage::GetIntance();
            // Civilization was awarded level by level, so it is taken back as a sum: for a
            // building of level 3 the awards of rows 1, 2 and 3.
            double points = 0;
            for (int n = 1; n <= level; ++n)
                points += config->GetAwardValue(n, kCivilization);
            // The properties tied to the building are taken off before the demolition below,
            // because the record must not be relied on after ModifyBuildAt.
            city()->RelatePropertyModify(record->buildId, level, RelationType_Remove);
            addProperty(kCivilization, -points);
            if (CCBuildSceneModule* module = sceneModule()) module->ModifyBuildAt(record, BuildStatus_Demolish);
        }
    } else {
        alert("拆除建筑失败!");
    }
    idle();
}

void CityBuildingNetModule::CancelUpgradeBack(CommandMessage* message) {
    if (message->ReadByte() == 1) {
        const int cityIndex = message->ReadByte();
        const int buildIndex = message->ReadByte();
        BuildStruct* record = cutShort(message) ? nullptr : city()->GetCityBuildInfo(cityIndex, buildIndex);
        if (record) {
            // The state returns to 0 and the timer is removed before the map is told, so that the
            // map finds the building already at rest. No resources are given back here.
            record->state = 0;
            if (TimeStruct* timer = city()->GetBuildTimeByTag(TimeType_Build, cityIndex, buildIndex))
                city()->RemoveBuildTime(timer);
            if (CCBuildSceneModule* module = sceneModule()) module->ModifyBuildAt(record, BuildStatus_CancelUpgrade);
        }
    } else {
        alert("取消建筑升级失败!");
    }
    idle();
}

void CityBuildingNetModule::SpeedUpBuildingBack(CommandMessage* message) {
    if (message->ReadByte() == 1) {
        const int cityIndex = message->ReadByte();
        const int buildIndex = message->ReadByte();
        // Here the seconds come before the money; the research and wall defence replies in
        // speedUpTimerBack have the two the other way round.
        const int seconds = message->ReadInt();
        const int money = message->ReadInt();
        const int kind = message->ReadByte();
        if (!cutShort(message)) {
            if (TimeStruct* timer = city()->GetBuildTimeByTag(TimeType_Build, cityIndex, buildIndex)) {
                // The timer is shortened but not ended here, even when nothing is left on it. The
                // money is spent only together with this change, so a missing timer costs nothing
                // locally.
                timer->remaining = lessSeconds(timer->remaining, seconds);
                spendMoney(kind, money);
            }
            playWAV(kSpeedUpSound);
        }
    } else {
        alert("加速建筑升级失败!");
    }
    idle();
}

void CityBuildingNetModule::MainCityUpgradeBack(CommandMessage* message) {
    if (message->ReadByte() == 1) {
        // The reply does not name the level, so it is worked out as the whole part of the local
        // one plus 1: 3 becomes 4.
        const int level = IntegerPart(city()->GetPlayerProperty(kCityLevel)) + 1;
        city()->SetPlayerProperty(OperateType_Set, kCityLevel, level);
        if (CCBuildSceneModule* module = sceneModule()) module->ModifyCityStatus(level);
        // The player's own profile holds a second copy of the level, which has to be kept equal to
        // the property.
        if (CGamePlayerInfoManage* profiles = hub()->GetPlayerInfoDataPointer())
            if (PlayerInfo* own = profiles->GetPlayInfo(playerId())) own->castleLevel = level;
    } else {
        alert("主城升级失败!");
    }
    idle();
}

void CityBuildingNetModule::MoveBuildingBack(CommandMessage* message) {
    // The indicator goes down first because this handler has several early returns.
    idle();
    if (message->ReadByte() == 1) {
        const int from = message->ReadInt();
        const int to = message->ReadInt();
        if (cutShort(message)) return;
        // The city map has sites 1 to kLastBuildIndex; a move naming another is not applied.
        const auto onMap = [](int site) { return site >= 1 && site <= CCityMapOperate::kLastBuildIndex; };
        if (!onMap(from) || !onMap(to)) {
            engine::log("CityBuildingNetModule: a move from site %d to site %d is off the map; it is ignored", from,
                        to);
            return;
        }
        if (CCBuildSceneModule* module = sceneModule()) module->MoveBuild(from, to);
        // The move item is taken off only here, after both sites were accepted, so an ignored or
        // refused move does not cost one locally.
        consumeGoods(kMoveItem, 1);
        return;
    }
    // A refusal is followed by a second byte with the reason; one that is not listed shows no
    // alert.
    switch (message->ReadByte()) {
    case 1:
        alert("需移动建筑不存在!");
        break;
    case 2:
        alert("非法目标位置,不可移动!");
        break;
    case 3:
        alert("道具不足");
        break;
    default:
        break;
    }
}

void CityBuildingNetModule::ServerAddResource(CommandMessage* message) {
    const int prize = message->ReadInt();
    const int amount = message->ReadInt();
    // The indicator is left alone, since no request of this module waits for this message.
    if (cutShort(message)) return;
    if (TaskDataProvideModule* prizes = hub()->GetTaskDataProvideModulePointer()) prizes->HandlePrize(prize, amount);
}

// ---- research, wall defences, resource protection: requests ----

void CityBuildingNetModule::StudyTechnic(const TechnicClass* technic) {
    if (!technic) return;
    request(13, [technic](CommandMessage& body) {
        body.WriteInt(playerId());
        // The request writes the technic before its group, but the reply names the group first;
        // StudyTechnicBack reads them in that order.
        body.WriteShort(static_cast<short>(technic->technicId));
        body.WriteShort(static_cast<short>(technic->groupKey));
    });
}

void CityBuildingNetModule::SpeedUpStudy(SpeedUpType option, int moneyKind) {
    // The research and wall defence speed-ups share one body and differ by the action number. They
    // name no site, as a building speed-up does.
    speedUpRequest(16, option, moneyKind);
}

void CityBuildingNetModule::SpeedUpBuildWallDefence(SpeedUpType option, int moneyKind) {
    speedUpRequest(22, option, moneyKind);
}

void CityBuildingNetModule::CancelStudy() {
    playerRequest(18);
}

void CityBuildingNetModule::CancelBuildWallDefence() {
    playerRequest(24);
}

void CityBuildingNetModule::BuildWallDefence(int kind, int count) {
    defenceRequest(20, kind, count);
}

void CityBuildingNetModule::BackoutWallDefence(int kind, int count) {
    defenceRequest(26, kind, count);
}

void CityBuildingNetModule::SendSafeResource(int propertyId, int amount) {
    request(53, [&](CommandMessage& body) {
        // This body starts with the property and carries no player id, unlike the research and
        // wall defence requests.
        body.WriteShort(static_cast<short>(propertyId));
        body.WriteInt(amount);
    });
}

// ---- research, wall defences, resource protection: replies ----

void CityBuildingNetModule::StudyTechnicBack(CommandMessage* message) {
    if (message->ReadByte() == 1) {
        const int group = message->ReadShort();
        const int technic = message->ReadShort();
        const std::string start = message->ReadString();
        const int duration = message->ReadInt();
        if (cutShort(message)) {
            // The indicator must be taken down here as well, because this return skips the call at
            // the end.
            idle();
            return;
        }
        // The key takes the group first, then the technic. A technic that the city does not hold
        // is reported like a refusal, and nothing is charged.
        const TechnicClass key(group, technic);
        if (!city()->GetTechnicInfo(&key)) {
            alert("科研研究失败!");
        } else {
            const int level = city()->GetTechnicInfoLevel(&key);
            // Technics of the interior group are priced through building rows, the others through
            // a key of group, technic and level. Both use the level being researched: from 2, row
            // 3 is charged.
            if (group == kInteriorGroup) {
                const BuildKey costs = levelRow(technic, level + 1);
                city()->ConsumePlayerRes(&costs, nullptr);
            } else {
                T_PrimaryKey costs;
                costs.sortId = group;
                costs.effectId = technic;
                costs.level = level + 1;
                city()->ConsumePlayerRes(nullptr, &costs);
            }
            addTimer(TimeType_Research, group, technic, 0, level, start, duration);
            playWAV(kResearchSound);
        }
        // An open institute is refreshed even when the technic was not found, but not after a
        // refusal.
        if (InstitueLayer* institute = openScreen<InstitueLayer>(kTagInstitueLayer)) institute->StartInstitueUI();
    } else {
        alert("科研研究失败!");
    }
    idle();
}

void CityBuildingNetModule::speedUpTimerBack(CommandMessage* message, int kind, const char* failure) {
    if (message->ReadByte() == 1) {
        // The money comes first and the seconds second, the reverse of SpeedUpBuildingBack, so the
        // two readers cannot be merged without care.
        const int money = message->ReadInt();
        const int seconds = message->ReadInt();
        const int moneyKind = message->ReadByte();
        if (!cutShort(message)) {
            if (TimeStruct* timer = city()->GetBuildTimeByTag(static_cast<TimeType>(kind), 0, 0)) {
                // With 600 s left and 900 taken off, -300 remains; whoever reads the timer has to
                // accept a value below zero. The money is spent only if the timer was found.
                timer->remaining = lessSeconds(timer->remaining, seconds);
                spendMoney(moneyKind, money);
            }
            playWAV(kSpeedUpSound);
        }
    } else {
        alert(failure);
    }
    idle();
}

void CityBuildingNetModule::cancelTimerBack(CommandMessage* message, int kind, const char* failure) {
    if (message->ReadByte() == 1) {
        // A cancel reply is read no further than its result byte, so there is no length to check.
        // The timer may already be gone, in which case only the indicator changes.
        if (TimeStruct* timer = city()->GetBuildTimeByTag(static_cast<TimeType>(kind), 0, 0))
            city()->RemoveBuildTime(timer);
    } else {
        alert(failure);
    }
    idle();
}

void CityBuildingNetModule::SpeedUpStudyBack(CommandMessage* message) {
    // Research and wall defences share the handling; the timer kind and the failure text are what
    // sets them apart.
    speedUpTimerBack(message, TimeType_Research, "加速科研失败!");
}

void CityBuildingNetModule::CancelStudyBack(CommandMessage* message) {
    cancelTimerBack(message, TimeType_Research, "取消科研失败!");
}

void CityBuildingNetModule::SpeedUpBuildWallDefenceBack(CommandMessage* message) {
    speedUpTimerBack(message, TimeType_WallDefence, "加速城防建造失败!");
}

void CityBuildingNetModule::CancelBuildWallDefenceBack(CommandMessage* message) {
    cancelTimerBack(message, TimeType_WallDefence, "取消城防建造失败!");
}

void CityBuildingNetModule::BuildWallDefenceBack(CommandMessage* message) {
    if (message->ReadByte() == 1) {
        const int kind = message->ReadShort();
        const int count = message->ReadInt();
        const std::string start = message->ReadString();
        const int duration = message->ReadInt();
        if (!cutShort(message)) {
            LocalDataManage* config = LocalDataManage::GetIntance();
            // Wall defences are priced per piece in the row of level 0. At 50 of resource 5001
            // each, 20 pieces take off 1000; the same is done for 5002 to 5004.
            const BuildKey row = levelRow(kind, 0);
            for (int resource = 5001; resource <= 5004; ++resource)
                addProperty(resource, -(static_cast<double>(count) * config->GetSingleProperty(&row, resource)));
            // For this kind the number passed is kept as the count and not as a level.
            addTimer(TimeType_WallDefence, kind, 0, 0, count, start, duration);
        }
    } else {
        alert("城防建造失败!");
    }
    idle();
}

void CityBuildingNetModule::BackoutWallDefenceBack(CommandMessage* message) {
    if (message->ReadByte() == 1) {
        const int kind = message->ReadShort();
        const int count = message->ReadInt();
        if (!cutShort(message)) {
            // The defence kind doubles as the id of the property that counts it. The total in 5107
            // goes down by the same number, so the two must be changed together.
            addProperty(kind, -static_cast<double>(count));
            addProperty(kWallDefences, -static_cast<double>(count));
            if (CityWallLayer* wall = openScreen<CityWallLayer>(kTagCityWallLayer)) {
                // The data is loaded again before the view is set, so that the view shows the
                // reduced numbers.
                wall->initData();
                wall->setView();
            }
        }
    } else {
        alert("拆除城防失败!");
    }
    idle();
}

void CityBuildingNetModule::SendSafeResourceBack(CommandMessage* message) {
    idle();
    if (message->ReadByte() == 1) {
        const int property = message->ReadShort();
        const int amount = message->ReadInt();
        const int change = message->ReadInt();
        if (cutShort(message)) return;
        // The amount replaces the protected value, while the change is added to the resource 30
        // ids below. With property 5031, amount 500 and change -200, 5031 becomes 500 and 5001
        // drops by 200.
        city()->SetPlayerProperty(OperateType_Set, property, amount);
        addProperty(property - kProtectedOffset, change);
    } else {
        switch (message->ReadByte()) {
        case 1:
            alert("选择的资源不足!");
            break;
        case 2:
            alert("想保护的资源超过上限!");
            break;
        default:
            break;
        }
    }
    // The screen is loaded again after a refusal too, so it returns to the values of the model; a
    // reply that is cut short does not get this far.
    if (ResourceProtectLayer* screen = openScreen<ResourceProtectLayer>(kTagResourceProtectLayer)) screen->initData();
}

// ---- smithy ----

void CityBuildingNetModule::CTS_RequestEquipList() {
    request(68, [](CommandMessage& body) { body.WriteInt(0); });
}

void CityBuildingNetModule::CTS_RefreshEquip() {
    request(70, [](CommandMessage& body) { body.WriteInt(0); });
}

void CityBuildingNetModule::CTS_BuyEquipFromSmith(int equipId) {
    request(72, [equipId](CommandMessage& body) { body.WriteInt(equipId); });
}

void CityBuildingNetModule::RefreshSmithTime() {
    // This goes out without the busy indicator, and the handler of reply 35 accordingly leaves it
    // alone.
    sendCommand(kGroup, 34, OwnPlayerTargetID());
}

void CityBuildingNetModule::SmithDataRefresh(const char* text) {
    sendCommand(kGroup, 36, OwnPlayerTargetID(), [text](CommandMessage& body) {
        // A null text sends the command with an empty body.
        if (text) body.WriteString(text);
    });
}

bool CityBuildingNetModule::fillSmithOffer(CommandMessage* message) {
    const std::string time = message->ReadString();
    const int count = message->ReadInt();
    if (cutShort(message)) return false;
    // The count is held against the bytes left before the reserve below, so a wrong count cannot
    // ask for a huge block of memory.
    if (!countFits(message, count, 4)) {
        logCutShort(message);
        return false;
    }
    // The ids are gathered here first and the model is touched after the last check. On a false
    // return the previous offer and time are still whole.
    std::vector<int> offer;
    offer.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        offer.push_back(message->ReadInt());
    if (cutShort(message)) return false;
    city()->InitSmithTime(time.c_str());
    // The old offer is cleared before the new ids go in; otherwise the two would be mixed.
    city()->ClearSimthEquipList();
    for (int equipId : offer)
        city()->InsertSimthEquip(equipId);
    return true;
}

void CityBuildingNetModule::STC_RequestEquipList_Back(CommandMessage* message) {
    idle();
    if (fillSmithOffer(message)) refreshBlacksmith();
}

void CityBuildingNetModule::STC_RefreshEquip_Back(CommandMessage* message) {
    idle();
    if (message->ReadByte() != 1) {
        alert("道具不足");
        return;
    }
    // The refresh item is taken off only after the new offer was stored, so a reply that is cut
    // short does not cost one locally.
    if (!fillSmithOffer(message)) return;
    consumeGoods(kRefreshItem, 1);
    refreshBlacksmith();
}

void CityBuildingNetModule::STC_BuyEquipFromSmithBack(CommandMessage* message) {
    idle();
    if (message->ReadByte() == 1) {
        const int equipId = message->ReadInt();
        const int price = message->ReadInt();
        if (cutShort(message)) return;
        // The piece goes into the storage, its price is taken in silver and its id leaves the
        // offer, in step with what the server reports. Without a storage module the other two
        // still happen.
        if (CStorageModule* storage = ModuleManager::GetInstance()->GetStorageModule())
            storage->AddEquipment(equipId, nullptr);
        spendMoney(kSilver, price);
        city()->RemoveSimthEquip(equipId);
    } else {
        // After a refusal the next byte gives the reason: 1 means too little silver, and another
        // value is shown as a piece that no longer exists.
        alert(message->ReadByte() == 1 ? "银币不足." : "该装备不存在,购买失败!");
    }
    refreshBlacksmith();
}

void CityBuildingNetModule::RefreshSmithTimeBack(CommandMessage* message) {
    const std::string time = message->ReadString();
    // The time is replaced only if the text arrived whole; the offer itself is not changed by this
    // reply.
    if (cutShort(message)) return;
    engine::log("CityBuildingNetModule SmithTime %s\n", time.c_str());
    city()->InitSmithTime(time.c_str());
}

// ---- Facebook binding ----

void CityBuildingNetModule::CTS_RequestFriendFacebook() {
    request(64, [](CommandMessage&) {});
}

void CityBuildingNetModule::CTS_BindFriendFacebook(const std::string& id, const std::string& name) {
    request(66, [&](CommandMessage& body) {
        // The id travels before the name, while SetFriendFacebook takes the name first. The
        // replies read in the order of the message and swap the two for that call.
        body.WriteString(id.c_str());
        body.WriteString(name.c_str());
    });
}

void CityBuildingNetModule::CTS_DeleteBindFacebook(const std::string& first, const std::string& second) {
    request(56, [&](CommandMessage& body) {
        body.WriteString(first.c_str());
        body.WriteString(second.c_str());
    });
}

void CityBuildingNetModule::STC_FriendFaceBookID_Back(CommandMessage* message) {
    idle();
    const int state = message->ReadInt();
    std::string id, name;
    // The id and the name follow only in the bound state, so reading them in another state would
    // run past the end and make the reply count as cut short.
    if (state == AccountBindBound) {
        id = message->ReadString();
        name = message->ReadString();
    }
    if (cutShort(message)) return;
    // The state is checked before it is cast, so that the binding data does not receive a value
    // the code does not know.
    if (state != AccountBindNone && state != AccountBindBound) {
        engine::log("CityBuildingNetModule: reply 4104/65 names the binding state %d; it is ignored", state);
        return;
    }
    CAccountBindData* binding = hub()->GetAccountBindData();
    // The friend's id and name are stored before the type says bound, so the bound state does not
    // stand with old names.
    if (state == AccountBindBound) binding->SetFriendFacebook(name, id);
    binding->SetFacebookBindType(static_cast<AccountBindType>(state));
    if (!GeneralLayerManager::getInstance()->GetUILayerByTag(kTagAccountBindLayer))
        GeneralLayerManager::getInstance()->AddLayerOnTop(AccountBindLayer::create(), 2, kTagAccountBindLayer);
}

void CityBuildingNetModule::STC_BindFriendFacebook_Back(CommandMessage* message) {
    if (!message) return;
    idle();
    CAccountBindData* binding = hub()->GetAccountBindData();
    if (message->ReadByte() == 1) {
        const std::string id = message->ReadString();
        const std::string name = message->ReadString();
        if (cutShort(message)) return;
        binding->SetFriendFacebook(name, id);
        binding->SetFacebookBindType(AccountBindBound);
        // The open screen is refreshed after both the names and the type are set, since it would
        // otherwise show a half changed binding.
        refreshAccountBinding();
        alert("绑定成功");
    } else {
        // A refusal puts the binding back to none, whatever it was before, and shows no alert.
        binding->SetFacebookBindType(AccountBindNone);
        refreshAccountBinding();
    }
}

void CityBuildingNetModule::STC_DeleteBindFacebook_Back(CommandMessage* message) {
    idle();
    if (message->ReadByte() == 1) {
        const std::string id = message->ReadString();
        const std::string name = message->ReadString();
        if (cutShort(message)) return;
        CAccountBindData* binding = hub()->GetAccountBindData();
        // The names stored are the ones the reply sends back; it is the type below that marks the
        // binding as removed.
        binding->SetFriendFacebook(name, id);
        binding->SetFacebookBindType(AccountBindNone);
    }
    // A refused removal leaves the binding as it was, but the open screen is still refreshed.
    refreshAccountBinding();
}
