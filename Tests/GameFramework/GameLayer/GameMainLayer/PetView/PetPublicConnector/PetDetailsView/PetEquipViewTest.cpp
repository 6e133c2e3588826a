/*
 * Drives the war-soul tab of the beast details screen and checks its slots, equip button,
 * attribute preview, suit list, paging and popups. The fixture gives the held beasts A, B and C
 * two attributes, and its helpers put a soul on a beast's record, open the tab, or choose a soul
 * as the backpack grid would. The tab draws from the record when it is opened or refreshed, so a
 * test changes the record first and then opens or updates the tab. Loops over cases close the
 * screen and settle at the end, so that no selection carries over into the next case.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Engine/Array.h"
#include "Engine/LabelTTF.h"
#include "Engine/NotificationCenter.h"
#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "GameFramework/GameClass/Modules/Pet/LocalPetDataManage.h"
#include "GameFramework/GameClass/Modules/Pet/Local_PetEquipInfo.h"
#include "GameFramework/GameClass/Modules/Pet/Local_PetEquipLevelUpInfo.h"
#include "GameFramework/GameClass/Modules/Pet/Local_PetEquipSuit.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetDetailsView/PetEquipView.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetDetailsView/PetPopupItemView.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetSingleShowView/PetSingleShowView.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "Tests/GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetDetailsView/PetDetailsFixture.h"

namespace {

using namespace pet_details;
using testing_support::bodyOf;
using testing_support::sentCommands;

class PetSoulTab : public PetDetailsTest {
protected:
    void SetUp() override {
        PetDetailsTest::SetUp();
        configureSouls();
        for (CPetData* beast : {a, b, c}) {
            // The tests expect Attack (40101) on row 0 of the tab and Defence (40102) on row 1.
            // The third row has no attribute here, so its change label has to stay empty.
            beast->initPropertyList(1, {{40101, 100}, {40102, 50}});
            // Property 5510 is the server's count of open slots. The tests also set 5501, the
            // beast's level, and 5509, which opens slot 0, the one sold for gold.
            beast->SetPlayerProperty(OperateType_Set, 5510, 2);
        }
    }

    // The war-soul tab of the details screen opened on the beast.
    PetEquipView* openTab(const ObjectID& key) {
        // Button 0 of the details screen is the property tab and button 1 the war-soul tab. The
        // returned view belongs to the screen opened here, so a test that closes the screen has to
        // call this again.
        PetDetailsView* details = openDetails(key);
        details->tabButtonCallBack(details->getTabButton(1));
        return details->getEquipView();
    }
    // Hands the tab a cell built here instead of tapping the grid, so the chosen soul is whatever
    // the test names. The object id carries the kind first and the level second: 21601, 3 is a
    // level 3 soul of kind 21601.
    static void pickFromBackpack(PetEquipView* tab, const ObjectID& soul) {
        PetIconSingleInfo cell;
        cell.kind = PetIconKind_Soul;
        cell.objectId = soul;
        tab->selectedSingleData(cell, 0);
    }
    // A title that is not a label gives an empty string, so the text comparison fails instead of
    // the test crashing on a null pointer.
    static std::string titleOf(CCMenuItemButton* button) {
        auto* label = dynamic_cast<engine::LabelTTF*>(button->getTitle());
        return label ? label->getString() : "";
    }
    // Changes the record without going through the tab, so a tab that should show the soul has to
    // be opened or updated afterwards. A failed ASSERT leaves this helper but not the calling
    // test. The soul that was in the slot before is dropped.
    void wear(CPetData* beast, int slot, const ObjectID& soul) {
        ObjectID replaced;
        ASSERT_TRUE(beast->AddPetEquip(slot, soul, replaced));
    }
};

// At level 25 slot 0 waits for gold, slots 1 and 2 are open, and slots 3 to 5 name the levels 30,
// 50 and 70. The tab preselects the first open slot, which is slot 1 until the gold slot is bought
// and slot 0 afterwards.
TEST_F(PetSoulTab, SlotsShowTheGoldOfferTheLevelLocksOrNothing) {
    b->SetPlayerProperty(OperateType_Set, 5501, 25);
    PetEquipView* tab = openTab(kB);
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->getSlot(0)->getLockText()->getString(), "金币解锁");
    EXPECT_TRUE(tab->getSlot(0)->isGoldUnlockable());
    EXPECT_FALSE(tab->getSlot(1)->isLocked());
    EXPECT_FALSE(tab->getSlot(2)->isLocked());
    const char* locks[] = {"30级解锁", "50级解锁", "70级解锁"};
    for (int i = 3; i < 6; ++i) {
        EXPECT_TRUE(tab->getSlot(i)->isLocked()) << i;
        EXPECT_EQ(tab->getSlot(i)->getLockText()->getString(), locks[i - 3]);
        EXPECT_FALSE(tab->getSlot(i)->isGoldUnlockable());
    }
    EXPECT_EQ(tab->getSelectedSlot(), tab->getSlot(1));
    EXPECT_EQ(tab->getPlaceLabel()->getString(), "2/3");
    EXPECT_EQ(tab->getSlot(3)->getPosition(), engine::Point(114, 52));
    EXPECT_EQ(tab->getSlot(5)->getPosition(), engine::Point(50, 146));

    // With 5509 set the gold slot counts as open, so the preselection moves from slot 1 to slot 0
    // on the next update.
    b->SetPlayerProperty(OperateType_Set, 5509, 1);
    tab->updateWithData(kB);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(tab->getSlot(i)->isLocked()) << i;
    EXPECT_EQ(tab->getSelectedSlot(), tab->getSlot(0));

    // The level alone must open slot 3: 40 is past its limit of 30, while 5510 still holds 2. An
    // open slot without a soul shows neither a soul nor a lock text.
    b->SetPlayerProperty(OperateType_Set, 5509, 0);
    b->SetPlayerProperty(OperateType_Set, 5501, 40);
    tab->updateWithData(kB);
    EXPECT_FALSE(tab->getSlot(3)->isLocked()) << "level reached, the server still says two";
    EXPECT_FALSE(tab->getSlot(3)->isFilled());
    EXPECT_FALSE(tab->getSlot(3)->getLockText()->isVisible());
}

// The last selection decides between taking off and putting on. Choosing a backpack soul offers
// "replace" (tag 2) over a filled slot and "equip" (tag 0) over an empty one, and both need the
// soul's level 20, hence the pairs 25/15 and 20/19. Tapping the filled slot afterwards offers
// "take off" (tag 1), which is allowed even at level 15.
TEST_F(PetSoulTab, TheEquipButtonOffersWhatTheSelectionsAllow) {
    const struct {
        bool slotSoul, backpack, fromSlot;
        int level;
        const char* title;
        int tag;
        bool shown;
    } cases[] = {
        {true, true, false, 25, "更换", 2, true},  {true, true, false, 15, "更换", 2, false},
        {true, true, true, 15, "卸下", 1, true},   {true, false, true, 15, "卸下", 1, true},
        {false, true, false, 20, "装备", 0, true}, {false, true, false, 19, "装备", 0, false},
        {false, false, true, 25, nullptr, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.slotSoul << c.backpack << c.fromSlot << " level " << c.level);
        // The same beast serves all the cases, so the soul worn in the previous one has to go
        // before the level and the slot are set up again.
        b->ClearPetEquipList();
        b->SetPlayerProperty(OperateType_Set, 5501, c.level);
        if (c.slotSoul) wear(b, 1, ObjectID(21601, 2));
        PetEquipView* tab = openTab(kB);
        // The order of the two selections matters: the slot is tapped after the backpack pick, so
        // in the case with both the button has to switch to "take off".
        if (c.backpack) pickFromBackpack(tab, ObjectID(21602, 3));
        if (c.fromSlot) tab->getSlot(1)->selectedSingle();
        CCMenuItemButton* button = tab->getEquipButton();
        EXPECT_EQ(button->isVisible(), c.shown);
        EXPECT_EQ(button->isEnabled(), c.shown);
        // The case without any soul has no title to compare; there it is enough that the button is
        // hidden and disabled.
        if (c.title) {
            EXPECT_EQ(titleOf(button), c.title);
            EXPECT_EQ(button->getTag(), c.tag);
        }
        GeneralLayerManager::getInstance()->closeLayer(screen(kTagPetDetailsView), true);
        settle();
    }
}

// The label shows the difference between the soul in the preselected slot 1 and the chosen one.
// Replacing a level 3 soul of kind 21601 (Attack 15) by level 2 (Attack 10) gives "-5" in red, and
// replacing it by a level 3 soul of kind 21602 (Defence 25) gives "-15" on row 0 and "+25" on row
// 1.
TEST_F(PetSoulTab, ThePreviewShowsTheChangeOnTheRowsOfTheAttributes) {
    struct Change {
        int row;
        const char* text;
        bool green;
    };
    const struct {
        const char* name;
        std::vector<std::pair<int, ObjectID>> worn;
        bool backpack;
        ObjectID soul;
        std::vector<Change> changes;
    } cases[] = {
        {"put on", {}, true, ObjectID(21601, 3), {{0, "+15", true}}},
        {"take off", {{1, ObjectID(21601, 3)}}, false, ObjectID(), {{0, "-15", false}}},
        {"lower on one row", {{1, ObjectID(21601, 3)}}, true, ObjectID(21601, 2), {{0, "-5", false}}},
        {"equal", {{1, ObjectID(21601, 3)}}, true, ObjectID(21601, 3), {}},
        {"two rows", {{1, ObjectID(21601, 3)}}, true, ObjectID(21602, 3), {{0, "-15", false}, {1, "+25", true}}},
        {"inside the suit", {{1, ObjectID(21601, 3)}, {2, ObjectID(21601, 2)}}, true, ObjectID(21601, 2),
         {{1, "-5", false}}},
    };
    a->SetPlayerProperty(OperateType_Set, 5501, 30);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Souls and suits are cleared with separate calls, and both are needed so that a case
        // starts without the values of the one before.
        a->ClearPetEquipList();
        a->ClearPetEquipSuit();
        for (const auto& [slot, soul] : c.worn) wear(a, slot, soul);
        PetEquipView* tab = openTab(kA);
        if (c.backpack) pickFromBackpack(tab, c.soul);
        // Rows that a case does not list must be blank. Swapping a soul for an equal one therefore
        // shows no text at all, not a zero.
        std::vector<std::string> texts(3);
        for (const Change& change : c.changes) texts[change.row] = change.text;
        for (int row = 0; row < 3; ++row) EXPECT_EQ(tab->getChangeLabel(row)->getString(), texts[row]) << row;
        for (const Change& change : c.changes)
            EXPECT_EQ(tab->getChangeLabel(change.row)->getColor(),
                      change.green ? engine::Color3B(0, 255, 0) : engine::Color3B(255, 0, 0));
        GeneralLayerManager::getInstance()->closeLayer(screen(kTagPetDetailsView), true);
        settle();
    }
}

// The put-on preview of a backpack soul gives what the beast record gains once the soul is on: with the suit of
// a kind not worn yet that the soul completes alone, with the suit a second soul of a worn kind completes, and
// without a suit for a kind outside any.
TEST_F(PetSoulTab, ThePutOnPreviewEqualsWhatTheBeastGains) {
    LocalPetDataManage* config = LocalDataManage::GetIntance()->GetLocalPetDataManage();
    // Kind 21603 gives Attack 8 and completes its suit alone for 4 more; kind 21604 gives Attack 6
    // and needs two souls for a bonus of 3. No level-up records are added for them, and the
    // expected gains at level 2 use these plain values.
    for (auto [kind, value, needed, bonus] : {std::tuple{21603, 8, 1, 4}, std::tuple{21604, 6, 2, 3}}) {
        Local_PetEquipInfo info;
        info.PEquipID = kind;
        info.Pcolor = 6;
        info.Value = value;
        info.AttributeID = 40101;
        config->AddPetEquipInfo(info);
        Local_PetEquipSuit suit;
        // The last digit of the kind keeps the suit ids apart: 21603 gives 49013 and 21604 gives
        // 49014.
        suit.EquipExtraID = 49010 + kind % 10;
        suit.PEquipID = kind;
        suit.Pcount = needed;
        suit.AttributeID = 40101;
        suit.Value = bonus;
        config->AddPetEquipSuitInfo(suit);
    }
    // The worn soul sits in slot 2, so the preselected slot 1 stays free and the preview shows a
    // pure gain. In the second case the soul's 6 and the suit's 3 make 9, because the soul in slot
    // 2 already counts as one of the two.
    const struct {
        const char* name;
        std::vector<std::pair<int, ObjectID>> worn;
        ObjectID soul;
        int attribute;
        int row;
        int gain;
    } cases[] = {
        {"a new kind completing its suit", {}, ObjectID(21603, 2), 40101, 0, 8 + 4},
        {"a kind already worn", {{2, ObjectID(21604, 2)}}, ObjectID(21604, 2), 40101, 0, 6 + 3},
        {"a kind outside any suit", {{2, ObjectID(21604, 2)}}, ObjectID(21602, 2), 40102, 1, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The case works on the record that hold returns, so the attributes and the slot count
        // which SetUp gave to the member a are set again here.
        CPetData* beast = hold(kA, 30);
        beast->initPropertyList(1, {{40101, 100}, {40102, 50}});
        beast->SetPlayerProperty(OperateType_Set, 5510, 2);
        for (const auto& [slot, soul] : c.worn)
            wear(beast, slot, soul);
        PetEquipView* tab = openTab(kA);
        ASSERT_EQ(tab->getSelectedSlot(), tab->getSlot(1)) << "an empty slot";
        pickFromBackpack(tab, c.soul);
        // The preview text and the value before have to be read while slot 1 is still empty. Once
        // the soul is worn, the difference to the new total is the real gain that the text is
        // compared with.
        const std::string preview = tab->getChangeLabel(c.row)->getString();
        const int before = beast->GetPetAllPropertyValue(0, c.attribute);
        wear(beast, 1, c.soul);
        const int gained = beast->GetPetAllPropertyValue(0, c.attribute) - before;
        EXPECT_EQ(gained, c.gain);
        EXPECT_EQ(preview, "+" + std::to_string(gained));
        GeneralLayerManager::getInstance()->closeLayer(screen(kTagPetDetailsView), true);
        settle();
    }
}

TEST_F(PetSoulTab, EquippingSendsThePutOnAndTheRefreshKeepsTheSlot) {
    b->SetPlayerProperty(OperateType_Set, 5501, 25);
    PetEquipView* tab = openTab(kB);
    tab->getSlot(2)->selectedSingle();
    pickFromBackpack(tab, ObjectID(21601, 3));
    // Drops what opening the tab and the selections may have sent, so that the single command
    // counted below comes from the button.
    testing_support::ShellRecorder::clear();
    tab->pressBtnEquip(tab->getEquipButton());
    const auto sent = sentCommands();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name(), "4132/23");
    // The order and width of the fields are part of the check: the beast's key 49001/2 comes
    // before the soul, and the soul's level is a short where the other fields are ints.
    EXPECT_EQ(sent[0].body, bodyOf([](CommandMessage& m) {
                  m.WriteInt(0);
                  m.WriteInt(2);
                  m.WriteInt(49001);
                  m.WriteInt(2);
                  m.WriteInt(21601);
                  m.WriteShort(3);
              }));
    EXPECT_EQ(tab->getViewState(), PetEquipViewState_AfterAction);
    // The first refresh after the action keeps slot 2 and puts the state back to normal. The
    // second one is an ordinary refresh, so the selection falls back to slot 1, the first open
    // slot.
    tab->updateWithData(kB);
    EXPECT_EQ(tab->getSelectedSlot(), tab->getSlot(2));
    EXPECT_EQ(tab->getViewState(), PetEquipViewState_Normal);
    tab->updateWithData(kB);
    EXPECT_EQ(tab->getSelectedSlot(), tab->getSlot(1));
}

TEST_F(PetSoulTab, SuitsListTheirCountsAndPagingHidesTheNextButtonOnTheLast) {
    a->SetPlayerProperty(OperateType_Set, 5501, 30);
    // Two souls of one kind complete the "Owl" suit although their levels differ, because the suit
    // counts the kind.
    wear(a, 1, ObjectID(21601, 3));
    wear(a, 2, ObjectID(21601, 2));
    PetEquipView* tab = openTab(kA);
    engine::Node* scroll = tab->getSuitsBox()->getChildren()->at<engine::Node>(0);
    ASSERT_NE(scroll, nullptr);
    const std::string tree = engine::NodeDump::dump(tab->getSuitsBox());
    EXPECT_NE(tree.find("Owl(2/2)"), std::string::npos) << tree;
    EXPECT_NE(tree.find("Defence+7"), std::string::npos);

    EXPECT_FALSE(tab->getPreviousButton()->isVisible());
    // Two steps lead from A over B to C, the third of three beasts, where the next button has to
    // be both hidden and disabled.
    tab->pressBtnPetPage(tab->getNextButton());
    tab->pressBtnPetPage(tab->getNextButton());
    EXPECT_EQ(tab->getPetKey(), kC);
    EXPECT_EQ(tab->getPlaceLabel()->getString(), "3/3");
    EXPECT_FALSE(tab->getNextButton()->isVisible());
    EXPECT_FALSE(tab->getNextButton()->isEnabled());
    EXPECT_TRUE(tab->getPreviousButton()->isVisible());
}

} // namespace

namespace {

using namespace pet_details;

// Looks at direct children without descending, so popups on the screen and popups on the tab can
// be counted apart. A node may have no child array at all, and a child of another type is left
// out.
template <class T> std::vector<T*> childrenOf(engine::Node* node) {
    std::vector<T*> found;
    engine::Array* children = node->getChildren();
    for (unsigned i = 0; children && i < children->count(); ++i)
        if (T* child = children->at<T>(i)) found.push_back(child);
    return found;
}

// Adds nothing to PetSoulTab; its test runs with the same setup under a suite name of its own.
class PetSoulTabPopups : public PetSoulTab {};

// Opening the tab selects a slot and a backpack soul without showing a popup. The list answer
// arriving in the normal state opens one popup for each of the two selections.
TEST_F(PetSoulTabPopups, OnlyARefreshInTheNormalStateOpensThePopups) {
    a->SetPlayerProperty(OperateType_Set, 5501, 30);
    wear(a, 1, ObjectID(21601, 3));
    // Here the soul has to be in the real backpack, because the grid makes the selection itself
    // instead of pickFromBackpack.
    pets->AddPetEquip(ObjectID(21602, 3), 1);
    PetDetailsView* details = openDetails(kA);
    details->tabButtonCallBack(details->getTabButton(1));
    PetEquipView* tab = details->getEquipView();
    EXPECT_EQ(tab->getGrid()->getStyle(), PetEquipView::kGridFlags);
    EXPECT_TRUE(tab->getBackpackSelection().flag) << "the grid selected its first soul";
    EXPECT_EQ(titleOf(tab->getEquipButton()), "更换");
    EXPECT_TRUE(childrenOf<PetPopupItemView>(details).empty());
    EXPECT_TRUE(childrenOf<PetPopupItemView>(tab).empty());
    EXPECT_EQ(tab->getBeastPanel()->getPetData(), a);
    EXPECT_EQ(tab->getBeastPanel()->getStyle(), 0x10011);

    // The slot's popup hangs on the details screen at the slot's position, while the one for the
    // backpack soul hangs on the tab at a fixed point, so the two are looked up under different
    // parents.
    engine::NotificationCenter::shared()->postNotification("PET_Equip_List_Back");
    const auto slotPopups = childrenOf<PetPopupItemView>(details);
    ASSERT_EQ(slotPopups.size(), 1u);
    EXPECT_EQ(slotPopups[0]->getLine(0)->getString(), "Lv.3 Fang");
    EXPECT_EQ(slotPopups[0]->getPosition(), tab->getSlot(1)->getPosition());
    const auto gridPopups = childrenOf<PetPopupItemView>(tab);
    ASSERT_EQ(gridPopups.size(), 1u);
    EXPECT_EQ(gridPopups[0]->getPosition(), engine::Point(400, 240));
    EXPECT_TRUE(gridPopups[0]->isShown());

    // A refresh that follows an equip action asks the grid to keep its index, unlike the one on
    // opening.
    tab->pressBtnEquip(tab->getEquipButton());
    tab->updateWithData(kA);
    EXPECT_EQ(tab->getGrid()->getStyle(), PetEquipView::kGridFlagsKeepIndex);
}

} // namespace
