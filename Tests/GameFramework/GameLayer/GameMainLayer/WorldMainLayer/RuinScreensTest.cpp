/*
 * Drives the three ruin screens through fake server answers and a manual clock, then reads back
 * their labels, buttons, alerts and sent commands. The side panel is a shared instance fed by
 * status answers. Pressing occupy there runs a chain of checks that ends in an alert or in the
 * garrison dialog, which picks troops and sends the attack. The battle report is built from a
 * result struct and fills in missing player and alliance data as it arrives. Dialog and report are
 * found or placed as children of the current scene, so a test that opens several in turn removes
 * the old one before looking for the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Engine/Array.h"
#include "Engine/Director.h"
#include "Engine/ScrollView.h"
#include "Engine/LabelTTF.h"
#include "Engine/Scene.h"
#include "Engine/Sprite.h"
#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineImages.h"
#include "GameFramework/GameClass/Modules/Alliance/CAllianceInfoDataManage.h"
#include "GameFramework/GameClass/Modules/Friend/CFriendInfoDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfo.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfoQueueDataManage.h"
#include "GameFramework/GameClass/Modules/Military/CCMilitaryAffairsManager.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameClass/Modules/WorldMap/CWorldMapModule.h"
#include "GameFramework/GameClass/Modules/WorldMap/RuinDataManage.h"
#include "GameFramework/GameClass/Modules/WorldMap/RuinMapDataManage.h"
#include "GameFramework/GameClass/Modules/WorldMap/RuinNetModule.h"
#include "GameFramework/GameLayer/GameMainLayer/BackPackLayer/BackPackLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/ShopLayer/UseItemLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/RuinBattleView.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/RuinSetForceView.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/WorldMapRightRuinView.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCSlider.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/IndicatorManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Tests/Support/QuestionRoad.h"
#include "Tests/Support/RuinSession.h"
#include "Tests/Support/ShellRecorder.h"

using namespace testing_support;

namespace {

using Row = WorldMapRightRuinView;

// Defaults describe a free ruin that can be attacked: no owner, no rest, 100 seconds of life left.
// The field order matters because tests also fill it by position, as in {22, 1002, 12, 13, 0, 0,
// 100, 0}.
struct Status {
    int key = 1, id = 1001, x = 30, y = 40, owner = 0, status = 0, fade = 100, rest = 0, army = 0;
};

// Captures the status by value, so a caller can change its Status and reuse it without touching a
// writer made earlier. The write order is the wire order of the answer and must match what the
// receiver reads.
BodyWriter statusAnswer(const Status& s) {
    return [=](CommandMessage& m) {
        m.WriteByte(0);
        for (int v : {s.key, s.id, s.x, s.y, s.owner})
            m.WriteInt(v);
        m.WriteByte(static_cast<char>(s.status));
        m.WriteInt(s.fade);
        m.WriteInt(s.rest);
        // The army count is on the wire only for an owned ruin. For a free one the panel has to
        // find the garrison figure itself, which is why a ruin with owner 0 can still show 400.
        if (s.owner != 0) m.WriteInt(s.army);
    };
}

// Looks at direct children only and keeps the last match, so with two screens of one type the
// later in child order wins. A null scene or one without children gives nullptr, which the tests
// read as "not open".
template <class Screen> Screen* openIn(engine::Node* scene) {
    engine::Array* children = scene ? scene->getChildren() : nullptr;
    Screen* found = nullptr;
    for (unsigned i = 0; children && i < children->count(); ++i)
        if (auto* screen = dynamic_cast<Screen*>(children->objectAtIndex(i))) found = screen;
    return found;
}

// Shared by the dialog and report fixtures below, which inherit these helpers. The panel comes
// from its shared instance, while dialog and report are searched for anew on each call and so
// reflect the scene at that moment.
class RuinScreensTest : public RuinSession {
protected:
    WorldMapRightRuinView* panel() const { return WorldMapRightRuinView::GetSharedInstance(); }
    static engine::Node* scene() { return GeneralLayerManager::getInstance()->getCurrScene(); }
    RuinSetForceView* dialog() const { return openIn<RuinSetForceView>(scene()); }
    RuinBattleView* report() const { return openIn<RuinBattleView>(scene()); }
    std::string value(Row::Row row) const { return panel()->getValueLabel(row)->getString(); }
    // Which of set-garrison, withdraw, occupy are shown.
    std::string buttons() const {
        // Packs the three visibilities into one string, so "110" means garrison and withdraw are
        // shown and occupy is hidden. A single comparison then checks the whole set.
        std::string shown;
        for (auto b : {Row::kSetForce, Row::kWithdraw, Row::kOccupy})
            shown += panel()->getButton(b)->isVisible() ? "1" : "0";
        return shown;
    }
    // Feeds a status answer as if the server had sent it, without a request before it. This
    // replaces whatever ruin the panel showed.
    void show(const Status& s) { ruinAnswer(6, statusAnswer(s)); }
    // One run of the panel's 1 s schedule on the manual clock.
    void second() { driver->frame(1.0); }
    // Writes straight to the ruin data store, bypassing the panel. The cool-down goes back to 0
    // unless given, so one case does not leak into the next.
    void setAttacks(int attacks, int coolDown = 0) {
        RuinDataManage::GetSharedInstatnce()->SetAttackCount(attacks);
        RuinDataManage::GetSharedInstatnce()->SetCoolDown(coolDown);
    }
    // Needs the own profile in the cache. A test that empties the cache sets the lord's level
    // property instead.
    void ownLevel(int level) { profile(kPlayer)->level = level; }
    // Closes any earlier alert first, so the alert text read afterwards belongs to this press, and
    // an empty text means this press raised none.
    void pressOccupy() {
        closeAlert();
        panel()->BtnAttackPressed(nullptr);
    }
};

// ---- side panel ----

TEST_F(RuinScreensTest, TappingARuinSlidesThePanelInAndAsksForThatRuin) {
    // Puts two ruins on the map, each as key, id, x and y. The second one, key 22 at 12,13, is the
    // one tapped, so a panel that simply took the first ruin would fail.
    ruinAnswer(2, [](CommandMessage& m) {
        m.WriteShort(1);
        m.WriteShort(2);
        for (int v : {21, 1001, 10, 10, 22, 1002, 12, 13})
            m.WriteInt(v);
        m.WriteInt(600);
    });
    ShellRecorder::clear();
    driver->tap(cellOnScreen(12, 13));
    EXPECT_TRUE(panel()->isShown());
    const std::vector<SentCommand> sent = ruinCommands();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name(), "4125/5");
    // The request carries the same four values the map answer gave for the tapped ruin, in the
    // same order.
    EXPECT_EQ(sent[0].body, bodyOf([](CommandMessage& m) {
                  for (int v : {22, 1002, 12, 13})
                      m.WriteInt(v);
              }));
    EXPECT_TRUE(busy());
    // Long enough for the slide to finish. At rest the shown panel stands at the window width, and
    // the hidden one 200 further right.
    driver->runFor(0.7);
    const engine::Size win = engine::Director::shared()->getWinSize();
    EXPECT_EQ(panel()->getPositionX(), win.width);

    // Set before the status answer arrives, because the attacks label is checked right after it
    // without any further refresh.
    setAttacks(2);
    show({22, 1002, 12, 13, 0, 0, 100, 0});
    // The indicator started by the tap stops when the status answer comes in.
    EXPECT_FALSE(busy());
    EXPECT_EQ(panel()->getNameLabel()->getString(), "Ruin 1002");
    EXPECT_EQ(value(Row::kCell), "12,13");
    EXPECT_EQ(value(Row::kLevel), "100");
    EXPECT_EQ(value(Row::kOccupant), "遗迹守卫者");
    EXPECT_EQ(value(Row::kGarrison), "400");
    EXPECT_EQ(panel()->getPicture()->getResourceName(), GetRuinImvByTag(1));
    EXPECT_EQ(panel()->getAttacksLabel()->getString(), "今日还可攻打:2次");

    // The slide-out under way: appear does nothing.
    panel()->closeButtonCallBack(nullptr);
    // Stops partway through the slide-out. The remaining 0.5 s completes it, so the end position
    // proves that appear() did not turn the panel around.
    driver->runFor(0.3);
    panel()->appear();
    EXPECT_FALSE(panel()->isShown());
    driver->runFor(0.5);
    EXPECT_EQ(panel()->getPositionX(), win.width + 200);
}

TEST_F(RuinScreensTest, TheNameIsColouredByTheRuinsLevel) {
    // The colour does not rise with the level: 105 is green while 60 is blue and 110 is magenta.
    // The answer carries only the ruin id, so the panel must look the level up. The level column
    // here serves the failure message alone.
    const struct {
        int ruin, level;
        engine::Color3B colour;
    } cases[] = {{1001, 55, {0, 255, 0}},    {1003, 105, {0, 255, 0}}, {1002, 100, {0, 0, 255}},
                 {1004, 125, {255, 0, 255}}, {1005, 60, {0, 0, 255}},  {1006, 110, {255, 0, 255}}};
    for (const auto& c : cases) {
        Status s;
        s.id = c.ruin;
        show(s);
        const engine::Color3B shown = panel()->getNameLabel()->getColor();
        EXPECT_EQ(shown.r, c.colour.r) << c.level;
        EXPECT_EQ(shown.g, c.colour.g) << c.level;
        EXPECT_EQ(shown.b, c.colour.b) << c.level;
    }
}

TEST_F(RuinScreensTest, AnOccupantShowsHisNameAndHeadAndAnUncachedOneIsAskedFor) {
    // Both profiles are cached up front, so neither occupant needs a request. Owner 7001 must be
    // shown before 7002, since head 127 leaves the previous picture in place and the test needs
    // head 3 there to recognise it.
    cacheProfile(7001, 1, 1, 0, 0, 0, "Alda")->headIcon = 3;
    cacheProfile(7002, 1, 1, 0, 0, 0, "Bern")->headIcon = 127;
    Status s;
    s.owner = 7001;
    s.army = 321;
    show(s);
    EXPECT_EQ(value(Row::kOccupant), "Alda");
    EXPECT_EQ(value(Row::kGarrison), "321");
    EXPECT_EQ(panel()->getPicture()->getResourceName(), GetIconImvByTag(3));
    s.owner = 7002;
    show(s);
    EXPECT_EQ(panel()->getPicture()->getResourceName(), GetIconImvByTag(3)) << "head 127 keeps the picture";

    ShellRecorder::clear();
    // Player 7003 is not cached, so the panel falls back to the id as text, sends one request and
    // registers itself in two delegate slots to hear of the answer.
    s.owner = 7003;
    show(s);
    EXPECT_EQ(value(Row::kOccupant), "7003");
    std::vector<SentCommand> sent = ruinCommands();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name(), "4114/20");
    EXPECT_EQ(PlayerInfoQueueDataManage::GetsharedInstance(PlayerInfoQueueDataManageType_Immediate)->getDelegate(),
              panel());
    EXPECT_EQ(hub->GetPlayFriendDataPointer()->delegate, panel());
    // The profile has to be cached before the completion call. That call passes only the id, so
    // name and head can come from nowhere else.
    cacheProfile(7003, 1, 1, 0, 0, 0, "Cato")->headIcon = 5;
    panel()->PlayerInfoQueueInitComplete({7003});
    EXPECT_EQ(value(Row::kOccupant), "Cato");
    EXPECT_EQ(panel()->getPicture()->getResourceName(), GetIconImvByTag(5));
}

TEST_F(RuinScreensTest, TheStatusTextAndButtonsFollowStatusAndOwner) {
    // Ownership by the player outranks the status byte: status 2 reads as resting for a free or
    // foreign ruin, but still as the player's own with both garrison buttons. Rest stays 0 in
    // these cases, so the resting text comes from the status and not from the countdown.
    const struct {
        int status, owner;
        const char* text;
        const char* buttons; // set-garrison, withdraw, occupy
    } cases[] = {
        {0, 0, "非玩家占领", "001"},     {1, 0, "非玩家占领", "001"},  {0, kPlayer, "我方占领", "110"},
        {1, kPlayer, "我方占领", "110"}, {1, 7001, "他人占领", "001"}, {2, kPlayer, "我方占领", "110"},
        {2, 7001, "休整", "001"},        {2, 0, "休整", "001"},
    };
    for (const auto& c : cases) {
        Status s;
        s.status = c.status;
        s.owner = c.owner;
        show(s);
        EXPECT_EQ(value(Row::kStatus), c.text) << c.status << "/" << c.owner;
        EXPECT_EQ(buttons(), c.buttons) << c.status << "/" << c.owner;
    }
    // An unknown status blanks the text but leaves the buttons alone. The "001" expected here is
    // left over from the last case of the table, status 2 without an owner.
    Status s;
    s.status = 3;
    show(s);
    EXPECT_EQ(value(Row::kStatus), "");
    EXPECT_EQ(buttons(), "001") << "unchanged";
}

TEST_F(RuinScreensTest, TheCountdownsTickOncePerSecond) {
    // This is the panel's refresh countdown, separate from the ruin's lifetime in Status.fade.
    // Over three ticks it goes 1, 0, -1 and then stays at -1.
    panel()->setfadetime(1);
    Status s;
    s.status = 2;
    s.owner = 7001;
    s.rest = 3;
    s.fade = 10;
    show(s);
    // Two seconds of cool-down against three ticks, so the last tick also shows that the label
    // holds at zero and does not go negative.
    panel()->setAttackCD(2);
    const char* rest[] = {"00:00:02", "00:00:01", "00:00:00"};
    for (const char* shown : rest) {
        // Checked before each tick, so the resting text must last until the tick that brings the
        // rest from 1 to 0. The change to the occupied text then happens without a new answer from
        // the server.
        EXPECT_EQ(value(Row::kStatus), "休整");
        second();
        EXPECT_EQ(value(Row::kRest), shown);
    }
    EXPECT_EQ(value(Row::kStatus), "他人占领") << "the rest ended: the status of an attackable ruin";
    EXPECT_EQ(panel()->getfadetime(), -1) << "the refresh countdown stops at -1";
    EXPECT_EQ(panel()->getCoolDownLabel()->getString(), "战斗冷却 00:00:00");

    // A lifetime of 1 takes two ticks to end. The first shows 00:00:00 with occupy still visible,
    // and the second turns the ruin into a disappeared one and hides all three buttons.
    Status dying;
    dying.fade = 1;
    show(dying);
    second();
    EXPECT_EQ(value(Row::kLifetime), "00:00:00");
    EXPECT_EQ(buttons(), "001");
    second();
    EXPECT_EQ(value(Row::kStatus), "已经消失");
    EXPECT_EQ(value(Row::kRest), "--");
    EXPECT_EQ(value(Row::kLifetime), "--");
    EXPECT_EQ(buttons(), "000");

    // Unlike a positive value, -100 is not counted at all, so a tick has to leave it exactly as it
    // was.
    panel()->setfadetime(-100);
    second();
    EXPECT_EQ(panel()->getfadetime(), -100);
}

TEST_F(RuinScreensTest, BeforeAnyRuinIsShownTheFirstTickReadsDisappearedEvenWhileHidden) {
    EXPECT_FALSE(panel()->isShown());
    // Going from 5 to 4 shows that the one-second schedule runs although the panel was never
    // opened.
    panel()->setfadetime(5);
    second();
    EXPECT_EQ(value(Row::kStatus), "已经消失");
    EXPECT_EQ(buttons(), "000");
    EXPECT_EQ(panel()->getfadetime(), 4);
}

// ---- the occupy road ----

TEST_F(RuinScreensTest, WithoutAttacksLeftTheItemIsOfferedAndBuyingItGoesOnToTheLevelCheck) {
    // Ruin 1001 is level 55, so the difference is 5 and the level check passes without a question
    // once the attack has been bought.
    ownLevel(50);
    Status s;
    s.status = 2;
    // With no attacks left the purchase offer comes up in place of the resting alert, so the
    // attack count is tested before the rest.
    s.rest = 30; // even a resting ruin
    show(s);
    setAttacks(0);
    // Set to true beforehand so the press can be seen clearing it. The flag decides where the
    // answer to an extra attack goes: back to the backpack, or on along the occupy road.
    RuinNetModule::GetSharedInstance()->setisusinginbag(true);
    pressOccupy();
    EXPECT_FALSE(RuinNetModule::GetSharedInstance()->getisusinginbag());
    EXPECT_EQ(alertText(), "您今天的进攻次数已经用尽,是否购买?");
    EXPECT_EQ(alertType(), 0);
    pressAlertOK();
    auto* popup = dynamic_cast<UseItemLayer*>(screen(kTagUseItemLayer));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getZOrder(), 99);

    ShellRecorder::clear();
    // Calls the net module directly in place of pressing through the popup, so only the sending of
    // one command is checked here.
    RuinNetModule::GetSharedInstance()->CTS_AddAttackTimes();
    EXPECT_EQ(ruinCommands().size(), 1u);
    // Two items in stock, so that 1 left after the answer shows the item is deducted once, on
    // success.
    hub->GetPlayStorageDataPointer()->AddGood(24126, 2);
    closeAlert();
    // A zero byte reports success. The count goes from 0 to 1 and the road resumes at the level
    // check, so the dialog opens even though the ruin still has rest time.
    playerRuinAnswer(16, [](CommandMessage& m) { m.WriteByte(0); });
    EXPECT_EQ(RuinDataManage::GetSharedInstatnce()->GetAttackCount(), 1);
    EXPECT_EQ(panel()->getAttacksLabel()->getString(), "今日还可攻打:1次");
    EXPECT_EQ(hub->GetPlayStorageDataPointer()->GetGoodCount(24126), 1);
    EXPECT_NE(dialog(), nullptr) << "level difference 5: the garrison dialog opens at once";
}

TEST_F(RuinScreensTest, AnExtraAttackFromTheBackpackRefreshesIt) {
    // Stands in for the real backpack and counts the refresh calls. It is added under the
    // backpack's own tag, which makes it the layer the scene yields for that tag.
    class RecordingBackPack : public BackPackLayer {
    public:
        ENGINE_CREATE_FUNC(RecordingBackPack)
        void UseGoodsSuc() override { ++refreshes; }
        int refreshes = 0;
    };
    RecordingBackPack* bag = RecordingBackPack::create();
    GeneralLayerManager::getInstance()->AddLayerToCurScene(bag, 2, kTagBackPackLayer);
    // With the flag set, the same answer that opened the dialog in the test above must refresh the
    // backpack and leave the occupy road alone.
    RuinNetModule::GetSharedInstance()->setisusinginbag(true);
    playerRuinAnswer(16, [](CommandMessage& m) { m.WriteByte(0); });
    EXPECT_EQ(bag->refreshes, 1);
    EXPECT_EQ(dialog(), nullptr);
}

TEST_F(RuinScreensTest, WithAttacksLeftRestComesBeforeCoolDownThenLifetime) {
    ownLevel(50);
    // The first row has both rest and cool-down, and the rest alert wins. Each later row clears
    // the earlier obstacle, so its alert can come only from the next check; the last has just the
    // lifetime at 0.
    const struct {
        int rest, coolDown, fade;
        const char* alert;
        bool opens;
    } cases[] = {
        {5, 5, 100, "出征失败:遗迹休整中,暂时无法攻打", false},
        {0, 5, 100, "出征失败:进攻时间冷却中,您无法攻打遗迹", false},
        {0, 0, 100, "", true},
        {0, 0, 0, "出征失败:遗迹已经消失", false},
    };
    for (const auto& c : cases) {
        Status s;
        s.rest = c.rest;
        s.fade = c.fade;
        show(s);
        // Applied after the status is shown, since the press is what reads the count and the
        // cool-down.
        setAttacks(3, c.coolDown);
        pressOccupy();
        EXPECT_EQ(alertText(), c.alert) << c.rest << "/" << c.coolDown << "/" << c.fade;
        RuinSetForceView* opened = dialog();
        EXPECT_EQ(opened != nullptr, c.opens) << c.alert;
        // Without this, the next case would find the old dialog and report it as opened.
        if (opened) opened->removeFromParentAndCleanup(true);
    }
}

TEST_F(RuinScreensTest, TheLevelDifferenceDecidesWhetherToAskOrRefuse) {
    // Both limits are tested on each side against level 55. Ten levels below (45) passes and
    // eleven (44) asks; twenty above (75) passes and twenty-one (76) is refused.
    const struct {
        int own; // ruin 1001 is level 55
        const char* alert;
        bool opensAtOnce;
    } cases[] = {
        {45, "", true},
        {44, "您的等级与遗迹的等级相差过大,是否继续攻打?", false},
        {75, "", true},
        {76, "您的等级超过该遗迹20级,不能攻打.", false},
    };
    show(Status{});
    setAttacks(3);
    for (const auto& c : cases) {
        ownLevel(c.own);
        pressOccupy();
        EXPECT_EQ(alertText(), c.alert) << c.own;
        RuinSetForceView* opened = dialog();
        EXPECT_EQ(opened != nullptr, c.opensAtOnce) << c.own;
        if (opened) opened->removeFromParentAndCleanup(true);
    }
    // Level 44 raises the question again, this time to confirm it. The visible occupy button shows
    // that the dialog opened for an attack and not for a garrison.
    ownLevel(44);
    pressOccupy();
    pressAlertOK();
    ASSERT_NE(dialog(), nullptr) << "OK goes on to the dialog";
    EXPECT_EQ(dialog()->getZOrder(), 10);
    EXPECT_TRUE(dialog()->getOccupyButton()->isVisible());
    dialog()->removeFromParentAndCleanup(true);

    // Without the own cached profile the lord's level (5301) stands in for it.
    hub->GetPlayerInfoDataPointer()->DeleteAll();
    lord->SetPlayerProperty(OperateType_Set, 5301, 30);
    pressOccupy();
    EXPECT_EQ(alertText(), "您的等级与遗迹的等级相差过大,是否继续攻打?");
    lord->SetPlayerProperty(OperateType_Set, 5301, 50);
    pressOccupy();
    EXPECT_NE(dialog(), nullptr);
}

// The level question while the status answer of another ruin, tapped before, replaces the shown one: OK opens no
// garrison dialog for either.
TEST_F(RuinScreensTest, TheLevelQuestionConfirmedAfterAnotherRuinWasShownOpensNothing) {
    using testing_support::QuestionRoad;
    // Each road gives a name, the steps up to the question, the expected question, the event that
    // happens while it is open, the button to press and the final checks. New cases can be added
    // as further entries.
    const std::vector<QuestionRoad> roads = {
        {"another ruin's status answered",
         [&] {
             ruinAnswer(2, [](CommandMessage& m) {
                 m.WriteShort(1);
                 m.WriteShort(2);
                 for (int v : {1, 1001, 30, 40, 22, 1002, 12, 13})
                     m.WriteInt(v);
                 m.WriteInt(600);
             });
             setAttacks(3);
             // Eleven below level 55, which is the smallest gap that raises the question.
             ownLevel(44);
             show(Status{});
             // Asks for ruin 22 while the panel still shows ruin 1, because the status answer is
             // held back until the question is open.
             driver->tap(cellOnScreen(12, 13));
             // The map tap leaves the indicator running until an answer comes. None has come yet,
             // so it is stopped by hand before the occupy button is tapped.
             CustomIndicator::sharedInstance()->StopRunning();
             // Lets the panel finish sliding in, so the button is at its final place when its
             // position is tapped.
             driver->runFor(0.7);
             tap(panel()->getButton(Row::kOccupy));
         },
         "您的等级与遗迹的等级相差过大,是否继续攻打?",
         [&] { show({22, 1002, 12, 13, 0, 0, 100, 0}); },
         QuestionRoad::Tap::Ok,
         {},
         [&] {
             EXPECT_EQ(dialog(), nullptr);
             // The log names the ruin by its key, 1, which is the one the question was about and
             // not the one now shown.
             EXPECT_TRUE(log->contains("WorldMapRightRuinView::occupyAsAsked: ruin 1 is no longer shown"));
         }},
    };
    for (const QuestionRoad& road : roads) testing_support::runQuestionRoad(road, *driver);
}

TEST_F(RuinScreensTest, GarrisonAndWithdrawalButtons) {
    Status s;
    s.owner = kPlayer;
    // A resting ruin still lets the owner change its garrison, but refuses the withdrawal. The
    // same status therefore serves both checks.
    s.rest = 5;
    show(s);
    panel()->BtnSetForcePressed(nullptr);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_TRUE(dialog()->getGarrisonButton()->isVisible());
    EXPECT_FALSE(dialog()->getOccupyButton()->isVisible());
    dialog()->removeFromParentAndCleanup(true);

    panel()->BtnWithDrawPressed(nullptr);
    EXPECT_EQ(alertText(), "遗迹休整中,您无法撤退.");
    closeAlert();
    s.rest = 0;
    show(s);
    // The panel is opened first so that its being hidden after OK means something. Clearing the
    // recorder next leaves only what the withdrawal itself sends.
    panel()->appear();
    driver->runFor(0.7);
    ShellRecorder::clear();
    panel()->BtnWithDrawPressed(nullptr);
    EXPECT_EQ(alertText(), "确定要撤防?您撤防后将失去该遗迹的占领权");
    // Nothing goes out while the question is open; the single command follows the OK.
    EXPECT_TRUE(ruinCommands().empty());
    pressAlertOK();
    EXPECT_FALSE(panel()->isShown());
    const std::vector<SentCommand> sent = ruinCommands();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name(), "4126/12");
}

// ---- garrison dialog ----

class RuinGarrisonTest : public RuinScreensTest {
protected:
    // Bypasses the panel and its checks, then waits for the slide-in to end. The scene owns the
    // returned dialog, so a test that looks at it after it has closed must hold a RefPtr of its
    // own.
    RuinSetForceView* openDialog(RuinArmyType type) {
        RuinPosInfo ruin;
        ruin.ruinKey = 6;
        ruin.ruinID = 1002;
        ruin.x = 3;
        ruin.y = 4;
        RuinSetForceView* made = RuinSetForceView::createWithRuinInfoAndType(ruin, type);
        GeneralLayerManager::getInstance()->AddLayerToCurScene(made, 10, -1);
        driver->runFor(0.4);
        return made;
    }
    // Sets the base of the largest dispatch. Property 5237 is added on top of it, so 95 and 5 give
    // 100.
    void cap(int troops) { lord->SetPlayerProperty(OperateType_Set, 5212, troops); }
    // Reads "picked/available" for one of the five rows, which stand for troop classes 5102 to
    // 5106 in order.
    static std::string count(RuinSetForceView* d, int row) { return d->getCountLabel(row)->getString(); }
    static bool red(engine::Node* label) { return label->getColor().r == 255 && label->getColor().g == 0; }
};

TEST_F(RuinGarrisonTest, WithoutTroopsEveryRowIsEmptyAndOccupyAsksForTroops) {
    cap(95);
    set(5237, 5); // the war position's bonus without a beast there
    RuinSetForceView* d = openDialog(RuinArmyType_Attack);
    EXPECT_EQ(d->getMaxDispatch(), 100);
    EXPECT_EQ(d->getMaxLabel()->getString(), "最大派兵:100");
    EXPECT_EQ(d->getTargetLabel()->getString(), "目标遗迹:【Ruin 1002】");
    for (int row = 0; row < 5; ++row)
        EXPECT_EQ(count(d, row), "0/0") << row;
    EXPECT_EQ(d->getOwnedLabel(0)->getString(), "拥有步兵:0");
    // Plus on a row without troops changes no number but still turns the count red, as the row is
    // already at its limit.
    d->plusButtonCallBack(d->getPlusButton(2));
    EXPECT_EQ(count(d, 2), "0/0");
    EXPECT_TRUE(red(d->getCountLabel(2)));
    d->pressBTNOccupation(nullptr);
    EXPECT_EQ(alertText(), "请配兵");
    EXPECT_EQ(swallowingPriority(d), "-128");
}

TEST_F(RuinGarrisonTest, TheAllowanceHoldsEachRowToWhatTheOthersLeave) {
    cap(100);
    // Gives 150 troops against an allowance of 100, so the allowance runs out before the troops
    // do.
    for (int c = 5102; c <= 5106; ++c)
        seedTroops(c, 30);
    RuinSetForceView* d = openDialog(RuinArmyType_Attack);
    // Three full rows take 90, which leaves 10 for the fourth and 0 for the fifth. For those two
    // it is the allowance that stops the row and not its own 30, so the maximum line turns red and
    // their counts do not.
    for (int row = 0; row < 3; ++row)
        d->plusButtonCallBack(d->getPlusButton(row));
    EXPECT_EQ(count(d, 2), "30/30");
    d->plusButtonCallBack(d->getPlusButton(3));
    EXPECT_EQ(count(d, 3), "10/30");
    EXPECT_FALSE(red(d->getCountLabel(3)));
    EXPECT_TRUE(red(d->getMaxLabel()));
    d->plusButtonCallBack(d->getPlusButton(4));
    EXPECT_EQ(count(d, 4), "0/30");
    EXPECT_FALSE(red(d->getCountLabel(4)));
    EXPECT_TRUE(red(d->getMaxLabel()));
    d->minusButtonCallBack(d->getMinusButton(4));
    EXPECT_FALSE(red(d->getMaxLabel())) << "minus always turns the maximum line black";

    // A fractional slider counts its whole part.
    d->minusButtonCallBack(d->getMinusButton(3));
    // The value 9.7 counts as 9, making the total 99, one short of the 100 needed, and the attack
    // is refused. Later 10.7 counts as 10 and fills it exactly; rounding would have given 10 and
    // 11.
    d->getSlider(3)->setValue(9.7);
    d->sliderTouchedCallBack(d->getSlider(3));
    EXPECT_EQ(count(d, 3), "9/30");
    d->pressBTNOccupation(nullptr);
    EXPECT_EQ(alertText(), "兵力不足,请选择最大派兵量");
    closeAlert();
    d->getSlider(3)->setValue(10.7);
    d->sliderTouchedCallBack(d->getSlider(3));
    EXPECT_EQ(d->getPicked(3), 10);

    ShellRecorder::clear();
    d->pressBTNOccupation(nullptr);
    const std::vector<SentCommand> sent = ruinCommands();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name(), "4125/9");
    // After the ruin's four values and a zero come the number of rows and a class and count pair
    // for each. The empty fifth row is sent too.
    EXPECT_EQ(sent[0].body, bodyOf([](CommandMessage& m) {
                  for (int v : {6, 1002, 3, 4, 0})
                      m.WriteInt(v);
                  m.WriteShort(5);
                  const int picked[5] = {30, 30, 30, 10, 0};
                  for (int i = 0; i < 5; ++i) {
                      m.WriteInt(5102 + i);
                      m.WriteInt(picked[i]);
                  }
              }));
    // The home troops drop as soon as the command is sent, with no answer delivered: 30 less 10
    // leaves 20 of class 5105, and class 5102 is used up.
    EXPECT_EQ(troops->GetArmsCountByClass(5105, ArmsType_Home), 20);
    EXPECT_EQ(troops->GetArmsCountByClass(5102, ArmsType_Home), 0);
    // Removal from the scene would drop the scene's reference, so this one keeps the dialog alive
    // for the parent check.
    engine::RefPtr<RuinSetForceView> held(d);
    driver->runFor(0.4);
    EXPECT_EQ(d->getParent(), nullptr) << "slid out and removed";
}

TEST_F(RuinGarrisonTest, TooFewTroopsAtHomeCanNeverOccupy) {
    cap(100);
    // Every row is filled, but 40 and 20 make 60 against the required 100, so no choice of troops
    // could pass.
    seedTroops(5102, 40);
    seedTroops(5103, 20);
    RuinSetForceView* d = openDialog(RuinArmyType_Attack);
    for (int row = 0; row < 5; ++row)
        d->plusButtonCallBack(d->getPlusButton(row));
    d->pressBTNOccupation(nullptr);
    EXPECT_EQ(alertText(), "兵力不足,请选择最大派兵量");
}

TEST_F(RuinGarrisonTest, GarrisonModeStartsAtTheGarrisonAndOnlyChecksTheTotal) {
    cap(50);
    seedTroops(5102, 10);
    // The garrison counts as available next to the troops at home: class 5102 has 20 in the ruin
    // and 10 at home, hence 20/30. Class 5103 has none at home and shows 30/30.
    RuinDataManage::GetSharedInstatnce()->SetSingleArmy({{5102, 20}, {5103, 30}});
    RuinSetForceView* d = openDialog(RuinArmyType_Garrison);
    EXPECT_EQ(count(d, 0), "20/30");
    EXPECT_EQ(count(d, 1), "30/30");
    EXPECT_EQ(count(d, 2), "0/0");
    EXPECT_EQ(d->getOwnedLabel(0)->getString(), "拥有步兵:30");
    EXPECT_EQ(d->getPicked(1), 30);
    ShellRecorder::clear();
    engine::RefPtr<RuinSetForceView> held(d);
    // The total of 50 meets the maximum, and nothing was changed, so the dialog closes without an
    // alert or a command.
    d->pressBTNSetForce(nullptr);
    EXPECT_EQ(alertText(), "");
    EXPECT_TRUE(ruinCommands().empty());
    driver->runFor(0.4);
    EXPECT_EQ(d->getParent(), nullptr);

    // A garrison above the maximum passes as well; below it does not.
    cap(40);
    RuinSetForceView* over = openDialog(RuinArmyType_Garrison);
    engine::RefPtr<RuinSetForceView> heldOver(over);
    over->pressBTNSetForce(nullptr);
    EXPECT_EQ(alertText(), "");
    cap(60);
    RuinSetForceView* under = openDialog(RuinArmyType_Garrison);
    under->pressBTNSetForce(nullptr);
    EXPECT_EQ(alertText(), "兵力未达到最大派兵数");
    EXPECT_EQ(under->getParent(), scene());
}

// ---- battle report ----

class RuinReportTest : public RuinScreensTest {
protected:
    // Adds the report as the dialog fixture does and waits for it to settle. The scene owns it
    // afterwards.
    RuinBattleView* openReport(const RuinBattleResult& result) {
        RuinBattleView* made = RuinBattleView::createWithRuinBattleResult(result);
        GeneralLayerManager::getInstance()->AddLayerToCurScene(made, 10, -1);
        driver->runFor(0.4);
        return made;
    }
    // Enemy type 2 makes the enemy id a ruin id. With type 1, used in the later tests, the same
    // field is a player id.
    static RuinBattleResult guardians(int ruin) {
        RuinBattleResult r;
        r.enemyType = 2;
        r.enemyID = ruin;
        return r;
    }
};

TEST_F(RuinReportTest, TheGuardiansSideNeedsNoRequestsAndTheTablesShowTheShownClasses) {
    profile(kPlayer)->mName = "Self";
    profile(kPlayer)->headIcon = 2;
    RuinBattleResult r = guardians(1003);
    r.result = 0;
    // All five classes get values, but only the first three may appear. Columns 3 and 4 must
    // therefore read "0" despite the 7 and 123456 stored for them.
    r.armsShown = 3;
    for (int c = 0; c < 5; ++c) {
        r.armsLevel[0][c] = 7;
        r.armsCount[1][c] = 123456;
        r.armsLoss[0][c] = 99999;
    }
    ShellRecorder::clear();
    RuinBattleView* v = openReport(r);
    EXPECT_EQ(v->getResultSprite()->getResourceName(), "Battle_Win.png");
    EXPECT_EQ(v->getHeadSprite(1)->getResourceName(), GetRuinImvByTag(2));
    EXPECT_EQ(v->getNameLabel(1)->getString(), "Ruin 1003守卫者");
    EXPECT_EQ(v->getLevelLabel(1)->getString(), "105");
    EXPECT_EQ(v->getAllianceLabel(1)->getString(), "--");
    EXPECT_EQ(v->getNameLabel(0)->getString(), "Self");
    EXPECT_EQ(v->getLevelLabel(0)->getString(), "10");
    EXPECT_EQ(v->getHeadSprite(0)->getResourceName(), GetIconImvByTag(2));
    // The guardians are described by the ruin id alone and the own profile is cached, so there is
    // nobody to ask for.
    EXPECT_TRUE(ruinCommands().empty());
    // The arguments are side, row and class, with level, count and loss as rows 0 to 2. Large
    // numbers are cut to thousands, 123456 becoming 123K, while 99999 is still written in full.
    EXPECT_EQ(v->getArmyCell(0, 0, 2)->getString(), "7");
    EXPECT_EQ(v->getArmyCell(0, 0, 3)->getString(), "0");
    EXPECT_EQ(v->getArmyCell(1, 1, 2)->getString(), "123K");
    EXPECT_EQ(v->getArmyCell(1, 1, 4)->getString(), "0");
    EXPECT_EQ(v->getArmyCell(0, 2, 0)->getString(), "99999");
    EXPECT_EQ(swallowingPriority(v), "-128");

    r.result = 1;
    EXPECT_EQ(openReport(r)->getResultSprite()->getResourceName(), "Battle_Lose.png");
}

TEST_F(RuinReportTest, TheGoodsStripSortsWonAndLostGoodsAndMarksRelics) {
    RuinBattleResult r = guardians(1001);
    r.relicNum = 5;
    // Class 29001 comes twice and the first, with count 2, is kept over the 9. The negative count
    // of 30000 marks it as lost. Ids 28999 and 30000 lie close to the relic id 29001 without being
    // marked as relics.
    const int ids[5] = {29001, 28999, 29001, 30000, 5005};
    const int counts[5] = {2, 0, 9, -4, 1};
    for (int i = 0; i < 5; ++i) {
        r.relicID[i] = ids[i];
        r.relicCount[i] = counts[i];
    }
    RuinBattleView* v = openReport(r);
    engine::Node* content = v->getGoodsScrollView()->getContainer();
    // Three won, one lost and two further cells of 50 make 300. The empty report at the end keeps
    // those two, which gives its width of 100.
    EXPECT_EQ(content->getContentSize().width, 50 * (3 + 1 + 2)) << "three won once the duplicate goes, one lost";
    // The amount of each goods cell of a parent, with its place: the won ones by id (5005, 28999, then the first
    // 29001), the count 0 shown "+0"; the lost one as a positive amount.
    const auto amounts = [](engine::Node* parent) {
        std::string shown;
        engine::Array* cells = parent->getChildren();
        for (unsigned i = 0; cells && i < cells->count(); ++i) {
            auto* cell = dynamic_cast<engine::Node*>(cells->objectAtIndex(i));
            engine::Array* parts = cell ? cell->getChildren() : nullptr;
            for (unsigned j = 0; parts && j < parts->count(); ++j)
                if (auto* label = dynamic_cast<engine::LabelTTF*>(parts->objectAtIndex(j)))
                    if (label->getString()[0] == '+')
                        shown += std::to_string(static_cast<int>(cell->getPositionX())) + label->getString() + " ";
        }
        return shown;
    };
    EXPECT_EQ(amounts(content), "0+1 50+0 100+2 ");
    EXPECT_EQ(amounts(v->getGoodsStrip()), "275+4 ");
    // Searches the dump of the whole screen, so a mark on the lost good would be counted as well.
    // Moving on by one character after each hit finds every occurrence.
    const std::string tree = driver->dump();
    size_t marks = 0;
    for (size_t at = tree.find("rel_1.png"); at != std::string::npos; at = tree.find("rel_1.png", at + 1))
        ++marks;
    EXPECT_EQ(marks, 1u) << "only 29001 is a relic";

    RuinBattleResult none = guardians(1001);
    EXPECT_EQ(openReport(none)->getGoodsScrollView()->getContainer()->getContentSize().width, 100);
}

TEST_F(RuinReportTest, AnUncachedPlayerIsAskedForAndTheReportFillsOnArrival) {
    CAllianceInfoDataManage* alliances = CAllianceInfoDataManage::GetIntance();
    RuinBattleResult r;
    // Type 1 with an uncached player, so the report opens incomplete and registers itself for both
    // the profile and the alliance answer.
    r.enemyType = 1;
    r.enemyID = 8800;
    ShellRecorder::clear();
    RuinBattleView* v = openReport(r);
    EXPECT_EQ(v->getAllianceLabel(1)->getString(), "正在获取");
    EXPECT_EQ(alliances->getDelegate(), v);
    const std::vector<std::string> names = sentCommandNames();
    EXPECT_NE(std::find(names.begin(), names.end(), "4114/20"), names.end());
    EXPECT_EQ(PlayerInfoQueueDataManage::GetsharedInstance(PlayerInfoQueueDataManageType_Immediate)->getDelegate(), v);
    EXPECT_EQ(hub->GetPlayFriendDataPointer()->delegate, v);

    AllianceMessageMap answer{{"AllianceDataTypeKey", 7}};
    // Handed to the report directly. The enemy turns out to have no alliance, and the report gives
    // up the alliance slot once it has its answer.
    v->aDataRetrieved(answer);
    EXPECT_EQ(v->getAllianceLabel(1)->getString(), "无");
    EXPECT_EQ(alliances->getDelegate(), nullptr);
    // Registered again by hand, since the answer has just emptied the slot and the check on
    // leaving would otherwise prove nothing.
    alliances->setDelegate(v);

    // Cached before the completion call, as the call brings only the id and the report reads name
    // and level from the cache.
    cacheProfile(8800, 1, 1, 0, 0, 0, "Enemy")->level = 33;
    v->PlayerInfoQueueInitComplete({8800});
    EXPECT_EQ(v->getNameLabel(1)->getString(), "Enemy");
    EXPECT_EQ(v->getLevelLabel(1)->getString(), "33");

    // Leaving clears every slot that points at the report.
    v->removeFromParentAndCleanup(true);
    EXPECT_EQ(alliances->getDelegate(), nullptr);
    EXPECT_EQ(PlayerInfoQueueDataManage::GetsharedInstance(PlayerInfoQueueDataManageType_Immediate)->getDelegate(),
              nullptr);
    EXPECT_EQ(hub->GetPlayFriendDataPointer()->delegate, nullptr);
}

TEST_F(RuinReportTest, WithTheOwnAllianceUncachedTheEnemysAnswerFirstLeavesNoIndicatorRunning) {
    CAllianceInfoDataManage* alliances = CAllianceInfoDataManage::GetIntance();
    // The enemy's profile is cached below, so alliance data is all that is missing on either side.
    alliances->InitData(); // the own alliance is not cached
    cacheProfile(8800, 1, 1, 0, 0, 0, "Enemy");
    RuinBattleResult r;
    r.enemyType = 1;
    r.enemyID = 8800;
    ShellRecorder::clear();
    RuinBattleView* v = openReport(r);
    EXPECT_FALSE(busy());
    EXPECT_EQ(v->getAllianceLabel(0)->getString(), "");
    EXPECT_EQ(v->getAllianceLabel(1)->getString(), "正在获取");
    EXPECT_EQ(alliances->getDelegate(), v);

    // The enemy's alliance answers first, then the own one.
    const auto noAlliance = [](unsigned int player) {
        return [player](CommandMessage& m) {
            m.WriteUByte(1);
            m.WriteUInt(player);
            m.WriteUInt(0);
        };
    };
    // After this answer the report has left the alliance slot, so the own answer that follows
    // arrives with no delegate set and must not disturb the report or start an indicator.
    deliver(4108, 2, noAlliance(8800));
    tick();
    EXPECT_EQ(v->getAllianceLabel(1)->getString(), "无");
    EXPECT_EQ(alliances->getDelegate(), nullptr);
    deliver(4108, 2, noAlliance(kPlayer));
    tick();
    EXPECT_FALSE(busy());
    // Runs past the indicator's time-out. One left running would expire in this span and show up
    // as a disconnect or an alert.
    driver->runFor(IndicatorManager::kTimeOut + 1, 0.5);
    EXPECT_TRUE(ShellRecorder::callsOf("DisconnectSocket").empty()) << "no time-out closed the connection";
    EXPECT_EQ(alertText(), "");
}

TEST_F(RuinReportTest, AnOpponentOfTheOwnAllianceShowsItOnHisSide) {
    AllianceInfo own;
    own.mAID = 7;
    own.mName = "Wolves";
    own.mHeadPID = kPlayer;
    // The opponent is listed as a member of the cached own alliance, so his side can be filled
    // from there. That is why no indicator runs and the alliance slot stays empty.
    own.mMemberIDs = {8800};
    CAllianceInfoDataManage::GetIntance()->SetAInfo(own);
    cacheProfile(8800, 1, 1, 0, 0, 0, "Enemy");
    RuinBattleResult r;
    r.enemyType = 1;
    r.enemyID = 8800;
    RuinBattleView* v = openReport(r);
    EXPECT_EQ(v->getAllianceLabel(0)->getString(), "Wolves");
    EXPECT_EQ(v->getAllianceLabel(1)->getString(), "Wolves");
    EXPECT_FALSE(busy());
    EXPECT_EQ(CAllianceInfoDataManage::GetIntance()->getDelegate(), nullptr);
}

TEST_F(RuinReportTest, TheMailRoadShowsTheSameReport) {
    // The text begins with enemy type, ruin id, result and the number of classes shown: guardians
    // of 1002, a defeat, two classes. That count is why class 1 reads "3" and class 2 reads "0"
    // although the text holds a 3 throughout.
    std::string text = "2,1002,1,2";
    for (int v = 1; v <= 50; ++v)
        text += ",3";
    // One good follows, as id and amount, the negative amount meaning it was lost.
    text += ",1,29001,-1";
    // Parses the text into the shared ruin data, from which the next line takes the result. The
    // report is then built the same way as from a battle answer.
    RuinNetModule::GetSharedInstance()->SetBattleReuslt(text);
    RuinBattleView* v = openReport(RuinDataManage::GetSharedInstatnce()->GetRuinBattleResult());
    EXPECT_EQ(v->getResultSprite()->getResourceName(), "Battle_Lose.png");
    EXPECT_EQ(v->getNameLabel(1)->getString(), "Ruin 1002守卫者");
    EXPECT_EQ(v->getArmyCell(0, 0, 1)->getString(), "3");
    EXPECT_EQ(v->getArmyCell(0, 0, 2)->getString(), "0");
}

} // namespace
