// The strip of login days of the daily login popup: one 60 × 60 cell per record (at most seven; later records are
// left out), each with its day label (earlier days green and stamped "alreadyBuild.png", today "今天" and
// tomorrow "明天" in red-brown, later days "%d天" in white), its frame, the reward icon (goods get an item
// tooltip area; type 99 shows "lettery_bg.png" with the tooltip of 27006) and, from today on, the amount.
// Rendering thread only.
#pragma once

#include "Engine/Layer.h"

namespace engine {
class Array;
}
class CCLabelTTFAutoResize;

class SixDayView : public engine::Layer {
public:
    static constexpr int kMaxDays = 7;

    ENGINE_CREATE_FUNC(SixDayView)
    bool init() override;

    // One day cell per record; nothing for a null array.
    void initDaysWithArray(engine::Array* days);
    engine::Layer* createDayViewwithContinueDayRewardTypeRewardNum(int dayNumber, int continueDays, int rewardType,
                                                                    int rewardNum);

    engine::Layer* getDayCell(int index) const { return index >= 0 && index < kMaxDays ? m_cells[index] : nullptr; }
    CCLabelTTFAutoResize* getDayLabel(int index) const {
        return index >= 0 && index < kMaxDays ? m_labels[index] : nullptr;
    }

private:
    engine::Layer* m_cells[kMaxDays] = {};
    CCLabelTTFAutoResize* m_labels[kMaxDays] = {};
};
