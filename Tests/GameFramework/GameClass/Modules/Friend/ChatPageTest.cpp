// The chat page handed to the recording shell: the first page, rows by their exact text, channel switches, the
// player's own lines (stored, shown, sent by their bytes), private lines switching the page, and texts of others
// shown as characters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameFramework/GameClass/Modules/Alliance/CAllianceInfoDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/ChatLayer/GameChatView.h"
#include "Tests/GameFramework/GameClass/Modules/Friend/ChatFixture.h"

namespace {

using testing_support::bodyOf;

class ChatPage : public chat_testing::ChatTest {
protected:
    void SetUp() override {
        ChatTest::SetUp();
        GameChatView::DestroyInstance();
        view = GameChatView::GetsharedInstance();
        testing_support::ShellRecorder::clear();
    }
    static std::vector<std::string> pages() {
        std::vector<std::string> out;
        for (const std::string& l : testing_support::ShellRecorder::lines())
            if (l.rfind("loadChatHTMLString(", 0) == 0) out.push_back(l);
        return out;
    }
    static std::string page(const std::string& rows) {
        return "loadChatHTMLString(\"" + std::string(GameChatView::kHead) + rows + GameChatView::kTail + "\")";
    }
    GameChatView* view = nullptr;
};

const char* const kLabelTail = "</span></td></tr>";

TEST_F(ChatPage, TheFirstPageIsHeadAndTailAndTheShownChannelIsNotRebuilt) {
    EXPECT_EQ(view->GetHtml(), std::string(GameChatView::kHead) + "</table></body>");
    EXPECT_EQ(std::string(GameChatView::kHead).substr(0, 29), "<head><style type=text/css>bo");
    view->SelectChatType(5);
    EXPECT_TRUE(pages().empty());
    view->SelectChatType(9); // no such channel
    EXPECT_EQ(view->GetCurrentChatType(), 5);
    EXPECT_TRUE(pages().empty());
}

TEST_F(ChatPage, AWorldLineOnTheAllPageIsStoredShownEncodedAndSent) {
    ownProfile(2, "Me", 450, 1);
    view->SendOneMessage("a<b", 0);
    EXPECT_EQ(store->GetChatDataSize(5), 1);
    EXPECT_EQ(store->GetChatDataSize(0), 1);
    const std::string row = "<tr><td align=left valign=top><span class=LABEL1>[世界]</span><span class=STYLE1><a "
                            ">Me</a><img width=23 height=12 "
                            "src='file:///android_asset/Image_General/vipimg/vip_v3.png'/>:</span><span "
                            "class=STYLE2>a&lt;b</span></td></tr>";
    EXPECT_EQ(pages(), std::vector<std::string>{page(row)});
    const auto sent = testing_support::sentCommands();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name(), "4107/1");
    EXPECT_EQ(sent[0].body, bodyOf([](CommandMessage& m) {
        m.WriteUByte(0);
        m.WriteInt(kPlayer);
        m.WriteString("Me");
        m.WriteString("a<b");
        m.WriteShort(3);
    }));
}

TEST_F(ChatPage, PrivateWithoutPartnerAndAllianceWithoutAllianceStoreAndSendNothing) {
    view->SelectChatType(3);
    testing_support::ShellRecorder::clear();
    view->SendOneMessage("x", 0);
    EXPECT_TRUE(testing_support::ShellRecorder::lines().empty());
    view->SelectChatType(2);
    testing_support::ShellRecorder::clear();
    view->SendOneMessage("x", 0);
    EXPECT_EQ(pages(), std::vector<std::string>{"loadChatHTMLString(\"<font color='blue' size='4'>"
                                                "您还没有加入联盟,请先加入</font>\")"});
    for (const auto& sent : testing_support::sentCommands())
        EXPECT_NE(sent.cmd, 4118u);
    EXPECT_EQ(store->GetChatDataSize(2), 0);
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
    for (int type : {0, 999}) {
        ChatData* data = line(4, 0, "<script>x</script>");
        data->messageType = type;
        store->FeedChatData(data, 4);
        store->ShowNewMessage(data);
    }
    ChatData* share = line(4, 0, "Ann,21011");
    share->messageType = 101;
    store->FeedChatData(share, 4);
    store->ShowNewMessage(share);
    const std::string encoded = "<tr class='message8'><td align=left valign=top><span class=LABEL8>[系统]</span>"
                                "&lt;script&gt;x&lt;/script&gt;" + std::string(kLabelTail).substr(7);
    const std::string html = view->GetHtml();
    EXPECT_EQ(html.find("<script>x"), std::string::npos);
    EXPECT_NE(html.find(encoded), std::string::npos);
    EXPECT_NE(html.find("<tr class='message9'><td align=left valign=top><span class=LABEL9>[分享]</span>Ann shares "
                        "21011</td></tr>"),
              std::string::npos);
}

TEST_F(ChatPage, APrivateLineOnTheWorldPageSwitchesToPrivateWithTheWriter) {
    view->SelectChatType(0);
    testing_support::ShellRecorder::clear();
    profile(8, "Bob");
    ChatData* data = line(3, 8, "psst");
    data->receiverId = kPlayer;
    store->FeedChatData(data, 5);
    store->FeedChatData(data, 3);
    store->ShowNewMessage(data);
    EXPECT_EQ(view->GetCurrentChatType(), 3);
    EXPECT_EQ(view->GetPrivateTargetId(), 8);
    const std::string row = "<tr><td align=left valign=top><span class=LABEL6>[私聊]</span><span class=STYLE1><a "
                            "href='javascript:void(0);' onclick='r(event,8);'>Bob</a>Said to me:</span><span "
                            "class=STYLE2>psst</span></td></tr>";
    const std::vector<std::string> lines = testing_support::ShellRecorder::lines();
    EXPECT_EQ(lines, (std::vector<std::string>{page(row), "changeToPrivate()"}));
}

TEST_F(ChatPage, AnAlliancePushOnTheAllPageIsAppendedLiveAndGoneAfterARebuild) {
    ChatData* data = line(2, 7, "ally");
    store->FeedChatData(data, 2);
    store->ShowNewMessage(data);
    const std::string row = "<tr><td align=left valign=top><span class=LABEL4 >[联盟]</span><span class=STYLE1><a "
                            "href='javascript:void(0);' onclick='r(event,7);'>p7</a>:</span><span "
                            "class=STYLE2>ally</span></td></tr>";
    EXPECT_EQ(view->GetHtml(), std::string(GameChatView::kHead) + row + GameChatView::kTail);
    view->SelectChatType(0);
    view->SelectChatType(5);
    EXPECT_EQ(view->GetHtml(), std::string(GameChatView::kHead) + GameChatView::kTail);
    // Leaving destroys the window; the store keeps its history and the fresh page is empty on channel 5.
    GameChatView::DestroyInstance();
    EXPECT_EQ(GameChatView::GetsharedInstance()->GetCurrentChatType(), 5);
    EXPECT_EQ(GameChatView::GetsharedInstance()->GetHtml(), std::string(GameChatView::kHead) + GameChatView::kTail);
    EXPECT_EQ(store->GetChatDataSize(2), 1);
}

} // namespace
