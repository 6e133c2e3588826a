// One prize of a VIP gift pack, in the form the quest manager's prize grant takes.
#pragma once

struct CVIPPrize {
    int prizeClass = 0;
    int prizeID = 0;
    int prizeNum = 0;
};
