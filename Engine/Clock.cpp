/*
 * Derives engine time from a manual counter or from the steady clock plus an offset. Calendar time
 * is a base added to now(), so it follows whichever source is active.
 */
#include "Engine/Clock.h"

#include <chrono>

namespace engine {
namespace {

double systemCalendarSeconds() {
    using namespace std::chrono;
    return duration_cast<duration<double>>(system_clock::now().time_since_epoch()).count();
}

} // namespace

Clock& Clock::shared() {
    static Clock clock;
    return clock;
}

Clock::Clock() {
    reset();
}

double Clock::wallSeconds() const {
    using namespace std::chrono;
    return duration_cast<duration<double>>(steady_clock::now().time_since_epoch()).count();
}

double Clock::now() const {
    return m_wall ? wallSeconds() + m_wallOffset : m_manual;
}

void Clock::advance(double dt) {
    if (!m_wall && dt > 0) m_manual += dt;
}

void Clock::useWallClock(bool wall) {
    if (wall == m_wall) return;
    // Read before the mode flips, so the new source carries on from it: switching at manual 5
    // while the steady clock reads 100 sets the offset to -95.
    double current = now();
    m_wall = wall;
    if (wall)
        m_wallOffset = current - wallSeconds();
    else
        m_manual = current;
}

std::time_t Clock::time() const {
    return static_cast<std::time_t>(calendarSeconds());
}

double Clock::calendarSeconds() const {
    return m_calendarBase + now();
}

void Clock::setCalendarSeconds(double seconds) {
    // Pinning to 1000 when now() is 20 stores 980; five seconds later the calendar reads 1005.
    m_calendarBase = seconds - now();
}

void Clock::reset() {
    m_wall = false;
    m_manual = 0;
    m_wallOffset = 0;
    m_calendarBase = systemCalendarSeconds();
}

} // namespace engine
