// Tab 1 of the war-soul hall: raises a war soul one level at a time, up to 15. The strip on top chooses the
// source (the backpack, or a beast wearing war souls), the grid below (2 × 4) the war soul; the details show
// its attribute now and at the next level, the beast level each needs, the enhancement stones (goods 26006)
// and silver it costs, and the success rate. Some levels take a material war soul of the same quality, chosen
// in the pick list (tag 85); a success-rate item (20120 to 20122) may be added through the item popup. The
// request (4132/25) covers the tab (tag 999) until the pet module's "PET_Equip_LevelUp_Back" arrives with "1"
// (raised), "0" (failed, still charged) or "-1" (refused or cut short: only the cover goes).
//
// The chosen beast is kept by its key and looked up in the pet manager at each use (a push may replace or
// remove it). The hall takes the touches; the tab registers none. Rendering thread only.
#pragma once

#include "Engine/Layer.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetScrollView/PetScrollView.h"

class CCLabelTTFAutoResize;
class CCMenuItemButton;
class CCSpriteAnimationLayer;
class CPetData;
class DecoratedBox;
class WarSouleScrollView;
namespace engine {
class Sprite;
}

class WarSouleEnhance : public engine::Layer, public PetScrollViewDelegate {
public:
    // The grid's style words: the backpack, a beast, a revisit, after an answer.
    static constexpr int kStyleBackpack = 258;
    static constexpr int kStyleBeast = 2097410;
    static constexpr int kStyleRevisit = 4866;
    static constexpr int kStyleAnswer = 1052930;
    static constexpr int kCoverTag = 999;
    static constexpr float kToastSeconds = 4.0f;

    ENGINE_CREATE_FUNC(WarSouleEnhance)
    WarSouleEnhance();
    ~WarSouleEnhance() override;

    bool init() override;
    void registerWithTouchDispatcher() override {}
    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return true; }

    void initView();
    void initData();
    void ScrollViewBtnBack(engine::Object* cell);
    void selectedSingleData(PetIconSingleInfo& cell, int index) override;
    void pressBtnAddWarSoule(engine::Object* sender = nullptr);
    void WarSouleListBack(engine::Object* chosen);
    void pressBtnAddRate(engine::Object* sender = nullptr);
    void UseIntensifuObjSuc(int goodsId);
    void pressBTNIntensify(engine::Object* sender = nullptr);
    void pressBtnHelp(engine::Object* sender = nullptr);
    void setMessageView(const std::string& text, int unused = 0);
    void HideNullPet(bool empty);
    void updateDataWithEnhanceSuccessBack(engine::Object* result);
    void updateDataWithEnhanceBack();

    int getPosition() const { return m_position; }
    const ObjectID& getBeastKey() const { return m_beastKey; }
    const PetEquipInfo& getChosenSoul() const { return m_chosenSoul; }
    const ObjectID& getMaterial() const { return m_material; }
    int getSuccessItem() const { return m_item; }
    int getStonesNeeded() const { return m_stonesNeeded; }
    int getSilverNeeded() const { return m_silverNeeded; }
    engine::Node* getCover() const { return m_cover; }
    PetScrollView* getGrid() const { return m_grid; }
    WarSouleScrollView* getStrip() const { return m_strip; }
    CCLabelTTFAutoResize* getNameLabel() const { return m_name; }
    CCLabelTTFAutoResize* getAttributeNowLabel() const { return m_attributeNow; }
    CCLabelTTFAutoResize* getNeedNowLabel() const { return m_needNow; }
    CCLabelTTFAutoResize* getNextCaption() const { return m_nextCaption; }
    CCLabelTTFAutoResize* getAttributeNextLabel() const { return m_attributeNext; }
    CCLabelTTFAutoResize* getNeedNextLabel() const { return m_needNext; }
    CCLabelTTFAutoResize* getFullLevelLabel() const { return m_fullLevel; }
    CCLabelTTFAutoResize* getStonesLabel() const { return m_stones; }
    CCLabelTTFAutoResize* getSilverLabel() const { return m_silver; }
    CCLabelTTFAutoResize* getRateLabel() const { return m_rate; }
    CCLabelTTFAutoResize* getBonusLabel() const { return m_bonus; }
    CCLabelTTFAutoResize* getMaterialCaption() const { return m_materialCaption; }
    engine::Sprite* getMaterialBox() const { return m_materialBox; }
    engine::Sprite* getMaterialSign() const { return m_materialSign; }
    engine::Sprite* getMaterialCard() const { return m_materialCard; }
    CCSpriteAnimationLayer* getMaterialAnimation() const { return m_materialAnimation; }
    engine::Sprite* getItemSign() const { return m_itemSign; }
    CCMenuItemButton* getEnhanceButton() const { return m_enhance; }
    CCMenuItemButton* getAddItemButton() const { return m_addItem; }
    CCMenuItemButton* getAddMaterialButton() const { return m_addMaterial; }
    CCMenuItemButton* getHelpButton() const { return m_help; }
    DecoratedBox* getEmptyFrame() const { return m_emptyFrame; }

private:
    // The chosen source's war souls: the store, or the beast's worn ones in slot order.
    PetScrollViewInfo sourceBundle() const;
    void fill(int style);
    CPetData* chosenBeast() const;
    void clearMaterial();
    void showMaterialSlot(bool shown);
    void resetSuccessItem();
    int materialCount(int level) const;

    int m_position = -1;
    ObjectID m_beastKey;
    PetIconSingleInfo m_chosen;
    PetEquipInfo m_chosenSoul;
    ObjectID m_material;
    int m_item = 0;
    int m_stonesNeeded = 0;
    int m_silverNeeded = 0;
    engine::Node* m_cover = nullptr;
    WarSouleScrollView* m_strip = nullptr;
    PetScrollView* m_grid = nullptr;

    DecoratedBox* m_listFrame = nullptr;
    DecoratedBox* m_detailsFrame = nullptr;
    DecoratedBox* m_emptyFrame = nullptr;
    engine::Node* m_details = nullptr;
    engine::Sprite* m_iconBox = nullptr;
    engine::Sprite* m_card = nullptr;
    CCSpriteAnimationLayer* m_animation = nullptr;
    CCLabelTTFAutoResize* m_name = nullptr;
    CCLabelTTFAutoResize* m_attributeNow = nullptr;
    CCLabelTTFAutoResize* m_needNow = nullptr;
    CCLabelTTFAutoResize* m_nextCaption = nullptr;
    CCLabelTTFAutoResize* m_attributeNext = nullptr;
    CCLabelTTFAutoResize* m_needNext = nullptr;
    CCLabelTTFAutoResize* m_fullLevel = nullptr;
    CCLabelTTFAutoResize* m_stones = nullptr;
    CCLabelTTFAutoResize* m_silver = nullptr;
    CCLabelTTFAutoResize* m_rate = nullptr;
    CCLabelTTFAutoResize* m_bonus = nullptr;
    CCLabelTTFAutoResize* m_materialCaption = nullptr;
    engine::Sprite* m_stoneIcon = nullptr;
    engine::Sprite* m_silverIcon = nullptr;
    engine::Sprite* m_materialBox = nullptr;
    engine::Sprite* m_materialSign = nullptr;
    engine::Sprite* m_materialCard = nullptr;
    CCSpriteAnimationLayer* m_materialAnimation = nullptr;
    engine::Sprite* m_itemBox = nullptr;
    engine::Sprite* m_itemSign = nullptr;
    CCMenuItemButton* m_enhance = nullptr;
    CCMenuItemButton* m_addItem = nullptr;
    CCMenuItemButton* m_addMaterial = nullptr;
    CCMenuItemButton* m_help = nullptr;
};
