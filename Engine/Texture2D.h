// An image as the engine knows it headless: its name (the path it was loaded from) and its size in pixels,
// read from the file's header. Its size in points is the pixel size over the director's content scale factor
// (images are made for 960 × 640, the window is 480 × 320 points at scale 2). A texture made of an Image (a
// render texture's, a picture helper's) also has its pixels, which render textures draw from.
#pragma once

#include <string>

#include "Engine/Geometry.h"
#include "Engine/Object.h"

namespace engine {

class Image;

class Texture2D : public Object {
public:
    ~Texture2D() override;
    static Texture2D* create(const std::string& name, const Size& pixelSize);
    // A texture of the image's size holding the image (retained); null without an image.
    static Texture2D* createWithImage(Image* image, const std::string& name = std::string());
    // Takes the image's size and pixels (retained), replacing what the texture held; false without an image.
    bool initWithImage(Image* image);
    // The pixels, or null for a texture known by its size only.
    Image* getImage() const { return m_image; }

    const std::string& getName() const { return m_name; }
    const Size& getContentSizeInPixels() const { return m_pixels; }
    Size getContentSize() const;
    unsigned int getPixelsWide() const { return static_cast<unsigned int>(m_pixels.width); }
    unsigned int getPixelsHigh() const { return static_cast<unsigned int>(m_pixels.height); }

private:
    std::string m_name;
    Size m_pixels;
    Image* m_image = nullptr;
};

} // namespace engine
