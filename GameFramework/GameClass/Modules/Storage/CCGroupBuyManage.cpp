// Group-buy offers.
#include "GameFramework/GameClass/Modules/Storage/CCGroupBuyManage.h"

#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/TaskDataProvideModule.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"

namespace {

void replace(GroupInfo*& held, GroupInfo* offer) {
    if (held != offer) delete held;
    held = offer;
}

void countDown(GroupInfo* offer) {
    if (offer && offer->secondsLeft > 0) --offer->secondsLeft;
}

} // namespace

void CCGroupBuyManage::setGroupBuyInfo(GroupInfo* offer) {
    replace(m_groupBuy, offer);
}

void CCGroupBuyManage::setDiscountInfo(GroupInfo* offer) {
    replace(m_discount, offer);
}

void CCGroupBuyManage::ClearData() {
    replace(m_groupBuy, nullptr);
    replace(m_discount, nullptr);
}

void CCGroupBuyManage::updateLastTime() {
    countDown(m_groupBuy);
    countDown(m_discount);
}

void CCGroupBuyManage::setGoodIdAndCount(int goodsId, int count) {
    m_boughtId = goodsId;
    m_boughtCount = count;
    if (CStorageDataManage* storage = GeneralDataManage::GetIntance()->GetPlayStorageDataPointer())
        storage->AddGood(goodsId, count);
}

void CCGroupBuyManage::groupBuyFailed(int reason, int value) {
    if (TaskDataProvideModule* prizes = GeneralDataManage::GetIntance()->GetTaskDataProvideModulePointer())
        prizes->HandlePrize(reason, value);
}
