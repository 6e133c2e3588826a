/*
 * Wraps the pthread condition calls and turns a non-zero result into an exception, except in the
 * destructor, which retries instead of throwing.
 */
#include "Framework/NetworkFramework/SocketConn/Condition.h"

#include <cerrno>

#include "Framework/NetworkFramework/SocketConn/ThreadException.h"

namespace {

void check(int result) {
    if (result != 0) throw ThreadException(ThreadException::errUnknown);
}

} // namespace

Condition::Condition() : m_mutex(MutualExclusion::MUTEX_NORMAL) {
    check(pthread_cond_init(&m_condition, nullptr));
}

Condition::~Condition() {
    // EBUSY means that threads still wait here, so they are woken and the destruction is tried
    // again.
    while (pthread_cond_destroy(&m_condition) == EBUSY)
        pthread_cond_broadcast(&m_condition);
}

// A wait can also end without a signal, so the caller tests its own condition in a loop.
void Condition::Wait() {
    check(pthread_cond_wait(&m_condition, &m_mutex.m_mutex));
}

void Condition::Signal() {
    check(pthread_cond_signal(&m_condition));
}

void Condition::Broadcast() {
    check(pthread_cond_broadcast(&m_condition));
}
