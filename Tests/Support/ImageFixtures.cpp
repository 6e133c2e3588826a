#include "Tests/Support/ImageFixtures.h"

namespace testing_support {

std::string bigEndian32(unsigned v) {
    return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
}

std::string pngHeader(unsigned width, unsigned height) {
    return std::string("\x89PNG\r\n\x1a\n", 8) + bigEndian32(13) + "IHDR" + bigEndian32(width) + bigEndian32(height) +
           std::string("\x08\x06\0\0\0", 5) + bigEndian32(0);
}

} // namespace testing_support
