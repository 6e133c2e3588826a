/*
 * Creates the request manager on first use and drives its queue from a repeating scheduler tick.
 * Requests go into the queue through addNetworkOperation, and each tick calls the queue's own
 * update.
 */
#include "Framework/NetworkOperation/CCURLRequestManager.h"

#include "Engine/Director.h"
#include "Engine/Scheduler.h"
#include "Framework/NetworkOperation/NetworkOperationQueue.h"

CCURLRequestManager* CCURLRequestManager::s_Instance = nullptr;

CCURLRequestManager* CCURLRequestManager::SharedInstance() {
    if (!s_Instance) {
        s_Instance = new CCURLRequestManager();
        s_Instance->init();
        s_Instance->InitModule();
    } else if (!engine::Director::shared()->getScheduler()->isScheduled(
                   engine::scheduleSelector(&CCURLRequestManager::update), s_Instance)) {
        // The queue already exists here, so InitModule only puts the tick back and the queue keeps
        // its requests.
        s_Instance->InitModule();
    }
    return s_Instance;
}

void CCURLRequestManager::InitModule() {
    if (!m_queue) m_queue = new NetworkOperationQueue();
    engine::Director::shared()->getScheduler()->scheduleSelector(
        engine::scheduleSelector(&CCURLRequestManager::update), this, 0.1f, engine::Scheduler::kRepeatForever, 0,
        false);
}

// SharedInstance runs InitModule before it returns the manager, so the queue exists by the first
// tick.
void CCURLRequestManager::update(float) {
    m_queue->update();
}

void CCURLRequestManager::addNetworkOperation(NetworkOperation* operation) {
    m_queue->addOperation(operation);
}
