// The HTTP client's transport over libcurl's easy interface: plain HTTP and HTTPS only (redirects too, at most
// five), no signals (it runs on a worker thread), the request's connect and whole-transfer time-outs, and a body
// cut off as a failure once it would pass the request's byte limit.
#pragma once

#include "Engine/HttpTransport.h"

namespace engine {

class CurlHttpTransport : public HttpTransport {
public:
    // Initialises libcurl once for the process; call from the rendering thread before any worker runs.
    static void initialiseLibrary();
    Result perform(const Request& request) override;
};

} // namespace engine
