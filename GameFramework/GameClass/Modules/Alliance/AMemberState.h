// The player's own standing in his alliance (answer 4108/26).
#pragma once

struct AMemberState {
    int mCntr = 0;         // current contribution: pays the daily welfare and the alliance lottery
    int mWelfareState = 0; // 6: today's welfare has been received
};
