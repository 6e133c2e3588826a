// The institute's screen in the city: its tabs and strip of research buttons, the selected technic's panel
// (effect, requirement lines, costs, research time with the research speed), the lock marks and top-level lines,
// the research request and its answer, the countdown and the return to research mode when the research ends, the
// opening during a research, the speed-up popup, and the refreshes that wait for the bound record or follow the
// institute's level.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "Engine/Array.h"
#include "Engine/LabelBMFont.h"
#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "Engine/Scene.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrameCache.h"
#include "GameFramework/GameClass/DataManage/T_PrimaryKey.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/City/TimeStruct.h"
#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/AccelerayedView.h"
#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/UpgradeDestructLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/InstitueLayer/BTNSkill.h"
#include "GameFramework/GameLayer/GameMainLayer/InstitueLayer/InstitueLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Tests/GameFramework/GameLayer/GameMainLayer/CityBuildLayer/CityScreensFixture.h"
#include "Tests/GameFramework/GameLayer/GeneralLayer/ScreenFixture.h"
#include "Tests/Support/CityScreenSession.h"

namespace {

using assetbuilder::ConfigTable;
using assetbuilder::PlistValue;
using testing_support::BodyWriter;

// The colour of a requirement that is met; an unmet one is red. The cost lines work the same way
// with their own colour below.
const engine::Color3B kRequirementColour(197, 197, 146);
const engine::Color3B kCostColour(230, 230, 180);

// Builds one entry of the names table. The third text serves two uses in these tests: the button
// name of a troop technic, and the effect line of 11006 while it has no level yet.
PlistValue named(const char* name, const char* describe, const char* other = "") {
    return PlistValue::dictionary().set("Name", name).set("Describe", describe).set("Other", other);
}

// Gives an empty string when the button has no title or the title is not a text label, so a
// comparison fails instead of reading through null.
std::string title(CCMenuItemButton* button) {
    auto* label = dynamic_cast<engine::LabelTTF*>(button->getTitle());
    return label ? label->getString() : "";
}

// Opens the institute over two small technic tables made for these tests. Buttons are found by
// tag: tab 1 holds technics 11001 to 11006 under tags 11 to 16, and tab t from 2 to 6 holds 11101
// to 11103 of group 5100 + t under tags 3t + 11 to 3t + 13. Tab 3 therefore has tags 20 to 22.
class InstituteScreen : public testing_support::CityScreenSession {
protected:
    std::vector<ConfigTable> extraTables() const override {
        // City technics. 11001: 600 s at level 1 for 1,200 metal, 20 stone, 10 wood and 30 food; level 3 asks for
        // the institute 1, the city level 1 and masonry 1, level 4 one more pair (the town hall 1). 11002 level 1
        // asks for the city level 9. 11006 cuts the wall's silver speed-ups by 2 × level percent.
        ConfigTable interior("L_InteriorData",
                             "id SortId LevelLimit:text SpeedUp UseCoin UseIron UseWood UseStone UseGrain UseUpTime");
        // The columns put wood before stone, while the panel shows stone first. The four costs
        // differ so that a mixed-up order would be noticed.
        interior.row({1, 11001, "", 0, 0, 1200, 10, 20, 30, 600});
        interior.row({2, 11001, "", 0, 0, 1200, 10, 20, 30, 900});
        // The requirement text begins with how many numbers follow, then gives pairs of an id and
        // a level. Here 6 means three pairs; the next row's 8 means four.
        interior.row({3, 11001, "6,1007,1,1000,1,11003,1", 0, 0, 10, 10, 10, 10, 1200});
        interior.row({4, 11001, "8,1007,1,1000,1,11003,1,1001,1", 0, 0, 10, 10, 10, 10, 1200});
        interior.row({1, 11002, "2,1000,9", 0, 0, 10, 10, 10, 10, 300});
        for (int technic : {11003, 11004, 11005})
            interior.row({1, technic, "", 5, 0, 10, 10, 10, 10, 300});
        // Six levels are given although the technic's top is 5, so the top-level test shows that
        // the limit does not come from running out of rows.
        for (int level = 1; level <= 6; ++level)
            interior.row({level, 11006, "", 2 * level, 0, 10, 10, 10, 10, 300});
        // Troop technics of every class: class levels 1 to 7, attack and defence level 1; 600 s each.
        ConfigTable school(
            "L_GraduateSchool",
            "id SortId EffectId PowerUp LevelLimit:text UseCoin UseIron UseWood UseStone UseGrain UseUpTime");
        // Only 11101 gets seven levels. 11102 and 11103 have a single row, which lets a test raise
        // them to 11 and 12 with no rows for those levels.
        for (int group = 5102; group <= 5106; ++group) {
            for (int level = 1; level <= 7; ++level)
                school.row({level, group, 11101, level, "", 0, 10, 10, 10, 10, 600});
            school.row({1, group, 11102, 3, "", 0, 10, 10, 10, 10, 600});
            school.row({1, group, 11103, 3, "", 0, 10, 10, 10, 10, 600});
        }
        return {interior, school};
    }
    void addNames(PlistValue& names) const override {
        // The base names go in first and the ones for this screen are added to them.
        CityScreenSession::addNames(names);
        names.set("1000", named("City", ""));
        names.set("1001", named("Hall", ""));
        names.set("1007", named("Institute", ""));
        names.set("11100", named("Civil", ""));
        const char* classes[] = {"Infantry", "Archers", "Cavalry", "Chariots", "Engines"};
        for (int i = 0; i < 5; ++i)
            names.set(std::to_string(5102 + i), named(classes[i], ""));
        names.set("11001", named("Farming", "More food"));
        names.set("11002", named("Mining", "More metal"));
        names.set("11003", named("Masonry", "Stronger stone"));
        names.set("11006", named("Walls", "Wall speed-ups %d%% to %d%% cheaper", "Cheaper wall speed-ups"));
        names.set("11101", named("Drill", "Class level of %s", " drill"));
        // This text takes a name and a number, unlike the two beside it. A test uses it to see
        // what the panel does with arguments it does not fill.
        names.set("11102", named("Arms", "Attack of %s by %d", " arms"));
        names.set("11103", named("Armour", "Defence of %s", " armour"));
    }
    void SetUp() override {
        CityScreenSession::SetUp();
        // The picture names are SK, the group and the technic run together, such as SK5104 and
        // 11102. They are registered before the city is entered and any screen asks for them.
        for (const char* frame : {"shop_inside_1.png", "shop_inside_2.png", "barr_arc1.png", "barr_arc2.png",
                                  "Institue_lock.png", "SK1110011001.jpg", "SK1110011002.jpg", "SK510411101.jpg",
                                  "SK510411102.jpg"})
            screen_test::addFrame(frame, 40, 40);
        enter();
        // An institute (type 1007) of level 2 on site 6. Its level meets the institute requirement
        // of 1 used in the tables.
        record = build(6, 1007, 2);
        set(5010, 1);
        // Plenty of each resource, so a cost line turns red only where a test lowers one of them.
        for (int r : {5001, 5002, 5003, 5004})
            set(r, 100000);
    }
    // The screen as the bridge opens it: created, added under tag 3 at z 2, its strip built, bound, its first
    // button pressed.
    InstitueLayer* openScreen(bool bind = true) {
        // Tests that start with levels or a running research must set them before this call, since
        // the buttons and the mode are built from the state found here.
        auto* layer = InstitueLayer::create();
        addScreen(layer, kTagInstitueLayer);
        layer->initSkill();
        if (bind) layer->setBuildStruct(record);
        layer->pressFristBTN();
        settle();
        return layer;
    }
    // Writes a button's key as group/technic/level. The level is the one to be researched next, so
    // an untouched technic ends in 1.
    static std::string key(const BTNSkill* button) {
        const T_PrimaryKey* k = button->getSkillKey();
        return std::to_string(k->sortId) + "/" + std::to_string(k->effectId) + "/" + std::to_string(k->level);
    }
    // A button may have no lock sprite at all, and that counts as unlocked just like a hidden one.
    static bool locked(const BTNSkill* button) {
        return button->getLockSprite() && button->getLockSprite()->isVisible();
    }
    static engine::SpriteFrame* frame(const char* name) {
        return engine::SpriteFrameCache::shared()->spriteFrameByName(name);
    }
    // Builds the accepted answer to a research request: group, technic, start time and duration.
    // The values are captured by copy because the writer runs after this function has returned.
    // Starting at the game time leaves the whole duration to run.
    static BodyWriter researchStarted(int group, int technic, int duration) {
        return [=](CommandMessage& m) {
            m.WriteByte(1);
            m.WriteShort(static_cast<short>(group));
            m.WriteShort(static_cast<short>(technic));
            m.WriteString(kGameTimeText);
            m.WriteInt(duration);
        };
    }
    // There is one research for the whole city, so both numbers after the type are 0. The result
    // is null once no research runs, and tests use that to see it end.
    static TimeStruct* researchTimer(CCPlayerSceneData* model) {
        return model->GetBuildTimeByTag(TimeType_Research, 0, 0);
    }

    // The institute's record made in SetUp and bound to the screen. The fixture does not own it,
    // and a demolition deletes it, so it must not be read after that.
    BuildStruct* record = nullptr;
};

TEST_F(InstituteScreen, OpensOnTheFirstTabWithItsFirstTechnicAndItsPanel) {
    InstitueLayer* layer = openScreen();
    EXPECT_EQ(screen(kTagInstitueLayer), layer);
    EXPECT_EQ(layer->getZOrder(), 2);
    EXPECT_EQ(layer->getUpgradeLayer()->getPosition(), engine::Point(0, 170));
    EXPECT_EQ(layer->getUpgradeLayer()->getBuildStruct(), record);
    const char* tabs[] = {"Civil", "Infantry", "Archers", "Cavalry", "Chariots", "Engines"};
    for (int tab = 1; tab <= 6; ++tab)
        EXPECT_EQ(title(layer->getTabButton(tab)), tabs[tab - 1]);
    // The shown tab's button is disabled to look pressed, and so a second tap on it has no effect.
    EXPECT_FALSE(layer->getTabButton(1)->isEnabled()) << "the shown tab";
    EXPECT_TRUE(layer->getTabButton(2)->isEnabled());

    // Tag 11 maps to technic 10990 + 11 = 11001, and each button stands 65 further right than the
    // last, from 8 for tag 11 to 333 for tag 16.
    for (int tag = 11; tag <= 16; ++tag) {
        BTNSkill* button = layer->skillButton(tag);
        ASSERT_NE(button, nullptr) << tag;
        EXPECT_EQ(key(button), "11100/" + std::to_string(10990 + tag) + "/1");
        EXPECT_EQ(button->getPosition(), engine::Point(8 + 65 * (tag - 11), 0));
    }
    BTNSkill* first = layer->skillButton(11);
    EXPECT_EQ(layer->getSelectedSkill(), first);
    EXPECT_EQ(first->getLevelLabel()->getString(), "Lv0→Lv1");
    EXPECT_EQ(first->getNameLabel()->getString(), "Farming");
    EXPECT_FALSE(locked(first));
    EXPECT_EQ(title(layer->getActionButton()), "研究");
    EXPECT_TRUE(layer->getActionButton()->isEnabled());
    EXPECT_EQ(layer->getTimeTitleLabel()->getString(), "研究耗时");
    EXPECT_EQ(layer->getTimeLabel()->getString(), "00:10:00");
    EXPECT_EQ(layer->getEffectLabel()->getString(), "More food");
    // The order on the panel is metal, stone, wood, food and coins. The first value also checks
    // the thousands separator.
    const char* costs[] = {"1,200", "20", "10", "30", "0"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(layer->getCostLabel(i)->getString(), costs[i]) << i;
        EXPECT_EQ(layer->getCostLabel(i)->getColor(), kCostColour) << i;
    }
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(layer->getConditionLabel(i)->isVisible()) << "no requirement";
    EXPECT_EQ(layer->getSkillSprite()->displayFrame(), frame("SK1110011001.jpg"));

    set(5262, 20); // research speed +20 %: 600 s become 500 s
    // The time is worked out when a technic is selected, so another button is pressed and then the
    // first again to refill the panel. With +20 %, 600 × 100 / 120 is 500 s, or 00:08:20.
    layer->skillButton(12)->btnCallBack(nullptr);
    layer->skillButton(11)->btnCallBack(nullptr);
    EXPECT_EQ(layer->getTimeLabel()->getString(), "00:08:20");
    set(5262, -100); // a speed that would divide by zero
    layer->skillButton(12)->btnCallBack(nullptr);
    layer->skillButton(11)->btnCallBack(nullptr);
    // At -100 % the divisor is zero. The longest time an int can hold is shown instead, as a
    // research that would never end.
    EXPECT_EQ(layer->getTimeLabel()->getString(), ConvertSecondToTime(INT_MAX));
}

TEST_F(InstituteScreen, TabsMakeTheirButtonsOnceAndSelectTheirFirstThenTheirSecondTechnic) {
    InstitueLayer* layer = openScreen();
    tap(layer->getTabButton(3));
    EXPECT_EQ(layer->getCurTab(), 3);
    EXPECT_EQ(layer->getSelectedSkill(), layer->skillButton(20));
    EXPECT_EQ(key(layer->skillButton(20)), "5103/11101/1");
    // The %s of the description is filled with the class name of the group, here Archers for 5103.
    EXPECT_EQ(layer->getEffectLabel()->getString(), "Class level of Archers");
    EXPECT_EQ(layer->skillButton(21)->getNameLabel()->getString(), " arms");
    EXPECT_FALSE(layer->skillButton(11)->isVisible());
    EXPECT_FALSE(layer->getTabButton(3)->isEnabled());
    EXPECT_TRUE(layer->getTabButton(1)->isEnabled());

    // Kept to compare after the tab has been left and shown again: the same pointer means the
    // button was hidden and reused, not made anew.
    BTNSkill* made = layer->skillButton(20);
    tap(layer->getTabButton(1));
    EXPECT_EQ(layer->getSelectedSkill(), layer->skillButton(11));
    EXPECT_FALSE(made->isVisible());
    tap(layer->getTabButton(3));
    EXPECT_EQ(layer->skillButton(20), made) << "made once";
    EXPECT_EQ(layer->getSelectedSkill(), layer->skillButton(21)) << "a tab shown again selects its second technic";
    EXPECT_EQ(layer->getEffectLabel()->getString(), "Attack of %s by %d") << "a description that takes other "
                                                                             "arguments is shown as it stands";
    tap(layer->getTabButton(3));
    EXPECT_EQ(layer->getSelectedSkill(), layer->skillButton(21)) << "the shown tab's button does nothing";

    // Brings up the tabs not yet visited, so that all the troop buttons exist. Tab 6 comes last,
    // which is why only its buttons are visible in the loop below.
    for (int tab : {2, 4, 5, 6})
        layer->virPressTab(tab);
    for (int tab = 2; tab <= 6; ++tab)
        for (int technic : {11101, 11102, 11103}) {
            // The tag worked back from tab and technic: tab 2 with 11101 gives 6 + 11101 - 11090 =
            // 17, and tab 6 with 11103 gives 31.
            BTNSkill* button = layer->skillButton(3 * tab + technic - 11090);
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(key(button), std::to_string(5100 + tab) + "/" + std::to_string(technic) + "/1");
            EXPECT_EQ(button->isVisible(), tab == 6);
        }
}

TEST_F(InstituteScreen, TechnicsAtTheirTopShowTheirTopLineALockAndADisabledActionButton) {
    // The levels are set before the screen opens, so the buttons pick them up as they are made and
    // need no resetUI.
    research(5102, 11101, 7);   // research rows up to level 7
    research(11100, 11006, 5);  // 11006 stops at 5
    research(5103, 11102, 12);  // no building-level rows of 11102: the top is 12
    research(5103, 11103, 11);
    InstitueLayer* layer = openScreen();
    // Three technics stand at their top and one stands a single level below it. The last one
    // proves that 11 of 12 still offers the next level, unlocked and open to research.
    struct Case {
        int tab, tag;
        const char* line;
        bool top;
    } cases[] = {
        {2, 17, "最高级Lv7", true},
        {1, 16, "最高级Lv5", true},
        {3, 21, "最高级Lv12", true},
        {3, 22, "Lv11→Lv12", false},
    };
    for (const Case& c : cases) {
        layer->virPressTab(c.tab);
        BTNSkill* button = layer->skillButton(c.tag);
        button->btnCallBack(nullptr);
        EXPECT_EQ(button->getLevelLabel()->getString(), c.line) << c.tag;
        EXPECT_EQ(locked(button), c.top) << c.tag;
        EXPECT_EQ(button->getIsCanIntitue(), !c.top) << c.tag;
        EXPECT_EQ(layer->getActionButton()->isEnabled(), !c.top) << c.tag;
    }
    layer->virPressTab(1);
    layer->skillButton(16)->btnCallBack(nullptr);
    // At the top there is no next level to compare with, so the line names the present cut alone:
    // 2 × 5 = 10 percent.
    EXPECT_EQ(layer->getEffectLabel()->getString(), "当前减少城防加速银币消耗10%");

    // 11006 below its top: the description with the cut of the level before and of the level.
    research(11100, 11006, 2);
    // A changed level does not reach an existing button by itself. resetUI makes it read the level
    // again, and pressing it then refills the panel.
    layer->skillButton(16)->resetUI();
    layer->skillButton(16)->btnCallBack(nullptr);
    // The technic is at level 2 and the next is 3, so the two numbers are 2 × 2 = 4 and 2 × 3 = 6.
    EXPECT_EQ(layer->getEffectLabel()->getString(), "Wall speed-ups 4% to 6% cheaper");
    EXPECT_EQ(layer->skillButton(16)->getLevelLabel()->getString(), "Lv2→Lv3");
    // At level 0 there is no earlier cut to name, so the entry's other text is shown in place of
    // the one with two numbers.
    research(11100, 11006, 0);
    layer->skillButton(16)->resetUI();
    layer->skillButton(16)->btnCallBack(nullptr);
    EXPECT_EQ(layer->getEffectLabel()->getString(), "Cheaper wall speed-ups");
}

TEST_F(InstituteScreen, RequirementLinesShowWhatIsMetAndCostLinesWhatIsShort) {
    InstitueLayer* layer = openScreen();
    layer->skillButton(12)->btnCallBack(nullptr); // 11002: city level 9, which the city lacks
    EXPECT_EQ(layer->getConditionLabel(0)->getString(), "City Lv9");
    EXPECT_EQ(layer->getConditionLabel(0)->getColor(), engine::colors::red());
    EXPECT_TRUE(layer->getConditionLabel(0)->isVisible());
    EXPECT_FALSE(layer->getConditionLabel(1)->isVisible());
    EXPECT_FALSE(layer->getConditionLabel(2)->isVisible());
    // Every cost is 10 against 100,000 held, so a missing requirement alone is enough to lock the
    // technic.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(layer->getCostLabel(i)->getColor(), kCostColour) << i;
    EXPECT_TRUE(locked(layer->skillButton(12)));
    EXPECT_FALSE(layer->getActionButton()->isEnabled());
    // Tapping the disabled button must send nothing to the server.
    tap(layer->getActionButton());
    EXPECT_TRUE(testing_support::sentCommands().empty());

    // Level 3 of 11001: three pairs, of which masonry 1 is missing; food short.
    research(11100, 11001, 2);
    set(5001, 5);
    layer->skillButton(11)->resetUI();
    layer->skillButton(11)->btnCallBack(nullptr);
    const char* lines[] = {"Institute Lv1", "City Lv1", "Masonry Lv1"};
    // The institute (2) and the city (1) reach the level 1 asked of them; masonry has not been
    // researched, so only the third line is red.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(layer->getConditionLabel(i)->getString(), lines[i]);
        EXPECT_EQ(layer->getConditionLabel(i)->getColor(), i == 2 ? engine::colors::red() : kRequirementColour);
    }
    // Food was lowered to 5 and the level costs 10. Only that line turns red, since each cost is
    // judged separately.
    EXPECT_EQ(layer->getCostLabel(3)->getColor(), engine::colors::red()) << "food";
    EXPECT_EQ(layer->getCostLabel(0)->getColor(), kCostColour);
    EXPECT_TRUE(layer->skillButton(12) != layer->getSelectedSkill());
    EXPECT_TRUE(layer->skillButton(12)->getButton()->isEnabled()) << "the previous selection is let go";

    // Level 4: a fourth pair goes into the third line.
    research(11100, 11001, 3);
    layer->skillButton(11)->resetUI();
    layer->skillButton(11)->btnCallBack(nullptr);
    EXPECT_EQ(layer->getConditionLabel(2)->getString(), "Hall Lv1");
}

TEST_F(InstituteScreen, AResearchIsSentAnsweredCountedDownAndEnds) {
    // With level 1 done, the panel offers level 2, whose 900 seconds read as 00:15:00.
    research(11100, 11001, 1);
    InstitueLayer* layer = openScreen();
    EXPECT_EQ(layer->getTimeLabel()->getString(), "00:15:00");
    tap(layer->getActionButton());
    const std::vector<testing_support::SentCommand> sent = testing_support::sentCommands();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name(), "4104/13");
    // Little-endian numbers: F9 2A is 0x2AF9 = 11001, the technic, and 5C 2B is 0x2B5C = 11100,
    // the group. The request puts the technic first, while the answer puts the group first.
    EXPECT_EQ(sent[0].body, (std::vector<unsigned char>{0xF5, 0x01, 0, 0, 0xF9, 0x2A, 0x5C, 0x2B}));
    EXPECT_TRUE(busy());
    EXPECT_EQ(title(layer->getActionButton()), "研究") << "the mode changes with the answer";

    // Only this answer starts the research: it ends the waiting, turns the action button into the
    // speed-up button and creates the timer read below.
    reply(14, researchStarted(11100, 11001, 900));
    EXPECT_FALSE(busy());
    EXPECT_EQ(title(layer->getActionButton()), "加速");
    EXPECT_TRUE(layer->isStudying());
    nextGameSecond();
    TimeStruct* timer = researchTimer(city);
    ASSERT_NE(timer, nullptr);
    EXPECT_LT(timer->remaining, 900);
    // The label must show what the model's timer has left and not a count of its own, so it is
    // compared with the timer rather than with a fixed text.
    EXPECT_EQ(layer->getTimeLabel()->getString(), ConvertSecondToTime(timer->remaining));
    EXPECT_EQ(layer->getTimeTitleLabel()->getString(), "研究耗时") << "the caption keeps its text";

    // Shortens the wait: with one second left, the next game second ends the research.
    timer->remaining = 1;
    nextGameSecond();
    // The end shows in several places at once: the timer is gone, the screen is back in research
    // mode, and the button has moved on to Lv2→Lv3 with its technic still selected.
    EXPECT_EQ(researchTimer(city), nullptr);
    EXPECT_FALSE(layer->isStudying());
    EXPECT_EQ(title(layer->getActionButton()), "研究");
    EXPECT_EQ(layer->skillButton(11)->getLevelLabel()->getString(), "Lv2→Lv3");
    EXPECT_EQ(layer->getSelectedSkill(), layer->skillButton(11));
    EXPECT_EQ(layer->getConditionLabel(2)->getString(), "Masonry Lv1") << "the panel refilled for level 3";
}

TEST_F(InstituteScreen, OpeningDuringAResearchKeepsShowingIt) {
    // Group 5104 belongs to tab 4, so technic 11102 has tag 3 × 4 + 12 = 24. The timer exists
    // before the screen opens, as when a player comes back during a research.
    addTimer(TimeType_Research, 5104, 11102, 0, 0, 0, 600);
    InstitueLayer* layer = openScreen();
    // The button of the running research is made although its tab has not been opened. It stays
    // hidden while tab 1 and its first technic are shown as usual.
    EXPECT_EQ(layer->getStudySkill(), layer->skillButton(24));
    EXPECT_EQ(layer->getCurTab(), 1);
    EXPECT_EQ(layer->getSelectedSkill(), layer->skillButton(11));
    EXPECT_FALSE(layer->skillButton(24)->isVisible());
    EXPECT_EQ(title(layer->getActionButton()), "加速");
    EXPECT_TRUE(layer->getActionButton()->isEnabled());
    EXPECT_EQ(layer->getTimeTitleLabel()->getString(), "剩余时间");
    EXPECT_EQ(layer->getSkillSprite()->displayFrame(), frame("SK510411102.jpg"));
    nextGameSecond();
    EXPECT_EQ(layer->getTimeLabel()->getString(), ConvertSecondToTime(researchTimer(city)->remaining));
    // 00:10:00 is also the selected technic's own research time, so this tells the countdown from
    // a panel that was merely filled for the selection.
    EXPECT_NE(layer->getTimeLabel()->getString(), "00:10:00");
    layer->skillButton(12)->btnCallBack(nullptr);
    EXPECT_EQ(layer->getSkillSprite()->displayFrame(), frame("SK510411102.jpg")) << "selection leaves the research";
}

TEST_F(InstituteScreen, TheSpeedUpOpensThePopupWhileTheTimerRunsAndOtherwiseReturnsToResearch) {
    addTimer(TimeType_Research, 11100, 11003, 0, 0, 0, 600);
    InstitueLayer* layer = openScreen();
    // Counts the speed-up popups among the scene's children, skipping children of other types, and
    // checks the height of each one found.
    auto popups = [] {
        int n = 0;
        engine::Array* children = GeneralLayerManager::getInstance()->getCurrScene()->getChildren();
        for (unsigned i = 0; children && i < children->count(); ++i)
            if (auto* popup = children->at<AccelerayedView>(i)) {
                EXPECT_EQ(popup->getZOrder(), InstitueLayer::kSpeedUpZ);
                ++n;
            }
        return n;
    };
    tap(layer->getActionButton());
    EXPECT_EQ(popups(), 1);

    reply(19, [](CommandMessage& m) { m.WriteByte(1); }); // the research cancelled
    nextGameSecond();
    EXPECT_TRUE(layer->isStudying()) << "a cancelled research leaves the level as it was";
    // The timer is gone but the screen is still in speed-up mode. Pressing the button now has
    // nothing to speed up, so it returns the screen to research mode.
    layer->btnAccelarateCallBack(nullptr);
    EXPECT_FALSE(layer->isStudying());
    EXPECT_EQ(title(layer->getActionButton()), "研究");
    // The popup from the first tap is still in the scene, so the count stays at 1 when no second
    // one is opened.
    EXPECT_EQ(popups(), 1) << "no second popup";
}

TEST_F(InstituteScreen, RefreshesWaitForTheRecordAndFollowTheInstitutesLevel) {
    InstitueLayer* unbound = openScreen(false);
    addTimer(TimeType_Research, 11100, 11001, 0, 0, 0, 600);
    // Research mode is started by hand while no record is bound. The game second that follows must
    // leave the label at the technic's own 600 s.
    unbound->StartInstitueUI();
    nextGameSecond();
    EXPECT_EQ(unbound->getTimeLabel()->getString(), "00:10:00") << "no refresh before the record is bound";
    // The first screen and its timer are both removed, so the second one opens in research mode
    // with nothing counting down.
    GeneralLayerManager::getInstance()->closeLayer(unbound, true);
    city->RemoveBuildTime(researchTimer(city));

    InstitueLayer* layer = openScreen();
    BTNSkill* mining = layer->skillButton(12);
    EXPECT_TRUE(locked(mining));
    set(5010, 9);
    nextGameSecond();
    // The city now meets the level 9 that mining asks for, but the lock is judged again only when
    // the institute's own level changes, not on each second.
    EXPECT_TRUE(locked(mining)) << "nothing re-evaluates it yet";
    // The record is changed directly from 2 to 3. The next game second notices the difference and
    // judges the locks again.
    record->level = 3;
    nextGameSecond();
    EXPECT_FALSE(locked(mining)) << "the institute's level changed";
}

// A demolition asked for before the screen opened lands while it is open: the screen, counting its research down
// each second while the institute stands, closes at the next game second, before its header panel reads the
// deleted record.
TEST_F(InstituteScreen, TheScreenClosesOnceItsBuildingIsDemolished) {
    // A running research gives the screen something to refresh each second, so it is at work on
    // the record when the demolition lands.
    addTimer(TimeType_Research, 5104, 11102, 0, 0, 0, 600);
    // The screen is opened inside the callback, while the demolition is pending. The checks there
    // run with the building still standing, and those after the call run once it is gone.
    demolitionLandsUnder(6, [this] {
        InstitueLayer* layer = openScreen();
        nextGameSecond();
        EXPECT_EQ(layer->getTimeLabel()->getString(), ConvertSecondToTime(researchTimer(city)->remaining));
        EXPECT_NE(layer->getTimeLabel()->getString(), "00:00:00") << "refreshed while the institute stands";
        EXPECT_EQ(layer->getBuildStruct(), record);
    });
    EXPECT_EQ(screen(kTagInstitueLayer), nullptr);
    // The log line shows that the screen closed because it found its building gone, and not for
    // some other reason.
    EXPECT_TRUE(log->contains("InstitueLayer::Update: building 1007 on site 6 is gone, the screen closes"));
}

TEST_F(InstituteScreen, TheGuideIsOfferedItsStepsAndTheCloseButtonClicksAtTheEndOfTheSlide) {
    auto* spy = new city_screens::StepSpy();
    spy->init();
    // The guide is a global pointer, so the spy must be in place before the screen opens to catch
    // the steps offered along the way.
    NoviceGuide::instance = spy;
    research(11100, 11001, 0);
    InstitueLayer* layer = openScreen();
    tap(layer->getTabButton(2));
    tap(layer->getTabButton(1));
    tap(layer->getActionButton());
    reply(14, researchStarted(11100, 11001, 600));
    tap(layer->getActionButton());
    // Five taps and one answer offer exactly three steps, in this order. Comparing the whole list
    // also catches a step offered twice.
    EXPECT_EQ(spy->steps, (std::vector<int>{26, 27, 28}));

    // The taps above made sounds too. They are cleared so that only the closing is heard.
    clearSounds();
    // Closing starts a slide and returns at once. Until the slide ends the screen is still
    // registered and silent; after settling it is gone, has clicked once and has offered step 30.
    layer->removeView();
    EXPECT_TRUE(sounds().empty()) << "no click before the slide ends";
    EXPECT_EQ(screen(kTagInstitueLayer), layer);
    settle();
    EXPECT_EQ(screen(kTagInstitueLayer), nullptr);
    EXPECT_EQ(sounds(), std::vector<std::string>{"Sound_Android/click.ogg"});
    EXPECT_EQ(spy->steps.back(), 30);
    // The global pointer is reset before the spy is released, or later code would reach a deleted
    // object through it.
    NoviceGuide::instance = nullptr;
    spy->release();
}

} // namespace
