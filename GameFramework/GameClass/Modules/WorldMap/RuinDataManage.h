// The player's own ruin state. At its least here: the last ruin battle result parsed (RuinNetModule's
// SetBattleReuslt). One instance, made on first use. Rendering thread only.
#pragma once

#include "GameFramework/GameClass/Modules/WorldMap/RuinBattleResult.h"

class RuinDataManage {
public:
    static RuinDataManage* GetSharedInstatnce();
    static void DestroyInstance();
    virtual ~RuinDataManage() = default;

    void SetRuinBattleResult(const RuinBattleResult& result) { battleResult = result; }
    // The stored record; callers copy it.
    const RuinBattleResult& GetRuinBattleResult() const { return battleResult; }
    RuinBattleResult& BattleResult() { return battleResult; }

private:
    RuinDataManage() = default;
    RuinDataManage(const RuinDataManage&) = delete;
    RuinDataManage& operator=(const RuinDataManage&) = delete;

    RuinBattleResult battleResult;
};
