// Free helpers of the team fights: the time-period record, the time-of-day tests, the message stubs, Abs and the
// id texts.
// Period texts are date-times "%Y-%m-%d %H:%M:%S" of which only the time of day counts; a text that does not
// parse as such (an empty one included) never matches.
#pragma once

#include <list>
#include <string>

#include "GameFramework/GameClass/Modules/TeamFight/TeamDefine.h"

class CommandMessage;
class CMember;
class CTeam;

// One daily time window of an arena.
struct _timePeriod {
    int index = 0;
    std::string begin;
    std::string end;
};

// One fight category's office data.
struct _SingleOfficeData {
    std::list<_timePeriod> periods;
};

// Read or write nothing: teams and members do not travel in messages.
void MsgToTeam(const CommandMessage& message, CTeam* team);
void TeamToMsg(CTeam* team, CommandMessage& message);
void MsgToMember(const CommandMessage& message, CMember* member);
void MemberToMsg(CMember* member, CommandMessage& message);

// The absolute value; the lowest int has none and is held at the highest.
int Abs(int value);

// The time of day of a text (hour × 3600 + minute × 60 + second), read from its first 31 characters; false when
// the text does not parse.
bool TimeOfDayOf(const std::string& text, int& seconds);
// begin ≤ now ≤ end by time of day, both ends included; a period across midnight never matches.
bool InTimePeriod(const std::string& begin, const std::string& end, const std::string& now);
// The second text's time of day is later than the first's.
bool AfterPeriod(const std::string& first, const std::string& second);

// "<playerID>,<serverID>", as 7,2.
std::string convertStr(const _MemberID& id);
// "<number>,<text>".
std::string convertStr(int number, const std::string& text);
