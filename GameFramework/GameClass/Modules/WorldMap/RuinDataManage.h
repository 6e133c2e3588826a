// The player's own ruin: attacks left today, the battle cool-down, the ruin held and the army placed in it, and the
// last ruin battle result. Filled by the player-ruin protocol; one instance, made on first use and kept for the
// process (the contents outlive scenes and logins until an answer replaces them). Rendering thread only.
#pragma once

#include <vector>

#include "GameFramework/GameClass/Modules/Challenge/ChallengeDataModule.h"
#include "GameFramework/GameClass/Modules/WorldMap/RuinBattleResult.h"
#include "GameFramework/GameClass/Modules/WorldMap/RuinPos.h"

class RuinDataManage {
public:
    static RuinDataManage* GetSharedInstatnce();
    static void DestroyInstance();
    virtual ~RuinDataManage() = default;

    void SetAttackCount(int count) { attackCount = count; }
    int GetAttackCount() const { return attackCount; }
    // Keeps the seconds and hands them to the ruin side panel (made when there is none yet).
    void SetCoolDown(int seconds);
    int GetCoolDown() const { return coolDown; }
    void SetRuinPos(const RuinPos& pos) { ruinPos = pos; }
    const RuinPos& GetRuinPos() const { return ruinPos; }
    void SetSingleArmy(const std::vector<Single>& army) { singleArmy = army; }
    std::vector<Single> GetSingleArmy() const { return singleArmy; }
    void SetRuinBattleResult(const RuinBattleResult& result) { battleResult = result; }
    RuinBattleResult& GetRuinBattleResult() { return battleResult; }

private:
    RuinDataManage() = default;
    RuinDataManage(const RuinDataManage&) = delete;
    RuinDataManage& operator=(const RuinDataManage&) = delete;

    RuinBattleResult battleResult;
    int attackCount = 0;
    int coolDown = 0;
    RuinPos ruinPos;
    std::vector<Single> singleArmy; // (arms class, troops)
};
