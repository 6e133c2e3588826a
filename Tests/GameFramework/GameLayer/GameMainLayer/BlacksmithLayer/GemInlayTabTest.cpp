// The gem tab and the gem chooser: the holes and their buttons, the rows split into the piece's part and the
// gems' part, the chooser's gems and the inlay request, the pliers by band and their offer, the removal request,
// the full backpack, the lord's requirement and the filter to the lord.
#include <gtest/gtest.h>

#include "GameFramework/GameLayer/GameMainLayer/BackPackLayer/BackPackLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BKSInsertGem.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BKSSelectLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BKSelectGem.h"
#include "GameFramework/GameLayer/GameMainLayer/ShopLayer/UseItemLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Tests/GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BlacksmithTabSession.h"

namespace blacksmith_tabs {
namespace {

// Runs the gem tab and the chooser it opens, with pieces, gems and pliers that each test stores
// before openTab(). Pressing a hole's button starts one of two paths: an empty hole opens the
// chooser, which leads to an inlay request, and a filled one leads to a removal request or to an
// offer of pliers. Both requests share one body layout, which gemBody() builds for comparison. The
// holder filter decides whether the grid shows the backpack's pieces or those the lord wears, and
// the requests carry that choice in their last byte.
class GemInlayTab : public BlacksmithTabSession {
protected:
    BKSInsertGem* openTab() {
        BKSInsertGem* tab = addTab<BKSInsertGem>();
        // Drops what building the tab may have sent, so that the counts of requests in the tests
        // start from zero.
        testing_support::ShellRecorder::clear();
        clearSounds();
        return tab;
    }
    static void pressSlot(BKSInsertGem* tab, int index) {
        tab->getGrid()->slotsOnPage(0).at(static_cast<std::size_t>(index))->pressBTN();
    }
    // Every hole goes through the same handler. The tab works out from the button which hole is
    // meant, and from the hole's content what to do.
    static void pressHole(BKSInsertGem* tab, int hole) { tab->pressBTN(tab->getHoleButton(hole)); }
    // The ids in the popup that offers goods, in the order shown, or an empty list if no such
    // popup is open.
    static std::vector<int> offered() {
        auto* popup = dynamic_cast<UseItemLayer*>(screen(kTagUseItemLayer));
        return popup ? popup->getItemIds() : std::vector<int>{};
    }
    static void closeOffer() {
        // The popup is found by its tag, so one left open would be read as the offer of the next
        // case. Without a popup this does nothing.
        if (engine::Node* popup = screen(kTagUseItemLayer)) popup->removeFromParentAndCleanup(true);
    }
    // The removal or inlay request's body.
    static std::vector<unsigned char> gemBody(int id, int level, int operation, int hole, int gem,
                                              std::initializer_list<std::pair<int, int>> gems, int tool, int where) {
        return bodyOf([&](CommandMessage& m) {
            m.WriteInt(id);
            m.WriteUByte(static_cast<unsigned char>(level));
            // In these tests the operation is 2 for an inlay and 3 for a removal.
            m.WriteUByte(static_cast<unsigned char>(operation));
            m.WriteUByte(static_cast<unsigned char>(hole));
            m.WriteShort(static_cast<short>(gem));
            // The piece's gems as they are before the operation, as a count and then pairs of hole
            // and gem. A removal therefore still lists the gem it takes out, and an inlay does not
            // yet list the new one.
            m.WriteUByte(static_cast<unsigned char>(gems.size()));
            for (const auto& g : gems) {
                m.WriteUByte(static_cast<unsigned char>(g.first));
                m.WriteShort(static_cast<short>(g.second));
            }
            // The pliers' id for a removal, and 0 for an inlay, which needs no tool.
            m.WriteShort(static_cast<short>(tool));
            // 0 for a piece in the backpack and 1 for one worn by the lord.
            m.WriteUByte(static_cast<unsigned char>(where));
        });
    }
};

TEST_F(GemInlayTab, HolesButtonsAndRowsSplitThePieceAndItsGems) {
    // Attack +20 in hole 0, defence +40 in hole 2, stamina +10 in hole 3.
    bagPiece(8101, 0, {{0, 21012}, {2, 21024}, {3, 21041}});
    bagPiece(8201, 0);
    BKSInsertGem* tab = openTab();
    ASSERT_NE(tab->selectedEquip(), nullptr);
    EXPECT_EQ(tab->getGrid()->getGoodType(), BKSingleGoods::GOOD_EQUIP);
    // The expected gem of each hole, with 0 for the empty hole 1. The same values choose the
    // button pictures: the exp_d pair for a filled hole and the exp_p pair for an empty one.
    const int gems[4] = {21012, 0, 21024, 21041};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(tab->getHole(i)->getGoodID(), gems[i]) << "hole " << i;
        EXPECT_EQ(frameOf(tab->getHoleButton(i)), gems[i] ? "exp_d1.png" : "exp_p1.png") << "hole " << i;
        auto* selected = dynamic_cast<engine::Sprite*>(tab->getHoleButton(i)->getSelectedImage());
        ASSERT_NE(selected, nullptr);
        EXPECT_EQ(selected->getResourceName(), gems[i] ? "exp_d2.png" : "exp_p2.png");
    }
    // The row holds the piece's own value and the gem label the addition, so this piece has 100 +
    // 20 attack in all. Adding the gem to the row as well would count it twice.
    EXPECT_EQ(tab->getRowLabel(0)->getString(), "攻击: +100");
    EXPECT_EQ(tab->getRowLabel(1)->getString(), "防御: +50");
    EXPECT_EQ(tab->getRowLabel(2)->getString(), "智力: +20") << "the stamina gem changes no row";
    EXPECT_EQ(tab->getGemLabel(0)->getString(), "+20");
    EXPECT_EQ(tab->getGemLabel(1)->getString(), "+40");
    EXPECT_EQ(tab->getGemLabel(2)->getString(), "+0");
    EXPECT_EQ(tab->getGemLabel(0)->getColor(), engine::Color3B(0, 255, 0));

    // The second piece has no gems. Selecting it must empty all four holes and set every gem label
    // back to "+0", so that nothing of the first piece stays on show.
    pressSlot(tab, 1);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(tab->getHole(i)->getGoodID(), 0);
        EXPECT_EQ(frameOf(tab->getHoleButton(i)), "exp_p1.png");
    }
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(tab->getGemLabel(i)->getString(), "+0");
    EXPECT_EQ(tab->getRowLabel(0)->getString(), "攻击: +100");
}

TEST_F(GemInlayTab, EightPiecesFillATabPageAndFiveGemsAChooserPage) {
    for (int level = 0; level < 9; ++level)
        bagPiece(8201, level);
    // Six different gems against five slots a page put the last on a second page. The selected
    // piece holds no gem, so no kind is filtered out.
    for (int id : {21011, 21012, 21013, 21014, 21015, 21031})
        storage->AddGood(id, 1);
    BKSInsertGem* tab = openTab();
    EXPECT_EQ(tab->getGrid()->getPageCount(), 2);
    EXPECT_EQ(tab->getGrid()->slotsOnPage(0).size(), 8u);
    pressHole(tab, 0);
    auto* chooser = childOf<BKSelectGem>(tab);
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->getGrid()->getPageCount(), 2);
    EXPECT_EQ(chooser->getGrid()->slotsOnPage(0).size(), 5u);
}

TEST_F(GemInlayTab, WithoutAPieceTheDetailsAreHidden) {
    BKSInsertGem* tab = openTab();
    EXPECT_EQ(tab->selectedEquip(), nullptr);
    // The nodes exist even without a piece and are only hidden, so the getters can be used in that
    // state too.
    EXPECT_FALSE(tab->getHole(0)->isVisible());
    EXPECT_FALSE(tab->getHoleButton(3)->isVisible());
    EXPECT_FALSE(tab->getNameLabel()->isVisible());
    EXPECT_FALSE(tab->getRowLabel(2)->isVisible());
}

TEST_F(GemInlayTab, AnEmptyHoleOpensTheChooserWithGemsOfTheKindsThePieceLacks) {
    bagPiece(8101, 0, {{0, 21012}});
    // An attack gem like the one in hole 0, though of another level. The kind decides and not the
    // id, so the chooser must leave it out.
    storage->AddGood(21011, 2);
    storage->AddGood(21031, 1);
    BKSInsertGem* tab = openTab();
    pressHole(tab, 1);
    auto* chooser = childOf<BKSelectGem>(tab);
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->getZOrder(), BKSInsertGem::kChooserZ);
    EXPECT_EQ(chooser->getHolePosition(), 1);
    EXPECT_EQ(chooser->getGrid()->getGoodType(), BKSingleGoods::GOOD_EMBED_GEM);
    EXPECT_EQ(chooser->getGrid()->getGoodsList(), (std::vector<int>{21031})) << "no attack gem: the piece holds one";
    EXPECT_TRUE(chooser->getInlayButton()->isEnabled());
    EXPECT_EQ(chooser->getDescribeLabel()->getString(),
              config->GetGoodsName(21031) + " " + config->GetGoodsDescribe(21031));
    EXPECT_TRUE(sent().empty());

    // Pressing inlay closes the chooser, so a reference is needed to look at its parent
    // afterwards.
    engine::RefPtr<BKSelectGem> keep(chooser);
    chooser->pressBTN(chooser->getInlayButton());
    EXPECT_EQ(chooser->getParent(), nullptr) << "closed";
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].name(), "4112/18");
    // Operation 2 puts gem 21031 into hole 1. The list names only the gem already in hole 0, the
    // tool is 0, and the piece comes from the backpack.
    EXPECT_EQ(sent()[0].body, gemBody(8101, 0, 2, 1, 21031, {{0, 21012}}, 0, 0));
}

TEST_F(GemInlayTab, WithoutAFittingGemTheInlayButtonIsDisabledAndBackCloses) {
    bagPiece(8101, 0, {{0, 21012}});
    // The only gems in store are of the kind that the piece already holds, so the chooser opens
    // with nothing to offer.
    storage->AddGood(21011, 2);
    BKSInsertGem* tab = openTab();
    pressHole(tab, 2);
    auto* chooser = childOf<BKSelectGem>(tab);
    ASSERT_NE(chooser, nullptr);
    EXPECT_FALSE(chooser->getInlayButton()->isEnabled());
    EXPECT_EQ(chooser->getDescribeLabel()->getString(), "当前没有适合用于镶嵌的宝石,去商店看看吧!");
    engine::RefPtr<BKSelectGem> keep(chooser);
    // A bare node with the back tag closes the chooser, which shows that pressBTN() goes by the
    // sender's tag and not by which button it is.
    engine::RefPtr<engine::Node> back(engine::Node::create());
    back->setTag(BKSelectGem::kBackTag);
    chooser->pressBTN(back.get());
    EXPECT_EQ(chooser->getParent(), nullptr);
    EXPECT_TRUE(sent().empty());
}

TEST_F(GemInlayTab, TheSplitOfGemAndRuneIds) {
    struct Case {
        int id, result, rune, level;
    };
    // The last digit is the level: 21012 is a gem of level 2 and 21147 a rune of level 7. The
    // other three do not match the form, by a different prefix, a digit too few and a digit too
    // many, and give 0 for the result and for both outputs.
    const Case cases[] = {{21012, 1, 0, 2}, {21147, 1, 1, 7}, {22012, 0, 0, 0}, {2101, 0, 0, 0}, {121012, 0, 0, 0}};
    for (const Case& c : cases) {
        // Both start at -1, so a 0 found afterwards must have been written by the call.
        int rune = -1;
        int level = -1;
        EXPECT_EQ(BKSInsertGem::SplitGemOrFuwenID(c.id, rune, level), c.result) << c.id;
        EXPECT_EQ(rune, c.rune) << c.id;
        EXPECT_EQ(level, c.level) << c.id;
    }
}

TEST_F(GemInlayTab, AFilledHoleNeedsThePliersOfItsBandAndOffersThemWhenNoneAreHeld) {
    struct Case {
        int gem, pliers;
        std::vector<int> offer;
    };
    // The level picks the pliers: gems of level 2, 4 and 7 need 24104, 24110 and 24111, and the
    // rune of level 7 needs 24123 from a set of its own. The offer begins with the pliers needed,
    // followed by the other two of the set in ascending order.
    const Case cases[] = {
        {21012, 24104, {24104, 24110, 24111}},
        {21024, 24110, {24110, 24104, 24111}},
        {21037, 24111, {24111, 24104, 24110}},
        {21147, 24123, {24123, 24121, 24122}},
    };
    for (const Case& c : cases) {
        // Takes away the pliers and the piece of the case before; pliers still held would lead to
        // a request instead of the offer.
        storage->ClearData();
        bagPiece(8101, 1, {{2, c.gem}});
        BKSInsertGem* tab = openTab();
        pressHole(tab, 2);
        EXPECT_EQ(tab->getPliers(), c.pliers) << c.gem;
        EXPECT_EQ(offered(), c.offer) << c.gem;
        auto* popup = dynamic_cast<UseItemLayer*>(screen(kTagUseItemLayer));
        ASSERT_NE(popup, nullptr);
        EXPECT_FALSE(popup->isUseShown());
        EXPECT_TRUE(sent().empty());
        closeOffer();

        storage->AddGood(c.pliers, 1);
        // The first press changed nothing on the piece, so the same hole is pressed again, now
        // with the pliers in store, and the request goes out without a popup.
        pressHole(tab, 2);
        EXPECT_EQ(offered(), std::vector<int>{});
        ASSERT_EQ(sent().size(), 1u) << c.gem;
        EXPECT_EQ(sent()[0].body, gemBody(8101, 1, 3, 2, c.gem, {{2, c.gem}}, c.pliers, 0));
        // Each pass adds a tab of its own, so this one leaves before the next pass clears the
        // storage.
        tab->removeFromParentAndCleanup(true);
    }
}

TEST_F(GemInlayTab, AFullBackpackWithoutThatGemAsksToOpenTheBackpack) {
    storage->AddGood(24104, 1);
    bagPiece(8101, 0, {{0, 21012}});
    // The pliers and the piece are stored before the rest is filled up. With the tool at hand,
    // only the missing room for the gem can stop the removal.
    fillStorage();
    BKSInsertGem* tab = openTab();
    pressHole(tab, 0);
    EXPECT_EQ(alertText(), "背包容量不足,请及时清理或扩充背包容量.");
    EXPECT_EQ(alertType(), AlertTypeConfirmCancel);
    CustomAlertLayer* alert = CustomAlertLayer::sharedInstance();
    auto* yes = dynamic_cast<engine::LabelTTF*>(alert->getConfirmButton()->getTitle());
    auto* no = dynamic_cast<engine::LabelTTF*>(alert->getCancelButton()->getTitle());
    ASSERT_NE(yes, nullptr);
    ASSERT_NE(no, nullptr);
    EXPECT_EQ(yes->getString(), "背包");
    EXPECT_EQ(no->getString(), "取消");
    EXPECT_TRUE(sent().empty());
    // Confirming opens the backpack and does not carry on with the removal; the player has to
    // press the hole again.
    pressAlertOK();
    engine::Node* backpack = screen(kTagBackPackLayer);
    ASSERT_NE(dynamic_cast<BackPackLayer*>(backpack), nullptr);
    EXPECT_EQ(backpack->getZOrder(), 99);
    EXPECT_TRUE(sent().empty());
    backpack->removeFromParentAndCleanup(true);
    settle();

    storage->AddGood(21012, 1);
    // Filled up again, so that the storage is full here as well and the gem already held is the
    // one thing that differs. The removed gem can join it without a new slot.
    fillStorage();
    pressHole(tab, 0);
    EXPECT_EQ(alertText(), "") << "the gem joins its stack";
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].body, gemBody(8101, 0, 3, 0, 21012, {{0, 21012}}, 24104, 0));
}

TEST_F(GemInlayTab, BelowTheRequirementTheLabelIsRedAndFilteredToTheLordRequestsCarryWhereOne) {
    storage->AddGood(24104, 1);
    storage->AddGood(21031, 1);
    bagPiece(8201, 0);
    auto* worn = new CEquipInfo(8101, 2);
    worn->AddGem(0, 21012);
    // Worn at level 50; the lord then falls below the piece's 45.
    lord->SetPlayerProperty(OperateType_Set, 5301, 50);
    // An assertion that stops the test, since everything after it needs the lord to be wearing the
    // piece.
    ASSERT_EQ(lord->AddEquipInfo(1, worn), 1);
    lord->SetPlayerProperty(OperateType_Set, 5301, 30);
    BKSInsertGem* tab = openTab();
    // Here the tab still shows the backpack's piece 8201, which asks for more than level 30; the
    // same check after the filter covers the worn piece.
    EXPECT_EQ(tab->getNeedLabel()->getColor(), engine::Color3B(255, 0, 0));

    tab->SelectInsertGemType();
    BKSSelectLayer* list = childOf<BKSSelectLayer>(tab);
    ASSERT_NE(list, nullptr);
    // Calls the list's own handler with the lord's button, so the whole path from the list back to
    // the tab is covered without a touch.
    list->btnclick(list->choiceButton(1));
    EXPECT_EQ(tab->getGrid()->getherotag(), 1);
    EXPECT_EQ(tab->getFilterTitle()->getString(), "Aldric");
    ASSERT_NE(tab->selectedEquip(), nullptr);
    EXPECT_EQ(tab->selectedEquip()->GetEquipID(), 8101);
    EXPECT_EQ(tab->getNeedLabel()->getColor(), engine::Color3B(255, 0, 0));

    pressHole(tab, 0);
    // The red label does not hold back requests: both the removal and this inlay are sent while
    // the lord is below the required level.
    tab->AddGemByPos(21031, 1);
    ASSERT_EQ(sent().size(), 2u);
    EXPECT_EQ(sent()[0].body, gemBody(8101, 2, 3, 0, 21012, {{0, 21012}}, 24104, 1));
    // Gem 21012 is still listed in hole 0, because sending the removal before it did not change
    // the piece.
    EXPECT_EQ(sent()[1].body, gemBody(8101, 2, 2, 1, 21031, {{0, 21012}}, 0, 1));

    tab->SelectInsertGemType();
    // The first list closed with its choice, so the new one is looked up again and the old pointer
    // is no longer used.
    list = childOf<BKSSelectLayer>(tab);
    ASSERT_NE(list, nullptr);
    list->btnclick(list->choiceButton(0));
    EXPECT_EQ(tab->getGrid()->getherotag(), -1);
    EXPECT_EQ(tab->getFilterTitle()->getString(), "背包");
    // Going back to the backpack also moves the selection from the worn piece to the one in the
    // bag, so a later request cannot mix a worn piece with the backpack's 0.
    EXPECT_EQ(tab->selectedEquip()->GetEquipID(), 8201);
}

} // namespace
} // namespace blacksmith_tabs
