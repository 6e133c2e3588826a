// The engine's HTTP client. `send` queues a request; one worker thread performs the queued requests in order
// through the transport (libcurl by default), and a poll on the director's scheduler, every frame while
// requests are outstanding, hands each completion to its request's callback on the rendering thread, at the
// earliest in the frame after the one it was sent in. A request is retained from `send` until its callback has
// run; a request without a callback target completes silently. Failures reach the callback as a response
// without data, and a log line names the request's tag and the reason (never the URL, which may carry a token).
// Bodies are limited to kMaxResponseBytes. The director's end() stops the poll with every other timer; the next
// `send` schedules it again (answers that came meanwhile then follow). Call everything from the rendering thread.
#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "Engine/HttpTransport.h"
#include "Engine/Object.h"

namespace engine {

class HttpRequest;

class HttpClient : public Object {
public:
    static constexpr std::size_t kMaxResponseBytes = 8u << 20;

    static HttpClient* getInstance();
    // Stops the worker (waiting for a transfer in progress) and drops what was not delivered.
    static void destroyInstance();

    void send(HttpRequest* request);
    // Null puts libcurl back. Requests already queued keep the transport they were sent with.
    void setTransport(std::shared_ptr<HttpTransport> transport);
    std::shared_ptr<HttpTransport> getTransport() const { return m_transport; }
    void setTimeoutForConnect(int seconds) { m_connectTimeout = seconds; }
    int getTimeoutForConnect() const { return m_connectTimeout; }
    void setTimeoutForRead(int seconds) { m_readTimeout = seconds; }
    int getTimeoutForRead() const { return m_readTimeout; }
    // Requests sent whose callbacks have not run yet.
    unsigned int getPendingCount() const { return m_pending; }

private:
    struct Job {
        HttpRequest* request = nullptr; // retained; only the rendering thread touches it
        unsigned int sentInFrame = 0;   // the director's frame count at `send`
        HttpTransport::Request exchange;
        std::shared_ptr<HttpTransport> transport;
    };
    struct Done {
        HttpRequest* request;
        unsigned int sentInFrame;
        HttpTransport::Result result;
    };

    HttpClient();
    ~HttpClient() override;
    void startWorker();
    void work();
    void poll(float dt);
    void ensurePolling();

    std::shared_ptr<HttpTransport> m_transport;
    std::thread m_worker;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Job> m_queue;
    std::deque<Done> m_done;
    unsigned int m_pending = 0;
    int m_connectTimeout = 30;
    int m_readTimeout = 60;
    bool m_stop = false;
    bool m_workerStarted = false;
};

} // namespace engine
