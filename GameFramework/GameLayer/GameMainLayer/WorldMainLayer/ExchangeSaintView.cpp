/*
 * Builds the exchange popup for one suit and keeps its selection and its count of exchangeable
 * pieces up to date. creatWithSuitID stores the suit id first and then builds the view, since the
 * unit cells and the count are both looked up by that id. A press on a cell travels through
 * singleunitbtnclick, which moves the highlight and passes the unit to the details panel. While
 * the popup is on stage it also listens for the exchange notification and recounts. Closing runs
 * the exit animation, which is given removeview as its callback.
 */
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/ExchangeSaintView.h"

#include "Engine/Director.h"
#include "Engine/LabelTTF.h"
#include "Engine/Log.h"
#include "Engine/NotificationCenter.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/Modules/WorldMap/RelicExchangeDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceScreens.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/RelicListParts.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/SaintEquipInfoView.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/SingleExchange.h"
#include "GameFramework/GameLayer/GeneralLayer/CBackImageLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/DecoratedBox.h"

using namespace alliance_screens;

namespace {

constexpr int kCellsPerRow = 4;

std::string countText(int count) {
    return CheckedFormat(localized("当前可兑换 %d 件装备"), {count});
}

} // namespace

// The way to obtain a usable popup: create alone leaves the grid, the details panel and the count
// label null, and the handlers below use the last two unchecked. Returns null when creation fails.
ExchangeSaintView* ExchangeSaintView::creatWithSuitID(int suitID) {
    ExchangeSaintView* popup = create();
    if (!popup) return nullptr;
    popup->initData(suitID);
    popup->initView();
    return popup;
}

void ExchangeSaintView::initView() {
    const engine::Size win = engine::Director::shared()->getWinSize();
    relic_lists::centreWindow(this);

    CBackImageLayer* back = CBackImageLayer::create();
    back->ignoreAnchorPointForPosition(false);
    back->setAnchorPoint(engine::Point(0.5f, 0.5f));
    back->setPosition(engine::Point(win.width / 2 - 4, win.height / 2 - 10));
    back->setScaleX(0.9f);
    back->setScaleY(0.8f);
    addChild(back, 0);
    // The frame is decoration and is left out when the box cannot be made; nothing later refers to
    // it.
    if (DecoratedBox* frame =
            DecoratedBox::newDecoratedBoxWithFile("Image_General/stretchImage/backtop.png", 399.6f, 182)) {
        frame->ignoreAnchorPointForPosition(false);
        frame->setAnchorPoint(engine::Point(0.5f, 0.5f));
        frame->setPosition(engine::Point(240, 125));
        addChild(frame, 0);
    }
    CCLabelTTFAutoResize* title = CCLabelTTFAutoResize::create(localized("装备兑换"), engine::Size(70, 20),
                                                               engine::TextAlignment::Center, kFont, 12);
    title->setColor(kTextColour);
    title->setPosition(engine::Point(237, 234));
    addChild(title, 1);

    mGrid = engine::Layer::create();
    mGrid->setContentSize(engine::Size(400, 190));
    mGrid->ignoreAnchorPointForPosition(false);
    mGrid->setAnchorPoint(engine::Point(0.5f, 0.5f));
    mGrid->setPosition(engine::Point(240, 125));
    addChild(mGrid, 1);

    CCMenuManage* menu = relic_lists::addMenu(this, kMenuPriority, true, 2);
    CCMenuItemButton* close = CCMenuItemButton::itemFromFrame(
        "close.png", "close2.png", nullptr, this, engine::menuSelector(&ExchangeSaintView::closeButtonCallBack));
    close->setPosition(engine::Point(443, 236));
    menu->addChild(close);

    const std::vector<int> units = RelicExchangeDataManage::GetSharedInstance()->GetSuitUnitVec(mSuitID);
    for (std::size_t i = 0; i < units.size(); ++i) {
        SingleExchange* cell = SingleExchange::creatWithSuitUnitID(units[i]);
        // A unit whose cell cannot be made is skipped, but its place in the grid stays empty
        // because the position is worked out from i, not from the number of cells added.
        if (!cell) continue;
        // The remainder gives the column and the integer quotient the row, counted from the
        // bottom: i = 5 is column 1, row 1 and lands at (1 × 68 + 5, 1 × 70 + 45) = (73, 115).
        const float column = static_cast<float>(i % kCellsPerRow), row = static_cast<float>(i / kCellsPerRow);
        cell->setPosition(engine::Point(column * 68 + 5, row * 70 + 45));
        cell->setunitbtnclick(this, engine::menuSelector(&ExchangeSaintView::singleunitbtnclick));
        mGrid->addChild(cell);
        // These are plain pointers for clearing the highlight; the grid is what keeps the cells
        // alive, so a cell taken out of the grid must be taken out of this list as well.
        mCells.push_back(cell);
    }
    if (DecoratedBox* box =
            DecoratedBox::newDecoratedBoxWithFile("Image_General/stretchImage/shurukuang.png", 135, 171)) {
        box->setPosition(engine::Point(300, 40));
        addChild(box, 1);
    }
    mDetails = SaintEquipInfoView::create();
    mDetails->setPosition(engine::Point(301, 44));
    addChild(mDetails, 2);

    mExchangeCount = RelicExchangeDataManage::GetSharedInstance()->GetExchangeCount(mSuitID);
    mCountLabel = engine::LabelTTF::create(countText(mExchangeCount), kFont, 10);
    mCountLabel->setAnchorPoint(engine::Point(0, 0));
    mCountLabel->setPosition(engine::Point(50, 44));
    addChild(mCountLabel, 2);
}

// The observer is added here and dropped in onExit, so the two stay paired each time the popup
// enters and leaves the stage.
void ExchangeSaintView::onEnter() {
    engine::Layer::onEnter();
    LayerEnterAnimation(this);
    engine::NotificationCenter::shared()->addObserver(
        this, engine::callfuncOSelector(&ExchangeSaintView::exchangeequiobackrefresh), "EXCHANGE_EQUIP_BACK", nullptr);
}

void ExchangeSaintView::onExit() {
    engine::NotificationCenter::shared()->removeAllObservers(this);
    engine::Layer::onExit();
}

void ExchangeSaintView::registerWithTouchDispatcher() {
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

// The pressed button's tag is the unit id that the details panel is asked to show. A sender that
// is not a node has no tag, and the press ends there.
void ExchangeSaintView::singleunitbtnclick(engine::Object* sender) {
    playClick();
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) return;
    const int unit = button->getTag();
    engine::log("===%d", unit);
    // All cells are cleared before one is selected, so at most one stays highlighted and a second
    // press on the same cell leaves it selected.
    for (SingleExchange* cell : mCells)
        cell->unitbtnunselect();
    // Relies on the cell's structure, button inside menu inside SingleExchange. If that nesting
    // changes, the cast gives null and the highlight disappears, while the details are still
    // shown.
    engine::Node* menu = button->getParent();
    if (auto* cell = dynamic_cast<SingleExchange*>(menu ? menu->getParent() : nullptr)) cell->unitbtnselect();
    mDetails->showequipinfo(unit, mSuitID);
}

// Only the number is read again; the cells, the highlight and the details panel stay as they are.
void ExchangeSaintView::exchangeequiobackrefresh(engine::Object*) {
    mExchangeCount = RelicExchangeDataManage::GetSharedInstance()->GetExchangeCount(mSuitID);
    mCountLabel->setString(countText(mExchangeCount));
}

void ExchangeSaintView::closeButtonCallBack(engine::Object*) {
    playClick();
    // The popup is not removed here, since that would take it off the screen before the slide-out
    // could be seen.
    LayerExitAnimation(this, engine::callfuncSelector(&ExchangeSaintView::removeview));
}

// Leaving the parent also runs onExit, which drops the observer, and the cell pointers in mCells
// go with the popup.
void ExchangeSaintView::removeview() {
    removeFromParentAndCleanup(true);
}
