// The strengthening tab: the hint without purple or orange pieces, the level panel and its gains, the materials
// of the row (the piece's own material in the second place, a fourth left out), the silver and the base rate
// (from the row above at level 10, 0 without it), the checks before the request and its bytes, the goods the
// add buttons offer, the bought or chosen goods, and the filter to the lord.
#include <gtest/gtest.h>

#include <cmath>

#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BKIntensifyObjLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BKSSelectLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/ShopLayer/UseItemLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Tests/GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BlacksmithTabSession.h"

namespace blacksmith_tabs {
namespace {

// Green marks a material or silver amount that suffices, red one that falls short.
const engine::Color3B kGreen(0, 255, 0);
const engine::Color3B kRed(255, 0, 0);

// Each test puts pieces and materials in place first and then opens the tab. Pressing a slot
// selects a piece and refills the panel from the strengthening rows, and the labels and sent bytes
// are compared with the numbers set here.
class StrengtheningTab : public BlacksmithTabSession {
protected:
    // Purple rows 1 to 11 and orange rows 1 to 10: attribute factor 10 L hundredths (row 3 of purple: 0), silver
    // factor 1.5, base rate 35 % (purple row 11: silver 2.0, rate 5 %); the materials two 24120 and one of the
    // piece's own (26001); purple row 5 lists four materials.
    void SetUp() override {
        BlacksmithTabSession::SetUp();
        for (int level = 1; level <= 11; ++level) {
            const float factor = level == 3 ? 0.0f : 10.0f * static_cast<float>(level);
            // A material list starts with the number of values that follow, then gives pairs of id
            // and amount: 4 for two pairs, 8 for four. Row 5 lists its ids out of order, so the
            // sorting in the panel can be seen.
            strengtheningRow(8, level, factor, level == 11 ? 200 : 150, level == 11 ? 5 : 35,
                             level == 5 ? "8,24122,1,24120,1,24121,2,20113,1" : "4,24120,2,26001,1");
        }
        // The orange rows stop at 10, so an orange piece of level 10 finds no row above it.
        for (int level = 1; level <= 10; ++level)
            strengtheningRow(9, level, 10.0f * static_cast<float>(level), 150, 35, "4,24120,2,26001,1");
        // The value of 5018 is the bonus in percent that the panel shows once the item is chosen:
        // 5 for 20113 reads +5%.
        config->SetSingleKeyProperty(20113, {{5018, 5}, {5006, 10}});
        config->SetSingleKeyProperty(20114, {{5018, 10}, {5006, 20}});
        set(5005, 5000);
    }
    // The recorders are cleared after the tab was added, so requests and sounds from opening it do
    // not count.
    BKIntensifyObjLayer* openTab() {
        BKIntensifyObjLayer* tab = addTab<BKIntensifyObjLayer>();
        testing_support::ShellRecorder::clear();
        clearSounds();
        return tab;
    }
    // Works on the first page only, so a test can reach six pieces at most.
    static void pressSlot(BKIntensifyObjLayer* tab, int index) {
        tab->getGrid()->slotsOnPage(0).at(static_cast<std::size_t>(index))->pressBTN();
    }
    static std::string text(CCLabelTTFAutoResize* label) { return label->getString(); }
};

TEST_F(StrengtheningTab, WithoutPurpleOrOrangePiecesOnlyTheHintShowsAndTheButtonsDoNothing) {
    bagPiece(7401, 0);
    bagPiece(6601, 0);
    BKIntensifyObjLayer* tab = openTab();
    EXPECT_EQ(tab->getGrid()->getEntryCount(), 0);
    EXPECT_EQ(tab->getGrid()->getGoodType(), BKSingleGoods::GOOD_INTENSIFY_EQUIP);
    EXPECT_TRUE(tab->getHintLabel()->isVisible());
    EXPECT_EQ(text(tab->getHintLabel()), "紫色以上装备才可强化");
    EXPECT_FALSE(tab->getRatioButton()->isVisible());
    EXPECT_FALSE(tab->getLevelTitle()->isVisible());
    EXPECT_FALSE(tab->getMaterialLabel(0)->isVisible());

    // Without a selected piece the three buttons must return quietly. Not even the alert about
    // unmet conditions appears.
    tab->pressBTNIntensify();
    tab->pressBTNAdd();
    tab->pressBTNAddRatio();
    EXPECT_EQ(alertText(), "");
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(screen(kTagUseItemLayer), nullptr);
}

TEST_F(StrengtheningTab, SixPiecesFillAPage) {
    // The levels differ, so the seven pieces stay separate entries and do not merge into one
    // stack. Six fill the first page and the seventh opens the second.
    for (int level = 0; level < 7; ++level)
        bagPiece(8101, level);
    BKIntensifyObjLayer* tab = openTab();
    EXPECT_EQ(tab->getGrid()->getPageCount(), 2);
    EXPECT_EQ(tab->getGrid()->slotsOnPage(0).size(), 6u);
}

TEST_F(StrengtheningTab, TheLevelPanelShowsTheValuesAndWhatTheNextLevelAdds) {
    bagPiece(8101, 1);
    bagPiece(8201, 2);
    bagPiece(9101, 10);
    BKIntensifyObjLayer* tab = openTab();
    ASSERT_EQ(tab->getGrid()->getEntryCount(), 3);
    EXPECT_FALSE(tab->getHintLabel()->isVisible());
    EXPECT_TRUE(tab->getRatioButton()->isVisible());

    struct Case {
        int slot;
        std::string title, current;
        bool nextShown;
        std::string next;
        std::vector<std::string> values, gains;
    };
    // A value grows by the factor of its level. At level 1 the factor is 10 hundredths and 100
    // becomes 110. Level 2 has 20 hundredths, which makes 120, so the gain reads +10.
    const Case cases[] = {
        {0, "Lv1", "1", true, "2", {"110", "55", "22", "11"}, {"+10", "+5", "+2", "+1"}},
        // The next row's factor is 0: the gains would be negative and read 0.
        {1, "Lv2", "2", true, "3", {"120", "60", "24", "12"}, {"+0", "+0", "+0", "+0"}},
        {2, "Lv10", "Max", false, "11", {"200", "100", "40", "20"}, {"+0", "+0", "+0", "+0"}},
    };
    for (const Case& c : cases) {
        pressSlot(tab, c.slot);
        CEquipInfo* piece = tab->selectedEquip();
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(text(tab->getLevelTitle()), c.title);
        // The title takes the colour that belongs to the piece's id, so it changes with the
        // selection.
        EXPECT_EQ(tab->getLevelTitle()->getColor(), GetEquipNameColor(piece->GetEquipID()));
        EXPECT_EQ(text(tab->getCurrentLevelLabel()), c.current);
        EXPECT_EQ(tab->getNextLevelLabel()->isVisible(), c.nextShown) << c.title;
        // At level 10 the next level label is hidden and its text is not compared.
        if (c.nextShown) {
            EXPECT_EQ(text(tab->getNextLevelLabel()), c.next);
        }
        for (int row = 0; row < 4; ++row) {
            EXPECT_EQ(text(tab->getValueLabel(row)), c.values[static_cast<std::size_t>(row)]) << c.title;
            EXPECT_EQ(text(tab->getGainLabel(row)), c.gains[static_cast<std::size_t>(row)]) << c.title;
        }
    }
}

TEST_F(StrengtheningTab, MaterialsSilverAndRateComeFromTheRowsOfTheNextLevel) {
    // The bag holds three 24120 and one each of 24121 and 24122, but no 24131 and no 20113. The
    // labels read held/needed, so two 24120 needed gives 3/2 in green and two 24121 needed gives
    // 1/2 in red.
    storage->AddGood(24120, 3);
    storage->AddGood(24121, 1);
    storage->AddGood(24122, 1);
    bagPiece(8101, 0);
    bagPiece(8101, 4);
    bagPiece(8201, 10);
    bagPiece(9301, 10);
    BKIntensifyObjLayer* tab = openTab();
    ASSERT_EQ(tab->getGrid()->getEntryCount(), 4);

    struct Case {
        int slot;
        std::vector<std::string> materials;
        std::vector<engine::Color3B> colours;
        std::vector<int> icons;
        // Silver is the row's factor applied to the piece's own amount: 1500 at 1.5 and 2000 at
        // 2.0 both come from 1000.
        std::string silver, rate;
        bool met;
    };
    const Case cases[] = {
        // Row 1: 24120 and, in the second place, the piece's own material 24131 (none held).
        {0, {"3/2", "0/1", ""}, {kGreen, kRed}, {24120, 24131}, "1500", "+35%", false},
        // Row 5, in ascending id: 20113, 24120, 24121; 24122 is left out.
        {1, {"0/1", "3/1", "1/2"}, {kRed, kGreen, kRed}, {20113, 24120, 24121}, "1500", "+35%", false},
        // Level 10: the materials of row 10; silver and rate of row 11.
        {2, {"3/2", "0/1", ""}, {kGreen, kRed}, {24120, 24131}, "2000", "+5%", false},
        // Orange has no row 11: silver and rate read 0.
        {3, {"3/2", "0/1", ""}, {kGreen, kRed}, {24120, 24131}, "0", "+0%", false},
    };
    for (const Case& c : cases) {
        pressSlot(tab, c.slot);
        // The loop runs over the colours, not the three texts, so a place the row does not fill is
        // left unchecked here.
        for (std::size_t i = 0; i < c.colours.size(); ++i) {
            EXPECT_EQ(text(tab->getMaterialLabel(static_cast<int>(i))), c.materials[i]) << "slot " << c.slot;
            EXPECT_EQ(tab->getMaterialLabel(static_cast<int>(i))->getColor(), c.colours[i]) << "slot " << c.slot;
            EXPECT_EQ(frameOf(tab->getMaterialIcon(static_cast<int>(i))), GetGoodsImg(c.icons[i]));
        }
        EXPECT_EQ(text(tab->getSilverLabel()), c.silver) << "slot " << c.slot;
        EXPECT_EQ(tab->getSilverLabel()->getColor(), kGreen);
        EXPECT_EQ(text(tab->getRateLabel()), c.rate) << "slot " << c.slot;
        // Every case lacks at least one material, so the conditions are unmet even where silver
        // and the first material suffice.
        EXPECT_EQ(tab->isConditionMet(), c.met);
    }
    // Row 5 puts 24121 with 1/2 in the third place. Row 1 has two materials and does not touch
    // that place.
    pressSlot(tab, 1);
    pressSlot(tab, 0);
    EXPECT_EQ(text(tab->getMaterialLabel(2)), "1/2") << "a place the row leaves empty keeps its content";

    set(5005, 1499);
    // The piece is pressed again because the silver colour is worked out on selection. 1499 is one
    // short of the 1500 needed.
    pressSlot(tab, 0);
    EXPECT_EQ(tab->getSilverLabel()->getColor(), kRed);
}

TEST_F(StrengtheningTab, MaterialIconsAreScaledToTheirWidthsAndAMissingPictureKeepsItsScale) {
    bagPiece(8101, 4);
    bagPiece(8101, 0);
    BKIntensifyObjLayer* tab = openTab();
    pressSlot(tab, 0);
    const float widths[3] = {21, 21, 22};
    for (int i = 0; i < 3; ++i) {
        engine::Sprite* icon = tab->getMaterialIcon(i);
        // The scale times the picture's own width must give the fixed width of the place, whatever
        // size the picture has.
        EXPECT_FLOAT_EQ(icon->getScaleX() * icon->getContentSize().width, widths[i]) << "place " << i;
    }
    // Taken while the place still shows a material with a picture. A width of 0 would turn the
    // division into infinity, so the old scale has to stay.
    const float before = tab->getMaterialIcon(1)->getScaleX();
    pressSlot(tab, 1);
    engine::Sprite* missing = tab->getMaterialIcon(1);
    EXPECT_EQ(missing->getContentSize().width, 0) << "24131 has no picture";
    EXPECT_TRUE(std::isfinite(missing->getScaleX()));
    EXPECT_FLOAT_EQ(missing->getScaleX(), before);
}

TEST_F(StrengtheningTab, StrengthenChecksTheConditionsAndSendsThePieceTheItemAndWhere) {
    bagPiece(8101, 0, {{1, 21012}});
    BKIntensifyObjLayer* tab = openTab();
    // No materials are held yet, so the press ends in the alert and sends nothing.
    tab->pressBTNIntensify();
    EXPECT_EQ(alertText(), "强化条件未满足!");
    EXPECT_TRUE(sent().empty());
    closeAlert();

    storage->AddGood(24120, 2);
    storage->AddGood(24131, 1);
    // Adding goods to the storage does not change the panel by itself. This call makes it count
    // again. 24120 is no success item, so the request below still carries 0 as the chosen item.
    tab->BuyObjSuc(24120);
    EXPECT_TRUE(tab->isConditionMet());
    EXPECT_EQ(text(tab->getMaterialLabel(0)), "2/2") << "the counts follow the purchase";
    EXPECT_EQ(tab->getMaterialLabel(0)->getColor(), kGreen);
    tab->pressBTNIntensify();
    EXPECT_EQ(alertText(), "");
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].name(), "4112/20");
    // The body is the piece with its gems, followed by the chosen item. A piece from the bag has
    // no further byte, unlike a worn one.
    EXPECT_EQ(sent()[0].body, bodyOf([](CommandMessage& m) {
                  describe(m, 8101, 0, {{1, 21012}});
                  m.WriteShort(0);
              }));
    EXPECT_EQ(sounds(), (std::vector<std::string>{"Sound_Android/click.ogg", "Sound_Android/click.ogg"}));
}

TEST_F(StrengtheningTab, TheAddButtonsOfferTheirGoodsInTheItemPopup) {
    bagPiece(8101, 0);
    BKIntensifyObjLayer* tab = openTab();
    tab->pressBTNAdd();
    auto* popup = dynamic_cast<UseItemLayer*>(screen(kTagUseItemLayer));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getZOrder(), 99);
    // Only the shared material 24120 is offered, not the piece's own 24131, although both are
    // lacking.
    EXPECT_EQ(popup->getItemIds(), (std::vector<int>{24120}));
    EXPECT_FALSE(popup->isUseShown());
    // Removed so that the next lookup by the same tag finds the popup of the other button.
    popup->removeFromParentAndCleanup(true);

    tab->pressBTNAddRatio();
    popup = dynamic_cast<UseItemLayer*>(screen(kTagUseItemLayer));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getItemIds(), (std::vector<int>{20113, 20114, 20115}));
    EXPECT_TRUE(popup->isUseShown());
}

TEST_F(StrengtheningTab, ASuccessItemBecomesTheChosenItemUntilAnotherPieceIsChosen) {
    // Both materials of row 1 are held, so the strengthen button can send its request later in the
    // test.
    storage->AddGood(24120, 2);
    storage->AddGood(24131, 1);
    bagPiece(8101, 0);
    bagPiece(8201, 0);
    BKIntensifyObjLayer* tab = openTab();
    EXPECT_EQ(text(tab->getBonusLabel()), "+0");
    EXPECT_EQ(frameOf(tab->getRatioButton()), "exp_trans.png");

    // The call alone makes the item the chosen one. The test puts none into the storage.
    tab->BuyObjSuc(20113);
    EXPECT_EQ(tab->getChosenItem(), 20113);
    EXPECT_EQ(text(tab->getBonusLabel()), "+5%");
    EXPECT_EQ(frameOf(tab->getRatioButton()), GetGoodsImg(20113));
    EXPECT_FLOAT_EQ(tab->getRatioButton()->getScale(), 0.73f);
    tab->BuyObjSuc(24121);
    EXPECT_EQ(tab->getChosenItem(), 20113) << "other goods change nothing";

    tab->pressBTNIntensify();
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].body, bodyOf([](CommandMessage& m) {
                  describe(m, 8101, 0, {});
                  m.WriteShort(20113);
              }));

    // Choosing another piece drops the item, so a bonus picked for one piece is not sent with the
    // next. The picture and scale of the button go back as well.
    pressSlot(tab, 1);
    EXPECT_EQ(tab->getChosenItem(), 0);
    EXPECT_EQ(text(tab->getBonusLabel()), "+0");
    EXPECT_EQ(frameOf(tab->getRatioButton()), "exp_trans.png");
    EXPECT_FLOAT_EQ(tab->getRatioButton()->getScale(), 0.75f);
}

TEST_F(StrengtheningTab, FilteredToTheLordItListsTheWornPurpleAndOrangePiecesAndSendsWhereOne) {
    storage->AddGood(24120, 2);
    storage->AddGood(24131, 1);
    bagPiece(8101, 0);
    // Set before the pieces are put on. The three asserts that follow stop the test if one of them
    // is refused.
    lord->SetPlayerProperty(OperateType_Set, 5301, 50);
    ASSERT_EQ(lord->AddEquipInfo(2, new CEquipInfo(8201, 0)), 1);
    ASSERT_EQ(lord->AddEquipInfo(3, new CEquipInfo(9301, 0)), 1);
    // Worn as well, but neither purple nor orange, so the list must leave it out.
    ASSERT_EQ(lord->AddEquipInfo(4, new CEquipInfo(7401, 0)), 1);
    BKIntensifyObjLayer* tab = openTab();
    tab->SelectInsertGemType();
    BKSSelectLayer* list = childOf<BKSSelectLayer>(tab);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getZOrder(), 10);
    EXPECT_EQ(list->getPosition(), tab->getFilterButton()->getPosition());
    // The second choice is the lord. The grid then reports the hero tag 1.
    list->btnclick(list->choiceButton(1));

    EXPECT_EQ(tab->getGrid()->getherotag(), 1);
    EXPECT_EQ(text(tab->getFilterTitle()), "Aldric");
    std::vector<int> ids;
    for (BKSingleGoods* slot : tab->getGrid()->slotsOnPage(0))
        if (slot->getParentLayer()) ids.push_back(slot->getGoodID());
    EXPECT_EQ(ids, (std::vector<int>{8201, 9301}));
    ASSERT_NE(tab->selectedEquip(), nullptr);
    // No slot was pressed after filtering, so the first worn piece, 8201, must already be
    // selected.
    tab->pressBTNIntensify();
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].body, bodyOf([](CommandMessage& m) {
                  describe(m, 8201, 0, {});
                  m.WriteShort(0);
                  // For a worn piece the request ends with one more byte, 1 for the lord.
                  m.WriteUByte(1);
              }));
}

} // namespace
} // namespace blacksmith_tabs
