#include "GameFramework/GameClass/Modules/Military/BattleInfo.h"

#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCDate.h"

BattleInfo::BattleInfo(int playerId, int state, const std::string& beginDate, int leftSeconds,
                       const PlayerArmyInfo& army)
    : m_playerId(playerId), m_state(state), m_beginDate(beginDate.substr(0, kDateMax)), m_leftSeconds(leftSeconds),
      m_army(army) {}

int BattleInfo::GetChangedLeftTime() const {
    long passed = 0;
    CCDate begin(0);
    begin.str_to_datetime(m_beginDate.c_str());
    // A text that does not read as a date gives a time before 1970.
    if (begin.time() > 0) {
        if (CCDate* now = GeneralDataManage::GetIntance()->GetCurGameTime()) passed = now->time() - begin.time();
    }
    if (passed < 0) passed = 0;
    const long left = static_cast<long>(m_leftSeconds) - passed;
    return left > 0 ? static_cast<int>(left) : 0;
}
