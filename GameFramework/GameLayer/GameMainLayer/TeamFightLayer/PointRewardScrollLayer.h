// The medal shop's paged grid (480 × 320, its pages 230 × 200): reward ids 1, 2, … up to the number of entries
// of the offer, six to a page in three columns of two, filled column by column from the lower left; an id the
// offer lacks, and the places after the last reward, are empty cells. A page's cells are made the first time the
// page is shown. The page label reads "current/count"; the arrows step one page and hide at the ends. Choosing a
// cell fills the owning shop's detail panel and moves the highlight. The grid registers at -128, swallowing, but
// claims no touch itself. Rendering thread only.
#pragma once

#include <string>
#include <vector>

#include "Engine/Layer.h"
#include "GameFramework/GameClass/Modules/TeamFight/PointReward.h"
#include "GameFramework/GameLayer/GeneralLayer/CCScrollLayerDelegate.h"

class CCLabelTTFAutoResize;
class CCMenuItemButton;
class CCScrollLayer;
class PointRewardInfo;
class TeamFightPointRewardShopLayer;

class PointRewardScrollLayer : public engine::Layer, public CCScrollLayerDelegate {
public:
    static constexpr int kNameBreakBytes = 28;

    ENGINE_CREATE_FUNC(PointRewardScrollLayer)
    bool init() override;
    void initView();
    void initScroll();
    void initData();
    void initBlockLoad();

    virtual CCScrollLayer* getScrollLayer() const { return m_scrollLayer; }
    virtual void setScrollLayer(CCScrollLayer* layer) { m_scrollLayer = layer; }
    virtual PointRewardInfo* getCurRewardInfo() const { return m_curRewardInfo; }
    virtual void setCurRewardInfo(PointRewardInfo* cell) { m_curRewardInfo = cell; }

    void setShop(TeamFightPointRewardShopLayer* shop) { m_shop = shop; }
    void setNumAPageAndLineCount(int cells, int lines);
    void setVisible(bool visible) override;

    void LoadBlock(int page);
    void scrollLayerScrolledToPageNumber(CCScrollLayer* sender, unsigned int page) override;
    void ScrollPageToLeft();
    void ScrollPageToRight();
    void clipPageUpButton(engine::Object* sender);
    void clipPageDownButton(engine::Object* sender);
    void showBtnLeftRightPage();
    void showNumsOfPage();

    void pressGoodsButton(int goodsId, const PointReward& reward, int id, PointRewardInfo* cell);

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return false; }
    void ccTouchMoved(engine::Touch*, engine::Event*) override {}

    // The name as the panel shows it: a "\n" after the last "-" of a name longer than 28 bytes.
    static std::string breakName(const std::string& name);

    int getItemCount() const { return m_itemCount; }
    int getPageCount() const { return m_pageCount; }
    int getCurrentPage() const { return m_currentPage; }
    CCLabelTTFAutoResize* getPageLabel() const { return m_pageLabel; }
    CCMenuItemButton* getPreviousButton() const { return m_previous; }
    CCMenuItemButton* getNextButton() const { return m_next; }
    bool isPageLoaded(int page) const;
    // The cells made on a page, in the order they were placed.
    std::vector<PointRewardInfo*> cellsOnPage(int page) const;

private:
    void fillPage(int page);

    CCScrollLayer* m_scrollLayer = nullptr;
    PointRewardInfo* m_curRewardInfo = nullptr;
    CCLabelTTFAutoResize* m_pageLabel = nullptr;
    CCMenuItemButton* m_previous = nullptr;
    CCMenuItemButton* m_next = nullptr;
    TeamFightPointRewardShopLayer* m_shop = nullptr;
    std::vector<bool> m_loaded;
    int m_itemCount = 0;
    int m_pageCount = 1;
    int m_currentPage = 0;
    int m_cellsPerPage = 6;
    engine::Size m_visibleSize{230, 200};
    engine::Point m_origin{1, 0};
    engine::Point m_spacing{75, 85};
};
