// The beast pick list: the beast-list request only while the list is not loaded, the first beast selected in the
// pick-one style and handed over on select, the material count against the one-star requirement with its colours
// and the select button, unchecks that remove one key, the empty list, and the close.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Sprite.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetSelectListView/PetSelectListView.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Tests/GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetWidgetFixture.h"
#include "Tests/Support/GameSession.h"
#include "Tests/Support/ShellRecorder.h"

namespace pet_widgets {
namespace {

// Tests open the list through open(), fill it with initDate or RefreshPetList, and then work it
// through grid cells, the check callbacks or taps. A pick goes from a cell into the list's picked
// keys, and btnSelectPress hands those keys to PickOwner as one vector, so picks holds one entry
// for each hand-over. The single style, where a test sets it, comes before initDate. The beast
// manager behind pets is shared state: opening the list reads its loaded flag, and a refresh reads
// its records.
class PickOwner : public PetSelectListDelegate {
public:
    void selectPetDataDid(std::vector<ObjectID> keys) override { picks.push_back(keys); }
    std::vector<std::vector<ObjectID>> picks;
};

class PetPickList : public PetWidgetTest {
protected:
    // The list enters the scene with its delegate already set, at z 2 and under the tag by which
    // screen() finds it again.
    PetSelectListView* open() {
        PetSelectListView* list = PetSelectListView::create();
        list->setDelegate(&owner);
        GeneralLayerManager::getInstance()->AddLayerToCurScene(list, 2, kTagPetSelectListView);
        return list;
    }
    PickOwner owner;
};

TEST_F(PetPickList, TheBeastListIsAskedForOnlyWhileNotLoaded) {
    pets->SetLoaded(false);
    // The recorder is emptied just before opening, so the one command found afterwards was sent by
    // the opening itself.
    testing_support::ShellRecorder::clear();
    PetSelectListView* list = open();
    EXPECT_EQ(testing_support::sentCommandNames(), std::vector<std::string>{"4132/33"});
    EXPECT_EQ(list->getZOrder(), 2);
    EXPECT_EQ(screen(kTagPetSelectListView), list);
    EXPECT_EQ(list->getTitleLabel()->getString(), "战兽列表");
    pets->SetLoaded(true);
    // The first opening's command is still recorded and would make the next check fail.
    testing_support::ShellRecorder::clear();
    open();
    EXPECT_TRUE(testing_support::sentCommandNames().empty());
}

TEST_F(PetPickList, PickOneSelectsTheFirstAndHandsItOver) {
    // The instances run 3, 1, 2, so preselecting (49001, 3) shows that the first record given is
    // taken, not the lowest key.
    std::vector<CPetData*> beasts = {hold(ObjectID(49001, 3)), hold(ObjectID(49001, 1)), hold(ObjectID(49002, 2))};
    PetSelectListView* list = open();
    list->setDelegate(&owner);
    list->initDate(beasts);
    EXPECT_TRUE(list->getGrid()->isVisible());
    EXPECT_FALSE(list->getLogo()->isVisible());
    EXPECT_TRUE(list->getSelectButton()->isVisible());
    EXPECT_TRUE(list->getSelectButton()->isEnabled());
    EXPECT_EQ(list->getPickedKeys(), std::vector<ObjectID>{ObjectID(49001, 3)});
    // Pressing cell 2, the third beast, replaces the earlier pick; the keys stay at one entry.
    list->getGrid()->getCell(2)->singleBtnPressed(nullptr);
    EXPECT_EQ(list->getPickedKeys(), std::vector<ObjectID>{ObjectID(49002, 2)});
    clearSounds();
    list->btnSelectPress(nullptr);
    ASSERT_EQ(owner.picks.size(), 1u);
    EXPECT_EQ(owner.picks[0], std::vector<ObjectID>{ObjectID(49002, 2)});
    EXPECT_EQ(sounds(), std::vector<std::string>{"Sound_Android/click.ogg"});
    // The list leaves the scene only as the engine runs on, so time must pass before the tag finds
    // nothing.
    driver->runFor(1);
    EXPECT_EQ(screen(kTagPetSelectListView), nullptr);
}

TEST_F(PetPickList, MaterialsMustReachTheMainBeastsWorth) {
    std::vector<CPetData*> beasts = {hold(ObjectID(49001, 1), 1, 2), hold(ObjectID(49001, 2), 1, 2),
                                     hold(ObjectID(49001, 3), 1, 2)};
    PetSelectListView* list = open();
    list->setDelegate(&owner);
    // With this style nothing is picked in advance, unlike the default one: the keys are empty and
    // the count starts at 0.
    list->setSingleStyle(0x10011);
    list->initDate(beasts);
    // A main beast of 3 stars sets the need to 8. Each held two-star beast counts 4, so the three
    // taps below give 4, 8 and 12.
    list->ShowEvolutionWithPetStar(3);
    EXPECT_EQ(list->getRequirementCaption()->getString(), "进阶需求:");
    EXPECT_EQ(list->getRequirementCount()->getString(), "0/8");
    EXPECT_FALSE(list->getSelectButton()->isEnabled());
    EXPECT_TRUE(list->getPickedKeys().empty());
    PetScrollView* grid = list->getGrid();
    // White is short of the need, green meets it exactly and red exceeds it. The button opens at 8
    // and stays enabled at 12, so too much material is still accepted.
    const struct {
        int cell;
        const char* count;
        engine::Color3B colour;
        bool enabled;
    } steps[] = {
        {0, "4/8", engine::Color3B(255, 255, 255), false},
        {1, "8/8", engine::Color3B(0, 255, 0), true},
        {2, "12/8", engine::Color3B(255, 0, 0), true},
    };
    for (const auto& s : steps) {
        driver->tap(centreOf(grid->getCell(s.cell)->getCheckBox()));
        EXPECT_TRUE(grid->getCell(s.cell)->isChecked()) << s.cell;
        EXPECT_EQ(list->getRequirementCount()->getString(), s.count);
        EXPECT_EQ(list->getRequirementCount()->getColor(), s.colour) << s.count;
        EXPECT_EQ(list->getSelectButton()->isEnabled(), s.enabled) << s.count;
    }
    // Unchecking the middle beast takes 4 from 12 and leaves the other two keys in the order they
    // were picked.
    grid->getCell(1)->checkedBtnPressed(nullptr);
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(list->getPickedKeys(), (std::vector<ObjectID>{ObjectID(49001, 1), ObjectID(49001, 3)}));
    EXPECT_EQ(list->getRequirementCount()->getString(), "8/8");
    list->btnSelectPress(nullptr);
    ASSERT_EQ(owner.picks.size(), 1u);
    EXPECT_EQ(owner.picks[0].size(), 2u);
}

TEST_F(PetPickList, UncheckingRemovesOneOccurrenceAndTheMaximumIsWide) {
    std::vector<CPetData*> beasts;
    for (int i = 1; i <= 12; ++i) beasts.push_back(hold(ObjectID(49001, i), 1, 1));
    PetSelectListView* list = open();
    list->setSingleStyle(0x10011);
    list->initDate(beasts);
    PetIconSingleInfo same;
    same.objectId = ObjectID(49001, 4);
    // The same key goes in twice, so one uncheck must leave one copy. Erasing all equal keys would
    // leave the list empty.
    list->checkSingleData(same, 0);
    list->checkSingleData(same, 0);
    list->uncheckSingleData(same, 0);
    EXPECT_EQ(list->getPickedKeys(), std::vector<ObjectID>{ObjectID(49001, 4)});
    list->getGrid()->pageDownPressed(nullptr);
    // Asking for 12 checks all twelve beasts, beyond the first page too, and no message bubble
    // appears.
    list->getGrid()->checkPetByNum(12);
    EXPECT_EQ(list->getGrid()->getCheckedCount(), 12);
    EXPECT_TRUE(bubbleText().empty());
}

TEST_F(PetPickList, AnEmptyListOffersNothingToPick) {
    PetSelectListView* list = open();
    list->setDelegate(&owner);
    list->initDate({});
    EXPECT_TRUE(list->getLogo()->isVisible());
    EXPECT_EQ(list->getLogo()->getResourceName(), "WarLogo.png");
    EXPECT_TRUE(list->getHint()->isVisible());
    EXPECT_EQ(list->getHint()->getString(), "获取途径: 召唤,碎片合成.");
    EXPECT_EQ(list->getHint()->getColor(), engine::Color3B(255, 255, 0));
    EXPECT_FALSE(list->getGrid()->isVisible());
    EXPECT_FALSE(list->getSelectButton()->isVisible());
    EXPECT_FALSE(list->getSelectButton()->isEnabled());
    // The handler is called directly, so the disabled button does not stop it. With nothing picked
    // it must close the list without calling the delegate.
    list->btnSelectPress(nullptr);
    EXPECT_TRUE(owner.picks.empty());
    driver->runFor(1);
    EXPECT_EQ(screen(kTagPetSelectListView), nullptr);
}

TEST_F(PetPickList, ARefreshShowsEveryBeastOfTheManagerSorted) {
    hold(ObjectID(49001, 1), 1, 1);
    hold(ObjectID(49002, 2), 1, 4);
    hold(ObjectID(48002, 3), 1, 2);
    PetSelectListView* list = open();
    list->RefreshPetList();
    std::vector<CPetData*> expected = pets->GetPetList(PetListType_All);
    // The expected order comes from the manager's own sort, so the test pins that the list follows
    // it, not what the sort rule is.
    CPetManager::SortPetList(expected, PetSortType_Desc);
    const auto& items = list->getGrid()->getItems();
    // The loop indexes expected by the item count, so a wrong count has to end the test here.
    ASSERT_EQ(items.size(), 3u);
    for (std::size_t i = 0; i < items.size(); ++i) EXPECT_EQ(items[i].objectId, expected[i]->getPetID()) << i;
    EXPECT_EQ(list->getPickedKeys(), std::vector<ObjectID>{expected[0]->getPetID()});
}

} // namespace
} // namespace pet_widgets
