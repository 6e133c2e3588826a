// The altar's sacrifice tab: gold as the start mode, the main pick and the materials grid, the preview's figures
// and caps in both modes, the toasts of a check, the money checks and the request's bytes, and the answer's
// sound, frames and roll-up (from 0 when the experience wrapped), and a tab destroyed while rolling up.
#include <gtest/gtest.h>

#include <string>

#include "Engine/Animate.h"
#include "Engine/Sprite.h"
#include "GameFramework/GameClass/Modules/Pet/LocalPetDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetSelectListView/PetSelectListView.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetSingleShowView/PetSingleShowView.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/WarSacrificeView.h"
#include "GameFramework/GameLayer/GameMainLayer/VIPLayer/RechargeLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "Tests/GameFramework/GameLayer/GameMainLayer/PetView/PetBuildingFixture.h"

namespace {

using namespace pet_buildings;

// The two materials share their first number and differ only in the second, so code that compared
// the first alone would mix them up.
const ObjectID kMain(49001, 1);
const ObjectID kFirst(47001, 2);
const ObjectID kSecond(47001, 3);
// Colours of the gain: red when the level cap cuts it, green otherwise.
const engine::Color3B kRed(255, 0, 0);
const engine::Color3B kGreen(0, 255, 0);

// Fixture for the sacrifice tab. The tests work in the order the tab needs: beasts with idle(),
// openTab(), a main beast with pickMain(), materials with check(), and then the sacrifice.
class Sacrifice : public PetBuildingTest {
protected:
    void SetUp() override {
        PetBuildingTest::SetUp();
        for (const char* name : {"warAppoint.png", "shurukuang.png", "exp_trans.png"})
            pet_widgets::addFrame(name, 40, 40);
        // Three numbered frames, 0 to 2, for the sacrifice animation.
        for (int k = 0; k < 3; ++k)
            pet_widgets::addFrame("PetSacrificeAnimation" + std::to_string(k) + ".png", 60, 60);
        // 1000 experience a level up to 40.
        for (int level = 1; level <= 40; ++level)
            config()->AddPetExp(level, 1000);
        // The lord's level is the cap for every beast, which is why no preview goes above "→40".
        setLordLevel(40);
    }

    static LocalPetDataManage* config() { return LocalDataManage::GetIntance()->GetLocalPetDataManage(); }

    // A beast with no post and with blood, which is what the materials grid accepts. The case
    // loops call it again with the same keys to set new figures.
    CPetData* idle(const ObjectID& key, int level, int exp) {
        CPetData* beast = hold(key, level, 1);
        beast->SetPlayerProperty(OperateType_Set, 5506, 50);
        beast->SetPlayerProperty(OperateType_Set, 5502, exp);
        return beast;
    }

    WarSacrificeView* openTab() {
        tab = WarSacrificeView::create();
        scene()->addChild(tab, 2);
        // updateData() puts the tab into its start state, with no main beast and an empty grid; it
        // is called by hand here because the tab is added straight to the scene.
        tab->updateData();
        settle();
        ShellRecorder::clear();
        clearSounds();
        return tab;
    }

    // Goes through the real pick list: open, choose, confirm. An ASSERT in a helper leaves only
    // the helper, so after a failure here the test runs on without a main beast.
    void pickMain(const ObjectID& key) {
        tab->pressBtnSelectWar();
        auto* list = dynamic_cast<PetSelectListView*>(screen(kTagPetSelectListView));
        ASSERT_NE(list, nullptr);
        PetIconSingleInfo info;
        info.objectId = key;
        list->selectedSingleData(info, 0);
        list->btnSelectPress(nullptr);
        settle();
    }

    // Calls the tab's check handler without touching the grid. The index is 0 for every material,
    // so the key alone tells them apart.
    void check(const ObjectID& key) {
        PetIconSingleInfo info;
        info.objectId = key;
        tab->checkSingleData(info, 0);
    }

    // A main beast of level 10 and two materials of 10,000 experience between them (levels 5 and 2: 4,000 and
    // 1,000 of their levels passed, 5,000 within).
    void mainAndMaterials() {
        idle(kMain, 10, 100);
        idle(kFirst, 5, 3000);
        idle(kSecond, 2, 2000);
        openTab();
        pickMain(kMain);
    }

    // Keeps the grid's order, so a comparison covers the order as well as the members.
    static std::vector<ObjectID> keysOf(const PetScrollView* grid) {
        std::vector<ObjectID> keys;
        for (const PetIconSingleInfo& item : grid->getItems())
            keys.push_back(item.objectId);
        return keys;
    }

    // Borrowed from the scene. Once the tab is removed from its parent the pointer is stale until
    // the next openTab().
    WarSacrificeView* tab = nullptr;
};

TEST_F(Sacrifice, TheMainPickOffersEveryBeastAndTheIdleOnesAsMaterials) {
    idle(kMain, 10, 100);
    idle(kFirst, 5, 3000);
    hold(ObjectID(48002, 4), 3, 1, 0, 5551); // appointed: no material
    openTab();
    EXPECT_EQ(tab->getMode(), WarSacrificeView::kGoldMode);
    EXPECT_TRUE(tab->getPlaceholder()->isVisible());
    EXPECT_FALSE(tab->getAllButton()->isEnabled());
    EXPECT_FALSE(tab->getSacrificeButton()->isEnabled());

    tab->pressBtnSelectWar();
    auto* list = dynamic_cast<PetSelectListView*>(screen(kTagPetSelectListView));
    ASSERT_NE(list, nullptr);
    // The main pick offers all three, also the appointed beast; the materials grid checked further
    // down leaves out that one and the chosen main beast.
    EXPECT_EQ(keysOf(list->getGrid()).size(), 3u);
    list->closeButtonPressed(nullptr);
    settle();

    pickMain(kMain);
    EXPECT_EQ(tab->getMainKey(), kMain);
    EXPECT_FALSE(tab->getPlaceholder()->isVisible());
    EXPECT_EQ(tab->getShow()->getPetData(), pets->GetPet(kMain));
    EXPECT_EQ(keysOf(tab->getGrid()), std::vector<ObjectID>{kFirst});
    EXPECT_EQ(tab->getGrid()->getStyle(), 0x10011);
    EXPECT_TRUE(tab->getAllButton()->isEnabled());
    // A main beast is not enough: without a checked material there is nothing to sacrifice, while
    // "select all" is already usable.
    EXPECT_FALSE(tab->getSacrificeButton()->isEnabled());
    EXPECT_EQ(tab->getLevelCaption()->getString(), "等级: 10");
    EXPECT_EQ(tab->getExpCaption()->getString(), "经验: 100");
    // Index 1 belongs to gold and index 0 to silver, the same numbers as the modes.
    EXPECT_TRUE(tab->getCheckMark(1)->isVisible());
    EXPECT_FALSE(tab->getCheckMark(0)->isVisible());
    EXPECT_TRUE(tab->getCostIcon(1)->isVisible());
    EXPECT_FALSE(tab->getCostIcon(0)->isVisible());

    // Shown again: nothing offered until the next main pick.
    tab->updateData();
    EXPECT_TRUE(tab->getPlaceholder()->isVisible());
    EXPECT_EQ(tab->getGrid()->getItemCount(), 0);
    EXPECT_FALSE(tab->getAllButton()->isEnabled());
}

TEST_F(Sacrifice, ThePreviewGivesTheGainAndTheCostOfEachModeWithTheirCaps) {
    // The materials hold 10,000 experience plus materialExp. Mode 1 gives all of it: 10,000 at
    // 1000 a level lifts level 10 to 20. Mode 0 gives 80 percent: 8000, so level 18. In the last
    // two rows the costs stop at 20,000,000 and 2000 and the level at 40, while the gain is still
    // shown in full: 80 percent of 80,010,000 is 64,008,000.
    const struct {
        int mode;
        int mainLevel;
        int materialExp;
        int gain;
        int cost;
        const char* level;
    } cases[] = {
        {0, 10, 0, 8000, 62800, "→18"},
        {1, 10, 0, 10000, 10, "→20"},
        {0, 10, 80000000, 64008000, 20000000, "→40"},
        {1, 10, 120000000, 120010000, 2000, "→40"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cost);
        idle(kMain, c.mainLevel, 0);
        idle(kFirst, 5, 3000 + c.materialExp);
        idle(kSecond, 2, 2000);
        openTab();
        pickMain(kMain);
        // The tab starts in gold mode, so only the rows with mode 0 need a press.
        if (c.mode == 0) tab->pressBtnSelectGame();
        check(kFirst);
        check(kSecond);
        EXPECT_TRUE(tab->getSacrificeButton()->isEnabled());
        EXPECT_EQ(tab->getCost(), c.cost);
        EXPECT_EQ(tab->getCostLabel()->getString(), std::to_string(c.cost));
        EXPECT_EQ(tab->getExpValue()->getString(), "+" + std::to_string(c.gain));
        EXPECT_EQ(tab->getLevelValue()->getString(), c.level);
        EXPECT_EQ(tab->getCostIcon(1)->isVisible(), c.mode == 1);
        EXPECT_EQ(tab->getCostIcon(0)->isVisible(), c.mode == 0);
        // The figures stand 5 points after their captions' text.
        EXPECT_GT(tab->getLevelValue()->getPosition().x, tab->getLevelCaption()->getPosition().x);
        tab->removeFromParentAndCleanup(true);
    }
}

TEST_F(Sacrifice, ACheckToastsTheWarSoulsAndTheCapCapFirst) {
    const struct {
        bool souls;
        bool capped;
        std::string toast;
    } cases[] = {
        {false, false, ""},
        {true, false, "献祭后已装备战魂将回到战魂背包"},
        {false, true, "战兽等级无法超过君主等级"},
        {true, true, "战兽等级无法超过君主等级\n献祭后已装备战魂将回到战魂背包"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.toast);
        // The exact wording is compared here on the static function; further down only the
        // presence of a bubble on screen is checked.
        EXPECT_EQ(WarSacrificeView::CheckToast(c.souls, c.capped), c.toast);
        // Removes the bubble of the case before, so that bubbleText() speaks for this one.
        PopupMessageView::GetsharedInstance()->dismissAlertView();
        idle(kMain, 10, 0);
        // A level 40 material brings 39 levels of 1000 experience, which would lift the main beast
        // from 10 to 49, past the cap of 40. A level 1 material with no experience brings nothing
        // and stays below it.
        CPetData* material = idle(kFirst, c.capped ? 40 : 1, 0);
        ObjectID replaced;
        if (c.souls) material->AddPetEquip(1, ObjectID(21601, 1), replaced);
        openTab();
        pickMain(kMain);
        check(kFirst);
        EXPECT_EQ(tab->getExpValue()->getColor(), c.capped ? kRed : kGreen);
        if (c.toast.empty()) {
            EXPECT_EQ(bubbleText(), "");
        } else {
            EXPECT_NE(bubbleText(), "");
        }
        tab->removeFromParentAndCleanup(true);
        // Removed so that a war soul equipped in one case does not pass into the next.
        pets->RemovePet(kFirst);
    }
}

TEST_F(Sacrifice, UncheckingTheLastMaterialShowsTheBeastAsItIs) {
    mainAndMaterials();
    check(kFirst);
    PetIconSingleInfo info;
    info.objectId = kFirst;
    tab->uncheckSingleData(info, 0);
    EXPECT_TRUE(tab->getMaterials().empty());
    EXPECT_FALSE(tab->getSacrificeButton()->isEnabled());
    // With no material left the preview is withdrawn as a whole: the gain becomes an empty text,
    // not "+0", and the cost returns to 0.
    EXPECT_EQ(tab->getLevelCaption()->getString(), "等级: 10");
    EXPECT_EQ(tab->getCostLabel()->getString(), "0");
    EXPECT_EQ(tab->getExpValue()->getString(), "");
}

TEST_F(Sacrifice, ShortOfMoneyEachModeAlertsAndSendsNothing) {
    // Each mode is paired with the money it spends: 5006 is gold for mode 1, 5005 silver for mode
    // 0.
    const struct {
        int mode;
        int moneyId;
        const char* text;
    } cases[] = {{1, 5006, "金币不足,请充值!"}, {0, 5005, "银币不足,请兑换!"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        mainAndMaterials();
        if (c.mode == 0) tab->pressBtnSelectGame();
        check(kFirst);
        check(kSecond);
        set(c.moneyId, tab->getCost() - 1);
        // The money now stands one below the cost, the closest amount that must still be refused.
        ShellRecorder::clear();
        tab->pressBtnSacrific();
        EXPECT_EQ(alertText(), c.text);
        EXPECT_TRUE(sentCommands().empty());
        // A refused sacrifice must not freeze the captions, because no answer would come to
        // release them.
        EXPECT_FALSE(tab->isRollingUp());
        pressAlertOK();
        ASSERT_NE(dynamic_cast<RechargeLayer*>(screen(kTagRechargeLayer)), nullptr);
        GeneralLayerManager::getInstance()->closeLayer(screen(kTagRechargeLayer), true);
        // The tab goes and both amounts are put back, so that the second case fails for silver
        // alone.
        tab->removeFromParentAndCleanup(true);
        set(5005, 100000);
        set(5006, 1000);
    }
}

TEST_F(Sacrifice, TheAnswerAnimatesAndRollsTheFiguresUpFromZeroWhenTheExperienceWrapped) {
    mainAndMaterials();
    check(kFirst);
    check(kSecond);
    tab->pressBtnSacrific();
    // The body is the mode, the main beast's key, the number of materials and then their keys in
    // the order they were checked.
    expectSent({{"4132/3", [](CommandMessage& m) {
                     m.WriteInt(1);
                     m.WriteInt(49001);
                     m.WriteInt(1);
                     m.WriteInt(2);
                     m.WriteInt(47001);
                     m.WriteInt(2);
                     m.WriteInt(47001);
                     m.WriteInt(3);
                 }}});
    EXPECT_TRUE(tab->isRollingUp());
    // The frozen caption has no space after its colon, unlike the "等级: 10" shown before the
    // sacrifice, so the two states can be told apart by their text.
    EXPECT_EQ(tab->getLevelCaption()->getString(), "等级:10") << "frozen";
    EXPECT_EQ(tab->getExpCaption()->getString(), "经验:100");

    // The server took 10 gold and the materials; the main beast is at level 20 with 100 experience (wrapped).
    answer(4, [](CommandMessage& m) {
        m.WriteUByte(1);
        m.WriteInt(6);
        m.WriteInt(10);
        m.WriteInt(0);
        // The number of consumed materials, followed by exactly that many keys; where an answer
        // consumes none, 0 is written and no key follows.
        m.WriteInt(2);
        for (const ObjectID& key : {kFirst, kSecond}) {
            m.WriteInt(key.GetOid());
            m.WriteInt(key.GetPid());
        }
        writeBeasts(m, {{kMain, {{5501, 20}, {5502, 40}, {5503, 1}, {5506, 50}}, {}, {}}});
    });
    CustomIndicator::sharedInstance()->StopRunning();
    EXPECT_FALSE(tab->isRollingUp());
    EXPECT_TRUE(tab->getMaterials().empty());
    EXPECT_FALSE(tab->getSacrificeButton()->isEnabled());
    EXPECT_TRUE(tab->getAnimationSprite()->isVisible());
    EXPECT_EQ(tab->getGrid()->getItemCount(), 0) << "the materials are gone";
    // Rolling from 100 down to 40 would look like a loss, so a new value below the shown one
    // starts again at 0.
    EXPECT_EQ(tab->getShownExp(), 0) << "40 is below the 100 shown";
    clearSounds();
    // The sound is delayed: still silent after 0.5 seconds, heard once by 1.2.
    passTime(0.5);
    EXPECT_TRUE(sounds().empty());
    passTime(0.7);
    EXPECT_EQ(sounds(), std::vector<std::string>{"Sound_Android/SacrificeSuc.ogg"});
    // Enough time for the figures to finish; they must stop exactly on level 20 and experience 40,
    // without overshooting.
    passTime(3);
    EXPECT_EQ(tab->getShownLevel(), 20);
    EXPECT_EQ(tab->getShownExp(), 40);
    EXPECT_EQ(tab->getLevelCaption()->getString(), "等级:20");
    EXPECT_EQ(tab->getExpCaption()->getString(), "经验:40");
    EXPECT_EQ(tab->getAnimationSprite()->numberOfRunningActions(), 0u) << "played once";
}

TEST_F(Sacrifice, SelectAllChecksNineMaterialsAtMost) {
    // Eleven materials against a limit of nine leave two unchecked, so the second "select all" has
    // something it must refuse.
    idle(kMain, 10, 0);
    for (int k = 0; k < 11; ++k)
        idle(ObjectID(47001, 20 + k), 1, 10);
    openTab();
    pickMain(kMain);
    EXPECT_EQ(tab->getGrid()->getItemCount(), 11);
    tab->selectedAll();
    EXPECT_EQ(tab->getMaterials().size(), 9u);
    EXPECT_EQ(tab->getGrid()->getCheckedCount(), 9);
    EXPECT_TRUE(tab->getSacrificeButton()->isEnabled());
    // Clears any earlier bubble, so the text found at the end comes from the second call.
    PopupMessageView::GetsharedInstance()->dismissAlertView();
    tab->selectedAll();
    EXPECT_EQ(tab->getMaterials().size(), 9u);
    EXPECT_NE(bubbleText().find("9"), std::string::npos) << "the grid's limit toast";
}

TEST_F(Sacrifice, TheRollUpStepIsAFifteenthWithAFloor) {
    // The step is a fifteenth of the distance but at least the given floor: 3000 gives 200, while
    // 100 gives 6 and is raised to 10. A target below the shown value, 0 against 50, also gives
    // the floor. In the last row the distance is 4,294,967,295, too large for a 32-bit int, so it
    // must be computed in a wider type to give 286,331,153.
    const struct {
        int target, shown, least, step;
    } cases[] = {
        {3000, 0, 10, 200}, {100, 0, 10, 10}, {14, 0, 1, 1},
        {30, 0, 1, 2},      {0, 50, 10, 10},  {2147483647, -2147483647 - 1, 10, 286331153},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WarSacrificeView::RollUpStep(c.target, c.shown, c.least), c.step) << c.target << " " << c.shown;
}

TEST_F(Sacrifice, ADestroyedTabStopsItsRollUpAndGetsNoAnswer) {
    mainAndMaterials();
    check(kFirst);
    tab->pressBtnSacrific();
    tab->pressBtnSelectWar(); // a pick list outlives the tab
    // The answer sets the roll-up and its sound timer going, so there is something left running
    // when the tab is destroyed.
    answer(4, [](CommandMessage& m) {
        m.WriteUByte(1);
        m.WriteInt(6);
        m.WriteInt(10);
        m.WriteInt(0);
        m.WriteInt(0);
        writeBeasts(m, {{kMain, {{5501, 30}, {5502, 900}, {5503, 1}, {5506, 50}}, {}, {}}});
    });
    // Well before the sound, which the roll-up test finds still silent after 0.5 seconds, so its
    // timer is pending when the tab goes.
    passTime(0.2);
    tab->removeFromParentAndCleanup(true);
    clearSounds();
    // A second answer arrives with the tab already gone; had it stayed registered, the call would
    // reach a destroyed object.
    answer(4, [](CommandMessage& m) {
        m.WriteUByte(1);
        m.WriteInt(6);
        m.WriteInt(0);
        m.WriteInt(0);
        m.WriteInt(0);
    });
    passTime(2);
    EXPECT_TRUE(sounds().empty()) << "the sound timer went with the tab";
    auto* list = dynamic_cast<PetSelectListView*>(screen(kTagPetSelectListView));
    ASSERT_NE(list, nullptr);
    PetIconSingleInfo info;
    info.objectId = kMain;
    list->selectedSingleData(info, 0);
    // The list was opened by the tab that no longer exists. Confirming a beast in it must not call
    // back into that tab; nothing is asserted afterwards, getting through is the check.
    list->btnSelectPress(nullptr);
    settle();
}

} // namespace
