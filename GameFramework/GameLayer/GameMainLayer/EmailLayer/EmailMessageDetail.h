// The opened record of a list tab. So far it keeps the record, its index, its list and its kind; the list
// tab shows and hides it.
#pragma once

#include "Engine/Layer.h"
#include "GameFramework/GameClass/Modules/Friend/CMail.h"

class MessageScrollLayer;

class EmailMessageDetail : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(EmailMessageDetail)

    void setScrollView(MessageScrollLayer* list) { m_list = list; }
    void setMesType(MailType type) { m_listType = type; }
    void setCMail(CMail* mail, int index) {
        m_mail = mail;
        m_index = index;
    }
    CMail* getCMail() const { return m_mail; }
    int getIndex() const { return m_index; }
    MessageScrollLayer* getScrollView() const { return m_list; }
    MailType getMesType() const { return m_listType; }

private:
    MessageScrollLayer* m_list = nullptr; // the tab's list
    MailType m_listType = MailType_Message;
    CMail* m_mail = nullptr; // the store's
    int m_index = 0;
};
