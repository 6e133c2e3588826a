#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/RuinBattleView.h"

RuinBattleView* RuinBattleView::createWithRuinBattleResult(RuinBattleResult result) {
    RuinBattleView* view = create();
    if (view) view->initData(result);
    return view;
}
