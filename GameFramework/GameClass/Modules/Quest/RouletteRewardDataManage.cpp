/*
 * Keeps the roulette state, sends its requests through the net module and passes results on to the
 * delegate. Delivery is polled: a half-second timer looks at Type, where 0 means nothing is
 * pending, and runs the matching delegate calls. It then sets Type back to 0 and stops the busy
 * indicator. The instance lives from the first GetInstance to DestoryIntance, and the timer with
 * it.
 */
#include "GameFramework/GameClass/Modules/Quest/RouletteRewardDataManage.h"

#include "Engine/Director.h"
#include "Engine/Scheduler.h"
#include "Engine/Selector.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/TaskDataProvideModule.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Quest/RouletteRewardNetModule.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"

namespace {
// In seconds, so a pending result may wait about half a second before it is shown.
constexpr float kDeliveryInterval = 0.5f;
constexpr int kEquipmentKind = 4;
} // namespace

RouletteRewardDataManage* RouletteRewardDataManage::m_instance = nullptr;
RouletteRewardDelegate* RouletteRewardDataManage::m_delegate = nullptr;
// Starting as true lets the first sendCTS(1) request the list.
bool RouletteRewardDataManage::m_RouletteRewardDataIsNull = true;

RouletteRewardDataManage* RouletteRewardDataManage::GetInstance() {
    if (!m_instance) {
        m_instance = new RouletteRewardDataManage();
        engine::Director::shared()->getScheduler()->scheduleSelector(
            engine::scheduleSelector(&RouletteRewardDataManage::deliver), m_instance, kDeliveryInterval, false);
    }
    return m_instance;
}

void RouletteRewardDataManage::DestoryIntance() {
    RouletteRewardDataManage* data = m_instance;
    if (!data) return;
    // The shared pointer is cleared first, and the timer is removed before the release, so deliver
    // is not scheduled on an object that has been given up.
    m_instance = nullptr;
    engine::Director::shared()->getScheduler()->unscheduleAllForTarget(data);
    data->release();
}

RouletteRewardDataManage::RouletteRewardDataManage() {
    engine::Node::init();
    // The reference from new belongs to this object and is released by the destructor or by
    // setRewardList.
    RewardList = new engine::Dictionary();
}

RouletteRewardDataManage::~RouletteRewardDataManage() {
    if (Reward) Reward->release();
    if (RewardList) RewardList->release();
}

void RouletteRewardDataManage::setReward(RouletteRewardInfo* reward) {
    if (reward == Reward) return;
    // The new object is retained before the old one is released, so it survives even if the old
    // one held the last other reference to it. Null is allowed and just drops the current reward.
    if (reward) reward->retain();
    if (Reward) Reward->release();
    Reward = reward;
}

void RouletteRewardDataManage::setRewardList(engine::Dictionary* list) {
    if (list == RewardList) return;
    if (list) list->retain();
    if (RewardList) RewardList->release();
    RewardList = list;
}

void RouletteRewardDataManage::sendCTS(int kind) {
    RouletteRewardNetModule* net = RouletteRewardNetModule::GetsharedInstance();
    net->IntoDealNetCommand();
    if (kind == 1) {
        // Kind 1 sends only while the flag says there is no list yet; kinds 2 and 3 always send.
        // IntoDealNetCommand runs for every kind, even one that sends nothing.
        if (m_RouletteRewardDataIsNull) net->CTS_RequestRouletteRewardList();
    } else if (kind == 2) {
        net->CTS_GetRouletteReward();
    } else if (kind == 3) {
        net->CTS_RefreshRouletteRewardList();
    }
}

RouletteRewardInfo* RouletteRewardDataManage::getReward(int key) const {
    if (!RewardList) return nullptr;
    // An object of another type stored under the key gives null, so callers must test the result.
    return dynamic_cast<RouletteRewardInfo*>(RewardList->objectForKey(static_cast<long>(key)));
}

void RouletteRewardDataManage::setWinReward() {
    if (RouletteRewardInfo* won = getWinReward()) won->setIsWin(true);
}

void RouletteRewardDataManage::deliver(float) {
    // Without a delegate Type is left as it is, so the result waits for a later tick instead of
    // being lost.
    if (Type == 0 || !m_delegate) return;
    switch (Type) {
    case 1:
        // The refresh is offered only once the cool-down has reached exactly 0.
        m_delegate->setBoRefresh(CooldownTime == 0);
        m_delegate->showRewardList();
        break;
    case 2:
        m_delegate->showRewardList();
        break;
    case 3: {
        if (Reward) {
            TaskDataProvideModule* task = GeneralDataManage::GetIntance()->GetTaskDataProvideModulePointer();
            int kind = 5;
            SplitGoodID(Reward->getRewardID(), kind);
            if (task) {
                // Equipment passes its kind and the goods id; everything else passes the goods id
                // and the count.
                if (kind == kEquipmentKind)
                    task->HandlePrize(kEquipmentKind, Reward->getRewardID());
                else
                    task->HandlePrize(Reward->getRewardID(), Reward->getRewardCount());
            }
        }
        // Dropping the reward after the grant keeps a later type 3 from granting it again. The
        // delegate calls below therefore run with Reward already null.
        setReward(nullptr);
        m_delegate->showReward();
        m_delegate->updataFreeTimes();
        break;
    }
    case 4:
        m_delegate->showMessage(MSGID);
        break;
    default:
        break;
    }
    // Reached for unknown types as well, so they are cleared after one tick and still stop the
    // indicator.
    Type = 0;
    CustomIndicator::sharedInstance()->StopRunning();
}
