// The write tab: who sees the alliance box, the send checks in their order, the send request and its answers,
// the alliance mode, replies, the recipient's name, and the keyboards opened by taps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Array.h"
#include "Engine/AudioEngine.h"
#include "Engine/Director.h"
#include "Engine/FakeKeyboard.h"
#include "Engine/LayerColor.h"
#include "Engine/TextFieldTTF.h"
#include "GameFramework/GameClass/GeneralClass/CLeachKeyWord.h"
#include "GameFramework/GameClass/GeneralClass/LanguageManage.h"
#include "GameFramework/GameClass/Modules/Alliance/AllianceInfo.h"
#include "GameFramework/GameClass/Modules/Alliance/CAllianceInfoDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfoQueueDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/EmailLayer/EmailWriteLayer.h"
#include "GameFramework/GameClass/Modules/Friend/CFriendInfoDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/FriendLayer/FriendListLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/FriendLayer/PlayerListLayer.h"
#include "Tests/GameFramework/GameLayer/GameMainLayer/EmailLayer/MailWindowFixture.h"
#include "Tests/Support/ImageFixtures.h"

using engine::Point;

namespace {

// No test has this profile cached until it calls profile(), so the recipient label can first be
// seen as the bare id "888".
constexpr int kFriend = 888;

// Extends the mail window fixture with a one-word bad-word list and a handle on the alliance
// cache. Tests fill that cache before writeTab() when the tab should know the alliance from the
// start.
class WriteMail : public mail_testing::MailWindow {
protected:
    void SetUp() override {
        MailWindow::SetUp();
        assets->writeFile("Image_General/stretchImage/clarityFrame.png", testing_support::pngHeader(12, 12));
        // The chat list holds the single word "darn" and the name list is empty, so any masking
        // seen in a mail field comes from that one entry.
        assetbuilder::PlistValue words = assetbuilder::PlistValue::dictionary();
        words.set("PlayName", assetbuilder::PlistValue::dictionary());
        words.set("Chat", testing_support::GameAssets::texts({{"1", "darn"}}));
        assets->write(LanguageManage::SharedIntance()->localLanguageChangePlistPath("LeachKeyWord.plist"), words);
        // Drops the shared filter after the list is written, so that the next use builds a new one
        // from this file instead of keeping words loaded earlier.
        CLeachKeyWord::DestoryIntance();
        cache = CAllianceInfoDataManage::GetIntance();
    }
    void TearDown() override {
        // The fake keyboard is shared between tests, and one left open would carry over into the
        // next. It is closed while the window that may be using it still exists.
        engine::FakeKeyboard::shared()->close();
        MailWindow::TearDown();
    }
    // The alliance record as cached: president, elders, members.
    void alliance(unsigned head, std::vector<unsigned> elders, std::vector<unsigned> members) {
        AllianceInfo info;
        info.mAID = 7;
        info.mHeadPID = head;
        info.mManagerIDs = elders;
        info.mMemberIDs = members;
        // Each counter list gets one zero per id, which keeps it parallel to its id list: elders
        // {20, 21} give two zeros in both manager lists.
        info.mManagerCntr.assign(elders.size(), 0);
        info.mManagerCntrAcc.assign(elders.size(), 0);
        info.mMemberCntr.assign(members.size(), 0);
        info.mMemberCntrAcc.assign(members.size(), 0);
        cache->SetAInfo(info);
    }
    // With an alliance record cached beforehand, the tab settles the alliance box while opening.
    // Without one it registers as cache->mDelegate and waits. Whatever opening sends is cleared
    // from the recorder, so sentMail() and sentOf() count only what a test does afterwards.
    EmailWriteLayer* writeTab() {
        open();
        window->btnTabCallBack(window->getTabButton(3));
        testing_support::ShellRecorder::clear();
        return window->getWriteTab();
    }
    // Writes straight into the fields without opening a keyboard, so the masking that runs when a
    // keyboard closes plays no part. Call it after writeMail(), which puts its own reply text into
    // both fields.
    void fillIn(EmailWriteLayer* tab, const std::string& topic, const std::string& content) {
        tab->getTopicField()->setString(topic);
        tab->getContentField()->setString(content);
    }
    // Searches the dump of the whole scene for a substring, so a text counts wherever it is drawn.
    // An alert still on screen from an earlier step would match too, hence dismiss() between
    // steps.
    static bool shows(const testing_support::EngineDriver& d, const std::string& text) {
        return d.dump().find(text) != std::string::npos;
    }
    // Does nothing to the alert if none exists. The half second lets it go away before the scene
    // is dumped again.
    void dismiss() {
        if (CustomAlertLayer* a = CustomAlertLayer::sharedInstance()) a->BtnOKAction(nullptr);
        driver->runFor(0.5);
    }
    // The expected request body: recipient count, the ids in order, topic, content, then the
    // constants 1 and 0. For {888} the count is 1 and a single id follows. The order of the ids
    // matters, because whole bodies are compared.
    std::vector<unsigned char> sendBody(const std::vector<int>& to, const std::string& topic,
                                        const std::string& content) {
        return body([&](CommandMessage& m) {
            m.WriteUShort(static_cast<unsigned short>(to.size()));
            for (int id : to)
                m.WriteInt(id);
            m.WriteString(topic.c_str());
            m.WriteString(content.c_str());
            m.WriteShort(1);
            m.WriteInt(0);
        });
    }
    // Answers a send (4106/6). Success is the flag byte alone, while a failure carries one more
    // byte after it.
    void sendAnswer(bool ok) {
        push(4106, 6, [&](CommandMessage& m) {
            m.WriteUByte(ok ? 1 : 0);
            if (!ok) m.WriteUByte(3);
        });
    }
    // The recorded calls pile up until clearCalls(), so a test must clear them just before the
    // step whose sound it wants to hear.
    static bool played(const char* sound) {
        for (const auto& call : engine::AudioEngine::shared()->calls())
            if (call.call == engine::AudioEngine::Call::PlayEffect && call.path == sound) return true;
        return false;
    }
    // Points at the shared instance and is not owned here. It has to be fetched again after
    // DestoryIntance(), as the alliance box test does for each case.
    CAllianceInfoDataManage* cache = nullptr;
};

// The box appears when the own id is the president's or is among the elders. It stays hidden from
// everyone else, and from everybody until the record has arrived.
TEST_F(WriteMail, OnlyTheLeaderAndTheEldersSeeTheAllianceBox) {
    const struct {
        const char* who;
        bool inAlliance;
        unsigned head;
        std::vector<unsigned> elders;
        bool sees;
    } cases[] = {
        {"no alliance", false, 0, {}, false},
        {"ordinary member", true, 1, {2}, false},
        {"leader", true, kPlayer, {2}, true},
        {"elder", true, 1, {2, kPlayer}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.who);
        // A new cache per case makes the tab ask for the record again. Otherwise the record of the
        // previous case would already answer, and the hidden waiting state could not be checked.
        CAllianceInfoDataManage::DestoryIntance();
        cache = CAllianceInfoDataManage::GetIntance();
        EmailWriteLayer* tab = writeTab();
        EXPECT_EQ(tab->getReceiverLabel()->getString(), "请选择收件人");
        EXPECT_FALSE(tab->getAllianceItem()->isVisible()) << "hidden while the record is asked for";
        EXPECT_EQ(cache->mDelegate, tab);
        if (c.inAlliance)
            alliance(c.head, c.elders, {kPlayer + 1});
        else
            cache->SetAInfo(AllianceInfo());
        // The arrival is announced by hand, after the record is stored, because the tab reads the
        // alliance from the cache when it is told. The call goes through mDelegate, so the tab
        // must still be registered here, and it leaves the slot while handling the call.
        AllianceMessageMap arrived{{AllianceDataTypeKey, 1}};
        cache->mDelegate->aDataRetrieved(arrived);
        EXPECT_EQ(cache->mDelegate, nullptr);
        EXPECT_EQ(tab->getAllianceItem()->isVisible(), c.sees);
        EXPECT_EQ(tab->getAllianceLabel()->isVisible(), c.sees);
        // The window is closed and given time to go, so that the next case starts with one of its
        // own.
        window->removeView(nullptr);
        driver->runFor(0.4);
        tick();
    }
}

// With no alliance record and an uncached recipient, the tab waits in two slots at once. Both hold
// plain pointers, so closing has to clear them or a later answer would be delivered to a tab that
// is gone.
TEST_F(WriteMail, AClosedTabLeavesTheSlotsItWaitedIn) {
    EmailWriteLayer* tab = writeTab();
    tab->writeMail(kFriend, "x");
    PlayerInfoQueueDataManage* queue =
        PlayerInfoQueueDataManage::GetsharedInstance(PlayerInfoQueueDataManageType_Immediate);
    ASSERT_EQ(cache->mDelegate, tab);
    ASSERT_EQ(queue->getDelegate(), tab);
    window->removeView(nullptr);
    driver->runFor(0.4);
    tick();
    EXPECT_EQ(cache->mDelegate, nullptr);
    EXPECT_EQ(queue->getDelegate(), nullptr);
}

// The checks run in this order: recipient, empty topic, empty content, topic length, content
// length. The first case breaks three rules at once and must report the recipient. The last sits
// exactly on both limits, 32 and 512 bytes, and is sent.
TEST_F(WriteMail, TheSendChecksRefuseInTheirOrder) {
    cache->SetAInfo(AllianceInfo());
    // Eleven characters of three bytes each. It is refused although eleven is far below 32, which
    // shows that the topic limit counts bytes and not characters.
    const std::string chinese11 = "一二三四五六七八九十零"; // 33 bytes
    const struct {
        // Zero means that no recipient is chosen. One tab serves all the cases and keeps its
        // recipient, so the case with zero has to come first.
        unsigned receiver;
        std::string topic, content;
        const char* refusal; // null: sent
    } cases[] = {
        {0, "", "", "收信人不能为空!"},
        {kFriend, "", "b", "主题不能为空!"},
        {kFriend, "t", "", "内容不能为空!"},
        {kFriend, std::string(33, 's'), "b", "主题超过1个字符."},
        {kFriend, chinese11, "b", "主题超过1个字符."},
        {kFriend, "t", std::string(513, 'b'), "内容超过1个字符."},
        {kFriend, std::string(32, 's'), std::string(512, 'b'), nullptr},
    };
    EmailWriteLayer* tab = writeTab();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refusal ? c.refusal : "sent");
        // Comes before fillIn(), since writeMail() overwrites the topic and the content with the
        // reply prefix.
        if (c.receiver) tab->writeMail(c.receiver, "x");
        fillIn(tab, c.topic, c.content);
        testing_support::ShellRecorder::clear();
        tab->pressBTNSend(nullptr);
        if (c.refusal) {
            EXPECT_TRUE(shows(*driver, c.refusal));
            EXPECT_TRUE(sentMail().empty());
            EXPECT_EQ(tab->getTopicField()->getString(), c.topic) << "the fields stay";
            dismiss();
        } else {
            ASSERT_EQ(sentMail().size(), 1u);
            EXPECT_EQ(sentMail()[0].body, sendBody({kFriend}, c.topic, c.content));
        }
    }
}

// Follows one mail through failure, retry, success and repetition. Only a successful answer makes
// the tab remember the mail, so the same text may go out again after a failure but not after a
// success.
TEST_F(WriteMail, ASentMailIsRememberedAndAFailedOneMayBeSentAgain) {
    cache->SetAInfo(AllianceInfo());
    EmailWriteLayer* tab = writeTab();
    // A success answer while nothing is being sent must not be reported to the player.
    sendAnswer(true);
    EXPECT_FALSE(shows(*driver, "发送成功!")) << "no mail was handed over";
    tab->writeMail(kFriend, "hello");
    EXPECT_EQ(tab->getTopicField()->getString(), "回复: hello");
    EXPECT_EQ(tab->getContentField()->getString(), "回复: hello");
    fillIn(tab, "Topic", "Body");

    tab->pressBTNSend(nullptr);
    ASSERT_EQ(sentMail().size(), 1u);
    EXPECT_EQ(sentMail()[0].action, 5u);
    EXPECT_EQ(sentMail()[0].body, sendBody({kFriend}, "Topic", "Body"));
    // The indicator runs from the send until its answer, and a failure has to stop it as well.
    EXPECT_TRUE(busy());
    sendAnswer(false);
    EXPECT_FALSE(busy());
    EXPECT_TRUE(shows(*driver, "发送失败!"));
    dismiss();

    testing_support::ShellRecorder::clear();
    tab->pressBTNSend(nullptr);
    ASSERT_EQ(sentMail().size(), 1u) << "a failed send does not block the retry";
    // Forgets earlier sounds, so that the one found below belongs to this answer.
    engine::AudioEngine::shared()->clearCalls();
    sendAnswer(true);
    EXPECT_TRUE(played("Sound_Android/resource.ogg"));
    EXPECT_TRUE(shows(*driver, "发送成功!"));
    dismiss();

    testing_support::ShellRecorder::clear();
    // Recipient, topic and content equal those of the mail just delivered, so the tab refuses and
    // sends no request.
    tab->pressBTNSend(nullptr);
    EXPECT_TRUE(shows(*driver, "该邮件已发送成功!"));
    EXPECT_TRUE(sentMail().empty());
    dismiss();
    // One added character is enough to make it a different mail.
    fillIn(tab, "Topic", "Body!");
    tab->pressBTNSend(nullptr);
    EXPECT_EQ(sentMail().size(), 1u) << "a changed body is sent";
}

// Pressing the box toggles the mode: the first press addresses the alliance, the second leaves no
// recipient, and the third turns it on again so that writeMail() has a mode to leave.
TEST_F(WriteMail, TheAllianceModeSendsToEveryMemberAndAReplyLeavesIt) {
    alliance(kPlayer, {20, 21}, {30, 31, 32});
    EmailWriteLayer* tab = writeTab();
    ASSERT_TRUE(tab->getAllianceItem()->isVisible());
    tab->pressBTNUnion(nullptr);
    EXPECT_EQ(tab->getReceiverLabel()->getString(), "盟内");
    // In this mode the recipient id is a marker and not a player, and the real ids are put
    // together from the cached record when sending.
    EXPECT_EQ(tab->getReceiverId(), EmailWriteLayer::kAllianceReceiver);
    fillIn(tab, "All", "Hear");
    tab->pressBTNSend(nullptr);
    ASSERT_EQ(sentMail().size(), 1u);
    // The president comes first, then the elders, then the members, which makes six ids here. The
    // sender is the president and receives a copy too.
    EXPECT_EQ(sentMail()[0].body, sendBody({kPlayer, 20, 21, 30, 31, 32}, "All", "Hear"));
    sendAnswer(true);
    dismiss();

    tab->pressBTNUnion(nullptr);
    EXPECT_EQ(tab->getReceiverLabel()->getString(), "请选择收件人");
    testing_support::ShellRecorder::clear();
    tab->pressBTNSend(nullptr);
    EXPECT_TRUE(shows(*driver, "收信人不能为空!")) << "unchecking leaves no recipient";
    dismiss();

    tab->pressBTNUnion(nullptr);
    // Cached before writeMail(), so the label shows the name at once and not the id.
    profile(kFriend, "Dora");
    tab->writeMail(kFriend, "x");
    EXPECT_TRUE(tab->isSingleReceiver());
    EXPECT_EQ(tab->getReceiverLabel()->getString(), "Dora");
    fillIn(tab, "One", "Only");
    testing_support::ShellRecorder::clear();
    tab->pressBTNSend(nullptr);
    ASSERT_EQ(sentMail().size(), 1u);
    EXPECT_EQ(sentMail()[0].body, sendBody({kFriend}, "One", "Only"));
}

TEST_F(WriteMail, AFriendChosenInThePickerLeavesTheAllianceMode) {
    alliance(kPlayer, {}, {30});
    // The friend must be in the list, with a profile, before the picker opens, or there would be
    // no row to press.
    hub->GetPlayFriendDataPointer()->AddFriend(kFriend, 1, 0);
    profile(kFriend, "Dora");
    EmailWriteLayer* tab = writeTab();
    tab->pressBTNUnion(nullptr);
    ASSERT_FALSE(tab->isSingleReceiver());
    tab->pressBTNFriend(nullptr);
    // The picker needs this time to open, and the same again after the choice to close, before
    // getIsShow() is read.
    driver->runFor(0.35);
    FriendListLayer* picker = tab->getFriendListLayer();
    ASSERT_TRUE(picker->getIsShow());
    ASSERT_TRUE(picker->GetPlayerListLayer()->pressPlayer(kFriend));
    driver->runFor(0.35);
    EXPECT_FALSE(picker->getIsShow());
    EXPECT_TRUE(tab->isSingleReceiver());
    EXPECT_EQ(tab->getReceiverId(), static_cast<unsigned>(kFriend));
    EXPECT_EQ(tab->getReceiverLabel()->getString(), "Dora");
    fillIn(tab, "Hi", "There");
    tab->pressBTNSend(nullptr);
    ASSERT_EQ(sentMail().size(), 1u);
    EXPECT_EQ(sentMail()[0].body, sendBody({kFriend}, "Hi", "There"));
}

TEST_F(WriteMail, AnUncachedRecipientShowsHisIdUntilHisProfileArrives) {
    cache->SetAInfo(AllianceInfo());
    EmailWriteLayer* tab = writeTab();
    tab->writeMail(kFriend, "x");
    // With no profile cached the label falls back to the id, and the tab registers with the
    // immediate queue, which sends one request (4114/20).
    EXPECT_EQ(tab->getReceiverLabel()->getString(), "888");
    PlayerInfoQueueDataManage* queue =
        PlayerInfoQueueDataManage::GetsharedInstance(PlayerInfoQueueDataManageType_Immediate);
    EXPECT_EQ(queue->getDelegate(), tab);
    const std::vector<testing_support::SentCommand> asked = sentOf(4114);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].action, 20u);
    // The profile has to be stored first: the callback below hands over only ids, so the tab must
    // look the name up itself.
    profile(kFriend, "Dora");
    tab->PlayerInfoQueueInitComplete({kFriend});
    EXPECT_EQ(tab->getReceiverLabel()->getString(), "Dora");
}

TEST_F(WriteMail, TapsOpenTheKeyboardsAndMoveTheWindowAndClosingMasksBadWords) {
    cache->SetAInfo(AllianceInfo());
    EmailWriteLayer* tab = writeTab();
    driver->runFor(0.4);                              // the window's entry
    CustomIndicator::sharedInstance()->StopRunning(); // the message list's wait for its total
    const engine::Size win = engine::Director::shared()->getWinSize();
    // Points are local to the tab: (100, 170) hits the topic, (200, 80) the content and (10, 10)
    // neither. The window's centre rises to 0.6 of the screen height for the topic, to the full
    // height for the content, and returns to half when the keyboard closes. On a screen 1000 high
    // that is 600, 1000 and 500.
    driver->tap(tab->convertToWorldSpace(Point(100, 170)));
    EXPECT_TRUE(engine::FakeKeyboard::shared()->isShown());
    driver->runFor(0.4);
    EXPECT_EQ(window->getPosition(), Point(win.width / 2, win.height * 0.6f));
    engine::FakeKeyboard::shared()->type("Darn");

    // Tapping the other field first closes the topic's keyboard, and that is when the topic is
    // masked. "Darn" matches the listed "darn" despite the capital, and the whole word becomes a
    // single star.
    driver->tap(tab->convertToWorldSpace(Point(200, 80)));
    EXPECT_EQ(tab->getTopicField()->getString(), "*") << "masked when its keyboard closed";
    driver->runFor(0.4);
    EXPECT_EQ(window->getPosition(), Point(win.width / 2, win.height));
    engine::FakeKeyboard::shared()->type("darn");
    // A tap outside both fields closes the keyboard, so the content is masked in the same way.
    driver->tap(tab->convertToWorldSpace(Point(10, 10)));
    EXPECT_FALSE(engine::FakeKeyboard::shared()->isShown());
    EXPECT_EQ(tab->getContentField()->getString(), "*");
    driver->runFor(0.4);
    EXPECT_EQ(window->getPosition(), Point(win.width / 2, win.height / 2));

    // A drag of more than five points opens nothing.
    driver->touchDown(tab->convertToWorldSpace(Point(100, 170)));
    // The steps are 4 and 3 points, each below five, but the finger ends 7 points from where it
    // went down. The distance therefore has to be taken from the start of the touch, not from the
    // last move.
    driver->touchMove(tab->convertToWorldSpace(Point(104, 170)));
    driver->touchUp(tab->convertToWorldSpace(Point(107, 170)));
    EXPECT_FALSE(engine::FakeKeyboard::shared()->isShown());
    // Nor does a tap while the friend picker is shown.
    tab->pressBTNFriend(nullptr);
    // The picker must be fully shown before the tap, or the tap could still count for the topic
    // field.
    driver->runFor(0.4);
    ASSERT_TRUE(tab->getFriendListLayer()->getIsShow());
    driver->tap(tab->convertToWorldSpace(Point(100, 170)));
    EXPECT_FALSE(engine::FakeKeyboard::shared()->isShown());
}

// The plain and the topic operations share one up/down mark, so showing for the topic after a
// plain show does nothing. The steps build on each other's mark and cannot be reordered.
TEST_F(WriteMail, TheKeyboardOperationsSlideTheTabOnlyWhenTheMarkChanges) {
    EmailWriteLayer* tab = writeTab();
    driver->runFor(0.4);
    const engine::Size win = engine::Director::shared()->getWinSize();
    const Point top(win.width / 2, win.height), centre(win.width / 2, win.height / 2), elsewhere(1, 1);
    const struct {
        void (EmailWriteLayer::*operation)();
        const char* name;
        bool up;
        Point at; // where the tab ends, set to `elsewhere` before the operation
    } steps[] = {
        {&EmailWriteLayer::dismissKeyBoard, "dismiss while down", false, elsewhere},
        {&EmailWriteLayer::showUpKeyBoard, "show", true, top},
        {&EmailWriteLayer::showUpKeyBoardForTopic, "show for the topic while up", true, elsewhere},
        {&EmailWriteLayer::dismissKeyBoardForTopic, "dismiss for the topic", false, centre},
        {&EmailWriteLayer::dismissKeyBoardForTopic, "dismiss for the topic while down", false, elsewhere},
        {&EmailWriteLayer::showUpKeyBoardForTopic, "show for the topic", true, top},
        {&EmailWriteLayer::showUpKeyBoard, "show while up", true, elsewhere},
        {&EmailWriteLayer::dismissKeyBoard, "dismiss", false, centre},
    };
    for (const auto& step : steps) {
        // A position that no operation moves to. If the tab is still there afterwards, no slide
        // was started.
        tab->setPosition(elsewhere);
        (tab->*step.operation)();
        driver->runFor(0.2);
        // After 0.2 s a 0.3 s slide must still be under way, and after 0.4 s it must have ended.
        // Steps without a slide are left out, because their tab is at the expected point all
        // along.
        if (step.at != elsewhere) {
            EXPECT_NE(tab->getPosition(), step.at) << step.name << ": a 0.3 s move";
        }
        driver->runFor(0.2);
        EXPECT_EQ(tab->getPosition(), step.at) << step.name;
        EXPECT_EQ(tab->isKeyboardUp(), step.up) << step.name;
    }
    // These operations move the tab itself, whereas taps on the fields move the whole window.
    EXPECT_EQ(window->getPosition(), centre) << "the window stays";

    // The count taken here shows that SetTile() and setViewById() add no child, and that
    // setBackGroundColor() adds exactly one.
    const unsigned int children = tab->getChildrenCount();
    tab->SetTile("x");
    tab->setViewById(2);
    EXPECT_EQ(tab->getChildrenCount(), children);
    tab->setBackGroundColor(engine::Color4B(10, 20, 30, 40));
    ASSERT_EQ(tab->getChildrenCount(), children + 1);
    engine::LayerColor* layer = nullptr;
    // The new layer is found by its type, since the tab offers no getter for it here. If several
    // matched, the last would be kept.
    for (unsigned int i = 0; i < tab->getChildren()->count(); ++i)
        if (auto* found = dynamic_cast<engine::LayerColor*>(tab->getChildren()->objectAtIndex(i))) layer = found;
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getContentSize(), tab->getContentSize());
    // The four-part colour is split: the first three values become the layer's colour and the
    // fourth, 40, its opacity.
    EXPECT_EQ(layer->getColor(), engine::Color3B(10, 20, 30));
    EXPECT_EQ(layer->getOpacity(), 40);
    EXPECT_EQ(layer->getBlendFunc().src, 775u);
    EXPECT_EQ(layer->getBlendFunc().dst, 0u);
}

} // namespace
