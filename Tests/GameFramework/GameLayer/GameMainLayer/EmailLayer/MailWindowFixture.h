// The mail window's tests: the mailbox session (MailTest) with the window opened under tag 21 after the module's
// own registration, the protocol's total and page answers delivered through the socket, and the lists' rows and
// requests read back.
#pragma once

#include <string>
#include <vector>

#include "Engine/LabelTTF.h"
#include "Engine/Sprite.h"
#include "GameFramework/GameLayer/GameMainLayer/EmailLayer/EmailMessageDetail.h"
#include "GameFramework/GameLayer/GameMainLayer/EmailLayer/EmailMessageLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/EmailLayer/EmailSingleMessage.h"
#include "GameFramework/GameLayer/GameMainLayer/EmailLayer/MessageScrollLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/IndicatorManager.h"
#include "Tests/GameFramework/GameClass/Modules/Friend/MailFixture.h"

namespace mail_testing {

inline void mailEntry(CommandMessage& m, int id, short read = 0) {
    m.WriteInt(id);
    m.WriteInt(77);
    m.WriteString(("mail " + std::to_string(id)).c_str());
    m.WriteString("body");
    m.WriteShort(read);
    m.WriteString("2014-03-05 09:00:00");
    m.WriteInt(0);
    m.WriteInt(0);
    m.WriteShort(0);
}

// A system message about the own player (whose profile is cached, so the page is formatted at once).
inline void messageEntry(CommandMessage& m, int id, int about, short read = 0) {
    m.WriteInt(id);
    m.WriteInt(about);
    m.WriteString("a");
    m.WriteString("b|c");
    m.WriteInt(999);
    m.WriteShort(read);
    m.WriteString("2014-03-05 09:00:00");
    m.WriteInt(0);
    m.WriteInt(0);
    m.WriteShort(0);
}

class MailWindow : public MailTest {
protected:
    void SetUp() override {
        MailTest::SetUp();
        // The socket manager drops a delegate at its next tick, so the window's own registration must come after.
        mailNet->LeaveNetCommand();
        tick();
        testing_support::ShellRecorder::clear();
    }
    EmailLayer* open() {
        window = openOn<EmailLayer>(21);
        return window;
    }
    // Total answer (4106/20) of a kind.
    void total(short kind, int count) {
        push(4106, 20, [&](CommandMessage& m) {
            m.WriteUByte(1);
            m.WriteShort(kind);
            m.WriteInt(count);
        });
    }
    // A player-mail page (4106/2) with the ids given.
    void mailPage(const std::vector<int>& ids) {
        push(4106, 2, [&](CommandMessage& m) {
            m.WriteUByte(1);
            m.WriteUShort(static_cast<unsigned short>(ids.size()));
            for (int id : ids)
                mailEntry(m, id);
        });
    }
    // A system-message page (4106/4) with the ids given.
    void messagePage(const std::vector<int>& ids) {
        push(4106, 4, [&](CommandMessage& m) {
            m.WriteUByte(1);
            m.WriteUShort(static_cast<unsigned short>(ids.size()));
            for (int id : ids)
                messageEntry(m, id, kPlayer);
        });
    }
    // A page answer of the kind.
    void page(MailType kind, const std::vector<int>& ids) {
        if (kind == MailType_Mail)
            mailPage(ids);
        else
            messagePage(ids);
    }
    EmailPlayerLayer* mailTab() {
        window->btnTabCallBack(window->getTabButton(2));
        return window->getMailTab();
    }
    static std::vector<int> ids(int from, int to) {
        std::vector<int> out;
        for (int id = from; id <= to; ++id)
            out.push_back(id);
        return out;
    }
    static std::vector<int> rowIds(MessageScrollLayer* list, int page) {
        std::vector<int> out;
        for (EmailSingleMessage* row : list->rowsOfPage(page))
            out.push_back(row->getCMail()->m_mailId);
        return out;
    }
    static std::vector<unsigned char> fetchBody(int from, int count) {
        return body([&](CommandMessage& m) {
            m.WriteInt(from);
            m.WriteInt(count);
        });
    }
    static bool busy() { return CustomIndicator::sharedInstance()->getIndicator()->isRunningIndicator(); }
    // A tap at the node's centre where it is drawn.
    void tapOn(engine::Node* node) {
        const engine::Size& size = node->getContentSize();
        driver->tap(node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2)));
    }
    EmailLayer* window = nullptr;
};

} // namespace mail_testing
