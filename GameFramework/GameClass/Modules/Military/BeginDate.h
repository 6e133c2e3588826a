// The dates of marches and relation timers: the game time of the player's own hub in seconds, and a begin date
// read from the server's "%Y-%m-%d %H:%M:%S" text.
#pragma once

class CCDate;

// The current game time of the own hub, in seconds.
long GameSecondsNow();
// Sets `date` to the second the text names; false (date untouched) for no text or one that does not read as a date.
bool ReadBeginDate(const char* text, CCDate& date);
