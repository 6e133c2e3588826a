/*
 * Holds the recharge packages in two maps that own their records, answers questions about price
 * and discount, and applies a finished recharge to the player's money. Lists are requested through
 * MoremoneyNetManage, and the list and key completions go on to the delegate if one is set.
 * RechargeComplete ends a purchase: it credits a sum given with the answer, or lets AddMoney work
 * out the effect from the stored package. AddMoney and the price and discount checks look only in
 * the normal list, so a package held only in the extended list counts as absent there.
 */
#include "GameFramework/GameClass/Modules/VIP/CMoreMoneyDataManage.h"

#include <algorithm>

#include "Engine/Log.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/DataManage/TaskDataProvideModule.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/VIP/MoremoneyNetManage.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "Platform/Android/JniCallJava.h"

namespace {

constexpr int kSilver = 0;
constexpr int kGold = 6;

// The range includes both ends: 101 and 109 credit gold, 100 and 110 do not. AddMoney and
// RechargeComplete share this test so that the alert matches what was credited.
bool isGoldCredit(int type) {
    return type == 1 || (type >= 101 && type <= 109);
}

void alert(const char* key) {
    CustomAlertLayer::GetsharedInstance()->MessageTitleType(
        CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, ""), AlertTypeConfirm);
}

// Fetched anew at each use; callers test the result for null before touching money.
TaskDataProvideModule* purse() {
    return GeneralDataManage::GetIntance()->GetTaskDataProvideModulePointer();
}

bool storeIn(std::map<int, RechargeInfo*>& list, int id, RechargeInfo* info) {
    // For a new id the map creates a null slot, and deleting null does nothing. The comparison
    // lets the same record be stored twice under its id without being deleted while the map keeps
    // it.
    RechargeInfo*& slot = list[id];
    if (slot != info) delete slot;
    slot = info;
    return true;
}

bool removeFrom(std::map<int, RechargeInfo*>& list, int id) {
    auto found = list.find(id);
    if (found == list.end()) return false;
    // Erasing frees only the map's entry, so the record has to be deleted first.
    delete found->second;
    list.erase(found);
    return true;
}

RechargeInfo* findIn(const std::map<int, RechargeInfo*>& list, int id) {
    // find is used instead of the index operator because a lookup of an unknown id must not leave
    // a null entry behind; IsEnoughToExchange and the others rely on null meaning absent.
    auto found = list.find(id);
    return found == list.end() ? nullptr : found->second;
}

} // namespace

CMoreMoneyDataManage::~CMoreMoneyDataManage() {
    // The net manager lets go of this object before the records are deleted. ClearData covers the
    // normal list only, hence the separate loop for the extended one.
    MoremoneyNetManage::ForgetDataManager(this);
    ClearData();
    for (auto& entry : m_rechargeExtList)
        delete entry.second;
    m_rechargeExtList.clear();
}

void CMoreMoneyDataManage::InitRechargeInfoList() {
    MoremoneyNetManage::GetsharedInstance()->GetRechargeInfoList();
}

bool CMoreMoneyDataManage::AddRechargeInfo(int id, RechargeInfo* info) {
    return storeIn(m_rechargeList, id, info);
}

bool CMoreMoneyDataManage::AddRechargeInfoExt(int id, RechargeInfo* info) {
    return storeIn(m_rechargeExtList, id, info);
}

bool CMoreMoneyDataManage::RemoveRechargeInfo(int id) {
    return removeFrom(m_rechargeList, id);
}

bool CMoreMoneyDataManage::RemoveRechargeInfoExt(int id) {
    return removeFrom(m_rechargeExtList, id);
}

RechargeInfo* CMoreMoneyDataManage::GetRechargeInfo(int id) const {
    return findIn(m_rechargeList, id);
}

RechargeInfo* CMoreMoneyDataManage::GetRechargeInfoExt(int id) const {
    return findIn(m_rechargeExtList, id);
}

// Pointers handed out earlier by GetRechargeInfo dangle after this call.
void CMoreMoneyDataManage::ClearData() {
    for (auto& entry : m_rechargeList)
        delete entry.second;
    m_rechargeList.clear();
}

bool CMoreMoneyDataManage::IsEnoughToExchange(int id) const {
    RechargeInfo* info = GetRechargeInfo(id);
    TaskDataProvideModule* money = purse();
    return info && money && money->GetMoney(kGold) >= info->price;
}

bool CMoreMoneyDataManage::AddMoney(int id) {
    RechargeInfo* info = GetRechargeInfo(id);
    TaskDataProvideModule* money = purse();
    if (!info || !money) return false;
    if (info->type == 0) {
        // The gold is spent first, and a refusal returns before any silver is given. A type 0
        // package with price 10 and amount 5000 takes 10 gold and adds 5000 silver, or changes
        // nothing.
        if (!money->UseMoney(kGold, IntegerPart(info->price))) return false;
        money->HandlePrize(kSilver, IntegerPart(info->amount));
        return true;
    }
    // An unknown type applies nothing, and the false result keeps RechargeComplete from showing a
    // success alert.
    if (!isGoldCredit(info->type)) return false;
    money->HandlePrize(kGold, IntegerPart(info->amount));
    return true;
}

bool CMoreMoneyDataManage::IsDiscountRecharge(int id) const {
    RechargeInfo* info = GetRechargeInfo(id);
    if (!info) return false;
    // Without a base amount there is nothing to compare with: no discount.
    const float base = LocalDataManage::GetIntance()->GetRechargeToAmount(id);
    // Any difference counts, so an amount below the base also passes and GetRechargeDiscount then
    // returns a negative share.
    return base != 0.0f && info->amount != base;
}

float CMoreMoneyDataManage::GetRechargeDiscount(int id) const {
    // Passing this check proves that the record exists and the base is not 0, which the
    // dereference and the division below depend on.
    if (!IsDiscountRecharge(id)) return 0.0f;
    const float base = LocalDataManage::GetIntance()->GetRechargeToAmount(id);
    // Amount 120 on base 100 gives (120 - 100) / 100 = 0.2; amount 90 gives -0.1.
    return (GetRechargeInfo(id)->amount - base) / base;
}

bool CMoreMoneyDataManage::CheckIsRechargeID(int id) const {
    return std::find(m_rechargeHistory.begin(), m_rechargeHistory.end(), id) != m_rechargeHistory.end();
}

bool CMoreMoneyDataManage::checkIsRechargehis() const {
    for (int id : {6, 7, 8, 9, 10, 12})
        if (CheckIsRechargeID(id)) return true;
    return false;
}

void CMoreMoneyDataManage::GetRechargeInfoListComplete(unsigned char error) {
    // The pointer is only compared with null, so a listener must reset it before it is destroyed.
    if (delegate) delegate->GetRechargeInfoListComplete(error);
}

void CMoreMoneyDataManage::GetRechargeInfoExtListComplete(unsigned char error) {
    if (delegate) delegate->GetRechargeInfoExtListComplete(error);
}

void CMoreMoneyDataManage::GetValidateKeyComplete(unsigned char error) {
    if (delegate) delegate->GetValidateKeyComplete(error);
}

void CMoreMoneyDataManage::RechargeComplete(unsigned char error, int id, int money) {
    // Stopped before the branches so that every outcome, silent errors included, ends the busy
    // state.
    CustomIndicator::sharedInstance()->StopRunning();
    if (error == 1) {
        alert("充值信息ID不存在");
        return;
    }
    if (error == 2) {
        alert("充值玩家ID不存在");
        return;
    }
    if (error != 0) return;
    engine::log("ID = %d,Money = %d", id, money);
    // A sum other than 0 is credited as it stands without consulting the package, so this path
    // works even when the id is not in the list.
    if (money != 0) {
        alert("充值成功");
        if (TaskDataProvideModule* gold = purse()) gold->HandlePrize(kGold, money);
        return;
    }
    if (!AddMoney(id)) return;
    // AddMoney returned true, so the record is known to be in the normal list and needs no null
    // test.
    const int type = GetRechargeInfo(id)->type;
    if (type == 0)
        alert("兑换成功");
    else if (isGoldCredit(type))
        alert("充值成功");
}

void CMoreMoneyDataManage::SetBalanceStruct(int first, int second) {
    m_balance.first = first;
    m_balance.second = second;
    QGStopProgressBar();
}
