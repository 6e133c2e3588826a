/*
 * Checks the property tab of the beast details screen: the values it draws, point assignment,
 * training, resets, release, appointment and the popups it opens. A test sets the beast's record,
 * refreshes the tab, presses a button or its callback, and compares the recorded commands byte for
 * byte with a body written in the test. Server answers are handed straight to the net module, or
 * imitated by changing the record and posting the notification. The recorder collects everything
 * sent, so it has to be cleared before an action whose commands are counted. Later tests let a
 * beast vanish while a question about it is still open.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Engine/Director.h"
#include "Engine/EditBox.h"
#include "Engine/LabelTTF.h"
#include "Engine/NotificationCenter.h"
#include "Engine/Sprite.h"
#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/Modules/Pet/CPetData.h"
#include "GameFramework/GameClass/Modules/Pet/CPetManager.h"
#include "GameFramework/GameClass/Modules/Pet/CPetStorageManage.h"
#include "GameFramework/GameClass/Modules/Pet/LocalPetDataManage.h"
#include "GameFramework/GameClass/Modules/Pet/Local_PetTrainInfo.h"
#include "GameFramework/GameClass/Modules/Pet/PetNetModule.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetDetailsView/PetAppointView.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetDetailsView/PetEquipView.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetDetailsView/PetPropertyView.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetSingleShowView/PetSingleShowView.h"
#include "GameFramework/GameLayer/GameMainLayer/ShopLayer/UseItemLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/VIPLayer/RechargeLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupMessageView.h"
#include "Tests/GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetDetailsView/PetDetailsFixture.h"
#include "Tests/Support/QuestionRoad.h"

namespace {

using namespace pet_details;
using testing_support::bodyOf;
using testing_support::sentCommands;

// Attribute ids in the order of the tab's rows. The assign command lists them in this order too.
constexpr int kAttack = 40101;
constexpr int kDefence = 40102;
constexpr int kSpeed = 40103;

// Unlike a plain cast of the title, this also accepts a null button and then gives an empty
// string.
std::string titleOf(CCMenuItemButton* button) {
    auto* label = dynamic_cast<engine::LabelTTF*>(button ? button->getTitle() : nullptr);
    return label ? label->getString() : "";
}

// Both conditions must hold, so a false result does not tell whether the button is hidden or just
// disabled.
bool shown(CCMenuItemButton* button) { return button->isVisible() && button->isEnabled(); }

// A beast travels as two ints; for B these are 49001 and 2.
void writeKey(CommandMessage& m, const ObjectID& key) {
    m.WriteInt(key.GetOid());
    m.WriteInt(key.GetPid());
}

// The property tab over beast B (level 20 of kind 49001, colour 9): experience 40 of 300, blood 80 of 100,
// 12 soldiers, 5 free points, three attributes and two talents; training costs 50 gold or 1000 silver.
class PetProperty : public PetDetailsTest {
protected:
    void SetUp() override {
        PetDetailsTest::SetUp();
        for (const char* name : {"chat_line.png", "exp_p1.png", "exp_p2.png", "pet_v1.png", "pet_v2.png",
                                 "text_box.png", "goldMoney.png", "gameMoney.png", "pet_rmp.png", "pet_rmp2.png",
                                 "g_notice.png"})
            pet_widgets::addFrame(name, 20, 20);
        LocalPetDataManage* config = LocalDataManage::GetIntance()->GetLocalPetDataManage();
        ASSERT_NE(config, nullptr);
        // The experience needed at level 20, the second number of "40/300".
        config->AddPetExp(20, 300);
        // The training cap is the level times this factor for colour 9: level 20 gives 20 * 1.5 =
        // 30.
        config->AddTrainMaxValue(9, 1.5f);
        // Training type 0 is paid in silver (currency 0) and type 1 in gold (currency 6).
        for (auto [type, currency, count] : {std::tuple{0, 0, 1000}, std::tuple{1, 6, 50}}) {
            Local_PetTrainInfo train;
            train.TrainTyp = type;
            train.CostType = currency;
            train.CostCount = count;
            config->AddPetTrainInfo(train);
        }
        // A factor of 1 means the full price; the training test lowers it to 0.8.
        pets->SetTrainDisCount(1);
        for (CPetData* beast : {a, b, c}) prepare(beast);
        set(5006, 1000);
        set(5005, 100000);
    }

    // Sets experience, free points, blood, maximum blood and soldiers, in this order. It is
    // separate from SetUp because restart has to fill newly held records again.
    static void prepare(CPetData* beast) {
        beast->SetPlayerProperty(OperateType_Set, 5502, 40);
        beast->SetPlayerProperty(OperateType_Set, 5505, 5);
        beast->SetPlayerProperty(OperateType_Set, 5506, 80);
        beast->SetPlayerProperty(OperateType_Set, 5507, 100);
        beast->SetPlayerProperty(OperateType_Set, 5512, 12);
        for (int id : {kAttack, kDefence, kSpeed}) {
            // Layers 0 and 1 both get 10, but the tooltip's base counts that 10 once. Layer 2
            // holds assigned points and layer 3 trained points; both start empty.
            beast->SetProperty(1, id, 10);
            beast->SetProperty(0, id, 10);
        }
        // Talents are fractions: 0.05 is drawn as "+5%" and 0.1 as "+10%".
        beast->initTalnetPropertyList({{kAttack, 0.05f}, {kDefence, 0.1f}});
    }

    // The details screen closed and the three beasts held again as at the start.
    void restart() {
        // The screens go before the beasts they show are removed.
        for (int tag : {kTagPetAppointView, kTagPetDetailsView})
            if (engine::Node* open = screen(tag)) open->removeFromParentAndCleanup(true);
        closeAlert();
        settle();
        for (const ObjectID& key : {kA, kB, kC}) pets->RemovePet(key);
        // The old records were removed, so the members have to point to the new ones before a test
        // touches them.
        a = hold(kA, 30);
        b = hold(kB, 20);
        c = hold(kC, 10);
        for (CPetData* beast : {a, b, c}) prepare(beast);
        // The war souls are in: the war-soul tab asks for nothing.
        if (CPetStorageManage* store = pets->GetPetStorageManage()) store->SetLoaded(true);
    }

    // The release answer for the beast.
    static void freed(const ObjectID& key) {
        handTo(PetNetModule::GetsharedInstance(), 4132, 14, [&](CommandMessage& m) {
            m.WriteByte(1);
            m.WriteInt(0);
            writeKey(m, key);
        });
    }

    // B released: the request out, the indicator stopped by another answer, the screen still on B.
    PetPropertyView* releaseB() {
        restart();
        PetPropertyView* tab = openTab(kB);
        tap(tab->getFreeButton());
        // Clears the recorder after the question is open, so the check sees just what confirming
        // it sends.
        testing_support::ShellRecorder::clear();
        pressAlertOK();
        EXPECT_EQ(sentNames(), std::vector<std::string>{"4132/13"});
        // The release stays unanswered here; the test delivers the answer itself with freed. Until
        // then B is still held and its buttons can be tapped, which is the gap the question tests
        // need.
        CustomIndicator::sharedInstance()->StopRunning();
        settle();
        return tab;
    }

    PetPropertyView* openTab(const ObjectID& key = kB) {
        // Keeps the screen in the member, so that tests can switch tabs and read the screen's own
        // beast key.
        details = openDetails(key);
        PetPropertyView* tab = details->getPropertyView();
        // ASSERT cannot be used in a function that returns a value, so a missing tab is reported
        // and the null pointer goes back to the caller.
        EXPECT_NE(tab, nullptr);
        // Requests made while the screen opens must not count as the effect of the first button a
        // test presses.
        testing_support::ShellRecorder::clear();
        return tab;
    }

    // Typing into an emptied box, as the keyboard does.
    static void type(engine::EditBox* box, const char* text) {
        box->setText("");
        box->insertText(text, static_cast<int>(std::strlen(text)));
    }

    // Fails on a second command as well as on a missing one. A failed ASSERT returns from this
    // helper only.
    static void expectOne(const char* name, const testing_support::BodyWriter& write) {
        const auto sent = sentCommands();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].name(), name);
        EXPECT_EQ(sent[0].body, bodyOf(write));
    }

    // Set by openTab. restart closes the screen without resetting this pointer, so it is valid
    // again only after the next openTab.
    PetDetailsView* details = nullptr;
};

TEST_F(PetProperty, TheLeftPartShowsTheBeastsValuesStateAndTalents) {
    PetPropertyView* tab = openTab();
    EXPECT_EQ(tab->getExperienceLabel()->getString(), "40/300");
    EXPECT_EQ(tab->getBloodLabel()->getString(), "80/100");
    EXPECT_EQ(tab->getSoldiersLabel()->getString(), "12");
    EXPECT_EQ(tab->getTalentLabel()->getString(), "Attack +5%Defence +10%");
    EXPECT_EQ(tab->getFreePointsLabel()->getString(), "剩余点数:5");
    EXPECT_EQ(tab->getAttributeLabel(0)->getString(), "Attack:10");
    EXPECT_EQ(tab->getAttributeLabel(1)->getString(), "Defence:10");

    // The cases run in order on one tab. The wounded case follows the appointed one on purpose, so
    // that there is a "dismiss" title to keep, and the last case shows the return to idle.
    const struct {
        int position;
        int blood;
        const char* state;
        bool red;
        const char* title;
    } cases[] = {
        {0, 80, "空闲", false, "任命"},
        {PetPosionType_War, 80, "驻防(战争)", false, "撤职"},
        {PetPosionType_War, 0, "重伤(无法战斗)", true, "撤职"}, // a wounded beast keeps the title it had
        {0, 80, "空闲", false, "任命"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        b->SetPlayerProperty(OperateType_Set, 5511, c.position);
        b->SetPlayerProperty(OperateType_Set, 5506, c.blood);
        tab->updateWithData(kB);
        EXPECT_EQ(tab->getStateLabel()->getString(), c.state);
        const engine::Color3B colour = tab->getStateLabel()->getColor();
        EXPECT_EQ(colour.r == 255 && colour.g == 0 && colour.b == 0, c.red);
        EXPECT_EQ(titleOf(tab->getAppointButton()), c.title);
        // The button carries the position as its tag, and dismissing a beast sends that number.
        EXPECT_EQ(tab->getAppointButton()->getTag(), c.position);
    }
}

// The blood button is there without any item in the storage, while the experience button needs at
// least one.
TEST_F(PetProperty, TheExperienceItemButtonShowsOnlyWhileTheItemIsHeldAndPagingFollowsThePlace) {
    PetPropertyView* tab = openTab();
    EXPECT_FALSE(shown(tab->getAddExperienceButton()));
    EXPECT_TRUE(shown(tab->getAddBloodButton()));
    hub->GetPlayStorageDataPointer()->AddGood(PetPropertyView::kExperienceGoods, 1);
    tab->updateWithData(kB);
    EXPECT_TRUE(shown(tab->getAddExperienceButton()));
    EXPECT_TRUE(shown(tab->getPreviousButton()));
    EXPECT_TRUE(shown(tab->getNextButton()));

    // Paging has to move the details screen along with the tab, so both keys are compared.
    tab->pressBtnPetPage(tab->getPreviousButton());
    EXPECT_EQ(tab->getPetKey(), kA);
    EXPECT_EQ(details->getPetKey(), kA);
    EXPECT_FALSE(tab->getPreviousButton()->isVisible()) << "the first beast";
    EXPECT_TRUE(shown(tab->getNextButton()));
    // With B and C gone, A is first and last at once, so neither paging button may show.
    pets->RemovePet(kB);
    pets->RemovePet(kC);
    tab->updateWithData(kA);
    EXPECT_FALSE(tab->getPreviousButton()->isVisible()) << "the only beast";
    EXPECT_FALSE(tab->getNextButton()->isVisible());
}

// A typed number is cut to what the other two boxes leave: with 5 free points and 3 in another
// box, 7 becomes 2. An empty box counts as 0. In "12ab345" the letters are dropped and four digits
// kept, which gives 1234 and not the limit of 5000.
TEST_F(PetProperty, TypingKeepsTheBoxesWithinTheFreePoints) {
    const struct {
        int free;
        const char* other1;
        const char* other2;
        const char* typed;
        const char* kept;
    } cases[] = {
        {5, "0", "0", "7", "5"},          {5, "3", "0", "7", "2"},      {5, "2", "3", "1", "0"},
        {5, "", "", "3", "3"},            {5000, "0", "0", "12ab345", "1234"},
    };
    PetPropertyView* tab = openTab();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        b->SetPlayerProperty(OperateType_Set, 5505, c.free);
        tab->updateWithData(kB);
        // The other boxes have to be filled before the typing, because their sum sets the limit
        // for the typed one.
        tab->getPointBox(1)->setText(c.other1);
        tab->getPointBox(2)->setText(c.other2);
        type(tab->getPointBox(0), c.typed);
        EXPECT_EQ(std::string(tab->getPointBox(0)->getText()), c.kept);
        EXPECT_EQ(tab->getAssignButton()->isEnabled(),
                  std::atoi(c.kept) + std::atoi(c.other1) + std::atoi(c.other2) != 0);
    }
}

TEST_F(PetProperty, PlusStopsAtTheFreePointsAndAssignSendsEveryRow) {
    PetPropertyView* tab = openTab();
    EXPECT_FALSE(tab->getAssignButton()->isEnabled()) << "all boxes 0";
    // Seven presses: two on row 1, then five on row 2. The last two change nothing, because 2 + 3
    // already uses up the 5 free points.
    for (int k = 0; k < 7; ++k) tab->pressBtnPlusPoint(tab->getPlusPointButton(k < 2 ? 1 : 2));
    EXPECT_EQ(std::string(tab->getPointBox(1)->getText()), "2");
    EXPECT_EQ(std::string(tab->getPointBox(2)->getText()), "3") << "the plus never passes the free points";
    EXPECT_TRUE(tab->getAssignButton()->isEnabled());
    tab->getPointBox(2)->setText("0");
    tab->pressBtnAssignPoint(tab->getAssignButton());
    // All three rows are sent behind their count, also those with 0 points, so the server gets the
    // ids in a fixed order.
    expectOne("4132/17", [](CommandMessage& m) {
        writeKey(m, kB);
        m.WriteInt(3);
        for (auto [id, points] : {std::pair{kAttack, 0}, std::pair{kDefence, 2}, std::pair{kSpeed, 0}}) {
            m.WriteInt(id);
            m.WriteInt(points);
        }
    });

    EXPECT_FALSE(tab->getResetPointsButton()->isEnabled()) << "nothing assigned yet";
    // Plays the server's part: two points move into layer 2 and three remain free. The
    // notification then makes the tab redraw, empty the boxes and allow a reset, since there is
    // now something assigned.
    b->SetProperty(2, kDefence, 2);
    b->SetPlayerProperty(OperateType_Set, 5505, 3);
    engine::NotificationCenter::shared()->postNotification("PET_ASSGIN_PROPERTY_BACK");
    EXPECT_EQ(tab->getFreePointsLabel()->getString(), "剩余点数:3");
    EXPECT_EQ(std::string(tab->getPointBox(1)->getText()), "0");
    EXPECT_TRUE(tab->getResetPointsButton()->isEnabled());
    EXPECT_FALSE(tab->getAssignButton()->isEnabled());
}

// The question comes first and the gold is checked on confirming, so 99 gold still gets the
// question. Exactly 100 is enough for the points and exactly 200 for the whole beast.
TEST_F(PetProperty, ResetsAskForGoldAndSendOnlyWhenItIsThere) {
    const std::string resetBeast =
        std::string("是否花费200金币重置属性?") + "\n" + "洗宠后已装备战魂将回到战魂背包";
    const struct {
        bool beast;
        int gold;
        const char* name;
    } cases[] = {{false, 100, "4132/19"}, {false, 99, nullptr}, {true, 200, "4132/44"}, {true, 199, nullptr}};
    PetPropertyView* tab = openTab();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gold);
        set(5006, c.gold);
        testing_support::ShellRecorder::clear();
        // The callbacks are called directly, so it does not matter that the points button is
        // disabled while nothing is assigned.
        if (c.beast)
            tab->pressBtnResetPet(tab->getResetBeastButton());
        else
            tab->pressBtnResetPoint(tab->getResetPointsButton());
        EXPECT_EQ(alertText(), c.beast ? resetBeast : "是否花费100金币重置点数?");
        EXPECT_EQ(alertType(), AlertTypeConfirmCancel);
        pressAlertOK();
        if (c.name) {
            expectOne(c.name, [](CommandMessage& m) { writeKey(m, kB); });
            continue;
        }
        // One gold short: nothing goes out, and a second alert leads to the recharge layer.
        EXPECT_TRUE(sentCommands().empty());
        EXPECT_EQ(alertText(), "金币不足,请充值!");
        EXPECT_EQ(titleOf(CustomAlertLayer::sharedInstance()->getConfirmButton()), "兑换");
        pressAlertOK();
        EXPECT_NE(dynamic_cast<RechargeLayer*>(screen(kTagRechargeLayer)), nullptr);
        // Removed so that the next shortage has to open a layer of its own to be found under this
        // tag.
        screen(kTagRechargeLayer)->removeFromParentAndCleanup(true);
    }
}

// A beast on a post with blood left gets a bubble message instead of the question. With blood 0
// the wounded state takes precedence over the post, and the question appears although the beast is
// still appointed.
TEST_F(PetProperty, FreeingIsRefusedOnlyForAnAppointedBeast) {
    PetPropertyView* tab = openTab();
    b->SetPlayerProperty(OperateType_Set, 5511, PetPosionType_War);
    tab->updateWithData(kB);
    tab->pressBtnFreeCA(tab->getFreeButton());
    EXPECT_EQ(bubbleText(), "驻守状态无法进行放生");
    EXPECT_EQ(alertText(), "");
    EXPECT_TRUE(sentCommands().empty());

    // Wounded while appointed: the client lets the release through and the button dismisses.
    b->SetPlayerProperty(OperateType_Set, 5506, 0);
    tab->updateWithData(kB);
    tab->pressBtnFreeCA(tab->getFreeButton());
    EXPECT_EQ(alertText(), "是否将Wolf放生?");
    pressAlertOK();
    expectOne("4132/13", [](CommandMessage& m) { writeKey(m, kB); });
    // Forgets the release command, so that the dismissal is again the only one recorded.
    testing_support::ShellRecorder::clear();
    tab->pressBtnAppoint(tab->getAppointButton());
    expectOne("4132/36", [](CommandMessage& m) { m.WriteInt(PetPosionType_War); });
}

// The cost buttons and the training types run in opposite directions: button 0 is gold, type 1,
// and button 1 is silver, type 0. With the factor 0.8 the gold price drops from 50 to 40.
TEST_F(PetProperty, TrainingCostsCapsAndShortages) {
    PetPropertyView* tab = openTab();
    pets->SetTrainDisCount(0.8f);
    b->SetPlayerProperty(OperateType_Set, 5501, 10);
    tab->pressBtnCostType(tab->getCostButton(1));
    EXPECT_EQ(tab->getTrainType(), 0);
    EXPECT_EQ(tab->getCostLabel()->getString(), "40800");
    EXPECT_FALSE(tab->getCostMark(0)->isVisible());
    EXPECT_TRUE(tab->getCostMark(1)->isVisible());
    tab->pressBtnCostType(tab->getCostButton(0));
    EXPECT_EQ(tab->getTrainType(), 1);
    EXPECT_EQ(tab->getCostLabel()->getString(), "40");

    // Fractions go up: 3 * 1.5 = 4.5 gives 5 and 1 * 1.5 gives 2. The loop leaves the beast at
    // level 1, and the following checks depend on that cap of 2.
    for (auto [level, cap] : {std::pair{3, 5}, std::pair{1, 2}}) {
        b->SetPlayerProperty(OperateType_Set, 5501, level);
        EXPECT_EQ(tab->trainingCap(), cap) << level;
    }
    for (int id : {kAttack, kDefence, kSpeed}) b->SetProperty(3, id, 2);
    tab->updateWithData(kB);
    EXPECT_FALSE(tab->getTrainButton()->isEnabled()) << "every attribute at its cap";
    // One attribute below the cap is enough to allow training again.
    b->SetProperty(3, kSpeed, 1);
    tab->updateWithData(kB);
    EXPECT_TRUE(tab->getTrainButton()->isEnabled());

    // 39 gold is one less than the reduced price of 40. Both shortages end at the recharge layer,
    // though the texts differ.
    const struct {
        int costButton;
        int gold;
        int silver;
        const char* shortage;
    } cases[] = {{1, 1000, 10, "银币不足,请兑换!"}, {0, 39, 100000, "金币不足,请充值!"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shortage);
        set(5006, c.gold);
        set(5005, c.silver);
        tab->pressBtnCostType(tab->getCostButton(c.costButton));
        testing_support::ShellRecorder::clear();
        tab->pressBtnTrainPet(tab->getTrainButton());
        EXPECT_TRUE(sentCommands().empty());
        EXPECT_EQ(alertText(), c.shortage);
        pressAlertOK();
        EXPECT_NE(dynamic_cast<RechargeLayer*>(screen(kTagRechargeLayer)), nullptr);
        screen(kTagRechargeLayer)->removeFromParentAndCleanup(true);
    }

    set(5005, 100000);
    // The loop ended on gold, so silver has to be chosen again before the training is sent.
    tab->pressBtnCostType(tab->getCostButton(1));
    testing_support::ShellRecorder::clear();
    tab->pressBtnTrainPet(tab->getTrainButton());
    expectOne("4132/15", [](CommandMessage& m) {
        writeKey(m, kB);
        m.WriteInt(0);
    });
    // The training answer refreshes the tab and keeps the chosen currency, so a player can repeat
    // a silver training. Paging to another beast goes back to gold.
    engine::NotificationCenter::shared()->postNotification("TRAIN_PET_BACK");
    EXPECT_EQ(tab->getTrainType(), 0) << "the silver training stays chosen";
    tab->pressBtnPetPage(tab->getNextButton());
    EXPECT_EQ(tab->getTrainType(), 1) << "another action chooses gold again";
}

// Opening either kind of popup sends nothing; a command would follow from a choice inside it.
TEST_F(PetProperty, AppointOpensThePopupAndTheItemButtonsOpenTheItemPopup) {
    PetPropertyView* tab = openTab();
    tab->pressBtnAppoint(tab->getAppointButton());
    auto* popup = dynamic_cast<PetAppointView*>(screen(kTagPetAppointView));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getZOrder(), 99);
    EXPECT_TRUE(sentCommands().empty());

    // No blood item is held, yet the popup offers both use and purchase. The experience popup
    // further down offers use but no purchase.
    tab->pressBtnPlusHP(tab->getAddBloodButton());
    auto* items = dynamic_cast<UseItemLayer*>(screen(kTagUseItemLayer));
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->getZOrder(), 99);
    EXPECT_EQ(items->getMenuTouchPriorty(), -138);
    EXPECT_EQ(items->getItemIds(), std::vector<int>{PetPropertyView::kBloodGoods});
    EXPECT_TRUE(items->isUseShown());
    EXPECT_TRUE(items->isBuyShown());
    EXPECT_EQ(tab->getLastAction(), PetPropertyAction_AddBlood);
    // Takes the blood popup away, so that the next lookup under the same tag finds the experience
    // popup.
    items->removeFromParentAndCleanup(true);

    hub->GetPlayStorageDataPointer()->AddGood(PetPropertyView::kExperienceGoods, 2);
    tab->updateWithData(kB);
    tab->pressBtnPlusEXP(tab->getAddExperienceButton());
    items = dynamic_cast<UseItemLayer*>(screen(kTagUseItemLayer));
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->getItemIds(), std::vector<int>{PetPropertyView::kExperienceGoods});
    EXPECT_TRUE(items->isUseShown());
    EXPECT_FALSE(items->isBuyShown());
    EXPECT_TRUE(sentCommands().empty());
}

TEST_F(PetProperty, TheTooltipSumsTheLayersAndShowsTheTrainingCap) {
    PetPropertyView* tab = openTab();
    b->SetProperty(2, kDefence, 3);
    b->SetProperty(3, kDefence, 4);
    // The soul configuration is not part of this fixture's SetUp, so it is loaded before any soul
    // is worn.
    configureSouls();
    ObjectID replaced;
    // The soul's Defence + 20 and the suit of two Attack souls, Defence + 7.
    ASSERT_TRUE(b->AddPetEquip(1, ObjectID(21602, 2), replaced));
    ASSERT_TRUE(b->AddPetEquip(2, ObjectID(21601, 2), replaced));
    // The record accepts a soul in slot 3 at level 20, although the tab opens that slot at level
    // 30. The two Attack souls are here for their suit bonus on Defence.
    ASSERT_TRUE(b->AddPetEquip(3, ObjectID(21601, 2), replaced));
    // The base is 10 + 3 assigned = 13, the souls give 20 + 7 = 27, and training stands at 4 of 20
    // * 1.5 = 30.
    EXPECT_EQ(tab->getPetPropertyDes(1), "基础:13\n战魂:27\n培养:4/30");
    EXPECT_EQ(tab->getPetPropertyDes(5), "") << "no such row";
    tab->pressBtnPropertyDetails(tab->getDetailButton(1));
    // The bubble receives the three parts as separate lines, and bubbleText joins them without the
    // line breaks.
    EXPECT_EQ(bubbleText(), "基础:13战魂:27培养:4/30") << "one line each";
    EXPECT_EQ(PopupMessageView::GetsharedInstance()->getDelayTime(), 4);
}

// After B is freed the tab moves to C, the beast that followed it. When the last beast goes there
// is nothing to show and the screen closes itself.
TEST_F(PetProperty, FreeingRoundTripShowsTheNextBeastAndTheLastClosesTheScreen) {
    PetPropertyView* tab = openTab();
    // Hides the fixture's function of the same name within this test; it hands over the same
    // answer.
    const auto freed = [&](const ObjectID& key) {
        handTo(PetNetModule::GetsharedInstance(), 4132, 14, [&](CommandMessage& m) {
            m.WriteByte(1);
            m.WriteInt(0);
            writeKey(m, key);
        });
    };
    freed(kB);
    EXPECT_EQ(pets->GetPet(kB), nullptr);
    EXPECT_EQ(tab->getPetKey(), kC);
    // A is taken out without an answer, so that C is the last beast when its release arrives.
    pets->RemovePet(kA);
    freed(kC);
    settle();
    EXPECT_EQ(screen(kTagPetDetailsView), nullptr);
}

// Paging in the war-soul tab moves the screen's beast; the property tab's next refresh shows that beast.
TEST_F(PetProperty, TheRefreshAfterPagingInTheWarSoulTabShowsTheNewBeast) {
    c->SetPlayerProperty(OperateType_Set, 5506, 30);
    PetPropertyView* tab = openTab(kB);
    details->tabButtonCallBack(details->getTabButton(1));
    details->getEquipView()->pressBtnPetPage(details->getEquipView()->getNextButton());
    ASSERT_EQ(details->getPetKey(), kC);
    details->tabButtonCallBack(details->getTabButton(0));
    // An answer that adds 10 blood to C: 30 + 10 = 40. It reaches the property tab, which still
    // showed B when the other tab paged.
    handTo(PetNetModule::GetsharedInstance(), 4132, 41, [](CommandMessage& m) {
        m.WriteByte(1);
        writeKey(m, kC);
        m.WriteInt(10);
        m.WriteInt(20123);
        m.WriteInt(0);
    });
    EXPECT_EQ(tab->getPetKey(), kC);
    EXPECT_EQ(tab->getBloodLabel()->getString(), "40/100");
    EXPECT_EQ(tab->getBeastPanel()->getPetDateID(), kC);
}

// A question of the details screen names one beast; when that beast is freed by an earlier answer while it is
// shown, the tabs move on to the next beast, and the answer to the question sends nothing for either.
TEST_F(PetProperty, AQuestionAnsweredAfterItsBeastWasFreedSendsNothing) {
    using testing_support::QuestionRoad;
    // The answer to the gold slot request, which opens slot 0 of the named beast.
    const auto goldSlotOpened = [](const ObjectID& key) {
        handTo(PetNetModule::GetsharedInstance(), 4132, 32, [&](CommandMessage& m) {
            m.WriteByte(1);
            writeKey(m, key);
            m.WriteInt(200);
            m.WriteInt(1);
        });
    };
    // Declared outside the roads because one step of a road stores the tab and a later step reads
    // it.
    PetPropertyView* tab = nullptr;
    // Reads the screen at the time of the call, so it has to run after releaseB or openTab has put
    // a new one into details.
    const auto soulTab = [&]() -> PetEquipView* {
        details->tabButtonCallBack(details->getTabButton(1));
        return details->getEquipView();
    };
    // A road names the question to open, its text, the answer that arrives meanwhile, the tap on
    // OK and a last check. In four of the roads the beast is freed in between; in the last it
    // stays and the gold slot it was asked about has been opened.
    const std::vector<QuestionRoad> roads = {
        {"the release asked again",
         [&] { tap(releaseB()->getFreeButton()); },
         "是否将Wolf放生?",
         [&] { freed(kB); },
         QuestionRoad::Tap::Ok,
         {},
         [&] {
             EXPECT_EQ(pets->GetPet(kC)->getPetID(), kC) << "C stays";
             EXPECT_TRUE(log->contains("PetPropertyView::pressBtnOK: beast 49001/2 is gone, nothing sent"));
         }},
        {"the points reset",
         [&] {
             tab = releaseB();
             // The road taps the real button, which is disabled until points are assigned; the
             // three points and the update make it usable.
             b->SetProperty(2, kAttack, 3);
             tab->updateWithData(kB);
             tap(tab->getResetPointsButton());
         },
         "是否花费100金币重置点数?",
         [&] { freed(kB); },
         QuestionRoad::Tap::Ok,
         {},
         [&] { EXPECT_EQ(tab->getPetKey(), kC); }},
        {"the beast reset",
         [&] { tap(releaseB()->getResetBeastButton()); },
         std::string("是否花费200金币重置属性?") + "\n" + "洗宠后已装备战魂将回到战魂背包",
         [&] { freed(kB); },
         QuestionRoad::Tap::Ok,
         {},
         {}},
        {"the gold slot of the beast",
         [&] {
             releaseB();
             tap(soulTab()->getSlot(0)->getButton());
         },
         "是否花费200金币解锁?",
         [&] { freed(kB); },
         QuestionRoad::Tap::Ok,
         {},
         [&] { EXPECT_EQ(details->getEquipView()->getPetKey(), kC); }},
        {"the gold slot opened by the first answer",
         [&] {
             // Two questions about one slot: the first is confirmed and its request stays open,
             // then the second is asked. The answer to the first arrives before the second is
             // confirmed, so paying again must be refused.
             restart();
             openTab(kB);
             PetEquipView* souls = soulTab();
             tap(souls->getSlot(0)->getButton());
             testing_support::ShellRecorder::clear();
             pressAlertOK();
             EXPECT_EQ(sentNames(), std::vector<std::string>{"4132/31"});
             CustomIndicator::sharedInstance()->StopRunning();
             settle();
             tap(souls->getSlot(0)->getButton());
         },
         "是否花费200金币解锁?",
         [&] { goldSlotOpened(kB); },
         QuestionRoad::Tap::Ok,
         {},
         [&] {
             EXPECT_TRUE(log->contains("PetEquipSingleView::pressBtnOK: the gold slot of beast 49001/2 is open"));
         }},
    };
    for (const QuestionRoad& road : roads) {
        testing_support::runQuestionRoad(road, *driver);
        // Clears an indicator that a road may have left running, so that the next one starts
        // without it.
        CustomIndicator::sharedInstance()->StopRunning();
    }
}

// The popup keeps the key of the beast it was opened for. It stays open when B is freed, and
// confirming it must neither appoint B nor the beast C that the tab has moved on to.
TEST_F(PetProperty, AnAppointmentConfirmedAfterTheBeastWasFreedSendsNothing) {
    PetPropertyView* tab = releaseB();
    tap(tab->getAppointButton());
    auto* popup = dynamic_cast<PetAppointView*>(screen(kTagPetAppointView));
    ASSERT_NE(popup, nullptr);
    freed(kB);
    // Whatever the release answer caused is dropped, so the empty list speaks for the OK button
    // alone.
    testing_support::ShellRecorder::clear();
    tap(popup->getOKButton());
    EXPECT_TRUE(sentCommands().empty());
    EXPECT_TRUE(log->contains("PetAppointView::pressBTNOK: beast 49001/2 is gone, nothing sent"));
    settle();
    EXPECT_EQ(screen(kTagPetAppointView), nullptr) << "the popup closes";
}

TEST_F(PetProperty, TheKeyboardMovesTheScreenUpOnceAndBack) {
    PetPropertyView* tab = openTab();
    const engine::Size win = engine::Director::shared()->getWinSize();
    // The second call arrives while the screen is already up and must not raise it further, so the
    // height is compared after both moves have had time to finish.
    tab->showUpKeyBoard();
    passTime(0.4);
    tab->showUpKeyBoard();
    passTime(0.4);
    EXPECT_TRUE(tab->isKeyboardRaised());
    EXPECT_EQ(details->getPosition().y, win.height - 40);
    tab->dismissKeyBoard();
    passTime(0.4);
    EXPECT_FALSE(tab->isKeyboardRaised());
    EXPECT_EQ(details->getPosition().y, win.height / 2);

    engine::RefPtr<engine::Node> node(engine::Node::create());
    node->setContentSize(engine::Size(20, 10));
    node->setAnchorPoint(engine::Point(0.5f, 0.5f));
    node->setPosition(engine::Point(100, 50));
    // The rectangle starts at the lower left corner, not at the anchor: 100 - 20 * 0.5 = 90 and 50
    // - 10 * 0.5 = 45.
    const engine::Rect rect = PetPropertyView::getRect(node.get());
    EXPECT_EQ(rect.origin.x, 90);
    EXPECT_EQ(rect.origin.y, 45);
    EXPECT_EQ(rect.size.width, 20);
    EXPECT_EQ(rect.size.height, 10);
}

} // namespace
