// The relic log tab of the saint-relic window (450 × 210). Created, it asks for the relic event log (4124/5); each
// "REQUEST_RELIC_EVENT_LIST_BACK" rebuilds its content from the store: the "删除全部" button (disabled, and nothing
// else, for an empty log), the rows (SingleLog, first event at the top) in a list of five visible rows, and for four
// or more events the arrows that follow the scroll position. "删除全部" asks "要删除所有记录吗?" and its OK sends
// 4124/7; "DELETE_RELIC_EVENT_LIST_BACK" empties the content. Rendering thread only.
#pragma once

#include "Engine/Layer.h"
#include "Engine/ScrollViewDelegate.h"

class CCMenuItemButton;
namespace engine {
class ScrollView;
class Sprite;
} // namespace engine

class LogScrollView : public engine::Layer, public engine::ScrollViewDelegate {
public:
    static constexpr float kRowHeight = 35;
    static constexpr float kViewHeight = 175;

    ENGINE_CREATE_FUNC(LogScrollView)
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView*) override {}

    void initView();
    void requestRelicEventBackRefresh(engine::Object* sender = nullptr);
    void deleteallinfo(engine::Object* sender);
    void delMess(engine::Object* sender = nullptr);
    void delemessback(engine::Object* sender = nullptr);

    int getEventCount() const { return mEventCount; }
    engine::Layer* getContentLayer() const { return mContent; }
    engine::ScrollView* getScrollView() const { return mScrollView; }
    engine::Sprite* getUpArrow() const { return mUpArrow; }
    engine::Sprite* getDownArrow() const { return mDownArrow; }
    CCMenuItemButton* getDeleteButton() const { return mDeleteAll; }

private:
    int mEventCount = 0;
    engine::Layer* mContent = nullptr;
    engine::ScrollView* mScrollView = nullptr;
    engine::Sprite* mUpArrow = nullptr;
    engine::Sprite* mDownArrow = nullptr;
    CCMenuItemButton* mDeleteAll = nullptr;
};
