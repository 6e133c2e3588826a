// The game server's answers that bring the city's state at a city request, written as the server writes them:
// the city snapshot (4104/2) and a profile answer (4114/21) for the player a profile request (4114/20) asks about.
#pragma once

#include <utility>
#include <vector>

class CommandMessage;

namespace testing_support {

struct SentCommand;

// A city snapshot at the game and server time `now` ("%Y-%m-%d %H:%M:%S"): one city of two buildings (1001 and
// 1002 at level 3 on sites 1 and 2), the city properties given, a lord of level 10 named "Aldo", and empty storage,
// effects, troops and trade run; the smithy's date "2026-12-27 00:00:00" and no optional tail.
void writeCitySnapshot(CommandMessage& m, const char* now, const std::vector<std::pair<int, float>>& properties);
// One profile, of the player the request asks about, at (x, y) with the level and ranking number; named "Aldo" when
// it is `namedPlayer`, "Neighbour" otherwise.
void writeProfileAnswer(const SentCommand& request, CommandMessage& m, int namedPlayer, int x, int y, int level,
                        int rank);

} // namespace testing_support
