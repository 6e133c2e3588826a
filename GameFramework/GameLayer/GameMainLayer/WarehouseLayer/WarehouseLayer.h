// The warehouse's screen (building 1005, screen tag 5, z 2): the header panel, the storage capacity of the
// warehouse's level (property 5204 of its row (1005, 0, level)) and, for metal, stone, wood and food in that
// order, the stock as a number and as a bar against the capacity: x-scale 1, y-scale stock × 60 / capacity / 10
// (6 when full). A stock above the capacity shows the red bar and the capacity as its number; a capacity of 0 (no
// row for the level) draws an empty green bar. "秘密仓库" opens the resource protection screen (tag 88, z 2) unless
// it is open. The elements are built at the first setBuildStruct (a later one rebinds and redraws); once a game
// second (layer manager, tag 5) the panel refreshes and the columns are redrawn when a stock or the capacity
// changed. The screen keeps the warehouse's key and looks its record up at each read: when the warehouse has gone
// from its site (demolished, moved), the refresh and the secret warehouse button close the screen at once
// (logged). Rendering thread only.
#pragma once

#include "GameFramework/GameClass/Modules/City/BuildSiteKey.h"
#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/BuildingScreenLayer.h"

namespace engine {
class Sprite;
}
class CCLabelTTFAutoResize;
class UpgradeDestructLayer;
struct BuildStruct;

class WarehouseLayer : public BuildingScreenLayer {
public:
    static constexpr int kBuildId = 1005;
    static constexpr int kColumns = 4;
    static constexpr int kProtectTag = 88;
    // The city properties of the columns: metal, stone, wood, food.
    static const int kColumnProperty[kColumns];

    ENGINE_CREATE_FUNC(WarehouseLayer)

    void setBuildStruct(BuildStruct* record);
    void Update();
    // Sets the bar's y-scale to stock × 60 / capacity / 10 (0 for a capacity of 0).
    void greenGraphLength(engine::Sprite* bar, int stock, int capacity);

    void pressBtnSaveResource(engine::Object* sender);

    // The bound warehouse's record as the city holds it now, or null.
    BuildStruct* getBuildStruct() const { return m_building.find(); }
    UpgradeDestructLayer* getUpgradeLayer() const { return m_panel; }
    int getCapacity() const { return m_capacity; }
    int getShownStock(int column) const { return column >= 0 && column < kColumns ? m_stock[column] : 0; }
    engine::Sprite* getGreenBar(int column) const {
        return column >= 0 && column < kColumns ? m_green[column] : nullptr;
    }
    engine::Sprite* getRedBar(int column) const { return column >= 0 && column < kColumns ? m_red[column] : nullptr; }
    CCLabelTTFAutoResize* getStockLabel(int column) const {
        return column >= 0 && column < kColumns ? m_stockLabel[column] : nullptr;
    }
    CCLabelTTFAutoResize* getCapacityLabel() const { return m_capacityLabel; }

private:
    // The four stocks and the capacity as they are now.
    void readFigures(int (&stock)[kColumns], int& capacity) const;
    void initData();
    void initView();
    void setView();

    BuildSiteKey m_building;
    UpgradeDestructLayer* m_panel = nullptr;
    int m_capacity = 0;
    int m_stock[kColumns] = {};
    engine::Sprite* m_green[kColumns] = {};
    engine::Sprite* m_red[kColumns] = {};
    CCLabelTTFAutoResize* m_stockLabel[kColumns] = {};
    CCLabelTTFAutoResize* m_capacityLabel = nullptr;
};
