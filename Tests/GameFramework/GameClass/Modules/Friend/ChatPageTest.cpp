// The chat page handed to the recording shell: the first page, rows by their exact text, channel switches, the
// player's own lines (stored, shown, sent by their bytes), private lines switching the page, texts of others shown
// as characters, and the page of a long session, which keeps the rows of the newest 200 lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Array.h"
#include "Engine/Director.h"
#include "Engine/Scene.h"
#include "GameFramework/GameClass/GamePlayer/CGamePlayer.h"
#include "GameFramework/GameClass/Modules/Login/LoginNetModule.h"
#include "GameFramework/GameClass/Modules/Alliance/CAllianceInfoDataManage.h"
#include "GameFramework/GameClass/Modules/Friend/CFriendInfoDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/ChatLayer/ChatTipLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/ChatLayer/GameChatView.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupItemView.h"
#include "Platform/Android/JniHelper.h"
#include "Tests/GameFramework/GameClass/Modules/Friend/ChatFixture.h"

namespace {

using testing_support::bodyOf;

// Fixture of the tests below: it adds a fresh chat window to the chat fixture, and helpers that
// read back what the shell was handed. Tests compare whole recorded calls, so a missing space or a
// second page is a failure too.
class ChatPage : public chat_testing::ChatTest {
protected:
    // The base fixture is set up first. The recorder is cleared last, so that whatever making the
    // window handed to the shell is not counted by pages().
    void SetUp() override {
        ChatTest::SetUp();
        // The window is a singleton. Without this, a window left by an earlier test would bring
        // its channel and rows into this one.
        GameChatView::DestroyInstance();
        view = GameChatView::GetsharedInstance();
        testing_support::ShellRecorder::clear();
    }
    // Picks the page calls out of all recorded ones, in the order they were made. Each entry is
    // the whole call with its argument, as page() builds it.
    static std::vector<std::string> pages() {
        std::vector<std::string> out;
        // rfind with position 0 tries the match at the start of the line only, so this is a prefix
        // test.
        for (const std::string& l : testing_support::ShellRecorder::lines())
            if (l.rfind("loadChatHTMLString(", 0) == 0) out.push_back(l);
        return out;
    }
    // The recorded call that hands the shell a page with just these rows. page("") is therefore
    // the call for an empty page.
    static std::string page(const std::string& rows) {
        return "loadChatHTMLString(\"" + std::string(GameChatView::kHead) + rows + GameChatView::kTail + "\")";
    }
    // Cuts the head and tail off a page by their lengths. It does not compare their text; tests
    // that care about it compare against kHead and kTail themselves.
    static std::string rowsOf(const std::string& html) {
        const std::string head = GameChatView::kHead, tail = GameChatView::kTail;
        // The sizes are unsigned: for a shorter string the subtraction below would wrap around,
        // and substr throws when its start lies past the end. The marker gives a readable mismatch
        // instead.
        if (html.size() < head.size() + tail.size()) return "(no page)";
        return html.substr(head.size(), html.size() - head.size() - tail.size());
    }
    static std::vector<std::string> sentNames() { return testing_support::sentCommandNames(); }
    // A line of another player as the protocol stores and shows it.
    void arrive(ChatData* data) {
        // A line of another channel goes into the list of channel 5, the all page, before its own
        // list; a system line (4) is fed once. Only the result of feeding its own channel decides
        // whether the line is shown.
        if (data->chatType != 4) store->FeedChatData(data, 5);
        if (store->FeedChatData(data, data->chatType)) store->ShowNewMessage(data);
    }
    // Not owned: it points to the singleton, so it dangles after DestroyInstance() or
    // LeaveGameView() until a test fetches the window again.
    GameChatView* view = nullptr;
};

const char* const kLabelTail = "</span></td></tr>";

// The tail is spelled out here instead of taken from kTail, so this test also notices a change of
// that constant.
TEST_F(ChatPage, TheFirstPageIsHeadAndTailAndTheShownChannelIsNotRebuilt) {
    EXPECT_EQ(view->GetHtml(), std::string(GameChatView::kHead) + "</table></body>");
    EXPECT_EQ(std::string(GameChatView::kHead).substr(0, 29), "<head><style type=text/css>bo");
    // A fresh window already shows channel 5, so selecting it again must hand the shell no page.
    // Tests that need a rebuild go to another channel and back for this reason.
    view->SelectChatType(5);
    EXPECT_TRUE(pages().empty());
    view->SelectChatType(9); // no such channel
    EXPECT_EQ(view->GetCurrentChatType(), 5);
    EXPECT_TRUE(pages().empty());
}

// One sent line followed to its three ends: the store's lists 5 and 0, the page, and the command
// to the server. The text is encoded for the page only; the command carries "a<b" as typed.
TEST_F(ChatPage, AWorldLineOnTheAllPageIsStoredShownEncodedAndSent) {
    // With the two extra arguments the profile yields 3 in two places: the image vip_v3.png in the
    // row and the short at the end of the command. The own profile made without them gives a row
    // with no image and a short of 0.
    ownProfile(2, "Me", 450, 1);
    view->SendOneMessage("a<b", 0);
    EXPECT_EQ(store->GetChatDataSize(5), 1);
    EXPECT_EQ(store->GetChatDataSize(0), 1);
    // The player's own name is an anchor without href or onclick, unlike the names of other
    // players.
    const std::string row = "<tr><td align=left valign=top><span class=LABEL1>[世界]</span><span class=STYLE1><a "
                            ">Me</a><img width=23 height=12 "
                            "src='file:///android_asset/Image_General/vipimg/vip_v3.png'/>:</span><span "
                            "class=STYLE2>a&lt;b</span></td></tr>";
    // One page, though the line is stored in two lists: storing and showing are separate steps.
    EXPECT_EQ(pages(), std::vector<std::string>{page(row)});
    const auto sent = testing_support::sentCommands();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name(), "4107/1");
    // The expected body is written with the same writers as a real message, so the order and the
    // width of the fields are checked along with their values.
    EXPECT_EQ(sent[0].body, bodyOf([](CommandMessage& m) {
        m.WriteUByte(0);
        m.WriteInt(kPlayer);
        m.WriteString("Me");
        m.WriteString("a<b");
        m.WriteShort(3);
    }));
}

TEST_F(ChatPage, PrivateWithoutPartnerAndAllianceWithoutAllianceStoreAndSendNothing) {
    // Channel 3 is chosen without a partner. The page of the switch itself is cleared away, so the
    // check after the send covers the send alone.
    view->SelectChatType(3);
    testing_support::ShellRecorder::clear();
    view->SendOneMessage("x", 0);
    // The whole recording is checked and not just pages(): a private line without a partner causes
    // no call to the shell of any kind.
    EXPECT_TRUE(testing_support::ShellRecorder::lines().empty());
    view->SelectChatType(2);
    testing_support::ShellRecorder::clear();
    view->SendOneMessage("x", 0);
    // This notice takes the place of the whole page: it is handed over without head and tail, so
    // page() cannot build it.
    EXPECT_EQ(pages(), std::vector<std::string>{"loadChatHTMLString(\"<font color='blue' size='4'>"
                                                "您还没有加入联盟,请先加入</font>\")"});
    // Just command 4118, which carries alliance lines, is ruled out here; the test does not demand
    // that nothing else was sent.
    for (const auto& sent : testing_support::sentCommands())
        EXPECT_NE(sent.cmd, 4118u);
    EXPECT_EQ(store->GetChatDataSize(2), 0);
    // The answer gives the player alliance 9. The same send now passes, and the 9 turns up as the
    // third field of the command.
    CAllianceInfoDataManage::GetIntance()->SSendAIDBack(1, 0, kPlayer, 9);
    testing_support::ShellRecorder::clear();
    view->SendOneMessage("ally", 0);
    const auto sent = testing_support::sentCommands();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body, bodyOf([](CommandMessage& m) {
        m.WriteInt(kPlayer);
        m.WriteString("");
        m.WriteInt(9);
        m.WriteString("ally");
        m.WriteShort(0);
    }));
}

TEST_F(ChatPage, SystemTextsNoTemplateFilledAreShownAsCharacters) {
    // Two message types that have no template. Their text is shown as it came, so it must be
    // encoded or the script tag would become part of the page.
    for (int type : {0, 999}) {
        ChatData* data = line(4, 0, "<script>x</script>");
        data->messageType = type;
        store->FeedChatData(data, 4);
        store->ShowNewMessage(data);
    }
    // Type 101 has a template: the text is split at the comma, and "Ann,21011" becomes "Ann shares
    // 21011" under the share label.
    ChatData* share = line(4, 0, "Ann,21011");
    share->messageType = 101;
    store->FeedChatData(share, 4);
    store->ShowNewMessage(share);
    // substr(7) drops the leading "</span>" of the constant and leaves "</td></tr>". A system row
    // puts its text straight into the cell, so there is no second span to close.
    const std::string encoded = "<tr class='message8'><td align=left valign=top><span class=LABEL8>[系统]</span>"
                                "&lt;script&gt;x&lt;/script&gt;" + std::string(kLabelTail).substr(7);
    const std::string html = view->GetHtml();
    EXPECT_EQ(html.find("<script>x"), std::string::npos);
    EXPECT_NE(html.find(encoded), std::string::npos);
    EXPECT_NE(html.find("<tr class='message9'><td align=left valign=top><span class=LABEL9>[分享]</span>Ann shares "
                        "21011</td></tr>"),
              std::string::npos);
}

// A private line to the player pulls the window to channel 3 and makes its writer the partner.
// Starting from channel 0 shows that the switch comes from the line and not from an earlier
// selection.
TEST_F(ChatPage, APrivateLineOnTheWorldPageSwitchesToPrivateWithTheWriter) {
    view->SelectChatType(0);
    testing_support::ShellRecorder::clear();
    profile(8, "Bob");
    ChatData* data = line(3, 8, "psst");
    // The receiver is what makes this a line to the player, shown with "Said to me:" after the
    // writer's name.
    data->receiverId = kPlayer;
    store->FeedChatData(data, 5);
    store->FeedChatData(data, 3);
    store->ShowNewMessage(data);
    EXPECT_EQ(view->GetCurrentChatType(), 3);
    EXPECT_EQ(view->GetPrivateTargetId(), 8);
    const std::string row = "<tr><td align=left valign=top><span class=LABEL6>[私聊]</span><span class=STYLE1><a "
                            "href='javascript:void(0);' onclick='r(event,8);'>Bob</a>Said to me:</span><span "
                            "class=STYLE2>psst</span></td></tr>";
    // The order counts as well: the shell gets the private page first and is then told to change
    // to private, and there is no second page for the switch.
    const std::vector<std::string> lines = testing_support::ShellRecorder::lines();
    EXPECT_EQ(lines, (std::vector<std::string>{page(row), "changeToPrivate()"}));
}

TEST_F(ChatPage, AnAlliancePushOnTheAllPageIsAppendedLiveAndGoneAfterARebuild) {
    ChatData* data = line(2, 7, "ally");
    // The line is fed to list 2 but not to list 5. Showing it appends it to the open all page,
    // while a rebuild reads list 5 and cannot find it.
    store->FeedChatData(data, 2);
    store->ShowNewMessage(data);
    const std::string row = "<tr><td align=left valign=top><span class=LABEL4 >[联盟]</span><span class=STYLE1><a "
                            "href='javascript:void(0);' onclick='r(event,7);'>p7</a>:</span><span "
                            "class=STYLE2>ally</span></td></tr>";
    EXPECT_EQ(view->GetHtml(), std::string(GameChatView::kHead) + row + GameChatView::kTail);
    // Away and back, since selecting the channel already shown rebuilds nothing.
    view->SelectChatType(0);
    view->SelectChatType(5);
    EXPECT_EQ(view->GetHtml(), std::string(GameChatView::kHead) + GameChatView::kTail);
    // Leaving destroys the window; the store keeps its history and the fresh page is empty on channel 5.
    GameChatView::DestroyInstance();
    EXPECT_EQ(GameChatView::GetsharedInstance()->GetCurrentChatType(), 5);
    EXPECT_EQ(GameChatView::GetsharedInstance()->GetHtml(), std::string(GameChatView::kHead) + GameChatView::kTail);
    EXPECT_EQ(store->GetChatDataSize(2), 1);
}

// The row of another player's world line on the all page, around its text.
std::string worldRow(unsigned int id, const std::string& name, const std::string& text) {
    // Name and text are put in as given, so a caller passes them already encoded: for "<b>" it
    // passes "&lt;b&gt;". The space in "LABEL1 >" belongs to the row; the player's own world row
    // has none there.
    return "<tr><td align=left valign=top><span class=LABEL1 >[世界]</span><span class=STYLE1><a "
           "href='javascript:void(0);' onclick='r(event," +
           std::to_string(id) + ");'>" + name + "</a>:</span><span class=STYLE2>" + text + "</span></td></tr>";
}

// Texts from the server and the shell that hold printf conversions are shown as they are, on every row that
// formats one: system lines with and without a template, others' lines and names on the world, alliance and
// private channels, and the player's own line from the shell, which is also sent as it is.
TEST_F(ChatPage, TextsHoldingConversionsAreShownAsTheyAre) {
    const std::string system = "<tr class='message8'><td align=left valign=top><span class=LABEL8>[系统]</span>";
    const auto allianceRow = [](const std::string& name, const std::string& text) {
        return "<tr><td align=left valign=top><span class=LABEL4 >[联盟]</span><span class=STYLE1><a "
               "href='javascript:void(0);' onclick='r(event,7);'>" +
               name + "</a>:</span><span class=STYLE2>" + text + "</span></td></tr>";
    };
    const auto privateRow = [](const std::string& name, const std::string& text) {
        return "<tr><td align=left valign=top><span class=LABEL6>[私聊]</span><span class=STYLE1><a "
               "href='javascript:void(0);' onclick='r(event,8);'>" +
               name + "</a>Said to me:</span><span class=STYLE2>" + text + "</span></td></tr>";
    };
    // Each place pairs a way for a text to come in, by a server push or from the shell, with the
    // row it must become. The last one reads `view` at the time of the call, so it uses the window
    // remade for that round.
    const struct {
        const char* place;
        std::function<void(const std::string&)> arrive;
        std::function<std::string(const std::string&)> row;
    } places[] = {
        {"a system line", [&](const std::string& t) { push(4107, 2, chat_testing::lineBody(4, 0, "", t.c_str(), 0)); },
         [&](const std::string& t) { return system + t + "</td></tr>"; }},
        {"a system template's value",
         [&](const std::string& t) { push(4107, 2, chat_testing::lineBody(4, 0, "", (t + ",x").c_str(), 300)); },
         [&](const std::string& t) { return system + "[" + t + "][x]</td></tr>"; }},
        {"a world line",
         [&](const std::string& t) { push(4107, 2, chat_testing::lineBody(0, 7, "Ann", t.c_str(), 0)); },
         [](const std::string& t) { return worldRow(7, "Ann", t); }},
        {"a world sender's name",
         [&](const std::string& t) { push(4107, 2, chat_testing::lineBody(0, 7, t.c_str(), "hi", 0)); },
         [](const std::string& t) { return worldRow(7, t, "hi"); }},
        {"an alliance push",
         [&](const std::string& t) {
             // The text stands in both string fields, name and line, so a single push covers both
             // parts of the alliance row.
             push(4118, 3, [&](CommandMessage& m) {
                 m.WriteUInt(7);
                 m.WriteString(t.c_str());
                 m.WriteUInt(12345);
                 m.WriteString(t.c_str());
                 m.WriteShort(0);
             });
         },
         [&](const std::string& t) { return allianceRow(t, t); }},
        {"a private line and its writer's name",
         [&](const std::string& t) {
             // The writer's name on a private row comes from the stored profile: the push says
             // "Bob", yet the row must show the profile's name. That is why the text under test
             // goes into the profile.
             profile(8, t);
             push(4118, 2, chat_testing::lineBody(3, 8, "Bob", t.c_str(), 0, kPlayer));
         },
         [&](const std::string& t) { return privateRow(t, t); }},
        {"the own line from the shell", [&](const std::string& t) { view->SendOneMessage(t, 0); },
         [](const std::string& t) {
             return "<tr><td align=left valign=top><span class=LABEL1>[世界]</span><span class=STYLE1><a "
                    ">Me</a>:</span><span class=STYLE2>" +
                    t + "</span></td></tr>";
         }},
    };
    // The first text holds no conversion: the row every other text must match the same way. "%%" comes before the
    // conversions that would read arguments, so that a text taken as a format fails its row before it can crash.
    const std::string texts[] = {"plain words", "%%", "100%% %d%s%p", "%1$s%*d", "%s%n%x"};
    // The texts form the outer loop, so "%%" has gone through every place before a text with
    // reading conversions is tried.
    for (const std::string& text : texts) {
        for (const auto& p : places) {
            SCOPED_TRACE(std::string(p.place) + ": " + text);
            // Each round starts from an empty store, no profiles and a new window, so the row
            // found can only come from this text. The own profile is made after DeleteAll(), since
            // the own line needs its name.
            store->ClearData();
            hub->GetPlayerInfoDataPointer()->DeleteAll();
            ownProfile(2, "Me");
            GameChatView::DestroyInstance();
            view = GameChatView::GetsharedInstance();
            testing_support::ShellRecorder::clear();
            p.arrive(text);
            const std::string row = p.row(text);
            // ASSERT ends the test at the first wrong row, which is what keeps the later, more
            // dangerous texts from running after "%%" has failed.
            ASSERT_NE(view->GetHtml().find(row), std::string::npos) << view->GetHtml();
            ASSERT_FALSE(pages().empty());
            EXPECT_NE(pages().back().find(row), std::string::npos) << "the page the shell got";
        }
    }
    // The own line goes to the server as it was typed.
    store->ClearData();
    // The rounds above sent own lines too; clearing here leaves the one command that is counted
    // below.
    testing_support::ShellRecorder::clear();
    view->SendOneMessage("%s%n%x", 0);
    const auto sent = testing_support::sentCommands();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body, bodyOf([](CommandMessage& m) {
                  m.WriteUByte(0);
                  m.WriteInt(kPlayer);
                  m.WriteString("Me");
                  m.WriteString("%s%n%x");
                  m.WriteShort(0);
              }));
}

TEST_F(ChatPage, BadWordsAreMaskedInPlayersTextsButNotInSystemTemplates) {
    // A hit becomes a single "*" whatever its length or case, and the punctuation after it stays:
    // "You DARN." becomes "you *." in effect with its own capital kept. Masking and encoding both
    // apply to one text, as the first case shows. Values put into a system template pass unmasked.
    const struct {
        int channel;
        int messageType;
        const char* text;
        std::string row;
    } cases[] = {
        {0, 0, "you darn <b>", worldRow(7, "p7", "you * &lt;b&gt;")},
        {0, 0, "You DARN.", worldRow(7, "p7", "you *.")},
        {0, 0, "darned", worldRow(7, "p7", "darned")}, // whole words only
        {4, 300, "darn,x",
         "<tr class='message8'><td align=left valign=top><span class=LABEL8>[系统]</span>[darn][x]</td></tr>"},
    };
    for (const auto& c : cases) {
        // Takes away the row of the case before, so rowsOf() returns exactly one row.
        view->clearScreen();
        ChatData* data = line(c.channel, 7, c.text);
        // Set before the line arrives, because the type selects the template when the row is made.
        data->messageType = c.messageType;
        arrive(data);
        EXPECT_EQ(rowsOf(view->GetHtml()), c.row) << c.text;
    }
}

TEST_F(ChatPage, NamesAreCutAt511AndRowsAt1023BytesOnACharacterBoundary) {
    const std::string e = "\xC3\xA9"; // two bytes
    const std::string han = "\xE4\xB8\x96"; // three bytes
    // 300 characters of two bytes make 600 bytes. The limit of 511 is odd and would split a
    // character, so the cut falls at 510 bytes, which is 255 whole characters.
    std::string twoByteName;
    for (int i = 0; i < 300; ++i)
        twoByteName += e;
    // The display name of a private line to the player, from the writer's profile: 600 bytes, cut to 510.
    profile(8, twoByteName);
    view->SelectChatType(3);
    ChatData* data = line(3, 8, "hi");
    data->receiverId = kPlayer;
    arrive(data);
    const std::string privateRow = rowsOf(view->GetHtml());
    EXPECT_NE(privateRow.find(">" + twoByteName.substr(0, 510) + "</a>Said to me:"), std::string::npos);
    view->SelectChatType(5);

    // Rows: the row of a text of n bytes, cut at 1023 bytes back to the last whole character.
    const size_t before = worldRow(7, "p7", "").find("</span></td></tr>");
    const struct {
        std::string unit;
        size_t cutInside; // bytes of the unit that would pass 1023
    } cases[] = {{"a", 0}, {e, 1}, {han, 1}, {han, 2}};
    for (const auto& c : cases) {
        // Pads with 'x' so that the first unit meets the limit with exactly cutInside bytes beyond
        // it. For the three-byte unit with 1 byte outside: 854 - (3 - 1) % 3 = 852, so the row
        // stands at 1021 bytes and the unit would end at 1024. It is dropped whole and the row
        // stays at 1021.
        std::string text(1023 - before - (c.unit.size() - c.cutInside) % c.unit.size(), 'x');
        const size_t whole = text.size();
        for (int i = 0; i < 20; ++i)
            text += c.unit;
        view->clearScreen();
        arrive(line(0, 7, text));
        const std::string row = rowsOf(view->GetHtml());
        const std::string full = worldRow(7, "p7", text);
        // Whole units up to 1023 bytes are kept.
        const size_t units = (1023 - before - whole) / c.unit.size();
        // The expected row is a plain prefix of the full one: a row that is cut loses its closing
        // tags as well, and the page's tail follows directly.
        EXPECT_EQ(row, full.substr(0, before + whole + units * c.unit.size())) << c.unit.size() << c.cutInside;
        EXPECT_LE(row.size(), 1023u);
    }
}

TEST_F(ChatPage, FourByteSequencesAreDroppedFromRows) {
    // A text made of four-byte sequences alone still gives a row, with nothing in it, and shorter
    // sequences around a dropped one survive. The first literal is split before "b" because b is a
    // hex digit and would otherwise be read as part of the escape \x80.
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {
        {"a\xF0\x9F\x98\x80" "b", "ab"},
        {"\xF0\x9F\x98\x80\xF0\x9F\x98\x81", ""},
        {"a\xF0\x9F", "a"}, // cut short at the end
        {"\xE4\xB8\x96\xF0\x9F\x98\x80\xC3\xA9", "\xE4\xB8\x96\xC3\xA9"},
    };
    for (const auto& c : cases) {
        view->clearScreen();
        arrive(line(0, 7, c.text));
        EXPECT_EQ(rowsOf(view->GetHtml()), worldRow(7, "p7", c.shown)) << c.shown;
    }
}

// On channel 4 the window behaves as a local display: the typed line becomes an encoded system
// row, is kept in list 4 but not in list 5, and no command goes out.
TEST_F(ChatPage, ALineOnTheSystemPageIsShownAsASystemRowAndNotSent) {
    view->SelectChatType(4);
    testing_support::ShellRecorder::clear();
    view->SendOneMessage("hi <there>", 0);
    EXPECT_EQ(pages(), std::vector<std::string>{page("<tr class='message8'><td align=left valign=top><span "
                                                     "class=LABEL8>[系统]</span>hi &lt;there&gt;</td></tr>")});
    EXPECT_EQ(store->GetChatDataSize(4), 1);
    EXPECT_EQ(store->GetChatDataSize(5), 0);
    EXPECT_TRUE(sentNames().empty());
}

TEST_F(ChatPage, AllianceLinesUseOnlyAnAnsweredAllianceId) {
    const std::string blue = "loadChatHTMLString(\"<font color='blue' size='4'>您还没有加入联盟,请先加入</font>\")";
    CAllianceInfoDataManage* alliances = CAllianceInfoDataManage::GetIntance();
    // An id of 0 in the answer means no alliance and is treated like no answer at all. The case
    // that stores a line comes last, since the store is not cleared between cases and the first
    // two expect list 2 to be empty.
    const struct {
        const char* state;
        int answer; // -1: no answer yet
        int sentId; // 0: nothing sent
    } cases[] = {{"pending", -1, 0}, {"none", 0, 0}, {"nine", 9, 9}};
    view->SelectChatType(2);
    for (const auto& c : cases) {
        // Forgets the answer of the case before; for "pending" nothing follows, so the id stays
        // unanswered.
        alliances->ClearAInfo();
        if (c.answer >= 0) alliances->SSendAIDBack(1, 0, kPlayer, static_cast<unsigned int>(c.answer));
        testing_support::ShellRecorder::clear();
        view->SendOneMessage("ally", 0);
        if (c.sentId == 0) {
            EXPECT_EQ(pages(), std::vector<std::string>{blue}) << c.state;
            EXPECT_EQ(store->GetChatDataSize(2), 0) << c.state;
            for (const auto& sent : testing_support::sentCommands())
                EXPECT_NE(sent.cmd, 4118u) << c.state;
            continue;
        }
        const auto sent = testing_support::sentCommands();
        ASSERT_EQ(sent.size(), 1u) << c.state;
        EXPECT_EQ(sent[0].body, bodyOf([&](CommandMessage& m) {
            m.WriteInt(kPlayer);
            m.WriteString("");
            m.WriteInt(c.sentId);
            m.WriteString("ally");
            m.WriteShort(0);
        })) << c.state;
    }
}

TEST_F(ChatPage, TheShellGetsTheFriendsInLevelOrderThroughItsExport) {
    CFriendInfoDataManage* friends = hub->GetPlayFriendDataPointer();
    // The order is by level, highest first, and for equal levels by the second number, highest
    // first. C leads with level 13, then B (12, 500) comes before A (12, 300), the reverse of the
    // order they are added in.
    const struct {
        int id, level, second;
        const char* name;
    } profiles[] = {{31, 12, 300, "A"}, {32, 12, 500, "B"}, {33, 13, 0, "C"}};
    for (const auto& p : profiles) {
        PlayerInfo info;
        info.playerID = p.id;
        info.level = p.level;
        info.rankNum = p.second;
        info.mName = p.name;
        hub->GetPlayerInfoDataPointer()->AddPlayInfo(&info);
        friends->AddFriend(p.id, 1, 0);
    }
    // The list is fetched through the Java class's native method, so the binding of the export and
    // the Java objects it fills are tested along with the sorting.
    jobject list = callShellObject("com/quenbrok/tarnwickHD/ChatView", "getChatFriendList", "()Ljava/util/ArrayList;");
    ASSERT_NE(list, nullptr);
    JNIEnv* e = env();
    jclass listClass = e->GetObjectClass(list);
    jclass friendClass = JniHelper::findClass(e, "com/quenbrok/tarnwickHD/Friend");
    // Java generics are erased at run time, so get() is looked up as returning Object whatever the
    // list holds.
    jmethodID get = e->GetMethodID(listClass, "get", "(I)Ljava/lang/Object;");
    const jint size = e->CallIntMethod(list, e->GetMethodID(listClass, "size", "()I"));
    // Checked straight after the call: while a Java exception is pending, most JNI functions must
    // not be called, and the returned size means nothing.
    ASSERT_FALSE(e->ExceptionCheck());
    ASSERT_EQ(size, 3);
    std::vector<std::string> shown;
    for (jint i = 0; i < 3; ++i) {
        jobject item = e->CallObjectMethod(list, get, i);
        ASSERT_FALSE(e->ExceptionCheck());
        auto name =
            static_cast<jstring>(e->GetObjectField(item, e->GetFieldID(friendClass, "name", "Ljava/lang/String;")));
        shown.push_back(std::to_string(e->GetIntField(item, e->GetFieldID(friendClass, "playerID", "I"))) + " " +
                        std::to_string(e->GetIntField(item, e->GetFieldID(friendClass, "playerlevel", "I"))) + " " +
                        JniHelper::jstringToString(e, name));
        // Local references stay alive until control goes back to Java or they are deleted, so a
        // loop in native code releases its own.
        if (name) e->DeleteLocalRef(name);
        e->DeleteLocalRef(item);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"33 13 C", "32 12 B", "31 12 A"}));
    e->DeleteLocalRef(friendClass);
    e->DeleteLocalRef(listClass);
    e->DeleteLocalRef(list);
}

// For a player who is already a friend, the window shows the alert and sends nothing. For another
// player it sends one request, turns busy and makes itself the friend data's delegate.
TEST_F(ChatPage, AddFriendAsksOnceAndAlertsForAFriend) {
    CFriendInfoDataManage* friends = hub->GetPlayFriendDataPointer();
    friends->AddFriend(41, 1, 0);
    const struct {
        int id;
        std::vector<std::string> sent;
        std::string alert;
    } cases[] = {{41, {}, "已经是好友了"}, {9, {"4102/3"}, ""}};
    for (const auto& c : cases) {
        // The alert, the recording and the delegate are reset before each case, so that the alert
        // for player 41 is not read again for player 9 and a delegate found afterwards was set by
        // this call.
        closeAlert();
        testing_support::ShellRecorder::clear();
        friends->delegate = nullptr;
        view->AddFriend(c.id);
        EXPECT_EQ(sentNames(), c.sent) << c.id;
        EXPECT_EQ(alertText(), c.alert) << c.id;
        EXPECT_EQ(busy(), !c.sent.empty()) << c.id;
        EXPECT_EQ(friends->delegate, c.sent.empty() ? nullptr : view) << c.id;
    }
    // The commands still recorded here are those of the last case, the request for player 9. at()
    // throws if there is none, where [] would read past the end.
    EXPECT_EQ(testing_support::sentCommands().at(0).body, bodyOf([](CommandMessage& m) {
        m.WriteInt(kPlayer);
        m.WriteInt(9);
    }));
}

TEST_F(ChatPage, LeavingTheGameDestroysTheWindowAndTheStoreKeepsItsHistory) {
    view->SelectChatType(0);
    arrive(line(0, 7, "kept"));
    CGamePlayer::GetInstance()->LeaveGameView();
    // Asked before GetsharedInstance(), which makes a window when there is none and would hide
    // whether the old one was destroyed.
    EXPECT_FALSE(GameChatView::HasInstance());
    EXPECT_EQ(texts(0), std::vector<std::string>{"kept"});
    GameChatView* fresh = GameChatView::GetsharedInstance();
    EXPECT_EQ(fresh->GetCurrentChatType(), 5);
    EXPECT_EQ(fresh->GetHtml(), std::string(GameChatView::kHead) + GameChatView::kTail);
}

// The shell's window keeps the last page it was handed: leaving the game hands it an empty one, so that the next
// account's city, which shows the window from its first tick, never shows the last player's lines.
TEST_F(ChatPage, TheNextAccountsWindowGetsAnEmptyPageBeforeItIsFirstShown) {
    profile(8, "Bob");
    ChatData* data = line(3, 8, "meet me at the old mill");
    data->receiverId = kPlayer;
    arrive(data);
    ASSERT_FALSE(pages().empty());
    // Makes sure the private text really reached the shell. Otherwise the check at the end, that
    // it appears nowhere, would hold without proving anything.
    ASSERT_NE(pages().back().find("meet me at the old mill"), std::string::npos) << "the first account's page";

    // From here on the recording holds what leaving and the next login cause, including the empty
    // page this test is about.
    testing_support::ShellRecorder::clear();
    player->LeaveGameToLogin();
    driver->frame(1.0f / 15);
    // Another account's login answer, read back from its wire bytes by the login module.
    CommandMessage answer(4097);
    answer.PutAction(2);
    answer.WriteUByte(1);
    answer.WriteInt(kPlayer + 1);
    answer.WriteString("127.0.0.1");
    answer.WriteInt(8001);
    answer.WriteInt(1234);
    answer.WriteString("");
    answer.WriteString("");
    // The message is turned into one read from wire bytes, as the login module would receive it.
    // The unique_ptr owns that copy; the handler gets a plain pointer.
    std::unique_ptr<CommandMessage> received(CommandMessage::FromWire(answer.GetCmd(), answer.CmdSize()));
    LoginNetModule::getSharedInstance()->cmdHandle(received.get());
    // The fixture caches these two pointers, so they are fetched again after the change of
    // account; the id check below then reads the current data.
    hub = GeneralDataManage::GetIntance();
    city = hub->GetPlayerSceneDataPointer();
    ASSERT_EQ(hub->GetPlayID(), kPlayer + 1);
    ASSERT_NE(enterCity(), nullptr);
    for (int i = 0; i < 3; ++i)
        player->schudleUpdates(1.0f / 15);

    const std::vector<std::string> calls = testing_support::ShellRecorder::lines();
    const auto shown = std::find(calls.begin(), calls.end(), "showWebView()");
    ASSERT_NE(shown, calls.end()) << "the next account's city shows the window";
    std::vector<std::string> handedBefore;
    // Just the calls before the first showWebView() count: the last page among them is the one the
    // window holds at the moment it appears.
    for (auto call = calls.begin(); call != shown; ++call)
        if (call->rfind("loadChatHTMLString(", 0) == 0) handedBefore.push_back(*call);
    ASSERT_FALSE(handedBefore.empty()) << "a page before the window is shown";
    EXPECT_EQ(handedBefore.back(), page(""));
    // Every call is searched, also those after the window is shown, so the old text cannot come
    // back with a later page.
    for (const std::string& call : calls)
        EXPECT_EQ(call.find("meet me at the old mill"), std::string::npos) << call;
}

TEST_F(ChatPage, TheChannelTableTranslatesRowsAndChannelsFromTheFileOfWhenTheWindowWasMade) {
    assetbuilder::PlistValue rows = assetbuilder::PlistValue::dictionary();
    const std::pair<const char*, int> table[] = {{"0", 5}, {"1", 0}, {"2", 2}, {"3", 3}, {"4", 2}};
    // The key is the row and ID is its channel. Channel 2 stands in rows 2 and 4 on purpose: both
    // rows translate to it, while the way back gives the first, row 2.
    for (const auto& row : table)
        rows.set(row.first,
                 assetbuilder::PlistValue::dictionary().set("ID", assetbuilder::PlistValue::integer(row.second)));
    rows.set("5", "not a row"); // no dictionary: no channel
    assets->write(LanguageManage::SharedIntance()->localLanguageChangePlistPath("ChatType.plist"), rows);
    // The table must be loaded before the window is made, since the window takes its copy at that
    // time.
    LocalDataManage::GetIntance()->InitLocalDictionary();
    GameChatView::DestroyInstance();
    view = GameChatView::GetsharedInstance();
    // A later table is not the window's: the copy taken when it was made stays.
    assets->write(LanguageManage::SharedIntance()->localLanguageChangePlistPath("ChatType.plist"),
                  assetbuilder::PlistValue::dictionary());
    LocalDataManage::GetIntance()->InitLocalDictionary();

    const struct { int row, channel; } byRow[] = {{0, 5}, {1, 0}, {2, 2}, {4, 2}, {5, -1}, {6, -1}, {-1, -1}};
    for (const auto& c : byRow)
        EXPECT_EQ(view->GetChatTypeByRow(c.row), c.channel) << "row " << c.row;
    // -1 is the answer for a channel no row has, such as 1 and 4. It must also be the answer when
    // -1 itself is asked for, and not row 5, whose entry yields no channel.
    const struct { int channel, row; } byChannel[] = {{5, 0}, {0, 1}, {2, 2}, {3, 3}, {1, -1}, {4, -1}, {-1, -1}};
    for (const auto& c : byChannel)
        EXPECT_EQ(view->GetRowByChatType(c.channel), c.row) << "channel " << c.channel;
}

TEST_F(ChatPage, TheHiddenButtonOnlyClicksTheHooksDoNothingAndShowAllSelectsTheSelectedChannelAgain) {
    // SelectChatType() sets the selected channel, while ChangeChatType() changes just the page.
    // The two now differ, 2 selected and 0 shown, and BtnAction_ShowAll() must return to 2.
    view->SelectChatType(2);
    arrive(line(0, 7, "world"));
    view->ChangeChatType(0); // the page shows a channel other than the selected one
    testing_support::ShellRecorder::clear();
    engine::AudioEngine::shared()->clearCalls();

    view->BtnAction_Hidden();
    view->BtnAction_SelectType(nullptr);
    using Hook = void (GameChatView::*)();
    // These take no argument and return nothing, so one loop can call them all;
    // setPrivateNameLabel() and IsShowInfoAction() have other signatures and follow on their own.
    const Hook hooks[] = {
        &GameChatView::SetControlInit,        &GameChatView::SetControlRect,    &GameChatView::showSelectTable,
        &GameChatView::hiddenTable,           &GameChatView::hiddenSelectTable, &GameChatView::hiddenKeyBoard,
        &GameChatView::clearPrivateNameLabel, &GameChatView::changeToNormal,    &GameChatView::changeToPrivate,
        &GameChatView::showChatSelectView,    &GameChatView::ShowInfo};
    GameChatView* window = view;
    for (const Hook hook : hooks)
        (window->*hook)();
    view->setPrivateNameLabel("x");
    EXPECT_FALSE(view->IsShowInfoAction());
    EXPECT_TRUE(pages().empty());
    EXPECT_EQ(view->GetCurrentChatType(), 0);
    // One click for the whole series of calls. The list is not cleared before BtnAction_ShowAll(),
    // which is why two clicks are expected after it.
    EXPECT_EQ(sounds(), std::vector<std::string>{"Sound_Android/click.ogg"});

    view->BtnAction_ShowAll();
    EXPECT_EQ(sounds(), (std::vector<std::string>{"Sound_Android/click.ogg", "Sound_Android/click.ogg"}));
    EXPECT_EQ(view->GetCurrentChatType(), 2);
    EXPECT_EQ(pages(), std::vector<std::string>{page("")}) << "the alliance page, which holds no line";
}

// Long sessions on the all page: numbered lines arriving, and the pages they leave.
class LongChatPage : public ChatPage {
protected:
    static std::string systemRow(const std::string& shown) {
        return "<tr class='message8'><td align=left valign=top><span class=LABEL8>[系统]</span>" + shown + "</td></tr>";
    }
    // Lines `first` to `first + count - 1` arriving: world lines of player 7 and, with `systemEvery`, a system
    // line of template 300 in every such many; the rows they are shown as, in order. The recording shell keeps the
    // pages of the last hundred lines only.
    std::vector<std::string> arriveMany(int first, int count, int systemEvery = 0) {
        std::vector<std::string> rows;
        for (int i = first; i < first + count; ++i) {
            if (i % 100 == 0) testing_support::ShellRecorder::clear();
            const std::string n = std::to_string(i);
            if (systemEvery > 0 && i % systemEvery == systemEvery - 1) {
                ChatData* data = line(4, 0, n + ",s");
                data->messageType = 300;
                arrive(data);
                rows.push_back(systemRow("[" + n + "][s]"));
            } else {
                arrive(line(0, 7, "w" + n));
                rows.push_back(worldRow(7, "p7", "w" + n));
            }
        }
        return rows;
    }
    // The page of the last `kept` rows.
    static std::string pageOf(const std::vector<std::string>& rows, size_t kept) {
        std::string html = GameChatView::kHead;
        // min() keeps the unsigned start from wrapping when fewer rows exist than are kept: 150
        // rows with a bound of 200 start at 0.
        for (size_t i = rows.size() - std::min(kept, rows.size()); i < rows.size(); ++i)
            html += rows[i];
        return html + GameChatView::kTail;
    }
    static size_t rowCount(const std::string& html) {
        size_t n = 0;
        // Counts row openings, with or without a class; a closing "</tr>" does not match because
        // of its slash. Searching on from at + 1 finds the next one and not the same again.
        for (size_t at = html.find("<tr"); at != std::string::npos; at = html.find("<tr", at + 1))
            ++n;
        return n;
    }
    // A page too long to print: its row count and its first row.
    static std::string summary(const std::string& html) {
        const std::string rows = rowsOf(html);
        return std::to_string(rowCount(html)) + " rows, the first " + rows.substr(0, rows.find("</tr>") + 5);
    }
};

TEST_F(LongChatPage, TenThousandLinesLeaveTheRowsOfTheNewest200WithSystemRowsCountingAndTheShellGetsThatPage) {
    const std::vector<std::string> rows = arriveMany(0, 10000, 7);
    const std::string expected = pageOf(rows, 200); // 28 of them system rows
    EXPECT_EQ(rowCount(view->GetHtml()), 200u);
    // Compared with == inside EXPECT_TRUE, so that a failure prints the short summary and not two
    // pages of 200 rows.
    EXPECT_TRUE(view->GetHtml() == expected) << summary(view->GetHtml());
    const std::vector<std::string> handed = pages();
    ASSERT_EQ(handed.size(), 100u);
    for (const std::string& page : handed)
        ASSERT_EQ(rowCount(page), 200u);
    EXPECT_TRUE(handed.back() == "loadChatHTMLString(\"" + expected + "\")") << summary(handed.back());
}

// A rebuild (a channel away and back) shows the newest rows the store still holds: the newest rows of the page
// before it, the whole page once the store holds 200. Lines shown after it keep the page at 200 rows.
TEST_F(LongChatPage, ARebuildShowsTheNewestRowsThePageShowedAndLinesAfterItKeepTheBound) {
    const struct {
        int lines;
        size_t held; // by the store's list 5
    } cases[] = {{150, 150}, {201, 181}, {400, 200}, {405, 185}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        store->ClearData();
        view->clearScreen();
        std::vector<std::string> rows = arriveMany(0, c.lines);
        EXPECT_TRUE(view->GetHtml() == pageOf(rows, 200)) << summary(view->GetHtml());
        // A precondition of the rebuild check: the expected page is built from this count.
        ASSERT_EQ(store->GetChatDataSize(5), static_cast<int>(c.held));
        view->ChangeChatType(0);
        view->ChangeChatType(5);
        const std::string rebuilt = pageOf(rows, c.held);
        EXPECT_TRUE(view->GetHtml() == rebuilt) << summary(view->GetHtml());
        EXPECT_TRUE(pages().back() == "loadChatHTMLString(\"" + rebuilt + "\")") << summary(pages().back());
        const std::vector<std::string> later = arriveMany(c.lines, 30);
        rows.insert(rows.end(), later.begin(), later.end());
        // The rebuilt page grows from what the store held: 150 + 30 gives 180 rows, while 181 + 30
        // = 211 is held at 200.
        EXPECT_TRUE(view->GetHtml() == pageOf(rows, std::min<size_t>(c.held + 30, 200))) << summary(view->GetHtml());
    }
}

// The chat tip of an item link: made on the controller's next tick, then closed by a tap anywhere, by a tap on its
// popup, or by the popup's own timeout.
class ChatTip : public ChatPage {
protected:
    // Looks through the direct children of the running scene and keeps those that are tips. With
    // no scene or no children the result is empty, which the tests read as no tip open.
    std::vector<ChatTipLayer*> tips() const {
        std::vector<ChatTipLayer*> out;
        engine::Scene* scene = GeneralLayerManager::getInstance()->getCurrScene();
        engine::Array* children = scene ? scene->getChildren() : nullptr;
        for (unsigned int i = 0; children && i < children->count(); ++i)
            if (auto* tip = dynamic_cast<ChatTipLayer*>(children->objectAtIndex(i))) out.push_back(tip);
        return out;
    }
    // Counts the recorded calls equal to the whole line; each comparison adds 1 or 0.
    static int countOf(const std::string& line) {
        int n = 0;
        for (const std::string& l : testing_support::ShellRecorder::lines())
            n += l == line;
        return n;
    }
};

TEST_F(ChatTip, AnItemLinkOpensACentredTipThatHidesTheChatUntilItCloses) {
    const engine::Size win = engine::Director::shared()->getWinSize();
    CGamePlayer* player = CGamePlayer::GetInstance();
    const struct {
        const char* how;
        int closing; // 0 a tap outside the popup, 1 a tap on the popup, 2 the popup's timeout
    } cases[] = {{"tap outside", 0}, {"tap on the popup", 1}, {"timeout", 2}};
    for (const auto& c : cases) {
        // The link comes in through the shell's export. Its second field is the item the popup
        // must show; the tip itself stands at the centre of the window and not at 10/20.
        callShell("com/quenbrok/tarnwickHD/KelmoreActivity", "ChatTip", "(Ljava/lang/String;)V",
                  {javaText("ShowInfo/21011/10/20")});
        EXPECT_TRUE(tips().empty()) << c.how; // only stored until the tick
        player->schudleUpdates(1.0f / 15);
        const std::vector<ChatTipLayer*> shown = tips();
        ASSERT_EQ(shown.size(), 1u) << c.how;
        // Holds a reference, so that the tip can still be asked for its parent after closing has
        // taken it out of the scene.
        engine::RefPtr<ChatTipLayer> tip(shown[0]);
        EXPECT_EQ(tip->getZOrder(), 10);
        EXPECT_EQ(tip->getTag(), -1);
        EXPECT_EQ(tip->getContentSize().width, 480);
        EXPECT_EQ(tip->getContentSize().height, 320);
        EXPECT_EQ(tip->getAnchorPoint().x, 0.5f);
        EXPECT_EQ(tip->getAnchorPoint().y, 0.5f);
        EXPECT_EQ(tip->getPosition().x, win.width / 2);
        EXPECT_EQ(tip->getPosition().y, win.height / 2);
        ASSERT_EQ(tip->getChildrenCount(), 1u);
        PopupItemView* popup = dynamic_cast<PopupItemView*>(tip->getChildren()->objectAtIndex(0));
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup, tip->GetPopup());
        EXPECT_EQ(popup->getItemID(), 21011);
        EXPECT_TRUE(popup->isShowing());
        // Half of the tip's own 480 by 320: the popup is placed in the tip's coordinates, and its
        // anchor puts its middle there.
        EXPECT_EQ(popup->getPosition().x, 240);
        EXPECT_EQ(popup->getPosition().y, 160);
        EXPECT_EQ(popup->getAnchorPoint().x, 0.5f);
        EXPECT_TRUE(player->isHideChatWindow);
        // Opening the tip just sets the flag; the shell hears of it on the next tick. The
        // recording is cleared between the two so that exactly one hide call is counted.
        testing_support::ShellRecorder::clear();
        player->schudleUpdates(1.0f / 15);
        EXPECT_EQ(countOf("hideWebView()"), 1) << c.how;

        if (c.closing == 0) {
            driver->tap(engine::Point(2, 2));
        } else if (c.closing == 1) {
            // The tap is given in world coordinates, so the popup's middle is converted from its
            // own space first.
            driver->tap(popup->convertToWorldSpace(engine::Point(popup->getContentSize().width / 2,
                                                                 popup->getContentSize().height / 2)));
        } else {
            // Half a second more than the popup's showing time, so that the timeout has surely
            // passed.
            driver->runFor(PopupItemView::kShowTime + 0.5);
        }
        EXPECT_TRUE(tips().empty()) << c.how;
        EXPECT_EQ(tip->getParent(), nullptr) << c.how;
        // Closing clears the flag at once and the next tick shows the chat again, so the following
        // case starts with the chat visible and no tip.
        EXPECT_FALSE(player->isHideChatWindow) << c.how;
        testing_support::ShellRecorder::clear();
        player->schudleUpdates(1.0f / 15);
        EXPECT_EQ(countOf("showWebView()"), 1) << c.how;
    }
}

} // namespace
