// The war-soul hall and its backpack tab: the hub's tabs made once and refreshed on each visit, the jump of the
// beast details screen, items used before the enhancement tab exists, the store answer filling the grid, the
// details of a war soul, decomposition by its exact bytes and the re-selection after each answer.
#include <gtest/gtest.h>

#include "Engine/LabelTTF.h"
#include "Engine/NodeDump.h"
#include "Engine/SpriteFrame.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/WarSouleEnhance.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCSpriteAnimationLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/DecoratedBox.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupItemView.h"
#include "Tests/GameFramework/GameLayer/GameMainLayer/PetView/WarSouleFixture.h"

namespace {

using namespace warsoul_testing;
using testing_support::bodyOf;
using testing_support::sentCommands;

// Adds nothing to the shared setup, so a test that shows a stone count puts the stones into the
// storage itself.
class WarSouleHall : public WarSouleTest {};

// The grid's style tells which path filled it: the enhancement tab starts with kStyleBackpack and
// gets kStyleRevisit when shown again, and the backpack gets kStyleRefill on a return. The
// pointers are kept to prove that switching hides and shows the same two views.
TEST_F(WarSouleHall, OpensOnTheBackpackAndMakesEachTabOnceRefreshingItOnLaterVisits) {
    store->SetPetEquip(kFang3, 1);
    WarSouleView* hall = openHall();
    EXPECT_EQ(sounds(), std::vector<std::string>{"Sound_Android/click.ogg"});
    EXPECT_EQ(hall->getTitleLabel()->getString(), LocalDataManage::GetIntance()->GetPropertyName(1020));
    EXPECT_EQ(hall->getTitleLabel()->getPosition(), engine::Point(235, 266));
    EXPECT_EQ(hall->getShownTab(), 0);
    for (int i = 0; i < 2; ++i) {
        auto* title = dynamic_cast<engine::LabelTTF*>(hall->getTabButton(i)->getTitle());
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->getString(), i == 0 ? "战魂背包" : "战魂强化");
        EXPECT_EQ(hall->getTabButton(i)->getPosition(), engine::Point(71 + 80 * i, 230));
        // The button of the shown tab is selected and disabled, so it takes no second tap while
        // its tab is up.
        EXPECT_EQ(hall->getTabButton(i)->isEnabled(), i != 0);
        EXPECT_EQ(hall->getTabButton(i)->isSelected(), i == 0);
    }
    WarSouleBackpackView* backpack = hall->getBackpackView();
    ASSERT_NE(backpack, nullptr);
    EXPECT_EQ(hall->getEnhanceView(), nullptr) << "made on first use";
    EXPECT_EQ(swallowingPriority(hall), "-128");

    tap(hall->getTabButton(1));
    WarSouleEnhance* enhance = hall->getEnhanceView();
    ASSERT_NE(enhance, nullptr);
    EXPECT_TRUE(enhance->isVisible());
    EXPECT_FALSE(backpack->isVisible());
    EXPECT_EQ(enhance->getGrid()->getStyle(), WarSouleEnhance::kStyleBackpack);

    tap(hall->getTabButton(0));
    EXPECT_EQ(hall->getBackpackView(), backpack) << "no second backpack";
    EXPECT_EQ(backpack->getGrid()->getStyle(), WarSouleBackpackView::kStyleRefill);
    EXPECT_TRUE(backpack->isVisible());
    EXPECT_FALSE(enhance->isVisible());
    tap(hall->getTabButton(1));
    EXPECT_EQ(hall->getEnhanceView(), enhance) << "no second enhancement tab";
    EXPECT_EQ(enhance->getGrid()->getStyle(), WarSouleEnhance::kStyleRevisit);
    EXPECT_EQ(hall->getShownTab(), 1);
}

TEST_F(WarSouleHall, TheCloseButtonSlidesTheHallOutAndRemovesIt) {
    WarSouleView* hall = openHall();
    // Opening the hall plays the same click, which would otherwise be counted along with the one
    // from the close button.
    clearSounds();
    tap(hall->getCloseButton());
    EXPECT_EQ(sounds(), std::vector<std::string>{"Sound_Android/click.ogg"});
    // The tap only starts the slide. Until it has run out the hall keeps its tag, so a lookup in
    // between still finds it.
    EXPECT_EQ(screen(kTagWarSouleView), hall) << "still sliding out";
    settle();
    EXPECT_EQ(screen(kTagWarSouleView), nullptr);
}

TEST_F(WarSouleHall, ADetailsJumpTurnsTheHallBeforeItIsAddedAndEarlyItemsChangeNothing) {
    // Creation alone builds the backpack tab but not the enhancement tab, so the item used next
    // has no tab to go to.
    WarSouleView* hall = WarSouleView::create();
    hall->UseItemSuccess(20121);
    EXPECT_EQ(hall->getEnhanceView(), nullptr);
    ASSERT_NE(hall->getBackpackView(), nullptr) << "built in init";
    // The switch has to work on a hall that is not in the scene yet, and adding the hall
    // afterwards must not turn it back to the backpack.
    hall->switchToTabByIndex(1);
    GeneralLayerManager::getInstance()->AddLayerToCurScene(hall, 2, kTagWarSouleView);
    settle();
    ASSERT_NE(hall->getEnhanceView(), nullptr);
    EXPECT_EQ(hall->getCurrentView(), hall->getEnhanceView());
    // The early item was dropped, not stored for later: the new tab starts at 0 and takes 20121
    // only when it is reported again.
    EXPECT_EQ(hall->getEnhanceView()->getSuccessItem(), 0);
    EXPECT_FALSE(hall->getBackpackView()->isVisible());
    hall->UseItemSuccess(20121);
    EXPECT_EQ(hall->getEnhanceView()->getSuccessItem(), 20121);
}

TEST_F(WarSouleHall, AnEmptyStoreShowsWhereWarSoulsComeFromUntilTheListAnswerFillsTheGrid) {
    // The fixture marks the store as loaded; taking that back gives the state before the list
    // answer has arrived.
    store->SetLoaded(false);
    WarSouleBackpackView* backpack = openHall()->getBackpackView();
    EXPECT_TRUE(backpack->getEmptyFrame()->isVisible());
    for (engine::Node* part : {static_cast<engine::Node*>(backpack->getGrid()),
                               static_cast<engine::Node*>(backpack->getGridFrame()),
                               static_cast<engine::Node*>(backpack->getDetailsFrame()),
                               static_cast<engine::Node*>(backpack->getNameLabel())})
        EXPECT_FALSE(part->isVisible());
    EXPECT_TRUE(engine::NodeDump::dump(backpack->getEmptyFrame()).find("WarLogo.png") != std::string::npos);
    EXPECT_TRUE(engine::NodeDump::dump(backpack->getEmptyFrame()).find("获取途径: 天空城.") != std::string::npos);
    // The handler is called with no war soul chosen and must not send a request with an empty key.
    backpack->pressBtnDisassem();
    EXPECT_TRUE(sentCommands().empty()) << "nothing chosen";

    // Added after the hall has opened, so the 12 shown below has to be read when the answer fills
    // the tab.
    storage->AddGood(26006, 12);
    // Each entry is three ints, kind, level and count, with the level at full length and not as
    // the short that writeShortSoul uses. The 2 before the loop has to match the number of entries
    // written.
    answer(30, [](CommandMessage& m) {
        m.WriteByte(1);
        m.WriteInt(0);
        m.WriteInt(2);
        for (const ObjectID& soul : {kFang3, ObjectID(21701, 2)}) {
            m.WriteInt(soul.GetOid());
            m.WriteInt(soul.GetPid());
            m.WriteInt(1);
        }
    });
    EXPECT_FALSE(backpack->getEmptyFrame()->isVisible());
    EXPECT_TRUE(backpack->getGrid()->isVisible());
    EXPECT_EQ(backpack->getGrid()->getStyle(), WarSouleBackpackView::kStyleRefill);
    EXPECT_EQ(backpack->getChosenKey(), kFang3) << "the first cell, ascending kind";
    EXPECT_EQ(backpack->getNameLabel()->getString(), "Lv.3 Fang");
    EXPECT_EQ(backpack->getNameLabel()->getColor(), GetPetEquipColor(21601));
    EXPECT_EQ(frameOf(backpack->getCard()), "petEquipSingleBG.png");
    // The animation runs through frames named after the kind, and which one is up depends on the
    // time passed, so only the start of the name is compared.
    EXPECT_EQ(frameOf(backpack->getAnimation()).rfind("21601_", 0), 0u);
    // The frame is 40 wide, so it is drawn at 40 × 84 / 92, about 36.5.
    EXPECT_NEAR(backpack->getAnimation()->getScale() * 40, 40 * 84.0f / 92.0f, 0.01) << "84/92 of the box";
    EXPECT_EQ(backpack->getAttributeLabel()->getString(), "Attack +13");
    // Level 3 gives back between 3 and 3 + 2 stones.
    EXPECT_EQ(backpack->getRangeLabel()->getString(), "3-5");
    EXPECT_EQ(backpack->getOwnedCaption()->getString(), "拥有 Spirit stone:");
    EXPECT_EQ(backpack->getOwnedLabel()->getString(), "12");

    // A single press sends the request at once, with the war soul's short key as the whole body.
    backpack->pressBtnDisassem();
    const auto sent = sentCommands();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name(), "4132/27");
    EXPECT_EQ(sent[0].body, bodyOf([](CommandMessage& m) { writeShortSoul(m, kFang3); }));
    EXPECT_EQ(alertText(), "") << "no confirmation";
}

// After each decomposition answer the grid keeps the chosen position (the last cell when it is gone).
TEST_F(WarSouleHall, ADecompositionAnswerSelectsTheSamePositionAgain) {
    const ObjectID kBlue(21701, 2);
    // The field chosen counts cells from 0 in ascending kind. In the first row one green copy is
    // left, so cell 0 shows the same key again. In the second the blue war soul in cell 1
    // disappears, only cell 0 remains, and the green one is selected.
    const struct {
        const char* what;
        std::vector<std::pair<ObjectID, int>> held;
        int chosen;
        ObjectID split;
        ObjectID selected;
        bool empty;
    } cases[] = {
        {"one of two copies", {{kFang3, 2}, {kBlue, 1}}, 0, kFang3, kFang3, false},
        {"the only copy in the last cell", {{kFang3, 1}, {kBlue, 1}}, 1, kBlue, kFang3, false},
        {"the last war soul", {{kBlue, 1}}, 0, kBlue, ObjectID(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        store->ClearData();
        for (const auto& [soul, count] : c.held) store->SetPetEquip(soul, count);
        WarSouleView* hall = openHall();
        WarSouleBackpackView* backpack = hall->getBackpackView();
        EXPECT_EQ(backpack->getGrid()->getStyle(), WarSouleBackpackView::kStyleBuilt);
        ASSERT_NE(backpack->getGrid()->getCell(c.chosen), nullptr);
        backpack->getGrid()->getCell(c.chosen)->singleBtnPressed(nullptr);
        ASSERT_EQ(backpack->getChosenKey(), c.split);
        log->clear();
        // No request goes out first: the answer alone takes the war soul from the store and
        // refills the grid. After the short key comes the number of stones gained, 7, which the
        // popup repeats.
        answer(28, [&](CommandMessage& m) {
            m.WriteByte(1);
            writeShortSoul(m, c.split);
            m.WriteShort(7);
        });
        EXPECT_TRUE(log->contains("StoreValue = 7"));
        EXPECT_EQ(PopupItemView::GetsharedInstance()->getEquipDescribeLabel()->getString(),
                  "分解成功,Spirit stone+7");
        EXPECT_EQ(backpack->getGrid()->getStyle(), WarSouleBackpackView::kStyleSplit);
        EXPECT_EQ(backpack->getEmptyFrame()->isVisible(), c.empty);
        EXPECT_EQ(backpack->getGrid()->isVisible(), !c.empty);
        // With nothing left there is no cell to compare, so the third row ends at the empty frame
        // and its selected value is not read.
        if (!c.empty) {
            EXPECT_EQ(backpack->getChosenKey(), c.selected);
            EXPECT_EQ(chosenIn(backpack->getGrid()), c.selected);
        }
        // The next case opens a hall of its own under the same tag, so this one has to be gone by
        // then.
        closeHall();
    }
}

} // namespace
