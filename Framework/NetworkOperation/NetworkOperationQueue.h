// Runs HTTP requests, at most 10 at once, the others waiting in arrival order. The queue owns every request
// handed to it and destroys it once it has been reported (finished: operationDidFinish, failed:
// operationDidFail) or, canceled, dropped without a report.
//
// The tick (`update`, every 0.1 s on the rendering thread): report and destroy the ended running requests,
// move waiting ones up while fewer than 10 run, then start every ready one. A request added between ticks
// starts at the next tick; one added by a delegate during the reports starts in the same tick. Rendering
// thread only.
#pragma once

#include <cstddef>
#include <vector>

class NetworkOperation;
class NetworkOperationDelegate;

class NetworkOperationQueue {
public:
    NetworkOperationQueue();
    // Cancels the running requests and destroys every request still held, without reports.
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

private:
    // Reports (or drops) an ended running request and destroys it; false when it has not ended.
    bool settle(NetworkOperation* operation);

    int _maxRunning;
    std::vector<NetworkOperation*> _running;
    std::vector<NetworkOperation*> _waiting;

    static NetworkOperationQueue* _instance;
};
