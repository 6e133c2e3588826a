#include "Framework/NetworkFramework/SocketConn/ThreadException.h"

#include <cstdlib>
#include <cstring>

namespace {

const char* const kTexts[] = {
    "Unknown Mutual Exclusion Error\n",
    "Error Checking MutEx - Calling Thread has already locked this MutEx\n",
    "Error Checking MutEx - Calling Thread does not own this MutEx to Unlock it\n",
    "Unknown Semaphore Error\n",
    "Operation would increase the Semaphore Count above the maximum value\n",
    "Unable to create a process to support the new thread\n",
    "An unknown error occured\n",
};

// A copy that may be null: an exception must not fail while it is being made or copied.
char* copyText(const char* text) {
    return text ? strdup(text) : nullptr;
}

} // namespace

ThreadException::ThreadException(ErrorCodes code) : m_code(code), m_text(nullptr) {
    int index = static_cast<int>(code);
    if (index >= 0 && index < static_cast<int>(sizeof kTexts / sizeof kTexts[0])) m_text = copyText(kTexts[index]);
}

ThreadException::ThreadException(const ThreadException& other) : m_code(other.m_code), m_text(copyText(other.m_text)) {}

ThreadException& ThreadException::operator=(const ThreadException& other) {
    if (this != &other) {
        char* text = copyText(other.m_text);
        std::free(m_text);
        m_text = text;
        m_code = other.m_code;
    }
    return *this;
}

ThreadException::~ThreadException() {
    std::free(m_text);
}
