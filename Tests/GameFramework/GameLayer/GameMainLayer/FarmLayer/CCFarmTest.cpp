// The farm screen: its header and buttons on the own farm and on a friend's, the operation each button sets in
// the farm module, the progress toggle, refresh and leaving for the city, the once-a-second population step,
// the friends panel with its visits, and what a visit whose answer never comes leaves to touch.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Engine/Array.h"
#include "Engine/Scene.h"
#include "Engine/Sprite.h"
#include "Engine/TableView.h"
#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GamePlayer/CGamePlayer.h"
#include "GameFramework/GameClass/GamePlayer/ModuleManager.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineImages.h"
#include "GameFramework/GameClass/Modules/Farm/CFarmModule.h"
#include "GameFramework/GameClass/Modules/Friend/CFriendInfoDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfo.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameLayer/GameMainLayer/FarmLayer/CCFarm.h"
#include "GameFramework/GameLayer/GameMainLayer/FarmLayer/CCFarmBtn.h"
#include "GameFramework/GameLayer/GameMainLayer/FarmLayer/ccFarmInfo.h"
#include "GameFramework/GameLayer/GameMainLayer/FarmLayer/ccSelectBuild.h"
#include "GameFramework/GameLayer/GameMainLayer/FriendLayer/FriendListLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/FriendLayer/PlayerListLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/IndicatorManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "GameFramework/GameMapLayer/FarmMap/FarmMapLayer.h"
#include "Tests/Support/FarmMapAssets.h"
#include "Tests/Support/FarmSession.h"
#include "Tests/Support/ShellRecorder.h"

using engine::Point;

namespace {

const char kClick[] = "Sound_Android/click.ogg";

// Drives the farm screen through its button callback. The tags are the screen's button constants,
// which also serve as indexes into the expected titles and places.
class FarmScreenTest : public testing_support::FarmSession {
protected:
    CCFarmBtn* button(int tag) const { return farmScreen()->GetButton(tag); }
    // Goes straight to the callback, past the touch handling of the button, so the panel or an
    // indicator cannot take the press.
    void press(int tag) { farmScreen()->btnCallBack(button(tag)); }
    // The record holds sounds of other kinds too, so the clicks are counted by name; tests compare
    // the counts before and after a press.
    size_t clicks() const {
        size_t n = 0;
        for (const std::string& s : sounds())
            n += s == kClick;
        return n;
    }
};

// The eleven buttons are checked in the order of their tags, 0 to kMyFarm. The last shares the
// place (15, 212) with refresh, so it stays hidden on the own farm.
TEST_F(FarmScreenTest, OwnFarmShowsHeaderButtonsAndViewMode) {
    enterFarm();
    CCFarm* screen = farmScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getTag(), kTagCCFarm);
    EXPECT_EQ(screen->getZOrder(), 1);
    EXPECT_FALSE(screen->isFriendFarm());
    EXPECT_EQ(screen->returnFarmPlayerID(), kOwn);
    EXPECT_EQ(screen->GetFreePopulationLabel()->getString(), "空闲人口:60");
    EXPECT_TRUE(screen->GetFreePopulationLabel()->isVisible());

    const std::vector<std::string> titles{"选择", "建造",     "拆除", "征收", "征收全部", "回城",
                                          "刷新", "农场动态", "好友", "进度", "我的农场"};
    const std::vector<Point> places{{160, 262}, {212, 262}, {264, 262}, {316, 262}, {368, 262}, {420, 262},
                                    {15, 212},  {15, 158},  {15, 104},  {15, 50},   {15, 212}};
    for (int tag = 0; tag <= CCFarm::kMyFarm; ++tag) {
        SCOPED_TRACE(tag);
        ASSERT_NE(button(tag), nullptr);
        EXPECT_EQ(button(tag)->getTag(), tag);
        EXPECT_EQ(button(tag)->getTitleLabel()->getString(), titles[tag]);
        EXPECT_EQ(button(tag)->getPosition(), places[tag]);
        EXPECT_EQ(button(tag)->isVisible(), tag != CCFarm::kMyFarm);
    }
    EXPECT_EQ(button(CCFarm::kHarvestAll)->getTitleLabel()->getBaseFontSize(), 8);
    EXPECT_TRUE(button(CCFarm::kView)->isSelected());
    EXPECT_EQ(screen->GetHighlightedButton(), button(CCFarm::kView));
    // The screen and the farm module each hold the operation; 0 is the view mode in both, and the
    // two have to agree.
    EXPECT_EQ(screen->GetOperateStatus(), 0);
    EXPECT_EQ(farm()->GetOperateStatus(), OperateStatus_View);
    EXPECT_TRUE(screen->returnProgressBool());
    EXPECT_EQ(screen->GetSeedIndicator()->getPosition(), Point(500, 200)) << "the indicator waits off the window";
}

// A visited farm starts in the harvest mode, number 3, and not in view. Building, demolishing and
// refreshing are hidden, which leaves a gap in the row of buttons: view moves from (160, 262) to
// (264, 262), and the way back to the own farm takes the place of refresh.
TEST_F(FarmScreenTest, FriendFarmOpensInStealModeWithTheVisitButtons) {
    enterFriendFarm();
    CCFarm* screen = farmScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->isFriendFarm());
    EXPECT_EQ(screen->returnFarmPlayerID(), kFriend);
    for (int tag : {CCFarm::kBuild, CCFarm::kDemolish, CCFarm::kRefresh})
        EXPECT_FALSE(button(tag)->isVisible());
    EXPECT_TRUE(button(CCFarm::kMyFarm)->isVisible());
    EXPECT_EQ(button(CCFarm::kView)->getPosition(), Point(264, 262));
    EXPECT_FALSE(screen->GetFreePopulationLabel()->isVisible());
    EXPECT_EQ(screen->GetHighlightedButton(), button(CCFarm::kHarvest));
    EXPECT_TRUE(button(CCFarm::kHarvest)->isSelected());
    EXPECT_FALSE(button(CCFarm::kView)->isSelected());
    EXPECT_EQ(screen->GetOperateStatus(), 3);
    EXPECT_EQ(farm()->GetOperateStatus(), OperateStatus_Harvest);
}

TEST_F(FarmScreenTest, FriendWithoutProfileShowsPlayerNumberAndHeadZero) {
    enterFriendFarm();
    EXPECT_EQ(farmScreen()->GetNameLabel()->getString(), "Friend");
    // With the profiles gone, the header is filled again from what is left: the number of the
    // player, 90, in place of the name, and the picture for tag 0.
    hub->GetPlayerInfoDataPointer()->DeleteAll();
    farmScreen()->switchToFriendFarm();
    EXPECT_EQ(farmScreen()->GetNameLabel()->getString(), "player90");
    EXPECT_EQ(farmScreen()->GetHeadSprite()->getResourceName(), GetIconImvByTag(0));
}

// A mode button changes three things together: the mode of the screen, that of the module and the
// highlighted button.
TEST_F(FarmScreenTest, ModeButtonsSetTheOperationAndTheHighlight) {
    enterFarm();
    struct Case {
        int tag;
        int status;
        int highlighted;
        size_t clicks;
    };
    // The order matters. Harvesting everything is no mode: it keeps the one before, which is view
    // here, and makes no click.
    const Case cases[] = {
        {CCFarm::kDemolish, 2, CCFarm::kDemolish, 1}, {CCFarm::kHarvest, 3, CCFarm::kHarvest, 1},
        {CCFarm::kBuild, 1, CCFarm::kBuild, 1},       {CCFarm::kView, 0, CCFarm::kView, 1},
        {CCFarm::kHarvestAll, 0, CCFarm::kView, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        const size_t before = clicks();
        press(c.tag);
        EXPECT_EQ(farmScreen()->GetOperateStatus(), c.status);
        EXPECT_EQ(static_cast<int>(farm()->GetOperateStatus()), c.status);
        EXPECT_EQ(farmScreen()->GetHighlightedButton(), button(c.highlighted));
        EXPECT_TRUE(button(c.highlighted)->isSelected());
        EXPECT_EQ(clicks() - before, c.clicks);
    }
}

// The progress button is a switch of its own and leaves the highlight on view. Its pressed picture
// means that the bars are off.
TEST_F(FarmScreenTest, ProgressButtonTogglesTheBarsAndItsPicture) {
    enterFarm();
    press(CCFarm::kProgress);
    EXPECT_FALSE(farmScreen()->returnProgressBool());
    EXPECT_TRUE(button(CCFarm::kProgress)->isSelected());
    EXPECT_EQ(farmScreen()->GetHighlightedButton(), button(CCFarm::kView));
    press(CCFarm::kProgress);
    EXPECT_TRUE(farmScreen()->returnProgressBool());
    EXPECT_FALSE(button(CCFarm::kProgress)->isSelected());
}

// The indicator belongs to the build mode with a chosen seed. It slides from x 500 to 417 and
// back; isShown() changes at once, the position only as time passes, so a frame of 0.3 seconds
// comes before each look at the place.
TEST_F(FarmScreenTest, ChosenSeedSlidesTheIndicatorInAndOtherButtonsOut) {
    enterFarm();
    press(CCFarm::kBuild);
    EXPECT_FALSE(farmScreen()->GetSeedIndicator()->isShown()) << "no seed chosen yet";
    BuildKey seed;
    seed.id = 12002;
    seed.level = 2;
    // The choice reaches the screen in steps: the seed is set, the indicator shown, and the id
    // then passed on to the farm module, which hands back an equal key.
    farmScreen()->setBuildSelect(seed);
    farmScreen()->showBuildSelect();
    farmScreen()->setSeedID(&seed);
    ASSERT_NE(farm()->GetSelectedSeed(), nullptr);
    EXPECT_EQ(*farm()->GetSelectedSeed(), seed);
    driver->frame(0.3);
    EXPECT_EQ(farmScreen()->GetSeedIndicator()->getPosition(), Point(417, 200));
    press(CCFarm::kProgress);
    EXPECT_TRUE(farmScreen()->GetSeedIndicator()->isShown()) << "progress leaves the indicator";
    // Unlike progress, harvest is another mode, so the indicator has to go.
    press(CCFarm::kHarvest);
    EXPECT_FALSE(farmScreen()->GetSeedIndicator()->isShown());
    driver->frame(0.3);
    EXPECT_EQ(farmScreen()->GetSeedIndicator()->getPosition(), Point(500, 200));
}

// Free population is a total of 100 less property 5009: 10 leaves 90. With 130 the result would be
// -30 and is held at 0, in the number as well as in the label.
TEST_F(FarmScreenTest, UpdateCorrectsTheFreePopulationOnTheOwnFarmOnly) {
    enterFarm();
    set(5009, 130);
    farmScreen()->update();
    EXPECT_EQ(farmScreen()->GetFreePopulation(), 0) << "never below zero";
    EXPECT_EQ(farmScreen()->GetFreePopulationLabel()->getString(), "空闲人口:0");
    set(5009, 10);
    farmScreen()->update();
    EXPECT_EQ(farmScreen()->GetFreePopulationLabel()->getString(), "空闲人口:90");
}

// Both buttons put the screen back into view mode before they send their request, so each part
// starts from harvest, where the change can be seen.
TEST_F(FarmScreenTest, RefreshAndBackToTheCityAskTheController) {
    enterFarm();
    press(CCFarm::kHarvest);
    // The request closes the screen; it lives to the frame's end.
    CCFarm* shown = farmScreen();
    // The number of commands so far is also the index of the first new one.
    size_t before = testing_support::sentCommandNames().size();
    press(CCFarm::kRefresh);
    EXPECT_EQ(shown->GetOperateStatus(), 0);
    EXPECT_EQ(farmScreen(), nullptr);
    std::vector<std::string> names = testing_support::sentCommandNames();
    ASSERT_GT(names.size(), before);
    EXPECT_EQ(names[before], "4103/1");

    // The refresh has closed the first screen, so the farm is entered again for the second half.
    enterFarm();
    press(CCFarm::kHarvest);
    shown = farmScreen();
    before = testing_support::sentCommandNames().size();
    press(CCFarm::kBackCity);
    EXPECT_EQ(shown->GetOperateStatus(), 0);
    EXPECT_EQ(shown->GetHighlightedButton(), shown->GetButton(CCFarm::kView));
    names = testing_support::sentCommandNames();
    EXPECT_GT(names.size(), before) << "the city is asked for";
}

// The panel is made by the first press and kept: a second press slides the same one out. Its shown
// state turns true only when the slide has ended, so 0.35 seconds pass before the state is read.
TEST_F(FarmScreenTest, TheFriendsButtonTogglesThePanelWhichStopsTheMap) {
    enterFarm();
    EXPECT_EQ(farmScreen()->GetFriendsPanel(), nullptr);
    press(CCFarm::kFriends);
    FriendListLayer* panel = farmScreen()->GetFriendsPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getParent(), farmScreen());
    EXPECT_EQ(panel->getZOrder(), 3);
    EXPECT_FALSE(panel->getIsShow()) << "still sliding in";
    driver->runFor(0.35);
    EXPECT_TRUE(panel->getIsShow());
    EXPECT_TRUE(farmScreen()->GetIsFriendsLayerShow());
    press(CCFarm::kFriends);
    EXPECT_EQ(farmScreen()->GetFriendsPanel(), panel);
    driver->runFor(0.35);
    EXPECT_FALSE(panel->getIsShow());
    EXPECT_FALSE(farmScreen()->GetIsFriendsLayerShow());
}

TEST_F(FarmScreenTest, ChoosingACachedFriendVisitsAndOthersOnlyCloseThePanel) {
    // Eight friends fill more than one page, so that the page stored on a press can differ from
    // the first. Only 88 gets a profile.
    CFriendInfoDataManage* friends = hub->GetPlayFriendDataPointer();
    for (int id = 81; id <= 88; ++id)
        friends->AddFriend(id, 1, 0);
    PlayerInfo profile;
    profile.playerID = 88;
    profile.mName = "Eighty-eight";
    hub->GetPlayerInfoDataPointer()->AddPlayInfo(&profile);
    enterFarm();
    press(CCFarm::kFriends);
    PlayerListLayer* list = farmScreen()->GetFriendsPanel()->GetPlayerListLayer();
    ASSERT_NE(list, nullptr);
    list->setCurPage(1);
    ASSERT_EQ(list->getCurPage(), 1);

    // Friend 87 has no cached profile: the page is stored and the panel closes, nothing else.
    ASSERT_TRUE(list->pressPlayer(87));
    EXPECT_EQ(friends->getFriendCurPage(), 1);
    EXPECT_FALSE(farmScreen()->GetFriendsPanel()->getIsShow());
    EXPECT_FALSE(farmScreen()->isFriendFarm());
    EXPECT_TRUE(testing_support::sentCommandNames().empty());

    // The same panel opens again, so the list fetched earlier is still the one in use.
    press(CCFarm::kFriends);
    CCFarm* shown = farmScreen(); // the visit closes it; it lives to the frame's end
    ASSERT_TRUE(list->pressPlayer(88));
    EXPECT_TRUE(shown->isFriendFarm());
    EXPECT_EQ(shown->returnFarmPlayerID(), 88);
    EXPECT_EQ(shown->GetNameLabel()->getString(), "Eighty-eight");
    EXPECT_EQ(farmScreen(), nullptr);
    // The record was empty after friend 87, so this one request comes from friend 88 alone.
    EXPECT_EQ(testing_support::sentCommandNames(), std::vector<std::string>{"4103/1"});
}

// The answer with the send list may come when no panel was ever opened, and must then change
// nothing. With a panel, the same list object switches its kind and rebuilds once.
TEST_F(FarmScreenTest, TheSendListRebuildsThePanelsListAndLeavingKeepsItsPage) {
    enterFarm();
    farmScreen()->STC_laodSendFriendBack(); // no panel yet: nothing to rebuild
    CFriendInfoDataManage* friends = hub->GetPlayFriendDataPointer();
    for (int id = 81; id <= 88; ++id)
        friends->AddFriend(id, 1, 0);
    press(CCFarm::kFriends);
    PlayerListLayer* list = farmScreen()->GetFriendsPanel()->GetPlayerListLayer();
    EXPECT_FALSE(list->isSendList());
    const int rebuilds = list->getRebuildCount();
    farmScreen()->STC_laodSendFriendBack();
    EXPECT_TRUE(list->isSendList());
    EXPECT_EQ(list->getRebuildCount(), rebuilds + 1);

    list->setCurPage(1);
    // Leaving for the city stores the list's page with the friends, just as choosing a friend
    // does.
    press(CCFarm::kBackCity);
    EXPECT_EQ(friends->getFriendCurPage(), 1);
}

// A visit asked for from a visited farm deletes that farm's hub, and its answer may never come: the busy indicator
// then times out (it alerts and closes the connection) with the old farm still on screen. Its screens go with the
// request, so nothing the player touches afterwards reads the deleted farm: not the map's soils or gold mine
// (through the farm screen's mode), not the news list.
TEST_F(FarmScreenTest, AVisitWhoseAnswerNeverComesLeavesNothingOfTheOldFarmToTouch) {
    // A case opens something on the old farm before the request and touches its place after the
    // time-out. The names appear in the failure trace.
    struct Case {
        const char* shown;
        std::function<void()> open;
        std::function<void()> touch;
    };
    const Case cases[] = {
        {"a soil of the map in view mode", [this] { press(CCFarm::kView); }, [this] { tapSoil(3); }},
        {"the gold mine of the map", [] {},
         [this] {
             // Half of the object's map coordinates plus 50 on both axes gives a point on the
             // mine, which is then turned into a screen point.
             tapAt(backgroundPoint(
                 Point(testing_support::kGoldObject[0] / 2 + 50.0f, testing_support::kGoldObject[1] / 2 + 50.0f)));
         }},
        {"the news list, dragged",
         [this] {
             press(CCFarm::kNews);
             // The news answer: a status, a flag byte and a count, then the entries. The count
             // must equal the number of entries written, 8; several are sent so that the list has
             // a table worth dragging.
             reply(20, [](CommandMessage& m) {
                 m.WriteInt(0);
                 m.WriteByte(1);
                 m.WriteShort(8);
                 for (int n = 0; n < 8; ++n) {
                     m.WriteByte(1);
                     m.WriteString("2024-01-01 10:00:00");
                     m.WriteInt(88);
                     m.WriteShort(0);
                 }
             });
             // A failure here ends only this lambda; the case goes on with its request and touch.
             ASSERT_NE(farmScreen()->GetNewsPanel()->getTable(), nullptr);
         },
         [this] {
             // Four moves of 15 carry the touch from y 140 to 200, and it is released at the last
             // of these points, so it is a drag and not a tap.
             const Point from(240, 140);
             driver->touchDown(from);
             for (int step = 1; step <= 4; ++step)
                 driver->touchMove(Point(from.x, from.y + 15.0f * step));
             driver->touchUp(Point(from.x, from.y + 60));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        // Each case begins with a new visit, since the request of the case before has taken its
        // screens down.
        enterFriendFarm();
        c.open();
        // Asks for a further player's farm from the visited one; no reply is given, on purpose.
        player->RequestGameInfoStatu(1, true, kFriend + 1);
        // 121 seconds in steps of one, long enough for the busy indicator to give up.
        driver->runFor(121, 1);
        EXPECT_FALSE(CustomIndicator::sharedInstance()->getIndicator()->isRunningIndicator());
        EXPECT_FALSE(alertText().empty()) << "the time-out's alert";
        // The alert has to go first, or it could take the touch meant for the old farm's place.
        closeAlert();
        // Forgets the commands of the visit, so that the empty record below speaks for the touch
        // alone.
        testing_support::ShellRecorder::clear();
        c.touch();
        // Runs one frame without letting time pass, so that work put off to the frame's end is
        // done before the checks.
        driver->frame(0);
        EXPECT_TRUE(testing_support::sentCommandNames().empty());
        engine::Scene* scene = GeneralLayerManager::getInstance()->getCurrScene();
        ASSERT_NE(scene, nullptr);
        EXPECT_NE(mapLayer(), nullptr) << "the old farm's map stays until the new scene replaces it";
        engine::Array* children = scene->getChildren();
        for (unsigned i = 0; i < children->count(); ++i) {
            const int tag = static_cast<engine::Node*>(children->objectAtIndex(i))->getTag();
            // Apart from untagged children, only the indicator and the alert may remain; another
            // tag would be a farm screen still open to touch.
            EXPECT_TRUE(tag == 0 || tag == CustomIndicator::kTag || tag == kTagCustomAlertLayer)
                << "a screen under tag " << tag;
        }
    }
}

// While the next visit's state is on its way, the scene modules hold nothing of the visited farm the request
// deleted (the population the farm's cells read, the owner, the news); the answer binds them to the new farm.
TEST_F(FarmScreenTest, AVisitFromAVisitedFarmLeavesTheSceneModulesOnNoDeletedFarm) {
    // The next owner needs a profile of their own before the visit; it is stored while the first
    // farm is not yet entered.
    PlayerInfo next;
    next.playerID = kFriend + 1;
    next.castleLevel = 2;
    hub->GetPlayerInfoDataPointer()->AddPlayInfo(&next);
    enterFriendFarm();
    player->RequestGameInfoStatu(1, true, kFriend + 1);
    // Between request and answer the modules are bound to no farm: the population reads 0, the own
    // farm does not count as shown, and there is no news manager. A value left over from the
    // visited farm would mean that its deleted data was still being read.
    EXPECT_EQ(ModuleManager::GetInstance()->GetProperty(1, 5007), 0);
    EXPECT_FALSE(farm()->IsOwnFarmShown());
    EXPECT_EQ(farm()->GetFarmEventManager(), nullptr);

    // Only the answer creates the new farm's data. The frame after it lets the new screen come up
    // before its owner is read.
    answerFarmRequest();
    driver->frame(0);
    ASSERT_NE(farm()->GetDataManager(), nullptr);
    EXPECT_EQ(farm()->GetDataManager()->GetPlayID(), kFriend + 1);
    EXPECT_NE(farm()->GetFarmEventManager(), nullptr);
    EXPECT_EQ(farmScreen()->returnFarmPlayerID(), kFriend + 1);
}

} // namespace
