/*
 * Checks the exception, mutex, semaphore, condition and thread classes by what a caller can
 * observe: return values, thrown codes and the order in which flags change. Atomic flags bring the
 * threads to a known point, and a short sleep is added where one of them must still be busy when
 * the other arrives. Each std::thread is joined before the variables it refers to go out of scope.
 * The ThreadBase tests use subclasses that record their steps, run either directly through
 * ThreadMain or on a launched thread.
 */
#include <gtest/gtest.h>

#include <semaphore.h>

#include <atomic>
#include <chrono>
#include <climits>
#include <cstring>
#include <thread>

#include "Framework/NetworkFramework/SocketConn/Condition.h"
#include "Framework/NetworkFramework/SocketConn/MutualExclusion.h"
#include "Framework/NetworkFramework/SocketConn/Semaphore.h"
#include "Framework/NetworkFramework/SocketConn/ThreadBase.h"
#include "Framework/NetworkFramework/SocketConn/ThreadException.h"
#include "Tests/Framework/NetworkFramework/SocketConn/ThreadCreateHold.h"

namespace {

// Runs `body` on another thread and waits for it.
template <typename F> void onOtherThread(F body) {
    // The join makes plain variables written by the body readable afterwards without a lock. The
    // body must catch its own exceptions, since one that escapes a std::thread ends the process.
    std::thread(body).join();
}

void yieldUntil(const std::atomic<bool>& flag) {
    while (!flag.load())
        std::this_thread::yield();
}

// ---- ThreadException ----

TEST(ThreadExceptionTexts, EachCodeHasItsFixedText) {
    const char* texts[] = {
        "Unknown Mutual Exclusion Error\n",
        "Error Checking MutEx - Calling Thread has already locked this MutEx\n",
        "Error Checking MutEx - Calling Thread does not own this MutEx to Unlock it\n",
        "Unknown Semaphore Error\n",
        "Operation would increase the Semaphore Count above the maximum value\n",
        "Unable to create a process to support the new thread\n",
        "An unknown error occured\n",
    };
    // The code doubles as the index into the table, so the order of the texts is part of the
    // expectation.
    for (int code = 0; code < 7; ++code) {
        ThreadException e(static_cast<ThreadException::ErrorCodes>(code));
        EXPECT_EQ(e.Code(), code);
        ASSERT_NE(e.Text(), nullptr);
        EXPECT_STREQ(e.Text(), texts[code]);
    }
    // Code 7 is one past the last text: the constructor accepts it, and Text gives null rather
    // than a default.
    EXPECT_EQ(ThreadException(static_cast<ThreadException::ErrorCodes>(7)).Text(), nullptr);
}

TEST(ThreadExceptionTexts, CopiesOwnTheirText) {
    ThreadException* original = new ThreadException(ThreadException::errSemaphoreUnknown);
    ThreadException copy(*original);
    ThreadException assigned(ThreadException::errUnknown);
    assigned = *original;
    EXPECT_NE(copy.Text(), original->Text());
    // The original goes first, so a copy that merely shared its pointer would now refer to freed
    // memory. Both copy construction and assignment are covered.
    delete original;
    EXPECT_STREQ(copy.Text(), "Unknown Semaphore Error\n");
    EXPECT_STREQ(static_cast<const char*>(assigned), "Unknown Semaphore Error\n");
    EXPECT_EQ(static_cast<ThreadException::ErrorCodes>(assigned), ThreadException::errSemaphoreUnknown);
}

// ---- MutualExclusion ----

TEST(MutualExclusionKinds, ErrorCheckingMutexLockedTwiceThrowsCodeOne) {
    MutualExclusion mutex(MutualExclusion::MUTEX_ERRORCHECK);
    mutex.Lock();
    try {
        mutex.Lock();
        FAIL() << "second lock did not throw";
    } catch (const ThreadException& e) {
        EXPECT_EQ(e.Code(), ThreadException::errMutexAlreadyLocked);
        EXPECT_STREQ(e.Text(), "Error Checking MutEx - Calling Thread has already locked this MutEx\n");
    }
    // The failed second lock added no level, so a single unlock releases the mutex.
    mutex.Unlock();
}

// However it was taken, an error-checking mutex knows its holder: another thread's unlock throws code two, the
// holder's own unlock lets it go.
TEST(MutualExclusionKinds, ErrorCheckingMutexIsLetGoOnlyByTheThreadThatTookIt) {
    // Lock returns nothing, so its wrapper returns true to fit the signature TryLock needs. The
    // lambdas capture nothing, which lets them convert to plain function pointers.
    const struct {
        const char* takenBy;
        bool (*take)(MutualExclusion&);
    } cases[] = {
        {"Lock",
         [](MutualExclusion& m) {
             m.Lock();
             return true;
         }},
        {"TryLock", [](MutualExclusion& m) { return m.TryLock(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.takenBy);
        MutualExclusion mutex(MutualExclusion::MUTEX_ERRORCHECK);
        ASSERT_TRUE(c.take(mutex));
        int code = -1;
        onOtherThread([&] {
            try {
                mutex.Unlock();
            } catch (const ThreadException& e) {
                code = e.Code();
            }
        });
        EXPECT_EQ(code, ThreadException::errMutexNotOwner);
        // Back to -1, so that the check below sees the holder's own unlock and not the code left
        // by the other thread.
        code = -1;
        try {
            mutex.Unlock();
        } catch (const ThreadException& e) {
            code = e.Code();
        }
        EXPECT_EQ(code, -1) << "the holder's unlock";
    }
}

TEST(MutualExclusionKinds, RecursiveMutexNestsAndTryLockSeesAnotherHolder) {
    MutualExclusion mutex(MutualExclusion::MUTEX_RECURSIVE);
    mutex.Lock();
    mutex.Lock();
    bool taken = true;
    // The attempt must come from another thread, as the holder itself could take a recursive mutex
    // again.
    onOtherThread([&] { taken = mutex.TryLock(); });
    EXPECT_FALSE(taken);
    // Two locks need two unlocks; after just one, the second TryLock from outside would still
    // fail.
    mutex.Unlock();
    mutex.Unlock();
    onOtherThread([&] {
        taken = mutex.TryLock();
        // The unlock happens on the thread that took the mutex, before that thread ends.
        if (taken) mutex.Unlock();
    });
    EXPECT_TRUE(taken);
}

TEST(MutualExclusionKinds, DestroyingAHeldMutexWaitsForItsHolder) {
    auto* mutex = new MutualExclusion(MutualExclusion::MUTEX_NORMAL);
    std::atomic<bool> held{false}, released{false}, go{false};
    std::thread holder([&] {
        mutex->Lock();
        held = true;
        yieldUntil(go);
        // The pause gives the main thread time to reach the delete while the mutex is still held;
        // without it the destructor might find the mutex already free and prove nothing.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // Set before the unlock, so a destructor that waited properly cannot return while this is
        // still false.
        released = true;
        mutex->Unlock();
    });
    yieldUntil(held);
    go = true;
    delete mutex; // returns only after the holder has let go
    EXPECT_TRUE(released.load());
    holder.join();
}

// ---- Semaphore ----

TEST(SemaphoreCounts, TryWaitPostAndValue) {
    Semaphore semaphore(0);
    // TryWait on a count of zero returns false at once, where Wait would block.
    EXPECT_FALSE(semaphore.TryWait());
    semaphore.Post();
    EXPECT_EQ(semaphore.GetValue(), 1);
    EXPECT_TRUE(semaphore.TryWait());
    EXPECT_EQ(semaphore.GetValue(), 0);
}

TEST(SemaphoreCounts, WaitReturnsAfterAPostFromAnotherThread) {
    Semaphore semaphore(0);
    std::atomic<bool> posted{false};
    std::thread poster([&] {
        // Set before Post, so once Wait returns the flag must be true, whichever thread ran first.
        posted = true;
        semaphore.Post();
    });
    semaphore.Wait();
    EXPECT_TRUE(posted.load());
    poster.join();
}

TEST(SemaphoreCounts, CountAboveTheMaximumThrowsCodeFour) {
    try {
        // The cast comes before the addition, so the sum is computed unsigned and cannot overflow
        // a signed int.
        Semaphore tooBig(static_cast<unsigned int>(SEM_VALUE_MAX) + 1u);
        FAIL() << "no exception";
    } catch (const ThreadException& e) {
        EXPECT_EQ(e.Code(), ThreadException::errSemaphoreOverflow);
    }
    // The maximum itself is a valid count; it is the one further Post that must throw.
    Semaphore full(SEM_VALUE_MAX);
    try {
        full.Post();
        FAIL() << "no exception";
    } catch (const ThreadException& e) {
        EXPECT_EQ(e.Code(), ThreadException::errSemaphoreOverflow);
    }
}

// ---- Condition ----

TEST(ConditionWaits, WaiterWakesOnSignalHoldingTheMutex) {
    Condition condition;
    bool ready = false;
    std::atomic<bool> woke{false};
    std::thread waiter([&] {
        condition.Mutex().Lock();
        // The flag is a plain bool guarded by the condition's mutex. Testing it in a loop covers
        // both a wake-up without a signal and a signal sent before this thread began to wait, in
        // which case Wait is skipped.
        while (!ready)
            condition.Wait();
        woke = true;
        // Wait has taken the mutex again by the time it returns, so this unlock belongs to the
        // waiter in either case.
        condition.Mutex().Unlock();
    });
    condition.Mutex().Lock();
    ready = true;
    condition.Signal();
    condition.Mutex().Unlock();
    waiter.join();
    EXPECT_TRUE(woke.load());
}

TEST(ConditionWaits, BroadcastWakesEveryWaiter) {
    Condition condition;
    int generation = 0;
    std::atomic<int> woken{0};
    std::vector<std::thread> waiters;
    for (int i = 0; i < 4; ++i)
        waiters.emplace_back([&] {
            condition.Mutex().Lock();
            // A waiter that starts after the broadcast finds generation at 1 and does not wait, so
            // the test need not first make sure that all four are waiting.
            while (generation == 0)
                condition.Wait();
            ++woken;
            condition.Mutex().Unlock();
        });
    condition.Mutex().Lock();
    generation = 1;
    condition.Broadcast();
    condition.Mutex().Unlock();
    for (auto& t : waiters)
        t.join();
    EXPECT_EQ(woken.load(), 4);
}

// ---- ThreadBase ----

class StepThread : public ThreadBase {
public:
    // The result handed in decides the path: 0 lets Execute run, while the tests use 1 as a
    // failure that skips it.
    explicit StepThread(int initialiseResult) : initialiseResult(initialiseResult) {}
    int Initialise() override {
        initialised = true;
        return initialiseResult;
    }
    int Execute() override {
        executed = true;
        return 7;
    }
    void CleanUp() override {
        // Sampled here because the running flag must already be down when CleanUp starts.
        // sawRunning begins as true, so a CleanUp that did not run cannot pass the check.
        sawRunning = IsRunning();
        cleaned = true; // last touch of the object
    }
    int initialiseResult;
    std::atomic<bool> initialised{false}, executed{false}, cleaned{false}, sawRunning{true};
};

TEST(ThreadBaseSteps, FailedInitialiseSkipsExecuteButRunsCleanUp) {
    StepThread thread(1);
    // ThreadMain is called as an ordinary function on the test's own thread, which makes the steps
    // run in sequence. With Execute skipped, the result of Initialise, 1, comes back as the
    // pointer value.
    EXPECT_EQ(ThreadBase::ThreadMain(&thread), reinterpret_cast<void*>(1));
    EXPECT_TRUE(thread.initialised);
    EXPECT_FALSE(thread.executed);
    EXPECT_TRUE(thread.cleaned);
    EXPECT_FALSE(thread.sawRunning); // the flag falls before CleanUp

    StepThread launched(1);
    launched.LaunchThread();
    launched.WaitThread();
    // WaitThread may return before CleanUp has finished. The object is on the stack, so leaving
    // the test earlier would destroy it under the running thread.
    yieldUntil(launched.cleaned);
    EXPECT_FALSE(launched.executed);
}

TEST(ThreadBaseSteps, LaunchedThreadRunsAllStepsAndWaitThreadReturnsAfterExecute) {
    StepThread thread(0);
    // After a successful Initialise the returned pointer value is Execute's result, 7.
    EXPECT_EQ(ThreadBase::ThreadMain(&thread), reinterpret_cast<void*>(7));

    StepThread launched(0);
    launched.LaunchThread();
    launched.WaitThread();
    EXPECT_TRUE(launched.executed);
    EXPECT_FALSE(launched.IsRunning());
    yieldUntil(launched.cleaned);
}

// A thread whose CleanUp destroys its own object, as the native socket thread does.
class SelfDeletingThread : public ThreadBase {
public:
    explicit SelfDeletingThread(std::atomic<bool>* gone) : gone(gone) {}
    ~SelfDeletingThread() override { *gone = true; }
    int Execute() override {
        // Holds the thread in Execute until the test allows it to go on, so that the object still
        // exists when the test calls IsRunning.
        yieldUntil(go);
        return 0;
    }
    void CleanUp() override { delete this; }
    // Points outside the object, so the destructor's mark can still be read once the object is
    // gone.
    std::atomic<bool>* gone;
    std::atomic<bool> go{false};
};

TEST(ThreadBaseSteps, CleanUpMayDestroyItsOwnObject) {
    std::atomic<bool> gone{false};
    auto* thread = new SelfDeletingThread(&gone);
    thread->LaunchThread();
    EXPECT_TRUE(thread->IsRunning());
    // From this store on the object may be deleted at any moment, so the test looks at the outside
    // flag from here.
    thread->go = true;
    yieldUntil(gone);
}

// The thread has run to its end and freed its object before the system's create returns: the launch touches
// nothing of the object afterwards (a sanitizer reports a use of the freed object).
TEST(ThreadBaseSteps, AThreadThatEndsBeforeItsCreateReturnsMayHaveDestroyedItsObject) {
    std::atomic<bool> gone{false};
    auto* thread = new SelfDeletingThread(&gone);
    // Must be set before the launch: the launching thread is held until the new one ends, and that
    // one would wait for go without end.
    thread->go = true;
    holdNextThreadCreationsUntilTheThreadEnds(1);
    thread->LaunchThread();
    // Clears a hold the launch did not use, so it cannot affect a later thread creation.
    holdNextThreadCreationsUntilTheThreadEnds(0);
    EXPECT_TRUE(gone.load());
}

} // namespace
