// The relic exchange tab of the saint-relic window (450 × 210). Created, it asks for the saints' suits (4124/1);
// each "REQUEST_RELICLIST_BACK" clears its content and builds one SingleSaint per suit, ascending by suit id, in a
// list of three visible rows, with arrows that follow the scroll position for four suits or more. No suits leave
// the tab empty. Rendering thread only.
#pragma once

#include "Engine/Layer.h"
#include "Engine/ScrollViewDelegate.h"

namespace engine {
class ScrollView;
class Sprite;
} // namespace engine

class SaintScrollView : public engine::Layer, public engine::ScrollViewDelegate {
public:
    static constexpr float kViewHeight = 200;

    ENGINE_CREATE_FUNC(SaintScrollView)
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView*) override {}

    void initView();
    void requestSainRelicsBackRefresh(engine::Object* sender = nullptr);

    int getSuitCount() const { return mSuitCount; }
    engine::Layer* getContentLayer() const { return mContent; }
    engine::ScrollView* getScrollView() const { return mScrollView; }
    engine::Sprite* getUpArrow() const { return mUpArrow; }
    engine::Sprite* getDownArrow() const { return mDownArrow; }

private:
    int mSuitCount = 0;
    engine::Layer* mContent = nullptr;
    engine::ScrollView* mScrollView = nullptr;
    engine::Sprite* mUpArrow = nullptr;
    engine::Sprite* mDownArrow = nullptr;
};
