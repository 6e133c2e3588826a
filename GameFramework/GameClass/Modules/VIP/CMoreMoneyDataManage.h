// The recharge packages of the game server, by package id in ascending order, in a normal and an extended list
// (the manager owns the records), and the end of a recharge: the package's gold, silver or credit applied to the
// player's money, with its alert. Money kinds: 0 silver, 6 gold. Owned by the model hub
// (GeneralDataManage::GetMoreMoneyDataManage). Rendering thread only.
#pragma once

#include <map>
#include <vector>

#include "GameFramework/GameClass/Modules/VIP/MoreMoneyDataManageDelegate.h"
#include "GameFramework/GameClass/Modules/VIP/RechargeInfo.h"

// Two numbers of the store's balance, both 0 until set together.
struct QGBalanceInfo {
    int first = 0;
    int second = 0;
};

class CMoreMoneyDataManage {
public:
    CMoreMoneyDataManage() = default;
    ~CMoreMoneyDataManage();
    CMoreMoneyDataManage(const CMoreMoneyDataManage&) = delete;
    CMoreMoneyDataManage& operator=(const CMoreMoneyDataManage&) = delete;

    // Asks for the normal recharge list (MoremoneyNetManage::GetRechargeInfoList).
    void InitRechargeInfoList();

    std::map<int, RechargeInfo*>& GetRechargeInfoList() { return m_rechargeList; }
    std::map<int, RechargeInfo*>& GetRechargeInfoExtList() { return m_rechargeExtList; }
    // Take ownership of the record, replacing (and deleting) one stored under the id; true.
    bool AddRechargeInfo(int id, RechargeInfo* info);
    bool AddRechargeInfoExt(int id, RechargeInfo* info);
    // Delete and remove the record; false when the id is absent.
    bool RemoveRechargeInfo(int id);
    bool RemoveRechargeInfoExt(int id);
    RechargeInfo* GetRechargeInfo(int id) const;
    RechargeInfo* GetRechargeInfoExt(int id) const;
    // Deletes every record of the normal list (the extended list is kept).
    void ClearData();

    // The package is in the normal list and the player holds at least its price in gold.
    bool IsEnoughToExchange(int id) const;
    // Applies a completed package of the normal list: type 0 spends its price in gold and adds its amount in
    // silver (nothing when the gold is short), types 1 and 101-109 add its amount in gold. Values are cut toward
    // zero. False when nothing was applied.
    bool AddMoney(int id);
    // The package is in the normal list and its amount differs from its base amount of L_RechargeInfo.
    bool IsDiscountRecharge(int id) const;
    // The share on top of the base amount (0.2 for 20 percent); 0 without a discount or without a base amount.
    float GetRechargeDiscount(int id) const;
    bool CheckIsRechargeID(int id) const;
    // Any of the ids 6, 7, 8, 9, 10 or 12 is in the recharge history.
    bool checkIsRechargehis() const;

    // Passed on to the delegate when one is set.
    void GetRechargeInfoListComplete(unsigned char error);
    void GetRechargeInfoExtListComplete(unsigned char error);
    void GetValidateKeyComplete(unsigned char error);
    // Ends a recharge: the busy indicator stops; errors 1 and 2 have their alerts; on success a credit of `money`
    // gold (when not 0) or the package of `id` is applied with "充值成功" or "兑换成功".
    void RechargeComplete(unsigned char error, int id, int money);

    // Stores the two numbers and hides the shell's loading bar.
    void SetBalanceStruct(int first, int second);
    const QGBalanceInfo& GetBalanceStruct() const { return m_balance; }

    MoreMoneyDataManageDelegate* delegate = nullptr;
    int validateKey = 0;
    // No successful answer of the normal (extended) list has arrived yet.
    bool listPending = true;
    bool extListPending = true;

private:
    std::map<int, RechargeInfo*> m_rechargeList;
    std::map<int, RechargeInfo*> m_rechargeExtList;
    QGBalanceInfo m_balance;
    std::vector<int> m_rechargeHistory;
};
