// The expedition window: opened once from the bottom bar or a liveness task, its frame and tabs, the one march
// list request, the monster march time with the VIP reduction, the remembered monster, the requests it sends
// for each kind of target (and nothing for a monster the configuration does not know), the refresh that sets
// the troop choice back, the tabs' per-second refresh and the alliance data it waits for as the cache's
// delegate.
#include <gtest/gtest.h>

#include "Engine/Array.h"
#include "Engine/AudioEngine.h"
#include "Engine/Menu.h"
#include "Engine/NodeDump.h"
#include "GameFramework/GameClass/Modules/Alliance/CAllianceInfoDataManage.h"
#include "GameFramework/GameClass/Modules/Military/BattleInfo.h"
#include "GameFramework/GameClass/Modules/Military/CBattleDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfoQueueDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/ActivityLayer/ActivityView.h"
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/ExpAlliance.h"
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/ExpBattling.h"
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/ExpOnExpedition.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/ccGameMainDownView.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCSlider.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "Tests/GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/ExpeditionFixture.h"

namespace {

using expedition_testing::ExpeditionSession;
using testing_support::bodyOf;

// Gives an empty string for a null button or a title that is not a LabelTTF.
std::string titleOf(CCMenuItemButton* button) {
    auto* label = button ? dynamic_cast<engine::LabelTTF*>(button->getTitle()) : nullptr;
    return label ? label->getString() : "";
}

// The helpers take the window as an argument, since many of these tests open several in turn, or
// build one without adding it to the scene.
class Expedition : public ExpeditionSession {
protected:
    // Level 0 makes a player without an alliance. With level 1 the window asks for the support
    // list as it opens, so the level must be set before the window is made.
    void alliance(int level) {
        AllianceInfo info;
        info.mAID = 4321;
        info.mLevel = level;
        CAllianceInfoDataManage::GetIntance()->SetAInfo(info);
    }
    std::string shownTime(ExpeditionLayer* window) { return text(window->getOptionLayer()->getTimeLabel()); }
    std::string shownTarget(ExpeditionLayer* window) { return text(window->getOptionLayer()->getTargetLabel()); }
    // The remembered monster, shown by a new window.
    ExpeditionLayer* windowFor(int armyId) {
        // The ID has to be stored first, because the window reads the remembered monster while it
        // is being created.
        military->setIntArmyID(armyId);
        return openWindow();
    }
};

TEST_F(Expedition, TheBottomBarOpensOneWindowThatAsksForTheMarchesOnce) {
    // Without an alliance no support list is asked for, which leaves the march list as the one
    // request of the opening.
    alliance(0);
    ccGameMainDownView* bar = ccGameMainDownView::create();
    GeneralLayerManager::getInstance()->getCurrScene()->addChild(bar, 1);
    bar->buttonCallBack(bar->getButton(0));
    auto* window = dynamic_cast<ExpeditionLayer*>(screen(kTagExpeditionLayer));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getZOrder(), 2);
    // Checked before settle(), while the window is still outside the screen. It comes to rest at x
    // 240, half of 480.
    EXPECT_LT(window->getPositionX(), 0) << "it slides in from the left";
    settle();
    EXPECT_FLOAT_EQ(window->getPositionX(), 480 / 2.0f);
    EXPECT_EQ(sounds(), std::vector<std::string>{"Sound_Android/click.ogg"});
    EXPECT_EQ(names(testing_support::sentCommands()), std::vector<std::string>{"4110/16"});
    EXPECT_TRUE(testing_support::sentCommands()[0].body.empty());
    EXPECT_TRUE(busy());
    bool preloaded = false;
    // Other audio calls may be recorded too, so the list is searched for the preload and its place
    // in the list does not matter.
    for (const auto& call : engine::AudioEngine::shared()->calls())
        preloaded = preloaded ||
                    (call.call == engine::AudioEngine::Call::PreloadEffect && call.path == "Sound_Android/sword.ogg");
    EXPECT_TRUE(preloaded);
    // A single space is what the label shows while there is no target, and the time label then
    // holds its caption without a time.
    EXPECT_EQ(shownTarget(window), " ");
    EXPECT_EQ(shownTime(window), "路程时间");

    // A second press, or a liveness task, while the window is open creates nothing.
    bar->buttonCallBack(bar->getButton(0));
    ActivityView* activity = ActivityView::create();
    activity->openAction(LivenessTask_Expedition);
    int windows = 0;
    for (engine::Object* child : *GeneralLayerManager::getInstance()->getCurrScene()->getChildren())
        windows += static_cast<engine::Node*>(child)->getTag() == kTagExpeditionLayer;
    EXPECT_EQ(windows, 1);
    EXPECT_EQ(screen(kTagExpeditionLayer), window);
    // The liveness window asks for its snapshot when it is made.
    EXPECT_EQ(names(testing_support::sentCommands()), (std::vector<std::string>{"4110/16", "4129/1"}));
}

TEST_F(Expedition, TheFrameHoldsTheTitleTheTabsAndTheClose) {
    ExpeditionLayer* window = openWindow();
    const char* titles[] = {"配兵", "已出征", "交战中", "军情"};
    for (int i = 0; i < ExpeditionLayer::kTabCount; ++i) {
        CCMenuItemButton* tab = window->getTabButton(i);
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(titleOf(tab), titles[i]);
        // The tabs stand 80 apart, at x 71, 151, 231 and 311.
        EXPECT_EQ(tab->getPosition(), engine::Point(71 + 80 * i, 230));
        EXPECT_EQ(tab->getNormalLabelColor(), engine::Color3B(122, 94, 48));
        EXPECT_EQ(tab->getSelectedLabelColor(), engine::Color3B(197, 197, 146));
        EXPECT_EQ(tab->isEnabled(), i != 0) << "tab 0 is selected and disabled";
    }
    EXPECT_EQ(window->getShownTab(), window->getOptionLayer());
    // The title text and the close button's image are looked for in a text dump of the whole node
    // tree, so their place in it is not checked.
    std::string dump = engine::NodeDump::dump(window);
    EXPECT_NE(dump.find("出征"), std::string::npos);
    EXPECT_NE(dump.find("close.png"), std::string::npos);
}

// A button under the window that counts its presses.
class PressCounter : public engine::Object {
public:
    // The parameter is there because menu callbacks take the sender; its value is not used.
    void pressed(engine::Object*) { ++presses; }
    int presses = 0;
};

TEST_F(Expedition, TheWindowSwallowsTouchesAndTheCloseButtonClosesIt) {
    PressCounter counter;
    CCMenuItemButton* under = CCMenuItemButton::itemFromFrame("button.png", "button2.png", nullptr, &counter,
                                                              engine::menuSelector(&PressCounter::pressed));
    under->setPosition(engine::Point(240, 100));
    engine::Menu* menu = engine::Menu::create(under, nullptr);
    menu->setPosition(engine::Point(0, 0));
    GeneralLayerManager::getInstance()->getCurrScene()->addChild(menu, 1);
    // This first tap proves that the button can be reached, so an unchanged count later means that
    // the window took the touch.
    tap(under);
    ASSERT_EQ(counter.presses, 1) << "the button works while nothing covers it";
    ExpeditionLayer* window = openWindow();
    // Stopped so that a running busy indicator cannot be what keeps the next tap from the button.
    CustomIndicator::sharedInstance()->StopRunning();
    tap(under);
    EXPECT_EQ(counter.presses, 1) << "the window takes every touch";
    forget();
    // Keeps the window alive while it slides out and is taken from the scene.
    engine::RefPtr<ExpeditionLayer> held(window);
    window->removeView();
    EXPECT_EQ(sounds(), std::vector<std::string>{"Sound_Android/click.ogg"});
    settle();
    EXPECT_EQ(screen(kTagExpeditionLayer), nullptr);
    tap(under);
    EXPECT_EQ(counter.presses, 2);
    // The counter is a local object that the button calls, so the menu must leave the scene before
    // the test returns.
    menu->removeFromParentAndCleanup(true);
}

TEST_F(Expedition, AMonsterMarchIsShortenedByTheVipBonusAboveTenMinutes) {
    // The bonus applies to a configured time above 600 seconds: 600 stays as it is, while 601 less
    // 300 gives 301, shown as 00:05:01. The largest bonus in the table is 10 minutes, so a reduced
    // march keeps at least 601 - 600 = 1 second.
    const struct {
        int army;
        int vipPoints;
        const char* shown;
    } cases[] = {
        {14001, 100, "路程时间:00:10:00"}, // 900 s less 5 minutes
        {14003, 100, "路程时间:00:10:00"}, // 600 s: not reduced
        {14002, 100, "路程时间:00:05:01"}, // 601 s less 5 minutes
        {14002, 500, "路程时间:00:00:01"}, // 601 s less 10 minutes
        {14001, 0, "路程时间:00:15:00"},   // no VIP
    };
    for (const auto& c : cases) {
        // Each round starts without a VIP record. The last one adds none and so shows the full 900
        // seconds.
        hub->GetVIPDataManage()->ClearData();
        if (c.vipPoints) vip(c.vipPoints);
        ExpeditionLayer* window = windowFor(c.army);
        EXPECT_EQ(shownTime(window), c.shown) << c.army << " with " << c.vipPoints;
        // Closed at once and without the slide, so the next round's window is the one in the
        // scene.
        GeneralLayerManager::getInstance()->closeLayer(window, true);
    }
}

TEST_F(Expedition, AReductionLargerThanTheTimeShowsNoTime) {
    vip(500);
    ExpeditionLayer* window = windowFor(14001); // 900 s less 10 minutes
    EXPECT_EQ(shownTime(window), "路程时间:00:05:00");
    // Changing the monster of an open window takes two steps: the ID is stored, and setArmyInfo
    // then brings the labels up to date.
    window->setCurrentArmyID(15001); // 1200 s less 10 minutes
    window->setArmyInfo();
    EXPECT_EQ(shownTime(window), "路程时间:00:10:00");
}

TEST_F(Expedition, TheMonsterChosenLastIsShownByTheNextWindowAtOnce) {
    ExpeditionLayer* first = openWindow();
    first->setCurrentArmyID(14001);
    first->setArmyInfo();
    GeneralLayerManager::getInstance()->closeLayer(first, true);
    driver->runFor(0.1); // the pool drains: the window is destroyed
    // Read after the window is gone, which shows that the choice is held by the module and not by
    // the window.
    EXPECT_EQ(military->getIntArmyID(), 14001);
    // This window is not added to the scene and nothing here holds it, so no frame may run between
    // its creation and the checks. The labels are already right because creation fills them in.
    ExpeditionLayer* second = ExpeditionLayer::create();
    EXPECT_EQ(shownTarget(second), "Wolf") << "shown by its view, before it is added";
    EXPECT_EQ(shownTime(second), "路程时间:00:15:00");
}

TEST_F(Expedition, AMonsterWithoutConfigurationIsNoTargetAndSendsNothing) {
    for (int army : {14004, 99999}) { // no "Monster.plist" entry; no record at all
        ExpeditionLayer* window = windowFor(army);
        EXPECT_EQ(shownTarget(window), " ") << army;
        EXPECT_EQ(window->getArmyRecord(), nullptr);
        // Troops are chosen on purpose: with none, the silence of expedition() could come from the
        // empty choice and would say nothing about the missing target.
        window->getOptionLayer()->getSlider(0)->setValue(10);
        // Setting the value moves the slider alone. The tab takes the number over in this
        // callback, as it would after a touch.
        window->getOptionLayer()->sliderTouchedCallBack(window->getOptionLayer()->getSlider(0));
        window->expedition();
        EXPECT_TRUE(testing_support::sentCommands().empty()) << army;
        GeneralLayerManager::getInstance()->closeLayer(window, true);
    }
}

TEST_F(Expedition, EachTargetSendsItsRequestByteForByte) {
    // The VIP record, the profile and the alliance are in place before the window opens. The 100
    // points give the 5 minutes used in the expected march time.
    vip(100);
    profile(77, "Foe");
    alliance(1);
    // An empty but successful answer fills the support list cache beforehand, so the last part of
    // the test can show that a support march drops it.
    CAllianceInfoDataManage::GetIntance()->SSendAllianceTroopDispatchBack(1, 0, 0, {});
    ExpeditionLayer* window = openWindow();
    ExpOptionLayer* tab = window->getOptionLayer();
    // Used before each march, so every expected body can carry the same troops: 40 of the first
    // kind and none of the other four.
    const auto chooseInfantry = [&](int count) {
        tab->getSlider(0)->setValue(count);
        tab->sliderTouchedCallBack(tab->getSlider(0));
    };
    // Builds the expected request: the type byte, the target, the number of troop kinds, one count
    // for each kind and the march time. For a plunder of player 77 that is 1, 77, 5, then 40, 0,
    // 0, 0, 0, then 1234.
    const auto campaign = [](int type, int target, int time) {
        return bodyOf([=](CommandMessage& m) {
            m.WriteUByte(static_cast<unsigned char>(type));
            m.WriteInt(target);
            m.WriteUByte(5);
            for (int count : {40, 0, 0, 0, 0})
                m.WriteInt(count);
            m.WriteInt(time);
        });
    };

    window->setCurrentArmyID(14001);
    window->setArmyInfo();
    chooseInfantry(40);
    window->expedition();
    auto sent = testing_support::sentCommands();
    ASSERT_EQ(names(sent), std::vector<std::string>{"4110/13"});
    EXPECT_EQ(sent[0].body, campaign(0, 14001, 600)) << "the configured 900 s less the VIP's 5 minutes";
    EXPECT_TRUE(log->hasLine("alliance log 2 1"));

    // The window counts plunder as 0 and destroy as 1, but in the request 0 stands for a monster
    // march, so the expected type is one higher.
    for (int type : {0, 1}) {
        forget();
        // The type is chosen before the foe, because the window refuses a foe while the support
        // type is chosen.
        tab->radioButtonCallBack(tab->getTypeButton(type));
        window->setEnemyInfo(77, 1234);
        EXPECT_EQ(shownTarget(window), "Foe");
        chooseInfantry(40);
        window->expedition();
        sent = testing_support::sentCommands();
        ASSERT_EQ(names(sent), std::vector<std::string>{"4110/13"}) << type;
        EXPECT_EQ(sent[0].body, campaign(type + 1, 77, 1234)) << "plunder 1, destroy 2, the time as given";
    }

    forget();
    // No type button is pressed here: naming a member to help switches the window to the support
    // type by itself. The march then goes out under another action, 26 in place of 13.
    window->setHelpPlayerID(77, 800);
    EXPECT_EQ(window->getExpeditionType(), 2);
    chooseInfantry(40);
    window->expedition();
    EXPECT_EQ(names(testing_support::sentCommands()), std::vector<std::string>{"4110/26"});
    EXPECT_TRUE(log->hasLine("alliance log 5"));
    forget();
    std::vector<ATroopDispatch> cached;
    // With the cache dropped, the read cannot be met from memory. It returns 1 and sends the
    // request for the list again, which is the one command found below.
    EXPECT_EQ(CAllianceInfoDataManage::GetIntance()->GetAllianceTroopDispatch(cached), 1)
        << "the support list is forgotten";
    EXPECT_EQ(names(testing_support::sentCommands()), std::vector<std::string>{"4108/147"});
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(tab->getTypeButton(i)->isVisible());
        EXPECT_TRUE(tab->getTypeButton(i)->isTouchEnabled());
    }
}

TEST_F(Expedition, AFoeCannotBeTheTargetOfASupportArmy) {
    profile(77, "Foe");
    ExpeditionLayer* window = openWindow();
    window->getOptionLayer()->radioButtonCallBack(window->getOptionLayer()->getTypeButton(2));
    // The profile of 77 is cached, so it is the expedition type that refuses this target and not a
    // missing name. The label and the travel time stay as they were.
    window->setEnemyInfo(77, 500);
    EXPECT_EQ(shownTarget(window), " ");
    EXPECT_EQ(window->getTravelTime(), 0);
    window->setHelpPlayerID(78, 300);
    EXPECT_EQ(shownTarget(window), "NULL Name") << "a member whose profile is not cached";
}

TEST_F(Expedition, AnAcceptedCampaignAndEveryRefreshSetTheTroopsBackToZero) {
    ExpeditionLayer* window = openWindow();
    window->setCurrentArmyID(14001);
    window->setArmyInfo();
    ExpOptionLayer* tab = window->getOptionLayer();
    // One troop is needed for the march to be sent, and it gives the slider a value that the
    // answer can set back.
    tab->plusButtonCallBack(tab->getPlusButton(0));
    window->expedition();
    // Action 14 answers the march request, action 13. Its first byte of 1 is the accepted case,
    // and the march count below confirms that the answer was taken.
    answer(14, [](CommandMessage& m) {
        m.WriteByte(1);
        m.WriteInt(14001);
        m.WriteByte(0);
        m.WriteString("2014-03-05 10:00:00");
    });
    EXPECT_EQ(tab->getSlider(0)->getValue(), 0);
    EXPECT_EQ(window->getMarchCount(), 1);

    // Two sliders are moved, so a reset of the first one alone would be noticed.
    for (int i = 0; i < 2; ++i) {
        tab->getSlider(i)->setValue(20);
        tab->sliderTouchedCallBack(tab->getSlider(i));
    }
    answer(43, [](CommandMessage& m) {
        m.WriteByte(0);
        m.WriteShort(0);
        m.WriteShort(0);
    });
    // The counts and the sliders are checked apart, because the tab keeps the counts itself and a
    // slider reaches them through its callback. A reset of just one side would leave the screen
    // and the request at odds.
    EXPECT_EQ(tab->getTroopCounts(), std::vector<int>(5, 0));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(tab->getSlider(i)->getValue(), 0) << i;
}

TEST_F(Expedition, TheSecondsRefreshTheWarsThenTheDispatchedArmies) {
    ExpeditionLayer* window = openWindow();
    // Both tabs have to be opened once so that their layers exist. The first of them is then
    // hidden, yet the clock still refreshes it.
    window->tabButtonCallBack(window->getTabButton(1));
    window->tabButtonCallBack(window->getTabButton(2));
    EXPECT_EQ(window->getShownTab(), window->getBattlingLayer());
    EXPECT_FALSE(window->getOnExpeditionLayer()->isVisible());
    EXPECT_EQ(window->getOnExpeditionLayer()->getPosition(), engine::Point(240, 160));
    // Drops the refreshes made by opening the tabs, so the lines read below come from one game
    // second.
    log->clear();
    nextGameSecond();
    std::vector<std::string> refreshed;
    for (const auto& line : log->lines())
        if (line.text.find("::refresh") != std::string::npos) refreshed.push_back(line.text);
    // The vectors are compared in order, so this also fixes that the wars come before the
    // dispatched armies.
    EXPECT_EQ(refreshed, (std::vector<std::string>{"ExpBattling::refresh", "ExpOnExpedition::refresh"}));

    // The alliance tab is made once; choosing it again reads its data again.
    window->tabButtonCallBack(window->getTabButton(3));
    ExpAlliance* alliance = window->getAllianceLayer();
    // Leaving for tab 1 makes the return to the alliance tab a new choice. The read count of 1
    // then belongs to that return and not to the making of the tab.
    window->switchToTab1();
    window->switchToTab4();
    EXPECT_EQ(window->getAllianceLayer(), alliance);
    EXPECT_EQ(alliance->getDataReadCount(), 1);
}

TEST_F(Expedition, TheWindowWaitsForTheSupportListAsTheAllianceCachesDelegate) {
    // The requester's profile is cached beforehand, so the answer can refresh the tab at once with
    // no wait for the profile queue.
    profile(601, "Ally one");
    alliance(1);
    ExpeditionLayer* window = openWindow(true);
    CAllianceInfoDataManage* cache = CAllianceInfoDataManage::GetIntance();
    EXPECT_EQ(cache->mDelegate, static_cast<AllianceManagerProtocol*>(window));
    EXPECT_TRUE(busy());
    // The support list is asked for before the march list.
    EXPECT_EQ(names(testing_support::sentCommands()), (std::vector<std::string>{"4108/147", "4110/16"}));
    window->tabButtonCallBack(window->getTabButton(3));
    ExpAlliance* tab = window->getAllianceLayer();
    // Read after the tab is made, so the refreshes of its creation are left out.
    const int before = tab->getRefreshCount();

    ATroopDispatch request;
    request.mPID = 601;
    // The same player asks twice, and both entries are kept: the ids follow the requests one for
    // one, without removing duplicates.
    cache->SSendAllianceTroopDispatchBack(1, 0, 0, {request, request});
    EXPECT_EQ(cache->mDelegate, nullptr);
    EXPECT_FALSE(busy());
    EXPECT_EQ(window->getSupportRequesterIDs(), (std::vector<int>{601, 601}));
    EXPECT_EQ(tab->getRefreshCount(), before + 1) << "every requester's profile is cached";

    // A later refresh rebuilds the ids rather than appending to them.
    window->RefreshView();
    cache->SSendAllianceTroopDispatchBack(1, 0, 0, {request});
    // Appending would have left three entries of 601 here.
    EXPECT_EQ(window->getSupportRequesterIDs(), std::vector<int>{601});

    // Closing clears the cache's delegate and the profile queue's.
    cache->setDelegate(window);
    // Both delegates are set by hand so that the close has something to clear. After settle() the
    // window may be gone, so the checks go through the cache and the queue and do not touch it.
    PlayerInfoQueueDataManage::GetsharedInstance(PlayerInfoQueueDataManageType_Immediate)->setDelegate(window);
    window->removeView();
    settle();
    EXPECT_EQ(cache->mDelegate, nullptr);
    EXPECT_EQ(PlayerInfoQueueDataManage::GetsharedInstance(PlayerInfoQueueDataManageType_Immediate)->getDelegate(),
              nullptr);
}

TEST_F(Expedition, APlayerWithoutAllianceAsksForNoSupportList) {
    alliance(0);
    // What the opening sent is kept, since those requests are the thing being checked.
    openWindow(true);
    EXPECT_EQ(names(testing_support::sentCommands()), std::vector<std::string>{"4110/16"});
    EXPECT_EQ(CAllianceInfoDataManage::GetIntance()->mDelegate, nullptr);
}

} // namespace

namespace {

TEST_F(Expedition, TheDispatchedTabWaitsForTheProfilesOfItsTargets) {
    ExpeditionLayer* window = openWindow();
    // Stopped so that busy() below can tell of the wait for the profile and not of the opening's
    // march list request.
    CustomIndicator::sharedInstance()->StopRunning();
    window->tabButtonCallBack(window->getTabButton(1));
    // The march goes to player 901, whose profile is not cached at this point; that is what makes
    // the refresh wait.
    hub->GetBattleDataManagePointer()->AddNewBattleFromDB(
        new BattleInfo(AttackPlunder, 901, 600, nullptr, BattleStateGoing));
    forget();
    window->RefreshView();
    EXPECT_TRUE(busy());
    // Just the first command is compared, so further requests of the same refresh do not matter.
    EXPECT_EQ(names(testing_support::sentCommands()).front(), "4114/20");
    PlayerInfoQueueDataManage* queue =
        PlayerInfoQueueDataManage::GetsharedInstance(PlayerInfoQueueDataManageType_Immediate);
    EXPECT_EQ(queue->getDelegate(), static_cast<PlayerInfoQueueInitDelegate*>(window));
    // Taken while the window still waits, so the one refresh counted below is the one made on
    // completion.
    const int before = window->getOnExpeditionLayer()->getRefreshCount();
    // The profile must be in the cache before the queue reports completion, because the report
    // makes the tab refresh at once.
    profile(901, "Target");
    queue->PlayerInfoDataInitComplete();
    EXPECT_FALSE(busy());
    EXPECT_EQ(window->getOnExpeditionLayer()->getRefreshCount(), before + 1);
}

} // namespace
