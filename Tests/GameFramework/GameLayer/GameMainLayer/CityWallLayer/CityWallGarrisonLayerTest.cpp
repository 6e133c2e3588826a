// The wall garrison screen in the city: the own troops' rows and totals against the capacity (city property 5210 and
// the guard bonus), ±10 within the troops at home and the room the other classes leave, the confirm's refusal and
// request by its bytes, the answer that stores the garrison, and the tabs.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Engine/LabelBMFont.h"
#include "Engine/ScrollView.h"
#include "Engine/TableView.h"
#include "Engine/TouchDispatcher.h"
#include "Engine/Director.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/Modules/Military/CCMilitaryAffairsManager.h"
#include "GameFramework/GameLayer/GameMainLayer/CityWallLayer/CityWallGarrisonLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCSlider.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Tests/GameFramework/GameLayer/GameMainLayer/CityWallLayer/WallScreenFixture.h"
#include "Tests/Support/ShellRecorder.h"

namespace {

using testing_support::bodyOf;
using testing_support::sentCommands;

// The colours of the totals line: kText after a plus or a drag below the capacity, kRed once the
// capacity is reached, kAmount after a minus.
const engine::Color3B kText(204, 205, 153);
const engine::Color3B kRed(255, 0, 0);
const engine::Color3B kAmount(230, 230, 180);

// Prepares a city with a capacity of 120. A test sets its troops with army() before it opens the
// screen, since the rows and sliders are filled on opening.
class GarrisonScreen : public wall_testing::WallScreenSession {
protected:
    void SetUp() override {
        WallScreenSession::SetUp();
        enter();
        troops = hub->GetMilitaryDataPointer();
        // Capacity 100 + a guard bonus of 20.
        set(5210, 100.7);
        set(5238, 20.9);
    }
    // Index i stands for class 5102 + i and for row i of the screen. Both lists need five entries,
    // as they are read without a check.
    void army(std::vector<int> home, std::vector<int> wall) {
        for (int i = 0; i < 5; ++i) {
            troops->InitPlayerArms(5102 + i, home[i], ArmsType_Home);
            troops->InitPlayerArms(5102 + i, wall[i], ArmsType_Wall);
        }
    }
    // Opens the screen on its first tab, the own troops, and returns it ready for taps.
    CityWallGarrisonLayer* openScreen() {
        auto* layer = CityWallGarrisonLayer::create();
        addScreen(layer, kTagCityWallGarrisonLayer);
        layer->openCityWallGarrison();
        settle();
        return layer;
    }
    // Scrolls the troops view until the button's row is shown, as the player does, then taps the button.
    void tapRow(CityWallGarrisonLayer* layer, engine::Node* button) {
        // The distance of the button from the middle of the visible height: in a view 100 high, a
        // button at y 90 lies 40 above the middle.
        engine::ScrollView* view = layer->getTroopsView();
        const float below = button->getPosition().y - view->getViewSize().height / 2;
        // Shifting the content by the negated distance centres the row; the clamp stops at the
        // ends of the content. For y 90 the offset is -40, for y 30 it would be 20 and becomes 0.
        // The smallest offset must not be above 0, as std::clamp needs its bounds in order.
        view->setContentOffset(engine::Point(0, std::clamp(-below, view->minContainerOffset().y, 0.0f)));
        tap(button);
    }
    // Reads the sliders and not the working counts, so a value that was pulled back has to show on
    // the slider as well.
    static std::vector<double> values(CityWallGarrisonLayer* layer) {
        std::vector<double> out;
        for (int i = 0; i < 5; ++i)
            out.push_back(layer->getSlider(i)->getValue());
        return out;
    }

    CCMilitaryAffairsManager* troops = nullptr;
};

TEST_F(GarrisonScreen, OpensOnTheOwnTroopsWithTheirRowsAndTotals) {
    army({100, 50, 0, 30, 5}, {40, 10, 0, 0, 5});
    CityWallGarrisonLayer* layer = openScreen();
    EXPECT_EQ(screen(kTagCityWallGarrisonLayer), layer);
    EXPECT_EQ(layer->getPosition(), engine::Point(240, 160));
    // Both parts are cut to whole numbers before they are added: 100.7 and 20.9 give 100 + 20.
    // Adding first would give 121.
    EXPECT_EQ(layer->getCapacity(), 120);
    // 40 + 10 + 0 + 0 + 5 on the wall.
    EXPECT_EQ(layer->getTotalsLabel()->getString(), "55/120");
    const char* labels[] = {"拥有步兵:100", "拥有弓兵:50", "拥有骑兵:0", "拥有车兵:30", "拥有器兵:5"};
    const int home[] = {100, 50, 0, 30, 5};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(layer->getClassLabel(i)->getString(), labels[i]);
        // A slider ends at the class's home count alone: 100 for the first row, not 100 plus the
        // 40 already on the wall.
        EXPECT_EQ(layer->getSlider(i)->getMaximum(), home[i]);
        // The tag carries the row, which is how one handler can tell the five pairs of buttons
        // apart.
        EXPECT_EQ(layer->getPlusButton(i)->getTag(), i);
        EXPECT_EQ(layer->getMinusButton(i)->getTag(), i);
    }
    EXPECT_EQ(values(layer), (std::vector<double>{40, 10, 0, 0, 5}));
    EXPECT_TRUE(layer->getTabButton(0)->isSelected());
    // The selected tab is disabled, so a second tap on it cannot select it again.
    EXPECT_FALSE(layer->getTabButton(0)->isEnabled());
    EXPECT_TRUE(layer->getTabButton(1)->isEnabled());
    EXPECT_TRUE(layer->getTroopsView()->isVisible());
    EXPECT_TRUE(layer->getConfirmButton()->isVisible());
    EXPECT_FALSE(layer->getHeading(0)->isVisible());
    EXPECT_FALSE(layer->getAlliedCountLabel()->isVisible());
    // One in front of the screen's own -128. The screen swallows touches, so the view has to be
    // asked before it to be able to scroll.
    EXPECT_EQ(layer->getTroopsView()->getTouchPriority(), -129);
    EXPECT_TRUE(sentCommands().empty());
    EXPECT_TRUE(sounds().empty());
}

TEST_F(GarrisonScreen, PlusAndMinusMoveTenWithinTheHomeTroopsAndTheRoomLeft) {
    army({100, 50, 0, 30, 5}, {40, 10, 0, 0, 5});
    CityWallGarrisonLayer* layer = openScreen();
    // The steps run one after the other on the same screen, so each expected row of values builds
    // on the one before it.
    const struct {
        const char* what;
        bool plus;
        int row;
        std::vector<double> after;
        const char* totals;
        engine::Color3B colour;
    } steps[] = {
        {"plus", true, 0, {50, 10, 0, 0, 5}, "65/120", kText},
        {"minus", false, 1, {50, 0, 0, 0, 5}, "55/120", kAmount},
        {"minus at 0 stays", false, 1, {50, 0, 0, 0, 5}, "55/120", kAmount},
        {"no troops at home", true, 2, {50, 0, 0, 0, 5}, "55/120", kText},
        {"plus at the maximum", true, 4, {50, 0, 0, 0, 5}, "55/120", kText},
        {"plus", true, 3, {50, 0, 0, 10, 5}, "65/120", kText},
        {"plus", true, 3, {50, 0, 0, 20, 5}, "75/120", kText},
        {"plus", true, 0, {60, 0, 0, 20, 5}, "85/120", kText},
        {"plus", true, 0, {70, 0, 0, 20, 5}, "95/120", kText},
        {"plus", true, 0, {80, 0, 0, 20, 5}, "105/120", kText},
        {"plus", true, 0, {90, 0, 0, 20, 5}, "115/120", kText},
        {"pulled back to the room", true, 0, {95, 0, 0, 20, 5}, "120/120", kRed},
        {"no room", true, 3, {95, 0, 0, 20, 5}, "120/120", kRed},
    };
    for (const auto& s : steps) {
        tapRow(layer, s.plus ? layer->getPlusButton(s.row) : layer->getMinusButton(s.row));
        // A plus is held by two limits. In the last row 5 are at home, so 5 stays 5. In the first
        // row the others hold 25 of the 120, so 90 + 10 is pulled back to 95.
        EXPECT_EQ(values(layer), s.after) << s.what << " " << s.row;
        EXPECT_EQ(layer->getTotalsLabel()->getString(), s.totals) << s.what;
        // The colour follows the kind of step as well as the total: a plus that changes nothing
        // still gives kText, a minus kAmount.
        EXPECT_EQ(layer->getTotalsLabel()->getColor(), s.colour) << s.what;
    }
    EXPECT_EQ(layer->getWorkingGarrison(0), 95);
    // Every tap clicks, also the ones that leave the values as they were.
    EXPECT_EQ(sounds().size(), std::size(steps));
}

TEST_F(GarrisonScreen, AGarrisonAboveAFallenCapacityIsPulledDownByPlusAndDragsCountWholeValues) {
    // 150 men stand on the wall while the capacity is 80, so the screen opens above its limit and
    // shows that unchanged.
    army({200, 100, 0, 0, 0}, {100, 50, 0, 0, 0});
    set(5210, 80);
    set(5238, 0);
    CityWallGarrisonLayer* layer = openScreen();
    EXPECT_EQ(layer->getTotalsLabel()->getString(), "150/80");
    // The room for the second row is 80 - 100 = -20, so its 50 + 10 falls to 0 and not to a
    // negative count.
    tap(layer->getPlusButton(1));
    EXPECT_EQ(values(layer), (std::vector<double>{100, 0, 0, 0, 0})) << "the room left is negative";
    // Now the other rows are empty and the room is the full 80, so 100 + 10 comes down to 80.
    tap(layer->getPlusButton(0));
    EXPECT_EQ(values(layer), (std::vector<double>{80, 0, 0, 0, 0}));
    EXPECT_EQ(layer->getTotalsLabel()->getColor(), kRed);

    // Setting the value and calling the callback by hand stands for a drag, which can stop between
    // whole numbers.
    layer->getSlider(1)->setValue(12.75);
    layer->sliderTouchedCallBack(layer->getSlider(1));
    EXPECT_EQ(layer->getSlider(1)->getValue(), 0) << "room 80 - 80";
    layer->getSlider(0)->setValue(33.9);
    layer->sliderTouchedCallBack(layer->getSlider(0));
    // The fraction is cut off, not rounded: 33.9 men count as 33.
    EXPECT_EQ(layer->getWorkingGarrison(0), 33);
    EXPECT_EQ(layer->getTotalsLabel()->getString(), "33/80");
    // The total has dropped below the capacity, so the red goes away again.
    EXPECT_EQ(layer->getTotalsLabel()->getColor(), kText);
}

TEST_F(GarrisonScreen, ConfirmRefusesNoChangeAndSendsTheFiveCountsTheAnswerStores) {
    army({100, 50, 0, 30, 5}, {40, 10, 0, 0, 5});
    CityWallGarrisonLayer* layer = openScreen();
    // Nothing was moved, so the working counts equal the stored garrison and the confirm answers
    // with an alert instead of a request.
    tap(layer->getConfirmButton());
    EXPECT_EQ(alertText(), "城防驻军未改变");
    EXPECT_EQ(alertType(), AlertTypeConfirm);
    EXPECT_TRUE(sentCommands().empty());
    closeAlert();

    // The fourth row goes from 0 to 10 and the first from 40 to 30. The total stays 55, so the
    // change has to be found row by row.
    tapRow(layer, layer->getPlusButton(3));
    tapRow(layer, layer->getMinusButton(0));
    tap(layer->getConfirmButton());
    const auto sent = sentCommands();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name(), "4110/3");
    EXPECT_EQ(sent[0].target, static_cast<unsigned>(kPlayer));
    // All five counts are sent in class order, unchanged ones included, as final numbers and not
    // as differences.
    EXPECT_EQ(sent[0].body, bodyOf([](CommandMessage& m) {
                  for (int count : {30, 10, 0, 10, 5})
                      m.WriteInt(count);
              }));
    EXPECT_TRUE(busy());

    // The first byte is the result; after a 1 the five counts follow, and these are what is
    // stored.
    military(4, [](CommandMessage& m) {
        m.WriteByte(1);
        for (int count : {30, 10, 0, 10, 5})
            m.WriteInt(count);
    });
    EXPECT_FALSE(busy());
    // The wall garrison changes with the answer and not with the confirm. 5105 is the fourth row,
    // 5102 the first.
    EXPECT_EQ(troops->GetArmsCountByClass(5105, ArmsType_Wall), 10);
    EXPECT_EQ(troops->GetArmsCountByClass(5102, ArmsType_Wall), 30);
    EXPECT_EQ(values(layer), (std::vector<double>{30, 10, 0, 10, 5})) << "the screen keeps its figures";
    // The comparison now runs against the garrison just stored, so the same figures count as
    // unchanged.
    EXPECT_FALSE(layer->isGarrisonChanged());
    // Removes the first order from the record, so the empty check below speaks of the second
    // confirm alone.
    testing_support::ShellRecorder::clear();
    tap(layer->getConfirmButton());
    EXPECT_EQ(alertText(), "城防驻军未改变");
    EXPECT_TRUE(sentCommands().empty());
}

TEST_F(GarrisonScreen, ARefusedGarrisonKeepsThePlayersFigures) {
    army({100, 0, 0, 0, 0}, {0, 0, 0, 0, 0});
    CityWallGarrisonLayer* layer = openScreen();
    tap(layer->getPlusButton(0));
    tap(layer->getConfirmButton());
    // A refusal is the zero byte alone, with no counts after it.
    military(4, [](CommandMessage& m) { m.WriteByte(0); });
    EXPECT_EQ(alertText(), "驻军失败");
    EXPECT_FALSE(busy());
    // The stored garrison stays at 0 while the slider's 10 stay on the screen, so the player can
    // confirm again without setting them anew.
    EXPECT_EQ(troops->GetArmsCountByClass(5102, ArmsType_Wall), 0);
    EXPECT_EQ(layer->getWorkingGarrison(0), 10);
    EXPECT_TRUE(layer->isGarrisonChanged());
}

TEST_F(GarrisonScreen, TheAlliedTabAsksForTheAlliedArmiesEachTimeItIsSelected) {
    army({10, 0, 0, 0, 0}, {0, 0, 0, 0, 0});
    CityWallGarrisonLayer* layer = openScreen();
    tap(layer->getTabButton(1));
    EXPECT_EQ(layer->getSelectedTab(), 1);
    // Selecting the tab registers the screen with the module, through which the list answer finds
    // it.
    EXPECT_EQ(BarbackNetModule::GetsharedInstance()->GetViewDelegate(), layer);
    EXPECT_FALSE(layer->getTroopsView()->isVisible());
    EXPECT_FALSE(layer->getConfirmButton()->isVisible());
    EXPECT_FALSE(layer->getTotalsLabel()->isVisible());
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(layer->getHeading(i)->isVisible()) << i;
    EXPECT_EQ(layer->getHeading(3)->getString(), "君主操作");
    EXPECT_TRUE(layer->getAlliedCountLabel()->isVisible());
    auto sent = sentCommands();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name(), "4110/35");
    // The request carries no data of its own.
    EXPECT_TRUE(sent[0].body.empty());
    military(36, [](CommandMessage& m) { m.WriteByte(0); });
    EXPECT_FALSE(busy());
    // No alliance is cached in this session, so the limit is 0. Asking for it also makes the
    // alliance cache send its own request, 4108/1, after the list request.
    EXPECT_EQ(layer->getAlliedCountLabel()->getString(), "盟军军数上限:0/0") << "the alliance is not cached yet";
    EXPECT_EQ(testing_support::sentCommandNames(), (std::vector<std::string>{"4110/35", "4108/1"}))
        << "the alliance cache asks for it";
    testing_support::ShellRecorder::clear();

    tap(layer->getTabButton(0));
    EXPECT_TRUE(layer->getTroopsView()->isVisible());
    // Going back to the troops hides the allied list but keeps the object.
    EXPECT_FALSE(layer->getAlliedList()->isVisible());
    tap(layer->getTabButton(1));
    // The second selection sends the list request anew although a list already exists, so the
    // armies shown are not left over from the first visit.
    EXPECT_EQ(testing_support::sentCommandNames(), std::vector<std::string>{"4110/35"});
    // One click for each of the three tab taps. The clear above removes the commands but not the
    // sounds.
    EXPECT_EQ(sounds().size(), 3u);
}

TEST_F(GarrisonScreen, TouchesGoNoFurtherThanTheScreen) {
    CityWallGarrisonLayer* layer = openScreen();
    int priority = 0;
    bool swallows = false;
    // The dispatcher itself is asked for the screen's entry, which gives the priority and the
    // swallowing as they are registered.
    ASSERT_TRUE(engine::Director::shared()->getTouchDispatcher()->findTargeted(layer, &priority, &swallows));
    EXPECT_EQ(priority, -128);
    EXPECT_TRUE(swallows);
    // A tap at a plain screen position, so the close control has to be reached through the
    // dispatcher as a player's touch would.
    driver->tap(engine::Point(466, 264));
    settle();
    EXPECT_EQ(screen(kTagCityWallGarrisonLayer), nullptr);
    EXPECT_TRUE(sentCommands().empty()) << "nothing is sent on closing";
}

} // namespace
