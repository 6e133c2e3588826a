// Group-buy offers.
#include "GameFramework/GameClass/Modules/Storage/CCGroupBuyManage.h"

#include <limits>

#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/TaskDataProvideModule.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"

namespace {

// Takes ownership of the new record and frees the old one. Setting the record already held leaves
// it alive; null just frees.
template <class Record> void replace(Record*& held, Record* record) {
    if (held != record) delete held;
    held = record;
}

// Stops at 0, so an expired offer stays at 0 instead of going negative.
void countDown(GroupInfo* offer) {
    if (offer && offer->secondsLeft > 0) --offer->secondsLeft;
}

void spend(int moneyType, int amount) {
    if (TaskDataProvideModule* money = GeneralDataManage::GetIntance()->GetTaskDataProvideModulePointer())
        money->UseMoney(moneyType, amount);
}

void storeOne(int goodsId) {
    CStorageDataManage* storage = GeneralDataManage::GetIntance()->GetPlayStorageDataPointer();
    if (!storage) return;
    if (CCGroupBuyManage::isEquipment(goodsId))
        storage->AddEquipFromID(goodsId);
    else
        storage->AddGood(goodsId, 1);
}

// Stays at the largest int instead of overflowing.
void addOne(int& value) {
    if (value < std::numeric_limits<int>::max()) ++value;
}

// The player's record of an offer, made on his first purchase, when the offer counts him once.
void countPurchase(PlayerGroupInfo*& record, GroupInfo* offer, int kind) {
    // The missing record marks a first purchase. An offer counting 7 buyers goes to 8 with the
    // player's count at 1; his second purchase leaves 8 and makes his count 2.
    if (!record) {
        record = new PlayerGroupInfo();
        record->kind = kind;
        if (offer) addOne(offer->count);
    }
    addOne(record->count);
}

} // namespace

void CCGroupBuyManage::setGroupBuyInfo(GroupInfo* offer) {
    replace(m_groupBuy, offer);
}

void CCGroupBuyManage::setDiscountInfo(GroupInfo* offer) {
    replace(m_discount, offer);
}

void CCGroupBuyManage::setPlayerGroupBuyInfo(PlayerGroupInfo* record) {
    replace(m_playerGroupBuy, record);
}

void CCGroupBuyManage::setPlayerDiscountInfo(PlayerGroupInfo* record) {
    replace(m_playerDiscount, record);
}

void CCGroupBuyManage::ClearData() {
    // The type is named because it can't be deduced from nullptr.
    replace<GroupInfo>(m_groupBuy, nullptr);
    replace<GroupInfo>(m_discount, nullptr);
    replace<PlayerGroupInfo>(m_playerGroupBuy, nullptr);
    replace<PlayerGroupInfo>(m_playerDiscount, nullptr);
}

void CCGroupBuyManage::updateLastTime() {
    countDown(m_groupBuy);
    countDown(m_discount);
}

// Takes the money and counts the purchase but stores no goods; setGoodIdAndCount does that for a
// group buy.
void CCGroupBuyManage::groupBuySuccess(int moneyType, int amount) {
    spend(moneyType, amount);
    countPurchase(m_playerGroupBuy, m_groupBuy, 0);
}

// Unlike a group buy, a discount purchase puts its goods into the storage in the same step.
void CCGroupBuyManage::groupBuyDiscountSuccess(int goodsId, int /*second*/, int moneyType, int amount) {
    spend(moneyType, amount);
    storeOne(goodsId);
    countPurchase(m_playerDiscount, m_discount, 1);
}

void CCGroupBuyManage::setGoodIdAndCount(int goodsId, int count) {
    m_boughtId = goodsId;
    m_boughtCount = count;
    storeOne(goodsId);
}

// Gives the amount back as a prize of that money type. The purchase counts need no undoing, since
// the success methods alone raise them.
void CCGroupBuyManage::groupBuyFailed(int moneyType, int amount) {
    if (TaskDataProvideModule* prizes = GeneralDataManage::GetIntance()->GetTaskDataProvideModulePointer())
        prizes->HandlePrize(moneyType, amount);
}
