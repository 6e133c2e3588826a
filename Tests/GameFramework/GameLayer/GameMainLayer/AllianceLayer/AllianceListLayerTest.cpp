// The alliance list of the diplomacy screen: the page count from the rank state, a page's rows once complete
// (first record on top) with the next page asked ahead, the page label, the go-to page field (an overflowing
// number counts as past the last page), the lookup and application by name with its answers, and the
// keyboard lifting the diplomacy screen.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "Engine/Array.h"
#include "Engine/Director.h"
#include "Engine/IMEDispatcher.h"
#include "Engine/TableView.h"
#include "Engine/TextFieldTTF.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceListLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceListTableCell.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/DiplomacyLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "Tests/GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceScreenFixture.h"

using namespace alliance_screen_testing;

namespace {

// Starts each test on the diplomacy screen of a player without an alliance, with the screen's own
// requests answered and the sent list empty. A test then calls open() to bring up the list with a
// ranked total, and page() to feed it rows.
class AllianceList : public AllianceScreenSession {
protected:
    void SetUp() override {
        AllianceScreenSession::SetUp();
        // Alliance id 0 means that the player belongs to none.
        answer(2, withResult(1, u32s({kSelf, 0})));
        // The application and the invitations are reset before the screen is made, so that it
        // starts from nothing known. Answers 18 and 22 below then settle both with 0, nothing
        // held.
        cache->ClearAIDApped();
        cache->mInvitedReqState = 0;
        diplomacy = DiplomacyLayer::create();
        addScreen(diplomacy, kTagDiplomacyLayer);
        settle();
        answer(18, withResult(1, u32s({kSelf, 0})));
        answer(22, withResult(1, u32s({kSelf, 0})));
        clearSent();
    }
    // Opens the list through the diplomacy screen's button and answers its request for the ranked
    // total. What the list sends after that answer stays recorded for the test. The request goes
    // out only while the rank state is unasked, so a test that opens the list twice must reset
    // mRankState.mReqState in between.
    AllianceListLayer* open(int total) {
        diplomacy->showListButtonPressed();
        list = diplomacy->getList();
        tick();
        EXPECT_EQ(sent(), std::vector<std::string>{"4108/27"});
        clearSent();
        answer(28, withResult(1, u32s({static_cast<unsigned int>(total)})));
        return list;
    }
    // The alliances of ranks first..last (ids 100 + rank, level 1) answered.
    void page(int first, int last, int total) {
        // The ids stop at the total, so a last page is short: with a total of 25, ranks 21 to 30
        // would give only 121 to 125.
        std::vector<unsigned int> ids;
        for (int rank = first; rank <= last && rank <= total; ++rank) ids.push_back(100u + static_cast<unsigned>(rank));
        answer(12, alliance_testing::rankListBody(first, last, ids));
        for (unsigned int id : ids) {
            // The rank list carries only ids, so each id also needs its record (answer 8) and its
            // rank (answer 10) before the page is complete. The numbers derive from the id to make
            // rows easy to check: id 101 has leader 1001, construction 1010 and rank 1.
            answer(8, alliance_testing::recordBody(id, 900 + id, "A" + std::to_string(id), 4, 1, 10 * id));
            answer(10, withResult(1, u32s({id, id - 100})));
        }
    }
    static SentCommand rangeRequest(int first, int last) {
        SentCommand c;
        c.cmd = 4108;
        c.action = 11;
        c.body = testing_support::bodyOf(u32s({static_cast<unsigned>(first), static_cast<unsigned>(last)}));
        return c;
    }
    // Searches everything sent since the last clearSent, so other commands and their order do not
    // matter. The body is compared as well, since the name 4108/11 is the same for every range.
    static bool sentRange(int first, int last) {
        const SentCommand want = rangeRequest(first, last);
        for (const SentCommand& c : testing_support::sentCommands())
            if (c.name() == "4108/11" && c.body == want.body) return true;
        return false;
    }

    DiplomacyLayer* diplomacy = nullptr;
    // Null until open() has run, and replaced by each further open().
    AllianceListLayer* list = nullptr;
};

TEST_F(AllianceList, APageShowsOnceCompleteWithTheFirstRecordOnTopAndTheNextAskedAhead) {
    open(25);
    // 25 alliances at ten to a page make two full pages and one of five.
    EXPECT_EQ(list->getPages(), 3);
    EXPECT_TRUE(sentRange(1, 10));
    EXPECT_TRUE(busy());
    EXPECT_EQ(list->getParent(), diplomacy);
    EXPECT_EQ(list->getZOrder(), 5);
    clearSent();
    page(1, 10, 25);
    EXPECT_FALSE(busy());
    EXPECT_TRUE(sentRange(11, 20)) << "the next page asked ahead";
    EXPECT_EQ(cache->mDelegate, nullptr) << "without waiting for it";
    ASSERT_EQ(list->getShownList().size(), 10u);
    EXPECT_EQ(list->getPageLabel()->getString(), "1/3");
    engine::TableView* table = list->getTableView();
    ASSERT_NE(table, nullptr);
    // The table counts its rows from the bottom, so with ten rows index 9 is the top one and holds
    // the first record.
    auto* top = dynamic_cast<AllianceListTableCell*>(list->tableCellAtIndex(table, 9));
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->getLabel(AllianceListTableCell::Rank)->getString(), "1");
    EXPECT_EQ(top->getLabel(AllianceListTableCell::Name)->getString(), "A101");
    // The 4 is the member count of the record, the 10 the limit for an alliance of level 1.
    EXPECT_EQ(top->getLabel(AllianceListTableCell::Members)->getString(), "4/10");
    EXPECT_EQ(top->getLabel(AllianceListTableCell::Leader)->getString(), "1001");
    EXPECT_EQ(top->getLabel(AllianceListTableCell::Construction)->getString(), "1010");
    EXPECT_TRUE(top->getInfoButton()->getParent()->isVisible());
}

TEST_F(AllianceList, TheRankedTotalGivesThePageCount) {
    // The total is divided by ten and rounded up, but never below one page: 10 gives 1, 11 gives
    // 2, 105 gives 11, and 0 still gives 1.
    const std::pair<int, int> cases[] = {{0, 1}, {10, 1}, {11, 2}, {21, 3}, {105, 11}};
    for (const auto& c : cases) {
        clearSent();
        // Without this reset the total of the round before would still be known and the list would
        // not ask for it again.
        cache->mRankState.mReqState = 0;
        open(c.first);
        EXPECT_EQ(list->getPages(), c.second) << c.first;
        // An empty ranking keeps a page count of 1 but shows 0/0, asks for no rows and leaves the
        // page where it is on both buttons.
        if (c.first == 0) {
            EXPECT_TRUE(sent().empty()) << "no page request";
            EXPECT_FALSE(busy());
            EXPECT_EQ(list->getPageLabel()->getString(), "0/0");
            list->pressBtnPageDown();
            list->pressBtnPageUp();
            EXPECT_EQ(list->getPage(), 0);
        }
        list->closeButtonCallBack();
        // A round with a total above 0 ends with its page request unanswered. Emptying the slot
        // keeps the closed list from being the one that waits when the next round opens.
        cache->setDelegate(nullptr);
    }
}

TEST_F(AllianceList, TheLastOfElevenPagesHasFiveRows) {
    open(105);
    page(1, 10, 105);
    page(11, 20, 105); // the page asked ahead
    list->getPageField()->setString("11");
    list->pressBtnPageGoto();
    // Page 11 would run from rank (11 - 1) * 10 + 1 = 101 to 110, and the total cuts it to 105.
    EXPECT_TRUE(sentRange(101, 105));
    page(101, 105, 105);
    EXPECT_EQ(list->getShownList().size(), 5u);
    EXPECT_EQ(list->getPageLabel()->getString(), "11/11");
}

struct GoCase {
    const char* text;
    const char* alert; // null: no alert
    // The index counts from 0 while the field and the label count from 1, so the text 3x leads to
    // index 2.
    int page;          // the page index afterwards
};

TEST_F(AllianceList, TheGoFieldTakesTheLeadingDigitsWithinThePages) {
    open(25);
    page(1, 10, 25);
    // All cases run on the same open list and the page carries over, so the one that moves it
    // stands last. An empty field is ignored silently, whereas abc has no leading digits, counts
    // as 0 and is refused like 0 itself.
    const GoCase cases[] = {{"", nullptr, 0},           {"1", nullptr, 0},
                            {"0", "超过页数范围", 0},  {"abc", "超过页数范围", 0},
                            {"4", "超过页数范围", 0},  {"99999999999999999999", "超过页数范围", 0},
                            {"3x", nullptr, 2}};
    for (const GoCase& c : cases) {
        clearSent();
        list->getPageField()->setString(c.text);
        list->pressBtnPageGoto();
        EXPECT_EQ(alertText(), c.alert ? c.alert : "") << c.text;
        EXPECT_EQ(list->getPage(), c.page) << c.text;
        closeAlert();
    }
    // The sent list is emptied at the start of each round, so this range can only come from the
    // last case, page 3 of 25 alliances.
    EXPECT_TRUE(sentRange(21, 25));
    // One more than a 32-bit int can hold. The result stops at INT_MAX and does not wrap to a
    // negative number, so it is refused as past the last page.
    EXPECT_EQ(AllianceListLayer::pageNumberOf("2147483648"), INT_MAX);
    EXPECT_EQ(AllianceListLayer::pageNumberOf("12ab"), 12);
}

TEST_F(AllianceList, ApplyingLooksTheNameUpAndSendsTheApplication) {
    // Applying by name needs no rows, and a total of 0 keeps page requests out of the sent list.
    open(0);
    list->pressBtnAppeal();
    EXPECT_TRUE(sent().empty()) << "an empty name does nothing";
    list->getNameField()->setString("Oak");
    list->pressBtnAppeal();
    tick();
    const SentCommand lookup = only(testing_support::sentCommands());
    EXPECT_EQ(lookup.name(), "4108/23");
    EXPECT_EQ(lookup.body, testing_support::bodyOf([](CommandMessage& m) { m.WriteString("Oak"); }));
    clearSent();
    // The answer gives the id for the name, and the application to id 44 follows from it without a
    // second press.
    answer(24, withResult(1, [](CommandMessage& m) {
               m.WriteString("Oak");
               m.WriteUInt(44);
           }));
    const SentCommand apply = only(testing_support::sentCommands());
    EXPECT_EQ(apply.name(), "4108/111");
    EXPECT_EQ(apply.body, testing_support::bodyOf(u32s({kSelf, 44})));
    answer(112, failed(15, u32s({kSelf, 44})));
    EXPECT_EQ(alertText(), "您退出联盟未满一天,无法再次加入联盟!");
    closeAlert();

    clearSent();
    list->pressBtnAppeal();
    tick();
    EXPECT_EQ(sent(), std::vector<std::string>{"4108/111"}) << "the same name is not looked up again";
    answer(112, failed(2, u32s({kSelf, 44})));
    EXPECT_EQ(alertText(), "该联盟已经解散.");
    closeAlert();
    list->pressBtnAppeal();
    answer(112, failed(7, u32s({kSelf, 44})));
    EXPECT_EQ(alertText(), "申请失败.");
    closeAlert();

    list->pressBtnAppeal();
    // Emptied after the press, so that the application itself is not counted and only what the
    // success sets off remains.
    clearSent();
    answer(112, withResult(1, u32s({kSelf, 44})));
    EXPECT_EQ(alertText(), "成功发送申请.");
    EXPECT_EQ(sent(), std::vector<std::string>{"4108/17"}) << "the diplomacy screen asks its application again";
    closeAlert();
}

// Every result but 1 refuses the application, its error choosing the text, and keeps the application held;
// only the success makes the diplomacy screen ask for its application again.
TEST_F(AllianceList, EveryResultButOneRefusesTheApplicationAndKeepsTheOneHeld) {
    open(0);
    list->getNameField()->setString("Oak");
    // This test goes through real taps on the menu's button, while the one before calls the
    // handler directly.
    engine::Node* menu = list->getChildByTag(AllianceListLayer::kMenuTag);
    ASSERT_NE(menu, nullptr);
    auto* apply = dynamic_cast<engine::Node*>(menu->getChildren()->objectAtIndex(1)); // close, apply, …
    tap(apply);
    answer(24, withResult(1, [](CommandMessage& m) {
               m.WriteString("Oak");
               m.WriteUInt(44);
           }));
    ASSERT_EQ(sent(), (std::vector<std::string>{"4108/23", "4108/111"}));
    // Each refusal is a result and an error. The text follows the error alone: 2 reads as
    // dissolved under result 0 and under result 2, while errors without a text of their own, such
    // as 0 and 255, get the general one.
    const struct {
        Refusal refusal;
        const char* alert;
    } cases[] = {
        {{0, 2}, "该联盟已经解散."}, {{0, 15}, "您退出联盟未满一天,无法再次加入联盟!"},
        {{0, 7}, "申请失败."},       {{2, 2}, "该联盟已经解散."},
        {{2, 0}, "申请失败."},       {{255, 255}, "申请失败."},
    };
    answer(112, failed(7, u32s({kSelf, 44}))); // the application sent after the lookup
    closeAlert();
    // Each later application goes out at once: the same name is not looked up again.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refusal.name());
        refuseRequest([&] { tap(apply); }, "4108/111", 112, c.refusal, u32s({kSelf, 44}), c.alert);
        // A fatal failure inside the helper ends only the helper, so the test has to stop here
        // itself.
        if (HasFatalFailure()) return;
        expectApplicationKept();
        closeAlert();
        settle();
    }
    // After all the refusals the button must still work and a success must still get through.
    tap(apply);
    ASSERT_EQ(sent(), std::vector<std::string>{"4108/111"});
    clearSent();
    answer(112, withResult(1, u32s({kSelf, 44})));
    EXPECT_EQ(alertText(), "成功发送申请.");
    EXPECT_EQ(sent(), std::vector<std::string>{"4108/17"}) << "the diplomacy screen asks its application again";
}

TEST_F(AllianceList, AnUnknownNameAndAPendingApplicationAreTold) {
    open(0);
    list->getNameField()->setString("Nobody");
    list->pressBtnAppeal();
    answer(24, failed(1, [](CommandMessage& m) { m.WriteString("Nobody"); }));
    EXPECT_EQ(alertText(), "没有找到相应联盟!");
    closeAlert();

    // Makes the cache hold an application to alliance 31. The press must then stop at the alert:
    // the name was never found, so going on would at least have sent another lookup.
    cache->mAppliedReqState = 2;
    cache->mAppliedAID = 31;
    clearSent();
    list->pressBtnAppeal();
    EXPECT_EQ(alertText(), "已经有联盟申请!");
    EXPECT_TRUE(sent().empty());
}

TEST_F(AllianceList, AnAttachedFieldLiftsTheDiplomacyScreenAndADetachLowersIt) {
    open(0);
    const engine::Size win = engine::Director::shared()->getWinSize();
    list->getNameField()->attachWithIME();
    passTime(0.4);
    // The screen's centre moves from half the height to the full height, so it rises by half a
    // screen. 0.4 seconds is enough for the move either way.
    EXPECT_EQ(diplomacy->getPosition(), engine::Point(win.width / 2, win.height));
    list->getNameField()->detachWithIME();
    passTime(0.4);
    EXPECT_EQ(diplomacy->getPosition(), engine::Point(win.width / 2, win.height / 2));
}

TEST_F(AllianceList, ATapOnAFieldFocusesItAndADragFocusesNothing) {
    open(0);
    auto attached = [](engine::TextFieldTTF* field) {
        return engine::IMEDispatcher::shared()->getAttachedDelegate() == field;
    };
    driver->touchDown(engine::Point(80, 25));
    driver->touchUp(engine::Point(86, 25));
    EXPECT_FALSE(attached(list->getNameField())) << "a move of 6 points is a drag";
    driver->touchDown(engine::Point(80, 25));
    // This touch moves 3 points across and 2 up, about 3.6 in all, and still counts as a tap,
    // while the 6 points above do not.
    driver->touchUp(engine::Point(83, 27));
    EXPECT_TRUE(attached(list->getNameField()));
    // The page field is tapped while the name field still has the keyboard, so the focus has to
    // pass straight from one to the other.
    driver->touchDown(engine::Point(355, 25));
    driver->touchUp(engine::Point(355, 25));
    EXPECT_TRUE(attached(list->getPageField())) << "the other field";
    EXPECT_FALSE(attached(list->getNameField()));
    // The dispatcher is shared beyond this test, so the field gives up the keyboard before the
    // screen goes.
    list->getPageField()->detachWithIME();
}

} // namespace
