// libcurl's process-wide set-up, done once before the first transfer handle is made, for the engine's HTTP
// client and the game's web requests alike. Handles are then made on worker threads, which must not race to
// set libcurl up themselves.
#pragma once

#include <curl/curl.h>

inline bool ensureCurlGlobalInit() {
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return ready;
}
