// The war-beast atlas: its four quality tabs, the owned flags of each kind read again at every tab change, and
// the beast show a tapped cell opens.
#include <gtest/gtest.h>

#include <string>

#include "GameFramework/GameLayer/GameMainLayer/PetView/PetSummonSingleShow.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/WarMapView.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "Tests/GameFramework/GameLayer/GameMainLayer/PetView/PetBuildingFixture.h"

namespace {

using namespace pet_buildings;

// The grid's cells as (kind, owned).
std::vector<std::pair<int, bool>> cells(const PetScrollView* grid) {
    // Keeps the grid's order, so comparing the result checks the sorting as well. Any non-zero
    // extra counts as owned.
    std::vector<std::pair<int, bool>> out;
    for (const PetIconSingleInfo& item : grid->getItems()) out.emplace_back(item.objectId.GetOid(), item.extra != 0);
    return out;
}

// Fixture that opens the atlas as a screen of its own, without the altar hub, and finds the beast
// show through its tag.
class Atlas : public PetBuildingTest {
protected:
    WarMapView* openAtlas() {
        // Cleared before the atlas is created, not after, so that the click made by the opening is
        // still recorded for the first test.
        clearSounds();
        atlas = WarMapView::create();
        GeneralLayerManager::getInstance()->AddLayerToCurScene(atlas, 99, kTagWarMapView);
        settle();
        return atlas;
    }

    // Null when no beast show is open.
    static PetSummonSingleShow* show() {
        return dynamic_cast<PetSummonSingleShow*>(screen(kTagPetSummonSingleShow));
    }

    WarMapView* atlas = nullptr;
};

// Holding one of the two legend kinds gives the grid one owned and one missing cell, so both
// states of the flag are checked on opening.
TEST_F(Atlas, ItOpensOnTheLegendTabWithOneClick) {
    hold(ObjectID(49002, 1));
    openAtlas();
    EXPECT_EQ(sounds(), (std::vector<std::string>{"Sound_Android/click.ogg"}));
    // getCurrentTab counts from 1 while getTabButton counts from 0, so the legend tab is 1 here
    // and button 0 below.
    EXPECT_EQ(atlas->getCurrentTab(), 1);
    const char* titles[] = {"传说", "史诗", "出众", "普通"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        CCMenuItemButton* tab = atlas->getTabButton(i);
        EXPECT_EQ(titleOf(tab), titles[i]);
        EXPECT_EQ(tab->getPosition(), engine::Point(71 + 80.0f * static_cast<float>(i), 230));
        EXPECT_EQ(tab->isSelected(), i == 0);
        EXPECT_EQ(tab->isEnabled(), i != 0);
    }
    EXPECT_EQ(atlas->getSelectedTab(), atlas->getTabButton(0));
    PetScrollView* grid = atlas->getGrid();
    EXPECT_EQ(grid->getStyle(), 0x1000);
    EXPECT_EQ(grid->getItems().front().kind, 461);
    EXPECT_EQ(cells(grid), (std::vector<std::pair<int, bool>>{{49001, false}, {49002, true}}));
    EXPECT_EQ(grid->getCurrentSingle().cell, nullptr) << "no cell is chosen";
    EXPECT_EQ(swallowingPriority(atlas), "-128");
}

// Quality falls by one per tab, 9 - tab, so tab 2 holds quality 7. A quality with no kinds gives
// an empty grid.
TEST_F(Atlas, EachTabHoldsItsQualityAndReadsTheBeastsAgain) {
    hold(ObjectID(48002, 1));
    openAtlas();
    const struct {
        int tab, quality;
        std::vector<std::pair<int, bool>> cells;
    } tabs[] = {
        {1, 8, {{48002, true}}},
        {2, 7, {{47001, false}}},
        {3, 6, {}},
        {0, 9, {{49001, false}, {49002, false}}},
    };
    // Tab 0 comes last because the atlas opens on it. Ending there also makes the later tap on tab
    // 1 a real change of tab, which is what reads the beasts again.
    for (const auto& t : tabs) {
        SCOPED_TRACE(t.tab);
        EXPECT_EQ(WarMapView::QualityOfTab(t.tab), t.quality);
        clearSounds();
        tap(atlas->getTabButton(t.tab));
        EXPECT_EQ(sounds(), (std::vector<std::string>{"Sound_Android/click.ogg"}));
        EXPECT_EQ(atlas->getCurrentTab(), t.tab + 1);
        EXPECT_TRUE(atlas->getTabButton(t.tab)->isSelected());
        EXPECT_FALSE(atlas->getTabButton(t.tab)->isEnabled());
        EXPECT_EQ(cells(atlas->getGrid()), t.cells);
    }
    // A beast sacrificed since shows as not owned at the next tab change.
    pets->RemovePet(ObjectID(48002, 1));
    tap(atlas->getTabButton(1));
    EXPECT_EQ(cells(atlas->getGrid()), (std::vector<std::pair<int, bool>>{{48002, false}}));
}

// Calls the grid's selection handler directly with a copied cell, then follows the link between
// the beast show and the atlas that opened it until the atlas closes.
TEST_F(Atlas, ATappedCellShowsTheKindWithoutButtonsOnce) {
    market(0);
    openAtlas();
    PetScrollView* grid = atlas->getGrid();
    PetIconSingleInfo wolf = grid->getItems()[0];
    grid->selectedPetData(wolf);
    PetSummonSingleShow* popup = show();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getZOrder(), 99);
    EXPECT_EQ(popup->GetShowStyle(), 2);
    EXPECT_EQ(popup->getMapView(), atlas);
    // The second number is 0 because the atlas shows a kind and not one held beast.
    EXPECT_EQ(popup->GetPetKey(), ObjectID(49001, 0));
    EXPECT_EQ(popup->getDescriptionLabel()->getString(), "A grey wolf");
    EXPECT_EQ(popup->getWaysHeading()->getString(), "获得:");
    EXPECT_EQ(popup->getWaysLabel()->getString(), "召唤,天空城碎片掉落,遗迹碎片掉落");
    EXPECT_EQ(popup->getTalentLabel()->getString(), "Attack +15%Defence +5%");
    EXPECT_FALSE(popup->getSummonButton()->isVisible());
    EXPECT_FALSE(popup->getShareButton()->isVisible());

    // While the show is open a tap opens nothing.
    const unsigned int screens = scene()->getChildrenCount();
    PetIconSingleInfo bear = grid->getItems()[1];
    grid->selectedPetData(bear);
    EXPECT_EQ(scene()->getChildrenCount(), screens);
    EXPECT_EQ(show()->GetPetKey(), ObjectID(49001, 0));

    // The atlas closes with its slide; the show no longer points at it.
    atlas->removeView();
    settle();
    EXPECT_EQ(screen(kTagWarMapView), nullptr);
    EXPECT_EQ(show()->getMapView(), nullptr);
}

} // namespace
