// The shared paged grid of goods slots. Told its good type, it builds its list from the storage, the lord, the
// smithy offer, the configuration or a given list, cuts it into pages of a fixed number of slots in lines and shows
// them side by side in a paged scroll layer. A page's slots are built the first time the page is shown. The grid
// keeps one current slot and calls its delegate when a slot is pressed; pages change by swiping, by the two
// optional page buttons and by reloads. The grid keeps the pieces it lists as KeptPiece (by serial, with their
// holder), never pointers into the storage or the lord's slots: a page built after an answer draws the listed
// pieces as they are held now (or as listed once gone), and its slots look their pieces up when asked. Rendering
// thread only.
#pragma once

#include <map>
#include <vector>

#include "Engine/Geometry.h"
#include "Engine/Selector.h"
#include "GameFramework/GameClass/Modules/Storage/CEquipInfo.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BKSingleGoods.h"
#include "GameFramework/GameLayer/GeneralLayer/CCPRTLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCScrollLayerDelegate.h"

namespace engine {
class MenuItem;
}

class CCLabelTTFAutoResize;
class CCScrollLayer;

class BKScrollLayer : public CCPRTLayer, public CCScrollLayerDelegate {
public:
    static constexpr int kPageMenuTag = 2000;
    static constexpr int kPreviousTag = 1;
    static constexpr int kNextTag = 2;
    // Left out of every list built from goods ids.
    static constexpr int kHiddenGoodsId = 24130;

    ENGINE_CREATE_FUNC(BKScrollLayer)
    bool init() override;

    // --- configuration ---
    void setConentSize(float width, float height) { m_visibleSize = engine::Size(width, height); }
    void setGoodType(BKSingleGoods::GoodType type) { m_goodType = type; }
    BKSingleGoods::GoodType getGoodType() const { return m_goodType; }
    void setNumAPageAndLineCount(int slotsPerPage, int lines);
    void setSizeOriginWH(int originX, int columnStep, int originY, int lineStep);
    void setSizeOriginWH(int originX, int columnStep, int originY, int lineStep, int width, int height);
    void setGoodSizeScale(float scale) { m_slotScale = scale; }
    void setherotag(int tag) { m_heroTag = tag; }
    int getherotag() const { return m_heroTag; }
    void setEquipInfoForEmbedGem(CEquipInfo* equipment) { m_gemFilter = equipment; }
    void setInfoByItem(const std::vector<int>& goodsIds);
    void setDelegate(engine::Object* target, engine::SEL_Menu selector) {
        m_target = target;
        m_selector = selector;
    }
    void pressScrollLayer();
    void showPage();
    void showPageInLeft();
    void showPageInUp();
    void showBtnUpDownPage();
    void setRightAndLeftButtonScale(float scale);
    void setPagesIndicatorOffsetY(float dy) { m_indicatorOffset = dy; }

    // --- building ---
    void addScrollLayer();
    void reloadScrollLayer();
    void reloadScrollLayerNoPress();
    void reloadScrollLayerWithLastCur(int goodsId);
    void removeScrollLayer();
    void InitLoadBlock();
    void SetAllLoad();

    // --- queries ---
    bool objectIsShow(int index) const;
    void hiddenGoodsLighten();
    int findGoodsCur(int goodsId) const;
    void setCurrentGoods(BKSingleGoods* slot, int index) {
        m_currentGoods = slot;
        m_currentIndex = index;
    }
    BKSingleGoods* getCurrentGoods() const { return m_currentGoods; }
    int getCurrentIndex() const { return m_currentIndex; }
    void setCurrentIndex(int index) { m_currentIndex = index; }
    int getCurrentPage() const { return m_currentPage; }
    void setCurrentPage(int page) { m_currentPage = page; }
    int getPageCount() const { return m_pageCount; }
    int getEntryCount() const { return m_entryCount; }
    const std::vector<int>& getGoodsList() const { return m_goodsList; }
    // A listed piece, kept with its holder, and the count its slot shows (the category's, 1 for a worn piece).
    struct Entry {
        blacksmith_tab::KeptPiece piece;
        int count = 0;
    };
    // The listed pieces by key: the backpack category, or the place among the lord's worn pieces.
    const std::map<int, Entry>& getEquipEntries() const { return m_equipEntries; }
    CCScrollLayer* getScrollLayer() const { return m_scrollLayer; }
    CCLabelTTFAutoResize* getPageLabel() const { return m_pageLabel; }
    engine::MenuItem* getPreviousButton() const { return m_previousButton; }
    engine::MenuItem* getNextButton() const { return m_nextButton; }
    // The page layer n of the scroll layer (null outside).
    engine::Layer* getPageLayer(int page) const;
    // The slots (pressable or empty) built on page n.
    std::vector<BKSingleGoods*> slotsOnPage(int page) const;
    bool isPageLoaded(int page) const;

    // --- touch ---
    void registerWithTouchDispatcher() override;
    void setTouchEnabled(bool enabled) override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void scrollLayerScrolledToPageNumber(CCScrollLayer* sender, unsigned int page) override;
    void pressBTNUpDownPage(engine::Object* sender);

private:
    void loadDate();
    void addGoodsFiltered(const std::vector<int>& ids);
    void computeCounts(bool goodsOnly);
    void buildPages();
    void LoadBlock(int page);
    bool askLoaded(int page);
    void markLoaded(int page);
    void showNumsOfPage();
    engine::Point slotPosition(int index) const;
    void makePageLabel(const engine::Point& at);
    bool equipmentBased() const;
    // Lists a backpack category by its first piece, right after the storage sorted its categories.
    void listStored(int category, const CEquipInfo& first);

    BKSingleGoods::GoodType m_goodType = BKSingleGoods::GOOD_SMITH_EQUIP;
    BKSingleGoods* m_currentGoods = nullptr;
    int m_currentIndex = 0;
    CCScrollLayer* m_scrollLayer = nullptr;
    std::map<int, Entry>::const_iterator m_cursor;
    std::vector<bool> m_loaded;
    int m_currentPage = 0;
    int m_pageCount = 1;
    int m_entryCount = 0;
    std::vector<int> m_goodsList;
    int m_slotsPerPage = 4;
    int m_lines = 1;
    int m_originX = 1;
    int m_columnStep = 57;
    int m_originY = 0;
    int m_lineStep = 57;
    int m_slotWidth = 55;
    int m_slotHeight = 55;
    engine::Size m_visibleSize;
    CCLabelTTFAutoResize* m_pageLabel = nullptr;
    engine::Object* m_target = nullptr;
    engine::SEL_Menu m_selector = nullptr;
    engine::MenuItem* m_previousButton = nullptr;
    engine::MenuItem* m_nextButton = nullptr;
    float m_indicatorOffset = 0;
    CEquipInfo* m_gemFilter = nullptr;
    float m_slotScale = 1;
    int m_heroTag = -1;
    std::map<int, Entry> m_equipEntries;
    // The goods id a rebuild around an id makes current, 0 otherwise.
    int m_pressId = 0;
};
