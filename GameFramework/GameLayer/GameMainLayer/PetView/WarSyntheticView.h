// The altar's synthesis tab: the player's war-beast fragments in a paged grid (3 × 4), and for the chosen one the
// beast it makes, the fragments owned against those needed and the synthesis button; with no fragments only an
// empty-state panel. A synthesis needs a free beast slot (else five more are offered for 50 gold, or at 100
// beasts refused). On success a cover (tag 999) stops the touches while the success animation plays (here, or in
// the open synthesised-beast show), then the grid is refilled and the show (tag 98) opened or refilled.
// Observes "REQUEST_PETDATA_BACK", "SYNTHESIS_PET_BACK" and "EXTEND_PET_NUM_BACK" from construction to
// destruction; a destroyed tab leaves the show without a pointer to it. Rendering thread only.
#pragma once

#include <map>

#include "Engine/Layer.h"
#include "GameFramework/GameClass/DataManage/ObjectID.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetScrollView/PetScrollView.h"

class CCLabelTTFAutoResize;
class CCMenuItemButton;
class DecoratedBox;
class PetSingleShowView;
class WarSynTheticSingleShow;
namespace engine {
class Sprite;
}

class WarSyntheticView : public engine::Layer, public PetScrollViewDelegate {
public:
    static constexpr int kCoverTag = 999;
    static constexpr int kBuiltStyle = 0x100102;
    static constexpr int kListStyle = 0x102;
    static constexpr int kKeptStyle = 0x101102;
    static constexpr int kUsedUpStyle = 0x302;

    ENGINE_CREATE_FUNC(WarSyntheticView)
    WarSyntheticView();
    ~WarSyntheticView() override;
    bool init() override;
    void initView();
    void updateData();
    void initData();
    void selectedSingleData(PetIconSingleInfo& info, int index) override;
    void pressBtnSynthetic(engine::Object* sender = nullptr);
    void OpenBoxBtn(engine::Object* sender = nullptr);
    void RequestListBack(engine::Object* sender = nullptr);
    void SynTheticSuccessBack(engine::Object* pet);
    void ExpenBoxSuccessBack(engine::Object* sender = nullptr);
    void AnmitionWithAfterSynthetic(const ObjectID& key);
    void initSyntheticSucAnimation();
    void ShowAnimationAfter();
    void NullPetNum(bool empty);
    // The show tells the tab it is gone.
    void clearShow(WarSynTheticSingleShow* show);

    const PetIconSingleInfo& getChosen() const { return m_chosen; }
    WarSynTheticSingleShow* getShow() const;
    PetScrollView* getGrid() const { return m_grid; }
    PetSingleShowView* getPanel() const { return m_panel; }
    CCLabelTTFAutoResize* getNameLabel() const { return m_name; }
    CCLabelTTFAutoResize* getWaysLabel() const { return m_ways; }
    CCLabelTTFAutoResize* getCountLabel() const { return m_count; }
    CCMenuItemButton* getSyntheticButton() const { return m_button; }
    engine::Sprite* getAnimationSprite() const { return m_animation; }
    DecoratedBox* getEmptyPanel() const { return m_empty; }
    CCLabelTTFAutoResize* getEmptyText() const { return m_emptyText; }

private:
    void fillGrid(int style);
    int chosenCounts(int& needed, int& kind) const;

    PetIconSingleInfo m_chosen;
    std::map<int, int> m_fragments;
    ObjectID m_newPet;
    WarSynTheticSingleShow* m_show = nullptr;

    DecoratedBox* m_leftFrame = nullptr;
    PetScrollView* m_grid = nullptr;
    engine::Sprite* m_rightFrame = nullptr;
    CCLabelTTFAutoResize* m_name = nullptr;
    CCLabelTTFAutoResize* m_ways = nullptr;
    engine::Sprite* m_line = nullptr;
    PetSingleShowView* m_panel = nullptr;
    CCLabelTTFAutoResize* m_need = nullptr;
    CCLabelTTFAutoResize* m_count = nullptr;
    CCMenuItemButton* m_button = nullptr;
    engine::Sprite* m_animation = nullptr;
    DecoratedBox* m_empty = nullptr;
    CCLabelTTFAutoResize* m_emptyText = nullptr;
};
