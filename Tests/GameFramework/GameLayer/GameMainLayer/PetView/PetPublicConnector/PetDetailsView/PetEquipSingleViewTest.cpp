/*
 * Checks one soul slot of the war-soul tab: what it shows when new, filled, locked or cleared, and
 * what a press does in each state. A press either reports to the delegate, only clicks under a
 * level lock, or asks for gold under a gold lock. SlotOwner stands in for the tab and records the
 * reports. The gold test follows the chain of alerts from the question to the command or the
 * recharge screen.
 */
#include <gtest/gtest.h>

#include "Engine/Array.h"
#include "Engine/LabelTTF.h"
#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/TaskDataProvideModule.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetDetailsView/PetEquipSingleView.h"
#include "GameFramework/GameLayer/GameMainLayer/VIPLayer/RechargeLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCSpriteAnimationLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "Tests/GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetDetailsView/PetDetailsFixture.h"

namespace {

using namespace pet_details;
using testing_support::bodyOf;
using testing_support::sentCommands;

struct SlotOwner : PetEquipSingleViewDelegate {
    void selectedEquipData(ObjectID& soul, int slot, bool filled) override {
        // The soul arrives as a reference, so a copy is stored that stays valid after the call.
        calls.push_back({soul, slot, filled});
    }
    struct Call {
        ObjectID soul;
        int slot;
        bool filled;
    };
    std::vector<Call> calls;
};

class PetSlot : public PetDetailsTest {
protected:
    PetEquipSingleView* makeSlot(int tag = 3) {
        PetEquipSingleView* slot = PetEquipSingleView::create();
        // The tag doubles as the slot number: the delegate is later told 3, the default given
        // here.
        slot->setTag(tag);
        slot->setDelegate(&owner);
        slot->setPosition(engine::Point(240, 160));
        scene()->addChild(slot, 5);
        return slot;
    }
    // Counts the animation layers among a node's children; other children do not count, and a node
    // without a child array gives 0.
    static int animationsOn(engine::Node* node) {
        int count = 0;
        engine::Array* children = node->getChildren();
        for (unsigned i = 0; children && i < children->count(); ++i)
            if (children->at<CCSpriteAnimationLayer>(i)) ++count;
        return count;
    }
    // Gives an empty string for a null button or a title that is not a LabelTTF, so a comparison
    // fails instead of crashing.
    static std::string titleOf(CCMenuItemButton* button) {
        auto* label = dynamic_cast<engine::LabelTTF*>(button ? button->getTitle() : nullptr);
        return label ? label->getString() : "";
    }
    SlotOwner owner;
};

TEST_F(PetSlot, ANewSlotShowsTheLockAndASoulReplacesItsAnimation) {
    PetEquipSingleView* slot = makeSlot();
    EXPECT_TRUE(slot->getLock()->isVisible());
    EXPECT_TRUE(slot->getCover()->isVisible());
    EXPECT_TRUE(slot->getLockText()->isVisible());
    EXPECT_EQ(slot->getLockText()->getString(), "xx级解锁");
    EXPECT_FALSE(slot->getLight()->isVisible());
    // The lock picture is visible although isLocked is still false: a new slot looks locked before
    // any state has been set, and its text is a placeholder until setLockWithMessage replaces it.
    EXPECT_FALSE(slot->isLocked() || slot->isFilled() || slot->isGoldUnlockable());
    const std::string tree = engine::NodeDump::dump(slot);
    for (const char* frame : {"petEquipRoundBG.png", "petLock.png", "downMainBlack.png"})
        EXPECT_NE(tree.find(frame), std::string::npos) << frame;

    slot->initData(ObjectID(21601, 3));
    // The second soul must replace the first one's animation; if it were merely added, the count
    // below would be 2.
    slot->initData(ObjectID(21601, 4));
    EXPECT_EQ(animationsOn(slot->getButton()), 1);
    ASSERT_NE(slot->GetAnimation(), nullptr);
    EXPECT_FLOAT_EQ(slot->GetAnimation()->getScale(), 0.85f);
    EXPECT_FALSE(slot->getCover()->isVisible());
    EXPECT_TRUE(slot->isFilled());

    // The second argument chooses the kind of lock: false is a level lock, true one that gold can
    // open.
    slot->setLockWithMessage("30级解锁", false);
    EXPECT_TRUE(slot->isLocked());
    EXPECT_FALSE(slot->isFilled());
    EXPECT_TRUE(slot->getCover()->isVisible());
    EXPECT_NE(slot->GetAnimation(), nullptr) << "stays until stopped";
    clearSounds();
    slot->equipBtnPress(nullptr);
    EXPECT_EQ(sounds(), std::vector<std::string>{"Sound_Android/click.ogg"});
    EXPECT_TRUE(owner.calls.empty()) << "a level lock only clicks";
    EXPECT_EQ(alertText(), "");

    // Clearing also lifts the lock, since the next press reaches the delegate.
    slot->clearView();
    EXPECT_EQ(slot->GetAnimation(), nullptr);
    tap(slot->getButton());
    ASSERT_EQ(owner.calls.size(), 1u);
    // The last soul's key is still passed after clearing, so a receiver has to go by filled and
    // not by the key.
    EXPECT_EQ(owner.calls[0].soul, ObjectID(21601, 4));
    EXPECT_EQ(owner.calls[0].slot, 3);
    EXPECT_FALSE(owner.calls[0].filled);
    EXPECT_TRUE(slot->getLight()->isVisible());
    slot->HiddleLight();
    EXPECT_FALSE(slot->getLight()->isVisible());
}

TEST_F(PetSlot, TheGoldSlotOpensForTwoHundredGoldOrOffersTheRecharge) {
    // The two sides of the price: 200 is just enough and 199 is one short.
    const struct {
        int gold;
        bool sends;
    } cases[] = {{200, true}, {199, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gold);
        set(5006, c.gold);
        PetEquipSingleView* slot = makeSlot(0);
        // The unlock command names the beast, so the slot must know its key before the press;
        // 49001 and 2 in the body below come from here.
        slot->setPetData(kB);
        slot->setLockWithMessage("金币解锁", true);
        testing_support::ShellRecorder::clear();
        slot->equipBtnPress(nullptr);
        EXPECT_EQ(alertText(), "是否花费200金币解锁?");
        EXPECT_EQ(alertType(), AlertTypeConfirmCancel);
        // The question appears in both cases; the gold is compared only once it is confirmed.
        pressAlertOK();
        if (c.sends) {
            const auto sent = sentCommands();
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0].name(), "4132/31");
            EXPECT_EQ(sent[0].body, bodyOf([](CommandMessage& m) {
                          m.WriteInt(49001);
                          m.WriteInt(2);
                      }));
            continue;
        }
        EXPECT_TRUE(sentCommands().empty());
        // A second alert has taken the place of the question, with its own button titles, and
        // confirming this one opens the recharge screen.
        EXPECT_EQ(alertText(), "金币不足,请充值!");
        CustomAlertLayer* alert = CustomAlertLayer::sharedInstance();
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(titleOf(alert->getConfirmButton()), "兑换");
        EXPECT_EQ(titleOf(alert->getCancelButton()), "取消");
        pressAlertOK();
        engine::Node* recharge = screen(kTagRechargeLayer);
        ASSERT_NE(dynamic_cast<RechargeLayer*>(recharge), nullptr);
        EXPECT_EQ(recharge->getZOrder(), 5) << "at the z-order of the slot's window (5), above its own 2";
    }
}

} // namespace
