/*
 * Checks a date class that holds a time value in seconds together with its calendar fields,
 * converting between the two in the local time zone. Parsing and setting a field change both, and
 * formatting writes the fields into a caller's buffer. Results depend on the process's zone, so
 * the fixture pins UTC before each test and a test may pin another zone midway. The current time
 * comes from the shared engine clock, not from the system.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "Engine/Clock.h"
#include "GameFramework/GameClass/GeneralClass/CCDate.h"

namespace {

// Pins the process's time zone for one test and restores it afterwards.
class ZoneFixture : public ::testing::Test {
protected:
    void pin(const char* zone) {
        setenv("TZ", zone, 1);
        // Makes the C library read TZ again; changing the variable alone need not affect later
        // local time conversions.
        tzset();
    }
    void SetUp() override {
        const char* previous = std::getenv("TZ");
        m_hadZone = previous != nullptr;
        // Copied because the pointer from getenv may become invalid once setenv changes the
        // variable. m_hadZone tells an unset variable from an empty one.
        if (previous) m_previous = previous;
        pin("UTC");
    }
    void TearDown() override {
        if (m_hadZone)
            setenv("TZ", m_previous.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    bool m_hadZone = false;
    std::string m_previous;
};

using CCDateTest = ZoneFixture;

// 2014-03-05 08:04:09 UTC.
constexpr long kSample = 1394006649;

TEST_F(CCDateTest, ParsesServerTextAsLocalTime) {
    CCDate date(0);
    EXPECT_EQ(date.str_to_datetime("2014-03-05 08:04:09"), kSample);
    EXPECT_EQ(date.time(), kSample);
    EXPECT_EQ(date.min(), 4);
    EXPECT_EQ(date.sec(), 9);

    pin("CET-1");
    // In TZ notation CET-1 lies one hour east of UTC, so 08:04:09 there is 07:04:09 UTC, 3600
    // seconds less.
    EXPECT_EQ(date.str_to_datetime("2014-03-05 08:04:09"), kSample - 3600) << "read in the device's zone";
}

TEST_F(CCDateTest, ParsesAsStandardTimeEvenWhenDaylightSavingIsInEffect) {
    pin("EST5EDT");
    CCDate date;
    // 1 July 2014 12:00 read as EST (UTC-5), although the zone keeps EDT then.
    EXPECT_EQ(date.str_to_datetime("2014-07-01 12:00:00"), 1404234000L);
}

TEST_F(CCDateTest, FieldsAfterTheFirstMismatchStayZero) {
    CCDate date;
    EXPECT_EQ(date.str_to_datetime("2014-03-05"), 1393977600L);
    char buffer[20];
    EXPECT_STREQ(date.to_str(buffer, sizeof buffer), "2014-03-05 00:00:00");
    // Parsing stops at "xx", so the seconds stay zero too, although "09" is valid on its own.
    EXPECT_EQ(date.str_to_datetime("2014-03-05 08:xx:09"), 1393977600L + 8 * 3600);
}

TEST_F(CCDateTest, NullTextLeavesTheDateAlone) {
    CCDate date(kSample);
    // The return value 0 reports the null text; the stored time is kept.
    EXPECT_EQ(date.str_to_datetime(nullptr), 0);
    EXPECT_EQ(date.time(), kSample);
}

TEST_F(CCDateTest, FormattingNeedsRoomForTheWholeText) {
    CCDate date(kSample);
    char buffer[32];
    std::memset(buffer, '#', sizeof buffer);
    // The text has 19 characters and needs a 20th for the terminator. With less room nothing is
    // written at all, not even a shortened text, as the untouched '#' fill shows.
    date.to_str(buffer, 19);
    EXPECT_EQ(std::string(buffer, sizeof buffer), std::string(sizeof buffer, '#')) << "size 19 is too small";
    EXPECT_EQ(date.to_str(buffer, 20), buffer);
    EXPECT_STREQ(buffer, "2014-03-05 08:04:09");
    EXPECT_EQ(buffer[20], '#');

    std::memset(buffer, '#', sizeof buffer);
    date.time_to_str(buffer, 8);
    EXPECT_EQ(buffer[0], '#');
    // "08:04:09" has 8 characters, so 9 is the smallest size that works.
    date.time_to_str(buffer, 9);
    EXPECT_STREQ(buffer, "08:04:09");
    EXPECT_EQ(date.to_str(nullptr, 20), nullptr);
}

TEST_F(CCDateTest, SettingAFieldRecomputesAndNormalises) {
    CCDate date(kSample);
    // The 9 seconds are replaced by 75, not added to: 08:04:00 plus 75 seconds is 08:05:15.
    EXPECT_EQ(date.sec(75), kSample - 9 + 75);
    EXPECT_EQ(date.min(), 5) << "75 seconds carry one minute";
    EXPECT_EQ(date.sec(), 15);

    CCDate other(kSample);
    EXPECT_EQ(other.min(30), kSample + (30 - 4) * 60);
    EXPECT_EQ(other.sec(), 9);
    EXPECT_EQ(other.calendar().tm_hour, 8);
    // Builds on the minute set before: hour 8 becomes 23, which adds 15 hours to the 26 minutes
    // already gained.
    EXPECT_EQ(other.hour(23), kSample + (30 - 4) * 60 + 15 * 3600);
}

TEST_F(CCDateTest, DifferencesSumsAndComparisonsUseTheTimeValue) {
    EXPECT_EQ((CCDate(100) - CCDate(40)).time(), 60);
    EXPECT_EQ((CCDate(40) - CCDate(100)).time(), -60);
    EXPECT_EQ((CCDate(40) + CCDate(100)).time(), 140);

    CCDate a(kSample), b(kSample), later(kSample + 1);
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(a <= b);
    EXPECT_FALSE(a < b);
    EXPECT_TRUE(a < later);
    EXPECT_FALSE(later <= a);

    CCDate copy(0);
    copy = later;
    EXPECT_EQ(copy.time(), later.time());
    EXPECT_EQ(copy.sec(), 10);
    const CCDate& same = copy; // assigning a date to itself keeps it
    copy = same;
    EXPECT_EQ(copy.time(), later.time());
}

TEST_F(CCDateTest, NowFollowsTheEngineClock) {
    engine::Clock& clock = engine::Clock::shared();
    clock.reset();
    clock.setCalendarSeconds(kSample);
    CCDate date;
    EXPECT_EQ(date.time(), kSample);
    clock.advance(75);
    // The date does not follow the clock by itself; update() fetches the new time, and with an
    // argument it takes that value instead.
    EXPECT_EQ(date.update(), kSample + 75);
    EXPECT_EQ(date.update(7), 7);
    // The clock is shared by the whole process, so it is reset to keep the set time out of later
    // tests.
    clock.reset();
}

} // namespace
