// The mailbox window: its tabs and fill label, the requests of opening, the paged lists built from the store and
// the protocol's answers, row colours, taps that open a record, deleting and closing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GameFramework/GameLayer/GeneralLayer/CCScrollLayer.h"
#include "Tests/GameFramework/GameLayer/GameMainLayer/EmailLayer/MailWindowFixture.h"
#include "Tests/Support/QuestionRoad.h"

using engine::Point;

namespace {

using mail_testing::MailWindow;

TEST_F(MailWindow, OpeningRegistersTheModuleAsksForTheTotalAndLaysOutTheTabs) {
    open();
    ASSERT_EQ(sentMail().size(), 1u);
    // Action 19 with the int 0 is the request for the total, and opening sends nothing else.
    EXPECT_EQ(sentMail()[0].action, 19u);
    EXPECT_EQ(sentMail()[0].body, body([](CommandMessage& m) { m.WriteInt(0); }));
    const char* titles[] = {"消息", "收信", "写信"};
    for (int tag = 1; tag <= 3; ++tag) {
        CCMenuItemButton* tab = window->getTabButton(tag);
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->getTag(), tag);
        // The tabs stand 80 points apart from x 71, which puts them at 71, 151 and 231.
        EXPECT_EQ(tab->getPosition(), Point(71 + 80.0f * (tag - 1), 230));
        EXPECT_NE(driver->dump().find(titles[tag - 1]), std::string::npos);
    }
    // The shown tab's button is disabled, so the first tab is the one open at the start.
    EXPECT_FALSE(window->getTabButton(1)->isEnabled());
    EXPECT_EQ(window->getCountLabel()->getPosition(), Point(390, 215));
    EXPECT_NE(driver->dump().find("邮件"), std::string::npos);

    // The module is registered: a total answer reaches the list.
    total(0, 0);
    // The first argument of total() is the kind, 0 for system messages and 1 for player mail, so
    // this answer must reach the list of the first tab. A total of zero shows the empty text,
    // hides the page label and leaves nothing to delete.
    MessageScrollLayer* list = window->getMessageTab()->getList();
    ASSERT_NE(list->getEmptyLabel(), nullptr);
    EXPECT_TRUE(list->getEmptyLabel()->isVisible());
    EXPECT_EQ(list->getEmptyLabel()->getString(), "当前没有系统消息");
    EXPECT_FALSE(list->getPageLabel()->isVisible());
    EXPECT_FALSE(list->getDeleteAllButton()->isEnabled());

    // The fill label hides on the tab for writing a mail and comes back on the inbox tab.
    window->btnTabCallBack(window->getTabButton(3));
    EXPECT_FALSE(window->getCountLabel()->isVisible());
    window->btnTabCallBack(window->getTabButton(2));
    EXPECT_TRUE(window->getCountLabel()->isVisible());
    total(1, 0);
    EXPECT_EQ(window->getMailTab()->getList()->getEmptyLabel()->getString(), "当前没有邮件");
}

// Five rows make a page, so twelve records fill pages of 5, 5 and 2. Records come from the server
// in blocks of up to ten, newest first, and a page's rows are built only when that page is shown.
TEST_F(MailWindow, TwelveRecordsMakeThreePagesBuiltAsTheyAreShown) {
    // The block request of each kind: system messages 3, player mail 1.
    const struct {
        MailType kind;
        unsigned fetchAction;
    } kinds[] = {{MailType_Message, 3u}, {MailType_Mail, 1u}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        open();
        MessageScrollLayer* list =
            k.kind == MailType_Mail ? mailTab()->getList() : window->getMessageTab()->getList();
        testing_support::ShellRecorder::clear();
        total(static_cast<short>(k.kind), 12);
        ASSERT_EQ(sentMail().size(), 1u);
        EXPECT_EQ(sentMail()[0].action, k.fetchAction);
        // The block starts at the total less the ten newest, 12 - 10 = 2, and its answer brings
        // ids 3 to 12.
        EXPECT_EQ(sentMail()[0].body, fetchBody(2, 10));
        testing_support::ShellRecorder::clear();
        page(k.kind, ids(3, 12));
        EXPECT_EQ(list->getPageCount(), 3);
        EXPECT_EQ(list->getPageLabel()->getString(), "1/3");
        EXPECT_EQ(rowIds(list, 0), (std::vector<int>{12, 11, 10, 9, 8}));
        // The second page's records are already held, yet it has no rows until it is turned to.
        EXPECT_TRUE(rowIds(list, 1).empty());
        ASSERT_EQ(list->rowsOfPage(0).size(), 5u);
        // Rows are 32 points apart and run downwards, from y 128 for the newest to 0 for the
        // fifth.
        EXPECT_EQ(list->rowsOfPage(0)[0]->getPosition(), Point(0, 128));
        EXPECT_EQ(list->rowsOfPage(0)[4]->getPosition(), Point(0, 0));

        list->scrollLayerScrolledToPageNumber(list->getPageLayer(), 1);
        EXPECT_EQ(rowIds(list, 1), (std::vector<int>{7, 6, 5, 4, 3}));
        EXPECT_EQ(list->getPageLabel()->getString(), "2/3");
        // Ids 7 to 3 came with the first block, so turning to this page sends no request.
        EXPECT_TRUE(sentMail().empty());

        // The third page needs ids 2 and 1, which are not held. The start cannot go below 0, so
        // the request names 0 and still asks for ten, though two are left. The page stays without
        // rows until the answer comes.
        list->scrollLayerScrolledToPageNumber(list->getPageLayer(), 2);
        ASSERT_EQ(sentMail().size(), 1u);
        EXPECT_EQ(sentMail()[0].action, k.fetchAction);
        EXPECT_EQ(sentMail()[0].body, fetchBody(0, 10));
        EXPECT_TRUE(rowIds(list, 2).empty());
        page(k.kind, ids(1, 2));
        EXPECT_EQ(rowIds(list, 2), (std::vector<int>{2, 1}));
        EXPECT_EQ(list->getPageLabel()->getString(), "3/3");

        // The window leaves with an animation and its module is dropped at a later tick. Both must
        // be over, and the store emptied of this kind, before the next round opens a new window
        // under the same tag.
        window->removeView(nullptr);
        driver->runFor(0.4);
        tick();
        ASSERT_EQ(GeneralLayerManager::getInstance()->GetUILayerByTag(21), nullptr);
        store->DelAllMail(k.kind);
    }
}

TEST_F(MailWindow, TheFillLabelSumsBothListsOutOfTwoHundred) {
    store->SetMailSize(3);
    store->SetMessageSize(4);
    open();
    // The sizes were written straight into the store, with no answer from the server to announce
    // them, so the label is recomputed by hand: 3 + 4 = 7.
    window->InitMailNums();
    EXPECT_EQ(window->getCountLabel()->getString(), "7/200");
}

TEST_F(MailWindow, RowsAreColouredByReadStateAndWaitingAttachment) {
    // The envelope follows the read flag alone. The text is red while an attachment waits, whether
    // the message is read or not; otherwise it is green for unread and grey for read. Once the
    // attachment is claimed, a read message returns to grey.
    struct Case {
        MailType kind;
        int read, attachment, claimed;
        const char* frame;
        engine::Color3B colour;
    } cases[] = {
        {MailType_Mail, 0, 0, 0, "playermail.png", {0, 255, 0}},
        {MailType_Mail, 1, 0, 0, "playermail2.png", {197, 197, 146}},
        {MailType_Message, 0, 0, 0, "systemmail.png", {0, 255, 0}},
        {MailType_Message, 1, 0, 0, "systemmail2.png", {197, 197, 146}},
        {MailType_Message, 1, 20001, 0, "systemmail2.png", {255, 0, 0}},
        {MailType_Message, 0, 20001, 0, "systemmail.png", {255, 0, 0}},
        {MailType_Message, 1, 20001, 1, "systemmail2.png", {197, 197, 146}},
    };
    for (const Case& c : cases) {
        // Declared before the row, the mail outlives it: the row's reference is released first at
        // the end of each round.
        CMail mail;
        mail.m_mailType = c.kind;
        mail.m_readFlag = c.read;
        mail.m_attachmentId = c.attachment;
        mail.m_attachmentCount = c.attachment ? 1 : 0;
        mail.m_attachmentClaimed = c.claimed;
        engine::RefPtr<EmailSingleMessage> row(EmailSingleMessage::create());
        row->setCMail(&mail, 0);
        EXPECT_EQ(row->getEnvelope()->getResourceName(), c.frame) << c.frame;
        EXPECT_EQ(row->getTitleLabel()->getColor(), c.colour) << c.frame;
        EXPECT_EQ(row->getTimeLabel()->getColor(), c.colour) << c.frame;
    }
}

TEST_F(MailWindow, ATapInTheRowBandOfTheShownPageMarksReadAndOpensTheDetail) {
    open();
    EmailPlayerLayer* tab = mailTab();
    total(1, 7);
    mailPage(ids(1, 7));
    MessageScrollLayer* list = tab->getList();
    // Seven records make two pages. The first holds ids 7 to 3, so rows[1] is mail 6.
    const std::vector<EmailSingleMessage*> rows = list->rowsOfPage(0);
    ASSERT_EQ(rows.size(), 5u);
    EmailSingleMessage* row = rows[1];
    testing_support::ShellRecorder::clear();
    // Above the top row, below the bottom row, and on the line between two rows: no row's band.
    driver->tap(rows[0]->convertToWorldSpace(Point(100, 40)));
    // The y values are local to a row. Rows lie 32 points apart, so -3 falls under the lowest row,
    // and 32 on the second row is exactly where the top row begins.
    driver->tap(rows[4]->convertToWorldSpace(Point(100, -3)));
    driver->tap(row->convertToWorldSpace(Point(100, 32)));
    EXPECT_TRUE(sentMail().empty());
    EXPECT_FALSE(tab->isDetailShown());
    // While the second page is the current one, the first page's rows open nothing.
    list->scrollLayerScrolledToPageNumber(list->getPageLayer(), 1);
    driver->tap(row->convertToWorldSpace(Point(100, 16)));
    EXPECT_FALSE(tab->isDetailShown());
    list->scrollLayerScrolledToPageNumber(list->getPageLayer(), 0);
    // Page turns may send requests of their own; clearing here leaves only what the tap sends.
    testing_support::ShellRecorder::clear();

    driver->tap(row->convertToWorldSpace(Point(100, 16)));
    // Action 17 carries the id of the opened mail and reports it as read. The row takes the read
    // colour at once, with no answer from the server.
    ASSERT_EQ(sentMail().size(), 1u);
    EXPECT_EQ(sentMail()[0].action, 17u);
    EXPECT_EQ(sentMail()[0].body, body([](CommandMessage& m) { m.WriteInt(6); }));
    EXPECT_EQ(row->getTitleLabel()->getColor(), engine::Color3B(197, 197, 146));
    EXPECT_TRUE(tab->isDetailShown());
    ASSERT_NE(tab->getDetail(), nullptr);
    EXPECT_EQ(tab->getDetail()->getCMail()->m_mailId, 6);
    // The index counts from the newest record, so mail 6 of seven has index 1. It has a newer
    // neighbour, 7, and an older one, 5, hence both steps are possible.
    EXPECT_EQ(tab->getDetail()->getIndex(), 1);
    EXPECT_TRUE(list->haveForwardMes());
    EXPECT_TRUE(list->haveNextMes());
}

TEST_F(MailWindow, DeletingTheOnlyRecordOfTheLastPageGoesBackOnePage) {
    open();
    EmailPlayerLayer* tab = mailTab();
    total(1, 6);
    mailPage(ids(1, 6));
    MessageScrollLayer* list = tab->getList();
    list->scrollLayerScrolledToPageNumber(list->getPageLayer(), 1);
    // Six records leave only the oldest, id 1, on the second page.
    ASSERT_EQ(rowIds(list, 1), std::vector<int>{1});
    EmailSingleMessage* last = list->rowsOfPage(1)[0];
    testing_support::ShellRecorder::clear();
    // The row's button only asks; the request goes out once OK is given.
    last->pressBTN(nullptr);
    ASSERT_NE(CustomAlertLayer::sharedInstance(), nullptr);
    EXPECT_NE(driver->dump().find("要删除该邮件吗?"), std::string::npos);
    CustomAlertLayer::sharedInstance()->BtnOKAction(nullptr);
    ASSERT_EQ(sentMail().size(), 1u);
    EXPECT_EQ(sentMail()[0].action, 8u);
    // The delete request is a list: a ushort with the number of ids, then the ids.
    EXPECT_EQ(sentMail()[0].body, body([](CommandMessage& m) {
                  m.WriteUShort(1);
                  m.WriteInt(1);
              }));
    // No answer has been pushed yet. The list removes the record by itself, and since its last
    // page is now empty it drops from page 1 to page 0 and from two pages to one.
    EXPECT_EQ(list->getCurrentPage(), 0);
    EXPECT_EQ(list->getPageCount(), 1);
    EXPECT_EQ(list->getPageLabel()->getString(), "1/1");
}

TEST_F(MailWindow, DeletingARecordWithAnUnclaimedAttachmentAsksOtherwise) {
    open();
    EmailPlayerLayer* tab = mailTab();
    total(1, 2);
    mailPage(ids(1, 2));
    // The warning needs all three at once: an attachment id, a count above zero and no claim. Each
    // later row breaks one of these and gets the plain question.
    const struct {
        int attachment, count, claimed;
        const char* question;
    } cases[] = {
        {20001, 1, 0, "该邮件中有未领取的附件,你确定要删除该邮件吗?"},
        {20001, 1, 1, "要删除该邮件吗?"},
        {20001, 0, 0, "要删除该邮件吗?"},
        {0, 1, 0, "要删除该邮件吗?"},
    };
    EmailSingleMessage* row = tab->getList()->rowsOfPage(0)[0];
    for (const auto& c : cases) {
        // The held record is changed in place after its row was built, so the question has to look
        // at the mail's state when the button is pressed.
        CMail* mail = store->GetMail(row->getCMail()->m_mailId);
        ASSERT_NE(mail, nullptr);
        mail->m_attachmentId = c.attachment;
        mail->m_attachmentCount = c.count;
        mail->m_attachmentClaimed = c.claimed;
        testing_support::ShellRecorder::clear();
        row->pressBTN(nullptr);
        ASSERT_NE(CustomAlertLayer::sharedInstance(), nullptr);
        EXPECT_NE(driver->dump().find(c.question), std::string::npos) << c.attachment << " " << c.count;
        // The plain question is also the tail of the longer one, so finding it proves nothing
        // alone. The words about the attachment must be absent too.
        if (std::string(c.question) == "要删除该邮件吗?") {
            EXPECT_EQ(driver->dump().find("未领取的附件"), std::string::npos);
        }
        // The dialog has to be gone before the next case, or its text would still be in the next
        // dump.
        CustomAlertLayer::sharedInstance()->BtnCancelAction(nullptr);
        driver->runFor(0.5);
        EXPECT_TRUE(sentMail().empty()) << "cancel deletes nothing";
        EXPECT_EQ(store->GetMailSize(), 2);
    }
}

TEST_F(MailWindow, DeleteAllShowsTheEmptyTextAtOnceForBothKinds) {
    store->SetMessageSize(2);
    holdMessages({record(1, MailType_Message, 999, 1), record(2, MailType_Message, 999, 1)});
    open();
    total(0, 2);
    messagePage({1, 2});
    EmailPlayerLayer* tab = mailTab();
    total(1, 2);
    mailPage(ids(1, 2));
    // Both lists are filled before either is cleared, so the second round also shows that deleting
    // one kind leaves the other list with its page.
    for (MessageScrollLayer* list : {window->getMessageTab()->getList(), tab->getList()}) {
        ASSERT_EQ(list->getPageCount(), 1);
        testing_support::ShellRecorder::clear();
        list->pressBTNdeleteAll(nullptr);
        EXPECT_NE(driver->dump().find("要删除所有的邮件吗?"), std::string::npos);
        CustomAlertLayer::sharedInstance()->BtnOKAction(nullptr);
        driver->runFor(0.5);
        ASSERT_EQ(sentMail().size(), 1u);
        EXPECT_EQ(sentMail()[0].action, 23u);
        // Delete-all names no ids, only the kind of the list as one byte.
        EXPECT_EQ(sentMail()[0].body,
                  body([&](CommandMessage& m) { m.WriteUByte(static_cast<unsigned char>(list->getMesType())); }));
        // The server has not answered at this point: the empty text and the disabled button come
        // from the list's own clearing.
        ASSERT_NE(list->getEmptyLabel(), nullptr);
        EXPECT_TRUE(list->getEmptyLabel()->isVisible());
        EXPECT_FALSE(list->getDeleteAllButton()->isEnabled());
    }
}

// Deleting all from the last of three pages: the list goes back to the first page, where the next list the server
// sends shows.
TEST_F(MailWindow, DeletingAllFromALaterPageShowsTheNextListOnTheFirstPage) {
    // Taps go to the middle of the real button in world coordinates, so the touch passes through
    // the layers on screen instead of a callback being called directly.
    const auto centre = [](engine::Node* node) {
        const engine::Size& size = node->getContentSize();
        return node->convertToWorldSpace(Point(size.width / 2, size.height / 2));
    };
    for (MailType kind : {MailType_Mail, MailType_Message}) {
        SCOPED_TRACE(kind == MailType_Mail ? "player mail" : "system messages");
        open();
        MessageScrollLayer* list = kind == MailType_Mail ? mailTab()->getList() : window->getMessageTab()->getList();
        total(static_cast<short>(kind), 12);
        page(kind, ids(3, 12));
        // The pages are turned in order. The second is built from held records, while the third
        // asks for the block that the next line answers.
        list->scrollLayerScrolledToPageNumber(list->getPageLayer(), 1);
        list->scrollLayerScrolledToPageNumber(list->getPageLayer(), 2);
        page(kind, ids(1, 2));
        ASSERT_EQ(list->getPageLabel()->getString(), "3/3");

        testing_support::ShellRecorder::clear();
        driver->tap(centre(list->getDeleteAllButton()));
        ASSERT_NE(driver->dump().find("要删除所有的邮件吗?"), std::string::npos);
        // The dialog gets time to appear before its button is tapped.
        driver->runFor(0.2);
        driver->tap(centre(CustomAlertLayer::sharedInstance()->getConfirmButton()));
        driver->runFor(0.4);
        ASSERT_EQ(sentMail().size(), 1u);
        EXPECT_EQ(sentMail()[0].action, 23u);
        // The list stood on page 2, which no longer exists after the clearing; a kept page number
        // would point past the end of the next list.
        EXPECT_EQ(list->getCurrentPage(), 0);
        EXPECT_TRUE(list->getEmptyLabel()->isVisible());

        // The server confirms the delete-all only now, after the list has already emptied itself.
        push(4106, 24, [](CommandMessage& m) {
            m.WriteUByte(1);
            m.WriteShort(0);
        });
        testing_support::ShellRecorder::clear();
        total(static_cast<short>(kind), 4);
        ASSERT_EQ(sentMail().size(), 1u);
        // Four records are fewer than a block, so the start is 0 and not 4 - 10.
        EXPECT_EQ(sentMail()[0].body, fetchBody(0, 10));
        page(kind, ids(13, 16));
        EXPECT_EQ(list->getCurrentPage(), 0);
        EXPECT_EQ(list->getPageCount(), 1);
        EXPECT_EQ(list->getPageLabel()->getString(), "1/1");
        EXPECT_EQ(rowIds(list, 0), (std::vector<int>{16, 15, 14, 13}));
        EXPECT_FALSE(list->getEmptyLabel()->isVisible());

        window->removeView(nullptr);
        driver->runFor(0.4);
        tick();
        ASSERT_EQ(GeneralLayerManager::getInstance()->GetUILayerByTag(21), nullptr);
        // The store outlives the window, so its records are cleared as well to let the next kind
        // start from nothing.
        store->ClearData();
    }
}

// The delete-all question waits on the player while answers rebuild the list under it: OK then deletes the list's
// kind as it is held then, once, and the list shows its first page, empty.
TEST_F(MailWindow, DeleteAllAskedWhileAnswersRebuildTheListDeletesTheKindOnce) {
    const auto centre = [](engine::Node* node) {
        const engine::Size& size = node->getContentSize();
        return node->convertToWorldSpace(Point(size.width / 2, size.height / 2));
    };
    // One thing that may happen between the question and the OK: a name for the trace, and the
    // answers to push, given the kind under test.
    struct Meanwhile {
        const char* what;
        std::function<void(MailType)> answer;
    };
    const std::vector<Meanwhile> roads = {
        {"nothing", [](MailType) {}},
        {"a new total and the first page with a new record",
         [this](MailType kind) {
             // One new record raises the total to 13, so the newest ten are ids 4 to 13. The list
             // is rebuilt from its first page under the open question.
             total(static_cast<short>(kind), 13);
             page(kind, ids(4, 13));
         }},
        {"the answer to an earlier delete-all",
         [this](MailType) {
             push(4106, 24, [](CommandMessage& m) {
                 m.WriteUByte(1);
                 m.WriteShort(0);
             });
         }},
    };
    for (MailType kind : {MailType_Mail, MailType_Message})
        for (const Meanwhile& road : roads) {
            SCOPED_TRACE(std::string(kind == MailType_Mail ? "player mail, " : "system messages, ") + road.what);
            open();
            MessageScrollLayer* list =
                kind == MailType_Mail ? mailTab()->getList() : window->getMessageTab()->getList();
            total(static_cast<short>(kind), 12);
            page(kind, ids(3, 12));
            list->scrollLayerScrolledToPageNumber(list->getPageLayer(), 1);
            list->scrollLayerScrolledToPageNumber(list->getPageLayer(), 2);
            page(kind, ids(1, 2));
            ASSERT_EQ(list->getPageLabel()->getString(), "3/3");

            testing_support::ShellRecorder::clear();
            driver->tap(centre(list->getDeleteAllButton()));
            ASSERT_NE(driver->dump().find("要删除所有的邮件吗?"), std::string::npos);
            driver->runFor(0.2);
            road.answer(kind);
            // Cleared again because a rebuild may ask for a block; what is counted below is only
            // what the OK sends.
            testing_support::ShellRecorder::clear();
            driver->tap(centre(CustomAlertLayer::sharedInstance()->getConfirmButton()));
            driver->runFor(0.4);

            // Exactly one command is expected on each road, even where an earlier delete-all has
            // just been confirmed.
            ASSERT_EQ(sentMail().size(), 1u);
            EXPECT_EQ(sentMail()[0].action, 23u);
            EXPECT_EQ(sentMail()[0].body,
                      body([&](CommandMessage& m) { m.WriteUByte(static_cast<unsigned char>(kind)); }));
            EXPECT_EQ(list->getCurrentPage(), 0);
            EXPECT_TRUE(list->getEmptyLabel()->isVisible());
            EXPECT_EQ(kind == MailType_Mail ? store->GetMailSize() : store->GetMessageSize(), 0);
            // The range runs to 13 to take in the record that arrived while the question was open.
            // Each id is looked up singly, as a size of 0 alone would not show that the records
            // are gone.
            for (int id : ids(1, 13))
                EXPECT_FALSE(kind == MailType_Mail ? store->GetMail(id) != nullptr : store->GetMessage(id) != nullptr)
                    << "record " << id << " is still held";

            window->removeView(nullptr);
            driver->runFor(0.4);
            tick();
            store->ClearData();
        }
}

TEST_F(MailWindow, SteppingPastTheHeldRecordsWaitsForTheirBlockAndOpensTheRecordThen) {
    open();
    EmailPlayerLayer* tab = mailTab();
    total(1, 12);
    mailPage(ids(3, 12));
    MessageScrollLayer* list = tab->getList();
    // With twelve records the index is 12 less the id: mail 12 has index 0 and nothing newer, mail
    // 3 has index 9 and is the last one held.
    list->setCurrentMes(store->GetMail(12), 0);
    EXPECT_FALSE(list->haveForwardMes());
    EXPECT_TRUE(list->haveNextMes());
    list->setCurrentMes(store->GetMail(3), 9);
    EXPECT_TRUE(list->haveForwardMes());
    testing_support::ShellRecorder::clear();

    // Index 10 is not held, so the step asks for the block and waits. The current index stays at 9
    // and no detail opens until the record is there.
    list->nextMes();
    ASSERT_EQ(sentMail().size(), 1u);
    EXPECT_EQ(sentMail()[0].action, 1u);
    EXPECT_EQ(sentMail()[0].body, fetchBody(0, 10));
    EXPECT_TRUE(busy());
    EXPECT_TRUE(list->isNextPending());
    EXPECT_EQ(list->getPendingAction(), MessageScrollLayer::kOpenNext);
    EXPECT_EQ(list->getCurrentIndex(), 9);
    EXPECT_FALSE(tab->isDetailShown());

    testing_support::ShellRecorder::clear();
    // The answer completes the waiting step without another call: the index moves to 10, the
    // detail opens on mail 2, and that mail is reported as read like a tapped one.
    mailPage(ids(1, 2));
    EXPECT_FALSE(busy());
    EXPECT_FALSE(list->isNextPending());
    EXPECT_EQ(list->getCurrentIndex(), 10);
    ASSERT_TRUE(tab->isDetailShown());
    EXPECT_EQ(tab->getDetail()->getCMail()->m_mailId, 2);
    EXPECT_EQ(tab->getDetail()->getIndex(), 10);
    ASSERT_EQ(sentMail().size(), 1u);
    EXPECT_EQ(sentMail()[0].action, 17u);
    EXPECT_EQ(sentMail()[0].body, body([](CommandMessage& m) { m.WriteInt(2); }));
    EXPECT_TRUE(list->haveNextMes());

    // Mail 1 is already held, so this step is served at once. At index 11 of twelve nothing older
    // is left.
    list->nextMes();
    EXPECT_EQ(tab->getDetail()->getCMail()->m_mailId, 1);
    EXPECT_FALSE(list->haveNextMes()) << "the oldest record";
    // A step past the oldest record asks for nothing, so it waits for nothing.
    testing_support::ShellRecorder::clear();
    list->nextMes();
    EXPECT_FALSE(busy());
    EXPECT_TRUE(sentMail().empty());
    EXPECT_FALSE(list->isNextPending());
    EXPECT_EQ(tab->getDetail()->getCMail()->m_mailId, 1);
    // Forward leads towards the newer records, back from mail 1 to mail 2.
    list->forwardMes();
    EXPECT_EQ(tab->getDetail()->getCMail()->m_mailId, 2);
    EXPECT_TRUE(list->haveNextMes());
}

TEST_F(MailWindow, AnAnswerThatStillCannotServeTheAwaitedPageShowsTheFailureOnce) {
    open();
    EmailPlayerLayer* tab = mailTab();
    total(1, 12);
    mailPage(ids(3, 12));
    MessageScrollLayer* list = tab->getList();
    // Turning to the third page sends its request and starts the wait that the next answer fails
    // to satisfy.
    list->scrollLayerScrolledToPageNumber(list->getPageLayer(), 2);
    EXPECT_TRUE(busy());
    mailPage(ids(3, 4)); // records already held: the third page is still missing
    EXPECT_NE(driver->dump().find("更新失败!"), std::string::npos);
    ASSERT_NE(CustomAlertLayer::sharedInstance(), nullptr);
    CustomAlertLayer::sharedInstance()->BtnOKAction(nullptr);
    driver->runFor(0.5);
    EXPECT_EQ(driver->dump().find("更新失败!"), std::string::npos);
    // The right block still fills the page after the failure was shown, and the message does not
    // come up a second time.
    mailPage(ids(1, 2));
    EXPECT_EQ(rowIds(list, 2), (std::vector<int>{2, 1}));
    EXPECT_EQ(driver->dump().find("更新失败!"), std::string::npos);
}

// Questions outlive what asked them: a list row is freed when the answer to an earlier delete rebuilds the list,
// and the detail moves on to another record when the page its earlier step waited for arrives. Each answer acts on
// the mail asked about, while the store still holds it.
TEST_F(MailWindow, AQuestionActsOnTheMailItAskedAbout) {
    using testing_support::QuestionRoad;
    constexpr int kSender = 777;
    // These two are shared by the steps below through reference captures. The asking steps set
    // them anew after each open(), as the window of the road before is closed by then.
    MessageScrollLayer* list = nullptr;
    EmailMessageDetail* detail = nullptr;
    const auto centre = [](engine::Node* node) {
        const engine::Size& size = node->getContentSize();
        return node->convertToWorldSpace(Point(size.width / 2, size.height / 2));
    };
    const auto tapDelete = [&](std::size_t row) { driver->tap(centre(list->rowsOfPage(0)[row]->getDeleteButton())); };
    // Three mails; the top one is deleted (OK), then the new top row asks.
    const auto askAfterADelete = [&] {
        // The first delete removes mail 3 from the list at once, but its answer is held back. The
        // second question, about mail 2, is therefore open when deleteAnswer rebuilds the rows.
        open();
        list = mailTab()->getList();
        total(1, 3);
        mailPage(ids(1, 3));
        tapDelete(0);
        driver->runFor(0.2);
        driver->tap(centre(CustomAlertLayer::sharedInstance()->getConfirmButton()));
        driver->runFor(0.4);
        ASSERT_EQ(rowIds(list, 0), (std::vector<int>{2, 1}));
        tapDelete(0);
    };
    // Twelve messages, ten held; message 3 (the oldest held, index 9) is a friend request. Its detail steps on to
    // the next record, which waits for its page; another answer stops the indicator; then the request is answered.
    const auto askAboutARequest = [&](bool accept) {
        // accept is captured by value because it is a parameter of the outer lambda and is gone
        // when the returned one runs; the references lead to locals of the test, which live until
        // its end.
        return [&, accept] {
            open();
            list = window->getMessageTab()->getList();
            total(0, 12);
            messagePage(ids(3, 12));
            // The type and sender are set before the tap, so the detail already opens as a friend
            // request with its two answer buttons.
            store->GetMessage(3)->m_messageType = 101;
            store->GetMessage(3)->m_senderId = kSender;
            // The second page shown, as a page turn leaves it, before its row is tapped.
            list->getPageLayer()->selectPage(1);
            list->scrollLayerScrolledToPageNumber(list->getPageLayer(), 1);
            // The fifth row of the second page has index 5 + 4 = 9, which is message 3.
            driver->tap(list->rowsOfPage(1)[4]->convertToWorldSpace(Point(100, 16)));
            detail = window->getMessageTab()->getDetail();
            ASSERT_NE(detail, nullptr);
            ASSERT_EQ(detail->getCMail()->m_mailId, 3);
            // The step needs index 10, which is not held, so the detail stays on message 3 while
            // the request for the page is out.
            driver->tap(centre(detail->getNextButton()));
            ASSERT_TRUE(busy());
            push(4116, 2, [](CommandMessage& m) { m.WriteUByte(2); });
            ASSERT_FALSE(busy());
            driver->tap(centre(accept ? detail->getMainButton() : detail->getRefuseButton()));
        };
    };
    const auto deleteAnswer = [&] { push(4106, 9, [](CommandMessage& m) { m.WriteUByte(1); }); };
    const auto awaitedPage = [&] {
        // The page completes the waiting step and puts message 2 into the detail while the
        // question about message 3 is still open.
        messagePage({1, 2});
        ASSERT_EQ(detail->getCMail()->m_mailId, 2) << "the detail moved on";
    };
    const auto deleted = [&](int id) {
        // The check comes first because back() on an empty vector is undefined. An ASSERT in a
        // lambda leaves only that lambda, and the test goes on after it.
        ASSERT_FALSE(sentMail().empty());
        EXPECT_EQ(sentMail().back().body, body([&](CommandMessage& m) {
                      m.WriteUShort(1);
                      m.WriteInt(id);
                  }));
    };
    const auto answered = [&](bool accept) {
        return [&, accept] {
            const std::vector<testing_support::SentCommand> answers = sentOf(4102);
            ASSERT_EQ(answers.size(), 1u);
            // The answer names the sender and then 1 for accepted or 0 for refused. It must carry
            // the sender of message 3, though the detail shows message 2 by now.
            EXPECT_EQ(answers[0].body, body([&](CommandMessage& m) {
                          m.WriteInt(kSender);
                          m.WriteUByte(accept ? 1 : 0);
                      }));
            // An answered request is deleted as well, and the delete must name the message asked
            // about.
            deleted(3);
            EXPECT_EQ(store->GetMessage(3), nullptr);
            // The shown record keeps its buttons and moves up into the freed place.
            ASSERT_NE(detail->getCMail(), nullptr);
            EXPECT_EQ(detail->getCMail()->m_mailId, 2);
            // Message 2 stood at index 10; with message 3 gone from index 9 it moves up by one,
            // and the detail and the list must agree on that.
            EXPECT_EQ(detail->getIndex(), 9);
            EXPECT_EQ(list->getCurrentIndex(), 9);
            EXPECT_FALSE(detail->isInviteAnswered());
        };
    };
    // Each road gives a name, the steps that lead to the question, its text, what arrives while it
    // waits, the button tapped, the commands expected as command/action, and the checks at the
    // end.
    const std::vector<QuestionRoad> roads = {
        {"row: the earlier delete is answered", askAfterADelete, "要删除该邮件吗?", deleteAnswer, QuestionRoad::Tap::Ok,
         {"4106/8"}, [&] {
             deleted(2);
             EXPECT_EQ(store->GetMail(2), nullptr);
             EXPECT_EQ(rowIds(list, 0), std::vector<int>{1});
         }},
        {"detail: a friend request accepted after the step's page", askAboutARequest(true), "同意该好友请求.",
         awaitedPage, QuestionRoad::Tap::Ok, {"4102/15", "4106/8"}, answered(true)},
        {"detail: a friend request refused after the step's page", askAboutARequest(false), "拒绝该好友请求.",
         awaitedPage, QuestionRoad::Tap::Ok, {"4102/15", "4106/8"}, answered(false)},
    };
    for (const QuestionRoad& road : roads) {
        testing_support::runQuestionRoad(road, *driver);
        window->removeView(nullptr);
        driver->runFor(0.4);
        tick();
        store->ClearData();
    }
}

TEST_F(MailWindow, ClosingUnregistersAfterTheExitAnimation) {
    open();
    EXPECT_TRUE(busy()) << "the list waits for its total";
    window->removeView(nullptr);
    // removeView only starts the exit: the window is still registered under its tag until the
    // animation has run.
    EXPECT_EQ(GeneralLayerManager::getInstance()->GetUILayerByTag(21), window);
    driver->runFor(0.4);
    EXPECT_EQ(GeneralLayerManager::getInstance()->GetUILayerByTag(21), nullptr);
    EXPECT_FALSE(busy());
    tick(); // the socket manager drops the module at its next dispatch tick
    // A total that comes after the module was dropped finds no receiver, so the store's size stays
    // 0.
    total(1, 5);
    EXPECT_EQ(store->GetMailSize(), 0);
}

} // namespace
