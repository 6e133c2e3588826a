// How the HTTP client moves bytes: one blocking exchange, given as plain values so it can run on the client's
// worker thread without touching engine objects. The client uses libcurl (CurlHttpTransport) unless a test
// swaps in a transport of its own, for instance one that answers by URL; a transport that answers at once
// (`answersAtOnce`) is run on the rendering thread when the request is sent, and its answer still arrives
// with a later frame, as a real one would.
#pragma once

#include <string>
#include <vector>

namespace engine {

class HttpTransport {
public:
    struct Request {
        bool post = false;
        std::string url;
        std::vector<std::string> headers;
        std::vector<char> body;
        int connectTimeoutSeconds = 0;
        int readTimeoutSeconds = 0;
        std::size_t maxBodyBytes = 0;
    };
    struct Result {
        bool ok = false;   // the transfer completed with a status of 200 … 299
        long status = 0;   // 0 when no status came
        std::vector<char> body;
        std::string error; // why it failed
    };

    virtual ~HttpTransport() = default;
    virtual Result perform(const Request& request) = 0;
    virtual bool answersAtOnce() const { return false; }
};

} // namespace engine
