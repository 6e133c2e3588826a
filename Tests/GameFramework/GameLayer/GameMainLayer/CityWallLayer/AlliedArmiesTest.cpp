// The allied armies on the wall garrison screen: the answer's refresh that first loads the profiles not cached
// through the immediate profile queue, the rows with their names, states, countdowns and buttons, the count line
// against the alliance level's limit, the details popup and the withdrawal; and the faults mended: the screen
// withdraws as a delegate when it leaves, only where it still is the registered one, and a row refers to its army by
// the allied player's id, so an army a later answer deleted is never shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/TableView.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCDate.h"
#include "GameFramework/GameClass/Modules/Alliance/CAllianceInfoDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfoQueueDataManage.h"
#include "GameFramework/GameClass/Modules/Military/BarbackNetModule.h"
#include "GameFramework/GameClass/Modules/Military/PlayerArmyInfo.h"
#include "GameFramework/GameLayer/GameMainLayer/CityWallLayer/CityWallGarrisonLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/CityWallLayer/SingleAlliesCell.h"
#include "GameFramework/GameLayer/GameMainLayer/CityWallLayer/SingleAlliesInfoView.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Tests/GameFramework/GameLayer/GameMainLayer/CityWallLayer/WallScreenFixture.h"
#include "Tests/Support/ShellRecorder.h"

namespace {

using testing_support::bodyOf;
using testing_support::BodyWriter;
using testing_support::sentCommands;

// One army as the list answer carries it. Each pair is a count followed by a level, and seconds is
// the time left that the row counts down from.
struct Army {
    int player, state, seconds;
    std::vector<std::pair<int, int>> pairs; // count, level
};

// Armies sent at `now`; a stationed army (state 4) keeps its garrison of 86400 s, so its begin date is set back
// to leave it `seconds`.
BodyWriter armies(const std::vector<Army>& list, long now) {
    // The writer holds copies of the list and the time, so it stays valid after the caller's
    // braced list has gone.
    return [list, now](CommandMessage& m) {
        m.WriteByte(static_cast<char>(list.size()));
        for (const Army& a : list) {
            char date[20] = {};
            // With 100 s left a stationed army is dated now - 86300, so its 86400 s run out 100 s
            // after now. An army in another state is dated now, and its seconds alone say what is
            // left.
            CCDate(a.state == 4 ? now - (86400 - a.seconds) : now).to_str(date, sizeof date);
            m.WriteInt(a.player);
            m.WriteByte(static_cast<char>(a.state));
            m.WriteString(date);
            m.WriteInt(a.seconds);
            // The number of pairs goes in front of them, so an army without pairs ends with a zero
            // byte here and the next army follows directly.
            m.WriteByte(static_cast<char>(a.pairs.size()));
            for (const auto& p : a.pairs) {
                m.WriteInt(p.first);
                m.WriteByte(static_cast<char>(p.second));
            }
        }
    };
}

// Takes over both registrations that the garrison screen holds, the profile queue's and the
// module's. The last test compares nothing but its address, so the callback can stay empty.
class Waiting : public PlayerInfoQueueInitDelegate, public ViewShowRefreshDelegate {
public:
    void RefreshView() override {}
};

// Starts each test in the city with the profile of 701 and alliance 55 at level 2 cached. That
// gives the limit of 5 in the count lines and the alliance id that a withdrawal sends.
class AlliedTab : public wall_testing::WallScreenSession {
protected:
    void SetUp() override {
        WallScreenSession::SetUp();
        enter();
        queue = PlayerInfoQueueDataManage::GetsharedInstance(PlayerInfoQueueDataManageType_Immediate);
        module = BarbackNetModule::GetsharedInstance();
        // With 701 cached, an answer that names no other player can build its rows at once; any
        // further id has to be cached first or asked for.
        profile(701, "Arden");
        AllianceInfo alliance;
        alliance.mAID = 55;
        alliance.mLevel = 2;
        CAllianceInfoDataManage::GetIntance()->SetAInfo(alliance);
    }
    // Puts a profile into the player cache directly, without a profile answer. The row names come
    // from this cache, looked up by the allied player's id.
    void profile(int id, const char* name) {
        PlayerInfo info;
        info.playerID = id;
        info.mName = name;
        hub->GetPlayerInfoDataPointer()->AddPlayInfo(&info);
    }
    // Opens the garrison screen and selects the allied tab by a real tap, which sends 4110/35. The
    // answer to it is left to the test, so getAlliedList() is still null on return.
    CityWallGarrisonLayer* openAlliedTab() {
        auto* layer = CityWallGarrisonLayer::create();
        addScreen(layer, kTagCityWallGarrisonLayer);
        layer->openCityWallGarrison();
        settle();
        tap(layer->getTabButton(1));
        // Drops the tab's own request, so sentCommands() shows just what the test causes
        // afterwards. The recorded sounds are kept, and the click count of the popup test includes
        // the tab's click.
        testing_support::ShellRecorder::clear();
        return layer;
    }
    void answer(const std::vector<Army>& list) { military(36, armies(list, kGameTime)); }
    // The profile module's report on the batch in flight, after caching the profiles of the ids.
    void profilesArrive(const std::vector<std::pair<int, const char*>>& names) {
        // The profiles must be in the cache before the queue reports, because the report makes the
        // screen build its rows with the names it finds there.
        for (const auto& n : names)
            profile(n.first, n.second);
        queue->PlayerInfoDataInitComplete();
    }
    // Gives null both when there is no list yet and when the cell is missing, so a test that uses
    // the row directly needs the list to be built first.
    static SingleAlliesCell* row(CityWallGarrisonLayer* layer, unsigned int i) {
        return layer->getAlliedList() ? dynamic_cast<SingleAlliesCell*>(layer->getAlliedList()->cellAtIndex(i))
                                      : nullptr;
    }
    // Joins name, state and countdown so that one comparison covers a row; a missing row gives a
    // readable mismatch instead of a null access.
    static std::string shown(SingleAlliesCell* cell) {
        if (!cell) return "no row";
        return cell->getNameLabel()->getString() + " | " + cell->getStateLabel()->getString() + " | " +
               cell->getTimeLabel()->getString();
    }

    PlayerInfoQueueDataManage* queue = nullptr;
    BarbackNetModule* module = nullptr;
};

TEST_F(AlliedTab, TheAnswerLoadsMissingProfilesFirstThenBuildsTheRows) {
    CityWallGarrisonLayer* layer = openAlliedTab();
    // 701 is cached, 702 and 703 are not. State 4 is the stationed one, state 2 the returning one.
    answer({{701, 4, 100, {{10, 1}, {20, 2}}}, {702, 2, 0, {}}, {703, 4, 5, {}}});
    // The count line is filled from the answer itself, 3 armies against the level's 5, and does
    // not wait for the profiles as the rows do.
    EXPECT_EQ(layer->getAlliedCountLabel()->getString(), "盟军军数上限:3/5");
    EXPECT_EQ(layer->getAlliedList(), nullptr) << "the list waits for the profiles";
    // The screen has to be the queue's delegate by now, or the end of the batch would not reach it
    // and the list would never be built.
    EXPECT_EQ(queue->getDelegate(), layer);
    const auto sent = sentCommands();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name(), "4114/20");
    EXPECT_EQ(sent[0].body, bodyOf([](CommandMessage& m) {
                  // The number of ids comes first, then the ids in the order of the answer.
                  m.WriteInt(2);
                  m.WriteInt(702);
                  m.WriteInt(703);
              }))
        << "only the players not cached";

    profilesArrive({{702, "Brisk"}, {703, "Corvin"}});
    ASSERT_NE(layer->getAlliedList(), nullptr);
    EXPECT_TRUE(layer->getAlliedList()->isVisible());
    EXPECT_EQ(layer->getAlliedList()->getCellCount(), 3u);
    // 100 s are 1 minute and 40 seconds.
    EXPECT_EQ(shown(row(layer, 0)), "Arden | 盟军驻守 | 00:01:40");
    EXPECT_EQ(shown(row(layer, 1)), "Brisk | 回程 | 00:00:00");
    EXPECT_EQ(shown(row(layer, 2)), "Corvin | 盟军驻守 | 00:00:05");
    EXPECT_TRUE(row(layer, 0)->getDetailsButton()->isEnabled());
    EXPECT_TRUE(row(layer, 0)->getWithdrawButton()->isEnabled());
    // Both buttons depend on the state: 702 is on its way back, so there is nothing to inspect or
    // withdraw.
    EXPECT_FALSE(row(layer, 1)->getDetailsButton()->isEnabled()) << "an army not in the city";
    EXPECT_FALSE(row(layer, 1)->getWithdrawButton()->isEnabled());
    EXPECT_FALSE(row(layer, 1)->isTicking()) << "0 seconds left";

    // A little over one second, so that the first whole second has surely passed and exactly one
    // tick shows: 100 becomes 99.
    passTime(1.05);
    EXPECT_EQ(shown(row(layer, 0)), "Arden | 盟军驻守 | 00:01:39");
    // 7.05 s in all, more than the 5 s Corvin had. The countdown stops at zero instead of going
    // negative, and the row stops ticking.
    passTime(6);
    EXPECT_EQ(row(layer, 2)->getTimeLabel()->getString(), "00:00:00");
    EXPECT_FALSE(row(layer, 2)->isTicking());
}

TEST_F(AlliedTab, CachedProfilesBuildTheListAtOnceAndNoArmiesGiveNoRows) {
    CityWallGarrisonLayer* layer = openAlliedTab();
    // No id is missing, so the list is there as soon as the answer is handled and no profile
    // request goes out.
    answer({{701, 4, 30, {}}});
    ASSERT_NE(layer->getAlliedList(), nullptr);
    EXPECT_EQ(shown(row(layer, 0)), "Arden | 盟军驻守 | 00:00:30");
    EXPECT_TRUE(sentCommands().empty());

    answer({});
    // An empty answer keeps the list object and leaves it without cells; the count line follows to
    // 0 while the limit stays 5.
    EXPECT_EQ(layer->getAlliedList()->getCellCount(), 0u);
    EXPECT_EQ(layer->getAlliedCountLabel()->getString(), "盟军军数上限:0/5");
}

TEST_F(AlliedTab, TheLimitIsTheDispatchOfTheAlliancesLevel) {
    // Level 2 with its 5 is covered by the count lines of the other tests. Levels 0 and 4 have no
    // limit of their own and give 0.
    const struct {
        int level;
        int limit;
    } cases[] = {{1, 2}, {3, 8}, {0, 0}, {4, 0}};
    CityWallGarrisonLayer* layer = openAlliedTab();
    for (const auto& c : cases) {
        AllianceInfo alliance;
        alliance.mAID = 55;
        alliance.mLevel = c.level;
        // The screen is not reopened between the cases, so the limit has to be read from the
        // alliance cache at the time of the call.
        CAllianceInfoDataManage::GetIntance()->SetAInfo(alliance);
        EXPECT_EQ(layer->GetAlliesLimit(), c.limit) << c.level;
    }
    CAllianceInfoDataManage::GetIntance()->ClearAInfo();
    EXPECT_EQ(layer->GetAlliesLimit(), 0) << "not cached";
}

TEST_F(AlliedTab, DetailsShowTheArmyInThePopupWhichHoldsTheListStillUntilItCloses) {
    CityWallGarrisonLayer* layer = openAlliedTab();
    // The pairs differ in both numbers, so a swapped or shifted pair shows up in the popup's
    // labels.
    answer({{701, 4, 100, {{10, 1}, {20, 2}, {30, 3}, {40, 4}, {50, 5}}}});
    tap(row(layer, 0)->getDetailsButton());
    auto* popup = dynamic_cast<SingleAlliesInfoView*>(screen(kTagSingleAlliesInfoView));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getZOrder(), 2);
    // Place i shows pair i: for i = 2 the level is 3 and the count 30, although the answer sends
    // the count first.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(popup->getLevelLabel(i)->getString(), std::to_string(i + 1));
        EXPECT_EQ(popup->getCountLabel(i)->getString(), std::to_string(10 * (i + 1)));
    }
    // The popup holds the list still while it is open; closing it has to undo this, or the list
    // could no longer be scrolled.
    EXPECT_FALSE(layer->getAlliedList()->isTouchEnabled());
    tap(row(layer, 0)->getDetailsButton());
    EXPECT_EQ(screen(kTagSingleAlliesInfoView), popup) << "the popup swallows the touch";
    // 701 is cached, so this answer rebuilds the list at once. The new list has to take over the
    // hold of the open popup, not start out touchable.
    answer({{701, 4, 90, {}}});
    EXPECT_FALSE(layer->getAlliedList()->isTouchEnabled()) << "a list rebuilt under the popup";

    popup->pressBTNClose();
    EXPECT_EQ(screen(kTagSingleAlliesInfoView), nullptr);
    EXPECT_TRUE(layer->getAlliedList()->isTouchEnabled());
    // Three clicks: the allied tab, the details button and the close. The tap the popup swallowed
    // adds none.
    EXPECT_EQ(sounds(), (std::vector<std::string>(3, "Sound_Android/click.ogg")));
}

TEST_F(AlliedTab, ThePopupFromMailTouchesNothingElse) {
    auto* garrison = CityWallGarrisonLayer::create();
    addScreen(garrison, kTagCityWallGarrisonLayer);
    garrison->openCityWallGarrison();
    // The popup is filled and added by hand here, without a row and with a garrison screen that
    // has no allied list.
    SingleAlliesInfoView* popup = SingleAlliesInfoView::GetsharedInstance();
    PlayerArmyInfo army;
    // A level in the first place and a count in the last, so that mixing up the two arrays or
    // their order would show.
    army.levels[0] = 3;
    army.counts[4] = 77;
    popup->SetArmyInfo(&army);
    // Null is ignored: the labels checked below still show the army set before it.
    popup->SetArmyInfo(nullptr);
    GeneralLayerManager::getInstance()->AddLayerToCurScene(popup, 2, -1);
    EXPECT_EQ(popup->getLevelLabel(0)->getString(), "3");
    EXPECT_EQ(popup->getCountLabel(4)->getString(), "77");
    EXPECT_EQ(popup->getLevelLabel(1)->getString(), "0");
    // Closing meets a garrison screen without a list to set free again, and must neither fail on
    // that nor make a list.
    popup->pressBTNClose();
    EXPECT_EQ(popup->getParent(), nullptr);
    EXPECT_EQ(garrison->getAlliedList(), nullptr) << "the garrison screen had no list and has none";
}

TEST_F(AlliedTab, WithdrawSendsTheAllianceAndTheAllyAndTheAnswerRemovesTheRow) {
    // Cached beforehand, so that both rows exist as soon as the answer is handled.
    profile(702, "Brisk");
    CityWallGarrisonLayer* layer = openAlliedTab();
    answer({{701, 4, 100, {}}, {702, 4, 100, {}}});
    tap(row(layer, 1)->getWithdrawButton());
    const auto sent = sentCommands();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name(), "4110/30");
    // The alliance's id comes first, then the player whose army is sent home; the row's index is
    // not part of the request.
    EXPECT_EQ(sent[0].body, bodyOf([](CommandMessage& m) {
                  m.WriteInt(55);
                  m.WriteInt(702);
              }));
    EXPECT_TRUE(busy());
    // The answer names just the player. The screen stays busy until it arrives, and the row is
    // removed by that id.
    military(32, [](CommandMessage& m) { m.WriteInt(702); });
    EXPECT_FALSE(busy());
    EXPECT_EQ(layer->getAlliedList()->getCellCount(), 1u);
    EXPECT_EQ(shown(row(layer, 0)), "Arden | 盟军驻守 | 00:01:40");
    // The count line follows the removal without a new list being asked for.
    EXPECT_EQ(layer->getAlliedCountLabel()->getString(), "盟军军数上限:1/5");
}

TEST_F(AlliedTab, ARowNeverShowsAnArmyThatALaterAnswerDeleted) {
    CityWallGarrisonLayer* layer = openAlliedTab();
    profile(702, "Brisk");
    answer({{701, 4, 100, {{10, 1}}}, {702, 4, 100, {{20, 2}}}});
    SingleAlliesCell* arden = row(layer, 0);
    SingleAlliesCell* brisk = row(layer, 1);
    ASSERT_NE(arden, nullptr);
    // The test keeps its own references, because a rebuilt list may let go of these cells while
    // the pointers are still in use below.
    arden->retain();
    brisk->retain();
    // A new answer without Arden, with a player whose profile is missing: the old rows stay until it arrives.
    answer({{702, 4, 90, {{25, 3}}}, {704, 4, 10, {}}});
    // 704 has no profile, so the armies have already been replaced while the old rows still stand.
    // This is the moment when a row and the data can disagree.
    EXPECT_EQ(layer->getAlliedList()->getCellCount(), 2u);
    // The row's handler is called directly. It looks for 701 among the current armies, finds none
    // and opens nothing.
    arden->cellBtnPressed(arden->getDetailsButton());
    EXPECT_EQ(screen(kTagSingleAlliesInfoView), nullptr) << "Arden's army has gone";
    brisk->cellBtnPressed(brisk->getDetailsButton());
    auto* popup = dynamic_cast<SingleAlliesInfoView*>(screen(kTagSingleAlliesInfoView));
    ASSERT_NE(popup, nullptr);
    // Row and army are matched by the id 702, so the popup shows 25 of level 3 and not the 20 of
    // level 2 the row was built from.
    EXPECT_EQ(popup->getCountLabel(0)->getString(), "25") << "the army of the new answer";
    EXPECT_EQ(popup->getLevelLabel(0)->getString(), "3");
    // Balances the two retains above, or the cells would outlive the test.
    arden->release();
    brisk->release();
}

TEST_F(AlliedTab, LeavingTheSceneWithdrawsTheScreenWhereItIsStillTheDelegate) {
    CityWallGarrisonLayer* layer = openAlliedTab();
    // 709 is not cached, so the screen is left waiting in the queue when it closes.
    answer({{709, 4, 100, {}}});
    ASSERT_EQ(queue->getDelegate(), layer);
    ASSERT_EQ(module->GetViewDelegate(), layer);
    // Leaving the scene has to clear both registrations, or the queue and the module would keep a
    // pointer to a screen that has gone.
    GeneralLayerManager::getInstance()->closeLayer(layer, true);
    EXPECT_EQ(queue->getDelegate(), nullptr);
    EXPECT_EQ(module->GetViewDelegate(), nullptr);
    profilesArrive({{709, "Late"}}); // reaches no closed screen

    // A screen that another took the place of leaves the other registered.
    CityWallGarrisonLayer* second = openAlliedTab();
    answer({{710, 4, 100, {}}});
    Waiting other;
    // Both places are taken over while the second screen is still open and waiting for 710.
    queue->setDelegate(&other);
    module->SetViewDelegate(&other);
    GeneralLayerManager::getInstance()->closeLayer(second, true);
    EXPECT_EQ(queue->getDelegate(), &other);
    EXPECT_EQ(module->GetViewDelegate(), &other);
    // The replacement lives on this test's stack, so it is removed from both shared instances
    // before it goes out of scope.
    queue->setDelegate(nullptr);
    module->ClearDelegate();
}

} // namespace
