// The result of one battle at a ruin: 65 signed 32-bit numbers, all 0 when made, copied by value. The tables are
// indexed [side][class]: side 0 the player who receives the report, side 1 the opponent; classes 0 to 4 are the
// five arms classes in their fixed order. Only the first relicNum relic entries mean anything.
#pragma once

struct RuinBattleResult {
    static constexpr int kSides = 2;
    static constexpr int kClasses = 5;
    static constexpr int kRelics = 5;

    int enemyType = 0; // 2: the ruin's guardians, otherwise a player
    int enemyID = 0;   // a ruin id for the guardians, otherwise a player id
    int result = 0;    // 0 victory, 1 defeat, for the receiving player
    int armsShown = 0; // arms classes of each side the report fills
    int reserved[kSides][kClasses] = {};
    int armsLevel[kSides][kClasses] = {};
    int armsCount[kSides][kClasses] = {};
    int armsLoss[kSides][kClasses] = {};
    int armsRecover[kSides][kClasses] = {};
    int relicNum = 0;
    int relicID[kRelics] = {};
    int relicCount[kRelics] = {}; // positive when won, negative when lost
};
