#include "Engine/HttpClient.h"

#include <system_error>

#include "Engine/CurlHttpTransport.h"
#include "Engine/Director.h"
#include "Engine/HttpRequest.h"
#include "Engine/HttpResponse.h"
#include "Engine/Log.h"
#include "Engine/Scheduler.h"

namespace engine {
namespace {

HttpClient* g_client = nullptr;

} // namespace

HttpClient* HttpClient::getInstance() {
    if (!g_client) g_client = new HttpClient();
    return g_client;
}

void HttpClient::destroyInstance() {
    if (!g_client) return;
    HttpClient* client = g_client;
    g_client = nullptr;
    client->release();
}

HttpClient::HttpClient() {
    CurlHttpTransport::initialiseLibrary();
}

HttpClient::~HttpClient() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    if (m_worker.joinable()) m_worker.join();
    Director::shared()->getScheduler()->unscheduleSelector(scheduleSelector(&HttpClient::poll), this);
    for (Job& job : m_queue)
        job.request->release();
    for (Done& done : m_done)
        done.request->release();
}

void HttpClient::setTransport(std::shared_ptr<HttpTransport> transport) {
    m_transport = std::move(transport);
}

void HttpClient::send(HttpRequest* request) {
    if (!request) return;
    request->retain();
    ++m_pending;
    ensurePolling();
    Job job;
    job.request = request;
    job.sentInFrame = Director::shared()->getTotalFrames();
    job.transport = m_transport;
    job.exchange.post = request->getRequestType() == HttpRequest::Type::Post;
    job.exchange.url = request->getUrl();
    job.exchange.headers = request->getHeaders();
    job.exchange.body = request->getRequestData();
    job.exchange.connectTimeoutSeconds = m_connectTimeout;
    job.exchange.readTimeoutSeconds = m_readTimeout;
    job.exchange.maxBodyBytes = kMaxResponseBytes;
    if (!job.transport) job.transport = std::make_shared<CurlHttpTransport>();
    if (job.transport->answersAtOnce()) {
        HttpTransport::Result result = job.transport->perform(job.exchange);
        std::lock_guard<std::mutex> lock(m_mutex);
        m_done.push_back(Done{request, job.sentInFrame, std::move(result)});
        return;
    }
    startWorker();
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_workerStarted) {
        HttpTransport::Result failed;
        failed.error = "no worker thread";
        m_done.push_back(Done{request, job.sentInFrame, std::move(failed)});
        return;
    }
    m_queue.push_back(std::move(job));
    m_wake.notify_one();
}

void HttpClient::startWorker() {
    if (m_workerStarted) return;
    try {
        m_worker = std::thread(&HttpClient::work, this);
        m_workerStarted = true;
    } catch (const std::system_error& e) {
        log("HttpClient: cannot start the worker thread: %s", e.what());
    }
}

void HttpClient::work() {
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stop || !m_queue.empty(); });
            if (m_stop) return;
            job = std::move(m_queue.front());
            m_queue.pop_front();
        }
        HttpTransport::Result result = job.transport->perform(job.exchange);
        std::lock_guard<std::mutex> lock(m_mutex);
        m_done.push_back(Done{job.request, job.sentInFrame, std::move(result)});
    }
}

void HttpClient::ensurePolling() {
    Scheduler* scheduler = Director::shared()->getScheduler();
    if (!scheduler->isScheduled(scheduleSelector(&HttpClient::poll), this))
        scheduler->scheduleSelector(scheduleSelector(&HttpClient::poll), this, 0, false);
}

void HttpClient::poll(float) {
    // Answers wait for a frame after the one their request was sent in.
    const unsigned int frame = Director::shared()->getTotalFrames();
    std::deque<Done> ready;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::deque<Done> later;
        for (Done& done : m_done)
            (done.sentInFrame < frame ? ready : later).push_back(std::move(done));
        m_done.swap(later);
    }
    RefPtr<HttpClient> keep(this);
    for (Done& done : ready) {
        RefPtr<HttpRequest> request(done.request);
        done.request->release(); // the reference taken by send
        --m_pending;
        if (!done.result.ok)
            log("HttpClient: request \"%s\" failed: %s", request->getTag(), done.result.error.c_str());
        RefPtr<HttpResponse> response(new HttpResponse(request.get()));
        response->release(); // the RefPtr holds it
        response->setSucceed(done.result.ok);
        response->setResponseCode(done.result.status);
        response->setErrorBuffer(done.result.error);
        if (done.result.ok) response->setResponseData(std::move(done.result.body));
        if (request->getTarget() && request->getSelector())
            invokeSelector(request->getTarget(), request->getSelector(), nullptr, response.get());
    }
    if (m_pending == 0)
        Director::shared()->getScheduler()->unscheduleSelector(scheduleSelector(&HttpClient::poll), this);
}

} // namespace engine
