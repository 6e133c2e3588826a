/*
 * Keeps two lists, the ids of players already given a gift and the gift records waiting to be
 * taken, plus two counters. The records are allocated on adding and freed when taken or cleared,
 * so pointers handed out earlier do not outlive those calls.
 */
#include "GameFramework/GameClass/Modules/Friend/CFriendInteractionDataManage.h"

#include <algorithm>

void CFriendInteractionDataManage::clearData() {
    m_sentList.clear();
    ClearReceiveFriendList();
}

// Both counters drop to 0 here, so a new answer must set them after this call, not before.
void CFriendInteractionDataManage::ClearReceiveFriendList() {
    m_receiveLeft = 0;
    m_maxCount = 0;
    for (Friendinteraction* gift : m_receivedList)
        delete gift;
    m_receivedList.clear();
}

bool CFriendInteractionDataManage::SendEnergyAlready(int playerId) const {
    return std::find(m_sentList.begin(), m_sentList.end(), playerId) == m_sentList.end();
}

void CFriendInteractionDataManage::AddReceiveFriend(int playerId, const std::string& giftTime, int listNumber,
                                                    int amount) {
    // Sender and time must both match: two gifts from one player at different times are kept as
    // two records.
    for (const Friendinteraction* gift : m_receivedList)
        if (gift->playID == playerId && gift->giftTime == giftTime) return;
    auto* gift = new Friendinteraction();
    gift->playID = playerId;
    gift->giftTime = giftTime;
    gift->listNumber = listNumber;
    gift->amount = amount;
    m_receivedList.push_back(gift);
}

void CFriendInteractionDataManage::ReceiveAction(int playerId, const std::string& giftTime) {
    ClearReceiveCount(playerId, giftTime);
    if (m_receiveLeft > 0) --m_receiveLeft; // stops at 0; a negative value the server sent stays
}

void CFriendInteractionDataManage::ClearReceiveCount(int playerId, const std::string& giftTime) {
    for (auto it = m_receivedList.begin(); it != m_receivedList.end(); ++it) {
        if ((*it)->playID != playerId || (*it)->giftTime != giftTime) continue;
        delete *it;
        m_receivedList.erase(it);
        return;
    }
}
