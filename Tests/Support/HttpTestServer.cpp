/*
 * Serves canned HTTP answers on the loopback interface so that download code can be tested without
 * a network. One thread accepts connections and gives each its own thread, which reads a single
 * request, records it, answers according to the path and closes. Tests steer the answers through
 * the path, the files they set and the gate that holds requests back. The mutex guards the
 * recorded requests, the files, the connection list and the gate's counters, and one condition
 * variable announces changes of the gate and the stop.
 */
#include "Tests/Support/HttpTestServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace {

// Caps on what is kept of one request: the server stops waiting for the end of the header at 64
// KiB and counts on at most 1 MiB of body.
const size_t kMaxHeader = 64 * 1024;
const size_t kMaxBody = 1024 * 1024;

// False when the client went away (or stopped reading for the send time-out).
bool sendAll(int fd, const std::string& bytes) {
    size_t sent = 0;
    while (sent < bytes.size()) {
        // send may take only part of the bytes, hence the loop. Without MSG_NOSIGNAL, writing to a
        // connection the client has closed would raise SIGPIPE and could end the whole test
        // process.
        const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return false;
        sent += static_cast<size_t>(n);
    }
    return true;
}

std::string header(int code, const std::string& reason, long long length) {
    std::string out = "HTTP/1.1 " + std::to_string(code) + " " + reason + "\r\n";
    // A negative length leaves the field out; the client then knows the end of the body only by
    // the connection closing.
    if (length >= 0) out += "Content-Length: " + std::to_string(length) + "\r\n";
    return out + "Connection: close\r\n\r\n";
}

const char* reasonOf(int code) {
    switch (code) {
    case 200: return "OK";
    case 204: return "No Content";
    case 301: return "Moved Permanently";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

// `extra` holds complete header lines, each with its own line end, such as "Location:
// /redirect/2\r\n", because the blank line that ends the header follows it directly.
std::string response(int code, const std::string& reason, const std::string& body, const std::string& extra = "") {
    return "HTTP/1.1 " + std::to_string(code) + " " + reason + "\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n" + extra + "\r\n" + body;
}

bool startsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

} // namespace

HttpTestServer::HttpTestServer() {
    m_listen = ::socket(AF_INET, SOCK_STREAM, 0);
    if (m_listen < 0) throw std::runtime_error("test server: no socket");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, so servers running side by side do not collide.
    // getsockname then reads back which port it was.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (::bind(m_listen, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(m_listen, 64) != 0 ||
        ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("test server: cannot listen");
    m_port = ntohs(address.sin_port);
    // The thread starts last, when the socket and the port it relies on are set.
    m_acceptor = std::thread([this] { acceptLoop(); });
}

// The stop flag is set before releaseAll, whose notification then wakes both held and stalled
// requests. The acceptor is joined before the connection list is taken, so no thread can be added
// afterwards.
HttpTestServer::~HttpTestServer() {
    m_stopping.store(true);
    releaseAll();
    m_acceptor.join();
    ::close(m_listen);
    std::vector<std::thread> connections;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The threads are joined outside the lock, since a connection still at work may need the
        // mutex to finish.
        connections.swap(m_connections);
    }
    for (std::thread& t : connections)
        t.join();
}

std::string HttpTestServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(m_port) + path;
}

std::vector<HttpTestServer::Request> HttpTestServer::requests() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
}

void HttpTestServer::acceptLoop() {
    while (!m_stopping.load()) {
        pollfd p{m_listen, POLLIN, 0};
        // Waiting at most 20 ms at a time lets the loop notice the stop flag even when no client
        // connects.
        if (::poll(&p, 1, 20) <= 0) continue;
        const int fd = ::accept(m_listen, nullptr, nullptr);
        if (fd < 0) continue;
        // A single receive or send gives up after 5 seconds, so a silent client cannot block its
        // thread, and the destructor's join, for good.
        timeval timeout{5, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
        std::lock_guard<std::mutex> lock(m_mutex);
        // Finished threads stay in the list too, until the destructor joins them.
        m_connections.emplace_back([this, fd] { serve(fd); });
    }
}

void HttpTestServer::serve(int fd) {
    std::string data;
    char buffer[4096];
    size_t headerEnd = std::string::npos;
    // One receive may bring part of the header or the header with the start of the body, so the
    // search runs again over everything gathered so far.
    while ((headerEnd = data.find("\r\n\r\n")) == std::string::npos && data.size() < kMaxHeader) {
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        data.append(buffer, static_cast<size_t>(n));
    }
    // The client closed, timed out or exceeded the header limit; the connection ends without an
    // answer and nothing is recorded.
    if (headerEnd == std::string::npos) {
        ::close(fd);
        return;
    }
    Request request;
    const std::string head = data.substr(0, headerEnd);
    const size_t firstSpace = head.find(' ');
    const size_t secondSpace = head.find(' ', firstSpace + 1);
    request.method = head.substr(0, firstSpace);
    // For "GET /text/hi HTTP/1.1" the spaces are at 3 and 12, so the target is the 8 characters
    // from position 4.
    request.target = head.substr(firstSpace + 1, secondSpace - firstSpace - 1);
    size_t contentLength = 0;
    for (size_t line = head.find("\r\n"); line != std::string::npos; line = head.find("\r\n", line + 2)) {
        // The last header line has no line end left in `head`; find then gives npos and substr
        // takes the rest.
        const std::string field = head.substr(line + 2, head.find("\r\n", line + 2) - line - 2);
        std::string name = field.substr(0, field.find(':'));
        for (char& c : name)
            c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
        // Header names are case-insensitive, so the name is compared in lower case. strtoul skips
        // the space after the colon.
        if (name == "content-length") contentLength = std::strtoul(field.c_str() + field.find(':') + 1, nullptr, 10);
    }
    if (contentLength > kMaxBody) contentLength = kMaxBody;
    // Body bytes that arrived together with the header count towards the length, and only the
    // remainder is read below.
    request.body = data.substr(headerEnd + 4);
    while (request.body.size() < contentLength) {
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        request.body.append(buffer, static_cast<size_t>(n));
    }
    {
        // Recorded before answering, so a client that has its answer, or is being held, already
        // appears in requests().
        std::lock_guard<std::mutex> lock(m_mutex);
        m_requests.push_back(request);
    }
    answer(fd, request);
    ::shutdown(fd, SHUT_WR);
    ::close(fd);
}

// Picks the answer by the path's prefix; the numbers in substr and in the pointer offsets are the
// prefix lengths, so "/text/hello" from 6 on gives "hello".
void HttpTestServer::answer(int fd, const Request& request) {
    const std::string& target = request.target;
    if (startsWith(target, "/text/")) {
        sendAll(fd, response(200, "OK", target.substr(6)));
    } else if (startsWith(target, "/echo")) {
        sendAll(fd, response(200, "OK", request.method + " " + target + "\n" + request.body));
    } else if (startsWith(target, "/redirect/")) {
        // "/redirect/2" leads to "/redirect/1", then to "/redirect/0", which answers "arrived".
        const int left = std::atoi(target.c_str() + 10);
        if (left <= 0)
            sendAll(fd, response(200, "OK", "arrived"));
        else
            sendAll(fd, response(302, "Found", "", "Location: /redirect/" + std::to_string(left - 1) + "\r\n"));
    } else if (target == "/slow") {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        sendAll(fd, response(200, "OK", "slow"));
    } else if (startsWith(target, "/hold")) {
        hold();
        // The file is looked up only after the release, so a test can still change it while the
        // request is held.
        if (startsWith(target, "/hold/files/"))
            sendFile(fd, target.substr(12));
        else
            sendAll(fd, response(200, "OK", "held"));
    } else if (startsWith(target, "/bytes/")) {
        sendAll(fd, response(200, "OK", std::string(std::strtoul(target.c_str() + 7, nullptr, 10), 'z')));
    } else if (startsWith(target, "/files/")) {
        sendFile(fd, target.substr(7));
    } else if (startsWith(target, "/goto/")) {
        // The rest of the path becomes the location as it stands: "/goto//text/a" redirects to
        // "/text/a".
        sendAll(fd, response(302, "Found", "", "Location: " + target.substr(6) + "\r\n"));
    } else if (startsWith(target, "/status/")) {
        const int code = std::atoi(target.c_str() + 8);
        const size_t slash = target.find('/', 8);
        // "/status/404" answers with the body "status 404", while "/status/503/busy" sends "busy".
        const std::string body = slash == std::string::npos ? "status " + std::to_string(code) : target.substr(slash + 1);
        sendAll(fd, response(code, reasonOf(code), body));
    } else if (startsWith(target, "/drip/")) {
        const unsigned long count = std::strtoul(target.c_str() + 6, nullptr, 10);
        const size_t slash = target.find('/', 6);
        // "/drip/3/50" sends 3 bytes with 50 ms before each; without a second number the pause is
        // 100 ms.
        const long pause = slash == std::string::npos ? 100 : std::atol(target.c_str() + slash + 1);
        if (!sendAll(fd, header(200, "OK", static_cast<long long>(count)))) return;
        for (unsigned long i = 0; i < count && !m_stopping.load(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(pause));
            if (!sendAll(fd, "z")) return;
        }
    } else if (startsWith(target, "/stall/")) {
        const unsigned long count = std::strtoul(target.c_str() + 7, nullptr, 10);
        // Announces the full length but sends half, so "/stall/10" leaves the client waiting for 5
        // more bytes until the server stops.
        if (sendAll(fd, header(200, "OK", static_cast<long long>(count)) + std::string(count / 2, 'z')))
            stallUntilStopped();
    } else if (startsWith(target, "/stream/")) {
        unsigned long long left = std::strtoull(target.c_str() + 8, nullptr, 10);
        if (!sendAll(fd, header(200, "OK", -1))) return;
        const std::string chunk(64 * 1024, 'z');
        while (left > 0 && !m_stopping.load()) {
            // "/stream/150000" goes out as two chunks of 65536 bytes and one of 18928, so a large
            // body is never held in memory whole.
            const size_t n = left < chunk.size() ? static_cast<size_t>(left) : chunk.size();
            if (!sendAll(fd, chunk.substr(0, n))) return;
            left -= n;
        }
    } else if (startsWith(target, "/filestream/")) {
        std::string body;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            auto file = m_files.find(target.substr(12));
            if (file != m_files.end()) body = file->second;
        }
        // An unknown file gives an empty body with status 200 here, not a 404.
        sendAll(fd, header(200, "OK", -1) + body);
    } else if (startsWith(target, "/statusfile/")) {
        const int code = std::atoi(target.c_str() + 12);
        const size_t slash = target.find('/', 12);
        std::string body = "no such page";
        if (slash != std::string::npos) {
            std::lock_guard<std::mutex> lock(m_mutex);
            auto file = m_files.find(target.substr(slash + 1));
            if (file != m_files.end()) body = file->second;
        }
        sendAll(fd, response(code, reasonOf(code), body));
    } else {
        sendAll(fd, response(404, "Not Found", "no such page"));
    }
}

void HttpTestServer::sendFile(int fd, const std::string& name) {
    std::string body;
    bool found = false;
    {
        // The content is copied under the lock and sent after it, so a slow client does not block
        // the other threads.
        std::lock_guard<std::mutex> lock(m_mutex);
        auto file = m_files.find(name);
        if (file != m_files.end()) {
            body = file->second;
            found = true;
        }
    }
    sendAll(fd, found ? response(200, "OK", body) : response(404, "Not Found", "no such page"));
}

// Each held request uses up one release, unless the gate is open for all. With two requests held,
// release(1) lets one through and the other keeps waiting.
void HttpTestServer::hold() {
    std::unique_lock<std::mutex> lock(m_mutex);
    ++m_held;
    m_changed.notify_all();
    m_changed.wait(lock, [this] { return m_open || m_releases > 0; });
    if (!m_open) --m_releases;
    --m_held;
    m_changed.notify_all();
}

void HttpTestServer::stallUntilStopped() {
    std::unique_lock<std::mutex> lock(m_mutex);
    // releaseAll wakes this wait too, but it ends only once the destructor has set the stop flag.
    m_changed.wait(lock, [this] { return m_stopping.load(); });
}

bool HttpTestServer::waitForHeld(int count) {
    std::unique_lock<std::mutex> lock(m_mutex);
    // Gives up after 10 seconds and returns false, so a request that does not arrive fails the
    // test instead of hanging it.
    return m_changed.wait_for(lock, std::chrono::seconds(10), [&] { return m_held >= count; });
}

int HttpTestServer::heldCount() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_held;
}

void HttpTestServer::release(int count) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Releases add up and are kept: one given before a request arrives lets that later request
    // pass at once.
    m_releases += count;
    m_changed.notify_all();
}

void HttpTestServer::releaseAll() {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Nothing here closes the gate again, so later requests pass without waiting.
    m_open = true;
    m_changed.notify_all();
}

void HttpTestServer::setFile(const std::string& name, const std::string& body) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // An existing file of that name is replaced; an answer already under way keeps the copy it
    // took.
    m_files[name] = body;
}
