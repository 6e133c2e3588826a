#include "GameFramework/GameClass/Modules/VIP/CMoreMoneyDataManage.h"

#include "GameFramework/GameClass/Modules/VIP/MoremoneyNetManage.h"

CMoreMoneyDataManage::~CMoreMoneyDataManage() {
    ClearData();
}

bool CMoreMoneyDataManage::AddRechargeInfo(int id, RechargeInfo* info) {
    RechargeInfo*& slot = m_rechargeList[id];
    if (slot != info) delete slot;
    slot = info;
    return true;
}

void CMoreMoneyDataManage::ClearData() {
    for (auto& entry : m_rechargeList)
        delete entry.second;
    m_rechargeList.clear();
}

void CMoreMoneyDataManage::InitRechargeInfoList() {
    MoremoneyNetManage::GetsharedInstance()->GetRechargeInfoList();
}
