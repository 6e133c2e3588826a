// The limits every web transfer of the game runs under (the web requests and the update download alike): a server
// that cannot be reached within the connect time, or that sends slower than `lowSpeedBytes` a second for
// `lowSpeedSeconds` seconds, ends the transfer as a failed one. The figures are process-wide settings so that tests
// can shorten them; the defaults are the game's.
#pragma once

#include <curl/curl.h>

#include <cstddef>

struct TransferLimits {
    long connectSeconds = 15;
    long lowSpeedBytes = 16;
    long lowSpeedSeconds = 30;
    // A web request's answer (not a download) past this many bytes fails, checked as its bytes arrive.
    std::size_t maxAnswerBytes = 8u * 1024u * 1024u;
    // The most bytes one file download may receive (an update package is far smaller): an announced length above
    // it fails the download at once, and a body without one fails as soon as it passes it.
    long long maxDownloadBytes = 256LL * 1024 * 1024;
};

// Whether an HTTP status is a success (2xx): any other answer is a failed transfer, whatever its body.
inline bool isSuccessStatus(long status) {
    return status >= 200 && status <= 299;
}

// The limits in force; a test may change them and must put them back.
TransferLimits& transferLimits();
// Sets the connect time-out and the low-speed limit on a transfer handle.
void applyTransferLimits(CURL* handle);
