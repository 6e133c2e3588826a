// One entry of the buy list the server sends: the goods and its two flags (the first non-zero when the goods
// can be bought now).
#pragma once

struct ProBuyList {
    int goodsId = 0;
    int secondFlag = 0;
    int firstFlag = 0;
};
