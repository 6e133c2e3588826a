/*
 * Runs one HTTP request with libcurl on its own worker thread and gathers the answer in memory.
 * start moves a ready request to executing and creates the worker, whose execute sets up the
 * transfer, performs it and settles the status. The atomic status is shared by both threads: stop
 * only writes canceled into it, and the worker sees that at its next progress callback.
 */
#include "Framework/NetworkOperation/NetworkOperation.h"

#include <cstdio>

#include "Engine/Log.h"
#include "Engine/CurlGlobal.h"
#include "Framework/NetworkOperation/TransferLimits.h"

NetworkOperation::NetworkOperation(const std::string& url) : _thread(), _url(url), _method("GET") {
    init();
}

NetworkOperation::~NetworkOperation() {
    // The worker uses this object and holds the mutex while it executes, so it must have ended
    // before the mutex is destroyed.
    joinWorker();
    pthread_mutex_destroy(&_mutex);
}

void NetworkOperation::init() {
    pthread_mutex_init(&_mutex, nullptr);
    _status.store(NetworkOperationStatusReady);
    _delegate = nullptr;
}

void NetworkOperation::start() {
    ENGINE_ASSERT(_status == NetworkOperationStatusReady);
    ensureCurlGlobalInit();
    // Fixed before the worker exists, so process can read it without a lock.
    _maxResponseSize = transferLimits().maxAnswerBytes;
    // Both values are stored before the thread is created; a quick worker could otherwise end
    // first and have its final values overwritten here.
    _status.store(NetworkOperationStatusExecuting);
    _workerRunning.store(true);
    if (pthread_create(&_thread, nullptr, &NetworkOperation::startThread, this) != 0) {
        // Without a worker the request would hold one of the queue's running places for ever.
        engine::log("NetworkOperation: no worker thread could be started for %p; the request fails",
                    static_cast<void*>(this));
        _workerRunning.store(false);
        _status.store(NetworkOperationStatusFailed);
        return;
    }
    // Set only after a successful creation, because joinWorker must not join a thread that never
    // existed.
    _threadStarted = true;
}

// Does not wait for the worker, which may still be transferring on return. A finished request
// becomes canceled as well.
void NetworkOperation::stop() {
    if (_status.load() == NetworkOperationStatusFinished)
        printf("canceling an already finished operation: %p\n", static_cast<void*>(this));
    _status.store(NetworkOperationStatusCanceled);
    printf("canceling %p\n", static_cast<void*>(this));
}

void NetworkOperation::joinWorker() {
    if (!_threadStarted) return;
    pthread_join(_thread, nullptr);
    // A thread can be joined only once; with the flag cleared, a later call, such as the
    // destructor's, does nothing.
    _threadStarted = false;
}

void* NetworkOperation::startThread(void* request) {
    static_cast<NetworkOperation*>(request)->execute();
    return nullptr;
}

void NetworkOperation::execute() {
    pthread_mutex_lock(&_mutex);
    CURL* curl = curl_easy_init();
    // libcurl reads the POST body during the transfer: it lives until the handle is released.
    std::string body;
    if (curl) {
        if (_method == "POST") {
            body = parameterString();
            curl_easy_setopt(curl, CURLOPT_POST, 1L);
            curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
            curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
        } else if (_method == "DELETE") {
            curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "DELETE");
        } else if (!_parameters.empty()) {
            _url += "?" + parameterString();
        }
        // Off the main thread a transfer must not use signals. (libcurl's global DNS cache option is gone:
        // nothing to switch off.)
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_URL, _url.c_str());
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &NetworkOperation::writeProxy);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &NetworkOperation::progressProxy);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
        // libcurl leaves progress callbacks off by default; without this line a cancel would go
        // unnoticed during the transfer.
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        applyTransferLimits(curl);
        const CURLcode code = curl_easy_perform(curl);
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &_responseCode);
        curl_easy_cleanup(curl);
        // A transfer aborted by a cancel also returns an error, which is not logged as a failure.
        if (_status.load() == NetworkOperationStatusExecuting) {
            bool failed = true;
            if (code != CURLE_OK)
                engine::log("NetworkOperation: the transfer of %p failed: %s", static_cast<void*>(this),
                            curl_easy_strerror(code));
            else if (!isSuccessStatus(_responseCode))
                engine::log("NetworkOperation: %p was answered with HTTP status %ld; the request fails",
                            static_cast<void*>(this), _responseCode);
            else
                failed = false;
            int executing = NetworkOperationStatusExecuting;
            // The exchange works only while the status is still executing, so a stop that arrives
            // after the check above is not overwritten.
            if (failed) _status.compare_exchange_strong(executing, NetworkOperationStatusFailed);
        }
    }
    // A canceled request stays canceled, whatever the transfer gave.
    int executing = NetworkOperationStatusExecuting;
    // A failed status stays too, since only executing is replaced.
    _status.compare_exchange_strong(executing, NetworkOperationStatusFinished);
    pthread_mutex_unlock(&_mutex);
    // The request may be freed from here on: nothing of it is touched after this.
    _workerRunning.store(false);
}

size_t NetworkOperation::writeProxy(char* data, size_t size, size_t count, void* request) {
    const size_t length = size * count;
    // Returning a count other than the length makes libcurl abort with a write error, which
    // execute turns into a failed status.
    if (!static_cast<NetworkOperation*>(request)->process(data, length)) return 0;
    return length;
}

bool NetworkOperation::process(const char* data, size_t length) {
    // Comparing with the room left avoids an overflowing sum, and the subtraction cannot wrap
    // because blocks are appended only if they fit. With a limit of 1000 and 900 bytes stored, a
    // block of 100 passes and one of 101 is refused.
    if (length > _maxResponseSize - _response.size()) {
        engine::log("NetworkOperation: the response of %p is over %zu bytes; the transfer is aborted",
                    static_cast<void*>(this), _maxResponseSize);
        return false;
    }
    _response.append(data, length);
    return true;
}

// Runs on the worker during the transfer; a nonzero result makes libcurl abort it.
int NetworkOperation::progressProxy(void* request, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<NetworkOperation*>(request)->_status.load() == NetworkOperationStatusCanceled ? -1 : 0;
}

// The high half comes first, in lower case: 0x2F gives "2f". The unsigned type keeps both indexes
// within 0 to 15.
std::string NetworkOperation::char2hex(unsigned char byte) {
    static const char digits[] = "0123456789abcdef";
    return std::string{digits[byte >> 4], digits[byte & 0x0F]};
}

// Works byte by byte, so a UTF-8 character of two bytes becomes two escapes: C3 A9 gives "%c3%a9".
// A space becomes "%20", not a plus sign.
std::string NetworkOperation::urlEncode(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        const bool plain = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                           c == '~' || c == '!' || c == '*' || c == '(' || c == ')' || c == '\'';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += char2hex(c);
        }
    }
    return out;
}

// Each pair ends with an ampersand, the last one included: a parameter id with the value "a b"
// gives "id=a%20b&". Without parameters the result is empty.
std::string NetworkOperation::parameterString() const {
    std::string out;
    for (const auto& parameter : _parameters)
        out += parameter.first + "=" + urlEncode(parameter.second) + "&";
    return out;
}
