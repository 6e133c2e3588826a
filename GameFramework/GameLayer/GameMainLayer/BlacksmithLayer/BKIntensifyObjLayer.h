// The blacksmith's strengthening tab: a grid of the purple and orange pieces of the backpack (hero tag -1) or of
// those the lord wears (1), and for the selected piece its level and what the next level adds, the materials and
// silver the next level costs against what the player holds, the base success rate and one optional
// success-rate item. Strengthen sends the request when the costs are there; the add-material and success-item
// buttons offer those goods in the item-use popup. Rows are keyed (5220, quality digit, level). Rendering thread
// only.
#pragma once

#include "Engine/Layer.h"

namespace engine {
class Sprite;
}

class BKScrollLayer;
class CCLabelTTFAutoResize;
class CCMenuItemButton;
class CEquipInfo;

class BKIntensifyObjLayer : public engine::Layer {
public:
    static constexpr int kMaterialId = 24120;
    static constexpr int kOwnMaterialId = 26001;
    static constexpr int kTopLevel = 10;

    ENGINE_CREATE_FUNC(BKIntensifyObjLayer)
    bool init() override;
    void initView();

    void pressScrollLayer(engine::Object* sender = nullptr);
    void ReloadLayer();
    void BuyObjSuc(int goodsId);
    static int JudgeObj(int goodsId);

    void ResetEquipData(CEquipInfo* equipment);
    void ResetCondition(CEquipInfo* equipment);
    void ResetIntensifyData(CEquipInfo* equipment, bool reset, int goodsId);
    void HiddenInfoView();
    void ShowInfoView();
    void ResetData() {}

    void pressBTNAdd(engine::Object* sender = nullptr);
    void pressBTNAddRatio(engine::Object* sender = nullptr);
    void pressBTNIntensify(engine::Object* sender = nullptr);
    void SelectInsertGemType(engine::Object* sender = nullptr);
    void selectInsertGemTypeback(engine::Object* sender);

    // The piece of the grid's current slot, null without one.
    CEquipInfo* selectedEquip() const;
    bool isConditionMet() const { return m_conditionMet; }
    int getChosenItem() const { return m_chosenItem; }

    BKScrollLayer* getGrid() const { return m_grid; }
    CCLabelTTFAutoResize* getHintLabel() const { return m_hintLabel; }
    CCLabelTTFAutoResize* getLevelTitle() const { return m_levelTitle; }
    CCLabelTTFAutoResize* getCurrentLevelLabel() const { return m_currentLevel; }
    CCLabelTTFAutoResize* getNextLevelLabel() const { return m_nextLevel; }
    // Rows: attack, defence, intelligence, stamina.
    CCLabelTTFAutoResize* getValueLabel(int row) const { return row >= 0 && row < 4 ? m_values[row] : nullptr; }
    CCLabelTTFAutoResize* getGainLabel(int row) const { return row >= 0 && row < 4 ? m_gains[row] : nullptr; }
    CCLabelTTFAutoResize* getMaterialLabel(int i) const { return i >= 0 && i < 3 ? m_materialLabels[i] : nullptr; }
    engine::Sprite* getMaterialIcon(int i) const { return i >= 0 && i < 3 ? m_materialIcons[i] : nullptr; }
    CCLabelTTFAutoResize* getSilverLabel() const { return m_silverLabel; }
    CCLabelTTFAutoResize* getRateLabel() const { return m_rateLabel; }
    CCLabelTTFAutoResize* getBonusLabel() const { return m_bonusLabel; }
    CCMenuItemButton* getIntensifyButton() const { return m_intensifyButton; }
    CCMenuItemButton* getAddButton() const { return m_addButton; }
    CCMenuItemButton* getRatioButton() const { return m_ratioButton; }
    CCMenuItemButton* getFilterButton() const { return m_filterButton; }
    CCLabelTTFAutoResize* getFilterTitle() const { return m_filterTitle; }

private:
    void setMaterialIcon(int position, int goodsId);
    void setInfoVisible(bool visible);

    CCLabelTTFAutoResize* m_hintLabel = nullptr;
    engine::Sprite* m_qualityFrame = nullptr;
    engine::Sprite* m_picture = nullptr;
    CCLabelTTFAutoResize* m_levelTitle = nullptr;
    CCLabelTTFAutoResize* m_currentLevel = nullptr;
    CCLabelTTFAutoResize* m_nextLevel = nullptr;
    CCLabelTTFAutoResize* m_values[4] = {};
    CCLabelTTFAutoResize* m_gains[4] = {};
    CCLabelTTFAutoResize* m_materialLabels[3] = {};
    CCLabelTTFAutoResize* m_silverLabel = nullptr;
    engine::Sprite* m_materialIcons[3] = {};
    engine::Sprite* m_silverPicture = nullptr;
    CCLabelTTFAutoResize* m_rateLabel = nullptr;
    CCLabelTTFAutoResize* m_bonusLabel = nullptr;
    CCMenuItemButton* m_intensifyButton = nullptr;
    CCMenuItemButton* m_addButton = nullptr;
    CCMenuItemButton* m_ratioButton = nullptr;
    bool m_conditionMet = false;
    int m_chosenItem = 0;
    BKScrollLayer* m_grid = nullptr;
    CCLabelTTFAutoResize* m_filterTitle = nullptr;
    CCMenuItemButton* m_filterButton = nullptr;
};
