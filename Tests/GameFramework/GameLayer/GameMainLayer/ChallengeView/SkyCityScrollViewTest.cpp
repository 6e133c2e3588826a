// The sky city floor map: pages made on first show, the V of floors, the arrows per page, and which floor
// presses reach the delegate.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Object.h"
#include "Engine/SpriteFrame.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/String.h"
#include "GameFramework/GameClass/Modules/Challenge/ChallengeDataModule.h"
#include "GameFramework/GameLayer/GameMainLayer/ChallengeView/SkyCityScrollView.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/CCScrollLayer.h"
#include "Tests/Support/CityScreenSession.h"

namespace {

// Stands in for the screen behind the map: it takes the pressed floor as an engine string and
// keeps the texts in the order they come, so a test can see both which presses arrived and that
// others did not.
class FloorReceiver : public engine::Object {
public:
    void pressed(engine::Object* text) { floors.push_back(dynamic_cast<engine::String*>(text)->getCString()); }
    std::vector<std::string> floors;
};

// Fixture for the floor map on its own, without the climb screen. The map reads record and current
// floor from sky, builds pages as they are shown, and reports presses to receiver.
class SkyCityMap : public testing_support::CityScreenSession {
protected:
    void SetUp() override {
        CityScreenSession::SetUp();
        for (const char* name : {"Sky_button.png", "Sky_button2.png", "page_up_1.png", "page_up_2.png",
                                 "page_down_1.png", "page_down_2.png"})
            engine::SpriteFrameCache::shared()->addSpriteFrame(
                engine::SpriteFrame::createWithTexture(nullptr, engine::Rect(0, 0, 20, 20)), name);
        enter();
        sky = ChallengeDataModule::GetPetsharedInstance();
    }
    // Sets the map up from size to delegate. The asserted arrow places go with the 250 by 200
    // size: 250 + 10 = 260 for the right one and half of 200 for the height. Without a delegate
    // the map is left with nobody to report to. Each call replaces the map of the call before.
    SkyCityScrollView* build(bool withDelegate = true) {
        map = engine::RefPtr<SkyCityScrollView>(SkyCityScrollView::create());
        map->setConentSize(engine::Size(250, 200));
        map->showBtnUpDownPage();
        map->addScrollView();
        map->setRightAndLeftButtonScale(0.9f);
        if (withDelegate) map->setDelegate(&receiver, engine::callfuncOSelector(&FloorReceiver::pressed));
        return map.get();
    }
    // Pages count from 0 and floors from 1 across the whole map, so floor 46 is tag 45 on page 9.
    // The answer is null for a page that does not exist and for a floor not built yet.
    SCSinglePointView* floorView(int page, int floor) {
        engine::Node* layer = map->getPage(page);
        return layer ? dynamic_cast<SCSinglePointView*>(layer->getChildByTag(floor - 1)) : nullptr;
    }

    ChallengeDataModule* sky = nullptr;
    // The map is not added to a scene by build, so this reference is what keeps it alive.
    engine::RefPtr<SkyCityScrollView> map;
    FloorReceiver receiver;
};

// 50 floors at five a page give ten pages. Within a page x grows by 50 from 3, while y falls by 55
// twice and climbs back, 120, 65, 10, 65, 120.
TEST_F(SkyCityMap, FiftyFloorsMakeTenPagesOfFiveInAV) {
    build();
    EXPECT_EQ(map->getPageCount(), 10);
    EXPECT_EQ(map->getScrollLayer()->getTotalScreens(), 10);
    ASSERT_EQ(map->getPage(0)->getChildrenCount(), 5u);
    const float xs[] = {3, 53, 103, 153, 203};
    const float ys[] = {120, 65, 10, 65, 120};
    for (int f = 1; f <= 5; ++f) {
        SCSinglePointView* view = floorView(0, f);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->getPosition(), engine::Point(xs[f - 1], ys[f - 1]));
        EXPECT_EQ(view->getFloorLabel()->getString(), "第" + std::to_string(f) + "关");
        EXPECT_FLOAT_EQ(view->getFloorButton()->getScale(), 0.8f);
        EXPECT_NE(view->getChildByTag(1000), nullptr);
    }
    // Page 1 exists from the start but holds no floors until it is shown.
    EXPECT_EQ(map->getPage(1)->getChildrenCount(), 0u);
    map->reScrollToPage(1);
    ASSERT_NE(floorView(1, 6), nullptr);
    // Floor 6 is the first of its page and takes the same place as floor 1.
    EXPECT_EQ(floorView(1, 6)->getPosition(), engine::Point(3, 120));
    map->reScrollToPage(9);
    EXPECT_NE(floorView(9, 46), nullptr);
    EXPECT_NE(floorView(9, 50), nullptr);
    // Going back to a page already built must not add its floors a second time; five stay five.
    map->reScrollToPage(1);
    EXPECT_EQ(map->getPage(1)->getChildrenCount(), 5u);
}

TEST_F(SkyCityMap, TheArrowsShowOnlyWhereThereIsAPageToGoTo) {
    build();
    auto* arrows = dynamic_cast<CCMenuManage*>(map->getChildByTag(SkyCityScrollView::kArrowMenuTag));
    ASSERT_NE(arrows, nullptr);
    EXPECT_EQ(arrows->getMenuTouchPriority(), -129);
    EXPECT_EQ(arrows->getZOrder(), 5);
    EXPECT_EQ(map->getLeftArrow()->getPosition(), engine::Point(-10, 100));
    EXPECT_EQ(map->getRightArrow()->getPosition(), engine::Point(260, 100));
    EXPECT_FLOAT_EQ(map->getLeftArrow()->getScale(), 0.9f);
    // The first and last pages and their neighbours: the left arrow is off only on page 0, the
    // right one only on page 9. Hidden and disabled are checked apart, as one does not prove the
    // other.
    const struct {
        int page;
        bool left, right;
    } cases[] = {{0, false, true}, {1, true, true}, {8, true, true}, {9, true, false}};
    for (const auto& c : cases) {
        map->reScrollToPage(c.page);
        EXPECT_EQ(map->getLeftArrow()->isVisible(), c.left) << c.page;
        EXPECT_EQ(map->getLeftArrow()->isEnabled(), c.left) << c.page;
        EXPECT_EQ(map->getRightArrow()->isVisible(), c.right) << c.page;
        EXPECT_EQ(map->getRightArrow()->isEnabled(), c.right) << c.page;
    }
    // Relies on the loop having ended on page 9: the right arrow's callback changes nothing there,
    // and the left one goes to 8.
    map->pressBTNUpDownPage(map->getRightArrow());
    EXPECT_EQ(map->getCurrentPage(), 9);
    map->pressBTNUpDownPage(map->getLeftArrow());
    EXPECT_EQ(map->getCurrentPage(), 8);
}

TEST_F(SkyCityMap, TheLoadedFlagsGrowOnDemandAndAReloadRebuildsTheShownPage) {
    build();
    EXPECT_EQ(map->loadedFlagCount(), 11u); // page 0 + 11 - 0
    // Asking is enough to make the flags grow: index 15 is past the 11 there are, and 15 + 11 = 26
    // exist afterwards, with the asked one still false.
    EXPECT_FALSE(map->IsLoadBlock(15));
    EXPECT_EQ(map->loadedFlagCount(), 26u);
    map->reScrollToPage(2);
    engine::Node* before = floorView(2, 11);
    ASSERT_NE(before, nullptr);
    // A reload drops the floors of every page and builds only the shown one again, so page 0,
    // built at the start, is empty afterwards. The node fetched before is not used past this
    // point.
    map->reloadScrollLayer();
    EXPECT_EQ(map->getCurrentPage(), 2);
    EXPECT_TRUE(map->IsLoadBlock(2));
    EXPECT_FALSE(map->IsLoadBlock(0));
    EXPECT_EQ(map->getPage(0)->getChildrenCount(), 0u);
    EXPECT_EQ(map->getPage(2)->getChildrenCount(), 5u);
}

// The highest open floor is the larger of record + 1 and the current floor. Record 7 with current
// 3 opens up to 8, so 9 is silent; record 1 with current 3 opens up to 3, not just 2, so 4 is
// silent.
TEST_F(SkyCityMap, OnlyUnlockedFloorsReachTheDelegate) {
    const struct {
        short record, current;
        int floor;
        bool reaches;
    } cases[] = {{7, 3, 8, true}, {7, 3, 9, false}, {1, 3, 3, true}, {1, 3, 4, false}};
    for (const auto& c : cases) {
        sky->SetCurMaxFloor(c.record);
        sky->SetCurChallFloor(c.current);
        receiver.floors.clear();
        build();
        // Turns a floor into its page: (8 - 1) / 5 is page 1, (3 - 1) / 5 is page 0. The page has
        // to be shown first or floorView finds nothing.
        map->reScrollToPage((c.floor - 1) / 5);
        SCSinglePointView* view = floorView((c.floor - 1) / 5, c.floor);
        ASSERT_NE(view, nullptr);
        view->pressBTN(view->getFloorButton());
        EXPECT_EQ(receiver.floors, c.reaches ? std::vector<std::string>{std::to_string(c.floor)}
                                             : std::vector<std::string>{})
            << c.record << " " << c.floor;
    }
    // Floor 1 is open, yet with no delegate the press goes nowhere. The list is empty beforehand
    // because the last case above was a silent one.
    build(false);
    floorView(0, 1)->pressBTN(nullptr);
    EXPECT_TRUE(receiver.floors.empty());
}

} // namespace
