// The diplomacy screen: its status line from the application and invitation answers, the main and refuse
// buttons by status, the creation checks in their order and the confirmed request with the name masked, the
// creation, invitation and cancel answers, and the approved application closing the screen.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/EditBox.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceListLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/DiplomacyLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "Tests/GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceScreenFixture.h"

using namespace alliance_screen_testing;

namespace {

// Drives the diplomacy screen, where a player without an alliance can found one, answer an
// invitation or withdraw an application. The fixture opens the screen in one of three states by
// choosing which server answer names a foreign alliance. Tests press the screen's buttons, compare
// the request that goes out, deliver an answer and check the status line, the silver and whether
// the screen is still there. A parameterised suite at the end repeats the four requests with
// refusals first and the success last. One test may open several screens in turn, so the cached
// answers have to be reset between them.
constexpr unsigned int kOther = 44;

// Decides which answer names alliance 44: the application answer for Applied, the invitation
// answer for Invited, neither for None.
enum Status { None, Applied, Invited };

class Diplomacy : public AllianceScreenSession {
protected:
    // The 10000 silver covers a creation costing 5000 and leaves 5000, so both a payment and a
    // wrongly taken one show up in the balance.
    void SetUp() override {
        AllianceScreenSession::SetUp();
        answer(2, withResult(1, u32s({kSelf, 0}))); // no alliance
        set(5005, 10000);
        clearSent();
    }
    // The screen under tag 12 with the status the server's answers give.
    DiplomacyLayer* open(Status status = None) {
        screenShown = DiplomacyLayer::create();
        addScreen(screenShown, kTagDiplomacyLayer);
        settle();
        // The answers come in the order in which the screen asks. It asks for invitations only
        // after hearing that there is no application, so an applied state gets no invitation
        // answer. The summary follows when an alliance is named, because the status line shows its
        // name.
        answer(18, withResult(1, u32s({kSelf, status == Applied ? kOther : 0})));
        if (status == Applied) summary();
        if (status != Applied) {
            answer(22, withResult(1, u32s({kSelf, status == Invited ? kOther : 0})));
            if (status == Invited) summary();
        }
        clearSent();
        return screenShown;
    }
    void summary() {
        answer(8, alliance_testing::recordBody(kOther, 900, "Oak", 5, 2, 100));
        answer(10, withResult(1, u32s({kOther, 3})));
    }
    std::string status() const { return screenShown->getStatusLabel()->getString(); }
    // The title must be a LabelTTF, as the result of the cast is used directly.
    std::string mainTitle() const {
        return dynamic_cast<engine::LabelTTF*>(screenShown->getMainButton()->getTitle())->getString();
    }
    // The own new alliance's record, rank and members, as the cache asks them after a creation or a join.
    void ownAllianceArrives() {
        answer(8, alliance_testing::recordBody(kAID, kSelf, "Iron", 1, 1, 0));
        answer(10, withResult(1, u32s({kAID, 9})));
        answer(14, alliance_testing::membersBody(kAID, People()));
    }

    // The cache's delegate is cleared as well, so that the next screen opened in the same test
    // does not start with the closed one still registered.
    void closeScreen() {
        screenShown->pressBTNClose();
        settle();
        cache->setDelegate(nullptr);
    }

    // Set by `open`, or by a test that builds the screen itself. Tests that expect the screen to
    // close look it up by its tag and do not go through this pointer.
    DiplomacyLayer* screenShown = nullptr;
};

TEST_F(Diplomacy, TheStatusLineFollowsTheApplicationAndTheInvitation) {
    // Both request states are put back to not asked, so that the new screen sends its requests and
    // does not use held answers. The screen is built by hand here because `open` would answer and
    // clear the very requests being checked.
    cache->ClearAIDApped();
    cache->mInvitedReqState = 0;
    DiplomacyLayer* d = DiplomacyLayer::create();
    addScreen(d, kTagDiplomacyLayer);
    screenShown = d;
    tick();
    const SentCommand asked = only(testing_support::sentCommands());
    EXPECT_EQ(asked.name(), "4108/17");
    EXPECT_EQ(asked.body, testing_support::bodyOf(u32s({kSelf})));
    EXPECT_TRUE(busy());
    clearSent();
    // An application answer with alliance 0 is what triggers the invitation request. The indicator
    // stops only after that second answer.
    answer(18, withResult(1, u32s({kSelf, 0})));
    EXPECT_EQ(sent(), std::vector<std::string>{"4108/21"});
    answer(22, withResult(1, u32s({kSelf, 0})));
    EXPECT_FALSE(busy());
    EXPECT_EQ(status(), "点击联盟列表,申请联盟.");
    EXPECT_EQ(mainTitle(), "联盟列表");
    EXPECT_FALSE(d->getRefuseButton()->isVisible());
    EXPECT_EQ(cache->mNotifyDelegate, d);
    closeScreen();

    cache->ClearAIDApped();
    cache->mInvitedReqState = 0;
    open(Applied);
    EXPECT_EQ(status(), "你加入 Oak 联盟的申请正在等待该联盟管理员审核.");
    EXPECT_EQ(mainTitle(), "取消申请");
    EXPECT_FALSE(screenShown->getRefuseButton()->isVisible());
    EXPECT_TRUE(screenShown->isApplied());
    closeScreen();

    // Before the invited state the cache is told again that the player has no alliance, and the
    // application from the previous part is forgotten.
    forgetAlliance();
    answer(2, withResult(1, u32s({kSelf, 0})));
    cache->ClearAIDApped();
    cache->mInvitedReqState = 0;
    open(Invited);
    EXPECT_EQ(status(), "Oak 联盟邀请你加入.");
    EXPECT_EQ(mainTitle(), "同意");
    EXPECT_TRUE(screenShown->getRefuseButton()->isVisible());
    EXPECT_TRUE(screenShown->isInvited());
}

// One attempt at founding an alliance: what the player has, the state of the screen, the name
// typed and the expected outcome.
struct CreateCase {
    int lordLevel, silver;
    Status status;
    const char* name;
    const char* alert; // the refusal, or null for the confirmation
};

// The first row breaks the level rule and the name rule together, and the level alert must win.
// The other refusals break one rule each. The limits are tried from both sides: 4999 silver fails
// and 5000 passes, 5 letters fail and 6 pass, 25 letters fail and 24 pass. Two Chinese characters
// pass as well, being six bytes in UTF-8.
TEST_F(Diplomacy, TheCreationChecksRunInOrderAndThenAskForConfirmation) {
    const CreateCase cases[] = {
        {1, 10000, None, "", "君主等级最少达到2级才能创建联盟!"},
        {2, 4999, None, "abcdef", "当前银币数量不足5,000不能创建联盟!"},
        {2, 5000, Invited, "abcdef", "有联盟邀请时不能创建联盟!"},
        {2, 5000, Applied, "abcdef", "有联盟申请时不能创建联盟!"},
        {2, 5000, None, "abcde", "联盟名必须大于6个英文或2个汉字!"},
        {2, 5000, None, "abcdefghijklmnopqrstuvwxy", "联盟名必须小于24个英文或8个汉字!"},
        {2, 5000, None, "abcdef", nullptr},
        {2, 5000, None, "铁盟", nullptr},
        {2, 5000, None, "abcdefghijklmnopqrstuvwx", nullptr},
    };
    for (const CreateCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts from a cache with no alliance, application or invitation, since the rows
        // before it have left their answers there.
        forgetAlliance();
        answer(2, withResult(1, u32s({kSelf, 0})));
        cache->ClearAIDApped();
        cache->mInvitedReqState = 0;
        setLordLevel(c.lordLevel);
        set(5005, c.silver);
        open(c.status);
        screenShown->getNameBox()->setText(c.name);
        screenShown->createAllianceButtonPressed();
        if (c.alert) {
            EXPECT_EQ(alertText(), c.alert);
        } else {
            EXPECT_EQ(alertText(), std::string("你确定创建 ") + c.name + " 联盟?这将花费5,000银币.");
            EXPECT_EQ(alertType(), 0);
        }
        // Holds for the accepted names too, because the press only opens the question and the
        // request waits for its OK.
        EXPECT_TRUE(sent().empty());
        closeAlert();
        closeScreen();
    }
}

TEST_F(Diplomacy, CancelSendsNothingAndOkSendsTheName) {
    open();
    screenShown->getNameBox()->setText("Ironmen");
    screenShown->createAllianceButtonPressed();
    // Cancelling must leave the screen usable: the second press asks again with the name still in
    // the box.
    pressAlertCancel();
    EXPECT_TRUE(sent().empty());
    screenShown->createAllianceButtonPressed();
    pressAlertOK();
    tick();
    const SentCommand create = only(testing_support::sentCommands());
    EXPECT_EQ(create.name(), "4108/81");
    EXPECT_EQ(create.body, testing_support::bodyOf([](CommandMessage& m) {
                  m.WriteUInt(kSelf);
                  m.WriteString("Ironmen");
              }));
    EXPECT_TRUE(busy());
}

// `CreateAlliance` is called directly because "darn" has four letters and the button's length
// check would refuse it. The whole word is replaced by a single asterisk, not by one for each
// letter.
TEST_F(Diplomacy, AListedWordInTheNameIsSentMasked) {
    open();
    screenShown->getNameBox()->setText("darn");
    screenShown->CreateAlliance();
    tick();
    const SentCommand create = only(testing_support::sentCommands());
    EXPECT_EQ(create.body, testing_support::bodyOf([](CommandMessage& m) {
                  m.WriteUInt(kSelf);
                  m.WriteString("*");
              }));
}

TEST_F(Diplomacy, ACreatedAllianceIsPaidForAndClosesTheScreenWhenItsInformationIsComplete) {
    open();
    screenShown->getNameBox()->setText("Ironmen");
    screenShown->CreateAlliance();
    clearSent();
    // The success answer repeats the player and the name and adds the id of the new alliance. The
    // silver is taken on this answer, not when the request is sent.
    answer(82, withResult(1, [](CommandMessage& m) {
               m.WriteUInt(kSelf);
               m.WriteString("Ironmen");
               m.WriteUInt(kAID);
           }));
    EXPECT_EQ(get(5005), 10000 - 5000);
    EXPECT_TRUE(busy());
    ASSERT_NE(screen(kTagDiplomacyLayer), nullptr) << "waiting for the information";
    EXPECT_EQ(sent().back(), "4108/1") << "the alliance forgotten and asked again";
    // The answers follow one another as the cache needs them: the alliance id, then the record,
    // rank and members, then the member state. The screen closes after the last one.
    answer(2, withResult(1, u32s({kSelf, kAID})));
    ownAllianceArrives();
    answer(26, withResult(1, u32s({kSelf, kAID, 0, 0})));
    settle();
    EXPECT_EQ(screen(kTagDiplomacyLayer), nullptr);
}

// The same screen takes all four refusals in a row, so each must leave it ready for another
// attempt. Error 9 has no text, and the alert stays empty while the indicator still stops.
TEST_F(Diplomacy, CreationErrorsHaveTheirTextsAndOthersNone) {
    const std::pair<int, const char*> cases[] = {
        {3, "该联盟名称已存在!"}, {5, "创建联盟失败!"}, {15, "您退出联盟未满一天,无法创建联盟!"}, {9, ""}};
    open();
    for (const auto& c : cases) {
        screenShown->getNameBox()->setText("Ironmen");
        screenShown->CreateAlliance();
        answer(82, failed(static_cast<unsigned char>(c.first), [](CommandMessage& m) {
                   m.WriteUInt(kSelf);
                   m.WriteString("Ironmen");
               }));
        EXPECT_EQ(alertText(), c.second) << c.first;
        EXPECT_EQ(get(5005), 10000) << c.first << ": a refused creation costs no silver";
        EXPECT_FALSE(busy());
        EXPECT_NE(screen(kTagDiplomacyLayer), nullptr);
        closeAlert();
    }
}

TEST_F(Diplomacy, AnInvitationIsAcceptedOrRefused) {
    open(Invited);
    // The main button has three uses, chosen by the status: it accepts an invitation, withdraws an
    // application, or opens the alliance list when there is neither.
    screenShown->showListButtonPressed();
    const SentCommand accept = only(testing_support::sentCommands());
    EXPECT_EQ(accept.name(), "4108/97");
    EXPECT_EQ(accept.body, testing_support::bodyOf(u32s({kSelf, kOther})));
    answer(98, failed(13, u32s({kSelf, kOther})));
    EXPECT_EQ(alertText(), "联盟成员已满");
    closeAlert();

    screenShown->pressBTNRefuse();
    EXPECT_EQ(sent().back(), "4108/99");
    answer(100, failed(4, u32s({kSelf, kOther})));
    // A failed refusal is reported only in the log, whose text is compared as the code spells it.
    // The invitation stays, so the button can be pressed again.
    EXPECT_TRUE(log->contains("rufuse an invite falied. error codekey 4"));
    EXPECT_TRUE(screenShown->isInvited());
    screenShown->pressBTNRefuse();
    answer(100, withResult(1, u32s({kSelf, kOther})));
    EXPECT_EQ(status(), "点击联盟列表,申请联盟.");
    EXPECT_EQ(mainTitle(), "联盟列表");
    EXPECT_FALSE(screenShown->getRefuseButton()->isVisible());
    EXPECT_FALSE(screenShown->isInvited());

    // The invitation is gone, so the same press that accepted it before now opens the list.
    screenShown->showListButtonPressed();
    ASSERT_NE(screenShown->getList(), nullptr) << "the list opens";
    EXPECT_EQ(screenShown->getList()->getZOrder(), 5);
    EXPECT_EQ(screenShown->getList()->getMenuTouchPriorty(), -129);
}

TEST_F(Diplomacy, AnAcceptedInvitationClosesTheScreen) {
    open(Invited);
    screenShown->showListButtonPressed();
    // Accepting closes the screen on this answer alone, without waiting for the alliance's
    // information as a creation does.
    answer(98, withResult(1, u32s({kSelf, kOther})));
    settle();
    EXPECT_EQ(screen(kTagDiplomacyLayer), nullptr);
}

TEST_F(Diplomacy, ACancelledApplicationReturnsToTheListPrompt) {
    open(Applied);
    screenShown->showListButtonPressed();
    const SentCommand cancel = only(testing_support::sentCommands());
    EXPECT_EQ(cancel.name(), "4108/113");
    EXPECT_EQ(cancel.body, testing_support::bodyOf(u32s({kSelf, kOther})));
    // The refused withdrawal keeps the application, so the next press of the main button sends the
    // request again and does not open the list.
    answer(114, failed(2, u32s({kSelf, kOther})));
    EXPECT_TRUE(screenShown->isApplied());
    screenShown->showListButtonPressed();
    answer(114, withResult(1, u32s({kSelf, kOther})));
    EXPECT_FALSE(screenShown->isApplied());
    EXPECT_EQ(status(), "点击联盟列表,申请联盟.");
    EXPECT_EQ(mainTitle(), "联盟列表");
}

TEST_F(Diplomacy, AnApprovedApplicationCongratulatesAndClosesOnceTheInformationIsComplete) {
    open(Applied);
    // This message answers no request made in the test and has no result byte in front of its
    // fields. It brings the congratulation at once, while the screen stays until the alliance's
    // information has arrived.
    answer(48, u32s({kSelf, kAID}));
    EXPECT_EQ(alertText(), "恭喜您!您的加入盟申请已经通过了审合,您现在已经是联盟中的普通成员了.");
    ASSERT_NE(screen(kTagDiplomacyLayer), nullptr);
    answer(2, withResult(1, u32s({kSelf, kAID})));
    ownAllianceArrives();
    answer(26, withResult(1, u32s({kSelf, kAID, 0, 0})));
    settle();
    EXPECT_EQ(screen(kTagDiplomacyLayer), nullptr);
}

// The screen's answers that read the result themselves, each from a fresh screen: every result but 1, with the
// errors the server names and with the unnamed results 2 and 255, is a refusal that shows its text (or none),
// stops the indicator and changes nothing (no silver paid, the status kept, the own alliance not asked for);
// the success then does what it names.
class DiplomacyAnswers : public Diplomacy, public ::testing::WithParamInterface<size_t> {
public:
    // One request of the screen with everything needed to try it. The functions receive the
    // running test as an argument because the table is shared by all instances and exists before
    // any of them. An empty `granting` means that the success carries the same fields as a
    // refusal.
    struct Row {
        const char* name;
        Status status;
        std::function<void(DiplomacyAnswers&)> ask; // the taps that send the request
        const char* request;
        unsigned short answer;
        BodyWriter rest;     // a refusal's fields after the result and the error
        BodyWriter granting; // the success's fields after the result, when they are not those
        std::vector<std::pair<Refusal, const char*>> refusals;
        std::function<void(DiplomacyAnswers&)> granted; // what the success must have done
    };
    static const std::vector<Row>& rows();
};

// The table is built on the first call and lives until the program ends. Its size is already
// needed while the tests are registered. The lambdas are written inside a member function, which
// lets them use the protected members of the fixture.
const std::vector<DiplomacyAnswers::Row>& DiplomacyAnswers::rows() {
    static const std::vector<Row> table = {
        {"Creation",
         None,
         [](DiplomacyAnswers& t) {
             t.screenShown->getNameBox()->setText("Ironmen");
             t.tap(t.screenShown->getCreateButton());
             // The confirmation has to be on the screen before its button can be tapped.
             t.settle();
             CustomAlertLayer* question = CustomAlertLayer::sharedInstance();
             ASSERT_NE(question, nullptr);
             t.tap(question->getConfirmButton());
         },
         "4108/81",
         82,
         [](CommandMessage& m) {
             m.WriteUInt(kSelf);
             m.WriteString("Ironmen");
         },
         [](CommandMessage& m) {
             m.WriteUInt(kSelf);
             m.WriteString("Ironmen");
             // Only the success names the new alliance; a refusal ends after the name.
             m.WriteUInt(kAID);
         },
         {{{0, 3}, "该联盟名称已存在!"},
          {{0, 5}, "创建联盟失败!"},
          {{0, 15}, "您退出联盟未满一天,无法创建联盟!"},
          {{0, 9}, ""},
          {{2, 3}, "该联盟名称已存在!"},
          {{2, 0}, ""},
          {{255, 255}, ""}},
         [](DiplomacyAnswers& t) {
             EXPECT_EQ(t.get(5005), 10000 - 5000);
             EXPECT_EQ(t.sent().back(), "4108/1");
         }},
        {"AcceptingTheInvitation",
         Invited,
         [](DiplomacyAnswers& t) { t.tap(t.screenShown->getMainButton()); },
         "4108/97",
         98,
         u32s({kSelf, kOther}),
         {},
         {{{0, 13}, "联盟成员已满"}, {{0, 4}, ""}, {{2, 13}, "联盟成员已满"}, {{2, 0}, ""}, {{255, 255}, ""}},
         [](DiplomacyAnswers& t) {
             // Joining makes the cache ask for the player's alliance again, and this must be the
             // last request sent.
             EXPECT_EQ(t.sent().back(), "4108/1");
             t.settle();
             EXPECT_EQ(t.screen(kTagDiplomacyLayer), nullptr);
         }},
        {"RefusingTheInvitation",
         Invited,
         [](DiplomacyAnswers& t) { t.tap(t.screenShown->getRefuseButton()); },
         "4108/99",
         100,
         u32s({kSelf, kOther}),
         {},
         {{{0, 4}, ""}, {{2, 0}, ""}, {{255, 255}, ""}},
         [](DiplomacyAnswers& t) {
             EXPECT_FALSE(t.screenShown->isInvited());
             EXPECT_EQ(t.status(), "点击联盟列表,申请联盟.");
         }},
        {"CancellingTheApplication",
         Applied,
         [](DiplomacyAnswers& t) { t.tap(t.screenShown->getMainButton()); },
         "4108/113",
         114,
         u32s({kSelf, kOther}),
         {},
         {{{0, 2}, ""}, {{2, 0}, ""}, {{255, 255}, ""}},
         [](DiplomacyAnswers& t) {
             EXPECT_FALSE(t.screenShown->isApplied());
             EXPECT_EQ(t.status(), "点击联盟列表,申请联盟.");
         }},
    };
    return table;
}

TEST_P(DiplomacyAnswers, EveryResultButOneRefusesAndOnlyTheSuccessActs) {
    const Row& row = rows()[GetParam()];
    open(row.status);
    // Taken before the first refusal, as the text that every later round must still find.
    const std::string shownStatus = status();
    // The text follows the error byte and not the result: a creation refused with result 2 and
    // error 3 shows the same alert as result 0 with error 3.
    for (const auto& [refusal, text] : row.refusals) {
        SCOPED_TRACE(refusal.name());
        refuseRequest([&] { row.ask(*this); }, row.request, row.answer, refusal, row.rest, text);
        if (HasFatalFailure()) return;
        // The helper clears the record just before it delivers the answer, so anything found here
        // would have been sent in reaction to the refusal.
        EXPECT_TRUE(sent().empty()) << "the own alliance is not asked for";
        EXPECT_EQ(get(5005), 10000) << "no silver paid";
        closeAlert();
        settle();
        // Compares the pointers, so the screen must be the same object and not a new one under the
        // same tag.
        ASSERT_EQ(screen(kTagDiplomacyLayer), screenShown) << "the screen stays";
        EXPECT_EQ(screenShown->isInvited(), row.status == Invited);
        EXPECT_EQ(screenShown->isApplied(), row.status == Applied);
        EXPECT_EQ(status(), shownStatus);
    }
    // The success comes last and on the same screen, which also proves that the refusals have not
    // blocked the request.
    clearSent();
    row.ask(*this);
    ASSERT_EQ(sent(), std::vector<std::string>{row.request});
    answer(row.answer, withResult(1, row.granting ? row.granting : row.rest));
    row.granted(*this);
}

INSTANTIATE_TEST_SUITE_P(Answers, DiplomacyAnswers, ::testing::Range<size_t>(0, DiplomacyAnswers::rows().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             // The row names become part of the test names, so they must be unique
                             // and made of letters, digits or underscores only.
                             return std::string(DiplomacyAnswers::rows()[info.param].name);
                         });

} // namespace
