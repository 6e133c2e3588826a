// One offer of the day: a group buy (kind 0) or a discount (kind 1), as the server describes it. Texts are
// fixed buffers, always zero-terminated.
#pragma once

struct GroupInfo {
    int offerId = 0;
    int kind = 0;
    int spareByte = 0;
    int price = 0;     // the reduced price
    int listPrice = 0; // the full price
    int target = 0;    // participants needed, or units on sale (0: unlimited)
    int limit = 0;     // units one player may buy
    char spareText[64] = {};
    char endTime[26] = {}; // "%Y-%m-%d %H:%M:%S"
    int secondsLeft = 0;   // never below 0
    int spareNumber = 0;
    int count = 0; // participants so far, or units sold so far
};
