// The war-soul strip of the enhancement tab: a horizontal paged strip, four cells a page, whose cell 0 is the
// war-soul backpack and whose cells 1 … are the beasts that wear at least one war soul, in the pet manager's
// descending order; the last page is filled with empty cells. Item and page counts are fixed when the strip is
// built; each page is filled from the pet manager the first time it is shown (arrow or swipe). Loading page 0
// chooses the backpack, so the owner hears 0 as soon as the strip is built. A choice reports the cell index
// as a text object to the owner's callback.
//
// Beasts are looked up by index in a list rebuilt at that moment, every index checked against it: a beast gone
// since the strip was built draws an empty cell, and choosing it changes nothing. The chosen beast is kept by
// its key and looked up again at each getPetData(). Rendering thread only.
#pragma once

#include <vector>

#include "Engine/Selector.h"
#include "GameFramework/GameClass/DataManage/ObjectID.h"
#include "GameFramework/GameLayer/GeneralLayer/CCPRTLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCScrollLayerDelegate.h"

class CCMenuItemButton;
class CCMenuManage;
class CCScrollLayer;
class CPetData;
class WarSouleSingleView;

class WarSouleScrollView : public CCPRTLayer, public CCScrollLayerDelegate {
public:
    static constexpr int kPageFlags = 40;
    static constexpr int kArrowMenuTag = 2000;
    static constexpr int kArrowPriority = -129;
    static constexpr float kCellPitch = 51;
    static constexpr float kCellRow = 50;

    ENGINE_CREATE_FUNC(WarSouleScrollView)
    bool init() override;

    void setConentSize(const engine::Size& size) { m_size = size; }
    const engine::Size& getContentSize() const override { return m_size; }
    void setDelegate(engine::Object* target, engine::SEL_CallFuncO selector);
    void showBtnUpDownPage();
    void addScrollView();
    void setRightAndLeftButtonScale(float scale);
    void LoadBlock(int page);
    void pressbtnUpDownPage(engine::Object* sender);
    void reScrollToPage(int page);
    void scrollLayerScrolledToPageNumber(CCScrollLayer* layer, unsigned int page) override;
    void pressbtnSelectSingle(engine::Object* sender);
    // The beast of the last choice other than the backpack, null before one or once it is gone.
    CPetData* getPetData() const;
    void setCurrentGoods(WarSouleSingleView* cell) { m_currentCell = cell; }
    WarSouleSingleView* getCurrentGoods() const { return m_currentCell; }
    void showNumsOfPage();
    void InitLoadBlock();
    void SetBlockLoad(int page);
    bool IsLoadBlock(int page) const;
    void setTouchEnabled(bool enabled) override;
    // A colour layer of that size behind the strip (opacity 100, one minus destination colour / zero).
    void setBackgroundColor(const engine::Color3B& colour, float width, float height);
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return true; }

    // The beasts the strip offers, rebuilt from the pet manager: all, best first, those wearing a war soul.
    static std::vector<CPetData*> beastsWithSouls();

    int getCurrentPage() const { return m_currentPage; }
    int getPageCount() const { return m_pageCount; }
    int getItemCount() const { return m_itemCount; }
    int getChosenIndex() const { return m_chosenIndex; }
    CCScrollLayer* getScrollLayer() const { return m_scroll; }
    CCMenuItemButton* getPreviousArrow() const { return m_previous; }
    CCMenuItemButton* getNextArrow() const { return m_next; }
    CCMenuManage* getArrowMenu() const { return m_arrows; }
    // The cell of a strip index, null before its page was filled.
    WarSouleSingleView* getCell(int index) const;

private:
    CCScrollLayer* m_scroll = nullptr;
    std::vector<bool> m_loaded;
    CCMenuItemButton* m_previous = nullptr;
    CCMenuItemButton* m_next = nullptr;
    CCMenuManage* m_arrows = nullptr;
    engine::Object* m_target = nullptr;
    engine::SEL_CallFuncO m_selector = nullptr;
    engine::Size m_size;
    int m_currentPage = 0;
    int m_pageCount = 0;
    int m_itemCount = 0;
    int m_cellsPerPage = 4;
    int m_columns = 4;
    int m_currentIndex = 0;
    WarSouleSingleView* m_currentCell = nullptr;
    ObjectID m_chosenBeast;
    int m_chosenIndex = 0;
};
