// The answer to an HttpRequest, handed to its callback on the rendering thread. It succeeded when the transfer
// completed with an HTTP status of 200 to 299; then the data are the body's bytes. A failed request (no
// connection, a time-out, another status, a body over the client's limit) has no data, and its error text says
// why. The response keeps its request (and so the tag) alive.
#pragma once

#include <string>
#include <vector>

#include "Engine/Object.h"

namespace engine {

class HttpRequest;

class HttpResponse : public Object {
public:
    explicit HttpResponse(HttpRequest* request);
    ~HttpResponse() override;

    HttpRequest* getHttpRequest() const { return m_request; }
    bool isSucceed() const { return m_succeed; }
    // Never null; empty when the request failed.
    std::vector<char>* getResponseData() { return &m_data; }
    const std::vector<char>& data() const { return m_data; }
    // The HTTP status, 0 when none came.
    long getResponseCode() const { return m_code; }
    const char* getErrorBuffer() const { return m_error.c_str(); }

    void setSucceed(bool succeed) { m_succeed = succeed; }
    void setResponseData(std::vector<char> data) { m_data = std::move(data); }
    void setResponseCode(long code) { m_code = code; }
    void setErrorBuffer(const std::string& error) { m_error = error; }

private:
    HttpRequest* m_request;
    std::vector<char> m_data;
    std::string m_error;
    long m_code = 0;
    bool m_succeed = false;
};

} // namespace engine
