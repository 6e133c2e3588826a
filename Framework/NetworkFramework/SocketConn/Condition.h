// A POSIX condition variable with the normal-kind mutex that goes with it. The caller locks Mutex()
// before Wait and holds it again when Wait returns. A failed system call throws ThreadException code 6.
#pragma once

#include <pthread.h>

#include "Framework/NetworkFramework/SocketConn/MutualExclusion.h"

class Condition {
public:
    Condition();
    ~Condition();
    Condition(const Condition&) = delete;
    Condition& operator=(const Condition&) = delete;

    MutualExclusion& Mutex() { return m_mutex; }
    void Wait();
    void Signal();
    void Broadcast();

private:
    pthread_cond_t m_condition;
    MutualExclusion m_mutex;
};
