// An image as the engine knows it headless: its name (the path it was loaded from) and its size in pixels,
// read from the file's header. Its size in points is the pixel size over the director's content scale factor
// (images are made for 960 × 640, the window is 480 × 320 points at scale 2).
#pragma once

#include <string>

#include "Engine/Geometry.h"
#include "Engine/Object.h"

namespace engine {

class Texture2D : public Object {
public:
    static Texture2D* create(const std::string& name, const Size& pixelSize);

    const std::string& getName() const { return m_name; }
    const Size& getContentSizeInPixels() const { return m_pixels; }
    Size getContentSize() const;
    unsigned int getPixelsWide() const { return static_cast<unsigned int>(m_pixels.width); }
    unsigned int getPixelsHigh() const { return static_cast<unsigned int>(m_pixels.height); }

private:
    std::string m_name;
    Size m_pixels;
};

} // namespace engine
