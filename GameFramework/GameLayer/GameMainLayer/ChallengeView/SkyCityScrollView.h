// The sky city floor map: 50 floors, five a page in a V (x 3, 53, 103, 153, 203; y 120, 65, 10, 65, 120), ten
// pages side by side in a horizontal paged layer, with a left and a right arrow (a menu at priority -129, so the
// arrows come before the rest of the map). A page's floor buttons are made the first time the page is shown.
// Pressing a floor up to the unlocked one hands its number, as an engine string, to the floor delegate.
// The hooks for the current floor and the locked floors are called but draw nothing. Rendering thread only.
#pragma once

#include <vector>

#include "Engine/Geometry.h"
#include "Engine/Selector.h"
#include "GameFramework/GameLayer/GeneralLayer/CCPRTLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCScrollLayerDelegate.h"

class CCLabelTTFAutoResize;
class CCMenuItemButton;
class CCScrollLayer;
class SkyCityScrollView;

// One floor button; its node tag is the 0-based floor index, its floor number the tag + 1.
class SCSinglePointView : public CCPRTLayer {
public:
    ENGINE_CREATE_FUNC(SCSinglePointView)
    bool init() override;
    void initView();
    void initData(int index);
    // Look hooks: they change nothing on screen.
    virtual void ShowHightLightBtn(int index) { (void)index; }
    virtual void ShowClockBtn(int index) { (void)index; }
    void setDelegate(engine::Object* target, engine::SEL_CallFuncO selector) {
        m_target = target;
        m_selector = selector;
    }
    void setParentLayer(SkyCityScrollView* map) { m_parentMap = map; }
    void pressBTN(engine::Object* sender = nullptr);

    CCLabelTTFAutoResize* getFloorLabel() const { return m_floorLabel; }
    CCMenuItemButton* getFloorButton() const { return m_button; }

private:
    CCLabelTTFAutoResize* m_floorLabel = nullptr;
    engine::Object* m_target = nullptr;
    engine::SEL_CallFuncO m_selector = nullptr;
    SkyCityScrollView* m_parentMap = nullptr;
    CCMenuItemButton* m_button = nullptr;
};

class SkyCityScrollView : public CCPRTLayer, public CCScrollLayerDelegate {
public:
    static constexpr int kArrowMenuTag = 2000;

    ENGINE_CREATE_FUNC(SkyCityScrollView)
    bool init() override;
    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return true; }
    void registerWithTouchDispatcher() override;
    void setTouchEnabled(bool enabled) override;
    void scrollLayerScrolledToPageNumber(CCScrollLayer* layer, unsigned int page) override;

    void initView();
    void setConentSize(const engine::Size& size) { m_visible = size; }
    void showBtnUpDownPage();
    void setRightAndLeftButtonScale(float scale);
    void setDelegate(engine::Object* target, engine::SEL_CallFuncO selector) {
        m_target = target;
        m_selector = selector;
    }
    void addScrollView();
    void LoadBlock(int page);
    bool IsLoadBlock(int page);
    void SetBlockLoad(int page);
    void SetAllUnload();
    void SetAllLoad();
    void InitLoadBlock();
    void showNumsOfPage();
    void pressBTNUpDownPage(engine::Object* sender);
    void pressScrollLayer(engine::Object* floorText);
    void reloadScrollLayer();
    void removeScrollLayer();
    void reScrollToPage(int page);
    // Grid parameters nothing in the sky city changes.
    void setNumAPageAndLineCount(int perRow, int rows) {
        m_perRow = perRow;
        m_rows = rows;
        m_perPage = perRow;
    }
    void SetPointBtn(int index) { m_pointIndex = index; }

    CCScrollLayer* getScrollLayer() const { return m_scroll; }
    CCMenuItemButton* getLeftArrow() const { return m_left; }
    CCMenuItemButton* getRightArrow() const { return m_right; }
    int getCurrentPage() const { return m_currentPage; }
    int getPageCount() const { return m_pageCount; }
    std::size_t loadedFlagCount() const { return m_loaded.size(); }
    // The page layer at that index, or null.
    engine::Node* getPage(int page) const;

private:
    CCScrollLayer* m_scroll = nullptr;
    std::vector<bool> m_loaded;
    int m_currentPage = 0;
    int m_pageCount = 0;
    int m_floorCount = 0;
    int m_perPage = 5;
    int m_perRow = 5;
    int m_rows = 1;
    int m_pointIndex = 0;
    engine::Size m_visible;
    engine::Object* m_target = nullptr;
    engine::SEL_CallFuncO m_selector = nullptr;
    CCMenuItemButton* m_left = nullptr;
    CCMenuItemButton* m_right = nullptr;
};
