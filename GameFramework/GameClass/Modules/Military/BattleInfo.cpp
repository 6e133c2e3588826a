/*
 * Works out a march's remaining time and next state from a begin date and a stage length. Nothing
 * is counted down: elapsed() measures from m_begin to the game clock, so missed updates lose no
 * time. The constructor and Update date a stage through SetBeginTime, and CheckBattle compares
 * with that same date, so a re-dated march answers to a new begin text.
 */
#include "GameFramework/GameClass/Modules/Military/BattleInfo.h"

#include <climits>

#include "Engine/Log.h"
#include "GameFramework/GameClass/Modules/Military/BeginDate.h"

namespace {

int clampSeconds(long long seconds) {
    return seconds > INT_MAX ? INT_MAX : seconds < INT_MIN ? INT_MIN : static_cast<int>(seconds);
}

} // namespace

BattleInfo::BattleInfo(int attackType, int otherId, int leftTime, const char* beginText, int state)
    : m_attackType(attackType), m_otherId(otherId), m_begin(GameSecondsNow()), m_leftTime(leftTime) {
    CCDate begin(GameSecondsNow());
    // The result can be ignored: a failed read leaves the current game time set above.
    ReadBeginDate(beginText, begin);
    // For state 4 this replaces the left time passed in by 86400.
    SetBeginTime(state, begin);
}

BattleInfo::~BattleInfo() {
    delete m_army;
}

void BattleInfo::SetBattleState(int state) {
    m_state = state;
    if (state == BattleStateGarrisoned) m_leftTime = kGarrisonSeconds;
}

void BattleInfo::SetArmyCount(const int* counts) {
    if (!m_army) m_army = new PlayerArmyInfo();
    m_army->SetArmyCount(counts);
}

const char* BattleInfo::GetBeginTime() {
    m_begin.to_str(m_beginText, sizeof m_beginText);
    return m_beginText;
}

void BattleInfo::SetBeginTime(int state, const CCDate& date) {
    char text[9] = {};
    date.time_to_str(text, sizeof text);
    engine::log(" %s\n", text);
    m_state = state;
    m_begin.update(date.time());
    if (state == BattleStateGarrisoned) m_leftTime = kGarrisonSeconds;
}

long long BattleInfo::elapsed() const {
    return static_cast<long long>(GameSecondsNow()) - m_begin.time();
}

int BattleInfo::GetChangedLeftTime() const {
    long long passed = elapsed();
    if (passed < 0) passed = 0;
    const long long left = static_cast<long long>(m_leftTime) - passed;
    return left > 0 ? clampSeconds(left) : 0;
}

void BattleInfo::SetRecallLeftTime() {
    // Out for 300 s gives 600; as the begin date stays, 300 s of them remain.
    m_leftTime = clampSeconds(2 * elapsed());
}

bool BattleInfo::CheckBattle(int otherId, const char* beginText) const {
    if (otherId != m_otherId) return false;
    CCDate begin(0);
    return ReadBeginDate(beginText, begin) && begin.time() == m_begin.time();
}

void BattleInfo::Update() {
    if (m_state != BattleStateGoing && m_state != BattleStateReturning && m_state != BattleStateGarrisoned) return;
    if (elapsed() < m_leftTime) return;
    // Taken before SetBeginTime overwrites the date and perhaps the left time. The next stage
    // starts when this one was due, not when Update ran: begin 1000, left time 60, update at 1065
    // gives a garrison from 1060.
    const CCDate stageEnd(static_cast<long>(m_begin.time() + m_leftTime));
    switch (m_state) {
    case BattleStateGoing:
        if (m_attackType == AttackSupport)
            SetBeginTime(BattleStateGarrisoned, stageEnd);
        else
            m_state = BattleStateFighting;
        break;
    case BattleStateReturning:
        m_state = BattleStateHome;
        break;
    default: // the garrison is over: home for the distance time
        SetBeginTime(BattleStateReturning, stageEnd);
        m_leftTime = m_distanceTime;
        break;
    }
}
