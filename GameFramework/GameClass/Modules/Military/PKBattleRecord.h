// One event of a duel: its sequence number (from 0, in the order received), who acts (0 the player, otherwise the
// opponent), the event type (kept to 16 bits) and the number its text shows.
#pragma once

struct PKBattleRecord {
    int mPKNo = 0;
    int mObject = 0;
    short mAttackType = 0;
    int value = 0;
};
