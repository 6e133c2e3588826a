// The world map's HUD, its jump buttons, the player panel, the find-and-go dialog, the bookmark list and the
// relocation dialog, driven through taps, the engine's manual clock and the game server's answers.
#include <gtest/gtest.h>

#include "Engine/Array.h"
#include "Engine/Director.h"
#include "Engine/Scene.h"
#include "Engine/EditBox.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrame.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TableView.h"
#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GamePlayer/CGamePlayer.h"
#include "GameFramework/GameClass/GamePlayer/ModuleManager.h"
#include "GameFramework/GameClass/Modules/Alliance/AllianceBasicInfo.h"
#include "GameFramework/GameClass/Modules/Alliance/AllianceInfo.h"
#include "GameFramework/GameClass/Modules/Alliance/CAllianceInfoDataManage.h"
#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"
#include "GameFramework/GameClass/Modules/Friend/CFriendInfoDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfo.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfoQueueDataManage.h"
#include "GameFramework/GameClass/Modules/Military/BarbackNetModule.h"
#include "GameFramework/GameClass/Modules/Military/CPlayMilitaryRelation.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameClass/Modules/WorldMap/CWorldMapModule.h"
#include "GameFramework/GameLayer/GameMainLayer/ShopLayer/UseItemLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/CollectionListLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/CollectionListTableCell.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/SaintreliceView.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/WoldMapRightLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/WorldGotoCityBtn.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/WorldMainLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/WorldMapRightRuinView.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/WorldMoveLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/WorldRemoveLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Tests/Support/QuestionRoad.h"
#include "Tests/Support/ShellRecorder.h"
#include "Tests/Support/WorldMapSession.h"

using engine::Point;
using namespace testing_support;
using Panel = WoldMapRightLayer;

namespace {

// The cached profiles built in SetUp() use these two ids. Several tests also expect 7001 as text
// in the panel, in a list row and in a log line, so changing kOther means changing those literals
// too.
constexpr int kOther = 7001;
constexpr int kFriend = 7002;
// soundsOf() compares whole strings, so this has to match the recorded path exactly, extension
// included.
const char kClick[] = "Sound_Android/click.ogg";

// Writes the values in the given order and returns the body as raw bytes. Comparing that with a
// sent body therefore checks number, order and encoding together: ints({kPlayer, kOther}) differs
// from ints({kOther, kPlayer}).
std::vector<unsigned char> ints(std::initializer_list<int> values) {
    return bodyOf([&](CommandMessage& m) {
        for (int v : values)
            m.WriteInt(v);
    });
}

// Picks the recorded commands with this number whatever their action, in the order they were sent.
// Tests that care about the action check name() as well, for example "4110/9" for a bookmark and
// "4110/11" for a declaration of war.
std::vector<SentCommand> sentOf(unsigned cmd) {
    std::vector<SentCommand> out;
    for (const SentCommand& c : sentCommands())
        if (c.cmd == cmd) out.push_back(c);
    return out;
}

// SetUp() fills the shared managers while no world map is open, and enter() opens the map as a
// separate step. That split lets a test change the caches first, as the one without the own
// profile does by calling enterWorldMap() itself.
class WorldHudTest : public WorldMapSession {
protected:
    void SetUp() override {
        WorldMapSession::SetUp();
        for (const char* name : {"WorldMap_ViewBg.png", "main_head_new.png", "EP0.jpg", "EP3.jpg", "vip_v1.png",
                                 "vip_v6.png", "WM_backTown.png", "WM_lookfor.png", "OwnerCity.png",
                                 "ruinIconInterface.png", "g_popupv.png", "login_textfield.png"}) {
            // Every name gets a 100 by 30 frame without a texture. The tests compare images by
            // resource name, so no picture is loaded, but a name a test expects from the frame
            // cache has to be in the list above.
            engine::SpriteFrame* frame = engine::SpriteFrame::createWithTexture(nullptr, engine::Rect(0, 0, 100, 30));
            engine::SpriteFrameCache::shared()->addSpriteFrame(frame, name);
        }
        GeneralDataManage* own = GeneralDataManage::GetIntance();
        // Level 49 is one below the level the ruin button accepts, and it is also the level text
        // the own city shows in the panel.
        own->GetLordDataManagePointer()->SetPlayerProperty(OperateType_Set, 5301, 49);
        own->GetPlayFriendDataPointer()->AddFriend(kFriend, 5, 1);
        // kOther gets level 22 here, while kFriend keeps the level cacheProfile() gives, which the
        // panel shows as 10. The two cells, 60,61 and 62,63, are the ones the tests pass to show()
        // and expect from the camera.
        cacheProfile(kOther, 60, 61, 4, 0, 0, "Other")->level = 22;
        cacheProfile(kFriend, 62, 63, 5, 0, 0, "Friend");
    }
    // A failed assertion in here returns from enter() alone and the test body carries on, so tests
    // that depend on the HUD being there assert it again where it matters.
    void enter() {
        ASSERT_NE(enterWorldMap(), nullptr);
        CCPlayerSceneData* city = GeneralDataManage::GetIntance()->GetPlayerSceneDataPointer();
        // The panel's own-city lines come from these values: 7 appears as "Lv7", and 900 with 150
        // gives the civilisation 750, the difference of the two. They are set after the panel
        // first came in, so a test has to show the own city again to see them.
        city->SetPlayerProperty(OperateType_Set, 5010, 7);
        city->SetPlayerProperty(OperateType_Set, 5011, 900);
        city->SetPlayerProperty(OperateType_Set, 5013, 150);
        // Value 0 leaves the player free to declare war. With 2 the panel refuses and reports a
        // truce.
        city->SetPlayerProperty(OperateType_Set, 5020, 0);
        // 0.7 seconds is enough for the panel's slide to end, so tests start with no action
        // running on it. The records are cleared afterwards, which keeps the commands and sounds
        // of entering out of the tests' counts.
        passTime(0.7);
        ShellRecorder::clear();
        clearSounds();
    }
    // Looked up by tag on every call instead of being kept, so after a scene change it yields the
    // new HUD, or null when there is none.
    static WorldMainLayer* hud() { return dynamic_cast<WorldMainLayer*>(screen(kTagWorldMainLayer)); }
    // Null without a HUD. value(), shownButtons(), show() and press() use the result unchecked and
    // therefore need an open world map.
    static Panel* panel() { return hud() ? hud()->getRightLayer() : nullptr; }
    static WorldGotoCityBtn* buttons() { return hud() ? hud()->getGotoCityBtn() : nullptr; }
    static CPlayMilitaryRelation* relations() {
        return GeneralDataManage::GetIntance()->GetPlayMilitaryRelationPointer();
    }
    static std::string value(Panel::Value which) { return panel()->getValueLabel(which)->getString(); }
    // The shown buttons, in the panel's order.
    static std::vector<Panel::Button> shownButtons() {
        std::vector<Panel::Button> shown;
        // Goes by visibility alone, so a greyed-out button still counts: the bookmarked player's
        // case lists kCollect although that button is disabled. Expected lists have to be written
        // in enum order, as the vectors are compared element by element.
        for (int i = 0; i < Panel::kButtons; ++i)
            if (panel()->getButton(static_cast<Panel::Button>(i))->isVisible())
                shown.push_back(static_cast<Panel::Button>(i));
        return shown;
    }
    // Feeds the panel directly instead of tapping the map, which allows any cell, even one off
    // screen. Id 0 stands for a cell without a player. The wait covers the slide in case the panel
    // was out.
    void show(int id, int x, int y) {
        panel()->PlayerInfoUpdate(id, x, y);
        passTime(0.7);
    }
    // A real tap, which needs a visible and enabled button. Tests that want a refusal from the
    // handler itself call the Btn...Pressed method directly, since the button may already be
    // disabled by then.
    void press(Panel::Button which) { tap(panel()->getButton(which)); }
    static int soundsOf(const char* name) {
        int n = 0;
        for (const std::string& s : sounds())
            n += s == name;
        return n;
    }
};

// ---- the HUD ----

TEST_F(WorldHudTest, TheHudCarriesThePanelTheButtonRowAndTheHiddenRuinPanelWhichMovesToTheNextHud) {
    enter();
    WorldMainLayer* layer = hud();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getZOrder(), 2);
    const engine::Size win = engine::Director::shared()->getWinSize();
    EXPECT_EQ(layer->getContentSize(), win);
    // With the anchor in the middle and the position at half the window, a layer of window size
    // covers the screen exactly: its left edge lies at width / 2 - 0.5 * width = 0. Ignoring the
    // anchor would shift it by half a window.
    EXPECT_EQ(layer->getAnchorPoint(), Point(0.5f, 0.5f));
    EXPECT_FALSE(layer->isIgnoreAnchorPointForPosition());
    EXPECT_EQ(layer->getPosition(), Point(win.width / 2, win.height / 2));
    engine::Array* children = layer->getChildren();
    ASSERT_EQ(children->count(), 3u);
    EXPECT_EQ(children->objectAtIndex(0), panel());
    EXPECT_EQ(children->objectAtIndex(1), buttons());
    EXPECT_EQ(children->objectAtIndex(2), WorldMapRightRuinView::GetSharedInstance());
    for (engine::Object* child : *children)
        EXPECT_EQ(static_cast<engine::Node*>(child)->getZOrder(), 0);
    // The ruin panel is a shared instance that hangs in the HUD from the start but stays hidden,
    // which is why it has to change parents when a new HUD is made.
    EXPECT_FALSE(WorldMapRightRuinView::GetSharedInstance()->isShown());
    // The panel slid in with the own city.
    EXPECT_TRUE(panel()->getIsShow());
    // In its shown place the panel's x is the window width. Hidden, it sits Panel::kWidth further
    // right, as the closing test checks.
    EXPECT_EQ(panel()->getPosition(), Point(win.width, win.height / 2));
    EXPECT_EQ(panel()->getPlayerID(), kPlayer);
    EXPECT_EQ(value(Panel::kCoordinates), "37,142");

    WorldGotoCityBtn* row = buttons();
    EXPECT_EQ(row->getContentSize(), engine::Size(200, 80));
    EXPECT_EQ(row->getAnchorPoint(), Point(0, 0));
    EXPECT_EQ(row->getPosition(), Point(0, 0));
    // The captions are children of the row and not of their buttons, so each has its own position
    // here and is looked up by its text.
    struct Expect {
        CCMenuItemButton* button;
        const char* frame;
        Point at;
        const char* caption;
        Point captionAt;
    };
    const Expect expected[] = {
        {row->getBackTownButton(), "WM_backTown.png", {30, 45}, "回城", {29, 19}},
        {row->getLookforButton(), "WM_lookfor.png", {90, 45}, "查找", {89, 19}},
        {row->getOwnerCityButton(), "OwnerCity.png", {150, 50}, "主城", {149, 17}},
        {row->getRuinButton(), "ruinIconInterface.png", {210, 50}, "遗迹信息", {212, 19}},
    };
    for (const Expect& e : expected) {
        auto* image = dynamic_cast<engine::Sprite*>(e.button->getNormalImage());
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->getResourceName(), e.frame);
        EXPECT_EQ(e.button->getPosition(), e.at);
        // Without this flag a missing or misspelt caption would pass unnoticed, because the checks
        // in the loop run just for a label that matches.
        bool found = false;
        for (engine::Object* o : *row->getChildren())
            if (auto* label = dynamic_cast<CCLabelTTFAutoResize*>(o))
                if (label->getString() == e.caption) {
                    found = true;
                    EXPECT_EQ(label->getPosition(), e.captionAt);
                    EXPECT_EQ(label->getContentSize(), engine::Size(50, 15));
                    EXPECT_EQ(label->getZOrder(), 2);
                    EXPECT_EQ(label->getColor(), engine::Color3B(255, 255, 255));
                }
        EXPECT_TRUE(found) << e.caption;
    }

    // A second visit: the ruin panel leaves the old HUD without clean-up and joins the new one.
    engine::RefPtr<WorldMainLayer> old(layer);
    ASSERT_NE(enterWorldMap(), nullptr);
    // The reference in old keeps the first HUD alive. Otherwise the new one could be allocated at
    // the same address and this comparison would mean nothing.
    EXPECT_NE(hud(), old.get());
    EXPECT_EQ(WorldMapRightRuinView::GetSharedInstance()->getParent(), hud());
}

TEST_F(WorldHudTest, JumpButtonsLeaveFindJumpHomeAndOpenTheRelicWindowFromLevelFifty) {
    enter();
    // The find dialog takes its current-cell labels from the panel, so the panel has to stand on a
    // known cell that is not the own city before the dialog opens.
    show(kOther, 60, 61);
    tap(buttons()->getLookforButton());
    auto* finder = dynamic_cast<WorldMoveLayer*>(screen(kTagWorldMoveLayer));
    ASSERT_NE(finder, nullptr);
    EXPECT_EQ(finder->getZOrder(), 89);
    EXPECT_EQ(finder->getCurXLabel()->getString(), "60");
    EXPECT_EQ(finder->getCurYLabel()->getString(), "61");
    EXPECT_EQ(soundsOf(kClick), 1);
    // The dialog goes before the next button is tapped, because while it is open it takes taps
    // meant for what lies below.
    finder->removeFromParentAndCleanup(true);

    // Own city: the panel and the camera go there.
    tap(buttons()->getOwnerCityButton());
    EXPECT_EQ(panel()->getPlayerID(), kPlayer);
    EXPECT_EQ(panel()->GetCellx(), kOwnCellX);
    // Checks the cell the camera is sent to, which is set by the jump itself, so no time has to
    // pass here.
    EXPECT_EQ(world()->GetCameraTargetX(), kOwnCellX);
    EXPECT_EQ(world()->GetCameraTargetY(), kOwnCellY);

    // Ruins: level 49 is refused, without a click.
    clearSounds();
    tap(buttons()->getRuinButton());
    EXPECT_EQ(alertText(), "遗迹危机四伏,请50级以后再来挑战!");
    EXPECT_EQ(soundsOf(kClick), 0);
    closeAlert();
    // 50 is the first level let in. Together with the refusal at 49 this pins the limit from both
    // sides.
    GeneralDataManage::GetIntance()->GetLordDataManagePointer()->SetPlayerProperty(OperateType_Set, 5301, 50);
    tap(buttons()->getRuinButton());
    SaintreliceView* relics = nullptr;
    // The relic window is found by its type among the scene's children. With several of them the
    // last would be taken.
    for (engine::Object* o : *GeneralLayerManager::getInstance()->getCurrScene()->getChildren())
        if (auto* window = dynamic_cast<SaintreliceView*>(o)) relics = window;
    ASSERT_NE(relics, nullptr);
    EXPECT_EQ(relics->getZOrder(), 10);
    // The button itself plays nothing; the window clicks once as it opens its first tab, whose requests start the
    // busy indicator. The window goes again before the next button.
    EXPECT_EQ(soundsOf(kClick), 1);
    relics->removeFromParentAndCleanup(true);
    // No answer to the tab's requests comes in this test, so the indicator is stopped by hand.
    // Left running, it would also make the busy() check after the town button pass without that
    // button doing anything.
    CustomIndicator::sharedInstance()->StopRunning();
    clearSounds();

    // Back to town asks for the city scene.
    tap(buttons()->getBackTownButton());
    EXPECT_EQ(soundsOf(kClick), 1);
    EXPECT_TRUE(busy());
}

// ---- the panel ----

TEST_F(WorldHudTest, ThePanelShowsEachKindOfCell) {
    enter();
    // Bookmarked once for the whole table. It shows in the last case, and the first case uses the
    // same id to prove that a reserved cell hides even a known player.
    relations()->AddCollectionPlayer(kOther);
    struct Case {
        const char* what;
        int id, x, y;
        std::vector<Panel::Button> buttons;
        const char* lord;
        const char* level;
        const char* castle;
        const char* civilisation;
    };
    // The cases run on one panel without a reset, so each also checks that the one before leaves
    // nothing behind: kFarm from the own city has to be gone when the friend is shown, and the
    // friend's level 10 has to give way to 22.
    const Case cases[] = {
        {"reserved site", kOther, 15, 15, {}, "未开放", "--", "--", "--"},
        {"world city", 0, 150, 150, {}, "未开放", "--", "--", "--"},
        {"empty cell", 0, 40, 41, {Panel::kMoveCity}, "--", "--", "--", "--"},
        {"own city", kPlayer, 37, 142, {Panel::kFarm}, "501", "49", "Lv7", "750"},
        {"friend", kFriend, 62, 63, {Panel::kBattle, Panel::kFriendFarm, Panel::kCheck}, "Friend", "10", "Lv5", "0"},
        {"bookmarked other",
         kOther,
         60,
         61,
         {Panel::kBattle, Panel::kFriend, Panel::kCollect, Panel::kCheck},
         "Other",
         "22",
         "Lv4",
         "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        show(c.id, c.x, c.y);
        EXPECT_EQ(shownButtons(), c.buttons);
        EXPECT_EQ(value(Panel::kCoordinates), std::to_string(c.x) + "," + std::to_string(c.y));
        EXPECT_EQ(value(Panel::kLord), c.lord);
        EXPECT_EQ(value(Panel::kLevel), c.level);
        EXPECT_EQ(value(Panel::kCastle), c.castle);
        EXPECT_EQ(value(Panel::kCivilisation), c.civilisation);
        // The badge sprite may not have been made yet, as none of these players shows one. If it
        // exists it has to be hidden.
        if (panel()->getVipSprite()) {
            EXPECT_FALSE(panel()->getVipSprite()->isVisible());
        }
    }
    // From here on the panel still holds the last case, the bookmarked player. The position is
    // that of a button hidden in this state, while the bookmark button is visible but disabled
    // because he is already in the list.
    EXPECT_EQ(panel()->getButton(Panel::kFriendFarm)->getPosition(), Point(90, 20));
    EXPECT_FALSE(panel()->getButton(Panel::kCollect)->isEnabled());
    EXPECT_EQ(value(Panel::kState), "正常");
    EXPECT_EQ(value(Panel::kId), "7001");
}

TEST_F(WorldHudTest, AnUncachedPlayerIsAskedForAndFillsThePanelWhenHisProfileArrives) {
    enter();
    show(kOther, 60, 61);
    // Remembers the buttons of the previous cell. Until the profile arrives the panel cannot tell
    // what the new player allows, so it clears the texts, shows the new coordinates and leaves the
    // buttons as they were.
    const std::vector<Panel::Button> before = shownButtons();
    show(8001, 70, 71);
    const std::vector<SentCommand> asked = sentOf(4114);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].action, 20u);
    EXPECT_EQ(value(Panel::kLord), "--");
    EXPECT_EQ(value(Panel::kCoordinates), "70,71");
    EXPECT_EQ(shownButtons(), before);

    PlayerInfo* arrived = cacheProfile(8001, 70, 71, 2);
    // cacheProfile() returns the cached record itself, so values written through this pointer are
    // what the panel reads later. Icon 3 leads to "EP3.jpg", and 150 points with the flag set lead
    // to "vip_v1.png".
    arrived->headIcon = 3;
    arrived->vipShown = 1;
    arrived->vipPoints = 150;
    // Stands in for the server's answer. The profile has to be in the cache before this call,
    // because the panel, waiting as the queue's delegate, reads it from there when told that the
    // batch is complete.
    PlayerInfoQueueDataManage::GetsharedInstance(PlayerInfoQueueDataManageType_Immediate)->PlayerInfoDataInitComplete();
    EXPECT_EQ(value(Panel::kLord), "8001"); // an empty name shows the id
    EXPECT_EQ(value(Panel::kCastle), "Lv2");
    EXPECT_EQ(panel()->getHeadSprite()->getResourceName(), "EP3.jpg");
    ASSERT_NE(panel()->getVipSprite(), nullptr);
    EXPECT_TRUE(panel()->getVipSprite()->isVisible());
    EXPECT_EQ(panel()->getVipSprite()->getResourceName(), "vip_v1.png");

    // Head 127 keeps the default picture; flag 0 hides the badge.
    arrived->headIcon = 127;
    arrived->vipShown = 0;
    // The profile is cached now, so showing the cell again reads the changed record at once. The
    // points are still 150, which proves that the flag alone hides the badge.
    show(8001, 70, 71);
    EXPECT_EQ(panel()->getHeadSprite()->getResourceName(), "EP0.jpg");
    EXPECT_FALSE(panel()->getVipSprite()->isVisible());
}

TEST_F(WorldHudTest, TheStateLineTakesTheFirstRuleThatHoldsAndDisablesDeclaringWar) {
    enter();
    struct Case {
        const char* what;
        int protection;
        bool battle, attacker, declared;
        const char* state;
    };
    // Overlapping flags pin the order of the rules. The novice is also in battle and has war
    // declared on him, yet protection wins; in "declared" he is an attacker too, and the
    // declaration wins over that. The truce and exile cases set nothing but the protection value.
    const Case cases[] = {
        {"novice", 1, true, false, true, "新手保护"}, {"truce", 2, false, false, false, "免战"},
        {"exiled", 3, false, false, false, "流亡"},   {"battle", 0, true, false, false, "战斗"},
        {"attacker", 0, false, true, false, "战斗"},  {"declared", 0, false, true, true, "已宣战"},
        {"normal", 0, false, false, false, "正常"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The relations outlive a case, so all three lists are emptied of this player first.
        // Without that the battle of one case would still decide the state line of the next.
        relations()->ClearBeginBattleList();
        relations()->ClearBattleList();
        relations()->DeletePassivityBattle(kOther);
        if (c.battle) relations()->AddBattle(kOther);
        if (c.attacker) relations()->AddPassivityBattle(kOther);
        if (c.declared) relations()->AddBeginBattle(kOther);
        // Written to the cached profile before show(), since the panel works out the state line
        // and the button when it is updated.
        profile(kOther)->cityState = c.protection;
        show(kOther, 60, 61);
        EXPECT_EQ(value(Panel::kState), c.state);
        // Just the plain state leaves the button enabled. In the other six cases it is still there
        // but cannot be pressed.
        EXPECT_EQ(panel()->getButton(Panel::kBattle)->isEnabled(), std::string(c.state) == "正常");
    }
}

TEST_F(WorldHudTest, DeclaringWarIsCheckedInOrderAndSendsTheTarget) {
    enter();
    show(kOther, 60, 61);
    CCPlayerSceneData* city = GeneralDataManage::GetIntance()->GetPlayerSceneDataPointer();
    // Both reasons for refusal hold at once, the truce and a battle already running. The first
    // alert therefore shows that the truce is checked first, and lifting it lets the second reason
    // come through.
    city->SetPlayerProperty(OperateType_Set, 5020, 2);
    relations()->AddBattle(kOther);
    panel()->BtnBattlePressed(nullptr);
    EXPECT_EQ(alertText(), "你处于免战状态,无法宣战!");
    closeAlert();
    city->SetPlayerProperty(OperateType_Set, 5020, 0);
    panel()->BtnBattlePressed(nullptr);
    EXPECT_EQ(alertText(), "您已对该玩家宣战");
    closeAlert();
    // Neither refusal may reach the server.
    EXPECT_TRUE(sentOf(4110).empty());

    relations()->ClearBattleList();
    // The panel has to be shown again after the list is emptied, so that its state line and button
    // follow the new relations before the real tap.
    show(kOther, 60, 61);
    clearSounds();
    press(Panel::kBattle);
    const std::vector<SentCommand> sent = sentOf(4110);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name(), "4110/11");
    EXPECT_EQ(sent[0].body, ints({kOther}));
    EXPECT_EQ(soundsOf(kClick), 1);
}

TEST_F(WorldHudTest, FriendFarmMoveCitySpyAndBookmarkActions) {
    enter();
    // Friend request, and a friend already.
    show(kOther, 60, 61);
    press(Panel::kFriend);
    std::vector<SentCommand> sent = sentOf(4102);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name(), "4102/3");
    // The own id goes first, then the player asked.
    EXPECT_EQ(sent[0].body, ints({kPlayer, kOther}));
    EXPECT_TRUE(busy());
    EXPECT_EQ(GeneralDataManage::GetIntance()->GetPlayFriendDataPointer()->delegate, panel());
    // The friend request gets no answer in this test, so the indicator is stopped by hand before
    // the next step.
    CustomIndicator::sharedInstance()->StopRunning();
    // Called directly with the friend's id, because the panel still shows kOther and offers no
    // friend button for someone who is one already.
    panel()->AddFriend(kFriend);
    EXPECT_EQ(alertText(), "已经是好友了");
    closeAlert();

    // Bookmarks: 49 pass and disable the button at once, a repeat and 50 are refused.
    ShellRecorder::clear();
    for (int i = 0; i < 49; ++i)
        relations()->AddCollectionPlayer(9000 + i);
    // With 49 other players stored there is room for one more. The panel is shown again so that
    // its bookmark button reflects the store.
    show(kOther, 60, 61);
    press(Panel::kCollect);
    sent = sentOf(4110);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name(), "4110/9");
    EXPECT_EQ(sent[0].body, ints({kOther}));
    // The button is disabled on sending, but the store does not grow until the server answers. No
    // answer comes here, so it still holds 49.
    EXPECT_FALSE(panel()->getButton(Panel::kCollect)->isEnabled());
    CustomIndicator::sharedInstance()->StopRunning();
    // This makes exactly 50, the limit. The handler is called directly since the button is already
    // disabled.
    relations()->AddCollectionPlayer(9100);
    panel()->BtnCollectPressed(nullptr);
    EXPECT_EQ(alertText(), "收藏玩家个数达到上限!");
    closeAlert();
    // Now 51 are stored and kOther is one of them, so both refusals apply. The alert names the
    // repeat, which shows that it is checked before the limit.
    relations()->AddCollectionPlayer(kOther);
    panel()->BtnCollectPressed(nullptr);
    EXPECT_EQ(alertText(), "此玩家已经在收藏列表");
    closeAlert();
    // Still the one command from the first press, so neither refusal sent anything.
    EXPECT_EQ(sentOf(4110).size(), 1u);

    // Spy: a new popup at z 2 under tag 67, even over an open one.
    show(kOther, 60, 61);
    press(Panel::kCheck);
    auto* spy = dynamic_cast<UseItemLayer*>(screen(kTagUseItemLayer));
    ASSERT_NE(spy, nullptr);
    EXPECT_EQ(spy->getZOrder(), 2);
    EXPECT_EQ(spy->getItemIds(), (std::vector<int>{24105, 24106, 24107, 24108}));
    EXPECT_EQ(spy->getSpyID(), kOther);
    EXPECT_EQ(spy->getMenuTouchPriorty(), -138);
    // Unlike the relocation popup below, this one is not reused: a second call adds another beside
    // the first.
    panel()->BtnCheckPressed(nullptr);
    int popups = 0;
    for (engine::Object* o : *GeneralLayerManager::getInstance()->getCurrScene()->getChildren())
        popups += dynamic_cast<UseItemLayer*>(o) != nullptr;
    EXPECT_EQ(popups, 2);
    // Both popups carry the same tag and the lookup returns one at a time, so it is repeated until
    // none is left. One left behind would be found in place of the relocation popup.
    while (engine::Node* open = screen(kTagUseItemLayer))
        open->removeFromParentAndCleanup(true);

    // Move city: one popup at z 99, reused when open.
    show(0, 40, 41);
    press(Panel::kMoveCity);
    auto* move = dynamic_cast<UseItemLayer*>(screen(kTagUseItemLayer));
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(move->getZOrder(), 99);
    EXPECT_EQ(move->getItemIds(), (std::vector<int>{24102, 24103}));
    // The pointer has to be the same afterwards, so the second call neither replaces the open
    // popup nor puts another in front of it.
    panel()->BtnMoveCityPressed(nullptr);
    EXPECT_EQ(screen(kTagUseItemLayer), move);
    move->removeFromParentAndCleanup(true);

    // Farms: the own farm and the friend's.
    show(kPlayer, kOwnCellX, kOwnCellY);
    press(Panel::kFarm);
    EXPECT_TRUE(busy());
}

TEST_F(WorldHudTest, ClosingTwiceOrShowingWhileInRunsNoSecondSlide) {
    enter();
    Panel* right = panel();
    const engine::Size win = engine::Director::shared()->getWinSize();
    // The panel is already in, so new contents are filled in without starting an action.
    right->PlayerInfoUpdate(kOther, 60, 61);
    EXPECT_EQ(right->numberOfRunningActions(), 0u);
    right->closeButtonCallBack(nullptr);
    EXPECT_EQ(right->numberOfRunningActions(), 1u);
    // A second close during the slide adds no action. The shown flag drops as soon as closing
    // starts and not when the slide ends, which is how the repeat is recognised while the panel is
    // still moving.
    right->closeButtonCallBack(nullptr);
    EXPECT_EQ(right->numberOfRunningActions(), 1u);
    EXPECT_FALSE(right->getIsShow());
    passTime(0.7);
    EXPECT_EQ(right->getPosition(), Point(win.width + Panel::kWidth, win.height / 2));
    // Already out, so nothing runs. Another slide from here would push the panel further off its
    // resting place.
    right->disappear();
    EXPECT_EQ(right->numberOfRunningActions(), 0u);
}

TEST_F(WorldHudTest, AllianceLinesWaitOnTheCacheAndLeavingTheSceneWithdrawsThePanelEverywhere) {
    enter();
    CAllianceInfoDataManage* cache = CAllianceInfoDataManage::GetIntance();
    // The own alliance is known: none.
    show(kPlayer, kOwnCellX, kOwnCellY);
    EXPECT_EQ(value(Panel::kAlliance), "无");
    // Another player's alliance is pending: "正在获取", no indicator, the panel waits.
    show(kOther, 60, 61);
    EXPECT_EQ(value(Panel::kAlliance), "正在获取");
    // Unlike a friend request, waiting for an alliance does not start the busy indicator, so the
    // player can go on using the map. The cache keeps the panel as its delegate until the answer
    // comes.
    EXPECT_FALSE(busy());
    EXPECT_EQ(cache->mDelegate, panel());

    // An uncached player and a friend request leave the panel as the queue's and the friend manager's delegate.
    panel()->AddFriend(kOther);
    // Player 8001 is not cached, so showing him makes the panel the queue's delegate, while the
    // friend request above did the same with the friend manager. Together with the alliance cache
    // the panel is now known in three places.
    show(8001, 70, 71);
    PlayerInfoQueueDataManage* queue =
        PlayerInfoQueueDataManage::GetsharedInstance(PlayerInfoQueueDataManageType_Immediate);
    EXPECT_EQ(queue->getDelegate(), panel());
    CFriendInfoDataManage* friends = GeneralDataManage::GetIntance()->GetPlayFriendDataPointer();
    EXPECT_EQ(friends->delegate, panel());

    // Leaving the world map withdraws it from all three; a late answer reaches nobody.
    CGamePlayer::GetInstance()->RequestGameInfoStatu(2, false, 0);
    ASSERT_NE(enterCity(), nullptr);
    // Gives the scene change time to finish, so that the old HUD and its panel are gone before the
    // delegates are looked at.
    passTime(0.2);
    EXPECT_EQ(queue->getDelegate(), nullptr);
    EXPECT_EQ(friends->delegate, nullptr);
    EXPECT_EQ(cache->mDelegate, nullptr);
    cacheProfile(8001, 70, 71);
    // Nothing is asserted after this call. It has to return without using the panel that went with
    // the scene, which a delegate left in the queue would make it do.
    queue->PlayerInfoDataInitComplete();
}

TEST_F(WorldHudTest, WithoutTheOwnProfileThePanelAsksForIt) {
    // The cache has to be emptied before the map opens, since the panel asks for the own profile
    // while it is being set up. That is why this test does not use enter().
    GeneralDataManage::GetIntance()->GetPlayerInfoDataPointer()->DeleteAll();
    ASSERT_NE(enterWorldMap(), nullptr);
    EXPECT_EQ(panel()->getPlayerID(), kPlayer);
    // Without a profile the cell is unknown, so -1 stands in for both coordinates. The own id is
    // kept and queued, to be filled in when the answer comes.
    EXPECT_EQ(panel()->GetCellx(), -1);
    EXPECT_EQ(value(Panel::kCoordinates), "-1,-1");
    EXPECT_EQ(PlayerInfoQueueDataManage::GetsharedInstance(PlayerInfoQueueDataManageType_Immediate)->GetBatch(),
              (std::vector<int>{kPlayer}));
}

// ---- find-and-go ----

class WorldFinderTest : public WorldHudTest {
protected:
    // A plain pointer to the dialog, which belongs to the scene. It is good as long as the dialog
    // stays open.
    WorldMoveLayer* finder = nullptr;
    void SetUp() override {
        WorldHudTest::SetUp();
        // The dialog is opened as a player would, from the button with the panel on 60,61, so its
        // labels start at that cell. Records are cleared at the end, and a test's counts leave out
        // the click that opened it.
        enter();
        show(kOther, 60, 61);
        tap(buttons()->getLookforButton());
        finder = dynamic_cast<WorldMoveLayer*>(screen(kTagWorldMoveLayer));
        ASSERT_NE(finder, nullptr);
        settle();
        ShellRecorder::clear();
        clearSounds();
    }
    // Sets the texts directly without any key events, so input such as "12a" or "-3" reaches the
    // dialog's own checks.
    void type(const char* x, const char* y) {
        finder->getEditX()->setText(x);
        finder->getEditY()->setText(y);
    }
};

TEST_F(WorldFinderTest, JumpingChecksTheTypedCell) {
    EXPECT_EQ(finder->getContentSize(), engine::Size(480, 320));
    struct Case {
        const char* x;
        const char* y;
        const char* alert;
        const char* keptX;
    };
    // A bad number empties the field, while a missing one leaves the other as typed: "300" is gone
    // after the alert, but the "7" beside an empty y stays.
    const Case cases[] = {
        {"300", "5", "输入坐标不能大于299", ""}, {"-3", "5", "输入坐标不能小于零", ""},
        {"12a", "5", "输入坐标必须为数字", ""},  {"abc", "5", "输入坐标必须为数字", ""},
        {"7", "", "输入坐标不能为空", "7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        type(c.x, c.y);
        finder->btnMovJumpPressed(nullptr);
        EXPECT_EQ(alertText(), c.alert);
        EXPECT_STREQ(finder->getEditX()->getText(), c.keptX);
        closeAlert();
        // A refused jump leaves the current cell as it was, at the 60 taken from the panel.
        EXPECT_EQ(finder->getCurXLabel()->getString(), "60");
    }
    // The two ends of the permitted range in one jump, 299 for x and 0 for y.
    type("299", "0");
    tap(finder->getJumpButton());
    EXPECT_EQ(alertText(), "");
    EXPECT_EQ(world()->GetCameraTargetX(), 299);
    EXPECT_EQ(world()->GetCameraTargetY(), 0);
    EXPECT_EQ(finder->getCurXLabel()->getString(), "299");
    EXPECT_EQ(finder->getCurYLabel()->getString(), "0");
    EXPECT_EQ(screen(kTagWorldMoveLayer), finder);
    // One click for each attempt: five refused ones and the jump that worked. The sound does not
    // depend on the input being accepted.
    EXPECT_EQ(soundsOf(kClick), 6);
}

TEST_F(WorldFinderTest, SearchingSendsTheIdAndTheOpenDialogTakesTheMapsTapsAndThePanelsCell) {
    finder->btnSearchPressed(nullptr);
    EXPECT_EQ(alertText(), "输入玩家ID不能为空");
    closeAlert();
    EXPECT_TRUE(worldCommands().empty());
    // The id is sent as a number, so the leading zeros drop out and the body holds 42.
    finder->getEditPlayerID()->setText("0042");
    tap(finder->getSearchButton());
    const std::vector<SentCommand> sent = worldCommands();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name(), "4113/16");
    EXPECT_EQ(sent[0].body, ints({42}));
    CustomIndicator::sharedInstance()->StopRunning();

    // A tap on the map selects nothing while the dialog is open; the panel keeps the dialog's labels.
    driver->tap(cellOnScreen(40, 141));
    // Still the cell from SetUp(), although the tap was aimed at 40,141.
    EXPECT_EQ(panel()->GetCellx(), 60);
    // An update of the panel also reaches an open dialog, so its labels follow to 12,13 without
    // being reopened.
    panel()->PlayerInfoUpdate(0, 12, 13);
    EXPECT_EQ(finder->getCurXLabel()->getString(), "12");
    EXPECT_EQ(finder->getCurYLabel()->getString(), "13");
}

TEST_F(WorldFinderTest, TheBookmarkButtonShowsTheListAtOnceOrAfterTheMissingProfiles) {
    BarbackNetModule* military = BarbackNetModule::GetsharedInstance();
    relations()->AddCollectionPlayer(kOther);
    relations()->AddCollectionPlayer(kFriend);
    struct Stranger : ViewShowRefreshDelegate {
        void RefreshView() override {}
    } stranger; // any view delegate: the button clears it
    // Put in place so that the check after the tap can tell a cleared delegate from one that was
    // never set.
    military->SetViewDelegate(&stranger);
    tap(finder->getCollectButton());
    EXPECT_NE(military->GetViewDelegate(), &stranger);
    auto* list = dynamic_cast<CollectionListLayer*>(screen(kTagCollectionListLayer));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getZOrder(), 89);
    // Both profiles were cached in SetUp(), so the list opens without a request and without the
    // indicator.
    EXPECT_FALSE(busy());
    EXPECT_TRUE(sentOf(4114).empty());
    EXPECT_EQ(list->getCountLabel()->getString(), "上限:2/50");
    // The list registers itself for refreshes when it opens and withdraws when it closes, so after
    // closing nobody is left to be told of later answers.
    EXPECT_EQ(military->GetViewDelegate(), list);
    list->closeButtonCallBack(nullptr);
    EXPECT_EQ(screen(kTagCollectionListLayer), nullptr);
    EXPECT_EQ(military->GetViewDelegate(), nullptr);

    // Two bookmarks without profiles: one request for both, the list after their arrival.
    relations()->AddCollectionPlayer(8001);
    relations()->AddCollectionPlayer(8002);
    finder->btnCollectPressed(nullptr);
    EXPECT_EQ(screen(kTagCollectionListLayer), nullptr);
    EXPECT_TRUE(busy());
    const std::vector<SentCommand> asked = sentOf(4114);
    // One command covers both missing players, and the batch keeps their order in the bookmark
    // store. The two profiles already cached are not asked for again.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].action, 20u);
    PlayerInfoQueueDataManage* queue =
        PlayerInfoQueueDataManage::GetsharedInstance(PlayerInfoQueueDataManageType_Immediate);
    EXPECT_EQ(queue->GetBatch(), (std::vector<int>{8001, 8002}));
    cacheProfile(8001, 1, 2);
    cacheProfile(8002, 3, 4);
    // As in the panel's test, the profiles are cached first and the batch is completed after that.
    // This is the moment the waiting dialog stops the indicator and opens the list.
    queue->PlayerInfoDataInitComplete();
    EXPECT_FALSE(busy());
    // Fetched anew because the earlier list was closed. The count of 4 is made up of the two known
    // players and the two that have just arrived.
    list = dynamic_cast<CollectionListLayer*>(screen(kTagCollectionListLayer));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getCountLabel()->getString(), "上限:4/50");
}

// ---- the bookmark list ----

class CollectionListTest : public WorldHudTest {
protected:
    CollectionListLayer* list = nullptr;
    // Creates the list without the find dialog, at the same z and tag the dialog uses. It stays
    // unfilled until the test calls receiveInfo(), which takes the place of the profile queue.
    void open() {
        list = CollectionListLayer::create();
        GeneralLayerManager::getInstance()->AddLayerToCurScene(list, 89, kTagCollectionListLayer);
    }
    // Asks the table every time, because a redraw can put a different player, or no cell at all,
    // at an index. Keeping a row across a refresh would hide that.
    CollectionListTableCell* row(unsigned idx) const {
        return dynamic_cast<CollectionListTableCell*>(list->getTableView()->cellAtIndex(idx));
    }
};

TEST_F(CollectionListTest, RowsFollowTheStoreFirstBookmarkLowestAndTheCountReadsTheLimitOnceReceived) {
    enter();
    relations()->AddCollectionPlayer(kOther);
    relations()->AddCollectionPlayer(kFriend);
    open();
    // The text before any ids have been received. It turns into the real count with receiveInfo().
    EXPECT_EQ(list->getCountLabel()->getString(), "50/50");
    list->receiveInfo({kOther, kFriend});
    EXPECT_EQ(list->getCountLabel()->getString(), "上限:2/50");
    engine::TableView* table = list->getTableView();
    EXPECT_EQ(table->getViewSize(), engine::Size(285, 113));
    EXPECT_EQ(table->getTouchPriority(), -129);
    ASSERT_NE(row(0), nullptr);
    ASSERT_NE(row(1), nullptr);
    EXPECT_EQ(row(0)->getIdLabel()->getString(), "7001");
    EXPECT_EQ(row(0)->getNameLabel()->getString(), "Other");
    EXPECT_EQ(row(0)->getCellLabel()->getString(), "60,61");
    EXPECT_EQ(row(1)->getNameLabel()->getString(), "Friend");
    // Row 0 has the smaller y, which puts the first bookmark at the bottom and later ones above
    // it.
    EXPECT_LT(row(0)->getPosition().y, row(1)->getPosition().y);

    // Go: the panel and the camera move, the list stays.
    row(1)->btnSurePressed(nullptr);
    EXPECT_EQ(panel()->getPlayerID(), kFriend);
    EXPECT_EQ(world()->GetCameraTargetX(), 62);
    EXPECT_EQ(screen(kTagCollectionListLayer), list);

    // An exiled player: the alert, and the camera stays.
    profile(kFriend)->cellX = -1;
    profile(kFriend)->cellY = -1;
    // The row keeps what it was filled with, so it has to be refreshed before it knows of the cell
    // -1,-1 that marks an exile.
    list->RefreshView();
    row(1)->btnSurePressed(nullptr);
    EXPECT_EQ(alertText(), "该玩家已被流放.");
    // Still the friend's old x from the first jump. A jump to the exile's -1 would have changed
    // it.
    EXPECT_EQ(world()->GetCameraTargetX(), 62);
    closeAlert();
}

TEST_F(CollectionListTest, DeletingAsksFirstAndTheAnswerRemovesTheRow) {
    enter();
    relations()->AddCollectionPlayer(kOther);
    relations()->AddCollectionPlayer(kFriend);
    open();
    list->receiveInfo({kOther, kFriend});
    row(0)->btnDeletePressed(nullptr);
    EXPECT_EQ(alertText(), "确定删除该玩家?");
    EXPECT_EQ(alertType(), 0);
    pressAlertCancel();
    // Cancelling sends nothing, and the same row can be asked about again.
    EXPECT_TRUE(sentOf(4110).empty());
    row(0)->btnDeletePressed(nullptr);
    pressAlertOK();
    const std::vector<SentCommand> sent = sentOf(4110);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name(), "4110/7");
    EXPECT_EQ(sent[0].body, bodyOf([](CommandMessage& m) {
                  m.WriteByte(1);
                  m.WriteInt(kOther);
              }));
    // The server answers action 7 with action 8. The row is not taken out when the request is sent
    // but when this answer names the player, and tick() lets the answer be handled.
    deliver(4110, 8, [](CommandMessage& m) {
        m.WriteByte(1);
        m.WriteByte(1);
        m.WriteInt(kOther);
    });
    tick();
    EXPECT_EQ(list->getTableView()->getCellCount(), 1u);
    // The remaining bookmark moves down to index 0, where the deleted one was.
    EXPECT_EQ(row(0)->getNameLabel()->getString(), "Friend");
    EXPECT_EQ(list->getCountLabel()->getString(), "上限:1/50");
}

// The removal question of a row while the answer to an earlier removal redraws the list: the row may show the
// next player by then, and the question removes neither.
TEST_F(CollectionListTest, ARemovalConfirmedAfterTheListWasRedrawnSendsNothing) {
    using testing_support::QuestionRoad;
    enter();
    // A road names the case, opens the question, gives its text, says what happens while it is
    // open, which button is tapped and what has to hold afterwards. The steps capture by reference
    // and run within this test, so they share its list and store.
    const std::vector<QuestionRoad> roads = {
        {"the first removal answered",
         [&] {
             relations()->AddCollectionPlayer(kOther);
             relations()->AddCollectionPlayer(kFriend);
             open();
             list->receiveInfo({kOther, kFriend});
             tap(row(0)->getDeleteButton());
             pressAlertOK();
             EXPECT_EQ(sentOf(4110).size(), 1u);
             // The first removal is still unanswered, so the indicator is stopped by hand to let
             // the next tap reach the row. The store has not changed yet, and the second question
             // is therefore again about 7001.
             CustomIndicator::sharedInstance()->StopRunning();
             settle();
             tap(row(0)->getDeleteButton());
         },
         "确定删除该玩家?",
         [&] {
             // The answer to the first removal arrives while the second question is open. It takes
             // 7001 out of the store and moves the friend into row 0, under the open question.
             deliver(4110, 8, [](CommandMessage& m) {
                 m.WriteByte(1);
                 m.WriteByte(1);
                 m.WriteInt(kOther);
             });
             tick();
             EXPECT_EQ(row(0)->getNameLabel()->getString(), "Friend");
         },
         QuestionRoad::Tap::Ok,
         {},
         [&] {
             // The question holds on to the player it was asked about and not to the row. The
             // friend, who is in that row by now, has to stay bookmarked, and the log names 7001
             // as the one no longer found.
             EXPECT_TRUE(relations()->checkPlayInCollection(kFriend));
             EXPECT_TRUE(log->contains("CollectionListTableCell::playerDelete: player 7001 is no longer bookmarked"));
         }},
    };
    for (const QuestionRoad& road : roads) testing_support::runQuestionRoad(road, *driver);
}

TEST_F(CollectionListTest, AnEmptyStoreHasNoRowsAndALeavingListGetsNoLaterRefresh) {
    enter();
    open();
    list->receiveInfo({});
    // An empty list is a normal result: no rows, and a count of 0 instead of the text shown before
    // anything was received.
    EXPECT_EQ(list->getTableView()->getCellCount(), 0u);
    EXPECT_EQ(list->getCountLabel()->getString(), "上限:0/50");

    // The list leaves with the scene: a later removal's answer reaches nobody.
    relations()->AddCollectionPlayer(kOther);
    CGamePlayer::GetInstance()->RequestGameInfoStatu(2, false, 0);
    ASSERT_NE(enterCity(), nullptr);
    passTime(0.2);
    EXPECT_EQ(BarbackNetModule::GetsharedInstance()->GetViewDelegate(), nullptr);
    // The net modules are added again so that the answer is handled in the city scene. The final
    // check relies on it: the bookmark is gone from the store, so the answer was processed
    // although no list was there to be refreshed.
    ModuleManager::GetInstance()->AddNetModule();
    deliver(4110, 8, [](CommandMessage& m) {
        m.WriteByte(1);
        m.WriteByte(1);
        m.WriteInt(kOther);
    });
    tick();
    EXPECT_FALSE(relations()->checkPlayInCollection(kOther));
}

// ---- relocation ----

TEST_F(WorldHudTest, RelocationStartsAtThePanelsCellChecksTheTargetAndTheOrderAndSendsTheMove) {
    enter();
    // The dialog reads the panel's cell when it is created, so the panel has to be moved first.
    show(0, 40, 41);
    auto* dialog = WorldRemoveLayer::create();
    GeneralLayerManager::getInstance()->AddLayerToCurScene(dialog, 2, kTagWorldRemoveLayer);
    EXPECT_EQ(dialog->getMoveX(), "40");
    EXPECT_EQ(dialog->getMoveY(), "41");
    dialog->getEditX()->setText("300");
    dialog->btnCellMovePressed(nullptr);
    EXPECT_EQ(alertText(), "输入坐标不能大于299");
    // Only x was out of range, yet both fields are emptied, so a half-valid target cannot be sent
    // by pressing again.
    EXPECT_EQ(dialog->getMoveX(), "");
    EXPECT_EQ(dialog->getMoveY(), "");
    closeAlert();

    dialog->setMoveCell(12, 34);
    dialog->btnCellMovePressed(nullptr);
    EXPECT_EQ(alertText(), "背包并无高级迁城令");
    // A missing item is no fault of the target, so unlike the range error it leaves the typed cell
    // in place.
    EXPECT_EQ(dialog->getMoveX(), "12");
    closeAlert();
    EXPECT_TRUE(worldCommands().empty());

    // One piece of item 24103 is enough to pass the check that has just failed. The target 12,34
    // is still in the fields.
    GeneralDataManage::GetIntance()->GetPlayStorageDataPointer()->AddGood(24103, 1);
    tap(dialog->getMoveButton());
    std::vector<SentCommand> sent = worldCommands();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name(), "4113/3");
    EXPECT_EQ(sent[0].body, bodyOf([](CommandMessage& m) {
                  m.WriteShort(12);
                  m.WriteShort(34);
              }));
    // The current cell already shows the target although no answer has been delivered, so it is
    // set when the request goes out.
    EXPECT_EQ(dialog->getCurrentX(), "12");
    EXPECT_EQ(dialog->getCurrentY(), "34");
    CustomIndicator::sharedInstance()->StopRunning();

    ShellRecorder::clear();
    dialog->btnMovRandomPressed(nullptr);
    sent = worldCommands();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name(), "4113/1");
    // The random move sends no target; the server picks the cell and the dialog takes it from the
    // answer. x was 12 before, so it is the y changing from 34 to 240 that proves the answer was
    // read.
    answer(2, [](CommandMessage& m) {
        m.WriteByte(1);
        m.WriteShort(12);
        m.WriteShort(240);
    });
    EXPECT_EQ(dialog->getMoveX(), "12");
    EXPECT_EQ(dialog->getMoveY(), "240");
}

TEST_F(WorldHudTest, RelocationWithoutAHudStartsAtZero) {
    enter();
    // Without the HUD there is no panel to read a cell from, and the dialog falls back to 0,0. It
    // is never added to a scene here, so the reference alone keeps it alive for the checks.
    screen(kTagWorldMainLayer)->removeFromParentAndCleanup(true);
    engine::RefPtr<WorldRemoveLayer> dialog(WorldRemoveLayer::create());
    EXPECT_EQ(dialog->getMoveX(), "0");
    EXPECT_EQ(dialog->getMoveY(), "0");
}

} // namespace
