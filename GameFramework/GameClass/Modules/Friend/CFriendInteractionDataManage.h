// Action-point gifts between friends (the hub's GetFriendInteraction): the friends already given a gift today,
// the gifts friends sent that wait to be taken, the receipts left today and the limit the received-gifts view
// shows. The server decides every amount; the store keeps what it was told. Rendering thread only.
#pragma once

#include <string>
#include <vector>

// One waiting gift; the sender and the send time together name it.
struct Friendinteraction {
    int playID = 0;
    std::string giftTime;
    int listNumber = 0; // carried by the receive list, kept unused
    int amount = 0;
};

class CFriendInteractionDataManage {
public:
    CFriendInteractionDataManage() = default;
    ~CFriendInteractionDataManage() { clearData(); }
    CFriendInteractionDataManage(const CFriendInteractionDataManage&) = delete;
    CFriendInteractionDataManage& operator=(const CFriendInteractionDataManage&) = delete;

    // Everything: the sent list, the waiting gifts and both numbers.
    void clearData();
    // The waiting gifts and both numbers; the sent list stays.
    void ClearReceiveFriendList();

    std::vector<int> GetSendFriendList() const { return m_sentList; }
    // True while the player has not been given a gift today (a gift may still be sent).
    bool SendEnergyAlready(int playerId) const;
    void SendActionSuccess(int playerId) { m_sentList.push_back(playerId); }

    // Appends a gift unless one of the same sender and send time waits already.
    void AddReceiveFriend(int playerId, const std::string& giftTime, int listNumber, int amount);
    // The waiting gifts (the records stay the store's).
    std::vector<Friendinteraction*> GetReceiveFriendList() const { return m_receivedList; }

    void SetNowReceiceLimit(int left) { m_receiveLeft = left; }
    int GetNowReceiveLimit() const { return m_receiveLeft; }
    void SetMaxCount(int count) { m_maxCount = count; }
    int GetMaxCount() const { return m_maxCount; }

    // A gift taken: removed, and one receipt fewer left, not below 0 (also when no gift matched).
    void ReceiveAction(int playerId, const std::string& giftTime);
    // Removes the first waiting gift of that sender and send time, if any.
    void ClearReceiveCount(int playerId, const std::string& giftTime);

private:
    std::vector<int> m_sentList;
    std::vector<Friendinteraction*> m_receivedList;
    int m_receiveLeft = 0;
    int m_maxCount = 0;
};
