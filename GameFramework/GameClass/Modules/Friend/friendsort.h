// One entry of the friend lists: the player, and the two values the lists are ordered by (both copied from
// the player's cached profile; 0 until it is known).
#pragma once

struct friendsort {
    int playID = 0;
    int level = 0;
    int orderValue = 0;
};

// The friend order: the higher level first, on equal levels the higher second value; false for a null entry.
inline bool SortFriendByLevels(const friendsort* a, const friendsort* b) {
    if (!a || !b) return false;
    if (a->level != b->level) return a->level > b->level;
    return a->orderValue > b->orderValue;
}

inline bool SortEnemyByLevels(const friendsort* a, const friendsort* b) {
    return SortFriendByLevels(a, b);
}
