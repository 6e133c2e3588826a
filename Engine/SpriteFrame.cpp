/*
 * Builds frames whose rectangle, offset and original size are kept in points, worked out once from
 * sheet pixels with the content scale factor in force at creation.
 */
#include "Engine/SpriteFrame.h"

#include "Engine/Director.h"
#include "Engine/Texture2D.h"

namespace engine {

SpriteFrame::~SpriteFrame() {
    if (m_texture) m_texture->release();
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
    const float scale = Director::shared()->getContentScaleFactor();
    // Scales up to pixels because the other overload divides again: at a factor of 2, a width of
    // 10 points goes in as 20 pixels and is stored as 10 points.
    return createWithTexture(
        texture, Rect(rect.origin.x * scale, rect.origin.y * scale, rect.size.width * scale, rect.size.height * scale),
        false, Point(), Size(rect.size.width * scale, rect.size.height * scale));
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rectInPixels, bool rotated,
                                            const Point& offsetInPixels, const Size& originalSizeInPixels) {
    const float scale = Director::shared()->getContentScaleFactor();
    auto* f = new SpriteFrame();
    if (texture) texture->retain();
    f->m_texture = texture;
    f->m_rectInPixels = rectInPixels;
    f->m_rect = Rect(rectInPixels.origin.x / scale, rectInPixels.origin.y / scale, rectInPixels.size.width / scale,
                     rectInPixels.size.height / scale);
    f->m_rotated = rotated;
    f->m_offset = Point(offsetInPixels.x / scale, offsetInPixels.y / scale);
    f->m_originalSize = Size(originalSizeInPixels.width / scale, originalSizeInPixels.height / scale);
    // The caller gets no reference of its own and must retain the frame to keep it.
    f->autorelease();
    return f;
}

} // namespace engine
