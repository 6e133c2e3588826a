// The result of one ruin battle: 65 signed 32-bit numbers, all 0 after construction, copied by value. The tables are
// [side][class]: side 0 the player who receives the report, side 1 the opponent; class 0 to 4 the arms classes
// 5102 to 5106. Only the first `relicNum` relic entries (at most 5) and the first `armsShown` classes count.
#pragma once

struct RuinBattleResult {
    static constexpr int kSides = 2;
    static constexpr int kClasses = 5;
    static constexpr int kMaxRelics = 5;

    int enemyType = 0; // 2 the ruin's guardians (enemyID a ruin id), otherwise a player (enemyID his id)
    int enemyID = 0;
    int result = 0;    // 0 victory, otherwise defeat, for the receiving player
    int armsShown = 0; // classes 0 to armsShown - 1 are filled
    int reserved[kSides][kClasses] = {};
    int armsLevel[kSides][kClasses] = {};
    int armsCount[kSides][kClasses] = {};
    int armsLoss[kSides][kClasses] = {};
    int armsRecover[kSides][kClasses] = {};
    int relicNum = 0;
    int relicID[kMaxRelics] = {};
    int relicCount[kMaxRelics] = {}; // positive won, negative lost
};
