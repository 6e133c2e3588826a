// The mailbox screen (screen tag 21, z-order 2): the title, the close button, three tabs (system messages, player
// mail, writing a mail; tags 1 to 3) and the mailbox fill label. Tab layers are made when first shown and kept.
// The window registers the mail protocol module while open and claims every touch. The mail protocol and the
// store reach it by its tag and it forwards to the tab concerned, when that tab exists. A report opened over it
// switches its touches off and gives them back when it closes.
#pragma once

#include <string>

#include "Engine/Layer.h"

namespace engine {
class LabelTTF;
}
class CCMenuItemButton;
class CMail;
class EmailMessageLayer;
class EmailPlayerLayer;
class EmailWriteLayer;

class EmailLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(EmailLayer)
    bool init() override;
    void onEnter() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    void setCurrentLayerTouchEnable(bool enable);
    bool isCurrentLayerTouchEnabled() const { return m_currentTouchEnabled; }

    // What the mail protocol tells the open window.
    // A system-message page has been formatted.
    virtual void loadMesSuc();
    // A player-mail page has been fed.
    virtual void loadEmailSuc();
    // The total of system messages / of player mails has arrived.
    virtual void MesLoadNumber();
    virtual void EmailLoadNumber();
    // The send answer: true when the server took the mail.
    virtual void sendEmailSuc(bool sent);
    // A delete or delete-all answer succeeded.
    virtual void STC_DeleteAll(int result);

    // Detail shown (true) or left in the system-message / player-mail tab, and the record it shows.
    void setMesState(bool show);
    void setMailState(bool show);
    void setMesCMail(CMail* mail, int index);
    void setMailCMail(CMail* mail, int index);
    // Switches to the write tab and starts a reply to the player.
    void writeMail(unsigned int playerId, std::string title);
    // "mails + messages/200".
    void InitMailNums();

    void btnTabCallBack(engine::Object* sender);
    void removeView(engine::Object* sender);
    void closeButtonCallBack();

    EmailMessageLayer* getMessageTab() const { return m_messageTab; }
    EmailPlayerLayer* getMailTab() const { return m_mailTab; }
    EmailWriteLayer* getWriteTab() const { return m_writeTab; }
    engine::Layer* getCurrentLayer() const { return m_currentLayer; }
    engine::LabelTTF* getCountLabel() const { return m_countLabel; }
    CCMenuItemButton* getTabButton(int tag) const;

private:
    void initView();
    void initSystemMesLayer();
    void initPlayerMailLayer();
    void initWriteMailLayer();
    void leaveCurrentTab();
    void showTab(CCMenuItemButton* button);

    EmailMessageLayer* m_messageTab = nullptr;
    EmailPlayerLayer* m_mailTab = nullptr;
    EmailWriteLayer* m_writeTab = nullptr;
    CCMenuItemButton* m_tabButtons[3] = {};
    CCMenuItemButton* m_currentTabButton = nullptr;
    engine::Layer* m_currentLayer = nullptr;
    engine::LabelTTF* m_countLabel = nullptr;
    int m_mailTotal = 0;
    int m_messageTotal = 0;
    bool m_currentTouchEnabled = true;
    bool m_closing = false;
};
