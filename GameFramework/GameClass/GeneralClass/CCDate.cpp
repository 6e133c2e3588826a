/*
 * Keeps two forms of one moment in step, the seconds and the local calendar reading. Where the
 * seconds are set, readCalendar derives the reading; where the reading is set, by a parsed text or
 * a single field, mktime derives the seconds and corrects the reading in the same call. The text
 * output works from the reading alone.
 */
#include "GameFramework/GameClass/GeneralClass/CCDate.h"

#include <cstring>

#include "Engine/Clock.h"

CCDate::CCDate() : m_time(engine::Clock::shared().time()) {
    readCalendar();
}

CCDate::CCDate(long seconds) : m_time(static_cast<std::time_t>(seconds)) {
    readCalendar();
}

void CCDate::readCalendar() {
    std::memset(&m_tm, 0, sizeof m_tm);
    localtime_r(&m_time, &m_tm);
}

long CCDate::update() {
    return update(static_cast<long>(engine::Clock::shared().time()));
}

long CCDate::update(long seconds) {
    m_time = static_cast<std::time_t>(seconds);
    readCalendar();
    return time();
}

CCDate CCDate::operator-(const CCDate& other) const {
    return CCDate(static_cast<long>(m_time - other.m_time));
}

CCDate CCDate::operator+(const CCDate& other) const {
    return CCDate(static_cast<long>(m_time + other.m_time));
}

CCDate& CCDate::operator=(const CCDate& other) {
    if (this != &other) {
        m_time = other.m_time;
        m_tm = other.m_tm;
    }
    return *this;
}

int CCDate::str_to_datetime(const char* text) {
    if (!text) return 0;
    std::memset(&m_tm, 0, sizeof m_tm);
    strptime(text, "%Y-%m-%d %H:%M:%S", &m_tm);
    m_tm.tm_isdst = 0;
    m_time = mktime(&m_tm);
    return static_cast<int>(m_time);
}

char* CCDate::format(const struct tm& reading, const char* pattern, int length, char* buffer, int size) {
    if (!buffer || size <= length) return buffer;
    std::strftime(buffer, static_cast<size_t>(size), pattern, &reading);
    buffer[length] = '\0';
    return buffer;
}

char* CCDate::to_str(char* buffer, int size) const {
    return format(m_tm, "%Y-%m-%d %H:%M:%S", 19, buffer, size);
}

char* CCDate::time_to_str(char* buffer, int size) const {
    return format(m_tm, "%H:%M:%S", 8, buffer, size);
}

long CCDate::recompute() {
    // Fields out of range carry over: with the reading at 10:20:00, min(75) gives 11:15:00. mktime
    // writes that back into m_tm, so a later field change starts from the corrected reading.
    m_time = mktime(&m_tm);
    return time();
}

long CCDate::hour(int h) {
    m_tm.tm_hour = h;
    return recompute();
}

long CCDate::min(int m) {
    m_tm.tm_min = m;
    return recompute();
}

long CCDate::sec(int s) {
    m_tm.tm_sec = s;
    return recompute();
}
