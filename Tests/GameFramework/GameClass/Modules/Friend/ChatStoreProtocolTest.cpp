// The chat store (channel lists, trimming and ownership, copies, the country rule, the system-line templates) and
// the chat protocol (groups 4107 and 4118): requests by their exact bytes, answers by what they store.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Engine/Clock.h"
#include "Framework/NetworkFramework/SocketConn/SocketManage.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineImages.h"
#include "GameFramework/GameClass/Modules/Friend/CCPlayerChatNetModule.h"
#include "GameFramework/GameLayer/GameMainLayer/ChatLayer/GameChatView.h"
#include "Tests/GameFramework/GameClass/Modules/Friend/ChatFixture.h"

namespace {

using chat_testing::ChatTest;
using chat_testing::lineBody;
using testing_support::bodyOf;
using testing_support::BodyWriter;

// Feeds a chat store directly and through received packets, then checks which lists hold what.
// Store tests hand records to FeedChatData themselves; protocol tests either send through the net
// module and compare the recorded commands byte by byte, or push packets and read the lists
// afterwards. Lists 0 to 4 stand for the channel numbers used in the packets, while list 5
// combines lines of several channels, so one record can sit in two lists at once. A return of 1
// from FeedChatData passes the record to the store; on 0 it stays with the caller. Store, hub and
// command recorder are shared within a test, so table rows reset what an earlier row could
// disturb.
std::string colour(const engine::Color3B& c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

// Each of the 200 records goes into two lists, so a trim of one list must leave the record alive
// for the other. The lists are then trimmed one after the other, and the order of the checks
// follows the lifetime of the first twenty records: readable after the first trim, gone after the
// second.
TEST_F(ChatTest, AFullChannelDropsItsTwentyOldestAndSharedRecordsLiveWhileAListHoldsThem) {
    std::vector<ChatData*> firsts;
    for (int i = 0; i < 200; ++i) {
        ChatData* data = line(0, 7, std::to_string(i));
        EXPECT_EQ(store->FeedChatData(data, 5), 1);
        EXPECT_EQ(store->FeedChatData(data, 0), 1);
        // The raw pointers of the lines a trim will drop are kept here, to ask later whether the
        // store still has them.
        if (i < 20) firsts.push_back(data);
    }
    // A line only in channel 0 trims channel 0; the first twenty stay alive in list 5.
    EXPECT_EQ(store->FeedChatData(line(0, 7, "new"), 0), 1);
    // The full list loses twenty lines and gains the new one: 200 - 20 + 1 = 181, so "20" becomes
    // the oldest text.
    EXPECT_EQ(store->GetChatDataSize(0), 181);
    EXPECT_EQ(texts(0).front(), "20");
    EXPECT_EQ(texts(0).back(), "new");
    EXPECT_EQ(store->GetChatDataSize(5), 200);
    EXPECT_EQ(firsts[0]->chatText, "0"); // still held by list 5: the sanitizer catches a use after free
    // List 5 is trimmed on its own; the records no list holds are freed once (the leak checker sees the rest).
    EXPECT_EQ(store->FeedChatData(line(0, 7, "five"), 5), 1);
    // The same sum as for channel 0. With both lists trimmed, no list refers to the first twenty
    // records any more.
    EXPECT_EQ(store->GetChatDataSize(5), 181);
    // The record has been freed by now, so its pointer may be passed for comparison but not
    // followed. The read of chatText above has to stay ahead of the second trim.
    EXPECT_FALSE(store->Holds(firsts[0]));
    EXPECT_EQ(texts(5).front(), "20");
}

// With 150 lines stored, a request for 50 from position 140 yields the ten that exist, 140 to 149,
// and still returns 1. A shortened copy is a success; only a request that finds nothing to copy
// returns 0.
TEST_F(ChatTest, CopiesSkipTheStartAndStopAtTheEnd) {
    for (int i = 0; i < 150; ++i)
        store->FeedChatData(line(2, 7, std::to_string(i)), 2);
    std::vector<ChatData*> out;
    EXPECT_EQ(store->GetChatData(140, 50, out, 2), 1);
    ASSERT_EQ(out.size(), 10u);
    EXPECT_EQ(out.front()->chatText, "140");
    EXPECT_EQ(out.back()->chatText, "149");
    std::vector<ChatData*> none;
    // Three ways to find nothing: a start past the end, a channel without lines, and a negative
    // start. Each returns 0 and adds nothing to the vector, which is why one vector serves all
    // three.
    EXPECT_EQ(store->GetChatData(200, 5, none, 2), 0);
    EXPECT_EQ(store->GetChatData(0, 5, none, 3), 0);
    EXPECT_EQ(store->GetChatData(-1, 5, none, 2), 0);
    EXPECT_TRUE(none.empty());
    std::vector<ChatData*> last;
    // The newest lines come back oldest first, so the last three of 0 to 149 are 147, 148 and 149,
    // and the front is "147".
    EXPECT_EQ(store->GetLastestChatData(3, last, 2), 1);
    ASSERT_EQ(last.size(), 3u);
    EXPECT_EQ(last.front()->chatText, "147");
    EXPECT_EQ(store->GetPlayerName(7), "p7");
    // Id 8 has sent no line here, and an unknown sender gives an empty name instead of an error.
    EXPECT_EQ(store->GetPlayerName(8), "");
}

// A line for channel 1 is compared with the country of the player's own profile. Without a profile
// there is no country to match, so even a line of country 2 is refused until ownProfile sets one.
TEST_F(ChatTest, ACountryLineIsKeptOnlyForTheOwnCountry) {
    ChatData* early = line(1, 7, "no profile");
    early->country = 2;
    EXPECT_EQ(store->FeedChatData(early, 1), 0);
    // FeedChatData returned 0, so the store did not take the record and the test must free it. The
    // accepted line below is not deleted, because it belongs to the store.
    delete early;
    ownProfile(2, "Me");
    ChatData* other = line(1, 7, "other");
    other->country = 3;
    EXPECT_EQ(store->FeedChatData(other, 1), 0);
    delete other;
    ChatData* own = line(1, 7, "own");
    own->country = 2;
    EXPECT_EQ(store->FeedChatData(own, 1), 1);
    EXPECT_EQ(texts(1), std::vector<std::string>{"own"});
}

// Covers how the message type picks a template and how the comma or bar parts of the text are put
// into it. Type 100 with "Ann,21011" keeps the name and turns the id into a link with the item's
// colour and name. The generic rule fills slots in order: in type 300 "a,<b>,c" has two slots, so
// the third value is dropped, while for type 111 missing values leave their "%s" standing.
TEST_F(ChatTest, SystemLinesFillTheirTemplatesWithEncodedValues) {
    LocalDataManage* local = LocalDataManage::GetIntance();
    // Colours and names are looked up from the local data, so the expected texts follow those
    // tables instead of repeating their contents.
    const engine::Color3B gem = GetEquipNameColor(21011);
    const engine::Color3B beast = GetPetNameColor(40001);
    const std::string gemName = local->GetGoodsName(21011);
    const std::string gemColour = colour(gem);
    const std::string beastColour = colour(beast);
    // In each row, filled says whether a template was applied. Where it is false the text must
    // come through unchanged, markup included, so templateFilled is what tells encoded text from
    // raw text.
    const struct Case {
        int type;
        const char* text;
        std::string expected;
        bool filled;
    } cases[] = {
        {100, "Ann,21011", "Ann got <a onclick='ShowInfo(21011)'>[" + gemColour + "]" + gemName + "</a>", true},
        {100, "a<b,21011", "a&lt;b got <a onclick='ShowInfo(21011)'>[" + gemColour + "]" + gemName + "</a>", true},
        {106, "x,y,21011,21011", "x,y," + gemName + ",21011|" + gemColour + "|" + gemName, true},
        {111, "77|Lord|40001,3,1",
         "77|Lord|<a onclick='ShowPetInfo(\"40001,3,1\")'>" + beastColour + "</a>" + local->GetPetName(40001), true},
        // The quoted list stands in a quoted attribute: its quote marks and "&" leave neither.
        {111, "77|Lo<rd|40001,\"3\\'&", "77|Lo&lt;rd|<a onclick='ShowPetInfo(\"40001,\\x223\\\\\\x27\\x26\")'>" +
                                              beastColour + "</a>" + local->GetPetName(40001),
         true},
        // Two bar parts: the generic rule splits at commas.
        {111, "77|Lord,x", "77|Lord|x|<a onclick='ShowPetInfo(%s)'>%s,%s,%s</a>%s", true},
        {300, "a,<b>,c", "[a][&lt;b&gt;]", true},
        // Quote marks and "&" of a value are entities; a value holding "%s" does not take the next value.
        {300, "x' onclick='y,\"&amp;", "[x&#39; onclick=&#39;y][&quot;&amp;amp;]", true},
        {300, "a%sb,c", "[a%sb][c]", true},
        {300, "%s%s,%s,z", "[%s%s][%s]", true},
        // Types of 1000 and more take the generic rule, without a template nothing.
        {1000, "a,b", "a,b", false},
        {0, "<script>x</script>", "<script>x</script>", false},
        {-4, "a,b", "a,b", false},
        {999, "<script>y</script>", "<script>y</script>", false},
    };
    for (const Case& c : cases) {
        ChatData* data = line(4, 0, c.text);
        // The type has to be set before feeding, since FeedChatData rewrites chatText in the
        // record itself while storing it. The record can still be read afterwards because the rows
        // stay far below the 200 lines at which a list is trimmed.
        data->messageType = c.type;
        EXPECT_EQ(store->FeedChatData(data, 4), 1);
        EXPECT_EQ(data->chatText, c.expected) << c.type << " " << c.text;
        EXPECT_EQ(data->templateFilled, c.filled) << c.type << " " << c.text;
    }
    // FeedChatData adds to the list it is given and no other; putting a line into the combined
    // list as well takes a second call with 5.
    EXPECT_EQ(store->GetChatDataSize(5), 0);
}

// The count goes from 0 without a file to 1 with the packaged one, then to 3 once a writable copy
// exists. A result of 4 would mean the two were added together, and 1 that the packaged file still
// won.
TEST_F(ChatTest, TheRecentPartnersAreCountedFromTheWritableCopyFirst) {
    EXPECT_EQ(store->GetRecentChatCount(), 0);
    assets->write("LocalPlist_General/RecentChatID.plist", testing_support::GameAssets::texts({{"1", "a"}}));
    EXPECT_EQ(store->GetRecentChatCount(), 1);
    assets->writeWritable("LocalPlist_General/RecentChatID.plist",
                          testing_support::GameAssets::texts({{"1", "a"}, {"2", "b"}, {"3", "c"}}));
    EXPECT_EQ(store->GetRecentChatCount(), 3);
}

// --- protocol ---

class ChatProtocol : public ChatTest {
protected:
    void SetUp() override {
        ChatTest::SetUp();
        net = CCPlayerChatNetModule::GetsharedInstance();
        // Done last, so commands recorded during the base set-up cannot count as requests of the
        // test.
        testing_support::ShellRecorder::clear();
    }
    CCPlayerChatNetModule* net = nullptr;
};

TEST_F(ChatProtocol, RequestsCarryTheOwnProfileByExactBytes) {
    const std::string longName(70, 'n');
    // A cmd of 0 means that no request may go out. The id 9 is passed on every channel but is
    // written for the private one alone. The share row carries sender 0 and an empty name, with
    // the message type 111 as its last field.
    struct Case {
        const char* what;
        bool profile;
        std::function<void()> send;
        unsigned cmd;
        BodyWriter body;
    } cases[] = {
        {"world", true, [&] { net->SendChat_content_receiver(0, "hi", 9); }, 4107,
         [](CommandMessage& m) { m.WriteUByte(0); m.WriteInt(kPlayer); m.WriteString("Me"); m.WriteString("hi"); m.WriteShort(3); }},
        {"country", true, [&] { net->SendChat_content_receiver(1, "hi", 9); }, 4107,
         [](CommandMessage& m) { m.WriteUByte(1); m.WriteInt(kPlayer); m.WriteString("Me"); m.WriteString("hi"); m.WriteUByte(2); }},
        {"private", true, [&] { net->SendChat_content_receiver(3, "hi", 9); }, 4107,
         [](CommandMessage& m) { m.WriteUByte(3); m.WriteInt(kPlayer); m.WriteString("Me"); m.WriteString("hi"); m.WriteInt(9); m.WriteShort(3); }},
        {"share", true, [&] { store->SendSystemMessage("1|2|3", 111); }, 4107,
         [](CommandMessage& m) { m.WriteUByte(4); m.WriteInt(0); m.WriteString(""); m.WriteString("1|2|3"); m.WriteInt(111); }},
        {"alliance", true, [&] { net->SendUnionChat_content(9, "hi"); }, 4118,
         [](CommandMessage& m) { m.WriteInt(kPlayer); m.WriteString("Me"); m.WriteInt(9); m.WriteString("hi"); m.WriteShort(3); }},
        {"world without a profile", false, [&] { net->SendWorldChat("hi"); }, 4107,
         [](CommandMessage& m) { m.WriteUByte(0); m.WriteInt(kPlayer); m.WriteString(""); m.WriteString("hi"); m.WriteShort(0); }},
        {"country without a profile", false, [&] { net->SendCountryChat("hi"); }, 4107,
         [](CommandMessage& m) { m.WriteUByte(1); m.WriteInt(kPlayer); m.WriteString(""); m.WriteString("hi"); m.WriteUByte(0); }},
        {"no request on the system channel", true, [&] { net->SendChat_content_receiver(4, "hi", 9); }, 0, {}},
    };
    for (const Case& c : cases) {
        // Removes the profile of the previous row, without which the rows that expect an empty
        // name and zeros would still find "Me".
        hub->GetPlayerInfoDataPointer()->DeleteAll();
        if (c.profile) ownProfile(2, "Me", 450, 1);
        // Cleared after the profile is set and right before sending, so the recorder holds what
        // this row's call sends.
        testing_support::ShellRecorder::clear();
        c.send();
        const auto sent = testing_support::sentCommands();
        if (c.cmd == 0) {
            EXPECT_TRUE(sent.empty()) << c.what;
            continue;
        }
        // Stops the test on any other number, because the checks below read element 0.
        ASSERT_EQ(sent.size(), 1u) << c.what;
        EXPECT_EQ(sent[0].cmd, c.cmd) << c.what;
        EXPECT_EQ(sent[0].action, 1u) << c.what;
        EXPECT_EQ(sent[0].target, static_cast<unsigned>(kPlayer)) << c.what;
        EXPECT_EQ(sent[0].body, bodyOf(c.body)) << c.what;
    }
}

TEST_F(ChatProtocol, NamesAreCutTo63BytesOnACharacterBoundaryAndTheBadgeNeedsTheShownFlag) {
    // The name has 62 + 3 = 65 bytes. A plain cut at 63 would keep one byte of the last character,
    // so the cut moves back to 62.
    std::string name(62, 'n');
    name += "城"; // three bytes across the cut
    // The same 450 gave a trailing short of 3 in the request table, where the last argument was 1.
    // With 0 here the request must end in 0.
    ownProfile(2, name, 450, 0);
    net->SendWorldChat("hi");
    const auto sent = testing_support::sentCommands();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body, bodyOf([](CommandMessage& m) {
        m.WriteUByte(0);
        m.WriteInt(kPlayer);
        m.WriteString(std::string(62, 'n').c_str());
        m.WriteString("hi");
        m.WriteShort(0);
    }));
}

// A received sender's name is kept in 63 bytes, cut only between characters, on the lines of a channel and on the
// alliance pushes alike.
TEST_F(ChatProtocol, AReceivedSenderNameIsCutTo63BytesOnACharacterBoundary) {
    const std::string city = "城";
    // The rows surround the limit: 61 + 3 = 64 bytes is one too many and loses the whole
    // character, while 60 + 3 = 63 fits exactly and keeps it.
    const struct {
        const char* what;
        std::string sent;
        std::string kept;
    } names[] = {
        {"a character across the cut", std::string(62, 'n') + city, std::string(62, 'n')},
        {"a character ending past the cut", std::string(61, 'n') + city, std::string(61, 'n')},
        {"a character ending at the cut", std::string(60, 'n') + city, std::string(60, 'n') + city},
        {"63 bytes", std::string(63, 'n'), std::string(63, 'n')},
        {"64 bytes", std::string(64, 'n'), std::string(63, 'n')},
    };
    ownProfile(2, "Me");
    for (const auto& c : names) {
        SCOPED_TRACE(c.what);
        // Empties the lists so that position 0 below is the line of this row.
        store->ClearData();
        push(4107, 2, lineBody(0, 7, c.sent.c_str(), "world", 2));
        push(4107, 3, [&](CommandMessage& m) {
            m.WriteUInt(7);
            m.WriteString(c.sent.c_str());
            m.WriteUInt(12345);
            m.WriteString("ally");
            m.WriteShort(5);
        });
        for (int channel : {0, 2}) {
            std::vector<ChatData*> lines;
            ASSERT_EQ(store->GetChatData(0, 1, lines, channel), 1) << channel;
            EXPECT_EQ(std::string(lines[0]->senderName), c.kept) << channel;
        }
    }
}

// Follows five packets into the lists. The combined list gets the world, private and both country
// lines, but not the system line; the line from country 3 reaches it although channel 1 refuses
// it. The number after the text is read by channel: 2 is a badge level for the world line and a
// country for the country line, and 100 is a message type for the system line.
TEST_F(ChatProtocol, LinesOfEitherGroupGoIntoTheCombinedListAndTheirOwn) {
    ownProfile(2, "Me");
    push(4107, 2, lineBody(0, 7, "Ann", "world", 2));
    push(4118, 2, lineBody(3, 8, "Bob", "private", 4, kPlayer));
    push(4107, 2, lineBody(1, 9, "Cy", "same country", 2));
    push(4107, 2, lineBody(1, 9, "Cy", "other country", 3));
    push(4107, 2, lineBody(4, 0, "", "Ann,21011", 100));
    EXPECT_EQ(texts(5), (std::vector<std::string>{"world", "private", "same country", "other country"}));
    EXPECT_EQ(texts(0), std::vector<std::string>{"world"});
    EXPECT_EQ(texts(1), std::vector<std::string>{"same country"});
    ASSERT_EQ(store->GetChatDataSize(3), 1);
    ASSERT_EQ(store->GetChatDataSize(4), 1);
    std::vector<ChatData*> lines;
    // GetChatData appends, so the three calls fill one vector in this order: private, world,
    // system.
    store->GetChatData(0, 1, lines, 3);
    store->GetChatData(0, 1, lines, 0);
    store->GetChatData(0, 1, lines, 4);
    EXPECT_EQ(lines[0]->receiverId, static_cast<unsigned>(kPlayer));
    EXPECT_EQ(lines[0]->vipLevel, 4);
    EXPECT_STREQ(lines[0]->senderName, "Bob");
    EXPECT_EQ(lines[0]->timeText, "2024-01-02 03:04:05");
    EXPECT_EQ(lines[1]->vipLevel, 2);
    EXPECT_EQ(lines[2]->messageType, 100);
    EXPECT_TRUE(lines[2]->templateFilled);
    // Only the stored lines reach the page: the other country's line is not shown live.
    const std::string page = GameChatView::GetsharedInstance()->GetHtml();
    EXPECT_NE(page.find("same country"), std::string::npos);
    EXPECT_EQ(page.find("other country"), std::string::npos);
}

// This push has no channel byte and no time, so the receiver sets the channel to 2 itself and
// leaves timeText empty. Both groups must treat the same bytes alike.
TEST_F(ChatProtocol, AlliancePushesOfEitherGroupGoIntoTheAllianceListOnly) {
    const BodyWriter push3 = [](CommandMessage& m) {
        m.WriteUInt(7);
        m.WriteString("Ann");
        m.WriteUInt(12345);
        m.WriteString("ally");
        m.WriteShort(5);
    };
    push(4107, 3, push3);
    push(4118, 3, push3);
    EXPECT_EQ(texts(2), (std::vector<std::string>{"ally", "ally"}));
    EXPECT_EQ(store->GetChatDataSize(5), 0);
    std::vector<ChatData*> lines;
    store->GetChatData(0, 1, lines, 2);
    EXPECT_EQ(lines[0]->timeText, "");
    EXPECT_EQ(lines[0]->vipLevel, 5);
    EXPECT_EQ(lines[0]->chatType, 2);
}

// A busy world channel: three lines a second for ten minutes, from the shell's socket. The queue stays short and
// the last line is stored within two seconds of its arrival.
TEST_F(ChatProtocol, ABusyWorldChannelIsKeptUpWith) {
    ownProfile(2, "Me");
    SocketManage* sockets = SocketManage::Instance();
    // Two frames of 1/6 s pass per line, which makes three lines a second, and 1800 lines fill the
    // 600 seconds.
    constexpr int kLines = 3 * 600;
    constexpr double kFrame = 1.0 / 6; // two frames between lines
    const engine::Clock& clock = engine::Clock::shared();
    int mostWaiting = 0;
    double arrived = 0;
    for (int i = 1; i <= kLines; ++i) {
        deliver(4107, 2, lineBody(0, 7, "Ann", ("line " + std::to_string(i)).c_str(), 2));
        // Overwritten in each round, so after the loop it holds the arrival time of the last line.
        arrived = clock.now();
        for (int frame = 0; frame < 2; ++frame) {
            driver->frame(kFrame);
            mostWaiting = std::max(mostWaiting, sockets->cmdVectorSize());
        }
    }
    // A limit on the peak reveals a reader that is slightly too slow: handling two of three lines
    // a second would leave about 600 waiting at the end.
    EXPECT_LT(mostWaiting, 10);
    const std::string last = "line " + std::to_string(kLines);
    // Compares the newest text and not a count, because the channel is trimmed many times during
    // the run. The empty check guards the call to back().
    const auto stored = [&] { return !texts(0).empty() && texts(0).back() == last; };
    // The time limit ends the wait when the line does not arrive, so the test fails instead of
    // looping on.
    while (!stored() && clock.now() - arrived < 2)
        driver->frame(kFrame);
    EXPECT_TRUE(stored()) << sockets->cmdVectorSize() << " commands wait";
    // Needed besides the loop condition: the last frame may start just before two seconds have
    // passed and store the line after them.
    EXPECT_LE(clock.now() - arrived, 2.0);
}

// None of these packets may store a line. Channel 5 is a list of the store but not a channel a
// packet may name. Rows with a null text check the lists alone, as the packet belongs to another
// action or group.
TEST_F(ChatProtocol, RefusedShortAndUnknownLinesAreLoggedAndDropped) {
    const struct Case {
        const char* what;
        unsigned short cmd, action;
        BodyWriter body;
        const char* logged;
    } cases[] = {
        {"refused", 4107, 2, [](CommandMessage& m) { m.WriteUByte(0); m.WriteUByte(6); }, "result 0 code 6"},
        {"channel 5", 4107, 2, lineBody(5, 7, "Ann", "x", 0), "channel 5"},
        {"channel 200", 4118, 2, lineBody(200, 7, "Ann", "x", 0), "channel 200"},
        {"cut short", 4107, 2, [](CommandMessage& m) { m.WriteUByte(1); m.WriteUByte(0); m.WriteUInt(7); m.WriteUShort(40); }, "cut short"},
        {"alliance cut short", 4118, 3, [](CommandMessage& m) { m.WriteUInt(7); }, "cut short"},
        {"other action", 4107, 1, lineBody(0, 7, "Ann", "x", 0), nullptr},
        {"other group", 4106, 2, lineBody(0, 7, "Ann", "x", 0), nullptr},
    };
    for (const Case& c : cases) {
        // Two rows expect "cut short", so the log is emptied to make each of them produce its own
        // entry.
        log->clear();
        push(c.cmd, c.action, c.body);
        // All six lists are checked, the combined one included. Nothing is cleared between rows,
        // so a line stored by mistake would also fail the rows after it.
        for (int channel = 0; channel <= 5; ++channel)
            EXPECT_EQ(store->GetChatDataSize(channel), 0) << c.what << " " << channel;
        if (c.logged) {
            EXPECT_TRUE(log->contains(c.logged)) << c.what;
        }
    }
}

} // namespace
