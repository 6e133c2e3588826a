/*
 * Manages the static instance and empties or trims a card offer. The pool is held twice, as a key
 * list and a count table, so a removal must touch both.
 */
#include "GameFramework/GameClass/Modules/Quest/CardsRewardDataManage.h"

#include <algorithm>

namespace {

CardsRewardDataManage* g_instance = nullptr;

} // namespace

CardsRewardDataManage* CardsRewardDataManage::GetsharedInstance() {
    if (!g_instance) g_instance = new CardsRewardDataManage();
    return g_instance;
}

void CardsRewardDataManage::DestoryInstance() {
    CardsRewardDataManage* instance = g_instance;
    g_instance = nullptr;
    delete instance;
}

void CardsRewardDataManage::ClearData() {
    m_canOpen = m_openGold = m_nextGold = m_remaining = 0;
    m_goodsType = m_goodsNum = m_goodsId = 0;
    m_cards.clear();
    m_pool.clear();
}

void CardsRewardDataManage::ClearCardsData(int type, int goodsId) {
    // Type 1 with goods id 900 gives key 1; type 5 gives 900.
    const int key = (type == 0 || type == 1) ? type : goodsId;
    m_pool.erase(key);
    const auto first = std::find(m_cards.begin(), m_cards.end(), key);
    if (first != m_cards.end()) m_cards.erase(first);
}
