// The daily liveness snapshot answer (4129/2) as the server writes it, for the liveness tests: result 1, the
// liveness, the tasks and the gifts with their awards. A task count or gift count of 0 or more is announced in
// place of the real one (a count past the body); with an announced task count the body ends after the tasks.
#pragma once

#include <utility>
#include <vector>

#include "Tests/Support/GameSession.h"

namespace testing_support {

struct LivenessTaskRecord {
    int id, cur, points, complete, need;
};
struct LivenessGiftRecord {
    int id, need, claimed;
    std::vector<std::pair<int, int>> awards; // goodid, count
};

BodyWriter livenessSnapshot(int liveness, std::vector<LivenessTaskRecord> tasks, std::vector<LivenessGiftRecord> gifts,
                            int taskCount = -1, int giftCount = -1);

} // namespace testing_support
