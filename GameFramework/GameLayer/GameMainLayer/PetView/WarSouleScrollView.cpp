/*
 * Builds the pages of the strip, fills them on demand and turns a tap on a cell into a chosen
 * beast. The owner sets the size and the callback first, because addScrollView uses the size for
 * the scroll layer and already fires the callback while it fills page 0. Arrows and swipes both
 * end in LoadBlock, which fills a page once, records it as current and refreshes the arrows. A
 * cell's tag is its index in the whole strip; cell n above 0 stands for entry n - 1 of
 * beastsWithSouls, and filling and choosing both rely on that mapping.
 */
#include "GameFramework/GameLayer/GameMainLayer/PetView/WarSouleScrollView.h"

#include <algorithm>

#include "Engine/Array.h"
#include "Engine/Log.h"
#include "Engine/String.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/Modules/Pet/CPetData.h"
#include "GameFramework/GameClass/Modules/Pet/CPetManager.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetViewParts.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/WarSouleParts.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/WarSouleSingleView.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/CCScrollLayer.h"

bool WarSouleScrollView::init() {
    if (!CCPRTLayer::init()) return false;
    m_currentIndex = 0;
    m_currentPage = 0;
    m_columns = 4;
    // One row of four columns; LoadBlock and getCell divide the strip into pages by this number,
    // while addScrollView counts pages by the columns, so the two must stay equal.
    m_cellsPerPage = 1 * m_columns;
    m_scroll = nullptr;
    m_previous = m_next = nullptr;
    m_target = nullptr;
    m_selector = nullptr;
    return true;
}

void WarSouleScrollView::setDelegate(engine::Object* target, engine::SEL_CallFuncO selector) {
    // The target is kept as a plain pointer and not retained here, so it has to outlive the strip
    // or be replaced before it goes.
    m_target = target;
    m_selector = selector;
}

std::vector<CPetData*> WarSouleScrollView::beastsWithSouls() {
    CPetManager* manager = warsoul::petManager();
    if (!manager) return {};
    std::vector<CPetData*> pets = manager->GetPetList(PetListType_All);
    CPetManager::SortPetList(pets, PetSortType_Desc);
    // Sorting comes first and remove_if keeps the order of what remains, so the filtered list is
    // still in descending order.
    pets.erase(std::remove_if(pets.begin(), pets.end(),
                              [](CPetData* pet) {
                                  ObjectID soul;
                                  return !pet || !pet->IsHavePetEquip(-1, soul);
                              }),
               pets.end());
    return pets;
}

void WarSouleScrollView::showBtnUpDownPage() {
    if (m_arrows) return;
    m_previous = CCMenuItemButton::itemFromFrame("page_up_1.png", "page_up_2.png", nullptr, this,
                                                 engine::menuSelector(&WarSouleScrollView::pressbtnUpDownPage));
    // Tags 1 and 2 are what pressbtnUpDownPage reads to tell back from forward.
    m_previous->setTag(1);
    m_next = CCMenuItemButton::itemFromFrame("page_down_1.png", "page_down_2.png", nullptr, this,
                                             engine::menuSelector(&WarSouleScrollView::pressbtnUpDownPage));
    m_next->setTag(2);
    for (CCMenuItemButton* arrow : {m_previous, m_next}) arrow->setScale(1.17f);
    // The arrows are placed just outside the strip: a size of 204 by 100 puts them at (-8, 55) and
    // (214, 55). With a width of 0 they keep their default position, so the size has to be set
    // before this call.
    if (m_size.width != 0) {
        m_previous->setPosition(engine::Point(-8, m_size.height / 2 + 5));
        m_next->setPosition(engine::Point(m_size.width + 10, m_size.height / 2 + 5));
    }
    m_arrows = CCMenuManage::menuWithItems(m_previous, m_next, nullptr);
    m_arrows->setMenuTouchPri(kArrowPriority, true);
    m_arrows->setPosition(engine::Point(0, 0));
    addChild(m_arrows, 5, kArrowMenuTag);
    // Before addScrollView has run the page count is 0, so both arrows start hidden; LoadBlock
    // updates them once there are pages.
    showNumsOfPage();
}

void WarSouleScrollView::setRightAndLeftButtonScale(float scale) {
    // Has an effect only once the arrows exist, and replaces the 1.17 set when they were made.
    for (CCMenuItemButton* arrow : {m_previous, m_next})
        if (arrow) arrow->setScale(scale);
}

void WarSouleScrollView::addScrollView() {
    if (m_scroll) return;
    // The extra item is the backpack in cell 0. Three beasts make 4 items and one page; four
    // beasts make 5 items and two pages.
    m_itemCount = static_cast<int>(beastsWithSouls().size()) + 1;
    m_pageCount = m_itemCount / m_columns + (m_itemCount % m_columns ? 1 : 0);
    // More pages than flags are never shown.
    m_pageCount = std::clamp(m_pageCount, 1, kPageFlags);
    // The pages go to the scroll layer as empty layers, one for each page, so that LoadBlock can
    // fill them later without changing the page count.
    engine::Array* pages = engine::Array::create();
    for (int k = 0; k < m_pageCount; ++k) {
        CCPRTLayer* page = CCPRTLayer::create();
        page->followMenuTouchPri(0, true, false);
        pages->addObject(page);
    }
    m_scroll = CCScrollLayer::nodeWithLayers(pages, 0, kScrollModeHorizontal, m_size);
    if (!m_scroll) return;
    m_scroll->followMenuTouchPri(0, true, true);
    m_scroll->setPosition(engine::Point(0, 0));
    m_scroll->setDelegate(this);
    addChild(m_scroll, 999);

    // The index and page are forced into range and then made to agree, with the page winning: page
    // 1 with index 2 gives 2 / 4 = 0, so the index becomes 4, the first cell of page 1.
    if (m_currentIndex + 1 >= m_itemCount) m_currentIndex = m_itemCount - 1;
    if (m_currentIndex < 0) m_currentIndex = 0;
    if (m_currentPage + 1 > m_pageCount) m_currentPage = m_pageCount - 1;
    if (m_currentPage < 0) m_currentPage = 0;
    if (m_currentIndex / m_columns != m_currentPage) m_currentIndex = m_currentPage * m_columns;
    // The flags must have their full size before the first LoadBlock, because SetBlockLoad ignores
    // a page outside the vector and the page would then be filled again at each visit.
    InitLoadBlock();
    LoadBlock(m_currentPage);
    m_scroll->selectPage(static_cast<unsigned int>(m_currentPage));
}

void WarSouleScrollView::InitLoadBlock() {
    m_loaded.assign(kPageFlags, false);
}

void WarSouleScrollView::SetBlockLoad(int page) {
    if (page >= 0 && page < static_cast<int>(m_loaded.size())) m_loaded[static_cast<std::size_t>(page)] = true;
}

bool WarSouleScrollView::IsLoadBlock(int page) const {
    return page >= 0 && page < static_cast<int>(m_loaded.size()) && m_loaded[static_cast<std::size_t>(page)];
}

WarSouleSingleView* WarSouleScrollView::getCell(int index) const {
    if (!m_scroll || index < 0) return nullptr;
    // Index 6 lies on page 6 / 4 = 1, where the cell is found by its tag 6, since tags count
    // across the whole strip and do not restart on a page.
    auto* page = m_scroll->getPages()->at<engine::Node>(static_cast<unsigned int>(index / m_cellsPerPage));
    return page ? dynamic_cast<WarSouleSingleView*>(page->getChildByTag(index)) : nullptr;
}

void WarSouleScrollView::LoadBlock(int page) {
    if (!m_scroll || page < 0 || page >= m_pageCount) return;
    if (!IsLoadBlock(page)) {
        auto* layer = m_scroll->getPages()->at<CCPRTLayer>(static_cast<unsigned int>(page));
        if (!layer) return;
        const std::vector<CPetData*> beasts = beastsWithSouls();
        // The beast of the page's first cell (cell 0 is the backpack).
        int beast = page * m_cellsPerPage - 1;
        layer->followMenuTouchPri(0, true, true);
        const int pageEnd = (page + 1) * m_cellsPerPage;
        int column = 0;
        // Places the next cell and advances the captured column. Both loops below derive their
        // index from that column, so they move forward only because each pass calls this once.
        auto place = [&](int index) {
            WarSouleSingleView* cell = WarSouleSingleView::create();
            cell->followMenuTouchPri(0, true, false);
            cell->setTag(index);
            cell->setParentView(this);
            cell->setDelegate(this, engine::callfuncOSelector(&WarSouleScrollView::pressbtnSelectSingle));
            // A cell is a window-sized layer that ignores its anchor: its origin stands at its place.
            cell->setAnchorPoint(engine::Point(0.5f, 0.5f));
            // The four columns stand at x = 0, 51, 102 and 153.
            cell->setPosition(engine::Point(kCellPitch * static_cast<float>(column), kCellRow));
            layer->addChild(cell, 1, index);
            ++column;
            return cell;
        };
        for (int i = page * m_cellsPerPage; column < m_columns && i < m_itemCount && i < pageEnd;
             i = page * m_cellsPerPage + column) {
            WarSouleSingleView* cell = place(i);
            if (i == 0) {
                cell->initViewWithBK();
                // The press reports the tag through the callback, so it relies on the tag, parent
                // strip and delegate that were set while placing the cell. The owner's callback
                // therefore runs before this page is marked as loaded.
                cell->pressBtn();
            } else {
                // A beast gone since the strip was built leaves an empty cell.
                CPetData* pet = beast >= 0 && beast < static_cast<int>(beasts.size())
                                    ? beasts[static_cast<std::size_t>(beast)]
                                    : nullptr;
                cell->initView(pet);
            }
            ++beast;
        }
        // Continues from the column where the first loop stopped: with 6 items, page 1 holds items
        // 4 and 5 and gets empty cells 6 and 7.
        for (int i = page * m_cellsPerPage + column; i < pageEnd && i < m_pageCount * m_columns;
             i = page * m_cellsPerPage + column)
            place(i)->initViewWithNull();
        SetBlockLoad(page);
    }
    // Runs for pages filled earlier too, so going back to a page costs just the page number and
    // the arrow update.
    m_currentPage = page;
    showNumsOfPage();
}

void WarSouleScrollView::showNumsOfPage() {
    if (!m_previous || !m_next) return;
    const bool back = m_currentPage != 0;
    m_previous->setEnabled(back);
    m_previous->setVisible(back);
    const bool on = m_currentPage + 1 < m_pageCount;
    m_next->setEnabled(on);
    m_next->setVisible(on);
}

void WarSouleScrollView::pressbtnUpDownPage(engine::Object* sender) {
    playWAV(warsoul::kClick);
    auto* arrow = dynamic_cast<engine::Node*>(sender);
    const int tag = arrow ? arrow->getTag() : 0;
    int page = m_currentPage;
    if (tag == 1 && m_currentPage > 0)
        --page;
    else if (tag == 2 && m_currentPage + 1 < m_pageCount)
        ++page;
    else
        return;
    reScrollToPage(page);
}

void WarSouleScrollView::reScrollToPage(int page) {
    if (!m_scroll || page < 0 || page >= m_pageCount) return;
    // The page is filled before the movement starts, so its cells are already there while it
    // slides into view.
    LoadBlock(page);
    m_scroll->moveToPage(static_cast<unsigned int>(page));
}

void WarSouleScrollView::scrollLayerScrolledToPageNumber(CCScrollLayer*, unsigned int page) {
    // Reached when the scroll layer reports a page; a page that is already filled is not built a
    // second time.
    if (page < static_cast<unsigned int>(m_pageCount)) LoadBlock(static_cast<int>(page));
}

void WarSouleScrollView::pressbtnSelectSingle(engine::Object* sender) {
    auto* text = dynamic_cast<engine::String*>(sender);
    if (!text) return;
    const int index = text->intValue();
    // Choosing the backpack leaves the last chosen beast in place, so getPetData can still return
    // it; getChosenIndex tells whether the current choice is the backpack.
    if (index != 0) {
        const std::vector<CPetData*> beasts = beastsWithSouls();
        if (index < 1 || index > static_cast<int>(beasts.size())) {
            engine::log("WarSouleScrollView: no beast at cell %d any more", index);
            // Leaving here keeps the previous index and beast and does not call the owner.
            return;
        }
        m_chosenBeast = beasts[static_cast<std::size_t>(index - 1)]->getPetID();
    }
    m_chosenIndex = index;
    if (m_target && m_selector) engine::invokeSelector(m_target, m_selector, sender);
}

CPetData* WarSouleScrollView::getPetData() const {
    CPetManager* manager = warsoul::petManager();
    // A default ObjectID means that no beast has been chosen yet, so the manager is not asked for
    // it.
    return manager && !(m_chosenBeast == ObjectID()) ? manager->GetPet(m_chosenBeast) : nullptr;
}

void WarSouleScrollView::setTouchEnabled(bool enabled) {
    CCPRTLayer::setTouchEnabled(enabled);
    if (m_scroll) m_scroll->setTouchEnabled(enabled);
}

void WarSouleScrollView::setBackgroundColor(const engine::Color3B& colour, float width, float height) {
    AddPetBackgroundColor(this, colour, width, height);
}

void WarSouleScrollView::registerWithTouchDispatcher() {
    CCPRTLayer::registerWithTouchDispatcher();
    // Replaces the starting priority of the arrows with one number below that of the scroll layer:
    // a strip at -130 gives the arrows -131.
    if (m_arrows) m_arrows->setMenuTouchPri(getMenuTouchPriorty() - 1, true);
    if (m_scroll) m_scroll->setMenuTouchPri(getMenuTouchPriorty(), true, true);
}
