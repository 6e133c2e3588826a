/*
 * Holds a texture's name and pixel size, plus one counted reference to an Image when it was made
 * from one.
 */
#include "Engine/Texture2D.h"

#include "Engine/Director.h"
#include "Engine/Image.h"

namespace engine {

Texture2D* Texture2D::create(const std::string& name, const Size& pixelSize) {
    auto* t = new Texture2D();
    t->m_name = name;
    t->m_pixels = pixelSize;
    t->autorelease();
    return t;
}

Texture2D::~Texture2D() {
    if (m_image) m_image->release();
}

Texture2D* Texture2D::createWithImage(Image* image, const std::string& name) {
    if (!image) return nullptr;
    Texture2D* t = create(name, Size());
    t->initWithImage(image);
    return t;
}

bool Texture2D::initWithImage(Image* image) {
    if (!image) return false;
    // Retained before the old image is released, so passing the image already held cannot destroy
    // it.
    image->retain();
    if (m_image) m_image->release();
    m_image = image;
    m_pixels = Size(static_cast<float>(image->getWidth()), static_cast<float>(image->getHeight()));
    return true;
}

Size Texture2D::getContentSize() const {
    // The scale is read on each call, so the size in points follows later changes to it.
    const float scale = Director::shared()->getContentScaleFactor();
    return Size(m_pixels.width / scale, m_pixels.height / scale);
}

} // namespace engine
