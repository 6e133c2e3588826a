// Today's panel of the daily login popup: the consecutive days ("嗨!你已经连续登录 %d 天了."), the caption
// "每日登录奖励:", the hidden share note, today's reward icon and its amount "+%d". Rendering thread only.
#pragma once

#include "Engine/Layer.h"

class CCLabelTTFAutoResize;
namespace engine {
class Sprite;
}

class EverydayCell : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(EverydayCell)

    void initView();
    // Builds and fills the panel.
    void setcontinueDaysRewardWithTypeWithNum(int continueDays, int rewardType, int rewardNum);

    CCLabelTTFAutoResize* getDayLabel() const { return m_dayLabel; }
    CCLabelTTFAutoResize* getTitleLabel() const { return m_titleLabel; }
    CCLabelTTFAutoResize* getShareLabel() const { return m_shareLabel; }

private:
    CCLabelTTFAutoResize* m_dayLabel = nullptr;
    CCLabelTTFAutoResize* m_titleLabel = nullptr;
    CCLabelTTFAutoResize* m_shareLabel = nullptr;
};
