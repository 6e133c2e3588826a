/*
 * Checks how update progress, update failures, a failed reconnect and chat links reach the
 * player's screen. Progress and errors are first stored by the controller and become visible at
 * the next schudleUpdates call, while chat links open their tip at once. The fixture keeps a
 * running scene whose children are searched for tips, and reads the shared alert and indicator
 * through small text helpers. Those two are singletons that carry over from one step to the next,
 * so tests restart or destroy them between cases.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "Engine/Array.h"
#include "Engine/Director.h"
#include "Engine/Scene.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/Modules/Login/CAutoLoginModule.h"
#include "GameFramework/GameClass/Modules/Storage/CEquipInfo.h"
#include "GameFramework/GameLayer/GameMainLayer/ChatLayer/ChatTipLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/IndicatorManager.h"
#include "Tests/GameFramework/GameClass/GamePlayer/GamePlayerTestSupport.h"

using namespace testing_support;

namespace {

class ShellAndUpdateTest : public ControllerTest {
protected:
    // Set by SetUp before each test body runs; chatTips() searches its direct children only.
    engine::Scene* scene = nullptr;
    void SetUp() override {
        ControllerTest::SetUp();
        scene = runCurrentScene();
    }
    // The texts of the strings file "Localizable" (one "key" = "value"; line each).
    void localize(const std::string& lines) {
        // The stream is a temporary, so the file is written and closed at the end of this
        // statement. Dropping the instance afterwards makes the next lookup read the new file.
        std::ofstream(assets->root() + "LocalPlist/Localizable") << lines;
        CCLocalizedString::DestoryIntance();
    }
    static std::string alertText() {
        CustomAlertLayer* alert = CustomAlertLayer::sharedInstance();
        // A marker stands in for a missing alert, so a test can expect "no alert" as plain text
        // and no null pointer is followed.
        return alert ? alert->getMessageLabel()->getString() : "(no alert)";
    }
    static std::string indicatorText() {
        IndicatorManager* indicator = CustomIndicator::sharedInstance()->getIndicator();
        return indicator && indicator->getTextLabel() ? indicator->getTextLabel()->getString() : "(no label)";
    }
    std::vector<ChatTipLayer*> chatTips() const {
        std::vector<ChatTipLayer*> tips;
        engine::Array* children = scene->getChildren();
        // Keeps the order of the scene's children, which lets tests index the tips in the order
        // they were opened.
        for (unsigned int i = 0; i < children->count(); ++i)
            if (auto* tip = dynamic_cast<ChatTipLayer*>(children->objectAtIndex(i))) tips.push_back(tip);
        return tips;
    }
};

TEST_F(ShellAndUpdateTest, DownloadProgressBecomesTheIndicatorsText) {
    CustomIndicator::sharedInstance()->StartRunningWithText("", false);
    // Only stores the numbers; the indicator's text changes in the tick, which also takes
    // isStartUpdate down.
    player->StartDownloadPackage(2, 5, 37.25f);
    player->schudleUpdates(kTick);
    EXPECT_FALSE(isStartUpdate.load());
    // 37.25 is exact in binary, so rounding it to one decimal is a tie that goes to the even
    // digit: 37.2, not 37.3.
    EXPECT_EQ(indicatorText(), "正在下载更新包 2/5 进度:37.2%");
}

TEST_F(ShellAndUpdateTest, ATranslatedProgressTextIsNeverUsedAsAFormat) {
    // The translation has the three expected placeholders and then %s and %n, which have no
    // arguments. Used as a printf format it would read a missing argument and write through
    // another. The three known placeholders must be filled, %% must become %, and the rest must
    // stay as plain text.
    localize("\"正在下载更新包 %d/%d 进度:%0.1f%%\" = \"Package %d of %d, %0.1f%% %s%n\";\n");
    CustomIndicator::sharedInstance()->StartRunningWithText("", false);
    player->StartDownloadPackage(1, 3, 50);
    player->schudleUpdates(kTick);
    EXPECT_EQ(indicatorText(), "Package 1 of 3, 50.0% %s%n");
}

TEST_F(ShellAndUpdateTest, AFailedUpdateStopsTheIndicatorAndShowsTheAlertOfItsCode) {
    const struct {
        int code;
        std::string alert;
    } cases[] = {{1, "更新失败!"}, {2, "更新失败,重新登陆!"}, {3, "(no alert)"}};
    for (const auto& c : cases) {
        // The alert is shared, so one left from the previous case would hide that code 3 shows
        // none.
        if (CustomAlertLayer* alert = CustomAlertLayer::sharedInstance()) alert->DestroyInstance();
        // Restarted for each case, so that a stopped indicator afterwards is the work of this
        // tick.
        CustomIndicator::sharedInstance()->StartRunningWithoutText();
        player->DownloadPackageError(c.code);
        player->schudleUpdates(kTick);
        EXPECT_FALSE(CustomIndicator::sharedInstance()->getIndicator()->isRunningIndicator()) << c.code;
        EXPECT_EQ(alertText(), c.alert) << c.code;
    }
}

TEST_F(ShellAndUpdateTest, AReconnectThatGivesUpShowsTheNetworkAlert) {
    // Starts the reconnect directly, without a lost connection. Each round waits 31 seconds and
    // then ticks 40 times, enough for the second mark to catch up and for later ticks to act.
    CAutoLoginModule::GetInstance()->StartAutoLogin();
    for (int attempt = 0; attempt < 2; ++attempt) {
        wait(31);
        for (int i = 0; i < 40; ++i)
            player->schudleUpdates(kTick);
    }
    EXPECT_EQ(alertText(), "网络断开,请重新登录!");
    EXPECT_EQ(countOf("StopProgressBar()"), 1);
}

TEST_F(ShellAndUpdateTest, ItemAndWarSoulLinksOpenAChatTipWithoutATag) {
    player->ChatTipOutPrivate("ShowInfo/20001");
    EXPECT_TRUE(chatTips().empty()); // two pieces only
    // ShowInfo takes the id from its second piece, here 20001. ShowPetInfo takes it from the first
    // number of its third piece, so "21601,9" gives 21601.
    player->ChatTipOutPrivate("ShowInfo/20001/(3,4)");
    player->ChatTipOutPrivate("ShowPetInfo/x/21601,9");
    const std::vector<ChatTipLayer*> tips = chatTips();
    ASSERT_EQ(tips.size(), 2u);
    EXPECT_EQ(tips[0]->GetGoodsID(), 20001);
    EXPECT_EQ(tips[0]->getZOrder(), 10);
    EXPECT_EQ(tips[0]->getTag(), -1);
    EXPECT_EQ(tips[1]->GetGoodsID(), 21601);
    // This id is not treated as equipment, so the tip carries no equipment data.
    EXPECT_EQ(tips[1]->GetEquipInfo(), nullptr);
    EXPECT_TRUE(player->isHideChatWindow);
    tips[0]->removeView();
    EXPECT_FALSE(player->isHideChatWindow);
}

TEST_F(ShellAndUpdateTest, AnEquipmentLinkCarriesItsLevelAndGems) {
    // The last piece reads as id 60001, level 7, gem count 2 and then that many gem ids.
    player->ChatTipOutPrivate("ShowPetInfo/x/60001,7,2,21111,21121");
    ASSERT_EQ(chatTips().size(), 1u);
    const CEquipInfo* equipment = chatTips()[0]->GetEquipInfo();
    ASSERT_NE(equipment, nullptr);
    EXPECT_EQ(equipment->GetEquipID(), 60001);
    EXPECT_EQ(equipment->GetLv(), 7);
    EXPECT_EQ(equipment->GetGemID(0), 21111);
    EXPECT_EQ(equipment->GetGemID(1), 21121);
    // Gems announced but missing: nothing is shown.
    player->ChatTipOutPrivate("ShowPetInfo/x/60001,7,3,21111");
    // The one tip counted here is still the first link's: a count of 3 followed by a single gem id
    // rejects the whole link.
    EXPECT_EQ(chatTips().size(), 1u);
}

} // namespace
