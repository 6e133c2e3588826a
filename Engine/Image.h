// An RGBA8888 raster, rows from the top (as image files store them), four bytes per pixel in the order red,
// green, blue, alpha. Sizes are bounded by kMaxPixels; a larger or empty request gives null with a log line.
// Pixel reads outside the image give transparent black and writes there are ignored.
#pragma once

#include <string>
#include <vector>

#include "Engine/Geometry.h"
#include "Engine/Object.h"

namespace engine {

// How a text lies in its image (the codes the text renderer takes): horizontally centred, left or right, and
// vertically centred in each case.
enum class ImageTextAlign : unsigned int { Center = 0x33, Left = 0x31, Right = 0x32 };

class Image : public Object {
public:
    static constexpr std::size_t kMaxPixels = 16u << 20;

    // Transparent black.
    static Image* create(unsigned int width, unsigned int height);
    // A text rendered by the engine's text metric at a whole point size into an image of width × height pixels
    // (0 for either: as large as the text). Headless, each laid-out line is drawn as an opaque white bar of its
    // width and line height, aligned as asked, the block of lines centred vertically; transparent elsewhere.
    // Null when the image would be empty or too large.
    static Image* createWithString(const std::string& text, unsigned int width, unsigned int height,
                                   ImageTextAlign align, const std::string& fontName, int fontSize);
    // A copy of `width × height × 4` bytes.
    static Image* createWithRawData(const unsigned char* rgba, unsigned int width, unsigned int height);

    unsigned int getWidth() const { return m_width; }
    unsigned int getHeight() const { return m_height; }
    unsigned char* getData() { return m_data.data(); }
    const unsigned char* getData() const { return m_data.data(); }
    std::size_t getDataLen() const { return m_data.size(); }
    int getBitsPerComponent() const { return 8; }
    bool hasAlpha() const { return true; }

    Color4B getPixel(unsigned int x, unsigned int y) const;
    void setPixel(unsigned int x, unsigned int y, const Color4B& color);
    void fill(const Color4B& color);

private:
    unsigned int m_width = 0;
    unsigned int m_height = 0;
    std::vector<unsigned char> m_data;
};

} // namespace engine
