/*
 * Drives the beast details screen as a whole: its two tabs and jump buttons, the paging through
 * the held beasts, and what happens when beasts are freed, items are used or the screen closes.
 * Paging rests on the static FindPetListPost, which rewrites the key and mode it is given and
 * remembers a place in the list that later calls fall back on. Notifications reach the open tab,
 * which then locates its beast again. Where a request's busy indicator would block a tap, the
 * tests call the button's callback directly.
 */
#include <gtest/gtest.h>

#include "Engine/LabelTTF.h"
#include "Engine/NotificationCenter.h"
#include "Engine/Touch.h"
#include "GameFramework/GameClass/Modules/Pet/PetNetModule.h"
#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetDetailsView/PetEquipView.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetDetailsView/PetPropertyView.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/WarSouleView.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "Tests/GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetDetailsView/PetDetailsFixture.h"

namespace {

using namespace pet_details;
using testing_support::bodyOf;
using testing_support::sentCommands;

class PetDetails : public PetDetailsTest {};

TEST_F(PetDetails, TheHubShowsItsTitleTabsAndJumpButtonsOnlyOnTheWarSoulTab) {
    PetDetailsView* details = openDetails(kB);
    EXPECT_EQ(screen(kTagPetDetailsView), details);
    EXPECT_EQ(details->getZOrder(), 2);
    EXPECT_TRUE(log->contains("oid=49001,pid=2"));
    EXPECT_EQ(details->getTitleLabel()->getString(), "战兽信息");
    EXPECT_EQ(details->getTitleLabel()->getPosition(), engine::Point(235, 266));
    EXPECT_EQ(details->getCloseButton()->getPosition(), engine::Point(466, 259));
    const char* tabs[] = {"战兽属性", "战魂"};
    const char* jumps[] = {"强化", "分解"};
    // The positions step by index: tabs at x 71 and 151, jump buttons at x 348 and 420.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(details->getTabButton(i)->getPosition(), engine::Point(71 + 80 * i, 230));
        EXPECT_EQ(details->getTabButton(i)->getTag(), i);
        EXPECT_EQ(details->getJumpButton(i)->getPosition(), engine::Point(348 + 72 * i, 233));
        auto* tabTitle = dynamic_cast<engine::LabelTTF*>(details->getTabButton(i)->getTitle());
        ASSERT_NE(tabTitle, nullptr);
        EXPECT_EQ(tabTitle->getString(), tabs[i]);
        auto* jumpTitle = dynamic_cast<engine::LabelTTF*>(details->getJumpButton(i)->getTitle());
        ASSERT_NE(jumpTitle, nullptr);
        EXPECT_EQ(jumpTitle->getString(), jumps[i]);
        EXPECT_EQ(details->getTabButton(i)->getNormalLabelColor(), engine::Color3B(122, 94, 48));
        EXPECT_EQ(details->getTabButton(i)->getSelectedLabelColor(), engine::Color3B(197, 197, 146));
    }
    // The open tab is counted from 1 while the buttons and their tags count from 0, so button 0
    // belongs to tab 1.
    EXPECT_EQ(details->getOpenTab(), 1);
    ASSERT_NE(details->getPropertyView(), nullptr);
    EXPECT_EQ(details->getPropertyView()->getPetKey(), kB);
    EXPECT_EQ(details->getEquipView(), nullptr) << "made on first use";
    EXPECT_TRUE(details->getTabButton(0)->isSelected());
    // The button of the open tab is disabled, so the tab cannot be chosen twice; the two buttons
    // swap this state on a change.
    EXPECT_FALSE(details->getTabButton(0)->isEnabled());
    for (int i = 0; i < 2; ++i) EXPECT_FALSE(details->getJumpButton(i)->isVisible());

    clearSounds();
    tap(details->getTabButton(1));
    EXPECT_EQ(sounds(), std::vector<std::string>{"Sound_Android/click.ogg"});
    EXPECT_EQ(details->getOpenTab(), 2);
    ASSERT_NE(details->getEquipView(), nullptr);
    EXPECT_EQ(details->getEquipView()->getPetKey(), kB);
    // The first tab is hidden and not destroyed, which is why its view can still be asked here and
    // shown again below.
    EXPECT_FALSE(details->getPropertyView()->isVisible());
    EXPECT_TRUE(details->getEquipView()->isVisible());
    EXPECT_TRUE(details->getTabButton(0)->isEnabled());
    EXPECT_FALSE(details->getTabButton(1)->isEnabled());
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(details->getJumpButton(i)->isVisible());
        EXPECT_TRUE(details->getJumpButton(i)->isEnabled());
    }
    // The war-soul tab asked for the store: its busy indicator holds the touches until the answer.
    details->tabButtonCallBack(details->getTabButton(0));
    EXPECT_FALSE(details->areJumpButtonsOn());
    EXPECT_TRUE(details->getPropertyView()->isVisible());
    EXPECT_FALSE(details->getEquipView()->isVisible());
}

// Locating and stepping in the order A, B, C; the place is the index of the beast the call started from.
TEST_F(PetDetails, PagingFollowsTheOrderOfTheBestBeastFirst) {
    // Here mode goes in as the action and comes back as the position of the beast found. From kA,
    // PetPage_Next turns the key into kB and the mode into PetPage_Middle, while the place stays
    // 0.
    const struct {
        ObjectID from;
        int mode;
        ObjectID to;
        int out;
        int place;
    } cases[] = {
        {kA, PetPage_Locate, kA, PetPage_First, 0},   {kB, PetPage_Locate, kB, PetPage_Middle, 1},
        {kC, PetPage_Locate, kC, PetPage_Last, 2},    {kA, PetPage_Next, kB, PetPage_Middle, 0},
        {kB, PetPage_Next, kC, PetPage_Last, 1},      {kB, PetPage_Previous, kA, PetPage_First, 1},
        {kC, PetPage_Previous, kB, PetPage_Middle, 2},
        // Past either end the key stays and the answer is that of locating it.
        {kA, PetPage_Previous, kA, PetPage_First, 0}, {kC, PetPage_Next, kC, PetPage_Last, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from.GetPid() << " mode " << c.mode);
        // Copies, because the call writes to both arguments.
        ObjectID key = c.from;
        int mode = c.mode;
        EXPECT_TRUE(PetDetailsView::FindPetListPost(key, mode));
        EXPECT_EQ(key, c.to);
        EXPECT_EQ(mode, c.out);
        EXPECT_EQ(PetDetailsView::GetPetIndex(), c.place);
    }
    ObjectID key = kA;
    int mode = 9;
    EXPECT_FALSE(PetDetailsView::FindPetListPost(key, mode)) << "unknown mode";
    // With A alone in the list it is first and last at once, and this has an answer of its own
    // instead of PetPage_First or PetPage_Last.
    pets->RemovePet(kB);
    pets->RemovePet(kC);
    key = kA;
    mode = PetPage_Locate;
    EXPECT_TRUE(PetDetailsView::FindPetListPost(key, mode));
    EXPECT_EQ(mode, PetPage_Only);
}

TEST_F(PetDetails, AFreedBeastIsReplacedByTheOneAtItsPlaceAndTheLastClosesTheScreen) {
    PetDetailsView* details = openDetails(kB);
    ObjectID key = kB;
    int mode = PetPage_Locate;
    // Records place 1 for B. Once B is gone the list is A, C, and place 1 holds C, which is now
    // the last.
    ASSERT_TRUE(PetDetailsView::FindPetListPost(key, mode));
    pets->RemovePet(kB);
    // The call above left its answer in mode, so the action has to be set again before each call.
    mode = PetPage_Locate;
    EXPECT_TRUE(PetDetailsView::FindPetListPost(key, mode));
    EXPECT_EQ(key, kC);
    EXPECT_EQ(mode, PetPage_Last);
    EXPECT_EQ(details->getPetKey(), kC) << "the open screen follows";

    key = kC;
    mode = PetPage_Next;
    pets->RemovePet(kC);
    EXPECT_FALSE(PetDetailsView::FindPetListPost(key, mode)) << "a missing key steps nowhere";
    // Only locating replaces a missing key. The remembered place 1 lies past the end of a list
    // that holds just A, so the answer falls back to A.
    mode = PetPage_Locate;
    EXPECT_TRUE(PetDetailsView::FindPetListPost(key, mode));
    EXPECT_EQ(key, kA);
    EXPECT_EQ(mode, PetPage_Only);

    // No beast is left to fall back on, so the notification has to close the screen instead of
    // refreshing it.
    pets->RemovePet(kA);
    engine::NotificationCenter::shared()->postNotification("REMOVE_PET_BACK");
    settle();
    EXPECT_EQ(screen(kTagPetDetailsView), nullptr);
}

TEST_F(PetDetails, FreeingTheLastShownBeastShowsTheNewLast) {
    PetDetailsView* details = openDetails(kC);
    // C stood at place 2; the list is now A, B and ends at place 1, so the new last beast B is
    // taken.
    pets->RemovePet(kC);
    details->refreshViewWithOutData();
    EXPECT_EQ(details->getPropertyView()->getPetKey(), kB);
    EXPECT_EQ(details->getPetKey(), kB);
}

class PetDetailsNotification : public PetDetailsTest, public testing::WithParamInterface<const char*> {};

TEST_P(PetDetailsNotification, RefreshesTheOpenTabWithTheScreensKeyUntilTheScreenIsGone) {
    // The counted reference keeps the screen valid for the calls below, whatever the scene does
    // with it.
    engine::RefPtr<PetDetailsView> details(openDetails(kA));
    details->tabButtonCallBack(details->getTabButton(1));
    PetEquipView* souls = details->getEquipView();
    ASSERT_NE(souls, nullptr);
    // Freeing A makes a refresh visible: a tab that locates its beast again moves to B, the new
    // holder of place 0, while one that was not refreshed still says A.
    pets->RemovePet(kA);
    engine::NotificationCenter::shared()->postNotification(GetParam());
    EXPECT_EQ(souls->getPetKey(), kB) << "the tab located its beast again";
    EXPECT_EQ(details->getPropertyView()->getPetKey(), kA) << "the hidden tab is left alone";
    details->PressBtnClose();
    // The test's own reference has to go before the last post; otherwise the screen would stay
    // alive and the post would not show that a destroyed screen is no longer called.
    details = nullptr;
    settle();
    engine::NotificationCenter::shared()->postNotification(GetParam());
    EXPECT_EQ(screen(kTagPetDetailsView), nullptr);
}

// Each name runs the whole test on its own; a notification the screen handles is covered only if
// it is listed here.
INSTANTIATE_TEST_SUITE_P(Notifications, PetDetailsNotification,
                         testing::Values("ADD_PET_EXP_BACK", "ADD_PET_BLOOD_BACK", "PET_ASSGIN_PROPERTY_BACK",
                                         "PET_Equip_List_Back", "PET_Equip_PutOn_Back", "PETEQUIP_POS_GOLD_OPEN_BACK",
                                         "PET_RESET_INITIAL_BACK", "PET_RESET_ASSIGN_PROPERTY_BACK", "TRAIN_PET_BACK",
                                         "REMOVE_PET_BACK", "APPOINT_PET_BACK", "REMOVE_APPOINT_PET_BACK"));

TEST_F(PetDetails, ItemsUsedGoToThePropertyTabOnly) {
    PetDetailsView* details = openDetails(kB);
    testing_support::ShellRecorder::clear();
    details->UseGoodToPet(20125, 3);
    const auto sent = sentCommands();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name(), "4132/38");
    // The two parts of kB's key come first, then the two arguments of UseGoodToPet in their order.
    EXPECT_EQ(sent[0].body, bodyOf([](CommandMessage& m) {
                  m.WriteInt(49001);
                  m.WriteInt(2);
                  m.WriteInt(20125);
                  m.WriteInt(3);
              }));
    // The request's busy indicator holds the touches; the tab is chosen through its button's callback.
    details->tabButtonCallBack(details->getTabButton(1));
    // Opening the war-soul tab sends a request of its own, which would otherwise be counted
    // against the item call below.
    testing_support::ShellRecorder::clear();
    details->UseGoodToPet(20125, 3);
    EXPECT_EQ(details->getOpenTab(), 2);
    EXPECT_TRUE(sentCommands().empty());
}

TEST_F(PetDetails, JumpsOpenTheHallOnItsTabAndCloseTheScreenAtOnce) {
    // The numbering is crossed: button 0 opens hall tab 1 and button 1 opens hall tab 0. A hall
    // that is already open keeps the tab it shows, so in the third case button 0 leaves it on 0.
    const struct {
        int tag;
        int hallTab;
        bool hallOpen;
    } cases[] = {{0, 1, false}, {1, 0, false}, {0, 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        WarSouleView* before = nullptr;
        if (c.hallOpen) {
            before = WarSouleView::create();
            GeneralLayerManager::getInstance()->AddLayerToCurScene(before, 2, kTagWarSouleView);
        }
        // The jump takes the screen out of the scene at once, yet its tab's state is read
        // afterwards; this reference keeps it alive for that.
        engine::RefPtr<PetDetailsView> details(openDetails(kA));
        details->tabButtonCallBack(details->getTabButton(1));
        details->PressBtnJump(details->getJumpButton(c.tag));
        EXPECT_EQ(details->getEquipView()->getViewState(), PetEquipViewState_AfterAction);
        // Checked without settle on purpose: unlike the close button, a jump does not wait for a
        // slide.
        EXPECT_EQ(screen(kTagPetDetailsView), nullptr);
        auto* hall = dynamic_cast<WarSouleView*>(screen(kTagWarSouleView));
        ASSERT_NE(hall, nullptr);
        if (c.hallOpen) {
            EXPECT_EQ(hall, before);
        }
        EXPECT_EQ(hall->getShownTab(), c.hallTab);
        // The hall must be gone before the next round, or a case that expects a new hall would
        // find this one open.
        GeneralLayerManager::getInstance()->closeLayer(hall, true);
        settle();
    }
}

TEST_F(PetDetails, TheScreenSwallowsTouchesBeneathItAndSlidesOutOnClose) {
    PetDetailsView* details = openDetails(kA);
    // Created with new, so the test owns one reference and gives it back with release below.
    engine::Touch* touch = new engine::Touch(0, engine::Point(10, 10), 0);
    EXPECT_TRUE(details->ccTouchBegan(touch, nullptr));
    touch->release();
    tap(details->getCloseButton());
    EXPECT_EQ(screen(kTagPetDetailsView), details) << "still sliding out";
    settle();
    EXPECT_EQ(screen(kTagPetDetailsView), nullptr);
}

} // namespace
