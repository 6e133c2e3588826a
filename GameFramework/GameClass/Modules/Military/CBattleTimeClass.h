// One relation count-down: a declaration of war (900 s) or a war (172800 s). It counts ticks, not the clock: its
// left time is taken from the game clock when it is built and then drops by one per update, so seconds in which
// the relations are not updated are not counted. State 0 running, 1 ended (left time 0, unchanging).
#pragma once

#include "GameFramework/GameClass/GeneralClass/CCDate.h"

class CBattleTimeClass {
public:
    static constexpr int kDeclarationSeconds = 900;
    static constexpr int kWarSeconds = 172800;

    // Left time = duration minus the game time passed since the begin date, 0 when it has all passed; state 0.
    CBattleTimeClass(const CCDate& beginDate, int duration);
    // The same from a "%Y-%m-%d %H:%M:%S" text; one that does not read as a date begins at the current game time.
    CBattleTimeClass(const char* beginText, int duration);

    // One tick: a running timer loses a second and ends when less than one is left.
    void update();

    // The begin date as "%Y-%m-%d %H:%M:%S" in the timer's own buffer.
    const char* GetBeginTime();
    int GetLeftTime() const { return m_leftTime; }
    int GetState() const { return m_state; }

private:
    void start(int duration);

    CCDate m_begin;
    int m_leftTime = 0;
    int m_state = 0;
    char m_beginText[20] = {};
};
