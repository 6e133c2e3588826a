// The received-gifts view: what opening sends, the rows and texts built from the gift store, the cap tests of
// taking one gift or all, the removal of a taken row, the disabled state without receipts, the senders' profiles
// asked for and shown once in, and the module and delegate slots released on closing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Engine/LabelTTF.h"
#include "Framework/NetworkFramework/SocketConn/SocketManage.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/Modules/Friend/CFriendInteractionDataManage.h"
#include "GameFramework/GameClass/Modules/Friend/FriendInteractionNetManage.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfo.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfoModule.h"
#include "GameFramework/GameLayer/GameMainLayer/FriendLayer/FriendEnergyView.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupMessageView.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Tests/GameFramework/GameClass/Modules/Storage/StorageProtocolFixture.h"

namespace {

using storage_testing::SentCommand;
using testing_support::bodyOf;

// One gift of the list answer. A sender can appear in several rows, so a gift is identified by id
// and time together, and both go into the request that takes it.
struct GiftRow {
    int id;
    const char* time;
    int amount;
};

// Plays the server for the gifts view: the tests push the 4102 answers themselves and then compare
// the rows, the texts and the commands sent. SetUp enters the game first, because the hub and the
// scene are needed by the helpers.
class GiftsView : public storage_testing::StorageProtocolTest {
protected:
    void SetUp() override {
        StorageProtocolTest::SetUp();
        enter();
        gifts = hub->GetFriendInteraction();
    }
    // Opens the view and answers its list request.
    FriendEnergyView* open(int left, int max, const std::vector<GiftRow>& rows) {
        testing_support::ShellRecorder::clear();
        view = FriendEnergyView::create();
        GeneralLayerManager::getInstance()->AddLayerToCurScene(view, 3, kTagFriendEnergyView);
        push(4102, 52, [&](CommandMessage& m) {
            // The head of the answer is the number of receipts left today, the maximum and the row
            // count; the rows follow directly. Each amount travels as a short, so a test amount
            // has to fit into 16 bits.
            m.WriteInt(left);
            m.WriteInt(max);
            m.WriteInt(static_cast<int>(rows.size()));
            for (const GiftRow& r : rows) {
                m.WriteInt(r.id);
                m.WriteString(r.time);
                m.WriteInt(0);
                m.WriteShort(static_cast<short>(r.amount));
            }
        });
        return view;
    }
    void cache(int id, const char* name, int head) {
        PlayerInfo info;
        info.playerID = id;
        info.mName = name;
        info.headIcon = head;
        hub->GetPlayerInfoDataPointer()->AddPlayInfo(&info);
    }
    // Sets the player's current points (5309) and their cap (5215). The tests call this after
    // open(), so the cap test has to read both values when the button is pressed and not when the
    // view is built.
    void points(double current, double cap) {
        hub->GetLordDataManagePointer()->SetPlayerProperty(OperateType_Set, 5309, current);
        hub->GetLordDataManagePointer()->SetPlayerProperty(OperateType_Set, 5215, cap);
    }
    // The bubble is a shared object that outlives its display, so its parent tells whether it is
    // on screen. Without one the result is empty, even if the label still holds an older text.
    static std::string bubble() {
        PopupMessageView* shown = PopupMessageView::GetsharedInstance();
        return shown->getParent() ? shown->getLineLabel(0)->getString() : "";
    }
    // True while the interaction module is among the socket's handlers, the state that the view
    // has to set up on opening and undo on closing.
    static bool registered() {
        const std::vector<CmdHandleDelegate*>& all = SocketManage::Instance()->getDelegates();
        return std::find(all.begin(), all.end(), FriendInteractionNetManage::GetsharedInstance()) != all.end();
    }
    // Keeps the order of sending and leaves out other commands, such as the 4114 requests for
    // profiles.
    std::vector<std::string> gifts4102() const {
        std::vector<std::string> names;
        for (const SentCommand& s : sentOf(4102))
            names.push_back(s.name());
        return names;
    }
    CFriendInteractionDataManage* gifts = nullptr;
    // Set by open() and not cleared when the layer is closed; it is not to be used between closing
    // and the next opening.
    FriendEnergyView* view = nullptr;
};

TEST_F(GiftsView, OpeningAsksForTheListAndBuildsOneRowAGift) {
    cache(21, "甲", 3);
    cache(22, "乙", 4);
    testing_support::ShellRecorder::clear();
    // The module is withdrawn first, so that registered() below can be true only if opening the
    // view has registered it again.
    FriendInteractionNetManage::GetsharedInstance()->LeaveNetCommand();
    tick();
    // open() isn't used here because it answers at once, and the waiting state between request and
    // answer has to be looked at.
    view = FriendEnergyView::create();
    GeneralLayerManager::getInstance()->AddLayerToCurScene(view, 3, kTagFriendEnergyView);
    EXPECT_TRUE(registered());
    EXPECT_EQ(gifts4102(), (std::vector<std::string>{"4102/51"}));
    EXPECT_TRUE(busy());
    EXPECT_FALSE(view->getAllReceiveButton()->isEnabled());
    EXPECT_FALSE(view->getHintLabel()->isVisible());

    push(4102, 52, [](CommandMessage& m) {
        m.WriteInt(3);
        m.WriteInt(10);
        m.WriteInt(2);
        for (int id : {21, 22}) {
            m.WriteInt(id);
            m.WriteString("2026-12-01 10:00:00");
            m.WriteInt(0);
            m.WriteShort(4);
        }
    });
    ASSERT_EQ(view->getRows().size(), 2u);
    for (int i = 0; i < 2; ++i) {
        EnergyPlayerInfo* row = view->getRows()[static_cast<std::size_t>(i)];
        // Rows are 46 apart, starting at 0, and getInfoID() is the row's index, not the sender's
        // id.
        EXPECT_EQ(row->getPosition(), engine::Point(0, 46.0f * static_cast<float>(i)));
        EXPECT_EQ(row->getInfoID(), i);
        EXPECT_TRUE(row->getReceiveButton()->isEnabled());
        EXPECT_NE(row->getHead(), nullptr);
    }
    EXPECT_EQ(view->getRows()[0]->getNameLabel()->getString(), "甲");
    // The limit line counts the gifts present against the maximum, here 2 of 10; the line below it
    // uses the receipts left.
    EXPECT_EQ(view->getLimitLabel()->getString(), "上限:2/10");
    EXPECT_EQ(view->getLeftLabel()->getString(), "今日还可以领取3次");
    EXPECT_TRUE(view->getAllReceiveButton()->isEnabled());
    EXPECT_FALSE(view->getHintLabel()->isVisible());
    EXPECT_EQ(gifts4102(), (std::vector<std::string>{"4102/51"})) << "every sender was cached";
}

// The three outcomes with a cap of 30: at 30 points nothing is sent and a bubble says so; 25 + 5 =
// 30 still fits and is sent at once; 25 + 6 = 31 would pass the cap, so the player is asked first.
TEST_F(GiftsView, TakingOneGiftTestsTheCapFirst) {
    struct Case {
        double current, cap;
        int amount;
        const char* bubble;
        const char* question;
        std::vector<std::string> sentAtOnce;
    } cases[] = {
        {30, 30, 5, "行动力已满", "", {}},
        {25, 30, 5, "", "", {"4102/55"}},
        {25, 30, 6, "", "您的行动力未耗尽,确认领取6行动力吗?(领取行动力不可超过行动力上限)", {}},
    };
    cache(21, "甲", 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        open(3, 10, {{21, "t1", c.amount}});
        points(c.current, c.cap);
        // Cleared after opening, because the list request is a 4102 command too and would be
        // counted with the taking.
        testing_support::ShellRecorder::clear();
        closeAlert();
        view->getRows()[0]->receiveButtonPressed();
        EXPECT_EQ(gifts4102(), c.sentAtOnce);
        EXPECT_EQ(alertText(), c.question);
        // Compared only where one is expected, since the bubble of an earlier case may still be on
        // screen.
        if (*c.bubble) {
            EXPECT_EQ(bubble(), c.bubble);
        }
        if (*c.question) {
            // Calling the OK action stands for the player's confirmation; until then the request
            // has been held back.
            CustomAlertLayer::sharedInstance()->BtnOKAction(nullptr);
            const std::vector<SentCommand> sent = sentOf(4102);
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0].body, bodyOf([](CommandMessage& m) { m.WriteInt(21); m.WriteString("t1"); }));
        }
        // Frees the layer tag, so the next case starts with a fresh view.
        GeneralLayerManager::getInstance()->closeLayer(view, true);
    }
}

// The cap is tested against the sum of the gifts: 20 + 5 + 5 = 30 is sent at once, 20 + 5 + 6 = 31
// leads to a question that names 11. With the points already at 30 nothing is sent. One 4102/57
// covers all gifts, however many there are.
TEST_F(GiftsView, TakingAllSumsTheGifts) {
    cache(21, "甲", 3);
    struct Case {
        double current;
        int second;
        const char* question;
        std::vector<std::string> sentAtOnce;
    } cases[] = {
        {20, 5, "", {"4102/57"}},
        {20, 6, "确认领取11行动力吗?(领取行动力不可超过行动力上限)", {}},
        {30, 1, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.second);
        open(3, 10, {{21, "t1", 5}, {21, "t2", c.second}});
        points(c.current, 30);
        testing_support::ShellRecorder::clear();
        closeAlert();
        view->allReceiveButtonPressed();
        EXPECT_EQ(gifts4102(), c.sentAtOnce);
        EXPECT_EQ(alertText(), c.question);
        if (*c.question) {
            CustomAlertLayer::sharedInstance()->BtnOKAction(nullptr);
            EXPECT_EQ(gifts4102(), (std::vector<std::string>{"4102/57"}));
        }
        if (c.current >= 30) {
            EXPECT_EQ(bubble(), "行动力已满");
        }
        GeneralLayerManager::getInstance()->closeLayer(view, true);
    }
}

// All three gifts come from sender 21, so the time "b" is what picks the middle one. After the
// answer the last row moves from 92 to 46 and its index drops from 2 to 1; a stale index would
// make its button refer to the wrong row.
TEST_F(GiftsView, TakingTheMiddleGiftClosesTheGap) {
    cache(21, "甲", 3);
    open(3, 10, {{21, "a", 1}, {21, "b", 1}, {21, "c", 1}});
    // 0 + 1 stays under the cap, so the press sends its request without a question.
    points(0, 30);
    view->getRows()[1]->receiveButtonPressed();
    push(4102, 56, [](CommandMessage& m) {
        m.WriteUByte(1);
        m.WriteInt(21);
        m.WriteString("b");
        m.WriteShort(1);
    });
    ASSERT_EQ(view->getRows().size(), 2u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(view->getRows()[static_cast<std::size_t>(i)]->getPosition(),
                  engine::Point(0, 46.0f * static_cast<float>(i)));
        EXPECT_EQ(view->getRows()[static_cast<std::size_t>(i)]->getInfoID(), i);
    }
    EXPECT_EQ(view->getLeftLabel()->getString(), "今日还可以领取2次");
    EXPECT_EQ(view->getLimitLabel()->getString(), "上限:2/10");
    EXPECT_EQ(bubble(), "领取成功!");
}

// Either lack is enough to disable taking and show the hint: no receipts left although two gifts
// are listed, or no gifts although three receipts are left.
TEST_F(GiftsView, WithoutReceiptsOrGiftsNothingCanBeTaken) {
    cache(21, "甲", 3);
    open(0, 10, {{21, "a", 1}, {21, "b", 1}});
    for (EnergyPlayerInfo* row : view->getRows())
        EXPECT_FALSE(row->getReceiveButton()->isEnabled());
    EXPECT_FALSE(view->getAllReceiveButton()->isEnabled());
    EXPECT_TRUE(view->getHintLabel()->isVisible());
    EXPECT_EQ(view->getHintLabel()->getString(), "好友间可以相互赠送行动力.");
    GeneralLayerManager::getInstance()->closeLayer(view, true);

    open(3, 10, {});
    EXPECT_TRUE(view->getRows().empty());
    EXPECT_TRUE(view->getHintLabel()->isVisible());
    EXPECT_FALSE(view->getAllReceiveButton()->isEnabled());
    EXPECT_EQ(view->getLimitLabel()->getString(), "上限:0/10");
}

TEST_F(GiftsView, UncachedSendersAreAskedForAndShownByIdUntilTheyArrive) {
    open(3, 10, {{88, "a", 1}});
    const std::vector<SentCommand> asked = sentOf(4114);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].name(), "4114/20");
    // The view takes the profile module's delegate slot while it waits for the answer.
    EXPECT_EQ(PlayerInfoModule::GetsharedInstance()->getDelegate(), view);
    EXPECT_EQ(view->getRows()[0]->getNameLabel()->getString(), "88");
    EXPECT_EQ(view->getRows()[0]->getHead(), nullptr);

    // The callback carries no data, so the profile has to be in the cache before it is called. The
    // view then reads the name and head from there and gives the slot back.
    cache(88, "丙", 5);
    view->PlayerInfoDataInitComplete();
    EXPECT_EQ(PlayerInfoModule::GetsharedInstance()->getDelegate(), nullptr);
    EXPECT_EQ(view->getRows()[0]->getNameLabel()->getString(), "丙");
    EXPECT_NE(view->getRows()[0]->getHead(), nullptr);
}

TEST_F(GiftsView, RowsOutliveTheStoresRecords) {
    cache(21, "甲", 3);
    open(3, 10, {{21, "t1", 2}});
    points(0, 30);
    push(4102, 50, [](CommandMessage& m) { m.WriteInt(0); }); // empties the store, the view keeps its rows
    ASSERT_EQ(view->getRows().size(), 1u);
    testing_support::ShellRecorder::clear();
    // The request still carries id and time after the store has dropped its record, so a row must
    // not depend on that record staying alive.
    view->getRows()[0]->receiveButtonPressed();
    const std::vector<SentCommand> sent = sentOf(4102);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body, bodyOf([](CommandMessage& m) { m.WriteInt(21); m.WriteString("t1"); }));
}

TEST_F(GiftsView, TheCloseButtonWaitsForTheExitAnimation) {
    open(3, 10, {});
    // The press merely starts the exit. The layer stays under its tag and the module stays
    // registered until the animation has run and a tick has passed.
    view->closeButtonPressed();
    EXPECT_EQ(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagFriendEnergyView), view);
    EXPECT_TRUE(registered());
    driver->runFor(1);
    tick();
    EXPECT_EQ(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagFriendEnergyView), nullptr);
    EXPECT_FALSE(registered());
}

TEST_F(GiftsView, ClosingReleasesTheModuleAndTheProfileDelegate) {
    // Sender 88 is not cached, so the view holds the profile delegate at the moment it closes.
    // Calling closeAfterAnimation() directly skips the wait, and one tick is enough for the
    // release.
    open(3, 10, {{88, "a", 1}});
    ASSERT_EQ(PlayerInfoModule::GetsharedInstance()->getDelegate(), view);
    view->closeAfterAnimation();
    tick();
    EXPECT_FALSE(registered());
    EXPECT_EQ(PlayerInfoModule::GetsharedInstance()->getDelegate(), nullptr);
    EXPECT_EQ(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagFriendEnergyView), nullptr);
}

} // namespace
