/*
 * Checks the popup that describes one war soul: its text lines, the colour of the level need, and
 * how it closes. The fixture's show helper fills a popup, starts it and hangs it on the scene,
 * with or without a beast to measure the soul against. Closing takes the popup off the scene,
 * which may free it, so the test that looks at a closed popup holds a reference of its own.
 */
#include <gtest/gtest.h>

#include "Engine/Array.h"
#include "Engine/Touch.h"
#include "GameFramework/GameLayer/GeneralLayer/DecoratedBox.h"
#include "GameFramework/GameClass/Modules/Pet/LocalPetDataManage.h"
#include "GameFramework/GameClass/Modules/Pet/Local_PetEquipInfo.h"
#include "GameFramework/GameClass/Modules/Pet/Local_PetEquipLevelUpInfo.h"
#include "GameFramework/GameClass/Modules/Pet/Local_PetEquipSuit.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetDetailsView/PetPopupItemView.h"
#include "Tests/GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetDetailsView/PetDetailsFixture.h"

namespace {

using namespace pet_details;

// Kind 21601 at level 3, which the popup shows as "Lv.3 Fang" with a need of level 20.
const ObjectID kSoul(21601, 3);

class PetPopup : public PetDetailsTest {
protected:
    void SetUp() override {
        PetDetailsTest::SetUp();
        configureSouls();
    }

    // A null beast leaves out setPetData, which is the popup without an owner. The returned
    // pointer is kept alive by the scene, so it must not be used after the popup closes unless the
    // caller holds a reference.
    PetPopupItemView* show(const ObjectID* beast) {
        PetPopupItemView* popup = PetPopupItemView::create();
        if (beast) popup->setPetData(*beast);
        popup->setItemID(kSoul);
        popup->setLocation(engine::Point(100, 100));
        popup->showAlertView();
        scene()->addChild(popup, 50);
        return popup;
    }
    static std::vector<std::string> lines(PetPopupItemView* popup) {
        std::vector<std::string> texts;
        for (int i = 0; i < PetPopupItemView::kLines; ++i) texts.push_back(popup->getLine(i)->getString());
        return texts;
    }
};

// Without a beast the suit line counts 0 of 2 worn souls.
TEST_F(PetPopup, ShowsTheSoulItsNeedItsValueAndItsSuit) {
    PetPopupItemView* popup = show(nullptr);
    EXPECT_EQ(lines(popup),
              (std::vector<std::string>{"Lv.3 Fang", "需求: Lv.20", "Attack+15", "Owl(0/2)", "Defence+7"}));
    EXPECT_EQ(popup->getLine(0)->getColor(), GetPetEquipColor(21601));
    for (int i : {3, 4}) EXPECT_EQ(popup->getLine(i)->getColor(), engine::Color3B(0, 255, 0));
    DecoratedBox* box = popup->getChildren()->at<DecoratedBox>(0);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getContentSize(), engine::Size(170, 100));
    EXPECT_NE(engine::NodeDump::dump(popup).find("g_notice.png"), std::string::npos);
    EXPECT_EQ(popup->getPosition(), engine::Point(100, 100));

    a->SetPlayerProperty(OperateType_Set, 5509, 1);
    ObjectID replaced;
    // The worn soul has level 2 and the popup shows level 3; it still counts, since the suit goes
    // by kind.
    ASSERT_TRUE(a->AddPetEquip(1, ObjectID(21601, 2), replaced));
    EXPECT_EQ(lines(show(&kA))[3], "Owl(1/2)") << "the beast's worn count";
}

// Level 20 is just enough and 19 is not. Without a beast, or with a key that the player does not
// hold, there is nothing to compare and the line stays white.
TEST_F(PetPopup, TheNeedIsRedOnlyAgainstAHeldBeastBelowIt) {
    const ObjectID stranger(49009, 9);
    const struct {
        int level;
        const ObjectID* beast;
        bool red;
    } cases[] = {{19, &kC, true}, {20, &kC, false}, {19, nullptr, false}, {19, &stranger, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        // The level is set on C in every case, also where the popup is given no beast or the
        // stranger, so a popup that wrongly fell back to C would turn red at 19.
        pets->GetPet(kC)->SetPlayerProperty(OperateType_Set, 5501, c.level);
        PetPopupItemView* popup = show(c.beast);
        EXPECT_EQ(popup->getLine(1)->getColor(), c.red ? engine::Color3B(255, 0, 0) : engine::Color3B(255, 255, 255));
        popup->dismissAlertView();
    }
}

TEST_F(PetPopup, ClosesAfterFourSecondsOrAtTheEndOfAnyTouch) {
    PetPopupItemView* popup = PetPopupItemView::create();
    popup->dismissAlertView();
    EXPECT_FALSE(popup->isShown()) << "not shown: nothing";
    EXPECT_FALSE(popup->isVisible());

    // The reference keeps the popup alive after it has left the scene, so its state and parent can
    // still be read.
    engine::RefPtr<PetPopupItemView> timed(show(nullptr));
    EXPECT_TRUE(timed->isShown());
    // 3.8 seconds are within the four and 3.8 + 0.4 = 4.2 are past them.
    passTime(3.8);
    EXPECT_TRUE(timed->isShown());
    passTime(0.4);
    EXPECT_FALSE(timed->isShown());
    EXPECT_EQ(timed->getParent(), nullptr);

    engine::RefPtr<PetPopupItemView> touched(show(nullptr));
    // The touch is far from the popup's place at (100, 100). The beginning only claims it; the end
    // closes the popup. The release balances the new.
    engine::Touch* touch = new engine::Touch(0, engine::Point(400, 20), 0);
    EXPECT_TRUE(touched->ccTouchBegan(touch, nullptr)) << "claimed wherever it lands";
    touched->ccTouchEnded(touch, nullptr);
    touch->release();
    EXPECT_FALSE(touched->isShown());
    EXPECT_EQ(touched->getParent(), nullptr);
}

} // namespace
