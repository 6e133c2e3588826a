// The one clock of the engine: the scheduler, the actions and the game's calendar time all read it.
// Under test it is manual: it stands still until `advance(dt)` moves it. The desktop host switches it to
// the wall clock. `now()` is monotonic seconds (frames measure their dt with it); `time()` is calendar
// seconds since the epoch, which moves with `now()` so that a test advancing the clock also advances the
// game's dates. Rendering thread only.
#pragma once

#include <ctime>

namespace engine {

class Clock {
public:
    static Clock& shared();

    // Monotonic seconds. Manual mode starts at 0.
    double now() const;
    // Moves a manual clock forward by `dt` seconds (negative values are ignored); no effect on the wall clock.
    void advance(double dt);
    // Switches between the wall clock (host) and the manual clock (tests). `now()` never jumps back.
    void useWallClock(bool wall);
    bool isWallClock() const { return m_wall; }

    // Calendar time of the game: whole seconds, and seconds with their fraction.
    std::time_t time() const;
    double calendarSeconds() const;
    // Pins the calendar so that it reads `seconds` now (tests); it moves on with `now()`.
    void setCalendarSeconds(double seconds);

    // Back to a manual clock at 0 whose calendar reads the real time of the call.
    void reset();

private:
    Clock();
    double wallSeconds() const;

    bool m_wall = false;
    double m_manual = 0;       // manual reading
    double m_wallOffset = 0;   // added to the wall reading, so switching keeps `now()` monotonic
    double m_calendarBase = 0; // calendar seconds at now() == 0
};

} // namespace engine
