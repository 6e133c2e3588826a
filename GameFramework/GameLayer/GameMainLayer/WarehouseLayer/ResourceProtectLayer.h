// The secret warehouse (screen tag 88, z 2, opened from the warehouse's screen): for silver, food, wood, stone and
// metal, in that order, a slider choosing how much stays protected (the city property of the resource + 30), the
// stock left outside it ("拥有:%dK") and the chosen amount against the row's cap ("%.0fK/%.0fK"). The cap of a row is
// half its base: the silver capacity 5205 for silver, the storage capacity of the warehouse's level (5204 of the
// row (1005, 0, level)) for the others; the slider's maximum keeps the half, a deposit's limit is its whole part.
// A drag never asks for more than stock + protected amount (it snaps back and the stock turns red). Saving a row
// refuses no change, a deposit above the stock and one above the cap with one-button alerts; a deposit is sent at
// once, a withdrawal after a confirmation that names the storage fee (5 % of the amount, truncated). The request
// is 4104/53 with the protected property id and the new amount; its answer reloads the screen (initData), also
// before any record is bound. No per-second refresh. The screen keeps the warehouse's key and looks its record
// up at each read: once the warehouse has gone from its site, a reload closes the screen at once, and so does a
// save or the withdrawal's OK, which then sends nothing (logged). The confirmation calls the screen back through
// the alert, which holds the screen while it asks. Rendering thread only.
#pragma once

#include "GameFramework/GameClass/Modules/City/BuildSiteKey.h"
#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/BuildingScreenLayer.h"

namespace engine {
class LabelBMFont;
}
class CCLabelTTFAutoResize;
class CCMenuItemButton;
class CCSlider;
struct BuildStruct;

class ResourceProtectLayer : public BuildingScreenLayer {
public:
    static constexpr int kRows = 5;
    // The resources of the rows, top to bottom: silver, food, wood, stone, metal.
    static const int kRowResource[kRows];
    static constexpr int kProtectedOffset = 30;

    ENGINE_CREATE_FUNC(ResourceProtectLayer)

    // Keeps the warehouse's key and builds the screen (once), then loads the figures.
    void setBuildStruct(BuildStruct* record);
    // Loads the figures and sets the sliders and labels.
    void initData();
    void sliderTouched(engine::Object* slider);
    void pressBtnSaveResource(engine::Object* button);
    // Sends the last saved row's new protected amount (nothing, closing the screen, once the warehouse has gone).
    void SureSave(engine::Object* sender = nullptr);
    // Leaves the touch dispatcher, then closes.
    void closeButtonCallBack() override;

    int getLoadCount() const { return m_loads; }
    CCSlider* getSlider(int row) const { return row >= 0 && row < kRows ? m_slider[row] : nullptr; }
    CCLabelTTFAutoResize* getOwnedLabel(int row) const { return row >= 0 && row < kRows ? m_owned[row] : nullptr; }
    engine::LabelBMFont* getAmountLabel(int row) const { return row >= 0 && row < kRows ? m_amount[row] : nullptr; }
    CCMenuItemButton* getSaveButton(int row) const { return row >= 0 && row < kRows ? m_save[row] : nullptr; }
    int getStorageCapacity() const { return m_storageCapacity; }
    int getSilverCapacity() const { return m_silverCapacity; }

private:
    void initView();
    // The row's cap as the slider keeps it: half the base.
    double sliderMaximum(int row) const;
    void showAmount(int row);
    void showOwned(int row, int outside);

    BuildSiteKey m_building;
    bool m_built = false;
    int m_loads = 0;
    int m_stock[kRows] = {};
    int m_protected[kRows] = {};
    int m_storageCapacity = 0;
    int m_silverCapacity = 0;
    CCSlider* m_slider[kRows] = {};
    CCLabelTTFAutoResize* m_owned[kRows] = {};
    engine::LabelBMFont* m_amount[kRows] = {};
    CCMenuItemButton* m_save[kRows] = {};
    int m_nSetProtectValue = 0;
    // The row whose save button was pressed last.
    int m_saveResource = 0;
    int m_saveNew = 0;
    int m_saveOld = 0;
    int m_saveStock = 0;
};
