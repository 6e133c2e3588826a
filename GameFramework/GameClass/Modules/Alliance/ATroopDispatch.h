// One support request of an alliance member as the alliance cache holds it: the member, the text shown as the
// request's time, and how many armies already support him.
#pragma once

#include <string>

struct ATroopDispatch {
    unsigned int mPlayerID = 0;
    std::string mTime;
    unsigned char mSupportCount = 0;
};
