// The daily login reward popup (screen tag 36): a 480 × 320 modal window with the back image, the title
// "每日奖励" and a close button. Filled by the login answer, it holds today's panel (EverydayCell: the consecutive
// days and today's reward) and the strip of day cells (SixDayView); opened empty from the daily liveness screen it
// shows only its frame. It keeps the consecutive day, today's reward type and number and the day records
// ("continueDay", "rewardNum", "rewardType" as decimal texts) it was filled with. The close button plays the click
// sound and slides the popup out, then clipCloseButton closes it with clean-up. Rendering thread only.
#pragma once

#include "Engine/Array.h"
#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/BuildingScreenLayer.h"

class EverydayCell;
class SixDayView;

class EverydayReward : public BuildingScreenLayer {
public:
    ENGINE_CREATE_FUNC(EverydayReward)
    bool init() override;

    // Today's panel and the strip of a filled popup.
    void setDailyAwardWithContinueDayRewardTypeNumDaysArray(int continueDays, int rewardType, int rewardNum,
                                                            engine::Array* days);
    int getContinueDays() const { return m_continueDays; }
    int getRewardType() const { return m_rewardType; }
    int getRewardNum() const { return m_rewardNum; }
    engine::Array* getDays() const { return m_days.get(); }
    EverydayCell* getCell() const { return m_cell; }
    SixDayView* getStrip() const { return m_strip; }

    void addDayRewardView() {}
    void showSelf() {}
    // The end of the slide out.
    void clipCloseButton(engine::Object* sender);
    void closeButtonCallBack() override { clipCloseButton(nullptr); }

private:
    CCLabelTTFAutoResize* m_title = nullptr;
    EverydayCell* m_cell = nullptr;
    SixDayView* m_strip = nullptr;
    int m_continueDays = 0;
    int m_rewardType = 0;
    int m_rewardNum = 0;
    engine::RefPtr<engine::Array> m_days;
};
