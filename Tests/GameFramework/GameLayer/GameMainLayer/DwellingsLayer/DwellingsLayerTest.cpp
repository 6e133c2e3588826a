// The dwellings' screen in the city: the population against its cap as numbers and two bars, working and idle
// people, the growth and its state, the refresh once a game second, closing and touches.
#include <gtest/gtest.h>

#include <string>

#include "Engine/Array.h"
#include "Engine/Director.h"
#include "Engine/NodeDump.h"
#include "Engine/Sprite.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/UpgradeDestructLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/DwellingsLayer/DwellingsLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Tests/Support/CityScreenSession.h"

namespace {

// The dumped lines of the screen's direct children that show a text or a picture.
std::string texts(engine::Node* layer) {
    // Only the layer's direct children are walked, in child order, so a label nested deeper, such
    // as the description in the header panel, does not appear. The line break after each text lets
    // a test pin where a line ends.
    std::string out;
    for (engine::Object* child : *layer->getChildren())
        if (auto* label = dynamic_cast<engine::LabelTTF*>(child)) out += label->getString() + "\n";
    return out;
}

// Each test starts from one finished setup: record is a building of kind 1003 at level 2 on site
// 3, the record openScreen binds the screen to.
class DwellingsScreen : public testing_support::CityScreenSession {
protected:
    void SetUp() override {
        CityScreenSession::SetUp();
        enter();
        record = build(3, 1003, 2);
    }
    // Property 5007 holds the population, 5009 the working people, 5201 the cap and 5250 the
    // hourly growth. Tests call this before opening, since the screen draws its first numbers from
    // these values; the doubles let a case pass fractions and values out of range.
    void people(double population, double working, double cap, double growth) {
        set(5007, population);
        set(5009, working);
        set(5201, cap);
        set(5250, growth);
    }
    DwellingsLayer* openScreen() { return open<DwellingsLayer>(kTagDwellingsLayer, record); }
    // A picture is found by its frame name and its exact position together, so a bar with the
    // right scale in the wrong place counts as missing and gives nullptr.
    static engine::Sprite* spriteAt(DwellingsLayer* layer, const char* frame, const engine::Point& at) {
        for (engine::Object* child : *layer->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            // The second cast rules out labels, which may pass as sprites too, so only plain
            // pictures are compared.
            if (sprite && !dynamic_cast<engine::LabelTTF*>(child) && sprite->getResourceName() == frame &&
                sprite->getPosition() == at)
                return sprite;
        }
        return nullptr;
    }

    BuildStruct* record = nullptr;
};

TEST_F(DwellingsScreen, ShowsThePeopleAgainstTheCapWithBarsOfTheirShare) {
    people(450, 300, 600, 12);
    DwellingsLayer* layer = openScreen();
    EXPECT_EQ(screen(kTagDwellingsLayer), layer);
    EXPECT_EQ(layer->getZOrder(), 2);
    EXPECT_EQ(layer->getPosition(), engine::Point(240, 160)) << "slid in to the centre";
    // Comparing the whole string fixes the order of the lines as well as their words; the idle
    // figure is derived, 450 - 300 = 150.
    EXPECT_EQ(texts(layer), "Dwellings\n人口\n450 / 600\n工作人口 : 300\n空闲人口 : 150\n增长\n每小时增加人口:12\n"
                            "The people of the city\n");

    // A bar's length is its share of the cap times 360: 300 / 600 gives 180 points and 150 / 600
    // gives 90. Scales of 6 and 3 mean 30 points to one unit of scale. The idle bar starts one
    // point after the working bar ends, 55 + 180 + 1 = 236.
    engine::Sprite* working = spriteAt(layer, "dwe_working.png", engine::Point(55, 107));
    engine::Sprite* idle = spriteAt(layer, "dwe_idle.png", engine::Point(236, 107));
    ASSERT_NE(working, nullptr);
    ASSERT_NE(idle, nullptr);
    EXPECT_FLOAT_EQ(working->getScaleX(), 6) << "180 of 360";
    EXPECT_FLOAT_EQ(idle->getScaleX(), 3) << "90 of 360, one unit after the working bar";
    // The growing picture is expected because 450 is below the cap of 600.
    EXPECT_NE(spriteAt(layer, "dwe_increase.png", engine::Point(230, 80)), nullptr);

    UpgradeDestructLayer* panel = layer->getUpgradeLayer();
    EXPECT_EQ(panel->getPosition(), engine::Point(0, 169));
    EXPECT_EQ(panel->getOwnerId(), 1003);
    EXPECT_EQ(panel->getOwner(), layer);
    EXPECT_EQ(panel->getBuildStruct(), record);
    EXPECT_EQ(panel->getDescribeLabel()->getString(), "Dwellings 2 house 2000 people, at most level 20");
}

TEST_F(DwellingsScreen, ThePopulationIsHeldWithinTheCapAndTheWorkingWithinThePopulation) {
    // The population is held between 0 and the cap first, then the working people are held to that
    // result, and the idle people are the difference: 700 and 650 under a cap of 600 become 600,
    // 600 and 0. Fractions are cut, so 599.9 shows as 599. The state depends on whether the cap is
    // reached, not on the growth, which is 0 in each case. In the last row 5 + 2147483648 exceeds
    // an int and stops at 2147483647.
    const struct {
        double population, working, cap;
        const char* line;
        const char* workingLine;
        const char* idleLine;
        const char* state;
        const char* frame;
    } cases[] = {
        {700, 650, 600, "600 / 600", "工作人口 : 600", "空闲人口 : 0", "稳定", "dwe_stable.png"},
        {600, 100, 600, "600 / 600", "工作人口 : 100", "空闲人口 : 500", "稳定", "dwe_stable.png"},
        {-20, 0, 600, "0 / 600", "工作人口 : 0", "空闲人口 : 0", "增长", "dwe_increase.png"},
        {599.9, 0.7, 600, "599 / 600", "工作人口 : 0", "空闲人口 : 599", "增长", "dwe_increase.png"},
        // A working population from the server far below 0: the idle people are held at the int's limit.
        {5, -2147483648.0, 600, "5 / 600", "工作人口 : -2147483648", "空闲人口 : 2147483647", "增长",
         "dwe_increase.png"},
    };
    for (const auto& c : cases) {
        people(c.population, c.working, c.cap, 0);
        DwellingsLayer* layer = openScreen();
        const std::string shown = texts(layer);
        // The added line break keeps a shorter number from matching the start of a longer one, as
        // 10 would match within 100.
        for (const char* text : {c.line, c.workingLine, c.idleLine, c.state})
            EXPECT_NE(shown.find(std::string(text) + "\n"), std::string::npos) << c.population << " " << text;
        EXPECT_NE(spriteAt(layer, c.frame, engine::Point(230, 80)), nullptr) << c.population;
        layer->closeButtonCallBack();
    }
}

TEST_F(DwellingsScreen, ACapOfZeroLeavesBothBarsEmpty) {
    people(0, 0, 0, 0);
    DwellingsLayer* layer = openScreen();
    // A cap of zero gives a length of 0 instead of a division by zero, while 1 of 3 gives a third
    // of 360.
    EXPECT_EQ(layer->lengthOfPopulation(10, 0), 0);
    EXPECT_FLOAT_EQ(layer->lengthOfPopulation(1, 3), 120);
    EXPECT_FLOAT_EQ(spriteAt(layer, "dwe_working.png", engine::Point(55, 107))->getScaleX(), 0);
    // With an empty working bar the idle bar starts at 55 + 0 + 1 = 56.
    EXPECT_FLOAT_EQ(spriteAt(layer, "dwe_idle.png", engine::Point(56, 107))->getScaleX(), 0);
}

TEST_F(DwellingsScreen, AChangeShowsWithinAGameSecondAndNoChangeDrawsNothingNew) {
    people(450, 300, 600, 12);
    DwellingsLayer* layer = openScreen();
    // The dump covers the screen's node tree, so an equal dump after the tick shows that unchanged
    // values leave the drawing as it was.
    const std::string before = engine::NodeDump::dump(layer);
    nextGameSecond();
    EXPECT_EQ(engine::NodeDump::dump(layer), before);

    set(5009, 400);
    nextGameSecond();
    const std::string shown = texts(layer);
    EXPECT_NE(shown.find("工作人口 : 400\n"), std::string::npos);
    EXPECT_NE(shown.find("空闲人口 : 50\n"), std::string::npos);
    // With 400 at work the working bar is 400 / 600 * 360 = 240 long, so the idle bar moves to 55
    // + 240 + 1 = 296 and shrinks to 50 / 600 * 360 = 30 points, a scale of 1.
    EXPECT_FLOAT_EQ(spriteAt(layer, "dwe_idle.png", engine::Point(296, 107))->getScaleX(), 1);
}

TEST_F(DwellingsScreen, SlidesInSwallowsEveryTouchAndClosesWithTheClickAndTheSlide) {
    people(450, 300, 600, 12);
    // The screen is put up by hand instead of through openScreen, so that its place left of the
    // centre can be checked before settle() lets the slide finish.
    DwellingsLayer* layer = DwellingsLayer::create();
    addScreen(layer, kTagDwellingsLayer);
    layer->setBuildStruct(record);
    EXPECT_EQ(layer->getPosition(), engine::Point(-300, 160));
    EXPECT_EQ(layer->getContentSize(), engine::Size(480, 320));
    settle();
    EXPECT_EQ(layer->getPosition(), engine::Point(240, 160));
    int priority = 0;
    bool swallows = false;
    ASSERT_TRUE(engine::Director::shared()->getTouchDispatcher()->findTargeted(layer, &priority, &swallows));
    EXPECT_EQ(priority, -128);
    EXPECT_TRUE(swallows);

    clearSounds();
    driver->tap(engine::Point(466, 264)); // the close button, the screen being centred on the design screen
    EXPECT_EQ(sounds(), std::vector<std::string>{"Sound_Android/click.ogg"});
    // The click only starts the way out: the screen keeps its tag until the slide is over, and the
    // lookup gives nullptr only after settle().
    EXPECT_EQ(screen(kTagDwellingsLayer), layer) << "sliding out";
    settle();
    EXPECT_EQ(screen(kTagDwellingsLayer), nullptr);
}

// A demolition asked for before the screen opened lands while it is open: the screen, refreshed each second while
// the dwellings stand, closes at the next game second, before its header panel reads the deleted record.
TEST_F(DwellingsScreen, TheScreenClosesOnceItsBuildingIsDemolished) {
    people(450, 300, 600, 12);
    // The steps inside run while the building still stands. They show that the refresh works and
    // the record is bound, so the later closing can be put down to the demolition.
    demolitionLandsUnder(3, [this] {
        DwellingsLayer* layer = openScreen();
        set(5009, 400);
        nextGameSecond();
        EXPECT_NE(texts(layer).find("工作人口 : 400\n"), std::string::npos) << "refreshed while the dwellings stand";
        EXPECT_EQ(layer->getBuildStruct(), record);
    });
    EXPECT_EQ(screen(kTagDwellingsLayer), nullptr);
    EXPECT_TRUE(log->contains("DwellingsLayer::Update: building 1003 on site 3 is gone, the screen closes"));
}

TEST_F(DwellingsScreen, ASecondRecordRebindsTheOpenScreen) {
    people(450, 300, 600, 12);
    DwellingsLayer* layer = openScreen();
    // The second record differs in site and level, so the description changing from level 2 to
    // level 3 shows that the header panel was bound anew as well.
    BuildStruct* other = build(4, 1003, 3);
    layer->setBuildStruct(other);
    EXPECT_EQ(layer->getBuildStruct(), other);
    EXPECT_EQ(layer->getUpgradeLayer()->getDescribeLabel()->getString(),
              "Dwellings 3 house 3000 people, at most level 20");
    EXPECT_EQ(texts(layer).find("Dwellings\n"), 0u) << "one title";
}

} // namespace
