// The blacksmith's decomposition tab: a grid of the blue and purple pieces of the backpack (equal pieces share a
// slot) beside the selected piece's name, requirement, four values with gems and the range of decomposition
// stones (26010) it gives. The decompose button sends the piece at once, or after a question when it holds gems;
// the stone button explains the stone in the message bubble. After the answer the window reloads the grid and
// presses it again. The question keeps the piece it asks about by value; OK decomposes that piece if it is still
// in the backpack and sends nothing (a log line) once it is gone. Rendering thread only.
#pragma once

#include "Engine/Layer.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BlacksmithTabParts.h"

namespace engine {
class Sprite;
}

class BKScrollLayer;
class CCLabelTTFAutoResize;
class CCMenuItemButton;
class CEquipInfo;

class BKDecomposeView : public engine::Layer {
public:
    static constexpr int kStoneId = 26010;
    static constexpr int kBubbleZ = 4;

    ENGINE_CREATE_FUNC(BKDecomposeView)
    bool init() override;
    void initView();

    // The grid's delegate: shows the piece of the grid's current slot, or hides the information without one.
    void pressScrollLayer(engine::Object* sender = nullptr);
    void setEquipInfo(CEquipInfo* equipment);
    void hiddenEquipInfo();
    void unHiddenEquipInfo();
    void reloadLayer();

    void pressHint(engine::Object* sender = nullptr);
    void pressDecompose(engine::Object* sender = nullptr);
    void hintEquipHaveGem();
    void DecomposeOK(engine::Object* sender = nullptr);
    void DecomposeCancell(engine::Object* sender = nullptr);

    // The piece of the grid's current slot, null without one.
    CEquipInfo* selectedEquip() const;

    BKScrollLayer* getGrid() const { return m_grid; }
    CCLabelTTFAutoResize* getNameLabel() const { return m_nameLabel; }
    CCLabelTTFAutoResize* getNeedLabel() const { return m_needLabel; }
    // Attack, defence, intelligence, stamina.
    CCLabelTTFAutoResize* getValueLabel(int row) const { return row >= 0 && row < 4 ? m_values[row] : nullptr; }
    CCLabelTTFAutoResize* getRangeLabel() const { return m_rangeLabel; }
    CCMenuItemButton* getHintButton() const { return m_hintButton; }
    CCMenuItemButton* getDecomposeButton() const { return m_decomposeButton; }
    engine::Sprite* getEquipFrame() const { return m_equipFrame; }
    engine::Sprite* getEquipIcon() const { return m_equipIcon; }

private:
    void showPictures(int equipmentId);

    // The piece the gem question asks about.
    blacksmith_tab::KeptPiece m_asked;
    BKScrollLayer* m_grid = nullptr;
    CCLabelTTFAutoResize* m_nameLabel = nullptr;
    CCLabelTTFAutoResize* m_needLabel = nullptr;
    CCLabelTTFAutoResize* m_captions[4] = {};
    CCLabelTTFAutoResize* m_values[4] = {};
    CCLabelTTFAutoResize* m_rangeLabel = nullptr;
    CCLabelTTFAutoResize* m_obtainLabel = nullptr;
    CCMenuItemButton* m_hintButton = nullptr;
    CCMenuItemButton* m_decomposeButton = nullptr;
    engine::Sprite* m_stoneFrame = nullptr;
    engine::Sprite* m_equipFrame = nullptr;
    engine::Sprite* m_equipIcon = nullptr;
};
