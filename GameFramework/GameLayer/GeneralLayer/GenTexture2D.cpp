/*
 * Renders a text once into an image and loads this texture from it, along with an optional twin
 * that shares the same picture.
 */
#include "GameFramework/GameLayer/GeneralLayer/GenTexture2D.h"

#include "Engine/Image.h"
#include "Engine/TextMetrics.h"

namespace {

// Zero, negative, NaN and huge values all become 0, since casting an out-of-range float to
// unsigned is undefined; 120.7 becomes 120.
unsigned int wholePixels(float v) {
    return v > 0 && v < 1e9f ? static_cast<unsigned int>(v) : 0u;
}

} // namespace

bool GenTexture2D::initWithString(const std::string& text, const std::string& fontName, float fontSize,
                                  engine::Texture2D* twin) {
    return initWithString(text, engine::Size(), 1, fontName, fontSize, twin);
}

bool GenTexture2D::initWithString(const std::string& text, const engine::Size& size, int alignment,
                                  const std::string& fontName, float fontSize, engine::Texture2D* twin) {
    const engine::ImageTextAlign align = alignment == 1   ? engine::ImageTextAlign::Center
                                         : alignment == 0 ? engine::ImageTextAlign::Left
                                                          : engine::ImageTextAlign::Right;
    engine::Image* image = engine::Image::createWithString(text, wholePixels(size.width), wholePixels(size.height),
                                                           align, fontName, engine::TextMetrics::wholeSize(fontSize));
    // Checked before either texture is touched, so a failed rendering leaves both as they were.
    if (!image) return false;
    if (twin) twin->initWithImage(image);
    return initWithImage(image);
}
