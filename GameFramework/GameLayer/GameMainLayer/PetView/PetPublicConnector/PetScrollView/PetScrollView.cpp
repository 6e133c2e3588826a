/*
 * Turns a kind and a list of items into horizontally paged cells and passes taps and checks on to
 * the delegate. setOnePageFrame has to run first, because setPetQueue drops its items while no
 * page layout exists. setPetQueue copies the data, computes the layout, builds the scroll view
 * once and marks each page as unfilled. After that loadPage fills a page when a button, a drag or
 * an index first brings it up. Cells report back with their item info, which findCurPet turns into
 * an index in m_items; m_cells uses the same index.
 */
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetScrollView/PetScrollView.h"

#include <algorithm>
#include <cstdio>

#include "Engine/Director.h"
#include "Engine/Log.h"
#include "Engine/ScrollView.h"
#include "Engine/Touch.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/Modules/Pet/CPetData.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetViewParts.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"

namespace {
constexpr const char* kFont = "Times New Roman";

// Sets the flag for the scope and puts its former value back.
class FlagScope {
public:
    explicit FlagScope(bool& flag) : m_flag(flag), m_old(flag) { m_flag = true; }
    ~FlagScope() { m_flag = m_old; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& m_flag;
    // Scopes nest: setPetQueue holds one while addScrollView calls loadPage, which opens another.
    // Putting back the former value instead of false keeps the outer scope in force until
    // setPetQueue returns.
    bool m_old;
};
} // namespace

PetEquipInfo::PetEquipInfo() : objectId(0, 0), count(0), slot(0) {}

PetScrollView* PetScrollView::createWithRect(const engine::Rect& rect) {
    auto* grid = new PetScrollView();
    // A failed init comes before autorelease, so the object is still owned here and is deleted
    // directly.
    if (!grid->init()) {
        delete grid;
        return nullptr;
    }
    grid->autorelease();
    // The anchor counts: the rectangle's origin is the grid's centre.
    grid->ignoreAnchorPointForPosition(false);
    grid->setAnchorPoint(engine::Point(0.5f, 0.5f));
    grid->setPosition(rect.origin);
    grid->setContentSize(rect.size);
    grid->setTouchEnabled(true);
    return grid;
}

PetScrollView::~PetScrollView() = default;

bool PetScrollView::init() {
    return engine::Layer::init();
}

// Negative values become 0, which makes m_perPage 0 and layoutReady false. The cell size comes
// from the content size, so the grid must have its size by now.
void PetScrollView::setOnePageFrame(int rows, int columns) {
    m_rows = std::max(0, rows);
    m_columns = std::max(0, columns);
    layOut();
}

// Picks the largest whole cell size that fits both ways, with room for side margins and the label
// row. Example: 3 rows and 4 columns in 460 x 330 with a label give 460 / 4.56 = 100.8 and 330 /
// 3.25 = 101.5, so cells are 100.
void PetScrollView::layOut() {
    m_labelHidden = (m_style & PetScrollStyle_NoPageLabel) != 0;
    m_labelHeight = m_labelHidden ? 0 : kLabelRow;
    m_perPage = m_rows * m_columns;
    const engine::Size& size = getContentSize();
    const float byWidth = size.width / (static_cast<float>(m_columns) + kMarginShare);
    const float byHeight = size.height / (static_cast<float>(m_rows) + m_labelHeight);
    const float cell = std::min(byWidth, byHeight);
    // The range test comes before the cast because converting a NaN or far too large float to int
    // is undefined. A rejected value gives cell size 0.
    m_cellSize = cell > 0 && cell < 100000 ? static_cast<int>(cell) : 0;
    const int items = static_cast<int>(m_items.size());
    // Rounds up: 25 items at 12 per page give (25 + 11) / 12 = 3 pages. An empty grid still has
    // one page, so it shows blank frames and "1/1".
    m_pageCount = m_perPage > 0 ? std::max(1, (items + m_perPage - 1) / m_perPage) : 1;
    m_currentPage = 1;
}

// Item indexes follow m_items, not the source list: null pets are skipped, so later ones move up.
// One item object is reused, and fields a kind doesn't set keep their constructor values. An
// unknown kind leaves the grid empty.
void PetScrollView::dataRecombination(const PetScrollViewInfo& info) {
    m_items.clear();
    PetIconSingleInfo item;
    item.kind = m_kind;
    switch (m_kind) {
    case PetIconKind_Beast:
        for (const CPetData* pet : info.petList) {
            if (!pet) continue;
            item.objectId = pet->getPetID();
            m_items.push_back(item);
        }
        break;
    case PetIconKind_Fragment:
        for (const PetElmentInfo& fragment : info.elementList) {
            item.elementId = fragment.elementId;
            item.count = fragment.count;
            m_items.push_back(item);
        }
        break;
    case PetIconKind_Soul:
        for (const PetEquipInfo& soul : info.equipList) {
            item.objectId = soul.objectId;
            item.count = soul.count;
            item.extra = soul.slot;
            m_items.push_back(item);
        }
        break;
    case PetIconKind_Atlas:
        for (const auto& [petId, owned] : info.atlasMap) {
            item.objectId = ObjectID(petId, 0);
            item.extra = owned ? 1 : 0;
            m_items.push_back(item);
        }
        break;
    default:
        engine::log("非法的数据类型 (%s, %d)", __FILE__, __LINE__);
        break;
    }
}

void PetScrollView::setPetQueue(PetScrollViewInfo info, int style) {
    // Resizing and moving the scroll view can raise scrollViewDidScroll; the flag makes it ignore
    // those calls while items, cells and page flags are out of step.
    FlagScope loading(m_loadingPage);
    m_kind = info.kind;
    m_style = style;
    dataRecombination(info);
    if (!layoutReady()) {
        // Without a page layout there is no page to put the items on.
        engine::log("需要先设置每页的元素个数 (%s, %d)", __FILE__, __LINE__);
        m_items.clear();
    }
    // The order matters from here: the page count needs the new items, buildView needs the cell
    // size, and initBlockFlag must size m_cells and m_pageLoaded before addScrollView loads a
    // page.
    layOut();
    if (!m_scroll) buildView();
    initBlockFlag();
    if (m_scroll) {
        const float pageWidth = static_cast<float>(m_cellSize * m_columns);
        const float pageHeight = static_cast<float>(m_cellSize * m_rows);
        const engine::Size& size = getContentSize();
        m_scroll->setViewSize(engine::Size(pageWidth, pageHeight));
        // Repeats buildView's placement because the cell size may differ with new data. The label
        // row goes below the window: with height 330, page height 300 and a 25 high row, the
        // bottom margin is 27.5 and the top margin 2.5.
        m_scroll->setPosition(engine::Point((size.width - pageWidth) / 2,
                                            (size.height - pageHeight + m_cellSize * m_labelHeight) / 2));
        m_scroll->setContentSize(engine::Size(pageWidth * static_cast<float>(m_pageCount), pageHeight));
        if (layoutReady()) addScrollView();
    }
    engine::log("WarListView PetScrollView setPetQueue end");
}

void PetScrollView::buildView() {
    const engine::Size& size = getContentSize();
    const float cell = static_cast<float>(m_cellSize);
    const float pageWidth = cell * static_cast<float>(m_columns);
    const float pageHeight = cell * static_cast<float>(m_rows);
    m_container = engine::Layer::create();
    m_container->setContentSize(engine::Size(pageWidth * static_cast<float>(m_pageCount), pageHeight));
    m_scroll = engine::ScrollView::create(engine::Size(pageWidth, pageHeight), m_container);
    m_scroll->setDirection(engine::ScrollDirection::Horizontal);
    m_scroll->setPagingEnabled(true);
    m_scroll->setBounceable(true);
    m_scroll->setTouchPriority(kTouchPriority);
    m_scroll->setPosition(
        engine::Point((size.width - pageWidth) / 2, (size.height - pageHeight + cell * m_labelHeight) / 2));
    m_scroll->setDelegate(this);
    addChild(m_scroll, 1);

    const float windowBottom = m_scroll->getPosition().y;
    m_pageLabel = CCLabelTTFAutoResize::create("", engine::Size(pageWidth * static_cast<float>(m_pageCount),
                                                                m_labelHeight * cell),
                                               engine::TextAlignment::Center, kFont, 12);
    m_pageLabel->setColor(engine::Color3B(255, 255, 255));
    m_pageLabel->setAnchorPoint(engine::Point(0.5f, 1));
    // The anchor is the label's top edge, so it hangs below the window. The offset counts here
    // because setLabPageOriginY may have been called before the label existed.
    m_pageLabel->setPosition(engine::Point(size.width / 2, windowBottom + m_labelOffset));
    m_pageLabel->setVisible(!m_labelHidden);
    addChild(m_pageLabel, 1);

    m_pageUp = CCMenuItemButton::itemFromFrame("page_up_1.png", "page_up_2.png", nullptr, this,
                                               engine::menuSelector(&PetScrollView::pageUpPressed));
    m_pageDown = CCMenuItemButton::itemFromFrame("page_down_1.png", "page_down_2.png", nullptr, this,
                                                 engine::menuSelector(&PetScrollView::pageDownPressed));
    const float windowMiddle = windowBottom + pageHeight / 2;
    // Each button gets a strip 0.28 of a cell wide; the two together make up the 0.56
    // (kMarginShare) that layOut keeps free beside the columns.
    for (CCMenuItemButton* button : {m_pageUp, m_pageDown}) {
        ScalePetPartTo(button, 0.28f * cell, 0.7f * cell);
        button->setAnchorPoint(engine::Point(0, 0.5f));
    }
    m_pageUp->setPosition(engine::Point(0, windowMiddle));
    m_pageDown->setPosition(engine::Point(size.width - 0.28f * cell, windowMiddle));
    m_pageMenu = CCMenuManage::menuWithItems(m_pageUp, m_pageDown, nullptr);
    m_pageMenu->setMenuTouchPri(kTouchPriority, true);
    // At (0, 0) the buttons' coordinates equal the grid's, which the boundingBox test in
    // ccTouchBegan depends on.
    m_pageMenu->setPosition(engine::Point(0, 0));
    addChild(m_pageMenu, 2, kPageMenuTag);
}

// Fits the cell list to the new page count and marks each page for refilling. Going from 3 pages
// of 12 to 2 removes cells 24 to 35 and keeps the first 24 for reuse.
void PetScrollView::initBlockFlag() {
    m_checkedCount = 0;
    // The selected cell may be among those removed below.
    m_current.cell = nullptr;
    const std::size_t positions = static_cast<std::size_t>(m_pageCount) * static_cast<std::size_t>(m_perPage);
    for (std::size_t k = positions; k < m_cells.size(); ++k)
        if (m_cells[k]) m_cells[k]->removeFromParentAndCleanup(true);
    m_cells.resize(positions, nullptr);
    m_pageLoaded.assign(static_cast<std::size_t>(m_pageCount), false);
}

// Chooses the opening page and selection: the last index, clamped to the items, with KeepIndex;
// otherwise the first item, unless NoFirstSelect is set; otherwise the page alone. With 20 items
// at 12 per page, a last index of 25 becomes 19, on page 2.
void PetScrollView::addScrollView() {
    m_current.cell = nullptr;
    const int items = static_cast<int>(m_items.size());
    if (items > 0 && (m_style & PetScrollStyle_KeepIndex)) {
        if (m_lastIndex > items - 1) m_lastIndex = items - 1;
        if (m_lastIndex < 0) m_lastIndex = 0;
        // The page is loaded before the selection, since selectedPetData highlights and reports
        // only an item whose cell exists.
        loadPage(m_lastIndex / m_perPage + 1, true);
        selectIndex(m_lastIndex);
    } else if (items > 0 && m_currentPage == 1 && !(m_style & PetScrollStyle_NoFirstSelect)) {
        loadPage(1, true);
        selectIndex(0);
    } else {
        loadPage(m_currentPage, true);
    }
}

void PetScrollView::selectIndex(int index) {
    if (index < 0 || index >= static_cast<int>(m_items.size())) return;
    // Passes a copy, so a delegate that edits the info or hands the grid new data doesn't disturb
    // the element in m_items while it is in use.
    PetIconSingleInfo item = m_items[static_cast<std::size_t>(index)];
    selectedPetData(item);
}

// Pages count from 1. The scroll argument is false when the scroll view itself reported the page
// and needs no moving. A page already filled only updates the buttons and label.
void PetScrollView::loadPage(int page, bool scroll) {
    if (page < 1 || page > m_pageCount || !m_scroll || !layoutReady()) return;
    FlagScope loading(m_loadingPage);
    const std::size_t pageIndex = static_cast<std::size_t>(page - 1);
    if (!m_pageLoaded[pageIndex]) {
        const int items = static_cast<int>(m_items.size());
        const float cell = static_cast<float>(m_cellSize);
        const engine::Rect window(0, 0, cell * static_cast<float>(m_columns), cell * static_cast<float>(m_rows));
        for (int k = (page - 1) * m_perPage; k < page * m_perPage; ++k) {
            PetIconSingle*& slot = m_cells[static_cast<std::size_t>(k)];
            if (!slot) {
                // Columns run on across pages and rows count down from the top. With 3 rows, 4
                // columns and cells of 100, k = 4 lies at (100, 100), and k = 12, the first of
                // page 2, at (400, 200).
                const engine::Rect rect(static_cast<float>(k / m_rows) * cell,
                                        static_cast<float>(m_rows - 1 - k % m_rows) * cell, cell, cell);
                slot = PetIconSingle::createWithRect(rect);
                if (!slot) continue;
                slot->setSingleStyle(m_style);
                slot->setDelegate(this);
                m_container->addChild(slot);
            }
            if (k < items) {
                slot->initWithInfo(m_items[static_cast<std::size_t>(k)]);
                // The rectangle is the visible page in the scroll view's space, so cells scrolled
                // out of the window take no touches there.
                slot->setTouchRect(window, m_scroll);
            } else {
                slot->initNull();
            }
            // Blank positions are locked too: a capacity of 10 on a page of 12 locks cells 10 and
            // 11.
            if ((m_style & PetScrollStyle_Capacity) && k >= m_capacity) slot->setLockedHiddle(false);
        }
        m_pageLoaded[pageIndex] = true;
    }
    m_currentPage = page;
    updatePageDisplay();
    // The scroll view counts pages from 0. This runs while the loading flag is set, so the
    // resulting scroll callback doesn't load a page again.
    if (scroll) m_scroll->setCurrentPage(page - 1, false);
}

void PetScrollView::updatePageDisplay() {
    if (m_pageUp) m_pageUp->setVisible(m_currentPage != 1);
    if (m_pageDown) m_pageDown->setVisible(m_currentPage != m_pageCount);
    if (m_pageLabel) {
        char text[32];
        std::snprintf(text, sizeof text, "%d/%d", m_currentPage, m_pageCount);
        m_pageLabel->setString(text);
    }
}

void PetScrollView::pageUpPressed(engine::Object*) {
    playWAV("Sound_Android/click.ogg");
    if (m_currentPage <= 1) return;
    loadPage(m_currentPage - 1, true);
}

void PetScrollView::pageDownPressed(engine::Object*) {
    playWAV("Sound_Android/click.ogg");
    if (m_currentPage >= m_pageCount) return;
    loadPage(m_currentPage + 1, true);
}

// Lets a drag fill pages as they come up. It passes false so that the grid doesn't reposition the
// view under the player's finger.
void PetScrollView::scrollViewDidScroll(engine::ScrollView* view) {
    if (m_loadingPage || view != m_scroll) return;
    loadPage(static_cast<int>(m_scroll->getCurrentPage()) + 1, false);
}

// Shows the item's page without selecting the item.
void PetScrollView::loadPageByIndex(int index) {
    if (index < 0 || index >= static_cast<int>(m_items.size()) || !layoutReady()) return;
    loadPage(index / m_perPage + 1, true);
}

PetIconSingle* PetScrollView::getCell(int index) const {
    return index >= 0 && index < static_cast<int>(m_cells.size()) ? m_cells[static_cast<std::size_t>(index)]
                                                                   : nullptr;
}

// The first match wins. "Not found" is told by index equal to the item count, not by the null
// result, which also occurs for an item whose cell isn't built yet.
PetIconSingle* PetScrollView::findCurPet(const PetIconSingleInfo& info, int& index) const {
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        if (!info.sameItem(m_items[i])) continue;
        index = static_cast<int>(i);
        return i < m_cells.size() ? m_cells[i] : nullptr;
    }
    index = static_cast<int>(m_items.size());
    return nullptr;
}

void PetScrollView::selectedPetData(PetIconSingleInfo& info) {
    // In this style taps serve checking, so no selection is kept or reported.
    if (m_style & PetScrollStyle_TapChecks) return;
    if (m_current.cell) m_current.cell->setSelectHiddle(true);
    m_current = CurrentSingle();
    m_current.info = info;
    // Writes m_lastIndex as well, the index KeepIndex returns to with the next data.
    PetIconSingle* cell = findCurPet(info, m_lastIndex);
    m_current.cell = cell;
    if (cell && !(m_style & PetScrollStyle_NoHighlight)) cell->setSelectHiddle(false);
    if (m_delegate && cell) m_delegate->selectedSingleData(info, positionInPage(m_lastIndex));
}

// The cell asks here before showing its mark, so the count rises only when true is returned. At
// the maximum a message appears instead.
bool PetScrollView::checkPetData(PetIconSingleInfo& info) {
    if (m_checkedCount >= m_checkMax) {
        const char* format = CCLocalizedString::SharedIntance()->GetCCLocalizedString("最多可选取%d只.", "");
        SetPopMessageView(CheckedFormat(format, {m_checkMax}), this, kCheckToastSeconds);
        return false;
    }
    ++m_checkedCount;
    int index = 0;
    findCurPet(info, index);
    const bool found = index < static_cast<int>(m_items.size());
    if (m_delegate && found) m_delegate->checkSingleData(info, positionInPage(index));
    return true;
}

void PetScrollView::uncheckPetData(PetIconSingleInfo& info) {
    --m_checkedCount;
    int index = 0;
    findCurPet(info, index);
    const bool found = index < static_cast<int>(m_items.size());
    if (m_delegate && found) m_delegate->uncheckSingleData(info, positionInPage(index));
}

// Only the count is reset by setPetQueue; the maximum carries over to new data.
void PetScrollView::setCheckMax(int max) {
    m_checkMax = max;
    m_checkedCount = 0;
}

void PetScrollView::checkPetByNum(int count) {
    if (!(m_style & PetScrollStyle_MultiCheck)) return;
    if (m_checkedCount >= m_checkMax) {
        const char* format = CCLocalizedString::SharedIntance()->GetCCLocalizedString("最多可选取%d只.", "");
        SetPopMessageView(CheckedFormat(format, {m_checkMax}), this, kCheckToastSeconds);
        return;
    }
    const int items = static_cast<int>(m_items.size());
    // Cuts the request to the places left: with a maximum of 10 and 8 checked, asking for 5 gives
    // 2.
    if (m_checkedCount + count >= m_checkMax) count = std::min(m_checkMax - m_checkedCount, items);
    for (int k = 0; k < items && count > 0; ++k) {
        // Cells on a page not filled since the last setPetQueue may still show former data, so
        // they are passed over.
        if (!m_pageLoaded[static_cast<std::size_t>(k / m_perPage)]) continue;
        PetIconSingle* cell = m_cells[static_cast<std::size_t>(k)];
        if (!cell || cell->isChecked()) continue;
        cell->checkedBtnPressed(nullptr);
        // The press can be refused, so only a cell that ended up checked uses up the request.
        // m_checkedCount itself changes in checkPetData.
        if (cell->isChecked()) --count;
    }
}

// Remembers the item's index, or 0 if it isn't in the grid. With the armed bit it also opens the
// page and selects the item, once; the bit returns only with a style word that carries it.
void PetScrollView::setFirstSelect(PetIconSingleInfo& info) {
    m_current.info = info;
    int index = 0;
    findCurPet(info, index);
    if (index >= static_cast<int>(m_items.size())) index = 0;
    m_lastIndex = index;
    if ((m_style & PetScrollStyle_FirstSelectArmed) && !m_items.empty() && layoutReady()) {
        loadPage(index / m_perPage + 1, true);
        selectIndex(index);
        m_style &= ~PetScrollStyle_FirstSelectArmed;
    }
}

void PetScrollView::setBagCapacity(int capacity, bool apply) {
    // Only takes locks off, loadPage puts them on. Raising the capacity from 10 to 15 unlocks
    // cells 10 to 14; those not built yet are skipped and read the new value when their page is
    // filled.
    if ((m_style & PetScrollStyle_Capacity) && apply && m_scroll) {
        const int end = std::min(capacity, static_cast<int>(m_cells.size()));
        for (int k = std::max(0, m_capacity); k < end; ++k)
            if (PetIconSingle* cell = m_cells[static_cast<std::size_t>(k)]) cell->setLockedHiddle(true);
    }
    // Stored after the loop, which starts from the former capacity.
    m_capacity = capacity;
}

// An existing label moves by dy from where it stands; before that, the stored value waits for
// buildView.
void PetScrollView::setLabPageOriginY(float dy) {
    if (m_pageLabel) {
        engine::Point at = m_pageLabel->getPosition();
        m_pageLabel->setPosition(engine::Point(at.x, at.y + dy));
    }
    m_labelOffset = dy;
}

void PetScrollView::setBackgroundColor(const engine::Color3B& colour) {
    setBackgroundColor(colour, getContentSize().width, getContentSize().height);
}

void PetScrollView::setBackgroundColor(const engine::Color3B& colour, float width, float height) {
    AddPetBackgroundColor(this, colour, width, height);
}

// Appends in key order without clearing the output; the slot stays 0, meaning the backpack.
void PetScrollView::mapToVectorWithEquip(const std::map<ObjectID, int>& souls, std::vector<PetEquipInfo>& out) {
    for (const auto& [key, count] : souls) {
        PetEquipInfo soul;
        soul.objectId = key;
        soul.count = count;
        out.push_back(soul);
    }
}

void PetScrollView::mapToVectorWithElment(const std::map<int, int>& fragments, std::vector<PetElmentInfo>& out) {
    for (const auto& [id, count] : fragments)
        out.push_back(PetElmentInfo{id, count});
}

void PetScrollView::registerWithTouchDispatcher() {
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

// Claims touches on the grid's own area around the page window, such as the margins and label row.
// It declines those outside the grid, in the window, where cells and the scroll view handle them,
// and on a visible page button. A hidden button's strip counts as margin.
bool PetScrollView::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!PetViewShownInTree(this)) return false;
    const engine::Point at = convertTouchToNodeSpace(touch);
    const engine::Size& size = getContentSize();
    if (!engine::Rect(0, 0, size.width, size.height).containsPoint(at)) return false;
    if (m_scroll) {
        const engine::Point origin = m_scroll->getPosition();
        const engine::Size& view = m_scroll->getViewSize();
        if (engine::Rect(origin.x, origin.y, view.width, view.height).containsPoint(at)) return false;
    }
    // The page buttons take their own touches.
    for (CCMenuItemButton* button : {m_pageUp, m_pageDown})
        if (button && button->isVisible() && button->boundingBox().containsPoint(at)) return false;
    return true;
}
