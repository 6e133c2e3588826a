// The two list tabs of the mailbox: the system-message tab and the player-mail tab, each a paged list of its
// record kind and, on demand, the detail of one record (made when first opened, then kept). Showing the
// detail hides the list; leaving it reloads the list so read marks, claims and deletions appear.
#pragma once

#include "Engine/Layer.h"
#include "GameFramework/GameClass/Modules/Friend/CMail.h"

class EmailMessageDetail;
class MessageScrollLayer;

class EmailMessageLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(EmailMessageLayer)
    bool init() override;

    void setMesState(bool show);
    void setMesCMail(CMail* mail, int index);
    void loadMesSuc();
    void MesLoadNumber();
    void STC_DeleteAll(int result);
    void setTouchEnabled(bool enabled) override;
    void setVisible(bool visible) override;

    MessageScrollLayer* getList() const { return m_list; }
    EmailMessageDetail* getDetail() const { return m_detail; }
    bool isDetailShown() const { return m_detailShown; }

protected:
    // The record kind of the tab; the system-message tab also sizes itself and switches the list's touches
    // with the detail.
    virtual MailType listType() const { return MailType_Message; }
    virtual bool ownsListTouches() const { return true; }

private:
    MessageScrollLayer* m_list = nullptr;
    EmailMessageDetail* m_detail = nullptr;
    bool m_detailShown = false;
};

class EmailPlayerLayer : public EmailMessageLayer {
public:
    ENGINE_CREATE_FUNC(EmailPlayerLayer)

protected:
    MailType listType() const override { return MailType_Mail; }
    bool ownsListTouches() const override { return false; }
};
