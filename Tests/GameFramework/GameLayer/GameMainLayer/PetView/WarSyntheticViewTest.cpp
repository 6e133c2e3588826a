// The altar's synthesis tab and the synthesised-beast show: the fragment grid and the chosen fragment's counts,
// the synthesis request and the slot checks before it, the success sequence (cover, sound, animation, refilled
// grid, show), a further synthesis from the show, the extension's bubble, and a tab destroyed before its answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Engine/Animation.h"
#include "Engine/Array.h"
#include "Engine/Sprite.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineImages.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetBuildingParts.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetSingleShowView/PetSingleShowView.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetSummonView.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/WarSynTheticSingleShow.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/WarSyntheticView.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/DecoratedBox.h"
#include "Tests/GameFramework/GameLayer/GameMainLayer/PetView/PetBuildingFixture.h"

namespace {

using namespace pet_buildings;

// The wolf kind needs ten fragments for one beast and the bear kind five, as the counts "9/10" and
// "5/5" below show.
constexpr int kWolfShard = 59001;
constexpr int kBearShard = 59002;
const ObjectID kMade(49001, 70);

// Builds the body of a successful answer: the success byte, the fragment kind, the number used up
// and one beast. The lambda captures by copy because it runs after this function has returned,
// when a reference to key could be dangling. The beast's values come back in the show's labels:
// {5512, 7} as the troops "7", {40101, 4} as "Attack+4", and the fractions 0.1 and 0.2 as 10% and
// 20%.
BodyWriter synthesised(int fragment, int used, const ObjectID& key) {
    return [=](CommandMessage& m) {
        m.WriteUByte(1);
        m.WriteInt(fragment);
        m.WriteInt(used);
        writeBeasts(m, {{key, {{5501, 1}, {5512, 7}}, {{40101, 4}}, {{40101, 0.1f}, {40102, 0.2f}}}});
    };
}

BodyWriter fragmentBody(int fragment) {
    return [fragment](CommandMessage& m) { m.WriteInt(fragment); };
}

const BodyWriter kNoBody = [](CommandMessage&) {};

class Synthesis : public PetBuildingTest {
protected:
    // Takes the total to hold, while the store is handed the difference from what it has now.
    // Raising the wolf's count from 9 to 10 therefore passes 1, and calling it again with the same
    // total passes 0.
    void own(int fragment, int count) {
        CPetStorageManage* store = pets->GetPetStorageManage();
        store->SetSynElement(fragment, count - store->GetSynElementCount(fragment));
    }

    // The records are cleared only after the tab has settled, so later checks of commands and
    // sounds see what the test itself caused and nothing from the opening.
    WarSyntheticView* openTab() {
        tab = WarSyntheticView::create();
        scene()->addChild(tab, 2);
        settle();
        ShellRecorder::clear();
        clearSounds();
        return tab;
    }

    // Looks the popup up by its tag on each call, so the result is null before it opens and again
    // once it has closed.
    static WarSynTheticSingleShow* show() {
        return dynamic_cast<WarSynTheticSingleShow*>(screen(kTagWarSynTheticSingleShow));
    }

    // The success animation's eight frames and a little more.
    void animationEnds() { passTime(1.8); }

    // A plain pointer that is not reset when the tab is removed. After removeFromParentAndCleanup
    // it must not be used until openTab has set it again.
    WarSyntheticView* tab = nullptr;
};

TEST_F(Synthesis, WithoutFragmentsOnlyTheEmptyStateShows) {
    openTab();
    ASSERT_NE(tab->getEmptyPanel(), nullptr);
    EXPECT_TRUE(tab->getEmptyPanel()->isVisible());
    EXPECT_EQ(tab->getEmptyText()->getString(), "获取途径: 遗迹,天空城.");
    // The logo has no getter, so it is found among the panel's children by its image name.
    bool logo = false;
    engine::Array* children = tab->getEmptyPanel()->getChildren();
    for (unsigned int i = 0; children && i < children->count(); ++i)
        if (auto* sprite = dynamic_cast<engine::Sprite*>(children->objectAtIndex(i));
            sprite && sprite->getResourceName() == "WarLogo.png")
            logo = true;
    EXPECT_TRUE(logo);
    for (engine::Node* part : std::vector<engine::Node*>{tab->getGrid(), tab->getPanel(), tab->getNameLabel(),
                                                         tab->getWaysLabel(), tab->getCountLabel(),
                                                         tab->getSyntheticButton()})
        EXPECT_FALSE(part->isVisible());
    // Element 0 stands for no choice. Pressing in that state must end before a request is built.
    EXPECT_EQ(tab->getChosen().elementId, 0);
    tab->pressBtnSynthetic();
    EXPECT_TRUE(sentCommands().empty()) << "nothing is chosen";
}

// The wolf's need is ten, so the three cases lie just below, on and just above it: 9 gives a red
// label and a disabled button, while 10 is already enough.
TEST_F(Synthesis, TheFirstFragmentIsChosenAndItsCountsDecideTheButton) {
    const struct {
        int owned;
        const char* count;
        bool enabled;
    } cases[] = {{9, "9/10", false}, {10, "10/10", true}, {11, "11/10", true}};
    // A second kind keeps two items in the grid. The bear is stored first, yet the wolf is the one
    // chosen on opening.
    own(kBearShard, 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.owned);
        own(kWolfShard, c.owned);
        openTab();
        PetScrollView* grid = tab->getGrid();
        EXPECT_EQ(grid->getStyle(), 0x100102);
        ASSERT_EQ(grid->getItemCount(), 2);
        EXPECT_EQ(grid->getItems()[0].kind, 56);
        EXPECT_EQ(tab->getChosen().elementId, kWolfShard);
        EXPECT_EQ(tab->getCountLabel()->getString(), c.count);
        EXPECT_EQ(tab->getSyntheticButton()->isEnabled(), c.enabled);
        EXPECT_EQ(tab->getCountLabel()->getColor(),
                  c.enabled ? engine::Color3B(204, 205, 153) : engine::Color3B(255, 0, 0));
        EXPECT_EQ(tab->getNameLabel()->getString(), "Wolf shard");
        EXPECT_EQ(tab->getNameLabel()->getColor(), GetPetNameColor(kWolfShard));
        EXPECT_EQ(tab->getWaysLabel()->getString(), "天空城,遗迹");
        // The panel shows the beast kind the fragments make, 49001, with -1 as the second half of
        // the key because no such beast exists yet.
        EXPECT_EQ(tab->getPanel()->getPetDateID(), ObjectID(49001, -1));
        EXPECT_FALSE(tab->getEmptyPanel()->isVisible());
        // Each pass opens a fresh tab, so the old one must leave the scene first.
        tab->removeFromParentAndCleanup(true);
    }
}

// With a slot free the request goes out at once. With all slots taken an alert comes instead, and
// what its OK button does depends on whether the capacity can still grow.
TEST_F(Synthesis, ASynthesisNeedsAFreeSlotOrOffersOneUpToAHundredBeasts) {
    own(kWolfShard, 10);
    openTab();
    tap(tab->getSyntheticButton());
    expectSent({{"4132/5", fragmentBody(kWolfShard)}});
    EXPECT_TRUE(busy());
    ShellRecorder::clear();

    const struct {
        int beasts;
        const char* alert;
        bool offer;
    } cases[] = {{5, "背包空间不足.是否消耗50金币开启5个战兽空位?", true},
                 {100, "背包上限已满,无法扩容", false}};
    set(5006, 0); // the offer from this tab tests no gold
    for (const auto& c : cases) {
        SCOPED_TRACE(c.beasts);
        // Beasts and capacity get the same number, which leaves no slot free: 5 of 5 can still be
        // extended, 100 of 100 cannot.
        fillSlots(c.beasts);
        pets->SetCurPetMaxSize(c.beasts);
        tab->pressBtnSynthetic();
        EXPECT_EQ(alertText(), c.alert);
        EXPECT_EQ(alertType(), c.offer ? 0 : 1);
        pressAlertOK();
        settle();
        if (c.offer)
            expectSent({{"4132/9", kNoBody}});
        else
            EXPECT_TRUE(sentCommands().empty());
        // The second case expects no command at all, so nothing recorded in the first may remain.
        ShellRecorder::clear();
    }
}

TEST_F(Synthesis, TheSuccessAnimationRunsItsFramesUpToTheFirstMissingOne) {
    engine::Animation* animation = PetSyntheticAnimation();
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->frameCount(), 8u);
    // Eight frames in 1.6 seconds make 0.2 seconds a frame. The waits of 1.4 and 1.8 seconds in
    // the other tests rest on this length.
    EXPECT_FLOAT_EQ(animation->getDuration(), 1.6f);
}

TEST_F(Synthesis, ASuccessCoversTheTabPlaysTheAnimationThenOpensTheShow) {
    own(kWolfShard, 10);
    own(kBearShard, 5);
    openTab();
    tab->pressBtnSynthetic();
    // Drops any sound of the press, so that the list below holds only the one of the success.
    clearSounds();
    answer(6, synthesised(kWolfShard, 10, kMade));
    engine::Node* cover = tab->getChildByTag(999);
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(swallowingPriority(cover), "-1025");
    EXPECT_EQ(cover->getContentSize(), engine::Size(480, 320));
    EXPECT_EQ(sounds(), (std::vector<std::string>{"Sound_Android/SyntheticSuc.ogg"}));
    EXPECT_TRUE(tab->getAnimationSprite()->isVisible());
    EXPECT_EQ(show(), nullptr);
    // Seven of the eight frames have passed by now, so the show must still be held back.
    passTime(1.4);
    EXPECT_EQ(show(), nullptr) << "still animating";

    animationEnds();
    EXPECT_EQ(tab->getChildByTag(999), nullptr);
    EXPECT_FALSE(tab->getAnimationSprite()->isVisible());
    WarSynTheticSingleShow* popup = show();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getZOrder(), 99);
    EXPECT_EQ(popup->getPatherView(), tab);
    EXPECT_EQ(tab->getShow(), popup);
    EXPECT_EQ(popup->getPetKey(), kMade);
    EXPECT_EQ(popup->getAttributeLine(0)->getString(), "Attack+4");
    EXPECT_EQ(popup->getTroopsLabel()->getString(), "7");
    // A space follows each talent, the last one too, so the expected text ends in one.
    EXPECT_EQ(popup->getTalentLabel()->getString(), "Attack+10% Defence+20% ");
    // The wolf fragments are used up: the grid holds the bear's, which is chosen.
    EXPECT_EQ(tab->getGrid()->getStyle(), 0x302);
    ASSERT_EQ(tab->getGrid()->getItemCount(), 1);
    EXPECT_EQ(tab->getChosen().elementId, kBearShard);
    EXPECT_EQ(tab->getCountLabel()->getString(), "5/5");
}

TEST_F(Synthesis, FragmentsLeftKeepTheSameChoiceWithTheirNewCount) {
    own(kBearShard, 5);
    own(kWolfShard, 25);
    openTab();
    // The grid hands out its items as const while selectedPetData takes a plain reference, hence
    // the cast.
    tab->getGrid()->selectedPetData(const_cast<PetIconSingleInfo&>(tab->getGrid()->getItems()[0]));
    ASSERT_EQ(tab->getChosen().elementId, kWolfShard);
    tab->pressBtnSynthetic();
    answer(6, synthesised(kWolfShard, 10, kMade));
    animationEnds();
    EXPECT_EQ(tab->getChosen().elementId, kWolfShard);
    // 25 owned less the 10 used leaves 15, still enough for the next one.
    EXPECT_EQ(tab->getCountLabel()->getString(), "15/10");
    // The mask leaves bit 0x100000 out of the comparison, so the check holds whether it is set or
    // not.
    EXPECT_EQ(tab->getGrid()->getStyle() & ~0x100000, 0x1102);
    EXPECT_EQ(tab->getGrid()->getItemCount(), 2);
}

TEST_F(Synthesis, ContinueFromTheShowAnimatesThereAndAClosedShowIsOpenedAgain) {
    market(0);
    // Thirty fragments pay for exactly the three syntheses below, ten each.
    own(kWolfShard, 30);
    openTab();
    tab->pressBtnSynthetic();
    answer(6, synthesised(kWolfShard, 10, kMade));
    animationEnds();
    WarSynTheticSingleShow* popup = show();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->getShareButton()->isVisible());
    EXPECT_EQ(popup->getSyntheticButton()->getPosition(), engine::Point(165, 50));
    ShellRecorder::clear();

    popup->pressBtnSynthetic();
    expectSent({{"4132/5", fragmentBody(kWolfShard)}});
    answer(6, synthesised(kWolfShard, 10, ObjectID(49001, 71)));
    // While the show is open the animation belongs to it, and the tab's own sprite stays hidden.
    EXPECT_TRUE(popup->getAnimationSprite()->isVisible());
    EXPECT_FALSE(tab->getAnimationSprite()->isVisible());
    animationEnds();
    // The same popup is filled with the new beast; no second one is laid over it.
    EXPECT_EQ(show(), popup);
    EXPECT_EQ(popup->getPetKey(), ObjectID(49001, 71));
    EXPECT_EQ(tab->getChildByTag(999), nullptr);

    popup->pressBtnShare();
    EXPECT_EQ(shares(), (std::vector<std::string>{
                            "sendMessageFbShare(\"#塔维克# 我在《塔维克》中合成了一只超强战兽Wolf,你有比它更强的吗?\")"}));

    popup->closeCallBack();
    settle();
    EXPECT_EQ(show(), nullptr);
    // The tab must forget the closed popup. Otherwise the next success would be sent to a show
    // that is gone instead of animating on the tab.
    EXPECT_EQ(tab->getShow(), nullptr);
    tab->pressBtnSynthetic();
    answer(6, synthesised(kWolfShard, 10, ObjectID(49001, 72)));
    EXPECT_TRUE(tab->getAnimationSprite()->isVisible());
    animationEnds();
    ASSERT_NE(show(), nullptr);
    EXPECT_EQ(show()->getPetKey(), ObjectID(49001, 72));
}

// Unlike the test before, this one makes no market call: the share button is hidden and the
// continue button stands at (205, 70) instead of (165, 50).
TEST_F(Synthesis, OnTheStoreChannelWithoutShareContinueMovesUp) {
    own(kWolfShard, 10);
    openTab();
    tab->pressBtnSynthetic();
    answer(6, synthesised(kWolfShard, 10, kMade));
    animationEnds();
    ASSERT_NE(show(), nullptr);
    EXPECT_FALSE(show()->getShareButton()->isVisible());
    EXPECT_EQ(show()->getSyntheticButton()->getPosition(), engine::Point(205, 70));
    // No fragments left for the show's continue: the tab's bubble, no request.
    ShellRecorder::clear();
    show()->pressBtnSynthetic();
    EXPECT_EQ(bubbleText(), "碎片不足");
    EXPECT_TRUE(sentCommands().empty());
    EXPECT_TRUE(tab->getEmptyPanel()->isVisible());
}

// Both tabs are open when the extension is answered. The 15 in the answer becomes the new
// capacity, shown as "0/15" since no beast is held.
TEST_F(Synthesis, AnExtensionShowsSuccessAlsoWhenMadeOnTheSummonTab) {
    own(kWolfShard, 3);
    openTab();
    PetSummonView* summon = PetSummonView::create();
    scene()->addChild(summon, 2);
    summon->pressBtnAddLimit();
    pressAlertOK();
    settle();
    answer(10, [](CommandMessage& m) {
        m.WriteUByte(1);
        m.WriteInt(15);
        m.WriteInt(50);
    });
    EXPECT_EQ(bubbleText(), "成功.");
    EXPECT_EQ(summon->getCapacityLabel()->getString(), "战兽上限:0/15");

    // Continue with too few fragments: the bubble, no request.
    ShellRecorder::clear();
    // Takes the success bubble away first, so the text read next can only come from the new press.
    PopupMessageView::GetsharedInstance()->dismissAlertView();
    // Three fragments are fewer than the ten needed. The direct call goes past the button's
    // enabled state, so the method's own check has to stop the request.
    tab->pressBtnSynthetic();
    EXPECT_EQ(bubbleText(), "碎片不足");
    EXPECT_TRUE(sentCommands().empty());
}

// The request is still open when the tab goes. Its answer must reach the store, which gains the
// beast, without touching the removed view or opening a show.
TEST_F(Synthesis, ADestroyedTabHearsNoAnswer) {
    own(kWolfShard, 10);
    openTab();
    tab->pressBtnSynthetic();
    tab->removeFromParentAndCleanup(true);
    driver->frame();
    answer(6, synthesised(kWolfShard, 10, kMade));
    animationEnds();
    EXPECT_EQ(show(), nullptr);
    EXPECT_NE(pets->GetPet(kMade), nullptr);
}

} // namespace
