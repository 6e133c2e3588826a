#include "Engine/Texture2D.h"

#include "Engine/Director.h"

namespace engine {

Texture2D* Texture2D::create(const std::string& name, const Size& pixelSize) {
    auto* t = new Texture2D();
    t->m_name = name;
    t->m_pixels = pixelSize;
    t->autorelease();
    return t;
}

Size Texture2D::getContentSize() const {
    const float scale = Director::shared()->getContentScaleFactor();
    return Size(m_pixels.width / scale, m_pixels.height / scale);
}

} // namespace engine
