// The altar hub and its advance tab: the hub's tabs (built once, refreshed on every showing, the shown tab's
// button disabled), the atlas and the close; the main and vice picks with the weights the pick list counts, the
// preview, the silver check and the request's bytes, the answer's sound and two animations, and an altar
// destroyed while an answer is outstanding.
#include <gtest/gtest.h>

#include <string>

#include "Engine/Sprite.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineImages.h"
#include "GameFramework/GameClass/Modules/Pet/LocalPetDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetSelectListView/PetSelectListView.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetSingleShowView/PetSingleShowView.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetSummonView.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/WarAdvanceView.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/WarAltarView.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/WarMapView.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/WarSacrificeView.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/WarSyntheticView.h"
#include "GameFramework/GameLayer/GameMainLayer/VIPLayer/RechargeLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "Tests/GameFramework/GameLayer/GameMainLayer/PetView/PetBuildingFixture.h"

namespace {

using namespace pet_buildings;

// The first number is the kind and the second tells beasts of that kind apart, so the vice beasts
// in these tests reuse 49001 with another second number.
const ObjectID kMain(49001, 1);

// Fixture for the hub and its advance tab. The helpers build on each other: holdMain and idle put
// beasts in the store, openAdvance opens the hub on tab 3, and previewed adds both picks, leaving
// the tab ready for pressBtnViceWar. Beasts, screens, sounds and sent commands are handled through
// PetBuildingTest.
class Altar : public PetBuildingTest {
protected:
    void SetUp() override {
        PetBuildingTest::SetUp();
        for (const char* name :
             {"backbottom.png", "warAdvance.png", "warAdvance1.png", "activity_arr.png", "Petplus.png",
              "eq_color_9.png", "eq_color_8.png", "warAppoint.png", "shurukuang.png", "49001.jpg"})
            pet_widgets::addFrame(name, 40, 40);
        // Nine frames at 0.2 s make the inheritance animation last 1.8 s, which the answer test
        // relies on when it looks at 1 s and again at 2 s.
        for (int k = 0; k < 9; ++k)
            pet_widgets::addFrame("Inheritor_" + std::to_string(k) + ".png", 80, 80);
        for (int k = 0; k < 30; ++k)
            pet_widgets::addFrame("refresh_" + std::to_string(k) + ".png", 80, 80);
        // Slot 9 is the one the 49001 beasts read. Added to the holdMain beast it gives the
        // preview's figures: 3 + 4 = 7 points, 20 + 30 = 50 soldiers, and each talent up by 5 %.
        Local_PetStart star3;
        star3.PetStarLevel = 3;
        star3.GameMoney[9] = 5000;
        star3.TalentInfo[9] = 0.05f;
        star3.StarPoint[9] = 4;
        star3.AddSoliders[9] = 30;
        config()->AddPetStart(star3);
        // Copied from star 3 with another level and price, so a cost of 9000 instead of 5000
        // proves which star's row was read.
        Local_PetStart star5 = star3;
        star5.PetStarLevel = 5;
        star5.GameMoney[9] = 9000;
        config()->AddPetStart(star5);
    }

    // An idle beast (it has blood).
    CPetData* idle(const ObjectID& key, int stars) {
        CPetData* beast = hold(key, 1, stars);
        beast->SetPlayerProperty(OperateType_Set, 5506, 50);
        return beast;
    }

    static LocalPetDataManage* config() { return LocalDataManage::GetIntance()->GetLocalPetDataManage(); }

    // Sounds and recorded commands are cleared once the hub has settled, so a test sees what
    // happens after the opening and not the opening itself. Calling it again makes a new hub and
    // points altar at that one.
    WarAltarView* openAltar() {
        altar = WarAltarView::create();
        GeneralLayerManager::getInstance()->AddLayerToCurScene(altar, 2, kTagWarAltarView);
        settle();
        ShellRecorder::clear();
        clearSounds();
        return altar;
    }

    // Tab indices run summon 0, sacrifice 1, synthetic 2, advance 3. The advance view does not
    // exist until its tab is first shown, so the switch must come before getAdvanceView.
    WarAdvanceView* openAdvance() {
        openAltar();
        altar->switchToTabByIndex(3);
        return altar->getAdvanceView();
    }

    // A main beast of the star with two talents (Attack 15 %, Defence 5 %), 3 free points and 20 soldiers.
    CPetData* holdMain(int stars) {
        CPetData* main = idle(kMain, stars);
        main->SetPlayerProperty(OperateType_Set, 5501, 10);
        main->SetPlayerProperty(OperateType_Set, 5505, 3);
        main->SetPlayerProperty(OperateType_Set, 5512, 20);
        // Given with the higher talent id first on purpose: the tests expect Attack (40101) above
        // Defence (40102), which holds only if the view orders them by id.
        main->initTalnetPropertyList({{40102, 0.05f}, {40101, 0.15f}});
        return main;
    }

    // Null when no pick list is open, which the tests also use to check that confirming closed it.
    static PetSelectListView* pickList() { return dynamic_cast<PetSelectListView*>(screen(kTagPetSelectListView)); }

    // Confirms the picks as the list does: the delegate gets the keys and the list closes.
    void confirm(const std::vector<ObjectID>& keys) {
        // The assertion returns from this helper alone; the calling test carries on after a
        // failure here.
        PetSelectListView* list = pickList();
        ASSERT_NE(list, nullptr);
        for (const ObjectID& key : keys) {
            PetIconSingleInfo info;
            info.objectId = key;
            // Bit 0x10 of the grid's style marks the list that takes several picks. The vice
            // list's 0x10011 has it, so its beasts are checked; the main list's 0x20001 does not,
            // so its beast is selected.
            if (list->getGrid()->getStyle() & 0x10)
                list->checkSingleData(info, 0);
            else
                list->selectedSingleData(info, 0);
        }
        list->btnSelectPress(nullptr);
        settle();
    }

    // The main beast and one vice beast of star 2 picked.
    WarAdvanceView* previewed() {
        // One star-2 vice beast is enough here: it weighs 2^2 = 4 and a star-2 main beast asks for
        // 4. The main pick has to come first, because the vice slot stays disabled until there is
        // one.
        holdMain(2);
        idle(ObjectID(49001, 2), 2);
        WarAdvanceView* tab = openAdvance();
        tab->pressBtnMainWar();
        confirm({kMain});
        tab->pressbtnMiddleWar();
        confirm({ObjectID(49001, 2)});
        ShellRecorder::clear();
        return tab;
    }

    // Builds the body of the answer to an advance: the fixed head, the number of removed beasts as
    // a short, an id pair for each of them, and then the advanced beast's new record.
    static BodyWriter advanced(const ObjectID& key, int stars, const std::vector<ObjectID>& removed) {
        // Capturing by value copies the removed list into the writer, so a caller may pass a
        // temporary list even though the writer runs later.
        return [=](CommandMessage& m) {
            m.WriteUByte(1);
            m.WriteUByte(0);
            m.WriteInt(5000);
            m.WriteShort(0);
            m.WriteShort(static_cast<short>(removed.size()));
            for (const ObjectID& r : removed) {
                m.WriteInt(r.GetOid());
                m.WriteInt(r.GetPid());
            }
            // Property 5503 carries the new star. The cast is needed because braces do not accept
            // an int variable where a float is expected.
            writeBeasts(m, {{key, {{5501, 10}, {5503, static_cast<float>(stars)}, {5506, 50}}, {}, {}}});
        };
    }

    // The hub opened last. Closing it does not reset this pointer, so it must not be used after a
    // close until openAltar has run again.
    WarAltarView* altar = nullptr;
};

// Walks the tabs twice: the first round creates the views and records their addresses, the second
// compares against them. Selection, enabling and visibility are checked across all four tabs after
// each tap, so a view left showing behind another would fail.
TEST_F(Altar, OpensOnSummonAndMakesEachTabOnceRefreshingItOnEveryShowing) {
    openAltar();
    EXPECT_EQ(altar->getTitleLabel()->getString(), LocalDataManage::GetIntance()->GetPropertyName(1020));
    EXPECT_EQ(swallowingPriority(altar), "-128");
    const char* titles[] = {"战兽召唤", "战兽献祭", "战兽合成", "战兽进阶"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(titleOf(altar->getTabButton(i)), titles[i]);
        EXPECT_EQ(altar->getTabButton(i)->getPosition(), engine::Point(71 + 80 * i, 230));
    }
    ASSERT_NE(altar->getSummonView(), nullptr);
    EXPECT_EQ(altar->getCurrentView(), altar->getSummonView());
    EXPECT_EQ(altar->getSacrificeView(), nullptr) << "made on first use";
    EXPECT_TRUE(sounds().empty()) << "the first tab opens without the click";

    // Each tab in turn, then each again: the same view, shown alone, its button the only disabled one.
    std::vector<engine::Layer*> built(4, nullptr);
    // The order ends on 0 because the summon tab is already open at the start; it also leaves the
    // hub on that tab for the capacity check below.
    for (int round = 0; round < 2; ++round)
        for (int i : {1, 2, 3, 0}) {
            SCOPED_TRACE(i);
            tap(altar->getTabButton(i));
            // Read again after each tap, since a getter returns null until its tab has been shown
            // for the first time.
            engine::Layer* views[] = {altar->getSummonView(), altar->getSacrificeView(), altar->getSyntheticView(),
                                      altar->getAdvanceView()};
            ASSERT_NE(views[i], nullptr);
            if (round == 0 && i != 0) built[static_cast<std::size_t>(i)] = views[i];
            if (round == 1 && i != 0) {
                EXPECT_EQ(views[i], built[static_cast<std::size_t>(i)]) << "built once";
            }
            EXPECT_EQ(altar->getCurrentView(), views[i]);
            for (int k = 0; k < 4; ++k) {
                EXPECT_EQ(altar->getTabButton(k)->isEnabled(), k != i);
                EXPECT_EQ(altar->getTabButton(k)->isSelected(), k == i);
                // In the first round the tabs not yet tapped have no view, so there is nothing to
                // compare for them.
                if (views[k]) {
                    EXPECT_EQ(views[k]->isVisible(), k == i);
                }
            }
        }

    // The summon tab shows the capacity as it is when it is shown again.
    pets->SetCurPetMaxSize(20);
    tap(altar->getTabButton(1));
    tap(altar->getTabButton(0));
    EXPECT_NE(altar->getSummonView()->getCapacityLabel()->getString().find("/20"), std::string::npos);
}

TEST_F(Altar, TheAtlasOpensOnceAndClosingRemovesTheHubWithItsTabs) {
    openAltar();
    tap(altar->getTabButton(3));
    altar->pressBtnAllWat();
    engine::Node* atlas = screen(kTagWarMapView);
    ASSERT_NE(dynamic_cast<WarMapView*>(atlas), nullptr);
    EXPECT_EQ(atlas->getZOrder(), 99);
    // A second press with the atlas open must find the same node under the tag and not stack
    // another one on it.
    altar->pressBtnAllWat();
    EXPECT_EQ(screen(kTagWarMapView), atlas);
    GeneralLayerManager::getInstance()->closeLayer(atlas, true);

    clearSounds();
    altar->removeView();
    EXPECT_EQ(sounds(), std::vector<std::string>{"Sound_Android/click.ogg"});
    settle();
    EXPECT_EQ(screen(kTagWarAltarView), nullptr);

    // The next visit starts on the summon tab again.
    openAltar();
    // Views belong to one hub: the new hub starts with its own summon view and has no advance
    // view, although the previous hub had made one.
    EXPECT_EQ(altar->getCurrentView(), altar->getSummonView());
    EXPECT_EQ(altar->getAdvanceView(), nullptr);
}

// Holds beasts of star 2, 5 and 4 so the list has one to leave out. The kind does not matter for
// the main pick: 49001 and 48002 are both offered.
TEST_F(Altar, TheMainListOffersStarFourOrLowerAndThePickFillsTheLeftSide) {
    holdMain(2);
    hold(ObjectID(49002, 5), 1, 5);
    hold(ObjectID(48002, 6), 1, 4);
    WarAdvanceView* tab = openAdvance();
    EXPECT_FALSE(tab->getViceSlot()->isEnabled());
    EXPECT_FALSE(tab->getAdvanceButton()->isEnabled());

    tab->pressBtnMainWar();
    PetSelectListView* list = pickList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getZOrder(), 2);
    EXPECT_EQ(list->getGrid()->getStyle(), 0x20001);
    std::vector<ObjectID> offered;
    for (const PetIconSingleInfo& item : list->getGrid()->getItems())
        offered.push_back(item.objectId);
    EXPECT_EQ(offered, (std::vector<ObjectID>{kMain, ObjectID(48002, 6)})) << "descending, no star 5";

    confirm({kMain});
    EXPECT_EQ(pickList(), nullptr);
    EXPECT_EQ(tab->getMainKey(), kMain);
    EXPECT_EQ(bubbleText(), "请选择同星级的相同战兽作为副战兽");
    EXPECT_TRUE(tab->getViceSlot()->isEnabled());
    // A main pick alone opens the vice slot but not the advance, which waits for the vice beasts.
    EXPECT_FALSE(tab->getAdvanceButton()->isEnabled());
    EXPECT_FALSE(tab->getPlaceholder(0)->isVisible());
    EXPECT_EQ(tab->getShow(0)->getPetData(), pets->GetPet(kMain));
    EXPECT_EQ(tab->getPointsValue(0)->getString(), "3");
    EXPECT_EQ(tab->getSoldiersValue(0)->getString(), "20");
    EXPECT_EQ(tab->getTalentLine(0, 0)->getString(), "Attack +15%");
    EXPECT_EQ(tab->getTalentLine(0, 1)->getString(), "Defence +5%");
    EXPECT_TRUE(tab->getPlaceholder(1)->isVisible());
    EXPECT_TRUE(tab->getPlus()->isVisible());

    // One talent: the second line stays hidden.
    hold(ObjectID(49001, 3), 1, 1)->initTalnetPropertyList({{40101, 0.2f}});
    tab->pressBtnMainWar();
    confirm({ObjectID(49001, 3)});
    EXPECT_EQ(tab->getTalentLine(0, 0)->getString(), "Attack +20%");
    EXPECT_FALSE(tab->getTalentLine(0, 1)->isVisible());
}

// A beast weighs 2 to the power of its star, and the vice weights are summed against the main
// beast's. For a star-2 main beast that is 4: two of star 1 give 2 + 2 = 4 (exact, green), one
// gives 2 (too little, white and disabled), and one of star 3 gives 8 (over, red, yet still
// allowed).
TEST_F(Altar, TheViceBeastsWeighTwoToTheirStarAgainstTheMainBeast) {
    holdMain(2);
    const struct {
        std::vector<int> stars;
        const char* count;
        bool enabled;
        engine::Color3B colour;
    } cases[] = {
        {{1, 1}, "4/4", true, engine::Color3B(0, 255, 0)},
        {{1}, "2/4", false, engine::Color3B(255, 255, 255)},
        {{3}, "8/4", true, engine::Color3B(255, 0, 0)},
    };
    WarAdvanceView* tab = openAdvance();
    tab->pressBtnMainWar();
    confirm({kMain});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        std::vector<ObjectID> vice;
        for (std::size_t k = 0; k < c.stars.size(); ++k) {
            // Second numbers start at 10 to stay clear of the main beast's 1.
            vice.emplace_back(49001, 10 + static_cast<int>(k));
            idle(vice.back(), c.stars[k]);
        }
        tab->pressbtnMiddleWar();
        PetSelectListView* list = pickList();
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->getGrid()->getStyle(), 0x10011);
        EXPECT_EQ(list->getGrid()->getItemCount(), static_cast<int>(vice.size())) << "the main beast left out";
        for (const ObjectID& key : vice) {
            PetIconSingleInfo info;
            info.objectId = key;
            list->checkSingleData(info, 0);
        }
        ASSERT_NE(list->getRequirementCount(), nullptr);
        EXPECT_EQ(list->getRequirementCount()->getString(), c.count);
        EXPECT_EQ(list->getRequirementCount()->getColor(), c.colour);
        EXPECT_EQ(list->getSelectButton()->isEnabled(), c.enabled);
        // Closed without confirming, so the main pick stands and the next case starts with no vice
        // beasts chosen.
        list->closeButtonPressed(nullptr);
        settle();
        // The next case reuses these keys and expects its list to hold just its own beasts.
        for (const ObjectID& key : vice)
            pets->RemovePet(key);
    }
}

// The right side shows the main beast one star up, star 3, with the star-3 row added to its
// present figures. The middle number is the required weight, 2^2 = 4.
TEST_F(Altar, ThePreviewShowsTheNextStarAndTheAdvanceGoesOutWhenTheSilverCovers) {
    WarAdvanceView* tab = previewed();
    EXPECT_TRUE(tab->getAdvanceButton()->isEnabled());
    EXPECT_EQ(tab->getMiddleNumber()->getString(), "4");
    EXPECT_EQ(tab->getQualityFrame()->getResourceName(), "eq_color_9.png");
    EXPECT_EQ(tab->getViceIcon()->getResourceName(), GetPetIcon(49001));
    EXPECT_FALSE(tab->getPlus()->isVisible());
    EXPECT_EQ(tab->getPointsValue(1)->getString(), " 7");
    EXPECT_EQ(tab->getSoldiersValue(1)->getString(), " 50");
    EXPECT_EQ(tab->getCostLabel()->getString(), " 5000");
    EXPECT_EQ(tab->getTalentLine(1, 0)->getString(), "Attack +20%") << "ascending talent id";
    EXPECT_EQ(tab->getTalentLine(1, 1)->getString(), "Defence +10%");
    EXPECT_EQ(tab->getShow(1)->getStyle(), 0x110011);

    const struct {
        // The two sides of the price: exactly 5000 is enough, 4999 is one short.
        double silver;
        bool sends;
    } cases[] = {{5000, true}, {4999, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.silver);
        set(5005, c.silver);
        ShellRecorder::clear();
        // Drops any alert still open, so an empty alertText afterwards means that this press
        // raised none.
        closeAlert();
        tab->pressBtnViceWar();
        if (c.sends) {
            // The body is the main beast's id pair, the number of vice beasts, then one id pair
            // for each of those.
            expectSent({{"4132/7", [](CommandMessage& m) {
                             m.WriteInt(49001);
                             m.WriteInt(1);
                             m.WriteInt(1);
                             m.WriteInt(49001);
                             m.WriteInt(2);
                         }}});
            EXPECT_EQ(alertText(), "");
            // No answer is fed in this test, so the shared indicator is stopped by hand before the
            // next case presses the button again.
            CustomIndicator::sharedInstance()->StopRunning();
        } else {
            EXPECT_TRUE(sentCommands().empty());
            EXPECT_EQ(alertText(), "银币不足,请兑换!");
            pressAlertOK();
            engine::Node* recharge = screen(kTagRechargeLayer);
            ASSERT_NE(dynamic_cast<RechargeLayer*>(recharge), nullptr);
            EXPECT_EQ(recharge->getZOrder(), 2);
        }
    }
}

// Star 4 is the highest the main list offers. One star-4 vice beast meets the weight, 2^4 = 16,
// and the cost comes from the row of the star being reached, not the current one.
TEST_F(Altar, AStarFourBeastPreviewsStarFive) {
    holdMain(4);
    idle(ObjectID(49001, 2), 4);
    WarAdvanceView* tab = openAdvance();
    tab->pressBtnMainWar();
    confirm({kMain});
    tab->pressbtnMiddleWar();
    confirm({ObjectID(49001, 2)});
    EXPECT_EQ(tab->getCost(), 9000) << "the star-5 price";
    EXPECT_EQ(tab->getMiddleNumber()->getString(), "16");
}

// The answer removes the vice beast, puts the advanced main beast on the right side and locks the
// buttons. The inheritance then plays once, and its end starts the looping renewal.
TEST_F(Altar, TheAnswerPlaysTheInheritanceOnceThenRenewsUntilTheNextMainPick) {
    WarAdvanceView* tab = previewed();
    tab->pressBtnViceWar();
    clearSounds();
    answer(8, advanced(kMain, 3, {ObjectID(49001, 2)}));
    EXPECT_EQ(sounds(), std::vector<std::string>{"Sound_Android/AdvanceSuc.ogg"});
    EXPECT_EQ(pets->GetPet(ObjectID(49001, 2)), nullptr);
    EXPECT_EQ(tab->getShow(1)->getPetData(), pets->GetPet(kMain));
    // The preview's style was 0x110011; the finished beast is shown without the 0x100000 bit.
    EXPECT_EQ(tab->getShow(1)->getStyle(), 0x10011);
    EXPECT_TRUE(tab->getAnimationSprite(0)->isVisible());
    EXPECT_FALSE(tab->getAdvanceButton()->isEnabled());
    EXPECT_FALSE(tab->getViceSlot()->isEnabled());
    EXPECT_FALSE(tab->getShow(0)->isVisible());

    passTime(1.0);
    EXPECT_TRUE(tab->getAnimationSprite(0)->isVisible()) << "nine frames of 0.2 s";
    EXPECT_FALSE(tab->getAnimationSprite(1)->isVisible());
    // Now 2 s in, past the 1.8 s of the first animation, so the renewal must have taken over.
    passTime(1.0);
    EXPECT_FALSE(tab->getAnimationSprite(0)->isVisible());
    EXPECT_TRUE(tab->getAnimationSprite(1)->isVisible());
    EXPECT_TRUE(tab->getShow(1)->isVisible());
    EXPECT_EQ(tab->getCostLabel()->getString(), "0");
    passTime(12);
    EXPECT_GT(tab->getAnimationSprite(1)->numberOfRunningActions(), 0u) << "the renewal loops";

    // Shown again: no details, cost 0; the next main pick ends the loop.
    tab->updateData();
    EXPECT_FALSE(tab->getShow(1)->isVisible());
    EXPECT_EQ(tab->getCostLabel()->getString(), "0");
    tab->pressBtnMainWar();
    // The advanced beast can be picked again because star 3 is still within the main list's limit
    // of four.
    confirm({kMain});
    EXPECT_EQ(tab->getAnimationSprite(1)->numberOfRunningActions(), 0u);
    EXPECT_FALSE(tab->getAnimationSprite(1)->isVisible());
}

// Closes the hub with a request unanswered and a pick list still open. The late answer, the list's
// confirm and the timers then run without the tab, and none of them may reach it.
TEST_F(Altar, ADestroyedAltarGetsNoAnswerAndLeavesNoTimers) {
    WarAdvanceView* tab = previewed();
    tab->pressBtnViceWar();
    altar->pressBtnAllWat();
    GeneralLayerManager::getInstance()->closeLayer(screen(kTagWarMapView), true);
    // A pick list left open by a destroyed tab confirms to no one.
    tab->pressBtnMainWar();
    // The tab goes with the hub, so neither tab nor altar may be used below. The pick list is a
    // screen of its own and stays open, which confirm asserts.
    GeneralLayerManager::getInstance()->closeLayer(altar, true);
    settle();
    clearSounds();
    answer(8, advanced(kMain, 3, {}));
    EXPECT_TRUE(sounds().empty());
    confirm({kMain});
    // Longer than the 1.8 s inheritance animation, so a timer or animation left behind by the tab
    // would come due here.
    passTime(3);
}

} // namespace
