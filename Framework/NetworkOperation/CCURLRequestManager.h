// The game's entry to the HTTP request queue: a single engine node, never added to a scene, that the engine
// director's scheduler ticks every 0.1 s (unpaused, for ever) to run its queue, so that requests end, and
// are reported to their delegates, on the rendering thread. The manager and its queue live until the process ends,
// so a worker still running then (a canceled one ends at its next progress report) never outlives its request.
// Rendering thread only.
#pragma once

#include "Engine/Node.h"

class NetworkOperation;
class NetworkOperationQueue;

class CCURLRequestManager : public engine::Node {
public:
    // The manager, made (with its queue and its tick) at the first call. Should the director have dropped
    // every timer since (its end), the tick is scheduled again.
    static CCURLRequestManager* SharedInstance();

    // Makes the queue (once) and schedules the tick.
    void InitModule();
    void update(float dt) override;
    // The queue takes the request over.
    void addNetworkOperation(NetworkOperation* operation);
    NetworkOperationQueue* getQueue() const { return m_queue; }

    static CCURLRequestManager* s_Instance;

private:
    NetworkOperationQueue* m_queue = nullptr;
};
