#include "GameFramework/GameClass/Modules/WorldMap/RuinNetModule.h"

#include <algorithm>
#include <vector>

#include "GameFramework/GameClass/DataManage/OwnPlayerID.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/WorldMap/RuinDataManage.h"

namespace {
RuinNetModule* g_module = nullptr;
}

RuinNetModule* RuinNetModule::GetSharedInstance() {
    return sharedNetModule(g_module);
}

void RuinNetModule::DestroyInstance() {
    destroyNetModule(g_module);
}

void RuinNetModule::CTS_AddAttackTimes() {
    sendCommand(4126, 15, OwnPlayerTargetID());
}

void RuinNetModule::SetBattleReuslt(const std::string& text) {
    const std::vector<std::string> pieces = SplitString(text, ',');
    if (pieces.empty()) return;
    std::size_t next = 0;
    auto value = [&]() { return next < pieces.size() ? StringToInteger(pieces[next++]) : 0; };
    RuinDataManage* store = RuinDataManage::GetSharedInstatnce();
    RuinBattleResult& r = store->BattleResult();
    r = RuinBattleResult();
    r.enemyType = value();
    r.enemyID = value();
    r.result = value();
    r.armsShown = value();
    for (int side = 0; side < RuinBattleResult::kSides; ++side) {
        for (int c = 0; c < RuinBattleResult::kClasses; ++c) {
            r.reserved[side][c] = value();
            r.armsLevel[side][c] = value();
            r.armsCount[side][c] = value();
            r.armsLoss[side][c] = value();
            r.armsRecover[side][c] = value();
        }
    }
    // The relic count goes beyond the record's five slots only in a hostile text.
    r.relicNum = std::clamp(value(), 0, RuinBattleResult::kRelics);
    for (int i = 0; i < r.relicNum; ++i) {
        r.relicID[i] = value();
        r.relicCount[i] = value();
    }
    store->SetRuinBattleResult(r);
}
