// One offer of the day: a group buy (kind 0) or a discount (kind 1), as the server describes it. Goods ids 6001 to
// 19999 are equipment.
#pragma once

#include <string>

struct GroupInfo {
    int goodsId = 0;
    int offerId = 0; // 16 bits on the wire
    int kind = 0;
    int spareByte = 0;
    int price = 0;     // the reduced price
    int listPrice = 0; // the full price
    int target = 0;    // participants needed, or units on sale (0: unlimited)
    int limit = 0;     // units one player may buy
    std::string spareText;
    std::string endTime; // "%Y-%m-%d %H:%M:%S"
    int secondsLeft = 0; // never below 0
    int spareNumber = 0;
    int count = 0; // participants so far, or units sold so far
};
