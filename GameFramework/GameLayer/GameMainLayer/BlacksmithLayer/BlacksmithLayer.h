// The blacksmith screen (screen tag 6). At its least here: it keeps the blacksmith's building record it is handed
// and counts the redraws of its sale page that the city protocol asks for when the smithy offer changes
// (STC_RefeshEquipBack), and the storage answers it is told of (a piece bought, a strengthening object bought, a
// sale, a gem synthesis, a gem set or taken out, a strengthening, a decomposition), counted by kind; the pages
// come with the blacksmith.
#pragma once

#include <vector>

#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/CityBuildRecordLayer.h"

class BlacksmithLayer : public CityBuildRecordLayer {
public:
    ENGINE_CREATE_FUNC(BlacksmithLayer)

    // Switches to the strengthening tab.
    void showIntensifyTab() { m_intensifyTab = true; }
    bool isIntensifyTabShown() const { return m_intensifyTab; }
    void STC_RefeshEquipBack() { ++m_refreshes; }
    int getRefreshCount() const { return m_refreshes; }
    void BuyEquipSuc() { ++m_equipmentBought; }
    void BuyIntensifyObjSuc(int goodsId) { m_objectsBought.push_back(goodsId); }
    void SaleEquipSuc() { ++m_sales; }
    void SyntheticGemSuc() { ++m_gemSyntheses; }
    void AddGemSuc() { ++m_gemsAdded; }
    void RemoveGemSuc(int position) { m_gemsRemoved.push_back(position); }
    void IntensifySuc() { ++m_intensified; }
    void DecomposeSuc() { ++m_decomposed; }
    int getGemSynthesisCount() const { return m_gemSyntheses; }
    int getGemsAdded() const { return m_gemsAdded; }
    const std::vector<int>& getGemsRemoved() const { return m_gemsRemoved; }
    int getIntensifyCount() const { return m_intensified; }
    int getDecomposeCount() const { return m_decomposed; }
    int getEquipmentBoughtCount() const { return m_equipmentBought; }
    const std::vector<int>& getObjectsBought() const { return m_objectsBought; }
    int getSaleCount() const { return m_sales; }

private:
    bool m_intensifyTab = false;
    int m_refreshes = 0;
    int m_equipmentBought = 0;
    std::vector<int> m_objectsBought;
    int m_sales = 0;
    int m_gemSyntheses = 0;
    int m_gemsAdded = 0;
    std::vector<int> m_gemsRemoved;
    int m_intensified = 0;
    int m_decomposed = 0;
};
