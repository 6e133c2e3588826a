/*
 * Builds a paged map of 50 floor buttons and turns a press into a floor number for the owner.
 * addScrollView makes empty page layers, and LoadBlock fills a page with SCSinglePointView buttons
 * when it is first needed, noting that in m_loaded. Arrow presses, scroll callbacks and
 * reScrollToPage go through LoadBlock, which also sets m_currentPage and refreshes the arrows. A
 * floor press travels from SCSinglePointView::pressBTN to pressScrollLayer and on to the map's own
 * delegate. Set the content size first, then make the arrows, then the pages.
 */
#include "GameFramework/GameLayer/GameMainLayer/ChallengeView/SkyCityScrollView.h"

#include "Engine/Array.h"
#include "Engine/String.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/Modules/Challenge/ChallengeDataModule.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/CCScrollLayer.h"

namespace {

constexpr int kFloors = 50;
constexpr float kArrowScale = 1.17f;
const char* const kClick = "Sound_Android/click.ogg";
// Row of each floor of a page: down from the top left to the bottom of the middle and up again.
constexpr int kRowOf[5] = {0, 1, 2, 1, 0};

ChallengeDataModule* skyCity() { return ChallengeDataModule::GetPetsharedInstance(); }

} // namespace

// ---- one floor ----

bool SCSinglePointView::init() {
    if (!CCPRTLayer::init()) return false;
    m_target = nullptr;
    m_selector = nullptr;
    m_parentMap = nullptr;
    initView();
    return true;
}

void SCSinglePointView::initView() {
    m_floorLabel = CCLabelTTFAutoResize::create("", engine::Size(55, 15), engine::TextAlignment::Center,
                                                "Times New Roman", 12);
    m_floorLabel->setColor(engine::Color3B(0, 0, 0));
    m_floorLabel->setAnchorPoint(engine::Point(0.5f, 0.5f));
    m_floorLabel->setPosition(engine::Point(20, 58));
    addChild(m_floorLabel, 2);
    m_button = CCMenuItemButton::itemFromFrame("Sky_button.png", "Sky_button2.png", "Sky_button.png", this,
                                               engine::menuSelector(&SCSinglePointView::pressBTN));
    m_button->setPosition(engine::Point(20, 28));
    m_button->setScale(0.8f);
    CCMenuManage* menu = CCMenuManage::create();
    menu->setPosition(engine::Point(0, 0));
    menu->setTag(1000);
    menu->followMenuTouchPri(0, false);
    menu->addChild(m_button);
    addChild(menu, 2);
}

// The argument is ignored and the number comes from the node tag, so setTag has to run first: tag
// 6 reads as floor 7.
void SCSinglePointView::initData(int) {
    const std::string format = CCLocalizedString::SharedIntance()->GetCCLocalizedString("第%d关", "");
    m_floorLabel->setString(CheckedFormat(format, {getTag() + 1}));
}

void SCSinglePointView::pressBTN(engine::Object*) {
    const int floor = getTag() + 1;
    // The unlocked level is read at press time, so a floor unlocked after its page was built
    // answers without a rebuild. With level 7, tag 6 (floor 7) passes and tag 7 (floor 8) is
    // ignored without a message.
    if (floor > skyCity()->getUnLockLevel() || !m_target || !m_selector) return;
    engine::invokeSelector(m_target, m_selector, engine::String::create(std::to_string(floor)));
}

// ---- the map ----

bool SkyCityScrollView::init() {
    if (!CCPRTLayer::init()) return false;
    initView();
    return true;
}

void SkyCityScrollView::initView() {
    m_perPage = 5;
    m_perRow = 5;
    m_rows = 1;
    m_currentPage = 0;
    m_scroll = nullptr;
    m_target = nullptr;
    m_selector = nullptr;
    m_left = nullptr;
    m_right = nullptr;
}

void SkyCityScrollView::registerWithTouchDispatcher() {
    const int priority = getMenuTouchPriorty();
    // Not swallowing matters here: ccTouchBegan accepts every touch, so with true nothing behind
    // this priority would receive one.
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, priority, false);
    // The arrows get a number one lower than the map so that they are asked first. They exist only
    // after showBtnUpDownPage, and the scroll layer only after addScrollView, hence both checks.
    if (auto* arrows = dynamic_cast<CCMenuManage*>(getChildByTag(kArrowMenuTag)))
        arrows->setMenuTouchPri(priority - 1, false);
    if (m_scroll) m_scroll->setMenuTouchPri(priority, true, false);
}

void SkyCityScrollView::setTouchEnabled(bool enabled) {
    CCPRTLayer::setTouchEnabled(enabled);
    if (m_scroll) m_scroll->setTouchEnabled(enabled);
}

void SkyCityScrollView::showBtnUpDownPage() {
    // A second call keeps the existing arrows; otherwise two menus would share kArrowMenuTag and a
    // lookup by tag could not tell them apart.
    if (m_left) return;
    m_left = CCMenuItemButton::itemFromFrame("page_up_1.png", "page_up_2.png", nullptr, this,
                                             engine::menuSelector(&SkyCityScrollView::pressBTNUpDownPage));
    // Tags 1 and 2 are how pressBTNUpDownPage tells back from forward.
    m_left->setTag(1);
    m_right = CCMenuItemButton::itemFromFrame("page_down_1.png", "page_down_2.png", nullptr, this,
                                              engine::menuSelector(&SkyCityScrollView::pressBTNUpDownPage));
    m_right->setTag(2);
    for (CCMenuItemButton* arrow : {m_left, m_right}) arrow->setScale(kArrowScale);
    // With a view 260 wide and 150 high the arrows sit at (-10, 75) and (270, 75), just outside
    // it. Before setConentSize there are no edges to go by, so fixed places are used.
    if (m_visible.width != 0) {
        m_left->setPosition(engine::Point(-10, m_visible.height / 2));
        m_right->setPosition(engine::Point(m_visible.width + 10, m_visible.height / 2));
    } else {
        m_left->setPosition(engine::Point(28, 28));
        m_right->setPosition(engine::Point(-15, 28));
    }
    CCMenuManage* menu = CCMenuManage::create();
    menu->setPosition(engine::Point(0, 0));
    menu->setMenuTouchPri(-129, false);
    menu->setTag(kArrowMenuTag);
    menu->addChild(m_left);
    menu->addChild(m_right);
    addChild(menu, 5);
}

// Changes only arrows that already exist. The value is not kept, so a call before
// showBtnUpDownPage is lost and the arrows start at kArrowScale.
void SkyCityScrollView::setRightAndLeftButtonScale(float scale) {
    if (m_left) m_left->setScale(scale);
    if (m_right) m_right->setScale(scale);
}

// Expects no map to be attached: flags left over from an earlier one would make LoadBlock skip
// those pages and leave them empty. reloadScrollLayer removes the old map first.
void SkyCityScrollView::addScrollView() {
    m_floorCount = kFloors;
    // Rounds up so that a part-filled last page counts: 50 floors at 5 a page give 10 pages, 52
    // would give 11. Zero floors still give one page, which keeps the clamp below from ending at
    // -1.
    m_pageCount = m_floorCount == 0 ? 1 : m_floorCount / m_perPage + (m_floorCount % m_perPage ? 1 : 0);
    engine::Array* pages = engine::Array::create();
    for (int p = 0; p < m_pageCount; ++p) {
        CCPRTLayer* page = CCPRTLayer::create();
        page->followMenuTouchPri(0, true, false);
        pages->addObject(page);
    }
    m_scroll = CCScrollLayer::nodeWithLayers(pages, 0, kScrollModeHorizontal, m_visible);
    if (!m_scroll) return;
    m_scroll->followMenuTouchPri(0, true, false);
    m_scroll->setPosition(engine::Point(0, 0));
    m_scroll->setDelegate(this);
    addChild(m_scroll);
    // m_currentPage outlives a reload, so the map reopens on the page it was on; it is brought
    // into range before it serves as an index.
    if (m_currentPage > m_pageCount - 1) m_currentPage = m_pageCount - 1;
    if (m_currentPage < 0) m_currentPage = 0;
    LoadBlock(m_currentPage);
    m_scroll->selectPage(static_cast<unsigned int>(m_currentPage));
}

engine::Node* SkyCityScrollView::getPage(int page) const {
    if (!m_scroll || page < 0) return nullptr;
    return dynamic_cast<engine::Node*>(m_scroll->getPages()->objectAtIndex(static_cast<unsigned int>(page)));
}

// A page that is already loaded is not built again, but it still becomes the current one and the
// arrows are refreshed, so repeated calls cost little. If the page layer is not found the flag
// stays unset and a later call tries again.
void SkyCityScrollView::LoadBlock(int page) {
    if (!IsLoadBlock(page)) {
        auto* layer = dynamic_cast<CCPRTLayer*>(getPage(page));
        if (layer) {
            const int current = skyCity()->GetCurChallFloor();
            const int unlocked = skyCity()->getUnLockLevel();
            layer->followMenuTouchPri(0, true, true);
            // The second bound cuts a short last page. Page 1 covers indexes 5 to 9, which are
            // floors 6 to 10.
            for (int i = page * m_perPage; i < page * m_perPage + m_perPage && i < m_floorCount; ++i) {
                const int column = i - page * m_perPage;
                SCSinglePointView* point = SCSinglePointView::create();
                point->followMenuTouchPri(0, true, false);
                point->setTag(i);
                point->initData(i);
                point->setDelegate(this, engine::callfuncOSelector(&SkyCityScrollView::pressScrollLayer));
                point->setParentLayer(this);
                point->setAnchorPoint(engine::Point(0, 0));
                // Index 7 is column 2 of page 1 and lies in the lowest row: x = 3 + 100 = 103, y =
                // 120 - 110 = 10.
                point->setPosition(engine::Point(3 + 50 * static_cast<float>(column),
                                                 120 - 55 * static_cast<float>(kRowOf[i % 5])));
                // The module counts floors from 1 and i counts from 0, hence the + 1 in both
                // tests.
                if (i + 1 == current) point->ShowHightLightBtn(i);
                if (i + 1 > unlocked) point->ShowClockBtn(i);
                layer->addChild(point);
            }
            SetBlockLoad(page);
        }
    }
    m_currentPage = page;
    showNumsOfPage();
}

// Asking can grow the flags: if there are fewer than page + 2, the vector is resized to page + 11
// and the page counts as not loaded. On an empty vector page 0 gives 11 flags, enough for pages 0
// to 9. LoadBlock relies on this, since SetBlockLoad never grows the vector and drops an index
// outside it.
bool SkyCityScrollView::IsLoadBlock(int page) {
    if (page < 0) return false;
    const std::size_t need = static_cast<std::size_t>(page) + 2;
    if (m_loaded.size() < need) {
        m_loaded.resize(static_cast<std::size_t>(page) + 11, false);
        return false;
    }
    return m_loaded[static_cast<std::size_t>(page)];
}

void SkyCityScrollView::SetBlockLoad(int page) {
    if (page >= 0 && static_cast<std::size_t>(page) < m_loaded.size()) m_loaded[static_cast<std::size_t>(page)] = true;
}

void SkyCityScrollView::SetAllUnload() { m_loaded.assign(m_loaded.size(), false); }
void SkyCityScrollView::SetAllLoad() { m_loaded.assign(m_loaded.size(), true); }
void SkyCityScrollView::InitLoadBlock() { m_loaded.assign(10, false); }

// Works on the arrows alone. One that leads nowhere is both hidden and disabled: with 10 pages
// that is the left one on page 0 and the right one on page 9, where 9 + 1 < 10 fails.
void SkyCityScrollView::showNumsOfPage() {
    if (!m_left || !m_right) return;
    const bool left = m_currentPage != 0;
    const bool right = m_currentPage + 1 < m_pageCount;
    m_left->setIsEnabled(left);
    m_left->setVisible(left);
    m_right->setIsEnabled(right);
    m_right->setVisible(right);
}

void SkyCityScrollView::pressBTNUpDownPage(engine::Object* sender) {
    playWAV(kClick);
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node || !m_scroll) return;
    if (node->getTag() == 1) {
        if (m_currentPage == 0) return;
        --m_currentPage;
    } else if (node->getTag() == 2) {
        if (m_currentPage + 1 >= m_pageCount) return;
        ++m_currentPage;
    }
    // The target page is filled before the move starts, so it comes into view with its buttons.
    LoadBlock(m_currentPage);
    m_scroll->moveToPage(static_cast<unsigned int>(m_currentPage));
}

void SkyCityScrollView::scrollLayerScrolledToPageNumber(CCScrollLayer*, unsigned int page) {
    // The range is tested while the number is still unsigned, so a value too large for int never
    // reaches the cast.
    if (page >= static_cast<unsigned int>(m_pageCount)) return;
    LoadBlock(static_cast<int>(page));
    m_currentPage = static_cast<int>(page);
}

void SkyCityScrollView::pressScrollLayer(engine::Object* floorText) {
    if (m_target && m_selector) engine::invokeSelector(m_target, m_selector, floorText);
}

void SkyCityScrollView::removeScrollLayer() {
    if (!m_scroll) return;
    m_scroll->removeFromParentAndCleanup(true);
    m_scroll = nullptr;
    // The floor buttons went away with the scroll layer, so the flags must go too, or the next
    // map's pages would stay empty.
    SetAllUnload();
}

void SkyCityScrollView::reloadScrollLayer() {
    removeScrollLayer();
    addScrollView();
}

void SkyCityScrollView::reScrollToPage(int page) {
    if (!m_scroll || page < 0 || page >= m_pageCount) return;
    m_currentPage = page;
    LoadBlock(page);
    m_scroll->moveToPage(static_cast<unsigned int>(page));
}
