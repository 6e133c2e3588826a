// The war-soul strip on the enhancement tab: its pages of the backpack, the beasts wearing war souls (best
// first) and empty cells, the arrows at the ends, the cells' drawing, choosing a source and beasts that are
// gone since the strip was built, and the colour layer that may lie behind it.
#include <gtest/gtest.h>

#include <string>

#include "Engine/Array.h"
#include "Engine/LayerColor.h"

#include "GameFramework/GameLayer/GameMainLayer/PetView/WarSouleScrollView.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/WarSouleSingleView.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/CCScrollLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/DecoratedBox.h"
#include "Tests/GameFramework/GameLayer/GameMainLayer/PetView/WarSouleFixture.h"
#include "Tests/Support/TapEveryButton.h"

namespace {

using namespace warsoul_testing;

const ObjectID kBeast5(49001, 5);

class WarSouleStrip : public WarSouleTest {
protected:
    // Beasts of one kind, best (highest level) first, each wearing a war soul in slot 1.
    void wearingBeasts(int count) {
        for (int k = 0; k < count; ++k) wearing(ObjectID(49001, 10 + k), 10 + k, {{1, ObjectID(21701, 1 + k)}});
    }
};

TEST_F(WarSouleStrip, PagesHoldTheBackpackTheBeastsWearingWarSoulsAndEmptyCells) {
    const struct {
        int beasts;
        int pages;
    } cases[] = {{0, 1}, {4, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.beasts);
        wearingBeasts(c.beasts);
        hold(ObjectID(49002, 1), 99); // wears nothing: left out
        WarSouleEnhance* enhance = openEnhance();
        WarSouleScrollView* strip = enhance->getStrip();
        EXPECT_EQ(strip->getItemCount(), c.beasts + 1);
        EXPECT_EQ(strip->getPageCount(), c.pages);
        EXPECT_EQ(strip->getArrowMenu()->getTag(), WarSouleScrollView::kArrowMenuTag);
        EXPECT_FALSE(strip->getPreviousArrow()->isVisible());
        EXPECT_EQ(strip->getNextArrow()->isVisible(), c.pages > 1);
        ASSERT_NE(strip->getCell(0), nullptr);
        EXPECT_EQ(strip->getCell(0)->getNameLabel()->getString(), "背包");
        EXPECT_EQ(strip->getCurrentGoods(), strip->getCell(0)) << "the backpack is chosen at once";
        for (int i = 0; i < 4; ++i) {
            ASSERT_NE(strip->getCell(i), nullptr) << i;
            EXPECT_EQ(strip->getCell(i)->getPosition(), engine::Point(51.0f * static_cast<float>(i), 50));
            EXPECT_EQ(strip->getCell(i)->isEmptyCell(), i > c.beasts) << i;
        }
        EXPECT_EQ(strip->getCell(4), nullptr) << "later pages are filled when shown";
        // Best first: the highest level leads.
        if (c.beasts) {
            EXPECT_EQ(strip->getCell(1)->getLevelLabel()->getString(), "Lv.13");
        }

        strip->pressbtnUpDownPage(strip->getPreviousArrow());
        EXPECT_EQ(strip->getCurrentPage(), 0) << "no page before the first";
        if (c.pages > 1) {
            strip->pressbtnUpDownPage(strip->getNextArrow());
            EXPECT_EQ(strip->getCurrentPage(), 1);
            ASSERT_NE(strip->getCell(4), nullptr);
            EXPECT_EQ(strip->getCell(4)->getLevelLabel()->getString(), "Lv.10") << "the fourth beast";
            for (int i = 5; i < 8; ++i) EXPECT_TRUE(strip->getCell(i)->isEmptyCell()) << i;
            EXPECT_TRUE(strip->getPreviousArrow()->isVisible());
            EXPECT_FALSE(strip->getNextArrow()->isVisible());
            strip->pressbtnUpDownPage(strip->getNextArrow());
            EXPECT_EQ(strip->getCurrentPage(), 1) << "no page after the last";
        }
        closeHall();
        for (CPetData* pet : pets->GetPetList(PetListType_All)) pets->RemovePet(pet->getPetID());
    }
}

// The arrows turn the pages by real taps, forth, back and forth again. The cells of the page beside the one shown lie
// under the next arrow, cut off by the strip's view: they take none of the taps, so the source stays the backpack.
TEST_F(WarSouleStrip, TheArrowsTurnThePagesByTapsAndTheCellsBesideTheViewTakeNone) {
    wearingBeasts(4);
    WarSouleEnhance* enhance = openEnhance();
    WarSouleScrollView* strip = enhance->getStrip();
    ASSERT_EQ(strip->getPageCount(), 2);
    const struct {
        const char* arrow;
        int tag;  // 1 the previous arrow, 2 the next
        int page; // shown after the tap
    } steps[] = {{"next", 2, 1}, {"previous", 1, 0}, {"next again", 2, 1}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.arrow);
        CCMenuItemButton* arrow = step.tag == 1 ? strip->getPreviousArrow() : strip->getNextArrow();
        ASSERT_EQ(arrow->getTag(), step.tag);
        ASSERT_TRUE(arrow->isVisible());
        tap(arrow);
        settle();
        EXPECT_EQ(strip->getCurrentPage(), step.page);
        EXPECT_EQ(strip->getScrollLayer()->getCurrentScreen(), static_cast<unsigned int>(step.page));
        EXPECT_EQ(strip->getPreviousArrow()->isVisible(), step.page == 1);
        EXPECT_EQ(strip->getNextArrow()->isVisible(), step.page == 0);
        EXPECT_EQ(enhance->getBeastKey(), ObjectID()) << "no beast became the source";
        EXPECT_EQ(enhance->getPosition(), -1);
        ASSERT_NE(strip->getCurrentGoods(), nullptr);
        EXPECT_EQ(strip->getCurrentGoods()->getTag(), 0) << "the backpack keeps the highlight";
    }
    // The control: once shown, the fourth beast's cell takes its tap.
    tap(strip->getCell(4)->getButton());
    settle();
    EXPECT_EQ(enhance->getBeastKey(), ObjectID(49001, 10));
}

TEST_F(WarSouleStrip, EveryCellLiesOnTheScreenAndATapOnItChoosesItsSource) {
    wearingBeasts(3);
    store->SetPetEquip(kPurple3, 1); // a backpack that is not empty keeps the strip shown

    WarSouleEnhance* enhance = openEnhance();
    WarSouleScrollView* strip = enhance->getStrip();
    // Beasts first, then the backpack again: each tap changes the source, so none passes on what the last one did.
    const struct {
        int cell;
        ObjectID beast; // (0, 0): the backpack
        int position;   // -1 for the backpack, else the slot of the beast's war soul
    } cases[] = {{1, ObjectID(49001, 12), 1}, {2, ObjectID(49001, 11), 1}, {3, ObjectID(49001, 10), 1},
                 {0, ObjectID(), -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE("cell " + std::to_string(c.cell));
        CCMenuItemButton* button = strip->getCell(c.cell)->getButton();
        EXPECT_TRUE(testing_support::liesWhollyOnTheScreen(button))
            << "the cell's lower left corner lies at (" << testing_support::rectInGLPoints(button).getMinX() << ", "
            << testing_support::rectInGLPoints(button).getMinY() << ")";
        tap(button);
        settle(); // the strip settles on its page after every touch
        ASSERT_NE(strip->getCurrentGoods(), nullptr);
        EXPECT_EQ(strip->getCurrentGoods()->getTag(), c.cell) << "the tapped cell shows the highlight";
        EXPECT_EQ(enhance->getBeastKey(), c.beast);
        EXPECT_EQ(enhance->getPosition(), c.position);
    }
}

TEST_F(WarSouleStrip, ABeastCellShowsItsLevelStarsAndPost) {
    wearing(ObjectID(49001, 1), 27, {{1, kPurple3}}, 3, 5551);
    WarSouleSingleView* cell = openEnhance()->getStrip()->getCell(1);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->getLevelLabel()->getString(), "Lv.27");
    EXPECT_EQ(cell->getNameLabel()->getString(), "Wolf");
    EXPECT_EQ(cell->getStarCount(), 3);
    ASSERT_NE(cell->getMarker(), nullptr);
    EXPECT_TRUE(cell->getMarker()->isVisible());
    EXPECT_EQ(cell->getMarker()->getResourceName(), "petWar-small.png");
}

TEST_F(WarSouleStrip, ChoosingTheBackpackAfterABeastKeepsTheBeastAndAGoneBeastChangesNothing) {
    wearingBeasts(4);
    CPetData* best = pets->GetPet(ObjectID(49001, 13));
    WarSouleEnhance* enhance = openEnhance();
    WarSouleScrollView* strip = enhance->getStrip();
    EXPECT_EQ(enhance->getPosition(), -1);
    EXPECT_EQ(strip->getPetData(), nullptr);

    strip->getCell(1)->pressBtn();
    EXPECT_EQ(strip->getPetData(), best);
    EXPECT_TRUE(strip->getCell(1)->getHighlight()->isVisible());
    EXPECT_FALSE(strip->getCell(0)->getHighlight()->isVisible());
    EXPECT_EQ(enhance->getBeastKey(), best->getPetID());
    EXPECT_EQ(enhance->getGrid()->getStyle(), WarSouleEnhance::kStyleBeast);
    EXPECT_EQ(chosenIn(enhance->getGrid()), ObjectID(21701, 4)) << "the beast's war soul";

    strip->getCell(0)->pressBtn();
    EXPECT_EQ(strip->getPetData(), best) << "kept";
    EXPECT_EQ(enhance->getPosition(), -1);
    EXPECT_EQ(enhance->getBeastKey(), ObjectID());
    EXPECT_EQ(enhance->getGrid()->getStyle(), WarSouleEnhance::kStyleBackpack);

    // Two beasts go (the server's push): the page shown next draws their cells empty, and their cells choose
    // nothing.
    pets->RemovePet(ObjectID(49001, 10));
    pets->RemovePet(ObjectID(49001, 11));
    strip->pressbtnUpDownPage(strip->getNextArrow());
    ASSERT_NE(strip->getCell(4), nullptr);
    EXPECT_TRUE(strip->getCell(4)->isEmptyCell());
    strip->getCell(3)->pressBtn();
    EXPECT_EQ(strip->getChosenIndex(), 0);
    EXPECT_EQ(enhance->getPosition(), -1) << "nothing changed";
    EXPECT_EQ(strip->getPetData(), best);
    pets->RemovePet(best->getPetID());
    EXPECT_EQ(strip->getPetData(), nullptr) << "looked up again, never a freed record";
}

TEST_F(WarSouleStrip, AnEmptyStoreTurnsTheTabEmptyOnlyOnceABeastsWarSoulIsChosen) {
    wearing(kBeast5, 30, {{1, kPurple3}});
    WarSouleEnhance* tab = openEnhance();
    EXPECT_FALSE(tab->getEmptyFrame()->isVisible()) << "the ordinary layout with an empty grid";
    EXPECT_TRUE(tab->getStrip()->isVisible());
    EXPECT_EQ(tab->getGrid()->getItemCount(), 0);
    tab->getStrip()->getCell(1)->pressBtn();
    EXPECT_EQ(tab->getChosenSoul().objectId, kPurple3);
    EXPECT_TRUE(tab->getEmptyFrame()->isVisible()) << "the store decides";
    for (engine::Node* part : {static_cast<engine::Node*>(tab->getGrid()), static_cast<engine::Node*>(tab->getStrip()),
                               static_cast<engine::Node*>(tab->getEnhanceButton()),
                               static_cast<engine::Node*>(tab->getHelpButton())})
        EXPECT_FALSE(part->isVisible());
}

TEST_F(WarSouleStrip, ABackgroundColourLiesBehindTheStrip) {
    WarSouleScrollView* strip = openEnhance()->getStrip();
    strip->setBackgroundColor(engine::Color3B(40, 50, 60), 204, 67);
    engine::LayerColor* colour = nullptr;
    engine::Array* children = strip->getChildren();
    for (unsigned i = 0; children && i < children->count(); ++i)
        if (auto* layer = children->at<engine::LayerColor>(i)) colour = layer;
    ASSERT_NE(colour, nullptr);
    EXPECT_EQ(colour->getContentSize(), engine::Size(204, 67));
    EXPECT_EQ(colour->getPosition(), engine::Point(0, 0));
    EXPECT_EQ(colour->getColor(), engine::Color3B(40, 50, 60));
    EXPECT_EQ(colour->getOpacity(), 100);
    EXPECT_EQ(colour->getBlendFunc().src, 775u);
    EXPECT_EQ(colour->getBlendFunc().dst, 0u);
    EXPECT_LT(colour->getZOrder(), strip->getArrowMenu()->getZOrder());
    EXPECT_LT(colour->getZOrder(), strip->getScrollLayer()->getZOrder());
}

} // namespace
