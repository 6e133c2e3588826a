// The welfare tab: the level's bonus and welfare texts, the claim against the contribution it needs, the
// claim's answers (the welfare granted here, the countdown to the end of the server's day), a claimed state
// on opening, the countdown driven by the layer manager's second, and its roll-over asking the member state
// again. The time zone is UTC for the countdown.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "Engine/LabelBMFont.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/DataManage/TaskDataProvideModule.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceWelfareLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "Tests/GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceScreenFixture.h"

using namespace alliance_screen_testing;

namespace {

// Runs the alliance window's welfare tab against a scripted game server. The fixture replaces the
// alliance level table with one whose welfare values are known, fixes the time zone, joins an
// alliance and opens the window on the tab. The tests then press the claim button, deliver the
// server's answer and read the result from the tab's labels, the player's money and goods, and the
// alliance cache. The countdown tests also move the server's clock and step the layer manager by
// hand, because the manager's update is what advances the countdown.
constexpr int kWelfareGoods = 20001;
constexpr int kWelfareMoney = 300;
constexpr int kCost = 50;

class WelfareTab : public AllianceScreenSession {
protected:
    // The base tables are kept except the alliance level table, which is rebuilt in place from the
    // same level rows with a welfare of 300 money and one item 20001 and a production bonus of 5.
    // The values in a row must follow the order of the column names: for level 3 the sixth value,
    // 5, is RAddRate and the eighth, the row's cost, is CntrCost.
    std::vector<assetbuilder::ConfigTable> extraTables() const override {
        std::vector<assetbuilder::ConfigTable> tables = AllianceScreenSession::extraTables();
        for (assetbuilder::ConfigTable& table : tables) {
            if (table.name() != "L_AllianceLevelData") continue;
            table = assetbuilder::ConfigTable("L_AllianceLevelData",
                                              "AllianceLevel Construction WelfareCC WelfareGE WFProperty RAddRate "
                                              "MMax CntrCost TradeCityNum Dispatch LordRank",
                                              "AllianceLevel");
            for (const alliance_testing::LevelRow& row : alliance_testing::kLevels)
                table.row({row.level, row.construction, kWelfareMoney, 0, kWelfareGoods, 5, row.members, row.cost, 0,
                           0, row.lordRank});
        }
        return tables;
    }
    void SetUp() override {
        // The old zone is copied into a string because the pointer from getenv may no longer be
        // valid after setenv. The new zone is set before the base set-up, so that the session
        // already starts in UTC.
        if (const char* zone = std::getenv("TZ")) previousZone = zone, hadZone = true;
        setenv("TZ", "UTC", 1);
        tzset();
        AllianceScreenSession::SetUp();
    }
    void TearDown() override {
        AllianceScreenSession::TearDown();
        // A TZ that was not set before is removed again and not left as an empty string, since the
        // two can mean different zones to the C library. The second tzset makes the restored zone
        // take effect for later tests in the same process.
        if (hadZone)
            setenv("TZ", previousZone.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

    // The own alliance at level 3 (a claim costs 50) with the player's contribution and welfare state; the
    // window open on the welfare tab.
    AllianceWelfareLayer* open(int cntr, int welfareState) {
        Alliance a;
        a.cntr = cntr;
        join(a);
        // The answer in `join` carries a fixed 1 in the welfare field, so the wanted state is
        // written straight into the cache, before the window is created and reads it.
        cache->mMemberState.mState.mWelfareState = welfareState;
        window = openWindow();
        warRecord(0, 0, 0);
        window->showTab(AllianceLayer::Tab_Welfare);
        // Requests made while opening are dropped, so a test sees just those its own presses
        // cause.
        clearSent();
        return window->getWelfareLayer();
    }
    static std::string timeShown(AllianceWelfareLayer* tab) { return tab->getCountdownLabel()->getString(); }

    AllianceLayer* window = nullptr;
    bool hadZone = false;
    std::string previousZone;
};

// The 5% in each of the four bonus lines is the table's RAddRate, and 30/50 is the player's
// contribution against the CntrCost of level 3. The money line takes its name from goods id 5005
// and its +300 from WelfareCC.
TEST_F(WelfareTab, TheTextsShowTheLevelsBonusTheWelfareAndTheContribution) {
    AllianceWelfareLayer* tab = open(30, 0);
    ASSERT_NE(tab, nullptr);
    const char* const bonus[] = {"铁矿产量+5%", "石矿产量+5%", "木材产量+5%", "粮食产量+5%"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(tab->getBonusLabel(i)->getString(), bonus[i]);
    EXPECT_EQ(tab->getContributionLabel()->getString(), "当前贡献/领取联盟福利所需贡献:30/50");
    LocalDataManage* local = LocalDataManage::GetIntance();
    EXPECT_EQ(tab->getGoodsText()->getString(),
              local->GetGoodsName(kWelfareGoods) + "\n" + local->GetGoodsDescribe(kWelfareGoods));
    EXPECT_EQ(tab->getMoneyText()->getString(),
              local->GetGoodsName(5005) + " +300\n" + local->GetGoodsDescribe(5005));
    EXPECT_TRUE(tab->getClaimButton()->isEnabled());
    EXPECT_FALSE(tab->getCountdownCaption()->isVisible());
    EXPECT_FALSE(tab->getCountdownLabel()->isVisible());
}

// Checks both sides of the limit: 49 is refused on the client with no request, while exactly 50 is
// enough and sends the claim.
TEST_F(WelfareTab, TooLittleContributionIsRefusedAndEnoughSendsTheClaim) {
    AllianceWelfareLayer* tab = open(kCost - 1, 0);
    tab->pressBTNGetWelfare(nullptr);
    EXPECT_EQ(alertText(), "当前联盟贡献不足,需要贡献更多的资源.");
    EXPECT_TRUE(sent().empty());
    closeAlert();
    window->pressBTNClose(nullptr);
    settle();

    // The second half needs another contribution, so the cached alliance is forgotten before
    // `open` joins again with 50.
    forgetAlliance();
    tab = open(kCost, 0);
    tab->pressBTNGetWelfare(nullptr);
    const SentCommand claim = only(testing_support::sentCommands());
    EXPECT_EQ(claim.name(), "4108/109");
    EXPECT_EQ(claim.body, testing_support::bodyOf(u32s({kSelf, kAID, 3})));
    EXPECT_TRUE(busy());
    // The tab now waits in the cache for the answer.
    EXPECT_EQ(cache->mDelegate, tab);
}

TEST_F(WelfareTab, AClaimGrantsTheWelfareHereAndCountsDownToTheEndOfTheServersDay) {
    AllianceWelfareLayer* tab = open(80, 0);
    TaskDataProvideModule* money = hub->GetTaskDataProvideModulePointer();
    const float before = money->GetMoney(0);
    const int goods = hub->GetPlayStorageDataPointer()->GetGoodCount(kWelfareGoods);
    tab->pressBTNGetWelfare(nullptr);
    answer(110, failed(3, u32s({kSelf, kAID})));
    EXPECT_EQ(alertText(), "领取联盟福利失败!");
    EXPECT_FALSE(busy());
    EXPECT_TRUE(tab->getClaimButton()->isEnabled());
    EXPECT_FALSE(tab->isCountingDown());
    closeAlert();

    tab->pressBTNGetWelfare(nullptr);
    answer(110, withResult(1, u32s({kSelf, kAID})));
    EXPECT_EQ(alertText(), "成功领取联盟福利!");
    EXPECT_EQ(money->GetMoney(0), before + kWelfareMoney);
    EXPECT_EQ(hub->GetPlayStorageDataPointer()->GetGoodCount(kWelfareGoods), goods + 1);
    EXPECT_FALSE(tab->getClaimButton()->isEnabled());
    // The claim costs 50, so the 80 held at the start has become 30.
    EXPECT_EQ(tab->getContributionLabel()->getString(), "当前贡献/领取联盟福利所需贡献:30/50");
    ASSERT_TRUE(tab->isCountingDown());
    EXPECT_TRUE(tab->getCountdownLabel()->isVisible());
    EXPECT_TRUE(tab->getCountdownCaption()->isVisible());
    ASSERT_NE(tab->getTarget(), nullptr);
    EXPECT_EQ(tab->getTarget()->time(), 1394063999L) << "2014-03-05 23:59:59";
    closeAlert();

    // The handler is called directly because the button is disabled by now. The 30 left would also
    // be too little for a claim, so this alert shows that the claimed state is tested before the
    // contribution.
    tab->pressBTNGetWelfare(nullptr);
    EXPECT_EQ(alertText(), "今天的联盟福利已经领取过.");
}

// Every result but 1 refuses the claim, whatever its error byte: the refusal's alert, the indicator stopped and
// nothing granted or spent; the grant then gives the money and the item once and spends the contribution.
TEST_F(WelfareTab, EveryResultButOneRefusesTheClaimAndOnlyTheGrantPaysOut) {
    AllianceWelfareLayer* tab = open(80, 0);
    TaskDataProvideModule* money = hub->GetTaskDataProvideModulePointer();
    CStorageDataManage* storage = hub->GetPlayStorageDataPointer();
    const float before = money->GetMoney(0);
    const int goods = storage->GetGoodCount(kWelfareGoods);
    for (const Refusal& r : std::vector<Refusal>{{0, 3}, {0, 0}, {2, 0}, {2, 5}, {255, 255}}) {
        SCOPED_TRACE(r.name());
        refuseRequest([&] { tap(tab->getClaimButton()); }, "4108/109", 110, r, u32s({kSelf, kAID}),
                      "领取联盟福利失败!");
        // A failed ASSERT in the helper leaves only the helper, so the test has to stop itself
        // here.
        if (HasFatalFailure()) return;
        EXPECT_EQ(money->GetMoney(0), before);
        EXPECT_EQ(storage->GetGoodCount(kWelfareGoods), goods);
        EXPECT_EQ(cache->mMemberState.mState.mCntr, 80);
        EXPECT_EQ(cache->mMemberState.mState.mWelfareState, 0);
        EXPECT_EQ(tab->getContributionLabel()->getString(), "当前贡献/领取联盟福利所需贡献:80/50");
        EXPECT_TRUE(tab->getClaimButton()->isEnabled());
        EXPECT_FALSE(tab->isCountingDown());
        EXPECT_FALSE(tab->getCountdownLabel()->isVisible());
        closeAlert();
        settle();
    }
    clearSent();
    tap(tab->getClaimButton());
    ASSERT_EQ(sent(), std::vector<std::string>{"4108/109"});
    answer(110, withResult(1, u32s({kSelf, kAID})));
    EXPECT_EQ(alertText(), "成功领取联盟福利!");
    EXPECT_FALSE(busy());
    EXPECT_EQ(money->GetMoney(0), before + kWelfareMoney);
    EXPECT_EQ(storage->GetGoodCount(kWelfareGoods), goods + 1);
    EXPECT_EQ(cache->mMemberState.mState.mCntr, 80 - kCost);
    EXPECT_EQ(cache->mMemberState.mState.mWelfareState, AllianceWelfareLayer::kClaimedState);
    EXPECT_FALSE(tab->getClaimButton()->isEnabled());
    EXPECT_TRUE(tab->isCountingDown());
}

// Opening with an already claimed state must start the countdown without any claim being made.
TEST_F(WelfareTab, AClaimedStateStartsTheCountdownWhichRunsUnderAnotherTabAndRollsOver) {
    AllianceWelfareLayer* tab = open(80, AllianceWelfareLayer::kClaimedState);
    EXPECT_FALSE(tab->getClaimButton()->isEnabled());
    ASSERT_TRUE(tab->isCountingDown());
    window->showTab(AllianceLayer::Tab_Info);
    // The update goes through the layer manager while the info tab is shown, so the countdown must
    // not depend on its own tab being visible.
    GeneralLayerManager::getInstance()->Update();
    const long left = tab->getTarget()->time() - hub->GetRemoteSystemTime()->time();
    // From 10:00:00 to 23:59:59 is 50399 seconds and the bound is 50340, which leaves room for up
    // to 58 seconds of server time passing during the set-up.
    EXPECT_GT(left, 13 * 3600 + 59 * 60) << "from the server's 10:00 to 23:59:59";
    EXPECT_EQ(timeShown(tab), ConvertSecondToTime(static_cast<int>(left)));

    // The clock is put exactly on the target, so zero seconds are left and the next update ends
    // the countdown.
    hub->SetRemoteSystemTime("2014-03-05 23:59:59");
    clearSent();
    GeneralLayerManager::getInstance()->Update();
    EXPECT_FALSE(tab->isCountingDown());
    EXPECT_FALSE(tab->getCountdownLabel()->isVisible());
    EXPECT_TRUE(tab->getCountdownCaption()->isVisible()) << "the caption is kept";
    const SentCommand state = only(testing_support::sentCommands());
    EXPECT_EQ(state.name(), "4108/25");
    EXPECT_EQ(state.body, testing_support::bodyOf(u32s({kSelf, kAID})));
    EXPECT_TRUE(busy());

    // The server still reports the welfare as claimed. The clock was just set to the end of the
    // day, so a countdown to that same moment would have nothing left to run.
    answer(26, withResult(1, u32s({kSelf, kAID, 80, AllianceWelfareLayer::kClaimedState})));
    EXPECT_FALSE(busy());
    EXPECT_FALSE(tab->getClaimButton()->isEnabled());
    EXPECT_FALSE(tab->isCountingDown()) << "still claimed: no new countdown";

    // The cached member state is dropped before the reload, and the answer with state 0 then makes
    // the button usable again.
    cache->ClearAMState();
    tab->ReloadView();
    answer(26, withResult(1, u32s({kSelf, kAID, 80, 0})));
    EXPECT_TRUE(tab->getClaimButton()->isEnabled());
}

} // namespace
