// What the ruin and relic net modules (groups 4124, 4125 and 4126) share: the busy indicator around their requests
// and answers, their one-button alerts (localized first), and the bounded reading of (class, count) army pairs.
#pragma once

#include <optional>
#include <vector>

#include "GameFramework/GameClass/Modules/Challenge/ChallengeDataModule.h"

class CommandMessage;

namespace ruinreading {

void startBusy();
void stopBusy();
// The localized text of the key in a one-button alert.
void alert(const char* key);
// An i16 count and that many (i32 class, i32 count) pairs; none for a count past the bytes left or a message
// already bad (logged under the module's name).
std::optional<std::vector<Single>> readPairs(CommandMessage* message, const char* module);
// Each pair added to the troops at home (logged "====cate=%d,count=%d\n" when asked).
void addArmsHome(const std::vector<Single>& pairs, bool logPairs);

} // namespace ruinreading
