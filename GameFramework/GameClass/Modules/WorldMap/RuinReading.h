// What the two ruin net modules (groups 4125 and 4126) share: the busy indicator around their requests and answers,
// their one-button alerts (localized first), and the bounded reading of counts and (class, count) army pairs.
#pragma once

#include <vector>

#include "GameFramework/GameClass/Modules/Challenge/ChallengeDataModule.h"

class CommandMessage;

namespace ruinreading {

void startBusy();
void stopBusy();
// The localized text of the key in a one-button alert.
void alert(const char* key);
// The count when the message is still sound and `count` entries of `bytes` each fit in what is left; otherwise
// -1, with a log line naming `what`.
int countWithin(CommandMessage* message, int count, int bytes, const char* what);
// An i16 count and that many (i32 class, i32 count) pairs; a count past the bytes left reads none.
std::vector<Single> readPairs(CommandMessage* message, const char* what);
// The pairs read as readPairs does, each added to the troops at home (logged "====cate=%d,count=%d\n" when asked).
void addArmsHome(CommandMessage* message, const char* what, bool logPairs);

} // namespace ruinreading
