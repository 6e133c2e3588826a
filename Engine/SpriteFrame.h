// A rectangle of a texture, as a sprite shows it: the rectangle (in points, and in the sheet's pixels),
// whether the sheet stores it rotated, the offset of the trimmed image and the untrimmed size, which is
// the content size a sprite takes from the frame. A frame keeps the name it is known by in the frame cache
// (for the tree dump). Its texture may be null: headless, a sheet's frames work without the image.
#pragma once

#include <string>

#include "Engine/Geometry.h"
#include "Engine/Object.h"

namespace engine {

class Texture2D;

class SpriteFrame : public Object {
public:
    ~SpriteFrame() override;
    // `rect` in points; the original size is the rectangle's.
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);
    // Sheet values in pixels; points follow from the director's content scale factor.
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rectInPixels, bool rotated,
                                          const Point& offsetInPixels, const Size& originalSizeInPixels);

    Texture2D* getTexture() const { return m_texture; }
    const Rect& getRect() const { return m_rect; }
    const Rect& getRectInPixels() const { return m_rectInPixels; }
    bool isRotated() const { return m_rotated; }
    const Point& getOffset() const { return m_offset; }
    const Size& getOriginalSize() const { return m_originalSize; }
    const std::string& getName() const { return m_name; }
    void setName(const std::string& name) { m_name = name; }

private:
    Texture2D* m_texture = nullptr;
    Rect m_rect;
    Rect m_rectInPixels;
    Point m_offset;
    Size m_originalSize;
    bool m_rotated = false;
    std::string m_name;
};

} // namespace engine
