// The lottery tab of the alliance window. At its least here: a draw's outcome, kept for its feature to show;
// a successful draw has the alliance cache spend the draw's cost of the level (CAllianceDraw). Its feature
// builds its content and sends the draws (CAllianceInfoDataManage::AllianceDrawLevel).
#pragma once

#include "Engine/Layer.h"

class AllianceLotteryLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(AllianceLotteryLayer)

    void ReloadView() {}
    void STC_LotteryBack(bool success, int level, int prizeId);

    struct Outcome {
        int count = 0;
        bool success = false;
        int level = 0;
        int prizeId = 0;
    };
    const Outcome& getLastOutcome() const { return m_last; }

private:
    Outcome m_last;
};
