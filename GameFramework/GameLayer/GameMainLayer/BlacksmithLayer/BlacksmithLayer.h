// The blacksmith screen (building 1009, screen tag 6, z 2): the header panel of the building, five tabs ("装备购买"
// sale, "宝石合成" gem synthesis, "宝石镶嵌" gem inlay, "装备强化" strengthening, "装备分解" decomposition; button
// tags 1-5) and the body of the selected tab. A tab body is built on its first selection and then stays a hidden
// child while another tab is shown, so it keeps its page and selection; selecting it again refreshes it. The
// window opens on the sale tab, which asks the server for the smithy offer once. Once a game second (layer
// manager, tag 6) the header panel updates, and the sale tab's countdown while that tab is shown. The window keeps
// its building by site and looks the record up each second; once it is gone (demolished) the window closes.
//
// The storage and city answers reach the tabs through the hooks below; a hook for a tab not built does nothing.
// A sale or a decomposition takes pieces out of the backpack, so its hook also refreshes the tab shown when that is
// another one, as selecting it again does: no grid keeps showing a piece that is gone. Each hook is also counted,
// so a caller can tell which answers reached the window. Rendering thread only.
#pragma once

#include <vector>

#include "GameFramework/GameClass/Modules/City/BuildSiteKey.h"
#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/BuildingScreenLayer.h"

namespace engine {
class Menu;
}
class BKDecomposeView;
class BKIntensifyObjLayer;
class BKSInsertGem;
class BKSyntheticGemLayer;
class BSKsaleEquipView;
class CCMenuItemButton;
class UpgradeDestructLayer;
struct BuildStruct;

class BlacksmithLayer : public BuildingScreenLayer {
public:
    static constexpr int kBuildId = 1009;
    static constexpr int kTabCount = 5;
    enum Tab : int { kSaleTab = 1, kSynthesisTab = 2, kInlayTab = 3, kIntensifyTab = 4, kDecomposeTab = 5 };
    static const char* const kTabTitles[kTabCount];

    ENGINE_CREATE_FUNC(BlacksmithLayer)
    bool init() override;
    void initView();

    // Keeps the record's site (the record is the city model's) and hands the record to the header panel.
    void setBuildStruct(BuildStruct* record);
    // The bound building's record while it stands, else null.
    BuildStruct* getBuildStruct() const { return m_site.find(); }
    int getBindCount() const { return m_bindings; }

    // Selects the strengthening tab as a press on its button does.
    void showIntensifyTab();
    bool isIntensifyTabShown() const { return m_selectedTab == kIntensifyTab; }
    // A tab button; its tag is the tab number. Other tags are ignored.
    void btnTabCallBack(engine::Object* sender);
    void Update();

    void BuyEquipSuc();
    void BuyIntensifyObjSuc(int goodsId);
    void SaleEquipSuc();
    void SyntheticGemSuc();
    void AddGemSuc();
    void RemoveGemSuc(int position);
    void IntensifySuc();
    void DecomposeSuc();
    void STC_RefeshEquipBack();

    int getSelectedTab() const { return m_selectedTab; }
    CCMenuItemButton* getTabButton(int tab) const { return validTab(tab) ? m_tabButtons[tab - 1] : nullptr; }
    engine::Layer* getShownBody() const { return m_shown; }
    BSKsaleEquipView* getSaleTab() const { return m_sale; }
    BKSyntheticGemLayer* getSynthesisTab() const { return m_synthesis; }
    BKSInsertGem* getInlayTab() const { return m_inlay; }
    BKIntensifyObjLayer* getIntensifyTab() const { return m_intensify; }
    BKDecomposeView* getDecomposeTab() const { return m_decompose; }
    UpgradeDestructLayer* getHeaderPanel() const { return m_header; }

    int getRefreshCount() const { return m_refreshes; }
    int getEquipmentBoughtCount() const { return m_equipmentBought; }
    const std::vector<int>& getObjectsBought() const { return m_objectsBought; }
    int getSaleCount() const { return m_sales; }
    int getGemSynthesisCount() const { return m_gemSyntheses; }
    int getGemsAdded() const { return m_gemsAdded; }
    const std::vector<int>& getGemsRemoved() const { return m_gemsRemoved; }
    int getIntensifyCount() const { return m_intensified; }
    int getDecomposeCount() const { return m_decomposed; }

private:
    static bool validTab(int tab) { return tab >= 1 && tab <= kTabCount; }
    void selectTab(int tab);
    // Builds the tab's body on its first selection or refreshes it; the body to show.
    engine::Layer* buildOrRefresh(int tab);
    template <class Body> Body* addBody();
    // After an answer for the tab that took pieces out: the tab shown, when another, is refreshed.
    void refreshShownBesides(int tab);

    BSKsaleEquipView* m_sale = nullptr;
    BKSyntheticGemLayer* m_synthesis = nullptr;
    BKSInsertGem* m_inlay = nullptr;
    BKIntensifyObjLayer* m_intensify = nullptr;
    BKDecomposeView* m_decompose = nullptr;
    engine::Layer* m_shown = nullptr;
    UpgradeDestructLayer* m_header = nullptr;
    int m_selectedTab = 0;
    CCMenuItemButton* m_selectedButton = nullptr;
    CCMenuItemButton* m_tabButtons[kTabCount] = {};
    BuildSiteKey m_site;
    int m_bindings = 0;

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
