/*
 * Reads the game clock once, in start(), and from then on changes the left time by calls to
 * update() alone, so the caller's rhythm sets the speed.
 */
#include "GameFramework/GameClass/Modules/Military/CBattleTimeClass.h"

#include "GameFramework/GameClass/Modules/Military/BeginDate.h"

CBattleTimeClass::CBattleTimeClass(const CCDate& beginDate, int duration) : m_begin(beginDate.time()) {
    start(duration);
}

CBattleTimeClass::CBattleTimeClass(const char* beginText, int duration) : m_begin(GameSecondsNow()) {
    ReadBeginDate(beginText, m_begin);
    start(duration);
}

void CBattleTimeClass::start(int duration) {
    const long long elapsed = static_cast<long long>(GameSecondsNow()) - m_begin.time();
    // A begin date ahead of the game time leaves the whole duration.
    const long long left = elapsed < 0 ? duration : duration - elapsed;
    // A duration of 900 begun 200 s ago leaves 700. At 0 the state is still 0; the first update()
    // sets it to 1.
    m_leftTime = left > 0 ? static_cast<int>(left) : 0;
}

void CBattleTimeClass::update() {
    if (m_state != 0) return;
    --m_leftTime;
    if (m_leftTime < 1) {
        m_state = 1;
        m_leftTime = 0;
    }
}

const char* CBattleTimeClass::GetBeginTime() {
    m_begin.to_str(m_beginText, sizeof m_beginText);
    return m_beginText;
}
