#include "Engine/Image.h"

#include <cstring>

#include "Engine/Log.h"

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
