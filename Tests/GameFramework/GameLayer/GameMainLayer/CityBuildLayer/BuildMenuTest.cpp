// The building action menu: its place beside the tapped building, its buttons by the building and its state, the
// demolition and cancellation answers, and where each button leads.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Engine/TMXTiledMap.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GamePlayer/ModuleManager.h"
#include "GameFramework/GameClass/Modules/City/CCBuildSceneModule.h"
#include "GameFramework/GameClass/Modules/City/CityBuildViewConnect.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/BarracksLayer/BarracksLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BlacksmithLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/AccelerayedView.h"
#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/UpgradeConfirmLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/ccBuildMenu.h"
#include "GameFramework/GameLayer/GameMainLayer/CityWallLayer/CityWallGarrisonLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/CityWallLayer/CityWallLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/MainViewScreens.h"
#include "GameFramework/GameLayer/GameMainLayer/DwellingsLayer/DwellingsLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/InstitueLayer/BTNSkill.h"
#include "GameFramework/GameLayer/GameMainLayer/InstitueLayer/InstitueLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/MarketLayer/MarketLayer.h"
#include "GameFramework/GameClass/Modules/Alliance/CAllianceInfoDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/MilitaryCenterLayer/MilitaryCenterLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/ShopLayer/UseItemLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/WarehouseLayer/WarehouseLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "GameFramework/GameMapLayer/CityMap/CityMapLayer.h"
#include "Tests/GameFramework/GameLayer/GameMainLayer/CityBuildLayer/CityScreensFixture.h"

using engine::Point;
using testing_support::bodyOf;

namespace city_screens {
namespace {

// The tests seed buildings and timers through the fixture, enter the city, open the menu with a
// tap and press its buttons, then look at what stands open under a tag or what has been sent. The
// menu is looked up afresh by its tag after a press, since a press that leads somewhere closes it.
// Pointers returned by an earlier tap are therefore replaced by the next tapSite call. Setup that
// the menu reads as a record, such as level, state and timer, is in place before enterCity.
class BuildMenu : public CityScreensTest {
protected:
    // A tap on the site as the city scene module hands it on, with the site's point given.
    ccBuildMenu* tapSite(int site, const Point& point = Point(100, 100)) {
        // This goes straight to the module, past the map's own touch handling, so a site can be
        // tapped with a freely chosen point and while another screen is open. The default point
        // (100, 100) is far enough from the edges that no limit moves the menu.
        ModuleManager::GetInstance()->GetBuildSceneModule()->touchesEndedwithEvent(site, point, 0.44f);
        return menu();
    }
    // Gives null when no menu is open, which is how the tests check that it has closed.
    static ccBuildMenu* menu() { return screenAs<ccBuildMenu>(kTagccBuildMenu); }
    static std::string localized(const char* key) { return main_view::localized(key); }
    // A title that is not a text label gives an empty string, so a comparison with a localized
    // text fails instead of the test crashing. The button itself must not be null.
    static std::string title(CCMenuItemButton* button) {
        auto* label = dynamic_cast<engine::LabelTTF*>(button->getTitle());
        return label ? label->getString() : "";
    }
    // The expected body of both the demolition and the cancellation request: the player as an int,
    // a zero byte, then the site as one byte. The two requests differ by their action number
    // alone.
    static std::vector<unsigned char> siteBody(int site) {
        return bodyOf([=](CommandMessage& m) {
            m.WriteInt(kPlayer);
            m.WriteByte(0);
            m.WriteByte(static_cast<char>(site));
        });
    }
};

// Unlike the tests that use tapSite, this one taps the screen where the map draws the building, so
// the map's hit test and the hand-over to the menu are covered as well.
TEST_F(BuildMenu, ATappedBuildingOnTheMapOpensItsMenuBesideIt) {
    build(1, 1001, 3);
    enterCity();
    const Point site = layer->GetCitySceneMap()->convertToWorldSpace(layer->ConvertBuildIndexToMapPosition(1));
    driver->tap(site);
    ccBuildMenu* opened = menu();
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->getZOrder(), 2);
    // Compares pointers: the menu works on the city's own record, not on a copy, so it sees later
    // changes to that record.
    EXPECT_EQ(opened->getBuildStruct(), city->GetCityBuildInfo(0, 1));
    const Point ui = layer->ConvertBuildIndexToUI(1);
    // The expected place is worked out from the site's UI point, since that depends on how the map
    // is laid out. Limit x to -20..300 first and add 100 afterwards; limiting after the addition
    // would give another result near the right edge.
    const float x = std::max(-20.0f, std::min(ui.x, 300.0f));
    EXPECT_NEAR(opened->getPositionX(), x + 100, 1e-3);
    EXPECT_NEAR(opened->getPositionY(), ui.y + 60 + 10 >= 320 ? 300 : ui.y + 60, 1e-3);
    EXPECT_TRUE(offered({14, 24, 34}));

    // A touch off the buttons closes it.
    driver->tap(Point(5, 5));
    EXPECT_EQ(menu(), nullptr);
}

// The rule is x limited to -20..300, plus 100, and y plus 60, replaced by 300 once y plus 10
// reaches 320. The wall's 120 comes after that check, and the last case is the one that proves the
// order: 260 + 60 + 10 = 330 gives 300, then 420. Adding 120 before the check would end at 300.
TEST_F(BuildMenu, TheMenuIsPlacedBesideThePointWithinTheWindow) {
    build(1, 1003, 2);
    build(22, 1002, 2);
    enterCity();
    const struct {
        int site;
        Point tap;
        Point expected;
    } cases[] = {
        {1, {350, 100}, {400, 160}},                                // x held at 300
        {1, {-40, 100}, {80, 160}},                                 // x held at -20
        {1, {100, 249}, {200, 309}},                                // 309 + 10 is below the window's 320
        {1, {100, 250}, {200, 300}},                                // 310 + 10 reaches it: 20 below the top
        {1, {100, 290}, {200, 300}},  {22, {100, 100}, {200, 280}}, // the wall 120 higher
        {22, {100, 260}, {200, 420}},                               // 20 below the top, then 120 higher
    };
    // The menu is not closed between cases, so a place that built on the previous one instead of
    // on the new tap would show up here.
    for (const auto& c : cases) {
        ccBuildMenu* opened = tapSite(c.site, c.tap);
        ASSERT_NE(opened, nullptr);
        EXPECT_NEAR(opened->getPositionX(), c.expected.x, 1e-3) << c.tap.x << "," << c.tap.y;
        EXPECT_NEAR(opened->getPositionY(), c.expected.y, 1e-3) << c.tap.x << "," << c.tap.y;
    }
}

// The upgrade button has two roles: it offers a speed-up while a timer runs and an upgrade
// otherwise, and the cancel button changes between cancellation and demolition with it. Site 3
// shows that the state alone does not switch them.
TEST_F(BuildMenu, TheButtonsFollowTheBuildingAndItsState) {
    build(1, 1003, 20);   // at the highest level
    build(2, 1003, 0, 1); // under construction, with a timer
    build(3, 1004, 2, 1); // state set but no timer
    build(4, 1001, 3);
    build(22, 1002, 2);
    build(5, 1005, 1);
    addBuildingTimer(1003, 2, 1, 600);
    enterCity();

    ccBuildMenu* opened = tapSite(1);
    ASSERT_NE(opened, nullptr);
    // Level 20 blocks a further upgrade but leaves the building's screen reachable.
    EXPECT_FALSE(opened->getUpgradeButton()->isEnabled());
    EXPECT_TRUE(opened->getEnterButton()->isEnabled());
    EXPECT_EQ(title(opened->getUpgradeButton()), localized("升级"));
    EXPECT_EQ(title(opened->getCancelButton()), localized("拆除"));
    EXPECT_TRUE(opened->getMoveButton()->isVisible());
    EXPECT_FALSE(opened->getGarrisonButton()->isVisible());

    opened = tapSite(2);
    // Stays enabled at level 0 because it now speeds up the construction; entering has to wait for
    // the first level.
    EXPECT_TRUE(opened->getUpgradeButton()->isEnabled());
    EXPECT_FALSE(opened->getEnterButton()->isEnabled()) << "level 0";
    EXPECT_EQ(title(opened->getUpgradeButton()), localized("加速"));
    EXPECT_EQ(title(opened->getCancelButton()), localized("取消"));

    opened = tapSite(3);
    EXPECT_EQ(title(opened->getUpgradeButton()), localized("升级")) << "no timer runs";
    EXPECT_EQ(title(opened->getCancelButton()), localized("拆除"));

    opened = tapSite(4);
    EXPECT_FALSE(opened->getMoveButton()->isVisible()) << "the town hall is not moved";
    EXPECT_FALSE(opened->getGarrisonButton()->isVisible());

    // The wall comes after the sites whose checks expect a hidden garrison button. The menu object
    // is reused and the button stays visible once shown, so moving this tap up would break those
    // checks.
    opened = tapSite(22);
    EXPECT_TRUE(opened->getGarrisonButton()->isVisible());
    EXPECT_FALSE(opened->getMoveButton()->isVisible());

    // The same menu serves the next tap: the garrison button keeps its visibility.
    opened = tapSite(5);
    EXPECT_TRUE(opened->getMoveButton()->isVisible());
    EXPECT_TRUE(opened->getGarrisonButton()->isVisible());
}

// The wall and the town hall are refused by what they are, the warehouse by what the player holds.
// With 0.6 and 0.6 the sum goes 0.6 to 0, then 0.6 to 0 again, so demolition is still offered;
// cutting once at the end would turn 1.2 into 1 and refuse it.
TEST_F(BuildMenu, DemolitionIsRefusedForTheWallTheTownHallAndAWarehouseHoldingProtectedResources) {
    build(22, 1002, 2);
    build(4, 1001, 3);
    build(5, 1005, 1);
    enterCity();
    set(5033, 0.6);
    set(5034, 0.6); // the running sum is cut after each addition: nothing is held
    const struct {
        int site;
        const char* alert;
    } cases[] = {{22, "城墙不可拆除"}, {4, "市政厅不可拆除"}};
    for (const auto& c : cases) {
        tap(tapSite(c.site)->getCancelButton());
        EXPECT_EQ(alertText(), c.alert);
        EXPECT_EQ(CustomAlertLayer::sharedInstance()->getAlertType(), AlertTypeConfirm);
        EXPECT_NE(menu(), nullptr) << "the menu stays under a notice";
        closeAlert();
    }
    tap(tapSite(5)->getCancelButton());
    EXPECT_EQ(alertText(), "拆除不返回任何资源,确定拆除?");
    closeAlert();

    set(5035, 1);
    // One whole unit of 5035 survives the cut, so the sum is no longer zero and the question gives
    // way to a notice.
    tap(tapSite(5)->getCancelButton());
    EXPECT_EQ(alertText(), "秘密仓库有资源,不可拆除");
    closeAlert();
    // Covers the warehouse's question too: closing it without confirming must not send the
    // demolition.
    EXPECT_TRUE(sent().empty());
}

TEST_F(BuildMenu, AConfirmedDemolitionOrCancellationIsSentAndClosesTheMenu) {
    build(3, 1004, 2);
    build(6, 1003, 4, 1);
    addBuildingTimer(1003, 6, 5, 300);
    enterCity();

    tap(tapSite(3)->getCancelButton());
    EXPECT_EQ(alertText(), "拆除不返回任何资源,确定拆除?");
    EXPECT_EQ(CustomAlertLayer::sharedInstance()->getAlertType(), AlertTypeConfirmCancel);
    cancelAlert();
    EXPECT_NE(menu(), nullptr) << "Cancel leaves the menu open";
    EXPECT_TRUE(sent().empty());
    // Presses the menu that the cancelled question left open, without a new tap on the site.
    tap(menu()->getCancelButton());
    confirmAlert();
    EXPECT_EQ(menu(), nullptr);
    testing_support::SentCommand demolish = onlySent();
    EXPECT_EQ(demolish.action, 7u);
    EXPECT_EQ(demolish.body, siteBody(3));
    // No answer is delivered in this test, so the alert is given time to finish closing and the
    // busy indicator is stopped by hand before the next tap. Forgetting the demolition lets
    // onlySent find the cancellation alone.
    driver->runFor(0.5);
    CustomIndicator::sharedInstance()->StopRunning();
    forgetSent();

    tap(tapSite(6)->getCancelButton());
    EXPECT_EQ(alertText(), "取消升级不会返回任何资源");
    confirmAlert();
    testing_support::SentCommand cancel = onlySent();
    EXPECT_EQ(cancel.action, 9u);
    EXPECT_EQ(cancel.body, siteBody(6));
    EXPECT_EQ(menu(), nullptr);
}

TEST_F(BuildMenu, UpgradeOpensTheConfirmationAndARunningTimerTheSpeedUpPopup) {
    build(3, 1004, 1);
    build(6, 1003, 4, 1);
    addBuildingTimer(1003, 6, 5, 300);
    enterCity();

    tap(tapSite(3)->getUpgradeButton());
    EXPECT_EQ(menu(), nullptr);
    auto* confirmation = screenAs<UpgradeConfirmLayer>(kTagUpgradeConfirmLayer);
    ASSERT_NE(confirmation, nullptr);
    EXPECT_EQ(confirmation->getZOrder(), 89);
    EXPECT_EQ(confirmation->getBuildIndex(), 3);
    EXPECT_EQ(clicks(), 1);

    // The confirmation has to be gone before the second half, or the last check, that a running
    // timer opens no confirmation, would find this one.
    confirmation->BtnCancelAction(nullptr);
    tap(tapSite(6)->getUpgradeButton());
    auto* speedUp = screenAs<AccelerayedView>(kTagAccelerayedView);
    ASSERT_NE(speedUp, nullptr);
    EXPECT_EQ(speedUp->getZOrder(), 99);
    EXPECT_EQ(speedUp->getTimerKind(), TimeType_Build);
    // The 300 seconds given to addBuildingTimer, which shows that the popup is tied to this
    // building's timer.
    EXPECT_EQ(speedUp->getRemainingSeconds(), 300);
    EXPECT_EQ(screen(kTagUpgradeConfirmLayer), nullptr);
}

// The record functions find their screen by a plain number and dereference it at once, so they may
// run only after the check that the screen under the tag exists. A number and the tag beside it
// must mean the same layer.
TEST_F(BuildMenu, EnterOpensTheBuildingsScreenWithItsRecord) {
    const struct {
        int buildId;
        int tag;
        int step; // 0: none
        std::function<BuildStruct*()> record;
    } cases[] = {
        {1001, kTagMilitaryCenterLayer, 15, [] { return screenAs<MilitaryCenterLayer>(28)->getBuildStruct(); }},
        {1002, kTagCityWallLayer, 0, [] { return screenAs<CityWallLayer>(7)->getBuildStruct(); }},
        {1003, kTagDwellingsLayer, 0, [] { return screenAs<DwellingsLayer>(4)->getBuildStruct(); }},
        {1004, kTagBarracksLayer, 35, [] { return screenAs<BarracksLayer>(2)->getBuildStruct(); }},
        {1005, kTagWarehouseLayer, 0, [] { return screenAs<WarehouseLayer>(5)->getBuildStruct(); }},
        {1006, kTagMarketLayer, 0, [] { return screenAs<MarketLayer>(10)->getBuildStruct(); }},
        {1007, kTagInstitueLayer, 25, [] { return screenAs<InstitueLayer>(3)->getBuildStruct(); }},
        {1009, kTagBlacksmithLayer, 0, [] { return screenAs<BlacksmithLayer>(6)->getBuildStruct(); }},
    };
    // The wall goes to site 22 and uses up no number, so 1001 is on site 1, 1003 on 2, 1004 on 3
    // and so on up to 1009 on 7. The loop below restarts the count and must use the same
    // expression to find the buildings again.
    int site = 1;
    for (const auto& c : cases)
        build(c.buildId == 1002 ? 22 : site++, c.buildId, 2);
    // The player's alliance record is at hand (none), so the market waits for nothing behind the busy indicator.
    CAllianceInfoDataManage::GetIntance()->SetAInfo(AllianceInfo());
    enterCity();
    site = 1;
    for (const auto& c : cases) {
        const int at = c.buildId == 1002 ? 22 : site++;
        // Drops the steps of the previous building, so that offered judges this screen alone.
        spy->steps.clear();
        tap(tapSite(at)->getEnterButton());
        ASSERT_NE(screen(c.tag), nullptr) << c.buildId;
        EXPECT_EQ(screen(c.tag)->getZOrder(), 2);
        // The screen must hold the city's record itself, as the menu does.
        EXPECT_EQ(c.record(), city->GetCityBuildInfo(0, at)) << c.buildId;
        // Infantry is not researched yet: the barracks says so.
        if (c.buildId == 1004) {
            EXPECT_EQ(CustomAlertLayer::sharedInstance()->getMessageLabel()->getString(), "请先到研究院研究");
            CustomAlertLayer::sharedInstance()->closeButtonCallBack(nullptr);
        }
        if (c.step) {
            EXPECT_TRUE(offered({c.step})) << c.buildId;
        }
        EXPECT_EQ(menu(), nullptr);
    }
}

// The second entry meets the institute still open. Before it, another button is pressed and the
// record is set to null, so that the final checks pass only if entering selects the first button
// and binds the record anew.
TEST_F(BuildMenu, TheInstituteBuildsItsButtonsOnceAndPressesItsFirstTabEachTime) {
    build(1, 1007, 2);
    enterCity();
    tap(tapSite(1)->getEnterButton());
    auto* institute = screenAs<InstitueLayer>(kTagInstitueLayer);
    ASSERT_NE(institute, nullptr);
    BTNSkill* first = institute->skillButton(11);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(institute->getSelectedSkill(), first);
    institute->skillButton(12)->btnCallBack(nullptr);
    institute->setBuildStruct(nullptr);

    tap(tapSite(1)->getEnterButton());
    EXPECT_EQ(screenAs<InstitueLayer>(kTagInstitueLayer), institute);
    // The same pointer as before means that the existing button was kept rather than replaced by
    // an equal one.
    EXPECT_EQ(institute->skillButton(11), first) << "the strip is built once";
    EXPECT_EQ(institute->skillButton(17), nullptr) << "only the first tab's buttons";
    EXPECT_EQ(institute->getSelectedSkill(), first) << "the first button is pressed again";
    EXPECT_EQ(institute->getBuildStruct(), city->GetCityBuildInfo(0, 1)) << "and the record bound again";
}

TEST_F(BuildMenu, TheChurchForeignPolicyAndAllianceOpenNothing) {
    build(1, 1008, 1);
    build(2, 1010, 1);
    build(3, 1011, 1);
    enterCity();
    engine::Scene* scene = GeneralLayerManager::getInstance()->getCurrScene();
    for (int site : {1, 2, 3}) {
        tapSite(site);
        // Counted while the menu is open, so its closing alone brings the number down by one. A
        // screen opened by mistake would keep the count level.
        const unsigned children = scene->getChildrenCount();
        tap(menu()->getEnterButton());
        EXPECT_EQ(menu(), nullptr);
        EXPECT_EQ(scene->getChildrenCount(), children - 1) << "only the menu went";
    }
}

TEST_F(BuildMenu, GarrisonOpensTheWallGarrison) {
    build(22, 1002, 2);
    enterCity();
    tap(tapSite(22)->getGarrisonButton());
    auto* garrison = screenAs<CityWallGarrisonLayer>(kTagCityWallGarrisonLayer);
    ASSERT_NE(garrison, nullptr);
    EXPECT_EQ(garrison->getZOrder(), 2);
    EXPECT_EQ(garrison->getSelectedTab(), 0);
    // Checks the tab button as well as the selected index, so the strip and the content agree on
    // opening.
    EXPECT_TRUE(garrison->getTabButton(0)->isSelected()) << "opened on the own troops";
    EXPECT_EQ(menu(), nullptr);
}

// The same press leads to two places, depending on whether the player's storage holds item 20124.
// Without it the item popup opens and the move mode stays off.
TEST_F(BuildMenu, MoveStartsTheMoveModeWithTheItemAndOffersToBuyItWithout) {
    build(5, 1003, 2);
    enterCity();
    tap(tapSite(5)->getMoveButton());
    auto* items = screenAs<UseItemLayer>(kTagUseItemLayer);
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->getZOrder(), 99);
    EXPECT_EQ(items->getMenuTouchPriorty(), -138);
    EXPECT_TRUE(items->isMenuTouchSwallow());
    EXPECT_EQ(items->getItemIds(), std::vector<int>{20124});
    EXPECT_FALSE(items->isUseShown()) << "only buying is offered";
    EXPECT_FALSE(layer->IsMoveMode());
    EXPECT_EQ(menu(), nullptr);
    // The popup must be closed here, because the second half checks that none is open under the
    // same tag.
    GeneralLayerManager::getInstance()->closeLayer(items, true);

    hub->GetPlayStorageDataPointer()->AddGood(20124, 1);
    tap(tapSite(5)->getMoveButton());
    EXPECT_TRUE(layer->IsMoveMode());
    // The move remembers the tapped site as its origin.
    EXPECT_EQ(layer->GetMoveFrom(), 5);
    EXPECT_EQ(screen(kTagUseItemLayer), nullptr);
    EXPECT_EQ(menu(), nullptr);
}

} // namespace
} // namespace city_screens
