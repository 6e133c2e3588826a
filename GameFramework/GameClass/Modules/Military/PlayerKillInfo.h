// One entry of the duel list: a player's duel standing as the opponent-list answer gives it. The level comes from a
// 16-bit field and the grade (a key of L_PKDATA and of "PKName.plist") from an 8-bit one.
#pragma once

struct PlayerKillInfo {
    PlayerKillInfo(int playerId, int level, int wins, int losses, int grade)
        : playerId(playerId), level(level), wins(wins), losses(losses), grade(grade) {}

    int playerId;
    int level;
    int wins;
    int losses;
    int grade;
};
