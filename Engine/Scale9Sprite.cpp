/*
 * Ties an image sprite to its cap insets. Both create functions go through make, which takes a
 * reference to the image, released in the destructor, and gives the node the image's size until
 * another is set.
 */
#include "Engine/Scale9Sprite.h"

#include "Engine/Sprite.h"

namespace engine {

Scale9Sprite::Scale9Sprite() {
    setAnchorPoint(Point(0.5f, 0.5f));
}

Scale9Sprite::~Scale9Sprite() {
    if (m_image) m_image->release();
}

Scale9Sprite* Scale9Sprite::make(Sprite* image, const Rect& capInsets) {
    auto* s = new Scale9Sprite();
    image->retain();
    s->m_image = image;
    s->m_capInsets = capInsets;
    s->setContentSize(image->getContentSize());
    s->autorelease();
    return s;
}

Scale9Sprite* Scale9Sprite::create(const std::string& file, const Rect& capInsets) {
    return make(Sprite::create(file), capInsets);
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& frameName, const Rect& capInsets) {
    return make(Sprite::createWithSpriteFrameName(frameName), capInsets);
}

const Size& Scale9Sprite::getOriginalSize() const {
    return m_image->getContentSize();
}

void Scale9Sprite::setCapInsets(const Rect& insets) {
    m_capInsets = insets;
}

Rect Scale9Sprite::getCapInsets() const {
    // One positive side is enough for the insets to count as set. Otherwise the middle third is
    // worked out on each call: a 30 × 60 image gives (10, 20, 10, 20).
    if (m_capInsets.size.width > 0 || m_capInsets.size.height > 0) return m_capInsets;
    const Size& o = getOriginalSize();
    return Rect(o.width / 3, o.height / 3, o.width / 3, o.height / 3);
}

void Scale9Sprite::dumpDetails(std::string& out) const {
    m_image->dumpDetails(out);
}

} // namespace engine
