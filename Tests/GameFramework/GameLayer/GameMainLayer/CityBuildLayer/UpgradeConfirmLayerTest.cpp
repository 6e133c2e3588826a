// The upgrade confirmation: the level line, the requirements, the costs and times of the next level, when OK is
// offered, what OK and Cancel do, and a building that a reply removes or replaces while the popup is open.
#include <gtest/gtest.h>

#include <string>

#include "GameFramework/GameClass/DataManage/BuildKey.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/Modules/VIP/CVIPManager.h"
#include "GameFramework/GameClass/Modules/VIP/CVIPPlayer.h"
#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/UpgradeConfirmLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/UpgradeDestructLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/MainViewScreens.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Tests/GameFramework/GameLayer/GameMainLayer/CityBuildLayer/CityScreensFixture.h"

using engine::Color3B;
using main_view::localized;
using testing_support::bodyOf;

namespace city_screens {
namespace {

// Checks the popup that confirms an upgrade, from the text and colours it shows to the request
// behind OK. A test places buildings, enters the city, sets the stock and binds the popup to a
// site's record through open() or the header panel's button. Binding is the moment when
// requirements, costs and the OK button are worked out, so a changed stock shows after another
// open(). The building is looked at once more when OK is pressed, because a server reply may have
// changed the site since then.
const Color3B kRed(255, 0, 0), kBlack(0, 0, 0), kTitle(204, 205, 153), kGrey(166, 166, 166);

// Adds configuration rows to the shared city session, so that the amounts a test expects can be
// read here next to the stock it sets.
class UpgradeConfirmation : public CityScreensTest {
protected:
    // Barracks level 3: metal 300, stone 200, wood 100, food 50, an hour; it asks for the town hall at 5 and the
    // barracks at 3. Dwellings level 4 costs 10 of each and asks for nothing. Barracks level 21 has no row.
    void SetUp() override {
        CityScreensTest::SetUp();
        LocalDataManage* config = LocalDataManage::GetIntance();
        // Rows are keyed by the level being built, not the present one: barracks standing at level
        // 2 read this row for level 3.
        config->AddProperty(key(1004, 3), {{5003, 300}, {5004, 200}, {5002, 100}, {5001, 50}, {5453, 3600}});
        // First the count of numbers, then pairs of kind and level: 4 numbers, town hall (1001) at
        // 5, barracks (1004) at 3.
        config->AddLimitProperty(key(1004, 3), {{5219, "4,1001,5,1004,3"}});
        config->AddProperty(key(1003, 4), {{5003, 10}, {5004, 10}, {5002, 10}, {5001, 10}, {5453, 100}});
        config->AddLimitProperty(key(1003, 4), {{5219, "0"}});
    }
    static BuildKey* key(int id, int level) {
        auto* made = new BuildKey();
        made->id = id;
        made->level = level;
        return made;
    }
    // The parameters follow the property ids, not the order of the cost labels, which is metal,
    // stone, wood. In stock(1000, 1000, 299, 200) it is metal that has 299 and stone that has 200.
    void stock(double food, double wood, double metal, double stone) {
        set(5001, food);
        set(5002, wood);
        set(5003, metal);
        set(5004, stone);
    }
    // Binds the popup that is already open, or creates one if none stands under the tag. Calling
    // it again for the same site therefore refreshes the popup with the current stock and does not
    // stack a second one.
    UpgradeConfirmLayer* open(int site) {
        auto* popup = screenAs<UpgradeConfirmLayer>(kTagUpgradeConfirmLayer);
        if (!popup) {
            popup = UpgradeConfirmLayer::create();
            GeneralLayerManager::getInstance()->AddLayerToCurScene(popup, 89, kTagUpgradeConfirmLayer);
        }
        popup->setBuildStruct(city->GetCityBuildInfo(0, site), nullptr);
        return popup;
    }
    // Registers the session's own player as a VIP, which adds 5 to the speed bonus of the real
    // time.
    void makeVip() {
        auto* vip = new CVIPPlayer();
        vip->playerId = kPlayer;
        vip->vipPoints = 150; // level 1: build speed 5 %
        vip->isVip = 1;
        hub->GetVIPDataManage()->AddVIPPlayer(vip);
    }
    static std::string text(CCLabelTTFAutoResize* label) { return label->getString(); }
    // Builds the expected line, for example "Barracks 当前等级:2   目标等级:3" before localization. The
    // second caption is a parameter because at the level limit another one takes the place of the
    // target level.
    static std::string levelLine(const char* name, int level, const char* second, int value) {
        return std::string(name) + " " + localized("当前等级") + ":" + std::to_string(level) + "   " +
               localized(second) + ":" + std::to_string(value);
    }
};

TEST_F(UpgradeConfirmation, ShowsTheNextLevelItsRequirementsCostsAndTimes) {
    build(1, 1001, 4);
    build(3, 1004, 2);
    enterCity();
    makeVip();
    // Metal is one short of 300 while stone has exactly the 200 asked for, so the colours show
    // both sides of the comparison.
    stock(1000, 1000, 299, 200);
    set(5252, 25.7);
    UpgradeConfirmLayer* popup = open(3);
    EXPECT_EQ(text(popup->getLevelLabel()), levelLine("Barracks", 2, "目标等级", 3));
    EXPECT_EQ(text(popup->getRequirementLabel()),
              std::string("Town hall ") + localized("等级") + "5, Barracks " + localized("等级") + "3");
    EXPECT_EQ(popup->getRequirementLabel()->getColor(), kRed) << "the town hall is at 4";
    const char* costs[3] = {"300", "200", "100"};
    const Color3B colours[3] = {kRed, kBlack, kBlack}; // exactly the stone asked is enough
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(text(popup->getCostLabel(i)), costs[i]);
        EXPECT_EQ(popup->getCostLabel(i)->getColor(), colours[i]) << i;
    }
    // 3600 × 100 / (100 + 5 + 25) = 2769.2
    EXPECT_EQ(text(popup->getBaseTimeLabel()), std::string(localized("原始时间:")) + "01:00:00");
    // The 25.7 set for property 5252 counts as 25: 2769 s is 00:46:09, whereas the untruncated
    // bonus would give 3600 × 100 / 130.7 = 2754 s, or 00:45:54.
    EXPECT_EQ(text(popup->getRealTimeLabel()), std::string(localized("实际耗时:")) + "00:46:09");
    EXPECT_FALSE(popup->getOKButton()->isEnabled());
    // Both label colours have to turn grey, or a press on the disabled button could show it in the
    // colour of an active one.
    EXPECT_EQ(popup->getOKButton()->getNormalLabelColor(), kGrey);
    EXPECT_EQ(popup->getOKButton()->getSelectedLabelColor(), kGrey);
    EXPECT_TRUE(log->contains("maxLevel = 20"));
}

// The barracks asked for at level 3 are those on site 3, while the ones on site 4 go from 2 to 3.
// The requirement is thus met by another building of the same kind. The stock equals the costs
// exactly, so an amount equal to the price must count as enough.
TEST_F(UpgradeConfirmation, OKIsOfferedWhenEverythingIsMetAndNotForAShortFoodStockThatNoLabelShows) {
    build(1, 1001, 5);
    build(3, 1004, 3);
    build(4, 1004, 2);
    enterCity();
    stock(50, 100, 300, 200);
    UpgradeConfirmLayer* popup = open(4);
    EXPECT_EQ(popup->getRequirementLabel()->getColor(), kBlack);
    EXPECT_TRUE(popup->getOKButton()->isEnabled());
    EXPECT_EQ(popup->getOKButton()->getNormalLabelColor(), kTitle);
    EXPECT_EQ(text(popup->getRealTimeLabel()), std::string(localized("实际耗时:")) + "01:00:00") << "no bonus";

    set(5001, 49);
    // Binds the same popup again, so that it takes the food at 49 against the 50 asked for into
    // account.
    popup = open(4);
    EXPECT_FALSE(popup->getOKButton()->isEnabled());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(popup->getCostLabel(i)->getColor(), kBlack);
}

// The stock is ample and nothing is asked for, so the level limit alone must keep OK disabled.
TEST_F(UpgradeConfirmation, AtTheLevelLimitTheLineNamesTheLimitAndNothingIsOffered) {
    build(3, 1004, 20);
    enterCity();
    stock(1e6, 1e6, 1e6, 1e6);
    UpgradeConfirmLayer* popup = open(3);
    // At the limit the second number is the limit itself, 20, and not the next level, 21.
    EXPECT_EQ(text(popup->getLevelLabel()), levelLine("Barracks", 20, "已达到最高等级", 20));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(text(popup->getCostLabel(i)), "0");
    EXPECT_EQ(text(popup->getBaseTimeLabel()), std::string(localized("原始时间:")) + "00:00:00");
    EXPECT_EQ(text(popup->getRequirementLabel()), localized("无"));
    EXPECT_FALSE(popup->getOKButton()->isEnabled());
}

TEST_F(UpgradeConfirmation, OKSendsTheUpgradeOffersItsStepAndClosesAfterTheShrink) {
    build(6, 1003, 3);
    enterCity();
    stock(100, 100, 100, 100);
    UpgradeConfirmLayer* popup = open(6);
    screen_test::expectTargetedHandler(popup, -128, true);
    // The popup grows from 0.1 to 1.1 in 0.2 s and settles at 1.0 in another 0.1 s. The test runs
    // both stages before it taps OK.
    EXPECT_FLOAT_EQ(popup->getScale(), 0.1f);
    driver->runFor(0.2);
    EXPECT_NEAR(popup->getScale(), 1.1f, 1e-3);
    driver->runFor(0.1);
    EXPECT_NEAR(popup->getScale(), 1.0f, 1e-3);

    tap(popup->getOKButton());
    const testing_support::SentCommand upgrade = onlySent();
    EXPECT_EQ(upgrade.action, 5u);
    EXPECT_EQ(upgrade.body, bodyOf([](CommandMessage& m) {
                  m.WriteInt(kPlayer);
                  m.WriteByte(0);
                  m.WriteByte(6);
              }));
    EXPECT_TRUE(offered({17}));
    EXPECT_EQ(clicks(), 1);
    // The request is out before the popup has gone: it is still under its tag right after the tap
    // and is removed once the shrink has run.
    EXPECT_NE(screen(kTagUpgradeConfirmLayer), nullptr) << "it shrinks first";
    driver->runFor(0.25);
    EXPECT_EQ(screen(kTagUpgradeConfirmLayer), nullptr);
}

TEST_F(UpgradeConfirmation, CancelClosesAtOnceWithoutARequest) {
    build(6, 1003, 1);
    enterCity();
    UpgradeConfirmLayer* popup = open(6);
    tap(popup->getCancelButton());
    // No time is run between the tap and this check: Cancel skips the shrink that OK plays.
    EXPECT_EQ(screen(kTagUpgradeConfirmLayer), nullptr);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(clicks(), 1);
}

TEST_F(UpgradeConfirmation, ABuildingRemovedOrReplacedWhileOpenIsNotUpgraded) {
    build(6, 1003, 1);
    build(7, 1004, 1);
    enterCity();
    stock(1000, 1000, 1000, 1000);

    // Demolished by a reply while the popup is open: OK closes it without a request.
    UpgradeConfirmLayer* popup = open(6);
    reply(8, [](CommandMessage& m) {
        m.WriteByte(1);
        m.WriteByte(0);
        m.WriteByte(6);
    });
    // Makes sure the reply has emptied the site; otherwise the popup's refusal below would prove
    // nothing.
    ASSERT_EQ(city->GetCityBuildInfo(0, 6), nullptr);
    forgetSent();
    // The handler is called directly, so the refusal is seen to come from the press itself and not
    // from a disabled button.
    popup->BtnOKAction(nullptr);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(screen(kTagUpgradeConfirmLayer), nullptr);
    EXPECT_TRUE(log->contains("UpgradeConfirmLayer: the building is no longer on site 6; nothing is sent"));

    // Swapped away by a move: the site holds another building now.
    build(8, 1003, 1);
    // The first popup has closed, so this creates a new one, bound to the barracks on site 7.
    popup = open(7);
    reply(86, [](CommandMessage& m) {
        m.WriteByte(1);
        m.WriteInt(7);
        m.WriteInt(8);
    });
    // The site is occupied again, by dwellings. Asking merely whether something stands there would
    // let the upgrade go out for the wrong building; the popup has to notice that it is not the
    // one it was opened for.
    ASSERT_EQ(city->GetCityBuildInfo(0, 7)->buildId, 1003);
    forgetSent();
    popup->BtnOKAction(nullptr);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(screen(kTagUpgradeConfirmLayer), nullptr);
}

TEST_F(UpgradeConfirmation, TheHeaderPanelsUpgradeButtonOpensItForThePanelsBuilding) {
    build(6, 1003, 3);
    enterCity();
    UpgradeDestructLayer* panel = UpgradeDestructLayer::create();
    // The panel is bound to its kind before it gets the record, the order the screens use; a panel
    // without this binding answers an upgrade press with an error alert.
    panel->setDataForId(1003, nullptr);
    panel->setBuildStruct(city->GetCityBuildInfo(0, 6));
    panel->upgradeButton(nullptr);
    auto* popup = screenAs<UpgradeConfirmLayer>(kTagUpgradeConfirmLayer);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getZOrder(), 89);
    EXPECT_EQ(popup->getBuildIndex(), 6);
    EXPECT_EQ(text(popup->getLevelLabel()), levelLine("Dwellings", 3, "目标等级", 4));
    EXPECT_TRUE(offered({16}));
}

} // namespace
} // namespace city_screens
