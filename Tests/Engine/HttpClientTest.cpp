#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Director.h"
#include "Engine/HttpClient.h"
#include "Engine/HttpRequest.h"
#include "Engine/HttpResponse.h"
#include "Engine/Scheduler.h"
#include "Tests/Support/EngineDriver.h"
#include "Tests/Support/FakeHttpTransport.h"
#include "Tests/Support/HttpTestServer.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/SilentListener.h"
#include "Tests/Support/TestWait.h"

using namespace engine;
using testing_support::EngineDriver;
using testing_support::FakeHttpTransport;

namespace {

struct Answer {
    std::string tag;
    bool succeeded = false;
    bool hadNode = false;
    std::string body;
    long code = -1;
    std::thread::id thread;
    unsigned int frame = 0;
};

// A callback target like the login module: it records every answer.
struct Listener : Object {
    std::vector<Answer>* answers = nullptr;
    void onHttpRequestCompleted(Node* node, HttpResponse* response) {
        Answer a;
        a.tag = response->getHttpRequest()->getTag();
        a.succeeded = response->isSucceed();
        a.hadNode = node != nullptr;
        a.body.assign(response->getResponseData()->begin(), response->getResponseData()->end());
        a.code = response->getResponseCode();
        a.thread = std::this_thread::get_id();
        a.frame = Director::shared()->getTotalFrames();
        answers->push_back(a);
    }
};

class HttpClientTest : public ::testing::Test {
protected:
    EngineDriver driver;
    std::vector<Answer> answers;
    HttpClient* client = HttpClient::getInstance();

    const int defaultConnectTimeout = client->getTimeoutForConnect();
    const int defaultReadTimeout = client->getTimeoutForRead();

    void TearDown() override {
        client->setTransport(nullptr);
        client->setTimeoutForConnect(defaultConnectTimeout);
        client->setTimeoutForRead(defaultReadTimeout);
        // What a failed test left outstanding would answer into the next test's listeners: drop it.
        if (client->getPendingCount() != 0) HttpClient::destroyInstance();
    }

    // Sends a GET whose answer goes to a listener that only the request keeps alive.
    void get(const std::string& url, const std::string& tag) {
        auto* listener = new Listener();
        listener->answers = &answers;
        HttpRequest* request = HttpRequest::create();
        request->setUrl(url);
        request->setRequestType(HttpRequest::Type::Get);
        request->setTag(tag);
        request->setResponseCallback(listener, httpresponseSelector(&Listener::onHttpRequestCompleted));
        listener->release();
        client->send(request);
    }

    bool runUntilAnswered(std::size_t count) {
        return waitUntil([&] { return answers.size() >= count; }, [&] { driver.frame(); });
    }
};

// A loopback port that nothing listens on.
int closedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

TEST_F(HttpClientTest, AGetDeliversTheBodyAndTheTagOnTheRenderingThreadAtALaterFrame) {
    HttpTestServer server;
    driver.frame();
    const unsigned int sentAfter = Director::shared()->getTotalFrames();
    get(server.url("/text/serverList"), "2");
    EXPECT_TRUE(answers.empty()); // never from inside send
    EXPECT_EQ(client->getPendingCount(), 1u);
    ASSERT_TRUE(runUntilAnswered(1));
    EXPECT_EQ(answers[0].tag, "2");
    EXPECT_TRUE(answers[0].succeeded);
    EXPECT_FALSE(answers[0].hadNode);
    EXPECT_EQ(answers[0].body, "serverList");
    EXPECT_EQ(answers[0].code, 200);
    EXPECT_EQ(answers[0].thread, std::this_thread::get_id());
    EXPECT_GT(answers[0].frame, sentAfter);
    EXPECT_EQ(client->getPendingCount(), 0u);
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].method, "GET");
    EXPECT_EQ(server.requests()[0].target, "/text/serverList");
}

// Each transfer that cannot end well: a time-out row sets only its own limit short, so that no other limit
// could end it.
TEST_F(HttpClientTest, EveryFailedTransferCompletesWithoutDataAndLeavesNothingPending) {
    testing_support::LogCapture logs;
    HttpTestServer server;
    testing_support::SilentListener silent;
    ASSERT_NE(silent.port(), 0);
    struct Case {
        const char* tag;
        std::string url;
        int connectSeconds, readSeconds;
        long code;
    };
    const Case cases[] = {
        {"closed port", "http://127.0.0.1:" + std::to_string(closedPort()) + "/serverConfig.php", 30, 60, 0},
        {"error status", server.url("/missing"), 30, 60, 404},
        {"oversized body", server.url("/bytes/" + std::to_string(HttpClient::kMaxResponseBytes + 1)), 30, 60, 200},
        // The server takes the request and never answers it: only the read time-out ends the transfer.
        {"no answer", server.url("/hold"), 30, 1, 0},
        // The connection is never taken: only the connect time-out ends it.
        {"stalled connect", "http://127.0.0.1:" + std::to_string(silent.port()) + "/serverConfig.php", 1, 60, 0},
    };
    for (const Case& c : cases) {
        client->setTimeoutForConnect(c.connectSeconds);
        client->setTimeoutForRead(c.readSeconds);
        get(c.url, c.tag);
    }
    const bool allAnswered = runUntilAnswered(std::size(cases));
    std::string answered;
    for (const Answer& a : answers)
        answered += " [" + a.tag + "]";
    ASSERT_TRUE(allAnswered) << "only these ended:" << answered;
    ASSERT_EQ(answers.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const Answer& a = answers[i];
        EXPECT_EQ(a.tag, c.tag); // one worker, in the order sent
        EXPECT_FALSE(a.succeeded) << c.tag;
        EXPECT_TRUE(a.body.empty()) << c.tag;
        EXPECT_EQ(a.code, c.code) << c.tag;
        EXPECT_TRUE(logs.contains(std::string("HttpClient: request \"") + c.tag + "\" failed")) << c.tag;
    }
    EXPECT_EQ(client->getPendingCount(), 0u);
    EXPECT_FALSE(logs.contains("serverConfig.php")); // URLs stay out of the log
}

TEST_F(HttpClientTest, ASwappedTransportAnswersByUrlWithTheNextFrame) {
    auto fake = FakeHttpTransport::install();
    fake->answer("http://lists.example/serverConfig.php", "{\"serverList\":{}}");
    get("http://lists.example/serverConfig.php", "0");
    get("http://lists.example/unknown", "1");
    EXPECT_TRUE(answers.empty());
    driver.frame();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_TRUE(answers[0].succeeded);
    EXPECT_EQ(answers[0].body, "{\"serverList\":{}}");
    EXPECT_FALSE(answers[1].succeeded);
    EXPECT_EQ(fake->requestedUrls(),
              (std::vector<std::string>{"http://lists.example/serverConfig.php", "http://lists.example/unknown"}));

    // A request without a callback completes silently; a post carries its body to the transport.
    HttpRequest* silent = HttpRequest::create();
    silent->setUrl("http://lists.example/serverConfig.php");
    silent->setRequestType(HttpRequest::Type::Post);
    silent->setRequestData("a=1", 3);
    client->send(silent);
    driver.frame();
    EXPECT_EQ(answers.size(), 2u);
    EXPECT_EQ(client->getPendingCount(), 0u);
}

// A request sent from a timer inside a frame is answered with the next frame, even though the poll runs later in
// the same frame.
struct Sender : Object {
    std::vector<Answer>* answers = nullptr;
    void sendNow(float) {
        auto* listener = new Listener();
        listener->answers = answers;
        HttpRequest* request = HttpRequest::create();
        request->setUrl("http://lists.example/a");
        request->setTag("t");
        request->setResponseCallback(listener, httpresponseSelector(&Listener::onHttpRequestCompleted));
        listener->release();
        HttpClient::getInstance()->send(request);
    }
};

TEST_F(HttpClientTest, AnswersToRequestsSentDuringAFrameComeWithTheNextOne) {
    auto fake = FakeHttpTransport::install();
    fake->answer("http://lists.example/a", "A");
    RefPtr<Sender> sender(new Sender());
    sender->release();
    sender->answers = &answers;
    // The timer runs before the client's poll, which the request below schedules.
    Director::shared()->getScheduler()->scheduleSelector(scheduleSelector(&Sender::sendNow), sender.get(), 0, 0, 0,
                                                         false);
    get("http://lists.example/a", "first");
    driver.frame();
    const unsigned int frame = Director::shared()->getTotalFrames();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].tag, "first");
    driver.frame();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1].tag, "t");
    EXPECT_EQ(answers[1].frame, frame + 1);
}

} // namespace
