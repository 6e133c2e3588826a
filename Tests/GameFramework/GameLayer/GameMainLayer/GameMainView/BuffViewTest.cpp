// The effect row: one framed icon and tooltip area per running timed effect, rebuilt on the first refresh and
// then every tenth, counted from the last rebuild or touch; its handler never claims a touch.
#include <gtest/gtest.h>

#include <vector>

#include "Engine/Array.h"
#include "Engine/Sprite.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineImages.h"
#include "GameFramework/GameClass/Modules/Lord/CPropertyTimerModule.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/BuffView.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupActiveAreaView.h"
#include "Tests/GameFramework/GameLayer/GameMainLayer/GameMainView/MainViewFixture.h"

using namespace main_view_test;
using engine::Point;

namespace {

// Fixture with one row inside a host layer raised to y = 300, above a probe that counts the
// touches nothing in front has claimed. The tests call refreshBuff themselves, which lets them
// count the refreshes exactly.
class EffectRow : public MainViewTest {
protected:
    void SetUp() override {
        MainViewTest::SetUp();
        // The same moment as the start time in addEffect, so no time has passed and the tooltip
        // shows the full number of seconds.
        hub()->SetCurGameTime("2023-11-14 22:13:20");
        scene = plainScene();
        behind = screen_test::TouchProbe::create(0, true);
        scene->addChild(behind);
        host = engine::Layer::create();
        host->setPosition(0, 300);
        scene->addChild(host);
        host->addChild(row = BuffView::create(), 1);
    }
    // The seconds are the whole time left, because the effect starts at the current game time:
    // 3725 = 3600 + 2 * 60 + 5 is shown as 01:02:05.
    static void addEffect(int id, int seconds) {
        auto* effect = new PropertyTimeStruct();
        effect->effectId = id;
        effect->store = 1;
        effect->startTime = "2023-11-14 22:13:20";
        effect->remainTime = seconds;
        hub()->GetProTimerPointer()->AddTimerList(effect);
    }
    // Picks the children of one type and keeps their order in the row, which is what ties the n-th
    // result to the n-th effect.
    template <class T> std::vector<T*> childrenOf() const {
        std::vector<T*> found;
        for (engine::Object* child : *row->getChildren())
            if (auto* node = dynamic_cast<T*>(child)) found.push_back(node);
        return found;
    }
    void refresh(int times) {
        for (int i = 0; i < times; ++i)
            row->refreshBuff();
    }

    engine::Scene* scene = nullptr;
    screen_test::TouchProbe* behind = nullptr;
    engine::Layer* host = nullptr;
    BuffView* row = nullptr;
};

TEST_F(EffectRow, EachEffectGetsAFramedIconAndATooltipInTheOrderAdded) {
    EXPECT_EQ(row->getContentSize(), engine::Size(480, 50));
    EXPECT_EQ(row->getAnchorPoint(), Point(0.5f, 0));
    EXPECT_EQ(row->getPosition(), Point(240, -22));
    addEffect(20101, 3725);
    addEffect(20102, 60);
    addEffect(20103, 5);
    row->refreshBuff();

    std::vector<engine::Sprite*> sprites = childrenOf<engine::Sprite>();
    // Each effect adds its icon and then its frame, so effect i owns the sprites 2 * i and 2 * i +
    // 1.
    ASSERT_EQ(sprites.size(), 6u);
    const int ids[] = {20101, 20102, 20103};
    for (int i = 0; i < 3; ++i) {
        engine::Sprite* icon = sprites[2 * i];
        engine::Sprite* frame = sprites[2 * i + 1];
        // The icon sits 4 points in from its frame's corner in both directions. For the third
        // effect the frame is at 140 + 58 = 198 and the icon at 202.
        EXPECT_EQ(icon->getPosition(), Point(144 + 29.0f * i, 4));
        EXPECT_EQ(icon->getAnchorPoint(), Point(0, 0));
        EXPECT_EQ(frame->getResourceName(), "buffBack.png");
        EXPECT_EQ(frame->getPosition(), Point(140 + 29.0f * i, 0));
        EXPECT_EQ(icon->getResourceName(), GetGoodsImg(ids[i]));
    }
    EXPECT_FLOAT_EQ(sprites[0]->getScale(), 0.5f) << "38 points scaled to 19";
    EXPECT_EQ(sprites[2]->getScale(), 1) << "a missing picture is not scaled";

    std::vector<PopupActiveAreaView*> areas = childrenOf<PopupActiveAreaView>();
    ASSERT_EQ(areas.size(), 3u);
    LocalDataManage* config = LocalDataManage::GetIntance();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(areas[i]->getPosition(), Point(140 + 29.0f * i, 1));
        EXPECT_EQ(areas[i]->getContentSize(), engine::Size(29, 29));
        EXPECT_EQ(areas[i]->getZOrder(), 1);
        EXPECT_EQ(areas[i]->getHost(), row);
    }
    EXPECT_EQ(areas[0]->getMessage(),
              config->GetGoodsName(20101) + "\n" + config->GetGoodsDescribe(20101) + "\n剩余时间:01:02:05");
    EXPECT_EQ(areas[2]->getMessage(),
              config->GetGoodsName(20103) + "\n" + config->GetGoodsDescribe(20103) + "\n剩余时间:00:00:05");
}

TEST_F(EffectRow, TheRowIsRebuiltEveryTenthRefreshAndATouchPostponesIt) {
    // The first refresh rebuilds even with no effect and starts the count, so the effect added
    // next has to wait for the tenth refresh after it.
    row->refreshBuff();
    EXPECT_EQ(row->getChildrenCount(), 0u) << "no effect, nothing shown";
    addEffect(20101, 100);
    refresh(9);
    EXPECT_EQ(row->getChildrenCount(), 0u);
    row->refreshBuff();
    // One effect makes three children: icon, frame and tooltip area.
    EXPECT_EQ(row->getChildrenCount(), 3u);

    addEffect(20102, 100);
    // Five refreshes pass and then the touch sets the count back to 0. Without the touch, the
    // fifth of the nine that follow would already rebuild the row.
    refresh(5);
    driver->tap(Point(10, 10)); // far from the row: every touch reaching its handler counts
    EXPECT_EQ(row->getRefreshCount(), 0);
    EXPECT_EQ(behind->began, 1) << "the row never claims a touch";
    refresh(9);
    EXPECT_EQ(row->getChildrenCount(), 3u);
    row->refreshBuff();
    EXPECT_EQ(row->getChildrenCount(), 6u);
}

TEST_F(EffectRow, AnEndedEffectStaysUntilTheNextRebuild) {
    addEffect(20101, 100);
    row->refreshBuff();
    // The effect leaves the timer data at once, but the row keeps what its last rebuild drew.
    hub()->GetProTimerPointer()->ClearData();
    refresh(9);
    EXPECT_EQ(row->getChildrenCount(), 3u);
    row->refreshBuff();
    EXPECT_EQ(row->getChildrenCount(), 0u);
}

TEST_F(EffectRow, TheRowHasNoLimit) {
    for (int i = 0; i < 12; ++i)
        addEffect(20101 + i, 100);
    row->refreshBuff();
    std::vector<PopupActiveAreaView*> areas = childrenOf<PopupActiveAreaView>();
    ASSERT_EQ(areas.size(), 12u);
    // The twelfth area is at 140 + 29 * 11 = 459, on the same line as the others.
    EXPECT_EQ(areas.back()->getPositionX(), 459);
}

TEST_F(EffectRow, ATouchOnAnIconPopsItsBubbleInTheRow) {
    addEffect(20101, 100);
    row->refreshBuff();
    // The point is inside the first tooltip area, which begins at (140, 1) and is 29 points wide
    // and high.
    driver->tap(row->convertToWorldSpace(Point(150, 10)));
    EXPECT_EQ(behind->began, 0) << "the area claims it";
    PopupMessageView* bubble = PopupMessageView::GetsharedInstance();
    EXPECT_TRUE(bubble->isShowing());
    EXPECT_EQ(bubble->getParent(), row);
    // The rebuild clears the row; the shared bubble only leaves it.
    refresh(10);
    EXPECT_EQ(bubble->getParent(), nullptr);
}

} // namespace
