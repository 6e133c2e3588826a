/*
 * Turns a good type into a list of goods ids or equipment pieces and lays it out as pages of slots
 * in a horizontal scroll layer. addScrollLayer runs the whole chain: loadDate fills the lists,
 * computeCounts derives entries and pages, buildPages makes empty page layers and LoadBlock puts
 * slots on one of them. Good type, visible size and slot geometry are read along the way, so they
 * must be set first. Swipes and page buttons lead back to LoadBlock, which only updates the page
 * number and label when the page is already built. Reloads drop the scroll layer and the loaded
 * flags, then run the chain again from the remembered page.
 */
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BKScrollLayer.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "Engine/Array.h"
#include "Engine/Director.h"
#include "Engine/Layer.h"
#include "Engine/Touch.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameClass/Modules/Storage/CEquipInfo.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/CCScrollLayer.h"

using engine::Point;

namespace {

int qualityOf(int equipId) {
    int quality = 0;
    int kind = 0;
    SplitEquitmentID(equipId, quality, kind);
    return quality;
}

CStorageDataManage* storage() {
    return GeneralDataManage::GetIntance()->GetPlayStorageDataPointer();
}

} // namespace

bool BKScrollLayer::init() {
    if (!CCPRTLayer::init()) return false;
    // A default-made map iterator may not be compared, so the cursor starts at a real end.
    m_cursor = m_equipEntries.cend();
    return true;
}

void BKScrollLayer::setNumAPageAndLineCount(int slotsPerPage, int lines) {
    // Both values end up as divisors. Zero slots would break the page arithmetic, and more lines
    // than slots, say 5 lines for 4 slots, would give 0 slots per line in slotPosition; such input
    // falls back to 1.
    m_slotsPerPage = slotsPerPage > 0 ? slotsPerPage : 1;
    m_lines = lines > 0 && lines <= m_slotsPerPage ? lines : 1;
}

void BKScrollLayer::setSizeOriginWH(int originX, int columnStep, int originY, int lineStep) {
    m_originX = originX;
    m_columnStep = columnStep;
    m_originY = originY;
    m_lineStep = lineStep;
}

void BKScrollLayer::setSizeOriginWH(int originX, int columnStep, int originY, int lineStep, int width, int height) {
    setSizeOriginWH(originX, columnStep, originY, lineStep);
    m_slotWidth = width;
    m_slotHeight = height;
}

void BKScrollLayer::addGoodsFiltered(const std::vector<int>& ids) {
    for (int id : ids)
        if (id != kHiddenGoodsId) m_goodsList.push_back(id);
}

// Meant for GOOD_USE_ITEM, whose list loadDate leaves alone; for other types the next load clears
// what is set here.
void BKScrollLayer::setInfoByItem(const std::vector<int>& goodsIds) {
    m_goodsList.clear();
    addGoodsFiltered(goodsIds);
}

void BKScrollLayer::pressScrollLayer() {
    // The grid passes itself as the sender, so the receiver can ask it for the current slot and
    // index.
    if (m_target && m_selector) engine::invokeSelector(m_target, m_selector, this);
}

void BKScrollLayer::makePageLabel(const Point& at) {
    // The first call decides the place; later calls to any of the showPage methods do not move the
    // label.
    if (m_pageLabel) return;
    m_pageLabel = CCLabelTTFAutoResize::create("0/0", engine::Size(40, 20), engine::TextAlignment::Center,
                                               "Times New Roman", 12);
    m_pageLabel->setColor(engine::Color3B(255, 255, 255));
    m_pageLabel->setPosition(at);
    addChild(m_pageLabel, 2);
}

void BKScrollLayer::showPage() {
    // The visible width is read once here, so setConentSize has to come before.
    makePageLabel(Point(m_visibleSize.width / 2, -13));
}

void BKScrollLayer::showPageInLeft() {
    makePageLabel(Point(-20, 12));
}

void BKScrollLayer::showPageInUp() {
    makePageLabel(Point(m_visibleSize.width / 2, 105));
}

void BKScrollLayer::showBtnUpDownPage() {
    // Both buttons are made together, which is why the other methods test only the previous one
    // before using either.
    if (m_previousButton) return;
    const engine::SEL_Menu press = engine::menuSelector(&BKScrollLayer::pressBTNUpDownPage);
    m_previousButton = CCMenuItemButton::itemFromFrame("page_up_1.png", "page_up_2.png", nullptr, this, press);
    m_nextButton = CCMenuItemButton::itemFromFrame("page_down_1.png", "page_down_2.png", nullptr, this, press);
    m_previousButton->setTag(kPreviousTag);
    m_nextButton->setTag(kNextTag);
    m_previousButton->setScale(1.17f);
    m_nextButton->setScale(1.17f);
    // With a visible size of 228 × 55 the buttons stand at x -17 and 245, just outside the grid,
    // at half its height. Without a size they take fixed places.
    if (m_visibleSize.width != 0) {
        m_previousButton->setPosition(Point(-17, m_visibleSize.height / 2));
        m_nextButton->setPosition(Point(m_visibleSize.width + 17, m_visibleSize.height / 2));
    } else {
        m_previousButton->setPosition(Point(28, 28));
        m_nextButton->setPosition(Point(-15, 28));
    }
    CCMenuManage* menu = CCMenuManage::menuWithItems(m_previousButton, m_nextButton, nullptr);
    menu->setPosition(Point(0, 0));
    // This priority holds until registerWithTouchDispatcher derives one from the grid's own.
    menu->setMenuTouchPri(-129, false);
    addChild(menu, 5, kPageMenuTag);
    // Sets the buttons' state at once, in case the grid was built before they were added.
    showNumsOfPage();
}

void BKScrollLayer::setRightAndLeftButtonScale(float scale) {
    if (!m_previousButton) return;
    m_previousButton->setScale(scale);
    m_nextButton->setScale(scale);
}

bool BKScrollLayer::listsWornPieces() const {
    // The backpack for the hero tag -1 (and always for decomposition and the backpack's own grid), else the lord's.
    return m_heroTag != -1 && m_goodType != BKSingleGoods::GOOD_DECOMPOSE_EQUIP &&
           m_goodType != BKSingleGoods::GOOD_ALL;
}

bool BKScrollLayer::equipmentBased() const {
    // The types that fill m_equipEntries and so need the cursor. GOOD_ALL belongs here although
    // computeCounts counts it by the goods list, which holds its equipment as well as its goods.
    return m_goodType == BKSingleGoods::GOOD_EQUIP || m_goodType == BKSingleGoods::GOOD_ALL ||
           m_goodType == BKSingleGoods::GOOD_INTENSIFY_EQUIP || m_goodType == BKSingleGoods::GOOD_DECOMPOSE_EQUIP;
}

void BKScrollLayer::loadDate() {
    // This list comes from setInfoByItem and must survive reloads.
    if (m_goodType == BKSingleGoods::GOOD_USE_ITEM) return;
    m_goodsList.clear();
    // Clearing invalidates a cursor that stands on an entry; LoadBlock sets it anew before reading
    // it.
    m_equipEntries.clear();
    GeneralDataManage* hub = GeneralDataManage::GetIntance();
    CStorageDataManage* store = storage();
    CLordDataManage* lord = hub->GetLordDataManagePointer();
    LocalDataManage* config = LocalDataManage::GetIntance();
    switch (m_goodType) {
    case BKSingleGoods::GOOD_SMITH_EQUIP:
        if (CCPlayerSceneData* scene = hub->GetPlayerSceneDataPointer()) addGoodsFiltered(scene->GetSimthEquipList());
        break;
    case BKSingleGoods::GOOD_EQUIP:
    case BKSingleGoods::GOOD_INTENSIFY_EQUIP:
    case BKSingleGoods::GOOD_DECOMPOSE_EQUIP: {
        const bool intensify = m_goodType == BKSingleGoods::GOOD_INTENSIFY_EQUIP;
        const bool decompose = m_goodType == BKSingleGoods::GOOD_DECOMPOSE_EQUIP;
        // Intensifying takes qualities 8 and 9, decomposing 7 and 8, plain equipment any quality.
        // Null pieces are dropped in each case.
        auto wanted = [&](const CEquipInfo* piece) {
            if (!piece) return false;
            const int quality = qualityOf(piece->GetEquipID());
            if (intensify) return quality == 8 || quality == 9;
            if (decompose) return quality == 7 || quality == 8;
            return true;
        };
        // Backpack pieces keep their category as key, which later fetches their count. For a hero
        // tag other than -1 and 1, GOOD_EQUIP lists nothing, while GOOD_INTENSIFY_EQUIP still
        // lists the lord's pieces.
        if (m_heroTag == -1 || decompose) {
            if (store)
                for (const auto& entry : store->getEquipCategoryAndNumMap())
                    if (wanted(entry.second)) m_equipEntries.emplace(entry.first, *entry.second);
        } else if ((m_heroTag == 1 || intensify) && lord) {
            std::map<int, CEquipInfo*> worn;
            lord->getEquipInfoList(worn);
            // Worn pieces are numbered afresh after filtering: if the second of three is refused,
            // the others get keys 0 and 1.
            int key = 0;
            for (const auto& entry : worn)
                if (wanted(entry.second)) m_equipEntries.emplace(key++, *entry.second);
        }
        break;
    }
    case BKSingleGoods::GOOD_GEM:
    case BKSingleGoods::GOOD_EMBED_GEM:
        // For GOOD_EMBED_GEM the ids for which the chosen piece's isExistGemType answers true are
        // left out too; without a piece nothing more is dropped. The piece is a plain pointer read
        // on each load, so it must stay valid or be replaced before a reload.
        if (store)
            for (int id : store->GetGoodListFromClass(PropType_Gem))
                if (id != kHiddenGoodsId &&
                    (m_goodType == BKSingleGoods::GOOD_GEM || !m_gemFilter || !m_gemFilter->isExistGemType(id)))
                    m_goodsList.push_back(id);
        break;
    case BKSingleGoods::GOOD_ITEM:
        if (store) addGoodsFiltered(store->GetGoodListFromClass(PropType_Goods));
        break;
    case BKSingleGoods::GOOD_SHOP_DOMESTIC:
        addGoodsFiltered(config->GetPropByType(PropType_Goods, 1, 0));
        break;
    case BKSingleGoods::GOOD_SHOP_MILITARY:
        addGoodsFiltered(config->GetPropByType(PropType_Goods, 0, 0));
        break;
    case BKSingleGoods::GOOD_HONOR:
        for (int i = 0; i < config->GetHonorSize(); ++i)
            if (HonorInfo* record = config->GetHonorInfoBy(i)) m_goodsList.push_back(record->equipId);
        break;
    case BKSingleGoods::GOOD_ALL: {
        if (!store) break;
        // With 30 extra places the cap is 530; a negative extra count adds nothing. Equipment is
        // listed first, so when space runs out it is the goods that are cut.
        const std::size_t cap = 500 + static_cast<std::size_t>(store->getExStorageCount() > 0 ? store->getExStorageCount() : 0);
        for (const auto& entry : store->getEquipCategoryAndNumMap()) {
            if (m_goodsList.size() >= cap) break;
            if (!entry.second) continue;
            // Each piece goes into both containers. LoadBlock steps through them side by side,
            // which needs the categories to arrive in ascending order, as the map sorts by key.
            m_equipEntries.emplace(entry.first, *entry.second);
            m_goodsList.push_back(entry.second->GetEquipID());
        }
        for (const auto& goods : store->GetAllStorageGoods()) {
            if (m_goodsList.size() >= cap) break;
            m_goodsList.push_back(goods.first);
        }
        break;
    }
    default:
        break;
    }
}

// goodsOnly counts the ids alone, to match reloadScrollLayerWithLastCur, which looks up its page
// in the goods list.
void BKScrollLayer::computeCounts(bool goodsOnly) {
    const bool byEquipment = !goodsOnly && (m_goodType == BKSingleGoods::GOOD_EQUIP ||
                                            m_goodType == BKSingleGoods::GOOD_INTENSIFY_EQUIP ||
                                            m_goodType == BKSingleGoods::GOOD_DECOMPOSE_EQUIP);
    m_entryCount = static_cast<int>(byEquipment ? m_equipEntries.size() : m_goodsList.size());
    // Rounds up: with 4 slots a page, 8 entries give 2 pages and 9 give 3. An empty list still
    // gets one page, filled with empty slots.
    m_pageCount = m_entryCount / m_slotsPerPage + (m_entryCount % m_slotsPerPage ? 1 : 0);
    if (m_pageCount < 1) m_pageCount = 1;
}

void BKScrollLayer::buildPages() {
    engine::Array* pages = engine::Array::create();
    for (int i = 0; i < m_pageCount; ++i) {
        CCPRTLayer* page = CCPRTLayer::create();
        page->followMenuTouchPri(0, true, false);
        pages->addObject(page);
    }
    // The pointer is overwritten, so an earlier scroll layer must have gone through
    // removeScrollLayer first, as the reloads do.
    m_scrollLayer = CCScrollLayer::nodeWithLayers(pages, 0, kScrollModeHorizontal, m_visibleSize);
    m_scrollLayer->followMenuTouchPri(0, true, false);
    m_scrollLayer->setPosition(Point(0, 0));
    m_scrollLayer->setDelegate(this);
    m_scrollLayer->setShowPagesIndicator(false);
    addChild(m_scrollLayer);
}

void BKScrollLayer::addScrollLayer() {
    loadDate();
    computeCounts(false);
    buildPages();
    // The list may have shrunk since the last build. An empty one gives -1 here, which the next
    // line lifts to 0, so the order of the two matters.
    if (m_currentIndex + 1 >= m_entryCount) m_currentIndex = m_entryCount - 1;
    if (m_currentIndex < 0) m_currentIndex = 0;
    if (m_currentPage + 1 > m_pageCount) m_currentPage = m_pageCount - 1;
    if (m_currentPage < 0) m_currentPage = 0;
    // The page wins over the index: with 4 slots, page 2 and index 3 give index 8. The current
    // slot then lies on the page built next, where LoadBlock can find it.
    if (m_currentIndex / m_slotsPerPage != m_currentPage) m_currentIndex = m_currentPage * m_slotsPerPage;
    LoadBlock(m_currentPage);
    m_scrollLayer->selectPage(static_cast<unsigned int>(m_currentPage));
}

void BKScrollLayer::removeScrollLayer() {
    if (!m_scrollLayer) return;
    // Detached first, so that the old scroll layer cannot call back into the grid while it is
    // being taken down.
    m_scrollLayer->setDelegate(nullptr);
    m_scrollLayer->removeFromParentAndCleanup(true);
    m_scrollLayer = nullptr;
    // The slots go with their pages, so the pointer to one of them must not stay.
    m_currentGoods = nullptr;
    // Left set, these flags would make LoadBlock take the new, empty pages for built ones.
    m_loaded.assign(m_loaded.size(), false);
}

void BKScrollLayer::reloadScrollLayerNoPress() {
    removeScrollLayer();
    // removeScrollLayer returns early when there is no scroll layer, so the slot and the flags are
    // reset here for that case too.
    m_currentGoods = nullptr;
    m_loaded.assign(m_loaded.size(), false);
    addScrollLayer();
}

void BKScrollLayer::reloadScrollLayer() {
    reloadScrollLayerNoPress();
    if (m_entryCount > 0 && m_currentGoods) m_currentGoods->pressBTN();
}

void BKScrollLayer::reloadScrollLayerWithLastCur(int goodsId) {
    removeScrollLayer();
    m_currentGoods = nullptr;
    m_loaded.assign(m_loaded.size(), false);
    loadDate();
    computeCounts(true);
    // Needs the list just loaded. An id that is not found gives the page just behind the last id,
    // for example 2 for 8 ids with 4 slots, which is clamped below; then no slot matches and none
    // is pressed.
    m_currentPage = findGoodsCur(goodsId);
    buildPages();
    if (m_currentPage + 1 > m_pageCount) m_currentPage = m_pageCount - 1;
    if (m_currentPage < 0) m_currentPage = 0;
    // While this is set, LoadBlock picks the current slot by goods id instead of by index. It is
    // cleared right after, so that pages opened later go by index again.
    m_pressId = goodsId;
    LoadBlock(m_currentPage);
    m_pressId = 0;
    m_scrollLayer->selectPage(static_cast<unsigned int>(m_currentPage));
    if (m_entryCount > 0 && m_currentGoods) m_currentGoods->pressBTN();
}

engine::Point BKScrollLayer::slotPosition(int index) const {
    const int k = index % m_slotsPerPage;
    const int perLine = m_slotsPerPage / m_lines;
    const int column = k % perLine;
    const int line = m_lines - 1 - k / perLine;
    return Point(static_cast<float>(m_originX + m_columnStep * column),
                 static_cast<float>(m_originY + m_lineStep * line));
}

bool BKScrollLayer::askLoaded(int page) {
    if (page < 0) return false;
    const std::size_t needed = static_cast<std::size_t>(page) + 2;
    // Growing here is what lets markLoaded work afterwards, since it ignores pages beyond the
    // flags. Page 0 on an empty vector makes 11 flags.
    if (m_loaded.size() < needed) {
        m_loaded.resize(static_cast<std::size_t>(page) + 11, false);
        return false;
    }
    return m_loaded[static_cast<std::size_t>(page)];
}

void BKScrollLayer::markLoaded(int page) {
    if (page >= 0 && static_cast<std::size_t>(page) < m_loaded.size()) m_loaded[static_cast<std::size_t>(page)] = true;
}

bool BKScrollLayer::isPageLoaded(int page) const {
    return page >= 0 && static_cast<std::size_t>(page) < m_loaded.size() && m_loaded[static_cast<std::size_t>(page)];
}

engine::Layer* BKScrollLayer::getPageLayer(int page) const {
    if (!m_scrollLayer || page < 0 || !m_scrollLayer->getPages()) return nullptr;
    return m_scrollLayer->getPages()->at<engine::Layer>(static_cast<unsigned int>(page));
}

std::vector<BKSingleGoods*> BKScrollLayer::slotsOnPage(int page) const {
    std::vector<BKSingleGoods*> slots;
    engine::Layer* layer = getPageLayer(page);
    if (!layer || !layer->getChildren()) return slots;
    for (unsigned int i = 0; i < layer->getChildren()->count(); ++i)
        if (auto* slot = layer->getChildren()->at<BKSingleGoods>(i)) slots.push_back(slot);
    return slots;
}

void BKScrollLayer::LoadBlock(int page) {
    // A built page keeps its slots, and the current slot stays the one chosen before, even if it
    // lies on another page.
    if (askLoaded(page)) {
        m_currentPage = page;
        showNumsOfPage();
        return;
    }
    engine::Layer* layer = getPageLayer(page);
    if (!layer) return;
    if (auto* pageLayer = dynamic_cast<CCPRTLayer*>(layer)) pageLayer->followMenuTouchPri(0, true, false);
    int i = page * m_slotsPerPage;
    const int end = (page + 1) * m_slotsPerPage;
    if (equipmentBased()) {
        // Pages can be opened in any order, so the cursor is counted from the start: page 2 with 4
        // slots begins 8 pieces in. The skip is limited to the number of pieces, as advancing past
        // the end is undefined.
        m_cursor = m_equipEntries.cbegin();
        // Type 11 lists its equipment first, so the cursor only moves while i lies in that part.
        const int skip = std::min(i, static_cast<int>(m_equipEntries.size()));
        std::advance(m_cursor, skip);
    }
    CStorageDataManage* store = storage();
    auto place = [&](BKSingleGoods* slot, int index) {
        slot->followMenuTouchPri(0, true, false);
        slot->setAnchorPoint(Point(0, 0));
        slot->setPosition(slotPosition(index));
        slot->setScale(m_slotScale);
        layer->addChild(slot);
    };
    for (; i < m_entryCount && i < end; ++i) {
        BKSingleGoods* slot = BKSingleGoods::create();
        slot->setParentLayer(this);
        place(slot, i);
        switch (m_goodType) {
        case BKSingleGoods::GOOD_EQUIP:
        case BKSingleGoods::GOOD_INTENSIFY_EQUIP:
        case BKSingleGoods::GOOD_DECOMPOSE_EQUIP: {
            blacksmith_tab::KeptPiece piece;
            int count = 1;
            if (m_cursor != m_equipEntries.cend()) {
                const bool worn = listsWornPieces();
                piece = blacksmith_tab::KeptPiece(m_cursor->second, worn, m_cursor->first);
                // For a worn piece the key is only a place, so the storage is not asked with it
                // and the count stays 1.
                if (!worn) count = store ? store->getEquipNumByIndexInCategory(m_cursor->first) : 0;
                ++m_cursor;
            }
            slot->setGoodID(piece, m_goodType, count);
            break;
        }
        case BKSingleGoods::GOOD_ALL: {
            int kind = 0;
            SplitGoodID(m_goodsList[static_cast<std::size_t>(i)], kind);
            // Kind 4 ids take the next piece from the cursor, the rest are plain goods. The slot
            // gets GOOD_EQUIP or GOOD_ITEM instead of GOOD_ALL, so it is set up for what it really
            // holds.
            if (kind == 4 && m_cursor != m_equipEntries.cend()) {
                const int count = store ? store->getEquipNumByIndexInCategory(m_cursor->first) : 0;
                slot->setGoodID(blacksmith_tab::KeptPiece(m_cursor->second, false, m_cursor->first),
                                BKSingleGoods::GOOD_EQUIP, count);
                ++m_cursor;
            } else {
                slot->setGoodID(m_goodsList[static_cast<std::size_t>(i)], BKSingleGoods::GOOD_ITEM);
            }
            break;
        }
        case BKSingleGoods::GOOD_HONOR:
            slot->setGoodID(LocalDataManage::GetIntance()->GetHonorInfoBy(i), m_goodType);
            break;
        default:
            slot->setGoodID(m_goodsList[static_cast<std::size_t>(i)], m_goodType);
            break;
        }
        slot->setIndex(i);
        // If several slots on the page share the id, the last one becomes current.
        if (m_pressId != 0 ? slot->getGoodID() == m_pressId : i == m_currentIndex) m_currentGoods = slot;
    }
    // Pads the page with empty slots: with 9 entries and 4 slots, page 2 holds entry 8 and three
    // blanks. Blanks get no parent layer and no index.
    for (; i < end && i < m_pageCount * m_slotsPerPage; ++i) {
        BKSingleGoods* slot = BKSingleGoods::create();
        place(slot, i);
        slot->setGoodType(m_goodType);
        slot->initNull();
    }
    // Marked only once the slots stand; the early return for a page without a layer leaves it open
    // to a later try.
    markLoaded(page);
    m_currentPage = page;
    showNumsOfPage();
}

void BKScrollLayer::showNumsOfPage() {
    // Pages count from 0 inside and from 1 on the label, so page 0 of 3 reads "1/3".
    if (m_pageLabel) m_pageLabel->setString(std::to_string(m_currentPage + 1) + "/" + std::to_string(m_pageCount));
    if (m_previousButton) {
        const bool back = m_currentPage > 0;
        m_previousButton->setEnabled(back);
        m_previousButton->setVisible(back);
        const bool on = m_currentPage + 1 < m_pageCount;
        m_nextButton->setEnabled(on);
        m_nextButton->setVisible(on);
    }
}

void BKScrollLayer::pressBTNUpDownPage(engine::Object* sender) {
    playWAV("Sound_Android/click.ogg");
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button || !m_scrollLayer) return;
    int page = m_currentPage;
    if (button->getTag() == kPreviousTag && m_currentPage >= 1)
        page = m_currentPage - 1;
    else if (button->getTag() == kNextTag && m_currentPage + 1 < m_pageCount)
        page = m_currentPage + 1;
    else
        return;
    // Built before the move, so the page slides in with its slots. LoadBlock also advances
    // m_currentPage at once, so a second quick press counts from the new page.
    LoadBlock(page);
    m_scrollLayer->moveToPage(static_cast<unsigned int>(page));
}

void BKScrollLayer::scrollLayerScrolledToPageNumber(CCScrollLayer*, unsigned int page) {
    // m_pageCount is at least 1, so the cast to unsigned cannot wrap.
    if (page < static_cast<unsigned int>(m_pageCount)) LoadBlock(static_cast<int>(page));
}

bool BKScrollLayer::objectIsShow(int index) const {
    return index / m_slotsPerPage == m_currentPage;
}

void BKScrollLayer::hiddenGoodsLighten() {
    if (m_currentGoods) m_currentGoods->hiddenLighten();
}

int BKScrollLayer::findGoodsCur(int goodsId) const {
    std::size_t i = 0;
    while (i < m_goodsList.size() && m_goodsList[i] != goodsId) ++i;
    return static_cast<int>(i) / m_slotsPerPage;
}

void BKScrollLayer::InitLoadBlock() {
    // Forgets which pages are built but removes no slots, so calling it with pages still in place
    // would make LoadBlock add a second set to them.
    m_loaded.assign(10, false);
}

void BKScrollLayer::SetAllLoad() {
    // Takes the larger of the two sizes and so never shrinks the flags: 11 flags for 3 pages stay
    // 11.
    m_loaded.assign(m_loaded.size() > static_cast<std::size_t>(m_pageCount) ? m_loaded.size()
                                                                            : static_cast<std::size_t>(m_pageCount),
                    true);
}

void BKScrollLayer::registerWithTouchDispatcher() {
    CCPRTLayer::registerWithTouchDispatcher();
    if (auto* menu = dynamic_cast<CCMenuManage*>(getChildByTag(kPageMenuTag)))
        menu->setMenuTouchPri(getMenuTouchPriorty() - 1, false);
    if (m_scrollLayer) m_scrollLayer->setMenuTouchPri(getMenuTouchPriorty(), true, false);
}

void BKScrollLayer::setTouchEnabled(bool enabled) {
    CCPRTLayer::setTouchEnabled(enabled);
    // Reaches only the scroll layer that exists now; one built later does not get this setting
    // from here.
    if (m_scrollLayer) m_scrollLayer->setTouchEnabled(enabled);
}

bool BKScrollLayer::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!isVisible()) return false;
    const engine::Point origin = boundingBox().origin;
    // The area takes its size from the visible size given at configuration and lies in the
    // parent's coordinates, which is why the touch is converted by the parent. The page buttons at
    // x -17 fall outside it and rely on their own menu.
    const engine::Rect area(origin.x, origin.y, m_visibleSize.width, m_visibleSize.height);
    return area.containsPoint(getParent() ? getParent()->convertTouchToNodeSpace(touch) : touch->getLocation());
}
