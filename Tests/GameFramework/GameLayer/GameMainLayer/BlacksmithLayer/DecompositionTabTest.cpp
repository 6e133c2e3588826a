// The decomposition tab: only blue and purple pieces, the stone range by quality and level, the labels, the stone
// bubble, the question for pieces with gems and the request bytes, the empty grid and the reload after an answer.
#include <gtest/gtest.h>

#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BKDecomposeView.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupMessageView.h"
#include "Tests/GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BlacksmithTabSession.h"

namespace blacksmith_tabs {
namespace {

// Runs the decomposition tab on its own, without the window around it, on pieces that each test
// puts in the bag. Pieces are bagged before openTab(), because the tab fills its grid as it is
// built; later changes are brought in with reloadLayer() and then pressScrollLayer(). Pressing a
// slot selects its piece, and both the labels and the decomposition request follow that selection.
// The request goes out at once or after the shared alert, and the tests read the result from the
// recorded messages.
class DecompositionTab : public BlacksmithTabSession {
protected:
    BKDecomposeView* openTab() {
        BKDecomposeView* tab = addTab<BKDecomposeView>();
        // Empties the message and sound logs after the tab is built, so that a test counts only
        // what it causes itself.
        testing_support::ShellRecorder::clear();
        clearSounds();
        return tab;
    }
    static void pressSlot(BKDecomposeView* tab, int index) {
        // Calls the slot's own press handler on the first page, without a touch. at() throws on an
        // index past the page instead of reading beyond it.
        tab->getGrid()->slotsOnPage(0).at(static_cast<std::size_t>(index))->pressBTN();
    }
    static std::vector<int> shown(BKDecomposeView* tab) {
        std::vector<int> ids;
        // A slot without a parent layer is taken as unfilled and left out, so the result has one
        // id per piece shown, in slot order.
        for (BKSingleGoods* slot : tab->getGrid()->slotsOnPage(0))
            if (slot->getParentLayer()) ids.push_back(slot->getGoodID());
        return ids;
    }
};

TEST_F(DecompositionTab, OnlyBlueAndPurplePiecesAreListedWithTheRangeOfStones) {
    bagPiece(6601, 0);
    bagPiece(7401, 0);
    bagPiece(7501, 0);
    bagPiece(8101, 0);
    bagPiece(9101, 0);
    BKDecomposeView* tab = openTab();
    EXPECT_EQ(tab->getGrid()->getGoodType(), BKSingleGoods::GOOD_DECOMPOSE_EQUIP);
    // The ids at both ends, 6601 and 9101, drop out. The three between them keep their order and
    // become slots 0 to 2, which the cases below press.
    EXPECT_EQ(shown(tab), (std::vector<int>{7401, 7501, 8101})) << "no green, no orange";
    ASSERT_NE(tab->getGrid()->getPageLabel(), nullptr);
    EXPECT_EQ(tab->getGrid()->getPageLabel()->getPosition(), engine::Point(114, 105)) << "the page label above";
    EXPECT_EQ(tab->selectedEquip()->GetEquipID(), 7401) << "the first slot is shown";

    struct Case {
        int slot;
        const char* range;
    };
    // Blue and required level 45, blue and 20, purple and 45.
    const Case cases[] = {{0, "1 - 2"}, {1, "1 - 1"}, {2, "3 - 5"}};
    // Neighbouring cases expect different texts, so a label left over from the slot before would
    // fail. A range of a single level is still written with both ends, as in "1 - 1".
    for (const Case& c : cases) {
        pressSlot(tab, c.slot);
        EXPECT_EQ(tab->getRangeLabel()->getString(), c.range) << "slot " << c.slot;
    }
}

TEST_F(DecompositionTab, EightPiecesFillAPageInTwoLines) {
    // Nine pieces with one id and levels 0 to 8 each take a slot of their own: eight on the first
    // page and the ninth on a second, hence two pages.
    for (int level = 0; level < 9; ++level)
        bagPiece(7401, level);
    BKDecomposeView* tab = openTab();
    EXPECT_EQ(tab->getGrid()->getPageCount(), 2);
    EXPECT_EQ(tab->getGrid()->slotsOnPage(0).size(), 8u);
}

TEST_F(DecompositionTab, TheLabelsShowNameRequirementAndValuesWithGems) {
    bagPiece(8101, 3, {{1, 21012}});
    BKDecomposeView* tab = openTab();
    ASSERT_NE(tab->selectedEquip(), nullptr);
    EXPECT_EQ(tab->getNameLabel()->getString(), "Helm Lv3");
    EXPECT_EQ(tab->getNameLabel()->getColor(), GetEquipNameColor(8101));
    // The rank's name is read from the config, so only the level part of the text is spelled out
    // here.
    EXPECT_EQ(tab->getNeedLabel()->getString(), "需要:Lv45," + config->GetPeerageName(0));
    EXPECT_EQ(tab->getNeedLabel()->getColor(), engine::Color3B(255, 0, 0)) << "the lord is level 30";
    const CEquipInfo* piece = tab->selectedEquip();
    // The attributes in the order of the four rows. The true passed to GetEquipProperty() below
    // adds the gems to the piece's own value.
    const int attributes[4] = {5304, 5305, 5306, 5307};
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(tab->getValueLabel(row)->getString(),
                  "+" + std::to_string(piece->GetEquipProperty(attributes[row], true)));
    // The loop above would also pass if gems were counted nowhere. This line pins the difference:
    // the value without gems plus 20 from gem 21012 must equal what the label shows.
    EXPECT_EQ(tab->getValueLabel(0)->getString(), "+" + std::to_string(piece->GetEquipProperty(5304, false) + 20))
        << "the attack gem counts";
    EXPECT_EQ(frameOf(tab->getEquipIcon()), GetGoodsImg(8101));
    EXPECT_EQ(frameOf(tab->getEquipFrame()), GetGoodsBGImg(8101));

    lord->SetPlayerProperty(OperateType_Set, 5301, 50);
    // Redraws the details for the current piece, so the label is judged against the new level: 50
    // meets the required 45, where 30 did not.
    tab->pressScrollLayer();
    EXPECT_EQ(tab->getNeedLabel()->getColor(), engine::Color3B(197, 197, 146));
}

TEST_F(DecompositionTab, TheStoneButtonShowsTheBubbleOnTheTabsParent) {
    bagPiece(8101, 0);
    BKDecomposeView* tab = openTab();
    tab->pressHint();
    PopupMessageView* bubble = PopupMessageView::GetsharedInstance();
    EXPECT_EQ(bubble->getParent(), tab->getParent());
    EXPECT_EQ(bubble->getZOrder(), BKDecomposeView::kBubbleZ);
    // The bubble hangs on the tab's parent, so this position is in the parent's coordinates, not
    // the tab's.
    EXPECT_EQ(bubble->getPosition(), engine::Point(130, 110));
    EXPECT_TRUE(bubble->isShowing());
    EXPECT_EQ(bubble->getLineLabel(0)->getString(), "Breaks pieces");
    bubble->dismissAlertView();
    // The bubble is one shared object. It is dismissed and detached here so that its next user
    // does not find it still showing under this tab's parent.
    bubble->removeFromParentAndCleanup(false);
}

TEST_F(DecompositionTab, APieceWithGemsIsDecomposedOnlyAfterTheQuestionAndOneWithoutAtOnce) {
    bagPiece(7401, 0);
    bagPiece(8101, 2, {{0, 21012}, {3, 21031}});
    BKDecomposeView* tab = openTab();

    pressSlot(tab, 1);
    tab->pressDecompose();
    EXPECT_EQ(alertText(), "装备含有宝石,是否分解?");
    EXPECT_EQ(alertType(), AlertTypeConfirmCancel);
    pressAlertCancel();
    EXPECT_TRUE(sent().empty());

    // Cancelling leaves the selection alone, so the second press asks about the same piece again.
    tab->pressDecompose();
    pressAlertOK();
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].name(), "4112/22");
    // The body describes the piece itself, with its id, level and gems by hole, rather than naming
    // a slot.
    EXPECT_EQ(sent()[0].body, bodyOf([](CommandMessage& m) { describe(m, 8101, 2, {{0, 21012}, {3, 21031}}); }));
    testing_support::ShellRecorder::clear();
    // Lets the alert finish closing, so that the empty alert text below means that no question was
    // asked for the piece without gems.
    settle();

    pressSlot(tab, 0);
    tab->pressDecompose();
    EXPECT_EQ(alertText(), "");
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].body, bodyOf([](CommandMessage& m) { describe(m, 7401, 0, {}); }));
}

TEST_F(DecompositionTab, AnEmptyGridHidesTheInformationAndTheButtonDoesNothing) {
    BKDecomposeView* tab = openTab();
    EXPECT_EQ(tab->selectedEquip(), nullptr);
    EXPECT_FALSE(tab->getNameLabel()->isVisible());
    EXPECT_FALSE(tab->getRangeLabel()->isVisible());
    EXPECT_FALSE(tab->getValueLabel(3)->isVisible());
    EXPECT_FALSE(tab->getEquipIcon()->isVisible());
    EXPECT_TRUE(tab->getDecomposeButton()->isVisible());
    // The button stays visible on an empty grid, so a press can arrive with no piece selected. It
    // has to end before a piece is read, with neither a question nor a request.
    tab->pressDecompose();
    EXPECT_EQ(alertText(), "");
    EXPECT_TRUE(sent().empty());
}

TEST_F(DecompositionTab, AfterTheAnswerTheGridShowsTheNextPieceOrNothing) {
    bagPiece(7401, 0);
    bagPiece(8101, 0);
    BKDecomposeView* tab = openTab();
    // Slot 1 holds the purple piece. Once that is removed a single entry is left, so index 1 lies
    // past the end and has to fall back to 0.
    pressSlot(tab, 1);
    // A local piece with the same id and level is enough to tell the storage which one to remove.
    const CEquipInfo purple(8101, 0);
    storage->RemoveEquip(&purple, 1);
    tab->reloadLayer();
    // Runs after the reload because it shows the piece in the current slot, and that slot has to
    // be settled against the new entries first.
    tab->pressScrollLayer();
    ASSERT_NE(tab->selectedEquip(), nullptr);
    EXPECT_EQ(tab->selectedEquip()->GetEquipID(), 7401) << "the current slot clamped to the entries left";
    EXPECT_TRUE(tab->getNameLabel()->isVisible());

    const CEquipInfo blue(7401, 0);
    storage->RemoveEquip(&blue, 1);
    // This time no entry is left to fall back to, so the selection becomes null and the labels are
    // hidden.
    tab->reloadLayer();
    tab->pressScrollLayer();
    EXPECT_EQ(tab->selectedEquip(), nullptr);
    EXPECT_FALSE(tab->getNameLabel()->isVisible());
}

} // namespace
} // namespace blacksmith_tabs
