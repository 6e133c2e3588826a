// A transport for the engine's HTTP client that answers by URL, at once and without a network: a URL given an
// answer gets it (a body with status 200, or a failure), any other URL fails with "no answer for this URL".
// Every URL asked for is recorded. Install it with `install()`; `HttpClient::getInstance()->setTransport(nullptr)`
// puts libcurl back. The answers still reach their callbacks with a later frame, through the client's poll.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Engine/HttpTransport.h"

namespace testing_support {

class FakeHttpTransport : public engine::HttpTransport {
public:
    // Makes one and installs it on the client.
    static std::shared_ptr<FakeHttpTransport> install();
    ~FakeHttpTransport() override;

    void answer(const std::string& url, const std::string& body, long status = 200);
    void fail(const std::string& url, const std::string& error);
    std::vector<std::string> requestedUrls() const;

    Result perform(const Request& request) override;
    bool answersAtOnce() const override { return true; }

private:
    mutable std::mutex m_mutex;
    std::map<std::string, Result> m_answers;
    std::vector<std::string> m_requested;
};

} // namespace testing_support
