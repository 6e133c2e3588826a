// The general net module (new-mail count 4106, group buy 4116, daily login 4117): one instance for the process; the
// city scene registers it with the socket manager. It reads the new-mail count (4106/22). Requests carry the own player
// id as target and have empty bodies.
#pragma once

#include "Framework/NetworkFramework/SocketConn/NetModuleBase.h"

class GeneralNetModule : public NetModuleBase {
public:
    // The module, created at the first call.
    static GeneralNetModule* GetsharedInstance();
    static void DestroyInstance();

    // The number of new mails, 4106/21.
    void ReqNewMailNumber();
    // The daily login reward, 4117/1.
    void CTS_SendDayLogin();
    // The group-buy result, 4116/1; logs "client request groupbuy result".
    void CTS_ReqGroupBuyResult();

    void cmdHandle(CommandMessage* message) override;
    // 4106/22: a 16-bit count (no result byte) for the mail store's badge.
    void ReqNewMailNumberBack(CommandMessage* message);
};
