/*
 * Moves each request through up to three lists: waiting, running and, for a canceled one whose
 * worker is still alive, ending. The tick works in a fixed order (reap, settle, promote, start),
 * so a place freed by a settled request is filled in the same tick. The lists have no lock;
 * workers are seen only through a request's status and its `workerEnded` mark.
 */
#include "Framework/NetworkOperation/NetworkOperationQueue.h"

#include <algorithm>
#include <cstdio>

#include "Framework/NetworkOperation/NetworkOperation.h"
#include "Framework/NetworkOperation/NetworkOperationDelegate.h"

NetworkOperationQueue* NetworkOperationQueue::_instance = nullptr;

NetworkOperationQueue::NetworkOperationQueue() : _maxRunning(10) {}

NetworkOperationQueue::~NetworkOperationQueue() {
    // Every worker is told to stop before the first wait, so the waits overlap.
    for (NetworkOperation* operation : _running) {
        if (operation->getStatus() == NetworkOperationStatusExecuting) operation->stop();
    }
    for (std::vector<NetworkOperation*>* list : {&_running, &_ending, &_waiting}) {
        for (NetworkOperation* operation : *list)
            delete operation;
    }
}

NetworkOperationQueue* NetworkOperationQueue::sharedInstance() {
    if (!_instance) _instance = new NetworkOperationQueue();
    return _instance;
}

void NetworkOperationQueue::addOperation(NetworkOperation* operation) {
    // A null is dropped here because the tick dereferences list entries unchecked.
    if (!operation) return;
    printf("adding operation %p\n", static_cast<void*>(operation));
    _waiting.push_back(operation);
}

bool NetworkOperationQueue::settle(NetworkOperation* operation) {
    const char* line;
    NetworkOperationDelegate* delegate = operation->getDelegate();
    switch (operation->getStatus()) {
    case NetworkOperationStatusFinished:
        if (delegate) delegate->operationDidFinish(operation);
        line = "operation finished: ";
        break;
    case NetworkOperationStatusFailed:
        if (delegate) delegate->operationDidFail(operation);
        line = "operation failed: ";
        break;
    case NetworkOperationStatusCanceled:
        line = "operation canceled: ";
        break;
    // Ready or executing: the request keeps its place and the caller steps past it.
    default:
        return false;
    }
    printf("%s%p\n", line, static_cast<void*>(operation));
    // The callback may have added requests (to the waiting list) but never reorders the running one.
    _running.erase(std::find(_running.begin(), _running.end(), operation));
    // A finished or failed worker has published its status as it ends; a canceled one may still be in its transfer.
    if (operation->workerEnded() || operation->getStatus() != NetworkOperationStatusCanceled)
        delete operation;
    else
        _ending.push_back(operation);
    return true;
}

void NetworkOperationQueue::reapEnded() {
    for (size_t i = 0; i < _ending.size();) {
        // The index advances only past a kept entry, since an erase slides the next one into the
        // same slot.
        if (!_ending[i]->workerEnded()) {
            ++i;
            continue;
        }
        delete _ending[i];
        _ending.erase(_ending.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void NetworkOperationQueue::update() {
    reapEnded();
    // With A finished, B executing and C failed: A goes, B slides to 0 and is passed, C goes at 1,
    // and the loop ends with B alone.
    for (size_t i = 0; i < _running.size();) {
        if (!settle(_running[i])) ++i;
    }
    // With 9 running and 3 waiting, one moves up and two stay.
    while (!_waiting.empty() && static_cast<int>(_running.size()) < _maxRunning) {
        _running.push_back(_waiting.front());
        _waiting.erase(_waiting.begin());
    }
    // A request whose worker cannot be started turns failed here and holds its place until the
    // next tick reports it.
    for (NetworkOperation* operation : _running) {
        if (operation->getStatus() == NetworkOperationStatusReady) operation->start();
    }
}

void NetworkOperationQueue::cancelOperationsForDelegate(NetworkOperationDelegate* delegate) {
    for (NetworkOperation* operation : _running) {
        // A null delegate matches the running requests that have none.
        if (operation->getDelegate() == delegate) operation->stop();
    }
}
