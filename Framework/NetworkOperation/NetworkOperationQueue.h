// Runs HTTP requests, at most 10 at once, the others waiting in arrival order. The queue owns every request
// handed to it and destroys it once it has been reported (finished: operationDidFinish, failed:
// operationDidFail) or, canceled, dropped without a report.
//
// The tick (`update`, every 0.1 s on the rendering thread): report and destroy the ended running requests,
// move waiting ones up while fewer than 10 run, then start every ready one. A request added between ticks
// starts at the next tick; one added by a delegate during the reports starts in the same tick. A canceled
// request leaves its running place at the tick that drops it; while its worker has not yet ended (it aborts at
// its next progress report) the queue keeps it aside, unreported and never handed to its delegate again, and
// destroys it at the first tick after the worker's end, so no frame waits for a worker. Rendering thread only.
#pragma once

#include <cstddef>
#include <vector>

class NetworkOperation;
class NetworkOperationDelegate;

class NetworkOperationQueue {
public:
    NetworkOperationQueue();
    // Cancels the running requests and destroys every request still held, without reports; it waits for the
    // workers still running (each ends at its next progress report).
    ~NetworkOperationQueue();
    NetworkOperationQueue(const NetworkOperationQueue&) = delete;
    NetworkOperationQueue& operator=(const NetworkOperationQueue&) = delete;

    // A queue of its own, made at the first call; the request manager keeps another.
    static NetworkOperationQueue* sharedInstance();

    // Appends the request to the waiting list; nothing starts before the next tick.
    void addOperation(NetworkOperation* operation);
    void update();
    // Stops every running request of the delegate; they are dropped, unreported, at the next tick. Its waiting
    // requests are left to run.
    void cancelOperationsForDelegate(NetworkOperationDelegate* delegate);

    std::size_t runningCount() const { return _running.size(); }
    std::size_t waitingCount() const { return _waiting.size(); }
    // Canceled requests dropped from the running list whose worker has not ended yet.
    std::size_t endingCount() const { return _ending.size(); }

private:
    // Reports (or drops) an ended running request and takes it off the running list: destroyed, or, canceled with
    // its worker still running, kept aside. False when it has not ended.
    bool settle(NetworkOperation* operation);
    // Destroys the requests kept aside whose worker has ended.
    void reapEnded();

    int _maxRunning;
    std::vector<NetworkOperation*> _running;
    std::vector<NetworkOperation*> _waiting;
    std::vector<NetworkOperation*> _ending;

    static NetworkOperationQueue* _instance;
};
