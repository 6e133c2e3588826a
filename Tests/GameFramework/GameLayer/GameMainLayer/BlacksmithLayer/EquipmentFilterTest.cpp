// The equipment filter list: its two modes and their choices, the layout of the choices, a choice calling back
// and closing the list, touches inside and outside, and what the filtering tabs do with a choice.
#include <gtest/gtest.h>

#include "Engine/LabelTTF.h"
#include "Engine/MenuItem.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BKSSelectLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "Tests/GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BlacksmithTabSession.h"

namespace blacksmith_tabs {
namespace {

// Records the buttons a list calls back with.
class ChoiceLog : public engine::Object {
public:
    // A null sender, or one that is not a node, is logged as -100. No button in these tests has
    // that tag, so a wrong callback shows up in the comparison instead of being lost.
    void chosen(engine::Object* sender) {
        auto* node = dynamic_cast<engine::Node*>(sender);
        tags.push_back(node ? node->getTag() : -100);
    }
    // One entry per call, in call order, so a choice reported twice would show as two entries.
    std::vector<int> tags;
};

class EquipmentFilter : public BlacksmithTabSession {
protected:
    BKSSelectLayer* openList(int type) {
        BKSSelectLayer* list = BKSSelectLayer::createLayerWithType(type);
        // The anchor is the middle of the list, so this is its centre: 100 by 170 around (240,
        // 160) gives the span that the touch tests count on.
        list->setPosition(240, 160);
        // The target is a member of the fixture, so it exists for as long as a test's list may
        // call it.
        list->setbtnselectorandtarget(&log, engine::menuSelector(&ChoiceLog::chosen));
        GeneralLayerManager::getInstance()->AddLayerToCurScene(list, 10, 300);
        settle();
        // Sounds made while opening are dropped, so a test hears only what its own touches cause.
        clearSounds();
        return list;
    }
    static std::string titleOf(CCMenuItemButton* button) {
        // A missing button or a title of another type gives "?", which no test expects, so the
        // check fails with readable text instead of going through a null pointer.
        auto* title = dynamic_cast<engine::LabelTTF*>(button ? button->getTitle() : nullptr);
        return title ? title->getString() : std::string("?");
    }
    ChoiceLog log;
};

TEST_F(EquipmentFilter, HolderModeOffersTheBackpackAndTheLordWhateverTheLevel) {
    for (double level : {1.0, 45.0, 99.0}) {
        // Set before the list is created, because the choices are made at creation. The same two
        // choices at 1, 45 and 99 show that this mode ignores the level.
        lord->SetPlayerProperty(OperateType_Set, 5301, level);
        engine::RefPtr<BKSSelectLayer> list(BKSSelectLayer::createLayerWithType(BKSSelectLayer::kHolderMode));
        ASSERT_EQ(list->getChoiceCount(), 2) << "level " << level;
        EXPECT_EQ(titleOf(list->choiceButton(0)), "背包");
        EXPECT_EQ(titleOf(list->choiceButton(1)), "Aldric");
        EXPECT_EQ(list->choiceButton(0)->getTag(), 0);
        // The tags identify a choice to whoever is called back: 0 for the backpack and 1 for the
        // lord, the same numbers that applyHolderChoice() takes.
        EXPECT_EQ(list->choiceButton(1)->getTag(), 1);
        // An index just past the last choice gives null, so callers can probe for the end of the
        // list.
        EXPECT_EQ(list->choiceButton(2), nullptr);
    }
}

TEST_F(EquipmentFilter, ChoicesAreCellsRunningDownFromTheTopWithTheirMenusAtMinus131) {
    BKSSelectLayer* list = openList(BKSSelectLayer::kHolderMode);
    EXPECT_EQ(list->getContentSize(), engine::Size(100, 170));
    EXPECT_EQ(list->getAnchorPoint(), engine::Point(0.5f, 0.5f));
    EXPECT_FALSE(list->isIgnoreAnchorPointForPosition());
    for (int i = 0; i < 2; ++i) {
        CCMenuItemButton* button = list->choiceButton(i);
        ASSERT_NE(button, nullptr);
        // The button sits in a menu and the menu in its cell, so the cell is two parents up.
        engine::Node* cell = button->getParent()->getParent();
        EXPECT_EQ(cell->getContentSize(), engine::Size(100, 34));
        // The corners count down from the list's height: 170 for the first choice, 170 - 34 = 136
        // for the second. Five cells of 34 fill the 170 exactly, which matches the limit of five
        // choices in level mode.
        EXPECT_EQ(cell->getPosition(), engine::Point(0, 170 - 34 * i)) << "top-left corner of choice " << i;
        EXPECT_EQ(cell->getAnchorPoint(), engine::Point(0, 1));
        // The centre of a 100 by 34 cell.
        EXPECT_EQ(button->getPosition(), engine::Point(50, 17));
        auto* menu = dynamic_cast<CCMenuManage*>(button->getParent());
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->getMenuTouchPriority(), BKSSelectLayer::kMenuPriority);
    }
}

TEST_F(EquipmentFilter, LevelModeOffersOneBandOfTwentyLevelsPerChoiceUpToFive) {
    struct Case {
        double level;
        int choices;
        std::string last;
    };
    // The count is the level divided by 20, rounded down, plus one, and at most five. So 19 gives
    // 1, 20 gives 2, 79 gives 3 + 1 = 4, 80 gives 5, and 150 would give 8 but stays at 5. The
    // levels on either side of a step are there to catch a boundary that is off by one.
    const Case cases[] = {{1, 1, "1~20"},   {19, 1, "1~20"},     {20, 2, "21~40"},    {45, 3, "41~60"},
                          {79, 4, "61~80"}, {80, 5, "80级以上"}, {150, 5, "80级以上"}};
    for (const Case& c : cases) {
        lord->SetPlayerProperty(OperateType_Set, 5301, c.level);
        engine::RefPtr<BKSSelectLayer> list(BKSSelectLayer::createLayerWithType(BKSSelectLayer::kLevelMode));
        EXPECT_EQ(list->getChoiceCount(), c.choices) << "level " << c.level;
        // The last choice sits at count - 1, so its title shows which band the list ends with; the
        // next index must already be null.
        EXPECT_EQ(titleOf(list->choiceButton(c.choices - 1)), c.last) << "level " << c.level;
        EXPECT_EQ(list->choiceButton(c.choices), nullptr);
    }
}

TEST_F(EquipmentFilter, AChoicePlaysTheResourceSoundCallsBackWithTheButtonAndCloses) {
    BKSSelectLayer* list = openList(BKSSelectLayer::kHolderMode);
    // The choice takes the list out of the scene. This reference keeps the object valid for the
    // parent check at the end.
    engine::RefPtr<BKSSelectLayer> keep(list);
    tap(list->choiceButton(1));
    EXPECT_EQ(log.tags, (std::vector<int>{1}));
    EXPECT_EQ(sounds(), (std::vector<std::string>{"Sound_Android/resource.ogg"}));
    EXPECT_EQ(list->getParent(), nullptr) << "closed";
}

TEST_F(EquipmentFilter, ATouchEndingInsideKeepsTheListOpenAndOneOutsideClosesItWithoutAChoice) {
    BKSSelectLayer* list = openList(BKSSelectLayer::kHolderMode);
    engine::RefPtr<BKSSelectLayer> keep(list);
    // The list spans (190, 75) to (290, 245); the two choices fill its top 68 points.
    driver->tap(engine::Point(240, 90));
    // The choices reach down to 245 - 68 = 177, so a touch at y 90 is in the list but below both
    // of them.
    EXPECT_NE(list->getParent(), nullptr) << "inside, off a choice";
    EXPECT_TRUE(log.tags.empty());
    // Right of 290 and below 75, so outside the list on both axes.
    driver->tap(engine::Point(400, 40));
    EXPECT_EQ(list->getParent(), nullptr) << "outside";
    EXPECT_TRUE(log.tags.empty());
    EXPECT_TRUE(sounds().empty());
}

TEST_F(EquipmentFilter, WhileOpenNothingUnderTheListSeesATouch) {
    ChoiceLog under;
    CCMenuItemButton* button = CCMenuItemButton::itemFromFrame("button.png", "button2.png", nullptr, &under,
                                                               engine::menuSelector(&ChoiceLog::chosen));
    button->setTag(7);
    // The point tapped below. It lies outside the list's span, so nothing but the list's hold on
    // touches keeps the button from answering.
    button->setPosition(400, 40);
    CCMenuManage* menu = CCMenuManage::menuWithItems(button, nullptr);
    menu->setPosition(0, 0);
    GeneralLayerManager::getInstance()->AddLayerToCurScene(menu, 1, 301);
    BKSSelectLayer* list = openList(BKSSelectLayer::kHolderMode);
    engine::RefPtr<BKSSelectLayer> keep(list);
    driver->tap(engine::Point(400, 40));
    EXPECT_TRUE(under.tags.empty()) << "the list took the touch, and closed";
    EXPECT_EQ(list->getParent(), nullptr);
    // The same tap again. That it now reaches the button proves that the first one was held back
    // by the list and did not simply miss.
    driver->tap(engine::Point(400, 40));
    EXPECT_EQ(under.tags, (std::vector<int>{7})) << "with the list gone the button works";
    // The button's target is a local of this test, so the menu leaves the scene before that local
    // is destroyed.
    menu->removeFromParentAndCleanup(true);
}

TEST_F(EquipmentFilter, AHolderChoiceSetsTheHeroTagAndTheScaledTitle) {
    // applyHolderChoice() is static and works on whatever it is handed, so a bare grid, title and
    // node are enough and no tab is opened.
    engine::RefPtr<BKScrollLayer> grid(BKScrollLayer::create());
    engine::RefPtr<CCLabelTTFAutoResize> title(CCLabelTTFAutoResize::create("背包", "Times New Roman", 12));
    engine::RefPtr<engine::Node> button(engine::Node::create());
    button->setContentSize(engine::Size(30, 20));
    lord->SetPlayerStringProperty(5314, "A very long lord name");

    EXPECT_TRUE(BKSSelectLayer::applyHolderChoice(1, grid.get(), title.get(), button.get()));
    EXPECT_EQ(grid->getherotag(), 1);
    EXPECT_EQ(title->getString(), "A very long lord name");
    // Guards the next line: a name that fitted into 30 points would not be shrunk, and the ratio
    // would go untested.
    ASSERT_GT(title->getContentSize().width, 30);
    // The title shrinks to the button's width; one 120 points wide would get 30 / 120 = 0.25.
    EXPECT_FLOAT_EQ(title->getScale(), 30 / title->getContentSize().width);

    EXPECT_TRUE(BKSSelectLayer::applyHolderChoice(0, grid.get(), title.get(), button.get()));
    // The backpack's choice 0 becomes -1 in the grid, while the lord's 1 is passed on unchanged.
    EXPECT_EQ(grid->getherotag(), -1);
    EXPECT_EQ(title->getString(), "背包");
    // Now the button is wider than the title, so the plain ratio would exceed 1; the scale is
    // capped there.
    button->setContentSize(engine::Size(300, 20));
    EXPECT_TRUE(BKSSelectLayer::applyHolderChoice(0, grid.get(), title.get(), button.get()));
    EXPECT_FLOAT_EQ(title->getScale(), 1) << "never enlarged";

    // 3 is no holder. The call reports false, and the grid keeps the -1 from the choice before.
    EXPECT_FALSE(BKSSelectLayer::applyHolderChoice(3, grid.get(), title.get(), button.get()));
    EXPECT_EQ(grid->getherotag(), -1);
}

} // namespace
} // namespace blacksmith_tabs
