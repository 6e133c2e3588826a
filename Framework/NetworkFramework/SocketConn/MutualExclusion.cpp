#include "Framework/NetworkFramework/SocketConn/MutualExclusion.h"

#include <cerrno>

#include "Framework/NetworkFramework/SocketConn/ThreadException.h"

MutualExclusion::MutualExclusion(MutExType kind) {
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
    if (type >= 0) pthread_mutexattr_settype(&attributes, type);
    int result = pthread_mutex_init(&m_mutex, &attributes);
    pthread_mutexattr_destroy(&attributes);
    if (result != 0) throw ThreadException(ThreadException::errMutexUnknown);
}

MutualExclusion::~MutualExclusion() {
    // While another thread holds the mutex, wait for it to let go, then try again.
    while (pthread_mutex_destroy(&m_mutex) == EBUSY) {
        int result = pthread_mutex_lock(&m_mutex);
        if (result == 0 || result == EDEADLK) pthread_mutex_unlock(&m_mutex);
    }
}

void MutualExclusion::Lock() {
    int result = pthread_mutex_lock(&m_mutex);
    if (result == 0) return;
    throw ThreadException(result == EDEADLK ? ThreadException::errMutexAlreadyLocked
                                            : ThreadException::errMutexUnknown);
}

void MutualExclusion::Unlock() {
    int result = pthread_mutex_unlock(&m_mutex);
    if (result == 0) return;
    throw ThreadException(result == EPERM ? ThreadException::errMutexNotOwner : ThreadException::errMutexUnknown);
}

bool MutualExclusion::TryLock() {
    int result = pthread_mutex_trylock(&m_mutex);
    if (result == 0) return true;
    if (result == EBUSY) return false;
    throw ThreadException(ThreadException::errMutexUnknown);
}
