// The city's clock.
#include "GameFramework/GameClass/Modules/City/CCBuildingTimeModule.h"

#include <climits>

#include "Engine/Log.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"

// Moves the city model on by one game second for each Update call. Update first lowers the city
// level and then counts the timers down, so points won by a timer that ends in this call are
// weighed against the level only in the next one. An ended timer is applied by the finish method
// for its kind and only then deleted through the model. The constructor takes the model pointer
// once and keeps it, and both steps do nothing when it is null.
CCBuildingTimeModule::CCBuildingTimeModule()
    : m_sceneData(GeneralDataManage::GetIntance()->GetPlayerSceneDataPointer()) {}

void CCBuildingTimeModule::Update() {
    cityLevelUpdate();
    SceneDataUpdate();
}

void CCBuildingTimeModule::cityLevelUpdate() {
    if (!m_sceneData) return;
    const int level = IntegerPart(m_sceneData->GetPlayerProperty(5010));
    if (level <= 0) return;
    // The subtraction runs in long long because the difference of two int values can overflow an
    // int. The result is negative when more points are damaged than held.
    const long long reached = static_cast<long long>(IntegerPart(m_sceneData->GetPlayerProperty(5011))) -
                              IntegerPart(m_sceneData->GetPlayerProperty(5013));
    LocalDataManage* config = LocalDataManage::GetIntance();
    // Levels above the highest configured row need nothing (no row gives 0): either the current level stands,
    // or the walk goes on from that row. Starting there keeps a huge level from the server from walking for ever.
    int n = level;
    const int highest = config->GetInteriorMaxLevel(1000);
    if (n > highest) {
        if (reached >= 0) {
            m_sceneData->SetPlayerProperty(OperateType_Set, 5010, level);
            return;
        }
        n = highest;
    }
    // Walking down means the first row whose need is met is the highest level still earned. With
    // level 5, 700 points reached and needs of 1000, 800 and 600 for rows 5, 4 and 3, the walk
    // stops at 3.
    for (; n >= 1; --n) {
        BuildKey row;
        row.id = 1000;
        row.level = n;
        if (reached >= config->GetSingleProperty(&row, 5011)) {
            m_sceneData->SetPlayerProperty(OperateType_Set, 5010, n);
            return;
        }
    }
    m_sceneData->SetPlayerProperty(OperateType_Set, 5010, 1);
}

void CCBuildingTimeModule::SceneDataUpdate() {
    if (!m_sceneData) return;
    // From the newest to the oldest, so removing an ended timer leaves the rest of the walk in place.
    for (int position = m_sceneData->GetCurTimeCount() - 1; position >= 0; --position) {
        TimeStruct* timer = m_sceneData->GetBuildTime(position);
        if (!timer) continue;
        // The count stops at INT_MIN because one more decrement would overflow. A timer with 1
        // second left drops to 0 and ends in this call; one with 2 left goes on.
        if (timer->remaining > INT_MIN) --timer->remaining;
        if (timer->remaining >= 1) continue;
        switch (timer->kind) {
        case TimeType_Build:
            finishBuilding(*timer);
            break;
        case TimeType_Research:
            finishResearch(*timer);
            break;
        default:
            finishWallDefence(*timer);
            break;
        }
        // The finish methods read the timer by reference, so it may be deleted only after they
        // return.
        m_sceneData->RemoveBuildTime(timer);
    }
}

void CCBuildingTimeModule::finishBuilding(const TimeStruct& timer) {
    BuildStruct* building = m_sceneData->GetCityBuildInfo(timer.secondId, timer.thirdId);
    if (!building) {
        engine::log("CCBuildingTimeModule: no building on build_index = %d of city_index = %d, the timer of build_id = "
                    "%d is dropped\n",
                    timer.thirdId, timer.secondId, timer.firstId);
        return;
    }
    // The new level comes from the timer, not from the building, and is capped because the record
    // holds it in a short. A timer of level 4 makes a level 5 building.
    const int level = timer.level < SHRT_MAX ? timer.level + 1 : SHRT_MAX;
    building->state = 0;
    building->level = static_cast<short>(level);
    LocalDataManage* config = LocalDataManage::GetIntance();
    m_sceneData->SetPlayerProperty(OperateType_Add, 5011, config->GetAwardValue(level, 5011));
    CLordDataManage* lord = GeneralDataManage::GetIntance()->GetLordDataManagePointer();
    if (lord) lord->SetPlayerProperty(OperateType_Add, 5303, config->GetAwardValue(level, 5303));
    m_sceneData->RelatePropertyModify(building->buildId, level, RelationType_Level);
}

void CCBuildingTimeModule::finishResearch(const TimeStruct& timer) {
    const int level = timer.level < INT_MAX ? timer.level + 1 : INT_MAX;
    TechnicInfo* info = new TechnicInfo();
    info->level = level;
    // The model owns the key and the record from here on, so neither may be deleted in this
    // method.
    m_sceneData->SetTechnicInfoList(new TechnicClass(timer.firstId, timer.secondId), {{level, info}});
    if (timer.secondId >= 11001 && timer.secondId <= 11005) {
        m_sceneData->RelatePropertyModify(timer.secondId, level, RelationType_Level);
    }
}

void CCBuildingTimeModule::finishWallDefence(const TimeStruct& timer) {
    // For wall defences the timer's first id is itself the property that grows by the batch.
    m_sceneData->SetPlayerProperty(OperateType_Add, timer.firstId, timer.count);
    m_sceneData->SetPlayerProperty(OperateType_Add, 5107, timer.count);
}
