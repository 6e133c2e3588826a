// The monster and elite lists of the target chooser and the monster detail popup: the rows of each army type
// in ascending id from the top, their level, name, time and stars (recycled rows replace their stars; ratings
// outside 0..5 are held within five places), the choice that makes the monster the window's target and closes
// the chooser, and the popup with its texts, rewards, stars, level-gap warning and the close menu that takes its
// touch first.
#include <gtest/gtest.h>

#include <algorithm>

#include "Engine/Array.h"
#include "Engine/Director.h"
#include "Engine/Menu.h"
#include "Engine/Sprite.h"
#include "Engine/TableView.h"
#include "Engine/NodeDump.h"
#include "GameFramework/GameClass/Modules/Military/CArmyDataClass.h"
#include "GameFramework/GameClass/Modules/Military/MonsterRatingDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/ExpMonsterBossesTableCell.h"
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/ExpTargetLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/MonsterDetailLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/TargetBosses.h"
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/TargetMonster.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "Tests/GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/ExpeditionFixture.h"

namespace {

using expedition_testing::ExpeditionSession;

// The frames of a node's sprite children, in child order.
std::vector<std::string> spriteNames(engine::Node* node) {
    std::vector<std::string> out;
    // A node without children may have no array at all, so both are checked before the loop
    // dereferences it. The result is then empty, and callers compare its size first.
    if (!node || !node->getChildren()) return out;
    for (engine::Object* child : *node->getChildren())
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) out.push_back(sprite->getResourceName());
    return out;
}

// Positions come in child order, so the expected lists in the tests also fix the order in which
// the stars were added.
std::vector<engine::Point> spritePlaces(engine::Node* node, const std::string& frame) {
    std::vector<engine::Point> out;
    if (!node || !node->getChildren()) return out;
    for (engine::Object* child : *node->getChildren())
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child))
            if (sprite->getResourceName() == frame) out.push_back(sprite->getPosition());
    return out;
}

// Tests of the lists go through openChooser(), which also sets `window`. Tests of the popup can
// call openDetail() alone, and `window` then stays null.
class MonsterTargets : public ExpeditionSession {
protected:
    // The window and a chooser over it, as the set-up tab opens it.
    ExpTargetLayer* openChooser() {
        window = openWindow();
        CustomIndicator::sharedInstance()->StopRunning(); // the march list's answer
        auto* chooser = ExpTargetLayer::create();
        GeneralLayerManager::getInstance()->AddLayerToCurScene(chooser, 4, kTagExpTargetLayer);
        // The window is hidden while the chooser is up; the selection test relies on this when it
        // checks that the window is visible again. forget() comes last so that nothing from the
        // opening is counted.
        window->setVisible(false);
        settle();
        forget();
        return chooser;
    }
    // Takes the boss list too, which converts to TargetMonster. The result is null when the table
    // has no such row or it is of another type.
    static ExpMonsterBossesTableCell* row(TargetMonster* list, unsigned int i) {
        return dynamic_cast<ExpMonsterBossesTableCell*>(list->getTable()->cellAtIndex(i));
    }
    std::string shown(ExpMonsterBossesTableCell* cell) {
        // A missing row becomes a readable text, so the comparison fails with a message instead of
        // crashing on a null cell.
        if (!cell) return "no row";
        return text(cell->getLevelLabel()) + " | " + text(cell->getNameLabel()) + " | " + text(cell->getTimeLabel());
    }
    // Uses a row that belongs to no table, so the popup can be tested without a window or chooser.
    // An earlier popup must be closed first, because a second press opens no new one. The result
    // is null if no popup is found.
    MonsterDetailLayer* openDetail(int army) {
        auto* cell = new ExpMonsterBossesTableCell("");
        cell->autorelease();
        cell->setContentByStruct(LocalDataManage::GetIntance()->GetArmyDataFromID(army));
        cell->viewButtonCallBack(cell->getViewButton());
        return dynamic_cast<MonsterDetailLayer*>(screen(kTagMonsterDetailLayer));
    }

    ExpeditionLayer* window = nullptr;
};

TEST_F(MonsterTargets, EachListShowsItsArmyTypeFromTheTopInAscendingId) {
    // This is what shortens the times below by 600 s, but only times above 600 s: 900 becomes 300,
    // shown as 00:05:00, and 601 becomes 1, while exactly 600 stays 00:10:00.
    vip(500);
    ExpTargetLayer* chooser = openChooser();
    TargetMonster* monsters = chooser->getMonsterList();
    ASSERT_NE(monsters, nullptr);
    EXPECT_EQ(chooser->getShownList(), monsters);
    engine::TableView* table = monsters->getTable();
    EXPECT_EQ(table->getViewSize(), engine::Size(435, 160));
    EXPECT_EQ(table->getPosition(), engine::Point(22, 20));
    EXPECT_EQ(table->getTouchPriority(), -128);
    ASSERT_EQ(table->getCellCount(), 4u);
    EXPECT_EQ(shown(row(monsters, 0)), "Lv1 | Wolf | 00:05:00") << "900 s less 10 minutes";
    EXPECT_EQ(shown(row(monsters, 1)), "Lv3 | Bear | 00:00:01") << "601 s less 10 minutes";
    EXPECT_EQ(shown(row(monsters, 2)), "Lv5 | Boar | 00:10:00") << "600 s is not reduced";
    EXPECT_EQ(shown(row(monsters, 3)), "Lv7 | 野怪 | 00:01:40") << "no name: the placeholder stays";
    EXPECT_GT(row(monsters, 0)->getPositionY(), row(monsters, 1)->getPositionY()) << "row 0 at the top";
    EXPECT_EQ(row(monsters, 0)->getHeadSprite()->getResourceName(), "EP14001.jpg");
    EXPECT_EQ(row(monsters, 1)->getHeadSprite()->getResourceName(), "EP14002.jpg");
    EXPECT_GT(row(monsters, 0)->getHeadFrame()->getZOrder(), row(monsters, 0)->getHeadSprite()->getZOrder());
    EXPECT_EQ(row(monsters, 0)->getViewButton()->getPosition(), engine::Point(325, 19));
    EXPECT_EQ(row(monsters, 0)->getSelectButton()->getPosition(), engine::Point(393, 19));
    // The column headers are looked for in the text dump of the whole list, so their presence is
    // tested but not their place.
    const std::string dump = engine::NodeDump::dump(monsters);
    for (const char* header : {"名称", "通关评价", "路程时间", "操作", "详情", "选择"})
        EXPECT_NE(dump.find(header), std::string::npos) << header;

    chooser->tabButtonCallBack(chooser->getTabButton(1));
    TargetBosses* bosses = chooser->getBossList();
    ASSERT_NE(bosses, nullptr);
    EXPECT_FALSE(monsters->isVisible());
    ASSERT_EQ(bosses->getTable()->getCellCount(), 1u);
    EXPECT_EQ(shown(row(bosses, 0)), "Lv10 | Dragon | 00:10:00");
}

TEST_F(MonsterTargets, TheStarsFollowTheRatingWithinFivePlaces) {
    const struct {
        int rating;
        int full;
    } cases[] = {{0, 0}, {2, 2}, {5, 5}, {9, 5}, {-3, 0}};
    for (const auto& c : cases) {
        // Drops the ratings of the case before, so that the case with rating 0, which sets none,
        // really tests a monster that was never rated.
        MonsterRatingDataManage::DestroyInstance();
        if (c.rating != 0) ratings({{14001, c.rating}});
        auto* cell = new ExpMonsterBossesTableCell("");
        cell->autorelease();
        cell->setContentByStruct(LocalDataManage::GetIntance()->GetArmyDataFromID(14001));
        const std::vector<std::string> stars = spriteNames(cell->getStarNode());
        // There are five stars whatever the rating: 9 gives five full and no empty ones, -3 gives
        // none full and five empty.
        ASSERT_EQ(stars.size(), 5u) << c.rating;
        EXPECT_EQ(std::count(stars.begin(), stars.end(), "full_star36.png"), c.full) << c.rating;
        EXPECT_EQ(std::count(stars.begin(), stars.end(), "empty_star36.png"), 5 - c.full) << c.rating;
    }
}

TEST_F(MonsterTargets, ARecycledRowShowsOnlyTheStarsOfItsNewMonster) {
    ratings({{14001, 5}, {14002, 2}});
    auto* cell = new ExpMonsterBossesTableCell("");
    cell->autorelease();
    cell->setContentByStruct(LocalDataManage::GetIntance()->GetArmyDataFromID(14001));
    // The second fill stands for a row that is reused while scrolling. If the first monster's
    // stars stayed, the five full ones would still be found beside the new two.
    cell->setContentByStruct(LocalDataManage::GetIntance()->GetArmyDataFromID(14002));
    // Places fill from the left, three in the upper line at x 160, 182 and 204, then two in the
    // lower one at 170 and 192. A rating of 2 takes the first two and leaves the other three
    // empty.
    EXPECT_EQ(spritePlaces(cell->getStarNode(), "full_star36.png"),
              (std::vector<engine::Point>{engine::Point(160, 27), engine::Point(182, 27)}));
    EXPECT_EQ(spritePlaces(cell->getStarNode(), "empty_star36.png"),
              (std::vector<engine::Point>{engine::Point(204, 27), engine::Point(170, 12), engine::Point(192, 12)}));
    EXPECT_EQ(text(cell->getNameLabel()), "Bear");
}

TEST_F(MonsterTargets, SelectingAMonsterClosesTheChooserAndMakesItTheTarget) {
    ExpTargetLayer* chooser = openChooser();
    // Keeps the chooser alive after the scene lets it go, so that its address can still be
    // compared with the module's delegate at the end.
    engine::RefPtr<ExpTargetLayer> held(chooser);
    ExpMonsterBossesTableCell* wolf = row(chooser->getMonsterList(), 0);
    ASSERT_NE(wolf, nullptr);
    tap(wolf->getSelectButton());
    EXPECT_EQ(screen(kTagExpTargetLayer), nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->getCurrentArmyID(), 14001);
    EXPECT_EQ(text(window->getOptionLayer()->getTargetLabel()), "Wolf");
    EXPECT_EQ(sounds(), std::vector<std::string>{"Sound_Android/click.ogg"});
    EXPECT_NE(military->GetViewDelegate(), static_cast<ViewShowRefreshDelegate*>(chooser))
        << "the removed chooser withdrew as the module's view delegate";
}

TEST_F(MonsterTargets, TheDetailButtonOpensOnePopup) {
    ExpTargetLayer* chooser = openChooser();
    ExpMonsterBossesTableCell* wolf = row(chooser->getMonsterList(), 0);
    tap(wolf->getViewButton());
    auto* detail = dynamic_cast<MonsterDetailLayer*>(screen(kTagMonsterDetailLayer));
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->getZOrder(), 89);
    // Lower numbers get a touch first, so -138 puts the popup ahead of the list's table at -128,
    // and swallowing keeps the touch from reaching the rows below.
    EXPECT_EQ(detail->getMenuTouchPriorty(), -138);
    EXPECT_TRUE(detail->isMenuTouchSwallow());
    // The callback is called directly, because a real touch on the row would now be taken by the
    // popup.
    wolf->viewButtonCallBack(wolf->getViewButton());
    EXPECT_EQ(screen(kTagMonsterDetailLayer), detail);
    // The scene's children are counted by tag, since a look-up by tag gives back a single node and
    // would not reveal a second popup.
    int popups = 0;
    for (engine::Object* child : *GeneralLayerManager::getInstance()->getCurrScene()->getChildren())
        popups += static_cast<engine::Node*>(child)->getTag() == kTagMonsterDetailLayer;
    EXPECT_EQ(popups, 1);
}

TEST_F(MonsterTargets, TheDetailShowsTheMonstersTextsRewardsAndStars) {
    ratings({{14001, 3}});
    MonsterDetailLayer* detail = openDetail(14001);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(text(detail->getNameLabel()), "Wolf");
    EXPECT_EQ(text(detail->getLevelLabel()), "1");
    EXPECT_EQ(text(detail->getMoneyLabel()), "200");
    EXPECT_EQ(text(detail->getExpLabel()), "20");
    EXPECT_EQ(text(detail->getDropLabel()), "Wolf drops");
    EXPECT_EQ(detail->getDropLabel()->getPosition(), engine::Point(110, 165)) << "14001's drop text sits lower";
    EXPECT_EQ(detail->getHeadSprite()->getResourceName(), "EP14001.jpg");
    // The popup draws its stars differently from a row: five empty ones are always there and the
    // full ones are added to them, 30 apart. A rating of 3 therefore gives 3 full and 5 empty
    // sprites, not 3 and 2.
    EXPECT_EQ(spritePlaces(detail, "full_star36.png"),
              (std::vector<engine::Point>{engine::Point(200, 108), engine::Point(230, 108), engine::Point(260, 108)}));
    EXPECT_EQ(spritePlaces(detail, "empty_star36.png").size(), 5u);
    EXPECT_EQ(detail->getWarningLabel()->getColor(), engine::Color3B(255, 0, 0));
    const std::string dump = engine::NodeDump::dump(detail);
    EXPECT_NE(dump.find("怪物详情"), std::string::npos);
}

TEST_F(MonsterTargets, TheDetailOfOtherMonstersKeepsItsPlaceAndItsPlaceholders) {
    MonsterDetailLayer* bear = openDetail(14002);
    // 180 is the usual height of the drop text; 14001 alone is seen at 165 in these tests.
    EXPECT_EQ(bear->getDropLabel()->getPosition(), engine::Point(110, 180));
    EXPECT_EQ(spritePlaces(bear, "full_star36.png").size(), 0u) << "never rated";
    // Closed before the next monster is opened, because an open popup would be kept and the checks
    // would read the old one.
    GeneralLayerManager::getInstance()->closeLayer(bear, true);
    // This monster has neither a name nor a drop text, so both labels keep the texts they were
    // created with.
    MonsterDetailLayer* unnamed = openDetail(14004);
    EXPECT_EQ(text(unnamed->getNameLabel()), "MonsterName");
    EXPECT_EQ(text(unnamed->getDropLabel()), "掉落描述");
    GeneralLayerManager::getInstance()->closeLayer(unnamed, true);
    ratings({{15001, 12}});
    MonsterDetailLayer* rated = openDetail(15001);
    EXPECT_EQ(spritePlaces(rated, "full_star36.png").size(), 5u) << "a rating above 5 fills the five places";
}

class WarningGap : public MonsterTargets {
protected:
    void SetUp() override {
        MonsterTargets::SetUp();
        // The translation is looked up by the full Chinese sentence, so the key must match it
        // exactly. The short "Gap %d" leaves only the inserted number to compare.
        assets->writeFile("LocalPlist/Localizable",
                          "\"奖励与通关评价相关,若等级与怪物相差较大时,将不会获得任何奖励.\" = \"Gap %d\";\n");
        // Throws away the loaded texts after the file is written, so the next look-up loads the
        // new one. The other way round, the old texts could be loaded again.
        CCLocalizedString::DestoryIntance();
    }
};

TEST_F(WarningGap, TheWarningNamesTheLevelGapOfTheArmyType) {
    // The gap depends on the kind of army: 20 levels for 14001, and 25 for both 15001 and 16001.
    const struct {
        int army;
        const char* warning;
    } cases[] = {{14001, "Gap 20"}, {15001, "Gap 25"}, {16001, "Gap 25"}};
    for (const auto& c : cases) {
        MonsterDetailLayer* detail = openDetail(c.army);
        ASSERT_NE(detail, nullptr);
        EXPECT_EQ(text(detail->getWarningLabel()), c.warning) << c.army;
        GeneralLayerManager::getInstance()->closeLayer(detail, true);
    }
}

TEST_F(MonsterTargets, TheCloseMenuTakesItsTouchBeforeThePopup) {
    MonsterDetailLayer* detail = openDetail(14001);
    // Holds the popup through its own closing, so the menu and button pointers taken from it stay
    // valid while the tap is handled.
    engine::RefPtr<MonsterDetailLayer> held(detail);
    settle();
    auto* menu = dynamic_cast<CCMenuManage*>(detail->getChildByTag(MonsterDetailLayer::kCloseMenuTag));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getMenuTouchPriority(), -138);
    forget();
    tap(detail->getCloseButton());
    EXPECT_EQ(sounds(), std::vector<std::string>{"Sound_Android/click.ogg"});
    // The popup is looked for only after this, since closing need not be finished when the tap
    // returns.
    settle();
    EXPECT_EQ(screen(kTagMonsterDetailLayer), nullptr);
}

} // namespace
