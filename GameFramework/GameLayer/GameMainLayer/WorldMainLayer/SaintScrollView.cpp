/*
 * Requests the suit list when created and builds the rows only once the answer is announced. The
 * notification serves as a signal; the suits themselves are read from RelicExchangeDataManage. The
 * observer lives from onEnter to onExit, so an answer is handled only while the view is on stage.
 */
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/SaintScrollView.h"

#include <map>

#include "Engine/NotificationCenter.h"
#include "Engine/ScrollView.h"
#include "Engine/Sprite.h"
#include "GameFramework/GameClass/Modules/WorldMap/RelicExchangeDataManage.h"
#include "GameFramework/GameClass/Modules/WorldMap/SaintNetModule.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/RelicListParts.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/SingleSaint.h"

namespace {

constexpr float kWidth = 450;
constexpr int kArrowsFrom = 4;

} // namespace

bool SaintScrollView::init() {
    if (!engine::Layer::init()) return false;
    SaintNetModule::GetSharedInstance()->CTS_RequestRelicList();
    initView();
    return true;
}

void SaintScrollView::initView() {
    mContent = relic_lists::setUpTabWithContent(this);
}

void SaintScrollView::onEnter() {
    engine::Layer::onEnter();
    engine::NotificationCenter::shared()->addObserver(
        this, engine::callfuncOSelector(&SaintScrollView::requestSainRelicsBackRefresh), "REQUEST_RELICLIST_BACK",
        nullptr);
}

void SaintScrollView::onExit() {
    engine::NotificationCenter::shared()->removeAllObservers(this);
    engine::Layer::onExit();
}

void SaintScrollView::requestSainRelicsBackRefresh(engine::Object*) {
    // A later answer in the same visit replaces the rows rather than stacking them.
    mContent->removeAllChildrenWithCleanup(true);
    // These nodes went with the content's children. The pointers are reset before the return for
    // an empty map, so that no stale list or arrow remains when there are no suits.
    mScrollView = nullptr;
    mUpArrow = mDownArrow = nullptr;
    const std::map<int, SuitInfo> suits = RelicExchangeDataManage::GetSharedInstance()->GetSuitMap();
    const int n = static_cast<int>(suits.size());
    mSuitCount = n;
    if (n == 0) return;

    // The arrows are created before the list because setting the offset below can report a scroll,
    // and scrollViewDidScroll passes both arrows on.
    mUpArrow = relic_lists::addArrow(mContent, "arr_up_1.png", engine::Point(435, 165), false);
    mDownArrow = relic_lists::addArrow(mContent, "arr_down_1.png", engine::Point(435, 45), n >= kArrowsFrom);
    const float height = SingleSaint::kRowHeight * static_cast<float>(n);
    engine::Layer* list = engine::Layer::create();
    list->setContentSize(engine::Size(kWidth, height));
    mScrollView = relic_lists::addList(mContent, list, engine::Size(kWidth, kViewHeight), engine::Point(0, 10), this);
    // The offset places the list's lower edge, so this value brings its top row to the top of the
    // view: a list 260 high starts at 200 - 260 = -60.
    mScrollView->setContentOffset(engine::Point(0, kViewHeight - height));
    int i = 0;
    for (const auto& suit : suits) {
        SingleSaint* row = SingleSaint::createWithSuitID(suit.first);
        if (row) relic_lists::placeRow(list, row, height, i++, SingleSaint::kRowHeight);
    }
}

void SaintScrollView::scrollViewDidScroll(engine::ScrollView* view) {
    // mScrollView is set only after addList returns, so a scroll reported while the list is being
    // set up does not match and is ignored.
    if (view != mScrollView || mSuitCount < kArrowsFrom) return;
    // The part of the list that does not fit in the view. The offset runs from minus this value at
    // the top of the list to 0 at its bottom.
    const float overflow = SingleSaint::kRowHeight * static_cast<float>(mSuitCount) - kViewHeight;
    relic_lists::followOffset(view->getContentOffset().y, overflow, mUpArrow, mDownArrow);
}
