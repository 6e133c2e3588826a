// The alliance window's information tab against the real alliance cache filled through the fake game server:
// the buttons and the editing by role, the labels, the upgrade checks in their order and the upgrade's answer,
// leaving, resigning and dismissing, and editing and saving the notice and the introduction.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/ActionManager.h"
#include "Engine/Director.h"
#include "Engine/IMEDispatcher.h"
#include "Engine/LabelTTF.h"
#include "Engine/TextFieldTTF.h"
#include "Engine/TouchDispatcher.h"
#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceBaseInfoLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceContributeLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "Tests/GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceScreenFixture.h"

using namespace alliance_screen_testing;
using Value = AllianceBaseInfoLayer::Value;

namespace {

// Gives an empty string for a null button or for a title that is not a LabelTTF, so a wrong button
// fails the comparison of texts instead of crashing the test.
std::string title(CCMenuItemButton* button) {
    auto* label = button ? dynamic_cast<engine::LabelTTF*>(button->getTitle()) : nullptr;
    return label ? label->getString() : "";
}

// The tests share the window pointer: value() and windowPosition() go through it unchecked, so
// openTab() or an assignment from openWindow() has to come first. Tests that need to see the tab
// before the war record arrives join and open the window themselves instead of calling openTab().
class InfoTab : public AllianceScreenSession {
protected:
    // Joins the alliance, opens the window and answers its war-record request.
    AllianceBaseInfoLayer* openTab(const Alliance& a) {
        // The cache is filled before the window is created, which leaves action 29 as the one
        // request the window still has to send.
        join(a);
        window = openWindow();
        // An EXPECT and not an ASSERT, because gtest's ASSERT macros return without a value and
        // cannot stand in a function that returns one.
        EXPECT_EQ(sent(), std::vector<std::string>{"4108/29"}) << "only the war record is missing";
        warRecord(12, 3, 4);
        // The war-record request is dropped from the log, so that a test's first look at the sent
        // commands finds just what its own steps caused.
        clearSent();
        return window->getBaseInfoLayer();
    }
    std::string value(Value v) const { return window->getBaseInfoLayer()->getValueLabel(v)->getString(); }
    // A tap in the tab's coordinates (the window stands centred, so they are the window's points).
    void tapAt(float x, float y) { driver->tap(engine::Point(x, y)); }
    engine::Point windowPosition() const { return window->getPosition(); }
    // The dispatcher holds one attached delegate, so at most one of the tab's two fields can pass
    // this check at a time.
    static bool attached(engine::TextFieldTTF* field) {
        return engine::IMEDispatcher::shared()->getAttachedDelegate() == field;
    }

    // Replaced by each opening and not reset when the window closes. After a granted exit the
    // tests therefore read the close count first, then settle, and from then on ask screen()
    // whether the window is still there.
    AllianceLayer* window = nullptr;
};

// What one role may do: approve is compared with the nominate button, and edits covers both the
// notice field taking the keyboard and its save button appearing.
struct RoleCase {
    const char* name;
    Alliance alliance;
    bool upgrade, invite, approve, edits;
    const char* exitTitle;
};

TEST_F(InfoTab, TheButtonsTheExitTitleAndTheEditingFollowTheRole) {
    Alliance president;
    Alliance manager;
    // With another player as the head, the player's role comes from the list that holds his id;
    // the untouched Alliance above makes him the president.
    manager.head = 900;
    manager.managers = {kSelf};
    Alliance member;
    member.head = 900;
    member.members = {602, kSelf};
    const RoleCase cases[] = {{"president", president, true, true, true, true, "解散联盟"},
                              {"manager", manager, false, true, true, true, "辞职"},
                              {"member", member, false, false, false, false, "退出"}};
    for (const RoleCase& c : cases) {
        SCOPED_TRACE(c.name);
        // All roles run in one test and share one cache, so the alliance of the round before has
        // to be forgotten before the next is joined.
        forgetAlliance();
        AllianceBaseInfoLayer* tab = openTab(c.alliance);
        EXPECT_EQ(tab->getUpgradeButton()->isEnabled(), c.upgrade);
        EXPECT_EQ(tab->getInviteButton()->isEnabled(), c.invite);
        EXPECT_EQ(tab->getNominateButton()->isEnabled(), c.approve);
        EXPECT_EQ(title(tab->getExitButton()), c.exitTitle);
        // Both start with values other than the expected ones, so the checks below pass only if
        // findTargeted() really filled them in.
        int priority = 0;
        bool swallows = true;
        ASSERT_TRUE(engine::Director::shared()->getTouchDispatcher()->findTargeted(tab, &priority, &swallows));
        EXPECT_EQ(priority, -158);
        EXPECT_FALSE(swallows);
        tapAt(300, 150); // in the notice area
        EXPECT_EQ(attached(tab->getNoticeField()), c.edits);
        EXPECT_EQ(tab->getSaveNoticeButton()->isVisible(), c.edits);
        // The editing is ended and the field detached while the window still exists, so that the
        // next role does not start with a field attached from this round.
        tab->dismissKeyBoard();
        tab->getNoticeField()->detachWithIME();
        window->removeFromParentAndCleanup(true);
        clearSent();
    }
}

TEST_F(InfoTab, TheLabelsShowTheCachedAllianceAndTheWarRecordAfterItsAnswer) {
    Alliance a;
    a.head = 900;
    a.members = {kSelf, 603};
    a.rank = 0;
    a.introduction = "";
    a.notice = "";
    // Joined and opened by hand, because openTab() would answer the war record before the empty
    // labels could be seen.
    join(a);
    window = openWindow();
    AllianceBaseInfoLayer* tab = window->getBaseInfoLayer();
    EXPECT_EQ(value(Value::Value_WarPoint), "") << "the war record is still to come";
    EXPECT_EQ(value(Value::Value_Name), "Iron");
    EXPECT_EQ(value(Value::Value_Level), "3");
    // A rank of 0 is shown as two dashes, not as a number.
    EXPECT_EQ(value(Value::Value_Rank), "--");
    EXPECT_EQ(value(Value::Value_Host), "900") << "no profile cached: the id";
    EXPECT_EQ(value(Value::Value_ID), "7");
    // The head counts as a member: 900, the player and 603 make 3.
    EXPECT_EQ(value(Value::Value_Members), "3/30");
    // The second number is the price of the next upgrade; at level 3 it is the 800 that the
    // upgrade request carries.
    EXPECT_EQ(value(Value::Value_Construction), "500/800");
    EXPECT_EQ(tab->getNoticeField()->getString(), "");
    // An empty introduction shows a plus sign, while the empty notice above stays empty.
    EXPECT_EQ(tab->getIntroductionField()->getString(), "+");
    EXPECT_EQ(sent(), std::vector<std::string>{"4108/29"}) << "no profile is asked for";
    warRecord(12, 3, 4);
    EXPECT_EQ(value(Value::Value_WarPoint), "12");
    EXPECT_EQ(value(Value::Value_AttackDefence), "3/4");
    EXPECT_FALSE(busy());
    // After the answer the cache no longer points to a delegate. While a request of the tab is
    // open, as in the upgrade test, the tab stands here.
    EXPECT_EQ(cache->mDelegate, nullptr);

    profile(900, "Garrick");
    // The name replaces the id once the profile is cached and the view reloaded. The one command
    // counted below is still the war-record request, as the log was not cleared.
    tab->ReloadView();
    EXPECT_EQ(value(Value::Value_Host), "Garrick");
    EXPECT_EQ(sent().size(), 1u) << "everything answered from memory";
}

TEST_F(InfoTab, AFailedWarRecordIsNotAskedAgainAndKeepsTheLabels) {
    join(Alliance());
    window = openWindow();
    // The first request is removed from the log, so an empty log after the failure shows that no
    // second one went out.
    clearSent();
    answer(30, failed(0, u32s({kAID})));
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(value(Value::Value_WarPoint), "");
    EXPECT_FALSE(busy());
}

TEST_F(InfoTab, AnAllianceIdOfZeroFillsNothingAndOnlyEnablesTheTouches) {
    // An alliance id of 0 in this answer means that the player belongs to no alliance; the window
    // still opens, with its labels empty and nothing to edit.
    answer(2, withResult(1, u32s({kSelf, 0})));
    clearSent();
    window = openWindow();
    AllianceBaseInfoLayer* tab = window->getBaseInfoLayer();
    EXPECT_EQ(value(Value::Value_Name), "");
    EXPECT_EQ(value(Value::Value_Members), "");
    EXPECT_TRUE(tab->isTouchEnabled());
    EXPECT_FALSE(tab->canEdit());
    EXPECT_EQ(tab->GetAllianceLevel(), 0);
}

struct UpgradeCase {
    const char* name;
    int level, construction, lord;
    const char* alert; // null: the upgrade goes out
};

TEST_F(InfoTab, TheUpgradeChecksTheHighestLevelTheLordAndTheConstructionInThisOrder) {
    // The first row has a lord of level 1 as well, yet gets the highest-level alert, so that check
    // runs before the lord's. The third row sits on both limits, lord 3 for a needed 3 and
    // construction 800 for a cost of 800, and is sent: both limits are inclusive. One point less,
    // 799, is refused even with a lord of level 10.
    const UpgradeCase cases[] = {
        {"highest level with a low lord", 5, 99999, 1, "联盟已达最高级."},
        {"lord below the level's LordRank", 3, 99999, 2, "盟主达到3级才可以升级联盟."},
        {"construction equal to the cost", 3, 800, 3, nullptr},
        {"construction below the cost", 3, 799, 10, "当前联盟建设值不足,需要更多成员贡献更多资源."},
    };
    for (const UpgradeCase& c : cases) {
        SCOPED_TRACE(c.name);
        forgetAlliance();
        Alliance a;
        a.level = c.level;
        a.construction = c.construction;
        setLordLevel(c.lord);
        AllianceBaseInfoLayer* tab = openTab(a);
        tab->pressBTNUpgrade(nullptr);
        if (c.alert) {
            EXPECT_EQ(alertText(), c.alert);
            EXPECT_TRUE(sent().empty());
            closeAlert();
        } else {
            const SentCommand upgrade = only(testing_support::sentCommands());
            EXPECT_EQ(upgrade.name(), "4108/101");
            // The request names the player, the alliance and the cost that the client worked out
            // for level 3.
            EXPECT_EQ(upgrade.body, testing_support::bodyOf(u32s({kSelf, kAID, 800})));
            EXPECT_TRUE(busy());
            EXPECT_EQ(cache->mDelegate, tab);
        }
        // One click sounds in every round, whether the upgrade is sent or stopped by a check.
        EXPECT_EQ(sounds(), std::vector<std::string>{"Sound_Android/click.ogg"});
        // The window goes before the next round opens its own, and the log is emptied so that the
        // upgrade sent in this round is not counted there.
        window->removeFromParentAndCleanup(true);
        clearSent();
    }
}

TEST_F(InfoTab, AnUpgradeAnswerReloadsTheTabTheWelfareAndTheContributionOrAlertsItsFailure) {
    Alliance a;
    a.construction = 900;
    AllianceBaseInfoLayer* tab = openTab(a);
    // The contribution tab is shown once so that its layer exists when the upgrade is answered;
    // the reload checked at the end needs it.
    window->showTab(AllianceLayer::Tab_Contribute);
    window->showTab(AllianceLayer::Tab_Info);
    ASSERT_NE(window->getContributeLayer(), nullptr);
    tab->pressBTNUpgrade(nullptr);
    answer(102, failed(5, u32s({kSelf, kAID})));
    EXPECT_EQ(alertText(), "联盟升级失败,请重试!");
    EXPECT_EQ(window->getWelfareReloads(), 0);
    closeAlert();

    // The failed answer left the level and the construction as they were, so the same press can
    // send the upgrade again.
    tab->pressBTNUpgrade(nullptr);
    clearSent();
    answer(102, withResult(1, u32s({kSelf, kAID})));
    EXPECT_EQ(alertText(), "");
    EXPECT_EQ(value(Value::Value_Level), "4") << "the tab shows the cache's new level";
    // The cost is taken from the construction and the next level's cost appears: 900 - 800 = 100,
    // out of 1600 for level 4.
    EXPECT_EQ(value(Value::Value_Construction), "100/1600");
    EXPECT_EQ(window->getWelfareReloads(), 1);
    EXPECT_EQ(window->getContributeLayer()->GetCurContribute(), 30) << "the contribution tab reloaded";
    EXPECT_FALSE(busy());
}

TEST_F(InfoTab, AMemberLeavesAfterTheConfirmationAndTheWindowCloses) {
    Alliance a;
    a.head = 900;
    a.members = {kSelf};
    AllianceBaseInfoLayer* tab = openTab(a);
    // The press only asks; the request leaves with the question's OK. A refused exit ends that
    // attempt, so each further try below starts from the button again.
    tab->pressBTNExit(nullptr);
    EXPECT_EQ(alertText(), "你要退出联盟吗?");
    EXPECT_EQ(alertType(), 0);
    EXPECT_TRUE(sent().empty());
    pressAlertOK();
    EXPECT_EQ(only(testing_support::sentCommands()).name(), "4108/119");

    // Error 14 has a text of its own, while error 3 gets the general failure text.
    answer(120, failed(14, u32s({kSelf, kAID})));
    EXPECT_EQ(alertText(), "您已支援盟友或您被友军驻扎,请先撤离驻军");
    closeAlert();
    tab->pressBTNExit(nullptr);
    pressAlertOK();
    answer(120, failed(3, u32s({kSelf, kAID})));
    EXPECT_EQ(alertText(), "操作失败,请重试!");
    closeAlert();
    EXPECT_EQ(screen(kTagAllianceLayer), window);

    tab->pressBTNExit(nullptr);
    pressAlertOK();
    answer(120, withResult(1, u32s({kSelf, kAID})));
    EXPECT_EQ(cache->mInfo.mInfoReqState, 0) << "the cache forgot the alliance";
    // Read before settle(), which lets the closing finish and takes the window off the screen.
    EXPECT_EQ(window->getCloseCount(), 1);
    settle();
    EXPECT_EQ(screen(kTagAllianceLayer), nullptr);
}

TEST_F(InfoTab, AManagerResignsAndTheTabReloadsAsAMember) {
    Alliance a;
    a.head = 900;
    a.managers = {kSelf};
    AllianceBaseInfoLayer* tab = openTab(a);
    tab->pressBTNExit(nullptr);
    EXPECT_EQ(alertText(), "你要辞去长老的职位吗?");
    pressAlertOK();
    EXPECT_EQ(only(testing_support::sentCommands()).name(), "4108/121");
    answer(122, withResult(1, u32s({kSelf, kAID})));
    // The role is not changed by the resignation's answer alone: the tab takes it from the member
    // list that arrives next. This list has the player among the members and no longer among the
    // managers, with one contribution entry of each kind for him.
    answer(14, alliance_testing::membersBody(kAID, [] {
               People p;
               p.members = {kSelf};
               p.memberCntr = {0};
               p.memberAcc = {0};
               return p;
           }()));
    EXPECT_EQ(tab->getJob(), AllianceBaseInfoLayer::Job_Member);
    EXPECT_EQ(title(tab->getExitButton()), "退出");
    EXPECT_FALSE(tab->getInviteButton()->isEnabled());
}

TEST_F(InfoTab, APresidentDismissesOnlyWhenAlone) {
    Alliance crowded;
    // One other member is enough to stop the dismissal on the client, with a plain message instead
    // of a question.
    crowded.members = {602};
    AllianceBaseInfoLayer* tab = openTab(crowded);
    tab->pressBTNExit(nullptr);
    EXPECT_EQ(alertText(), "联盟内只剩盟主一人,才可解散联盟.");
    EXPECT_EQ(alertType(), 1) << "no confirmation";
    closeAlert();
    window->removeFromParentAndCleanup(true);

    forgetAlliance();
    // The default Alliance has the player as its head and nobody else in it, the one state in
    // which the dismissal is offered.
    tab = openTab(Alliance());
    tab->pressBTNExit(nullptr);
    EXPECT_EQ(alertText(), "你要解散联盟吗?");
    pressAlertOK();
    EXPECT_EQ(only(testing_support::sentCommands()).name(), "4108/83");
    answer(84, withResult(1, u32s({kSelf, kAID})));
    settle();
    EXPECT_EQ(screen(kTagAllianceLayer), nullptr);
}

// Both ways out of the alliance end the same: a member leaving and a president dismissing his alliance, each
// through the exit button and the question's OK. The window closes and the cache holds no alliance of the
// player's: no id, no position in it, no support requests.
TEST_F(InfoTab, LeavingAndDismissingCloseTheWindowAndForgetTheAlliance) {
    Alliance member;
    member.head = 900;
    member.members = {kSelf};
    // Each way pairs its question with the request that the OK must send and the action of the
    // server's answer, one above the request's own.
    const struct {
        const char* way;
        Alliance alliance;
        const char* question;
        const char* request;
        unsigned short answerAction;
    } ways[] = {
        {"a member leaves", member, "你要退出联盟吗?", "4108/119", 120},
        {"the president dismisses", Alliance(), "你要解散联盟吗?", "4108/83", 84},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        forgetAlliance();
        AllianceBaseInfoLayer* tab = openTab(w.alliance);
        // Makes sure that the player holds a position first; otherwise the zero expected after the
        // exit would prove nothing.
        ASSERT_NE(cache->GetAPos(), 0);
        cache->mTroopDispatchReqState = 2; // the support requests are cached
        tap(tab->getExitButton());
        EXPECT_EQ(alertText(), w.question);
        settle();
        tap(CustomAlertLayer::sharedInstance()->getConfirmButton());
        EXPECT_EQ(sent(), std::vector<std::string>{w.request});
        answer(w.answerAction, withResult(1, u32s({kSelf, kAID})));
        // The close count and the cache are checked straight after the answer, while the window
        // can still be read; settle() then completes the closing.
        EXPECT_EQ(window->getCloseCount(), 1);
        EXPECT_EQ(cache->CachedAID(), 0u);
        EXPECT_EQ(cache->GetAPos(), 0);
        EXPECT_EQ(cache->mTroopDispatchReqState, 0) << "the support requests are forgotten";
        settle();
        EXPECT_EQ(screen(kTagAllianceLayer), nullptr);
        closeAlert();
        clearSent();
    }
}

TEST_F(InfoTab, ATapOpensTheFieldItsAreaNamesAndRaisesTheWindow) {
    AllianceBaseInfoLayer* tab = openTab(Alliance());
    // Taken before any tap, as the resting place to which the window must return when the editing
    // ends.
    const engine::Point centre = windowPosition();
    driver->touchDown(engine::Point(300, 150));
    driver->touchUp(engine::Point(306, 150));
    EXPECT_FALSE(attached(tab->getNoticeField())) << "a move of 6 points is a drag";
    EXPECT_FALSE(tab->getSaveNoticeButton()->isVisible());

    driver->touchDown(engine::Point(300, 150));
    // This moves 5 points on both axes, about 7 in a straight line, and still counts as a tap,
    // while 6 points along x alone did not. The limit is thus held against each axis separately,
    // with 5 included.
    driver->touchUp(engine::Point(305, 145));
    EXPECT_TRUE(attached(tab->getNoticeField())) << "5 points is still a tap";
    EXPECT_TRUE(tab->getSaveNoticeButton()->isVisible());
    EXPECT_EQ(tab->getEditState(), 1);
    settle();
    // Only the height changes: 240 for the notice and, further down, 320 for the introduction. The
    // position is read after settle(), when the move is over.
    EXPECT_EQ(windowPosition(), engine::Point(centre.x, 240));

    // The introduction's area while the notice is edited: only the notice's editing ends.
    tab->getNoticeField()->setString("darn");
    // The introduction is at y 50 while the window rests; the raised window carries it 80 points
    // up, so the tap has to land at 130.
    tapAt(300, 50 + 80);
    EXPECT_FALSE(attached(tab->getNoticeField()));
    EXPECT_FALSE(attached(tab->getIntroductionField()));
    EXPECT_EQ(tab->getNoticeField()->getString(), "*") << "the chat words masked";
    settle();
    EXPECT_EQ(windowPosition(), centre);
    EXPECT_EQ(tab->getEditState(), 0);

    // The tap before was used up by ending the notice's editing. It takes this second one, at the
    // resting height again, to open the introduction.
    tapAt(300, 50);
    EXPECT_TRUE(attached(tab->getIntroductionField()));
    EXPECT_TRUE(tab->getSaveIntroductionButton()->isVisible());
    settle();
    EXPECT_EQ(windowPosition(), engine::Point(centre.x, 320));
}

struct SaveCase {
    const char* name;
    std::string text;
    bool sends;
};

TEST_F(InfoTab, ANoticeOfAtMost255BytesIsSavedAndALongerOneRefused) {
    AllianceBaseInfoLayer* tab = openTab(Alliance());
    // Shows that bytes are counted and not characters: at 3 bytes each, 85 of them would just fit
    // with 255, and 86 make 258.
    std::string cjk;
    for (int i = 0; i < 86; ++i)
        cjk += "字";
    const SaveCase cases[] = {{"255 bytes", std::string(255, 'a'), true},
                              {"256 bytes", std::string(256, 'a'), false},
                              {"86 CJK characters, 258 bytes", cjk, false},
                              {"empty", "", true}};
    for (const SaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        tab->getNoticeField()->setString(c.text);
        // Called directly, so the length check is tested without opening the field first.
        tab->pressBTNModNotice(nullptr);
        if (c.sends) {
            const SentCommand save = only(testing_support::sentCommands());
            EXPECT_EQ(save.name(), "4108/105");
            EXPECT_EQ(save.body, testing_support::bodyOf([&c](CommandMessage& m) {
                          m.WriteUInt(kSelf);
                          m.WriteUInt(kAID);
                          m.WriteString(c.text.c_str());
                      }));
            // Each save that goes out is answered, with a failure, before the next row sends its
            // own.
            answer(106, failed(0, u32s({kSelf, kAID})));
            EXPECT_EQ(alertText(), "操作失败,请重试!");
            closeAlert();
        } else {
            EXPECT_EQ(alertText(), "内容超过255个字符.");
            EXPECT_TRUE(sent().empty());
            closeAlert();
        }
        clearSent();
    }
    // From here the save goes through real taps. The tap on the button also ends the editing, and
    // the button has to stay visible through that for the press to count.
    tapAt(300, 150);
    ASSERT_TRUE(tab->getSaveNoticeButton()->isVisible());
    tab->getNoticeField()->setString("Gather at dawn");
    tap(tab->getSaveNoticeButton());
    EXPECT_EQ(tab->getEditState(), 0) << "the tap ended the editing before the save";
    EXPECT_EQ(only(testing_support::sentCommands()).name(), "4108/105");
    answer(106, failed(0, u32s({kSelf, kAID})));
    closeAlert();
    EXPECT_TRUE(tab->getSaveNoticeButton()->isVisible()) << "a failed save keeps the button";
    // The retry needs no new editing, because the button and the text outlived the failure; only
    // the granted save hides the button.
    tab->pressBTNModNotice(nullptr);
    answer(106, withResult(1, u32s({kSelf, kAID})));
    EXPECT_FALSE(tab->getSaveNoticeButton()->isVisible());
    EXPECT_EQ(alertText(), "");
}

// The tab's answers that read the result themselves, each from a fresh window: every result but 1, with the
// errors the server names and with the unnamed results 2 and 255, is a refusal that shows its text, stops the
// indicator and leaves the alliance, the window and the tab as they were; the success then does what it names.
class InfoTabAnswers : public InfoTab, public ::testing::WithParamInterface<size_t> {
public:
    // One request with all its refusals and its success. A refusal is given as result and error,
    // paired with the alert text it must show; ask runs again for each refusal and once more for
    // the grant, so it must work repeatedly on the same open window.
    struct Row {
        const char* name;
        std::function<Alliance()> alliance;
        std::function<void(InfoTabAnswers&, AllianceBaseInfoLayer*)> ask; // the taps that send the request
        const char* request;
        unsigned short answer;
        std::vector<std::pair<Refusal, const char*>> refusals;
        std::function<void(InfoTabAnswers&, AllianceBaseInfoLayer*)> granted; // what the success must have done
    };
    // A function with a local static table, because the suite's instantiation reads its size
    // during static initialisation, when a static member might not be built yet.
    static const std::vector<Row>& rows();

protected:
    void confirmQuestion() {
        settle();
        CustomAlertLayer* question = CustomAlertLayer::sharedInstance();
        // A failed ASSERT leaves only this helper, not the test that called it; the test body
        // looks at HasFatalFailure() for that reason.
        ASSERT_NE(question, nullptr);
        tap(question->getConfirmButton());
    }
};

const std::vector<InfoTabAnswers::Row>& InfoTabAnswers::rows() {
    const auto member = [] {
        Alliance a;
        a.head = 900;
        a.members = {kSelf};
        return a;
    };
    const auto exitAndConfirm = [](InfoTabAnswers& t, AllianceBaseInfoLayer* tab) {
        t.tap(tab->getExitButton());
        t.confirmQuestion();
    };
    // Relies on being called right after the answer and before any settle(), while the window can
    // still be read.
    const auto closed = [](InfoTabAnswers& t, AllianceBaseInfoLayer*) {
        EXPECT_EQ(t.window->getCloseCount(), 1);
        EXPECT_EQ(t.cache->CachedAID(), 0u);
    };
    // The text follows the error and not the result: when leaving, error 14 gives the garrison
    // text with result 0 and with result 2 alike, and the other errors listed there get the
    // general one.
    static const std::vector<Row> table = {
        {"Upgrading",
         [] {
             Alliance a;
             // Above the 800 that level 3 costs, so the tap passes the client's checks and reaches
             // the server in every round.
             a.construction = 900;
             return a;
         },
         [](InfoTabAnswers& t, AllianceBaseInfoLayer* tab) { t.tap(tab->getUpgradeButton()); },
         "4108/101",
         102,
         {{{0, 5}, "联盟升级失败,请重试!"}, {{2, 0}, "联盟升级失败,请重试!"}, {{255, 255}, "联盟升级失败,请重试!"}},
         [](InfoTabAnswers& t, AllianceBaseInfoLayer*) {
             EXPECT_EQ(t.value(Value::Value_Level), "4");
             EXPECT_EQ(t.window->getWelfareReloads(), 1);
         }},
        {"Leaving",
         member,
         exitAndConfirm,
         "4108/119",
         120,
         {{{0, 14}, "您已支援盟友或您被友军驻扎,请先撤离驻军"},
          {{0, 3}, "操作失败,请重试!"},
          {{2, 14}, "您已支援盟友或您被友军驻扎,请先撤离驻军"},
          {{2, 0}, "操作失败,请重试!"},
          {{255, 255}, "操作失败,请重试!"}},
         closed},
        {"Resigning",
         [] {
             Alliance a;
             a.head = 900;
             a.managers = {kSelf};
             return a;
         },
         exitAndConfirm,
         "4108/121",
         122,
         {{{0, 3}, "操作失败,请重试!"}, {{2, 0}, "操作失败,请重试!"}, {{255, 255}, "操作失败,请重试!"}},
         [](InfoTabAnswers&, AllianceBaseInfoLayer*) {
             // The log also holds the resignation itself, so the member request is searched for
             // and not compared as the whole list. Its answer is what would change the role.
             const std::vector<std::string> asked = sent();
             EXPECT_NE(std::find(asked.begin(), asked.end(), "4108/13"), asked.end()) << "the members asked";
         }},
        {"Dismissing",
         [] { return Alliance(); },
         exitAndConfirm,
         "4108/83",
         84,
         {{{0, 3}, "操作失败,请重试!"}, {{2, 0}, "操作失败,请重试!"}, {{255, 255}, "操作失败,请重试!"}},
         closed},
        {"SavingTheNotice",
         [] { return Alliance(); },
         [](InfoTabAnswers& t, AllianceBaseInfoLayer* tab) {
             // The save button shows only while the notice is edited or a save has failed, so the
             // field is opened before the button is tapped.
             t.tapAt(300, 150);
             tab->getNoticeField()->setString("Gather at dawn");
             t.tap(tab->getSaveNoticeButton());
         },
         "4108/105",
         106,
         {{{0, 0}, "操作失败,请重试!"}, {{2, 0}, "操作失败,请重试!"}, {{255, 255}, "操作失败,请重试!"}},
         [](InfoTabAnswers&, AllianceBaseInfoLayer* tab) { EXPECT_FALSE(tab->getSaveNoticeButton()->isVisible()); }},
    };
    return table;
}

TEST_P(InfoTabAnswers, EveryResultButOneRefusesAndOnlyTheSuccessActs) {
    const Row& row = rows()[GetParam()];
    AllianceBaseInfoLayer* tab = openTab(row.alliance());
    // The role and the level are noted before the first refusal, and each refusal is measured
    // against them, so a change by any one of them shows up under its own trace.
    const int job = tab->getJob();
    const std::string level = value(Value::Value_Level);
    for (const auto& [refusal, text] : row.refusals) {
        SCOPED_TRACE(refusal.name());
        refuseRequest([&] { row.ask(*this, tab); }, row.request, row.answer, refusal, u32s({kSelf, kAID}), text);
        // A fatal failure inside the helper does not stop this test by itself; without the return
        // the remaining refusals would run on a broken state.
        if (HasFatalFailure()) return;
        EXPECT_EQ(cache->CachedAID(), kAID);
        closeAlert();
        settle();
        ASSERT_EQ(screen(kTagAllianceLayer), window) << "the window stays";
        EXPECT_EQ(window->getCloseCount(), 0);
        EXPECT_EQ(tab->getJob(), job);
        EXPECT_EQ(value(Value::Value_Level), level);
        EXPECT_EQ(window->getWelfareReloads(), 0);
    }
    // The last refusal's request is still logged and would spoil the exact comparison below.
    clearSent();
    row.ask(*this, tab);
    ASSERT_EQ(sent(), std::vector<std::string>{row.request});
    answer(row.answer, withResult(1, u32s({kSelf, kAID})));
    EXPECT_FALSE(busy());
    // Runs without a settle() in between, as some rows read the window that the grant is closing.
    row.granted(*this, tab);
}

// The range leaves out its end, so the indexes run from 0 to the last row, and a row added to the
// table is tested without a change here.
INSTANTIATE_TEST_SUITE_P(Answers, InfoTabAnswers, ::testing::Range<size_t>(0, InfoTabAnswers::rows().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             // gtest takes only letters, digits and underscores in these names and
                             // wants them unique, which binds the names in the table.
                             return std::string(InfoTabAnswers::rows()[info.param].name);
                         });

} // namespace
