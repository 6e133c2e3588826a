// Group-buy offers.
#include "GameFramework/GameClass/Modules/Storage/CCGroupBuyManage.h"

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
