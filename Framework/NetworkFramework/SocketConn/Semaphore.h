// An unnamed POSIX semaphore private to the process. Failures throw ThreadException: code 4 when the count
// would pass its maximum, code 3 for any other error.
#pragma once

#include <semaphore.h>

class Semaphore {
public:
    explicit Semaphore(unsigned int count = 0);
    ~Semaphore();
    Semaphore(const Semaphore&) = delete;
    Semaphore& operator=(const Semaphore&) = delete;

    // Waits for a count above zero and takes one; a wait interrupted by a signal returns without taking.
    void Wait();
    void Post();
    // True when a count was taken, false when the count was zero.
    bool TryWait();
    int GetValue();

private:
    sem_t m_semaphore;
};
