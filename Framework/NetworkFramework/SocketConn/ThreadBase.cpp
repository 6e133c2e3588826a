#include "Framework/NetworkFramework/SocketConn/ThreadBase.h"

#include <cstdint>

#include "Framework/NetworkFramework/SocketConn/ThreadException.h"

ThreadBase::ThreadBase() : m_thread() {}

ThreadBase::~ThreadBase() {
    WaitThread();
}

void ThreadBase::LaunchThread() {
    // Set before the thread exists, so that a WaitThread right after this call always waits for it.
    m_running.store(true);
    if (pthread_create(&m_thread, nullptr, &ThreadBase::ThreadMain, this) != 0) {
        SignalThreadDead();
        throw ThreadException(ThreadException::errThreadCreate);
    }
    pthread_detach(m_thread);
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
