// The party told of the end of an HTTP request, on the rendering thread, by the request queue's tick. The
// request is destroyed right after the call: copy its response during the call and keep no pointer to it.
// A canceled request is never reported: a delegate may go as soon as it has canceled its requests (or set their
// delegate to null), even while their workers still run. Otherwise a delegate must outlive its requests.
#pragma once

class NetworkOperation;

class NetworkOperationDelegate {
public:
    virtual void operationDidFinish(NetworkOperation* operation) = 0;
    virtual void operationDidFail(NetworkOperation* operation) = 0;
    virtual ~NetworkOperationDelegate() {}
};
