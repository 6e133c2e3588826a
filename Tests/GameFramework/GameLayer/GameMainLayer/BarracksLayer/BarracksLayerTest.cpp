// The barracks' screen in the city: recruits, troops, growth and the five classes with their level, soldiers,
// attack and defence; a class not yet researched refuses training; the count held to food, silver and the room
// under the troop cap with the binding limit in red; plus and minus; training and its answers (only the accepted one
// pays); the item popup for recruits; the refresh once bound and its end on closing.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Engine/LabelBMFont.h"
#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameClass/Modules/Military/BarbackNetModule.h"
#include "GameFramework/GameClass/Modules/Military/CCMilitaryAffairsManager.h"
#include "GameFramework/GameLayer/GameMainLayer/BarracksLayer/BarracksLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/UpgradeDestructLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/ShopLayer/UseItemLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCSlider.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Tests/GameFramework/GameLayer/GameMainLayer/CityBuildLayer/CityScreensFixture.h"
#include "Tests/GameFramework/GameLayer/GeneralLayer/ScreenFixture.h"
#include "Tests/Support/CityScreenSession.h"
#include "Tests/Support/ShellRecorder.h"

namespace {

using assetbuilder::ConfigTable;

// Runs the barracks screen in a prepared city and compares its labels, colours and buttons with
// the stock behind them. The fixture fixes the troops, the recruits, the food and the silver, and
// the tests open the screen, move the slider or press buttons and read the result. Training goes
// the whole way round: the sent command is checked by its bytes, then an answer is built and
// handed to the military net module, which changes the stock and redraws the screen. Colours tell
// which limit holds the count.
const engine::Color3B kText(204, 205, 153);
// The food and silver totals have this colour while neither of them is the limit that holds the
// count.
const engine::Color3B kCost(230, 230, 180);
const engine::Color3B kRed(255, 0, 0);

// Holds a city with 100 infantry and 50 archers, so most figures below start from 150 troops under
// a cap of 1000 and 100 recruits ready to train.
class BarracksScreen : public testing_support::CityScreenSession {
protected:
    // Only 5102 gets rows here, so in this table the other classes have no base attack or defence,
    // which is what the "0+0" further down rests on.
    std::vector<ConfigTable> extraTables() const override {
        // Infantry at class level 1: attack 10, defence 8, a soldier costs 3 food and 2 silver.
        ConfigTable army("L_ArmyProperty", "ArmyID ArmyLevel Attack Defense UseGrain UseCoin Arms");
        army.row({5102, 1, 10, 8, 3, 2, 0});
        // Infantry's class level 1 and its attack technic at level 1 (bonus 4).
        ConfigTable school(
            "L_GraduateSchool",
            "id SortId EffectId PowerUp LevelLimit:text UseCoin UseIron UseWood UseStone UseGrain UseUpTime");
        school.row({1, 5102, 11101, 1, "", 0, 0, 0, 0, 0, 60});
        school.row({1, 5102, 11102, 4, "", 0, 0, 0, 0, 0, 60});
        return {army, school};
    }
    void SetUp() override {
        CityScreenSession::SetUp();
        for (const char* frame : {"barr_inf1.png", "barr_inf2.png", "barr_arc1.png", "barr_arc2.png", "barr_cav1.png",
                                  "barr_cav2.png", "barr_cha1.png", "barr_cha2.png", "barr_wea1.png", "barr_wea2.png",
                                  "barr_sword.png", "barr_shield.png", "exp_p1.png", "exp_p2.png", "exp_d1.png",
                                  "exp_d2.png", "Institue_lock.png"})
            screen_test::addFrame(frame, 30, 30);
        // Sets the research before the session is entered. 11101 at level 1 unlocks infantry, and
        // 11102 brings the attack bonus of 4; the other four classes stay locked.
        research(5102, 11101, 1);
        research(5102, 11102, 1);
        enter();
        build(7, 1001, 1); // the town hall holds silver up to 10000
        record = build(8, 1004, 1);
        troops = hub->GetMilitaryDataPointer();
        // Empties the troops first, so that the 100 and 50 added next are the whole army.
        troops->ClearData();
        troops->InitPlayerArms(5102, 100, ArmsType_Home);
        troops->InitPlayerArms(5103, 50, ArmsType_Home);
        // 5203 is the troop cap, and 5304 and 5305 are the lord's attack and defence, which the
        // screen adds to a class's base values.
        lord(5203, 1000);
        lord(5304, 20);
        lord(5305, 5);
        set(5101, 100);
        set(5202, 500);
        set(5251, 30);
        set(5001, 300);
        set(5005, 1000);
    }
    void lord(int id, double value) {
        hub->GetLordDataManagePointer()->SetPlayerProperty(OperateType_Set, id, value);
    }
    // Closes any alert raised by the opening, so a later alertText speaks of the test's own
    // action. The test that wants the opening alert calls open directly.
    BarracksLayer* openScreen() {
        BarracksLayer* layer = open<BarracksLayer>(kTagBarracksLayer, record);
        closeAlert();
        return layer;
    }
    // The count as the slider is dragged to it.
    static void drag(BarracksLayer* layer, double value) {
        // Setting the value and then calling the touch callback makes the screen check the new
        // count against its limits and redraw the totals.
        layer->getSlider()->setValue(value);
        layer->sliderTouchedCallBack(layer->getSlider());
    }
    // Passes the answer through its wire bytes and parses it again, so the module reads it as it
    // would a received one. The parsed message is owned here and freed after cmdHandle returns.
    void military(unsigned short action, const testing_support::BodyWriter& write) {
        CommandMessage built(4110);
        built.PutAction(action);
        write(built);
        std::unique_ptr<CommandMessage> received(CommandMessage::FromWire(built.GetCmd(), built.CmdSize()));
        BarbackNetModule::GetsharedInstance()->cmdHandle(received.get());
    }

    // The building record on site 8, handed to the screen when it opens; the screen refreshes
    // itself only while it is bound to one.
    BuildStruct* record = nullptr;
    CCMilitaryAffairsManager* troops = nullptr;
};

TEST_F(BarracksScreen, ShowsRecruitsTroopsGrowthAndTheFiveClasses) {
    BarracksLayer* layer = openScreen();
    EXPECT_EQ(screen(kTagBarracksLayer), layer);
    EXPECT_EQ(layer->getZOrder(), 2);
    EXPECT_EQ(layer->getUpgradeLayer()->getOwnerId(), 1004);
    EXPECT_EQ(layer->getUpgradeLayer()->getBuildStruct(), record);
    EXPECT_EQ(layer->getRecruitsLabel()->getString(), "新兵数量:100/500");
    EXPECT_EQ(layer->getTroopsLabel()->getString(), "兵力/兵力上限:150/1000");
    EXPECT_EQ(layer->getTroopsLabel()->getColor(), kText);
    EXPECT_EQ(layer->getGrowthLabel()->getString(), "新兵增长速度:30/小时");
    const char* names[] = {"步兵:", "弓兵:", "骑兵:", "战车:", "器械:"};
    const char* counts[] = {"100", "50", "0", "0", "0"};
    // Only infantry is researched, so index 0 shows a level and no lock, and the other four show a
    // lock and no level.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(layer->getClassNameLabel(i)->getString(), names[i]);
        EXPECT_EQ(layer->getClassCountLabel(i)->getString(), counts[i]);
        EXPECT_EQ(layer->getClassButton(i)->getTag(), i);
        EXPECT_EQ(layer->getClassLevelLabel(i)->isVisible(), i == 0);
        EXPECT_EQ(layer->getLockSprite(i)->isVisible(), i != 0);
    }
    EXPECT_EQ(layer->getClassLevelLabel(0)->getString(), "Lv1");
    EXPECT_EQ(layer->getSelectedIndex(), 0);
    EXPECT_EQ(layer->getDescribeLabel()->getString(), "步兵:Foot soldiers");
    // The 4 comes from the attack research, and 30 is the base 10 plus the lord's 20.
    EXPECT_EQ(layer->getAttackLabel()->getString(), "4+30") << "bonus, then base plus the lord's attack";
    // No defence research is set, hence the 0; 13 is the base 8 plus the lord's 5.
    EXPECT_EQ(layer->getDefenceLabel()->getString(), "0+13");
    EXPECT_EQ(layer->getCountLabel()->getString(), "0/100");
    EXPECT_EQ(layer->getFoodLabel()->getString(), "0");
    EXPECT_FALSE(layer->getTrainButton()->isEnabled()) << "no count checked yet";
    EXPECT_TRUE(layer->getPlusButton()->isEnabled());
}

TEST_F(BarracksScreen, AClassNotYetResearchedSaysSoAndGreysItsControls) {
    BarracksLayer* layer = openScreen();
    // Leaves a count of 5 behind, so the zero checked below shows that changing the class resets
    // it.
    drag(layer, 5);
    tap(layer->getClassButton(1));
    EXPECT_EQ(alertText(), "请先到研究院研究");
    EXPECT_EQ(layer->getSelectedIndex(), 1);
    EXPECT_FALSE(layer->getTrainButton()->isEnabled());
    EXPECT_FALSE(layer->getPlusButton()->isEnabled());
    EXPECT_FALSE(layer->getMinusButton()->isEnabled());
    EXPECT_FALSE(layer->getSlider()->isTouchEnabled());
    EXPECT_EQ(layer->getCount(), 0);
    EXPECT_EQ(layer->getAttackLabel()->getString(), "0+0") << "a class without a base value";
    closeAlert();

    // Going back to the researched class has to bring the controls back without an alert, so
    // greying them is not final.
    layer->armsButtonPressed(layer->getClassButton(0));
    EXPECT_EQ(alertText(), "");
    EXPECT_TRUE(layer->getPlusButton()->isEnabled());
    EXPECT_TRUE(layer->getSlider()->isTouchEnabled());
}

TEST_F(BarracksScreen, OpeningOnAnUnresearchedFirstClassSaysSo) {
    // Takes back the level that SetUp gave infantry, so the class selected on opening is itself
    // locked.
    research(5102, 11101, 0);
    open<BarracksLayer>(kTagBarracksLayer, record);
    EXPECT_EQ(alertText(), "请先到研究院研究");
}

// The count is the dragged value cut down to the tightest limit: food / 3, silver / 2 or cap - 150
// troops. With 21 silver, 21 / 2 gives 10 whole soldiers costing 20; with a cap of 160 there is
// room for 10.
TEST_F(BarracksScreen, TheCountIsHeldToFoodSilverAndTheRoomUnderTheCap) {
    struct Case {
        const char* what;
        double food, silver;
        int cap;
        // A double, since the slider can stop between whole numbers: 12.7 counts as 12 and costs
        // 36 food and 24 silver.
        double dragged;
        // In the last case the cap of 140 lies below the 150 troops, so the room is -10 and the
        // count stops at 0 instead of going negative.
        int count;
        const char *foodTotal, *silverTotal;
        // Red goes to the limit that decides. A count that just reaches the limit is red too, as
        // with 100 soldiers for 300 food; where silver allows 50 but the cap allows none, only the
        // troops label turns red.
        engine::Color3B foodColour, silverColour, troopsColour;
    } cases[] = {
        {"nothing binds", 300, 1000, 1000, 10, 10, "30", "20", kCost, kCost, kText},
        {"a drag between whole numbers", 300, 1000, 1000, 12.7, 12, "36", "24", kCost, kCost, kText},
        {"food exactly enough", 300, 1000, 1000, 100, 100, "300", "200", kRed, kCost, kText},
        {"food short", 30, 1000, 1000, 50, 10, "30", "20", kRed, kCost, kText},
        {"silver short", 300, 21, 1000, 50, 10, "30", "20", kCost, kRed, kText},
        {"the room under the cap", 300, 1000, 160, 50, 10, "30", "20", kCost, kCost, kRed},
        {"silver and the cap both bind", 300, 100, 140, 60, 0, "0", "0", kCost, kCost, kRed},
    };
    for (const Case& c : cases) {
        set(5001, c.food);
        set(5005, c.silver);
        lord(5203, c.cap);
        // Opens a new screen for each case, after the stock and the cap are set. A reused one
        // would carry colours over, since the troops label keeps its red, as the next test shows.
        BarracksLayer* layer = openScreen();
        drag(layer, c.dragged);
        EXPECT_EQ(layer->getCount(), c.count) << c.what;
        EXPECT_EQ(layer->getCountLabel()->getString(), std::to_string(c.count) + "/100") << c.what;
        EXPECT_EQ(layer->getFoodLabel()->getString(), c.foodTotal) << c.what;
        EXPECT_EQ(layer->getSilverLabel()->getString(), c.silverTotal) << c.what;
        EXPECT_EQ(layer->getFoodLabel()->getColor(), c.foodColour) << c.what;
        EXPECT_EQ(layer->getSilverLabel()->getColor(), c.silverColour) << c.what;
        EXPECT_EQ(layer->getTroopsLabel()->getColor(), c.troopsColour) << c.what;
        GeneralLayerManager::getInstance()->closeLayer(layer, true);
    }
}

TEST_F(BarracksScreen, ColoursReturnWhenTheLimitGoesButTheTroopsLabelStaysRed) {
    lord(5203, 160);
    BarracksLayer* layer = openScreen();
    // The cap of 160 leaves room for 10 more troops, so a drag to 50 makes the cap the limit.
    drag(layer, 50);
    EXPECT_EQ(layer->getTroopsLabel()->getColor(), kRed);
    set(5001, 30);
    // Makes the open screen take in the food just lowered to 30, which pays for 10 soldiers at 3
    // each; the drag to 20 then runs into it.
    layer->initData();
    drag(layer, 20);
    EXPECT_EQ(layer->getFoodLabel()->getColor(), kRed);
    drag(layer, 0);
    layer->armsButtonPressed(layer->getClassButton(0));
    EXPECT_EQ(layer->getFoodLabel()->getColor(), kCost) << "a class selection gives the figures back their colour";
    EXPECT_EQ(layer->getTroopsLabel()->getColor(), kRed) << "but not the troops label";
}

TEST_F(BarracksScreen, PlusAndMinusStepTheCountWithinTheRecruits) {
    BarracksLayer* layer = openScreen();
    tap(layer->getPlusButton());
    tap(layer->getPlusButton());
    EXPECT_EQ(layer->getCount(), 2);
    EXPECT_EQ(layer->getCountLabel()->getString(), "2/100");
    EXPECT_EQ(layer->getFoodLabel()->getString(), "6");
    EXPECT_TRUE(layer->getTrainButton()->isEnabled());
    tap(layer->getMinusButton());
    tap(layer->getMinusButton());
    // The third minus arrives at zero and must leave the count there, yet it still clicks, which
    // makes five clicks for two plus and three minus presses.
    tap(layer->getMinusButton());
    EXPECT_EQ(layer->getCount(), 0);
    const std::vector<std::string> played = sounds();
    EXPECT_EQ(std::count(played.begin(), played.end(), std::string("Sound_Android/click.ogg")), 5);
    GeneralLayerManager::getInstance()->closeLayer(layer, true);

    set(5101, 0);
    // Opened again after the recruits were set to 0, so the plus button now has nobody to add.
    layer = openScreen();
    tap(layer->getPlusButton());
    EXPECT_EQ(layer->getCount(), 0) << "no recruits";
    EXPECT_FALSE(layer->getTrainButton()->isEnabled());
}

TEST_F(BarracksScreen, TrainingSendsTheClassItsLevelAndTheCountAndTheAnswerRedraws) {
    BarracksLayer* layer = openScreen();
    drag(layer, 10);
    ASSERT_TRUE(layer->getTrainButton()->isEnabled());
    tap(layer->getTrainButton());
    const std::vector<testing_support::SentCommand> sent = testing_support::sentCommands();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name(), "4110/1");
    // The low byte comes first: 0xEE 0x13 is 0x13EE, or 5102. Then follow the class level 1 as a
    // byte and the count 10 as four bytes.
    EXPECT_EQ(sent[0].body, (std::vector<unsigned char>{0xEE, 0x13, 1, 10, 0, 0, 0}));
    EXPECT_TRUE(busy());
    EXPECT_EQ(layer->getClassCountLabel(0)->getString(), "100") << "nothing changes before the answer";

    // An accepting answer is the byte 1, the food and silver spent, the class and the number
    // trained. For 10 soldiers that is 30 and 20, which takes the stock from 300 to 270 and from
    // 1000 to 980.
    military(2, [](CommandMessage& m) {
        m.WriteByte(1);
        m.WriteInt(30);
        m.WriteInt(20);
        m.WriteShort(5102);
        m.WriteInt(10);
    });
    EXPECT_FALSE(busy());
    EXPECT_EQ(layer->getClassCountLabel(0)->getString(), "110");
    EXPECT_EQ(layer->getRecruitsLabel()->getString(), "新兵数量:90/500");
    EXPECT_EQ(layer->getTroopsLabel()->getString(), "兵力/兵力上限:160/1000");
    EXPECT_EQ(layer->getCount(), 0);
    EXPECT_EQ(layer->getCountLabel()->getString(), "0/90");
    EXPECT_EQ(get(5001), 270);
    EXPECT_EQ(get(5005), 980);
    EXPECT_EQ(get(5101), 90);
    const std::vector<std::string> played = sounds();
    // The training sound has to be the last one played, after the clicks of the buttons.
    EXPECT_EQ(played.back(), "Sound_Android/train.ogg");

    testing_support::ShellRecorder::clear();
    // The answer has set the count back to 0. Calling the handler directly reaches its own check
    // for zero, whatever state the button is in.
    layer->trainButtonPressed(nullptr);
    EXPECT_EQ(alertText(), "士兵个数不能为0");
    EXPECT_TRUE(testing_support::sentCommands().empty());
}

// The refused training's answer pays none of what the granted one pays (the food, the silver, the recruits).
TEST_F(BarracksScreen, ARefusedTrainingPaysNothingAndTrainsNobody) {
    BarracksLayer* layer = openScreen();
    drag(layer, 10);
    tap(layer->getTrainButton());
    ASSERT_EQ(testing_support::sentCommands().size(), 1u);
    // A refusal is the single byte 0, with no costs, class or number after it; it still has to end
    // the busy state.
    military(2, [](CommandMessage& m) { m.WriteByte(0); });
    EXPECT_FALSE(busy());
    EXPECT_EQ(get(5001), 300);
    EXPECT_EQ(get(5005), 1000);
    EXPECT_EQ(get(5101), 100);
    EXPECT_EQ(layer->getClassCountLabel(0)->getString(), "100");
    EXPECT_EQ(layer->getRecruitsLabel()->getString(), "新兵数量:100/500");
}

TEST_F(BarracksScreen, AddingRecruitsOpensTheItemPopupOnce) {
    BarracksLayer* layer = openScreen();
    tap(layer->getAddRecruitButton());
    auto* items = dynamic_cast<UseItemLayer*>(screen(kTagUseItemLayer));
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->getZOrder(), 99);
    EXPECT_EQ(items->getItemIds(), (std::vector<int>{20001, 20002, 20003}));
    EXPECT_TRUE(items->isUseShown());
    EXPECT_EQ(items->getMenuTouchPriorty(), -138);
    // A second request while the popup is open must leave the same popup in place rather than put
    // another over it.
    layer->addRecruitCallBack(nullptr);
    EXPECT_EQ(screen(kTagUseItemLayer), items);
}

TEST_F(BarracksScreen, RefreshesOnlyWhileBound) {
    // Put on the scene without a building record, so it keeps the 100 recruits it drew at first
    // although the stock falls to 70.
    auto* unbound = BarracksLayer::create();
    addScreen(unbound, kTagBarracksLayer);
    closeAlert();
    set(5101, 70);
    nextGameSecond();
    EXPECT_EQ(unbound->getRecruitsLabel()->getString(), "新兵数量:100/500") << "not bound: no refresh";
    GeneralLayerManager::getInstance()->closeLayer(unbound, true);

    BarracksLayer* layer = openScreen();
    set(5202, 800);
    // Archers go from 50 to 75 and the whole army from 150 to 175; both have to show after the
    // next game second without any press.
    troops->AddArmsPower(5103, 25, ArmsType_Home, OperateType_Add);
    nextGameSecond();
    EXPECT_EQ(layer->getRecruitsLabel()->getString(), "新兵数量:70/800") << "a cap change alone redraws";
    EXPECT_EQ(layer->getTroopsLabel()->getString(), "兵力/兵力上限:175/1000");
    EXPECT_EQ(layer->getClassCountLabel(1)->getString(), "75");
    EXPECT_EQ(layer->getCountLabel()->getString(), "0/70");

    tap(layer->getTrainButton()); // disabled: nothing
    layer->removeView();
    settle();
    EXPECT_EQ(screen(kTagBarracksLayer), nullptr);
    nextGameSecond(); // nothing left to refresh
}

// A demolition asked for before the screen opened lands while it is open: the screen, refreshed each second while
// the barracks stand, closes at the next game second, before its header panel reads the deleted record.
TEST_F(BarracksScreen, TheScreenClosesOnceItsBuildingIsDemolished) {
    // The function passed in runs while the demolition is still pending, so its checks see the
    // barracks standing; those after the call see what the demolition did.
    demolitionLandsUnder(8, [this] {
        BarracksLayer* layer = openScreen();
        set(5101, 120);
        nextGameSecond();
        EXPECT_EQ(layer->getRecruitsLabel()->getString(), "新兵数量:120/500") << "refreshed while the barracks stand";
        EXPECT_EQ(layer->getBuildStruct(), record);
    });
    EXPECT_EQ(screen(kTagBarracksLayer), nullptr);
    EXPECT_TRUE(log->contains("BarracksLayer::Update: building 1004 on site 8 is gone, the screen closes"));
}

TEST_F(BarracksScreen, TroopsAtTheCapShowRedAndTrainNothing) {
    // The cap equals the 150 troops, so the room is exactly 0 and the label is red on opening,
    // before any count is dragged.
    lord(5203, 150);
    BarracksLayer* layer = openScreen();
    EXPECT_EQ(layer->getTroopsLabel()->getColor(), kRed);
    drag(layer, 5);
    EXPECT_EQ(layer->getCount(), 0);
    EXPECT_FALSE(layer->getTrainButton()->isEnabled());
}

TEST_F(BarracksScreen, TheGuideIsOfferedItsStepsAndClosingEndsTheBinding) {
    // Takes the place of the global guide and records the steps it is offered. It is created with
    // new, so the release at the end of the test gives it up.
    auto* spy = new city_screens::StepSpy();
    spy->init();
    NoviceGuide::instance = spy;
    BarracksLayer* layer = openScreen();
    tap(layer->getPlusButton());
    tap(layer->getTrainButton());
    // Keeps the layer alive past its removal, so isBound can still be asked after the screen has
    // gone; the release near the end balances it.
    layer->retain();
    military(2, [](CommandMessage& m) { m.WriteByte(0); }); // refused: the busy indicator stops
    closeAlert();
    settle();
    tap(layer->getClassButton(1));
    closeAlert();
    clearSounds();
    layer->removeView();
    EXPECT_EQ(sounds(), std::vector<std::string>{"Sound_Android/click.ogg"}) << "the click comes first";
    // removeView does not end the binding at once: it lasts until the closing has settled.
    EXPECT_TRUE(layer->isBound());
    settle();
    EXPECT_FALSE(layer->isBound());
    EXPECT_EQ(screen(kTagBarracksLayer), nullptr);
    // Compared as one ordered list, so a step left out, added or moved fails the test; 36 is
    // expected twice.
    EXPECT_EQ(spy->steps, (std::vector<int>{36, 37, 38, 36, 39}));
    layer->release();
    // The global pointer is cleared before the spy is released, so it does not go on pointing at
    // an object that may be freed.
    NoviceGuide::instance = nullptr;
    spy->release();
}

} // namespace
