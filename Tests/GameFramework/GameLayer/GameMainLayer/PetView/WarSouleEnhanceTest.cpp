// The enhancement tab: the details and costs of a war soul, the beast-level requirement, the full level, the
// material pick list and the material rules, the success-rate item, the checks before sending, the request by
// its exact bytes and the kinds of answer (raised, failed, refused, cut short).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Engine/String.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineImages.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/WarSouleListView.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/WarSouleScrollView.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/WarSouleSingleView.h"
#include "GameFramework/GameLayer/GameMainLayer/ShopLayer/UseItemLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "Tests/GameFramework/GameLayer/GameMainLayer/PetView/WarSouleFixture.h"

namespace {

using namespace warsoul_testing;
using testing_support::bodyOf;
using testing_support::sentCommands;

const ObjectID kBeast(49001, 5);
// Figures that are met are drawn in kText, those that fall short in kRed.
const engine::Color3B kText(204, 205, 153);
const engine::Color3B kRed(255, 0, 0);

// Tests drive the tab through its callbacks: a chosen cell goes in through selectedSingleData, a
// material as text through WarSouleListBack, and the server's reply as wire bytes through answer.
// In a war soul's ObjectID the Oid is the kind and the Pid the level. Row L of the level table
// holds the price of going from L to L + 1.
class WarSouleEnhancement : public WarSouleTest {
protected:
    static PetIconSingleInfo cellOf(const ObjectID& soul, int slot = 0) {
        PetIconSingleInfo cell;
        cell.kind = PetIconKind_Soul;
        cell.objectId = soul;
        cell.count = 1;
        // The slot travels in extra, the same field the grid fills for a beast's cell.
        cell.extra = slot;
        return cell;
    }
    // Calls the selection callback without a tap on a grid cell, so a war soul the store does not
    // hold can be chosen too, as 21801 at level 2 is in the first test.
    static void choose(WarSouleEnhance* tab, const ObjectID& soul, int slot = 0) {
        PetIconSingleInfo cell = cellOf(soul, slot);
        tab->selectedSingleData(cell, 0);
    }
    // Takes the text the pick list hands back on OK, kind and level with a comma between:
    // "21802,4" is kind 21802 at level 4. No list has to be open.
    static void material(WarSouleEnhance* tab, const char* text) { tab->WarSouleListBack(engine::String::create(text)); }
    // Writes the reply to request 25 in wire order; swapping two writes would shift everything
    // read after them. With result 0 the outcome is an error code such as 22; with result 1 it is
    // 1 for a raise and 23 for a failed attempt. The war soul is named by the level it had before
    // the attempt, written as a short, while the material's level is a full int.
    static void enhanceAnswer(int result, int outcome, int slot, const ObjectID& beast, const ObjectID& soul,
                              int item = 0, const ObjectID& used = ObjectID()) {
        answer(26, [&](CommandMessage& m) {
            m.WriteByte(static_cast<char>(result));
            m.WriteByte(static_cast<char>(outcome));
            m.WriteInt(slot);
            m.WriteInt(beast.GetOid());
            m.WriteInt(beast.GetPid());
            writeShortSoul(m, soul);
            m.WriteInt(item);
            m.WriteInt(used.GetOid());
            m.WriteInt(used.GetPid());
        });
    }
    void SetUp() override {
        // The base goes first, since it fills in the storage pointer used below.
        WarSouleTest::SetUp();
        set(5005, 25000);
        // Twelve stones cover level 3; a test that uses up 10 keeps 2, one short of the 3 that
        // level costs.
        storage->AddGood(26006, 12);
    }
};

// For level 3 the figures follow from the table: base 10 + 3 gives Attack +13, 10 + 3 gives beast
// level 13, a success of 0.5 gives 50%, and the costs are 3 stones and 3000 silver. The next
// attribute and requirement come from row 4.
TEST_F(WarSouleEnhancement, TheDetailsShowNowAndNextTheCostsAndTheRate) {
    store->SetPetEquip(kPurple3, 1);
    WarSouleEnhance* tab = openEnhance();
    EXPECT_EQ(tab->getGrid()->getStyle(), WarSouleEnhance::kStyleBackpack);
    EXPECT_EQ(tab->getChosenSoul().objectId, kPurple3) << "the first cell";
    EXPECT_EQ(tab->getAttributeNowLabel()->getString(), "Attack +13");
    EXPECT_EQ(tab->getNeedNowLabel()->getString(), "需求: Lv.13");
    EXPECT_EQ(tab->getNextCaption()->getString(), "下一级:");
    EXPECT_EQ(tab->getAttributeNextLabel()->getString(), "Attack +14");
    EXPECT_EQ(tab->getNeedNextLabel()->getString(), "需求: Lv.14");
    EXPECT_EQ(tab->getRateLabel()->getString(), "50%");
    EXPECT_EQ(tab->getStonesLabel()->getString(), "12/3");
    EXPECT_EQ(tab->getStonesLabel()->getColor(), kText);
    EXPECT_EQ(tab->getSilverLabel()->getString(), ConvertThousandToK(25000) + "/" + ConvertThousandToK(3000));
    EXPECT_TRUE(tab->getMaterialBox()->isVisible());
    EXPECT_EQ(tab->getMaterialCaption()->getString(), "点击添加战魂");
    EXPECT_TRUE(tab->getEnhanceButton()->isEnabled());

    // Choosing the same war soul again makes the tab count the stones afresh: 12 - 10 leaves 2
    // against 3.
    storage->UseGood(26006, 10);
    choose(tab, kPurple3);
    EXPECT_EQ(tab->getStonesLabel()->getString(), "2/3");
    EXPECT_EQ(tab->getStonesLabel()->getColor(), kRed) << "short";

    choose(tab, ObjectID(21801, 2));
    EXPECT_FALSE(tab->getMaterialBox()->isVisible()) << "level 2 takes no material";
    EXPECT_FALSE(tab->getAddMaterialButton()->isVisible());
}

// What counts is the beast level needed one level up: from 3 the next is 4, which needs 10 + 4 =
// 14. A beast of level 13 meets the requirement of the war soul as it is but may not have it
// raised.
TEST_F(WarSouleEnhancement, ABeastBelowTheNextRequirementMayNotEnhanceBackpackSoulsAreNotChecked) {
    const struct {
        const char* what;
        int beastLevel; // 0: the war soul lies in the backpack
        bool allowed;
    } cases[] = {{"equal", 14, true}, {"one below", 13, false}, {"backpack", 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        store->ClearData();
        store->SetPetEquip(kPurple3, 1);
        if (c.beastLevel) wearing(kBeast, c.beastLevel, {{2, kPurple3}});
        WarSouleEnhance* tab = openEnhance();
        if (c.beastLevel) {
            // The tab opens on the backpack, where the requirement is not checked, so the beast
            // has to be picked in the strip first.
            tab->getStrip()->getCell(1)->pressBtn();
            // Backpack and beast hold the same key, so the position is what shows that the worn
            // copy was chosen.
            EXPECT_EQ(tab->getPosition(), 2) << "the slot holding it";
        }
        ASSERT_EQ(tab->getChosenSoul().objectId, kPurple3);
        EXPECT_EQ(tab->getEnhanceButton()->isEnabled(), c.allowed);
        EXPECT_EQ(tab->getNeedNextLabel()->getColor(), c.allowed ? kText : kRed);
        closeHall();
        // The beast has to go as well as the hall, or it would still be in the strip when the next
        // case opens.
        pets->RemovePet(kBeast);
    }
}

// Level 15 is the last row of the table, so there is no next level to show, and both costs read 0
// although row 15 has prices of its own.
TEST_F(WarSouleEnhancement, AFullLevelWarSoulHidesTheNextLevelAndTheMaterialAndCannotEnhance) {
    store->SetPetEquip(kPurple3, 1);
    store->SetPetEquip(ObjectID(21801, 15), 1);
    // Leaves 2 stones, too few for level 3 and for the 15 in row 15, so a shortage message below
    // would mean that the stones were checked before the full level.
    storage->UseGood(26006, 10);
    WarSouleEnhance* tab = openEnhance();
    ASSERT_EQ(tab->getChosenSoul().objectId, kPurple3) << "short of its 3 stones";
    choose(tab, ObjectID(21801, 15));
    EXPECT_EQ(tab->getFullLevelLabel()->getString(), "该战魂已满级.");
    EXPECT_TRUE(tab->getFullLevelLabel()->isVisible());
    // The casts give the list a single element type, which the loop needs to walk over widgets of
    // different classes.
    for (engine::Node* part : {static_cast<engine::Node*>(tab->getNextCaption()),
                               static_cast<engine::Node*>(tab->getAttributeNextLabel()),
                               static_cast<engine::Node*>(tab->getNeedNextLabel()),
                               static_cast<engine::Node*>(tab->getMaterialBox()),
                               static_cast<engine::Node*>(tab->getAddMaterialButton())})
        EXPECT_FALSE(part->isVisible());
    EXPECT_FALSE(tab->getEnhanceButton()->isEnabled());
    EXPECT_FALSE(tab->getAddItemButton()->isEnabled());
    EXPECT_EQ(tab->getStonesLabel()->getString(), "2/0");
    EXPECT_EQ(tab->getSilverLabel()->getString(), ConvertThousandToK(25000) + "/0");
    // Called directly because the button is disabled: the handler has to refuse by itself.
    tab->pressBTNIntensify();
    EXPECT_EQ(bubbleText(), "战魂已达最高级") << "no stones are needed at the top";
    EXPECT_TRUE(sentCommands().empty());
}

// Enhancing purple kind 21801 at level 3: the same quality is offered, never the same key.
TEST_F(WarSouleEnhancement, ThePickListOffersTheSameQualityButNeverTheSameKey) {
    // The quality is the hundreds digit of the kind: 21801 / 100 % 10 = 8, the same as 21802,
    // while 21701, 21901 and 21601 give 7, 9 and 6. Two copies of 21801 at level 3 are stored to
    // show that even a spare one is not offered.
    for (const auto& [soul, count] :
         std::vector<std::pair<ObjectID, int>>{{kPurple3, 2},
                                               {ObjectID(21801, 5), 1},
                                               {ObjectID(21802, 1), 2},
                                               {ObjectID(21802, 3), 1},
                                               {ObjectID(21701, 3), 1},
                                               {ObjectID(21901, 3), 1},
                                               {ObjectID(21601, 3), 1}})
        store->SetPetEquip(soul, count);
    // The level plays no part in the choice beyond the key. Offers come in ascending kind, then
    // level, and equal war souls form one entry with a count, so 21802 at level 1 appears once
    // with 2.
    std::vector<ObjectID> offered;
    std::vector<int> counts;
    for (const PetEquipInfo& soul : WarSouleListView::offeredFor(kPurple3)) {
        offered.push_back(soul.objectId);
        counts.push_back(soul.count);
    }
    EXPECT_EQ(offered, (std::vector<ObjectID>{ObjectID(21801, 5), ObjectID(21802, 1), ObjectID(21802, 3)}));
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 1}));
    EXPECT_TRUE(WarSouleListView::offeredFor(ObjectID(21601, 3)).empty()) << "only its own copies are green";

    WarSouleEnhance* tab = openEnhance();
    // The lowest kind comes first in the grid, so the tab opens on the green war soul and the
    // purple one has to be chosen by hand.
    ASSERT_EQ(tab->getChosenSoul().objectId, ObjectID(21601, 3));
    choose(tab, kPurple3);
    tab->pressBtnAddWarSoule();
    auto* list = dynamic_cast<WarSouleListView*>(screen(kTagWarSouleListView));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getZOrder(), 2);
    EXPECT_EQ(list->getGrid()->getStyle(), WarSouleListView::kGridStyle);
    EXPECT_EQ(list->getSelected().objectId, ObjectID(21801, 5)) << "the first preselected";
    EXPECT_EQ(swallowingPriority(list), "-128");
    // Pressing again while the list is up must not stack a second one over it; the same pointer is
    // still found under the tag.
    tab->pressBtnAddWarSoule();
    EXPECT_EQ(screen(kTagWarSouleListView), list) << "one list";
    // OK removes the list and hands its selection to the tab, which shows the card in place of the
    // sign.
    list->pressBtnClickOk();
    EXPECT_EQ(screen(kTagWarSouleListView), nullptr);
    EXPECT_EQ(tab->getMaterial(), ObjectID(21801, 5));
    EXPECT_TRUE(tab->getMaterialCard()->isVisible());
    EXPECT_FALSE(tab->getMaterialSign()->isVisible());

    tab->pressBtnAddWarSoule();
    dynamic_cast<WarSouleListView*>(screen(kTagWarSouleListView))->closeBtnPressed(nullptr);
    EXPECT_EQ(tab->getMaterial(), ObjectID(21801, 5)) << "closing keeps it";

    // Nothing offered: OK hands back "0,0", which clears the material.
    choose(tab, ObjectID(21601, 3));
    tab->pressBtnAddWarSoule();
    list = dynamic_cast<WarSouleListView*>(screen(kTagWarSouleListView));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getGrid()->getItemCount(), 0);
    // Choosing the green war soul dropped the purple material, so a new one is set while the list
    // is open; otherwise the check after OK would pass with nothing to clear. 21601 at level 4 is
    // accepted as the same quality under another key.
    material(tab, "21601,4");
    list->pressBtnClickOk();
    EXPECT_EQ(tab->getMaterial(), ObjectID());
    EXPECT_FALSE(tab->getMaterialCard()->isVisible());
}

// The newly chosen war soul is measured against the material 21802 at level 4. 21701 has quality 7
// instead of 8; the second case is the material's very key, which would be spent on raising
// itself; 21801 at level 5 shares quality 8 under another key.
TEST_F(WarSouleEnhancement, ANewWarSoulClearsAMaterialOfAnotherQualityOrOfItsOwnKey) {
    const struct {
        const char* what;
        ObjectID next;
        bool kept;
    } cases[] = {
        {"another quality", ObjectID(21701, 4), false},
        {"the material's own kind and level", ObjectID(21802, 4), false},
        {"a compatible one", ObjectID(21801, 5), true},
    };
    WarSouleEnhance* tab = openEnhance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Brings the case back to a common start, since the one before may have cleared the
        // material and has left another war soul chosen.
        choose(tab, kPurple3);
        material(tab, "21802,4");
        ASSERT_EQ(tab->getMaterial(), ObjectID(21802, 4));
        choose(tab, c.next);
        EXPECT_EQ(tab->getMaterial(), c.kept ? ObjectID(21802, 4) : ObjectID());
        EXPECT_EQ(tab->getMaterialCard()->isVisible(), c.kept);
    }
    // The last case kept its material, so there is something for this text to clear.
    material(tab, "junk");
    EXPECT_EQ(tab->getMaterial(), ObjectID()) << "a text without two numbers clears it";
}

// The handler looks at the stones, then at the material, and only then sends. At first both are
// lacking, 2 stones against 3 and no material, and the message about the stones wins.
TEST_F(WarSouleEnhancement, TheChecksComeInOrderAndTheRequestCarriesEveryField) {
    store->SetPetEquip(kPurple3, 1);
    store->SetPetEquip(ObjectID(21802, 3), 1);
    WarSouleEnhance* tab = openEnhance();
    storage->UseGood(26006, 10);
    tab->pressBTNIntensify();
    EXPECT_EQ(bubbleText(), "Spirit stone 不足.");
    // Brings the count to exactly 3; a count equal to the cost is enough, so the check moves on to
    // the material.
    storage->AddGood(26006, 1);
    tab->pressBTNIntensify();
    EXPECT_EQ(bubbleText(), "请选择战魂") << "three stones pass";
    EXPECT_TRUE(sentCommands().empty());

    material(tab, "21802,3");
    // Hands the item to the tab as if the player had just used it, without going through the
    // popup.
    tab->UseIntensifuObjSuc(20121);
    tab->pressBTNIntensify();
    auto sent = sentCommands();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name(), "4132/25");
    // A war soul from the backpack is sent with slot -1 and a zero beast key. Its own level goes
    // out as a short but the material's as an int, so the two keys must not be written by the same
    // helper.
    EXPECT_EQ(sent[0].body, bodyOf([](CommandMessage& m) {
                  m.WriteInt(-1);
                  m.WriteInt(0);
                  m.WriteInt(0);
                  writeShortSoul(m, kPurple3);
                  m.WriteInt(20121);
                  m.WriteInt(21802);
                  m.WriteInt(3);
              }));
    // The cover spans the full 480 by 320 and swallows touches while the answer is awaited, so
    // taps do not start a second request.
    engine::Node* cover = tab->getChildByTag(WarSouleEnhance::kCoverTag);
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->getContentSize(), engine::Size(480, 320));
    EXPECT_EQ(swallowingPriority(cover), "-1025");

    // Raised: the grid selects the new level, the material and the item are cleared.
    clearSounds();
    // The answer names the war soul at level 3, and the tab has to work out level 4 and select
    // that.
    enhanceAnswer(1, 1, -1, ObjectID(), kPurple3, 20121, ObjectID(21802, 3));
    EXPECT_EQ(tab->getChildByTag(WarSouleEnhance::kCoverTag), nullptr);
    // The armed bit is masked out because a selection uses it up, and here one takes place; after
    // a failed attempt the bit is still set.
    EXPECT_EQ(tab->getGrid()->getStyle() & ~PetScrollStyle_FirstSelectArmed,
              WarSouleEnhance::kStyleAnswer & ~PetScrollStyle_FirstSelectArmed);
    EXPECT_EQ(chosenIn(tab->getGrid()), ObjectID(21801, 4));
    EXPECT_EQ(tab->getChosenSoul().objectId, ObjectID(21801, 4));
    EXPECT_EQ(sounds(), std::vector<std::string>{"Sound_Android/EnhanceSuc.ogg"});
    EXPECT_EQ(bubbleText(), "强化成功");
    EXPECT_EQ(tab->getMaterial(), ObjectID());
    EXPECT_EQ(tab->getSuccessItem(), 0);
    EXPECT_EQ(tab->getBonusLabel()->getString(), "+0%");
    EXPECT_TRUE(tab->getItemSign()->isVisible());
}

// Level 2 asks for no material, so both requests go out without one. The result byte separates the
// two answers: 0 leaves store and choices alone, while 1 with outcome 23 means the attempt took
// place and has to be paid for.
TEST_F(WarSouleEnhancement, AFailedAttemptSelectsNothingAndARefusalOnlyLiftsTheCover) {
    store->SetPetEquip(ObjectID(21801, 2), 3);
    WarSouleEnhance* tab = openEnhance();
    tab->UseIntensifuObjSuc(20122);
    tab->pressBTNIntensify();
    ASSERT_NE(tab->getCover(), nullptr);
    // Refused: the alert of its code, and the choices stay.
    enhanceAnswer(0, 22, -1, ObjectID(), ObjectID(21801, 2));
    EXPECT_EQ(alertText(), "强化需要的材料不足");
    closeAlert();
    EXPECT_EQ(tab->getCover(), nullptr);
    // The item stays chosen, so the second press below can repeat the attempt without picking it
    // again.
    EXPECT_EQ(tab->getSuccessItem(), 20122);
    EXPECT_EQ(tab->getBonusLabel()->getString(), "+15%");
    EXPECT_EQ(get(5005), 25000) << "a refusal costs no silver";
    EXPECT_EQ(storage->GetGoodCount(26006), 12) << "nor stones";

    tab->pressBTNIntensify();
    ASSERT_NE(tab->getCover(), nullptr);
    enhanceAnswer(1, 23, -1, ObjectID(), ObjectID(21801, 2), 20122);
    EXPECT_EQ(alertText(), "强化失败");
    // Level 2 costs 2 × 1000 silver and 2 stones, which leaves 23000 and 10.
    EXPECT_EQ(get(5005), 25000 - 2000) << "a failed attempt pays the level's silver";
    EXPECT_EQ(storage->GetGoodCount(26006), 12 - 2) << "and its stones";
    EXPECT_EQ(tab->getCover(), nullptr);
    EXPECT_EQ(tab->getGrid()->getStyle(), WarSouleEnhance::kStyleAnswer) << "armed, and no selection took it";
    // The grid has no current cell while the tab still holds its war soul, so after a failed
    // attempt the two need not agree.
    EXPECT_EQ(tab->getGrid()->getCurrentSingle().cell, nullptr) << "nothing selected again";
    EXPECT_EQ(tab->getChosenSoul().objectId, ObjectID(21801, 2));
    EXPECT_EQ(tab->getSuccessItem(), 0);
    EXPECT_EQ(tab->getBonusLabel()->getString(), "+0%");
}

// A success answer cut short after any of its fields is applied as a refusal: the cover lifts, so the hall can
// be closed, and no level, stone, silver, item or material changes.
TEST_F(WarSouleEnhancement, ASuccessAnswerCutShortLiftsTheCoverAndAppliesNothing) {
    const ObjectID used(21802, 3);
    // The fields after the result byte, in order: outcome, slot, beast key, war soul, item, material.
    const std::vector<std::function<void(CommandMessage&)>> fields = {
        [](CommandMessage& m) { m.WriteByte(1); },
        [](CommandMessage& m) { m.WriteInt(-1); },
        [](CommandMessage& m) { m.WriteInt(0); },
        [](CommandMessage& m) { m.WriteInt(0); },
        [](CommandMessage& m) { m.WriteInt(kPurple3.GetOid()); },
        [](CommandMessage& m) { m.WriteShort(static_cast<short>(kPurple3.GetPid())); },
        [](CommandMessage& m) { m.WriteInt(20121); },
        [&](CommandMessage& m) { m.WriteInt(used.GetOid()); },
    };
    // One copy of each and one item, so that spending any of them would bring its count to 0.
    store->SetPetEquip(kPurple3, 1);
    store->SetPetEquip(used, 1);
    storage->AddGood(20121, 1);
    // The store is filled once, before the loop, so a round that applied anything would upset the
    // counts of the rounds after it. With kept at 2 the answer holds the result byte, the outcome
    // and the slot, and then ends.
    for (std::size_t kept = 0; kept < fields.size(); ++kept) {
        SCOPED_TRACE("fields kept: " + std::to_string(kept));
        WarSouleView* hall = openHall();
        hall->switchToTabByIndex(1);
        WarSouleEnhance* tab = hall->getEnhanceView();
        material(tab, "21802,3");
        tab->UseIntensifuObjSuc(20121);
        tab->pressBTNIntensify();
        ASSERT_NE(tab->getCover(), nullptr);
        // A message left from the round before would satisfy the check below.
        log->clear();
        answer(26, [&](CommandMessage& m) {
            // Result 1 announces a success, so it is only the missing rest that turns the answer
            // into a refusal.
            m.WriteByte(1);
            for (std::size_t n = 0; n < kept; ++n)
                fields[n](m);
        });
        EXPECT_TRUE(log->contains("the enhancement answer is cut short"));
        EXPECT_EQ(tab->getCover(), nullptr);
        EXPECT_EQ(tab->getChildByTag(WarSouleEnhance::kCoverTag), nullptr);
        EXPECT_EQ(tab->getMaterial(), used) << "the choices stay, as after a refusal";
        EXPECT_EQ(tab->getSuccessItem(), 20121);
        EXPECT_EQ(store->GetPetEquipCount(kPurple3), 1);
        EXPECT_EQ(store->GetPetEquipCount(ObjectID(21801, 4)), 0);
        EXPECT_EQ(store->GetPetEquipCount(used), 1);
        EXPECT_EQ(storage->GetGoodCount(26006), 12);
        EXPECT_EQ(storage->GetGoodCount(20121), 1);
        EXPECT_EQ(get(5005), 25000);
        // A real tap instead of closeHall, because it has to get through the touch handling: a
        // cover still in place would swallow it and the hall would stay.
        tap(hall->getCloseButton());
        settle();
        EXPECT_EQ(screen(kTagWarSouleView), nullptr) << "the hall closes";
        // Reached only when the check above has failed; it keeps the next round from opening a
        // second hall under the same tag.
        if (screen(kTagWarSouleView)) closeHall();
    }
}

// Level 30 is well above the 13 that the raise to level 3 needs, so the requirement does not
// interfere. Grid cells count from 0, so cell 1 is the war soul in slot 2.
TEST_F(WarSouleEnhancement, ABeastsWarSoulIsRaisedInItsSlotAndSelectedThere) {
    wearing(kBeast, 30, {{1, ObjectID(21701, 1)}, {2, ObjectID(21701, 2)}});
    WarSouleEnhance* tab = openEnhance();
    tab->getStrip()->getCell(1)->pressBtn();
    EXPECT_EQ(tab->getGrid()->getStyle(), WarSouleEnhance::kStyleBeast);
    ASSERT_NE(tab->getGrid()->getCell(1), nullptr);
    tab->getGrid()->getCell(1)->singleBtnPressed(nullptr);
    ASSERT_EQ(tab->getChosenSoul().objectId, ObjectID(21701, 2));
    EXPECT_EQ(tab->getPosition(), 2);
    tab->pressBTNIntensify();
    auto sent = sentCommands();
    ASSERT_EQ(sent.size(), 1u);
    // For a worn war soul the slot and the beast's key take the place of -1 and the zero key. The
    // last three fields are 0, as no item was used and level 2 takes no material.
    EXPECT_EQ(sent[0].body, bodyOf([](CommandMessage& m) {
                  m.WriteInt(2);
                  m.WriteInt(kBeast.GetOid());
                  m.WriteInt(kBeast.GetPid());
                  writeShortSoul(m, ObjectID(21701, 2));
                  m.WriteInt(0);
                  m.WriteInt(0);
                  m.WriteInt(0);
              }));
    // Slot and beast key come back in the answer. Both worn war souls are of kind 21701, so the
    // kind alone would not tell which one was raised.
    enhanceAnswer(1, 1, 2, kBeast, ObjectID(21701, 2));
    EXPECT_EQ(chosenIn(tab->getGrid()), ObjectID(21701, 3));
    EXPECT_EQ(tab->getGrid()->getCurrentSingle().info.extra, 2) << "the same slot";
}

TEST_F(WarSouleEnhancement, ASuccessItemShowsItsBonusAndIconUntilTheTabIsShownAgain) {
    // WarSouleTest adds no frame for this item's icon, so the test supplies one under the name
    // GetGoodsImg gives.
    pet_widgets::addFrame(GetGoodsImg(20121), 40, 40);
    store->SetPetEquip(kPurple3, 1);
    WarSouleView* hall = openHall();
    hall->switchToTabByIndex(1);
    WarSouleEnhance* tab = hall->getEnhanceView();
    tab->pressBtnAddRate();
    auto* popup = dynamic_cast<UseItemLayer*>(screen(kTagUseItemLayer));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getZOrder(), 99);
    GeneralLayerManager::getInstance()->closeLayer(popup, true);
    // The popup was closed without a choice, so the item is reported to the hall by hand; the hall
    // passes it on to the enhancement tab.
    hall->UseItemSuccess(20121);
    EXPECT_EQ(tab->getBonusLabel()->getString(), "+10%");
    EXPECT_EQ(tab->getSuccessItem(), 20121);
    EXPECT_FLOAT_EQ(tab->getAddItemButton()->getScale(), 0.69f);
    const std::string icon = GetGoodsImg(20121);
    // The pointer is read again after the revisit, which counts on the button changing this
    // sprite's picture and not replacing the sprite.
    auto* normal = dynamic_cast<engine::Sprite*>(tab->getAddItemButton()->getNormalImage());
    ASSERT_NE(normal, nullptr);
    EXPECT_EQ(normal->getResourceName(), icon);

    hall->switchToTabByIndex(0);
    // Set while the tab is hidden, so that the next visit has a material to keep while it clears
    // the item. 21802 at level 1 suits the purple war soul in quality and key, so the material
    // rules do not remove it either.
    material(tab, "21802,1");
    hall->switchToTabByIndex(1);
    EXPECT_EQ(tab->getGrid()->getStyle(), WarSouleEnhance::kStyleRevisit);
    EXPECT_EQ(tab->getBonusLabel()->getString(), "+0%");
    EXPECT_EQ(normal->getResourceName(), "exp_trans.png");
    EXPECT_EQ(tab->getMaterial(), ObjectID(21802, 1)) << "kept across a visit";

    tab->pressBtnHelp();
    EXPECT_EQ(bubbleText(), "1.战魂强化将根据自身的等级需要消耗不同数量的灵石,随着强化等级的提升,成功几率也将降低.\n"
                            "2.战魂最高可升至15级.\n3.可以使用道具提升强化成功率.");
}

// Uses real touches where other tests call the handlers, so it fails when something in the hall
// keeps a tap from a strip cell or a button.
TEST_F(WarSouleEnhancement, TapsReachTheStripCellsAndTheTabButtonsThroughTheHall) {
    store->SetPetEquip(kPurple3, 1);
    // At level 2 no material is needed, so a single tap on the button is enough to send the
    // request.
    wearing(kBeast, 30, {{1, ObjectID(21701, 2)}});
    WarSouleEnhance* tab = openEnhance();
    CustomIndicator::sharedInstance()->StopRunning();
    tap(tab->getStrip()->getCell(1)->getButton());
    EXPECT_EQ(tab->getBeastKey(), kBeast);
    // No grid cell was tapped: turning to the beast selects its war soul in slot 1 by itself.
    EXPECT_EQ(tab->getPosition(), 1);
    clearSounds();
    tap(tab->getEnhanceButton());
    EXPECT_EQ(sounds(), std::vector<std::string>{"Sound_Android/click.ogg"});
    ASSERT_EQ(sentCommands().size(), 1u);
    EXPECT_EQ(sentCommands()[0].name(), "4132/25");
}

} // namespace
