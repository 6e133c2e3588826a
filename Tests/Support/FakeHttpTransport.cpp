/*
 * Looks up each requested URL in a table that tests fill beforehand with bodies or failures. A
 * single mutex guards both the table and the list of requested URLs, so the two stay consistent
 * when calls come from different threads.
 */
#include "Tests/Support/FakeHttpTransport.h"

#include "Engine/HttpClient.h"

namespace testing_support {

std::shared_ptr<FakeHttpTransport> FakeHttpTransport::install() {
    auto transport = std::make_shared<FakeHttpTransport>();
    engine::HttpClient::getInstance()->setTransport(transport);
    return transport;
}

FakeHttpTransport::~FakeHttpTransport() = default;

void FakeHttpTransport::answer(const std::string& url, const std::string& body, long status) {
    Result r;
    r.status = status;
    // A status outside 200 to 299 becomes a failure: 404 keeps its status, gets the error "HTTP
    // status 404" and drops the body.
    r.ok = status >= 200 && status <= 299;
    if (r.ok)
        r.body.assign(body.begin(), body.end());
    else
        r.error = "HTTP status " + std::to_string(status);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_answers[url] = r;
}

void FakeHttpTransport::fail(const std::string& url, const std::string& error) {
    Result r;
    r.error = error;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_answers[url] = r;
}

std::vector<std::string> FakeHttpTransport::requestedUrls() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requested;
}

engine::HttpTransport::Result FakeHttpTransport::perform(const Request& request) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Recorded before the lookup, so URLs without an answer are listed too, and repeated requests
    // appear repeatedly.
    m_requested.push_back(request.url);
    auto it = m_answers.find(request.url);
    if (it != m_answers.end()) return it->second;
    Result r;
    r.error = "no answer for this URL";
    return r;
}

} // namespace testing_support
