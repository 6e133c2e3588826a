// The error of a thread primitive (MutualExclusion, Semaphore, Condition, ThreadBase), thrown by value when
// a POSIX call fails. It carries its code and its own heap copy of the code's fixed text (null when no
// memory could be had, or for a code outside the table).
#pragma once

#include "Framework/NetworkFramework/SocketConn/ExceptionText.h"

class ThreadException {
public:
    enum ErrorCodes {
        errMutexUnknown = 0,   // "Unknown Mutual Exclusion Error"
        errMutexAlreadyLocked, // an error-checking mutex locked again by its owner
        errMutexNotOwner,      // an error-checking mutex unlocked by a thread that does not hold it
        errSemaphoreUnknown,   // "Unknown Semaphore Error"
        errSemaphoreOverflow,  // the count would pass the maximum
        errThreadCreate,       // no thread could be created
        errUnknown,            // "An unknown error occured"
    };

    explicit ThreadException(ErrorCodes code);

    ErrorCodes Code() const { return m_code; }
    const char* Text() const { return m_text.Get(); }
    operator ErrorCodes() const { return m_code; }
    operator const char*() const { return m_text.Get(); }

private:
    ErrorCodes m_code;
    ExceptionText m_text;
};
