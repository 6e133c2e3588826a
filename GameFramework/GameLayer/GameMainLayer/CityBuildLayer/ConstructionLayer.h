// The construction screen (screen tag 32, z-order 2): what to build on the empty site the player tapped. Six kinds
// (dwellings, warehouse, barracks, market, blacksmith, institute) as picture buttons: a kind that can neither be
// built nor stands already shows a grey picture (it can still be chosen), a one-only kind that stands shows the
// mark "alreadyBuild.png"; badges count the dwellings and the barracks; two arrows tell whether the dwellings can be
// built and whether the warehouse can be built or stands. The chosen kind's name, times, requirements and costs fill
// the detail box; the build button (disabled for a kind that cannot be built) sends the construction request with
// the tapped site and the kind, offers novice steps 4, 23 and 33 and closes the screen; when an answer has put a
// building on the site meanwhile, it sends nothing (logged) and closes the screen.
//
// The flags, counts, pictures and marks are those of the opening: the screen has no per-second refresh. It owns
// its pending building record. It claims and swallows every touch at -128 (its buttons come first), so the map
// under it takes none. Rendering thread only.
#pragma once

#include "Engine/Layer.h"
#include "GameFramework/GameClass/Modules/City/BuildStruct.h"

namespace engine {
class LabelBMFont;
class Sprite;
} // namespace engine
class CCLabelTTFAutoResize;
class CCMenuItemButton;

class ConstructionLayer : public engine::Layer {
public:
    static constexpr int kTouchPriority = -128;
    static constexpr int kKindCount = 6;

    ENGINE_CREATE_FUNC(ConstructionLayer)
    ~ConstructionLayer() override;
    // The flags and counts, the view, then the dwellings chosen as a press on their button would.
    bool init() override;
    void initData();
    void initView();

    void constructionPressed(engine::Object* sender);
    // The details of a kind; the pending building becomes that kind on the tapped site.
    void setDetailLabel(int buildId);
    void buildButtonPressed(engine::Object* sender);
    void closeButtonCallBack(engine::Object* sender);

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch*, engine::Event*) override {}
    void ccTouchEnded(engine::Touch*, engine::Event*) override {}
    void ccTouchCancelled(engine::Touch*, engine::Event*) override {}

    // What tests read; kinds by building id.
    const BuildStruct& getPendingBuilding() const { return m_pending; }
    bool canBuild(int buildId) const;
    bool isAlreadyBuilt(int buildId) const;
    CCMenuItemButton* getKindButton(int buildId) const;
    engine::Sprite* getAlreadyBuiltMark(int buildId) const;
    CCMenuItemButton* getBuildButton() const { return m_buildButton; }
    CCMenuItemButton* getCloseButton() const { return m_closeButton; }
    engine::Sprite* getFirstArrow() const { return m_firstArrow; }
    engine::Sprite* getSecondArrow() const { return m_secondArrow; }
    engine::Sprite* getHighlight() const { return m_highlight; }
    CCLabelTTFAutoResize* getDwellingsBadge() const { return m_dwellingsBadge; }
    CCLabelTTFAutoResize* getBarracksBadge() const { return m_barracksBadge; }
    CCLabelTTFAutoResize* getNameLabel() const { return m_nameLabel; }
    CCLabelTTFAutoResize* getRealTimeLabel() const { return m_realTimeLabel; }
    CCLabelTTFAutoResize* getBaseTimeLabel() const { return m_baseTimeLabel; }
    CCLabelTTFAutoResize* getRequirementLabel() const { return m_requirementLabel; }
    // 0 metal, 1 stone, 2 wood.
    engine::LabelBMFont* getCostLabel(int index) const;

private:
    // The kind's position in the screen's table, or -1.
    static int kindIndex(int buildId);

    BuildStruct m_pending;
    bool m_canBuild[kKindCount] = {};
    bool m_alreadyBuilt[kKindCount] = {};
    bool m_firstArrowOn = false;
    bool m_secondArrowOn = false;
    int m_dwellings = 0;
    int m_barracks = 0;
    CCMenuItemButton* m_kindButtons[kKindCount] = {};
    engine::Sprite* m_marks[kKindCount] = {};
    CCMenuItemButton* m_buildButton = nullptr;
    CCMenuItemButton* m_closeButton = nullptr;
    engine::Sprite* m_firstArrow = nullptr;
    engine::Sprite* m_secondArrow = nullptr;
    engine::Sprite* m_highlight = nullptr;
    CCLabelTTFAutoResize* m_dwellingsBadge = nullptr;
    CCLabelTTFAutoResize* m_barracksBadge = nullptr;
    CCLabelTTFAutoResize* m_nameLabel = nullptr;
    CCLabelTTFAutoResize* m_realTimeLabel = nullptr;
    CCLabelTTFAutoResize* m_baseTimeLabel = nullptr;
    CCLabelTTFAutoResize* m_requirementLabel = nullptr;
    engine::LabelBMFont* m_costLabels[3] = {};
};
