// The troop deployment screen: the cap from the lord and the war beast, the rows held to the troops at home and
// together to the cap, the colours that say a limit is reached, the refresh after troops move, and the deploy
// button writing only the instance of the climb screen that opened it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/LabelBMFont.h"
#include "Engine/SpriteFrame.h"
#include "Engine/SpriteFrameCache.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/Modules/Challenge/ChallengeDataModule.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameClass/Modules/Military/CCMilitaryAffairsManager.h"
#include "GameFramework/GameLayer/GameMainLayer/ChallengeView/ChallengeActionLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/ChallengeView/DeployArmyLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/ChallengeView/SkyCityActionView.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCSlider.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Tests/Support/CityScreenSession.h"
#include "Tests/Support/ShellRecorder.h"

namespace {

// Text colours the tests compare with: kText is the cap line below its limit, kCount a row's count
// below its maximum, and kRed either of them once the limit is reached.
const engine::Color3B kText(204, 205, 153);
const engine::Color3B kCount(230, 230, 180);
const engine::Color3B kRed(255, 0, 0);

// The troops at home are 60, 40, 50, 0 and 8, and the cap is 100. Rows 0 and 1 together fill the
// cap exactly, row 2 then has troops but no room, and row 3 has none at all, so both kinds of
// limit can be reached separately.
class DeployArmy : public testing_support::CityScreenSession {
protected:
    void SetUp() override {
        CityScreenSession::SetUp();
        for (const char* name : {"exp_sword.png", "exp_p1.png", "exp_p2.png", "exp_d1.png", "exp_d2.png",
                                 "headFrameLine.png"}) {
            engine::SpriteFrame* frame =
                engine::SpriteFrame::createWithTexture(nullptr, engine::Rect(0, 0, 20, 20));
            engine::SpriteFrameCache::shared()->addSpriteFrame(frame, name);
        }
        enter();
        hub = GeneralDataManage::GetIntance();
        troops = hub->GetMilitaryDataPointer();
        // The fraction is there to show truncation: 90.9 counts as 90, and the bonus of 10 from
        // property 5237 makes the cap 100.
        hub->GetLordDataManagePointer()->SetPlayerProperty(OperateType_Set, 5212, 90.9);
        set(5237, 10);
        home({60, 40, 50, 0, 8});
    }
    // Replaces the counts instead of adding to them, so a test can call it again in mid-run. Row i
    // is troop class 5102 + i. The list must hold at least five numbers, because it is indexed
    // without a check.
    void home(const std::vector<int>& counts) {
        for (int i = 0; i < 5; ++i)
            troops->AddArmsPower(5102 + i, counts[static_cast<std::size_t>(i)], ArmsType_Home, OperateType_Set);
    }
    DeployArmyLayer* openDeploy() {
        DeployArmyLayer* layer = DeployArmyLayer::create();
        addScreen(layer, kTagDeployArmyLayer);
        settle();
        return layer;
    }
    static void plus(DeployArmyLayer* d, int row, int times = 1) {
        for (int k = 0; k < times; ++k) d->plusButtonCallBack(d->getPlusButton(row));
    }
    // Setting the value is followed by an explicit call of the touch callback, as the screen would
    // get it from a finger; the limits and labels are checked after that callback.
    static void drag(DeployArmyLayer* d, int row, double value) {
        d->getSlider(row)->setValue(value);
        d->sliderTouchedCallBack(d->getSlider(row));
    }
    // The text has the form chosen/at home, for example "5/80".
    static std::string count(DeployArmyLayer* d, int row) { return d->getCountLabel(row)->getString(); }

    GeneralDataManage* hub = nullptr;
    CCMilitaryAffairsManager* troops = nullptr;
};

TEST_F(DeployArmy, TheScreenShowsTheCapAndEachRowOfTheTroopsAtHome) {
    DeployArmyLayer* d = openDeploy();
    EXPECT_EQ(screen(kTagDeployArmyLayer), d);
    EXPECT_EQ(d->getZOrder(), 2);
    // 90.9 is cut to 90 before the 10 is added.
    EXPECT_EQ(d->getDeployCap(), 100) << "the lord's cap truncated plus the war beast's bonus";
    EXPECT_EQ(d->getCapLabel()->getString(), "最大派兵:100");
    const std::vector<std::string> counts = {"0/60", "0/40", "0/50", "0/0", "0/8"};
    for (int row = 0; row < 5; ++row) {
        EXPECT_EQ(count(d, row), counts[static_cast<std::size_t>(row)]);
        EXPECT_TRUE(d->getCountLabel(row)->getColor() == kCount);
        EXPECT_EQ(d->getSlider(row)->getMaximum(), troops->GetArmsCountByClass(5102 + row, ArmsType_Home));
    }
    EXPECT_EQ(d->getClassLabel(0)->getString(), "军队上限:60");
}

TEST_F(DeployArmy, RowsAreHeldToTheirTroopsAndTogetherToTheCap) {
    DeployArmyLayer* d = openDeploy();
    // Pressing plus on the empty row changes no number, but 0 of 0 already equals the maximum, so
    // the count turns red.
    plus(d, 3);
    EXPECT_EQ(count(d, 3), "0/0");
    EXPECT_TRUE(d->getCountLabel(3)->getColor() == kRed) << "a row with no troops is at its maximum";
    EXPECT_EQ(d->getDeployed(3), 0);

    drag(d, 0, 60);
    EXPECT_TRUE(d->getCountLabel(0)->getColor() == kRed);
    // 60 + 40 reaches the cap of 100, which turns the cap line red. The next plus on row 2 must
    // therefore leave it at 0 although 50 troops are at home.
    drag(d, 1, 40);
    EXPECT_TRUE(d->getCapLabel()->getColor() == kRed);
    plus(d, 2);
    EXPECT_EQ(count(d, 2), "0/50") << "nothing is left under the cap";
    EXPECT_EQ(d->getDeployed(2), 0);
    EXPECT_TRUE(d->getCapLabel()->getColor() == kRed);

    d->minusButtonCallBack(d->getMinusButton(2));
    // The row is already at 0 and 100 troops are still chosen, yet the cap line goes back to its
    // normal colour. The colour follows the press, not a new sum.
    EXPECT_TRUE(d->getCapLabel()->getColor() == kText) << "minus always resets the cap colour";
    EXPECT_EQ(d->getDeployed(2), 0);
    // The three sounds are the two plus presses and the one minus; the two drags in between add
    // none.
    EXPECT_EQ(sounds(), (std::vector<std::string>{"Sound_Android/click.ogg", "Sound_Android/click.ogg",
                                                  "Sound_Android/click.ogg"}))
        << "drags play nothing";
}

TEST_F(DeployArmy, AFractionalDragCountsItsWholePartEverywhere) {
    DeployArmyLayer* d = openDeploy();
    drag(d, 4, 3.7);
    EXPECT_EQ(count(d, 4), "3/8");
    EXPECT_EQ(d->getDeployed(4), 3);
    drag(d, 0, 60);
    drag(d, 1, 40);
    // The cap leaves 100 - 60 - 3 = 37 for row 1. If the raw 3.7 of row 4 were counted, only 36.3
    // would be left.
    EXPECT_EQ(d->getSlider(1)->getValue(), 37) << "the cap less the whole parts of the others";
    d->deployArmyButtonCallBack(d->getDeployButton());
    std::vector<int> stored;
    for (const Single& s : ChallengeDataModule::GetsharedInstance()->GetDeployArmy()) stored.push_back(s.count);
    // Stored in row order with whole numbers, and 60 + 37 + 3 uses the cap exactly.
    EXPECT_EQ(stored, (std::vector<int>{60, 37, 0, 0, 3}));
}

TEST_F(DeployArmy, UpdateRewritesTheTextsButKeepsTheSliders) {
    DeployArmyLayer* d = openDeploy();
    drag(d, 0, 5);
    home({80, 40, 50, 0, 8});
    set(5237, 30);
    // Home troops of row 0 rise from 60 to 80 and the bonus from 10 to 30, so the cap text becomes
    // 90 + 30 = 120. The slider keeps the maximum of 60 it was opened with, so text and slider
    // differ until the screen is opened again.
    d->update();
    EXPECT_EQ(count(d, 0), "5/80");
    EXPECT_EQ(d->getClassLabel(0)->getString(), "军队上限:80");
    EXPECT_EQ(d->getCapLabel()->getString(), "最大派兵:120");
    EXPECT_EQ(d->getSlider(0)->getMaximum(), 60);
    EXPECT_EQ(d->getSlider(0)->getValue(), 5);
}

TEST_F(DeployArmy, DeployingWritesOnlyTheInstanceOfTheOpenerAndSendsNothing) {
    const struct {
        bool skyCity;
    } cases[] = {{false}, {true}};
    for (const auto& c : cases) {
        // Both instances and both call lists are emptied for each case, because they are shared
        // and the first case would otherwise leave its army and its call for the second.
        ChallengeDataModule::GetsharedInstance()->ClearDeployArmy();
        ChallengeDataModule::GetPetsharedInstance()->ClearDeployArmy();
        ChallengeActionLayer::GetsharedInstance()->clearCalls();
        SkyCityActionView::GetsharedInstance()->clearCalls();
        DeployArmyLayer* d = openDeploy();
        // Despite its name this call tells the screen who opened it. It has to come before the
        // deploy button is pressed; without it the army goes to the climb screen's instance.
        if (c.skyCity) d->getComeWithSkyCityOrChallenge(1);
        plus(d, 0, 2);
        testing_support::ShellRecorder::clear();
        d->deployArmyButtonCallBack(d->getDeployButton());
        settle();
        const ChallengeDataModule* written =
            c.skyCity ? ChallengeDataModule::GetPetsharedInstance() : ChallengeDataModule::GetsharedInstance();
        const ChallengeDataModule* other =
            c.skyCity ? ChallengeDataModule::GetsharedInstance() : ChallengeDataModule::GetPetsharedInstance();
        // All five rows are stored, including those left at 0. The size is asserted first because
        // the next line indexes the vector.
        ASSERT_EQ(written->GetDeployArmy().size(), 5u);
        EXPECT_EQ(written->GetDeployArmy()[0].count, 2);
        EXPECT_TRUE(other->GetDeployArmy().empty());
        // Only the opener is told: one call on the climb screen, or ResetTroopsData on the sky
        // city view, and nothing on the other.
        EXPECT_EQ(ChallengeActionLayer::GetsharedInstance()->calls().size(), c.skyCity ? 0u : 1u);
        EXPECT_EQ(SkyCityActionView::GetsharedInstance()->calls(),
                  c.skyCity ? std::vector<std::string>{"ResetTroopsData"} : std::vector<std::string>{});
        EXPECT_TRUE(testing_support::sentCommands().empty());
        EXPECT_EQ(screen(kTagDeployArmyLayer), nullptr) << "the screen slides out and closes";
    }
}

TEST_F(DeployArmy, ClosingStoresNothing) {
    // Row 0 is stored as 7 and then changed on the screen. If closing saved the screen's numbers,
    // the 7 would be replaced.
    ChallengeDataModule::GetsharedInstance()->SetDeployArmy({{0, 7}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
    DeployArmyLayer* d = openDeploy();
    plus(d, 0);
    d->removeView();
    settle();
    EXPECT_EQ(screen(kTagDeployArmyLayer), nullptr);
    EXPECT_EQ(ChallengeDataModule::GetsharedInstance()->GetDeployArmy()[0].count, 7);
}

} // namespace
