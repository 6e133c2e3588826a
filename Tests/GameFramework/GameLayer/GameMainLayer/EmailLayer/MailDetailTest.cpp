// The opened mail: the column layout of scout report texts, sender and buttons by record kind and message
// type, claiming an attachment, answering a friend request, the support appeal, the report views it opens and
// stepping between records.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Engine/LabelTTF.h"
#include "Engine/TextFieldTTF.h"
#include "GameFramework/GameClass/Modules/Alliance/AllianceInfo.h"
#include "GameFramework/GameClass/Modules/Alliance/CAllianceInfoDataManage.h"
#include "GameFramework/GameClass/Modules/Military/CBattleResult.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/BattleStatisticsLayer/BattleStatisticsLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/EmailLayer/EmailWriteLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupItemButton.h"
#include "Tests/GameFramework/GameLayer/GameMainLayer/EmailLayer/MailWindowFixture.h"
#include "Tests/Support/ImageFixtures.h"

using engine::Point;

namespace {

using Columns = std::vector<std::string>;

std::string title(CCMenuItemButton* button) {
    auto* label = dynamic_cast<engine::LabelTTF*>(button->getTitle());
    return label ? label->getString() : "<none>";
}

// A level's layout fills row by row, so token i of a block with n columns lands in column i % n.
// ContentColumns always returns six strings, and a level that uses five columns leaves the last
// one empty.
TEST(MailDetailColumns, ScoutTextsAreLaidOutInColumnsByTheirLevel) {
    const std::string t = "T";
    // Separates tokens by spaces and adds a line break after every third one: tokens(4) is "t0\n
    // t1 t2 t3\n". The expected columns hold none of these breaks, so the layout must drop the
    // ones that came with the text.
    auto tokens = [](int n) {
        std::string out;
        for (int i = 0; i < n; ++i)
            out += (i ? " " : "") + std::string("t") + std::to_string(i) + (i % 3 == 0 ? "\n" : "");
        return out;
    };
    // Column c of a level's layout: tokens c, c + step, … one per line.
    auto lines = [](int first, int step, int rows) {
        // lines(1, 5, 4) gives "t1\nt6\nt11\nt16", with no break after the last row; a caller that
        // stacks another block below has to add one.
        std::string out;
        for (int r = 0; r < rows; ++r)
            out += (r ? "\n" : "") + std::string("t") + std::to_string(first + step * r);
        return out;
    };
    // The part before the colon keeps its colon and takes a line of its own below the title. Both
    // lines go into column 0 only.
    const std::string head1 = "T\n使用中级侦查:\n";
    EXPECT_EQ(EmailMessageDetail::ContentColumns(t, "使用中级侦查:a b c d e f g h i j"),
              (Columns{head1 + "a\nf", "b\ng", "c\nh", "d\ni", "e\nj", ""}));
    // Words may stand before "使用", because the level is looked for after it. This level takes 20
    // tokens as four rows of five.
    const std::string head2 = "T\n对方使用高级:\n";
    Columns high(6);
    for (int c = 0; c < 5; ++c)
        high[static_cast<std::size_t>(c)] = (c == 0 ? head2 : "") + lines(c, 5, 4);
    EXPECT_EQ(EmailMessageDetail::ContentColumns(t, "对方使用高级:" + tokens(20)), high);

    // The largest layout stacks three blocks. Tokens 0 to 9 fill two rows of five, tokens 10 to 39
    // fill five rows of six, and the last four go below column 0 as two pairs.
    Columns top(6);
    top[0] = "T\n使用特级:\n";
    // The break added here ends the first block, so the second one starts on a new line in these
    // five columns. Column 5 has no first block and begins directly with t15.
    for (int i = 0; i < 5; ++i)
        top[static_cast<std::size_t>(i)] += lines(i, 5, 2) + "\n";
    // Column c takes every sixth token from t10 + c: column 0 holds t10, t16, t22, t28, t34 and
    // column 5 ends with t39.
    for (int c = 0; c < 6; ++c)
        top[static_cast<std::size_t>(c)] += lines(10 + c, 6, 5);
    top[0] += "\nt40 t41\nt42 t43";
    EXPECT_EQ(EmailMessageDetail::ContentColumns(t, "使用特级:" + tokens(44)), top);

    // Plain: two colons, no "使用" before the colon, another level, too few tokens for the level.
    for (const std::string& content : std::vector<std::string>{
             "使用中级:a b c d e f g h i j:k", "中级侦查:a b c d e f g h i j", "使用初级:a b c d e f g h i j",
             "使用中级:a b c d e f g h i", "使用高级:" + tokens(19), "使用特级:" + tokens(43), "no colon"}) {
        // A text that does not qualify is kept whole and unsplit in column 0 below the title, so
        // nothing of it is lost. The lists of 9, 19 and 43 tokens are each one short of their
        // level's 10, 20 and 44.
        EXPECT_EQ(EmailMessageDetail::ContentColumns(t, content), (Columns{"T\n" + content, "", "", "", "", ""}))
            << content;
    }
    // Every occurrence goes, including two in a row, and nothing is put in their place.
    EXPECT_EQ(EmailMessageDetail::StringRmChar("a\nb\n\nc", '\n'), "abc");
}

// The scout items named by their level, and a scout template whose head names the item before the colon.
class ScoutMailDetail : public mail_testing::MailTest {
protected:
    // The base names are added first, so the two files written here are the later writes for their
    // paths.
    void addNames(assetbuilder::PlistValue& names) const override {
        MailTest::addNames(names);
        using assetbuilder::PlistValue;
        PlistValue templates = PlistValue::dictionary();
        // The content takes three texts: a player's name, an item's name and the joined values.
        // Its single colon matters, because ContentColumns lays out a text in columns only when it
        // holds exactly one.
        templates.set("206", testing_support::GameAssets::texts({{"Title", "Spy %s %s"}, {"Content", "%s使用%s:%s"}}));
        assets->write("LocalPlist/MailMessage.plist", templates);
        // Each name begins with the level word that ContentColumns expects right after "使用".
        // Renaming an item here would turn its report into plain text.
        PlistValue goods = PlistValue::dictionary();
        for (const auto& g : std::vector<std::pair<const char*, const char*>>{
                 {"24106", "中级侦查"}, {"24107", "高级侦查"}, {"24108", "特级侦查"}})
            goods.set(g.first, PlistValue::dictionary().set("Name", g.second).set("Describe", g.second));
        assets->write("LocalPlist/ProDescribe.plist", goods);
    }
};

// Joins the two halves that have to agree: FormatMessage writes the report text from the raw
// arguments, and ContentColumns must recognise that text and split it. A change to the template or
// to the number of values on one side alone fails here.
TEST_F(ScoutMailDetail, TheScoutReportsOfTheThreeItemsFillTheirColumns) {
    // The name has to be known before formatting, so that argument 600 becomes "Foe" at the head
    // of the report.
    profile(600, "Foe");
    std::string top = "600,24108,5,1,2,3,4,5,5";
    // Adds the twenty values 6 to 25; with the seven before them and the two that the table
    // appends, the third report has 29 values after the player and the item.
    for (int v = 6; v <= 25; ++v)
        top += "," + std::to_string(v);
    const struct {
        std::string content;
        int columns;
    } cases[] = {
        {"600,24106,5,100,20,3,0,12345", 5},
        {"600,24107,5,1,2,3,4,5,5,6,7,8,9,10", 5},
        {top + ",4,9", 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        CMail mail;
        mail.m_mailType = MailType_Message;
        mail.m_messageType = 206;
        mail.m_title = "600,24106";
        mail.m_content = c.content;
        store->FormatMessage(&mail, false);
        store->FormatMessage(&mail, true);
        ASSERT_NE(mail.m_content.find("使用"), std::string::npos) << mail.m_content;
        const Columns columns = EmailMessageDetail::ContentColumns("T", mail.m_content);
        // rfind with position 0 matches only at the start, so this is a "begins with" check on the
        // title line and the name after it.
        EXPECT_EQ(columns[0].rfind("T\nFoe使用", 0), 0u) << columns[0];
        // The first c.columns strings must hold text and the rest must be empty. A report that
        // fell back to plain text would fill column 0 only and fail at column 1.
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(!columns[static_cast<std::size_t>(i)].empty(), i < c.columns) << i << ": " << mail.m_content;
    }
}

// Opens single records in the real window. fill() puts records into the store and the list, show()
// opens one of them, and showMessage() first shapes a system message and then opens it.
class MailDetail : public mail_testing::MailWindow {
protected:
    static constexpr int kSender = 777;

    void SetUp() override {
        MailWindow::SetUp();
        for (const char* box : {"clarityFrame", "backtop", "framenotice", "shurukuang", "clarityFrameBig"})
            assets->writeFile(std::string("Image_General/stretchImage/") + box + ".png",
                              testing_support::pngHeader(12, 12));
    }
    // Opens the window with the records 1 … n (n the newest) of the kind in its list.
    MessageScrollLayer* fill(MailType kind, int n) {
        // The order follows the protocol: the window and the right tab are open before the answers
        // come, and the total comes before the page that carries the records.
        open();
        if (kind == MailType_Mail) mailTab();
        total(static_cast<short>(kind), n);
        page(kind, ids(1, n));
        // show() works out list indices from this number, so it has to match the list that was
        // just filled.
        count = n;
        return list(kind);
    }
    MessageScrollLayer* list(MailType kind) const {
        return kind == MailType_Mail ? window->getMailTab()->getList() : window->getMessageTab()->getList();
    }
    // Returns the store's own record, so a test can change it before it is opened. The result is
    // null once the record has been deleted.
    CMail* held(MailType kind, int id) const {
        return kind == MailType_Mail ? store->GetMail(id) : store->GetMessage(id);
    }
    // Opens record `id` as its row does.
    EmailMessageDetail* show(MailType kind, int id) {
        // The newest record has the highest id and lies at index 0: of three records, id 3 is at
        // 0, id 2 at 1 and id 1 at 2. This holds only while the list is as fill() left it.
        const int index = count - id;
        // The list has to know the current record and its index as well as the window, because
        // stepping to a neighbour starts from the list's position.
        list(kind)->setCurrentMes(held(kind, id), index);
        if (kind == MailType_Mail) {
            window->setMailState(true);
            window->setMailCMail(held(kind, id), index);
            return window->getMailTab()->getDetail();
        }
        window->setMesState(true);
        window->setMesCMail(held(kind, id), index);
        return window->getMessageTab()->getDetail();
    }
    // A system message of the type about the sender, opened.
    EmailMessageDetail* showMessage(int type, const std::string& summary = "", int attachment = 0, int claimed = 0) {
        fill(MailType_Message, 3);
        // The middle one of three records is used, so both neighbours exist. Its fields are set
        // before show(), because the detail chooses its buttons from them when it opens.
        CMail* mail = held(MailType_Message, 2);
        mail->m_messageType = type;
        mail->m_senderId = kSender;
        mail->m_argumentSummary = summary;
        mail->m_attachmentId = attachment;
        mail->m_attachmentCount = attachment ? 2 : 0;
        mail->m_attachmentClaimed = claimed;
        EmailMessageDetail* detail = show(MailType_Message, 2);
        // Drops whatever filling and opening sent, so a test sees only the commands its own button
        // presses cause.
        testing_support::ShellRecorder::clear();
        return detail;
    }
    static std::string alertText() { return CustomAlertLayer::sharedInstance() ? "shown" : ""; }
    int count = 0;
};

TEST_F(MailDetail, APlayerMailShowsItsSenderAndRepliesThroughTheWriteTab) {
    fill(MailType_Mail, 3);
    EmailMessageDetail* detail = show(MailType_Mail, 2);
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(window->getMailTab()->isDetailShown());
    EXPECT_EQ(detail->getSubjectLabel()->getString(), "mail 2");
    EXPECT_EQ(detail->getSenderLabel()->getString(), "77") << "uncached sender: his id";
    EXPECT_EQ(detail->getColumnLabel(0)->getString(), "2014-03-05 09:00:00\nbody");
    // A player mail has its main button last, at 360. A system message has it first, at 180, and
    // moves the other two to the right.
    EXPECT_EQ(detail->getPreviousButton()->getPosition(), Point(180, 16));
    EXPECT_EQ(detail->getNextButton()->getPosition(), Point(270, 16));
    EXPECT_EQ(detail->getMainButton()->getPosition(), Point(360, 16));
    EXPECT_EQ(title(detail->getMainButton()), "回复");
    EXPECT_FALSE(detail->getRefuseButton()->isVisible());
    EXPECT_FALSE(detail->getAttachmentIcon()->isVisible());

    // The name is looked up when a mail is opened. Opening mail 1 after the profile arrived shows
    // "Carl", in the same detail object that showed the bare id before.
    profile(77, "Carl");
    show(MailType_Mail, 1);
    EXPECT_EQ(detail->getSenderLabel()->getString(), "Carl");
    detail->pressBTNWriteBack(nullptr);
    EXPECT_EQ(window->getCurrentLayer(), window->getWriteTab());
    // The button of the open tab is disabled, which shows that replying really switched to the
    // write tab.
    EXPECT_FALSE(window->getTabButton(3)->isEnabled());
    EXPECT_EQ(window->getWriteTab()->getReceiverId(), 77u);
    EXPECT_EQ(window->getWriteTab()->getTopicField()->getString(), "回复: mail 1");
}

// Texts from the server that hold printf conversions are shown as they are, everywhere the mailbox shows or
// formats one: a player mail's title on its row, in the opened mail and in the reply's topic, its body and its
// sender's name, and a system message's arguments filled into its template.
TEST_F(MailDetail, TextsHoldingConversionsAreShownAsTheyAre) {
    // The first text holds no conversion: the control every other text must match the same way.
    const std::string texts[] = {"plain words", "%%", "100%% %d%s%p", "%1$s%*d", "%s%n%x"};
    // "%%" is the most telling text: one pass through a printf format would shorten it to "%",
    // while the conversions that take arguments would read ones that were never given.
    for (const std::string& text : texts) {
        for (const MailType kind : {MailType_Mail, MailType_Message}) {
            SCOPED_TRACE((kind == MailType_Mail ? "player mail: " : "system message: ") + text);
            profile(kSender, text);
            open();
            total(0, kind == MailType_Message ? 1 : 0); // the indicator of the messages' total stops
            if (kind == MailType_Mail) {
                ASSERT_FALSE(busy());
                tapOn(window->getTabButton(2));
                ASSERT_NE(window->getMailTab(), nullptr);
                total(1, 1);
            }
            // The page answer is built by hand so that the test's text can stand in the title and
            // content fields. The action is 2 for player mails and 4 for system messages.
            push(4106, kind == MailType_Mail ? 2 : 4, [&](CommandMessage& m) {
                m.WriteUByte(1);
                m.WriteUShort(1);
                m.WriteInt(1);
                m.WriteInt(kSender);
                m.WriteString(text.c_str());
                // A system message sends arguments, not finished text: "plain words,b" has to come
                // out as "C plain words b". The comma separates the two arguments.
                m.WriteString((kind == MailType_Mail ? text : text + ",b").c_str());
                // Only a system message's record carries its type. Writing it for a player mail
                // would shift every field after it.
                if (kind == MailType_Message) m.WriteInt(999);
                m.WriteShort(0);
                m.WriteString("2014-03-05 09:00:00");
                m.WriteInt(0);
                m.WriteInt(0);
                m.WriteShort(0);
            });
            const std::vector<EmailSingleMessage*> rows = list(kind)->rowsOfPage(0);
            ASSERT_EQ(rows.size(), 1u);
            // The text is an argument of the title's template and must not be read as a format
            // again, so "%%" has to give "T %%".
            const std::string title = kind == MailType_Mail ? text : "T " + text;
            EXPECT_EQ(rows[0]->getTitleLabel()->getString(), title);
            driver->tap(rows[0]->convertToWorldSpace(Point(100, 16)));
            EmailMessageDetail* detail =
                kind == MailType_Mail ? window->getMailTab()->getDetail() : window->getMessageTab()->getDetail();
            ASSERT_NE(detail, nullptr);
            EXPECT_EQ(detail->getSubjectLabel()->getString(), title);
            EXPECT_EQ(detail->getColumnLabel(0)->getString(),
                      "2014-03-05 09:00:00\n" + (kind == MailType_Mail ? text : "C " + text + " b"));
            if (kind == MailType_Mail) {
                EXPECT_EQ(detail->getSenderLabel()->getString(), text);
                tapOn(detail->getMainButton());
                EXPECT_EQ(window->getCurrentLayer(), window->getWriteTab());
                EXPECT_EQ(window->getWriteTab()->getTopicField()->getString(), "回复: " + text);
            } else {
                // The fixed system name is shown although the record's sender has a cached profile
                // holding the test's text.
                EXPECT_EQ(detail->getSenderLabel()->getString(), "系统管理员");
            }
            // Closes the window, lets the closing run out and empties the store, so the next round
            // starts without old rows or records.
            window->removeView(nullptr);
            driver->runFor(0.4);
            tick();
            store->ClearData();
        }
    }
}

TEST_F(MailDetail, TheButtonsFollowTheMessageType) {
    // The type decides first and the attachment second. Type 202 keeps "查看详情" even with an
    // attachment, while 999, which has no action of its own, offers to claim it. Types 204 and 210
    // need a summary, as without one there is no report to open.
    const struct {
        int type;
        const char* summary;
        int attachment;
        const char* main; // null: hidden
        bool refuse;
    } cases[] = {
        {101, "", 0, "同意", true},          {201, "", 0, "请求支援", false}, {202, "", 0, "查看详情", false},
        {203, "", 0, "查看详情", false},     {500, "", 0, "查看详情", false}, {501, "", 0, "查看详情", false},
        {204, "1,2", 0, "查看详情", false},  {204, "", 0, nullptr, false},    {210, "1,2", 0, "查看详情", false},
        {210, "", 0, nullptr, false},        {999, "", 0, nullptr, false},    {999, "", 20001, "领取附件", false},
        {202, "", 20001, "查看详情", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + c.summary + " " + std::to_string(c.attachment));
        EmailMessageDetail* detail = showMessage(c.type, c.summary, c.attachment);
        EXPECT_EQ(detail->getSenderLabel()->getString(), "系统管理员");
        EXPECT_EQ(detail->getMainButton()->getPosition(), Point(180, 16));
        EXPECT_EQ(detail->getPreviousButton()->getPosition(), Point(270, 16));
        EXPECT_EQ(detail->getNextButton()->getPosition(), Point(360, 16));
        EXPECT_EQ(detail->getMainButton()->isVisible(), c.main != nullptr);
        if (c.main) {
            EXPECT_EQ(title(detail->getMainButton()), c.main);
            EXPECT_TRUE(detail->getMainButton()->isEnabled());
        }
        EXPECT_EQ(detail->getRefuseButton()->isVisible(), c.refuse);
        // The icon goes with the claim button, not with the attachment itself. For type 202 with
        // item 20001 the item tip exists but the icon stays hidden. The inner check keeps
        // std::string from being built from a null pointer.
        const bool attachmentShown = std::string(c.main ? c.main : "") == "领取附件";
        EXPECT_EQ(detail->getAttachmentIcon()->isVisible(), attachmentShown);
        EXPECT_EQ(detail->getItemTip() != nullptr, c.attachment != 0);
        window->removeView(nullptr);
        driver->runFor(0.4);
        tick();
        store->ClearData();
    }
}

TEST_F(MailDetail, AnAttachmentIsClaimedOnceAndNotIntoAFullStorage) {
    CStorageDataManage* storage = hub->GetPlayStorageDataPointer();
    // Five hundred different items fill the storage. Their ids run from 30000 to 30499, so none of
    // them is the prize 20001, which would need a new place.
    for (int i = 0; i < 500; ++i)
        storage->AddGood(30000 + i, 1);
    EmailMessageDetail* detail = showMessage(999, "", 20001);
    EXPECT_EQ(detail->getAttachmentCountLabel()->getString(), "2");
    EXPECT_EQ(detail->getItemTip()->getItemID(), 20001);
    // The refusal has to leave everything as it was: no command is sent and the record stays
    // unclaimed, so the claim can be tried again.
    detail->pressBTNWriteBack(nullptr);
    EXPECT_NE(driver->dump().find("背包空间不足"), std::string::npos);
    EXPECT_TRUE(sentMail().empty());
    EXPECT_EQ(held(MailType_Message, 2)->m_attachmentClaimed, 0);
    CustomAlertLayer::sharedInstance()->BtnOKAction(nullptr);

    // With room again, the same open detail can claim. The storage is checked at each press, not
    // when the mail is opened.
    storage->ClearData();
    detail->pressBTNWriteBack(nullptr);
    ASSERT_EQ(sentMail().size(), 1u);
    EXPECT_EQ(sentMail()[0].action, 12u);
    EXPECT_EQ(sentMail()[0].body, body([](CommandMessage& m) { m.WriteInt(2); }));
    // No answer from the server is played in here, so the two items come from the press itself.
    EXPECT_EQ(storage->GetGoodCount(20001), 2) << "the prize granted at once";
    EXPECT_EQ(title(detail->getMainButton()), "已领取");
    EXPECT_FALSE(detail->getMainButton()->isEnabled());

    // Opened again, a claimed attachment shows as claimed.
    show(MailType_Message, 2);
    EXPECT_EQ(title(detail->getMainButton()), "已领取");
    EXPECT_FALSE(detail->getMainButton()->isEnabled());
}

TEST_F(MailDetail, AFriendRequestIsAnsweredOnceAndItsMessageDeleted) {
    // Accepting and refusing differ only in the button, the question and the last byte sent.
    // Everything after that, from the deletion to the locked buttons, must be the same.
    for (bool accept : {true, false}) {
        SCOPED_TRACE(accept);
        EmailMessageDetail* detail = showMessage(101);
        if (accept)
            detail->pressBTNWriteBack(nullptr);
        else
            detail->pressBTNRefuse(nullptr);
        EXPECT_NE(driver->dump().find(accept ? "同意该好友请求." : "拒绝该好友请求."), std::string::npos);
        EXPECT_TRUE(sentOf(4102).empty()) << "asked first";
        // Confirming sends two commands: the answer to the sender under 4102, and a mail command
        // that deletes one record, the one with id 2.
        CustomAlertLayer::sharedInstance()->BtnOKAction(nullptr);
        const std::vector<testing_support::SentCommand> answers = sentOf(4102);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0].action, 15u);
        EXPECT_EQ(answers[0].body, body([&](CommandMessage& m) {
                      m.WriteInt(kSender);
                      m.WriteUByte(accept ? 1 : 0);
                  }));
        ASSERT_EQ(sentMail().size(), 1u);
        EXPECT_EQ(sentMail()[0].action, 8u);
        EXPECT_EQ(sentMail()[0].body, body([](CommandMessage& m) {
                      m.WriteUShort(1);
                      m.WriteInt(2);
                  }));
        EXPECT_EQ(store->GetMessage(2), nullptr);
        // The request lay at index 1, as 3 - 2. Without it the list is 3, 1, and index 0 leaves
        // record 1 as the one after it.
        EXPECT_EQ(list(MailType_Message)->getCurrentIndex(), 0) << "index 1 lowered";
        EXPECT_FALSE(detail->getMainButton()->isEnabled());
        EXPECT_FALSE(detail->getRefuseButton()->isEnabled());
        EXPECT_TRUE(detail->isInviteAnswered());
        testing_support::ShellRecorder::clear();
        // These calls go past the disabled buttons, so the detail itself has to remember that it
        // has answered. Its message is already gone from the store at this point.
        detail->AgreeFriendInvite();
        detail->RefuseFriendInvite();
        EXPECT_TRUE(testing_support::sentCommands().empty()) << "a second answer sends nothing";
        window->removeView(nullptr);
        driver->runFor(0.4);
        tick();
        store->ClearData();
    }
}

TEST_F(MailDetail, TheSupportAppealNeedsAnAlliance) {
    AllianceInfo none;
    // The alliance data is a shared instance, so the state without an alliance is set here and not
    // taken over from whatever ran before.
    CAllianceInfoDataManage::GetIntance()->SetAInfo(none);
    EmailMessageDetail* detail = showMessage(201);
    detail->pressBTNWriteBack(nullptr);
    EXPECT_NE(driver->dump().find("您还未加入联盟,请加入联盟.只有联盟成员才可以向其它成员请求支援!"),
              std::string::npos);
    CustomAlertLayer::sharedInstance()->BtnOKAction(nullptr);
    EXPECT_TRUE(sentOf(4108).empty());

    AllianceInfo mine;
    mine.mAID = 7;
    mine.mHeadPID = kPlayer;
    CAllianceInfoDataManage::GetIntance()->SetAInfo(mine);
    // The same detail is pressed again without being reopened: membership is read at the press.
    // This time a question appears, and nothing is sent until it is confirmed.
    detail->pressBTNWriteBack(nullptr);
    EXPECT_NE(driver->dump().find("向盟友请求支援吗?"), std::string::npos);
    EXPECT_TRUE(sentOf(4108).empty());
    CustomAlertLayer::sharedInstance()->BtnOKAction(nullptr);
    const std::vector<testing_support::SentCommand> appeal = sentOf(4108);
    ASSERT_EQ(appeal.size(), 1u);
    EXPECT_EQ(appeal[0].action, 145u);
    // The alliance protocol's own layout: the player, then his alliance.
    EXPECT_EQ(appeal[0].body, testing_support::bodyOf([](CommandMessage& m) {
                  m.WriteInt(kPlayer);
                  m.WriteInt(7);
              }));
}

TEST_F(MailDetail, ABattleMessageOpensItsReportAndTheDetailWaitsForItToClose) {
    EmailMessageDetail* detail = showMessage(202, "0,77,key,501,0,5,1,1,1,2,2,2,3,3,3,4,4,4,5,5,5,900,1,0,0,"
                                                  "30,100,60,5,1,2,3,4,5,40,50,0,0,4");
    detail->pressBTNWriteBack(nullptr);
    // The result is null both when no layer has tag 18 and when the layer there is of another
    // class, so the check below covers both.
    auto* report = dynamic_cast<BattleStatisticsLayer*>(GeneralLayerManager::getInstance()->GetUILayerByTag(18));
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->getOwnRecord()->GetPlayerID(), kPlayer);
    // The detail takes no touches while the report lies over it. The window's call below turns
    // them on again.
    EXPECT_FALSE(detail->isTouchEnabled());
    window->setCurrentLayerTouchEnable(true);
    EXPECT_TRUE(detail->isTouchEnabled());
}

TEST_F(MailDetail, PreviousAndNextStopAtTheEndsOfTheList) {
    fill(MailType_Mail, 3);
    EmailMessageDetail* detail = show(MailType_Mail, 3);
    EXPECT_FALSE(detail->getPreviousButton()->isEnabled()) << "the newest";
    EXPECT_TRUE(detail->getNextButton()->isEnabled());
    // "Down" steps to the older mail and "up" to the newer one, so the ids fall from 3 to 1 here.
    detail->pressBTNMesDown(nullptr);
    EXPECT_EQ(detail->getCMail()->m_mailId, 2);
    EXPECT_TRUE(detail->getPreviousButton()->isEnabled());
    detail->pressBTNMesDown(nullptr);
    EXPECT_EQ(detail->getCMail()->m_mailId, 1);
    EXPECT_FALSE(detail->getNextButton()->isEnabled()) << "the oldest";
    // Called directly, the handler runs although its button is disabled. It must stop at the end
    // of the list by itself.
    detail->pressBTNMesDown(nullptr);
    EXPECT_EQ(detail->getCMail()->m_mailId, 1);
    detail->pressBTNMesUp(nullptr);
    EXPECT_EQ(detail->getCMail()->m_mailId, 2);

    // Going back hides the detail and does not destroy it, which is why its pointer can still be
    // asked below.
    detail->pressBTNBack(nullptr);
    EXPECT_FALSE(window->getMailTab()->isDetailShown());
    EXPECT_FALSE(detail->isVisible());
    EXPECT_TRUE(list(MailType_Mail)->isVisible());
}

// The detail steps from where its mail lies when a button is tapped. A newer mail that arrived while the detail was
// open (a page answer that brings it, or the total answer and the page it asks for) moves the shown mail down a
// place; a friend request answered from the detail deletes the shown message, and the records after it move up
// into its place. Next shows the record after the shown one and previous the one before, each marked read; no
// other record is marked, and the newer mail stays unread unless previous shows it. The newest mail shown keeps
// previous off until a newer one arrives. Every tap is a real one: the row that opens the mail, the button, the
// question's OK.
TEST_F(MailDetail, PreviousAndNextStepFromWhereTheShownMailLiesNow) {
    // Only record 4 arrives, without a new total, so the list grows by the page alone.
    const auto newerPage = [&](MailType kind) { page(kind, {4}); };
    // A total of 4 against three held records makes the window ask for the first ten, with action
    // 1 for player mails and 3 for system messages. The count of one command relies on the
    // recorder having been cleared just before.
    const auto totalAndPage = [&](MailType kind) {
        total(static_cast<short>(kind), 4);
        ASSERT_EQ(sentMail().size(), 1u) << "the total asks for the newest page";
        EXPECT_EQ(sentMail()[0].action, kind == MailType_Mail ? 1u : 3u);
        EXPECT_EQ(sentMail()[0].body, fetchBody(0, 10));
        page(kind, ids(1, 4));
    };
    // Takes the whole path by taps: the main button, the question, then its OK. The short run
    // between them gives the question time to be ready for the tap.
    const auto friendRequestAnswered = [&](MailType) {
        EmailMessageDetail* detail = window->getMessageTab()->getDetail();
        tapOn(detail->getMainButton());
        ASSERT_NE(driver->dump().find("同意该好友请求."), std::string::npos);
        driver->runFor(0.2);
        tapOn(CustomAlertLayer::sharedInstance()->getConfirmButton());
        driver->runFor(0.4);
        ASSERT_EQ(store->GetMessage(2), nullptr) << "the answered request is deleted";
    };
    struct Row {
        const char* what;
        bool messagesOnly;
        int shown;
        std::function<void(MailType)> arrive;
        int previous, next; // the mail each button shows then, 0 for none (the button does nothing)
    };
    // With mail 2 shown and mail 4 arriving, the list goes from 3, 2, 1 to 4, 3, 2, 1 and mail 2
    // moves from index 1 to 2. Stepping from the old index 1 would give mail 2 again for next and
    // mail 4 for previous, instead of 1 and 3.
    const Row rows[] = {
        {"nothing arrives", false, 2, [](MailType) {}, 3, 1},
        {"a page brings a newer mail", false, 2, newerPage, 3, 1},
        {"the total and the page it asks for bring a newer mail", false, 2, totalAndPage, 3, 1},
        {"the newest shown, nothing arrives", false, 3, [](MailType) {}, 0, 2},
        {"the newest shown, a page brings a newer mail", false, 3, newerPage, 4, 2},
        {"the newest shown, the total and its page bring a newer mail", false, 3, totalAndPage, 4, 2},
        {"the shown friend request answered and deleted", true, 2, friendRequestAnswered, 3, 1},
    };
    for (const Row& row : rows)
        for (MailType kind : {MailType_Mail, MailType_Message})
            for (bool next : {false, true}) {
                // Only system messages can be friend requests. Without this row's two player mail
                // rounds, 26 of the 28 combinations run.
                if (row.messagesOnly && kind != MailType_Message) continue;
                SCOPED_TRACE(std::string(row.what) + (kind == MailType_Mail ? ", player mail, " : ", messages, ") +
                             (next ? "next" : "previous"));
                MessageScrollLayer* shownList = fill(kind, 3);
                // The record becomes a friend request before its row is tapped, so the detail
                // opens with the accept button that the arrival step needs.
                if (row.messagesOnly) {
                    held(kind, 2)->m_messageType = 101;
                    held(kind, 2)->m_senderId = kSender;
                }
                // The row's band is its lowest 32 points.
                EmailSingleMessage* shownRow = shownList->rowsOfPage(0).at(static_cast<std::size_t>(3 - row.shown));
                driver->tap(shownRow->convertToWorldSpace(Point(100, 16)));
                EmailMessageDetail* detail =
                    kind == MailType_Mail ? window->getMailTab()->getDetail() : window->getMessageTab()->getDetail();
                ASSERT_NE(detail, nullptr);
                ASSERT_TRUE(detail->isVisible());
                // Compares pointers: the detail shows the store's own record and not a copy.
                ASSERT_EQ(detail->getCMail(), held(kind, row.shown));
                testing_support::ShellRecorder::clear();
                row.arrive(kind);
                ASSERT_FALSE(busy());
                // Drops what the arrival sent, such as the page request or the friend answer, so
                // the list of marked records holds only what the step causes.
                testing_support::ShellRecorder::clear();

                tapOn(next ? detail->getNextButton() : detail->getPreviousButton());
                const int expected = next ? row.next : row.previous;
                std::vector<std::vector<unsigned char>> marked;
                // Action 17 with a record's id marks it as read. Other mail commands are left out
                // of the comparison.
                for (const testing_support::SentCommand& sent : sentMail())
                    if (sent.action == 17) marked.push_back(sent.body);
                // The step must not wait for the server, as the neighbouring records are already
                // held.
                EXPECT_FALSE(busy());
                if (expected == 0) {
                    EXPECT_EQ(detail->getCMail(), held(kind, row.shown)) << "no record before the newest";
                    EXPECT_TRUE(marked.empty());
                } else {
                    ASSERT_NE(detail->getCMail(), nullptr);
                    EXPECT_EQ(detail->getCMail()->m_mailId, expected);
                    // Comparing the whole list also catches a second mark, for example of a record
                    // that was passed over on the way.
                    EXPECT_EQ(marked, (std::vector<std::vector<unsigned char>>{
                                          body([&](CommandMessage& m) { m.WriteInt(expected); })}))
                        << "the record shown is marked read, no other";
                }
                // Record 4 exists only in the rounds where it arrived; in the others the lookup
                // gives null and there is nothing to check.
                if (CMail* newer = held(kind, 4)) {
                    EXPECT_EQ(newer->m_readFlag != 0, expected == 4) << "the newer mail is read only once shown";
                }
                window->removeView(nullptr);
                driver->runFor(0.4);
                tick();
                store->ClearData();
                // The indicator is shared by all rounds, so it is stopped here to keep one round
                // from leaving the next one busy.
                CustomIndicator::sharedInstance()->StopRunning();
            }
}

} // namespace
