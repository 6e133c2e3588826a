// The mailbox's net module (command group 4106): one instance for the process, bound to the hub's mail store when
// it is made. The mail window registers it while it is open, so mail answers are handled only then; the new-mail
// count of the same group is GeneralNetModule's. Requests carry the own player id as target and as their first
// body field. Every answer read here starts with a result byte (1 success, else an error byte that is logged).
// A list answer is read whole before any of it is stored: one cut short (an entry missing or cut) stores nothing,
// is logged and stops the busy indicator. Rendering thread only.
#pragma once

#include <string>
#include <vector>

#include "Framework/NetworkFramework/SocketConn/NetModuleBase.h"
#include "GameFramework/GameClass/GamePlayer/PlayerInfoQueueInitDelegate.h"
#include "GameFramework/GameClass/Modules/Friend/CMail.h"

class CCPlayerMailManager;

class MailNetModule : public NetModuleBase, public PlayerInfoQueueInitDelegate {
public:
    static MailNetModule* GetsharedInstance();
    static void DestroyInstance();

    // Binds the hub's mail store.
    void init();
    // Replaces the bound store; null is ignored.
    void SetMailManagerPointer(CCPlayerMailManager* store);
    CCPlayerMailManager* GetMailManagerPointer() const { return m_mailManager; }

    void cmdHandle(CommandMessage* message) override;
    // The profiles of the message texts have arrived: the store's final pass.
    void PlayerInfoQueueInitComplete(std::vector<int> ids) override;

    // 4106/1 and 4106/3: a page from `from` (the server counts from the oldest).
    void GetMailListSize(int from, int count);
    void GetMessageListSize(int from, int count);
    // 4106/19: the totals (1 player mail, 0 messages).
    void GetMailListSize();
    void GetMessageListSize();
    // 4106/5: the receivers, then the record's title, content, kind and message type.
    void SendMail(const std::vector<unsigned int>& receivers, const CMail& mail);
    // 4106/8: the ids to delete, of either list.
    void DelMail(const std::vector<int>& ids);
    // 4106/12.
    void MakeAttachmentClaimed(int id);
    // 4106/17, either list.
    void MakeMailAsRead(int id);
    // 4106/23.
    void DelAllMail(MailType kind);

    MailNetModule();
    // Leaves the profile queue's delegate slot when it still holds this module.
    ~MailNetModule() override;

private:
    void GetMailListBack(CommandMessage* message);
    void GetMessageListBack(CommandMessage* message);
    void SendMailBack(CommandMessage* message);
    void DelMailBack(CommandMessage* message);
    void GetMailSizeBack(CommandMessage* message);
    void DelAllMailBack(CommandMessage* message);

    CCPlayerMailManager* m_mailManager = nullptr;
};
