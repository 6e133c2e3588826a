// The mail store (paging, deletes, read marks, claims, the badge) and the mail protocol (group 4106): requests by
// their exact bytes, answers by what they store and tell the mail window.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "Framework/NetworkFramework/SocketConn/SocketManage.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfoQueueDataManage.h"
#include "GameFramework/GameClass/Modules/Military/GeneralNetModule.h"
#include "GameFramework/GameClass/Modules/Storage/CEquipInfo.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "Tests/GameFramework/GameClass/Modules/Friend/MailFixture.h"

namespace {

using mail_testing::MailTest;
using mail_testing::RecordingEmailLayer;
using testing_support::BodyWriter;
using testing_support::SentCommand;

// Lets the entry writers pass std::string values. The text goes in as a C string, so it ends at
// the first NUL character.
void text(CommandMessage& m, const std::string& s) {
    m.WriteString(s.c_str());
}

// An entry's attachment: its id, its count and whether it was claimed.
struct Attachment {
    // The zero defaults stand for an entry without an attachment. Its three fields are still
    // written, because the list answers have a fixed layout and leaving them out would shift the
    // next entry.
    int id = 0, count = 0;
    short claimed = 0;
};

// The shared tail of both kinds of list entry. The id and the count have the same width, so
// swapping them would still parse, and only the stored values would show it.
void attachment(CommandMessage& m, const Attachment& a) {
    m.WriteInt(a.id);
    m.WriteInt(a.count);
    m.WriteShort(a.claimed);
}

// A player-mail entry of answer 2.
void mailEntry(CommandMessage& m, int id, int sender, const std::string& title, short read = 0,
               const Attachment& attached = {}) {
    // The order and widths are what the answer reader expects: id and sender as ints, two strings,
    // the read mark as a short, the time as a string and then the attachment. A player mail has no
    // type field, which is where it differs from a system message.
    m.WriteInt(id);
    m.WriteInt(sender);
    text(m, title);
    text(m, "body");
    m.WriteShort(read);
    text(m, "2014-03-05 09:00:00");
    attachment(m, attached);
}

// A system-message entry of answer 4.
void messageEntry(CommandMessage& m, int id, int about, const std::string& title, const std::string& content,
                  int type, const Attachment& attached = {}) {
    m.WriteInt(id);
    m.WriteInt(about);
    text(m, title);
    text(m, content);
    // The type is an int between the content and the read mark. The mark after it is fixed at 0,
    // so the messages built here arrive unread.
    m.WriteInt(type);
    m.WriteShort(0);
    text(m, "2014-03-05 09:00:00");
    attachment(m, attached);
}

// An entry of list answer 2 (player mail) or 4 (system message).
void listEntry(CommandMessage& m, unsigned short action, int id, const Attachment& attached = {}) {
    // Action 2 gives a player mail and any other value a system message, so callers should pass
    // just 2 or 4.
    if (action == 2)
        mailEntry(m, id, 1, "only", 0, attached);
    else
        messageEntry(m, id, 0, "a", "b", 999, attached);
}

TEST_F(MailTest, EveryRequestCarriesTheOwnIdAsTargetAndFirstField) {
    CMail letter;
    letter.m_title = "Hi";
    letter.m_content = "There";
    letter.m_mailType = MailType_Mail;
    struct Case {
        const char* what;
        // Held as a callable so that building the table sends nothing. Each request goes out
        // inside the loop, after the recorder has been cleared, and can be counted alone.
        std::function<void()> send;
        unsigned action;
        BodyWriter rest;
    };
    // On the wire player mail is 1 and system messages are 0. The total requests write this as an
    // int, while delete-all writes it as a single byte.
    const std::vector<Case> cases = {
        {"message total", [&] { store->InitMessageData(); }, 19, [](CommandMessage& m) { m.WriteInt(0); }},
        {"mail total", [&] { store->InitMailData(); }, 19, [](CommandMessage& m) { m.WriteInt(1); }},
        {"mail page", [&] { mailNet->GetMailListSize(2, 10); }, 1,
         [](CommandMessage& m) {
             // Both page requests carry the first position and then the number of records, and
             // they differ in their action: 1 for mails and 3 for messages.
             m.WriteInt(2);
             m.WriteInt(10);
         }},
        {"message page", [&] { mailNet->GetMessageListSize(13, 10); }, 3,
         [](CommandMessage& m) {
             m.WriteInt(13);
             m.WriteInt(10);
         }},
        {"send",
         [&] {
             mailNet->SendMail({4, 5, 6}, letter);
         },
         5,
         [](CommandMessage& m) {
             // The receivers come first, as an unsigned short count and one int each, so a single
             // request serves several players. The delete request lists its ids in the same form.
             m.WriteUShort(3);
             m.WriteInt(4);
             m.WriteInt(5);
             m.WriteInt(6);
             m.WriteString("Hi");
             m.WriteString("There");
             m.WriteShort(1);
             m.WriteInt(0);
         }},
        {"delete",
         [&] {
             mailNet->DelMail({7, 8});
         },
         8,
         [](CommandMessage& m) {
             m.WriteUShort(2);
             m.WriteInt(7);
             m.WriteInt(8);
         }},
        {"claim", [&] { mailNet->MakeAttachmentClaimed(9); }, 12, [](CommandMessage& m) { m.WriteInt(9); }},
        {"read mark", [&] { mailNet->MakeMailAsRead(11); }, 17, [](CommandMessage& m) { m.WriteInt(11); }},
        {"delete all", [&] { mailNet->DelAllMail(MailType_Mail); }, 23, [](CommandMessage& m) { m.WriteUByte(1); }},
    };
    for (const Case& c : cases) {
        testing_support::ShellRecorder::clear();
        c.send();
        const std::vector<SentCommand> sent = testing_support::sentCommands();
        // Stops the test here if nothing was sent, since the checks below index the first command.
        ASSERT_EQ(sent.size(), 1u) << c.what;
        EXPECT_EQ(sent[0].cmd, 4106u) << c.what;
        EXPECT_EQ(sent[0].action, c.action) << c.what;
        EXPECT_EQ(sent[0].target, static_cast<unsigned>(kPlayer)) << c.what;
        EXPECT_EQ(sent[0].body, body(c.rest)) << c.what;
    }
}

TEST_F(MailTest, OnlyARegisteredModuleHandlesAnswers) {
    RecordingEmailLayer* window = openMailWindow();
    mailNet->LeaveNetCommand();
    tick();
    // A success byte, then kind 0 for system messages, then the total. This is a valid answer, and
    // it must be ignored because the module has left.
    push(4106, 20, [](CommandMessage& m) {
        m.WriteUByte(1);
        m.WriteShort(0);
        m.WriteInt(23);
    });
    push(4106, 2, [](CommandMessage& m) {
        m.WriteUByte(1);
        m.WriteUShort(1);
        mailEntry(m, 5, 77, "t");
    });
    push(4106, 4, [](CommandMessage& m) {
        m.WriteUByte(1);
        m.WriteUShort(1);
        messageEntry(m, 6, 0, "a", "b", 999);
    });
    EXPECT_EQ(store->GetMessageSize(), 0);
    EXPECT_EQ(store->GetMail(5), nullptr);
    EXPECT_EQ(store->GetMessage(6), nullptr);
    EXPECT_TRUE(window->calls.empty());
    // The same total answer is pushed again after registering. That it is stored now shows the
    // earlier one was dropped for lack of a handler and not for a fault in its bytes.
    mailNet->IntoDealNetCommand();
    push(4106, 20, [](CommandMessage& m) {
        m.WriteUByte(1);
        m.WriteShort(0);
        m.WriteInt(23);
    });
    EXPECT_EQ(store->GetMessageSize(), 23);
}

TEST_F(MailTest, PagesAreServedFromTheStoreOrAskedForNewestFirst) {
    std::vector<CMail*> page;
    store->SetMessageSize(23);
    // Nothing is held yet, so the call returns false, leaves the page empty and asks the server.
    // Positions count from the oldest record, so the newest ten of 23 start at 23 - 10 = 13.
    EXPECT_FALSE(store->GetAllMessage(0, 5, page));
    EXPECT_TRUE(page.empty());
    ASSERT_EQ(sentMail().size(), 1u);
    EXPECT_EQ(sentMail()[0].action, 3u);
    EXPECT_EQ(sentMail()[0].body, body([](CommandMessage& m) {
                  m.WriteInt(13);
                  m.WriteInt(10);
              }));

    testing_support::ShellRecorder::clear();
    // With 7 mails in total the start would be 7 - 10 = -3. It is held at 0, and the request still
    // asks for ten.
    store->SetMailSize(7);
    store->InitGetMail();
    ASSERT_EQ(sentMail().size(), 1u);
    EXPECT_EQ(sentMail()[0].action, 1u);
    EXPECT_EQ(sentMail()[0].body, body([](CommandMessage& m) {
                  m.WriteInt(0);
                  m.WriteInt(10);
              }));

    testing_support::ShellRecorder::clear();
    std::vector<CMail*> ten;
    for (int id = 1; id <= 10; ++id)
        ten.push_back(record(id, MailType_Mail, 0, 1));
    holdMails(ten);
    store->SetMailSize(10);
    // Records come newest first, so with ids 10 down to 1 a start of 5 skips 10 to 6 and returns 5
    // to 1. All ten records are held, so no request is needed.
    EXPECT_TRUE(store->GetAllMail(5, 5, page));
    std::vector<int> ids;
    for (const CMail* mail : page)
        ids.push_back(mail->m_mailId);
    EXPECT_EQ(ids, (std::vector<int>{5, 4, 3, 2, 1}));
    std::vector<CMail*> beyond;
    // A start past the total of 10 is an answered page with no records: it returns true and sends
    // nothing. False is kept for a page that must be fetched.
    EXPECT_TRUE(store->GetAllMail(20, 5, beyond));
    EXPECT_TRUE(beyond.empty());
    EXPECT_TRUE(sentMail().empty());
}

TEST_F(MailTest, TotalsAndMailPagesReachTheStoreAndTheWindow) {
    RecordingEmailLayer* window = openMailWindow();
    struct Case {
        short kind;
        int messages, mails;
        std::vector<std::string> calls;
    };
    // The rows build on one another because the store is not reset between them: the 23 messages
    // from kind 0 are still there for kind 1. Kind 2 belongs to neither list, so it changes no
    // total and tells the window nothing.
    const Case cases[] = {
        {0, 23, 0, {"MesLoadNumber"}},
        {1, 23, 23, {"EmailLoadNumber"}},
        {2, 23, 23, {}},
    };
    for (const Case& c : cases) {
        window->calls.clear();
        push(4106, 20, [&](CommandMessage& m) {
            m.WriteUByte(1);
            m.WriteShort(c.kind);
            m.WriteInt(23);
        });
        EXPECT_EQ(store->GetMessageSize(), c.messages) << c.kind;
        EXPECT_EQ(store->GetMailSize(), c.mails) << c.kind;
        EXPECT_EQ(window->calls, c.calls) << c.kind;
    }

    window->calls.clear();
    push(4106, 2, [](CommandMessage& m) {
        m.WriteUByte(1);
        m.WriteUShort(2);
        mailEntry(m, 5, 77, "first", 1);
        mailEntry(m, 6, 78, "second");
    });
    ASSERT_NE(store->GetMail(6), nullptr);
    EXPECT_EQ(store->GetMail(6)->m_title, "second");
    EXPECT_EQ(store->GetMail(6)->m_senderId, 78);
    EXPECT_EQ(store->GetMail(6)->m_mailType, MailType_Mail);
    // A player-mail entry names only its sender, so the receiver stays 0. A system message gets
    // the own id there instead.
    EXPECT_EQ(store->GetMail(6)->m_receiverId, 0);
    EXPECT_EQ(store->GetMail(5)->m_readFlag, 1);
    EXPECT_EQ(window->calls, std::vector<std::string>{"loadEmailSuc"});

    window->calls.clear();
    std::vector<CMail*> none;
    // Feeding an empty list reports false, yet an empty page answer must still reach the window.
    // Tying the window call to this result would leave it waiting when there is no mail.
    EXPECT_FALSE(store->FeedMail(none));
    push(4106, 2, [](CommandMessage& m) {
        m.WriteUByte(1);
        m.WriteUShort(0);
    });
    EXPECT_EQ(window->calls, std::vector<std::string>{"loadEmailSuc"});
}

// Each list answer's attachment lands in its own fields: the id and the count are both 32-bit, so only their
// values tell them apart.
TEST_F(MailTest, EachListAnswerStoresTheAttachmentIdAndCountInTheirOwnFields) {
    for (unsigned short action : {2, 4}) {
        SCOPED_TRACE(action == 2 ? "player mail" : "system message");
        push(4106, action, [&](CommandMessage& m) {
            m.WriteUByte(1);
            m.WriteUShort(1);
            // Three different values are used, so a swap of any two fields fails one of the checks
            // below.
            listEntry(m, action, 70, {20001, 3, 1});
        });
        // Mails and messages are held apart, so the same id 70 can be used for both actions and
        // each lookup sees only its own kind.
        const CMail* stored = action == 2 ? store->GetMail(70) : store->GetMessage(70);
        ASSERT_NE(stored, nullptr);
        EXPECT_EQ(stored->m_attachmentId, 20001);
        EXPECT_EQ(stored->m_attachmentCount, 3);
        EXPECT_EQ(stored->m_attachmentClaimed, 1);
    }
}

// A list answer is applied whole or not at all: entry 40 is complete in both cases and still must
// not be stored. Otherwise the store would hold part of a page whose remainder was never read.
TEST_F(MailTest, AListCutShortStoresNoneOfItsEntriesAndStopsTheIndicator) {
    RecordingEmailLayer* window = openMailWindow();
    const struct {
        const char* what;
        unsigned short count;
        bool secondCut;
    } cases[] = {
        {"a count past the bytes", 65535, false},
        {"the second entry cut in its title", 2, true},
    };
    for (unsigned short action : {2, 4}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " in answer " + std::to_string(action));
            window->calls.clear();
            log->clear();
            // The indicator is set running first, because the check that it stopped would mean
            // nothing if it had never started.
            startBusy();
            push(4106, action, [&](CommandMessage& m) {
                m.WriteUByte(1);
                m.WriteUShort(c.count);
                listEntry(m, action, 40);
                // The second entry begins with its id 42 and sender 1. In the first case the bytes
                // end here, so a count of 65535 is backed by one whole entry and eight bytes.
                m.WriteInt(42);
                m.WriteInt(1);
                if (c.secondCut) {
                    // The title claims 30 bytes and only 25 follow, so the read runs out inside
                    // the string and not at the edge of a field.
                    m.WriteUShort(30);
                    for (int i = 0; i < 25; ++i)
                        m.WriteByte('t');
                }
            });
            EXPECT_EQ(store->GetMail(40), nullptr);
            EXPECT_EQ(store->GetMessage(40), nullptr);
            EXPECT_EQ(store->GetMail(42), nullptr);
            EXPECT_EQ(store->GetMessage(42), nullptr);
            EXPECT_TRUE(window->calls.empty());
            EXPECT_FALSE(busy());
            EXPECT_TRUE(log->contains("MailNetModule: answer 4106/" + std::to_string(action) +
                                      " is cut short; nothing is applied"));
        }
    }
    // The same entry, whole, is stored.
    for (unsigned short action : {2, 4}) {
        // The control: the same entry with an honest count is stored, so the missing records above
        // are due to the cut alone.
        push(4106, action, [&](CommandMessage& m) {
            m.WriteUByte(1);
            m.WriteUShort(1);
            listEntry(m, action, 40);
        });
    }
    EXPECT_NE(store->GetMail(40), nullptr);
    EXPECT_NE(store->GetMessage(40), nullptr);
}

TEST_F(MailTest, MessagePagesWaitForMissingProfilesBeforeTheFinalPass) {
    RecordingEmailLayer* window = openMailWindow();
    // Opening asks for the system-message total; only what the page answer sends counts below.
    ASSERT_EQ(sentOf(4106).size(), 1u);
    EXPECT_EQ(sentOf(4106)[0].action, 19u);
    testing_support::ShellRecorder::clear();
    // For type 101 the title and content arrive as a player id, 123456, and not as text to show.
    // No profile is known for that id, so the page is stored raw and its formatting has to wait.
    push(4106, 4, [](CommandMessage& m) {
        m.WriteUByte(1);
        m.WriteUShort(1);
        messageEntry(m, 30, 0, "123456", "123456", 101);
    });
    CMail* message = store->GetMessage(30);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->m_receiverId, kPlayer);
    EXPECT_EQ(message->m_mailType, MailType_Message);
    EXPECT_EQ(message->m_content, "123456") << "the raw list until the final pass";
    EXPECT_FALSE(message->m_formatted);
    EXPECT_TRUE(window->calls.empty());
    // The mail module makes itself the delegate of the immediate queue, which is how it learns
    // later that the profiles have arrived and the final pass can run.
    EXPECT_EQ(PlayerInfoQueueDataManage::GetsharedInstance(PlayerInfoQueueDataManageType_Immediate)->getDelegate(),
              static_cast<PlayerInfoQueueInitDelegate*>(mailNet));
    const std::vector<SentCommand> sent = testing_support::sentCommands();
    // The id stands in both the title and the content but is asked for once: the request holds a
    // count of 1 and the single id.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name(), "4114/20");
    EXPECT_EQ(sent[0].body, testing_support::bodyOf([](CommandMessage& m) {
                  m.WriteInt(1);
                  m.WriteInt(123456);
              }));

    // The profile has to be stored before completion is signalled, because the final pass puts the
    // player's name into the texts at that moment.
    profile(123456, "Rival");
    PlayerInfoQueueDataManage::GetsharedInstance(PlayerInfoQueueDataManageType_Immediate)->PlayerInfoDataInitComplete();
    EXPECT_EQ(message->m_title, "Friend Rival");
    EXPECT_EQ(message->m_content, "Rival asks");
    EXPECT_TRUE(message->m_formatted);
    // The window is told only now, after formatting, so it does not show the raw ids.
    EXPECT_EQ(window->calls, std::vector<std::string>{"loadMesSuc"});
    EXPECT_TRUE(log->contains("--->CCPlayerMailManager::PlayerInfoQueueInitComplete"));

    window->calls.clear();
    testing_support::ShellRecorder::clear();
    push(4106, 4, [](CommandMessage& m) {
        m.WriteUByte(1);
        m.WriteUShort(1);
        messageEntry(m, 31, 0, "123456", "123456", 101);
    });
    // With the profile already known, the page is formatted as soon as it arrives. The log shows
    // the direct path, and no second profile request goes out.
    EXPECT_EQ(store->GetMessage(31)->m_content, "Rival asks");
    EXPECT_EQ(window->calls, std::vector<std::string>{"loadMesSuc"});
    EXPECT_TRUE(log->contains("--->CCPlayerMailManager::MessageLoadBack"));
    EXPECT_TRUE(sentOf(4114).empty());
}

TEST_F(MailTest, SmallAnswersTellTheWindowAndFailuresLogTheirErrorByte) {
    RecordingEmailLayer* window = openMailWindow();
    struct Case {
        unsigned short action;
        std::vector<int> bytes;
        std::vector<std::string> calls;
        const char* logged;
    };
    // The first byte is 1 for success and 0 for failure, and on failure the second byte is the
    // error that gets logged: {6, {0, 3}} gives "send mail Back:3". A failed send still calls the
    // window, with 0, while a failed delete only writes to the log.
    const Case cases[] = {
        {6, {1}, {"sendEmailSuc 1"}, nullptr},
        {6, {0, 3}, {"sendEmailSuc 0"}, "send mail Back:3"},
        {9, {1}, {"STC_DeleteAll 1"}, nullptr},
        {9, {0, 4}, {}, "Del Mail Back:4"},
        {13, {1}, {}, nullptr},
        {13, {0, 5}, {}, "make attachement claimed Back:5"},
        {18, {0, 6}, {}, "make Mail read Back:6"},
        {2, {0, 7}, {}, "get mail list Back:7"},
        {4, {0, 8}, {}, "get message list Back:8"},
        {20, {0, 9}, {}, "Get Mail Size Back:9"},
        {24, {0, 10}, {}, "Del all Mail Back:10"},
    };
    for (const Case& c : cases) {
        window->calls.clear();
        log->clear();
        push(4106, c.action, [&](CommandMessage& m) {
            for (int b : c.bytes)
                m.WriteUByte(static_cast<unsigned char>(b));
        });
        EXPECT_EQ(window->calls, c.calls) << c.action;
        if (c.logged) {
            EXPECT_TRUE(log->contains(c.logged)) << c.action << "\n" << log->dump();
        }
        // The trace line is written for each answer, whether it succeeded or failed, with both
        // numbers in hexadecimal: 4106 is 100a, and action 24 appears as 18.
        EXPECT_TRUE(log->contains("MailNetModule 指令类型 cmd =100a action = " +
                                  [&] {
                                      char hex[8];
                                      std::snprintf(hex, sizeof hex, "%x", c.action);
                                      return std::string(hex);
                                  }()))
            << c.action;
    }
    // The failed total answer and the failed list answers above must leave both totals untouched.
    EXPECT_EQ(store->GetMailSize(), 0);
    EXPECT_EQ(store->GetMessageSize(), 0);
}

TEST_F(MailTest, TheBadgeFollowsTheDeleteAllAnswerAndTheNewMailCount) {
    RecordingEmailLayer* window = openMailWindow();
    GeneralNetModule::GetsharedInstance()->IntoDealNetCommand();
    push(4106, 22, [](CommandMessage& m) { m.WriteShort(5); });
    EXPECT_EQ(badge(), "5");
    // A successful delete-all clears the badge whatever the short after the success byte holds,
    // here -1. The window gets the same call as for the ordinary delete answer.
    push(4106, 24, [](CommandMessage& m) {
        m.WriteUByte(1);
        m.WriteShort(-1);
    });
    EXPECT_EQ(store->GetNewMailSize(), 0);
    EXPECT_EQ(badge(), "");
    EXPECT_EQ(window->calls, std::vector<std::string>{"STC_DeleteAll 1"});

    GeneralLayerManager::getInstance()->closeLayer(window, true);
    mailNet->LeaveNetCommand();
    // With the mail module gone, the general module alone handles this answer, so the badge keeps
    // following new mail while the mail window is closed.
    push(4106, 22, [](CommandMessage& m) { m.WriteShort(5); });
    EXPECT_EQ(store->GetNewMailSize(), 5) << "read by the general module with the mail window closed";
    EXPECT_EQ(badge(), "5");
    // An empty body has no count to read. The old value 5 must stay, not fall to 0.
    push(4106, 22, [](CommandMessage&) {});
    EXPECT_EQ(store->GetNewMailSize(), 5) << "a short answer changes nothing";
    // A negative count is raised to 0, and at 0 the badge shows no text at all.
    store->SetNewMailSize(-3);
    EXPECT_EQ(store->GetNewMailSize(), 0);
    EXPECT_EQ(badge(), "");
}

TEST_F(MailTest, DeletesLowerTheTotalsAndTheBadgeOfUnreadRecords) {
    store->SetNewMailSize(4);
    // Mail 1 is unread and mail 2 is read. Deleting either lowers the total, but only the unread
    // one lowers the badge, from 4 to 3.
    holdMails({record(1, MailType_Mail, 0, 0), record(2, MailType_Mail, 0, 1)});
    store->SetMailSize(2);
    testing_support::ShellRecorder::clear();
    EXPECT_TRUE(store->DelMail(1, true));
    EXPECT_EQ(store->GetMailSize(), 1);
    EXPECT_EQ(badge(), "3");
    ASSERT_EQ(sentMail().size(), 1u);
    EXPECT_EQ(sentMail()[0].action, 8u);
    EXPECT_EQ(sentMail()[0].body, body([](CommandMessage& m) {
                  m.WriteUShort(1);
                  m.WriteInt(1);
              }));
    EXPECT_TRUE(store->DelMail(2, false));
    EXPECT_EQ(store->GetMailSize(), 0);
    EXPECT_EQ(store->GetNewMailSize(), 3);
    // The mail is already gone, so the delete reports false.
    EXPECT_FALSE(store->DelMail(2, true));

    // Deleting a range sends one request in the order given and reports an absent id.
    holdMessages({record(10, MailType_Message, 999, 1), record(11, MailType_Message, 999, 1),
                  record(12, MailType_Message, 999, 1)});
    store->SetMessageSize(3);
    testing_support::ShellRecorder::clear();
    // False means that some id was absent, not that nothing happened: 12 and 10 are deleted and
    // the total goes from 3 to 1. The absent 99 is left out of the request, whose count is 2.
    EXPECT_FALSE(store->DelRangeMessage({12, 99, 10}));
    ASSERT_EQ(sentMail().size(), 1u);
    EXPECT_EQ(sentMail()[0].body, body([](CommandMessage& m) {
                  m.WriteUShort(2);
                  m.WriteInt(12);
                  m.WriteInt(10);
              }));
    EXPECT_EQ(store->GetMessageSize(), 1);
    EXPECT_NE(store->GetMessage(11), nullptr);

    // Delete-all publishes the badge once per unread record, then asks the server.
    holdMails({record(20, MailType_Mail), record(21, MailType_Mail), record(22, MailType_Mail)});
    // The total of 9 is larger than the three held mails on purpose. Delete-all must bring it to
    // 0, since the server also removes the mails that were never loaded.
    store->SetMailSize(9);
    testing_support::ShellRecorder::clear();
    auto* main = dynamic_cast<ccGameMainView*>(GeneralLayerManager::getInstance()->GetUILayerByTag(100));
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(store->DelAllMail(MailType_Mail));
    EXPECT_EQ(store->GetNewMailSize(), 0);
    EXPECT_EQ(store->GetMailSize(), 0);
    EXPECT_EQ(store->GetMail(20), nullptr);
    ASSERT_EQ(sentMail().size(), 1u);
    EXPECT_EQ(sentMail()[0].action, 23u);
    EXPECT_EQ(sentMail()[0].body, body([](CommandMessage& m) { m.WriteUByte(1); }));
}

// A main screen under tag 100 that records the counts it is shown.
class RecordingMain : public ccGameMainView {
public:
    // Set up as a bare layer: the init below passes over ccGameMainView's own, so none of the real
    // main screen is built.
    ENGINE_CREATE_FUNC(RecordingMain)
    bool init() override { return engine::Layer::init(); }
    // Records the count in place of the base class handling, which keeps every value in order,
    // where the badge text would show just the last one.
    void STC_NewMail(int count) override { shown.push_back(count); }
    std::vector<int> shown;
};

TEST_F(MailTest, DeleteAllPublishesEachLowerCountBeforeAskingTheServer) {
    // The fixture's main screen is closed first, so that the recorder is the one found under tag
    // 100.
    GeneralLayerManager::getInstance()->closeLayer(GeneralLayerManager::getInstance()->GetUILayerByTag(100), true);
    RecordingMain* main = openOn<RecordingMain>(100);
    store->SetNewMailSize(3);
    holdMails({record(20, MailType_Mail), record(21, MailType_Mail, 0, 1), record(22, MailType_Mail),
               record(23, MailType_Mail)});
    testing_support::ShellRecorder::clear();
    // Setting the count to 3 above may already have reached this screen, so the list is emptied to
    // keep only what delete-all publishes.
    main->shown.clear();
    EXPECT_TRUE(store->DelAllMail(MailType_Mail));
    // Four mails are held but 21 is already read, so three steps are published: 3 - 1 = 2, then 1,
    // then 0.
    EXPECT_EQ(main->shown, (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(sentMail().size(), 1u);
    main->shown.clear();
    // No system message is held, so nothing is published, yet the request still goes out, because
    // the server may have messages that were not loaded here.
    EXPECT_TRUE(store->DelAllMail(MailType_Message));
    EXPECT_TRUE(main->shown.empty());
    ASSERT_EQ(sentMail().size(), 2u);
    EXPECT_EQ(sentMail()[1].body, body([](CommandMessage& m) { m.WriteUByte(0); }));
}

TEST_F(MailTest, ReadMarksClaimsAndFriendRequests) {
    store->SetNewMailSize(2);
    CMail* unread = record(50, MailType_Message, 999, 0);
    holdMessages({unread, record(51, MailType_Message, 999, 1)});
    testing_support::ShellRecorder::clear();
    EXPECT_TRUE(store->MakeMessageAsRead(50));
    EXPECT_EQ(store->GetNewMailSize(), 1);
    // Marking twice is allowed: it returns true and sends the request again, but the badge drops
    // just once, since the record is already read by then.
    EXPECT_TRUE(store->MakeMessageAsRead(50));
    EXPECT_EQ(store->GetNewMailSize(), 1) << "a read record leaves the badge";
    ASSERT_EQ(sentMail().size(), 2u);
    for (const SentCommand& sent : sentMail()) {
        EXPECT_EQ(sent.action, 17u);
        EXPECT_EQ(sent.body, body([](CommandMessage& m) { m.WriteInt(50); }));
    }
    EXPECT_FALSE(store->MakeMailAsRead(50)) << "not a player mail";

    // Feeding a held id keeps the held record with its mark and text.
    const std::string heldTitle = unread->m_title;
    // The incoming copy is unread. Taking it over would undo the mark made above, so the held
    // object has to win.
    holdMessages({record(50, MailType_Message, 999, 0)});
    EXPECT_EQ(store->GetMessage(50), unread);
    EXPECT_EQ(unread->m_readFlag, 1);
    EXPECT_EQ(unread->m_title, heldTitle);

    // Only system messages carry attachments.
    holdMails({record(60, MailType_Mail)});
    testing_support::ShellRecorder::clear();
    EXPECT_FALSE(store->MakeAttachmentClaimed(60));
    EXPECT_TRUE(sentMail().empty());

    CStorageDataManage* storage = hub->GetPlayStorageDataPointer();
    CMail* equipment = record(61, MailType_Message, 999, 1);
    equipment->m_attachmentId = 71234;
    equipment->m_attachmentCount = 5;
    CMail* goods = record(62, MailType_Message, 999, 1);
    goods->m_attachmentId = 20001;
    goods->m_attachmentCount = 3;
    holdMessages({equipment, goods});
    // Both starting amounts are measured first, so the checks look at the change and do not depend
    // on what the storage already holds.
    const std::size_t pieces = storage->GetEquipList().size();
    const int scrolls = storage->GetGoodCount(20001);
    testing_support::ShellRecorder::clear();
    // The claim takes effect at once: the mark and the storage change when the request is sent,
    // with no answer pushed in this test. The attachment id decides how it is stored: 71234
    // becomes one piece of equipment despite its count of 5, while 20001 is added as goods three
    // times.
    EXPECT_TRUE(store->MakeAttachmentClaimed(61));
    EXPECT_EQ(equipment->m_attachmentClaimed, 1);
    ASSERT_EQ(storage->GetEquipList().size(), pieces + 1) << "one piece whatever the count";
    EXPECT_EQ(storage->GetEquipList().back()->GetEquipID(), 71234);
    EXPECT_TRUE(store->MakeAttachmentClaimed(62));
    EXPECT_EQ(storage->GetGoodCount(20001), scrolls + 3);
    ASSERT_EQ(sentMail().size(), 2u);
    EXPECT_EQ(sentMail()[0].action, 12u);
    EXPECT_EQ(sentMail()[0].body, body([](CommandMessage& m) { m.WriteInt(61); }));

    // A friend request goes to the friend store with the player it is about; one without a sender is refused.
    CMail* request = record(63, MailType_Message, 101, 1);
    request->m_senderId = 77;
    holdMessages({request});
    testing_support::ShellRecorder::clear();
    // The answer carries the player the request is about, 77 from the sender field, and not the
    // message id 63. Refusing is written as byte 0.
    EXPECT_TRUE(store->ValidateFriend(63, false));
    const std::vector<SentCommand> answered = testing_support::sentCommands();
    ASSERT_EQ(answered.size(), 1u);
    EXPECT_EQ(answered[0].name(), "4102/15");
    EXPECT_EQ(answered[0].body, body([](CommandMessage& m) {
                  m.WriteInt(77);
                  m.WriteUByte(0);
              }));
    testing_support::ShellRecorder::clear();
    // Message 61 is held but names no sender, and 404 is not held at all. Both are refused before
    // anything is sent.
    EXPECT_FALSE(store->ValidateFriend(61, true));
    EXPECT_FALSE(store->ValidateFriend(404, true));
    EXPECT_TRUE(testing_support::sentCommands().empty());
}

TEST_F(MailTest, ClearingFreesTheRecordsAndKeepsTheCounters) {
    store->SetNewMailSize(2);
    store->SetMailSize(8);
    store->SetMessageSize(9);
    holdMails({record(1, MailType_Mail)});
    holdMessages({record(2, MailType_Message, 999)});
    store->AddToPlayerInfoList(77);
    // Clearing drops the loaded records alone. The totals and the badge count come from the server
    // and stay valid, and the list of players whose profiles are awaited stays too, so 77 is not
    // lost.
    store->ClearData();
    EXPECT_EQ(store->GetMail(1), nullptr);
    EXPECT_EQ(store->GetMessage(2), nullptr);
    EXPECT_EQ(store->GetNewMailSize(), 2);
    EXPECT_EQ(store->GetMailSize(), 8);
    EXPECT_EQ(store->GetMessageSize(), 9);
    EXPECT_EQ(store->GetPlayerInfoList(), std::vector<int>{77});
    // An id already on the list is not added again, and the false result says so.
    EXPECT_FALSE(store->AddToPlayerInfoList(77));
    profile(77, "Known");
    // Once the profile of 77 is known, the id no longer appears among those awaited.
    EXPECT_TRUE(store->GetPlayerInfoList().empty());
}

} // namespace
