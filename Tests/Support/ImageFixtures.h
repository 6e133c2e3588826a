// Image files for tests, built in code: the engine reads only an image's header (its size), so a PNG signature
// and IHDR chunk make a complete fixture. Pictures that tests look into (the snapshot renderer's, the asset
// builder's) are read back whole with cairo's decoder.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

std::string bigEndian32(unsigned value);
// A PNG signature and IHDR chunk of that size (8-bit RGBA), without pixel data.
std::string pngHeader(unsigned width, unsigned height);

// A PNG file's pixels as cairo decodes them: premultiplied 0xAARRGGBB (alpha 0xFF for an opaque file), row by
// row from the top left.
struct PngPixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};
// False when the file is missing or does not decode.
bool readPngPixels(const std::string& path, PngPixels& out);

} // namespace testing_support
