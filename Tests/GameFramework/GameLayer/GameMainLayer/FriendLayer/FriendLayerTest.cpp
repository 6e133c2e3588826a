// The friends window: what opening builds and sends, the edit mode, the outcome alerts of the friends store, the
// tile and receive buttons, and the add-friend popup: its id checks, the digits-only field, taps against drags,
// the keyboard's raise, the neighbours tab, at most one popup and what closing it releases.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Engine/Array.h"
#include "Engine/Director.h"
#include "Engine/FakeKeyboard.h"
#include "Engine/LabelTTF.h"
#include "Engine/Scene.h"
#include "Engine/TextFieldTTF.h"
#include "Framework/NetworkFramework/SocketConn/SocketManage.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/Modules/Friend/CFriendInfoDataManage.h"
#include "GameFramework/GameClass/Modules/Friend/FriendInteractionNetManage.h"
#include "GameFramework/GameClass/Modules/Friend/CFriendInteractionDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfo.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfoModule.h"
#include "GameFramework/GameLayer/GameMainLayer/FriendLayer/AddFriendLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/FriendLayer/CloseFriendLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/FriendLayer/FriendEnergyView.h"
#include "GameFramework/GameLayer/GameMainLayer/FriendLayer/FriendInfoLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/FriendLayer/FriendLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/FriendLayer/PlayerListLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/FriendLayer/SinglePlayerLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Tests/GameFramework/GameClass/Modules/Storage/StorageProtocolFixture.h"
#include "Tests/Support/BanishmentNotice.h"
#include "Tests/Support/QuestionRoad.h"

namespace {

using storage_testing::SentCommand;
using testing_support::bodyOf;

// Gives the caption drawn on a button. A title that is not an engine::LabelTTF yields an empty
// string, so a comparison with the expected caption fails instead of the test crashing on a null
// cast.
std::string title(CCMenuItemButton* button) {
    auto* label = dynamic_cast<engine::LabelTTF*>(button->getTitle());
    return label ? label->getString() : "";
}

// Fixture of the window tests: a logged-in player with three friends, and helpers that open the
// window, reach its popup and read what was sent. Tests work on real singletons, so alerts, the
// indicator and the recorder carry over from one step to the next unless a test resets them.
class FriendsWindow : public storage_testing::StorageProtocolTest {
protected:
    void SetUp() override {
        StorageProtocolTest::SetUp();
        enter();
        friends = hub->GetPlayFriendDataPointer();
        // Each friend needs two entries: one in the friend list and a profile in the player info
        // store, here named "F2000001" and so on. The tests count on exactly these three ids for
        // their tiles.
        for (int id : {2000001, 2000002, 2000003}) {
            friends->AddFriend(id, 1, 0);
            PlayerInfo info;
            info.playerID = id;
            info.camp = 1;
            info.mName = "F" + std::to_string(id);
            hub->GetPlayerInfoDataPointer()->AddPlayInfo(&info);
        }
    }
    // Shows a fresh window and lets 0.35 seconds pass before the test goes on. The recorder is
    // cleared before create(), so that whatever the window sends from its construction onwards is
    // still there for of4102() and sentOf().
    FriendLayer* open() {
        testing_support::ShellRecorder::clear();
        window = FriendLayer::create();
        GeneralLayerManager::getInstance()->AddLayerToCurScene(window, 2, kTagFriendLayer);
        driver->runFor(0.35);
        return window;
    }
    CloseFriendLayer* tab() const { return window->getListTab(); }
    // Presses the tab's add button by a direct call, not by a touch, and returns the popup the tab
    // then holds. With a popup already open this is the same one. It needs an open() first.
    AddFriendLayer* popup() {
        tab()->pressBTNAddFriend();
        return tab()->getAddFriendLayer();
    }
    // Tells whether the gift module's singleton is among the socket manager's delegates, compared
    // by address. Where a test expects a removal, it runs a tick before asking.
    static bool registered() {
        const std::vector<CmdHandleDelegate*>& all = SocketManage::Instance()->getDelegates();
        return std::find(all.begin(), all.end(), FriendInteractionNetManage::GetsharedInstance()) != all.end();
    }
    // Names of the 4102 commands recorded since the last clear, such as "4102/49", in the order
    // sent. Comparing the whole vector therefore also catches an extra or repeated command.
    static std::vector<std::string> of4102() {
        std::vector<std::string> names;
        for (const SentCommand& s : sentOf(4102))
            names.push_back(s.name());
        return names;
    }
    CFriendInfoDataManage* friends = nullptr;
    // The window last opened by open(), null until then. tab() and popup() go through it without a
    // check.
    FriendLayer* window = nullptr;
};

TEST_F(FriendsWindow, OpeningBuildsTheListTabRegistersTheGiftModuleAndAsksForTheSendList) {
    // The module is taken off the delegates first; otherwise the registered() check after open()
    // would also pass if the window did not register it.
    FriendInteractionNetManage::GetsharedInstance()->LeaveNetCommand();
    tick();
    open();
    EXPECT_TRUE(registered());
    EXPECT_EQ(of4102(), (std::vector<std::string>{"4102/49"}));
    EXPECT_EQ(title(window->getTabButton()), "好友");
    EXPECT_FALSE(window->getTabButton()->isEnabled());
    // The buttons are anchored at their lower left corner, so x is the left edge: 40, 130 and 330
    // on a common baseline of 17.
    struct Place {
        CCMenuItemButton* button;
        const char* title;
        float x;
    } places[] = {{tab()->getEditButton(), "编辑好友", 40},
                  {tab()->getAddButton(), "添加好友", 130},
                  {tab()->getReceiveButton(), "领取", 330}};
    for (const Place& p : places) {
        EXPECT_EQ(title(p.button), p.title);
        EXPECT_EQ(p.button->getPosition(), engine::Point(p.x, 17));
        EXPECT_EQ(p.button->getAnchorPoint(), engine::Point(0, 0));
    }
    PlayerListLayer* list = tab()->getPlayerList();
    EXPECT_EQ(list->getPosition(), engine::Point(52, 40));
    EXPECT_EQ(list->getPageSize(), engine::Size(374, 185));
    // Ten tiles fit on a page, so the three friends fill one page only.
    EXPECT_EQ(list->getNumAPage(), 10);
    EXPECT_EQ(list->tiles().size(), 3u);
    for (SinglePlayerLayer* tile : list->tiles())
        EXPECT_EQ(tile->getPlayerType(), SinglePlayerLayer::SEND_ENERGY);

    // Closing only starts the exit. The module must still be registered before any time has run;
    // after 0.4 seconds and a tick both the registration and the layer's tag are gone.
    window->closeButtonCallBack();
    EXPECT_TRUE(registered()) << "until the exit animation ends";
    driver->runFor(0.4);
    tick();
    EXPECT_FALSE(registered());
    EXPECT_EQ(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagFriendLayer), nullptr);
}

TEST_F(FriendsWindow, TheTabReadsSocialOnTheSocialChannels) {
    // The channel is chosen before open(), so that the window is built under it and its tab gets
    // the other title.
    useAchievementChannel({});
    open();
    EXPECT_EQ(title(window->getTabButton()), "Social");
}

TEST_F(FriendsWindow, EditSwitchesTheTilesAndTheTitle) {
    open();
    // The same button toggles the mode: the first press turns the tiles into delete tiles, the
    // second turns them back into tiles that send energy.
    tab()->pressBTNEidt();
    EXPECT_FALSE(tab()->isNormalMode());
    EXPECT_EQ(title(tab()->getEditButton()), "返回");
    for (SinglePlayerLayer* tile : tab()->getPlayerList()->tiles())
        EXPECT_EQ(tile->getPlayerType(), SinglePlayerLayer::DELETE_FRIEND);
    tab()->pressBTNEidt();
    // Leaving the edit mode does not bring back the opening title "编辑好友"; the button now reads the
    // shorter "编辑".
    EXPECT_EQ(title(tab()->getEditButton()), "编辑");
    for (SinglePlayerLayer* tile : tab()->getPlayerList()->tiles())
        EXPECT_EQ(tile->getPlayerType(), SinglePlayerLayer::SEND_ENERGY);
}

TEST_F(FriendsWindow, TheOutcomeOfADeletionIsAlertedAndOnlySuccessRebuilds) {
    open();
    tab()->pressBTNEidt();
    // These are the window's own outcome codes, passed straight to its callback, where 0 means
    // deleted. Code 1 has a success text of its own yet leaves the list alone, and 7 stands for a
    // code without a text, which gets the general retry message.
    struct Case {
        unsigned char code;
        const char* alert;
        bool rebuilt;
    } cases[] = {{0, "删除成功!", true}, {1, "添加成功", false}, {11, "更新失败!", false}, {7, "操作失效,请重试!", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // The indicator is set running for each case, so that finding it stopped afterwards shows
        // the callback did it.
        startBusy();
        // The counter belongs to the list and keeps growing, so each case compares it with the
        // value just before its own callback.
        const int rebuilds = tab()->getPlayerList()->getRebuildCount();
        window->STC_DeleteFrriendBack(c.code);
        EXPECT_FALSE(busy());
        EXPECT_EQ(alertText(), c.alert);
        EXPECT_EQ(tab()->getPlayerList()->getRebuildCount() > rebuilds, c.rebuilt);
        // The outcome does not end the edit mode: the button still offers the way back, even after
        // the rebuild.
        EXPECT_EQ(title(tab()->getEditButton()), "返回");
        closeAlert();
    }
}

// A deletion asked by taps and answered through the friends module: every result but 1, with the codes the
// window names and unnamed ones, keeps the friend and rebuilds nothing, with its alert and the indicator stopped;
// only the success removes him and rebuilds the list.
TEST_F(FriendsWindow, EveryResultButOneKeepsTheFriendAndOnlyTheSuccessDeletesHim) {
    open();
    push(4102, 50, [](CommandMessage& m) { m.WriteInt(0); }); // the send list: the indicator stops
    ASSERT_FALSE(busy());
    // Taps need world coordinates, so this converts the middle of the node's own box, for example
    // (50, 20) in a node of 100 by 40.
    const auto centre = [](engine::Node* node) {
        const engine::Size& size = node->getContentSize();
        return node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
    };
    driver->tap(centre(tab()->getEditButton()));
    ASSERT_EQ(title(tab()->getEditButton()), "返回");
    // Plays one deletion up to the point where the server's answer is due: tap the tile, confirm,
    // see 4102/7 sent and the indicator running. The tile is looked up each time rather than kept,
    // as a rebuild replaces the tiles. A failing ASSERT in here leaves only this lambda, and the
    // test goes on after the call.
    const auto askToDelete = [&] {
        SinglePlayerLayer* tile = tab()->getPlayerList()->tileOf(2000002);
        ASSERT_NE(tile, nullptr);
        testing_support::ShellRecorder::clear();
        driver->tap(centre(tile->getFrameItem()));
        driver->runFor(0.3);
        ASSERT_EQ(alertText(), "确定删除该玩家?");
        driver->tap(centre(CustomAlertLayer::sharedInstance()->getConfirmButton()));
        ASSERT_EQ(of4102(), std::vector<std::string>{"4102/7"});
        ASSERT_TRUE(busy());
        driver->runFor(0.4);
    };
    // The answer's first byte is the result and the second the code. The pair 0/0 matters most:
    // code 0 handed to the window means deleted, but here the result says refused, so it must end
    // in the retry message and not in the success alert.
    const struct {
        unsigned char result, code;
        const char* alert;
    } refusals[] = {{0, 11, "更新失败!"}, {0, 7, "操作失效,请重试!"}, {0, 0, "操作失效,请重试!"},
                    {2, 11, "更新失败!"}, {2, 0, "操作失效,请重试!"}, {255, 255, "操作失效,请重试!"}};
    for (const auto& r : refusals) {
        SCOPED_TRACE(std::to_string(r.result) + "/" + std::to_string(r.code));
        askToDelete();
        // Read after the question was asked and confirmed, so that only a rebuild caused by the
        // answer would change it.
        const int rebuilds = tab()->getPlayerList()->getRebuildCount();
        push(4102, 8, [&](CommandMessage& m) {
            m.WriteUByte(r.result);
            m.WriteUByte(r.code);
        });
        EXPECT_FALSE(busy());
        EXPECT_EQ(alertText(), r.alert);
        EXPECT_NE(friends->GetFriendInfo(2000002), nullptr) << "the friend is kept";
        EXPECT_EQ(tab()->getPlayerList()->getRebuildCount(), rebuilds);
        closeAlert();
    }
    // The same friend is asked about again after all the refusals, so his tile must still be in
    // the list.
    askToDelete();
    const int rebuilds = tab()->getPlayerList()->getRebuildCount();
    // A success is laid out differently from a refusal: the byte 1 is followed by the deleted
    // friend's id as an int, not by a code byte.
    push(4102, 8, [](CommandMessage& m) {
        m.WriteUByte(1);
        m.WriteInt(2000002);
    });
    EXPECT_FALSE(busy());
    EXPECT_EQ(alertText(), "删除成功!");
    EXPECT_EQ(friends->GetFriendInfo(2000002), nullptr);
    EXPECT_GT(tab()->getPlayerList()->getRebuildCount(), rebuilds);
}

TEST_F(FriendsWindow, ATileOpensTheProfileAndReceiveOpensTheGifts) {
    open();
    PlayerListLayer* list = tab()->getPlayerList();
    ASSERT_TRUE(list->pressPlayer(2000002));
    // The profile popup is found by its tag, 38. The cast gives null both when nothing has that
    // tag and when the layer is of another type.
    auto* profile = dynamic_cast<FriendInfoLayer*>(GeneralLayerManager::getInstance()->GetUILayerByTag(38));
    ASSERT_NE(profile, nullptr);
    // The window itself was added at 2, so 3 puts the profile above it.
    EXPECT_EQ(profile->getZOrder(), 3);
    EXPECT_EQ(profile->GetPlayerID(), 2000002);
    ASSERT_TRUE(list->pressPlayer(2000003));
    // Pressing another tile while the profile is open must not stack a second popup; the same
    // layer changes to the new player's id.
    EXPECT_EQ(GeneralLayerManager::getInstance()->GetUILayerByTag(38), profile) << "the shown popup is reused";
    EXPECT_EQ(profile->GetPlayerID(), 2000003);

    tab()->pressBTNReceive();
    engine::Node* gifts = GeneralLayerManager::getInstance()->GetUILayerByTag(kTagFriendEnergyView);
    ASSERT_NE(dynamic_cast<FriendEnergyView*>(gifts), nullptr);
    EXPECT_EQ(gifts->getZOrder(), 3);
}

TEST_F(FriendsWindow, ThePlayerIdIsCheckedBeforeItIsSent) {
    open();
    AddFriendLayer* add = popup();
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(add->getZOrder(), 4);
    EXPECT_EQ(add->getMenuTouchPriorty(), -138);
    // Accepted ids run from 1000001 to 9999998: both neighbours of that range, 1000000 and
    // 9999999, are refused. Twenty nines do not fit an int and are refused with the same alert.
    // The player's own id is the one case that leaves the keyboard up.
    struct Case {
        std::string typed;
        const char* alert;
        bool sent;
        bool keepsKeyboard;
    } cases[] = {
        {std::to_string(kPlayer), "无法添加自己为好友!", false, true},
        {"1000000", "输入的玩家ID有误!", false, false},
        {"9999999", "输入的玩家ID有误!", false, false},
        {"99999999999999999999", "输入的玩家ID有误!", false, false},
        {"1000001", "", true, false},
        {"9999998", "", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // All cases share one popup, so each starts by dropping what the previous one left:
        // recorded commands, its alert, the running indicator and the typed text. Without the
        // empty string the new digits would be added to the old ones.
        testing_support::ShellRecorder::clear();
        closeAlert();
        CustomIndicator::sharedInstance()->StopRunning();
        add->getTextField()->setString("");
        add->getTextField()->attachWithIME();
        engine::FakeKeyboard::shared()->type(c.typed);
        // The field must hold everything typed, all twenty digits included, so that a refusal
        // comes from the id check and not from a shortened text.
        EXPECT_EQ(add->getTextField()->getString(), c.typed);
        add->pressBTNAddFriend();
        EXPECT_EQ(alertText(), c.alert);
        const std::vector<SentCommand> sent = sentOf(4102);
        if (c.sent) {
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0].name(), "4102/3");
            // Converted only for the cases that send: std::stoi would throw out_of_range on the
            // twenty digits.
            const int id = std::stoi(c.typed);
            // The request carries the player's own id first and the wanted friend's id second.
            EXPECT_EQ(sent[0].body, bodyOf([id](CommandMessage& m) { m.WriteInt(kPlayer); m.WriteInt(id); }));
            EXPECT_TRUE(busy());
        } else {
            EXPECT_TRUE(sent.empty());
        }
        EXPECT_EQ(engine::FakeKeyboard::shared()->isShown(), c.keepsKeyboard);
        EXPECT_EQ(add->isKeyboardUp(), c.keepsKeyboard);
        // The own-id case leaves the field attached; detaching here lets the next case start from
        // a keyboard that is down.
        add->getTextField()->detachWithIME();
    }
}

TEST_F(FriendsWindow, TheFieldTakesDigitsOnlyAndTheKeyboardRaisesThePopup) {
    open();
    AddFriendLayer* add = popup();
    add->getTextField()->attachWithIME();
    EXPECT_TRUE(add->isKeyboardUp());
    // Characters are filtered one by one: the letter, the dash and the space are dropped and the
    // digits around them stay, so the input is not refused as a whole.
    engine::FakeKeyboard::shared()->type("12a3-4 5");
    EXPECT_EQ(add->getTextField()->getString(), "12345");
    engine::FakeKeyboard::shared()->deleteBackward();
    EXPECT_EQ(add->getTextField()->getString(), "1234");
    driver->runFor(0.35);
    const engine::Size win = engine::Director::shared()->getWinSize();
    // With the keyboard up the popup's position moves from half the window height to the full
    // height, for example from 160 to 320 in a window 320 high. Detaching the field brings it back
    // after the same 0.35 seconds.
    EXPECT_EQ(add->getPosition(), engine::Point(win.width / 2, win.height));
    add->getTextField()->detachWithIME();
    driver->runFor(0.35);
    EXPECT_EQ(add->getPosition(), engine::Point(win.width / 2, win.height / 2));
}

TEST_F(FriendsWindow, ATapFocusesTheFieldAndADragDoesNothing) {
    open();
    AddFriendLayer* add = popup();
    CustomIndicator::sharedInstance()->StopRunning(); // the neighbours request's
    driver->runFor(0.1);
    // Where the field lies while the popup is at rest. Each case compares its starting point with
    // this.
    const engine::Point field = add->convertToWorldSpace(add->getTextField()->getPosition());
    // The limit between a tap and a drag: a finger that moved 5 units still focuses the field, one
    // that moved 6 does not.
    struct Case {
        float moved;
        bool focused;
    } cases[] = {{5, true}, {6, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moved);
        // The tap case leaves the keyboard up and the popup raised. Detaching and waiting lets it
        // sink back, so that the drag case starts from the same point and with the keyboard down.
        add->getTextField()->detachWithIME();
        driver->runFor(0.35);
        const engine::Point start = add->convertToWorldSpace(add->getTextField()->getPosition());
        EXPECT_EQ(start, field);
        driver->touchDown(start);
        driver->touchMove(engine::Point(start.x + c.moved, start.y));
        driver->touchUp(engine::Point(start.x + c.moved, start.y));
        EXPECT_EQ(engine::FakeKeyboard::shared()->isShown(), c.focused);
    }
}

TEST_F(FriendsWindow, AtMostOnePopupWhichReleasesItsSlotsWhenClosed) {
    open();
    AddFriendLayer* first = popup();
    // The popup is held in two places, by the player info module and by the tab. Closing must
    // empty both, since a pointer left behind would outlive the popup.
    EXPECT_EQ(PlayerInfoModule::GetsharedInstance()->getAddFriendLayer(), first);
    EXPECT_EQ(popup(), first) << "no second popup";
    // Counts the popups among the scene's direct children, which also finds a second one that was
    // added to the scene but stored in neither slot.
    int onScene = 0;
    for (engine::Object* child : *engine::Director::shared()->getRunningScene()->getChildren())
        onScene += dynamic_cast<AddFriendLayer*>(child) ? 1 : 0;
    EXPECT_EQ(onScene, 1);
    first->closeButtonCallBack();
    EXPECT_EQ(PlayerInfoModule::GetsharedInstance()->getAddFriendLayer(), nullptr);
    EXPECT_EQ(tab()->getAddFriendLayer(), nullptr);
    // A new popup can be opened only if the close really emptied the slots; popup() would
    // otherwise have nothing new to return.
    AddFriendLayer* second = popup();
    ASSERT_NE(second, nullptr);
    second->closeButtonCallBack();

    // The gift module stays registered for the window: a gift from a tile is still answered.
    tick();
    EXPECT_TRUE(registered());
}

TEST_F(FriendsWindow, ANeighbourTileAsksThenSendsAndTheTabRebuildsOnTheSavedPage) {
    open();
    AddFriendLayer* add = popup();
    PlayerListLayer* neighbours = add->getPlayerList();
    ASSERT_NE(neighbours, nullptr);
    EXPECT_EQ(neighbours->getPLAYER_LIST_TYPE(), PlayerListLayer::NEIGHBOR);
    EXPECT_EQ(neighbours->getPlayerType(), SinglePlayerLayer::PICK_PLAYER);
    EXPECT_EQ(neighbours->getNumAPage(), 5);
    EXPECT_EQ(neighbours->getPosition(), engine::Point(52, 100));
    // The neighbour is stored before the callback, because the list is built from the stored
    // neighbours when the reply arrives. The reply is given to the window, and the counter on the
    // popup's list shows that it was passed on.
    friends->AddNeighbor(2000009);
    window->STC_loadNeighorBack(0);
    EXPECT_EQ(neighbours->getNeighbourReplies(), 1);
    testing_support::ShellRecorder::clear();
    ASSERT_TRUE(neighbours->pressPlayer(2000009));
    EXPECT_EQ(alertText(), "是否添加该好友?");
    // Pressing the tile only asks; the invitation goes out with the OK.
    EXPECT_TRUE(sentOf(4102).empty());
    CustomAlertLayer::sharedInstance()->BtnOKAction(nullptr);
    const std::vector<SentCommand> sent = sentOf(4102);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name(), "4102/3");
    EXPECT_EQ(sent[0].body, bodyOf([](CommandMessage& m) { m.WriteInt(kPlayer); m.WriteInt(2000009); }));

    log->clear();
    // Called directly, as the tab's button is disabled and takes no tap. The rebuild must leave a
    // list in place, on page 0, the page it was on.
    add->btnTabCallBack();
    EXPECT_TRUE(log->contains("点击邻居Tab页"));
    EXPECT_NE(add->getPlayerList(), nullptr);
    EXPECT_EQ(add->getPlayerList()->getCurPage(), 0);
}

// The popup opened by a tap on the tab's add button, as the tab opens it: set to swallow at -138 after it built its
// menu. Its buttons take real taps: the close button closes it, the add button sends the typed id. (Its one tab is
// shown selected and disabled.)
TEST_F(FriendsWindow, ThePopupsOwnButtonsTakeRealTaps) {
    const auto centre = [](engine::Node* node) {
        const engine::Size& size = node->getContentSize();
        return node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
    };
    // The popup's frame menu holds the close button, the tab and the add button, in that order.
    const auto button = [](AddFriendLayer* add, unsigned index) -> engine::Node* {
        for (engine::Object* o : *add->getChildren())
            if (auto* menu = dynamic_cast<CCMenuManage*>(o))
                return index < menu->getChildrenCount()
                           ? static_cast<engine::Node*>(menu->getChildren()->objectAtIndex(index))
                           : nullptr;
        return nullptr;
    };
    // One button of the popup: a name for the trace, its index in the frame menu, and the check to
    // run after the tap.
    struct Row {
        const char* what;
        unsigned index;
        std::function<void()> check;
    };
    // The checks read the tab and the recorder when they are called, after the tap, so they can be
    // written down before the window is open.
    const Row rows[] = {
        {"close", 0, [&] { EXPECT_EQ(tab()->getAddFriendLayer(), nullptr); }},
        {"add", 2,
         [&] {
             const std::vector<SentCommand> sent = sentOf(4102);
             ASSERT_EQ(sent.size(), 1u);
             EXPECT_EQ(sent[0].name(), "4102/3");
             EXPECT_EQ(sent[0].body, bodyOf([](CommandMessage& m) { m.WriteInt(kPlayer); m.WriteInt(1000001); }));
         }},
    };
    open();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        CustomIndicator::sharedInstance()->StopRunning();
        driver->tap(centre(tab()->getAddButton()));
        AddFriendLayer* add = tab()->getAddFriendLayer();
        ASSERT_NE(add, nullptr);
        ASSERT_EQ(add->getMenuTouchPriorty(), -138);
        CustomIndicator::sharedInstance()->StopRunning(); // the neighbours request's
        // The id is set directly and the field is not attached to the keyboard, so the popup is
        // not raised.
        add->getTextField()->setString("1000001");
        engine::Node* target = button(add, row.index);
        ASSERT_NE(target, nullptr);
        // Opening the popup may itself send a 4102 request for neighbours, so the recorder is
        // emptied after that; the add check expects exactly one command.
        testing_support::ShellRecorder::clear();
        driver->tap(centre(target));
        row.check();
        closeAlert();
        // The close row has already closed its popup, the add row has not. It must be gone before
        // the next row, whose tap on the tab's add button needs a new one.
        if (AddFriendLayer* shown = tab()->getAddFriendLayer()) shown->closeButtonCallBack();
    }
}

// The server's banishment notice opens above the friends window and its add-friend popup (untagged, z 4,
// swallowing every touch at -138): the notice is the window on top, and its OK asks to relocate the city, as it
// does with the popup closed.
TEST_F(FriendsWindow, TheBanishmentNoticeAboveTheAddFriendPopupTakesItsTap) {
    const auto centre = [](engine::Node* node) {
        const engine::Size& size = node->getContentSize();
        return node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
    };
    // The popup is opened in both rounds; in the second it is closed again before the notice
    // comes, so this round also shows that a closed popup no longer takes touches.
    for (const bool popupOpen : {true, false}) {
        SCOPED_TRACE(popupOpen ? "over the popup" : "without the popup");
        open();
        CustomIndicator::sharedInstance()->StopRunning();
        driver->tap(centre(tab()->getAddButton()));
        ASSERT_NE(tab()->getAddFriendLayer(), nullptr);
        CustomIndicator::sharedInstance()->StopRunning();
        if (!popupOpen) tab()->getAddFriendLayer()->closeButtonCallBack();
        EXPECT_EQ(testing_support::tapBanishmentNoticeOk(*driver), (std::vector<std::string>{"4113/11", "4110/50"}));
        if (AddFriendLayer* shown = tab()->getAddFriendLayer()) shown->closeButtonCallBack();
        // The window is taken down at the end of each round, since the next one opens its own and
        // would otherwise lie on top of this one.
        window->closeAfterAnimation();
        tick();
    }
}

// Questions outlive what they were asked about. The neighbour question: a friend list, the answer to an earlier
// neighbours' request and the profiles that answer asked for rebuild the popup's list, and the selection falls back
// to the tile at the kept index. The gift question: the answer to an earlier take-all rebuilds the gift rows. Each
// OK acts on the neighbour or gift asked about, or on nothing when it is gone.
TEST_F(FriendsWindow, AQuestionActsOnTheNeighbourOrGiftItAskedAbout) {
    using testing_support::QuestionRoad;
    // D is left without a profile on purpose: a neighbour list that starts with D is the one that
    // has to wait for the profiles' answer.
    constexpr int kA = 2000011, kB = 2000012, kC = 2000013, kD = 2000014;
    for (int id : {kA, kB, kC}) {
        PlayerInfo info;
        info.playerID = id;
        info.mName = "N" + std::to_string(id);
        hub->GetPlayerInfoDataPointer()->AddPlayInfo(&info);
    }
    const auto centre = [](engine::Node* node) {
        const engine::Size& size = node->getContentSize();
        return node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
    };
    const auto stopIndicator = [&] { push(4116, 2, [](CommandMessage& m) { m.WriteUByte(2); }); };
    // Plays the answer to a neighbours' request: the byte 1 for success, the count as an unsigned
    // short, then the ids. The count is taken from the vector, so it matches the ids that follow.
    const auto neighbours = [&](const std::vector<int>& ids) {
        push(4102, 12, [&](CommandMessage& m) {
            m.WriteUByte(1);
            m.WriteUShort(static_cast<unsigned short>(ids.size()));
            for (int id : ids)
                m.WriteInt(id);
        });
    };
    AddFriendLayer* add = nullptr;
    // Two neighbours' requests are under way (the popup opened twice while none was known); the first answer
    // shows A, B, C and the player presses C, the third tile.
    const auto askAboutC = [&] {
        open();
        popup()->closeButtonCallBack();
        stopIndicator();
        add = popup();
        stopIndicator();
        // Makes sure the setting holds: the gift request from opening the window and two
        // neighbours' requests, so that one answer is still to come after the first has filled the
        // list.
        ASSERT_EQ(of4102(), (std::vector<std::string>{"4102/49", "4102/11", "4102/11"}));
        neighbours({kA, kB, kC});
        std::vector<SinglePlayerLayer*> tiles = add->getPlayerList()->tiles();
        ASSERT_EQ(tiles.size(), 3u);
        driver->tap(centre(tiles[2]->getFrameItem()));
    };
    // The friend list empties the neighbours, the second answer brings a new list whose first neighbour has no
    // profile yet, and the profiles' answer rebuilds the list from it.
    const auto newNeighbours = [&](const std::vector<int>& ids) {
        return [&, ids] {
            push(4102, 2, [](CommandMessage& m) {
                m.WriteUByte(1);
                m.WriteUShort(3);
                for (int id : {2000001, 2000002, 2000003})
                    m.WriteInt(id);
            });
            neighbours(ids);
            push(4114, 21, [](CommandMessage& m) { m.WriteInt(0); });
            // The rebuild must have happened before the OK is tapped; otherwise the test would
            // pass without having moved anything.
            ASSERT_EQ(add->getPlayerList()->tiles().size(), ids.size());
        };
    };
    // Check for a sent invitation: exactly one 4102 command, with the player's id and then the id
    // of the neighbour who was asked about.
    const auto invited = [&](int id) {
        return [&, id] {
            const std::vector<SentCommand> sent = sentOf(4102);
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0].body, bodyOf([&](CommandMessage& m) {
                          m.WriteInt(kPlayer);
                          m.WriteInt(id);
                      }));
            EXPECT_TRUE(busy());
        };
    };

    // The gifts of A, B and C (1, 1 and 5 points) with 6 of 10 action points: taking all asks, and so does C.
    FriendEnergyView* gifts = nullptr;
    // Leaves a take-all confirmed but unanswered and C's own question open over it. The sums
    // behind the questions: all gifts give 1 + 1 + 5 = 7, and 6 + 7 = 13 passes the limit of 10;
    // C's gift alone gives 6 + 5 = 11, which passes it too.
    const auto askAboutCsGiftUnderTakeAll = [&] {
        open();
        push(4102, 50, [](CommandMessage& m) { m.WriteInt(0); });
        driver->tap(centre(tab()->getReceiveButton()));
        gifts = dynamic_cast<FriendEnergyView*>(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagFriendEnergyView));
        ASSERT_NE(gifts, nullptr);
        push(4102, 52, [&](CommandMessage& m) {
            m.WriteInt(5);
            m.WriteInt(10);
            m.WriteInt(3);
            for (int id : {kA, kB, kC}) {
                m.WriteInt(id);
                m.WriteString("t");
                m.WriteInt(0);
                m.WriteShort(id == kC ? 5 : 1);
            }
        });
        hub->GetLordDataManagePointer()->SetPlayerProperty(OperateType_Set, 5309, 6);
        hub->GetLordDataManagePointer()->SetPlayerProperty(OperateType_Set, 5215, 10);
        driver->runFor(0.4);
        driver->tap(centre(gifts->getAllReceiveButton()));
        ASSERT_EQ(alertText(), "确认领取7行动力吗?(领取行动力不可超过行动力上限)");
        driver->runFor(0.2);
        driver->tap(centre(CustomAlertLayer::sharedInstance()->getConfirmButton()));
        driver->runFor(0.4);
        stopIndicator();
        // Confirming take-all removes no row by itself; the rows wait for the server's answer. C's
        // gift is therefore still the third.
        ASSERT_EQ(gifts->getRows().size(), 3u);
        driver->tap(centre(gifts->getRows()[2]->getReceiveButton()));
    };
    // Builds the late answer to take-all, 4102/58, listing the gifts that were taken. A gift is
    // known by its sender together with the text "t", so leaving C out of the ids keeps C's row.
    const auto tookAll = [&](const std::vector<int>& ids) {
        return [&, ids] {
            push(4102, 58, [&](CommandMessage& m) {
                m.WriteInt(static_cast<int>(ids.size()));
                for (int id : ids) {
                    m.WriteInt(id);
                    m.WriteString("t");
                    m.WriteInt(0);
                    m.WriteShort(1);
                }
            });
        };
    };
    // The request must name the gift by sender and text, not by a row number, since C's row has
    // moved from third to first. The answer 4102/56 then takes away the last row, as A's and B's
    // went with the take-all.
    const auto tookC = [&] {
        const std::vector<SentCommand> sent = sentOf(4102);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].body, bodyOf([&](CommandMessage& m) {
                      m.WriteInt(kC);
                      m.WriteString("t");
                  }));
        push(4102, 56, [&](CommandMessage& m) {
            m.WriteUByte(1);
            m.WriteInt(kC);
            m.WriteString("t");
            m.WriteShort(5);
        });
        EXPECT_TRUE(gifts->getRows().empty()) << "the taken gift's row goes";
    };
    // Check for an OK that finds its subject gone: the reason is logged, and the indicator must
    // not run, for no answer would come to stop it.
    const auto nothing = [&](const char* line) {
        return [&, line] {
            EXPECT_TRUE(log->contains(line));
            EXPECT_FALSE(busy());
        };
    };

    // Each road names the case, the step that asks, the expected question, the step that changes
    // the list, the tap, the commands expected and the final check. In the first, C was at index 2
    // of A, B, C; the new list D, A, B, C has B there, so going by the index would invite 2000012
    // instead of 2000013.
    const std::vector<QuestionRoad> roads = {
        {"neighbour: the kept index now shows B, C moved on", askAboutC, "是否添加该好友?",
         newNeighbours({kD, kA, kB, kC}), QuestionRoad::Tap::Ok, {"4102/3"}, invited(kC)},
        {"neighbour: C is no neighbour any more", askAboutC, "是否添加该好友?", newNeighbours({kD, kA}),
         QuestionRoad::Tap::Ok, {}, nothing("AddFriendLayer::pressAlertOK: neighbour 2000013 is gone, nothing sent")},
        {"gift: take-all left C's gift, at another place", askAboutCsGiftUnderTakeAll,
         "您的行动力未耗尽,确认领取5行动力吗?(领取行动力不可超过行动力上限)", tookAll({kA, kB}), QuestionRoad::Tap::Ok,
         {"4102/55"}, tookC},
        {"gift: take-all took C's gift too", askAboutCsGiftUnderTakeAll,
         "您的行动力未耗尽,确认领取5行动力吗?(领取行动力不可超过行动力上限)", tookAll({kA, kB, kC}),
         QuestionRoad::Tap::Ok, {},
         nothing("FriendEnergyView::sendReceiveFriend: the gift of 2000013 at t is gone, nothing sent")},
    };
    for (const QuestionRoad& road : roads) {
        // The log is emptied for each road, so that a "gone, nothing sent" line can only come from
        // the road being checked.
        log->clear();
        testing_support::runQuestionRoad(road, *driver);
        CustomIndicator::sharedInstance()->StopRunning();
        // Only the gift roads open this view. The pointer is reset afterwards, so that no later
        // round closes a view that is already gone.
        if (gifts) gifts->closeAfterAnimation();
        gifts = nullptr;
        if (AddFriendLayer* shown = tab()->getAddFriendLayer()) shown->closeButtonCallBack();
        window->closeAfterAnimation();
        tick();
        // The second road again expects two neighbours' requests, which are sent while no
        // neighbour is known, so those of the first road must go. The three friends are then put
        // back.
        friends->ClearData();
        for (int id : {2000001, 2000002, 2000003})
            friends->AddFriend(id, 1, 0);
        hub->GetFriendInteraction()->clearData();
    }
}

// Needs no window, as the parser is a static method. 2147483647 is the largest int and passes; one
// more gives -1. Text with a letter is refused as a whole, not read as 12. "0" gives 0, so the
// range of valid ids is not checked here but when the add button is pressed.
TEST(AddFriendId, ParsedWithAnOverflowCheck) {
    struct Case {
        const char* text;
        int id;
    } cases[] = {{"1000001", 1000001}, {"2147483647", 2147483647}, {"2147483648", -1},
                 {"99999999999999999999999", -1}, {"12a", -1}, {"", -1}, {"0", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(AddFriendLayer::parsePlayerId(c.text), c.id) << c.text;
}

} // namespace
