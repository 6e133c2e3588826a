#include "GameFramework/GameLayer/GameMainLayer/BattleStatisticsLayer/MonsterBattleView.h"

#include "GameFramework/GameClass/Modules/Military/CBattleResult.h"

MonsterBattleView::~MonsterBattleView() {
    delete m_own;
    delete m_target;
}

void MonsterBattleView::initData(CBattleResult* own, CBattleResult* target) {
    if (own != m_own) delete m_own;
    if (target != m_target) delete m_target;
    m_own = own;
    m_target = target;
}
