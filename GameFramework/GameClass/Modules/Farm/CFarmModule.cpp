/*
 * Turns taps on the farm map into requests, depending on the current mode, and applies the results
 * to the soil statuses, the farm data and the player's own city. The hub and the map layer must be
 * set before InitData, which hands the map and the records to one status per soil and to the
 * tree's status. A tap only checks and sends; the matching success method later changes the model.
 * The farm shown can be another player's: harvesting then becomes stealing, but gains still go to
 * the own city.
 */
#include "GameFramework/GameClass/Modules/Farm/CFarmModule.h"

#include "Engine/Director.h"
#include "Engine/Log.h"
#include "GameFramework/GameClass/DataManage/BuildKey.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/DataManage/TaskDataProvideModule.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"
#include "GameFramework/GameClass/Modules/Farm/CFarmDataManage.h"
#include "GameFramework/GameClass/Modules/Farm/CFarmSoilStatus.h"
#include "GameFramework/GameClass/Modules/Farm/CFarmTreeStatus.h"
#include "GameFramework/GameClass/Modules/Farm/FarmNetModule.h"
#include "GameFramework/GameClass/Modules/Farm/FarmStruct.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfo.h"
#include "GameFramework/GameClass/Modules/VIP/GoldIncomeDataModule.h"
#include "GameFramework/GameLayer/GameMainLayer/FarmLayer/CCFarm.h"
#include "GameFramework/GameLayer/GameMainLayer/NoviceGuide/NoviceGuide.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "GameFramework/GameMapLayer/FarmMap/FarmMapLayer.h"

namespace {

constexpr int kLastCrop = 12013;
constexpr int kEmptySoil = 12014;
constexpr int kLockedSoil = 12015;
constexpr int kPopulation = 5007;
constexpr int kWorkingPopulation = 5009;
constexpr int kFirstResource = 5001;
// A crop key minus this offset is the property id of the resource it yields: 12001 gives 5001, the
// first resource.
constexpr int kResourceOffset = 7000;
constexpr int kFarmRow = 1011;
constexpr int kLockedCount = 12010;
constexpr int kMaxThieves = 9;
constexpr int kSummarySoil = 3;
const char kResourceSound[] = "Sound_Android/resource.ogg";

GeneralDataManage* own() {
    return GeneralDataManage::GetIntance();
}

int ownId() {
    return own()->GetPlayID();
}

CCFarm* farmScreen() {
    // The cast gives null when the tag finds no layer or one of another type, so callers test the
    // result.
    return dynamic_cast<CCFarm*>(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagCCFarm));
}

int rowProperty(int id, int level, int property) {
    BuildKey key;
    key.id = id;
    key.level = level;
    return LocalDataManage::GetIntance()->GetSingleProperty(&key, property);
}

// 2 × points ÷ pixels of the window's width: the bubbles' scale of a tap point.
float bubbleScale() {
    const engine::Size points = engine::Director::shared()->getWinSize();
    const engine::Size pixels = engine::Director::shared()->getWinSizeInPixels();
    // A window 480 points wide gives 1 on 960 pixels and 2 on 480 pixels; a width of 0 gives 1
    // instead of a division by zero.
    return pixels.width > 0 ? 2 * points.width / pixels.width : 1;
}

} // namespace

CFarmModule::CFarmModule() {
    // The net module gets this pointer here, and the destructor passes the same one to
    // forgetFarmPointer, so the registration ends with the object.
    FarmNetModule::GetsharedInstance()->setFarmPointer(this);
}

CFarmModule::~CFarmModule() {
    engine::log("----------------Delete CFarmModule\n");
    deleteStatuses();
    delete m_seed;
    FarmNetModule::forgetFarmPointer(this);
}

void CFarmModule::SetMapLayer(engine::Node* layer) {
    m_mapNode = layer;
    // For a layer of another type m_map is null while m_mapNode is still set, which is why the map
    // calls in this class test m_map.
    m_map = dynamic_cast<FarmMapLayer*>(layer);
}

bool CFarmModule::IsOwnFarmShown() const {
    // Without a hub the farm counts as not the player's own.
    return m_hub && m_hub->GetPlayID() == ownId();
}

void CFarmModule::deleteStatuses() {
    ClearData();
    delete m_tree;
    m_tree = nullptr;
}

void CFarmModule::ClearData() {
    // Only the status objects are deleted; the soil records they were given belong to the farm
    // data.
    for (CFarmSoilStatus* status : m_statuses)
        delete status;
    m_statuses.clear();
}

void CFarmModule::ResetData() {
    ClearData();
    m_mode = OperateStatus_View;
}

void CFarmModule::FarmDataClear() {
    // The statuses hold pointers to the hub's records, so they go before the hub and its data are
    // forgotten. The mode stays; ResetData is what returns it to viewing.
    deleteStatuses();
    delete m_seed;
    m_seed = nullptr;
    SetMapLayer(nullptr);
    m_hub = nullptr;
    m_data = nullptr;
    m_events = nullptr;
}

void CFarmModule::InitData() {
    ClearData();
    m_data = m_hub ? m_hub->GetFarmDataPointer() : nullptr;
    m_events = m_hub ? m_hub->GetFarmEventPointer() : nullptr;
    if (!m_data) return;
    // The count is taken before locked soils are appended, because their numbers continue from it.
    // It covers whatever the farm data holds, so that data should contain just the real soils when
    // this runs.
    const size_t n = m_data->GetPointer_FarmData().size();
    for (size_t i = 0; i < n; ++i) {
        CFarmSoilStatus* status = new CFarmSoilStatus();
        status->setFarmLayerAndData(m_map, m_data->GetPointer_FarmData()[i], this);
        m_statuses.push_back(status);
    }
    CGamePlayerInfoManage* profiles = own()->GetPlayerInfoDataPointer();
    const PlayerInfo* owner = profiles ? profiles->GetPlayInfo(m_hub->GetPlayID()) : nullptr;
    if (owner) {
        // The row for the owner's castle level tells how many locked soils to show: with 6 records
        // and a count of 2 they become soils 7 and 8.
        const int count = rowProperty(kFarmRow, owner->castleLevel, kLockedCount);
        for (int i = 1; i <= count; ++i) {
            FarmStruct locked;
            locked.soilId = static_cast<int>(n) + i;
            locked.cropKey = kLockedSoil;
            m_data->AddFarmData(&locked);
            // The status keeps the farm data's copy, which lives as long as the hub's records.
            CFarmSoilStatus* status = new CFarmSoilStatus();
            // AddFarmData appends at the end, so back() is the copy of the local record just
            // added.
            status->setFarmLayerAndData(m_map, m_data->GetPointer_FarmData().back(), this);
            m_statuses.push_back(status);
        }
    }
    delete m_tree;
    m_tree = new CFarmTreeStatus();
    m_tree->setFarmLayerAndData(m_map, m_data);
}

void CFarmModule::FarmOperateStatus(TYPE_OperateStatus mode) {
    // Harvesting everything is a single action: it sends at most one request, none when no soil is
    // ready, and falls back to viewing. The other modes stay set and decide what later taps do.
    m_mode = mode;
    if (mode != OperateStatus_HarvestAll) return;
    if (isSomeSoilHarvest()) {
        if (IsOwnFarmShown())
            FarmNetModule::GetsharedInstance()->FarmSoil_HarvestAllSoil();
        else
            FarmNetModule::GetsharedInstance()->FarmSoil_StealAll();
    }
    m_mode = OperateStatus_View;
}

void CFarmModule::SelectSeed(const BuildKey* seed) {
    // Null keeps the earlier choice; otherwise the module owns a copy, so the caller's key may go
    // away.
    if (!seed) return;
    delete m_seed;
    m_seed = new BuildKey();
    m_seed->id = seed->id;
    m_seed->level = seed->level;
}

void CFarmModule::HiddenAllProgress(bool hide) {
    m_progressHidden = hide;
    for (CFarmSoilStatus* status : m_statuses)
        status->HiddenProgressSprite(hide);
    if (m_tree) m_tree->HiddenProgress(hide);
}

void CFarmModule::Update() {
    for (CFarmSoilStatus* status : m_statuses)
        status->Update();
    if (m_tree) m_tree->Update();
}

bool CFarmModule::isSomeSoilHarvest() const {
    for (CFarmSoilStatus* status : m_statuses)
        if (status->isSomeSoilHarvest()) return true;
    return false;
}

CFarmSoilStatus* CFarmModule::GetSoilStatusByID(int soilId) const {
    for (CFarmSoilStatus* status : m_statuses)
        if (status->GetSoil_ID() == soilId) return status;
    return nullptr;
}

// ---- taps ----

void CFarmModule::warn(const char* text, const char* comment, const engine::Point& point) const {
    // The bubble belongs to the farm screen, so without that screen the text is dropped.
    if (CCFarm* screen = farmScreen())
        screen->setWarningInfo(CCLocalizedString::SharedIntance()->GetCCLocalizedString(text, comment), point);
}

void CFarmModule::touchesEndedwithEvent(int mapIndex, const engine::Point& point) {
    const float k = bubbleScale();
    // A scale of 1 leaves the point as it is. With a scale of 2, the point (100, 100) becomes
    // (200, 40): x doubles and y loses three fifths.
    const engine::Point adjusted(point.x * k, point.y + point.y * (1 - k) * 3 / 5);
    // The index is stored before the tests, so it also changes for a tap that is then ignored,
    // including -1.
    m_curIndex = mapIndex;
    if (!farmScreen() || mapIndex == -1) return;
    tapSoil(LocalDataManage::GetIntance()->GetFarmPicturePosition(mapIndex, 1), adjusted);
}

void CFarmModule::tapSoil(int soilId, const engine::Point& point) {
    FarmNetModule* net = FarmNetModule::GetsharedInstance();
    CFarmSoilStatus* status = GetSoilStatusByID(soilId);
    // Viewing reads the record in the farm data, while the other modes need the soil's status. A
    // tap that fails its checks sends nothing, with a warning in some cases and silently in
    // others.
    switch (m_mode) {
    case OperateStatus_View: {
        const FarmStruct* record = m_data ? m_data->GetFarmData(soilId) : nullptr;
        if (!record) return;
        if (record->cropKey <= kLastCrop) {
            if (CCFarm* screen = farmScreen()) screen->setPlantLabText(record, point);
        } else if (record->cropKey == kEmptySoil) {
            warn("该田地为空!", "FarmModule点击空地提示", point);
        } else if (record->cropKey == kLockedSoil) {
            warn("下一级开放该田地!", "FarmModule点击锁住天地提示", point);
        }
        break;
    }
    case OperateStatus_Plant: {
        // Planting needs a soil in status 0 and a chosen seed.
        if (!status || status->GetSoilStatus() != 0 || !m_seed) return;
        const int need = rowProperty(m_seed->id, m_seed->level, kPopulation);
        const CCPlayerSceneData* city = own()->GetPlayerSceneDataPointer();
        // Free population is the total minus the working part, widened to long long so the
        // subtraction cannot overflow. With 500 in total and 460 working, 40 are free and a seed
        // needing 50 is refused. Without a city the free number is 0.
        const long long free = city ? static_cast<long long>(IntegerPart(city->GetPlayerProperty(kPopulation))) -
                                          IntegerPart(city->GetPlayerProperty(kWorkingPopulation))
                                    : 0;
        if (free < need) {
            warn("您的空闲人口不够,请先升级民居!", "FarmModule玩家种地空闲人口不够提示", point);
            return;
        }
        // Progress and selection are shown while the request runs; PlantSeedSuccess takes both
        // away again.
        status->ShowPlantCCProgress();
        status->SetSelectedStatus(true);
        FarmStruct seed;
        seed.soilId = soilId;
        seed.cropKey = m_seed->id;
        seed.level = m_seed->level;
        net->FarmSoil_Plant(&seed);
        NoviceGuide::canStartStep(11);
        break;
    }
    case OperateStatus_Plough:
        // Only the player's own soil can be ploughed, and not in status 0 or 3.
        if (!status || !IsOwnFarmShown() || status->GetSoilStatus() == 0 || status->GetSoilStatus() == 3) return;
        net->FarmSoil_BreakGround(soilId);
        break;
    case OperateStatus_Harvest:
        if (!status) return;
        if (IsOwnFarmShown()) {
            if (status->GetSoilStatus() == 0) return;
            // The growth is a fraction and the comparison is strict, so exactly 0.5 still gets the
            // warning.
            if (status->GetSoilPercent() > 0.5f) {
                status->ShowPlantCCProgress();
                status->SetSelectedStatus(true);
                net->FarmSoil_Harvest(soilId);
            } else {
                warn("只有资源成长到50%后才能提前征收!", "FarmModule不能提前征收提示", point);
            }
        } else if (status->GetSoilStatus() == 2 && m_data) {
            if (m_data->GetSoilStealedCount(soilId) > kMaxThieves) {
                // This only tests for an earlier theft. The thief is recorded in
                // StealResourceSuccess, so a steal that fails leaves no entry.
                warn("行行好,给主人留点,不能再偷了!", "FarmModule偷取资源到达上限提示", point);
            } else if (m_data->AddFarmVisit(soilId, ownId(), VisitStatus_Test) == 0) {
                warn("有没有公德心,你已经偷过了!", "FarmModule偷取过资源提示", point);
            } else {
                status->ShowPlantCCProgress();
                status->SetSelectedStatus(true);
                net->FarmSoil_Steal(soilId);
            }
        }
        break;
    default:
        break;
    }
}

void CFarmModule::MoneyTreeTouched(const engine::Point& point) {
    // Only x is scaled here, unlike for a soil tap, which also shifts y.
    const engine::Point adjusted(point.x * bubbleScale(), point.y);
    NoviceGuide::canStartStep(12);
    if (!m_tree || !m_data) return;
    FarmNetModule* net = FarmNetModule::GetsharedInstance();
    // These are the numbers of GetTreeStatus, not of TYPE_MoneyTreeStatus: harvesting happens at 3
    // here, while MoneyTree_Ripe is 2.
    switch (m_tree->GetTreeStatus()) {
    case 1:
    case 2:
        warn("池面渐渐泛起白光,仿佛女神听见了你的祈愿,等待神迹将降临.", "FarmModule许愿池许 倒计时 提示", adjusted);
        break;
    case 3:
        // Only the owner can harvest the tree; watering below has no such test.
        if (!IsOwnFarmShown()) return;
        net->FarmTree_Harvest();
        if (m_map) m_map->ShowTreeOperateProgress(m_map->GetMoneyTreePosition());
        break;
    case 0:
        // Once enough players have watered, a tap does nothing, not even for a player who has not
        // watered yet.
        if (m_data->GetMoneyTreeVisitCount() >= m_tree->GetTreeNeedKick()) return;
        if (m_data->AddMoneyTreeVisitWithID(ownId(), VisitStatus_Test) == 1) {
            if (m_map) m_map->ShowTreeOperateProgress(m_map->GetMoneyTreePosition());
            net->FarmTree_PourWater();
        } else {
            warn("你今天已经在这个许愿池许过愿了!", "FarmModule许愿池许过愿 提示", adjusted);
        }
        break;
    default:
        break;
    }
}

// ---- answers ----

void CFarmModule::addOwnProperty(int id, double amount) const {
    if (CCPlayerSceneData* city = own()->GetPlayerSceneDataPointer())
        city->SetPlayerProperty(OperateType_Add, id, amount);
}

void CFarmModule::removeProgress() {
    if (m_map) m_map->RemoveOperateProgress();
}

void CFarmModule::PlantSeedSuccess(const FarmStruct* record) {
    if (!record) return;
    // The crop's population need becomes working population, and PloughSoilSuccess looks up the
    // same property to take it back.
    const int cost = rowProperty(record->cropKey, record->level, kPopulation);
    if (CFarmSoilStatus* status = GetSoilStatusByID(record->soilId)) {
        status->RemovePlantCCProgress();
        status->SetSelectedStatus(false);
        status->resetSoilStatus(record, OperateStatus_Plant);
    }
    addOwnProperty(kWorkingPopulation, cost);
}

void CFarmModule::PloughSoilSuccess(int soilId) {
    CFarmSoilStatus* status = GetSoilStatusByID(soilId);
    const FarmStruct* record = status ? status->GetSoilStruct() : nullptr;
    if (!record) return;
    // The record belongs to the status, so the cost is read before the reset below can alter it.
    const int cost = rowProperty(record->cropKey, record->level, kPopulation);
    status->RemovePlantCCProgress();
    status->SetSelectedStatus(false);
    status->resetSoilStatus(nullptr, OperateStatus_Plough);
    addOwnProperty(kWorkingPopulation, -cost);
}

void CFarmModule::CollectionSuccess(const FarmStruct* record, int amount) {
    CFarmSoilStatus* status = record ? GetSoilStatusByID(record->soilId) : nullptr;
    if (!status) return;
    const int resource = record->cropKey - kResourceOffset;
    status->RemovePlantCCProgress();
    status->SetSelectedStatus(false);
    const std::string text = LocalDataManage::GetIntance()->GetPropertyName(resource) + " +" + std::to_string(amount);
    status->resetSoilStatus(record, OperateStatus_Harvest);
    if (m_map) m_map->AnimationStringTitle(record->soilId, text);
    // Dropping the thief list lets the next crop start again with no thefts.
    if (m_data) m_data->ClearFarmVisitRecord(record->soilId);
    addOwnProperty(resource, amount);
    playWAV(kResourceSound);
}

// Besides building the text, this adds the amounts to the own city, so it must run just once per
// reply. The amounts {100, 0, 50} add 100 to 5001 and 50 to 5003 and give two lines; entries after
// the fourth are ignored.
std::string CFarmModule::summary(const std::vector<int>& amounts) const {
    std::string text;
    for (size_t i = 0; i < amounts.size() && i < 4; ++i) {
        if (amounts[i] == 0) continue;
        const int id = kFirstResource + static_cast<int>(i);
        addOwnProperty(id, amounts[i]);
        text += LocalDataManage::GetIntance()->GetPropertyName(id) + ":" + std::to_string(amounts[i]) + "\n";
    }
    return text;
}

void CFarmModule::EntirelyCollSuccess(const std::vector<int>& soils, const std::vector<int>& amounts,
                                      const std::string& start) {
    for (int soilId : soils) {
        CFarmSoilStatus* status = GetSoilStatusByID(soilId);
        const FarmStruct* current = status ? status->GetSoilStruct() : nullptr;
        if (!current) continue;
        // Crop and level come from the current record, and all harvested soils get the same start
        // time. Soils without a status are skipped, but the amounts are still credited in full.
        FarmStruct record;
        record.soilId = soilId;
        record.cropKey = current->cropKey;
        record.level = current->level;
        record.state = 1;
        record.startTime = start;
        status->resetSoilStatus(&record, OperateStatus_Harvest);
        if (m_data) m_data->ClearFarmVisitRecord(soilId);
    }
    // Called outside the map test, so the resources are added even when no map is there to show
    // the text.
    const std::string text = summary(amounts);
    playWAV(kResourceSound);
    if (m_map) m_map->AnimationStringTitle(kSummarySoil, text);
}

void CFarmModule::StealResourceSuccess(int soilId, int amount) {
    CFarmSoilStatus* status = GetSoilStatusByID(soilId);
    const FarmStruct* record = status ? status->GetSoilStruct() : nullptr;
    if (!record || amount == 0) return;
    status->RemovePlantCCProgress();
    status->SetSelectedStatus(false);
    const int resource = record->cropKey - kResourceOffset;
    const std::string text = LocalDataManage::GetIntance()->GetPropertyName(resource) + ":" + std::to_string(amount);
    // The theft enters the list here, so the next tap on this soil finds the player and warns.
    if (m_data) m_data->AddFarmVisit(soilId, ownId(), VisitStatus_Record);
    if (m_map) m_map->AnimationStringTitle(soilId, text);
    addOwnProperty(resource, amount);
    playWAV(kResourceSound);
}

void CFarmModule::StealAllResource(const std::vector<int>& soils, const std::vector<int>& amounts) {
    if (m_data)
        for (int soilId : soils)
            m_data->AddFarmVisit(soilId, ownId(), VisitStatus_Record);
    const std::string text = summary(amounts);
    if (m_map) m_map->AnimationStringTitle(kSummarySoil, text);
}

void CFarmModule::PourWaterSuccess() {
    removeProgress();
    if (!m_data) return;
    m_data->AddMoneyTreeVisitWithID(ownId(), VisitStatus_Record);
    // The own watering is recorded first so that it counts: with a need of 10, the tenth one
    // starts the countdown.
    if (m_tree && m_data->GetMoneyTreeVisitCount() == m_tree->GetTreeNeedKick())
        m_tree->ResetTreeStatus(MoneyTree_CountDown);
}

void CFarmModule::HarvestMoneyTree(int coupons) {
    removeProgress();
    if (m_tree) m_tree->ResetTreeStatus(MoneyTree_Watering);
    if (TaskDataProvideModule* prizes = own()->GetTaskDataProvideModulePointer()) prizes->HandlePrize(1, coupons);
}

void CFarmModule::FailedOperate(bool deselect) {
    removeProgress();
    // Progress is removed either way; on request the selection is cleared on all soils, since the
    // failed one is not named.
    if (deselect)
        for (CFarmSoilStatus* status : m_statuses)
            status->SetSelectedStatus(false);
}

void CFarmModule::RecordOwnWatering() {
    // Only the list changes here; unlike PourWaterSuccess, this leaves the progress display and
    // the tree's status alone.
    if (m_data) m_data->AddMoneyTreeVisitWithID(ownId(), VisitStatus_Record);
}

void CFarmModule::STC_SoilMature(int soilId) {
    CFarmSoilStatus* status = GetSoilStatusByID(soilId);
    // The status's own record is preferred, and the farm data serves when the soil has no status.
    // The fields are then written directly, without resetSoilStatus.
    FarmStruct* record = status ? status->GetSoilStruct() : (m_data ? m_data->GetFarmData(soilId) : nullptr);
    if (!record) return;
    record->remaining = 0;
    record->state = 2;
}

void CFarmModule::STC_MoneyTreeMature() {
    if (m_tree) m_tree->ResetTreeStatus(MoneyTree_Ripe);
}

void CFarmModule::ShowAnmationWithGold() {
    if (!m_map) return;
    const GoldIncomeDataModule* gold = own()->GetGoldIncomeDataPointer();
    // Missing gold data counts as no mining, so the animation is hidden.
    if (gold && gold->GetInMinIng())
        m_map->ShowGoldAnmation();
    else
        m_map->HideGoldAnmation();
}
