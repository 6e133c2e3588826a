// One entry of the friend lists: the player, and the two values the lists are ordered by (both copied from
// the player's cached profile; 0 until it is known).
#pragma once

struct friendsort {
    int playID = 0;
    int level = 0;
    int orderValue = 0;
};
