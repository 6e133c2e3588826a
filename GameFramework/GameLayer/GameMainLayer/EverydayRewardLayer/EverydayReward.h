// The daily login reward popup (screen tag 36), at its least: it keeps the consecutive day, today's reward type and
// number and the list of day records ("continueDay", "rewardNum", "rewardType" as decimal texts) it is filled with;
// the daily rewards feature draws them.
#pragma once

#include "Engine/Array.h"
#include "Engine/Layer.h"

class EverydayReward : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(EverydayReward)

    void setDailyAwardWithContinueDayRewardTypeNumDaysArray(int continueDays, int rewardType, int rewardNum,
                                                            engine::Array* days) {
        m_continueDays = continueDays;
        m_rewardType = rewardType;
        m_rewardNum = rewardNum;
        m_days = days;
    }
    int getContinueDays() const { return m_continueDays; }
    int getRewardType() const { return m_rewardType; }
    int getRewardNum() const { return m_rewardNum; }
    engine::Array* getDays() const { return m_days.get(); }

private:
    int m_continueDays = 0;
    int m_rewardType = 0;
    int m_rewardNum = 0;
    engine::RefPtr<engine::Array> m_days;
};
