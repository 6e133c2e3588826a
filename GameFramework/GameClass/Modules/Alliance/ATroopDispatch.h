// One support request of an alliance member (answer 4108/148).
#pragma once

#include <string>

struct ATroopDispatch {
    unsigned int mPID = 0;
    std::string mName;
    int mFlag = 0; // the byte the server sends with the request; read by no screen
};
