// What a test needs to run the library under the sanitizers in a program that is not sanitized itself (the
// desktop host's JVM), and to notice a report in what such a program wrote.
#pragma once

#include <string>
#include <vector>

namespace testing_support {

// The environment entries ("NAME=value") that let a JVM load the sanitized library: the sanitizer runtime
// preloaded. Empty when the library is not sanitized.
std::vector<std::string> sanitizedChildEnvironment();

// The first line of a sanitizer report in `log` (AddressSanitizer, LeakSanitizer, ThreadSanitizer or an
// undefined-behaviour "runtime error"), with the lines after it; empty when there is none.
std::string sanitizerReport(const std::string& log);

} // namespace testing_support
