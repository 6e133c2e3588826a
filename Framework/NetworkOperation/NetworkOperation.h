// One HTTP request to a web service, run by libcurl on a worker thread of its own.
//
// The request is built on the rendering thread (url, method, parameters, delegate), then started once by its
// queue. Parameters are sent as key=value& pairs in ascending byte order of the keys, values url-encoded
// (digits, letters and ~ ! * ( ) ' unchanged, every other byte %xx in lower case), the trailing "&" kept:
// appended to the url after "?" for GET (and any method other than POST and DELETE), as the form body for
// POST, not at all for DELETE. The request runs under the game's transfer limits (TransferLimits: a connect
// time-out, a low-speed limit, a cap on the answer's size checked as bytes arrive); a transfer error (refused,
// unreachable, timed out, too slow, too large, aborted) or an HTTP status outside 200-299 makes the request
// failed, the status and the body kept for the log. No redirects are followed; certificate checks stay on for
// https.
//
// Threads: the status is the one value both threads touch while the request runs; the worker publishes the
// final status (finished or failed) near its end, and the response is read only after that. `stop` (the
// rendering thread) cancels without waiting: the status becomes canceled and stays so whatever the transfer's
// outcome, and the worker, which touches nothing but its request, aborts the transfer at its next progress report
// (about once a second on an idle link) and ends by itself. The worker's very last act is to mark its end
// (`workerEnded`); the destructor waits for a started worker, a wait that is momentary once that mark is set, so a
// request is never freed under its thread. A worker that cannot be started leaves the request failed.
#pragma once

#include <pthread.h>

#include <curl/curl.h>

#include <atomic>
#include <cstddef>
#include <map>
#include <string>

class NetworkOperationDelegate;

enum NetworkOperationStatus {
    NetworkOperationStatusReady = 0,
    NetworkOperationStatusExecuting = 1,
    NetworkOperationStatusFinished = 2,
    NetworkOperationStatusCanceled = 3,
    NetworkOperationStatusFailed = 4,
};

class NetworkOperation {
public:
    // A GET of the url with no parameters and no delegate, ready to start.
    explicit NetworkOperation(const std::string& url);
    // Waits for a started worker to end (at once when `workerEnded`).
    ~NetworkOperation();
    NetworkOperation(const NetworkOperation&) = delete;
    NetworkOperation& operator=(const NetworkOperation&) = delete;

    // Status ready, no delegate.
    void init();

    void setDelegate(NetworkOperationDelegate* delegate) { _delegate = delegate; }
    NetworkOperationDelegate* getDelegate() const { return _delegate; }
    int getStatus() const { return _status.load(); }
    // A copy of the response; read it once the request has ended.
    std::string getResponse() const { return _response; }
    // The HTTP status of the answer, 0 when none came; read it once the request has ended.
    long getResponseCode() const { return _responseCode; }

    // "GET" at construction; "POST" and "DELETE" are treated specially, any other text as GET.
    void setMethod(const std::string& method) { _method = method; }
    const std::string& getMethod() const { return _method; }
    // Sets (or replaces) one parameter. Before `start` only.
    void setParameter(const std::string& key, const std::string& value) { _parameters[key] = value; }
    const std::map<std::string, std::string>& getParameters() const { return _parameters; }
    // The address; for a GET with parameters the worker appends "?" and the parameter string to it.
    const std::string& getUrl() const { return _url; }

    // Precondition: ready. Executing, with the worker started; failed when no worker can be started.
    void start();
    // Cancels (see above) and returns at once. Rendering thread only.
    void stop();
    // True unless a worker was started and has not yet let go of the request.
    bool workerEnded() const { return !_workerRunning.load(); }

    static std::string urlEncode(const std::string& text);
    static std::string char2hex(unsigned char byte);
    // key=value& for each parameter in key order; "" without parameters.
    std::string parameterString() const;

    // libcurl's write and progress callbacks; `request` is the NetworkOperation.
    static size_t writeProxy(char* data, size_t size, size_t count, void* request);
    static int progressProxy(void* request, curl_off_t totalDown, curl_off_t nowDown, curl_off_t totalUp,
                             curl_off_t nowUp);
    // The worker thread's entry: runs `execute`, gives 0.
    static void* startThread(void* request);

private:
    void execute();
    // Appends received bytes; false (the transfer is aborted) when the response would grow past its cap.
    bool process(const char* data, size_t length);
    void joinWorker();

    std::atomic<int> _status{NetworkOperationStatusReady};
    NetworkOperationDelegate* _delegate = nullptr;
    pthread_mutex_t _mutex;
    pthread_t _thread;
    bool _threadStarted = false;
    // Set before the worker starts; the worker clears it as its last access to the request.
    std::atomic<bool> _workerRunning{false};
    std::string _url;
    std::map<std::string, std::string> _parameters;
    std::string _response;
    std::string _method;
    long _responseCode = 0;
    // The answer's cap, taken from the transfer limits when the request starts.
    std::size_t _maxResponseSize = 0;
};
