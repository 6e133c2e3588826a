// A node that shows an image: a sprite frame, a file (or a rectangle of it), or a texture. Headless, a sprite
// is its content size and the name it shows. Sprites honour their anchor point, (0.5, 0.5) by default, and
// their colour follows their opacity.
//
// A frame or file that does not exist still makes a sprite: it remembers the name it was asked for (shown by
// the tree dump, with "missing"), has size 0 × 0 and logs one line per name. Content size: the frame's
// untrimmed size, the rectangle's, or the image's size in points (pixels over the content scale factor).
#pragma once

#include <string>

#include "Engine/Node.h"

namespace engine {

class SpriteFrame;
class Texture2D;

class Sprite : public Node {
public:
    Sprite();
    ~Sprite() override;
    ENGINE_CREATE_FUNC(Sprite)
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& frameName);

    bool init() override;
    virtual bool initWithFile(const std::string& file);
    virtual bool initWithFile(const std::string& file, const Rect& rect);
    virtual bool initWithTexture(Texture2D* texture);
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect);
    virtual bool initWithSpriteFrame(SpriteFrame* frame);
    virtual bool initWithSpriteFrameName(const std::string& frameName);

    // Shows the frame in place (position, anchor, scale and so on stay).
    virtual void setDisplayFrame(SpriteFrame* frame);
    // The frame shown, or null (a file-made or missing sprite has none).
    SpriteFrame* displayFrame() const { return m_frame; }
    bool isFrameDisplayed(SpriteFrame* frame) const { return frame && frame == m_frame; }
    virtual void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return m_texture; }
    // The shown part of the texture, in points; the content size becomes its size.
    virtual void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return m_textureRect; }

    void setFlipX(bool flip) { m_flipX = flip; }
    bool isFlipX() const { return m_flipX; }
    void setFlipY(bool flip) { m_flipY = flip; }
    bool isFlipY() const { return m_flipY; }
    void setBlendFunc(const BlendFunc& blend) { m_blend = blend; }
    const BlendFunc& getBlendFunc() const { return m_blend; }

    // The frame name or file name the sprite shows (or was asked for); empty for an empty sprite.
    const std::string& getResourceName() const { return m_resourceName; }
    bool isResourceMissing() const { return m_missing; }

    void dumpDetails(std::string& out) const override;

private:
    void showMissing(const std::string& name, bool frame);
    void setFrameObject(SpriteFrame* frame);

    SpriteFrame* m_frame = nullptr;
    Texture2D* m_texture = nullptr;
    Rect m_textureRect;
    std::string m_resourceName;
    BlendFunc m_blend;
    bool m_fromFrame = false;
    bool m_missing = false;
    bool m_flipX = false;
    bool m_flipY = false;
};

} // namespace engine
