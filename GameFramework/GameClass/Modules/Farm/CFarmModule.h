// The farm scene's controller, one for the run (made by ModuleManager::initModule, registered with the farm
// protocol). For the hub whose farm is shown it builds one soil status per soil record (locked soils, by the
// owner's city level, appended to the farm data) and one money-tree status, advances them every game second,
// turns taps on the map into requests or warning bubbles by the operating mode, and applies the protocol's answers
// to the statuses, the farm data and the own player's properties. Rendering thread only.
#pragma once

#include <string>
#include <vector>

#include "Engine/Geometry.h"

class BuildKey;
class CFarmDataManage;
class CFarmEventManage;
class CFarmSoilStatus;
class CFarmTreeStatus;
class FarmMapLayer;
class GeneralDataManage;
struct FarmStruct;

namespace engine {
class Node;
}

// The farm screen's operating mode; 1 to 3 are also the modes of CFarmSoilStatus::resetSoilStatus.
enum TYPE_OperateStatus : int {
    OperateStatus_View = 0,
    OperateStatus_Plant = 1,
    OperateStatus_Plough = 2,
    OperateStatus_Harvest = 3,
    OperateStatus_HarvestAll = 4,
};

class CFarmModule {
public:
    CFarmModule();
    ~CFarmModule();
    CFarmModule(const CFarmModule&) = delete;
    CFarmModule& operator=(const CFarmModule&) = delete;

    // The hub whose farm the scene shows (not owned).
    void SetDataManager(GeneralDataManage* hub) { m_hub = hub; }
    GeneralDataManage* GetDataManager() const { return m_hub; }
    // The farm map layer (the farm scene's child with tag 0), not retained; null unbinds.
    void SetMapLayer(engine::Node* layer);
    engine::Node* GetMapLayer() const { return m_mapNode; }
    FarmMapLayer* GetFarmMapLayer() const { return m_map; }
    CFarmEventManage* GetFarmEventManager() const { return m_events; }
    CFarmTreeStatus* GetMoneyTreePoint() const { return m_tree; }
    int GetCurSoilIndex() const { return m_curIndex; }
    // Whether the farm shown is the player's own.
    bool IsOwnFarmShown() const;

    // Builds the soil statuses (locked soils included) and the money-tree status.
    void InitData();
    // Deletes the statuses, the tree status and the seed, and forgets the map layer and the hub with its farm data
    // and news (a scene change begins: a visit request deletes the visited hub; the next farm binds its own).
    void FarmDataClear();
    void ClearData();
    void ResetData();
    void FarmOperateStatus(TYPE_OperateStatus mode);
    TYPE_OperateStatus GetOperateStatus() const { return m_mode; }
    void SelectSeed(const BuildKey* seed);
    const BuildKey* GetSelectedSeed() const { return m_seed; }
    void HiddenAllProgress(bool hide);
    bool GetProgressHidden() const { return m_progressHidden; }
    // Once a game second.
    void Update();
    bool isSomeSoilHarvest() const;
    CFarmSoilStatus* GetSoilStatusByID(int soilId) const;
    const std::vector<CFarmSoilStatus*>& GetSoilStatuses() const { return m_statuses; }

    // Taps from the map (window points, origin top left).
    void touchesEndedwithEvent(int mapIndex, const engine::Point& point);
    void MoneyTreeTouched(const engine::Point& point);
    void touchesBeganwithEvent(const engine::Point&) {}
    void touchesMovewithEvent(const engine::Point&) {}

    // Answers.
    void PlantSeedSuccess(const FarmStruct* record);
    void PloughSoilSuccess(int soilId);
    void CollectionSuccess(const FarmStruct* record, int amount);
    void EntirelyCollSuccess(const std::vector<int>& soils, const std::vector<int>& amounts, const std::string& start);
    void StealResourceSuccess(int soilId, int amount);
    void StealAllResource(const std::vector<int>& soils, const std::vector<int>& amounts);
    void PourWaterSuccess();
    void HarvestMoneyTree(int coupons);
    // Removes the operation bar; with deselect every soil is deselected.
    void FailedOperate(bool deselect);
    // A refused watering: the own id counts among the tree's waterers.
    void RecordOwnWatering();
    void STC_SoilMature(int soilId);
    void STC_MoneyTreeMature();
    // The gold-mine animation while an investment runs (the own hub's gold income).
    void ShowAnmationWithGold();

private:
    void deleteStatuses();
    void warn(const char* text, const char* comment, const engine::Point& point) const;
    void tapSoil(int soilId, const engine::Point& point);
    void removeProgress();
    void addOwnProperty(int id, double amount) const;
    std::string summary(const std::vector<int>& amounts) const;

    int m_curIndex = 0;
    GeneralDataManage* m_hub = nullptr;
    CFarmDataManage* m_data = nullptr;
    CFarmEventManage* m_events = nullptr;
    engine::Node* m_mapNode = nullptr;
    FarmMapLayer* m_map = nullptr;
    BuildKey* m_seed = nullptr;
    TYPE_OperateStatus m_mode = OperateStatus_View;
    std::vector<CFarmSoilStatus*> m_statuses;
    CFarmTreeStatus* m_tree = nullptr;
    bool m_progressHidden = false;
};
