// The wall garrison screen (screen tag 27, z 2, opened from the building menu through openCityWallGarrison), with
// two tabs. Own troops ("驻军"): one row per arms class 5102 to 5106 with a slider over the troops at home, ±10
// buttons and the class's troops at home; the totals "%d/%d" (garrisoned against the capacity: city property 5210
// plus the guard beast's bonus) turn red when a plus or a drag reaches the capacity exactly, and a plus or a drag
// never takes a class above the room the other four leave. Confirm sends the five working counts (4110/3), or
// refuses with "城防驻军未改变" when they equal the wall's troops. Allied armies ("盟军"): each selection of the tab
// makes the screen the military module's view delegate and asks for the allied armies (4110/35); the answer
// refreshes the screen, which first loads the profiles of players not cached (profile queue 1, this screen its
// delegate) and then rebuilds its list of SingleAlliesCell rows, with the count line "盟军军数上限:%d/%d" (the limit
// is the Dispatch of the alliance level's row, 0 while the alliance is unknown or level 0 or has no row).
// Leaving the scene, the screen withdraws as the view delegate and as the queue's delegate, each only while it still
// is the registered one. Rows keep allied player ids, never army records. Rendering thread only.
#pragma once

#include <vector>

#include "Engine/TableViewDataSource.h"
#include "Engine/TableViewDelegate.h"
#include "Framework/NetworkFramework/SocketConn/ViewShowRefreshDelegate.h"
#include "GameFramework/GameClass/GamePlayer/PlayerInfoQueueInitDelegate.h"
#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/BuildingScreenLayer.h"

namespace engine {
class LabelBMFont;
class ScrollView;
class TableView;
} // namespace engine
class CCLabelTTFAutoResize;
class CCMenuItemButton;
class CCSlider;

class CityWallGarrisonLayer : public BuildingScreenLayer,
                              public engine::TableViewDataSource,
                              public engine::TableViewDelegate,
                              public ViewShowRefreshDelegate,
                              public PlayerInfoQueueInitDelegate {
public:
    static constexpr int kClasses = 5;
    static constexpr int kFirstClass = 5102;
    static constexpr int kStep = 10;

    ENGINE_CREATE_FUNC(CityWallGarrisonLayer)
    ~CityWallGarrisonLayer() override;

    // Reads the figures, builds the screen once and selects the own-troops tab (no click sound).
    void openCityWallGarrison();
    // Withdraws from the module and the queue, where this screen is still the registered delegate.
    void onExit() override;

    void RefreshView() override;
    void PlayerInfoQueueInitComplete(std::vector<int> ids) override;
    void PlayerInfoQueueInitError(std::vector<int> ids) override;

    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(engine::TableView* table) override;

    void minusButtonCallBack(engine::Object* sender);
    void plusButtonCallBack(engine::Object* sender);
    void sliderTouchedCallBack(engine::Object* sender);
    void commitButtonPressed(engine::Object* sender);
    void tabButtonPressed(engine::Object* sender);
    void tabButtonPressedFirstTime(engine::Object* sender);

    bool isGarrisonChanged() const;
    int GetAlliesLimit() const;
    void switchToTabByIndex(int index);
    void GetAlliesList();
    void SetListData();
    void reloadTableView();

    engine::TableView* getAlliedList() const { return m_alliedList; }
    CCSlider* getSlider(int i) const { return i >= 0 && i < kClasses ? m_sliders[i] : nullptr; }
    CCMenuItemButton* getPlusButton(int i) const { return i >= 0 && i < kClasses ? m_plus[i] : nullptr; }
    CCMenuItemButton* getMinusButton(int i) const { return i >= 0 && i < kClasses ? m_minus[i] : nullptr; }
    CCLabelTTFAutoResize* getClassLabel(int i) const { return i >= 0 && i < kClasses ? m_classLabels[i] : nullptr; }
    CCMenuItemButton* getTabButton(int i) const { return i == 0 || i == 1 ? m_tabs[i] : nullptr; }
    CCMenuItemButton* getConfirmButton() const { return m_confirm; }
    engine::LabelBMFont* getTotalsLabel() const { return m_totals; }
    CCLabelTTFAutoResize* getCapacityCaption() const { return m_capacityCaption; }
    CCLabelTTFAutoResize* getAlliedCountLabel() const { return m_alliedCount; }
    CCLabelTTFAutoResize* getHeading(int i) const { return i >= 0 && i < 4 ? m_headings[i] : nullptr; }
    engine::ScrollView* getTroopsView() const { return m_troopsView; }
    int getCapacity() const { return m_capacity; }
    int getWorkingGarrison(int i) const { return i >= 0 && i < kClasses ? m_working[i] : 0; }
    int getAlliedArmyCount() const { return m_alliedArmyCount; }
    int getSelectedTab() const { return m_tab; }

private:
    void initData();
    void initView();
    void setView();
    // The index of the sender among the nodes, or -1.
    template <class T> static int classOf(engine::Object* sender, T* const (&nodes)[kClasses]);
    // Steps 3 to 7 of a plus on the class: held to the room, totals coloured at the capacity, the working count.
    void holdToRoom(int i);
    int sliderTotal() const;
    void showTotals(int total);

    bool m_built = false;
    int m_home[kClasses] = {};
    int m_working[kClasses] = {};
    int m_capacity = 0;
    int m_garrisoned = 0;
    int m_alliedArmyCount = 0;
    int m_tab = 0;
    bool m_viewDelegateSet = false;
    bool m_queueDelegateSet = false;

    engine::TableView* m_alliedList = nullptr;
    CCMenuItemButton* m_tabs[2] = {};
    CCLabelTTFAutoResize* m_classLabels[kClasses] = {};
    CCMenuItemButton* m_plus[kClasses] = {};
    CCMenuItemButton* m_minus[kClasses] = {};
    CCSlider* m_sliders[kClasses] = {};
    CCLabelTTFAutoResize* m_capacityCaption = nullptr;
    engine::LabelBMFont* m_totals = nullptr;
    CCMenuItemButton* m_confirm = nullptr;
    engine::ScrollView* m_troopsView = nullptr;
    CCLabelTTFAutoResize* m_headings[4] = {};
    CCLabelTTFAutoResize* m_alliedCount = nullptr;
};
