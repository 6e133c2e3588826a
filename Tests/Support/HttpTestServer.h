// A small HTTP/1.1 server on a free loopback port for the HTTP tests (the engine's client, the requests, the
// downloads), one thread per connection, every answer closing its connection. Paths:
//   /text/<t>       200 with the body <t>
//   /echo           200 with the body "<method> <target>\n<request body>"
//   /missing        404 with the body "no such page"
//   /redirect/<n>   302 to /redirect/<n-1>; /redirect/0 answers 200 "arrived"
//   /slow           200 "slow" after a fifth of a second
//   /hold...        waits until the test releases it (or the server stops), then 200 "held"; /hold/files/<name>
//                   then answers as /files/<name> does
//   /bytes/<n>      200 with <n> bytes of 'z', its length announced
//   /files/<name>   200 with the body given to setFile for the name (404 "no such page" without one)
//   /goto/<address> 302 to the address (any scheme), e.g. /goto/file:///etc/hostname
//   /status/<code>[/<body>]  that status with the body (default "status <code>")
//   /drip/<n>/<ms>  200 announcing <n> bytes of 'z', then one byte every <ms> milliseconds
//   /stall/<n>      200 announcing <n> bytes, sends half of them and then nothing until the server stops
//   /stream/<n>     200 with <n> bytes of 'z' and no length announced (the close ends the body), sent until the
//                   client goes away
//   /filestream/<name>  the body given to setFile, with no length announced
//   /statusfile/<code>/<name>  that status with the body given to setFile for the name ("no such page" without)
//   anything else   404 "no such page"
// Every request is recorded (method, target, body) in arrival order.
#pragma once

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class HttpTestServer {
public:
    struct Request {
        std::string method;
        std::string target;
        std::string body;
    };

    HttpTestServer();
    // Releases every held request and waits for every connection thread.
    ~HttpTestServer();
    HttpTestServer(const HttpTestServer&) = delete;
    HttpTestServer& operator=(const HttpTestServer&) = delete;

    int port() const { return m_port; }
    // "http://127.0.0.1:<port>" followed by the path.
    std::string url(const std::string& path) const;
    std::vector<Request> requests() const;
    // The body served under /files/<name> from now on.
    void setFile(const std::string& name, const std::string& body);

    // Waits (a few seconds at most) until `count` requests are held; false when they did not come.
    bool waitForHeld(int count);
    int heldCount() const;
    // Lets `count` held requests (present or to come) answer.
    void release(int count = 1);
    // Lets every held request, and every later one, answer at once.
    void releaseAll();

private:
    void acceptLoop();
    void serve(int fd);
    void answer(int fd, const Request& request);
    // The body given to setFile for the name (404 "no such page" without one).
    void sendFile(int fd, const std::string& name);
    void hold();
    // Blocks the connection's thread until the server stops.
    void stallUntilStopped();

    int m_listen = -1;
    int m_port = 0;
    std::atomic<bool> m_stopping{false};
    std::thread m_acceptor;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::thread> m_connections;
    std::vector<Request> m_requests;
    std::map<std::string, std::string> m_files;
    int m_held = 0;
    int m_releases = 0;
    bool m_open = false;
};
