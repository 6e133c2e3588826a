// The altar's summon tab: prices, colours and the guarantee bar from the configuration and the pet data, the money
// and slot checks before a summon, the summon road from the request through the animation to the beast show, the
// slot purchase, what the refused and the accepted answers pay, and a tab destroyed before its answers arrive.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "Engine/Sprite.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetAnimationShowView/PetAnimationShowView.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetSummonSingleShow.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetSummonView.h"
#include "GameFramework/GameLayer/GameMainLayer/VIPLayer/RechargeLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "Tests/GameFramework/GameLayer/GameMainLayer/PetView/PetBuildingFixture.h"

namespace {

using namespace pet_buildings;

// The two new beasts are of different kinds, Wolf and Bear, so both the key and the shared name
// tell which one the popup shows.
const ObjectID kNew(49001, 50);
const ObjectID kNext(49002, 51);

// The summon answer: silver or gold spent, the recruit type, the gold summon count, the new beasts.
BodyWriter summoned(int moneyType, int amount, int type, int goldCount, const std::vector<Beast>& beasts) {
    // The arguments are captured by value because the writer runs later, when the answer is built
    // and this function has returned.
    return [=](CommandMessage& m) {
        // A first byte of 1 marks an accepted request; refusals in this file write 0. The order of
        // the fields below is the message format and must not change.
        m.WriteUByte(1);
        // Type 0 charges silver, property 5005, and type 6 charges gold, property 5006.
        m.WriteInt(moneyType);
        m.WriteInt(amount);
        m.WriteInt(type);
        m.WriteInt(goldCount);
        writeBeasts(m, beasts);
    };
}

// The request's whole body is the recruit level, from 0 to 2.
BodyWriter recruit(int type) {
    return [type](CommandMessage& m) { m.WriteInt(type); };
}

const BodyWriter kNoBody = [](CommandMessage&) {};

// A wolf with four base attributes, 12 soldiers and two talents.
Beast wolf(const ObjectID& key = kNew) {
    // The values are picked for the edges of the display: a fourth attribute beyond the popup's
    // three lines, and a talent of 0.125 that shows as 12% because the half is cut off.
    return {key,
            {{5501, 3}, {5503, 1}, {5512, 12}},
            {{40101, 10}, {40102, 20}, {40103, 30}, {40104, 40}},
            {{40101, 0.05f}, {40102, 0.125f}}};
}

class PetSummon : public PetBuildingTest {
protected:
    PetSummonView* openTab() {
        tab = PetSummonView::create();
        scene()->addChild(tab, 2);
        settle();
        // What opening the tab recorded is thrown away, so later checks see only what the test
        // does. A test about a request sent on opening has to create the tab itself.
        ShellRecorder::clear();
        clearSounds();
        return tab;
    }

    void closeTab() {
        tab->removeFromParentAndCleanup(true);
        // Cleared at once so that no test reaches the removed tab through the fixture.
        tab = nullptr;
    }

    PetSummonSingleShow* show() const {
        // Gives null while no popup is open. The scene owns the popup, so the result is looked up
        // anew after steps that may close it.
        return dynamic_cast<PetSummonSingleShow*>(screen(kTagPetSummonSingleShow));
    }

    PetSummonView* tab = nullptr;
};

TEST_F(PetSummon, EachLevelShowsItsTitleEggColoursAndPriceOnItsCentreLine) {
    // This one beast is the 1 in "1/10" below.
    hold(ObjectID(47001, 1));
    openTab();
    const char* titles[] = {"低 级 召 唤", "中 级 召 唤", "高 级 召 唤"};
    const char* eggs[] = {"petGreenEgg.png", "petBlueEgg.png", "petOrgeEgg.png"};
    const char* coins[] = {"gameMoney.png", "gameMoney.png", "goldMoney.png"};
    const char* prices[] = {"1000", "3000", "200"};
    // Each x is the column's start (0, 143 or 286) plus an offset. Two eggs use 86 and 109, three
    // use 80, 98 and 115, so the last egg of the middle column stands at 258.
    const std::vector<std::vector<std::pair<float, std::string>>> colourEggs = {
        {{86, "petGreenEgg.png"}, {109, "petBlueEgg.png"}},
        {{143 + 80, "petGreenEgg.png"}, {143 + 98, "petBlueEgg.png"}, {143 + 115, "petPurpleEgg.png"}},
        {{286 + 80, "petBlueEgg.png"}, {286 + 98, "petPurpleEgg.png"}, {286 + 115, "petOrgeEgg.png"}},
    };
    for (int type = 0; type < 3; ++type) {
        SCOPED_TRACE(type);
        // The columns are 143 apart, which puts the centre lines at 97, 240 and 383.
        const float x = 97 + 143.0f * static_cast<float>(type);
        EXPECT_EQ(tab->getPanelTitle(type)->getString(), titles[type]);
        EXPECT_EQ(tab->getEgg(type)->getResourceName(), eggs[type]);
        EXPECT_FLOAT_EQ(tab->getEgg(type)->getPosition().x, x);
        EXPECT_EQ(tab->getCoin(type)->getResourceName(), coins[type]);
        EXPECT_EQ(tab->getPriceLabel(type)->getString(), prices[type]);
        EXPECT_FLOAT_EQ(tab->getSummonButton(type)->getPosition().x, x);
        // The handler receives just the button, so the tag is what tells it the level.
        EXPECT_EQ(tab->getSummonButton(type)->getTag(), type);
        const auto& shown = tab->getColourEggs(type);
        ASSERT_EQ(shown.size(), colourEggs[static_cast<std::size_t>(type)].size());
        for (std::size_t k = 0; k < shown.size(); ++k) {
            EXPECT_FLOAT_EQ(shown[k]->getPosition().x, colourEggs[static_cast<std::size_t>(type)][k].first);
            EXPECT_FLOAT_EQ(shown[k]->getPosition().y, 86);
            EXPECT_EQ(shown[k]->getResourceName(), colourEggs[static_cast<std::size_t>(type)][k].second);
        }
    }
    EXPECT_EQ(tab->getCapacityLabel()->getString(), "战兽上限:1/10");
    EXPECT_EQ(tab->getGuaranteeText()->getString(), "10次高级召唤必出1只");
    EXPECT_EQ(tab->getOrangeText()->getString(), "橙色战兽.");
    EXPECT_EQ(tab->getBarLabel()->getString(), "0/10");
    EXPECT_TRUE(tab->getAddSlotsButton()->isVisible());
    EXPECT_TRUE(sentCommands().empty()) << "the beast list was loaded";
}

TEST_F(PetSummon, PricesAreTheLevelsCostsTimesTheDiscountCutTowardZero) {
    // The fraction is dropped, not rounded: 0.999 turns 100 into 99, 300 into 299 and 200 into
    // 199. At 0.85 the prices 1000, 3000 and 200 become 850, 2550 and 170 exactly.
    const struct {
        int lordLevel;
        float discount;
        int junior, middle, senior;
    } cases[] = {
        {30, 0.85f, 850, 2550, 170},
        {30, 0.5f, 500, 1500, 100},
        {45, 1, 1500, 4500, 200}, // above the table's highest level its top row counts
        {1, 0.999f, 99, 299, 199},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lordLevel);
        // Level and discount are set before the tab opens, because the labels are filled from them
        // then.
        setLordLevel(c.lordLevel);
        pets->SetRecruitDisCount(c.discount);
        openTab();
        EXPECT_EQ(tab->getPrice(0), c.junior);
        EXPECT_EQ(tab->getPrice(1), c.middle);
        EXPECT_EQ(tab->getPrice(2), c.senior);
        EXPECT_EQ(tab->getPriceLabel(0)->getString(), std::to_string(c.junior));
        closeTab();
    }
    // The limits of the conversion: 999 at one half is 499.5 and gives 499, a discount that is not
    // a number gives 0, and 2000000000 times 4 stops at the largest int. Converting the last two
    // straight to int would be undefined in C++.
    const struct {
        int cost;
        float discount;
        int price;
    } direct[] = {{1000, 0.85f, 850}, {999, 0.5f, 499}, {1000, std::numeric_limits<float>::quiet_NaN(), 0},
                  {2000000000, 4, std::numeric_limits<int>::max()}};
    for (const auto& d : direct) EXPECT_EQ(PetSummonView::DiscountedPrice(d.cost, d.discount), d.price) << d.cost;
}

TEST_F(PetSummon, TheGuaranteeBarFillsByTheGoldSummonsAndNeverPastItsWidth) {
    // The fill is the count's share of the guarantee: 5 of 10 is 50 of 100. Counts above the
    // guarantee stop at the full width, negative ones give 0, and a guarantee of 0 gives 0 instead
    // of a division by zero.
    const struct {
        int count, guarantee;
        float width;
    } cases[] = {{0, 10, 0}, {5, 10, 50}, {10, 10, 100}, {15, 10, 100}, {3, 0, 0}, {-2, 10, 0}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(PetSummonView::GuaranteeFillWidth(c.count, c.guarantee, 100), c.width)
            << c.count << "/" << c.guarantee;

    pets->SetGoldRecruitCount(5);
    openTab();
    engine::Sprite* fill = tab->getBarFill();
    // The bar is 104 wide: 4 less inside.
    EXPECT_FLOAT_EQ(fill->getContentSize().width * fill->getScaleX(), 50);
    EXPECT_FLOAT_EQ(fill->getScaleY(), 0.55f);
    EXPECT_EQ(tab->getBarLabel()->getString(), "5/10");
    pets->SetGoldRecruitCount(14);
    // The manager's new count reaches the open tab through this call.
    tab->updateData();
    EXPECT_FLOAT_EQ(fill->getContentSize().width * fill->getScaleX(), 100);
    // Only the bar is limited; the label goes on showing the real count.
    EXPECT_EQ(tab->getBarLabel()->getString(), "14/10");
}

TEST_F(PetSummon, WithoutAGuaranteeRowTheBarStaysEmpty) {
    // The configuration is emptied after SetUp has loaded it, so the tab must open without a row.
    // The guarantee and the price both fall back to 0.
    LocalDataManage::GetIntance()->GetLocalPetDataManage()->ClearData();
    pets->SetGoldRecruitCount(3);
    openTab();
    EXPECT_EQ(tab->getBarLabel()->getString(), "3/0");
    EXPECT_FLOAT_EQ(tab->getBarFill()->getScaleX(), 0);
    EXPECT_EQ(tab->getPrice(2), 0);
}

TEST_F(PetSummon, AnUnloadedBeastListIsAskedForAndTheTabRefreshesOnItsAnswer) {
    pets->SetLoaded(false);
    ShellRecorder::clear();
    // Created by hand because openTab would erase the recorded request that the next check looks
    // for.
    tab = PetSummonView::create();
    scene()->addChild(tab, 2);
    expectSent({{"4132/33", kNoBody}});
    EXPECT_TRUE(busy());
    // The capacity stays blank until the list is known, rather than showing a wrong count.
    EXPECT_EQ(tab->getCapacityLabel()->getString(), "");
    answer(34, [](CommandMessage& m) {
        writeBeasts(m, {wolf()});
        m.WriteUByte(0);
    });
    EXPECT_EQ(tab->getCapacityLabel()->getString(), "战兽上限:1/10");
}

TEST_F(PetSummon, ASummonRunsFromTheRequestThroughTheAnimationToTheBeastShow) {
    // Switches to the channel with the share button, which the end of this test presses.
    market(0);
    openTab();
    tap(tab->getSummonButton(0));
    expectSent({{"4132/1", recruit(0)}});
    EXPECT_TRUE(busy());
    ShellRecorder::clear();

    // The accepted summon charges the amount in the answer: 100000 silver less 1000 leaves 99000.
    answer(2, summoned(0, 1000, 0, 0, {wolf()}));
    EXPECT_FALSE(busy());
    EXPECT_DOUBLE_EQ(get(5005), 99000);
    auto* player = dynamic_cast<PetAnimationShowView*>(screen(kTagPetAnimationShowView));
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->getZOrder(), 99);
    EXPECT_FLOAT_EQ(player->getDelay(), 2);
    EXPECT_EQ(player->getFrameCount(), 4);
    EXPECT_EQ(player->getPicture()->getResourceName(), "petGreenEgg.png");
    EXPECT_EQ(player->getPicture()->getPosition(), engine::Point(240, 160));
    EXPECT_FLOAT_EQ(player->getAnimationSprite()->getScale(), 1.8f);
    // The player's delay is 2 seconds and its four frames follow, so 3.3 seconds take the test
    // past the end. The beast show opens only then.
    passTime(3.3);
    EXPECT_EQ(screen(kTagPetAnimationShowView), nullptr);
    EXPECT_NE(std::find(sounds().begin(), sounds().end(), "Sound_Android/SummonSuc.ogg"), sounds().end());

    PetSummonSingleShow* popup = show();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getZOrder(), 99);
    EXPECT_EQ(popup->GetShowStyle(), 1);
    EXPECT_EQ(popup->GetPetKey(), kNew);
    // The tab hands itself to the popup, which is how the popup's continue button can repeat the
    // summon.
    EXPECT_EQ(popup->getSummonView(), tab);
    EXPECT_EQ(popup->getAttributeLine(0)->getString(), "Attack+10");
    EXPECT_EQ(popup->getAttributeLine(2)->getString(), "Speed+30") << "a fourth attribute is left out";
    EXPECT_EQ(popup->getTroopsLabel()->getString(), "12");
    EXPECT_EQ(popup->getTalentLabel()->getString(), "Attack+5%   Defence+12%   ");
    EXPECT_EQ(bubbleText(), "召唤成功,消耗银币1000");
    EXPECT_TRUE(popup->getShareButton()->isVisible());
    EXPECT_EQ(popup->getSummonButton()->getPosition(), engine::Point(130, 70));

    // The popup is modal: the tab's buttons under it take no tap.
    settle();
    ShellRecorder::clear();
    // This tap aims at the middle level's button, so a popup that let it through would send a
    // second request.
    tap(tab->getSummonButton(1));
    EXPECT_TRUE(sentCommands().empty());

    // "继续召唤" repeats the level; the next beast refills the same popup.
    tap(popup->getSummonButton());
    // Still level 0: the repeat takes the level of the last summon sent, and the blocked tap above
    // did not change it.
    expectSent({{"4132/1", recruit(0)}});
    answer(2, summoned(0, 1000, 0, 0, {wolf(kNext)}));
    passTime(3.3);
    // The same pointer shows that the second beast did not stack another popup over the first.
    EXPECT_EQ(show(), popup);
    EXPECT_EQ(popup->GetPetKey(), kNext);

    popup->pressBtnShare();
    ASSERT_EQ(shares().size(), 1u);
    // The name must be that of the second beast, so the share text is built from the current
    // record and not from the first one.
    EXPECT_NE(shares()[0].find("Bear"), std::string::npos) << shares()[0];
}

TEST_F(PetSummon, ASeniorSummonSpendsGoldAndItsBubbleSaysSo) {
    openTab();
    tap(tab->getSummonButton(2));
    expectSent({{"4132/1", recruit(2)}});
    // Money type 6 takes 200 from 1000 gold, and the count 4 in the same answer becomes "4/10" on
    // the guarantee bar.
    answer(2, summoned(6, 200, 2, 4, {wolf()}));
    EXPECT_DOUBLE_EQ(get(5006), 800);
    EXPECT_EQ(dynamic_cast<PetAnimationShowView*>(screen(kTagPetAnimationShowView))->getPicture()->getResourceName(),
              "petOrgeEgg.png");
    passTime(3.3);
    EXPECT_EQ(bubbleText(), "召唤成功,消耗金币200");
    EXPECT_EQ(tab->getBarLabel()->getString(), "4/10");
}

TEST_F(PetSummon, TheMoneyCheckTestsThePriceAgainstTheLevelsCurrency) {
    // Having exactly the price is enough, and one coin less is refused. The other currency does
    // not help: 999 silver fails beside 100000 gold, and 199 gold fails beside a billion silver.
    const struct {
        int type;
        double silver, gold;
        const char* alert; // "" when the request goes out
        const char* okTitle;
    } cases[] = {
        {0, 1000, 0, "", ""},
        {0, 999, 100000, "银币不足,请兑换!", "兑换"},
        {1, 3000, 0, "", ""},
        {2, 1e9, 199, "金币不足,请充值!", "充值"}, // gold only, plenty of silver
        {2, 0, 200, "", ""},
    };
    openTab();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        set(5005, c.silver);
        set(5006, c.gold);
        ShellRecorder::clear();
        // Calling the handler directly runs the check whatever lies over the tab; the requests
        // accepted in this loop are not answered.
        tab->pressBtnSummoning(tab->getSummonButton(c.type));
        if (*c.alert == 0) {
            expectSent({{"4132/1", recruit(c.type)}});
            EXPECT_EQ(alertText(), "");
            continue;
        }
        EXPECT_TRUE(sentCommands().empty());
        EXPECT_EQ(alertText(), c.alert);
        // The button's title depends on the missing currency, but both cases lead to the same
        // recharge screen.
        EXPECT_EQ(titleOf(CustomAlertLayer::sharedInstance()->getConfirmButton()), c.okTitle);
        EXPECT_EQ(titleOf(CustomAlertLayer::sharedInstance()->getCancelButton()), "取消");
        pressAlertOK();
        settle();
        auto* recharge = dynamic_cast<RechargeLayer*>(screen(kTagRechargeLayer));
        ASSERT_NE(recharge, nullptr);
        EXPECT_EQ(recharge->getZOrder(), 99);
        // Removed so that the next case cannot find this one's screen and pass by mistake.
        recharge->removeFromParentAndCleanup(true);
    }
}

TEST_F(PetSummon, AFullStableOffersFiveSlotsForFiftyGoldUpToAHundred) {
    // With 95 slots five more just reach the limit of 100. At 100 there is no offer, however much
    // gold there is.
    const struct {
        int beasts;
        double gold;
        const char* afterOK; // the alert after OK ("" closed); nullptr: no offer at all
        bool extends;
    } cases[] = {
        {95, 50, "", true},
        {95, 49, "金币不足,请充值!", false},
        {100, 1000, nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.beasts);
        // The number of beasts and the limit are set to the same value, so the stable is full
        // before the press.
        fillSlots(c.beasts);
        pets->SetCurPetMaxSize(c.beasts);
        set(5006, c.gold);
        openTab();
        tab->pressBtnSummoning(tab->getSummonButton(0));
        // nullptr and "" mean different things here. This branch has to leave the loop round
        // early, since the comparison of the alert text below cannot take a null pointer.
        if (!c.afterOK) {
            EXPECT_EQ(alertText(), "");
            EXPECT_EQ(bubbleText(), "战兽上限已满,请即时清理战兽栏.");
            EXPECT_FALSE(tab->getAddSlotsButton()->isVisible());
            EXPECT_TRUE(sentCommands().empty());
            closeTab();
            continue;
        }
        EXPECT_EQ(alertText(), "是否消耗50金币开启5个战兽空位?");
        EXPECT_TRUE(tab->getAddSlotsButton()->isVisible());
        pressAlertOK();
        settle();
        // The gold is checked after the player agrees, not before the offer: with 49 gold the
        // confirmation is followed by a second alert, and no request goes out.
        EXPECT_EQ(alertText(), c.afterOK);
        if (c.extends)
            expectSent({{"4132/9", kNoBody}});
        else
            EXPECT_TRUE(sentCommands().empty());
        // The second alert of the 49 gold case is still open and would lie over the next case's
        // tab.
        closeAlert();
        settle();
        closeTab();
    }
}

TEST_F(PetSummon, TheAddSlotsButtonOffersTheSlotsAndTheExtensionRefreshesTheCapacity) {
    openTab();
    tap(tab->getAddSlotsButton());
    EXPECT_EQ(alertText(), "是否消耗50金币开启5个战兽空位?");
    pressAlertOK();
    settle();
    expectSent({{"4132/9", kNoBody}});
    // The accepted extension names the new limit, 15, and then the price, 50. The tab takes its
    // capacity from the first, and the gold falls from 1000 to 950.
    answer(10, [](CommandMessage& m) {
        m.WriteUByte(1);
        m.WriteInt(15);
        m.WriteInt(50);
    });
    EXPECT_EQ(tab->getCapacityLabel()->getString(), "战兽上限:0/15");
    EXPECT_DOUBLE_EQ(get(5006), 950);
}

// The summon tab's paid requests by their buttons: a silver summon, a gold summon and five more slots. The
// server's refusal pays nothing and adds no beast or slot; its acceptance pays the price the answer names.
TEST_F(PetSummon, OnlyWhatTheServerAcceptsIsPaidFor) {
    // The alert needs time to appear before the tap and to go away after it, hence the two calls
    // to settle.
    const auto confirm = [&] {
        settle();
        tap(CustomAlertLayer::sharedInstance()->getConfirmButton());
        settle();
    };
    // The lambdas in the table reach tab through the fixture, so they use the tab open when they
    // are called. The table can therefore be built before any tab exists, and one row works for
    // the tab its own round opens.
    const struct {
        const char* request;
        std::function<void()> ask;
        const char* sent;
        unsigned short answer;
        BodyWriter accepted;
        int money; // the property paid
        double price;
        int beasts, slots; // what the acceptance adds
    } rows[] = {
        {"a silver summon", [&] { tap(tab->getSummonButton(0)); }, "4132/1", 2, summoned(0, 1000, 0, 0, {wolf()}), 5005,
         1000, 1, 0},
        {"a gold summon", [&] { tap(tab->getSummonButton(2)); }, "4132/1", 2, summoned(6, 200, 2, 4, {wolf()}), 5006,
         200, 1, 0},
        {"five more slots",
         [&] {
             tap(tab->getAddSlotsButton());
             confirm();
         },
         "4132/9", 10,
         [](CommandMessage& m) {
             m.WriteUByte(1);
             m.WriteInt(15);
             m.WriteInt(50);
         },
         5006, 50, 0, 5},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.request);
        // Both summon rows add the same key, so the beast from the row before must go first or the
        // count would not grow. The slot limit is put back for the same reason.
        pets->RemovePet(kNew);
        pets->SetCurPetMaxSize(10);
        const int held = pets->GetAllPetListSize();
        set(5005, 100000);
        set(5006, 1000);
        openTab();
        // The refusal comes first because it must change nothing: the accepted round can then be
        // measured from the same starting money, beasts and slots.
        for (const bool accepted : {false, true}) {
            SCOPED_TRACE(accepted ? "accepted" : "refused");
            ShellRecorder::clear();
            row.ask();
            ASSERT_EQ(testing_support::sentCommandNames(), std::vector<std::string>{row.sent});
            answer(
                row.answer, accepted ? row.accepted : [](CommandMessage& m) {
                    // The leading 0 refuses the request, and one more byte follows it.
                    m.WriteUByte(0);
                    m.WriteUByte(1);
                });
            EXPECT_FALSE(busy());
            // For example, the gold summon leaves 1000 after the refusal and 800 after the
            // acceptance.
            EXPECT_DOUBLE_EQ(get(row.money), (row.money == 5005 ? 100000 : 1000) - (accepted ? row.price : 0));
            EXPECT_EQ(pets->GetAllPetListSize(), held + (accepted ? row.beasts : 0));
            EXPECT_EQ(pets->GetCurPetMaxSize(), 10 + (accepted ? row.slots : 0));
            closeAlert();
            settle();
        }
        passTime(3.3); // the summon's animation ends
        // The popup is modal and would swallow the next row's taps. The slot row opens none, so a
        // null result is expected.
        if (PetSummonSingleShow* popup = show()) popup->removeFromParentAndCleanup(true);
        closeTab();
    }
}

// No other channel is set, so the session stays on 509, where the popup has no share button.
TEST_F(PetSummon, OnTheStoreChannelWithoutShareTheContinueButtonSitsAlone) {
    openTab();
    tab->pressBtnSummoning(tab->getSummonButton(0));
    answer(2, summoned(0, 1000, 0, 0, {wolf()}));
    passTime(3.3);
    ASSERT_NE(show(), nullptr);
    EXPECT_FALSE(show()->getShareButton()->isVisible());
    EXPECT_TRUE(show()->getSummonButton()->isVisible());
    EXPECT_EQ(show()->getSummonButton()->getPosition(), engine::Point(205, 70));
}

TEST_F(PetSummon, ADestroyedTabHearsNoAnswerAndLeavesNoPointerBehind) {
    openTab();
    tab->pressBtnSummoning(tab->getSummonButton(0));
    answer(2, summoned(0, 1000, 0, 0, {wolf()}));
    passTime(3.3);
    ASSERT_NE(show(), nullptr);
    closeTab();
    // The popup was given the tab when the beast was shown, so the tab's end has to clear that
    // pointer for the press below to do nothing.
    EXPECT_EQ(show()->getSummonView(), nullptr);
    show()->pressBtnSummoning();
    EXPECT_EQ(sentCommands().size(), 1u) << "only the first summon went out";

    // An answer outstanding when the tab went: no animation, no call.
    openTab();
    tab->pressBtnSummoning(tab->getSummonButton(0));
    // The answer is taken while the tab lives, so the animation is already running when the tab
    // goes.
    answer(2, summoned(0, 1000, 0, 0, {wolf(kNext)}));
    ASSERT_NE(screen(kTagPetAnimationShowView), nullptr);
    closeTab();
    passTime(3.3);
    // The player closes by itself at its end, even with no tab left to tell.
    EXPECT_EQ(screen(kTagPetAnimationShowView), nullptr);
    EXPECT_EQ(show()->GetPetKey(), kNew) << "the animation's end reached no tab";
    // With the tab destroyed nobody starts an animation for this answer, which shows that the tab
    // stopped listening.
    answer(2, summoned(0, 1000, 0, 0, {wolf(ObjectID(49001, 60))}));
    EXPECT_EQ(screen(kTagPetAnimationShowView), nullptr);
}

} // namespace
