// The recharge packages of the game server, by package id in ascending order; the manager owns the records.
// Owned by the model hub (GeneralDataManage::GetMoreMoneyDataManage).
#pragma once

#include <map>

#include "GameFramework/GameClass/Modules/VIP/RechargeInfo.h"

class CMoreMoneyDataManage {
public:
    CMoreMoneyDataManage() = default;
    ~CMoreMoneyDataManage();
    CMoreMoneyDataManage(const CMoreMoneyDataManage&) = delete;
    CMoreMoneyDataManage& operator=(const CMoreMoneyDataManage&) = delete;

    // The normal recharge list.
    std::map<int, RechargeInfo*>& GetRechargeInfoList() { return m_rechargeList; }
    // Takes ownership of the record, replacing (and deleting) one stored under the id; true.
    bool AddRechargeInfo(int id, RechargeInfo* info);
    // Deletes every record of the normal list.
    void ClearData();
    // Asks for the normal recharge list (MoremoneyNetManage::GetRechargeInfoList).
    void InitRechargeInfoList();

private:
    std::map<int, RechargeInfo*> m_rechargeList;
};
