// The farm news and its player menu: opening clears and asks for the shown farm's events, the rows newest at
// the top with their texts and colours, failure, deleting all, the scroll arrows, and the menu on a row of
// another player (visit, profile, friendship, close) on the own farm only.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Array.h"
#include "Engine/AudioEngine.h"
#include "Engine/LabelTTF.h"
#include "Engine/Sprite.h"
#include "Engine/TableView.h"
#include "Engine/Touch.h"
#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/Modules/Farm/CFarmEventManage.h"
#include "GameFramework/GameClass/Modules/Farm/CFarmModule.h"
#include "GameFramework/GameClass/Modules/Farm/FarmEventStruct.h"
#include "GameFramework/GameClass/Modules/Friend/CFriendInfoDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfo.h"
#include "GameFramework/GameLayer/GameMainLayer/FarmLayer/CCFarm.h"
#include "GameFramework/GameLayer/GameMainLayer/FarmLayer/CCFarmBtn.h"
#include "GameFramework/GameLayer/GameMainLayer/FarmLayer/ccFarmInfo.h"
#include "GameFramework/GameLayer/GameMainLayer/FarmLayer/ccFarmMenu.h"
#include "GameFramework/GameLayer/GameMainLayer/FriendLayer/FriendInfoLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Tests/Support/FarmSession.h"
#include "Tests/Support/ShellRecorder.h"

using engine::Point;
using testing_support::bodyOf;
using testing_support::SentCommand;
using testing_support::sentCommands;
using testing_support::ShellRecorder;

namespace {

// This player gets a profile in SetUp(), so the rows show the name "Visitor". Player 88 in the
// events has none and appears by number.
constexpr int kVisitor = 55;

// One event as the list answer carries it. The place in the amounts tells the resource: the first
// is Grain and the third Stone in the rows tested below.
struct Event {
    int kind;
    const char* time;
    int player;
    std::vector<int> amounts;
};

// Drives the news window through its callbacks and the server's answers instead of real taps on
// its buttons. The helpers build on each other: press() opens the window, openWith() also delivers
// the list, and touchRow() needs both before menu() can find a player menu.
class FarmNewsTest : public testing_support::FarmSession {
protected:
    void SetUp() override {
        FarmSession::SetUp();
        PlayerInfo profile;
        profile.playerID = kVisitor;
        profile.mName = "Visitor";
        hub->GetPlayerInfoDataPointer()->AddPlayInfo(&profile);
    }
    void press(int tag) { farmScreen()->btnCallBack(farmScreen()->GetButton(tag)); }
    ccFarmInfo* news() const { return farmScreen()->GetNewsPanel(); }
    // Null until a successful list answer has arrived, so row() may be called only after
    // openWith().
    engine::TableView* table() const { return news()->getTable(); }
    ccFarmInfoCell* row(unsigned i) const { return dynamic_cast<ccFarmInfoCell*>(table()->cellAtIndex(i)); }
    // The menu is a child of the news window and is looked up there, which gives null once it has
    // closed. The window itself must still be open, as its children are read without a check.
    ccFarmMenu* menu() const {
        engine::Array* children = news()->getChildren();
        for (unsigned k = 0; k < children->count(); ++k)
            if (auto* m = dynamic_cast<ccFarmMenu*>(children->objectAtIndex(k))) return m;
        return nullptr;
    }
    // Opens the news and answers the list request with the events.
    void openWith(const std::vector<Event>& events) {
        press(CCFarm::kNews);
        // Drops the list request from the record, so that a test counts just the commands sent
        // after the window has opened.
        ShellRecorder::clear();
        reply(20, [&](CommandMessage& m) {
            m.WriteInt(0);
            // The byte after the leading int tells success, here 1; the failure test sends 0. Then
            // come the number of events and, for each, kind, time, player, the number of amounts
            // and the amounts. The order and widths of these writes must match what the game
            // reads.
            m.WriteByte(1);
            m.WriteShort(static_cast<short>(events.size()));
            for (const Event& e : events) {
                m.WriteByte(static_cast<char>(e.kind));
                m.WriteString(e.time);
                m.WriteInt(e.player);
                m.WriteShort(static_cast<short>(e.amounts.size()));
                for (int a : e.amounts)
                    m.WriteInt(a);
            }
        });
    }
    static std::vector<Event> threeEvents() {
        // The times are out of order on purpose of the sorting test: 10:00, 11:00, 09:00. After
        // sorting, row 0 is the own event, row 1 that of player 88 and row 2 the visitor's.
        return {{1, "2024-01-01 10:00:00", 88, {}},
                {0, "2024-01-01 11:00:00", kVisitor, {1500, 0, 20}},
                {2, "2024-01-01 09:00:00", kOwn, {0, 0}}};
    }
    static std::vector<Event> events(int count) {
        std::vector<Event> list;
        for (int n = 0; n < count; ++n)
            list.push_back({1, "2024-01-01 10:00:00", kVisitor, {}});
        return list;
    }
    // A touch beginning on the news window, as the player's finger records it, then the row touched.
    void touchRow(unsigned i) {
        engine::Touch touch(0, Point(200, 150), 0);
        // The window has to see the touch first, because the menu opens at the place recorded here
        // and the cell callback receives no point.
        news()->ccTouchBegan(&touch, nullptr);
        news()->tableCellTouched(table(), row(i));
    }
};

// An event from before must not survive the opening, so the list is empty even while the answer is
// still awaited. The table is made when the answer comes, and until then getTable() gives null.
TEST_F(FarmNewsTest, OpeningClearsTheShownEventsAndAsksForThemBusy) {
    enterFarm();
    FarmEventStruct old;
    old.time = "2024-01-01 08:00:00";
    farm()->GetFarmEventManager()->AddFarmEvent(&old);
    press(CCFarm::kNews);
    ASSERT_NE(news(), nullptr);
    EXPECT_EQ(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagccFarmInfo), news());
    EXPECT_EQ(news()->getZOrder(), 1);
    EXPECT_EQ(farm()->GetFarmEventManager()->GetFarmEventListCount(), 0);
    const std::vector<SentCommand> sent = sentCommands();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name(), "4103/19");
    EXPECT_EQ(sent[0].body, bodyOf([](CommandMessage& m) {
                  m.WriteInt(kOwn);
                  m.WriteInt(kOwn);
              }));
    EXPECT_TRUE(busy());
    EXPECT_EQ(news()->getTable(), nullptr);
    // A second press while the window is open must not send the request again, hence still one
    // command.
    press(CCFarm::kNews);
    EXPECT_EQ(sentCommands().size(), 1u) << "one window at a time";
}

TEST_F(FarmNewsTest, RowsShowTheNewestEventAtTheTopWithTextsAndColours) {
    enterFarm();
    openWith(threeEvents());
    EXPECT_FALSE(busy());
    ASSERT_NE(table(), nullptr);
    // The height of 204 holds exactly six rows of 34, the bound on which the arrow test relies.
    EXPECT_EQ(table()->getViewSize(), engine::Size(428, 204));
    EXPECT_EQ(table()->getPosition(), Point(20, 40));
    EXPECT_EQ(table()->getTouchPriority(), -129);
    ASSERT_EQ(table()->getCellCount(), 3u);
    ASSERT_NE(row(0), nullptr);
    ASSERT_NE(row(2), nullptr);
    EXPECT_GT(row(2)->getPositionY(), row(0)->getPositionY()) << "row 0, the oldest, lies lowest";
    EXPECT_EQ(row(1)->getContentSize(), engine::Size(428, 34));
    EXPECT_EQ(row(2)->getTag(), 2);

    struct Line {
        std::string time, text;
        engine::Color3B colour;
    };
    // Sorted by time, oldest first. Amounts of zero are left out, so {0, 0} adds nothing after
    // "Own took", and {1500, 0, 20} becomes Grain1K and Stone20, with 1500 cut to whole thousands.
    const Line lines[] = {
        {"2024-01-01 09:00:00", "Own took", {0, 0, 0}},
        {"2024-01-01 10:00:00", "88 watered", {68, 241, 70}},
        {"2024-01-01 11:00:00", "Visitor stole:Grain1K,Stone20", {255, 0, 0}},
    };
    for (unsigned i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(row(i)->getTimeLabel()->getString(), lines[i].time);
        EXPECT_EQ(row(i)->getTextLabel()->getString(), lines[i].text);
        EXPECT_EQ(row(i)->getTextLabel()->getColor(), lines[i].colour);
    }
    EXPECT_TRUE(news()->getDeleteAllButton()->isVisible());
    // Three rows take 102 of the 204, so there is nothing to scroll to in either direction.
    EXPECT_FALSE(news()->getUpArrow()->isVisible());
    EXPECT_FALSE(news()->getDownArrow()->isVisible());
}

// The text is built without a window, from an event and the event manager. Kind 3 writes its whole
// sentence once for each amount with no separator and cuts 2.9 to 2. An unknown kind such as 7
// gives an empty text.
TEST_F(FarmNewsTest, KindThreeRepeatsItsFormatPerAmountAndOtherKindsShowOnlyTheTime) {
    enterFarm();
    CFarmEventManage* events = farm()->GetFarmEventManager();
    FarmEventStruct gift;
    gift.kind = 3;
    gift.playerId = kVisitor;
    gift.amounts = {{5001, 2.9f}, {5027, 9}};
    EXPECT_EQ(ccFarmInfoCell::EventText(gift, *events), "Visitor gave 2 GrainVisitor gave 9 Silver");
    gift.kind = 7;
    EXPECT_EQ(ccFarmInfoCell::EventText(gift, *events), "");
    gift.kind = 0;
    // An amount of 0.5 is cut to 0 and dropped like a real zero, and with no amount left the colon
    // goes as well.
    gift.amounts = {{5001, 0.5f}, {5002, 0}};
    EXPECT_EQ(ccFarmInfoCell::EventText(gift, *events), "Visitor stole") << "an empty amount list";
}

TEST_F(FarmNewsTest, AFailedLoadAlertsAndLeavesTheWindowWithoutList) {
    enterFarm();
    press(CCFarm::kNews);
    // The answer ends after the failure byte, with no count and no events. The busy indicator must
    // stop all the same, and the window stays open without a table.
    reply(20, [](CommandMessage& m) {
        m.WriteInt(0);
        m.WriteByte(0);
    });
    EXPECT_FALSE(busy());
    EXPECT_EQ(alertText(), "更新失败!");
    ASSERT_NE(news(), nullptr);
    EXPECT_EQ(news()->getTable(), nullptr);
}

TEST_F(FarmNewsTest, DeletingAllSendsTheRequestAndTheAnswerEmptiesTheList) {
    enterFarm();
    // Eight rows are more than the six that fit, so the arrows hidden at the end result from the
    // emptied list.
    openWith(events(8));
    news()->cleanAllCallBack(news()->getDeleteAllButton());
    const std::vector<SentCommand> sent = sentCommands();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name(), "4103/21");
    EXPECT_EQ(sent[0].body, bodyOf([](CommandMessage& m) { m.WriteInt(kOwn); }));
    EXPECT_TRUE(busy());
    reply(22, [](CommandMessage& m) { m.WriteByte(1); });
    EXPECT_FALSE(busy());
    // The table itself stays after the deletion and just has no cells; the button goes with the
    // last event.
    EXPECT_EQ(table()->getCellCount(), 0u);
    EXPECT_FALSE(news()->getDeleteAllButton()->isVisible());
    EXPECT_FALSE(news()->getUpArrow()->isVisible());
    EXPECT_FALSE(news()->getDownArrow()->isVisible());
}

// An empty but successful answer still builds a table, unlike a failed one. On the friend's farm
// events are present, so the missing button there depends on whose farm is shown and not on the
// list.
TEST_F(FarmNewsTest, AnEmptyListShowsNoDeleteButtonAndAFriendsFarmNeverDoes) {
    enterFarm();
    openWith({});
    EXPECT_EQ(table()->getCellCount(), 0u);
    EXPECT_FALSE(news()->getDeleteAllButton()->isVisible());
    farmScreen()->closeFarmInfo();
    // Closing through the screen removes the window at once, without the slide that the close
    // button plays.
    EXPECT_EQ(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagccFarmInfo), nullptr);

    enterFriendFarm();
    openWith(threeEvents());
    EXPECT_FALSE(news()->getDeleteAllButton()->isVisible());
    // Row 2 is the visitor's, which does open the menu on the own farm.
    touchRow(2);
    EXPECT_EQ(menu(), nullptr) << "a friend's farm opens no menu";
}

// The window remains the screen's current panel until the slide has ended, which 0.4 seconds
// cover. If the screen kept the pointer longer, the next press of the news button would open
// nothing.
TEST_F(FarmNewsTest, TheCloseButtonSlidesTheWindowOutAndTheScreenForgetsIt) {
    enterFarm();
    openWith(threeEvents());
    engine::AudioEngine::shared()->clearCalls();
    news()->closeCallBack(nullptr);
    EXPECT_EQ(sounds(), std::vector<std::string>{"Sound_Android/click.ogg"});
    EXPECT_NE(news(), nullptr) << "still sliding";
    driver->runFor(0.4);
    EXPECT_EQ(news(), nullptr);
    EXPECT_EQ(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagccFarmInfo), nullptr);
    ShellRecorder::clear();
    press(CCFarm::kNews);
    EXPECT_NE(news(), nullptr) << "a new window";
    EXPECT_EQ(testing_support::sentCommandNames(), std::vector<std::string>{"4103/19"});
}

TEST_F(FarmNewsTest, ArrowsFollowTheOffsetFromSevenEventsOn) {
    struct Case {
        int events;
        bool arrows;
    };
    // Six rows fill the view of 204 exactly. Seven need 238, which leaves 34 to scroll.
    for (const Case& c : {Case{6, false}, Case{7, true}}) {
        SCOPED_TRACE(c.events);
        enterFarm();
        openWith(events(c.events));
        engine::TableView* list = table();
        // At offset 0 the lowest row is in view, so what is hidden lies above and the up arrow
        // shows. The least offset brings the newest row into view and turns this round.
        list->setContentOffset(Point(0, 0));
        EXPECT_EQ(news()->getUpArrow()->isVisible(), c.arrows);
        EXPECT_FALSE(news()->getDownArrow()->isVisible());
        list->setContentOffset(list->minContainerOffset());
        EXPECT_FALSE(news()->getUpArrow()->isVisible());
        EXPECT_EQ(news()->getDownArrow()->isVisible(), c.arrows);
        // Halfway, for seven rows at -17, rows are cut off at both ends and both arrows show. For
        // six rows the offset stays 0.
        list->setContentOffset(Point(0, list->minContainerOffset().y / 2));
        EXPECT_EQ(news()->getUpArrow()->isVisible(), c.arrows);
        EXPECT_EQ(news()->getDownArrow()->isVisible(), c.arrows);
    }
}

TEST_F(FarmNewsTest, ARowOfAnotherPlayerOpensThePlayerMenuAtTheTouch) {
    enterFarm();
    openWith(threeEvents());
    touchRow(0);
    EXPECT_EQ(menu(), nullptr) << "the own row opens nothing";
    touchRow(2);
    ccFarmMenu* shown = menu();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getZOrder(), 3);
    EXPECT_EQ(shown->getPlayerId(), kVisitor);
    // The touch was 150 from the top, which is 170 from the bottom of a window 320 high; the menu
    // stands in the news window's own coordinates.
    EXPECT_EQ(shown->getPosition(), news()->convertToNodeSpace(Point(200, 170)));
    const std::vector<std::string> titles{"进入农场", "详情", "加为好友", "关闭"};
    const std::vector<CCMenuItemButton*> buttons{shown->getEnterFarmButton(), shown->getInfoButton(),
                                                 shown->getAddFriendButton(), shown->getLastButton()};
    for (size_t k = 0; k < buttons.size(); ++k) {
        auto* title = dynamic_cast<engine::LabelTTF*>(buttons[k]->getTitle());
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->getString(), titles[k]);
        // The buttons run downwards in steps of 30: 60, 30, 0 and -30.
        EXPECT_EQ(buttons[k]->getPosition(), Point(0, 60 - 30.0f * static_cast<float>(k)));
    }
    auto* items = dynamic_cast<CCMenuManage*>(buttons[0]->getParent());
    ASSERT_NE(items, nullptr);
    // One less than the table's -129. In cocos2d's touch order the smaller number comes first,
    // which puts the buttons ahead of the rows beneath them.
    EXPECT_EQ(items->getMenuTouchPriority(), -130);
    EXPECT_TRUE(shown->getAddFriendButton()->isEnabled());

    engine::Touch beside(1, Point(10, 10), 0);
    // The menu claims a touch that misses its buttons, yet does not close on it; the last button
    // does that, and at once.
    EXPECT_TRUE(shown->ccTouchBegan(&beside, nullptr));
    EXPECT_EQ(menu(), shown) << "a touch beside the buttons keeps it";
    shown->pressBTNLast(nullptr);
    EXPECT_EQ(menu(), nullptr);
}

// Each button closes the menu, so every part opens a fresh one on the visitor's row. The news
// window stays open until the farm is entered.
TEST_F(FarmNewsTest, PlayerMenuButtons) {
    enterFarm();
    openWith(threeEvents());

    // Details: the profile popup under tag 38 at z 2.
    touchRow(2);
    menu()->pressBtnInfo(nullptr);
    EXPECT_EQ(menu(), nullptr);
    auto* profile = dynamic_cast<FriendInfoLayer*>(GeneralLayerManager::getInstance()->GetUILayerByTag(38));
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->getZOrder(), 2);
    EXPECT_EQ(profile->GetPlayerID(), kVisitor);

    // Friendship: the request and the busy indicator.
    touchRow(2);
    ShellRecorder::clear();
    menu()->pressBtnAddFriend(nullptr);
    std::vector<SentCommand> sent = sentCommands();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name(), "4102/3");
    EXPECT_EQ(sent[0].body, bodyOf([](CommandMessage& m) {
                  m.WriteInt(kOwn);
                  m.WriteInt(kVisitor);
              }));
    EXPECT_TRUE(busy());
    EXPECT_EQ(menu(), nullptr);
    // No answer to the friendship request follows here, so the indicator is stopped by hand before
    // the test goes on.
    CustomIndicator::sharedInstance()->StopRunning();

    // A friend already: the button is greyed.
    hub->GetPlayFriendDataPointer()->AddFriend(kVisitor, 0, 0);
    // The friend was added before this menu opens, so the new menu finds the visitor among the
    // friends.
    touchRow(2);
    EXPECT_FALSE(menu()->getAddFriendButton()->isEnabled());

    // Entering the farm asks for it and closes the menu and the news.
    ShellRecorder::clear();
    CCFarm* shown = farmScreen(); // the request closes it; it lives to the frame's end
    menu()->pressBtnEnterFarm(nullptr);
    EXPECT_EQ(testing_support::sentCommandNames(), std::vector<std::string>{"4103/1"});
    EXPECT_EQ(shown->GetNewsPanel(), nullptr);
    EXPECT_EQ(farmScreen(), nullptr);
    EXPECT_EQ(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagccFarmInfo), nullptr);
}

// The three buttons share one rule: with id 0 no command goes out and no profile opens, but the
// menu still closes and the news window stays.
TEST_F(FarmNewsTest, APlayerIdOfZeroOnlyClosesTheMenu) {
    enterFarm();
    openWith(threeEvents());
    for (void (ccFarmMenu::*press)(engine::Object*) :
         {&ccFarmMenu::pressBtnEnterFarm, &ccFarmMenu::pressBtnInfo, &ccFarmMenu::pressBtnAddFriend}) {
        // Each pass needs a new menu because the button pressed removes it. ShowMenu() is called
        // directly, as the rows in the list have no player 0 to touch.
        ccFarmMenu* m = ccFarmMenu::create();
        m->ShowMenu(Point(10, 10), news(), 0, PlayerMenuCallerType_FarmNews);
        ShellRecorder::clear();
        (m->*press)(nullptr);
        EXPECT_TRUE(sentCommands().empty());
        EXPECT_EQ(menu(), nullptr);
        EXPECT_NE(news(), nullptr);
        EXPECT_EQ(GeneralLayerManager::getInstance()->GetUILayerByTag(38), nullptr);
    }
}

} // namespace
