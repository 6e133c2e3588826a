/*
 * Performs one HTTP request as a blocking libcurl transfer and turns the outcome into a Result.
 * Each perform() call makes and frees its own handle, while collect() appends the arriving pieces
 * to the result's body through a Sink on the stack. The outcome is judged once the transfer is
 * over.
 */
#include "Engine/CurlHttpTransport.h"

#include "Engine/CurlGlobal.h"

#include <curl/curl.h>

#include <mutex>

namespace engine {
namespace {

// Links collect() to one perform() call. The overflow flag tells a body over the limit from other
// failed transfers.
struct Sink {
    std::vector<char>* body;
    std::size_t limit;
    bool overflow;
};

// libcurl may call this many times, and returning less than n makes it fail the transfer. With a
// limit of 10 and 8 bytes held, a piece of 2 is accepted and a piece of 3 refused whole.
size_t collect(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    const size_t n = size * count;
    if (sink->body->size() + n > sink->limit) {
        sink->overflow = true;
        return 0; // aborts the transfer
    }
    sink->body->insert(sink->body->end(), data, data + n);
    return n;
}

} // namespace

void CurlHttpTransport::initialiseLibrary() { ensureCurlGlobalInit(); }

HttpTransport::Result CurlHttpTransport::perform(const Request& request) {
    initialiseLibrary();
    Result result;
    CURL* curl = curl_easy_init();
    if (!curl) {
        result.error = "cannot create a transfer";
        return result;
    }
    // libcurl writes here during the transfer, so the buffer must outlive it. If it stays empty,
    // the generic text for the code is used below.
    char errorText[CURL_ERROR_SIZE] = {0};
    Sink sink{&result.body, request.maxBodyBytes, false};
    curl_slist* headers = nullptr;
    for (const std::string& h : request.headers)
        headers = curl_slist_append(headers, h.c_str());
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, static_cast<long>(request.connectTimeoutSeconds));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, static_cast<long>(request.readTimeoutSeconds));
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    if (headers) curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    if (request.post) {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        // libcurl does not copy this data, so request.body must stay unchanged until the transfer
        // ends. The explicit size lets the body contain zero bytes.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
    }
    const CURLcode code = curl_easy_perform(curl);
    // The status has to be read before the handle is cleaned up. The header list is also freed
    // only now, because the transfer uses it.
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    // Tested first because the abort in collect() also yields an error code, whose text would hide
    // the real reason.
    if (sink.overflow) {
        result.error = "response larger than " + std::to_string(request.maxBodyBytes) + " bytes";
    } else if (code != CURLE_OK) {
        result.error = errorText[0] ? errorText : curl_easy_strerror(code);
    } else if (result.status < 200 || result.status > 299) {
        result.error = "HTTP status " + std::to_string(result.status);
    } else {
        result.ok = true;
    }
    // A failure hands back no partial body and no error page, though the status remains readable.
    if (!result.ok) result.body.clear();
    return result;
}

} // namespace engine
