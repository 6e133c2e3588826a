/*
 * Splits the offer into pages inside a CCScrollLayer and fills each page with PointRewardInfo
 * cells when it is needed. initView builds the label and arrows first, then initScroll makes the
 * empty pages, then initData fills the current one. Later page changes come from the arrows or
 * from the scroll layer's callback, and both consult m_loaded so that a page is not filled twice.
 * A press on a cell arrives in pressGoodsButton, which writes the details into the shop set with
 * setShop.
 */
#include "GameFramework/GameLayer/GameMainLayer/TeamFightLayer/PointRewardScrollLayer.h"

#include "Engine/Array.h"
#include "Engine/Director.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineImages.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Storage/CEquipInfo.h"
#include "GameFramework/GameClass/Modules/TeamFight/TeamFightDataModule.h"
#include "GameFramework/GameLayer/GameMainLayer/TeamFightLayer/PointRewardInfo.h"
#include "GameFramework/GameLayer/GameMainLayer/TeamFightLayer/TeamFightPointRewardShopLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/CCScrollLayer.h"

namespace {

const char* const kFont = "Times New Roman";
const char* const kClick = "Sound_Android/click.ogg";
const engine::Color3B kTextColour(204, 205, 153);
const engine::Color3B kPlainColour(197, 197, 146);
const engine::Color3B kRed(255, 0, 0);
constexpr int kTouchPriority = -128;
constexpr int kEquipmentKind = 4;
// Where the pages sit in the grid.
const engine::Point kPagesAt(10, 50);

} // namespace

bool PointRewardScrollLayer::init() {
    if (!engine::Layer::init()) return false;
    initView();
    return true;
}

// A count of zero or less is ignored, which keeps m_cellsPerPage usable as a divisor in
// initScroll. The line count has no effect.
void PointRewardScrollLayer::setNumAPageAndLineCount(int cells, int) {
    if (cells > 0) m_cellsPerPage = cells;
}

void PointRewardScrollLayer::initView() {
    setContentSize(engine::Size(480, 320));
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    setTouchEnabled(true);
    m_pageLabel = CCLabelTTFAutoResize::create("", engine::Size(100, 14), engine::TextAlignment::Center, kFont, 12);
    m_pageLabel->setColor(kTextColour);
    m_pageLabel->setPosition(engine::Point(kPagesAt.x + m_visibleSize.width / 2, kPagesAt.y - 10));
    addChild(m_pageLabel, 5);
    // The arrows must exist before initScroll, because that ends in showNumsOfPage, which sets
    // their visibility.
    showBtnLeftRightPage();
    initScroll();
    initData();
}

void PointRewardScrollLayer::showBtnLeftRightPage() {
    // A second call keeps the existing arrows instead of stacking another menu on top.
    if (m_previous) return;
    m_previous = CCMenuItemButton::itemFromFrame("page_up_1.png", "page_up_2.png", nullptr, this,
                                                 engine::menuSelector(&PointRewardScrollLayer::clipPageUpButton));
    m_previous->setTag(1);
    m_previous->setPosition(engine::Point(kPagesAt.x - 2, kPagesAt.y + m_visibleSize.height / 2));
    m_next = CCMenuItemButton::itemFromFrame("page_down_1.png", "page_down_2.png", nullptr, this,
                                             engine::menuSelector(&PointRewardScrollLayer::clipPageDownButton));
    m_next->setTag(2);
    m_next->setPosition(engine::Point(kPagesAt.x + m_visibleSize.width + 2, kPagesAt.y + m_visibleSize.height / 2));
    CCMenuManage* menu = CCMenuManage::menuWithItems(m_previous, m_next, nullptr);
    menu->setPosition(engine::Point(0, 0));
    addChild(menu, 5);
}

// Needs m_pageCount to be final, since it sizes the flags by it and clears all of them.
void PointRewardScrollLayer::initBlockLoad() {
    m_loaded.assign(static_cast<std::size_t>(m_pageCount), false);
}

void PointRewardScrollLayer::initScroll() {
    const std::size_t entries = TeamFightDataModule::GetsharedInstance()->GetTeamFightPointRewardMap().size();
    // Offers are small; a count past int would be no offer the screen could show.
    m_itemCount = entries > 100000 ? 100000 : static_cast<int>(entries);
    // Rounds up: 13 entries at six a page give 2 full pages plus 1, so 3. An empty offer still
    // gets one page, filled with empty cells.
    m_pageCount = m_itemCount / m_cellsPerPage + (m_itemCount % m_cellsPerPage ? 1 : 0);
    if (m_pageCount < 1) m_pageCount = 1;
    if (m_currentPage >= m_pageCount) m_currentPage = m_pageCount - 1;

    engine::Array* pages = engine::Array::create();
    for (int i = 0; i < m_pageCount; ++i)
        pages->addObject(engine::Layer::create());
    m_scrollLayer = CCScrollLayer::nodeWithLayers(pages, 0, kScrollModeHorizontal, m_visibleSize);
    if (!m_scrollLayer) return;
    m_scrollLayer->setMenuTouchPri(kTouchPriority, true, true);
    m_scrollLayer->setDelegate(this);
    m_scrollLayer->setPosition(kPagesAt);
    addChild(m_scrollLayer, 1);

    if (m_currentPage < 0) m_currentPage = 0;
    initBlockLoad();
    // Marked as loaded before selectPage, since the delegate is already set: a page callback
    // during that call would otherwise make LoadBlock fill the page, and initData would then add a
    // second set of cells.
    m_loaded[static_cast<std::size_t>(m_currentPage)] = true;
    m_scrollLayer->selectPage(static_cast<unsigned int>(m_currentPage));
    showNumsOfPage();
}

// Adds cells without looking at m_loaded, so callers check isPageLoaded first; calling it twice
// for a page would lay two sets of cells over each other. The exception is initData, which fills
// the page that initScroll has only marked.
void PointRewardScrollLayer::fillPage(int page) {
    if (!m_scrollLayer || page < 0 || page >= m_pageCount) return;
    auto* layer =
        dynamic_cast<engine::Layer*>(m_scrollLayer->getPages()->objectAtIndex(static_cast<unsigned int>(page)));
    if (!layer) return;
    const int first = page * m_cellsPerPage;
    for (int position = first; position < first + m_cellsPerPage; ++position) {
        PointRewardInfo* cell = PointRewardInfo::create();
        cell->setDelegate(this);
        // Positions count from 0 and reward ids from 1, hence the + 1. With 8 entries, position 7
        // asks for id 8 and position 8 becomes an empty cell.
        if (position < m_itemCount)
            cell->initWithID(position + 1);
        else
            cell->initNullView();
        // The place within the page gives the column by division and the row by remainder.
        // Position 9 has place 3, so column 1 and row 1, and stands at (1 + 75, 0 + 85) = (76,
        // 85).
        const int place = position % 6;
        const float column = static_cast<float>(place / 2), row = static_cast<float>(place % 2);
        cell->setPosition(engine::Point(m_origin.x + m_spacing.x * column, m_origin.y + m_spacing.y * row));
        layer->addChild(cell);
    }
    m_loaded[static_cast<std::size_t>(page)] = true;
}

void PointRewardScrollLayer::initData() {
    fillPage(m_currentPage);
}

// The size check makes this answer false, rather than read out of range, while the flags have not
// been set up yet.
bool PointRewardScrollLayer::isPageLoaded(int page) const {
    return page >= 0 && static_cast<std::size_t>(page) < m_loaded.size() && m_loaded[static_cast<std::size_t>(page)];
}

// Children of other types are skipped, and a page that has not been filled gives an empty list.
std::vector<PointRewardInfo*> PointRewardScrollLayer::cellsOnPage(int page) const {
    std::vector<PointRewardInfo*> cells;
    if (!m_scrollLayer || page < 0 || page >= m_pageCount) return cells;
    auto* layer =
        dynamic_cast<engine::Node*>(m_scrollLayer->getPages()->objectAtIndex(static_cast<unsigned int>(page)));
    if (!layer || !layer->getChildren()) return cells;
    for (engine::Object* child : *layer->getChildren())
        if (auto* cell = dynamic_cast<PointRewardInfo*>(child)) cells.push_back(cell);
    return cells;
}

// Entry point once a page has been reached: fills it if needed, then brings the current page,
// label and arrows into line with it.
void PointRewardScrollLayer::LoadBlock(int page) {
    if (page < 0 || page >= m_pageCount) return;
    if (!isPageLoaded(page)) fillPage(page);
    m_currentPage = page;
    showNumsOfPage();
}

void PointRewardScrollLayer::scrollLayerScrolledToPageNumber(CCScrollLayer*, unsigned int page) {
    // Compared as unsigned before the cast, so a huge page number is dropped instead of turning
    // into a negative int.
    if (page < static_cast<unsigned int>(m_pageCount)) LoadBlock(static_cast<int>(page));
}

// Fills the target page before the move starts, so its cells are there while it slides in. The
// callback that follows finds the page loaded and merely repeats the bookkeeping. On the first
// page nothing happens.
void PointRewardScrollLayer::ScrollPageToLeft() {
    if (m_currentPage <= 0) return;
    --m_currentPage;
    if (!isPageLoaded(m_currentPage)) fillPage(m_currentPage);
    if (m_scrollLayer) m_scrollLayer->moveToPage(static_cast<unsigned int>(m_currentPage));
}

// Mirror of ScrollPageToLeft, with the last page as the limit; comparing m_currentPage + 1 keeps
// the index below m_pageCount.
void PointRewardScrollLayer::ScrollPageToRight() {
    if (m_currentPage + 1 >= m_pageCount) return;
    ++m_currentPage;
    if (!isPageLoaded(m_currentPage)) fillPage(m_currentPage);
    if (m_scrollLayer) m_scrollLayer->moveToPage(static_cast<unsigned int>(m_currentPage));
}

void PointRewardScrollLayer::clipPageUpButton(engine::Object*) {
    playWAV(kClick);
    ScrollPageToLeft();
    showNumsOfPage();
}

void PointRewardScrollLayer::clipPageDownButton(engine::Object*) {
    playWAV(kClick);
    ScrollPageToRight();
    showNumsOfPage();
}

// The page index counts from 0 but is shown from 1: index 0 of 3 reads "1/3", with the left arrow
// hidden. With a single page both arrows are hidden.
void PointRewardScrollLayer::showNumsOfPage() {
    if (m_pageLabel) m_pageLabel->setString(CheckedFormat("%d/%d", {m_currentPage + 1, m_pageCount}));
    if (m_previous) m_previous->setVisible(m_currentPage != 0);
    if (m_next) m_next->setVisible(m_currentPage != m_pageCount - 1);
}

// Passes the flag on to the scroll layer as well, so the pages' own state follows that of the
// grid.
void PointRewardScrollLayer::setVisible(bool visible) {
    engine::Layer::setVisible(visible);
    if (m_scrollLayer) m_scrollLayer->setVisible(visible);
}

void PointRewardScrollLayer::registerWithTouchDispatcher() {
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

// The length is counted in bytes, not characters, so a name in UTF-8 Chinese passes the limit
// after fewer characters. A long name without a dash stays on one line.
std::string PointRewardScrollLayer::breakName(const std::string& name) {
    if (name.size() <= static_cast<std::size_t>(kNameBreakBytes)) return name;
    const std::size_t dash = name.rfind('-');
    if (dash == std::string::npos) return name;
    std::string broken = name;
    broken.insert(dash + 1, "\n");
    return broken;
}

// Fills the shop's panel from the goods id and hands it the reward with its id for a later
// exchange. Called by the cell itself, which turns on its own highlight afterwards; here the
// previous cell's highlight is merely taken off.
void PointRewardScrollLayer::pressGoodsButton(int goodsId, const PointReward& reward, int id, PointRewardInfo* cell) {
    if (!m_shop) return;
    LocalDataManage* config = LocalDataManage::GetIntance();
    CCLabelTTFAutoResize* name = m_shop->getNameLabel();
    CCLabelTTFAutoResize* describe = m_shop->getDescribeLabel();
    name->setString(breakName(config->GetGoodsName(goodsId)));
    describe->setString(config->GetGoodsDescribe(goodsId));
    m_shop->setGoodsImages(goodsId);
    m_shop->setPointReward(reward, id);
    // The name label's visibility stands for the whole panel: until the first choice the texts and
    // the exchange button are hidden, and they are shown together here.
    if (!name->isVisible()) {
        name->setVisible(true);
        describe->setVisible(true);
        m_shop->getExchangeButton()->setVisible(true);
    }
    if (m_curRewardInfo && m_curRewardInfo != cell) m_curRewardInfo->selectHidden(true);

    int kind = 0;
    // The kind is read only if the id could be split; an id that cannot be split is treated as
    // ordinary goods.
    if (SplitGoodID(goodsId, kind) && kind == kEquipmentKind) {
        const CEquipInfo equipment(goodsId, 0);
        m_shop->setEquipProperty(&equipment);
        m_shop->setEquipPropertyVisible(true);
        name->setColor(GetEquipNameColor(goodsId));
        int rank = 0;
        // Any state other than 0 from JudegeEquipState turns the description red.
        describe->setColor(GeneralDataManage::GetIntance()->JudegeEquipState(goodsId, rank) != 0 ? kRed : kPlainColour);
    } else {
        // Both colours are set back, because a piece of equipment chosen before may have left its
        // own name colour and a red description.
        name->setColor(kPlainColour);
        describe->setColor(kPlainColour);
        m_shop->setEquipPropertyVisible(false);
    }
    // Stored last, since the test above still needs the cell that was chosen before.
    m_curRewardInfo = cell;
}
