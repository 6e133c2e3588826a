// Image files for tests, built in code: the engine reads only an image's header (its size), so a PNG signature
// and IHDR chunk make a complete fixture.
#pragma once

#include <string>

namespace testing_support {

std::string bigEndian32(unsigned value);
// A PNG signature and IHDR chunk of that size (8-bit RGBA), without pixel data.
std::string pngHeader(unsigned width, unsigned height);

} // namespace testing_support
