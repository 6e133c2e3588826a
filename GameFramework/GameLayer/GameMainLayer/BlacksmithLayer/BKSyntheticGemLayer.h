// The blacksmith's gem synthesis tab: a grid of the backpack's gems and runes (ascending ids) beside a table of
// four input places (top, bottom, left, right) around the result place. Four equal gems below the top level 7
// make one of the next level (id + 1): the tab shows up to four of the selected gem on the places, its name
// ("%d级 kind noun") and what the synthesis gives, and enables the synthesis button (4112/1 with a count of 1)
// and the batch button (the popup under tag 31) only then. A success slides the inputs into the middle and
// shows the result after 2 s; the window then reloads the grid, which presses its clamped current slot again.
// Rendering thread only.
#pragma once

#include "Engine/Geometry.h"
#include "Engine/Layer.h"

class BKScrollLayer;
class BKSingleGoods;
class CCLabelTTFAutoResize;
class CCMenuItemButton;

class BKSyntheticGemLayer : public engine::Layer {
public:
    enum Place : int { kTop = 0, kBottom = 1, kLeft = 2, kRight = 3, kPlaceCount = 4 };
    static constexpr int kTopLevel = 7;

    ENGINE_CREATE_FUNC(BKSyntheticGemLayer)
    bool init() override;
    void initView();

    void pressScrollLayer(engine::Object* sender = nullptr);
    void pressSynthetic(engine::Object* sender = nullptr);
    void pressBatchSynthetic(engine::Object* sender = nullptr);
    void STC_SyntheticGemSuc();
    void SyntheticSuc();
    void reloadLayer();
    void setTouchEnabled(bool enabled) override;

    BKScrollLayer* getGrid() const { return m_grid; }
    BKSingleGoods* getPlace(int place) const { return place >= 0 && place < kPlaceCount ? m_places[place] : nullptr; }
    BKSingleGoods* getResult() const { return m_result; }
    CCLabelTTFAutoResize* getNameLabel() const { return m_name; }
    CCLabelTTFAutoResize* getResultLabel() const { return m_resultLabel; }
    CCMenuItemButton* getSynthesisButton() const { return m_synthesis; }
    CCMenuItemButton* getBatchButton() const { return m_batch; }
    bool hasEligibleGem() const { return m_eligible; }
    // Where a place sits on the table; the result's place is the middle.
    static engine::Point placePoint(int place);
    static engine::Point middlePoint();

private:
    void enableButtons(bool enabled);
    void putPlacesBack();

    BKScrollLayer* m_grid = nullptr;
    BKSingleGoods* m_places[kPlaceCount] = {};
    BKSingleGoods* m_result = nullptr;
    CCMenuItemButton* m_synthesis = nullptr;
    CCLabelTTFAutoResize* m_name = nullptr;
    CCLabelTTFAutoResize* m_resultLabel = nullptr;
    bool m_eligible = false;
    CCMenuItemButton* m_batch = nullptr;
};
