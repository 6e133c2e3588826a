#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Engine/Director.h"
#include "Framework/NetworkOperation/CCURLRequestManager.h"
#include "Framework/NetworkOperation/NetworkOperation.h"
#include "Framework/NetworkOperation/NetworkOperationDelegate.h"
#include "Framework/NetworkOperation/NetworkOperationQueue.h"
#include "Tests/Framework/NetworkFramework/SocketConn/SocketTestSupport.h"
#include "Tests/Support/HttpTestServer.h"
#include "Tests/Support/TestWait.h"
#include "Tests/Framework/NetworkOperation/ThreadHooks.h"
#include "Tests/Support/EngineDriver.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/LogLineHold.h"
#include "Tests/Support/ShortTransferLimits.h"
#include "Tests/Support/SilentListener.h"

namespace {

// ---- parameters and their encoding ----

struct EncodingCase {
    const char* value;
    const char* encoded;
};

class UrlEncoding : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(UrlEncoding, KeepsOnlyTheUnreservedBytes) {
    EXPECT_EQ(NetworkOperation::urlEncode(GetParam().value), GetParam().encoded);
}

INSTANTIATE_TEST_SUITE_P(Cases, UrlEncoding,
                         ::testing::Values(EncodingCase{"", ""}, EncodingCase{"aZ09", "aZ09"},
                                           EncodingCase{"~!*()'", "~!*()'"}, EncodingCase{"x y", "x%20y"},
                                           EncodingCase{"-_.", "%2d%5f%2e"}, EncodingCase{"a&b=c", "a%26b%3dc"},
                                           EncodingCase{"/?#%+", "%2f%3f%23%25%2b"},
                                           EncodingCase{"\xe4\xb8\xad", "%e4%b8%ad"},
                                           EncodingCase{"\x01\x7f\xff", "%01%7f%ff"}));

TEST(UrlEncodingDigits, Char2HexWritesTwoLowerCaseDigits) {
    EXPECT_EQ(NetworkOperation::char2hex(0x00), "00");
    EXPECT_EQ(NetworkOperation::char2hex(0x0A), "0a");
    EXPECT_EQ(NetworkOperation::char2hex(0xAB), "ab");
    EXPECT_EQ(NetworkOperation::char2hex(0xF0), "f0");
}

TEST(ParameterString, SortsKeysEncodesValuesAndKeepsTheTrailingAmpersand) {
    NetworkOperation operation("http://127.0.0.1/");
    EXPECT_EQ(operation.parameterString(), "");
    operation.setParameter("b", "x y");
    operation.setParameter("a", "1");
    EXPECT_EQ(operation.parameterString(), "a=1&b=x%20y&");
    // Keys go unchanged; byte order puts upper case first; a second value replaces the first.
    operation.setParameter("k y", "-");
    operation.setParameter("B", "2");
    operation.setParameter("a", "3");
    EXPECT_EQ(operation.parameterString(), "B=2&a=3&b=x%20y&k y=%2d&");
}

TEST(NetworkOperationState, StartsReadyAsAGetWithoutDelegate) {
    NetworkOperation operation("http://127.0.0.1/x");
    EXPECT_EQ(operation.getStatus(), NetworkOperationStatusReady);
    EXPECT_EQ(operation.getMethod(), "GET");
    EXPECT_EQ(operation.getDelegate(), nullptr);
    EXPECT_TRUE(operation.getParameters().empty());
    EXPECT_EQ(operation.getResponse(), "");
    EXPECT_EQ(operation.getUrl(), "http://127.0.0.1/x");
}

// ---- the queue, against the loopback test server ----

struct Report {
    bool finished;
    NetworkOperation* operation;
    std::string url;
    std::string response;
    long code;
};

class RecordingDelegate : public NetworkOperationDelegate {
public:
    void operationDidFinish(NetworkOperation* operation) override { record(true, operation); }
    void operationDidFail(NetworkOperation* operation) override { record(false, operation); }
    int finishes() const { return static_cast<int>(std::count_if(reports.begin(), reports.end(), [](const Report& r) { return r.finished; })); }
    int failures() const { return static_cast<int>(reports.size()) - finishes(); }
    std::vector<Report> reports;

private:
    void record(bool finished, NetworkOperation* operation) {
        reports.push_back(
            Report{finished, operation, operation->getUrl(), operation->getResponse(), operation->getResponseCode()});
    }
};

class HttpQueue : public ::testing::Test {
public:
    void SetUp() override {
        manager = CCURLRequestManager::SharedInstance();
        queue = manager->getQueue();
        ASSERT_EQ(queue->runningCount() + queue->waitingCount(), 0u);
    }
    void TearDown() override {
        // Nothing of one test may outlive it: every request ends, is reported and destroyed, and every canceled
        // one's worker has ended.
        server.releaseAll();
        EXPECT_TRUE(
            waitUntil([this] { return queue->runningCount() + queue->waitingCount() + queue->endingCount() == 0; },
                      [this] { tick(); }));
    }

    NetworkOperation* request(const std::string& path, NetworkOperationDelegate* delegate,
                              const std::string& method = "GET") {
        NetworkOperation* operation = new NetworkOperation(server.url(path));
        operation->setDelegate(delegate);
        operation->setMethod(method);
        return operation;
    }
    // One frame of the request manager's 0.1 s tick.
    void tick() { driver.frame(0.1); }
    // Ticks until the delegate has heard `count` reports.
    bool tickUntilReports(const RecordingDelegate& d, size_t count) {
        return waitUntil([&] { return d.reports.size() >= count; }, [this] { tick(); });
    }
    static bool waitForEnd(NetworkOperation* operation) {
        return waitUntil([operation] {
            const int status = operation->getStatus();
            return status != NetworkOperationStatusReady && status != NetworkOperationStatusExecuting;
        });
    }

    // The report of the request whose url holds `part`; null when none came.
    static const Report* reportFor(const RecordingDelegate& d, const std::string& part) {
        for (const Report& r : d.reports)
            if (r.url.find(part) != std::string::npos) return &r;
        return nullptr;
    }

    testing_support::LogCapture logs;
    testing_support::EngineDriver driver;
    HttpTestServer server;
    CCURLRequestManager* manager = nullptr;
    NetworkOperationQueue* queue = nullptr;
    RecordingDelegate delegate;
};

TEST_F(HttpQueue, MethodsCarryTheParametersInTheQueryTheBodyOrNotAtAll) {
    struct MethodCase {
        const char* method;
        const char* path;
        const char* seenMethod;
        const char* seenTarget;
        const char* seenBody;
    };
    const MethodCase cases[] = {
        {"GET", "/echo/get", "GET", "/echo/get?a=x%20y&b=2&", ""},
        {"POST", "/echo/post", "POST", "/echo/post", "a=x%20y&b=2&"},
        {"DELETE", "/echo/delete", "DELETE", "/echo/delete", ""},
        {"PUT", "/echo/other", "GET", "/echo/other?a=x%20y&b=2&", ""},
    };
    for (const MethodCase& c : cases) {
        NetworkOperation* operation = request(c.path, &delegate, c.method);
        operation->setParameter("b", "2");
        operation->setParameter("a", "x y");
        manager->addNetworkOperation(operation);
    }
    ASSERT_TRUE(tickUntilReports(delegate, 4));
    EXPECT_EQ(delegate.finishes(), 4);
    const std::vector<HttpTestServer::Request> seen = server.requests();
    ASSERT_EQ(seen.size(), 4u);
    for (const MethodCase& c : cases) {
        SCOPED_TRACE(c.method);
        auto it = std::find_if(seen.begin(), seen.end(), [&](const HttpTestServer::Request& r) {
            return r.target.compare(0, strlen(c.path), c.path) == 0;
        });
        ASSERT_NE(it, seen.end());
        EXPECT_EQ(it->method, c.seenMethod);
        EXPECT_EQ(it->target, c.seenTarget);
        EXPECT_EQ(it->body, c.seenBody);
        // The response is the echo, and a GET's stored url has gained its query.
        auto report = std::find_if(delegate.reports.begin(), delegate.reports.end(), [&](const Report& r) {
            return r.url.find(c.path) != std::string::npos;
        });
        ASSERT_NE(report, delegate.reports.end());
        EXPECT_EQ(report->url, server.url(c.seenTarget));
        EXPECT_EQ(report->response, std::string(c.seenMethod) + " " + c.seenTarget + "\n" + c.seenBody);
    }
}

TEST_F(HttpQueue, OnlyA2xxAnswerFinishesAndErrorStatusesAndTransferErrorsFail) {
    struct StatusCase {
        const char* path;
        bool finished;
        long code;
        const char* response; // kept either way
    };
    const StatusCase cases[] = {
        {"/text/fine", true, 200, "fine"},
        {"/status/201/made", true, 201, "made"},
        {"/missing", false, 404, "no such page"},
        {"/status/500/%7B%22menu%22%3A%5B%5D%7D", false, 500, "%7B%22menu%22%3A%5B%5D%7D"},
        {"/status/503", false, 503, "status 503"},
        {"/redirect/1", false, 302, ""}, // no redirect is followed
    };
    for (const StatusCase& c : cases)
        manager->addNetworkOperation(request(c.path, &delegate));
    const std::string closed = "http://127.0.0.1:" + std::to_string(closedLoopbackPort()) + "/";
    NetworkOperation* unreachable = new NetworkOperation(closed);
    unreachable->setDelegate(&delegate);
    manager->addNetworkOperation(unreachable);
    // Without a delegate a request runs and goes silently.
    manager->addNetworkOperation(request("/text/unheard", nullptr));
    const size_t reports = sizeof cases / sizeof cases[0] + 1;
    ASSERT_TRUE(tickUntilReports(delegate, reports));
    ASSERT_TRUE(waitUntil([this] { return queue->runningCount() == 0; }, [this] { tick(); }));
    ASSERT_EQ(delegate.reports.size(), reports);
    for (const StatusCase& c : cases) {
        SCOPED_TRACE(c.path);
        const Report* r = reportFor(delegate, c.path);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->finished, c.finished);
        EXPECT_EQ(r->code, c.code);
        EXPECT_EQ(r->response, c.response);
    }
    const Report* r = reportFor(delegate, closed);
    ASSERT_NE(r, nullptr);
    EXPECT_FALSE(r->finished);
    EXPECT_EQ(r->code, 0);
    EXPECT_TRUE(logs.contains("was answered with HTTP status 500; the request fails"));
}

TEST_F(HttpQueue, AStalledOrCrawlingAnswerFailsAtTheLowSpeedLimitAndASteadyOneFinishes) {
    testing_support::ShortTransferLimits limits;
    // One of 2 announced bytes, then nothing; one byte every 1.5 s; 100 bytes at one every 2 ms.
    for (const char* path : {"/stall/2", "/drip/3/1500", "/drip/100/2"})
        manager->addNetworkOperation(request(path, &delegate));
    ASSERT_TRUE(tickUntilReports(delegate, 3));
    for (const char* path : {"/stall/2", "/drip/3/1500"}) {
        const Report* r = reportFor(delegate, path);
        ASSERT_NE(r, nullptr) << path;
        EXPECT_FALSE(r->finished) << path;
    }
    const Report* steady = reportFor(delegate, "/drip/100/2");
    ASSERT_NE(steady, nullptr);
    EXPECT_TRUE(steady->finished);
    EXPECT_EQ(steady->response, std::string(100, 'z'));
    EXPECT_TRUE(logs.contains("failed: Timeout was reached"));
}

TEST_F(HttpQueue, AHostThatNeverAnswersTheConnectionFailsAtTheConnectTimeOut) {
    testing_support::ShortTransferLimits limits;
    limits.limits().connectSeconds = 1;
    limits.limits().lowSpeedSeconds = 30; // the low-speed limit plays no part before the connection
    testing_support::SilentListener silent;
    ASSERT_NE(silent.port(), 0);
    NetworkOperation* operation = new NetworkOperation("http://127.0.0.1:" + std::to_string(silent.port()) + "/");
    operation->setDelegate(&delegate);
    manager->addNetworkOperation(operation);
    ASSERT_TRUE(tickUntilReports(delegate, 1));
    EXPECT_FALSE(delegate.reports[0].finished);
    EXPECT_EQ(delegate.reports[0].code, 0);
    EXPECT_TRUE(logs.contains("failed: Timeout was reached")) << "the connection timed out";
}

TEST_F(HttpQueue, TenRunAtOnceAndTheEleventhStartsInTheTickThatReportsTheFirstEnd) {
    std::vector<NetworkOperation*> operations;
    for (int i = 0; i < 11; ++i) {
        operations.push_back(request("/hold/" + std::to_string(i), &delegate));
        manager->addNetworkOperation(operations.back());
    }
    // Adding starts nothing.
    EXPECT_EQ(queue->waitingCount(), 11u);
    for (NetworkOperation* o : operations)
        EXPECT_EQ(o->getStatus(), NetworkOperationStatusReady);
    tick();
    EXPECT_EQ(queue->runningCount(), 10u);
    EXPECT_EQ(queue->waitingCount(), 1u);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(operations[i]->getStatus(), NetworkOperationStatusExecuting) << i;
    EXPECT_EQ(operations[10]->getStatus(), NetworkOperationStatusReady);
    ASSERT_TRUE(server.waitForHeld(10));

    // One answer comes; until its end is reported, the eleventh waits, however many ticks pass.
    server.release(1);
    auto ended = [&] {
        return std::count_if(operations.begin(), operations.begin() + 10, [](NetworkOperation* o) {
                   return o->getStatus() == NetworkOperationStatusFinished;
               }) == 1;
    };
    ASSERT_TRUE(waitUntil(ended));
    EXPECT_EQ(operations[10]->getStatus(), NetworkOperationStatusReady);
    tick();
    ASSERT_EQ(delegate.reports.size(), 1u);
    EXPECT_TRUE(delegate.reports[0].finished);
    EXPECT_EQ(delegate.reports[0].response, "held");
    EXPECT_EQ(operations[10]->getStatus(), NetworkOperationStatusExecuting);
    EXPECT_EQ(queue->runningCount(), 10u);
    EXPECT_EQ(queue->waitingCount(), 0u);

    server.releaseAll();
    ASSERT_TRUE(tickUntilReports(delegate, 11));
    EXPECT_EQ(delegate.finishes(), 11);
}

TEST_F(HttpQueue, ARequestAddedByADelegateDuringTheReportsStartsInTheSameTick) {
    struct Chaining : RecordingDelegate {
        HttpQueue* test = nullptr;
        NetworkOperation* next = nullptr;
        void operationDidFinish(NetworkOperation* operation) override {
            RecordingDelegate::operationDidFinish(operation);
            if (next) return;
            next = test->request("/text/second", this);
            test->manager->addNetworkOperation(next);
        }
    } chaining;
    chaining.test = this;
    manager->addNetworkOperation(request("/text/first", &chaining));
    ASSERT_TRUE(tickUntilReports(chaining, 1));
    ASSERT_NE(chaining.next, nullptr);
    EXPECT_NE(chaining.next->getStatus(), NetworkOperationStatusReady);
    ASSERT_TRUE(tickUntilReports(chaining, 2));
    EXPECT_EQ(chaining.reports[1].response, "second");
}

TEST_F(HttpQueue, StoppedRequestsAreDroppedWithoutACallbackWhateverTheirTransferGave) {
    NetworkOperation* running = request("/hold/cancel", &delegate);
    NetworkOperation* finished = request("/text/done", &delegate);
    NetworkOperation* failed = new NetworkOperation("http://127.0.0.1:" + std::to_string(closedLoopbackPort()) + "/");
    failed->setDelegate(&delegate);
    for (NetworkOperation* o : {running, finished, failed})
        manager->addNetworkOperation(o);
    tick();
    ASSERT_TRUE(server.waitForHeld(1));
    ASSERT_TRUE(waitForEnd(finished));
    ASSERT_TRUE(waitForEnd(failed));
    ASSERT_EQ(finished->getStatus(), NetworkOperationStatusFinished);
    ASSERT_EQ(failed->getStatus(), NetworkOperationStatusFailed);

    // stop() returns at once; the held answer never comes.
    testing::internal::CaptureStdout();
    queue->cancelOperationsForDelegate(&delegate);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(running->getStatus(), NetworkOperationStatusCanceled);
    EXPECT_EQ(finished->getStatus(), NetworkOperationStatusCanceled);
    EXPECT_EQ(failed->getStatus(), NetworkOperationStatusCanceled);
    char line[64];
    snprintf(line, sizeof line, "canceling an already finished operation: %p", static_cast<void*>(finished));
    EXPECT_NE(out.find(line), std::string::npos) << out;
    EXPECT_EQ(queue->runningCount(), 3u);

    tick();
    EXPECT_EQ(queue->runningCount(), 0u);
    EXPECT_TRUE(delegate.reports.empty());
}

TEST_F(HttpQueue, CancelingADelegateStopsItsRunningRequestsAndSparesItsWaitingOnes) {
    RecordingDelegate other;
    for (int i = 0; i < 3; ++i)
        manager->addNetworkOperation(request("/hold/mine", &delegate));
    for (int i = 0; i < 7; ++i)
        manager->addNetworkOperation(request("/hold/other", &other));
    NetworkOperation* waiting = request("/text/later", &delegate);
    manager->addNetworkOperation(waiting);
    tick();
    ASSERT_TRUE(server.waitForHeld(10));
    EXPECT_EQ(waiting->getStatus(), NetworkOperationStatusReady);

    queue->cancelOperationsForDelegate(&delegate);
    EXPECT_EQ(waiting->getStatus(), NetworkOperationStatusReady);
    tick();
    // The three are gone; the waiting request took one of their places.
    EXPECT_EQ(queue->runningCount(), 8u);
    EXPECT_EQ(queue->waitingCount(), 0u);
    server.releaseAll();
    ASSERT_TRUE(tickUntilReports(other, 7));
    ASSERT_TRUE(tickUntilReports(delegate, 1));
    ASSERT_TRUE(waitUntil([this] { return queue->runningCount() == 0; }, [this] { tick(); }));
    ASSERT_EQ(delegate.reports.size(), 1u);
    EXPECT_TRUE(delegate.reports[0].finished);
    EXPECT_EQ(delegate.reports[0].response, "later");
    EXPECT_EQ(other.finishes(), 7);
}

// A worker held after its transfer (a 404 it is about to report) until the test lets it go: cancelling its request
// returns at once, its running place is free at the next tick while it is still held, and once it ends it is
// destroyed unreported.
TEST_F(HttpQueue, ACancelReturnsWithoutWaitingForTheWorkerWhoseEndIsDroppedLater) {
    testing_support::LogLineHold hold("was answered with HTTP status 404");
    NetworkOperation* held = request("/missing", &delegate);
    manager->addNetworkOperation(held);
    tick();
    ASSERT_TRUE(hold.waitUntilHeld());

    queue->cancelOperationsForDelegate(&delegate);
    EXPECT_EQ(hold.holding(), 1) << "the cancel waited for the worker";
    EXPECT_FALSE(hold.gaveUp());
    EXPECT_EQ(held->getStatus(), NetworkOperationStatusCanceled);
    EXPECT_FALSE(held->workerEnded());
    tick();
    EXPECT_EQ(queue->runningCount(), 0u);
    EXPECT_EQ(queue->endingCount(), 1u) << "kept aside while its worker runs";
    // Frames go on: another request of the same delegate runs and is reported meanwhile.
    manager->addNetworkOperation(request("/text/meanwhile", &delegate));
    ASSERT_TRUE(tickUntilReports(delegate, 1));
    EXPECT_EQ(delegate.reports[0].response, "meanwhile");
    EXPECT_EQ(hold.holding(), 1);

    hold.release();
    ASSERT_TRUE(waitUntil([this] { return queue->endingCount() == 0; }, [this] { tick(); }));
    EXPECT_EQ(delegate.reports.size(), 1u) << "the canceled request is never reported";
    EXPECT_FALSE(hold.gaveUp());
}

// A queue destroyed while it holds a canceled request whose worker is still ending and a running one whose answer
// the server holds: it waits for both workers, so neither touches a freed request, and reports nothing.
TEST_F(HttpQueue, ADestroyedQueueWaitsForTheWorkersItStillHolds) {
    testing_support::LogLineHold hold("was answered with HTTP status 404");
    RecordingDelegate canceled;
    auto* own = new NetworkOperationQueue();
    own->addOperation(request("/missing", &canceled));
    own->addOperation(request("/hold/destroyed", &delegate));
    own->update();
    ASSERT_TRUE(hold.waitUntilHeld());
    ASSERT_TRUE(server.waitForHeld(1));
    own->cancelOperationsForDelegate(&canceled);
    own->update();
    ASSERT_EQ(own->endingCount(), 1u);
    ASSERT_EQ(own->runningCount(), 1u);
    hold.release();
    delete own;
    EXPECT_EQ(hold.holding(), 0);
    EXPECT_EQ(server.heldCount(), 1) << "the running answer never came";
    EXPECT_TRUE(canceled.reports.empty());
    EXPECT_TRUE(delegate.reports.empty());
}

TEST_F(HttpQueue, AWorkerThatCannotStartFailsItsRequestAndFreesItsPlace) {
    NetworkOperation* doomed = request("/text/never", &delegate);
    manager->addNetworkOperation(doomed);
    failNextThreadCreations(1);
    tick();
    failNextThreadCreations(0);
    EXPECT_EQ(doomed->getStatus(), NetworkOperationStatusFailed);
    EXPECT_TRUE(logs.contains("no worker thread could be started"));
    tick();
    ASSERT_EQ(delegate.reports.size(), 1u);
    EXPECT_FALSE(delegate.reports[0].finished);
    EXPECT_EQ(queue->runningCount(), 0u);
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(HttpQueue, AResponseIsBoundedInSizeWithOrWithoutAnAnnouncedLength) {
    const size_t limit = 100000;
    testing_support::ShortTransferLimits limits;
    limits.limits().maxAnswerBytes = limit;
    const std::string at = std::to_string(limit), over = std::to_string(limit + 1);
    for (const std::string& path : {"/bytes/" + at, "/bytes/" + over, "/stream/" + at, "/stream/" + over})
        manager->addNetworkOperation(request(path, &delegate));
    ASSERT_TRUE(tickUntilReports(delegate, 4));
    for (const Report& r : delegate.reports) {
        SCOPED_TRACE(r.url);
        const bool over = r.url.find(std::to_string(limit + 1)) != std::string::npos;
        EXPECT_EQ(r.finished, !over);
        if (over) {
            EXPECT_LE(r.response.size(), limit);
        } else {
            EXPECT_EQ(r.response.size(), limit);
        }
    }
    EXPECT_TRUE(logs.contains("the transfer is aborted"));
}

TEST_F(HttpQueue, TheTickComesBackAfterTheDirectorDroppedEveryTimer) {
    driver.frame(0.1);
    engine::Director::shared()->end();
    EXPECT_EQ(CCURLRequestManager::SharedInstance(), manager);
    manager->addNetworkOperation(request("/text/again", &delegate));
    ASSERT_TRUE(tickUntilReports(delegate, 1));
    EXPECT_EQ(delegate.reports[0].response, "again");
}

} // namespace
