// The ticket exchange popup: its layout and first state, the counts each resource buys, the amount box kept to four
// digits, the resource buttons moving the highlight and choosing the property sent, the checks before the request
// 4112/14 and the storage answer redrawing the popup.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/FakeKeyboard.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameClass/Modules/Storage/StorageNetModule.h"
#include "GameFramework/GameLayer/GameMainLayer/PlayerKillLayer/PlayerKillExchange.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Tests/Support/CityScreenSession.h"
#include "Tests/Support/ShellRecorder.h"

namespace {

using testing_support::bodyOf;

// Puts the popup on an entered city screen with a known stock and lets the tests press its buttons
// through the callbacks, then reads what was sent, alerted, played and drawn. A ticket costs
// 30000, so the stock from SetUp() buys 89999 / 30000 = 2, 30000 / 30000 = 1, 0 and 120000 / 30000
// = 4, in the order of the buttons: 5003, 5004, 5002, 5001.
class TicketExchange : public testing_support::CityScreenSession {
protected:
    void SetUp() override {
        CityScreenSession::SetUp();
        enter();
        set(5003, 89999);
        set(5004, 30000);
        set(5002, 0);
        set(5001, 120000);
        storage = hub->GetPlayStorageDataPointer();
        // Created after the stock is set, because the opening test reads the counts without asking
        // for a redraw.
        popup = PlayerKillExchange::create();
        popup->setMenuTouchPri(-138, true, true);
        GeneralLayerManager::getInstance()->AddLayerToCurScene(popup, 5, kTagPlayerKillExchange);
        settle();
        // Drops what entering and opening recorded, so that a test can compare the whole list of
        // commands or sounds with what it caused itself.
        testing_support::ShellRecorder::clear();
        clearSounds();
    }
    engine::Node* resourceButton(int index) const {
        return popup->getChildByTag(1000)->getChildByTag(index);
    }
    // Writes straight into the box; only the four-digit test types through the keyboard.
    void amount(const std::string& text) { popup->getAmountBox()->setText(text); }
    std::vector<std::string> counts() const {
        std::vector<std::string> texts;
        for (int i = 0; i < PlayerKillExchange::kResources; ++i)
            texts.push_back(popup->getCountLabel(i)->getString());
        return texts;
    }

    CStorageDataManage* storage = nullptr;
    // The fixture does not release it, and the closing test looks only at the screen once the
    // popup has left.
    PlayerKillExchange* popup = nullptr;
};

TEST_F(TicketExchange, ItOpensOnTheFirstResourceWithAnAmountOfOne) {
    EXPECT_EQ(screen(kTagPlayerKillExchange), popup);
    EXPECT_EQ(popup->getZOrder(), 5);
    EXPECT_EQ(popup->getMenuTouchPriorty(), -138);
    EXPECT_EQ(popup->getSelectedResource(), 0);
    EXPECT_STREQ(popup->getAmountBox()->getText(), "1");
    EXPECT_EQ(counts(), (std::vector<std::string>{"2", "1", "0", "4"})) << "one unit short of 90000 buys 2";
    EXPECT_EQ(popup->getOwnedLabel()->getString(), "当前全部战令:0");
    for (int i = 0; i < PlayerKillExchange::kResources; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(resourceButton(i)->getPosition().x, 142.0f + 64.0f * static_cast<float>(i));
        EXPECT_FLOAT_EQ(resourceButton(i)->getPosition().y, 186.0f);
    }
    EXPECT_FLOAT_EQ(popup->getHighlight()->getPosition().x, 141.0f);
    EXPECT_FLOAT_EQ(popup->getHighlight()->getPosition().y, 187.0f);
}

TEST_F(TicketExchange, TheAmountKeepsItsFirstFourDigits) {
    // Empties the opening "1" first, so that it cannot take one of the four places. Of the typed
    // text the letter is dropped, 1, 2, 3 and 4 fill the box, and 5 and 6 find no room.
    amount("");
    popup->getAmountBox()->openKeyboard();
    engine::FakeKeyboard::shared()->type("12a3456");
    EXPECT_STREQ(popup->getAmountBox()->getText(), "1234");
}

TEST_F(TicketExchange, TheAmountIsCheckedAgainstWhatTheStockBuys) {
    // The selected 5003 buys 2: an amount of 3 is one too many, while 2 is the limit itself and
    // passes. Zero and an empty box both get the question for a number.
    const struct {
        const char* amount;
        const char* alert;
        bool sent;
    } cases[] = {
        {"3", "资源不足,不能兑换.", false},
        {"0", "请输入购买数量", false},
        {"", "请输入购买数量", false},
        {"2", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        testing_support::ShellRecorder::clear();
        amount(c.amount);
        popup->exchangeButtonCallBack(nullptr);
        EXPECT_EQ(alertText(), c.alert);
        closeAlert();
        const std::vector<testing_support::SentCommand> sent = testing_support::sentCommands();
        // Fatal on a wrong count, so that sent[0] is read only when it exists.
        ASSERT_EQ(sent.size(), c.sent ? 1u : 0u);
        if (c.sent) {
            EXPECT_EQ(sent[0].name(), "4112/14");
            EXPECT_EQ(sent[0].body, bodyOf([](CommandMessage& m) {
                          m.WriteShort(5003);
                          m.WriteInt(2);
                      }));
            EXPECT_TRUE(busy());
        }
    }
}

TEST_F(TicketExchange, AResourceButtonMovesTheHighlightAndChoosesTheProperty) {
    const int properties[] = {5003, 5004, 5002, 5001};
    amount("1");
    // Starts away from the opening selection 0, so both presses must move the highlight, and
    // leaves out 2, whose empty stock cannot buy the amount of 1. Button 3 stands at 142 + 64 * 3
    // = 334 and its highlight at 333.
    for (int i : {3, 1}) {
        SCOPED_TRACE(i);
        testing_support::ShellRecorder::clear();
        popup->resButtonCallBack(resourceButton(i));
        EXPECT_EQ(popup->getSelectedResource(), i);
        EXPECT_FLOAT_EQ(popup->getHighlight()->getPosition().x, resourceButton(i)->getPosition().x - 1);
        popup->exchangeButtonCallBack(nullptr);
        const std::vector<testing_support::SentCommand> sent = testing_support::sentCommands();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].body, bodyOf([&](CommandMessage& m) {
                      m.WriteShort(static_cast<short>(properties[i]));
                      m.WriteInt(1);
                  }));
    }
    EXPECT_EQ(sounds().front(), "Sound_Android/click.ogg");
}

TEST_F(TicketExchange, TheStorageAnswerRedrawsIt) {
    StorageNetModule* module = StorageNetModule::GetsharedInstance();
    // Builds 4112/15, turns its bytes back into a received command and hands that to the module;
    // the unique_ptr frees it after the call.
    const auto answer = [&](const testing_support::BodyWriter& write) {
        CommandMessage built(4112);
        built.PutAction(15);
        write(built);
        std::unique_ptr<CommandMessage> received(CommandMessage::FromWire(built.GetCmd(), built.CmdSize()));
        module->cmdHandle(received.get());
    };
    // Started by hand because no request is sent here; the busy() check after the answer then
    // shows that the answer stops it.
    CustomIndicator::sharedInstance()->StartRunningWithoutText();
    answer([](CommandMessage& m) {
        m.WriteByte(1);
        m.WriteShort(5003);
        m.WriteInt(30000);
        m.WriteInt(2);
    });
    // Two tickets at the answer's 30000 each: 89999 - 60000 = 29999, one short of another ticket,
    // so the first count drops from 2 to 0.
    EXPECT_DOUBLE_EQ(get(5003), 29999);
    EXPECT_EQ(storage->GetGoodCount(26005), 2);
    EXPECT_EQ(counts()[0], "0");
    EXPECT_EQ(popup->getOwnedLabel()->getString(), "当前全部战令:2");
    EXPECT_EQ(alertText(), "兑换成功");
    EXPECT_EQ(sounds(), (std::vector<std::string>{"Sound_Android/use_buff.ogg"}));
    EXPECT_FALSE(busy());
    closeAlert();

    CustomIndicator::sharedInstance()->StartRunningWithoutText();
    // A refusal is the zero byte alone, without property, price or count.
    answer([](CommandMessage& m) { m.WriteByte(0); });
    EXPECT_EQ(alertText(), "兑换失败,资源不足");
    EXPECT_DOUBLE_EQ(get(5003), 29999) << "a refused exchange takes no resource";
    EXPECT_EQ(storage->GetGoodCount(26005), 2) << "and gives no ticket";
    EXPECT_FALSE(busy());
}

TEST_F(TicketExchange, CloseSlidesItOut) {
    popup->closeButtonCallBack(nullptr);
    // The popup leaves the screen only when its slide has run, so the check waits for that.
    settle();
    EXPECT_EQ(screen(kTagPlayerKillExchange), nullptr);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"Sound_Android/click.ogg"}));
}

} // namespace
