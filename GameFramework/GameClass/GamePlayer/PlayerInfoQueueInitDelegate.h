// The callbacks of screens and net modules that wait for other players' profiles from the profile queue: the
// profiles of these ids have arrived, or they could not be loaded. Both do nothing by default.
#pragma once

#include <vector>

class PlayerInfoQueueInitDelegate {
public:
    virtual void PlayerInfoQueueInitComplete(std::vector<int> /*ids*/) {}
    virtual void PlayerInfoQueueInitError(std::vector<int> /*ids*/) {}

protected:
    ~PlayerInfoQueueInitDelegate() = default;
};
