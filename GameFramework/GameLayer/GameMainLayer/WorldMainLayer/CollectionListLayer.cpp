/*
 * Shows the bookmarked players as a popup table whose rows and row count are read straight from
 * the military relations store each time the table asks. init builds the widgets and only then
 * registers the popup as the net module's view delegate; from then on RefreshView reloads the
 * table and rewrites the count. receiveInfo is a second way in, for a caller that already holds
 * the ids. Both ways out, the close button and onExit, go through leaveModule, so the module is
 * not left pointing at a popup that has gone.
 */
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/CollectionListLayer.h"

#include "Engine/Director.h"
#include "Engine/Sprite.h"
#include "Engine/TableView.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/Modules/Military/BarbackNetModule.h"
#include "GameFramework/GameClass/Modules/Military/CPlayMilitaryRelation.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceScreens.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/CollectionListTableCell.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/WorldPopupParts.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "Engine/Menu.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"

using namespace alliance_screens;

namespace {

// The table view is 113 high, so a little over three rows of 35 are visible at once (113 / 35 ≈
// 3.2) and the rest is reached by scrolling.
const engine::Size kRow(280, 35);

} // namespace

bool CollectionListLayer::init() {
    if (!Layer::init()) return false;
    setTouchEnabled(true);
    world_popup::setUpPopup(this);
    // The pointer is kept for the popup's lifetime and may be null, so its users below test it and
    // then treat the list as empty.
    mStore = GeneralDataManage::GetIntance()->GetPlayMilitaryRelationPointer();

    mTableView = engine::TableView::create(this, engine::Size(285, 113));
    mTableView->setDelegate(this);
    mTableView->setVerticalFillOrder(engine::TableViewFillOrder::BottomUp);
    mTableView->setAnchorPoint(engine::Point(0, 0));
    mTableView->setPosition(engine::Point(110, 95));
    mTableView->setTouchPriority(kTablePriority);
    addChild(mTableView, 1);

    addLabel(this, localized("收藏列表"), engine::Size(100, 20), 14, engine::Point(0, 1), engine::Point(193, 259), 1);
    const char* const heads[] = {"ID", "君主", "坐标"};
    const float headX[] = {140, 200, 270};
    for (int i = 0; i < 3; ++i) {
        CCLabelTTFAutoResize* head = CCLabelTTFAutoResize::create(localized(heads[i]), engine::Size(60, 20),
                                                                  engine::TextAlignment::Center, kFont, 13, true);
        head->setColor(engine::Color3B(0, 0, 0));
        // With this anchor the x values in headX are the centres of the columns and y is the top
        // edge of the heading.
        head->setAnchorPoint(engine::Point(0.5f, 1));
        head->setPosition(engine::Point(headX[i], 227));
        addChild(head, 1);
    }
    mCountLabel = world_popup::addBlackLabel(this, "50/50", engine::Size(200, 20), engine::TextAlignment::Right,
                                             engine::Point(100, 90), false, 12, 2);

    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(engine::Point(0, 0));
    addChild(menu, 1);
    CCMenuItemButton* close = CCMenuItemButton::itemFromFrame(
        "close.png", "close2.png", nullptr, this, engine::menuSelector(&CollectionListLayer::closeButtonCallBack));
    close->setAnchorPoint(engine::Point(0, 1));
    close->setPosition(engine::Point(370, 264));
    menu->addChild(close);

    // Comes last because RefreshView uses the table and the count label without a null check, so
    // both must exist before the module can call it.
    BarbackNetModule::GetsharedInstance()->SetViewDelegate(this);
    return true;
}

// Covers removals that do not come from the close button; after that button the second leaveModule
// finds another delegate or none and does nothing.
void CollectionListLayer::onExit() {
    leaveModule();
    Layer::onExit();
}

// Clears the delegate only while it is still this popup, so that a view which registered later
// keeps its place.
void CollectionListLayer::leaveModule() {
    BarbackNetModule* module = BarbackNetModule::GetsharedInstance();
    if (module->GetViewDelegate() == this) module->SetViewDelegate(nullptr);
}

bool CollectionListLayer::ccTouchBegan(engine::Touch* /*touch*/, engine::Event* /*event*/) {
    return true;
}

void CollectionListLayer::registerWithTouchDispatcher() {
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

engine::Size CollectionListLayer::cellSizeForTable(engine::TableView* /*table*/) {
    return kRow;
}

// A missing store or a negative count gives 0; cast directly, -1 would become 4294967295 rows.
unsigned int CollectionListLayer::numberOfCellsInTableView(engine::TableView* /*table*/) {
    const int count = mStore ? mStore->GetCollectionPlayerCount() : 0;
    return count > 0 ? static_cast<unsigned int>(count) : 0;
}

// dequeueCell may return nothing, in which case the cast also gives null and a new cell is made. A
// reused cell still carries its former player until setContent replaces him.
engine::TableViewCell* CollectionListLayer::tableCellAtIndex(engine::TableView* table, unsigned int idx) {
    auto* cell = dynamic_cast<CollectionListTableCell*>(table->dequeueCell());
    if (!cell) cell = CollectionListTableCell::create();
    if (mStore && idx <= static_cast<unsigned int>(INT32_MAX))
        cell->setContent(mStore->GetCollectionPlayID(static_cast<int>(idx)));
    return cell;
}

// The size is taken from the member because ids has been moved from by then, and mLimit is set
// before SetLimitCurrent, which prints it: three ids show as "上限:3/50". The rows themselves still
// come from the store, not from these ids.
void CollectionListLayer::receiveInfo(std::vector<int> ids) {
    mReceivedIDs = std::move(ids);
    mReceivedCount = static_cast<int>(mReceivedIDs.size());
    mLimit = kLimit;
    SetLimitCurrent(mReceivedCount);
    mTableView->reloadData();
}

void CollectionListLayer::SetLimitCurrent(int count) {
    mCountLabel->setString(CheckedFormat("%s%d/%d", {localized("上限:"), count, mLimit}));
}

void CollectionListLayer::RefreshView() {
    mTableView->reloadData();
    SetLimitCurrent(mStore ? mStore->GetCollectionPlayerCount() : 0);
}

void CollectionListLayer::closeButtonCallBack(engine::Object* /*sender*/) {
    playClick();
    // Cleared before the removal, which may be the last reference to the list.
    leaveModule();
    GeneralLayerManager::getInstance()->closeLayer(this, true);
}
