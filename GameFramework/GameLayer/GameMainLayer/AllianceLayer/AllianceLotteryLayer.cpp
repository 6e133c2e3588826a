#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceLotteryLayer.h"

#include "GameFramework/GameClass/Modules/Alliance/CAllianceDraw.h"
#include "GameFramework/GameClass/Modules/Alliance/CAllianceInfoDataManage.h"

void AllianceLotteryLayer::STC_LotteryBack(bool success, int level, int prizeId) {
    ++m_last.count;
    m_last.success = success;
    m_last.level = level;
    m_last.prizeId = prizeId;
    if (success)
        CAllianceInfoDataManage::GetIntance()->SSendAllianceDrawBack(
            CAllianceDraw::GetIntance()->GetLevelConsume(level));
}
