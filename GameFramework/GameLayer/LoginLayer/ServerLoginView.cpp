/*
 * Builds the server list popup and feeds its table with rows of three servers. initView lays out
 * the frame, title, table and close button once; the servers themselves are read when the table
 * asks. numberOfCellsInTableView stores the server count in m_serverCount, and tableCellAtIndex
 * uses that number to know where the last row ends, so the count must be taken before rows are
 * built.
 */
#include "GameFramework/GameLayer/LoginLayer/ServerLoginView.h"

#include "Engine/Array.h"
#include "Engine/Dictionary.h"
#include "Engine/Director.h"
#include "Engine/Menu.h"
#include "Engine/Sprite.h"
#include "Engine/TableView.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/GameRecordModule.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/LoginLayer/SingleServerCell.h"

bool ServerLoginView::init() {
    if (!engine::Layer::init()) return false;
    initView();
    return true;
}

void ServerLoginView::initView() {
    setContentSize(engine::Size(480, 320));
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    setPosition(abovePosition());
    setTouchEnabled(true);

    engine::Sprite* frame = engine::Sprite::createWithSpriteFrameName("g_popupv.png");
    frame->setAnchorPoint(engine::Point(0.5f, 0.5f));
    frame->setPosition(engine::Point(240, 160));
    frame->setScaleX(1.2f);
    frame->setScaleY(1.3f);
    addChild(frame);

    CCLabelTTFAutoResize* title =
        CCLabelTTFAutoResize::create(CCLocalizedString::SharedIntance()->GetCCLocalizedString("服务器列表", ""),
                                     engine::Size(100, 20), engine::TextAlignment::Center, "Times New Roman", 12);
    title->setColor(engine::Color3B(204, 205, 153));
    title->setAnchorPoint(engine::Point(0.5f, 0.5f));
    title->setPosition(engine::Point(143, 155));
    frame->addChild(title, 1);

    m_table = addTable(engine::Size(300, 160), engine::Point(90, 70));
    engine::Menu* menu = engine::Menu::create(closeButton(engine::Point(370, getContentSize().height - 56)), nullptr);
    // Lifts everything in the menu by one point, so the close button stands at y 320 - 56 + 1 =
    // 265.
    menu->setPosition(engine::Point(0, 1));
    addChild(menu);
}

engine::Size ServerLoginView::cellSizeForTable(engine::TableView* /*table*/) {
    return engine::Size(300, 33);
}

// Rounds up so that a part-filled last row is counted: 7 servers give (7 + 2) / 3 = 3 rows. The
// test for a positive count keeps a negative number from turning into a huge unsigned one.
unsigned int ServerLoginView::numberOfCellsInTableView(engine::TableView* /*table*/) {
    m_serverCount = GameRecordModule::SharedIntance()->GetServerCount();
    return m_serverCount > 0 ? static_cast<unsigned int>((m_serverCount + 2) / 3) : 0;
}

// Collects the servers with indices row * 3 to row * 3 + 2 and hands them to a new or reused cell.
// With 7 servers, row 2 starts at index 6 and stops at 7, so it gets one button.
engine::TableViewCell* ServerLoginView::tableCellAtIndex(engine::TableView* table, unsigned int row) {
    auto* cell = dynamic_cast<SingleServerCell*>(table->dequeueCell());
    if (!cell) cell = SingleServerCell::create("");
    engine::Array* servers = engine::Array::create();
    GameRecordModule* records = GameRecordModule::SharedIntance();
    for (int i = 0; i < 3; ++i) {
        const int index = static_cast<int>(row) * 3 + i;
        if (index >= m_serverCount) break;
        // A missing entry still takes its place, so every button's tag stays its server's index.
        engine::Dictionary* server = records->GetServerInfoByIndex(index);
        // An empty dictionary stands in for a missing entry and shows as a button with no name in
        // the normal state; pressing it does nothing while the list still has no entry at that
        // index.
        servers->addObject(server ? server : engine::Dictionary::create());
    }
    cell->setServerInfo(servers, static_cast<int>(row));
    return cell;
}
