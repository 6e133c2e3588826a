// Hooks on the system's threads for the test: this test program defines pthread_create, pthread_join and
// pthread_detach, which the game library's calls reach before the C library's; each forwards its call.
#pragma once

// The next `count` thread creations made on the calling thread fail with EAGAIN, as when the system has no
// thread left to give.
void failNextThreadCreations(int count);

// While it lives, notes the threads created on the thread that made it, and counts those still to be released:
// created joinable and neither joined nor detached since.
class ThreadReleaseWatch {
public:
    ThreadReleaseWatch();
    ~ThreadReleaseWatch();
    ThreadReleaseWatch(const ThreadReleaseWatch&) = delete;
    ThreadReleaseWatch& operator=(const ThreadReleaseWatch&) = delete;

    int unreleased() const;
};
