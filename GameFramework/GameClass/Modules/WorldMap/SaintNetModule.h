// The relics and saints net module (command group 4124): one instance for the process; the world-map scene registers
// it with the socket manager. It asks for the saints' suits with the owned relic counts (action 1), an exchange of
// relics for a suit's equipment (3), the relic event log (5), the deletion of that log (7) and sends 9, whose
// answer nobody reads. The answers (request + 1) fill the relic stores and tell the screens by the notifications
// "REQUEST_RELICLIST_BACK" (2), "EXCHANGE_EQUIP_BACK" (4, whatever its result), "REQUEST_RELIC_EVENT_LIST_BACK" (6)
// and "DELETE_RELIC_EVENT_LIST_BACK" (8, the stored log stays).
//
// Requests carry tag 0 and the own id as target; all but 9 start the busy indicator, and every answer stops it
// first. Bodies are little-endian. A list is read whole before it is stored: a count that its entries cannot fit in
// the bytes left, or a body cut short, stores no suit and leaves the event log as it was, and the notification is
// posted all the same. A successful exchange of a suit the store does not hold spends nothing. Rendering thread
// only.
#pragma once

#include "Framework/NetworkFramework/SocketConn/NetModuleBase.h"

class SaintNetModule : public NetModuleBase {
public:
    static constexpr unsigned short kCommand = 4124;

    // The module, created at the first call.
    static SaintNetModule* GetSharedInstance();
    static void DestroyInstance();

    void cmdHandle(CommandMessage* message) override;

    // 4124/1, empty body.
    void CTS_RequestRelicList();
    // 4124/3: i32 suitID, i32 unitID.
    void CTS_ExChangeWithSuit(int suitID, int unitID);
    // 4124/5, empty body.
    void CTS_RequestRelicEventList();
    // 4124/7, empty body.
    void CTS_DeleteAllEvent();
    // 4124/9: the two numbers as i32 in this order; no busy indicator.
    void CTS_AddSaintRiclId(int first, int second);

private:
    void STC_RequestRelicListBack(CommandMessage* message);
    void STC_ExChangeSuitBack(CommandMessage* message);
    void STC_RequestRelicEventListBack(CommandMessage* message);
    void STC_DeleteAllEventBack(CommandMessage* message);
};
