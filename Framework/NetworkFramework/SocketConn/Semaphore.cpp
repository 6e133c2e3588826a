/*
 * Wraps the semaphore calls and picks the exception code from errno; Wait and the destructor do
 * not throw.
 */
#include "Framework/NetworkFramework/SocketConn/Semaphore.h"

#include <cerrno>

#include "Framework/NetworkFramework/SocketConn/ThreadException.h"

Semaphore::Semaphore(unsigned int count) {
    // sem_init reports a starting count above the system's maximum as EINVAL, hence the overflow
    // code.
    if (sem_init(&m_semaphore, 0, count) == 0) return;
    throw ThreadException(errno == EINVAL ? ThreadException::errSemaphoreOverflow
                                          : ThreadException::errSemaphoreUnknown);
}

// Where the system answers EBUSY for a semaphore with waiters, each post lets one go before the
// next try; any other error ends the loop.
Semaphore::~Semaphore() {
    while (sem_destroy(&m_semaphore) != 0 && errno == EBUSY)
        sem_post(&m_semaphore);
}

void Semaphore::Wait() {
    sem_wait(&m_semaphore);
}

void Semaphore::Post() {
    if (sem_post(&m_semaphore) == 0) return;
    // The system reports an overflowing count as EOVERFLOW; ERANGE is its older name for it.
    throw ThreadException(errno == ERANGE || errno == EOVERFLOW ? ThreadException::errSemaphoreOverflow
                                                                : ThreadException::errSemaphoreUnknown);
}

bool Semaphore::TryWait() {
    if (sem_trywait(&m_semaphore) == 0) return true;
    if (errno == EAGAIN) return false;
    throw ThreadException(ThreadException::errSemaphoreUnknown);
}

// Another thread may change the count before the caller looks at it, so use TryWait to decide
// whether one can be taken.
int Semaphore::GetValue() {
    int value = 0;
    if (sem_getvalue(&m_semaphore, &value) != 0) throw ThreadException(ThreadException::errSemaphoreUnknown);
    return value;
}
