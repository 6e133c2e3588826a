// The pound hub, its beast list and its appointments: the tabs (built once, the shown tab's button disabled),
// the seven notifications that refresh only the current tab, the atlas, items handed on; the list's counts,
// empty state and slot purchase (the gold read at the press), a beast's details; the two posts, their requests
// by their bytes, the item popups and the refresh after each pending action.
#include <gtest/gtest.h>

#include <string>

#include "Engine/NotificationCenter.h"
#include "Engine/Sprite.h"
#include "GameFramework/GameClass/Modules/Pet/LocalPetDataManage.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetDetailsView/PetDetailsView.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetSelectListView/PetSelectListView.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetSingleShowView/PetSingleShowView.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/WarAppointMent.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/WarAppointSingleMentView.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/WarListView.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/WarMapView.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/WarPoundView.h"
#include "GameFramework/GameLayer/GameMainLayer/ShopLayer/UseItemLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/VIPLayer/RechargeLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "Tests/GameFramework/GameLayer/GameMainLayer/PetView/PetBuildingFixture.h"
#include "Tests/Support/QuestionRoad.h"

namespace {

using namespace pet_buildings;

// The first number is the one GetOid() returns and the second is GetPid(); requests carry both in
// that order, and the log prints the wolf as 49001/1.
const ObjectID kWolf(49001, 1);
const ObjectID kBoar(48002, 2);
// The two posts a beast can hold, as they travel in the appointment and dismissal requests. slot()
// takes the same numbers.
constexpr int kWar = 5551;
constexpr int kGuard = 5552;

// The names the refresh test walks through on both tabs. A notification the pound starts to
// observe is covered there only once its name is added here.
const char* const kNotifications[] = {"REMOVE_APPOINT_PET_BACK", "APPOINT_PET_BACK",     "ADD_PET_EXP_BACK",
                                      "ADD_PET_BLOOD_BACK",      "REQUEST_PETDATA_BACK", "REMOVE_PET_BACK",
                                      "EXTEND_PET_NUM_BACK"};

// Fixture for the pound screen. A test first gives beasts with keep(), then opens the hub with
// openPound() or openAppointments(), acts on it, and compares the recorded requests, sounds,
// alerts and log lines.
class Pound : public PetBuildingTest {
protected:
    // The base SetUp() has to run first, because the lines below it already use what it prepares,
    // such as hub.
    void SetUp() override {
        PetBuildingTest::SetUp();
        // Frames for the tab art and both post placeholders, plus one picture per beast, named
        // after the first number of its key.
        for (const char* name : {"backbottom.png", "warAppoint.png", "warAppoint_def.png", "49001.jpg", "48002.jpg"})
            pet_widgets::addFrame(name, 40, 40);
        // Level 7 needs 700 experience. keep() makes its beasts level 7 with 70 experience, so a
        // slot reads "70/700".
        LocalDataManage::GetIntance()->GetLocalPetDataManage()->AddPetExp(7, 700);
        storage = hub->GetPlayStorageDataPointer();
        // A fatal failure in SetUp() makes gtest skip the test body, so the tests may use storage
        // without checking it again.
        ASSERT_NE(storage, nullptr);
    }

    // A beast with blood (idle unless appointed), level 7 with 70 experience and 30 soldiers.
    CPetData* keep(const ObjectID& key, int position = 0, int blood = 50) {
        // Position 0 stands for no post. Any other value is given to hold() and also entered in
        // the table of posts at the end, so that the beast and the table agree.
        CPetData* beast = hold(key, 7, 2, 0, position);
        beast->SetPlayerProperty(OperateType_Set, 5502, 70);
        // 5506 is the blood and 5507 its upper figure: with blood 0 a slot shows "0/80", by
        // default it would be 50 of 80.
        beast->SetPlayerProperty(OperateType_Set, 5506, blood);
        beast->SetPlayerProperty(OperateType_Set, 5507, 80);
        beast->SetPlayerProperty(OperateType_Set, 5512, 30);
        // Talents are fractions; 0.15 is shown as "+15%" and 0.05 as "+5%".
        beast->initTalnetPropertyList({{40101, 0.15f}, {40102, 0.05f}});
        if (position) pets->setPetPosion(position, key);
        return beast;
    }

    // Adds a new pound under the tag that screen() looks up, lets it settle, then empties the
    // recorders, so that a test sees only what it causes itself. The member pound follows the
    // latest screen; after that one is closed the pointer must not be used until the next
    // openPound().
    WarPoundView* openPound() {
        pound = WarPoundView::create();
        GeneralLayerManager::getInstance()->AddLayerToCurScene(pound, 2, kTagWarPoundView);
        settle();
        ShellRecorder::clear();
        clearSounds();
        return pound;
    }

    // The appointment view does not exist until its tab is first shown, so the switch must come
    // before getAppointView(). It also runs after openPound() has emptied the recorders, so a
    // request sent by the switch itself would appear in sentCommands().
    WarAppointMent* openAppointments() {
        openPound();
        pound->switchToTabByIndex(1);
        return pound->getAppointView();
    }

    // Needs the appointment tab to have been shown once, since the view pointer is used unchecked.
    // Any number other than kWar yields the guard slot.
    WarAppointSingleMentView* slot(int position) const {
        WarAppointMent* tab = pound->getAppointView();
        return position == kWar ? tab->getWarSlot() : tab->getGuardSlot();
    }

    static void post(const char* name) { engine::NotificationCenter::shared()->postNotification(name); }

    // Builds the body shared by the requests and answers about one beast: its two key numbers,
    // then the given integers in order. keyed(kWolf, {20125, 2}) writes 49001, 1, 20125, 2. The
    // lambda captures copies, so it may run after the arguments are gone.
    static BodyWriter keyed(const ObjectID& key, std::vector<int> rest) {
        return [=](CommandMessage& m) {
            m.WriteInt(key.GetOid());
            m.WriteInt(key.GetPid());
            for (int value : rest)
                m.WriteInt(value);
        };
    }

    // Turns a body into an answer by putting the byte 1 ahead of it: answered(keyed(kWolf,
    // {kWar})) writes the byte 1, then 49001, 1, 5551. The inner writer is copied, so temporaries
    // may be passed.
    static BodyWriter answered(const BodyWriter& fields) {
        return [=](CommandMessage& m) {
            m.WriteUByte(1);
            fields(m);
        };
    }

    // Borrowed from the hub in SetUp(); the tests only add goods through it.
    CStorageDataManage* storage = nullptr;
    WarPoundView* pound = nullptr;
};

TEST_F(Pound, OpensOnTheListAndMakesEachTabOnce) {
    keep(kWolf);
    // Emptied just before the opening, so the counts below belong to this one opening.
    log->clear();
    openPound();
    EXPECT_TRUE(log->contains("显示战兽列表==========\n"));
    EXPECT_TRUE(log->contains("显示战兽列表========== end\n"));
    // The log is not cleared again in this test, so the same count checked after the tab switches
    // shows that no second list was built.
    EXPECT_EQ(log->count("进入\n"), 1);
    EXPECT_EQ(pound->getTitleLabel()->getString(), LocalDataManage::GetIntance()->GetPropertyName(1019));
    EXPECT_EQ(swallowingPriority(pound), "-128");
    EXPECT_EQ(pound->getCurrentTab(), WarPoundView::kListTab);
    WarListView* list = pound->getListView();
    ASSERT_NE(list, nullptr);
    // Only the shown tab is built at the start; the other waits for its first switch.
    EXPECT_EQ(pound->getAppointView(), nullptr);
    const char* titles[] = {"战兽列表", "战兽任命"};
    // The buttons stand 80 points apart, at x 71 and 151. Only button 1 is enabled, as tab 0 is
    // the one on show.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(titleOf(pound->getTabButton(i)), titles[i]);
        EXPECT_EQ(pound->getTabButton(i)->getPosition(), engine::Point(71 + 80 * i, 230));
        EXPECT_EQ(pound->getTabButton(i)->isEnabled(), i == 1);
    }

    tap(pound->getTabButton(1));
    EXPECT_EQ(sounds(), std::vector<std::string>{"Sound_Android/click.ogg"});
    WarAppointMent* appoint = pound->getAppointView();
    ASSERT_NE(appoint, nullptr);
    EXPECT_EQ(pound->getCurrentTab(), WarPoundView::kAppointTab);
    EXPECT_FALSE(list->isVisible());
    EXPECT_TRUE(appoint->isVisible());
    EXPECT_FALSE(pound->getTabButton(1)->isEnabled());
    EXPECT_TRUE(pound->getTabButton(0)->isEnabled());
    // Going back and forth once more must only hide and show the views; the two pointers compared
    // next would differ if a tab were rebuilt.
    tap(pound->getTabButton(0));
    tap(pound->getTabButton(1));
    EXPECT_EQ(pound->getListView(), list);
    EXPECT_EQ(pound->getAppointView(), appoint);
    EXPECT_EQ(log->count("进入\n"), 1) << "the list is made once";

    clearSounds();
    pound->pressBtnAllWat();
    engine::Node* atlas = screen(kTagWarMapView);
    ASSERT_NE(dynamic_cast<WarMapView*>(atlas), nullptr);
    EXPECT_EQ(atlas->getZOrder(), 99);
    // A second press while the atlas is open must keep the same layer and not stack another one on
    // it.
    pound->pressBtnAllWat();
    EXPECT_EQ(screen(kTagWarMapView), atlas);
    // Only the atlas's own first tab clicks; the button itself is silent.
    EXPECT_EQ(sounds(), std::vector<std::string>{"Sound_Android/click.ogg"});
}

TEST_F(Pound, EachNotificationRefreshesOnlyTheCurrentTab) {
    keep(kWolf);
    openPound();
    // Both views have to exist before the loop, because slot() reads the appointment view while
    // the list is the current tab. Showing tab 1 and returning to tab 0 arranges that.
    pound->switchToTabByIndex(1);
    pound->switchToTabByIndex(0);
    for (const char* name : kNotifications) {
        SCOPED_TRACE(name);
        // The capacity grows by one in each round, so the counter can match only if this very
        // notification refreshed it; a text left from the round before would be one too low.
        pets->SetCurPetMaxSize(pets->GetCurPetMaxSize() + 1);
        // The post is filled in the data alone. If the hidden tab were refreshed too, the wolf
        // would appear in its slot and the check below would fail.
        pets->setPetPosion(kWar, kWolf);
        post(name);
        EXPECT_EQ(pound->getListView()->getCounter()->getString(), "1/" + std::to_string(pets->GetCurPetMaxSize()));
        EXPECT_FALSE(slot(kWar)->getShow()->isVisible()) << "the hidden appointment tab stays as it was";
        pets->removePetPosion(kWar);
    }
    // The same check with the roles swapped: now the slot has to follow the data and the list's
    // counter has to stay behind.
    pound->switchToTabByIndex(1);
    for (const char* name : kNotifications) {
        SCOPED_TRACE(name);
        pets->setPetPosion(kWar, kWolf);
        // Read before the capacity is raised, so it is the stale text that the hidden list must
        // still show afterwards.
        const std::string counter = pound->getListView()->getCounter()->getString();
        pets->SetCurPetMaxSize(pets->GetCurPetMaxSize() + 1);
        post(name);
        EXPECT_TRUE(slot(kWar)->getShow()->isVisible());
        EXPECT_EQ(pound->getListView()->getCounter()->getString(), counter);
        // Posting a second time with the post empty proves the refresh in both directions, and
        // leaves the slot empty for the next name.
        pets->removePetPosion(kWar);
        post(name);
        EXPECT_FALSE(slot(kWar)->getShow()->isVisible());
    }
}

TEST_F(Pound, AnItemReachesTheAppointmentsOnlyOnceTheyExist) {
    keep(kWolf, kWar);
    openPound();
    // With no appointment view yet there is nobody to hand the item to, so no request goes out,
    // although the pound still records the use.
    pound->UseGoodToPet(20125, 2);
    EXPECT_TRUE(sentCommands().empty());
    pound->switchToTabByIndex(1);
    storage->AddGood(20125, 5);
    // Pressing the slot's experience button first makes it the slot that the following item is
    // meant for.
    slot(kWar)->pressBtnAddEXP();
    // Drops what the press recorded, so that only the request for the item itself is compared.
    ShellRecorder::clear();
    pound->UseGoodToPet(20125, 2);
    expectSent({{"4132/38", keyed(kWolf, {20125, 2})}});
    // Both uses are listed, also the first one, which sent nothing.
    EXPECT_EQ(pound->getGoodsUsed(), (std::vector<std::pair<int, int>>{{20125, 2}, {20125, 2}}));
}

TEST_F(Pound, TheListShowsTheCountAgainstTheCapacityAndTheAddButtonBelowAHundred) {
    // The button depends on the capacity and not on the number of beasts: one beast with capacity
    // 100 hides it, the same beast with 99 shows it. With no beast at all it is hidden too, even
    // at capacity 50, because the empty state replaces the whole list.
    const struct {
        int capacity;
        int count;
        bool button;
    } cases[] = {{99, 1, true}, {100, 1, false}, {50, 0, false}, {10, 3, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.capacity);
        // Drops the beasts of the case before, which would otherwise add to the count; the loaded
        // flag is then set again by hand.
        pets->ClearPlayerData();
        pets->SetLoaded(true);
        for (int k = 0; k < c.count; ++k)
            keep(ObjectID(47001, 10 + k));
        pets->SetCurPetMaxSize(c.capacity);
        openPound();
        WarListView* list = pound->getListView();
        EXPECT_EQ(list->getAddButton()->isVisible(), c.button);
        EXPECT_EQ(list->getLogo()->isVisible(), c.count == 0);
        EXPECT_EQ(list->getHint()->isVisible(), c.count == 0);
        EXPECT_EQ(list->getGrid()->isVisible(), c.count > 0);
        EXPECT_EQ(list->getCounter()->isVisible(), c.count > 0);
        EXPECT_EQ(list->getSeparator()->isVisible(), c.count > 0);
        if (c.count == 0) {
            EXPECT_EQ(list->getHint()->getString(), "获取途径: 召唤,碎片合成");
        } else {
            EXPECT_EQ(list->getCounter()->getString(), std::to_string(c.count) + "/" + std::to_string(c.capacity));
            EXPECT_EQ(list->getGrid()->getStyle(), 0x1021001);
            EXPECT_EQ(list->getGrid()->getItemCount(), c.count);
        }
        // Each case opens its own pound, so the old one is closed before the next is added under
        // the same tag.
        GeneralLayerManager::getInstance()->closeLayer(pound, true);
    }
}

TEST_F(Pound, SlotsAreBoughtWithTheGoldReadAtThePress) {
    keep(kWolf);
    // The two amounts are set apart to show which one counts. With 50 at the press and 0 at the
    // confirmation the request is still sent; with 49 at the press and 1000 at the confirmation it
    // is still refused. The first two rows give the limit itself: 50 is enough, 49 is not.
    const struct {
        double goldAtPress;
        double goldAtOk;
        bool sends;
    } cases[] = {{50, 50, true}, {49, 49, false}, {50, 0, true}, {49, 1000, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.goldAtPress);
        openPound();
        set(5006, c.goldAtPress);
        pound->getListView()->pressBtnAddBox();
        EXPECT_EQ(alertText(), "是否消耗50金币开启5个战兽空位?");
        set(5006, c.goldAtOk);
        // Clearing after the question is up leaves only what the confirmation does to be compared.
        ShellRecorder::clear();
        pressAlertOK();
        if (c.sends) {
            // The purchase request has a command number and no fields, hence the writer that
            // writes nothing.
            expectSent({{"4132/9", [](CommandMessage&) {}}});
            // No answer is fed in this test, so the indicator started by the request is stopped by
            // hand before the next case.
            CustomIndicator::sharedInstance()->StopRunning();
        } else {
            EXPECT_TRUE(sentCommands().empty());
            EXPECT_EQ(alertText(), "金币不足,请充值!");
            EXPECT_EQ(titleOf(CustomAlertLayer::sharedInstance()->getConfirmButton()), "兑换");
            EXPECT_EQ(titleOf(CustomAlertLayer::sharedInstance()->getCancelButton()), "取消");
            // The refusal is a question of its own: its confirm button leads on to the recharge
            // screen.
            pressAlertOK();
            engine::Node* recharge = screen(kTagRechargeLayer);
            ASSERT_NE(dynamic_cast<RechargeLayer*>(recharge), nullptr);
            EXPECT_EQ(recharge->getZOrder(), 2);
            GeneralLayerManager::getInstance()->closeLayer(recharge, true);
        }
        closeAlert();
        GeneralLayerManager::getInstance()->closeLayer(pound, true);
    }

    // Past 99 beasts no offer is made.
    fillSlots(100);
    openPound();
    pound->getListView()->pressBtnAddBox();
    EXPECT_EQ(alertText(), "战兽空位数量已达上限.");
    EXPECT_EQ(alertType(), AlertTypeConfirm);
}

TEST_F(Pound, ChoosingABeastOpensItsDetailsAndClosesThePound) {
    keep(kWolf);
    openPound();
    PetIconSingleInfo info;
    info.objectId = kWolf;
    // Calls the list's selection handler directly; the key is the only field of the info that is
    // filled in.
    pound->getListView()->selectedSingleData(info, 0);
    auto* details = dynamic_cast<PetDetailsView*>(screen(kTagPetDetailsView));
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(details->getZOrder(), 2);
    EXPECT_EQ(details->getPetKey(), kWolf);
    // The pound does not have to vanish within the selection itself; it is looked for only after
    // the scene has settled.
    settle();
    EXPECT_EQ(screen(kTagWarPoundView), nullptr);

    // A details screen already open stays as it is.
    keep(kBoar);
    openPound();
    info.objectId = kBoar;
    // The boar is chosen while the wolf's details are still open. No second details screen is made
    // and the open one is not switched over, yet the pound closes as before.
    pound->getListView()->selectedSingleData(info, 0);
    EXPECT_EQ(screen(kTagPetDetailsView), details);
    EXPECT_EQ(details->getPetKey(), kWolf);
    settle();
    EXPECT_EQ(screen(kTagWarPoundView), nullptr);
}

TEST_F(Pound, EmptyPostsOfferTheirAppointmentAndFilledOnesShowTheBeast) {
    // Blood 0 is what gives the guard slot its red state text and "0/80"; the war post is left
    // empty, so both forms of a slot stand side by side.
    keep(kWolf, kGuard, 0);
    WarAppointMent* tab = openAppointments();
    EXPECT_EQ(tab->getWarSlot()->getPosition(), engine::Point(0, 32));
    EXPECT_EQ(tab->getGuardSlot()->getPosition(), engine::Point(222, 32));
    EXPECT_EQ(tab->getWarSlot()->getPost(), kWar);

    WarAppointSingleMentView* war = slot(kWar);
    EXPECT_EQ(war->getTitle()->getString(), "战争圣兽");
    EXPECT_TRUE(war->getPlaceholder()->isVisible());
    EXPECT_EQ(war->getPlaceholder()->getResourceName(), "warAppoint.png");
    EXPECT_EQ(war->getDescription()->getString(), "对出征部队有属性加成");
    EXPECT_EQ(titleOf(war->getAppointButton()), "任命");
    EXPECT_FALSE(war->getDismissButton()->isVisible());
    EXPECT_FALSE(war->getShow()->isVisible());

    WarAppointSingleMentView* guard = slot(kGuard);
    EXPECT_EQ(guard->getTitle()->getString(), "守护圣兽");
    EXPECT_FALSE(guard->getPlaceholder()->isVisible());
    EXPECT_FALSE(guard->getDescription()->isVisible());
    EXPECT_EQ(guard->getShow()->getPetData(), pets->GetPet(kWolf));
    EXPECT_EQ(guard->getShow()->getStyle(), 0x10010011);
    EXPECT_EQ(guard->getExpValue()->getString(), "70/700");
    EXPECT_EQ(guard->getBloodValue()->getString(), "0/80");
    EXPECT_EQ(guard->getSoldiersValue()->getString(), "30");
    EXPECT_EQ(guard->getStateValue()->getColor(), engine::Color3B(255, 0, 0)) << "badly wounded";
    // The two talents given by keep() follow each other with nothing between them.
    EXPECT_EQ(guard->getTalentsValue()->getString(), "Attack +15%Defence +5%");
    EXPECT_EQ(titleOf(guard->getAppointButton()), "更换");
    // A filled slot needs room for the dismiss button, so its appoint button stands further left
    // than in an empty slot.
    EXPECT_LT(guard->getAppointButton()->getPosition().x, war->getAppointButton()->getPosition().x);
    EXPECT_TRUE(guard->getDismissButton()->isVisible());
    // The two item buttons follow different rules: this one is offered although the test has
    // stocked no goods, while the experience button needs goods 20125.
    EXPECT_TRUE(guard->getBloodButton()->isVisible());
    EXPECT_FALSE(guard->getExpButton()->isVisible()) << "no goods 20125";

    storage->AddGood(20125, 1);
    // The notification is about blood, yet the experience button appears: a refresh rereads the
    // stock whatever event set it off.
    post("ADD_PET_BLOOD_BACK");
    EXPECT_TRUE(guard->getExpButton()->isVisible());
}

TEST_F(Pound, AppointingSendsThePickAndTheAnswerFillsThatPostOnly) {
    keep(kWolf);
    // Having a post keeps the boar off the pick list, which is why exactly one beast is offered
    // below.
    keep(kBoar, kGuard);
    openAppointments();
    tap(slot(kWar)->getAppointButton());
    auto* list = dynamic_cast<PetSelectListView*>(screen(kTagPetSelectListView));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getGrid()->getItemCount(), 1) << "only beasts without a post";
    EXPECT_EQ(list->getGrid()->getItems()[0].objectId, kWolf);
    PetIconSingleInfo info;
    info.objectId = kWolf;
    // Choosing only marks the beast in the list; the request goes out with btnSelectPress().
    list->selectedSingleData(info, 0);
    ShellRecorder::clear();
    list->btnSelectPress(nullptr);
    expectSent({{"4132/11", keyed(kWolf, {kWar})}});
    settle();
    // An answer's number is one above that of its request: 11 is answered by 12, and likewise 36
    // by 37 and 38 by 39.
    answer(12, answered(keyed(kWolf, {kWar})));
    EXPECT_EQ(slot(kWar)->getShow()->getPetData(), pets->GetPet(kWolf));
    EXPECT_TRUE(slot(kWar)->getDismissButton()->isVisible());
    // The answer names post 5551 alone, so the boar on 5552 must still be shown.
    EXPECT_EQ(slot(kGuard)->getShow()->getPetData(), pets->GetPet(kBoar));
}

TEST_F(Pound, ARefreshBetweenThePressAndTheConfirmationKeepsThePost) {
    keep(kWolf);
    keep(kBoar, kGuard);
    openAppointments();
    // Only opens the question. The refresh posted next resets the slot's marker while the question
    // is still waiting.
    slot(kGuard)->pressBtnCancelWar(slot(kGuard)->getDismissButton());
    post("REQUEST_PETDATA_BACK");
    EXPECT_EQ(slot(kGuard)->getMarker(), 0) << "the refresh clears the marker";
    pressAlertOK();
    // The request must name 5552 although the marker is already 0, so the post may not be derived
    // from the marker at the time of the confirmation.
    expectSent({{"4132/36", [](CommandMessage& m) { m.WriteInt(kGuard); }}});
    CustomIndicator::sharedInstance()->StopRunning();

    ShellRecorder::clear();
    // The same order for an appointment: press, refresh, then the pick arrives. The pick is handed
    // straight to the slot's callback and must still go out for post 5551.
    slot(kWar)->pressBtnAppointMent(slot(kWar)->getAppointButton());
    post("REQUEST_PETDATA_BACK");
    slot(kWar)->selectPetDataDid({kWolf});
    expectSent({{"4132/11", keyed(kWolf, {kWar})}});
}

TEST_F(Pound, DismissingAsksFirstAndEmptiesThePostAfterTheAnswer) {
    keep(kWolf, kWar);
    openAppointments();
    tap(slot(kWar)->getDismissButton());
    EXPECT_EQ(alertText(), "是否撤销该战兽?");
    // Cancelling leaves the beast on its post and the slot able to ask again, as the second tap
    // shows.
    pressAlertCancel();
    EXPECT_TRUE(sentCommands().empty());

    tap(slot(kWar)->getDismissButton());
    pressAlertOK();
    expectSent({{"4132/36", [](CommandMessage& m) { m.WriteInt(kWar); }}});
    // The body is the byte 1 and the post; no beast is named, the slot is found by the post alone.
    answer(37, answered([](CommandMessage& m) { m.WriteInt(kWar); }));
    EXPECT_TRUE(slot(kWar)->getPlaceholder()->isVisible());
    EXPECT_EQ(titleOf(slot(kWar)->getAppointButton()), "任命");
}

// The dismissal question is about the beast the slot showed; an answer that lands while it is shown may leave
// another beast, or none, on the post, and then the confirmation sends nothing (a post that keeps its beast:
// ARefreshBetweenThePressAndTheConfirmationKeepsThePost).
TEST_F(Pound, ADismissalConfirmedAfterThePostChangedSendsNothing) {
    // The wolf on the war post, the boar idle, the appointments shown.
    const auto fresh = [this] {
        // A road leaves its pound open, and the first one also leaves the boar on the war post. So
        // the screen, the post and both beasts are reset before the start position is built again.
        if (engine::Node* shown = screen(kTagWarPoundView)) GeneralLayerManager::getInstance()->closeLayer(shown, true);
        pets->removePetPosion(kWar);
        pets->RemovePet(kWolf);
        pets->RemovePet(kBoar);
        keep(kWolf, kWar);
        keep(kBoar);
        openAppointments();
    };
    // The fields of the dismissal answer, just the post; answered() adds the leading byte.
    const auto warDismissal = [](CommandMessage& m) { m.WriteInt(kWar); };
    // Each road gives in turn the steps that raise the question, its text, what arrives while it
    // is shown, the button tapped, the requests expected (none here) and the closing checks. The
    // lambdas refer to the locals above by reference, so the roads have to be run within this
    // test.
    const std::vector<testing_support::QuestionRoad> roads = {
        {"the boar picked before is appointed to the post meanwhile",
         [&] {
             fresh();
             tap(slot(kWar)->getAppointButton());
             auto* list = dynamic_cast<PetSelectListView*>(screen(kTagPetSelectListView));
             ASSERT_NE(list, nullptr);
             PetIconSingleInfo info;
             info.objectId = kBoar;
             list->selectedSingleData(info, 0);
             // The request for the boar goes out now, but its answer is held back until the
             // dismissal question is on screen. The question is therefore asked about the wolf,
             // and the boar takes the post underneath it.
             list->btnSelectPress(nullptr);
             CustomIndicator::sharedInstance()->StopRunning();
             settle();
             tap(slot(kWar)->getDismissButton());
         },
         "是否撤销该战兽?",
         [&] { answer(12, answered(keyed(kBoar, {kWar}))); },
         testing_support::QuestionRoad::Tap::Ok,
         {},
         [&] {
             EXPECT_EQ(pets->GetPosPet(kWar), pets->GetPet(kBoar)) << "the boar keeps the post";
             // The log names the wolf, 49001/1, and not the boar that now holds the post: the key
             // compared is the one kept from the time of the question.
             EXPECT_TRUE(log->contains("WarAppointSingleMentView::pressOK: beast 49001/1 no longer holds post 5551"));
         }},
        {"the first dismissal is answered meanwhile",
         [&] {
             fresh();
             tap(slot(kWar)->getDismissButton());
             // The first dismissal is sent and left unanswered, so the slot still shows the wolf
             // and can ask again. When the answer then empties the post, the second confirmation
             // has no beast left to dismiss.
             pressAlertOK();
             CustomIndicator::sharedInstance()->StopRunning();
             settle();
             tap(slot(kWar)->getDismissButton());
         },
         "是否撤销该战兽?",
         [&] { answer(37, answered(warDismissal)); },
         testing_support::QuestionRoad::Tap::Ok,
         {},
         [&] { EXPECT_TRUE(slot(kWar)->getPlaceholder()->isVisible()); }},
    };
    for (const testing_support::QuestionRoad& road : roads) {
        testing_support::runQuestionRoad(road, *driver);
        CustomIndicator::sharedInstance()->StopRunning();
    }
}

TEST_F(Pound, TheItemButtonsOpenThePopupAndItsUseGoesOutForTheSlotsBeast) {
    keep(kWolf, kWar);
    // Five of each cover the three used per case, and goods 20125 must be in stock for the
    // experience button to show at all.
    storage->AddGood(20125, 5);
    storage->AddGood(20123, 5);
    openAppointments();
    // Experience goods hide the popup's buy button, blood goods keep it, and each kind has its own
    // request.
    const struct {
        int goods;
        bool buyHidden;
        const char* request;
    } cases[] = {{20125, true, "4132/38"}, {20123, false, "4132/40"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.goods);
        WarAppointSingleMentView* war = slot(kWar);
        if (c.goods == 20125)
            tap(war->getExpButton());
        else
            tap(war->getBloodButton());
        auto* popup = dynamic_cast<UseItemLayer*>(screen(kTagUseItemLayer));
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getZOrder(), 99);
        // Ten below the -128 that the pound itself registers with.
        EXPECT_EQ(popup->getMenuTouchPriorty(), -138);
        EXPECT_EQ(popup->getItemIds(), std::vector<int>{c.goods});
        EXPECT_EQ(popup->getBuyButton()->isVisible(), !c.buyHidden);
        EXPECT_EQ(war->getPending(), WarAppointSingleMentView::ItemOpen);
        ShellRecorder::clear();
        popup->getQuantityBox()->setText("3");
        popup->useBtnCallBack(nullptr);
        // The quantity typed into the box becomes the last field: for the first case the body is
        // 49001, 1, 20125, 3.
        expectSent({{c.request, keyed(kWolf, {c.goods, 3})}});
        CustomIndicator::sharedInstance()->StopRunning();
        settle();
    }
    // The answer refills the slot's figures.
    answer(39, answered(keyed(kWolf, {30, 20125, 3})));
    // The 70 experience from keep() plus the 30 in the answer make 100; the 700 needed for level 7
    // is unchanged.
    EXPECT_EQ(slot(kWar)->getExpValue()->getString(), "100/700");
}

TEST_F(Pound, TheRefreshFollowsThePendingActionWhetherTheBeastIsHeldOrGone) {
    // Each pending action is tried with the wolf still held and with it removed. What the slot
    // shows depends on the beast alone, filled when held and empty when gone; the pending action
    // decides only whether the open pick list is reloaded.
    const struct {
        int pending;
        bool held;
        bool filled;
        bool listReloaded;
    } cases[] = {
        {WarAppointSingleMentView::PickOpen, true, true, true},
        {WarAppointSingleMentView::PickOpen, false, false, true},
        {WarAppointSingleMentView::DismissSent, true, true, false},
        {WarAppointSingleMentView::DismissSent, false, false, false},
        {WarAppointSingleMentView::ItemOpen, true, true, false},
        {WarAppointSingleMentView::ItemOpen, false, false, false},
        {WarAppointSingleMentView::DetailsOpen, true, true, false},
        {WarAppointSingleMentView::DetailsOpen, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.pending) + (c.held ? " held" : " gone"));
        pets->ClearPlayerData();
        pets->SetLoaded(true);
        keep(kWolf, kWar);
        keep(kBoar);
        openAppointments();
        WarAppointSingleMentView* war = slot(kWar);
        // Every state is reached through the handler that sets it, not by writing the state.
        // pressOK() is called without its question, and the default branch opens the details.
        switch (c.pending) {
        case WarAppointSingleMentView::PickOpen:
            war->pressBtnAppointMent(war->getAppointButton());
            break;
        case WarAppointSingleMentView::DismissSent:
            war->pressOK();
            break;
        case WarAppointSingleMentView::ItemOpen:
            war->pressBtnAddBlood();
            break;
        default:
            war->selectedShowPetData(kWolf);
            break;
        }
        EXPECT_EQ(war->getPending(), c.pending);
        // Written straight into the data without a notification, so "90/700" can appear only
        // through the refresh below.
        pets->GetPet(kWolf)->SetPlayerProperty(OperateType_Set, 5502, 90);
        if (!c.held) pets->RemovePet(kWolf);
        // Looked up before the refresh; it is null unless the pick list was opened, and is used
        // only in the rows that expect a reload.
        auto* list = dynamic_cast<PetSelectListView*>(screen(kTagPetSelectListView));
        log->clear();
        pound->RefreshView();
        EXPECT_TRUE(log->contains("刷新战兽列表========\n"));
        EXPECT_EQ(war->getShow()->isVisible(), c.filled);
        EXPECT_EQ(war->getPlaceholder()->isVisible(), !c.filled);
        if (c.filled) {
            EXPECT_EQ(war->getExpValue()->getString(), "90/700");
        }
        if (c.listReloaded) {
            ASSERT_NE(list, nullptr);
            // After the reload the list holds the wolf too, although it has a post: two beasts
            // when the wolf is held, one when it is gone.
            EXPECT_EQ(list->getGrid()->getItemCount(), pets->GetAllPetListSize()) << "every beast";
        }
        EXPECT_EQ(war->getPending(), c.pending) << "kept";
        closeAlert();
        // The cases leave different layers open, so every tag that may be in use is tried and
        // closed if found.
        for (int tag : {kTagPetSelectListView, kTagUseItemLayer, kTagPetDetailsView, kTagWarPoundView})
            if (engine::Node* open = screen(tag)) GeneralLayerManager::getInstance()->closeLayer(open, true);
        CustomIndicator::sharedInstance()->StopRunning();
        settle();
    }
}

} // namespace
