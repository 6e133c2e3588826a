/*
 * Gives the team fights their time-of-day tests and id texts. Both period tests go through
 * TimeOfDayOf, which drops the date, so a window recurs daily.
 */
#include "GameFramework/GameClass/Modules/TeamFight/TeamFightHelpers.h"

#include <climits>
#include <cstring>
#include <ctime>

void MsgToTeam(const CommandMessage& /*message*/, CTeam* /*team*/) {}
void TeamToMsg(CTeam* /*team*/, CommandMessage& /*message*/) {}
void MsgToMember(const CommandMessage& /*message*/, CMember* /*member*/) {}
void MemberToMsg(CMember* /*member*/, CommandMessage& /*message*/) {}

int Abs(int value) {
    // The negation of INT_MIN does not fit an int and would be undefined behaviour.
    if (value == INT_MIN) return INT_MAX;
    return value < 0 ? -value : value;
}

bool TimeOfDayOf(const std::string& text, int& seconds) {
    seconds = 0;
    const std::string cut = text.substr(0, 31);
    struct tm reading;
    std::memset(&reading, 0, sizeof reading);
    if (!strptime(cut.c_str(), "%Y-%m-%d %H:%M:%S", &reading)) return false;
    // 10:30:15 gives 36000 + 1800 + 15 = 37815.
    seconds = reading.tm_hour * 3600 + reading.tm_min * 60 + reading.tm_sec;
    return true;
}

bool InTimePeriod(const std::string& begin, const std::string& end, const std::string& now) {
    int from = 0, to = 0, at = 0;
    if (!TimeOfDayOf(begin, from) || !TimeOfDayOf(end, to) || !TimeOfDayOf(now, at)) return false;
    // From 22:00 to 02:00 would need 79200 <= at <= 7200, which no time meets.
    return from <= at && at <= to;
}

bool AfterPeriod(const std::string& first, const std::string& second) {
    int a = 0, b = 0;
    if (!TimeOfDayOf(first, a) || !TimeOfDayOf(second, b)) return false;
    // Strictly later: equal times of day give false, even on different days.
    return b > a;
}

std::string convertStr(const _MemberID& id) {
    return std::to_string(id.playerID) + "," + std::to_string(id.serverID);
}

std::string convertStr(int number, const std::string& text) {
    return std::to_string(number) + "," + text;
}
