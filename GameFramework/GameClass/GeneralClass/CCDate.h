// A point in time in whole seconds together with its local calendar reading; copied by value.
// Server times come as "%Y-%m-%d %H:%M:%S" texts without a zone: they are read in the device's time zone as
// standard time (the daylight-saving flag cleared). A difference or sum of two dates is a date whose time value
// is the difference or sum in seconds; only its time value means anything. "Now" is the engine clock's
// calendar time, so tests that advance the clock move dates with it. No shared state (localtime_r).
#pragma once

#include <ctime>

class CCDate {
public:
    // Now, read as local time.
    CCDate();
    explicit CCDate(long seconds);

    // Sets the value to now (or to the given seconds), rereads the calendar and returns the time value.
    long update();
    long update(long seconds);
    long time() const { return static_cast<long>(m_time); }

    CCDate operator-(const CCDate& other) const;
    CCDate operator+(const CCDate& other) const;
    CCDate& operator=(const CCDate& other);
    CCDate(const CCDate& other) = default;
    bool operator==(const CCDate& other) const { return m_time == other.m_time; }
    bool operator<(const CCDate& other) const { return m_time < other.m_time; }
    bool operator<=(const CCDate& other) const { return *this < other || *this == other; }

    // Parses "%Y-%m-%d %H:%M:%S" from a cleared reading (fields after the first mismatch stay 0) and returns
    // the new time value; a null text leaves the date unchanged and gives 0.
    int str_to_datetime(const char* text);
    // "%Y-%m-%d %H:%M:%S", exactly 19 characters and the zero; a buffer of 19 bytes or less is left untouched.
    char* to_str(char* buffer, int size) const;
    // "%H:%M:%S", 8 characters and the zero; a buffer of 8 bytes or less is left untouched.
    char* time_to_str(char* buffer, int size) const;

    int min() const { return m_tm.tm_min; }
    int sec() const { return m_tm.tm_sec; }
    // Set one field of the reading, then recompute the time value with mktime (which normalises the reading,
    // so 75 seconds carry one minute); each returns the new time value.
    long hour(int h);
    long min(int m);
    long sec(int s);

    // The calendar reading as it stands.
    const struct tm& calendar() const { return m_tm; }

private:
    void readCalendar();
    long recompute();
    static char* format(const struct tm& reading, const char* pattern, int length, char* buffer, int size);

    std::time_t m_time;
    struct tm m_tm;
};
