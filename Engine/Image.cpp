#include "Engine/Image.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Engine/Log.h"
#include "Engine/TextMetrics.h"

namespace engine {

Image* Image::create(unsigned int width, unsigned int height) {
    if (width == 0 || height == 0 || static_cast<std::size_t>(width) * height > kMaxPixels) {
        log("Image: size %u x %u refused", width, height);
        return nullptr;
    }
    auto* image = new Image();
    image->m_width = width;
    image->m_height = height;
    image->m_data.assign(static_cast<std::size_t>(width) * height * 4, 0);
    image->autorelease();
    return image;
}

Image* Image::createWithString(const std::string& text, unsigned int width, unsigned int height, ImageTextAlign align,
                               const std::string& fontName, int fontSize) {
    (void)fontName; // every font measures the same
    const int size = fontSize > 0 ? fontSize : 0;
    const float wrap = static_cast<float>(width);
    const std::vector<std::string> lines = TextMetrics::layout(text, size, wrap);
    const Size textSize = TextMetrics::textSize(text, size, wrap);
    const auto whole = [](float v) { return v > 0 && v < 1e9f ? static_cast<unsigned int>(std::ceil(v)) : 0u; };
    const unsigned int w = width ? width : whole(textSize.width);
    const unsigned int h = height ? height : whole(textSize.height);
    Image* image = create(w, h);
    if (!image) return nullptr;
    const float lineHeight = TextMetrics::lineHeight(size);
    const float top = (static_cast<float>(h) - lineHeight * static_cast<float>(lines.size())) / 2;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const float lineWidth = TextMetrics::lineWidth(lines[i], size);
        float x = 0;
        if (align == ImageTextAlign::Center) x = (static_cast<float>(w) - lineWidth) / 2;
        if (align == ImageTextAlign::Right) x = static_cast<float>(w) - lineWidth;
        const float y = top + lineHeight * static_cast<float>(i);
        for (float py = std::max(0.0f, y); py < y + lineHeight && py < static_cast<float>(h); ++py)
            for (float px = std::max(0.0f, x); px < x + lineWidth && px < static_cast<float>(w); ++px)
                image->setPixel(static_cast<unsigned int>(px), static_cast<unsigned int>(py),
                                Color4B(255, 255, 255, 255));
    }
    return image;
}

Image* Image::createWithRawData(const unsigned char* rgba, unsigned int width, unsigned int height) {
    if (!rgba) return nullptr;
    Image* image = create(width, height);
    if (image) std::memcpy(image->m_data.data(), rgba, image->m_data.size());
    return image;
}

Color4B Image::getPixel(unsigned int x, unsigned int y) const {
    if (x >= m_width || y >= m_height) return Color4B();
    const unsigned char* p = &m_data[(static_cast<std::size_t>(y) * m_width + x) * 4];
    return Color4B(p[0], p[1], p[2], p[3]);
}

void Image::setPixel(unsigned int x, unsigned int y, const Color4B& c) {
    if (x >= m_width || y >= m_height) return;
    unsigned char* p = &m_data[(static_cast<std::size_t>(y) * m_width + x) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

void Image::fill(const Color4B& c) {
    for (std::size_t i = 0; i < m_data.size(); i += 4) {
        m_data[i] = c.r;
        m_data[i + 1] = c.g;
        m_data[i + 2] = c.b;
        m_data[i + 3] = c.a;
    }
}

} // namespace engine
