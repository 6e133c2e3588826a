#include "Framework/NetworkFramework/SocketConn/ThreadBase.h"

#include <pthread.h>

#include <cstdint>

#include "Framework/NetworkFramework/SocketConn/ThreadException.h"

ThreadBase::ThreadBase() = default;

ThreadBase::~ThreadBase() {
    WaitThread();
}

void ThreadBase::LaunchThread() {
    // Set before the thread exists, so that a WaitThread right after this call always waits for it.
    m_running.store(true);
    // Created detached into a handle of this call: a thread that ends at once may already have destroyed the
    // object when pthread_create returns, so nothing of it is touched after a successful create.
    pthread_attr_t attributes;
    pthread_t thread;
    int created = pthread_attr_init(&attributes);
    if (created == 0) {
        created = pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
        if (created == 0) created = pthread_create(&thread, &attributes, &ThreadBase::ThreadMain, this);
        pthread_attr_destroy(&attributes);
    }
    if (created != 0) {
        SignalThreadDead();
        throw ThreadException(ThreadException::errThreadCreate);
    }
}

void* ThreadBase::ThreadMain(void* object) {
    ThreadBase* thread = static_cast<ThreadBase*>(object);
    int result = thread->Initialise();
    if (result == 0) result = thread->Execute();
    thread->SignalThreadDead();
    // CleanUp may destroy the object: nothing touches it afterwards.
    thread->CleanUp();
    return reinterpret_cast<void*>(static_cast<intptr_t>(result));
}

void ThreadBase::SignalThreadDead() {
    std::lock_guard<std::mutex> lock(m_deathMutex);
    m_running.store(false);
    m_death.notify_all();
}

void ThreadBase::WaitThread() {
    std::unique_lock<std::mutex> lock(m_deathMutex);
    m_death.wait(lock, [this] { return !m_running.load(); });
}
