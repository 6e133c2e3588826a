/*
 * Maps each thread error code to its fixed text when the exception is built.
 */
#include "Framework/NetworkFramework/SocketConn/ThreadException.h"

namespace {

// Indexed by the ErrorCodes value, so the order must follow the enum: errThreadCreate is 5 and
// takes the sixth text.
const char* const kTexts[] = {
    "Unknown Mutual Exclusion Error\n",
    "Error Checking MutEx - Calling Thread has already locked this MutEx\n",
    "Error Checking MutEx - Calling Thread does not own this MutEx to Unlock it\n",
    "Unknown Semaphore Error\n",
    "Operation would increase the Semaphore Count above the maximum value\n",
    "Unable to create a process to support the new thread\n",
    "An unknown error occured\n",
};

const char* textOf(ThreadException::ErrorCodes code) {
    int index = static_cast<int>(code);
    // The bounds are tested first, since an enum can hold a value outside its list.
    return index >= 0 && index < static_cast<int>(sizeof kTexts / sizeof kTexts[0]) ? kTexts[index] : nullptr;
}

} // namespace

ThreadException::ThreadException(ErrorCodes code) : m_code(code), m_text(textOf(code)) {}
