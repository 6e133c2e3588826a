// The gem chooser over the gem tab: a 480 × 320 popup that takes every touch (-128, swallowing) and lists in a
// one-line grid the player's gems of the kinds the piece does not hold yet. Inlay hands the chosen gem and the
// hole to the tab, then the chooser closes; back and close only close it. Without a fitting gem the inlay button
// stays disabled and the label sends the player to the shop. It keeps the piece by value: an answer while it is
// open may delete the piece or rebuild the tab's grid, so the inlay goes to that piece while it is still held, or
// nowhere. Rendering thread only.
#pragma once

#include "Engine/Layer.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BlacksmithTabParts.h"

class BKSInsertGem;
class BKScrollLayer;
class CCLabelTTFAutoResize;
class CCMenuItemButton;

class BKSelectGem : public engine::Layer {
public:
    static constexpr int kInlayTag = 1;
    static constexpr int kBackTag = 2;
    static constexpr int kTouchPriority = -128;

    ENGINE_CREATE_FUNC(BKSelectGem)
    bool init() override;
    // The piece the chooser inlays into.
    void setPiece(const blacksmith_tab::KeptPiece& piece) { m_piece = piece; }
    // Keeps the tab and the hole and builds the grid for the piece given before.
    void setParentLayerPosion(BKSInsertGem* tab, int position);
    void pressBTN(engine::Object* sender);
    void closeButtonCallBack(engine::Object* sender = nullptr);
    void pressScrollLayer(engine::Object* sender = nullptr);

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch*, engine::Event*) override {}
    void ccTouchEnded(engine::Touch*, engine::Event*) override {}
    void ccTouchCancelled(engine::Touch*, engine::Event*) override {}

    BKScrollLayer* getGrid() const { return m_grid; }
    CCMenuItemButton* getInlayButton() const { return m_inlayButton; }
    CCLabelTTFAutoResize* getDescribeLabel() const { return m_describeLabel; }
    int getHolePosition() const { return m_position; }

private:
    void close();

    blacksmith_tab::KeptPiece m_piece;
    int m_position = 0;
    BKSInsertGem* m_tab = nullptr;
    CCMenuItemButton* m_inlayButton = nullptr;
    CCLabelTTFAutoResize* m_describeLabel = nullptr;
    BKScrollLayer* m_grid = nullptr;
};
