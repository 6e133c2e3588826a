// One soil on the farm map: from the crop's growth time (property 5453 of its row {crop key, 0, level}) and the
// record's start time it keeps the record's state (0 empty, 1 growing, 4 past half, 2 ripe, 3 locked) and
// remaining seconds, sets the soil's picture (kind 0 first picture, 1 past half, 2 ripe) and draws its progress
// bar with a percentage (tags 103 to 105 on the background map, made at the first display). The record is not
// owned: the farm data's. A growth time of 0 gives a fraction of 0. Rendering thread only.
#pragma once

#include "GameFramework/GameClass/Modules/Farm/CFarmModule.h"

class CCLabelTTFAutoResize;
class FarmMapLayer;
struct FarmStruct;
namespace engine {
class ProgressTimer;
class Sprite;
class TMXTiledMap;
} // namespace engine

class CFarmSoilStatus {
public:
    static constexpr int kBackTag = 103;
    static constexpr int kBarTag = 104;
    static constexpr int kLabelTag = 105;

    CFarmSoilStatus() = default;
    CFarmSoilStatus(const CFarmSoilStatus&) = delete;
    CFarmSoilStatus& operator=(const CFarmSoilStatus&) = delete;

    // Stores the three, draws the soil and runs one update.
    void setFarmLayerAndData(FarmMapLayer* layer, FarmStruct* record, CFarmModule* module);
    void initFarmPicture();
    // The once-a-second step.
    void Update();
    // Copies soil, crop, level, state and start time; the target's remaining from the new crop's growth time.
    void copyFarmStruct(const FarmStruct* from, FarmStruct* to);
    // After an answer: 1 planted and 3 harvested restart the growth from the record, 2 ploughed empties the soil.
    void resetSoilStatus(const FarmStruct* record, TYPE_OperateStatus mode);
    void ShowProgressSprite();
    void HiddenProgressSprite(bool hide);
    bool isSomeSoilHarvest() const;
    // 1 when ripe; otherwise the part of the growth time passed (0 without a growth time).
    float GetSoilPercent() const;
    FarmStruct* GetSoilStruct() const { return m_record; }
    int GetSoil_ID() const;
    int GetSoilStatus() const;
    int GetGrowthTime() const { return m_growth; }
    void SetSelectedStatus(bool selected);
    void ShowPlantCCProgress();
    void RemovePlantCCProgress();
    engine::ProgressTimer* GetProgressBar() const { return m_bar; }
    CCLabelTTFAutoResize* GetProgressLabel() const { return m_label; }

private:
    int readGrowthTime(int cropKey, int level);
    void setPicture(int key, int kind);
    void setBar(float percent);

    int m_growth = 0;
    FarmMapLayer* m_layer = nullptr;
    FarmStruct* m_record = nullptr;
    engine::TMXTiledMap* m_background = nullptr;
    CFarmModule* m_module = nullptr;
    engine::Sprite* m_back = nullptr;
    engine::ProgressTimer* m_bar = nullptr;
    CCLabelTTFAutoResize* m_label = nullptr;
};
