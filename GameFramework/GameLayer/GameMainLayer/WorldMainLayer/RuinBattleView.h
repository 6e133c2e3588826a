// The report of one battle at a ruin, at its least: it keeps a copy of the battle record it is made from; the
// report's own layout comes with the ruin screens. Shown on the current scene at z-order 10 without a tag.
#pragma once

#include "Engine/Layer.h"
#include "GameFramework/GameClass/Modules/WorldMap/RuinBattleResult.h"

class RuinBattleView : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(RuinBattleView)

    // create, then initData with the copy.
    static RuinBattleView* createWithRuinBattleResult(RuinBattleResult result);
    void initData(RuinBattleResult result) { m_result = result; }
    const RuinBattleResult& getResult() const { return m_result; }

private:
    RuinBattleResult m_result;
};
