// The mailbox screen (screen tag 21, z-order 2).
// So far only the screen itself, which its opener creates and adds; its feature builds its content. A report
// opened over it switches its touches off and gives them back when it closes.
#pragma once

#include "Engine/Layer.h"

class EmailLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(EmailLayer)

    void setCurrentLayerTouchEnable(bool enable) {
        m_currentTouchEnabled = enable;
        setTouchEnabled(enable);
    }
    bool isCurrentLayerTouchEnabled() const { return m_currentTouchEnabled; }

    // What the mail protocol tells the open window; its lists fill them.
    // A system-message page has been formatted.
    virtual void loadMesSuc() {}
    // A player-mail page has been fed.
    virtual void loadEmailSuc() {}
    // The total of system messages / of player mails has arrived.
    virtual void MesLoadNumber() {}
    virtual void EmailLoadNumber() {}
    // The send answer: true when the server took the mail.
    virtual void sendEmailSuc(bool /*sent*/) {}
    // A delete or delete-all answer succeeded.
    virtual void STC_DeleteAll(int /*result*/) {}

private:
    bool m_currentTouchEnabled = true;
};
