// The net module of action-point gifts (command group 4102, actions 49 to 58): one instance for the process; the
// city scene registers it with the socket manager, and the friends window and the received-gifts view register it
// again when they ask for data. Requests carry the own player id as target and no own-id field, start the busy
// indicator and go out at once; each answer stops the indicator, changes the current hub's gift store and tells
// the screens shown (friends window 15, received gifts 39, farm 40). A list answer (50, 52, 58) is read whole
// first: one whose entries end before its count (or with a negative count) is logged and changes nothing; only
// the received-gifts view is still rebuilt after a cut 52. The friend actions of 4102 pass untouched.
#pragma once

#include <string>

#include "Framework/NetworkFramework/SocketConn/NetModuleBase.h"

class CFriendInteractionDataManage;

class FriendInteractionNetManage : public NetModuleBase {
public:
    // The module, created at the first call.
    static FriendInteractionNetManage* GetsharedInstance();
    static void DestroyInstance();

    void cmdHandle(CommandMessage* message) override;

    // 49: the friends already given a gift today.
    void CTS_RequestSendList();
    // 51: the gifts waiting.
    void CTS_RequestReceiveList();
    // 53: one action point to that friend.
    void CTS_SendFriend(int friendId);
    // 55: take the gift of that sender and send time.
    void CTS_SendReceiveFriend(int senderId, const std::string& giftTime);
    // 57: take every gift.
    void CTS_SendReceiveAll();

private:
    static CFriendInteractionDataManage* store();
    void STC_SendListBack(CommandMessage* message, CFriendInteractionDataManage* gifts);
    void STC_ReceiveListBack(CommandMessage* message, CFriendInteractionDataManage* gifts);
    void STC_SendFriendBack(CommandMessage* message, CFriendInteractionDataManage* gifts);
    void STC_ReceiveOneBack(CommandMessage* message, CFriendInteractionDataManage* gifts);
    void STC_ReceiveAllBack(CommandMessage* message, CFriendInteractionDataManage* gifts);
};
