/*
 * Shows the relic event log as a scrolling list with a button that deletes all of it. init asks
 * the server for the list and creates only an empty container; the contents are built when the
 * list notification arrives. Deleting works the same way round: the button asks, delMess sends,
 * and the rows disappear only on the delete notification. delemessback serves both as that handler
 * and as the clearing step before a rebuild. The notifications are heard only between onEnter and
 * onExit.
 */
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/LogScrollView.h"

#include "Engine/NotificationCenter.h"
#include "Engine/ScrollView.h"
#include "Engine/Sprite.h"
#include "GameFramework/GameClass/Modules/WorldMap/RelicEventDataManage.h"
#include "GameFramework/GameClass/Modules/WorldMap/SaintNetModule.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceScreens.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/RelicListParts.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/SingleLog.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"

using namespace alliance_screens;

namespace {

constexpr float kWidth = 450;
// With fewer events than this, scrolling leaves the arrows as they were created.
constexpr int kArrowsFrom = 4;

} // namespace

bool LogScrollView::init() {
    if (!engine::Layer::init()) return false;
    SaintNetModule::GetSharedInstance()->CTS_RequestRelicEventList();
    initView();
    return true;
}

void LogScrollView::initView() {
    mContent = relic_lists::setUpTabWithContent(this);
}

void LogScrollView::onEnter() {
    engine::Layer::onEnter();
    engine::NotificationCenter* centre = engine::NotificationCenter::shared();
    centre->addObserver(this, engine::callfuncOSelector(&LogScrollView::requestRelicEventBackRefresh),
                        "REQUEST_RELIC_EVENT_LIST_BACK", nullptr);
    centre->addObserver(this, engine::callfuncOSelector(&LogScrollView::delemessback), "DELETE_RELIC_EVENT_LIST_BACK",
                        nullptr);
}

void LogScrollView::onExit() {
    engine::NotificationCenter::shared()->removeAllObservers(this);
    engine::Layer::onExit();
}

// Clears first, so that a repeated answer replaces the list instead of laying a second one over
// it. An empty log gets just the disabled delete button and returns with the scroll view and
// arrows null.
void LogScrollView::requestRelicEventBackRefresh(engine::Object*) {
    delemessback();
    RelicEventDataManage* log = RelicEventDataManage::GetSharedInstance();
    const int n = log->GetRelicEventListSize();
    mEventCount = n;

    // One below the list's priority, so the button is offered a touch before the list can take it
    // for a drag.
    CCMenuManage* menu = relic_lists::addMenu(mContent, relic_lists::kListPriority - 1, true, 2);
    mDeleteAll = relic_lists::titledButton("删除全部", "button.png", "button2.png", "button_gray.png", 12, this,
                                           engine::menuSelector(&LogScrollView::deleteallinfo));
    mDeleteAll->setAnchorPoint(engine::Point(0, 0));
    mDeleteAll->setPosition(engine::Point(7, 9));
    menu->addChild(mDeleteAll);
    if (n == 0) {
        mDeleteAll->setEnabled(false);
        return;
    }

    mUpArrow = relic_lists::addArrow(mContent, "arr_up_1.png", engine::Point(435, 165), false);
    mDownArrow = relic_lists::addArrow(mContent, "arr_down_1.png", engine::Point(435, 45), false);
    const float height = kRowHeight * static_cast<float>(n);
    engine::Layer* list = engine::Layer::create();
    list->setContentSize(engine::Size(kWidth, height));
    for (int i = 0; i < n; ++i) {
        SingleLog* row = SingleLog::create();
        row->setdatelabel(log->GetRelicEventTime(i));
        row->settextlabel(log->GetRelicEventContent(i));
        relic_lists::placeRow(list, row, height, i, kRowHeight);
    }
    mScrollView = relic_lists::addList(mContent, list, engine::Size(kWidth, kViewHeight), engine::Point(0, 34), this);
    // Brings the first event to the top of the view. Content twice as high as the view gets the
    // offset -kViewHeight; content lower than the view gets a positive offset, which lifts it to
    // the top edge.
    mScrollView->setContentOffset(engine::Point(0, kViewHeight - height));
}

// Scroll calls that arrive while addList is still running, before mScrollView is assigned, are
// turned away by the first test. The overflow is the height that does not fit, so the offset runs
// from -overflow at the newest position set above to 0 at the bottom end.
void LogScrollView::scrollViewDidScroll(engine::ScrollView* view) {
    if (view != mScrollView || mEventCount < kArrowsFrom) return;
    const float overflow = kRowHeight * static_cast<float>(mEventCount) - kViewHeight;
    relic_lists::followOffset(view->getContentOffset().y, overflow, mUpArrow, mDownArrow);
}

void LogScrollView::deleteallinfo(engine::Object*) {
    confirm(localized("要删除所有记录吗?"), this, engine::callfuncOSelector(&LogScrollView::delMess), nullptr);
}

// Reached only through the confirmation; the list stays on screen until the server's answer is
// announced.
void LogScrollView::delMess(engine::Object*) {
    SaintNetModule::GetSharedInstance()->CTS_DeleteAllEvent();
}

// Removing the children destroys what these members point to, so they are set to null at once.
// With mScrollView null, scrollViewDidScroll returns before it touches the arrows, even though
// mEventCount keeps its old value.
void LogScrollView::delemessback(engine::Object*) {
    mContent->removeAllChildrenWithCleanup(true);
    mScrollView = nullptr;
    mUpArrow = mDownArrow = nullptr;
    mDeleteAll = nullptr;
}
