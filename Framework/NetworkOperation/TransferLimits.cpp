#include "Framework/NetworkOperation/TransferLimits.h"

TransferLimits& transferLimits() {
    static TransferLimits limits;
    return limits;
}

void applyTransferLimits(CURL* handle) {
    const TransferLimits& limits = transferLimits();
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, limits.connectSeconds);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, limits.lowSpeedBytes);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, limits.lowSpeedSeconds);
}
