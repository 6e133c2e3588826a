// The blacksmith's gem tab: a grid of the backpack's equipment (hero tag -1) or of the pieces the lord wears (1)
// beside the selected piece's four holes, its name and requirement, and its attack, defence and intelligence
// split into the piece's own part and what its gems add. An empty hole opens the gem chooser (BKSelectGem); a
// filled hole takes its gem out, which needs gem pliers of the gem's band (offered in the item-use popup when none
// are held) and room in the backpack unless it already holds that gem. Rendering thread only.
#pragma once

#include "Engine/Layer.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BlacksmithTabParts.h"

class BKScrollLayer;
class BKSingleGoods;
class CCLabelTTFAutoResize;
class CCMenuItemButton;

class BKSInsertGem : public engine::Layer {
public:
    static constexpr int kHoles = 4;
    static constexpr int kPlaceholderGem = 21041;
    static constexpr int kChooserZ = 4;

    ENGINE_CREATE_FUNC(BKSInsertGem)
    bool init() override;
    void initView();
    void setTouchEnabled(bool enabled) override;

    void pressScrollLayer(engine::Object* sender = nullptr);
    void reloadLayer();
    void pressBTN(engine::Object* sender);
    // An inlay into the selected piece.
    void AddGemByPos(int gemId, int position);
    // The chooser's inlay: sends the request for the piece it was opened for while it is still held; nothing (a
    // log line) once it is gone.
    void AddGemByPos(const blacksmith_tab::KeptPiece& piece, int gemId, int position);
    void HiddenEquipInfo();
    void UnhiddenEquipInfo();
    void LoadProperty(int gemId);
    // The hole button's look: remove with a gem, add without (hole 1 to 4).
    void SetBtnGemState(bool hasGem, int hole);
    bool HaveProGameLeft();
    // For a five-digit id beginning 2, 1: 1 with the third (rune) and the fifth (level) digits; otherwise 0.
    static int SplitGemOrFuwenID(int goodsId, int& rune, int& level);
    // The pliers that take out a gem of that level digit, of a gem or a rune.
    static int pliersFor(bool rune, int level);
    void PushProUI();
    void GotoBackPack(engine::Object* sender = nullptr);
    void SelectInsertGemType(engine::Object* sender = nullptr);
    void selectInsertGemTypeback(engine::Object* sender);
    void AddGemSuc() { reloadLayer(); }
    void RemoveGemSuc(int /*position*/) { reloadLayer(); }

    // The piece of the grid's current slot, null without one.
    class CEquipInfo* selectedEquip() const;

    BKScrollLayer* getGrid() const { return m_grid; }
    BKSingleGoods* getHole(int i) const { return i >= 0 && i < kHoles ? m_holes[i] : nullptr; }
    CCMenuItemButton* getHoleButton(int i) const { return i >= 0 && i < kHoles ? m_holeButtons[i] : nullptr; }
    CCLabelTTFAutoResize* getNameLabel() const { return m_nameLabel; }
    CCLabelTTFAutoResize* getNeedLabel() const { return m_needLabel; }
    // Rows 0 attack, 1 defence, 2 intelligence.
    CCLabelTTFAutoResize* getRowLabel(int i) const { return i >= 0 && i < 3 ? m_rowLabels[i] : nullptr; }
    CCLabelTTFAutoResize* getGemLabel(int i) const { return i >= 0 && i < 3 ? m_gemLabels[i] : nullptr; }
    CCMenuItemButton* getFilterButton() const { return m_filterButton; }
    CCLabelTTFAutoResize* getFilterTitle() const { return m_filterTitle; }
    int getHandledGem() const { return m_handledGem; }
    int getPliers() const { return m_pliers; }

private:
    // The where of a request by the grid's hero tag: 0 backpack, 1 lord, -1 for any other tag (nothing sent).
    int where() const;
    void setDetailsVisible(bool visible);

    BKScrollLayer* m_grid = nullptr;
    BKSingleGoods* m_holes[kHoles] = {};
    CCMenuItemButton* m_holeButtons[kHoles] = {};
    CCLabelTTFAutoResize* m_nameLabel = nullptr;
    CCLabelTTFAutoResize* m_needLabel = nullptr;
    CCLabelTTFAutoResize* m_rowLabels[3] = {};
    CCLabelTTFAutoResize* m_gemLabels[3] = {};
    int m_gemSums[3] = {};
    int m_handledGem = 0;
    int m_pliers = 0;
    CCLabelTTFAutoResize* m_filterTitle = nullptr;
    CCMenuItemButton* m_filterButton = nullptr;
};
