// The monster battle report (screen tag 19, z 8): the report of a battle the player fought against a monster. It
// owns the two records it is filled with (the own side and the monster) and deletes them when destroyed.
// Rendering thread only.
#pragma once

#include "Engine/Layer.h"

class CBattleResult;

class MonsterBattleView : public engine::Layer {
public:
    ~MonsterBattleView() override;
    ENGINE_CREATE_FUNC(MonsterBattleView)

    // Takes the own record and the monster's (once, right after create).
    void initData(CBattleResult* own, CBattleResult* target);
    CBattleResult* getOwnRecord() const { return m_own; }
    CBattleResult* getTargetRecord() const { return m_target; }

private:
    CBattleResult* m_own = nullptr;
    CBattleResult* m_target = nullptr;
};
