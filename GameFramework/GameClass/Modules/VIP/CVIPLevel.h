// One VIP level threshold: the VIP points from which the level applies.
#pragma once

struct CVIPLevel {
    int NeedValue = 0;
    int VipLevel = 0;
};
