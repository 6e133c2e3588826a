/*
 * Keeps a count for each button type; changing one leaves m_total as it was, so the sum is taken
 * afresh whenever the total is asked for.
 */
#include "GameFramework/GameClass/GeneralClass/CRightUINewTypeDataManage.h"

void CRightUINewTypeDataManage::setClientType(int type, int count) {
    m_counts[type] = count;
}

void CRightUINewTypeDataManage::up_downClientType(int type, bool up) {
    int& count = m_counts[type];
    // Going down stops at 0: 2 gives 1, 0 stays 0, and a negative count set before becomes 0.
    count = up ? count + 1 : (count > 0 ? count - 1 : 0);
}

int CRightUINewTypeDataManage::getClientTypeCount(int type) const {
    auto it = m_counts.find(type);
    return it == m_counts.end() ? 0 : it->second;
}

int CRightUINewTypeDataManage::getAllNewTypeCount() {
    initAllNewTypeCount();
    return m_total;
}

void CRightUINewTypeDataManage::initAllNewTypeCount() {
    m_total = 0;
    for (const auto& entry : m_counts)
        m_total += entry.second;
}

void CRightUINewTypeDataManage::clearData() {
    m_counts.clear();
    m_total = 0;
}
