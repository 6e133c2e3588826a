#include "Framework/NetworkOperation/TransferLimits.h"

#include <cstdlib>

namespace {

// The game's figures; a run of the whole game under test (the desktop host) may shorten the low-speed limit's time
// with GAME_WEB_LOW_SPEED_SECONDS (1 to 600), so that a silent web host is given up within seconds.
TransferLimits initialLimits() {
    TransferLimits limits;
    if (const char* text = std::getenv("GAME_WEB_LOW_SPEED_SECONDS")) {
        char* end = nullptr;
        const long seconds = std::strtol(text, &end, 10);
        if (end != text && *end == '\0' && seconds >= 1 && seconds <= 600) limits.lowSpeedSeconds = seconds;
    }
    return limits;
}

} // namespace

TransferLimits& transferLimits() {
    static TransferLimits limits = initialLimits();
    return limits;
}

void applyTransferLimits(CURL* handle) {
    const TransferLimits& limits = transferLimits();
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, limits.connectSeconds);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, limits.lowSpeedBytes);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, limits.lowSpeedSeconds);
}
