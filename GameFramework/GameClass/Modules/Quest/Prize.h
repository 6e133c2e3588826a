// One quest prize: its class, the prize id and the prize number, granted through
// TaskDataProvideModule::HandlePrize.
#pragma once

struct Prize {
    int PrizeClass = 0;
    int PrizeID = 0;
    int PrizeNum = 0;
};
