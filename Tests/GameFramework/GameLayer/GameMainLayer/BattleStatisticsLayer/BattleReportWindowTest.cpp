// The battle report window's frame and its army detail popup: opening off-screen, touch priorities, the head
// buttons (only the own head opens the popup, refilled in place), the popup's values and its hold on the
// report's scrolling, closing over the mailbox, and the records the window owns.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Array.h"
#include "Engine/Director.h"
#include "Engine/NodeDump.h"
#include "Engine/Scene.h"
#include "Engine/ScrollView.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/Modules/Alliance/CAllianceInfoDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfoQueueDataManage.h"
#include "GameFramework/GameClass/Modules/Military/CBattleResult.h"
#include "GameFramework/GameClass/Modules/Military/CCMilitaryAffairsManager.h"
#include "GameFramework/GameLayer/GameMainLayer/BattleStatisticsLayer/BattleStatisticsLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/BattleStatisticsLayer/PlayerAttackDefendInfo.h"
#include "GameFramework/GameLayer/GameMainLayer/EmailLayer/EmailLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Tests/Support/CityScreenSession.h"

namespace {

constexpr int kOwnId = 777;
// The same id as the row in the army table below, which makes it a known monster to the game data.
constexpr int kMonster = 14001;

// Opens the window over an entered city without filling it from a battle. The tests set the column
// ids, delegates and records they need by hand.
class BattleReportWindow : public testing_support::CityScreenSession {
protected:
    std::vector<assetbuilder::ConfigTable> extraTables() const override {
        assetbuilder::ConfigTable armies(
            "L_ArmyList", "armyID armyType armyLevel Time Attack Recovery armycount money exp probalility");
        armies.row({kMonster, 0, 1, 900, 1, 1, 1, 200, 20, 0});
        return {armies};
    }

    void SetUp() override {
        CityScreenSession::SetUp();
        // Two of the five army classes get a level, 1 and 2; the others stay at level 0, so the
        // popup has both real totals and zeros to show.
        research(5102, 11101, 1);
        research(5103, 11101, 2);
        enter();
        // The own id is set after entering, and again wherever a test enters anew, because the
        // head buttons compare a column's id with it.
        hub->SetPlayID(kOwnId);
        troops = hub->GetMilitaryDataPointer();
    }

    BattleStatisticsLayer* openReport(int z = 8) {
        BattleStatisticsLayer* report = BattleStatisticsLayer::create();
        GeneralLayerManager::getInstance()->AddLayerToCurScene(report, z, kTagBattleStatisticsLayer);
        settle();
        return report;
    }
    // Null when the popup is not open, which the tests use to tell that it did not open or has
    // closed.
    static PlayerAttackDefendInfo* popup() {
        return dynamic_cast<PlayerAttackDefendInfo*>(screen(kTagPlayerAttackDefendInfo));
    }
    // Counts the scene's direct children with the tag. screen() hands back a single layer and
    // could not reveal a second popup.
    static int count(int tag) {
        int n = 0;
        for (engine::Object* child : *GeneralLayerManager::getInstance()->getCurrScene()->getChildren())
            n += static_cast<engine::Node*>(child)->getTag() == tag;
        return n;
    }
    // Fails the running test if the handler is not registered for touches; the 0 returned then is
    // only a placeholder.
    static int priorityOf(engine::TouchDelegate* handler, bool* swallows = nullptr) {
        int priority = 0;
        bool swallow = false;
        EXPECT_TRUE(engine::Director::shared()->getTouchDispatcher()->findTargeted(handler, &priority, &swallow));
        if (swallows) *swallows = swallow;
        return priority;
    }
    // Buttons do not register for touches themselves. The menu around them does, so its priority
    // is the one to look at.
    static CCMenuManage* menuOf(engine::Node* item) { return dynamic_cast<CCMenuManage*>(item->getParent()); }

    CCMilitaryAffairsManager* troops = nullptr;
};

TEST_F(BattleReportWindow, OpensOffScreenSlidesInAndSwallowsAheadOfWhatLiesBelow) {
    BattleStatisticsLayer* report = BattleStatisticsLayer::create();
    const engine::Size win = engine::Director::shared()->getWinSize();
    // Checked before the layer joins the scene: it starts a full screen width to the left, already
    // at its final height.
    EXPECT_EQ(report->getPosition(), engine::Point(-win.width, win.height / 2));
    EXPECT_EQ(report->getContentSize(), engine::Size(480, 320));
    GeneralLayerManager::getInstance()->AddLayerToCurScene(report, 8, kTagBattleStatisticsLayer);
    passTime(1);
    EXPECT_EQ(report->getPosition(), engine::Point(win.width / 2, win.height / 2)) << "slid to the centre";

    bool swallows = false;
    // The window swallows at -129, so its own scroll view and menus have to register one step
    // ahead, at -130, or their touches would never reach them.
    EXPECT_EQ(priorityOf(report, &swallows), -129);
    EXPECT_TRUE(swallows);
    // Every touch is claimed, wherever it lies; the touch and the event are not even needed.
    EXPECT_TRUE(report->ccTouchBegan(nullptr, nullptr));
    EXPECT_EQ(priorityOf(report->getReportScrollView()), -130);
    EXPECT_EQ(priorityOf(menuOf(report->getHeadButton(0))), -130);
    EXPECT_EQ(priorityOf(menuOf(report->getCloseButton())), -130);
    EXPECT_EQ(report->getReportScrollView()->getViewSize(), engine::Size(460, 232)) << "content scale 2";
    // The content is 330 high in a view of 232, so an offset of -98 shows its upper end; an offset
    // of 0 would show the bottom.
    EXPECT_EQ(report->getReportScrollView()->getContentOffset(), engine::Point(0, 232 - 330)) << "at its top";
    for (int column = 0; column < 2; ++column) {
        EXPECT_EQ(report->getHeadButton(column)->getContentSize(), engine::Size(50, 50));
        // Id 0 means that nobody has been drawn in the column yet.
        EXPECT_EQ(report->getColumnPlayerId(column), 0);
    }
    EXPECT_EQ(report->getPageIndex(), -1);
    EXPECT_NE(engine::NodeDump::dump(report).find("战斗统计"), std::string::npos);
}

TEST_F(BattleReportWindow, OnlyTheOwnHeadOpensTheArmyDetailWithTheOwnTotals) {
    BattleStatisticsLayer* report = openReport();
    // Three ids that are not the own one, each of them put into column 1 by hand.
    const struct {
        const char* what;
        int id;
    } others[] = {{"a monster", kMonster}, {"another player", 1000123}, {"nobody drawn yet", 0}};
    for (const auto& c : others) {
        report->setColumnPlayerId(1, c.id);
        clearSounds();
        report->btnHeadPress(report->getHeadButton(1));
        // The click is heard even when the press opens nothing.
        EXPECT_EQ(sounds(), std::vector<std::string>{"Sound_Android/click.ogg"}) << c.what;
        EXPECT_EQ(popup(), nullptr) << c.what;
    }

    report->setColumnPlayerId(0, kOwnId);
    report->btnHeadPress(report->getHeadButton(0));
    PlayerAttackDefendInfo* shown = popup();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getZOrder(), 99);
    // Label i belongs to class 5102 + i, so the five rows cover 5102 to 5106. The expected texts
    // come from the same totals the game computes.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(shown->getAttackLabel(i)->getString(),
                  std::to_string(troops->AllPowerTogether(PowerType_Attack, 5102 + i)))
            << i;
        EXPECT_EQ(shown->getDefenceLabel(i)->getString(),
                  std::to_string(troops->AllPowerTogether(PowerType_Defence, 5102 + i)))
            << i;
    }
    // Makes sure the comparison above was not merely zero against zero for the researched class.
    EXPECT_GT(troops->AllPowerTogether(PowerType_Attack, 5102), 0);
    // Row 2 is class 5104, which has not been researched at this point.
    EXPECT_EQ(shown->getAttackLabel(2)->getString(), "0") << "class level 0";
    EXPECT_EQ(shown->getDefenceLabel(2)->getString(), "0") << "class level 0";

    // A second press refills the open popup with the latest totals.
    research(5104, 11101, 1);
    // Entering again replaces the session's objects, so the own id, the report and the troops
    // pointer are all set anew before they are used.
    enter();
    hub->SetPlayID(kOwnId);
    report = openReport();
    report->setColumnPlayerId(0, kOwnId);
    troops = hub->GetMilitaryDataPointer();
    report->btnHeadPress(report->getHeadButton(0));
    // The popup is already open on this press, so its labels are refilled and no second layer is
    // added.
    report->btnHeadPress(report->getHeadButton(0));
    EXPECT_EQ(count(kTagPlayerAttackDefendInfo), 1);
    EXPECT_EQ(popup()->getAttackLabel(2)->getString(),
              std::to_string(troops->AllPowerTogether(PowerType_Attack, 5104)));
}

TEST_F(BattleReportWindow, ThePopupWritesFullDecimalsAndHoldsTheReportsScrolling) {
    BattleStatisticsLayer* report = openReport();
    // Added directly rather than through a head button, so it still shows the texts it was created
    // with, "1111" and "222".
    GeneralLayerManager::getInstance()->AddLayerToCurScene(PlayerAttackDefendInfo::create(), 99,
                                                           kTagPlayerAttackDefendInfo);
    settle();
    PlayerAttackDefendInfo* shown = popup();
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(report->getReportScrollView()->isTouchEnabled()) << "no scrolling under the popup";
    EXPECT_EQ(shown->getAttackLabel(0)->getString(), "1111");
    EXPECT_EQ(shown->getDefenceLabel(0)->getString(), "222");

    // Zero, a negative number and the largest int are written digit for digit. 123456 stays
    // "123456" here, while the report itself shortens it to "123K".
    const int attack[5] = {123456, 0, -5, 99999, 2147483647};
    const int defence[5] = {1, 22, 333, 4444, 1000000};
    shown->SetArmyInfoAttackDefend(attack, defence);
    const char* attackShown[5] = {"123456", "0", "-5", "99999", "2147483647"};
    const char* defenceShown[5] = {"1", "22", "333", "4444", "1000000"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(shown->getAttackLabel(i)->getString(), attackShown[i]) << i;
        EXPECT_EQ(shown->getDefenceLabel(i)->getString(), defenceShown[i]) << i;
    }
    shown->SetArmyInfoAttackDefend(nullptr, defence);
    shown->SetArmyInfoAttackDefend(attack, nullptr);
    EXPECT_EQ(shown->getAttackLabel(0)->getString(), "123456") << "a null array changes nothing";

    bool swallows = false;
    // The popup's layer stands at -128, behind the report's -129, so it cannot keep touches from
    // the report by priority alone. That is why it switches the report's scrolling off while it is
    // open.
    EXPECT_EQ(priorityOf(shown, &swallows), -128);
    EXPECT_TRUE(swallows);
    // The popup's buttons go ahead of the report's menus at -130, otherwise the report would take
    // their touches.
    EXPECT_EQ(priorityOf(menuOf(shown->getOkButton())), -131);
    EXPECT_EQ(priorityOf(menuOf(shown->getCloseButton())), -131);
    EXPECT_EQ(menuOf(shown->getCloseButton())->getZOrder(), 3);
    const std::string dump = engine::NodeDump::dump(shown);
    for (const char* text : {"军队详情", "军队", "攻击", "防御", "确定"})
        EXPECT_NE(dump.find(text), std::string::npos) << text;

    const struct {
        const char* what;
        bool ok;
    } buttons[] = {{"OK", true}, {"close", false}};
    for (const auto& c : buttons) {
        // The first round uses the popup already open; the second needs a new one, because OK has
        // closed it.
        if (!popup()) {
            GeneralLayerManager::getInstance()->AddLayerToCurScene(PlayerAttackDefendInfo::create(), 99,
                                                                   kTagPlayerAttackDefendInfo);
            settle();
        }
        clearSounds();
        tap(c.ok ? popup()->getOkButton() : popup()->getCloseButton());
        settle();
        EXPECT_EQ(popup(), nullptr) << c.what;
        // Both ways out must hand the scrolling back, or the report would stay fixed after the
        // popup is gone.
        EXPECT_TRUE(report->getReportScrollView()->isTouchEnabled()) << c.what;
        EXPECT_EQ(sounds(), std::vector<std::string>{"Sound_Android/click.ogg"}) << c.what;
    }
}

TEST_F(BattleReportWindow, ClosingGivesTheMailboxItsTouchesBackAndRemovesTheWindow) {
    EmailLayer* mail = EmailLayer::create();
    GeneralLayerManager::getInstance()->AddLayerToCurScene(mail, 2, kTagEmailLayer);
    // The mailbox waits for its totals under the busy indicator; their answer would end it.
    CustomIndicator::sharedInstance()->StopRunning();
    // Puts the mailbox into the state it has under an open report, so that the close button has
    // something to restore.
    mail->setCurrentLayerTouchEnable(false);
    BattleStatisticsLayer* report = openReport();
    // Gives the window time to slide in before its close button is tapped.
    passTime(1);
    clearSounds();
    tap(report->getCloseButton());
    EXPECT_TRUE(mail->isCurrentLayerTouchEnabled());
    EXPECT_EQ(sounds(), std::vector<std::string>{"Sound_Android/click.ogg"});
    // The window leaves by sliding out, so it is looked for only after that time has passed.
    passTime(1);
    EXPECT_EQ(screen(kTagBattleStatisticsLayer), nullptr);

    report = openReport();
    passTime(1);
    // Calls the closing step directly this time, without the button.
    report->disappear();
    passTime(1);
    EXPECT_EQ(screen(kTagBattleStatisticsLayer), nullptr) << "without a mailbox it only slides out";
}

TEST_F(BattleReportWindow, LeavingTheSceneWithdrawsFromTheAllianceCacheAndTheProfileQueue) {
    BattleStatisticsLayer* report = openReport();
    CAllianceInfoDataManage* alliances = CAllianceInfoDataManage::GetIntance();
    PlayerInfoQueueDataManage* queue =
        PlayerInfoQueueDataManage::GetsharedInstance(PlayerInfoQueueDataManageType_Immediate);
    // Registers the window by hand in both places, so no report has to be waiting for an answer.
    alliances->setDelegate(report);
    queue->setDelegate(report);
    GeneralLayerManager::getInstance()->closeLayer(report, true);
    EXPECT_EQ(alliances->getDelegate(), nullptr);
    EXPECT_EQ(queue->getDelegate(), nullptr);

    // Another screen's registrations stay.
    BattleStatisticsLayer* other = openReport();
    // This window is never added to the scene, so the reference here is what keeps it alive while
    // it is registered.
    engine::RefPtr<BattleStatisticsLayer> waiting(BattleStatisticsLayer::create());
    alliances->setDelegate(waiting.get());
    queue->setDelegate(waiting.get());
    // A leaving window may clear a registration only if it is its own; clearing blindly would cut
    // off the window that is still waiting.
    GeneralLayerManager::getInstance()->closeLayer(other, true);
    EXPECT_EQ(alliances->getDelegate(), waiting.get());
    EXPECT_EQ(queue->getDelegate(), waiting.get());
    // Both singletons outlast the test, so the registrations are taken back before the waiting
    // window is released.
    alliances->setDelegate(nullptr);
    queue->setDelegate(nullptr);
}

TEST_F(BattleReportWindow, TheWindowDeletesTheRecordsItHoldsWhenRefilledOrDestroyed) {
    // The count covers all living records, so the checks compare against its value at the start
    // and not against zero.
    const int before = CBattleResult::liveCount();
    engine::RefPtr<BattleStatisticsLayer> report(BattleStatisticsLayer::create());
    // Four pointers but three records: a null among the allies is accepted and adds nothing to the
    // count.
    report->takeRecords(new CBattleResult(kOwnId, InitiativeAttack), new CBattleResult(5, InitiativeDefend),
                        {new CBattleResult(6, InitiativeDefend), nullptr});
    EXPECT_EQ(CBattleResult::liveCount(), before + 3);
    // The three old records go and two new ones come, which leaves two above the start.
    report->takeRecords(new CBattleResult(kOwnId, InitiativeAttack), new CBattleResult(8, InitiativeDefend), {});
    EXPECT_EQ(CBattleResult::liveCount(), before + 2) << "the older set is deleted";
    EXPECT_EQ(report->getTargetRecord()->GetPlayerID(), 8);
    report = nullptr;
    settle(); // a frame drains the pool that still held the window
    EXPECT_EQ(CBattleResult::liveCount(), before);
}

} // namespace
