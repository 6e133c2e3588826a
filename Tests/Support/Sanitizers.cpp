/*
 * Builds the environment entry that preloads a sanitizer runtime into a child, and cuts the first
 * sanitizer report out of its log.
 */
#include "Tests/Support/Sanitizers.h"
#include "TestPaths.h"

namespace testing_support {

std::vector<std::string> sanitizedChildEnvironment() {
    const std::string runtime = GAME_TEST_SANITIZER_RUNTIME;
    if (runtime.empty())
        return {};
    return {"LD_PRELOAD=" + runtime};
}

std::string sanitizerReport(const std::string& log) {
    std::string::size_type at = std::string::npos;
    for (const char* mark : {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "WARNING: ThreadSanitizer", "runtime error:"}) {
        const std::string::size_type found = log.find(mark);
        // npos is the largest size_type, so a mark that is absent never wins and the earliest one
        // found stays.
        if (found < at)
            at = found;
    }
    if (at == std::string::npos)
        return "";
    const std::string::size_type lineStart = log.rfind('\n', at);
    const std::string::size_type from = lineStart == std::string::npos ? 0 : lineStart + 1;
    return log.substr(from, 4000);
}

} // namespace testing_support
