/*
 * Wraps a pthread mutex of a chosen kind and reports failures as ThreadException codes. For the
 * error-checking kind it also records the holding thread after each successful lock, so that
 * Unlock can refuse a caller that is not the holder. The other kinds rely on the pthread result
 * alone.
 */
#include "Framework/NetworkFramework/SocketConn/MutualExclusion.h"

#include <cerrno>

#include "Framework/NetworkFramework/SocketConn/ThreadException.h"

MutualExclusion::MutualExclusion(MutExType kind) : m_errorCheck(kind == MUTEX_ERRORCHECK) {
    pthread_mutexattr_t attributes;
    if (pthread_mutexattr_init(&attributes) != 0) throw ThreadException(ThreadException::errMutexUnknown);
    int type = -1;
    switch (kind) {
    case MUTEX_NORMAL:
        type = PTHREAD_MUTEX_NORMAL;
        break;
    case MUTEX_RECURSIVE:
        type = PTHREAD_MUTEX_RECURSIVE;
        break;
    case MUTEX_ERRORCHECK:
        type = PTHREAD_MUTEX_ERRORCHECK;
        break;
    }
    // A kind outside the enumeration leaves type at -1, and the mutex then gets the platform's
    // default type.
    if (type >= 0) pthread_mutexattr_settype(&attributes, type);
    int result = pthread_mutex_init(&m_mutex, &attributes);
    // The attributes are needed only for the init call and are released before the result is
    // tested, so a throw does not leak them.
    pthread_mutexattr_destroy(&attributes);
    if (result != 0) throw ThreadException(ThreadException::errMutexUnknown);
}

MutualExclusion::~MutualExclusion() {
    // A holder on another thread is waited for by taking the mutex; it is let go before it is destroyed (a
    // holder that came in between is waited for again).
    do {
        int result = pthread_mutex_lock(&m_mutex);
        // EDEADLK means that this thread already holds the error-checking mutex, so it is unlocked
        // here too.
        if (result == 0 || result == EDEADLK) pthread_mutex_unlock(&m_mutex);
    } while (pthread_mutex_destroy(&m_mutex) == EBUSY);
}

void MutualExclusion::Held() {
    if (m_errorCheck) m_holder.store(std::this_thread::get_id());
}

void MutualExclusion::Lock() {
    int result = pthread_mutex_lock(&m_mutex);
    if (result == 0) {
        Held();
        return;
    }
    throw ThreadException(result == EDEADLK ? ThreadException::errMutexAlreadyLocked
                                            : ThreadException::errMutexUnknown);
}

void MutualExclusion::Unlock() {
    if (m_errorCheck) {
        if (m_holder.load() != std::this_thread::get_id()) throw ThreadException(ThreadException::errMutexNotOwner);
        // The holder is cleared before the unlock; afterwards, it could wipe out the id that the
        // next holder has just stored.
        m_holder.store(std::thread::id());
    }
    int result = pthread_mutex_unlock(&m_mutex);
    if (result == 0) return;
    throw ThreadException(result == EPERM ? ThreadException::errMutexNotOwner : ThreadException::errMutexUnknown);
}

bool MutualExclusion::TryLock() {
    int result = pthread_mutex_trylock(&m_mutex);
    if (result == 0) {
        Held();
        return true;
    }
    // A mutex that is already taken is an ordinary outcome, not an error.
    if (result == EBUSY) return false;
    throw ThreadException(ThreadException::errMutexUnknown);
}
