// One support request of an alliance member (answer 4108/148).
#pragma once

#include <string>

struct ATroopDispatch {
    unsigned int mPID = 0;
    std::string mName;
    int mFlag = 0; // the number of armies already supporting him
};
