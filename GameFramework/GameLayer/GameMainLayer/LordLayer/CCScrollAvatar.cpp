/*
 * Serves a paged table of head pictures and passes the chosen one on. initView builds the frame,
 * the buttons and the table, then reloadData pulls the cells through the data source methods of
 * this same object. A touched cell comes back through tableCellTouched, which turns its index into
 * an avatar id and tells the lord screen first and the attributes tab second. The page buttons
 * move the table and then refresh their own visibility, while closing goes through the exit
 * animation to removeview. Cell building and touch handling must keep the same rule: id is index
 * plus one.
 */
#include "GameFramework/GameLayer/GameMainLayer/LordLayer/CCScrollAvatar.h"

#include "Engine/Director.h"
#include "Engine/Sprite.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineImages.h"
#include "GameFramework/GameLayer/GameMainLayer/LordLayer/CCLord.h"
#include "GameFramework/GameLayer/GameMainLayer/LordLayer/CCLordAttr.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

using engine::Point;
using engine::Size;

namespace {

constexpr const char* kClickSound = "Sound_Android/click.ogg";

} // namespace

// The picture hangs from the cell's lower left corner. The cell is 50 wide but the table reserves
// 60 for each, which leaves a gap of 10 between neighbouring heads when the art is 50 wide.
bool ccAvatarCell::initCellWith(engine::TableView*, const std::string& frameName) {
    setContentSize(Size(50, 50));
    m_picture = engine::Sprite::createWithSpriteFrameName(frameName);
    m_picture->setAnchorPoint(Point(0, 0));
    m_picture->setPosition(Point(0, 0));
    addChild(m_picture);
    return true;
}

// The table holds plain pointers to this object in both roles. They are cleared so that a table
// kept alive by another reference cannot call into a destroyed picker.
CCScrollAvatar::~CCScrollAvatar() {
    if (m_table) {
        m_table->setDelegate(nullptr);
        m_table->setDataSource(nullptr);
    }
}

bool CCScrollAvatar::init() {
    if (!Layer::init()) return false;
    initView();
    return true;
}

void CCScrollAvatar::initView() {
    const Size win = engine::Director::shared()->getWinSize();
    setContentSize(Size(480, 320));
    setAnchorPoint(Point(0.5f, 0.5f));
    setPosition(Point(win.width / 2, win.height / 2));
    setTouchEnabled(true);

    engine::Sprite* back = engine::Sprite::createWithSpriteFrameName("g_popupv.png");
    back->setScaleX(1.2f);
    back->setScaleY(1.3f);
    back->setPosition(Point(240, 160));
    addChild(back);
    CCLabelTTFAutoResize* title =
        CCLabelTTFAutoResize::create(CCLocalizedString::SharedIntance()->GetCCLocalizedString("头像", ""),
                                     Size(100, 20), engine::TextAlignment::Center, "Times New Roman", 14);
    title->setColor(engine::Color3B(204, 205, 153));
    title->setPosition(Point(188, 261));
    addChild(title, 1);

    CCMenuItemButton* close = CCMenuItemButton::itemFromFrame("close.png", "close2.png", nullptr, this,
                                                              engine::menuSelector(&CCScrollAvatar::closeCallBack));
    close->setPosition(Point(375, 256));
    m_previous = CCMenuItemButton::itemFromFrame("page_up_1.png", "page_up_2.png", nullptr, this,
                                                 engine::menuSelector(&CCScrollAvatar::pageBtnCallback));
    m_previous->setTag(kPreviousTag);
    m_previous->setPosition(Point(100, 160));
    // The table starts on its first page, so there is nothing to go back to; showPageButtons takes
    // over after the first page press.
    m_previous->setVisible(false);
    m_next = CCMenuItemButton::itemFromFrame("page_down_1.png", "page_down_2.png", nullptr, this,
                                             engine::menuSelector(&CCScrollAvatar::pageBtnCallback));
    m_next->setTag(kNextTag);
    m_next->setPosition(Point(380, 160));
    CCMenuManage* menu = CCMenuManage::menuWithItems(close, m_previous, m_next, nullptr);
    menu->setPosition(Point(0, 0));
    addChild(menu, 2);

    m_table = engine::TableView::create(this, Size(240, 60));
    m_table->setDirection(engine::ScrollDirection::Horizontal);
    m_table->setDelegate(this);
    m_table->setPosition(Point(123, 135));
    m_table->setTouchEnabled(true);
    m_table->setTouchPriority(kTablePriority);
    m_table->setPagingEnabled(true);
    addChild(m_table, 1);
    // Loading comes last, once direction, delegate and paging are set, so the cells are laid out
    // for the final configuration.
    m_table->reloadData();
}

void CCScrollAvatar::onEnter() {
    Layer::onEnter();
    LayerEnterAnimation(this);
}

void CCScrollAvatar::onExit() {
    Layer::onExit();
}

void CCScrollAvatar::registerWithTouchDispatcher() {
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

// Indexes start at 0 and picture ids at 1, so index 0 shows id 1 and index 55 shows id 56.
engine::TableViewCell* CCScrollAvatar::tableCellAtIndex(engine::TableView* table, unsigned int idx) {
    ccAvatarCell* cell = ccAvatarCell::create();
    cell->initCellWith(table, GetIconImvByTag(static_cast<int>(idx) + 1));
    return cell;
}

void CCScrollAvatar::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    playWAV(kClickSound);
    // The index is unsigned, so this one comparison also rejects an invalid index stored as a
    // wrapped negative number.
    if (!cell || cell->getIdx() >= kAvatars) return;
    const int id = static_cast<int>(cell->getIdx()) + 1;
    // The cast yields null when the screen is not open or another type sits under the tag. Only
    // the confirmation is skipped then; the tab below is still told.
    if (auto* lord = dynamic_cast<CCLord*>(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagCCLord)))
        lord->initHeadViewAlertView(id);
    const std::string frame = GetIconImvByTag(id);
    if (m_lordAttr && !frame.empty()) m_lordAttr->receive_m_imgTmp_Tag(frame, id);
}

// The previous button's tag steps one page back and any other tag one page forward. The page is
// converted to int before the step, so the subtraction is done on signed numbers.
void CCScrollAvatar::pageBtnCallback(engine::Object* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button || !m_table) return;
    const int page = static_cast<int>(m_table->getCurrentPage());
    m_table->setCurrentPage(button->getTag() == kPreviousTag ? page - 1 : page + 1, true);
    showPageButtons();
}

void CCScrollAvatar::showPageButtons() {
    const unsigned int pages = m_table->getPageCount();
    const unsigned int current = m_table->getCurrentPage();
    // Written as current + 1 < pages because pages - 1 would wrap around for an empty table. With
    // 14 pages the button shows up to page index 12 and disappears at 13.
    m_next->setVisible(pages > 0 && current + 1 < pages);
    m_previous->setVisible(current > 0);
}

// Removal is handed to the exit animation as its callback instead of being done here, where it
// would take the picker away before the animation could play.
void CCScrollAvatar::closeCallBack(engine::Object*) {
    playWAV(kClickSound);
    LayerExitAnimation(this, engine::callfuncSelector(&CCScrollAvatar::removeview));
}

void CCScrollAvatar::removeview() {
    removeFromParentAndCleanup(true);
}
