/*
 * Builds the role choice and feeds its table from the login module's list. init() lays out the
 * popup once; after that the table pulls its contents through the three table callbacks. No role
 * is stored here: the row count and the row contents both come from the same module list, so they
 * agree as long as that list does not change between the calls.
 */
#include "GameFramework/GameLayer/LoginLayer/CmbSvrSltView.h"

#include "Engine/Array.h"
#include "Engine/Director.h"
#include "Engine/LabelTTF.h"
#include "Engine/Menu.h"
#include "Engine/Sprite.h"
#include "Engine/TableView.h"
#include "Framework/NetworkFramework/SocketConn/SocketManage.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/Modules/Login/LoginNetModule.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/LoginLayer/SingleSvrCell.h"

namespace {

// A module without a list counts as no roles, which gives an empty table.
unsigned int roleCount() {
    engine::Array* roles = LoginNetModule::getSharedInstance()->GetCmbSvrAccounts();
    return roles ? roles->count() : 0;
}

} // namespace

bool CmbSvrSltView::init() {
    if (!engine::Layer::init()) return false;
    initView();
    return true;
}

void CmbSvrSltView::initView() {
    const engine::Size win = engine::Director::shared()->getWinSize();
    setContentSize(engine::Size(340, 220));
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    setPosition(engine::Point(win.width / 2, win.height / 2));
    setTouchEnabled(true);

    engine::Sprite* background = engine::Sprite::createWithSpriteFrameName("g_popupv.png");
    background->setPosition(engine::Point(170, 110));
    background->setScaleX(1.3f);
    background->setScaleY(1.2f);
    addChild(background);

    CCMenuItemButton* close = CCMenuItemButton::itemFromFrame("close.png", "close2.png", nullptr, this,
                                                              engine::menuSelector(&CmbSvrSltView::closePressed));
    close->setPosition(engine::Point(325, 200));
    addChild(engine::Menu::create(close, nullptr), 2);

    engine::LabelTTF* title =
        engine::LabelTTF::create(CCLocalizedString::SharedIntance()->GetCCLocalizedString("角色选择", ""),
                                 "Times New Roman", 14, engine::Size(80, 20), engine::TextAlignment::Center);
    title->setColor(engine::Color3B(204, 205, 153));
    title->setAnchorPoint(engine::Point(0.5f, 0.5f));
    title->setPosition(engine::Point(235, 266));
    addChild(title, 1);

    m_table = engine::TableView::create(this, engine::Size(300, 140));
    m_table->setPosition(engine::Point(17, 40));
    m_table->setTouchPriority(-128);
    m_table->setDelegate(this);
    addChild(m_table);

    CustomIndicator::sharedInstance()->StopRunning();
}

void CmbSvrSltView::onEnter() {
    engine::Layer::onEnter();
    LayerEnterAnimation(this);
}

// The removal is passed to the exit animation as its callback instead of being called here, so the
// popup is still in the scene while it slides. The net modules are unregistered before the slide
// starts.
void CmbSvrSltView::pressBTNClose() {
    playWAV("Sound_Android/resource.ogg");
    SocketManage::Instance()->removeAllDelegates();
    LayerExitAnimation(this, engine::callfuncSelector(&engine::Node::removeFromParent));
}

unsigned int CmbSvrSltView::numberOfCellsInTableView(engine::TableView* /*table*/) {
    // Rounds up to whole rows of three: 7 roles give (7 + 2) / 3 = 3 rows, 6 give 2, and none give
    // 0.
    return (roleCount() + 2) / 3;
}

engine::Size CmbSvrSltView::cellSizeForTable(engine::TableView* /*table*/) {
    return engine::Size(320, 33);
}

// Reuses a scrolled-out cell when the table has one of the right type, otherwise makes a new one.
// Either way the cell is filled again, since a reused one still shows another row.
engine::TableViewCell* CmbSvrSltView::tableCellAtIndex(engine::TableView* table, unsigned int idx) {
    auto* cell = dynamic_cast<SingleSvrCell*>(table->dequeueCell());
    if (!cell) cell = SingleSvrCell::create();
    engine::Array* roles = LoginNetModule::getSharedInstance()->GetCmbSvrAccounts();
    engine::Array* row = engine::Array::create();
    // Row idx covers the roles 3 * idx to 3 * idx + 2. With 7 roles, row 2 asks for 6, 7 and 8 and
    // keeps just role 6, because null entries are skipped.
    for (unsigned int k = 0; k < 3 && roles; ++k) {
        if (engine::Object* role = roles->objectAtIndex(3 * idx + k)) row->addObject(role);
    }
    cell->setServerInfo(row);
    return cell;
}

void CmbSvrSltView::closePressed(engine::Object* /*sender*/) {
    pressBTNClose();
}
