// Tab 0 of the war-soul hall: the war souls held unworn (the pet manager's store) in a paged grid (3 × 4), the
// details of the chosen one (name, picture, attribute, the range of enhancement stones it gives and the stones
// held) and the decompose button, which sends the chosen war soul with no question asked. An empty store shows
// only where war souls come from. It refills on the store's list answer ("PET_Equip_List_Back") and after a
// decomposition ("PET_Equip_Split_Back", whose text object holds the stones gained), keeping the position then.
// The hall takes the touches; the tab registers none. Rendering thread only.
#pragma once

#include "Engine/Layer.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetScrollView/PetScrollView.h"

class CCLabelTTFAutoResize;
class CCMenuItemButton;
class CCSpriteAnimationLayer;
class DecoratedBox;
class PopupItemButton;
namespace engine {
class Sprite;
}

class WarSouleBackpackView : public engine::Layer, public PetScrollViewDelegate {
public:
    // The grid's style words: built, refilled on a list answer or a visit, refilled after a decomposition.
    static constexpr int kStyleBuilt = 256;
    static constexpr int kStyleRefill = 258;
    static constexpr int kStyleSplit = 4866;
    static constexpr float kToastSeconds = 4;

    ENGINE_CREATE_FUNC(WarSouleBackpackView)
    WarSouleBackpackView();
    ~WarSouleBackpackView() override;

    bool init() override;
    void registerWithTouchDispatcher() override {}
    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return true; }

    void initView();
    void initData();
    void HideNullPet(bool empty);
    void selectedSingleData(PetIconSingleInfo& cell, int index) override;
    void pressBtnDisassem(engine::Object* sender = nullptr);
    void updateData(engine::Object* stones);
    void updateDataWithRequestListBack(engine::Object* unused = nullptr);
    void SetPopMessageView(const std::string& text);

    const ObjectID& getChosenKey() const { return m_chosenKey; }
    PetScrollView* getGrid() const { return m_grid; }
    CCLabelTTFAutoResize* getNameLabel() const { return m_name; }
    CCLabelTTFAutoResize* getAttributeLabel() const { return m_attribute; }
    CCLabelTTFAutoResize* getRangeLabel() const { return m_range; }
    CCLabelTTFAutoResize* getOwnedCaption() const { return m_ownedCaption; }
    CCLabelTTFAutoResize* getOwnedLabel() const { return m_owned; }
    engine::Sprite* getCard() const { return m_card; }
    CCSpriteAnimationLayer* getAnimation() const { return m_animation; }
    CCMenuItemButton* getDecomposeButton() const { return m_decompose; }
    DecoratedBox* getEmptyFrame() const { return m_emptyFrame; }
    DecoratedBox* getGridFrame() const { return m_gridFrame; }
    DecoratedBox* getDetailsFrame() const { return m_detailsFrame; }

private:
    void fill(int style);

    PetIconSingleInfo m_chosen;
    ObjectID m_chosenKey;
    DecoratedBox* m_gridFrame = nullptr;
    DecoratedBox* m_detailsFrame = nullptr;
    DecoratedBox* m_emptyFrame = nullptr;
    PetScrollView* m_grid = nullptr;
    engine::Sprite* m_iconBox = nullptr;
    engine::Sprite* m_card = nullptr;
    CCSpriteAnimationLayer* m_animation = nullptr;
    CCLabelTTFAutoResize* m_name = nullptr;
    CCLabelTTFAutoResize* m_attribute = nullptr;
    CCLabelTTFAutoResize* m_range = nullptr;
    CCLabelTTFAutoResize* m_ownedCaption = nullptr;
    CCLabelTTFAutoResize* m_owned = nullptr;
    CCMenuItemButton* m_decompose = nullptr;
    engine::Node* m_decomposeMenu = nullptr;
};
